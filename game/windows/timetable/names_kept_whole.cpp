/*
 * Collects the non-empty station names from the outbound stops of every route and hands the list,
 * repeats included, to forms::keepNamesWhole in one call.
 */
#include "windows/timetable/names_kept_whole.h"

#include <QStringList>

#include "routes/route_catalogue.h"
#include "windows/forms/no_break.h"

namespace routes {

void keepStationNamesWhole()
{
    QStringList names;
    for (int line = 1; line <= kRouteCount; ++line)
        for (const RouteStop& stop : route(line).outbound)
            if (!stop.station.empty())
                names << QString::fromStdString(stop.station);
    forms::keepNamesWhole(names);
}

} // namespace routes
