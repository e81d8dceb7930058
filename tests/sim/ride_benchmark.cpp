// A measurement, not a test: whole rides of line 1 from end to end with
// passengers, the Timers window open (its silent timers ticking), on
// virtual time as fast as the rules run them.
#include <benchmark/benchmark.h>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"

namespace {

constexpr core::Millis kStart = 8LL * 3600 * 1000;

// One ride: lamps lit at once, "Pohotovi k odjezdu" at every order, lamps
// out and the shift closed at Jedlová. Returns the virtual ms it took.
core::Millis playRide()
{
    core::Scheduler scheduler;
    core::VirtualClock clock(scheduler, kStart);
    play::Game game(scheduler, clock, [] {});
    game.openSettings();
    game.passengerFlow().watch();
    game.confirmSettings();
    game.chooseRoute(1);
    game.startRide();
    const ride::Ride& ride = game.ride();
    while (ride.running()) {
        scheduler.advanceTo(scheduler.now() + 1000);
        const bool duty = ride.dutyStep() != ride::DutyStep::ReadyToDepart || ride.order() == ride::Order::Depart;
        if (ride.dutyPossible() && duty)
            game.pressDuty();
    }
    return scheduler.now();
}

void wholeRideOfLine1(benchmark::State& state)
{
    core::Millis simulated = 0;
    for (auto _ : state)
        simulated += playRide();
    state.counters["rides_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Rules time per simulated minute, in microseconds.
    state.counters["us_per_simulated_minute"] = benchmark::Counter(
        static_cast<double>(simulated) / 60000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["simulated_minutes_per_ride"] =
        static_cast<double>(simulated) / 60000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(wholeRideOfLine1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
