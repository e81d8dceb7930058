#pragma once

#include <string>
#include <vector>

#include "core/date.h"

namespace passengers {

// A station of a line and its kilometre, counted from the line's first
// station in the direction the list runs.
struct LineStop {
    std::string station;
    int km = 0;
    // Other lines stop here too (or the line turns here): a ticket that
    // passes it names it as its "via".
    bool junction = false;
};

// What a ticket is made for and checked against, handed to the passengers
// when a ride starts: the line in the ride's direction, stop by stop, the
// ride's first and last stop, and the stations of the other lines (for
// tickets bought for another line).
struct RideFacts {
    int line = 0;
    std::vector<LineStop> stops;
    int firstStop = 0;
    int lastStop = 0;
    std::vector<std::vector<LineStop>> otherLines;

    // The index of a station among the stops, or -1.
    int stopOf(const std::string& station) const
    {
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (stops[i].station == station)
                return static_cast<int>(i);
        }
        return -1;
    }
};

// Where the train is when a ticket is looked at: the stop it stands at or
// last left, and now.
struct TrainNow {
    int stop = 0;
    core::Minute now = 0;
};

} // namespace passengers
