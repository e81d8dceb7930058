/*
 * Pins down when timers run and in what order. The first tests trace small cases by hand: the
 * first tick one period after the start, ties, stopping from a callback, lazy timers and a clock
 * that jumps. The long test then drives the real scheduler and a plain model, PlainScan, through
 * the same random starts, stops and waits, and compares their logs after every round. Both sides
 * react to ticks through reactTo, so they part as soon as one callback runs out of place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/random.h"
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
    // The period counts from this start at 1000, not from the making of the timer at 0, so ticks
    // fall at 1400, 1800 and 2200.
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
    // Were the timer rescheduled here, its first tick would move from 400 to 700.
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
    // At 60 all three are due. a and c took that place at 30, b only when it ran at 40, so b comes
    // last although it ran first at 20.
    EXPECT_EQ(log, "bacbacb");
}

TEST(Scheduler, CallbackSeesItsOwnDueTimeAndMayStopOthers)
{
    Scheduler s;
    core::Millis seen = -1;
    int otherTicks = 0;
    Timer other(s, 10, [&] { ++otherTicks; });
    Timer stopper(s, 25, [&] {
        // The stopper ticks again at 50, 75 and 100; only its first time is kept. It must be 25,
        // the due time, and not 100, where the wait ends.
        if (seen < 0)
            seen = s.now();
        other.stop();
    });
    other.start();
    stopper.start();
    s.advanceTo(100);
    EXPECT_EQ(seen, 25);
    // The ticks at 10 and 20; the one due at 30 was stopped at 25, within the same wait.
    EXPECT_EQ(otherTicks, 2);
}

TEST(Scheduler, OnlyWakingTimersDecideTheNextWake)
{
    Scheduler s;
    Timer lazy(
        s, 10, [] {}, Timer::Wakes::No);
    Timer clock(s, 1000, [] {});
    lazy.start();
    core::Millis due = 0;
    // The lazy timer runs and is due at 10, yet it gives no reason to wake.
    EXPECT_FALSE(s.nextWake(due));
    clock.start();
    ASSERT_TRUE(s.nextWake(due));
    EXPECT_EQ(due, 1000);
}

TEST(Scheduler, LazyTicksRunInOrderWhenTimeIsBroughtForward)
{
    Scheduler s;
    std::string log;
    Timer lazy(
        s, 300, [&] { log += 'l'; }, Timer::Wakes::No);
    Timer clock(s, 1000, [&] { log += 'C'; });
    lazy.start();
    clock.start();
    s.advanceTo(1000);
    // Ticks at 300, 600 and 900 each run on their own, before the one at 1000; late ones are not
    // merged.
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
    // Set at scheduler time 1500 to 23:59:59, so one second later it reads 0. The timer still
    // ticks at 1000 and 2000, as it counts scheduler time.
    clock.set(23LL * 3600 * 1000 + 59 * 60 * 1000 + 59 * 1000);
    s.advanceTo(2500);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.timeOfDay(), 0) << "the time of day wraps at midnight";
}

namespace {

// The order every callback must keep, by the plainest means: look at every
// running timer, take the one due first, ties to the one started or
// rescheduled first.
struct PlainScan {
    struct Entry {
        core::Millis period;
        bool running = false;
        core::Millis due = 0;
        // The place among equal due times, drawn anew at each start and each tick; the lower
        // number runs first.
        std::uint64_t seq = 0;
    };
    std::vector<Entry> timers;
    core::Millis now = 0;
    std::uint64_t seq = 0;

    void start(std::size_t i)
    {
        // Like the real timer, a running one keeps its schedule.
        if (timers[i].running)
            return;
        timers[i].running = true;
        timers[i].due = now + timers[i].period;
        timers[i].seq = ++seq;
    }
    void stop(std::size_t i) { timers[i].running = false; }
    template <typename Tick> void advanceTo(core::Millis t, Tick tick)
    {
        // Runs one timer per turn and then searches afresh, because a tick may stop or start any
        // of them.
        for (;;) {
            Entry* next = nullptr;
            std::size_t index = 0;
            for (std::size_t i = 0; i < timers.size(); ++i) {
                Entry& c = timers[i];
                if (!c.running || c.due > t)
                    continue;
                if (!next || c.due < next->due || (c.due == next->due && c.seq < next->seq)) {
                    next = &c;
                    index = i;
                }
            }
            if (!next)
                break;
            now = std::max(now, next->due);
            // Rescheduling comes before the tick, so that a timer which stops and restarts itself
            // keeps the new due time and place instead of having them overwritten.
            next->due += next->period;
            next->seq = ++seq;
            tick(index);
        }
        // The time reaches t even when nothing was due.
        now = std::max(now, t);
    }
};

// What timer i does on its k-th tick: now and then it stops or starts
// another timer, or itself.
template <typename Stop, typename Start> void reactTo(std::size_t i, int k, std::size_t count, Stop stop, Start start)
{
    // The choice depends only on i and k, so both sides react alike. For timer 1 on its first
    // tick, (7 + 1) % 6 is 2 and it stops itself.
    switch ((i * 7 + static_cast<std::size_t>(k)) % 6) {
        case 0: stop((i + 3) % count); break;
        case 1: start((i + 5) % count); break;
        case 2: stop(i); break;
        case 3:
            stop(i);
            start(i);
            break; // restarted: a new place among equals
        default: break;
    }
}

} // namespace

TEST(Scheduler, KeepsTheOrderOfAPlainScanOverEveryTimer)
{
    // Equal periods and common multiples make many ties, where the order is easiest to get wrong.
    const core::Millis periods[] = {10, 10, 20, 30, 50, 50, 400, 400, 1000, 15000, 7, 3};
    constexpr std::size_t count = std::size(periods);
    Scheduler s;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<int> ticks(count, 0);
    std::string log;
    for (std::size_t i = 0; i < count; ++i) {
        // i is copied because the loop goes on changing it; the rest is captured by reference and
        // outlives the timers' ticks.
        timers.push_back(std::make_unique<Timer>(s, periods[i], [&, i] {
            log += std::to_string(i) + "@" + std::to_string(s.now()) + " ";
            reactTo(
                i, ++ticks[i], count, [&](std::size_t j) { timers[j]->stop(); },
                [&](std::size_t j) { timers[j]->start(); });
        }));
    }
    PlainScan plain;
    std::vector<int> plainTicks(count, 0);
    std::string plainLog;
    for (core::Millis p : periods)
        plain.timers.push_back({p});

    // A fixed seed, so that a failing round comes again at the same number.
    core::Random steps(7);
    for (int round = 0; round < 300; ++round) {
        const std::size_t i = static_cast<std::size_t>(steps.between(0, count - 1));
        if (steps.between(0, 3) == 0) {
            timers[i]->stop();
            plain.stop(i);
        } else {
            timers[i]->start();
            plain.start(i);
        }
        const core::Millis to = s.now() + steps.between(0, 700);
        s.advanceTo(to);
        plain.advanceTo(to, [&](std::size_t j) {
            plainLog += std::to_string(j) + "@" + std::to_string(plain.now) + " ";
            reactTo(
                j, ++plainTicks[j], count, [&](std::size_t x) { plain.stop(x); },
                [&](std::size_t x) { plain.start(x); });
        });
        ASSERT_EQ(log, plainLog) << "round " << round;
        // The earliest due time by the model, for comparison with the scheduler's queue; any stays
        // false when no timer runs.
        core::Millis due = 0;
        bool any = false;
        for (const auto& e : plain.timers) {
            if (e.running && (!any || e.due < due)) {
                due = e.due;
                any = true;
            }
        }
        core::Millis queued = 0;
        ASSERT_EQ(s.nextDue(queued), any);
        if (any) {
            EXPECT_EQ(queued, due);
        }
    }
    EXPECT_GT(log.size(), 10000u) << "enough callbacks to mean something";
}

TEST(Scheduler, ACallbackMayDestroyItsOwnTimerAndStartAnother)
{
    Scheduler s;
    std::string log;
    Timer after(s, 5, [&] { log += 'a'; });
    std::unique_ptr<Timer> doomed;
    doomed = std::make_unique<Timer>(s, 10, [&] {
        log += 'd';
        after.start();
        // Comes last, as the callback must touch nothing of its own once its timer is gone.
        doomed.reset();
    });
    doomed->start();
    s.advanceTo(40);
    // d at 10, then a at 15, 20, 25, 30, 35 and 40.
    EXPECT_EQ(log, "daaaaaa");
    EXPECT_EQ(doomed, nullptr);
}
