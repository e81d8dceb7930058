#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

// A career of the random player: one ride a day for a run of days at one
// level, played by a careful conductor who judges every ticket by what a
// player can read (the ticket, the timetable and the bulletin in force),
// does every duty and sells every passenger the ticket he asks for.
struct CareerOutcome {
    std::uint64_t seed = 0;
    int days = 0;
    std::string level; // the level's stable word
    int rides = 0;
    int judged = 0;
    int decidedByBulletin = 0;
    std::map<std::string, int> bulletinFlaws; // by flaw word
    int goalsMet = 0;
    std::vector<std::string> bulletins; // each day's bulletin, as shown
    std::vector<std::string> goals; // each ride's goal code
    // The rank at the career's level after each day's ride, as the
    // conductor's record reads it from what the ride kept.
    std::vector<int> ranks;
    // What broke: an invariant and the day, empty when nothing did.
    std::vector<std::string> breaches;
};

// The career of a seed: its level and first day are the seed's, each day
// the next calendar day, the ride drawn from the seed and the day.
CareerOutcome playCareer(std::uint64_t seed, int days);

} // namespace sim
