#include "sound/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A fixed noise source (xorshift), so an effect is the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) { }
    // White noise in -1 .. 1.
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// A second-order filter (the audio cookbook's band-pass with 0 dB peak, and
// its low-pass), for coloured noise and resonances.
class Biquad {
public:
    static Biquad bandPass(double freq, double q)
    {
        const double w = kTwoPi * freq / kSampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        return Biquad(alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0);
    }
    static Biquad lowPass(double freq, double q)
    {
        const double w = kTwoPi * freq / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        return Biquad((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0);
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) { }
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A raised-cosine ramp from 0 to 1 over `length` seconds from `start`.
double rampUp(double t, double start, double length)
{
    if (t <= start)
        return 0;
    if (t >= start + length)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (t - start) / length);
}

// 1 inside [start, end], with soft edges of `edge` seconds, 0 outside.
double window(double t, double start, double end, double edge)
{
    return rampUp(t, start, edge) * (1 - rampUp(t, end - edge, edge));
}

std::vector<double> blank(double seconds)
{
    return std::vector<double>(static_cast<std::size_t>(seconds * kSampleRate), 0.0);
}

double at(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// A pea whistle: the air jet's edge tone near 3.2 kHz, broken up by the pea
// spinning in the chamber, which gives the trill: the pitch swings and the
// loudness flutters some 30 times a second. A little breath noise under it.
std::vector<double> whistle()
{
    auto s = blank(1.1);
    Noise noise(7);
    Biquad breath = Biquad::bandPass(3300, 1.5);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        // The pea speeds up a little as the breath settles.
        const double trill = 28 + 6 * rampUp(t, 0, 0.3);
        const double warble = std::sin(kTwoPi * trill * t);
        const double freq = 3150 + 90 * rampUp(t, 0, 0.08) + 220 * warble;
        phase += kTwoPi * freq / kSampleRate;
        const double flutter = 0.62 + 0.38 * std::sin(kTwoPi * trill * t + 0.6);
        const double tone = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
        const double envelope = window(t, 0.0, 1.08, 0.035) * (1 - 0.15 * t);
        s[i] = envelope * (0.55 * flutter * tone + 0.12 * breath(noise.next()));
    }
    return s;
}

// The doors: a piezo beeper's warning, short square-ish pulses near
// 1.6 kHz, then the leaves sliding shut on a hiss of air and meeting with
// a dull thump.
std::vector<double> doors()
{
    auto s = blank(3.3);
    Noise noise(11);
    Biquad hiss = Biquad::bandPass(2500, 0.7);
    Biquad rumble = Biquad::lowPass(400, 0.7);
    constexpr int kBeeps = 6;
    constexpr double kBeep = 0.13, kGap = 0.12, kBeeper = 1600;
    constexpr double kCloseStart = kBeeps * (kBeep + kGap) + 0.1; // 1.6 s
    constexpr double kThump = kCloseStart + 1.15;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        double v = 0;
        const int beep = static_cast<int>(t / (kBeep + kGap));
        if (beep < kBeeps) {
            const double start = beep * (kBeep + kGap);
            const double p = kTwoPi * kBeeper * t;
            v += 0.42 * window(t, start, start + kBeep, 0.006)
                * (std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5);
        }
        // The sliding leaves: air and the rollers' rumble, swelling and
        // dying as the doors run shut.
        const double slide = window(t, kCloseStart, kThump + 0.05, 0.25);
        v += slide * (0.22 * hiss(noise.next()) + 0.5 * rumble(noise.next()));
        // The leaves meeting: a low, quickly damped knock.
        if (t >= kThump) {
            const double d = t - kThump;
            v += 0.8 * std::exp(-d / 0.06) * std::sin(kTwoPi * 75 * d) * rampUp(d, 0, 0.003);
            v += 0.25 * std::exp(-d / 0.012) * rumble(noise.next()) * rampUp(d, 0, 0.002);
        }
        s[i] = v * window(t, 0, 3.3, 0.01);
    }
    return s;
}

