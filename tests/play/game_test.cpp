#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"
#include "core/text.h"
#include "play/conductor_card.h"
#include "play/game.h"
#include "passengers/ticket_check.h"
#include "play/waiting_passengers.h"
#include "walk/seat_reach.h"

using play::Screen;
using ride::DutyStep;
using ride::Order;

namespace {

// What the tests read of the subsystems, one place per value.
bool messageWaitsForThePlayer(const ride::MessageDialog& m) { return m.shown() && !m.timer().running(); }
int seatsTaken(const passengers::Seats& seats)
{
    int n = 0;
    for (int s = 1; s <= passengers::kSeats; ++s)
        n += seats.taken(s);
    return n;
}

constexpr core::Millis at(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }

// The whole game on virtual time, as the windows drive it.
struct Session {
    // The duties' points are counted exactly: nobody boards without a
    // ticket, so nobody leaves unserved.
    explicit Session(core::Millis startTimeOfDay = at(7, 59, 30)) : clock(scheduler, startTimeOfDay)
    {
        game.typeTicketless("0");
    }

    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    void runTo(core::Millis timeOfDay) { advance(timeOfDay - clock.timeOfDay()); }
    std::string time() const { return core::clockText(clock.timeOfDay()); }

    // Line 4, Děčín hl.n. to Dolní Žleb, at the departure offered.
    void startLine4()
    {
        game.chooseRoute(4);
        game.startRide();
    }

    // A conductor who does every duty as soon as it is within reach,
    // looking every 100 ms, until the time given or the shift is closed,
    // short of the duty step given; each stop as "station h:mm:ss", each
    // message as it came.
    std::vector<std::string> playDuties(core::Millis until, std::optional<DutyStep> stopAt = std::nullopt)
    {
        std::vector<std::string> stops;
        bool stood = true;
        while (clock.timeOfDay() < until && game.ride().running()) {
            advance(100);
            if (game.messages().shown()) {
                messages.push_back(game.messages().text().filled());
                game.acknowledgeMessage();
            }
            const ride::Ride& r = game.ride();
            if (r.standsAtStation() && !stood)
                stops.push_back(r.station() + " " + time());
            stood = r.standsAtStation();
            const bool due = r.dutyStep() != DutyStep::ReadyToDepart || r.order() == Order::Depart;
            if (r.dutyPossible() && due && r.dutyStep() != stopAt)
                game.pressDuty();
        }
        return stops;
    }

    core::Scheduler scheduler;
    core::VirtualClock clock;
    int quits = 0;
    std::vector<std::string> messages;
    play::Game game {scheduler, clock, [this] { ++quits; }};
};

} // namespace

TEST(Game, ARideOnLine4PlayedToItsEndWithEveryDutyDone)
{
    struct Case {
        const char* conductor;
        int clicksTowardsRear; // after leaving the first station
        double marker;
    } cases[] = {
        {"stays at the front end", 0, 0},
        {"walks to the rear end", 10, 8900},
    };
    for (const Case& c : cases) {
        Session s;
        s.startLine4();
        ASSERT_EQ(s.game.screen(), Screen::Riding) << c.conductor;
        EXPECT_EQ(s.game.departure().hour() + ":" + s.game.departure().minute(), "08:01") << c.conductor;

        // Boarding ends 20 s after the start; the train still leaves by its
        // timetable.
        EXPECT_TRUE(s.playDuties(at(7, 59, 51)).empty()) << c.conductor;
        EXPECT_TRUE(s.game.ride().standsAtStation()) << c.conductor;
        EXPECT_TRUE(s.playDuties(at(8, 1, 1)).empty()) << c.conductor;
        EXPECT_FALSE(s.game.ride().standsAtStation()) << c.conductor;
        for (int i = 0; i < c.clicksTowardsRear; ++i)
            s.game.walkTowardsRear();

        const std::vector<std::string> stops = s.playDuties(at(8, 30));
        EXPECT_EQ(stops,
                  (std::vector<std::string> {"Děčín - Přípeř 8:03:00", "Děčín - Prostřední Žleb 8:05:00",
                                             "Děčín - Čertova Voda 8:08:00", "Dolní Žleb zast. 8:10:00",
                                             "Dolní Žleb 8:11:00"}))
            << c.conductor;
        EXPECT_TRUE(s.messages.empty()) << c.conductor;
        EXPECT_EQ(s.game.walk().markerPlace(), c.marker) << c.conductor;

        // Lamps lit, five reports, lamps out; the shift closed.
        EXPECT_EQ(s.game.score().total(), 7) << c.conductor;
        EXPECT_EQ(s.game.score().penalty(), 0) << c.conductor;
        EXPECT_EQ(s.game.score().rides(), 1) << c.conductor;
        EXPECT_EQ(s.game.screen(), Screen::NewRide) << c.conductor;
        EXPECT_FALSE(s.game.ride().running()) << c.conductor;
        EXPECT_EQ(s.quits, 0) << c.conductor;
        // The line stays chosen; a fresh departure is offered.
        EXPECT_EQ(s.game.selection().route(), 4) << c.conductor;
        EXPECT_TRUE(s.game.selection().startEnabled()) << c.conductor;
        EXPECT_EQ(s.game.departure().hour() + ":" + s.game.departure().minute(), "08:13") << c.conductor;
    }
}

