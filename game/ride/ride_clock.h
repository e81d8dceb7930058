#pragma once

#include <string>

#include "core/clock.h"
#include "core/scheduler.h"

namespace ride {

// The ride clock: once a second, from the moment the main window exists, it
// shows the time of day in the header (Hodiny).
class RideClock {
public:
    RideClock(core::Scheduler& s, const core::Clock& clock);

    const std::string& hodiny() const { return hodiny_; }
    const core::Timer& timer() const { return timer_; }

private:
    void tick();

    const core::Clock& clock_;
    std::string hodiny_ = "00:00:00";
    core::Timer timer_;
};

} // namespace ride
