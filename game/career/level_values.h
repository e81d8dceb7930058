#pragma once

#include "career/level.h"
#include "core/player_text.h"
#include "passengers/ride_facts.h"
#include "passengers/ride_settings.h"

namespace career {

// What a level sets: the passenger mix (the limit, the rotation's counts,
// the share without a ticket), which flaws the invalid tickets have, and
// whether the day's bulletin holds. The player's own settings ("Vlastní")
// keep the game as it was before levels: every flaw, no bulletin.
struct LevelValues {
    passengers::SettingsChoice choice;
    passengers::FlawSubtlety flaws = passengers::FlawSubtlety::All;
    bool bulletin = false;
};

LevelValues levelValues(Level level);

// The levels the new-ride screen offers, easiest first (Custom last: it is
// what the settings make of a level once the player changes them).
inline constexpr Level kLevels[] = {Level::Novice, Level::Conductor, Level::TrainManager, Level::Custom};

// The level a ride runs at once the settings are as they are: the level
// chosen while they are still its own, else Custom.
Level levelAfterSettings(Level chosen, const passengers::SettingsChoice& settings);

// The flaws a level lets through, and whether the bulletin holds, as the
// settings screen tells them.
core::PlayerText flawsLine(passengers::FlawSubtlety flaws);
core::PlayerText bulletinLine(bool holds);

} // namespace career
