#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"
#include "core/scheduler.h"
#include "passengers/passenger_machinery.h"
#include "passengers/ticket_check.h"

using passengers::PassengerMachinery;

namespace {

// The passenger machinery on a scheduler of its own, as a fixture.
struct Machinery {
    core::Scheduler scheduler;
    core::Random random {1};
    passengers::Seats seats;
    // The settings as the machinery reads them: the first counts, nobody
    // without a ticket.
    passengers::SettingsChoice settings {.counts = passengers::initialCounts(), .ticketless = 0};
    int orders = 0;
    PassengerMachinery machinery {scheduler, random, seats, hooks()};

    PassengerMachinery::Hooks hooks()
    {
        PassengerMachinery::Hooks h;
        h.boardingEnded = [this] { ++orders; };
        h.settings = [this] { return settings; };
        h.train = [this] { return train; };
        return h;
    }
    // A ride of four stops standing at its first, on the script's date.
    passengers::TrainNow train {0, core::scriptDay() * core::kMinutesPerDay + 8 * 60};
    static passengers::RideFacts ride()
    {
        passengers::RideFacts f;
        f.line = 1;
        f.stops = {{"A", 0, false}, {"B", 4, false}, {"C", 9, true}, {"D", 15, false}};
        f.lastStop = 3;
        f.otherLines = {{{"X", 0, false}, {"Y", 7, false}, {"Z", 12, false}}};
        return f;
    }
    bool rideSet = (machinery.setRide(ride()), true);
    // Counts both as the settings and as the running counts.
    void useCounts(const std::array<int, passengers::kStages>& counts)
    {
        settings.counts = counts;
        machinery.copySettings();
    }
    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    int taken() const
    {
        int n = 0;
        for (int s = 1; s <= passengers::kSeats; ++s)
            n += seats.taken(s);
        return n;
    }
};

// The codes the rotation shows, one per 10 ms tick, for n ticks.
std::vector<std::string> stagesSeen(Machinery& m, int n)
{
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
        m.advance(10);
        seen.push_back(passengers::stageCode(m.machinery.ticketStage()));
    }
    return seen;
}

// The codes the rotation shows before each 10 ms tick, run together: the
// stage current for each stretch and for how many ticks ("" for none).
std::vector<std::pair<std::string, int>> stageRuns(Machinery& m, int ticks)
{
    std::vector<std::pair<std::string, int>> runs;
    for (int i = 0; i < ticks; ++i) {
        const std::string code = passengers::stageCode(m.machinery.ticketStage());
        if (runs.empty() || runs.back().first != code)
            runs.emplace_back(code, 0);
        ++runs.back().second;
        m.advance(10);
    }
    return runs;
}

int stagesRunning(const PassengerMachinery& m)
{
    int running = 0;
    for (int s = 0; s < passengers::kStages; ++s)
        running += m.stageTimer(s).running();
    return running;
}

// Counts of 20 valid single, 5 return and 5 season tickets, the rest 0:
// a cycle of 30 ticks.
constexpr std::array<int, passengers::kStages> kThreeKinds = {20, 0, 5, 0, 5};

} // namespace

// The counts at creation give invalid stages about one tick in seven.
TEST(TicketKindRotation, CountsAtCreationHoldAboutOneInvalidInSeven)
{
    int invalid = 0;
    int all = 0;
    for (int stage = 0; stage < passengers::kStages; ++stage) {
        const int ticks = passengers::initialCounts()[static_cast<std::size_t>(stage)];
        EXPECT_GT(ticks, 0) << passengers::stageCode(stage) << ": every kind and column boards now and then";
        all += ticks;
        invalid += passengers::stageIsInvalid(stage) ? ticks : 0;
    }
    EXPECT_EQ(all, 69);
    EXPECT_EQ(invalid, 10);
}

TEST(SeatPointers, RunFromZeroThroughOneTo72AndAround)
{
    Machinery m;
    EXPECT_EQ(m.machinery.boardingPointer(), 0);
    EXPECT_EQ(m.machinery.alightingPointer(), 0);
    std::set<int> seen;
    int previous = 0;
    for (int i = 0; i < 5000; ++i) {
        m.advance(1);
        const int now = m.machinery.boardingPointer();
        if (now != previous) {
            EXPECT_EQ(now, previous == 72 ? 1 : previous + 1);
            seen.insert(now);
        }
        previous = now;
    }
    EXPECT_EQ(seen.size(), 72u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 72);
}

