/*
 * Turns a one-second scheduler timer into clock text, which stays 00:00:00 until the first tick.
 */
#include "prototype/header_clock.h"

#include "core/text.h"

namespace proto {

HeaderClock::HeaderClock(core::Scheduler& s, const core::Clock& clock)
    : clock_(clock),
      timer_(s, 1000, [this] { tick(); })
{
    timer_.start();
}

void HeaderClock::tick() { hodiny_ = core::clockText(clock_.timeOfDay()); }

} // namespace proto