TEST(Game, TheEndButtonEndsARideThenTheGame)
{
    enum class Conductor {
        Idle,
        LightsTheLampsOnly,
        DoesEveryDutyButClosingTheShift
    };
    struct Case {
        const char* moment;
        Conductor conductor;
        core::Millis pressedAt;
        bool stands; // at the press
        Order order;
    } cases[] = {
        {"boarding at the first station", Conductor::Idle, at(7, 59, 40), true, Order::None},
        {"after the first station's time, time-out running", Conductor::LightsTheLampsOnly, at(8, 1, 5), true,
         Order::Depart},
        {"between stations", Conductor::DoesEveryDutyButClosingTheShift, at(8, 2), false, Order::None},
        {"at a later station, boarding", Conductor::DoesEveryDutyButClosingTheShift, at(8, 3, 30), true, Order::None},
        {"at the end station", Conductor::DoesEveryDutyButClosingTheShift, at(8, 11, 30), true, Order::RideOver},
    };
    for (const Case& c : cases) {
        Session s;
        s.startLine4();
        s.advance(5000);
        if (c.conductor != Conductor::Idle)
            s.game.pressDuty();
        if (c.conductor == Conductor::DoesEveryDutyButClosingTheShift)
            s.playDuties(c.pressedAt, DutyStep::LampsOut);
        s.runTo(c.pressedAt);
        s.game.walkTowardsRear();
        s.game.walkTowardsRear();
        s.advance(200);
        ASSERT_TRUE(s.game.ride().running()) << c.moment;
        ASSERT_EQ(s.game.ride().standsAtStation(), c.stands) << c.moment;
        ASSERT_EQ(s.game.ride().order(), c.order) << c.moment;
        ASSERT_GT(seatsTaken(s.game.seats()), 0) << c.moment << ": passengers aboard";
        const int total = s.game.score().total();

        s.game.pressEndButton();
        EXPECT_EQ(s.quits, 0) << c.moment;
        EXPECT_EQ(s.game.screen(), Screen::NewRide) << c.moment;
        EXPECT_FALSE(s.game.ride().running()) << c.moment;
        EXPECT_EQ(s.game.ride().station(), "") << c.moment;
        EXPECT_FALSE(s.game.ride().lampsLit()) << c.moment;
        EXPECT_EQ(seatsTaken(s.game.seats()), 0) << c.moment;
        EXPECT_EQ(s.game.selection().route(), 0) << c.moment;
        EXPECT_FALSE(s.game.selection().startEnabled()) << c.moment;
        for (int n = 1; n <= routes::kRows; ++n)
            EXPECT_EQ(s.game.timetable().row(n).station, "") << c.moment << ", row " << n;
        EXPECT_EQ(s.game.walk().stripOffset(), 0) << c.moment;
        EXPECT_EQ(s.game.walk().markerPlace(), 0) << c.moment;
        EXPECT_EQ(s.game.score().rides(), 0) << c.moment << ": an ended ride is not completed";

        // Nothing of the ride goes on: no passengers, no penalty, no message.
        s.advance(at(0, 30));
        EXPECT_EQ(seatsTaken(s.game.seats()), 0) << c.moment;
        EXPECT_EQ(s.game.score().total(), total) << c.moment;
        EXPECT_EQ(s.game.score().penalty(), 0) << c.moment;
        EXPECT_FALSE(s.game.messages().exists()) << c.moment;
        EXPECT_EQ(s.game.screen(), Screen::NewRide) << c.moment;

        // Without a ride the same button ends the game, once per press.
        s.game.pressEndButton();
        EXPECT_EQ(s.quits, 1) << c.moment;
    }
}

