#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/scheduler.h"

namespace walk {

constexpr int kPositions = 11;
constexpr double kMarkerAtRear = 8900;

// The conductor's walk through the coach: eleven positions from the front
// end (0) to the rear end (10). The coach view's strip (Oddíl) slides
// 120 twips every 10 ms (Timer3) until it shows the wanted position; the
// marker on the coach plan (Image1) jumps as the strip passes each
// position.
class Walk {
public:
    // atEnd is told when the strip reaches either end of the coach.
    Walk(core::Scheduler& s, std::function<void()> atEnd);

    void towardsFront(); // "<<<<"
    void towardsRear();  // ">>>>"
    void reset();        // back to the front end, at rest

    int target() const { return target_; }
    // The wanted position's scroll target as Text2 shows it.
    std::string text2() const;
    double oddilLeft() const { return oddilLeft_; }
    double image1Left() const { return image1Left_; }
    // The marker stands at the front end (0) or the rear end (8900).
    bool atEitherEnd() const { return image1Left_ == 0 || image1Left_ == kMarkerAtRear; }
    const core::Timer& timer() const { return timer_; }

    static int scrollTarget(int position);
    static double markerPlace(int position);

private:
    void tick();

    std::function<void()> atEnd_;
    int target_ = 0;
    double oddilLeft_ = 0;
    double image1Left_ = 0;
    core::Timer timer_;
};

} // namespace walk
