#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/player_text.h"
#include "routes/timetable.h"

namespace routes {

// The departure times of a ride from the from station to the to station,
// computed from the typed hour and minute and the rows' offsets.
struct DepartureTimes {
    int fromRow = 0; // the row the ride starts at
    int toRow = 0; // its end station
    // Minutes after the departure from the from station, per row 1 .. 21;
    // only rows from .. to that have an offset.
    std::array<std::optional<int>, kRows + 1> minutesAfterStart {};
    // The typed departure as minutes after midnight.
    int startMinuteOfDay = 0;
};

// Either the times, or the Czech text that says why the ride cannot start.
struct DepartureResult {
    std::optional<DepartureTimes> times;
    core::PlayerText refusal;
};

// Checks the departure hour (0 .. 23) and minute (0 .. 59), one or two
// digits each, and the section: the from field must name a station of the
// rows, the to field a station after it. Spaces around each text are
// ignored. The offsets count from the first row of their leg; a leg after an
// empty row is timed on from the last station before the gap, so a line of
// two legs runs through.
DepartureResult computeDepartures(const Timetable& rows, const std::string& from, const std::string& to,
                                  const std::string& hour, const std::string& minute);

// A departure time as the clock writes it: hour without a leading zero,
// two-digit minutes, past midnight from 0:00 again.
std::string departureText(int minuteOfDay);

// Writes the times into the Odj column: rows before the from station and
// after the to station show no time.
void writeDepartures(Timetable& rows, const DepartureTimes& times);

} // namespace routes
