#pragma once

#include <array>
#include <functional>

#include "core/scheduler.h"

namespace walk {

constexpr int kPositions = 11;
constexpr double kMarkerAtRear = 8900;

// The conductor's walk through the coach: eleven positions from the front
// end (0) to the rear end (10). The coach view's strip slides 120 twips
// every 10 ms until it shows the wanted position; the conductor's marker on
// the coach plan jumps as the strip passes each position. Both are in
// twips: the strip's offset runs from 0 to -34320, the marker's place from
// 0 to 8900.
class Walk {
public:
    // atEnd is told when the strip reaches either end of the coach.
    Walk(core::Scheduler& s, std::function<void()> atEnd);

    void towardsFront(); // "<<<<"
    void towardsRear(); // ">>>>"
    // Straight to a position (0 .. 10), as quick clicks on one walk button
    // would go: the strip slides on through the positions between.
    void towards(int position);
    void reset(); // back to the front end, at rest
    // A held walk stands where it is and goes on from there.
    void hold(bool held) { held ? timer_.hold() : timer_.resume(); }

    // The position the conductor walks to, 0 .. 10.
    int wantedPosition() const { return wanted_; }
    double stripOffset() const { return stripOffset_; }
    double markerPlace() const { return marker_; }
    // The marker stands at the front end (0) or the rear end (8900).
    bool atEitherEnd() const { return marker_ == 0 || marker_ == kMarkerAtRear; }
    const core::Timer& timer() const { return timer_; }

    // Where the strip comes to rest for a position (the rear end's is
    // passed by one step), and the marker's place there.
    static int scrollTarget(int position);
    static double markerPlaceAt(int position);
    // Where the strip stands once it rests at a position.
    static int restingOffset(int position);

private:
    void tick();

    std::function<void()> atEnd_;
    int wanted_ = 0;
    double stripOffset_ = 0;
    double marker_ = 0;
    core::Timer timer_;
};

} // namespace walk
