#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"
#include "core/text.h"
#include "play/fast_time.h"
#include "play/game.h"

using ride::DutyStep;
using ride::Order;

namespace {

constexpr core::Millis at(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }

struct Played {
    std::vector<std::string> stops; // "station h:mm:ss" on the game's clock
    int gained = 0;
    int penalty = 0;
    core::Millis realTime = 0;
    core::Millis aheadAfter = 0;
};

// Line 4 from 7:59:30 to its end, every duty done at once, looking every
// 100 ms; with a factor, time is sped up wherever the button allows.
Played playLine4(int factor)
{
    core::Scheduler scheduler;
    core::VirtualClock computer(scheduler, at(7, 59, 30));
    play::Game game(scheduler, computer, [] {});
    // Only the duties score: nobody boards without a ticket.
    game.typeTicketless("0");
    if (factor > 1)
        game.fasterTime().chooseFactor(factor);
    game.chooseRoute(4);
    game.startRide();
    Played p;
    bool stood = true;
    while (game.ride().running() && scheduler.now() < at(1, 0)) {
        scheduler.advanceTo(scheduler.now() + 100);
        const ride::Ride& r = game.ride();
        if (r.standsAtStation() && !stood)
            p.stops.push_back(r.station() + " " + core::clockText(game.clock().timeOfDay()));
        stood = r.standsAtStation();
        const bool due = r.dutyStep() != DutyStep::ReadyToDepart || r.order() == Order::Depart;
        if (r.dutyPossible() && due)
            game.pressDuty();
        if (factor > 1 && !game.fasterTime().on() && play::fastTimeRefusal(game.fastTimeFacts()).empty())
            game.pressFastTime();
    }
    p.gained = game.score().gained();
    p.penalty = game.score().penalty();
    p.realTime = scheduler.now();
    p.aheadAfter = game.clock().ahead();
    return p;
}

} // namespace

// Nothing of a ride changes but the pace of its quiet stretches: the same
// stations at the same game times, the same points, and back on the
// computer's clock at the end.
TEST(FastTime, ARideSpedUpIsTheSameRideInLessRealTime)
{
    const Played real = playLine4(1);
    ASSERT_EQ(real.stops.size(), 5U);
    for (const int factor : {5, 10, 30}) {
        const Played fast = playLine4(factor);
        EXPECT_EQ(fast.stops, real.stops) << factor << "×";
        EXPECT_EQ(fast.gained, real.gained) << factor << "×";
        EXPECT_EQ(fast.penalty, 0) << factor << "×";
        EXPECT_LT(fast.realTime, real.realTime) << factor << "×";
        EXPECT_EQ(fast.aheadAfter, 0) << factor << "×";
    }
}

// Fast time stops a minute of game time before the next station event, at
// any message, and with "Skončit jízdu", which is back on the computer's
// clock at once.
TEST(FastTime, StopsByItself)
{
    core::Scheduler scheduler;
    core::VirtualClock computer(scheduler, at(7, 59, 30));
    play::Game game(scheduler, computer, [] {});
    game.chooseRoute(4);
    game.startRide();
    game.pressFastTime();
    EXPECT_FALSE(game.fasterTime().on()) << "lamps still dark";
    game.pressDuty(); // lamps
    game.pressFastTime();
    ASSERT_TRUE(game.fasterTime().on());
    scheduler.advanceTo(scheduler.now() + 2999);
    EXPECT_TRUE(game.fasterTime().on());
    scheduler.advanceTo(scheduler.now() + 1);
    EXPECT_FALSE(game.fasterTime().on());
    EXPECT_EQ(game.clock().timeOfDay(), at(8, 0)) << "a minute before the 8:01 departure";

    scheduler.advanceTo(scheduler.now() + 61000);
    game.pressDuty(); // ready to depart
    ASSERT_FALSE(game.ride().standsAtStation());
    game.pressFastTime();
    ASSERT_TRUE(game.fasterTime().on());
    game.showNotice("Deník jízd nelze zapsat.");
    EXPECT_FALSE(game.fasterTime().on()) << "a message stops it";
    game.pressFastTime();
    EXPECT_FALSE(game.fasterTime().on()) << "not while it is shown";
    game.acknowledgeMessage();
    game.pressFastTime();
    ASSERT_TRUE(game.fasterTime().on());
    scheduler.advanceTo(scheduler.now() + 1000);
    EXPECT_GT(game.clock().ahead(), 0);
    game.pressEndButton();
    EXPECT_FALSE(game.fasterTime().on());
    EXPECT_EQ(game.clock().ahead(), 0);
    EXPECT_EQ(game.clock().timeOfDay(), computer.timeOfDay());
    EXPECT_EQ(scheduler.pace(), 1);
}