TEST(Game, ARefusedStartShowsWhyAndStartsNothing)
{
    struct Case {
        const char* name;
        const char* from; // "" keeps the line's own
        const char* hour;
        const char* minute;
        const char* message;
        const char* entryAfter; // the departure offered or kept
    } cases[] = {
        {"departure gone", "", "7", "50", "Čas odjezdu 7:50 už minul. Zadejte pozdější čas odjezdu.", "08:02"},
        {"a minute ago", "", "7", "59", "Čas odjezdu 7:59 už minul. Zadejte pozdější čas odjezdu.", "08:02"},
        {"hour 25", "", "25", "00", "Hodina odjezdu musí být celé číslo od 0 do 23.", "25:00"},
        {"minute not a number", "", "8", "x", "Minuta odjezdu musí být celé číslo od 0 do 59.", "8:x"},
        {"unknown station", "Praha", "8", "30",
         "Stanice „Praha“ na zvolené trati není. Zadejte výchozí stanici z jízdního řádu.", "8:30"},
    };
    for (const Case& c : cases) {
        Session s(at(8, 0, 30));
        s.game.chooseRoute(4);
        if (*c.from)
            s.game.typeFrom(c.from);
        s.game.typeHour(c.hour);
        s.game.typeMinute(c.minute);
        s.game.startRide();
        EXPECT_EQ(s.game.messages().text().filled(), c.message) << c.name;
        EXPECT_TRUE(messageWaitsForThePlayer(s.game.messages())) << c.name;
        EXPECT_EQ(s.game.screen(), Screen::NewRide) << c.name;
        EXPECT_FALSE(s.game.ride().running()) << c.name;
        EXPECT_EQ(s.game.passengerFlow().machinery(), nullptr) << c.name << ": no boarding";
        EXPECT_EQ(s.game.departure().hour() + ":" + s.game.departure().minute(), c.entryAfter) << c.name;

        s.advance(60000);
        EXPECT_TRUE(s.game.messages().shown()) << c.name << ": the message waits for OK";
        EXPECT_FALSE(s.game.ride().running()) << c.name;
        EXPECT_EQ(s.game.score().total(), 0) << c.name;
        s.game.acknowledgeMessage();
        EXPECT_FALSE(s.game.messages().shown()) << c.name;
    }

    // Without a line, or behind the settings screen, OK does nothing at all.
    Session noLine;
    noLine.game.startRide();
    EXPECT_FALSE(noLine.game.ride().running());
    EXPECT_FALSE(noLine.game.messages().exists());
    Session behindSettings;
    behindSettings.game.chooseRoute(4);
    behindSettings.game.openSettings();
    behindSettings.game.startRide();
    EXPECT_FALSE(behindSettings.game.ride().running());
    EXPECT_EQ(behindSettings.game.screen(), Screen::Settings);
}

