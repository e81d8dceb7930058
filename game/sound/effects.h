#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// The game's own sound effects, made here from sound synthesis: no
// recording of anything.
enum class Effect {
    Whistle, // the dispatcher's pea whistle at "Odjezd"
    Doors, // the doors' warning beeps, then their closing
    Brakes, // the brakes squealing to a stop at a station
    LampSwitch, // the tail lamps' switch, on or off
    TicketPunch, // the conductor's punch through a ticket
    Penalty, // a short low tone for a penalty point
};

constexpr int kEffectCount = 6;
constexpr int kSampleRate = 44100;

// The name scripts and the log use: "whistle", "doors", "brakes",
// "switch", "punch", "penalty".
std::string effectName(Effect effect);

// Mono 16-bit samples at kSampleRate.
struct Samples {
    int rate = kSampleRate;
    std::vector<std::int16_t> data;
    double seconds() const { return static_cast<double>(data.size()) / rate; }
};

// The effect's waveform, the same on every call.
Samples synthesize(Effect effect);

} // namespace sound
