#pragma once

#include "passengers/ride_facts.h"
#include "ride/ride.h"
#include "routes/timetable.h"

namespace play {

// What the passengers' tickets need of a ride on a line: the timetable's
// stations in the ride's direction with their km (a minute of the
// timetable is a kilometre of line), the ride's first and last stop, and
// the other lines' stations.
passengers::RideFacts rideFacts(const routes::Timetable& timetable, const ride::Plan& plan, int line);

// The stop the train stands at, or last left, during a ride.
int trainStop(const passengers::RideFacts& facts, const ride::Ride& ride);

} // namespace play
