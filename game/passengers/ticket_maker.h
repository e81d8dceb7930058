#pragma once

#include <vector>

#include "core/random.h"
#include "passengers/ride_facts.h"
#include "passengers/ticket.h"

namespace passengers {

// The ticket of a passenger boarding at a stop under a rotation stage: a
// valid one for a stage of the column "Správných", one with exactly one
// flaw for a stage of the column "Špatných". A valid ticket stays valid
// for the rest of the ride, also over midnight; an invalid one stays
// invalid.
Ticket makeTicket(core::Random& random, int stage, const RideFacts& facts, int boardingStop, core::Minute now);

// The stations of each other line that this line does not stop at, for the
// lines with two or more of them (enough for a ticket of that line): the
// same for every passenger of a ride, so worked out once when it starts.
using ForeignLines = std::vector<std::vector<LineStop>>;
ForeignLines foreignLines(const RideFacts& facts);
// The same ticket, with the ride's foreign lines worked out already.
Ticket makeTicket(core::Random& random, int stage, const RideFacts& facts, const ForeignLines& foreign,
                  int boardingStop, core::Minute now);

// The price a ticket shows by the fare of the day it was bought: from the
// day of a fare change on, the new one.
int priceOnTheDay(const Ticket& ticket, const DayRules& rules);

} // namespace passengers
