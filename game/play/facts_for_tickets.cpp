#include "play/facts_for_tickets.h"

#include <algorithm>

#include "routes/route_catalogue.h"

namespace play {

namespace {

// A list's stations with their km: within a leg the offsets, a leg after
// an empty row timed on from the station before the gap, which both legs
// share and which counts once.
template <class Row> std::vector<passengers::LineStop> stopsOf(const std::vector<Row>& rows)
{
    std::vector<passengers::LineStop> stops;
    int legStart = 0;
    bool newLeg = false;
    for (const Row& row : rows) {
        if (row.station.empty() || !row.offset) {
            newLeg = true;
            continue;
        }
        if (newLeg && !stops.empty()) {
            legStart = stops.back().km;
            stops.back().junction = true; // the line turns here
        }
        newLeg = false;
        if (!stops.empty() && stops.back().station == row.station)
            continue;
        stops.push_back({row.station, legStart + *row.offset, false});
    }
    return stops;
}

bool onLine(const std::vector<passengers::LineStop>& stops, const std::string& station)
{
    return std::any_of(stops.begin(), stops.end(), [&](const auto& s) { return s.station == station; });
}

} // namespace

passengers::RideFacts rideFacts(const routes::Timetable& timetable, const ride::Plan& plan, int line)
{
    passengers::RideFacts facts;
    facts.line = line;
    std::vector<routes::TimetableRow> rows;
    for (int n = 1; n <= routes::kRows; ++n)
        rows.push_back(timetable.row(n));
    facts.stops = stopsOf(rows);
    for (int other = 1; other <= routes::kRouteCount; ++other) {
        if (other != line)
            facts.otherLines.push_back(stopsOf(routes::route(other).outbound));
    }
    // A station another line stops at too is a junction.
    for (passengers::LineStop& stop : facts.stops) {
        for (const auto& other : facts.otherLines)
            stop.junction = stop.junction || onLine(other, stop.station);
    }
    const auto stopOfRow = [&](int row) {
        return row > 0 ? std::max(0, facts.stopOf(plan.stations.at(static_cast<std::size_t>(row)))) : 0;
    };
    facts.firstStop = stopOfRow(plan.fromRow);
    facts.lastStop = stopOfRow(plan.toRow);
    return facts;
}

int trainStop(const passengers::RideFacts& facts, const ride::Ride& ride)
{
    const int stop = std::max(0, facts.stopOf(ride.station()));
    return ride.standsAtStation() ? stop : std::max(0, stop - 1);
}

} // namespace play
