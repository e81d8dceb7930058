#pragma once

#include <vector>

#include "core/player_text.h"

namespace play {

class Game;

// What the ride's summary says of its career terms once it ended: the
// level, the goal and whether it was met, and each rule of the bulletin
// that decided a judgement, with how many were right.
std::vector<core::PlayerText> careerSummary(const Game& game);

} // namespace play
