#pragma once

#include <QByteArray>
#include <optional>

#include "sound/effects.h"

namespace sound {

// The samples of a 16-bit PCM WAV file (as espeak-ng writes them), first
// channel only, brought to kSampleRate; nothing if it is no such file.
std::optional<Samples> readWave(const QByteArray& file);

} // namespace sound
