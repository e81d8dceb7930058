#pragma once

#include "passengers/ride_facts.h"
#include "play/facts_for_tickets.h"
#include "ride/ride_plan.h"
#include "routes/route_selection.h"
#include "routes/timetable.h"

// The facts of a ride over the whole line in a direction, or the stretch of
// it between its second and last-but-one rows, as a ride plan holds them.
inline passengers::RideFacts lineFacts(int line, routes::Direction d, bool middle = false)
{
    routes::Timetable timetable;
    routes::RouteSelection selection(timetable);
    selection.chooseRoute(line);
    selection.chooseDirection(d);
    ride::Plan plan;
    int last = 1;
    for (int n = 1; n <= routes::kRows; ++n) {
        plan.stations[static_cast<std::size_t>(n)] = timetable.row(n).station;
        if (!timetable.row(n).station.empty())
            last = n;
    }
    plan.fromRow = middle ? 2 : 1;
    plan.toRow = middle ? last - 1 : last;
    return play::rideFacts(timetable, plan, line);
}
