/*
 * Turns the bytes of a speech WAV file into samples at the game's rate. readWave walks the file's
 * chunks in order, lets the format chunk vouch for the data, then decodes the first data chunk and
 * passes it through resampled. Any failed check ends in nothing, never in part of a phrase.
 */
#include "sound/audio/wave_file.h"

#include <cmath>

namespace sound {

namespace {

// Little-endian fields, a byte at a time: the caller has checked that they
// lie inside the file.
quint16 u16(const QByteArray& b, qsizetype at)
{
    // Through quint8 first: a plain char may be signed, and a byte such as 0xFF would spread its
    // sign over the upper bits.
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}
quint32 u32(const QByteArray& b, qsizetype at) { return u16(b, at) | quint32 {u16(b, at + 2)} << 16; }

// Linear interpolation to kSampleRate: enough for speech.
std::vector<std::int16_t> resampled(const std::vector<std::int16_t>& in, int rate)
{
    if (rate == kSampleRate || in.empty())
        return in;
    const double step = static_cast<double>(rate) / kSampleRate;
    const auto n = static_cast<std::size_t>(static_cast<double>(in.size()) / step);
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        // From 22050 to 44100 the step is 0.5, so output 3 lies at 1.5, halfway between inputs 1
        // and 2.
        const double at = static_cast<double>(i) * step;
        const auto k = static_cast<std::size_t>(at);
        const double f = at - static_cast<double>(k);
        // The last input has no successor and is held.
        const double next = k + 1 < in.size() ? in[k + 1] : in[k];
        out[i] = static_cast<std::int16_t>(std::lround(in[k] * (1 - f) + next * f));
    }
    return out;
}

} // namespace

std::optional<Samples> readWave(const QByteArray& file)
{
    if (file.size() < 12 || file.size() > kSpeechMaxFileBytes || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    bool format = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(file, at + 4);
        const qsizetype body = at + 8;
        // Compared by subtraction, so the claimed size is not added to an offset before it is
        // checked.
        if (size > file.size() - body)
            return std::nullopt; // cut short, or lying about its length
        if (id == "fmt ") {
            if (size < 16 || u16(file, body) != 1 /* PCM */ || u16(file, body + 2) != 1 /* channels */
                || u32(file, body + 4) != kSpeechRate || u16(file, body + 14) != 16 /* bits */)
                return std::nullopt;
            format = true;
        } else if (id == "data") {
            // The format must have come first, and 16-bit samples need an even, non-zero byte
            // count.
            if (!format || size == 0 || size % 2 != 0)
                return std::nullopt;
            std::vector<std::int16_t> samples(static_cast<std::size_t>(size / 2));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(u16(file, body + 2 * static_cast<qsizetype>(i)));
            Samples out;
            out.data = resampled(samples, kSpeechRate);
            return out;
        }
        // Chunks start on even offsets: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace sound
