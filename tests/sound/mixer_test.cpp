// Muting stops every sound already playing, not only the next: the mixer
// fades each voice to nothing within a fiftieth of a second, without a
// jump the speakers would click at, and the stream then ends.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "sound/audio/audio_out.h"

namespace {

std::vector<std::int16_t> read(sound::Mixer& mixer, qint64 frames)
{
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames));
    const qint64 got = mixer.read(reinterpret_cast<char*>(out.data()), frames * 2);
    out.resize(static_cast<std::size_t>(std::max<qint64>(got, 0) / 2));
    return out;
}

// A loud steady tone of the given length, as long as the brakes or longer.
std::shared_ptr<const sound::Samples> tone(double seconds)
{
    auto s = std::make_shared<sound::Samples>();
    const auto n = static_cast<std::size_t>(seconds * sound::kSampleRate);
    s->data.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        s->data[i] =
            static_cast<std::int16_t>(20000 * std::sin(2 * M_PI * 220 * static_cast<double>(i) / sound::kSampleRate));
    return s;
}

TEST(Mixer, FadeOutEndsEveryVoiceSoonAndWithoutAClick)
{
    for (const int voices : {1, 2, 3}) {
        SCOPED_TRACE(voices);
        sound::Mixer mixer(nullptr);
        mixer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        for (int v = 0; v < voices; ++v)
            mixer.add(tone(4.0 + v), 0.3);
        // Half a second and a quarter of the tone's period: the fade starts near its peak.
        const auto before = read(mixer, sound::kSampleRate / 2 + 50);
        ASSERT_TRUE(mixer.playing());
        mixer.fadeOut();
        auto faded = read(mixer, sound::kSampleRate / 10);
        ASSERT_EQ(faded.size(), std::size_t {sound::kSampleRate / 10});
        // From the last sample heard before the fade on.
        faded.insert(faded.begin(), before.back());
        // The envelope falls from the tone's loudness to nothing: no sample
        // after the fade's length, none louder than the tone was.
        for (std::size_t i = sound::Mixer::kFadeFrames + 1; i < faded.size(); ++i)
            ASSERT_EQ(faded[i], 0) << "at frame " << i;
        for (std::size_t i = 0; i < faded.size(); ++i)
            ASSERT_LE(std::abs(faded[i]), 6000 * voices + 1);
        // No jump: neighbouring samples differ no more than the tone itself
        // moves (220 Hz at this loudness) in a frame, and the fade's slope.
        const int step = static_cast<int>(2 * M_PI * 220 * 6000 * voices / sound::kSampleRate)
            + 6000 * voices / sound::Mixer::kFadeFrames + 2;
        for (std::size_t i = 1; i < faded.size(); ++i)
            ASSERT_LE(std::abs(faded[i] - faded[i - 1]), step) << "at frame " << i;
        EXPECT_FALSE(mixer.playing());
        // The stream's tail of silence, then its end.
        const auto tail = read(mixer, sound::kSampleRate);
        for (const std::int16_t s : tail)
            ASSERT_EQ(s, 0);
        EXPECT_TRUE(mixer.done());
    }
}

TEST(Mixer, ASoundAfterTheFadePlaysWhole)
{
    sound::Mixer mixer(nullptr);
    mixer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    mixer.add(tone(2.0), 0.3);
    read(mixer, 1000);
    mixer.fadeOut();
    read(mixer, sound::Mixer::kFadeFrames);
    ASSERT_FALSE(mixer.playing());
    mixer.add(tone(1.0), 0.3);
    const auto again = read(mixer, sound::kSampleRate / 2);
    double sum = 0;
    for (const std::int16_t s : again)
        sum += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(sum / static_cast<double>(again.size())), 3000);
}

} // namespace
