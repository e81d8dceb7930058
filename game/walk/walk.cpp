/*
 * Slides the strip one step per timer tick towards the wanted position's target, and sets the
 * marker when the strip lands on a target. The walk calls only choose the position and start the
 * timer; tick moves, stops the timer and reports either end through atEnd_.
 */
#include "walk/walk.h"

namespace walk {

namespace {
const std::array<int, kPositions> kTargets = {0,      -1320,  -5280,  -9240,  -13200, -17160,
                                              -21120, -25200, -29160, -33120, -34260};
const std::array<double, kPositions> kMarker = {0, 680, 1630, 2590, 3550, 4390, 5350, 6310, 7270, 8235, kMarkerAtRear};
constexpr double kStep = 120;
// Past this the strip has reached the rear end: it stops 60 twips beyond
// the last target, which is no whole number of steps from the front.
constexpr double kRearEnd = -34260;
} // namespace

int Walk::scrollTarget(int position) { return kTargets.at(static_cast<std::size_t>(position)); }
double Walk::markerPlaceAt(int position) { return kMarker.at(static_cast<std::size_t>(position)); }

int Walk::restingOffset(int position)
{
    // The rear target lies half a step off the 120-twip grid, so the strip rests at -34260 - 60 =
    // -34320.
    return position == kPositions - 1 ? scrollTarget(position) - static_cast<int>(kStep) / 2 : scrollTarget(position);
}

Walk::Walk(core::Scheduler& s, std::function<void()> atEnd)
    : atEnd_(std::move(atEnd)),
      timer_(s, 10, [this] { tick(); })
{ }

void Walk::towardsFront()
{
    // Started even when the position can't change, so that the next tick calls atEnd_ again.
    timer_.start();
    if (wanted_ > 0)
        --wanted_;
}

void Walk::towardsRear()
{
    timer_.start();
    if (wanted_ < kPositions - 1)
        ++wanted_;
}

void Walk::towards(int position)
{
    if (position < 0 || position >= kPositions)
        return;
    timer_.start();
    wanted_ = position;
}

void Walk::reset()
{
    timer_.stop();
    wanted_ = 0;
    stripOffset_ = 0;
    marker_ = 0;
}

void Walk::tick()
{
    const double t = scrollTarget(wanted_);
    if (t > stripOffset_)
        stripOffset_ += kStep;
    // Deliberately no else: at rest on -34320 the step above leads to -34200, and this one returns
    // to -34320 within the same tick.
    if (t < stripOffset_)
        stripOffset_ -= kStep;
    if (t == stripOffset_)
        timer_.stop();
    if (stripOffset_ < kRearEnd)
        timer_.stop();

    if (stripOffset_ == 0) {
        marker_ = 0;
        atEnd_();
    } else if (stripOffset_ < kRearEnd) {
        marker_ = kMarker.back();
        atEnd_();
    } else {
        for (int p = 1; p < kPositions - 1; ++p) {
            if (stripOffset_ == scrollTarget(p))
                marker_ = markerPlaceAt(p);
        }
    }
}

} // namespace walk