TEST(Game, SettingsConfirmedOnlyWithACountInEveryBox)
{
    struct Case {
        int stage;
        const char* typed;
        const char* message;
    } cases[] = {
        {0, "", "Vyplňte počet dokladů „Jízdenka zákaznická jednoduchá“ ve sloupci Správných: celé číslo od 0 do 999."},
        {3, "abc", "Vyplňte počet dokladů „Jízdenka zákaznická zpáteční“ ve sloupci Špatných: celé číslo od 0 do 999."},
        {14, "-1", "Vyplňte počet dokladů „Senior pas“ ve sloupci Správných: celé číslo od 0 do 999."},
        {15, "1000", "Vyplňte počet dokladů „Senior pas“ ve sloupci Špatných: celé číslo od 0 do 999."},
    };
    for (const Case& c : cases) {
        Session s;
        int confirmed = 0;
        s.game.listen([&confirmed](const play::GameEvent& e) {
            confirmed += e.kind == play::GameEvent::Kind::SettingsConfirmed;
        });
        s.game.openSettings();
        ASSERT_EQ(s.game.screen(), Screen::Settings);
        s.game.typeCount(c.stage, c.typed);
        s.game.confirmSettings();
        EXPECT_EQ(confirmed, 0) << c.typed << ": what OK refuses is not told, so never kept";
        EXPECT_EQ(s.game.messages().text().filled(), c.message) << c.typed;
        EXPECT_TRUE(messageWaitsForThePlayer(s.game.messages())) << c.typed;
        EXPECT_EQ(s.game.screen(), Screen::Settings) << c.typed << ": the screen stays for the correction";

        s.game.acknowledgeMessage();
        s.game.typeCount(c.stage, "7");
        s.game.confirmSettings();
        EXPECT_FALSE(s.game.messages().shown()) << c.typed;
        EXPECT_EQ(s.game.screen(), Screen::NewRide) << c.typed;
        ASSERT_NE(s.game.passengerFlow().machinery(), nullptr) << c.typed;
        EXPECT_EQ(s.game.passengerFlow().machinery()->stageCount(c.stage), 7)
            << c.typed << ": the passengers take the new count";
        EXPECT_EQ(confirmed, 1) << c.typed;
        EXPECT_EQ(s.game.settings().choice().counts[static_cast<std::size_t>(c.stage)], 7) << c.typed;
    }
    // A share over 50 is refused the same way.
    Session s;
    int confirmed = 0;
    s.game.listen(
        [&confirmed](const play::GameEvent& e) { confirmed += e.kind == play::GameEvent::Kind::SettingsConfirmed; });
    s.game.openSettings();
    s.game.typeTicketless("60");
    s.game.confirmSettings();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(s.game.screen(), Screen::Settings);
}

// Every setting at once (the defaults, or those kept from an earlier run):
// the limit goes to the passengers at once, as its option's click takes
// it; the counts and the share hold as typed; a value the screen would not
// take leaves its setting as it was; and the defaults come back whole.
TEST(Game, SettingsChosenAllAtOnceAsThePlayerWouldSetThem)
{
    Session s;
    passengers::SettingsChoice mine;
    mine.passengerLimit = 2;
    mine.counts.fill(0);
    mine.counts[4] = 12;
    mine.ticketless = 30;
    s.game.chooseSettings(mine);
    EXPECT_EQ(s.game.settings().choice(), mine);
    EXPECT_EQ(s.game.settings().countText(4), "12");
    EXPECT_EQ(s.game.settings().ticketlessText(), "30");
    ASSERT_NE(s.game.passengerFlow().machinery(), nullptr);
    EXPECT_EQ(s.game.passengerFlow().machinery()->passengersPerPhase(), 30);

    passengers::SettingsChoice wrong = mine;
    wrong.passengerLimit = 7;
    wrong.counts[4] = 1000;
    wrong.counts[5] = -1;
    wrong.ticketless = 51;
    s.game.chooseSettings(wrong);
    EXPECT_EQ(s.game.settings().choice(), mine);

    s.game.chooseSettings({});
    EXPECT_EQ(s.game.settings().choice(), passengers::SettingsChoice {});
    EXPECT_EQ(s.game.settings().choice().counts, passengers::initialCounts());
    EXPECT_EQ(s.game.settings().ticketlessShare(), passengers::kDefaultTicketless);
    EXPECT_EQ(s.game.passengerFlow().machinery()->passengersPerPhase(), 50);

    // The limit left as it is, nothing wakes the passengers.
    Session fresh;
    mine.passengerLimit = passengers::kDefaultPassengerLimit;
    fresh.game.chooseSettings(mine);
    EXPECT_EQ(fresh.game.passengerFlow().machinery(), nullptr);
}