// The button's tooltip says what a press does now: where a speeding up
// stops, or that a press stops it while the game's lead stays to the ride's
// end; where it cannot, why.
TEST(FastTime, TheButtonSaysWhatAPressDoes)
{
    const play::FastTimeFacts firstStation {true, false, true, true, true, 5 * 60000};
    const play::FastTimeFacts running {true, false, false, false, true, 3 * 60000};
    const play::FastTimeFacts nearArrival {true, false, false, false, true, 60000};
    const play::FastTimeFacts lampsDark {true, false, true, true, false, 5 * 60000};
    const play::FastTimeFacts paused {true, false, false, false, true, 3 * 60000, true};
    struct Case {
        const char* moment;
        play::FastTimeFacts facts;
        bool fast;
        const char* tip;
    } cases[] = {
        {"first station, lamps lit", firstStation, false, "Zrychlit čas do minuty před odjezdem (Z)"},
        {"first station, sped up", firstStation, true,
         "Zastavit zrychlení (Z). Hodiny hry zůstanou napřed až do konce jízdy."},
        {"between stations", running, false, "Zrychlit čas do minuty před příjezdem (Z)"},
        {"between stations, sped up", running, true,
         "Zastavit zrychlení (Z). Hodiny hry zůstanou napřed až do konce jízdy."},
        {"a minute before the arrival", nearArrival, false, "Do příjezdu zbývá minuta nebo méně."},
        {"first station, lamps dark", lampsDark, false, "Nejdříve rozsviťte koncovky."},
        {"between stations, the ride paused", paused, false, "Jízda stojí; nejdříve pokračujte (Pause)."},
        {"no ride", {}, false, "Zrychlit lze jen během jízdy."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::fastTimeTip(c.facts, c.fast).filled(), c.tip) << c.moment;
}

TEST(FastTime, TheGameClocksLead)
{
    EXPECT_TRUE(play::clockAheadLine(999).empty());
    EXPECT_EQ(play::clockAheadLine(65000).filled(), "Hra +1\u00A0min");
    EXPECT_EQ(play::clockAheadLine(3723000).filled(), "Hra +1\u00A0h 2\u00A0min");
    EXPECT_EQ(play::clockAheadText(3723000).filled(),
              "Hodiny hry jdou o 1\u00A0h 2\u00A0min 3\u00A0s napřed proti hodinám počítače.");
    // Behind the computer's clock after a pause.
    EXPECT_TRUE(play::clockAheadLine(-999).empty());
    EXPECT_EQ(play::clockAheadLine(-250000).filled(), "Hra −4\u00A0min");
    EXPECT_EQ(play::clockAheadText(-250000).filled(),
              "Hodiny hry jdou o 4\u00A0min 10\u00A0s pozadu za hodinami počítače; zrychlení čas dožene.");
}

// Faster time on its own, with the facts set by hand: a press starts it
// only where the facts allow, at the chosen factor; it stops a minute of
// game time before the next event, at a press, or where the facts change;
// the factor takes only the offered values, at once while it runs.
TEST(FastTime, TheSwitchItself)
{
    core::Scheduler scheduler;
    play::FastTimeFacts facts {true, false, false, false, true, 5 * 60000};
    std::vector<play::GameEvent::Kind> told;
    play::FastTime fast(scheduler,
                        {.facts = [&] { return facts; }, .tell = [&](play::GameEvent::Kind k) { told.push_back(k); }});
    using K = play::GameEvent::Kind;

    facts.messageShown = true;
    fast.press();
    EXPECT_FALSE(fast.on()) << "refused while a message is shown";
    facts.messageShown = false;
    fast.press();
    ASSERT_TRUE(fast.on());
    EXPECT_EQ(scheduler.pace(), play::kDefaultFastFactor);
    // Four minutes of game time at 10× are 24 s of real time.
    scheduler.advanceTo(23999);
    EXPECT_TRUE(fast.on());
    scheduler.advanceTo(24000);
    EXPECT_FALSE(fast.on()) << "a minute before the next event";
    EXPECT_EQ(scheduler.pace(), 1);

    fast.chooseFactor(7);
    EXPECT_EQ(fast.factor(), play::kDefaultFastFactor) << "not an offered factor";
    fast.press();
    fast.chooseFactor(30);
    EXPECT_EQ(scheduler.pace(), 30) << "a new factor runs at once";
    facts.untilNextEvent = 60000;
    fast.check();
    EXPECT_FALSE(fast.on()) << "the next event came within the minute";
    fast.press();
    EXPECT_FALSE(fast.on());

    EXPECT_EQ(told,
              (std::vector<K> {K::FastTimeStarted, K::FastTimeStopped, K::FastTimeStarted, K::FastFactorChosen,
                               K::FastTimeStopped}));
}
