#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/scheduler.h"

using core::Millis;
using core::Scheduler;
using core::Timer;

namespace {

constexpr auto kGame = Timer::Runs::OnGameTime;

// Runs a quiet timer's ticks one by one when asked, as its callback would.
struct TickByTick : core::QuietTicks {
    Scheduler& s;
    Timer& t;
    std::vector<std::string>& log;
    TickByTick(Scheduler& sched, Timer& timer, std::vector<std::string>& l) : s(sched), t(timer), log(l) { }
    bool catchUp(const Until& until) override
    {
        bool ran = false;
        while (t.running() && s.comesBefore(t.nextTick(), t.placeSeq(), until)) {
            log.push_back("W " + std::to_string(t.nextTick()));
            t.quietTicked();
            ran = true;
        }
        return ran;
    }
};

// A small world of timers, some due at the same moments as the watched
// one W (every 10 ms, or drifting), which now and then is stopped and
// started again from a callback or between advances, while the pace
// changes; everything that happens is logged.
std::vector<std::string> world(bool quiet, bool drift, std::uint32_t seed)
{
    std::vector<std::string> log;
    Scheduler s;
    core::Random steps(seed);
    core::Random periods(seed + 7);
    s.setAfterRun([&] { log.push_back("after"); });
    Timer w(
        s, 10, [&] { log.push_back("W " + std::to_string(s.gameNow())); }, Timer::Wakes::No, kGame);
    if (drift)
        w.setPeriodFn([&] { return 10 + periods.between(-3, 3); });
    std::unique_ptr<TickByTick> owner;
    if (quiet) {
        w.makeQuiet();
        owner = std::make_unique<TickByTick>(s, w, log);
        s.addQuietTicks(owner.get());
    }
    int toggles = 0;
    Timer a(
        s, 10, [&] { log.push_back("A " + std::to_string(s.gameNow())); }, Timer::Wakes::Yes, kGame);
    Timer b(
        s, 20,
        [&] {
            log.push_back("B " + std::to_string(s.gameNow()));
            if (++toggles % 3 == 0)
                w.running() ? w.stop() : w.start();
        },
        Timer::Wakes::Yes, kGame);
    Timer c(s, 15, [&] { log.push_back("C " + std::to_string(s.now())); });
    a.start();
    w.start();
    b.start();
    c.start();
    for (int i = 0; i < 400; ++i) {
        s.advanceTo(s.now() + steps.between(0, 37));
        Millis due = -1;
        const bool any = s.nextDue(due);
        log.push_back("next " + std::to_string(any) + " " + std::to_string(due) + " running "
                      + std::to_string(w.running()) + " left " + std::to_string(w.left()));
        switch (steps.between(0, 9)) {
            case 0: s.setPace(steps.between(0, 4)); break;
            case 1: w.running() ? w.stop() : w.start(); break;
            case 2:
                a.stop();
                a.start();
                break;
            default: break;
        }
    }
    if (owner)
        s.removeQuietTicks(owner.get());
    return log;
}

} // namespace

// A quiet timer's ticks, worked out by its owner, come in exactly the
// places its callbacks had among the others: at the same moments, in the
// same order of ties, with the pace changing and the timer started and
// stopped from callbacks and between advances.
TEST(QuietTimer, TicksInThePlacesItsCallbacksHad)
{
    for (const bool drift : {false, true}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const auto ticking = world(false, drift, seed);
            const auto quiet = world(true, drift, seed);
            ASSERT_EQ(quiet, ticking) << "seed " << seed << (drift ? ", drifting" : "");
        }
    }
}

// The last game moment before a real one, against the real moment of
// every game moment near it, at every pace.
TEST(QuietTimer, LastGameMomentBeforeARealOne)
{
    for (const int pace : {1, 0, 2, 3, 7}) {
        Scheduler s;
        Timer t(
            s, 1000, [] {}, Timer::Wakes::Yes, kGame);
        s.advanceTo(100);
        s.setPace(pace);
        s.advanceTo(130);
        for (Millis real = 90; real <= 160; ++real) {
            const Millis last = s.lastGameBefore(real);
            // A game-time tick due at g comes before the real moment exactly
            // while its real moment is earlier.
            for (Millis g = last - 5; g <= last + 5; ++g) {
                const bool before = s.comesBefore(g, 0, core::QuietTicks::Until {real, -1000000, 0});
                EXPECT_EQ(before, g <= last) << "pace " << pace << ", real " << real << ", game " << g;
            }
        }
    }
}
