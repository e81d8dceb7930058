/*
 * Puts the state of the game into sentences for a player who hears the screen instead of seeing
 * it. The functions read the game through a const reference, or take a ticket or price directly,
 * and build a fresh text at every call, so a sentence is only as current as the call. An empty
 * text means there is nothing to say. Longer readings are chained from short sentences with
 * followedBy(), and the functions for an opened ticket or sale put the seat in front of the
 * details.
 */
#include "play/spoken.h"

#include "core/date.h"
#include "core/text.h"
#include "passengers/seat.h"
#include "passengers/ticket.h"
#include "passengers/ticket_sale.h"
#include "play/conductor_card.h"
#include "play/game.h"
#include "walk/seat_reach.h"

TEXT_CONTEXT("play::Spoken");

namespace play {

namespace {

// A moment of a ticket's validity as it is said: "1. 6. 2026 8:00".
std::string spokenMoment(core::Minute m)
{
    // Whole days give the date and the remainder gives the time: 485 minutes into the day is 485 /
    // 60 = 8 and 485 % 60 = 5, said as "8:05". The hour is not padded.
    const core::Day day = m / core::kMinutesPerDay;
    const core::Minute inDay = m - day * core::kMinutesPerDay;
    const core::Date d = core::dateOf(day);
    return std::to_string(d.day) + ". " + std::to_string(d.month) + ". " + std::to_string(d.year) + " "
        + std::to_string(inDay / 60) + ":" + core::twoDigits(inDay % 60);
}

// A word the railway prints on a ticket, translated as the ticket shows it;
// it reads the ticket's own text, so it is said while the ticket lives.
core::PlayerText printed(const char* czech) { return core::PlayerText("passengers::Printed", czech); }

} // namespace

core::PlayerText seatSpoken(const Game& game, int seat)
{
    const std::string n = std::to_string(seat);
    const passengers::Seats& seats = game.seats();
    // The tests run from free seat to open business, so the last sentence is left for a passenger
    // who neither wants a ticket nor holds one out.
    if (!seats.taken(seat))
        return PLAYER_TEXT("Místo %1: volné").with({n});
    if (seats.wantsTicket(seat))
        return PLAYER_TEXT("Místo %1: cestující chce koupit jízdenku").with({n});
    if (seats.holdsOutTicket(seat))
        return PLAYER_TEXT("Místo %1: cestující drží jízdenku").with({n});
    return PLAYER_TEXT("Místo %1: cestující, jízdenka vyřízena").with({n});
}

bool seatInReach(const Game& game, int seat)
{
    // While the walk's timer runs no seat is in reach, not even one that shows from the wanted
    // position.
    return !game.walk().timer().running() && walk::showsSeat(game.walk().wantedPosition(), seat);
}

core::PlayerText seatPressSpoken(const Game& game, int seat)
{
    const passengers::Seats& seats = game.seats();
    // This comes before the reach test, so a free or finished seat far away stays silent instead
    // of sending the conductor there for nothing.
    if (!seats.taken(seat) || (!seats.holdsOutTicket(seat) && !seats.wantsTicket(seat)))
        return {};
    if (!seatInReach(game, seat))
        return PLAYER_TEXT("Průvodčí na toto místo nevidí: dojděte k němu.");
    if (seats.wantsTicket(seat))
        return PLAYER_TEXT("Stisknutím otevřete prodej jízdenky.");
    return PLAYER_TEXT("Stisknutím vezmete jízdenku ke kontrole.");
}

core::PlayerText conductorSpoken(const Game& game)
{
    const walk::Walk& w = game.walk();
    if (w.timer().running())
        return PLAYER_TEXT("Průvodčí jde vozem");
    int first = 0;
    int last = 0;
    for (int n = 1; n <= passengers::kSeats; ++n) {
        if (walk::showsSeat(w.wantedPosition(), n)) {
            // Seats count from 1, so 0 can stand for "none seen yet". first keeps the lowest seat
            // in view and last ends on the highest: with seats 5 to 8 in view they become 5 and 8.
            first = first ? first : n;
            last = n;
        }
    }
    core::PlayerText where;
    // Positions run from 0 to kPositions - 1. The two ends have their own sentences, and a
    // position between them is said with its number out of the last one.
    if (w.wantedPosition() == 0)
        where = PLAYER_TEXT("Průvodčí stojí u čela vozu.");
    else if (w.wantedPosition() == walk::kPositions - 1)
        where = PLAYER_TEXT("Průvodčí stojí na konci vozu.");
    else
        where = PLAYER_TEXT("Průvodčí stojí ve voze, na pozici %1 z %2.")
                    .with({std::to_string(w.wantedPosition()), std::to_string(walk::kPositions - 1)});
    if (!first)
        return where;
    return where.followedBy(PLAYER_TEXT("Vidí místa %1 až %2.").with({std::to_string(first), std::to_string(last)}));
}

core::PlayerText dutySpoken(const Game& game)
{
    const DutyFacts facts = dutyFacts(game);
    const core::PlayerText reason = dutyUnavailableReason(facts);
    // A reason why the button cannot be used goes first. When the game is not playable and there
    // is no reason, the empty reason is returned and nothing is said.
    if (!reason.empty() || !game.playable())
        return reason;
    // With no ride under way the step in the facts is not used; the button is then described as
    // lighting the lamps.
    switch (facts.riding ? facts.step : ride::DutyStep::LightLamps) {
        case ride::DutyStep::LightLamps: return PLAYER_TEXT("Stisknutím rozsvítíte koncová světla vlaku.");
        case ride::DutyStep::ReadyToDepart:
            // Seen at a glance in the empty order box; said here for who
            // cannot see it.
            if (facts.order != ride::Order::Depart)
                return PLAYER_TEXT("Výpravčí ještě nedal rozkaz Odjezd: ohlásit pohotovost teď znamená trestný bod.");
            return PLAYER_TEXT("Stisknutím ohlásíte výpravčímu, že vlak je pohotov k odjezdu.");
        case ride::DutyStep::LampsOut: return PLAYER_TEXT("Stisknutím zhasnete koncová světla vlaku.");
        case ride::DutyStep::CloseShift: return PLAYER_TEXT("Stisknutím uzavřete směnu a vrátíte se k nové jízdě.");
    }
    return {};
}

core::PlayerText orderSpoken(const Game& game)
{
    switch (game.ride().order()) {
        case ride::Order::None: return PLAYER_TEXT("Příkaz výpravčího: žádný");
        case ride::Order::Depart: return PLAYER_TEXT("Příkaz výpravčího: Odjezd");
        case ride::Order::RideOver: return PLAYER_TEXT("Příkaz výpravčího: Konec jízdy");
    }
    return {};
}

core::PlayerText clockSpoken(const Game& game)
{
    return PLAYER_TEXT("Hodiny: %1").with({core::clockText(game.rideClock().shownTimeOfDay())});
}

core::PlayerText stationSpoken(const Game& game)
{
    // A stop without a station name is said as a moving train, so the player never hears
    // "Stanice:" with nothing after it.
    if (!game.ride().standsAtStation() || game.ride().station().empty())
        return PLAYER_TEXT("Vlak jede, nestojí v žádné stanici");
    return PLAYER_TEXT("Stanice: %1").with({game.ride().station()});
}

core::PlayerText judgementLine(const Game& game)
{
    const passengers::TicketDesk& desk = game.inspection().desk();
    // Only a wrong judgement gets the "Chyba:" prefix; a right one is passed on as it is, and no
    // result yet stays empty.
    if (desk.result().empty() || desk.resultRight())
        return desk.result();
    return PLAYER_TEXT("Chyba: %1").withWords({desk.result()});
}

core::PlayerText ticketSpoken(const passengers::Ticket& t)
{
    core::PlayerText reading = PLAYER_TEXT("Druh: %1.").withWords({printed(passengers::printedKind(t.kind))});
    reading = reading.followedBy(
        PLAYER_TEXT("Platí od %1 do %2.").with({spokenMoment(t.validFrom), spokenMoment(t.validTo)}));
    // A pass is valid on the whole network, so its stations are not read even if the ticket has
    // some. Otherwise the route names the via station only when there is one.
    if (t.isPass())
        reading = reading.followedBy(PLAYER_TEXT("Pro celou síť."));
    else if (t.via.empty())
        reading = reading.followedBy(PLAYER_TEXT("Ze stanice %1 do stanice %2.").with({t.from, t.to}));
    else
        reading = reading.followedBy(PLAYER_TEXT("Ze stanice %1 do stanice %2 přes %3.").with({t.from, t.to, t.via}));
    reading = reading.followedBy(
        PLAYER_TEXT("Osob: %1, třída: %2.").with({std::to_string(t.persons), std::to_string(t.travelClass)}));
    // The discount fills %1 and the translated category fills %2; the lone % between them is the
    // per cent sign, as in "Sleva 50 %".
    reading = reading.followedBy(PLAYER_TEXT("Sleva %1 %, jízdné %2.")
                                     .with({std::to_string(t.discount)})
                                     .withWords({printed(t.category.c_str())}));
    // The distance is optional: without one the sentence is left out, while a distance of 0 would
    // still be read.
    if (t.km)
        reading = reading.followedBy(PLAYER_TEXT("%1 km.").with({std::to_string(*t.km)}));
    reading = reading.followedBy(PLAYER_TEXT("Cena %1 Kč.").with({std::to_string(t.price)}));
    return reading.followedBy(
        PLAYER_TEXT("Číslo %1, vydala výdejna %2.").with({t.number}).withWords({printed(t.office.c_str())}));
}

core::PlayerText ticketOpenedSpoken(const Game& game, int seat)
{
    return PLAYER_TEXT("Jízdenka z místa %1.")
        .with({std::to_string(seat)})
        .followedBy(ticketSpoken(game.seats().ticket(seat)));
}

core::PlayerText saleOpenedSpoken(const Game& game, int seat)
{
    // The seat supplies only the number in the sentence. The request comes from the sale now open,
    // so the caller must pass the seat that sale belongs to.
    return PLAYER_TEXT("Prodej jízdenky na místě %1.")
        .with({std::to_string(seat)})
        .followedBy(passengers::requestLine(game.selling().request(), game.rideFacts()));
}

core::PlayerText priceSpoken(std::optional<int> price)
{
    // Only a missing price asks for the destination; a price of 0 is said as a price.
    if (!price)
        return PLAYER_TEXT("Cena: zatím žádná, vyplňte cílovou stanici");
    return PLAYER_TEXT("Cena: %1 Kč").with({std::to_string(*price)});
}

} // namespace play
