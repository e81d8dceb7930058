#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/ride_terms.h"
#include "core/date.h"

namespace career {

// One ticket judged in a ride: its kind's code ("St", "Zp" ...), the stable
// word of its flaw ("none", "expired" ... "fare_change") and whether the
// conductor judged it right.
struct JudgementDigest {
    std::string ticketKind;
    std::string flaw;
    bool right = false;
    bool operator==(const JudgementDigest&) const = default;
};

// What the conductor's record needs of one ride, as the journal kept it.
struct RideDigest {
    core::Day day = 0; // the day of the timetabled departure
    int line = 0; // 1 .. 10
    RideTerms terms;
    bool fullRide = false; // the shift was closed at the end station
    int points = 0;
    int penalty = 0;
    std::int64_t dutyMs = 0; // from the departure to the last station reached, at most a day
    bool pastMidnight = false; // its last station reached after the midnight of its day
    std::optional<bool> goalMet; // none: no goal, or the ride did not end
    std::vector<JudgementDigest> judgements; // in the order judged
    int net() const { return points - penalty; }
};

} // namespace career
