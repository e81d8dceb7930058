#pragma once

#include <optional>
#include <string>

#include "core/date.h"
#include "passengers/ticket_kinds.h"

namespace passengers {

// The one thing wrong with an invalid ticket, as it was made; a valid one
// has none.
enum class TicketFlaw {
    None,
    Expired, // its validity ended before today
    NotYetValid, // its validity begins days from now
    PastDestination, // the train has passed its to station
    OtherLine, // its stations are of another line
    WrongDistance, // its km (and the price for them) are not the timetable's
    // Flaws only the day's bulletin makes:
    BusStretch, // its whole journey lies where the replacement bus runs
    KindRefused, // its kind is not accepted on this line today
    SummerTicket, // a summer ticket outside July and August
    ZtpSurcharge, // written without the surcharge, its holder no ZTP, ZTP/P
    FareChange, // bought today at the fare that held until yesterday
};

// The game's own railway, whose initials head every ticket: those bought
// at a booking office and those the conductor writes on the train.
inline constexpr const char* kCarrier = "KSŽ";

// What a passenger's ticket shows, as the booking office printed it. A pass
// (Režijka, Junior pas, Junior pas - ISIC, Senior pas) has no stations, km or
// persons: only its holder and validity.
struct Ticket {
    TicketKind kind = TicketKind::Single;
    int stage = 0; // the rotation's stage the passenger boarded under
    std::string carrier;
    std::string office; // the issuing station
    std::string number;
    int persons = 1;
    int travelClass = 2;
    std::optional<int> km;
    std::string from;
    std::string to;
    std::string via;
    core::Minute validFrom = 0;
    core::Minute validTo = 0;
    int discount = 0; // per cent
    std::string category;
    int price = 0; // whole crowns
    // A written ticket's surcharge: boarding where the ticket office was open.
    bool surcharge = false;
    TicketFlaw flaw = TicketFlaw::None;

    bool isPass() const { return passengers::isPass(kind); }
};

// The fare category of a summer ticket, and whether a category is a ZTP or
// ZTP/P pass holder's.
inline constexpr const char* kSummerCategory = "Letní";
inline bool isZtp(const std::string& category) { return category == "ZTP" || category == "ZTP/P"; }

// The kind as the ticket prints it.
const char* printedKind(TicketKind kind);

// The stable word of a flaw in the journal ("none", "expired" ...).
const char* flawWord(TicketFlaw flaw);

} // namespace passengers
