/*
 * Runs the passenger timers on simulated time and watches seat pointers, ticket rotation, boarding
 * and alighting. Time moves only when a test advances the scheduler, so the number of ticks behind
 * each expectation can be worked out exactly. The timers fill and empty the shared seats, read
 * stage counts from the fixture through one hook and report the end of a boarding through another.
 * An alighting phase leads into boarding by itself, while a further boarding has to be started.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"
#include "core/scheduler.h"
#include "passengers/timers.h"

using passengers::Timers;

namespace {

// The passenger machinery on a scheduler of its own, as a fixture.
struct Machinery {
    // The order of these members matters: they are built from top to bottom, so timers comes last,
    // when all it is given and all its hooks read already exists.
    core::Scheduler scheduler;
    core::Random random{1};
    passengers::Seats seats;
    std::array<int, passengers::kStages> settings = passengers::initialCounts();
    int orders = 0;
    Timers timers{scheduler, random, seats, hooks()};

    // The hooks capture this, so a Machinery must stay where it was built; a copy's timers would
    // still count and read in the original.
    Timers::Hooks hooks()
    {
        Timers::Hooks h;
        h.boardingEnded = [this] { ++orders; };
        h.settingsCount = [this](int stage) { return settings[static_cast<std::size_t>(stage)]; };
        return h;
    }
    // The scheduler takes an absolute time, hence the addition of now.
    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    int taken() const
    {
        int n = 0;
        // Seats are numbered from 1, not 0.
        for (int s = 1; s <= passengers::kSeats; ++s)
            n += seats.shown(s);
        return n;
    }
};

// The codes the rotation shows, one per 10 ms tick, for n ticks.
std::vector<std::string> stagesSeen(Machinery& m, int n)
{
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
        // The tick comes before the reading, so the first entry is what shows after one tick and
        // the starting state is not recorded.
        m.advance(10);
        seen.push_back(m.timers.druh());
    }
    return seen;
}

} // namespace

TEST(SeatPointers, RunFromZeroThroughOneTo72AndAround)
{
    Machinery m;
    EXPECT_EQ(m.timers.nastupNumber, 0);
    EXPECT_EQ(m.timers.vystupNumber, 0);
    std::set<int> seen;
    int previous = 0;
    for (int i = 0; i < 5000; ++i) {
        // Steps of 1 ms catch each move singly; a longer step could hide two moves and break the
        // comparison with previous + 1.
        m.advance(1);
        const int now = m.timers.nastupNumber;
        if (now != previous) {
            // Zero occurs only before the first move; after 72 comes 1.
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
    // Boarding with only single tickets: every tick seats someone, and the
    // seats of one phase fall in all four classes, not on one residue
    // modulo 8.
    Machinery m;
    m.settings = {};
    m.settings[0] = 999;
    // The running stage got its count when the timers were created, so the new settings must be
    // copied in to take effect now.
    m.timers.copySettings(m.settings);
    m.timers.startBoarding();
    // A full first phase is 50 ticks of 400 ms; the 20 ms more are a margin.
    m.advance(50 * 400 + 20);
    std::set<int> classes;
    std::set<int> residues;
    for (int s = 1; s <= passengers::kSeats; ++s) {
        if (m.seats.shown(s)) {
            classes.insert(passengers::seatClass(s));
            residues.insert((s - 1) % 8);
        }
    }
    EXPECT_EQ(classes.size(), 4u);
    EXPECT_GE(residues.size(), 5u);
    EXPECT_GE(m.taken(), 30);
}

TEST(TicketKindRotation, CycleOf43TicksWithTheCountsAtCreation)
{
    // What the rotation shows after each tick; the tick that ends a stage
    // already shows the next one.
    Machinery m;
    const std::vector<std::string> seen = stagesSeen(m, 43);
    // St1 lasts 20 ticks but shows only 19 times here, because the 20th tick already shows St2.
    // The last of the 43 entries is St1 again.
    std::vector<std::string> expected(19, "St1");
    expected.push_back("St2");
    expected.insert(expected.end(), 1, "Zp1");
    expected.insert(expected.end(), 4, "Zp1");
    expected.push_back("Zp2");
    expected.insert(expected.end(), 5, "Cas1");
    for (const char* code : {"Cas2", "Ps1", "Ps2", "Rez1", "Rez2", "JP1", "JP2", "JI1", "JI2", "SP1", "SP2", "St1"})
        expected.push_back(code);
    EXPECT_EQ(seen, expected);
    // St1 20 ticks, St2 1 (a count of 0 still lasts one tick), Zp1 5, …,
    // back to St1 after 43.
}

TEST(TicketKindRotation, HandOverReadsTheSettingsCountOfThatMoment)
{
    Machinery m;
    stagesSeen(m, 43); // one whole cycle: St1 is current again
    EXPECT_EQ(m.timers.druh(), "St1");
    EXPECT_EQ(m.timers.counts[0], 20);
    // A setting changed but not confirmed applies at the stage's next
    // hand-over; the running countdown is not touched.
    m.settings[0] = 3;
    // St1 still runs its old 20 ticks. The hand-over to St2 then loads 3 into counts[0] for the
    // next turn, and the 23 ticks left of the cycle lead back to St1.
    stagesSeen(m, 20);
    EXPECT_EQ(m.timers.druh(), "St2");
    EXPECT_EQ(m.timers.counts[0], 3);
    stagesSeen(m, 23);
    EXPECT_EQ(m.timers.druh(), "St1");
    EXPECT_EQ(stagesSeen(m, 3), (std::vector<std::string>{"St1", "St1", "St2"})) << "St1 now lasts 3 ticks";
}

TEST(TicketKindRotation, CopiedSettingsRestartTheRunningStage)
{
    Machinery m;
    stagesSeen(m, 5);
    std::array<int, passengers::kStages> s{};
    s[0] = 2;
    // After 5 ticks St1 had 15 to go; the copy replaces them with 2, so the second tick from here
    // shows St2. St2 has a count of 0 and lasts one tick.
    m.timers.copySettings(s);
    EXPECT_EQ(m.timers.druh(), "St1");
    EXPECT_EQ(stagesSeen(m, 3), (std::vector<std::string>{"St1", "St2", "Zp1"}));
}

TEST(Boarding, LastsItsCountdownAndReloadsFromPocet)
{
    Machinery m;
    // Pocet is read when a phase ends, so 10 applies to the second boarding and not to the first.
    m.timers.pocet = 10;
    m.timers.startBoarding();
    // One tick short of the 50, to pin the end to the exact tick.
    m.advance(49 * 400);
    EXPECT_EQ(m.orders, 0) << "the first phase lasts 50 ticks whatever Pocet holds";
    m.advance(400);
    EXPECT_EQ(m.orders, 1);
    EXPECT_EQ(m.timers.nastup, 10);
    EXPECT_FALSE(m.timers.timer("Timer4")->running());
    m.timers.startBoarding();
    m.advance(9 * 400);
    EXPECT_EQ(m.orders, 1);
    m.advance(400);
    EXPECT_EQ(m.orders, 2) << "10 ticks: 4 s";
}

TEST(Boarding, SeatsOnlySingleTicketsHoldingThemOut)
{
    Machinery m;
    m.timers.startBoarding();
    m.advance(20 * 1000);
    const int taken = m.taken();
    EXPECT_GT(taken, 10);
    // A whole phase is 50 ticks, and 50 × 21 / 43 gives about 24 passengers; the bounds leave room
    // for chance.
    EXPECT_LT(taken, 40) << "about 21 of 43 ticks find a single ticket";
    for (int s = 1; s <= passengers::kSeats; ++s) {
        if (m.seats.shown(s)) {
            EXPECT_EQ(m.seats.kind(s), 'b') << s;
        }
    }
}

TEST(Boarding, ADepartureEndsAPhaseAndNoOneBoardsAfterIt)
{
    Machinery m;
    m.timers.startBoarding();
    m.advance(4000);
    // Comes after 10 of the 50 ticks. The countdown is put back to full, and the boardingEnded
    // hook is not called, so orders stays 0.
    m.timers.endBoarding();
    const int taken = m.taken();
    EXPECT_EQ(m.timers.nastup, 50);
    m.advance(60000);
    EXPECT_EQ(m.taken(), taken);
    EXPECT_EQ(m.orders, 0);
}

TEST(Alighting, EmptiesSeatsThenBoardingFollows)
{
    Machinery m;
    for (int s = 1; s <= passengers::kSeats; ++s)
        m.seats.seat(s);
    // Differs from the first phase's 50, so the 72 found in vystup at the end can only be the
    // reload.
    m.timers.pocet = 72;
    m.timers.startAlighting();
    m.advance(49 * 400);
    EXPECT_FALSE(m.timers.timer("Timer4")->running());
    EXPECT_LT(m.taken(), 72);
    m.advance(400);
    EXPECT_TRUE(m.timers.timer("Timer4")->running()) << "boarding follows the alighting";
    EXPECT_FALSE(m.timers.timer("Timer3")->running());
    EXPECT_EQ(m.timers.vystup, 72);
}

TEST(Alighting, FinalAlightingNeverStopsByItself)
{
    Machinery m;
    for (int s = 1; s <= passengers::kSeats; ++s)
        m.seats.seat(s);
    m.timers.startFinalAlighting();
    // Ten minutes, far longer than a normal phase; the timer keeps running even with the coach
    // empty, until endRide stops it.
    m.advance(10LL * 60 * 1000);
    EXPECT_EQ(m.taken(), 0);
    EXPECT_TRUE(m.timers.timer("Timer5")->running());
    m.timers.endRide();
    EXPECT_FALSE(m.timers.timer("Timer5")->running());
}

TEST(Timers, PointersAndRotationDoNotWakeTheProgramUnlessLive)
{
    Machinery m;
    core::Millis due = 0;
    // False means that nothing waiting needs the program to wake, although pointers and rotation
    // are running.
    EXPECT_FALSE(m.scheduler.nextWake(due));
    m.timers.setLive(true);
    ASSERT_TRUE(m.scheduler.nextWake(due));
    EXPECT_LE(due, 60);
    m.timers.setLive(false);
    m.timers.startBoarding();
    ASSERT_TRUE(m.scheduler.nextWake(due));
    // Time still stands at 0, so the first boarding tick is due at 400. An earlier value would
    // mean that setLive(false) had left a pointer or the rotation waking.
    EXPECT_EQ(due, 400) << "only the boarding tick wakes";
}
