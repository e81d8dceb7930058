/*
 * The thresholds of the ranks live in one table, which rankFor scans to turn a count of full rides
 * and points into a rank.
 */
#include "career/rank.h"

TEXT_CONTEXT("career::Rank");

namespace career {

const std::array<RankStep, 4>& rankSteps()
{
    static const std::array<RankStep, 4> steps = {{
        {Rank::Candidate, 0, 0},
        {Rank::Conductor, 5, 100},
        {Rank::SeniorConductor, 20, 500},
        {Rank::TrainManager, 50, 1500},
    }};
    return steps;
}

Rank rankFor(int fullRides, int netPoints)
{
    Rank earned = Rank::Candidate;
    // The loop does not stop at a match, so the last step met wins and the table must stay in
    // rising order. 25 rides with 300 points give Conductor, as SeniorConductor also asks for 500
    // points.
    for (const RankStep& step : rankSteps())
        if (fullRides >= step.fullRides && netPoints >= step.netPoints)
            earned = step.rank;
    return earned;
}

core::PlayerText rankName(Rank rank)
{
    switch (rank) {
        case Rank::Candidate: return PLAYER_TEXT("Čekatel");
        case Rank::Conductor: return PLAYER_TEXT("Průvodčí");
        case Rank::SeniorConductor: return PLAYER_TEXT("Vedoucí průvodčí");
        case Rank::TrainManager: return PLAYER_TEXT("Vlakvedoucí");
    }
    return PLAYER_TEXT("Čekatel");
}

} // namespace career
