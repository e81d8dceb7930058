#pragma once

namespace passengers {

constexpr int kSeats = 72;

// The orientation class 1 .. 4 of seat n: in each bay of eight seats the
// first column has classes 1, 2, 1, 2 from top to bottom (facing right), the
// second column 3, 4, 3, 4 (facing left).
inline int seatClass(int n)
{
    const int j = (n - 1) % 8;
    return 1 + 2 * (j / 4) + (j % 2);
}

} // namespace passengers
