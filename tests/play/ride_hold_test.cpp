#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"

using ride::DutyStep;
using ride::Order;

namespace {

constexpr core::Millis at(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }
constexpr core::Millis kSecond = 1000;

// Line 4 from Děčín hl.n. at 8:01 on virtual time, nobody without a ticket.
struct Ride4 {
    Ride4() : clock(scheduler, at(7, 59, 30))
    {
        game.typeTicketless("0");
        game.chooseRoute(4);
        game.startRide();
    }
    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    // Waits in steps of 100 ms until the train stands with the order given.
    void untilOrdered()
    {
        for (int i = 0; i < 6000 && !(game.ride().standsAtStation() && game.ride().order() == Order::Depart); ++i)
            advance(100);
    }

    core::Scheduler scheduler;
    core::VirtualClock clock;
    play::Game game {scheduler, clock, [] {}};
};

// What holds the ride while the order stands, and what lets it go.
struct Interruption {
    const char* what;
    // Opens it; the order has just been given and the lamps are lit.
    std::function<void(Ride4&)> open;
    std::function<void(Ride4&)> close;
    // How long it stays in front of the player.
    core::Millis openFor;
    // Whether the whole ride stands (game time too), or only the time-outs.
    bool wholeRide;
    // The penalty points it brings itself.
    int itsPenalty;
};

const Interruption kInterruptions[] = {
    {"a journal's notice that closes itself", [](Ride4& r) { r.game.showNotice("Deník jízd nelze zapsat."); },
     [](Ride4& r) { r.game.acknowledgeMessage(); }, 9 * kSecond, false, 0},
    {"the close question", [](Ride4& r) { r.game.askToClose(); }, [](Ride4& r) { r.game.keepRiding(); }, 40 * kSecond,
     true, 0},
    {"a pause", [](Ride4& r) { r.game.pressPause(); }, [](Ride4& r) { r.game.pressPause(); }, 250 * kSecond, true, 0},
};

} // namespace

// Whatever stands in front of the player while the order waits for his
// report, the report's time-out waits with him, at the first station and
// at a later one alike, and goes on with the time it had left: reporting
// 14 s after it closes still counts, however long it was open.
TEST(RideHold, TheReportsTimeOutWaitsWhileThePlayerCannotReport)
{
    for (const bool laterStation : {false, true}) {
        for (const Interruption& i : kInterruptions) {
            const std::string where = std::string(i.what) + (laterStation ? " at Přípeř" : " at the first station");
            Ride4 r;
            r.game.pressDuty(); // the lamps
            r.untilOrdered();
            if (laterStation) {
                r.game.pressDuty();
                r.untilOrdered();
                ASSERT_EQ(r.game.ride().station(), "Děčín - Přípeř") << where;
            }
            r.advance(3 * kSecond);
            const core::Millis clockAtOpen = r.game.clock().timeOfDay();
            i.open(r);
            r.advance(i.openFor);
            EXPECT_TRUE(r.game.ride().standsAtStation()) << where;
            EXPECT_EQ(r.game.ride().reportTimeLeft(), 12 * kSecond) << where;
            if (i.wholeRide) {
                EXPECT_EQ(r.game.clock().timeOfDay(), clockAtOpen) << where << ": the ride stood";
            }
            i.close(r);
            r.advance(11 * kSecond);
            EXPECT_EQ(r.game.ride().order(), Order::Depart) << where;
            r.game.pressDuty();
            EXPECT_FALSE(r.game.ride().standsAtStation()) << where << ": the report counted";
            EXPECT_EQ(r.game.score().penalty(), i.itsPenalty) << where;
        }
    }
}

// A message of the game's own holds the time-outs too: the early report's
// waits for OK, the dark lamps' closes itself after 10 s; neither costs
// the report that follows it.
TEST(RideHold, AMessageNeverCostsASecondPoint)
{
    struct Row {
        const char* what;
        bool lampsLit;
        bool reportEarly;
        core::Millis readFor; // from the order until OK
        int penalty;
    };
    for (const Row row : {Row {"the early report's message, read for 30 s", true, true, 30 * kSecond, 1},
                          Row {"the dark lamps' message, left to close itself", false, false, 0, 1},
                          Row {"the dark lamps' message, closed at once", false, false, 1, 1}}) {
        Ride4 r;
        if (row.lampsLit)
            r.game.pressDuty();
        if (row.reportEarly)
            r.game.pressDuty();
        r.untilOrdered();
        ASSERT_TRUE(r.game.messages().shown()) << row.what;
        if (row.readFor > 0) {
            r.advance(row.readFor);
            r.game.acknowledgeMessage();
        } else {
            r.advance(10 * kSecond); // it closes by itself
        }
        EXPECT_FALSE(r.game.messages().shown()) << row.what;
        r.advance(14 * kSecond);
        ASSERT_TRUE(r.game.ride().standsAtStation()) << row.what << ": the train waited";
        r.game.pressDuty();
        EXPECT_FALSE(r.game.ride().standsAtStation()) << row.what;
        EXPECT_EQ(r.game.score().penalty(), row.penalty) << row.what;
        EXPECT_EQ(r.game.score().gained(), row.lampsLit ? 2 : 1) << row.what << ": the lamps if lit, the report";
    }
}

