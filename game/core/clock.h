#pragma once

#include "core/scheduler.h"

namespace core {

constexpr Millis kDayMs = 24LL * 60 * 60 * 1000;

// The time of day, the one the game's clock shows. The program reads the
// computer's clock; tests and script mode run a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since local midnight, 0 .. kDayMs - 1.
    virtual Millis timeOfDay() const = 0;
};

// A clock that runs with a scheduler's virtual time: it shows the start time
// plus the time the scheduler has advanced. set() jumps the time of day, as a
// change of the system clock would, without touching any timer.
class VirtualClock : public Clock {
public:
    VirtualClock(const Scheduler& s, Millis startTimeOfDay) : sched_(s) { set(startTimeOfDay); }
    Millis timeOfDay() const override;
    void set(Millis timeOfDay);

private:
    const Scheduler& sched_;
    Millis offset_ = 0;
};

} // namespace core