TEST(SeatPointers, DriftSpreadsAPhaseOverEveryOrientationClass)
{
    // Boarding with only single tickets: a passenger comes on about one
    // tick in three, and the seats of one phase fall in all four classes,
    // not on one residue modulo 8.
    Machinery m;
    m.settings.counts = {};
    m.settings.counts[0] = 999;
    m.machinery.copySettings();
    m.machinery.startBoarding();
    m.advance(50 * 400 + 20);
    std::set<int> classes;
    std::set<int> residues;
    for (int s = 1; s <= passengers::kSeats; ++s) {
        if (m.seats.taken(s)) {
            classes.insert(passengers::seatClass(s));
            residues.insert((s - 1) % 8);
        }
    }
    EXPECT_EQ(classes.size(), 4u);
    EXPECT_GE(residues.size(), 5u);
    EXPECT_GE(m.taken(), 10);
}

// A stage lasts as many ticks as its count says; a stage whose count is 0
// is passed over, is never current and seats nobody; with every count 0 no
// stage runs, nothing ticks and nobody boards.
TEST(TicketKindRotation, AStageAtZeroIsPassedOverAndSeatsNobody)
{
    using Runs = std::vector<std::pair<std::string, int>>;
    std::array<int, passengers::kStages> everyOne {};
    everyOne.fill(1);
    Runs eachInTurn;
    for (int stage = 0; stage < passengers::kStages; ++stage)
        eachInTurn.emplace_back(passengers::stageCode(stage), 1);
    eachInTurn.emplace_back("St1", 1);
    struct Case {
        const char* what;
        std::array<int, passengers::kStages> counts;
        Runs runs; // over the first ticks
    } cases[] = {
        {"three kinds", kThreeKinds, {{"St1", 20}, {"Zp1", 5}, {"Cas1", 5}, {"St1", 20}, {"Zp1", 1}}},
        {"only invalid senior passes", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {{"SP2", 51}}},
        {"the first and the last stage",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
         {{"St1", 1}, {"SP2", 2}, {"St1", 1}, {"SP2", 2}, {"St1", 1}}},
        {"every stage one tick", everyOne, eachInTurn},
        {"every count 0", {}, {{"", 51}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machinery m;
        m.useCounts(c.counts);
        int ticks = 0;
        for (const auto& run : c.runs)
            ticks += run.second;
        EXPECT_EQ(stageRuns(m, ticks), c.runs);
        const bool none = c.runs.front().first.empty();
        EXPECT_EQ(stagesRunning(m.machinery), none ? 0 : 1);
        EXPECT_EQ(m.machinery.ticketStage() == passengers::kNoStage, none);

        // Ten whole boarding phases of 72 ticks: only stages with a count
        // seat anybody.
        m.machinery.setPassengersPerPhase(72);
        for (int phase = 0; phase < 10; ++phase) {
            m.machinery.startBoarding();
            m.advance(72 * 400 + 20);
            for (int seat = 1; seat <= passengers::kSeats; ++seat) {
                if (!m.seats.taken(seat))
                    continue;
                const int stage = m.seats.ticket(seat).stage;
                EXPECT_GT(c.counts[static_cast<std::size_t>(stage)], 0) << passengers::stageCode(stage) << " boarded";
                m.seats.empty(seat);
            }
        }
        EXPECT_EQ(m.orders, 10) << "every phase ends with the order to depart";
    }
}

// With every count 0 nothing of the rotation ticks, so an idle hour costs
// nothing and nothing spins; a count given again starts the ring where it
// stopped.
TEST(TicketKindRotation, WithEveryCount0NothingTicksUntilACountComesBack)
{
    Machinery m;
    m.useCounts(kThreeKinds);
    stageRuns(m, 27); // Cas1 runs, two ticks before St1 comes again
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "Cas1");
    m.useCounts({});
    EXPECT_EQ(m.machinery.ticketStage(), passengers::kNoStage);
    EXPECT_EQ(stagesRunning(m.machinery), 0);
    core::Millis due = 0;
    ASSERT_TRUE(m.scheduler.nextDue(due));
    EXPECT_GE(m.scheduler.now() + 60, due) << "only the seat pointers tick";
    m.advance(60LL * 60 * 1000);
    EXPECT_EQ(m.machinery.ticketStage(), passengers::kNoStage);
    for (int stage = 0; stage < passengers::kStages; ++stage)
        EXPECT_EQ(m.machinery.stageCount(stage), 0);
    EXPECT_EQ(m.machinery.stageCount(passengers::kNoStage), 0);

    // The window's Druh cannot make a stage at 0 current.
    m.machinery.setTicketStage(4);
    EXPECT_EQ(m.machinery.ticketStage(), passengers::kNoStage);
    // A count typed into the window starts that stage at once.
    m.machinery.setStageCount(9, 2);
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "Rez2");
    EXPECT_EQ(stagesRunning(m.machinery), 1);
    m.machinery.setStageCount(9, 0);
    EXPECT_EQ(m.machinery.ticketStage(), passengers::kNoStage) << "the running stage set to 0 is passed over at once";
    // The settings' OK starts the first stage with a count after the one
    // that ran last.
    std::array<int, passengers::kStages> some {};
    some[0] = 4;
    some[12] = 2;
    m.useCounts(some);
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "JI1");
    EXPECT_EQ(stageRuns(m, 8), (std::vector<std::pair<std::string, int>> {{"JI1", 2}, {"St1", 4}, {"JI1", 2}}));
}

