#pragma once

#include <string>
#include <vector>

#include "core/clock.h"
#include "sound/sound_output.h"

namespace sound {

// Script mode's speakers: every sound the game asks for, with the time of
// day it was asked for, and nothing played.
class SoundLog : public SoundOutput {
public:
    struct Entry {
        core::Millis timeOfDay;
        std::string sound; // "whistle", "doors" … "silence" or "announcement <text>"
    };

    explicit SoundLog(const core::Clock& clock) : clock_(clock) { }

    void play(Effect effect) override;
    void announce(const std::string& text) override;
    // Logged as "silence".
    void silence() override;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    const core::Clock& clock_;
    std::vector<Entry> entries_;
};

} // namespace sound
