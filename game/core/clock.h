#pragma once

#include "core/date.h"
#include "core/scheduler.h"

namespace core {

constexpr Millis kDayMs = 24LL * 60 * 60 * 1000;
// The time of day at t milliseconds from some midnight, 0 .. kDayMs - 1; t
// is mostly within the day already, and the division is kept for when not.
constexpr Millis timeOfDayAt(Millis t)
{
    if (t >= 0 && t < kDayMs)
        return t;
    t %= kDayMs;
    return t < 0 ? t + kDayMs : t;
}

// The time of day, the one the game's clock shows. The program reads the
// computer's clock; tests and script mode run a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since local midnight, 0 .. kDayMs - 1.
    virtual Millis timeOfDay() const = 0;
    // Today's date, which tickets are valid on; the date script mode
    // begins on unless a clock says otherwise.
    virtual Day today() const { return scriptDay(); }
    // Now, in whole minutes, as a ticket's validity is written.
    Minute moment() const { return today() * kMinutesPerDay + timeOfDay() / 60000; }
};

// A clock that runs with a scheduler's virtual time: it shows the start time
// plus the time the scheduler has advanced, from the script's date on, a day
// later at every midnight. set() jumps the time of day, as a change of the
// system clock would, without touching any timer; the date stays.
class VirtualClock : public Clock {
public:
    VirtualClock(const Scheduler& s, Millis startTimeOfDay, Day startDay = scriptDay());
    Millis timeOfDay() const override;
    Day today() const override;
    void set(Millis timeOfDay);

private:
    const Scheduler& sched_;
    Day startDay_;
    Millis offset_ = 0; // from the start day's midnight
};

} // namespace core
