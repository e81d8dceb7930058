#pragma once

#include <QByteArray>
#include <optional>

#include "sound/effects.h"

namespace sound {

// What the speech program (espeak-ng) writes, and so all the speech cache
// may hold: 16-bit PCM, one channel, at its own rate, and no phrase of a
// station announcement runs anywhere near a minute.
constexpr int kSpeechRate = 22050;
constexpr int kSpeechMaxSeconds = 60;
// The largest file such a phrase makes, its header included.
constexpr qsizetype kSpeechMaxFileBytes = qsizetype {kSpeechRate} * 2 * kSpeechMaxSeconds + 4096;

// The samples of a WAV file as the speech program writes it, brought to
// kSampleRate; nothing for any other file (another format, rate or channel
// count, a header that claims more data than the file holds, a phrase too
// long), so a damaged or foreign file in the cache costs nothing.
std::optional<Samples> readWave(const QByteArray& file);

} // namespace sound
