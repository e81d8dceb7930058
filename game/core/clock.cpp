#include "core/clock.h"

namespace core {

VirtualClock::VirtualClock(const Scheduler& s, Millis startTimeOfDay, Day startDay) : sched_(s), startDay_(startDay)
{
    set(startTimeOfDay);
}

Millis VirtualClock::timeOfDay() const { return timeOfDayAt(offset_ + sched_.now()); }

Day VirtualClock::today() const
{
    const Millis since = offset_ + sched_.now();
    return startDay_ + (since >= 0 ? since / kDayMs : (since - kDayMs + 1) / kDayMs);
}

// The day being shown stays; only its time of day changes.
void VirtualClock::set(Millis timeOfDay)
{
    const Day days = today() - startDay_;
    offset_ = days * kDayMs + timeOfDayAt(timeOfDay) - sched_.now();
}

} // namespace core
