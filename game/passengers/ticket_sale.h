#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/player_text.h"
#include "core/random.h"
#include "passengers/fare_table.h"
#include "passengers/ride_facts.h"
#include "passengers/ticket.h"

namespace passengers {

// What a passenger travelling at a reduced fare is entitled to; a written
// ticket names one category for all its persons.
enum class FareCategory {
    Full, // Obyčejné
    Child, // Dítě
    Pupil, // Žák (a pupil or student)
};
constexpr int kFareCategories = 3;

// The discount of a category in per cent, and its name as the ticket
// prints it (under the context "passengers::Printed").
int categoryDiscount(FareCategory category);
const char* categoryName(FareCategory category);

// The share of boarding passengers without a ticket the settings offer,
// in per cent, and the one a new game starts with.
constexpr int kMostTicketless = 50;
constexpr int kDefaultTicketless = 2;

// The Timers window's code for a seat whose passenger waits to buy a
// ticket, beside the stage codes of those who hold one.
constexpr const char* kTicketlessCode = "Bez";

// A stop has its ticket office open unless it is a halt (its name ends in
// "zast.") or a small station: one where no other line stops and the line
// neither begins nor ends.
bool hasTicketOffice(const RideFacts& facts, int stop);

// Of the passengers boarding at a stop, the share in per mille who come
// without a ticket: the settings' share (in per cent) at a stop without a
// ticket office, a quarter of it where the office was open. Nobody boarding
// at the ride's last stop or after it needs one.
int ticketlessShare(const RideFacts& facts, int stop, int settingsShare);

// What a passenger who boarded without a ticket asks the conductor for:
// a ticket from where he boarded to a stop ahead, for one or two persons,
// in a class, at the fare he is entitled to. Boarding where the ticket
// office was open, he owes the surcharge too.
struct TicketRequest {
    int from = 0; // the boarding stop
    int to = 0; // the destination, a stop after from
    int persons = 1;
    FareCategory category = FareCategory::Full;
    int travelClass = 2;
    bool surcharge = false;
    friend bool operator==(const TicketRequest&, const TicketRequest&) = default;
};

// A passenger's request at a stop before the ride's last one.
TicketRequest makeRequest(core::Random& random, const RideFacts& facts, int boardingStop);

// What he says, in one line ("Do stanice Doksy, jednou, prosím. Jsem
// student."): the destination, the persons, the class when it is the
// first, and what entitles him to a discount. The surcharge he does not
// mention: the conductor knows where he boarded.
core::PlayerText requestLine(const TicketRequest& request, const RideFacts& facts);

// What the conductor writes on the ticket; no destination (-1) until he
// writes one.
struct WrittenTicket {
    int to = -1;
    int persons = 1;
    FareCategory category = FareCategory::Full;
    int travelClass = 2;
    bool surcharge = false;
    friend bool operator==(const WrittenTicket&, const WrittenTicket&) = default;
};

// The persons a written ticket may name.
constexpr int kMostPersons = 4;

// The stops a ticket can be written to: those after the boarding stop, up
// to the ride's last.
std::vector<int> destinations(const RideFacts& facts, const TicketRequest& request);

// The fare of what is written, as the fare table prices it; none without a
// destination among destinations().
std::optional<Fare> saleFare(const WrittenTicket& written, const TicketRequest& request, const RideFacts& facts);
std::optional<int> salePrice(const WrittenTicket& written, const TicketRequest& request, const RideFacts& facts);

// The sale checked against the request: right when everything written is
// what was asked and is owed; else the line says the first thing wrong.
struct SaleVerdict {
    bool right = false;
    core::PlayerText line;
};
SaleVerdict checkSale(const WrittenTicket& written, const TicketRequest& request, const RideFacts& facts);

// The written ticket the passenger holds after the sale ("Psaná jízdenka
// vydaná ve vlaku"), valid from now to tomorrow morning; number tells the
// conductor's tickets apart.
Ticket issuedTicket(const WrittenTicket& written, const TicketRequest& request, const RideFacts& facts,
                    core::Minute now, int number);

} // namespace passengers
