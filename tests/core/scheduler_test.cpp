#include <gtest/gtest.h>

#include <string>

#include "core/clock.h"
#include "core/scheduler.h"

using core::Scheduler;
using core::Timer;

TEST(Scheduler, TicksArePeriodicFromStart)
{
    Scheduler s;
    int ticks = 0;
    Timer t(s, 400, [&] { ++ticks; });
    s.advanceTo(1000);
    EXPECT_EQ(ticks, 0) << "a stopped timer never ticks";
    t.start();
    s.advanceTo(1399);
    EXPECT_EQ(ticks, 0);
    s.advanceTo(1400);
    EXPECT_EQ(ticks, 1) << "a callback due at the end of the wait runs";
    s.advanceTo(2200);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, StartingARunningTimerKeepsItsSchedule)
{
    Scheduler s;
    int ticks = 0;
    Timer t(s, 400, [&] { ++ticks; });
    t.start();
    s.advanceTo(300);
    t.start();
    s.advanceTo(400);
    EXPECT_EQ(ticks, 1);
}

TEST(Scheduler, RunsCallbacksInTimeOrderAndTiesInStartOrder)
{
    Scheduler s;
    std::string log;
    Timer a(s, 30, [&] { log += 'a'; });
    Timer b(s, 20, [&] { log += 'b'; });
    Timer c(s, 30, [&] { log += 'c'; });
    a.start();
    b.start();
    c.start();
    s.advanceTo(60);
    EXPECT_EQ(log, "bacbacb");
}

TEST(Scheduler, CallbackSeesItsOwnDueTimeAndMayStopOthers)
{
    Scheduler s;
    core::Millis seen = -1;
    int otherTicks = 0;
    Timer other(s, 10, [&] { ++otherTicks; });
    Timer stopper(s, 25, [&] {
        if (seen < 0)
            seen = s.now();
        other.stop();
    });
    other.start();
    stopper.start();
    s.advanceTo(100);
    EXPECT_EQ(seen, 25);
    EXPECT_EQ(otherTicks, 2);
}

TEST(Scheduler, OnlyWakingTimersDecideTheNextWake)
{
    Scheduler s;
    Timer lazy(s, 10, [] {}, Timer::Wakes::No);
    Timer clock(s, 1000, [] {});
    lazy.start();
    core::Millis due = 0;
    EXPECT_FALSE(s.nextWake(due));
    clock.start();
    ASSERT_TRUE(s.nextWake(due));
    EXPECT_EQ(due, 1000);
}

TEST(Scheduler, LazyTicksRunInOrderWhenTimeIsBroughtForward)
{
    Scheduler s;
    std::string log;
    Timer lazy(s, 300, [&] { log += 'l'; }, Timer::Wakes::No);
    Timer clock(s, 1000, [&] { log += 'C'; });
    lazy.start();
    clock.start();
    s.advanceTo(1000);
    EXPECT_EQ(log, "lllC");
}

TEST(VirtualClock, FollowsTheSchedulerAndJumpsWithoutTouchingTimers)
{
    Scheduler s;
    core::VirtualClock clock(s, 8LL * 3600 * 1000);
    int ticks = 0;
    Timer t(s, 1000, [&] { ++ticks; });
    t.start();
    s.advanceTo(1500);
    EXPECT_EQ(clock.timeOfDay(), 8LL * 3600 * 1000 + 1500);
    clock.set(23LL * 3600 * 1000 + 59 * 60 * 1000 + 59 * 1000);
    s.advanceTo(2500);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.timeOfDay(), 0) << "the time of day wraps at midnight";
}
