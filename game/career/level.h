#pragma once

#include <optional>
#include <string_view>

#include "core/player_text.h"

namespace career {

// How hard a ride is: the passenger mix, the share without a ticket, how
// subtle the flaws of the tickets are and whether the day's bulletin holds.
// Custom is the player's own settings, and every ride kept before levels
// came.
enum class Level {
    Custom, // "Vlastní"
    Novice, // "Nováček"
    Conductor, // "Průvodčí"
    TrainManager, // "Vlakvedoucí"
};

// The stable word of a level in the journal and the preferences
// ("custom", "novice", "conductor", "manager"), and back.
const char* levelWord(Level level);
std::optional<Level> levelFromWord(std::string_view word);

// The level's name as the player reads it.
core::PlayerText levelName(Level level);

} // namespace career
