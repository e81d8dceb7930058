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
        Scheduler s;
        int game = 0;
        int real = 0;
        Timer g(
            s, 1000, [&] { ++game; }, kWakes, kGame);
        Timer r(s, 1000, [&] { ++real; });
        g.start();
        r.start();
        s.setPace(row.pace);
        s.advanceTo(row.realWait);
        EXPECT_EQ(game, row.gameTicks) << "pace " << row.pace;
        EXPECT_EQ(real, row.realTicks) << "pace " << row.pace;
        EXPECT_EQ(s.gameNow(), row.realWait * row.pace);
        EXPECT_EQ(s.gained(), row.realWait * (row.pace - 1));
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