TEST(TicketKindRotation, HandOverReadsTheSettingsCountOfThatMoment)
{
    Machinery m;
    m.useCounts(kThreeKinds);
    stagesSeen(m, 30); // one whole cycle: St1 is current again
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "St1");
    EXPECT_EQ(m.machinery.stageCount(0), 20);
    // A setting changed but not confirmed applies at the stage's next
    // hand-over; the running countdown is not touched.
    m.settings.counts[0] = 3;
    stagesSeen(m, 20);
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "Zp1");
    EXPECT_EQ(m.machinery.stageCount(0), 3);
    stagesSeen(m, 10);
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "St1");
    EXPECT_EQ(stagesSeen(m, 3), (std::vector<std::string> {"St1", "St1", "Zp1"})) << "St1 now lasts 3 ticks";
    // A stage passed over takes the settings count of that moment as well,
    // for the round after.
    m.settings.counts[1] = 2;
    EXPECT_EQ(stageRuns(m, 28),
              (std::vector<std::pair<std::string, int>> {
                  {"Zp1", 5}, {"Cas1", 5}, {"St1", 3}, {"Zp1", 5}, {"Cas1", 5}, {"St1", 3}, {"St2", 2}}));
}

TEST(TicketKindRotation, CopiedSettingsRestartTheRunningStage)
{
    Machinery m;
    stagesSeen(m, 5);
    std::array<int, passengers::kStages> s {};
    s[0] = 2;
    s[2] = 1;
    m.useCounts(s);
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "St1");
    EXPECT_EQ(stagesSeen(m, 5), (std::vector<std::string> {"St1", "Zp1", "St1", "St1", "Zp1"}));
    // A running stage whose new count is 0 hands over at once.
    s[0] = 0;
    s[2] = 0;
    s[4] = 5;
    m.useCounts(s);
    EXPECT_EQ(passengers::stageCode(m.machinery.ticketStage()), "Cas1");
}

TEST(Boarding, LastsItsCountdownAndReloadsFromPocet)
{
    Machinery m;
    m.machinery.setPassengersPerPhase(10);
    m.machinery.startBoarding();
    m.advance(49 * 400);
    EXPECT_EQ(m.orders, 0) << "the first phase lasts 50 ticks whatever Pocet holds";
    m.advance(400);
    EXPECT_EQ(m.orders, 1);
    EXPECT_EQ(m.machinery.boardingLeft(), 10);
    EXPECT_FALSE(m.machinery.boardingTimer().running());
    m.machinery.startBoarding();
    m.advance(9 * 400);
    EXPECT_EQ(m.orders, 1);
    m.advance(400);
    EXPECT_EQ(m.orders, 2) << "10 ticks: 4 s";
}

// Every kind boards, at the pace of one passenger in three ticks, each
// holding out a ticket of the stage it boarded under: valid for a column 1
// stage, invalid for a column 2 one.
TEST(Boarding, EveryKindBoardsWithATicketOfItsStage)
{
    Machinery m;
    m.machinery.startBoarding();
    m.advance(20 * 1000);
    const int taken = m.taken();
    EXPECT_GE(taken, 8);
    EXPECT_LE(taken, 25) << "about 50 / 3 passengers come in 50 ticks";
    for (int s = 1; s <= passengers::kSeats; ++s) {
        if (!m.seats.taken(s))
            continue;
        const passengers::Ticket& t = m.seats.ticket(s);
        EXPECT_TRUE(m.seats.holdsOutTicket(s)) << s;
        EXPECT_EQ(t.kind, passengers::stageTicketKind(t.stage));
        EXPECT_EQ(passengers::failedChecks(t, Machinery::ride(), m.train).empty(), !passengers::stageIsInvalid(t.stage))
            << passengers::stageCode(t.stage);
    }
}

