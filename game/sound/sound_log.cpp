/*
 * Appends one entry per requested sound, in call order, stamped with the clock's time at the call.
 */
#include "sound/sound_log.h"

namespace sound {

void SoundLog::play(Effect effect) { entries_.push_back({clock_.timeOfDay(), effectName(effect)}); }

void SoundLog::silence() { entries_.push_back({clock_.timeOfDay(), "silence"}); }

void SoundLog::announce(const std::string& text) { entries_.push_back({clock_.timeOfDay(), "announcement " + text}); }

} // namespace sound
