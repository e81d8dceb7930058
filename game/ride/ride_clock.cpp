#include "ride/ride_clock.h"

#include "core/text.h"

namespace ride {

RideClock::RideClock(core::Scheduler& s, const core::Clock& clock)
    : clock_(clock), timer_(s, 1000, [this] { tick(); })
{
    timer_.start();
}

void RideClock::tick() { hodiny_ = core::clockText(clock_.timeOfDay()); }

} // namespace ride
