#pragma once

namespace core {

// Division that rounds towards minus infinity, as times before midnight or
// before the first day need: -1 ms is the previous day's last millisecond,
// not "minus one" of this day. C++'s % keeps the sign of the dividend.
constexpr long long floorMod(long long t, long long unit) { return ((t % unit) + unit) % unit; }
// t rounded down to a whole multiple of unit.
constexpr long long floorTo(long long t, long long unit) { return t - floorMod(t, unit); }

static_assert(floorMod(-1, 10) == 9 && floorTo(-1, 10) == -10 && floorTo(19, 10) == 10);

} // namespace core
