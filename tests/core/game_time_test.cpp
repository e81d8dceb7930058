#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock.h"
#include "core/game_clock.h"
#include "core/scheduler.h"

using core::Millis;
using core::Scheduler;
using core::Timer;

namespace {
constexpr auto kGame = Timer::Runs::OnGameTime;
constexpr auto kWakes = Timer::Wakes::Yes;

// A timer of each time, a second's period, both started, counting ticks.
struct TwoTimers {
    Scheduler s;
    int game = 0;
    int real = 0;
    Timer g {s, 1000, [this] { ++game; }, kWakes, kGame};
    Timer r {s, 1000, [this] { ++real; }};
    TwoTimers()
    {
        g.start();
        r.start();
    }
};
} // namespace

// A game-time timer ticks at its game times; at a pace of n, n times as
// often in real time, while a real-time timer keeps its real period.
TEST(GameTime, PaceSpeedsUpGameTimersOnly)
{
    struct Row {
        int pace;
        Millis realWait;
        int gameTicks;
        int realTicks;
    };
    for (const Row row :
         {Row {1, 10000, 10, 10}, Row {5, 10000, 50, 10}, Row {10, 10000, 100, 10}, Row {30, 9000, 270, 9}}) {
        TwoTimers t;
        t.s.setPace(row.pace);
        t.s.advanceTo(row.realWait);
        EXPECT_EQ(t.game, row.gameTicks) << "pace " << row.pace;
        EXPECT_EQ(t.real, row.realTicks) << "pace " << row.pace;
        EXPECT_EQ(t.s.gameNow(), row.realWait * row.pace);
        EXPECT_EQ(t.s.gained(), row.realWait * (row.pace - 1));
    }
}

// The order of callbacks is one order: by real moment, and game timers due
// in one millisecond in the order of their game times; the result does not
// depend on how the waits are cut.
TEST(GameTime, OneOrderWhateverTheSteps)
{
    auto run = [](const std::vector<Millis>& steps) {
        Scheduler s;
        std::string order;
        Timer a(
            s, 700, [&] { order += 'a'; }, kWakes, kGame);
        Timer b(
            s, 1100, [&] { order += 'b'; }, kWakes, kGame);
        Timer w(s, 90, [&] { order += 'w'; });
        a.start();
        b.start();
        w.start();
        s.advanceTo(500);
        s.setPace(30);
        Millis t = 500;
        for (const Millis d : steps)
            s.advanceTo(t += d);
        s.setPace(1);
        s.advanceTo(t + 3000);
        return order;
    };
    const std::string once = run({2000});
    EXPECT_EQ(run({1, 1, 1, 997, 1000}), once);
    EXPECT_EQ(run({333, 333, 334, 1000}), once);
}

// Game time never runs back, through changes of pace either way.
TEST(GameTime, NeverRunsBack)
{
    Scheduler s;
    Millis lastSeen = 0;
    bool back = false;
    Timer g(
        s, 7,
        [&] {
            back = back || s.gameNow() < lastSeen;
            lastSeen = s.gameNow();
        },
        kWakes, kGame);
    g.start();
    Millis t = 0;
    for (int i = 0; i < 200; ++i) {
        s.setPace(i % 3 == 0 ? 30 : (i % 3 == 1 ? 1 : 10));
        s.advanceTo(t += 13);
        back = back || s.gameNow() < lastSeen;
        lastSeen = s.gameNow();
    }
    EXPECT_FALSE(back);
}

