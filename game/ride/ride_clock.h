#pragma once

#include <functional>
#include <string>

#include "core/clock.h"
#include "core/scheduler.h"

namespace ride {

// The ride clock (Timer1 of the main window): once a second, from the
// moment the main window exists, it shows the time of day (Hodiny) and then
// lets the ride look for its station events.
class RideClock {
public:
    RideClock(core::Scheduler& s, const core::Clock& clock, std::function<void()> onTick);

    const std::string& hodiny() const { return hodiny_; }
    // The count over midnight (see now()) at the last tick.
    core::Millis lastTick() const { return lastTick_; }
    const core::Timer& timer() const { return timer_; }

    // The time of day counted on over midnight: days since the program
    // started, plus the time of day. A clock set back by a few hours does
    // not count as a new day.
    core::Millis now();

private:
    void tick();

    const core::Clock& clock_;
    std::function<void()> onTick_;
    std::string hodiny_ = "00:00:00";
    core::Millis day_ = 0;
    core::Millis lastTimeOfDay_ = -1;
    core::Millis lastTick_ = 0;
    core::Timer timer_;
};

} // namespace ride
