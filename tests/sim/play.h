#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sim/invariants.h"
#include "sim/session.h"
#include "sim/step.h"

namespace sim {

// A played session: its start, every step tried, whether the windows took
// it and the virtual time after it, and the first broken invariant.
struct Outcome {
    Start start;
    std::vector<Step> steps;
    std::vector<bool> applied;
    std::vector<core::Millis> times;
    std::optional<Breach> breach;
    int failedStep = -1; // index into steps

    bool failed() const { return breach.has_value(); }
};

// Told of every step as it is made, for a verbose replay.
using Watch = std::function<void(int index, const Step& step, bool applied, core::Millis at)>;

// Shown the game after every step, for a verbose replay.
using Look = std::function<void(const play::Game& game)>;

// The random player's session of one seed, checked after every step; it
// stops at the first broken invariant.
Outcome playSeed(std::uint64_t seed, const Watch& watch = {}, const Look& look = {});

// The same checks over a given list of steps.
Outcome replaySteps(const Start& start, const std::vector<Step>& steps, const Watch& watch = {});

// The state a replay shows after each step: the ride, the score, the
// passenger machinery and the seats taken.
std::string stateLine(const play::Game& game);

} // namespace sim
