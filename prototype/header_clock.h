#pragma once

#include <string>

#include "core/clock.h"
#include "core/scheduler.h"

namespace proto {

// The header clock (Hodiny): once a second, from start, the time of day as
// the game's own clock shows it.
class HeaderClock {
public:
    HeaderClock(core::Scheduler& s, const core::Clock& clock);

    const std::string& hodiny() const { return hodiny_; }
    const core::Timer& timer() const { return timer_; }

private:
    void tick();

    const core::Clock& clock_;
    std::string hodiny_ = "00:00:00";
    core::Timer timer_;
};

} // namespace proto
