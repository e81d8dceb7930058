#pragma once

namespace walk {

// Where the seats stand in the coach strip, in twips from its left edge,
// and from which walk positions the coach view shows each of them: the
// conductor can only inspect a passenger he sees.
constexpr int kSeatWidth = 1560;
constexpr int kSeatHeight = 990;
// The coach view's window onto the strip (Picture1).
constexpr int kCoachWindowWidth = 8775;

// Seat n (1 .. 72): 18 columns of four, in nine bays of two facing
// columns, the bays beyond the middle partition a little further on.
int seatLeft(int n);
int seatTop(int n);

// Whether the coach view shows seat n whole with the strip at rest at a
// walk position (0 .. 10).
bool showsSeat(int position, int n);
// The walk position nearest to from at which the coach view shows seat n
// whole; of two as near, the one towards the front.
int positionShowing(int n, int from);

} // namespace walk
