#pragma once

#include <string>

namespace play {

// The keys the card and faster time name in their lines, as the player
// reads them in his language ("←", "Pause", "Ctrl+K"): the windows fill
// them from the keys he set. Each starts as its action's default key.
struct KeysShown {
    std::string walkFront = "←";
    std::string walkRear = "→";
    std::string pause = "Pause";
    std::string fastTime = "Z";
};

} // namespace play
