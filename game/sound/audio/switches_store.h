#pragma once

#include "sound/sound_switches.h"

class QSettings;

namespace sound {

// The player's sound choices kept between runs, in the game's settings.
void loadSwitches(SoundSwitches& switches, const QSettings& settings);
void saveSwitches(const SoundSwitches& switches, QSettings& settings);

} // namespace sound
