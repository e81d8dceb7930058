/*
 * Works out where each seat lies in the coach strip and which walk position brings it whole into
 * view.
 */
#include "walk/seat_reach.h"

#include <cstdlib>

#include "walk/walk.h"

namespace walk {

int seatLeft(int n)
{
    const int column = (n + 3) / 4; // 1 .. 18
    const int pair = (column - 1) / 2; // 0 .. 8, a bay of two facing columns
    const int beyondPartition = pair >= 4 ? 120 : 0;
    const int second = (column - 1) % 2 ? 2410 : 0;
    // Seat 72: column 18, pair 8, so 3630 + 31680 + 120 + 2410 = 37840.
    return 3630 + 3960 * pair + beyondPartition + second;
}

int seatTop(int n)
{
    static const int tops[] = {130, 1140, 2920, 3930};
    return tops[(n - 1) % 4];
}

bool showsSeat(int position, int n)
{
    const int left = seatLeft(n) + Walk::restingOffset(position);
    return left >= 0 && left + kSeatWidth <= kCoachWindowWidth;
}

int positionShowing(int n, int from)
{
    int best = -1;
    for (int p = 0; p < kPositions; ++p) {
        // Strictly nearer, so the lower position wins a tie.
        if (showsSeat(p, n) && (best < 0 || std::abs(p - from) < std::abs(best - from)))
            best = p;
    }
    // No position shows the seat: stay at from.
    return best < 0 ? from : best;
}

} // namespace walk
