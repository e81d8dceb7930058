#pragma once

#include <array>

#include "core/player_text.h"

namespace career {

// The conductor's rank at a level, earned by full rides and their points
// net of penalty there; once earned, never lost.
enum class Rank {
    Candidate, // "Čekatel"
    Conductor, // "Průvodčí"
    SeniorConductor, // "Vedoucí průvodčí"
    TrainManager, // "Vlakvedoucí"
};

// What a rank asks: this many full rides at the level, and their net
// points (a ride's count when above zero) adding up to at least this.
struct RankStep {
    Rank rank;
    int fullRides;
    int netPoints;
};

// The ranks from the lowest, the one table the record and the guide read.
const std::array<RankStep, 4>& rankSteps();

// The highest rank these full rides and net points earn.
Rank rankFor(int fullRides, int netPoints);

core::PlayerText rankName(Rank rank);

} // namespace career