TEST(Game, TellsItsListenersWhatHappensInARide)
{
    // What the sounds and the ride journal hear of a ride of line 4 with
    // every duty done: in order, with the rows and stations they need.
    using Kind = play::GameEvent::Kind;
    Session s;
    std::vector<std::string> heard;
    s.game.listen([&heard](const play::GameEvent& e) {
        static const char* const names[] = {"started", "lamps lit",    "lamps out",   "ordered", "departed",
                                            "arrived", "end",          "ticket",      "point",   "penalty",
                                            "message", "shift closed", "ended early", "closing"};
        std::string line = names[static_cast<int>(e.kind)];
        if (e.row)
            line += " " + std::to_string(e.row) + " " + e.station;
        if (e.kind == Kind::Arrived)
            line += " late " + std::to_string((e.actual - e.timetabled) / 1000) + " s";
        heard.push_back(line);
    });
    s.startLine4();
    s.playDuties(at(8, 30));
    const std::vector<std::string> expected = {"started 1 Děčín hl.n.",
                                               "lamps lit 1 Děčín hl.n.",
                                               "point",
                                               "ordered 1 Děčín hl.n.",
                                               "point",
                                               "departed 2 Děčín - Přípeř",
                                               "arrived 2 Děčín - Přípeř late 0 s",
                                               "ordered 2 Děčín - Přípeř",
                                               "point",
                                               "departed 3 Děčín - Prostřední Žleb",
                                               "arrived 3 Děčín - Prostřední Žleb late 0 s",
                                               "ordered 3 Děčín - Prostřední Žleb",
                                               "point",
                                               "departed 4 Děčín - Čertova Voda",
                                               "arrived 4 Děčín - Čertova Voda late 0 s",
                                               "ordered 4 Děčín - Čertova Voda",
                                               "point",
                                               "departed 5 Dolní Žleb zast.",
                                               "arrived 5 Dolní Žleb zast. late 0 s",
                                               "ordered 5 Dolní Žleb zast.",
                                               "point",
                                               "departed 6 Dolní Žleb",
                                               "arrived 6 Dolní Žleb late 0 s",
                                               "end 6 Dolní Žleb",
                                               "lamps out 6 Dolní Žleb",
                                               "point",
                                               "shift closed 6 Dolní Žleb"};
    EXPECT_EQ(heard, expected);

    // A ride ended early, a penalty with its message, the program closing.
    heard.clear();
    s.startLine4();
    s.game.pressEndButton();
    s.startLine4();
    s.advance(3 * 60 * 1000); // the lamps stay dark past the departure time
    s.game.quit();
    // The departure time orders the departure with the lamps' penalty, and
    // the time-out lets the train go.
    EXPECT_EQ(
        heard,
        (std::vector<std::string> {"started 1 Děčín hl.n.", "ended early 1 Děčín hl.n.", "started 1 Děčín hl.n.",
                                   "ordered 1 Děčín hl.n.", "message", "penalty", "lamps lit 1 Děčín hl.n.", "message",
                                   "penalty", "departed 2 Děčín - Přípeř", "closing 2 Děčín - Přípeř"}));
}

// The coach stays busy but inspectable: on line 1 with the default
// settings, the passengers who board at a station and wait to be judged
// average 5 to 20 per station, and about one ticket in seven is invalid.
// The conductor here judges every ticket right as the train leaves.
TEST(Game, LineOneWithTheDefaultsBringsFiveToTwentyPassengersAStation)
{
    int waiting = 0;
    int departures = 0;
    int invalid = 0;
    int judged = 0;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        core::Scheduler scheduler;
        core::VirtualClock clock(scheduler, at(7, 59, 30));
        play::Game game(
            scheduler, clock, [] {}, seed);
        game.chooseRoute(1);
        game.startRide();
        ASSERT_EQ(game.screen(), Screen::Riding);
        bool stood = true;
        while (game.ride().running() && clock.timeOfDay() < at(9, 30)) {
            scheduler.advanceTo(scheduler.now() + 100);
            if (game.messages().shown())
                game.acknowledgeMessage();
            const ride::Ride& r = game.ride();
            if (stood && !r.standsAtStation()) {
                ++departures;
                for (int n = 1; n <= passengers::kSeats; ++n) {
                    if (!game.seats().taken(n) || !game.seats().holdsOutTicket(n))
                        continue;
                    ++waiting;
                    const bool valid = game.seats().ticket(n).flaw == passengers::TicketFlaw::None;
                    invalid += !valid;
                    ++judged;
                    const int penalty = game.score().penalty();
                    game.inspect(n);
                    game.judgeTicket(valid);
                    EXPECT_EQ(game.score().penalty(), penalty) << "a right judgement costs nothing";
                }
            }
            stood = r.standsAtStation();
            const bool due = r.dutyStep() != DutyStep::ReadyToDepart || r.order() == Order::Depart;
            if (r.dutyPossible() && due)
                game.pressDuty();
        }
    }
    const double perStation = static_cast<double>(waiting) / departures;
    const double invalidShare = static_cast<double>(invalid) / judged;
    std::printf("line 1, 5 rides: %.1f passengers waiting per station, %.1f %% invalid (%d of %d)\n", perStation,
                100 * invalidShare, invalid, judged);
    EXPECT_GE(perStation, 5.0);
    EXPECT_LE(perStation, 20.0);
    EXPECT_GT(invalidShare, 0.08);
    EXPECT_LT(invalidShare, 0.22);
}

