#pragma once

#include <string>

#include "career/level.h"

namespace career {

// The terms a ride runs under, fixed when it starts: its level, whether it
// runs without hurry, the day's bulletin and the ride's goal, the last two
// as the stable codes the journal keeps (empty: none).
struct RideTerms {
    Level level = Level::Custom;
    bool relaxed = false; // "Bez spěchu": the dispatcher waits for the report
    std::string bulletin; // the rules in force, each a code, joined by ';'
    std::string goal; // the goal's code
    bool operator==(const RideTerms&) const = default;
};

} // namespace career
