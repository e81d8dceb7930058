#pragma once

#include <functional>
#include <optional>

#include "core/clock.h"
#include "core/scheduler.h"

namespace ride {

// The ride clock: once a second of game time, from the moment the game
// exists, it reads the time of day for the header clock and then lets the
// ride look for its station events.
class RideClock {
public:
    RideClock(core::Scheduler& s, const core::Clock& clock, std::function<void()> onTick);

    // The time of day the clock read at its last tick, or when it was made.
    core::Millis shownTimeOfDay() const { return shown_; }
    // The count over midnight (see now()) at the last tick.
    core::Millis lastTick() const { return lastTick_; }
    // The count now, between ticks: the last tick's count plus the game
    // time since that tick.
    core::Millis countNow() const { return lastTick_ + (sched_.gameNow() - tickedAt_); }
    // Reads the time of day for the header clock again at once, as when
    // the game's clock goes back to the computer's.
    void reread() { shown_ = clock_.timeOfDay(); }
    const core::Timer& timer() const { return timer_; }

    // The time of day counted on over midnight: days since the program
    // started, plus the time of day. A clock set back by a few hours does
    // not count as a new day, nor does one set forward within the day.
    core::Millis now();

private:
    void tick();
    // The count over midnight at the time of day t, read now.
    core::Millis countAt(core::Millis t);

    const core::Scheduler& sched_;
    const core::Clock& clock_;
    std::function<void()> onTick_;
    core::Millis shown_ = 0;
    core::Millis day_ = 0;
    core::Millis lastTimeOfDay_ = -1;
    core::Millis lastTick_ = 0;
    core::Millis tickedAt_ = 0; // the scheduler's game time at the last tick
    core::Timer timer_;
};

} // namespace ride
