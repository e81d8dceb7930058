/*
 * Fixes a ride's stations, stops and due times from the timetable and the departure.
 */
#include "ride/ride_plan.h"

namespace ride {

Plan planRide(const routes::Timetable& timetable, const routes::DepartureTimes& times, core::Millis departure)
{
    Plan plan;
    plan.fromRow = times.fromRow;
    plan.toRow = times.toRow;
    for (int n = 1; n <= routes::kRows; ++n) {
        const auto i = static_cast<std::size_t>(n);
        plan.stations[i] = timetable.row(n).station;
        plan.stop[i] = n;
        // The earliest row with the same station names the stop: if rows 5 and 6 match, both get
        // 5.
        for (int first = 1; first < n; ++first) {
            if (timetable.row(first).station == plan.stations[i]) {
                plan.stop[i] = first;
                break;
            }
        }
        // A row without minutes keeps no due time.
        if (const auto after = times.minutesAfterStart[i])
            plan.due[i] = departure + *after * 60000LL;
    }
    return plan;
}

} // namespace ride
