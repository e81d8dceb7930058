/*
 * Plays rides on virtual time and checks the duty button, the order to depart, arrivals, delays,
 * points and messages. RideFixture fills a timetable, plans a ride from it and starts it; the ride
 * clock's ticks then move the ride on, and the ride answers through hooks that fill the fixture's
 * lists and counters. A test reaches its moment by waiting, by pressing the duty button and by
 * telling the ride that boarding has ended, since no passengers are simulated here. Where the way
 * to that moment already changes the score, the check compares the score before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"
#include "core/text.h"
#include "ride/ride.h"
#include "ride/ride_clock.h"
#include "score/score_board.h"
#include "routes/departure_times.h"
#include "routes/route_catalogue.h"
#include "routes/timetable.h"

using ride::DutyStep;
using ride::Order;

namespace {

// What the tests read of the ride besides its plainly named state.
bool timeOutRunning(const ride::Ride& r) { return r.departureTimeout().running(); }
// Asks whether a row has a due time, not what it is, so a row due at 0 would count too. Rows are
// numbered from 1 to kRows.
bool anyRowDue(const ride::Ride& r)
{
    for (int n = 1; n <= routes::kRows; ++n) {
        if (r.due(n))
            return true;
    }
    return false;
}

constexpr core::Millis at(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }

// Each of these three messages comes with one penalty point. The wording is compared whole, so a
// change of a single letter in the ride's text fails here. The first and the last close
// themselves; kNoOrderYet waits for the player.
const char* const kLampsLate = "Nerozsvítil(a) jste včas koncovky. Trestný bod.";
const char* const kNoOrderYet =
    "Ještě nebyl dán rozkaz Odjezd. Proto vaše návěst Pohotovi k odjezdu nebyla brána na vědomí. Trestný bod.";
const char* const kTimedOut = "Nedal(a) jste návěst Pohotovi k odjezdu. Aby nevznikalo zbytečné zpoždění, vlakvedoucí "
                              "na vás nečekal. Trestný bod.";

struct Message {
    std::string text;
    bool selfCloses;
};

// One ride on virtual time: the clock starts at 7:59:30, so the ride
// clock ticks on whole seconds; the hooks record what the ride asked for.
struct RideFixture {
    // The start lies thirty seconds before the usual departure at 8:00, which leaves room to light
    // the lamps and end boarding before the order comes.
    explicit RideFixture(int route = 4, routes::Direction d = routes::Direction::Tam) : clock(scheduler, at(7, 59, 30))
    {
        const std::vector<routes::RouteStop> list = routes::routeList(route, d);
        for (std::size_t i = 0; i < list.size(); ++i)
            timetable.row(static_cast<int>(i) + 1) = {list[i].offset, list[i].station, std::nullopt};
    }

    // Starts a ride departing at h:m today, its rows due as the timetable
    // times them.
    void start(const std::string& from, const std::string& to, int h = 8, int m = 0)
    {
        // The hour and minute go in as text and may be refused. ASSERT_TRUE then prints the
        // refusal and leaves start() with no ride started, while the calling test runs on; it also
        // needs start() to return void.
        const auto result = routes::computeDepartures(timetable, from, to, std::to_string(h), std::to_string(m));
        ASSERT_TRUE(result.times) << result.refusal.filled();
        // dispatcherWaits is handed over here, so a test that wants a ride without hurry sets it
        // before calling start(). The plan gets the departure in ms of the day: at(8, 0) =
        // 28,800,000.
        ride.start(ride::planRide(timetable, *result.times, at(h, m)), dispatcherWaits);
    }
    // A ride without hurry: the dispatcher waits for the report.
    bool dispatcherWaits = false;
    void startLine4(const std::string& to = "Dolní Žleb") { start("Děčín hl.n.", to); }

    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    // On to a later time of the same day.
    void runTo(core::Millis timeOfDay) { advance(timeOfDay - clock.timeOfDay()); }
    std::string time() const { return core::clockText(clock.timeOfDay()); }

    // The order to depart, and the conductor's report: at a later station
    // the end of boarding orders it, at the first one its departure time.
    void departNow()
    {
        // Boarding must end before the press: at a later station this brings the order, and
        // without an order the press would be an early report and cost a penalty point.
        ride.boardingEnded();
        // At the first station the order waits for the departure time, so time is moved there:
        // from 7:59:30 that is 30 s. If the order already stands, that time has come, and running
        // to it again could ask for a negative wait. The remainder turns the due time into the
        // time of day that runTo() takes.
        if (ride.order() != Order::Depart && ride.row() == ride.plan().fromRow)
            runTo(*ride.due(ride.plan().fromRow) % core::kDayMs);
        ride.pressDuty();
    }
    // A conductor who lights the lamps and reports as soon as the train
    // stands, second by second until the end station or the time given;
    // each stop as "station h:mm:ss".
    std::vector<std::string> rideThrough(core::Millis until)
    {
        std::vector<std::string> stops;
        if (ride.dutyStep() == DutyStep::LightLamps)
            ride.pressDuty();
        // Holds the state of the second before, so that an arrival is noted once and the station
        // where the train stands at the call is not listed.
        bool stood = ride.standsAtStation();
        // The limit is checked before a departure, so a train that arrives exactly at it is left
        // standing there. At the end station the loop stops earlier, as soon as putting out the
        // lamps becomes the duty.
        while (clock.timeOfDay() < until && ride.dutyStep() != DutyStep::LampsOut) {
            if (ride.standsAtStation() && ride.dutyStep() == DutyStep::ReadyToDepart)
                departNow();
            // departNow() may have moved time on to the first departure already, so one round can
            // take longer than this second.
            advance(1000);
            if (ride.standsAtStation() && !stood)
                stops.push_back(ride.station() + " " + time());
            stood = ride.standsAtStation();
        }
        return stops;
    }

    // The lambdas hold this and look at the fixture when they are called. A test can therefore
    // change conductorAtEnd in mid-ride, and the fixture has to stay where it was built: in a
    // copy, the hooks would still write to the first one.
    ride::Ride::Hooks hooks()
    {
        // Designated initialisers must keep the order in which Hooks declares its members.
        return {
            .message =
                [this](const core::PlayerText& text, bool selfCloses) {
                    messages.push_back({text.filled(), selfCloses});
                },
            .arrived = [this](bool lastRow) { arrivals.push_back(lastRow); },
            .reachedEnd = [this] { ++endsReached; },
            .departed = [this] { ++departures; },
            .conductorAtEnd = [this] { return conductorAtEnd; },
            .ordered = [this] { ++orders; },
            .lampsSwitched = [this](bool lit) { lampSwitches.push_back(lit); },
        };
    }

    core::Scheduler scheduler;
    core::VirtualClock clock;
    routes::Timetable timetable;
    score::ScoreBoard score;
    std::vector<Message> messages;
    std::vector<bool> arrivals; // whether each arrival was at the last row a line can have
    int endsReached = 0;
    int departures = 0;
    int orders = 0; // the dispatcher's orders to depart
    std::vector<bool> lampSwitches; // lit (true) or put out, in turn
    // The answer the ride gets when it asks, on arrival, whether the conductor is at an end of the
    // coach. Setting it tells the ride nothing; ride.conductorAtEnd() is the call that reports him
    // there.
    bool conductorAtEnd = true;
    // The tick calls a ride that is declared below and is not built yet. This works because the
    // first tick comes after a second of virtual time, when both exist. The ride stands last as it
    // takes the scheduler, the clock and the score, and its hooks write to the lists above.
    ride::RideClock rideClock {scheduler, clock, [this] { ride.clockTick(); }};
    ride::Ride ride {scheduler, rideClock, score, hooks()};
};

} // namespace

// The button has one duty at a time. Dark lamps come first, for a point, whether boarding is over
// or not. With the lamps lit a press is the report: if the order stands it earns a point and the
// train departs, otherwise it takes a point off the total and adds one to the penalties. At the
// end station a press puts the lamps out for a point, and the next one closes the shift for none.
TEST(Ride, OnePressOfTheDutyButton)
{
    // Line 4 at 8:00: Děčín hl.n. (row 1), Děčín - Přípeř (row 2) at 8:02,
    // Děčín - Prostřední Žleb (row 3) at 8:04, ...
    struct Case {
        const char* moment;
        std::function<void(RideFixture&)> reach;
        int points; // change of the total
        int penalties; // penalty points added
        const char* message;
        DutyStep step;
        Order order;
        bool departs;
        bool stands;
        int row;
        bool lampsLit;
        bool running;
    } cases[] = {
        {"first station, lamps dark", [](RideFixture& f) { f.startLine4(); }, +1, 0, "", DutyStep::ReadyToDepart,
         Order::None, false, true, 1, true, true},
        {"first station, lamps dark, boarding over: lamps only",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.boardingEnded();
         },
         +1, 0, "", DutyStep::ReadyToDepart, Order::None, false, true, 1, true, true},
        {"first station, lamps lit, no order",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
         },
         -1, 1, kNoOrderYet, DutyStep::ReadyToDepart, Order::None, false, true, 1, true, true},
        {"first station, boarding over before its time: still no order",
         [](RideFixture& f) {
             // At the first station the end of boarding gives no order, since the departure time
             // does that. The same call at a later station gives the order at once.
             f.startLine4();
             f.ride.pressDuty();
             f.ride.boardingEnded();
         },
         -1, 1, kNoOrderYet, DutyStep::ReadyToDepart, Order::None, false, true, 1, true, true},
        {"first station, its time come",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
             f.runTo(at(8, 0));
         },
         +1, 0, "", DutyStep::ReadyToDepart, Order::None, true, false, 2, true, true},
        {"first station, lamps lit by force at its time",
         [](RideFixture& f) {
             // The clock lights the lamps here at the cost of a penalty. That happens before the
             // totals are noted below, so the press shows the report's point alone.
             f.startLine4();
             f.runTo(at(8, 0));
         },
         +1, 0, "", DutyStep::ReadyToDepart, Order::None, true, false, 2, true, true},
        {"running to the next station",
         [](RideFixture& f) {
             // Row 2 is already the current row while the train runs. The duty is out of reach
             // then, yet pressDuty() called on the ride itself still counts as an early report, so
             // dutyPossible() does not guard it.
             f.startLine4();
             f.ride.pressDuty();
             f.departNow();
         },
         -1, 1, kNoOrderYet, DutyStep::ReadyToDepart, Order::None, false, false, 2, true, true},
        {"later station, passengers alighting",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
             f.departNow();
             f.runTo(at(8, 2));
         },
         -1, 1, kNoOrderYet, DutyStep::ReadyToDepart, Order::None, false, true, 2, true, true},
        {"later station, boarding over",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
             f.departNow();
             f.runTo(at(8, 2, 40));
             f.ride.boardingEnded();
         },
         +1, 0, "", DutyStep::ReadyToDepart, Order::None, true, false, 3, true, true},
        {"end station",
         [](RideFixture& f) {
             f.startLine4("Děčín - Přípeř");
             f.ride.pressDuty();
             f.departNow();
             f.runTo(at(8, 2));
         },
         +1, 0, "", DutyStep::CloseShift, Order::RideOver, false, true, 2, false, true},
        {"end station, lamps out",
         [](RideFixture& f) {
             f.startLine4("Děčín - Přípeř");
             f.ride.pressDuty();
             f.departNow();
             f.runTo(at(8, 2));
             // This press puts the lamps out, and the one under test closes the shift. The step
             // reads CloseShift both before and after that, so running() is what tells a closed
             // ride from an open one.
             f.ride.pressDuty();
         },
         0, 0, "", DutyStep::CloseShift, Order::None, false, true, 2, false, false},
    };
    for (const Case& c : cases) {
        RideFixture f;
        c.reach(f);
        const int total = f.score.total();
        const int penalties = f.score.penalty();
        const std::size_t messages = f.messages.size();
        const int departures = f.departures;
        f.ride.pressDuty();
        EXPECT_EQ(f.score.total() - total, c.points) << c.moment;
        EXPECT_EQ(f.score.penalty() - penalties, c.penalties) << c.moment;
        // An older message must not pass for the press's own. After the lamps were lit by force
        // the list already holds kLampsLate; the press adds none, 1 is not greater than 1, and the
        // text compared is empty.
        const std::string message = f.messages.size() > messages ? f.messages.back().text : "";
        EXPECT_EQ(message, c.message) << c.moment;
        if (!message.empty()) {
            EXPECT_EQ(f.messages.size(), messages + 1) << c.moment;
            EXPECT_FALSE(f.messages.back().selfCloses) << c.moment << ": it waits for the player";
        }
        EXPECT_EQ(f.ride.dutyStep(), c.step) << c.moment;
        EXPECT_EQ(f.ride.order(), c.order) << c.moment;
        EXPECT_EQ(f.departures - departures, c.departs ? 1 : 0) << c.moment;
        EXPECT_EQ(f.ride.standsAtStation(), c.stands) << c.moment;
        EXPECT_EQ(f.ride.row(), c.row) << c.moment;
        EXPECT_EQ(f.ride.lampsLit(), c.lampsLit) << c.moment;
        EXPECT_EQ(f.ride.running(), c.running) << c.moment;
        if (c.departs) {
            EXPECT_FALSE(f.ride.dutyPossible()) << c.moment << ": out of reach until the next station";
            EXPECT_FALSE(timeOutRunning(f.ride)) << c.moment;
            // Departing moves the row and the station on at once, so while the train runs they
            // name the station ahead, not the one it left.
            EXPECT_EQ(f.ride.station(), f.timetable.row(c.row).station) << c.moment;
        }
    }
}

TEST(Ride, TheFirstStationsTimeOrdersTheDepartureAndLightsDarkLamps)
{
    // Lamps lit by the player bring their point, so the total is +1. Lamps lit by the clock bring
    // none and cost a penalty, so it is 0 - 1 = -1. Boarding makes no difference in either pair.
    struct Case {
        const char* moment;
        bool lampsLitBefore;
        bool boardingOverBefore;
        int points;
        int penalties;
        std::vector<std::string> messages;
    } cases[] = {
        {"lamps dark", false, false, -1, 1, {kLampsLate}},
        {"lamps dark, boarding over", false, true, -1, 1, {kLampsLate}},
        {"lamps lit", true, false, +1, 0, {}},
        {"lamps lit, boarding over", true, true, +1, 0, {}},
    };
    for (const Case& c : cases) {
        RideFixture f;
        f.startLine4();
        if (c.lampsLitBefore)
            f.ride.pressDuty();
        if (c.boardingOverBefore)
            f.ride.boardingEnded();
        // Boarding over or not, no train leaves before its timetable: the
        // order waits for the departure time.
        f.runTo(at(7, 59, 59));
        EXPECT_EQ(f.ride.order(), Order::None) << c.moment << ": a second early";
        EXPECT_FALSE(timeOutRunning(f.ride)) << c.moment << ": a second early";
        EXPECT_EQ(f.ride.lampsLit(), c.lampsLitBefore) << c.moment << ": a second early";

        f.runTo(at(8, 0));
        EXPECT_EQ(f.ride.order(), Order::Depart) << c.moment;
        EXPECT_TRUE(timeOutRunning(f.ride)) << c.moment;
        EXPECT_TRUE(f.ride.lampsLit()) << c.moment;
        // Lighting the lamps by force also moves the duty on, so the player's next press is the
        // report, not the lamps.
        EXPECT_EQ(f.ride.dutyStep(), DutyStep::ReadyToDepart) << c.moment;
        EXPECT_EQ(f.score.total(), c.points) << c.moment;
        EXPECT_EQ(f.score.penalty(), c.penalties) << c.moment;
        std::vector<std::string> texts;
        for (const Message& m : f.messages) {
            texts.push_back(m.text);
            EXPECT_TRUE(m.selfCloses) << c.moment;
        }
        EXPECT_EQ(texts, c.messages) << c.moment;
        // The train still waits for the conductor, at its first station.
        EXPECT_TRUE(f.ride.standsAtStation()) << c.moment;
        EXPECT_EQ(f.ride.row(), 1) << c.moment;
        EXPECT_EQ(f.departures, 0) << c.moment;
        EXPECT_TRUE(f.arrivals.empty()) << c.moment << ": nobody alights at the first station";
    }
}

TEST(Ride, TheTrainLeavesFifteenSecondsAfterTheOrderWithoutAReport)
{
    struct Case {
        const char* where;
        std::function<void(RideFixture&)> order; // ends at the moment of the order
        int fromRow;
        int messagesBefore; // shown before the time-out's own
    } cases[] = {
        {"first station, lamps lit",
         [](RideFixture& f) {
             f.ride.pressDuty();
             f.runTo(at(8, 0));
         },
         1, 0},
        {"first station, lamps lit by force", [](RideFixture& f) { f.runTo(at(8, 0)); }, 1, 1},
        {"later station, after boarding",
         [](RideFixture& f) {
             f.ride.pressDuty();
             f.departNow();
             f.runTo(at(8, 2, 40));
             f.ride.boardingEnded();
         },
         2, 0},
        {"later station, conductor in mid-coach",
         [](RideFixture& f) {
             f.ride.pressDuty();
             f.departNow();
             // Set before the arrival, when the ride asks for it. The duty is then out of his
             // reach, but the order and its 15 s run just the same, and the missed report costs
             // the same point.
             f.conductorAtEnd = false;
             f.runTo(at(8, 2, 40));
             f.ride.boardingEnded();
         },
         2, 0},
    };
    for (const Case& c : cases) {
        RideFixture f;
        f.startLine4();
        c.order(f);
        ASSERT_EQ(static_cast<int>(f.messages.size()), c.messagesBefore) << c.where;
        const int total = f.score.total();
        const int penalties = f.score.penalty();
        const int departures = f.departures;

        // 14,999 ms and then 1 ms more pin the limit exactly: the train still stands just short of
        // 15 s and is gone at 15,000 ms.
        f.advance(14999);
        EXPECT_TRUE(f.ride.standsAtStation()) << c.where << ": waits 15 s";
        EXPECT_EQ(f.ride.row(), c.fromRow) << c.where;
        EXPECT_EQ(static_cast<int>(f.messages.size()), c.messagesBefore) << c.where;

        f.advance(1);
        EXPECT_FALSE(f.ride.standsAtStation()) << c.where;
        EXPECT_EQ(f.ride.row(), c.fromRow + 1) << c.where;
        EXPECT_EQ(f.departures - departures, 1) << c.where;
        ASSERT_EQ(static_cast<int>(f.messages.size()), c.messagesBefore + 1) << c.where;
        EXPECT_EQ(f.messages.back().text, kTimedOut) << c.where;
        EXPECT_TRUE(f.messages.back().selfCloses) << c.where;
        EXPECT_EQ(f.score.total() - total, -1) << c.where;
        EXPECT_EQ(f.score.penalty() - penalties, 1) << c.where;
        // The departure uses the order up, so the next station needs one of its own.
        EXPECT_EQ(f.ride.order(), Order::None) << c.where;
        EXPECT_EQ(f.ride.dutyStep(), DutyStep::ReadyToDepart) << c.where;
        EXPECT_FALSE(f.ride.dutyPossible()) << c.where;

        // It fires once.
        f.advance(30000);
        // The time is now 8:00:45 or 8:03:25, still before the next arrival at 8:02 or 8:04, so a
        // second message could come from nothing but the time-out itself.
        EXPECT_EQ(static_cast<int>(f.messages.size()), c.messagesBefore + 1) << c.where;
        EXPECT_EQ(f.score.penalty() - penalties, 1) << c.where;
    }
}

TEST(Ride, AReportInTimeOrBeforeTheFirstStationsTimeCostsNothing)
{
    // A report within the 15 s: no time-out follows.
    RideFixture inTime;
    inTime.startLine4();
    inTime.ride.pressDuty();
    inTime.runTo(at(8, 0, 14));
    inTime.ride.pressDuty();
    // This runs to 8:01:14, past 8:00:15, when an unanswered order would have timed out, and short
    // of the arrival at 8:02. The total of 2 is one point for the lamps and one for the report.
    inTime.advance(60000);
    EXPECT_TRUE(inTime.messages.empty());
    EXPECT_EQ(inTime.score.total(), 2);
    EXPECT_EQ(inTime.score.penalty(), 0);

    // Boarding over at the first station before its time: the train waits
    // for its time, however long, and only then for the conductor.
    RideFixture early;
    early.startLine4();
    early.ride.pressDuty();
    early.ride.boardingEnded();
    // Were the 15 s counted from the end of boarding at 7:59:30, the train would be gone by
    // 7:59:45. They count from the order at 8:00, which is why it leaves at 8:00:15 below.
    early.runTo(at(7, 59, 59));
    EXPECT_TRUE(early.ride.standsAtStation());
    EXPECT_FALSE(timeOutRunning(early.ride));
    early.runTo(at(8, 0, 14));
    EXPECT_TRUE(early.ride.standsAtStation());
    early.runTo(at(8, 0, 15));
    EXPECT_FALSE(early.ride.standsAtStation());
    ASSERT_EQ(early.messages.size(), 1u);
    EXPECT_EQ(early.messages[0].text, kTimedOut);
}

TEST(Ride, WithoutHurryTheDispatcherWaitsForTheReportAtEveryStation)
{
    // At the first station (its time) and at a later one (boarding over):
    // a normal ride leaves 15 s after the order without the report, a ride
    // without hurry waits an hour and leaves only on the report, for its
    // point; the delay it makes is still measured at the next station.
    struct Case {
        const char* where;
        bool relaxed;
        std::function<void(RideFixture&)> order; // ends at the moment of the order
        int row;
    } cases[] = {
        {"first station, normal ride", false, [](RideFixture& f) { f.runTo(at(8, 0)); }, 1},
        {"first station, without hurry", true, [](RideFixture& f) { f.runTo(at(8, 0)); }, 1},
        {"later station, normal ride", false,
         [](RideFixture& f) {
             f.departNow();
             f.runTo(at(8, 2, 40));
             f.ride.boardingEnded();
         },
         2},
        {"later station, without hurry", true,
         [](RideFixture& f) {
             f.departNow();
             f.runTo(at(8, 2, 40));
             f.ride.boardingEnded();
         },
         2},
    };
    for (const Case& c : cases) {
        RideFixture f;
        f.dispatcherWaits = c.relaxed;
        f.startLine4();
        f.ride.pressDuty();
        c.order(f);
        ASSERT_EQ(f.ride.order(), Order::Depart) << c.where;
        EXPECT_EQ(timeOutRunning(f.ride), !c.relaxed) << c.where;
        // With no time-out there is no time left to tell, so reportTimeLeft() is empty rather than
        // 0.
        EXPECT_EQ(f.ride.reportTimeLeft().has_value(), !c.relaxed) << c.where;
        const int penalties = f.score.penalty();

        f.advance(15000);
        if (!c.relaxed) {
            EXPECT_FALSE(f.ride.standsAtStation()) << c.where;
            EXPECT_EQ(f.score.penalty() - penalties, 1) << c.where;
            ASSERT_FALSE(f.messages.empty()) << c.where;
            EXPECT_EQ(f.messages.back().text, kTimedOut) << c.where;
            // The normal ride has left by now; the hour's wait concerns the ride without hurry
            // alone.
            continue;
        }
        // The 15 s already waited are taken off, so the hour counts from the order: to 9:00:00 at
        // row 1 and to 9:02:40 at row 2.
        f.advance(3600000 - 15000);
        EXPECT_TRUE(f.ride.standsAtStation()) << c.where << ": waits an hour";
        EXPECT_EQ(f.ride.row(), c.row) << c.where;
        EXPECT_EQ(f.ride.order(), Order::Depart) << c.where;
        EXPECT_TRUE(f.messages.empty()) << c.where;
        EXPECT_EQ(f.score.penalty(), penalties) << c.where;

        const int total = f.score.total();
        f.ride.pressDuty();
        EXPECT_FALSE(f.ride.standsAtStation()) << c.where;
        EXPECT_EQ(f.score.total() - total, 1) << c.where << ": the report's point, as in a normal ride";
        // The next station comes a minute after the late departure.
        f.runTo(at(9, c.row == 1 ? 1 : 3, 40));
        EXPECT_TRUE(f.ride.standsAtStation()) << c.where;
        EXPECT_EQ(f.ride.row(), c.row + 1) << c.where;
        // From row 1 the train leaves at 9:00:00 and arrives at 9:01:00 instead of 8:02, 59
        // minutes late. From row 2 it arrives at 9:03:40 instead of 8:04, which is 59 min 40 s.
        EXPECT_GE(f.ride.delayMinutes(), 59) << c.where;
    }
}

TEST(Ride, ArrivalAtAStation)
{
    struct Case {
        const char* name;
        int route;
        const char* from;
        const char* to;
        bool conductorAtEnd;
        core::Millis arrival;
        const char* station;
        int row;
        // This is not the same as the end station: Dolní Žleb zast. ends its ride at row 5 and
        // gives false, while Harrachov at row 21 gives true.
        bool lastRow;
        bool endStation;
    } cases[] = {
        {"conductor at an end", 4, "Děčín hl.n.", "Dolní Žleb", true, at(8, 2), "Děčín - Přípeř", 2, false, false},
        {"conductor in mid-coach", 4, "Děčín hl.n.", "Dolní Žleb", false, at(8, 2), "Děčín - Přípeř", 2, false, false},
        {"end station", 4, "Děčín - Čertova Voda", "Dolní Žleb zast.", true, at(8, 2), "Dolní Žleb zast.", 5, false,
         true},
        {"end station, conductor in mid-coach", 4, "Děčín - Čertova Voda", "Dolní Žleb zast.", false, at(8, 2),
         "Dolní Žleb zast.", 5, false, true},
        {"the last row a line can have", 10, "Kořenov", "Harrachov", true, at(8, 5), "Harrachov", 21, true, true},
    };
    for (const Case& c : cases) {
        RideFixture f(c.route);
        f.start(c.from, c.to);
        f.ride.pressDuty();
        f.departNow(); // early: the train waits for the next station's time
        // Changed between departure and arrival, since the ride asks on arriving. Whether the duty
        // is within reach below follows from that answer, at the end station too.
        f.conductorAtEnd = c.conductorAtEnd;

        f.runTo(c.arrival - 1000);
        EXPECT_FALSE(f.ride.standsAtStation()) << c.name << ": a second early";
        EXPECT_TRUE(f.arrivals.empty()) << c.name;

        f.runTo(c.arrival);
        EXPECT_TRUE(f.ride.standsAtStation()) << c.name;
        EXPECT_EQ(f.ride.station(), c.station) << c.name;
        EXPECT_EQ(f.ride.row(), c.row) << c.name;
        EXPECT_EQ(f.arrivals, std::vector<bool> {c.lastRow}) << c.name;
        EXPECT_EQ(f.ride.dutyPossible(), c.conductorAtEnd) << c.name;
        EXPECT_EQ(f.ride.delayMinutes(), 0) << c.name;
        EXPECT_FALSE(timeOutRunning(f.ride)) << c.name << ": boarding gives the order, not the arrival";
        EXPECT_TRUE(f.messages.empty()) << c.name;
        EXPECT_EQ(f.score.total(), 2) << c.name << ": lamps and the first report";
        EXPECT_EQ(f.endsReached, c.endStation ? 1 : 0) << c.name;
        // At the end station the arrival itself brings RideOver and makes the lamps the next duty,
        // with no wait for boarding to end. Elsewhere the order stays None until boarding is over.
        EXPECT_EQ(f.ride.order(), c.endStation ? Order::RideOver : Order::None) << c.name;
        EXPECT_EQ(f.ride.dutyStep(), c.endStation ? DutyStep::LampsOut : DutyStep::ReadyToDepart) << c.name;

        // Walking to an end of the coach brings the duty within reach.
        f.ride.conductorAtEnd();
        // In the cases where he was already at an end on arrival, telling the ride so again
        // changes nothing.
        EXPECT_TRUE(f.ride.dutyPossible()) << c.name;
    }
}

TEST(Ride, TheDutyIsWithinReachOnlyAtAnEndOfTheCoachWhileTheTrainStands)
{
    struct Step {
        const char* what;
        std::function<void(RideFixture&)> act;
        bool dutyPossible;
    } steps[] = {
        {"ride started", [](RideFixture& f) { f.startLine4(); }, true},
        {"walks off", [](RideFixture& f) { f.ride.conductorWalks(); }, false},
        {"at an end again", [](RideFixture& f) { f.ride.conductorAtEnd(); }, true},
        {"lamps lit, reported, departed",
         [](RideFixture& f) {
             f.ride.pressDuty();
             f.departNow();
         },
         false},
        {"at an end while running", [](RideFixture& f) { f.ride.conductorAtEnd(); }, false},
        {"walks off while running", [](RideFixture& f) { f.ride.conductorWalks(); }, false},
        {"arrival in mid-coach",
         [](RideFixture& f) {
             // Needed because the ride asks for the flag on arrival. Left at true, it would put
             // the duty within reach at 8:02, although the step before had him walk off.
             f.conductorAtEnd = false;
             f.runTo(at(8, 2));
         },
         false},
        {"at an end at the station", [](RideFixture& f) { f.ride.conductorAtEnd(); }, true},
        {"walks off at the station", [](RideFixture& f) { f.ride.conductorWalks(); }, false},
    };
    // One ride goes through all the steps, so their order matters: each begins where the one
    // before it left the train and the conductor.
    RideFixture f;
    for (const Step& s : steps) {
        s.act(f);
        EXPECT_EQ(f.ride.dutyPossible(), s.dutyPossible) << s.what;
    }
}

TEST(Ride, TheEndStationAndTheShiftClosed)
{
    RideFixture f;
    f.startLine4();
    // The limit of 8:30 is not reached: the loop ends at 8:10, when the train stands at its end
    // station with the lamps still lit.
    const std::vector<std::string> stops = f.rideThrough(at(8, 30));
    EXPECT_EQ(
        stops,
        (std::vector<std::string> {"Děčín - Přípeř 8:02:00", "Děčín - Prostřední Žleb 8:04:00",
                                   "Děčín - Čertova Voda 8:07:00", "Dolní Žleb zast. 8:09:00", "Dolní Žleb 8:10:00"}));
    EXPECT_EQ(f.ride.dutyStep(), DutyStep::LampsOut);
    EXPECT_EQ(f.ride.order(), Order::RideOver);
    EXPECT_EQ(f.endsReached, 1);
    // One departure from Děčín hl.n. and one from each of the first four stops; the fifth stop is
    // the end.
    EXPECT_EQ(f.departures, 5);
    EXPECT_TRUE(f.ride.lampsLit());
    EXPECT_EQ(f.score.total(), 6); // the lamps and five reports

    f.ride.pressDuty();
    EXPECT_EQ(f.ride.dutyStep(), DutyStep::CloseShift);
    EXPECT_FALSE(f.ride.lampsLit());
    EXPECT_TRUE(f.ride.running());
    EXPECT_EQ(f.score.total(), 7);

    f.ride.pressDuty();
    EXPECT_FALSE(f.ride.running());
    EXPECT_EQ(f.ride.order(), Order::None);
    EXPECT_FALSE(f.ride.dutyPossible());
    EXPECT_EQ(f.score.total(), 7);
    EXPECT_EQ(f.score.penalty(), 0);
    EXPECT_TRUE(f.messages.empty());
    // The train stays where the ride ended.
    EXPECT_EQ(f.ride.station(), "Dolní Žleb");
    EXPECT_EQ(f.ride.row(), 6);
    f.advance(60000);
    EXPECT_EQ(f.endsReached, 1);
}

TEST(Ride, ALateDepartureArrivesAMinuteAfterIt)
{
    // Line 4 at 8:00: the train stands at Děčín - Přípeř from 8:02; the next
    // station is due at 8:04, the one after at 8:07.
    struct Case {
        const char* name;
        core::Millis departs;
        core::Millis arrives;
        int delay;
        core::Millis arrivesNext; // departing again at once
        int delayNext;
    } cases[] = {
        {"leaves in time", at(8, 3), at(8, 4), 0, at(8, 7), 0},
        {"leaves at the next station's time", at(8, 4), at(8, 5), 1, at(8, 7), 0},
        {"leaves half a minute late", at(8, 4, 30), at(8, 5, 30), 1, at(8, 7), 0},
        {"leaves two and a half minutes late", at(8, 6, 30), at(8, 7, 30), 3, at(8, 8, 30), 1},
    };
    // A train that leaves before the next station's time arrives on that time; one that leaves at
    // or after it arrives a minute after its departure. Leaving at 8:06:30 for 8:04 it arrives at
    // 8:07:30, 3 min 30 s late, and the delay counts full minutes: 3. Leaving at once at 8:07:30
    // for 8:07 it arrives at 8:08:30, a delay of 1.
    for (const Case& c : cases) {
        RideFixture f;
        f.startLine4();
        f.ride.pressDuty();
        f.departNow();
        // The train can stand this long without a time-out because boarding has not ended and so
        // no order has been given. departNow() then ends boarding and reports in the same moment.
        f.runTo(c.departs);
        f.departNow();
        EXPECT_EQ(f.ride.station(), "Děčín - Prostřední Žleb") << c.name;

        f.runTo(c.arrives - 1000);
        EXPECT_FALSE(f.ride.standsAtStation()) << c.name << ": a second early";
        f.runTo(c.arrives);
        EXPECT_TRUE(f.ride.standsAtStation()) << c.name;
        EXPECT_EQ(f.ride.delayMinutes(), c.delay) << c.name;

        f.departNow();
        f.runTo(c.arrivesNext - 1000);
        EXPECT_FALSE(f.ride.standsAtStation()) << c.name << ": a second early at the next";
        f.runTo(c.arrivesNext);
        EXPECT_TRUE(f.ride.standsAtStation()) << c.name << " at the next";
        EXPECT_EQ(f.ride.station(), "Děčín - Čertova Voda") << c.name;
        EXPECT_EQ(f.ride.delayMinutes(), c.delayNext) << c.name << " at the next";
        EXPECT_TRUE(f.messages.empty()) << c.name << ": a late train is no penalty";
    }
}

TEST(Ride, AStationInTwoRowsIsOneStop)
{
    // Line 9 at 8:00: Raspenava ends the first leg (row 6) and starts the
    // second (row 8), with row 7 empty between them.
    struct Case {
        const char* name;
        core::Millis leavesOldrichov; // arrived there at 8:14
        std::vector<std::string> stops;
        int delayAtRaspenava;
    } cases[] = {
        {"on time",
         at(8, 14),
         {"Raspenava 8:21:00", "Luh pod Smrkem 8:23:00", "Lužec pod Smrkem 8:24:00", "Hejnice 8:26:00",
          "Bílý Potok pod Smrkem 8:27:00"},
         0},
        {"leaving Oldřichov late waits a minute for both rows",
         at(8, 21, 30),
         {"Raspenava 8:22:30", "Luh pod Smrkem 8:23:00", "Lužec pod Smrkem 8:24:00", "Hejnice 8:26:00",
          "Bílý Potok pod Smrkem 8:27:00"},
         1},
    };
    for (const Case& c : cases) {
        RideFixture f(9);
        f.start("Liberec", "Bílý Potok pod Smrkem");
        // Stops at the limit with the train standing at Oldřichov v Hájích, so that each case can
        // choose when it leaves.
        EXPECT_EQ(f.rideThrough(at(8, 14)),
                  (std::vector<std::string> {"Stráž nad Nisou 8:04:00", "Krásná Studánka 8:06:00",
                                             "Mníšek u Liberce 8:11:00", "Oldřichov v Hájích 8:14:00"}))
            << c.name;
        f.runTo(c.leavesOldrichov);
        f.departNow();
        EXPECT_EQ(f.ride.station(), "Raspenava") << c.name;
        // Leaving at 8:21:30 for 8:21, the train needs one minute and arrives at 8:22:30; the
        // second Raspenava row adds neither a stop nor another minute. It leaves again at 8:22:30,
        // still before 8:23, so it reaches Luh pod Smrkem on time at 8:23:00 and not at 8:23:30.
        std::vector<std::string> stops = f.rideThrough(at(8, 40));
        EXPECT_EQ(stops, c.stops) << c.name;
        EXPECT_EQ(f.ride.dutyStep(), DutyStep::LampsOut) << c.name;
        EXPECT_EQ(f.ride.station(), "Bílý Potok pod Smrkem") << c.name;
        // Liberec, the four stops up to Oldřichov v Hájích, Raspenava once, and three more before
        // the end: 1 + 4 + 1 + 3 = 9. Counting both Raspenava rows would give 10.
        EXPECT_EQ(f.departures, 9) << c.name << ": one departure from Raspenava";
        EXPECT_TRUE(f.messages.empty()) << c.name;
    }

    // Standing at Raspenava, the next departure leads to row 9.
    RideFixture f(9);
    f.start("Liberec", "Bílý Potok pod Smrkem");
    f.rideThrough(at(8, 14));
    f.departNow();
    f.runTo(at(8, 21));
    EXPECT_TRUE(f.ride.standsAtStation());
    EXPECT_EQ(f.ride.station(), "Raspenava");
    // Row 7 is empty and row 8 is Raspenava again, so the next row passes over both to Luh pod
    // Smrkem.
    EXPECT_EQ(f.ride.nextRow(), 9);
}

TEST(Ride, EndingARideLeavesNothingOfIt)
{
    struct Case {
        const char* moment;
        std::function<void(RideFixture&)> reach;
    } cases[] = {
        {"first station, lamps dark", [](RideFixture& f) { f.startLine4(); }},
        {"first station, time-out running",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
             // Five of the 15 s have passed; if the ride were not ended, the train would leave at
             // 8:00:15 with a penalty and a message.
             f.runTo(at(8, 0, 5));
         }},
        {"running",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
             f.departNow();
         }},
        {"later station, time-out running",
         [](RideFixture& f) {
             f.startLine4();
             f.ride.pressDuty();
             f.departNow();
             f.runTo(at(8, 2, 30));
             f.ride.boardingEnded();
         }},
        {"end station",
         [](RideFixture& f) {
             f.startLine4();
             f.rideThrough(at(8, 30));
         }},
    };
    for (const Case& c : cases) {
        RideFixture f;
        c.reach(f);
        // All of these are noted before end(), so the comparisons further down would also show a
        // point, a message or a departure that end() itself brought.
        const int total = f.score.total();
        const int penalties = f.score.penalty();
        const std::size_t messages = f.messages.size();
        const std::size_t arrivals = f.arrivals.size();
        const int departures = f.departures;
        const int ends = f.endsReached;

        f.ride.end();
        EXPECT_FALSE(f.ride.running()) << c.moment;
        EXPECT_EQ(f.ride.station(), "") << c.moment;
        EXPECT_EQ(f.ride.row(), 0) << c.moment;
        EXPECT_EQ(f.ride.order(), Order::None) << c.moment;
        EXPECT_FALSE(f.ride.lampsLit()) << c.moment;
        EXPECT_FALSE(f.ride.dutyPossible()) << c.moment;
        EXPECT_FALSE(timeOutRunning(f.ride)) << c.moment;
        EXPECT_FALSE(anyRowDue(f.ride)) << c.moment;
        EXPECT_EQ(f.ride.delayMinutes(), 0) << c.moment;

        // No penalty, no message, no station event follows.
        f.runTo(at(8, 40));
        // By 8:40 everything the old ride still had ahead would have come: the time-outs at
        // 8:00:15 or 8:02:45 and the arrivals up to 8:10. An event left behind in the scheduler
        // would show in these numbers.
        EXPECT_EQ(f.score.total(), total) << c.moment;
        EXPECT_EQ(f.score.penalty(), penalties) << c.moment;
        EXPECT_EQ(f.messages.size(), messages) << c.moment;
        EXPECT_EQ(f.arrivals.size(), arrivals) << c.moment;
        EXPECT_EQ(f.departures, departures) << c.moment;
        EXPECT_EQ(f.endsReached, ends) << c.moment;

        // A new ride starts afresh.
        f.start("Děčín hl.n.", "Dolní Žleb", 8, 45);
        EXPECT_TRUE(f.ride.running()) << c.moment;
        EXPECT_EQ(f.ride.row(), 1) << c.moment;
        // The old ride may have ended with its lamps lit; the new one starts dark, with the lamps
        // as its first duty.
        EXPECT_EQ(f.ride.dutyStep(), DutyStep::LightLamps) << c.moment;
        // The new ride leaves at 8:45 and arrives at 8:47. It departs again at once, and the limit
        // of 8:48 comes before the next arrival at 8:49, so a single stop is listed.
        EXPECT_EQ(f.rideThrough(at(8, 48)), std::vector<std::string> {"Děčín - Přípeř 8:47:00"}) << c.moment;
    }
}