TEST(Boarding, AllInvalidCountsSeatOnlyInvalidTickets)
{
    Machinery m;
    m.settings.counts = {0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50};
    for (int i = 0; i < passengers::kStages; ++i)
        m.machinery.setStageCount(i, passengers::stageIsInvalid(i) ? 50 : 0);
    m.machinery.startBoarding();
    m.advance(20 * 1000);
    int invalid = 0;
    for (int s = 1; s <= passengers::kSeats; ++s) {
        if (m.seats.taken(s)) {
            invalid += passengers::stageIsInvalid(m.seats.ticket(s).stage);
            EXPECT_NE(m.seats.ticket(s).flaw, passengers::TicketFlaw::None);
        }
    }
    EXPECT_GT(m.taken(), 0);
    EXPECT_EQ(invalid, m.taken()) << "a valid stage at 0 is never current";
}

// A passenger never replaces one who sits: the seat keeps its passenger,
// ticket and judgement.
TEST(Boarding, ASeatingActionOnATakenSeatSeatsNobody)
{
    Machinery m;
    for (int s = 1; s <= passengers::kSeats; ++s)
        m.seats.seat(s, {});
    m.seats.judge(5);
    const int id = m.seats.passenger(5);
    m.machinery.startBoarding();
    m.advance(20 * 1000);
    EXPECT_EQ(m.seats.passenger(5), id);
    EXPECT_FALSE(m.seats.holdsOutTicket(5));
    EXPECT_EQ(m.taken(), 72);
}

TEST(Boarding, ADepartureEndsAPhaseAndNoOneBoardsAfterIt)
{
    Machinery m;
    m.machinery.startBoarding();
    m.advance(4000);
    m.machinery.endBoarding();
    const int taken = m.taken();
    EXPECT_EQ(m.machinery.boardingLeft(), 50);
    m.advance(60000);
    EXPECT_EQ(m.taken(), taken);
    EXPECT_EQ(m.orders, 0);
}

TEST(Alighting, EmptiesSeatsThenBoardingFollows)
{
    Machinery m;
    for (int s = 1; s <= passengers::kSeats; ++s)
        m.seats.seat(s, {});
    m.machinery.setPassengersPerPhase(72);
    m.machinery.startAlighting();
    m.advance(49 * 400);
    EXPECT_FALSE(m.machinery.boardingTimer().running());
    EXPECT_LT(m.taken(), 72);
    m.advance(400);
    EXPECT_TRUE(m.machinery.boardingTimer().running()) << "boarding follows the alighting";
    EXPECT_FALSE(m.machinery.alightingTimer().running());
    EXPECT_EQ(m.machinery.alightingLeft(), 72);
}

TEST(Alighting, FinalAlightingNeverStopsByItself)
{
    Machinery m;
    for (int s = 1; s <= passengers::kSeats; ++s)
        m.seats.seat(s, {});
    m.machinery.startFinalAlighting();
    m.advance(10LL * 60 * 1000);
    EXPECT_EQ(m.taken(), 0);
    EXPECT_TRUE(m.machinery.finalAlightingTimer().running());
    m.machinery.endRide();
    EXPECT_FALSE(m.machinery.finalAlightingTimer().running());
}

TEST(PassengerMachinery, PointersAndRotationDoNotWakeTheProgramUnlessLive)
{
    Machinery m;
    core::Millis due = 0;
    EXPECT_FALSE(m.scheduler.nextWake(due));
    m.machinery.setLive(true);
    ASSERT_TRUE(m.scheduler.nextWake(due));
    EXPECT_LE(due, 60);
    m.machinery.setLive(false);
    m.machinery.startBoarding();
    ASSERT_TRUE(m.scheduler.nextWake(due));
    EXPECT_EQ(due, 400) << "only the boarding tick wakes";
}

