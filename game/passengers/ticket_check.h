#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player_text.h"
#include "passengers/ride_facts.h"
#include "passengers/ticket.h"

namespace passengers {

// What the conductor compares a ticket with.
enum class TicketCheck {
    Validity, // today and now lie inside its validity
    Section, // its stations are this line's and the train runs between them
    Distance, // its km are the timetable's between them, its price the fare for those
    Bulletin, // the day's bulletin takes it (bulletinFlaw says by which rule)
};

// The rule of the day's bulletin a ticket fails, if any (a flaw of the
// bulletin's families, BusStretch ... FareChange).
std::optional<TicketFlaw> bulletinFlaw(const Ticket& ticket, const RideFacts& facts, const TrainNow& train);

// The checks a ticket fails against the ride as it is now; none for a
// valid ticket. A pass is checked for its validity only; the distance only
// where both stations are this line's.
std::vector<TicketCheck> failedChecks(const Ticket& ticket, const RideFacts& facts, const TrainNow& train);

// Why the ticket is not valid, one short Czech sentence; empty when it is.
core::PlayerText ticketFault(const Ticket& ticket, const RideFacts& facts, const TrainNow& train);

// The conductor's judgement of a ticket (valid or not) against its fault
// (ticketFault): whether it was right, and the line the player reads about
// it. A right "invalid" says why; a wrong one says what was wrong, or that
// the ticket was in order.
struct Verdict {
    bool right = false;
    core::PlayerText line;
};
Verdict judge(const core::PlayerText& fault, bool judgedValid);

} // namespace passengers
