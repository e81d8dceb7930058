#pragma once

#include "core/clock.h"
#include "core/scheduler.h"

namespace core {

// The game's clock: the computer's clock, plus what game time has gained on
// it while the player sped time up during this ride. Everything of a ride
// reads the time of day and the date here; the walk and the duties keep
// real time on the scheduler instead.
class GameClock : public Clock {
public:
    GameClock(const Clock& computer, const Scheduler& s) : computer_(computer), sched_(s) { }

    Millis timeOfDay() const override;
    Day today() const override;

    // How far the game's clock is ahead of the computer's; 0 when it shows
    // the computer's time.
    Millis ahead() const { return sched_.gained() - settled_; }
    // Back on the computer's clock, as after every ride: what game time has
    // gained so far no longer shows.
    void backToComputerClock() { settled_ = sched_.gained(); }

private:
    const Clock& computer_;
    const Scheduler& sched_;
    Millis settled_ = 0;
};

} // namespace core