TEST(PassengerMachinery, TakesOnlyValuesItCanRunWith)
{
    // What the player types into the machinery's window: each setter takes
    // a value in range and ignores any other, leaving the value as it was.
    struct Case {
        const char* what;
        void (PassengerMachinery::*set)(int);
        int (PassengerMachinery::*get)() const;
        int lowest;
        int highest; // -1: no upper limit
    } cases[] = {
        {"alighting pointer", &PassengerMachinery::setAlightingPointer, &PassengerMachinery::alightingPointer, 0, 72},
        {"boarding pointer", &PassengerMachinery::setBoardingPointer, &PassengerMachinery::boardingPointer, 0, 72},
        {"boarding left", &PassengerMachinery::setBoardingLeft, &PassengerMachinery::boardingLeft, 1, -1},
        {"alighting left", &PassengerMachinery::setAlightingLeft, &PassengerMachinery::alightingLeft, 1, -1},
        {"passengers per phase", &PassengerMachinery::setPassengersPerPhase, &PassengerMachinery::passengersPerPhase, 1,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machinery m;
        (m.machinery.*c.set)(c.lowest);
        EXPECT_EQ((m.machinery.*c.get)(), c.lowest);
        (m.machinery.*c.set)(c.lowest - 1);
        EXPECT_EQ((m.machinery.*c.get)(), c.lowest);
        if (c.highest >= 0) {
            (m.machinery.*c.set)(c.highest);
            EXPECT_EQ((m.machinery.*c.get)(), c.highest);
            (m.machinery.*c.set)(c.highest + 1);
            EXPECT_EQ((m.machinery.*c.get)(), c.highest);
        } else {
            (m.machinery.*c.set)(999);
            EXPECT_EQ((m.machinery.*c.get)(), 999);
        }
    }

    Machinery m;
    m.machinery.setStageCount(3, 0);
    EXPECT_EQ(m.machinery.stageCount(3), 0);
    m.machinery.setStageCount(3, -1);
    EXPECT_EQ(m.machinery.stageCount(3), 0);
    m.machinery.setStageCount(16, 5); // no such stage: nothing changes, nothing breaks
}

TEST(PassengerMachinery, ASetStageIsTheOneStageRunning)
{
    Machinery m;
    for (int stage : {5, 5, 15, 0, -1, 16}) {
        m.machinery.setTicketStage(stage);
        int running = 0;
        for (int s = 0; s < passengers::kStages; ++s)
            running += m.machinery.stageTimer(s).running();
        EXPECT_EQ(running, 1) << "after setting " << stage;
        EXPECT_TRUE(m.machinery.stageTimer(m.machinery.ticketStage()).running());
    }
    EXPECT_EQ(m.machinery.ticketStage(), 0) << "stages out of range are ignored";
    m.machinery.setStageCount(7, 0);
    m.machinery.setTicketStage(7);
    EXPECT_EQ(m.machinery.ticketStage(), 0) << "a stage at 0 is never current";
}

// The pointers and the rotation work out their ticks when the scheduler
// runs anything, a millisecond or many seconds later: the machinery
// advanced a millisecond at a time and one advanced in long jumps agree at
// every jump, with counts, settings, the running stage and the pace
// changed in between and passengers boarding and alighting.
TEST(PassengerMachinery, QuietTicksAgreeHoweverFarTimeJumps)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Machinery step;
        Machinery jump;
        core::Random events(seed);
        const auto both = [&](const auto& change) {
            change(step);
            change(jump);
        };
        for (int i = 0; i < 60; ++i) {
            const core::Millis t = jump.scheduler.now() + events.between(1, 4000);
            while (step.scheduler.now() < t)
                step.advance(1);
            jump.scheduler.advanceTo(t);
            const auto& a = step.machinery;
            const auto& b = jump.machinery;
            ASSERT_EQ(a.ticketStage(), b.ticketStage()) << "seed " << seed << ", jump " << i;
            for (int s = 0; s < passengers::kStages; ++s)
                ASSERT_EQ(a.stageCount(s), b.stageCount(s)) << "seed " << seed << ", jump " << i << ", stage " << s;
            ASSERT_EQ(a.alightingPointer(), b.alightingPointer()) << "seed " << seed << ", jump " << i;
            ASSERT_EQ(a.boardingPointer(), b.boardingPointer()) << "seed " << seed << ", jump " << i;
            ASSERT_EQ(a.alightingPointerTimer().nextTick(), b.alightingPointerTimer().nextTick());
            ASSERT_EQ(a.boardingPointerTimer().nextTick(), b.boardingPointerTimer().nextTick());
            ASSERT_EQ(step.taken(), jump.taken()) << "seed " << seed << ", jump " << i;
            const int stage = events.between(0, passengers::kStages - 1);
            const int n = events.between(0, 6);
            switch (events.between(0, 7)) {
                case 0: both([&](Machinery& m) { m.machinery.setStageCount(stage, n); }); break;
                case 1: both([&](Machinery& m) { m.settings.counts[static_cast<std::size_t>(stage)] = n; }); break;
                case 2: both([&](Machinery& m) { m.machinery.copySettings(); }); break;
                case 3: both([&](Machinery& m) { m.machinery.setTicketStage(stage); }); break;
                case 4: both([&](Machinery& m) { m.scheduler.setPace(n % 4); }); break;
                case 5: both([&](Machinery& m) { m.machinery.startAlighting(); }); break;
                default: break;
            }
        }
    }
}
