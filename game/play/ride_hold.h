#pragma once

#include <functional>

#include "core/scheduler.h"

namespace play {

// What stands still while the player cannot play. A message in front of
// the main window holds the time-outs that wait for the conductor's report,
// so reading it never costs a second point. A pause, or the question
// whether to close the game, holds the whole ride: game time (the ride
// clock and the passengers), the walk, the order's flash, the judgement's
// line, a message's own close and the time-outs; each goes on from where
// it stood.
class RideHold {
public:
    // Each part that can be held, told true to hold and false to go on.
    struct Parts {
        std::function<void(bool)> reportTime;
        std::function<void(bool)> realTime; // the walk, the flash, the lines
        std::function<void()> stopFastTime;
    };
    RideHold(core::Scheduler& s, Parts parts);

    // A message in front of the main window, or none.
    void messageShown(bool shown);
    // "Pauza": the ride stands until the player goes on.
    void pause(bool paused);
    // The question whether to close the game is open, or answered.
    void closeQuestion(bool open);
    // The ride ended: nothing of it is held any more.
    void release();

    bool paused() const { return paused_; }
    // The whole ride stands (a pause or the close question).
    bool wholeRideHeld() const { return paused_ || closeQuestion_; }
    // Whether the ride was paused since it started.
    bool pausedThisRide() const { return pausedThisRide_; }
    void rideStarts() { pausedThisRide_ = false; }

private:
    void apply();

    core::Scheduler& scheduler_;
    Parts parts_;
    bool message_ = false;
    bool paused_ = false;
    bool closeQuestion_ = false;
    bool pausedThisRide_ = false;
    // What is held now.
    bool reportHeld_ = false;
    bool wholeHeld_ = false;
};

} // namespace play