// A pause stands the whole ride: game time, the passengers and the walk;
// nothing the player does counts until he goes on, and the game's clock is
// then behind the computer's by the pause.
TEST(RideHold, APauseStandsTheRideAndPutsTheGamesClockBehind)
{
    Ride4 r;
    r.game.pressDuty();
    r.advance(5 * kSecond);
    r.game.walkTowardsRear();
    r.advance(100);
    const double walkedTo = r.game.walk().stripOffset();
    const core::Millis shownBefore = r.game.rideClock().shownTimeOfDay();
    r.game.pressPause();
    ASSERT_TRUE(r.game.paused());
    EXPECT_FALSE(r.game.playable());
    r.advance(4 * 60 * kSecond + 10 * kSecond);
    EXPECT_EQ(r.game.rideClock().shownTimeOfDay(), shownBefore);
    EXPECT_EQ(r.game.walk().stripOffset(), walkedTo);
    // Every duty waits: no walk, no report, no faster time.
    r.game.walkTowardsRear();
    r.game.pressDuty();
    r.game.pressFastTime();
    EXPECT_EQ(r.game.walk().wantedPosition(), 1);
    EXPECT_EQ(r.game.ride().dutyStep(), DutyStep::ReadyToDepart);
    EXPECT_FALSE(r.game.fasterTime().on());
    r.game.pressPause();
    EXPECT_FALSE(r.game.paused());
    EXPECT_TRUE(r.game.pausedThisRide());
    EXPECT_EQ(r.game.clock().ahead(), -(4 * 60 + 10) * kSecond);
    // The ride goes on by the game's clock: the order comes at 8:01 on it.
    r.untilOrdered();
    EXPECT_EQ(r.clock.timeOfDay(), at(8, 5, 10));
    EXPECT_EQ(r.game.clock().timeOfDay(), at(8, 1));
    EXPECT_EQ(r.game.score().penalty(), 0);
}

// A ride ended early charges nobody who waited to buy a ticket: he never
// got off. At the end station those still waiting are charged as ever.
TEST(RideHold, EndingARideEarlyChargesNobodyStillWaitingToBuy)
{
    for (const bool early : {true, false}) {
        core::Scheduler scheduler;
        core::VirtualClock clock(scheduler, at(7, 59, 30));
        play::Game game {scheduler, clock, [] {}};
        game.typeTicketless("50");
        game.chooseRoute(4);
        game.startRide();
        game.pressDuty();
        for (int i = 0; i < 600 && game.seats().waitingToBuy() == 0; ++i)
            scheduler.advanceTo(scheduler.now() + 100);
        const int waiting = game.seats().waitingToBuy();
        ASSERT_GT(waiting, 0);
        if (early) {
            game.pressEndButton();
            EXPECT_EQ(game.score().penalty(), 0);
            EXPECT_EQ(game.score().passengersUnserved(), 0);
            EXPECT_EQ(game.score().passengersStillWaiting(), waiting);
        } else {
            // Past every station to the end with the lamps put out, nobody
            // served: whoever waits is charged at the shift's close.
            for (int i = 0; i < 20000 && game.ride().dutyStep() != DutyStep::CloseShift; ++i) {
                scheduler.advanceTo(scheduler.now() + 100);
                if (game.messages().shown())
                    game.acknowledgeMessage();
                if (game.ride().dutyPossible()
                    && (game.ride().order() == Order::Depart || game.ride().dutyStep() == DutyStep::LampsOut))
                    game.pressDuty();
            }
            const int aboard = game.seats().waitingToBuy();
            const int unservedBefore = game.score().passengersUnserved();
            game.pressDuty();
            EXPECT_EQ(game.score().passengersUnserved(), unservedBefore + aboard);
            EXPECT_EQ(game.score().passengersStillWaiting(), 0);
        }
    }
}
