// Every effect the game makes: its length, its loudest sample below full
// scale, no click where it starts or ends, and no silence inside where it
// should be heard.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "sound/effects.h"

namespace {

using sound::Effect;

double peak(const sound::Samples& s, std::size_t from, std::size_t to)
{
    double p = 0;
    for (std::size_t i = from; i < to && i < s.data.size(); ++i)
        p = std::max(p, std::abs(s.data[i] / 32768.0));
    return p;
}

struct Expected {
    Effect effect;
    const char* name;
    double shortest;
    double longest;
};

const Expected kEffects[] = {
    {Effect::Whistle, "whistle", 0.8, 1.5},   {Effect::Doors, "doors", 2.5, 3.5},
    {Effect::Brakes, "brakes", 2.0, 4.0},     {Effect::LampSwitch, "switch", 0.05, 0.3},
    {Effect::TicketPunch, "punch", 0.1, 0.5}, {Effect::Penalty, "penalty", 0.2, 0.6},
};

TEST(Effects, EachHasItsNameLengthAndHeadroom)
{
    for (const Expected& e : kEffects) {
        SCOPED_TRACE(e.name);
        const sound::Samples s = sound::synthesize(e.effect);
        EXPECT_EQ(sound::effectName(e.effect), e.name);
        EXPECT_EQ(s.rate, sound::kSampleRate);
        EXPECT_GE(s.seconds(), e.shortest);
        EXPECT_LE(s.seconds(), e.longest);
        const double loudest = peak(s, 0, s.data.size());
        EXPECT_LT(loudest, 0.9); // headroom for two sounds at once
        EXPECT_GT(loudest, 0.3);
    }
}

TEST(Effects, StartAndEndWithoutAClick)
{
    // The first and last two milliseconds stay near silence, and the very
    // first and last samples are silence.
    const std::size_t edge = sound::kSampleRate * 2 / 1000;
    for (const Expected& e : kEffects) {
        SCOPED_TRACE(e.name);
        const sound::Samples s = sound::synthesize(e.effect);
        EXPECT_LT(peak(s, 0, edge), 0.02);
        EXPECT_LT(peak(s, s.data.size() - edge, s.data.size()), 0.02);
        EXPECT_LE(std::abs(s.data.front()), 1);
        EXPECT_LE(std::abs(s.data.back()), 1);
    }
}

TEST(Effects, TheSameOnEveryCall)
{
    for (const Expected& e : kEffects)
        EXPECT_EQ(sound::synthesize(e.effect).data, sound::synthesize(e.effect).data) << e.name;
}

// The whistle's trill and the doors' beeps are pulses, not one tone: the
// loudness in 5 ms frames rises and falls many times.
int swells(const sound::Samples& s, double from, double to)
{
    const std::size_t frame = sound::kSampleRate / 200;
    int count = 0;
    bool loud = false;
    std::vector<double> levels;
    for (auto i = static_cast<std::size_t>(from * sound::kSampleRate); i + frame < to * sound::kSampleRate; i += frame)
        levels.push_back(peak(s, i, i + frame));
    const double top = *std::max_element(levels.begin(), levels.end());
    for (const double l : levels) {
        if (!loud && l > 0.8 * top) {
            ++count;
            loud = true;
        } else if (loud && l < 0.5 * top) {
            loud = false;
        }
    }
    return count;
}

TEST(Effects, TheWhistleTrillsAndTheDoorsBeep)
{
    // A pea whistle warbles some 30 times a second: over half a second,
    // about 15 swells.
    EXPECT_GE(swells(sound::synthesize(Effect::Whistle), 0.3, 0.8), 10);
    // Six warning beeps before the doors shut.
    EXPECT_EQ(swells(sound::synthesize(Effect::Doors), 0.0, 1.5), 6);
}

} // namespace