// The game's clock is the computer's plus what game time gained; back on
// the computer's clock it shows it again, and game time past midnight is
// the next day.
TEST(GameTime, GameClockRunsAheadThenComesBack)
{
    Scheduler s;
    core::VirtualClock computer(s, 23 * 3600 * 1000LL + 59 * 60 * 1000LL, 100);
    core::GameClock clock(computer, s);
    s.setPace(10);
    s.advanceTo(10000); // 100 s of game time
    EXPECT_EQ(clock.ahead(), 90000);
    EXPECT_EQ(clock.timeOfDay(), 40000) << "00:00:40";
    EXPECT_EQ(clock.today(), 101);
    EXPECT_EQ(computer.today(), 100);
    s.setPace(1);
    s.advanceTo(11000);
    EXPECT_EQ(clock.ahead(), 90000) << "at pace 1 the lead stays";
    clock.backToComputerClock();
    EXPECT_EQ(clock.ahead(), 0);
    EXPECT_EQ(clock.timeOfDay(), computer.timeOfDay());
    EXPECT_EQ(clock.today(), 100);
}

// A pace of 0 stands game time still: game timers wait, real ones run on,
// the game clock falls behind the computer's by the standstill, and from
// the next pace on game time runs again from where it stood.
TEST(GameTime, StandsStillAtPaceZero)
{
    TwoTimers t;
    Scheduler& s = t.s;
    s.advanceTo(2500);
    s.setPace(0);
    Millis wake = 0;
    ASSERT_TRUE(s.nextWake(wake));
    EXPECT_EQ(wake, 3000) << "only the real timer wakes the program";
    s.advanceTo(62500);
    EXPECT_EQ(t.game, 2);
    EXPECT_EQ(t.real, 62);
    EXPECT_EQ(s.gameNow(), 2500);
    EXPECT_EQ(s.gained(), -60000);
    t.r.stop();
    EXPECT_FALSE(s.nextWake(wake)) << "nothing wakes a game whose time stands";
    EXPECT_FALSE(s.nextDue(wake));
    s.setPace(1);
    s.advanceTo(63000);
    EXPECT_EQ(t.game, 3) << "the game timer goes on with the 500 ms it had left";
}

// A held timer keeps the time it had left, whatever time passes, and goes
// on with it; a start or a stop while held takes effect at the resume.
TEST(Scheduler, AHeldTimerGoesOnWithTheTimeItHadLeft)
{
    struct Row {
        const char* what;
        bool startWhileHeld;
        bool stopWhileHeld;
        bool runningAtHold;
        int ticks; // by 30 s, held from 4 s to 12 s
        Millis leftWhileHeld;
    };
    for (const Row row :
         {Row {"held running", false, false, true, 1, 11000}, Row {"started while held", true, false, false, 1, 15000},
          Row {"stopped while held", false, true, true, 0, 0}, Row {"never started", false, false, false, 0, 0}}) {
        Scheduler s;
        int ticks = 0;
        Timer t(s, 15000, [&] {
            ++ticks;
            t.stop();
        });
        if (row.runningAtHold)
            t.start();
        s.advanceTo(4000);
        t.hold();
        if (row.startWhileHeld)
            t.start();
        if (row.stopWhileHeld)
            t.stop();
        s.advanceTo(12000);
        EXPECT_TRUE(t.held()) << row.what;
        EXPECT_EQ(t.left(), row.leftWhileHeld) << row.what;
        EXPECT_EQ(ticks, 0) << row.what;
        t.resume();
        s.advanceTo(12000 + row.leftWhileHeld - 1);
        EXPECT_EQ(ticks, 0) << row.what;
        s.advanceTo(30000);
        EXPECT_EQ(ticks, row.ticks) << row.what;
    }
}

// A time of day is within the day whichever day the milliseconds are
// counted from, before midnight or far after it.
TEST(GameTime, TimeOfDayOfAnyCount)
{
    const struct {
        core::Millis count;
        core::Millis timeOfDay;
    } cases[] = {
        {0, 0},
        {core::kDayMs - 1, core::kDayMs - 1},
        {core::kDayMs, 0},
        {3 * core::kDayMs + 5, 5},
        {-1, core::kDayMs - 1},
        {-core::kDayMs, 0},
        {-2 * core::kDayMs - 7, core::kDayMs - 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::timeOfDayAt(c.count), c.timeOfDay) << c.count;
}
