#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/scheduler.h"
#include "routes/departure_times.h"
#include "routes/timetable.h"

namespace ride {

// What a ride runs by, fixed when it starts: the timetable's stations, the
// rows it starts and ends at, and when each row's event is due. Rows that
// hold one station (the end of one leg and the start of the next) are one
// stop.
struct Plan {
    int fromRow = 0;
    int toRow = 0;
    // Per row 1 .. 21 (index 0 unused): the station as the timetable showed
    // it, the stop it belongs to (the first row of that station), and when
    // its event is due on the ride clock's count, if it is in the section.
    std::array<std::string, routes::kRows + 1> stations {};
    std::array<int, routes::kRows + 1> stop {};
    std::array<std::optional<core::Millis>, routes::kRows + 1> due {};

    bool sameStop(int row, int other) const
    {
        return stop.at(static_cast<std::size_t>(row)) == stop.at(static_cast<std::size_t>(other));
    }
};

// The plan of a ride on these rows with these times, departing at
// `departure` on the ride clock's count.
Plan planRide(const routes::Timetable& timetable, const routes::DepartureTimes& times, core::Millis departure);

} // namespace ride
