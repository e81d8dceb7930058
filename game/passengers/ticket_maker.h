#pragma once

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

// The price a ticket shows by the fare of the day it was bought: from the
// day of a fare change on, the new one.
int priceOnTheDay(const Ticket& ticket, const DayRules& rules);

} // namespace passengers
