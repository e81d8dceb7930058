/*
 * Runs one ticket sale at a time: open() copies the passenger's request and starts a blank ticket,
 * the type and choose methods fill it in, and sell() prices it, checks it against the request and
 * hands it to the seat. Filling in and selling first ask openSeat(), so a passenger who has gone
 * or been replaced ends the sale without a call to close(). The ride's facts are fetched through a
 * hook when needed, not kept between calls.
 */
#include "passengers/ticket_selling.h"

#include "routes/station_names.h"

TEXT_CONTEXT("play::Sale");

namespace passengers {

TicketSelling::TicketSelling(passengers::Seats& seats, score::ScoreBoard& score, Hooks hooks)
    : seats_(seats),
      score_(score),
      hooks_(std::move(hooks))
{ }

std::optional<int> TicketSelling::openSeat() const
{
    // Seats count from 1, so 0 means nobody is served. The passenger is compared too, because the
    // seat may since have gone to somebody else, who must not get the ticket begun for the one
    // before.
    if (seat_ == 0 || !seats_.taken(seat_) || seats_.passenger(seat_) != passenger_ || !seats_.wantsTicket(seat_))
        return std::nullopt;
    return seat_;
}

void TicketSelling::open(int seat)
{
    if (seat < 1 || seat > passengers::kSeats || !seats_.taken(seat) || !seats_.wantsTicket(seat))
        return;
    if (seat == seat_ && openSeat())
        return; // the ticket in hand stays as written
    seat_ = seat;
    passenger_ = seats_.passenger(seat);
    request_ = seats_.request(seat);
    written_ = {};
    destinationText_.clear();
}

std::vector<std::string> TicketSelling::destinationNames() const
{
    std::vector<std::string> names;
    if (!openSeat())
        return names;
    const passengers::RideFacts facts = hooks_.facts();
    for (int stop : passengers::destinations(facts, request_))
        names.push_back(facts.stops.at(static_cast<std::size_t>(stop)).station);
    return names;
}

void TicketSelling::typeDestination(const std::string& text)
{
    if (!openSeat())
        return;
    destinationText_ = text;
    // The old destination is dropped first, so text that matches no stop ahead leaves -1 and the
    // ticket has no price. The loop runs on after a match: of two destinations with the same
    // folded name, the later in the list is written.
    written_.to = -1;
    const std::string typed = routes::foldedName(text);
    if (typed.empty())
        return;
    const passengers::RideFacts facts = hooks_.facts();
    for (int stop : passengers::destinations(facts, request_)) {
        if (routes::foldedName(facts.stops.at(static_cast<std::size_t>(stop)).station) == typed)
            written_.to = stop;
    }
}

void TicketSelling::choosePersons(int persons)
{
    // A number out of range is ignored and the earlier choice stays: with 2 written, asking for 0
    // leaves 2.
    if (openSeat() && persons >= 1 && persons <= passengers::kMostPersons)
        written_.persons = persons;
}

void TicketSelling::chooseCategory(passengers::FareCategory category)
{
    if (openSeat())
        written_.category = category;
}

void TicketSelling::chooseClass(int travelClass)
{
    if (openSeat() && (travelClass == 1 || travelClass == 2))
        written_.travelClass = travelClass;
}

void TicketSelling::chooseSurcharge(bool surcharge)
{
    if (openSeat())
        written_.surcharge = surcharge;
}

std::optional<int> TicketSelling::price() const
{
    if (!openSeat())
        return std::nullopt;
    return passengers::salePrice(written_, request_, hooks_.facts());
}

core::PlayerText TicketSelling::whyNotSold() const
{
    if (!openSeat() || price())
        return {};
    if (routes::foldedName(destinationText_).empty())
        return PLAYER_TEXT("Napište cílovou stanici do pole „Do“.");
    const passengers::RideFacts facts = hooks_.facts();
    for (int stop : passengers::destinations(facts, request_)) {
        if (routes::offersStation(facts.stops.at(static_cast<std::size_t>(stop)).station, destinationText_))
            return PLAYER_TEXT("Dopište cílovou stanici, nebo ji vyberte ze seznamu.");
    }
    return PLAYER_TEXT("Stanici „%1“ tato jízda nezná.").with({destinationText_});
}

void TicketSelling::sell()
{
    const auto seat = openSeat();
    if (!seat)
        return;
    const passengers::RideFacts facts = hooks_.facts();
    const auto paid = passengers::salePrice(written_, request_, facts);
    if (!paid)
        return;
    const passengers::SaleVerdict verdict = passengers::checkSale(written_, request_, facts);
    // The number rises only past both early returns, so an attempt that sells nothing uses none
    // up; the first ticket gets 1.
    seats_.sell(*seat, passengers::issuedTicket(written_, request_, facts, hooks_.now(), ++issued_));
    // Cleared before the hooks run, so one that asks openSeat() finds nobody being served.
    seat_ = 0;
    score_.ticketSold(*paid, verdict.right);
    if (hooks_.sold)
        hooks_.sold();
    if (hooks_.verdict)
        hooks_.verdict(verdict.right, verdict.line);
    if (verdict.right)
        score_.award(score::ScoreReason::TicketSold);
    else
        score_.charge(score::ScoreReason::TicketSoldWrong);
}

void TicketSelling::passengerLeftUnserved()
{
    // Needs no open seat: the passenger who left may never have been served.
    score_.passengerUnserved();
    if (hooks_.verdict)
        hooks_.verdict(false, PLAYER_TEXT("Cestující vystoupil bez jízdenky."));
    score_.charge(score::ScoreReason::PassengerUnserved);
}

} // namespace passengers