// Brakes at a stop: blocks on the wheels squeal in a narrow band near
// 2.9 kHz that wavers as the train slows, over the rumble of the wheels;
// the squeal rises to the last metres and stops with the train, then the
// brake cylinders let out their air.
std::vector<double> brakes()
{
    auto s = blank(3.2);
    Noise noise(23);
    Biquad band = Biquad::bandPass(2900, 40);
    Biquad rumble = Biquad::lowPass(250, 0.8);
    Biquad release = Biquad::bandPass(4000, 0.8);
    constexpr double kStop = 2.5;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        const double freq = 2900 - 120 * t / kStop + 35 * std::sin(kTwoPi * 4.5 * t);
        phase += kTwoPi * freq / kSampleRate;
        const double squeal = window(t, 0.1, kStop, 0.12) * (0.25 + 0.55 * rampUp(t, 0.2, 1.8));
        double v = squeal * (0.4 * std::sin(phase) + 3.0 * band(noise.next()));
        v += 0.55 * window(t, 0, kStop + 0.05, 0.15) * (1 - 0.6 * t / kStop) * rumble(noise.next());
        v += 0.18 * window(t, kStop + 0.1, 3.15, 0.05) * std::exp(-(t - kStop) / 0.4) * release(noise.next());
        s[i] = v;
    }
    return s;
}

// A damped ring of a small metal part, struck at `start`.
double strike(double t, double start, double freq, double decay)
{
    if (t < start)
        return 0;
    const double d = t - start;
    return std::exp(-d / decay) * std::sin(kTwoPi * freq * d) * rampUp(d, 0, 0.0005);
}

// A toggle switch on the lamp panel: the lever snapping over (a sharp
// click with a small spring's ring), and the contact settling a few
// milliseconds later.
std::vector<double> lampSwitch()
{
    auto s = blank(0.18);
    Noise noise(31);
    Biquad body = Biquad::bandPass(1800, 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        double v = 0.6 * strike(t, 0.01, 3400, 0.004) + 0.3 * strike(t, 0.01, 5200, 0.002);
        v += 0.35 * strike(t, 0.028, 2600, 0.005);
        v += (t >= 0.01 ? 1.2 * std::exp(-(t - 0.01) / 0.003) : 0.0) * body(noise.next());
        s[i] = v * window(t, 0, 0.18, 0.004);
    }
    return s;
}

// The conductor's punch: the jaws closing (a dry snap of steel, ringing
// high and short), the die cutting the card (a burst of noise), and the
// jaws opening again on their spring.
std::vector<double> ticketPunch()
{
    auto s = blank(0.32);
    Noise noise(43);
    Biquad cut = Biquad::bandPass(3500, 1.2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        double v = 0.45 * strike(t, 0.01, 4700, 0.012) + 0.3 * strike(t, 0.01, 7300, 0.008)
            + 0.2 * strike(t, 0.01, 2100, 0.02);
        v += (t >= 0.012 ? 1.1 * std::exp(-(t - 0.012) / 0.008) : 0.0) * cut(noise.next());
        v += 0.25 * strike(t, 0.17, 4300, 0.01) + 0.15 * strike(t, 0.17, 6800, 0.006);
        s[i] = v * window(t, 0, 0.32, 0.004);
    }
    return s;
}

// A penalty point: a short, low, slightly buzzing tone that falls a little,
// unlike anything of the train.
std::vector<double> penalty()
{
    auto s = blank(0.45);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        phase += kTwoPi * (196 - 16 * t) / kSampleRate;
        const double tone =
            std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase) + 0.1 * std::sin(4 * phase);
        s[i] = 0.45 * window(t, 0, 0.45, 0.03) * tone;
    }
    return s;
}

// To 16 bits, the loudest sample at `peak` of full scale.
Samples toSamples(const std::vector<double>& wave, double peak)
{
    double loudest = 0;
    for (const double v : wave)
        loudest = std::max(loudest, std::abs(v));
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
    Samples out;
    out.data.reserve(wave.size());
    for (const double v : wave)
        out.data.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return out;
}

} // namespace

std::string effectName(Effect effect)
{
    switch (effect) {
        case Effect::Whistle: return "whistle";
        case Effect::Doors: return "doors";
        case Effect::Brakes: return "brakes";
        case Effect::LampSwitch: return "switch";
        case Effect::TicketPunch: return "punch";
        case Effect::Penalty: return "penalty";
    }
    return "";
}

Samples synthesize(Effect effect)
{
    // Each at a loudness that sits with the others: the whistle and the
    // brakes loud, the small clicks of the hands quieter.
    switch (effect) {
        case Effect::Whistle: return toSamples(whistle(), 0.7);
        case Effect::Doors: return toSamples(doors(), 0.6);
        case Effect::Brakes: return toSamples(brakes(), 0.6);
        case Effect::LampSwitch: return toSamples(lampSwitch(), 0.45);
        case Effect::TicketPunch: return toSamples(ticketPunch(), 0.5);
        case Effect::Penalty: return toSamples(penalty(), 0.5);
    }
    return {};
}

} // namespace sound
