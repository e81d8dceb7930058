#pragma once

#include <string>
#include <vector>

#include "sound/effects.h"

namespace sound {

// Where the game's sounds go: the speakers, or script mode's log.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(Effect effect) = 0;
    // Speaks an announcement (its text as spoken).
    virtual void announce(const std::string& text) = 0;
    // The announcements a ride will make, said once in advance so each is
    // ready when its moment comes.
    virtual void prepare(const std::vector<std::string>& texts) { (void)texts; }
    // Stops every sound playing now (the player muted the game), and any
    // announcement still waiting for its words.
    virtual void silence() = 0;
};

} // namespace sound