namespace {
// The first seat whose passenger holds out a ticket, or 0.
int ticketHeldOut(const passengers::Seats& seats)
{
    for (int n = 1; n <= passengers::kSeats; ++n)
        if (seats.taken(n) && seats.holdsOutTicket(n))
            return n;
    return 0;
}
} // namespace

// The line under the coach about the last judgement goes after a few
// seconds of real time, also while time runs fast, or at the next station
// if that comes first; a fresh judgement is shown its whole time.
TEST(Game, TheJudgementLineGoesAfterAFewSecondsOrAtTheNextStation)
{
    struct Case {
        const char* what;
        core::Millis judgedAt; // game time of day, between 8:01 and the 8:03 arrival
        bool fast;
        core::Millis shownFor; // real time
    } cases[] = {
        {"mid-stretch", at(8, 1, 30), false, play::Game::kVerdictShown},
        {"mid-stretch, time sped up", at(8, 1, 30), true, play::Game::kVerdictShown},
        {"three seconds before the arrival", at(8, 2, 57), false, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.startLine4();
        s.playDuties(c.judgedAt);
        ASSERT_FALSE(s.game.ride().standsAtStation());
        const int seat = ticketHeldOut(s.game.seats());
        ASSERT_NE(seat, 0) << "passengers boarded at the first station";
        s.game.inspect(seat);
        s.game.judgeTicket(true);
        EXPECT_FALSE(s.game.inspection().desk().result().empty());
        if (c.fast) {
            s.game.pressFastTime();
            ASSERT_TRUE(s.game.fasterTime().on());
        }
        s.advance(c.shownFor - 1);
        EXPECT_FALSE(s.game.inspection().desk().result().empty()) << "still shown at " << s.time();
        s.advance(1);
        EXPECT_TRUE(s.game.inspection().desk().result().empty()) << "gone at " << s.time();
    }

    // A second judgement before the first line went is shown its own time.
    Session s;
    s.startLine4();
    s.playDuties(at(8, 1, 30));
    s.game.inspect(ticketHeldOut(s.game.seats()));
    s.game.judgeTicket(false);
    s.advance(3000);
    s.game.inspect(ticketHeldOut(s.game.seats()));
    s.game.judgeTicket(true);
    s.advance(play::Game::kVerdictShown - 1);
    EXPECT_FALSE(s.game.inspection().desk().result().empty());
    s.advance(1);
    EXPECT_TRUE(s.game.inspection().desk().result().empty());
}

// Between stations the card asks for tickets only while somebody holds one
// out; once every ticket is judged it points to the next station.
TEST(Game, TheCardAsksForTicketsOnlyWhileSomebodyHoldsOneOut)
{
    Session s;
    s.startLine4();
    s.playDuties(at(8, 1, 10));
    ASSERT_FALSE(s.game.ride().standsAtStation());
    ASSERT_NE(ticketHeldOut(s.game.seats()), 0);
    EXPECT_EQ(play::conductorCard(s.game).duty.filled(), "Kontrolujte jízdenky.");
    for (int seat = ticketHeldOut(s.game.seats()); seat != 0; seat = ticketHeldOut(s.game.seats())) {
        s.game.inspect(seat);
        s.game.judgeTicket(true);
    }
    EXPECT_EQ(play::conductorCard(s.game).duty.filled(), "Počkejte na příští stanici.");
    // Standing at the next station the card speaks of the order again.
    s.playDuties(at(8, 3, 1), DutyStep::ReadyToDepart);
    EXPECT_TRUE(s.game.ride().standsAtStation());
    EXPECT_EQ(play::conductorCard(s.game).duty.filled(), "Počkejte na rozkaz Odjezd.");
}

// The sale form says why "Prodat" sells nothing: no destination, one typed
// in part, a station the ride does not reach; none once it can be sold.
TEST(Game, TheSaleSaysWhyItCannotBeSoldYet)
{
    Session s(at(8, 45, 0));
    s.game.typeTicketless("50");
    s.game.chooseRoute(1);
    s.game.startRide();
    s.advance(20000);
    int buyer = 0;
    for (int n = 1; n <= passengers::kSeats && !buyer; ++n)
        buyer = s.game.seats().taken(n) && s.game.seats().wantsTicket(n) ? n : 0;
    ASSERT_NE(buyer, 0);
    s.game.inspect(buyer);
    ASSERT_EQ(s.game.selling().openSeat(), buyer);
    const std::vector<std::string> ahead = s.game.selling().destinationNames();
    ASSERT_FALSE(ahead.empty());
    const std::string& last = ahead.back();
    const struct {
        std::string typed;
        std::string why;
    } cases[] = {
        {"", "Napište cílovou stanici do pole „Do“."},
        {"  ", "Napište cílovou stanici do pole „Do“."},
        {last.substr(0, 3), "Dopište cílovou stanici, nebo ji vyberte ze seznamu."},
        {"Příbeř", "Stanici „Příbeř“ tato jízda nezná."},
        {"Bakov nad Jizerou", "Stanici „Bakov nad Jizerou“ tato jízda nezná."},
        {last, ""},
    };
    for (const auto& c : cases) {
        s.game.selling().typeDestination(c.typed);
        EXPECT_EQ(s.game.selling().whyNotSold().filled(), c.why) << c.typed;
        EXPECT_EQ(s.game.selling().price().has_value(), c.why.empty()) << c.typed;
    }
}

// W walks the conductor to where the coach view shows the nearest
// passenger who waits for him, and nowhere once he sees him.
TEST(Game, AWalkToTheNearestPassengerWhoWaits)
{
    Session s;
    s.startLine4();
    s.playDuties(at(8, 1, 10));
    ASSERT_FALSE(s.game.ride().standsAtStation());
    // From the rear end, where few sit.
    for (int step = 0; step < walk::kPositions; ++step)
        s.game.walkTowardsRear();
    s.advance(5000);
    int walked = 0;
    for (int walks = 0; walks < 6; ++walks) {
        const std::vector<play::WaitingPassenger> waiting =
            play::waitingPassengers(s.game.seats(), s.game.walk().wantedPosition());
        if (waiting.empty())
            break;
        walked += waiting.front().steps > 0;
        s.game.walkToNearestWaiting();
        s.advance(5000);
        EXPECT_EQ(s.game.walk().wantedPosition(), waiting.front().position);
        EXPECT_FALSE(s.game.walk().timer().running());
        EXPECT_TRUE(walk::showsSeat(s.game.walk().wantedPosition(), waiting.front().seat));
        // Seen, he stays where he is until the passenger is inspected.
        s.game.walkToNearestWaiting();
        EXPECT_EQ(s.game.walk().wantedPosition(), waiting.front().position);
        s.game.inspect(waiting.front().seat);
        s.game.judgeTicket(true);
    }
    EXPECT_GT(walked, 0) << "somebody waited out of sight";
}

TEST(Game, WithoutHurryAPassengerWhoseTicketIsInHandWaitsForTheConductor)
{
    // The conductor takes the first ticket held out after the departure and
    // keeps it in hand to the end station. In a normal ride its passenger
    // alights when the end station's alighting reaches him; without hurry
    // he stays, and the ticket is judged as any other.
    for (const bool relaxed : {false, true}) {
        Session s;
        s.game.chooseRelaxed(relaxed);
        s.startLine4();
        EXPECT_EQ(s.game.rideTerms().relaxed, relaxed);
        s.playDuties(at(8, 1, 1));
        int seat = 0;
        for (int n = 1; n <= passengers::kSeats && seat == 0; ++n)
            seat = s.game.seats().taken(n) && s.game.seats().holdsOutTicket(n) ? n : 0;
        ASSERT_NE(seat, 0);
        s.game.inspect(seat);
        ASSERT_EQ(s.game.inspection().openSeat(), std::optional<int>(seat));

        s.playDuties(at(8, 20), DutyStep::LampsOut);
        ASSERT_EQ(s.game.ride().dutyStep(), DutyStep::LampsOut);
        EXPECT_EQ(s.game.inspection().openSeat().has_value(), relaxed) << relaxed;
        if (!relaxed)
            continue;
        const bool valid =
            passengers::ticketFault(s.game.seats().ticket(seat), s.game.rideFacts(), s.game.trainNow()).empty();
        const int gained = s.game.score().gained();
        s.game.judgeTicket(valid);
        EXPECT_EQ(s.game.score().gained() - gained, 1);
        EXPECT_FALSE(s.game.inspection().openSeat());
    }
}
