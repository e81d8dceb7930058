#pragma once

#include <optional>
#include <string>
#include <vector>

namespace routes {

// One row of a route's list: the station and its offset, the whole minutes
// after the departure from the first station of its leg. A route may hold
// an empty row (no station, no offset) between two legs.
struct RouteStop {
    std::string station;
    std::optional<int> offset;
};

enum class Direction {
    Tam,
    Zpet
};

struct Route {
    int number = 0;
    std::string caption;
    std::vector<RouteStop> outbound;
};

constexpr int kRouteCount = 10;

// The ten built-in lines, numbered 1 .. 10 as the selection list shows them.
const Route& route(int number);

// The list of a route for a direction. The return list runs every leg of
// the outbound list backwards, legs in reverse order, each leg's offsets
// counted anew from its own first row, so that every section between two
// stations takes as long in both directions.
std::vector<RouteStop> routeList(int number, Direction direction);

} // namespace routes
