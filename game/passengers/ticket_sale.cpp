/*
 * Handles tickets sold on the train: works out how often a boarding passenger has none, draws what
 * that passenger wants, then judges and issues what the conductor writes. A TicketRequest holds
 * the wish and a WrittenTicket the conductor's entries; checkSale compares the two field by field,
 * while issuedTicket copies the entries even where they differ from the wish. Both take the price
 * from salePrice, which builds on saleFare, so the amount told and the amount on the ticket agree.
 * canWrite sets the same limit for the destinations offered, the fare and the printed section.
 */
#include "passengers/ticket_sale.h"

#include <algorithm>
#include <cstdlib>

TEXT_CONTEXT("passengers::Sale");

namespace passengers {

namespace {

// at() checks the range, so a stop outside the list throws; a negative one becomes a huge index
// and throws too.
const LineStop& stopAt(const RideFacts& facts, int stop) { return facts.stops.at(static_cast<std::size_t>(stop)); }

bool isHalt(const std::string& station)
{
    static const std::string halt = "zast.";
    // The length test comes first because sizes are unsigned: for a name shorter than the suffix
    // the subtraction would wrap round.
    return station.size() >= halt.size() && station.compare(station.size() - halt.size(), halt.size(), halt) == 0;
}

bool canWrite(const RideFacts& facts, const TicketRequest& request, int to)
{
    return to > request.from && to <= facts.lastStop && to < static_cast<int>(facts.stops.size());
}

core::PlayerText saleLine(core::PlayerText text, std::vector<std::string> args = {})
{
    return text.with(std::move(args));
}

// The first junction strictly between two stops, which the ticket names.
std::string viaOf(const RideFacts& facts, int a, int b)
{
    // Both ends are left out and either order works: stops 3 and 6 look at 4 and 5, neighbours at
    // none.
    for (int i = std::min(a, b) + 1; i < std::max(a, b); ++i) {
        if (stopAt(facts, i).junction)
            return stopAt(facts, i).station;
    }
    return {};
}

} // namespace

int categoryDiscount(FareCategory category) { return category == FareCategory::Full ? 0 : 50; }

const char* categoryName(FareCategory category)
{
    switch (category) {
        case FareCategory::Full: return PLAYER_TEXT_NOOP_IN("passengers::Printed", "Obyčejné");
        case FareCategory::Child: return PLAYER_TEXT_NOOP_IN("passengers::Printed", "Dítě");
        case FareCategory::Pupil: return PLAYER_TEXT_NOOP_IN("passengers::Printed", "Žák");
    }
    return "";
}

// Judged by the stop's name and place: a halt has no office even at an end of the line, as that
// test comes first; otherwise a junction or either end has one.
bool hasTicketOffice(const RideFacts& facts, int stop)
{
    if (stop < 0 || stop >= static_cast<int>(facts.stops.size()))
        return false;
    const LineStop& s = stopAt(facts, stop);
    if (isHalt(s.station))
        return false;
    return s.junction || stop == 0 || stop + 1 == static_cast<int>(facts.stops.size());
}

int ticketlessShare(const RideFacts& facts, int stop, int settingsShare)
{
    if (settingsShare <= 0 || stop < 0 || stop >= facts.lastStop)
        return 0;
    // Counting per mille keeps the quartered share fine enough: 10 percent, if the cap allows it,
    // gives 100, or 25 where there is an office.
    const int perMille = 10 * std::min(settingsShare, kMostTicketless);
    return hasTicketOffice(facts, stop) ? perMille / 4 : perMille;
}

TicketRequest makeRequest(core::Random& random, const RideFacts& facts, int boardingStop)
{
    TicketRequest r;
    r.from = boardingStop;
    // The max keeps the range from turning upside down when boarding at lastStop; the stop drawn
    // then lies past it and canWrite refuses it.
    r.to = random.between(boardingStop + 1, std::max(boardingStop + 1, facts.lastStop));
    r.persons = random.between(1, 5) == 1 ? 2 : 1;
    const int who = random.between(1, 10);
    r.category = who <= 6 ? FareCategory::Full : who <= 8 ? FareCategory::Pupil : FareCategory::Child;
    r.travelClass = random.between(1, 8) == 1 ? 1 : 2;
    // The surcharge is due from those who could have bought at an office before boarding.
    r.surcharge = hasTicketOffice(facts, boardingStop);
    return r;
}

std::vector<int> destinations(const RideFacts& facts, const TicketRequest& request)
{
    std::vector<int> out;
    for (int stop = request.from + 1; canWrite(facts, request, stop); ++stop)
        out.push_back(stop);
    return out;
}

std::optional<Fare> saleFare(const WrittenTicket& w, const TicketRequest& request, const RideFacts& facts)
{
    if (!canWrite(facts, request, w.to) || w.persons < 1 || w.persons > kMostPersons
        || (w.travelClass != 1 && w.travelClass != 2))
        return std::nullopt;
    Fare fare;
    fare.kind = TicketKind::Written;
    // The km may fall along the order of stops, so only the difference counts.
    fare.km = std::abs(stopAt(facts, w.to).km - stopAt(facts, request.from).km);
    fare.persons = w.persons;
    fare.travelClass = w.travelClass;
    fare.discount = categoryDiscount(w.category);
    fare.surcharge = w.surcharge;
    return fare;
}

std::optional<int> salePrice(const WrittenTicket& w, const TicketRequest& request, const RideFacts& facts)
{
    const auto fare = saleFare(w, request, facts);
    if (!fare)
        return std::nullopt;
    // The conductor writes today's fare, a new one where the bulletin says so.
    const int price = ticketPrice(*fare);
    // Adding 99 before the division rounds up to whole crowns: 41 with a rise of 10 is 45.1 and
    // becomes 46, while 40 becomes exactly 44.
    return facts.rules.fareRise ? (price * (100 + facts.rules.fareRise) + 99) / 100 : price;
}

SaleVerdict checkSale(const WrittenTicket& w, const TicketRequest& r, const RideFacts& facts)
{
    const auto price = salePrice(w, r, facts);
    const std::string from = stopAt(facts, r.from).station;
    // The first mismatch decides the answer, so the order of these tests matters. Past this one
    // the price is known to be set, which the last line relies on.
    if (!price || w.to != r.to)
        return {false, saleLine(PLAYER_TEXT("Cestující chtěl jízdenku do stanice %1."), {stopAt(facts, r.to).station})};
    if (w.persons != r.persons)
        return {false, PLAYER_TEXT_N("Cestující chtěl jízdenku pro %n osob.").count(r.persons)};
    if (w.category != r.category) {
        switch (r.category) {
            case FareCategory::Full: return {false, saleLine(PLAYER_TEXT("Cestující neměl nárok na slevu."))};
            case FareCategory::Child: return {false, saleLine(PLAYER_TEXT("Cestujícímu patřilo jízdné pro dítě."))};
            case FareCategory::Pupil: return {false, saleLine(PLAYER_TEXT("Cestujícímu patřilo jízdné pro žáka."))};
        }
    }
    if (w.travelClass != r.travelClass)
        return {false,
                r.travelClass == 1 ? saleLine(PLAYER_TEXT("Cestující chtěl jet první třídou."))
                                   : saleLine(PLAYER_TEXT("Cestující chtěl jet druhou třídou."))};
    if (w.surcharge != r.surcharge)
        return {false,
                r.surcharge ? saleLine(PLAYER_TEXT("Ve stanici %1 byla otevřená pokladna: patří se přirážka."), {from})
                            : saleLine(PLAYER_TEXT("Ve stanici %1 pokladna není: přirážka se neplatí."), {from})};
    return {true, saleLine(PLAYER_TEXT("Správně, jízdenka prodána za %1 Kč."), {std::to_string(*price)})};
}

Ticket issuedTicket(const WrittenTicket& w, const TicketRequest& r, const RideFacts& facts, core::Minute now,
                    int number)
{
    Ticket t;
    t.kind = TicketKind::Written;
    t.stage = 2 * kindIndex(TicketKind::Written); // the valid column of its kind
    t.carrier = kCarrier;
    t.office = PLAYER_TEXT_NOOP_IN("passengers::Printed", "Vlak");
    // Six digits for any number from 0 up: 0 gives 100000, 899999 gives 999999, and 900000 starts
    // again at 100000.
    const std::string digits = std::to_string(100000 + number % 900000);
    t.number = "VL  " + digits;
    t.persons = w.persons;
    t.travelClass = w.travelClass;
    t.from = stopAt(facts, r.from).station;
    if (canWrite(facts, r, w.to)) {
        t.to = stopAt(facts, w.to).station;
        t.km = std::abs(stopAt(facts, w.to).km - stopAt(facts, r.from).km);
        t.via = viaOf(facts, r.from, w.to);
    }
    t.validFrom = now;
    // Six in the morning of the next day: written at minute 1500, which is 1:00 on day 1, it ends
    // at 2 * 1440 + 360 = 3240.
    t.validTo = (now / core::kMinutesPerDay + 1) * core::kMinutesPerDay + 6 * 60;
    t.discount = categoryDiscount(w.category);
    t.category = categoryName(w.category);
    t.surcharge = w.surcharge;
    const auto price = salePrice(w, r, facts);
    t.price = price.value_or(0);
    return t;
}

} // namespace passengers
