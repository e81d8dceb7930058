#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/play.h"

namespace sim {

// A failing session cut down to the few steps that still break the same
// invariant.
struct Shrunk {
    Start start;
    std::vector<Step> steps;
    Breach breach;
    int replays = 0; // sessions played while shrinking
};

// Nothing when the seed's session breaks no invariant.
std::optional<Shrunk> shrink(std::uint64_t seed);

// The steps as a scenario script: head lines for the seed and the start
// time, then one command per step.
std::string scenarioText(const Shrunk& shrunk);

} // namespace sim
