#pragma once

#include <QString>
#include <array>
#include <memory>

#include "sound/audio/audio_out.h"
#include "sound/audio/speech.h"
#include "sound/sound_output.h"
#include "sound/sound_switches.h"

namespace sound {

// The game's sounds on the speakers: the effects made at start, the
// announcements from the speech program, at the player's volume.
class SoundPlayer : public SoundOutput {
public:
    // speechProgram: empty to look for espeak-ng.
    SoundPlayer(const SoundSwitches& switches, const QString& speechCache, const QString& speechProgram = {});

    void play(Effect effect) override;
    void announce(const std::string& text) override;
    void prepare(const std::vector<std::string>& texts) override;
    void silence() override;

    const Speech& speech() const { return speech_; }
    const AudioOut& out() const { return out_; }

private:
    double gain() const;

    const SoundSwitches& switches_;
    AudioOut out_;
    Speech speech_;
    std::array<std::shared_ptr<const Samples>, kEffectCount> effects_;
};

} // namespace sound
