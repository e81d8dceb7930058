#include "routes/route_selection.h"

#include "routes/station_names.h"

namespace routes {

void RouteSelection::chooseRoute(int number)
{
    route_ = number;
    startEnabled_ = true;
    direction_ = Direction::Tam;
    showList(true);
    for (int n = 1; n <= kRows; ++n)
        timetable_.row(n).departure.reset();
}

void RouteSelection::chooseDirection(Direction d)
{
    direction_ = d;
    if (route_ != 0)
        showList(false);
}

void RouteSelection::reset()
{
    route_ = 0;
    startEnabled_ = false;
    for (int n = 1; n <= kRows; ++n)
        timetable_.row(n) = {};
}

// Writes the list of the chosen line and direction into rows 1 .. L and its
// ends into the section fields; rows past L are emptied only on a line
// click (both directions have the same length).
void RouteSelection::showList(bool clearRest)
{
    const std::vector<RouteStop> list = routeList(route_, direction_);
    const int length = static_cast<int>(list.size());
    for (int n = 1; n <= kRows; ++n) {
        TimetableRow& row = timetable_.row(n);
        if (n <= length) {
            row.offset = list[static_cast<std::size_t>(n - 1)].offset;
            row.station = list[static_cast<std::size_t>(n - 1)].station;
        } else if (clearRest) {
            row.offset.reset();
            row.station.clear();
        }
    }
    from_ = list.front().station;
    to_ = list.back().station;
}

void RouteSelection::takeTimetableSpelling()
{
    if (const auto from = stationTyped(timetable_, from_))
        from_ = *from;
    if (const auto to = stationTyped(timetable_, to_))
        to_ = *to;
}

} // namespace routes
