#include "play/ride_hold.h"

namespace play {

RideHold::RideHold(core::Scheduler& s, Parts parts) : scheduler_(s), parts_(std::move(parts)) { }

void RideHold::messageShown(bool shown)
{
    message_ = shown;
    apply();
}

void RideHold::pause(bool paused)
{
    paused_ = paused;
    pausedThisRide_ = pausedThisRide_ || paused;
    apply();
}

void RideHold::closeQuestion(bool open)
{
    closeQuestion_ = open;
    apply();
}

void RideHold::release()
{
    paused_ = false;
    closeQuestion_ = false;
    apply();
}

void RideHold::apply()
{
    const bool whole = wholeRideHeld();
    const bool report = whole || message_;
    if (whole != wholeHeld_) {
        wholeHeld_ = whole;
        if (whole) {
            // Faster time ends with the standstill, as at every message;
            // game time then goes on at its own pace.
            parts_.stopFastTime();
            scheduler_.setPace(0);
        } else {
            scheduler_.setPace(1);
        }
        parts_.realTime(whole);
    }
    if (report != reportHeld_) {
        reportHeld_ = report;
        parts_.reportTime(report);
    }
}

} // namespace play
