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
double Walk::markerPlace(int position) { return kMarker.at(static_cast<std::size_t>(position)); }

Walk::Walk(core::Scheduler& s, std::function<void()> atEnd)
    : atEnd_(std::move(atEnd)), timer_(s, 10, [this] { tick(); })
{
}

std::string Walk::text2() const { return std::to_string(scrollTarget(target_)); }

void Walk::towardsFront()
{
    timer_.start();
    if (target_ > 0)
        --target_;
}

void Walk::towardsRear()
{
    timer_.start();
    if (target_ < kPositions - 1)
        ++target_;
}

void Walk::reset()
{
    timer_.stop();
    target_ = 0;
    oddilLeft_ = 0;
    image1Left_ = 0;
}

void Walk::tick()
{
    const double t = scrollTarget(target_);
    if (t > oddilLeft_)
        oddilLeft_ += kStep;
    if (t < oddilLeft_)
        oddilLeft_ -= kStep;
    if (t == oddilLeft_)
        timer_.stop();
    if (oddilLeft_ < kRearEnd)
        timer_.stop();

    if (oddilLeft_ == 0) {
        image1Left_ = 0;
        atEnd_();
    } else if (oddilLeft_ < kRearEnd) {
        image1Left_ = kMarker.back();
        atEnd_();
    } else {
        for (int p = 1; p < kPositions - 1; ++p) {
            if (oddilLeft_ == scrollTarget(p))
                image1Left_ = markerPlace(p);
        }
    }
}

} // namespace walk
