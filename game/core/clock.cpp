#include "core/clock.h"

namespace core {

namespace {
Millis wrap(Millis t)
{
    t %= kDayMs;
    return t < 0 ? t + kDayMs : t;
}
} // namespace

Millis VirtualClock::timeOfDay() const { return wrap(offset_ + sched_.now()); }

void VirtualClock::set(Millis timeOfDay) { offset_ = wrap(timeOfDay) - sched_.now(); }

} // namespace core
