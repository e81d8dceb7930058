#pragma once

#include <algorithm>
#include <array>

namespace play {

// The sizes the player may give the whole game (its windows, pictures and
// letters), in per cent of its designed size.
inline constexpr std::array<int, 4> kSizeSteps {100, 125, 150, 200};
inline constexpr int kDefaultSize = 100;
constexpr bool isSizeStep(int percent)
{
    return std::find(kSizeSteps.begin(), kSizeSteps.end(), percent) != kSizeSteps.end();
}

} // namespace play
