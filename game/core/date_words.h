#pragma once

#include "core/date.h"
#include "core/player_text.h"

namespace core {

// A date as the player reads it, in the player's language: "1. 6. 2026"
// in Czech, "1 June 2026" in English.
PlayerText dateWords(Day day);
// A moment as the player reads it: "13. 12. 2026 6:00", "13 December 2026 6:00".
PlayerText momentWords(Minute moment);

} // namespace core
