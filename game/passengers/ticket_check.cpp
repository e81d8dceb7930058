/*
 * Tests a ticket against the line's stops, the train's place and time and the day's bulletin, then
 * words the outcome for the player. failedChecks gathers the failures in a fixed order,
 * ticketFault words only the first of them, and judge sets that fault against the conductor's
 * decision, with an empty text meaning a valid ticket. bulletinFlaw supplies the bulletin's
 * findings to both of the first two. The flaw recorded on the ticket is not read here: the result
 * is worked out from its other fields.
 */
#include "passengers/ticket_check.h"

#include <algorithm>
#include <cstdlib>

#include "core/date_words.h"
#include "passengers/fare_table.h"
#include "passengers/ticket_maker.h"

TEXT_CONTEXT("passengers::Verdict");

namespace passengers {

namespace {

// Indices into the ride's stops in the order the ticket names them, so from > to is a journey
// against the ride's direction. -1 marks a station that is not among the stops.
struct Section {
    int from = -1;
    int to = -1;
};

Section sectionOf(const Ticket& t, const RideFacts& facts) { return {facts.stopOf(t.from), facts.stopOf(t.to)}; }

bool onLine(const Section& s) { return s.from >= 0 && s.to >= 0; }

// Both ends count: a ticket still holds in the very minute of validTo.
bool validNow(const Ticket& t, const TrainNow& train) { return t.validFrom <= train.now && train.now <= t.validTo; }

// A one-way ticket runs from its from station on; a return or season
// ticket either way. The train must stand at, or have last left, a stop
// between them.
bool sectionHolds(const Ticket& t, const Section& s, const TrainNow& train)
{
    if (!onLine(s))
        return false;
    if (!runsBothWays(t.kind) && s.from >= s.to)
        return false;
    // A return ticket from stop 5 to stop 2 gives lo 2 and hi 5, and holds while train.stop is 2,
    // 3, 4 or 5.
    const int lo = std::min(s.from, s.to);
    const int hi = std::max(s.from, s.to);
    return lo <= train.stop && train.stop <= hi;
}

// Both indices must be on the line, since at() throws for -1; callers test onLine first. Stops at
// km 12 and km 40 give 28 in either direction.
int lineKm(const Section& s, const RideFacts& facts)
{
    return std::abs(facts.stops.at(static_cast<std::size_t>(s.to)).km
                    - facts.stops.at(static_cast<std::size_t>(s.from)).km);
}

// The price by the timetable's km, at the fare of the day it was bought;
// and at the fare before a change (the bulletin's to judge).
struct RightPrices {
    int today = 0;
    int before = 0;
};

RightPrices rightPrices(const Ticket& t, const Section& s, const RideFacts& facts)
{
    // Pricing a copy that carries the timetable's km keeps a wrong km on the ticket from shifting
    // the price it is compared with.
    Ticket measured = t;
    measured.km = lineKm(s, facts);
    return {priceOnTheDay(measured, facts.rules), ticketPrice(fareOf(measured))};
}

bool distanceHolds(const Ticket& t, const Section& s, const RideFacts& facts)
{
    if (!onLine(s))
        return true; // nothing on the timetable to measure it by
    const RightPrices prices = rightPrices(t, s, facts);
    // A ticket without km fails, as an empty optional equals no number. The price before the
    // change passes here so that bulletinFlaw alone names it.
    return t.km == lineKm(s, facts) && (t.price == prices.today || t.price == prices.before);
}

} // namespace

// Returns the first flaw that matches, so the order of the tests decides which one is named. The
// refused kind is tested before passes drop out, because a pass can be refused too; the later
// tests need stations, a category or a price.
std::optional<TicketFlaw> bulletinFlaw(const Ticket& t, const RideFacts& facts, const TrainNow& train)
{
    const DayRules& rules = facts.rules;
    if (rules.refusedKind == t.kind)
        return TicketFlaw::KindRefused;
    if (t.isPass())
        return std::nullopt;
    const Section s = sectionOf(t, facts);
    // Both ends must lie within the stretch, its borders included: with the bus between stops 3
    // and 6, a ticket from 4 to 6 is caught and one from 2 to 5 is not.
    if (rules.busStretch() && onLine(s) && std::min(s.from, s.to) >= rules.busFrom
        && std::max(s.from, s.to) <= rules.busTo)
        return TicketFlaw::BusStretch;
    // train.now is in minutes, so the division gives the day of the ride, which decides here
    // rather than the ticket's own validity.
    if (rules.summerOnly && t.category == kSummerCategory && !core::inSummer(train.now / core::kMinutesPerDay))
        return TicketFlaw::SummerTicket;
    if (rules.ztpWaiver && isWritten(t.kind) && !t.surcharge && !isZtp(t.category))
        return TicketFlaw::ZtpSurcharge;
    // A wrong km is left to the distance check. Where both fares come to the same price, nothing
    // tells them apart and no flaw is given.
    if (rules.fareRise != 0 && onLine(s) && t.km == lineKm(s, facts)) {
        const RightPrices prices = rightPrices(t, s, facts);
        if (prices.today != prices.before && t.price == prices.before)
            return TicketFlaw::FareChange;
    }
    return std::nullopt;
}

std::vector<TicketCheck> failedChecks(const Ticket& ticket, const RideFacts& facts, const TrainNow& train)
{
    std::vector<TicketCheck> failed;
    if (!validNow(ticket, train))
        failed.push_back(TicketCheck::Validity);
    // A pass names no stations, so the section check would fail every one of them.
    if (ticket.isPass()) {
        if (bulletinFlaw(ticket, facts, train))
            failed.push_back(TicketCheck::Bulletin);
        return failed;
    }
    const Section s = sectionOf(ticket, facts);
    // A journey the replacement bus makes is the bulletin's to name.
    const std::optional<TicketFlaw> bulletin = bulletinFlaw(ticket, facts, train);
    // The order of pushing matters because ticketFault words the front entry. These two flaws go
    // ahead of the section and distance checks, and the other bulletin flaws follow them; the two
    // conditions exclude each other, so Bulletin is entered at most once.
    if (bulletin == TicketFlaw::BusStretch || bulletin == TicketFlaw::KindRefused)
        failed.push_back(TicketCheck::Bulletin);
    if (!sectionHolds(ticket, s, train))
        failed.push_back(TicketCheck::Section);
    if (!distanceHolds(ticket, s, facts))
        failed.push_back(TicketCheck::Distance);
    if (bulletin && bulletin != TicketFlaw::BusStretch && bulletin != TicketFlaw::KindRefused)
        failed.push_back(TicketCheck::Bulletin);
    return failed;
}

namespace {

// A new flaw in bulletinFlaw needs its case here: the default gives an empty text, which judge
// takes for a valid ticket.
core::PlayerText bulletinFault(TicketFlaw flaw, const Ticket& t, const RideFacts& facts)
{
    switch (flaw) {
        case TicketFlaw::BusStretch:
            return PLAYER_TEXT("Podle oběžníku jede mezi stanicemi %1 a %2 náhradní autobus: tato jízdenka platí "
                               "jen v něm, vlak tam nejede.")
                .with({facts.stops.at(static_cast<std::size_t>(facts.rules.busFrom)).station,
                       facts.stops.at(static_cast<std::size_t>(facts.rules.busTo)).station});
        case TicketFlaw::KindRefused:
            return PLAYER_TEXT("Podle oběžníku tato linka dnes neuznává doklad „%1“.").withWords({kindName(t.kind)});
        case TicketFlaw::SummerTicket:
            return PLAYER_TEXT("Podle oběžníku platí letní jízdenka jen v červenci a srpnu.");
        case TicketFlaw::ZtpSurcharge:
            return PLAYER_TEXT("Podle oběžníku se přirážka odpouští jen držitelům průkazu ZTP a ZTP/P.");
        case TicketFlaw::FareChange: {
            Ticket measured = t;
            return PLAYER_TEXT("Podle oběžníku platí od dnešního dne nové jízdné: jízdenka má stát %1 Kč, ne %2 Kč.")
                .with({std::to_string(priceOnTheDay(measured, facts.rules)), std::to_string(t.price)});
        }
        default: break;
    }
    return {};
}

} // namespace

core::PlayerText ticketFault(const Ticket& ticket, const RideFacts& facts, const TrainNow& train)
{
    const std::vector<TicketCheck> failed = failedChecks(ticket, facts, train);
    if (failed.empty())
        return {};
    const Section s = sectionOf(ticket, facts);
    switch (failed.front()) {
        case TicketCheck::Bulletin:
            if (const auto flaw = bulletinFlaw(ticket, facts, train))
                return bulletinFault(*flaw, ticket, facts);
            return {};
        case TicketCheck::Validity:
            // The validity check has failed, so a ticket that has not run out can only be one that
            // has not begun.
            if (train.now > ticket.validTo) {
                const std::vector<core::PlayerText> until {core::momentWords(ticket.validTo)};
                return ticket.isPass() ? PLAYER_TEXT("Průkaz platil jen do %1.").withWords(until)
                                       : PLAYER_TEXT("Jízdenka platila jen do %1.").withWords(until);
            }
            if (ticket.isPass())
                return PLAYER_TEXT("Průkaz platí až od %1.").withWords({core::momentWords(ticket.validFrom)});
            return PLAYER_TEXT("Jízdenka platí až od %1.").withWords({core::momentWords(ticket.validFrom)});
        case TicketCheck::Section:
            // Follows the tests of sectionHolds in the same order. Past the first two, the train
            // must be outside the section: for stops 2 to 5, a train at 6 has passed it and one at
            // 1 has not reached it.
            if (!onLine(s))
                return PLAYER_TEXT("Stanice %1 a %2 nejsou na této trati.").with({ticket.from, ticket.to});
            if (!runsBothWays(ticket.kind) && s.from >= s.to)
                return PLAYER_TEXT("Jízdenka platí jen opačným směrem.");
            if (std::max(s.from, s.to) < train.stop)
                return PLAYER_TEXT("Jízdenka platí jen do stanice %1 a vlak ji už projel.")
                    .with({facts.stops.at(static_cast<std::size_t>(std::max(s.from, s.to))).station});
            return PLAYER_TEXT("Jízdenka platí až ze stanice %1.")
                .with({facts.stops.at(static_cast<std::size_t>(std::min(s.from, s.to))).station});
        // Reached only with both stations on the line, as distanceHolds passes any other ticket,
        // so lineKm gets valid indices.
        case TicketCheck::Distance:
            return PLAYER_TEXT("Ze stanice %1 do stanice %2 je podle jízdního řádu %3 km, jízdenka uvádí %4 km.")
                .with(
                    {ticket.from, ticket.to, std::to_string(lineKm(s, facts)), std::to_string(ticket.km.value_or(0))});
    }
    return {};
}

// The verdict's own sentences are filed under play::Verdict, as the
// translations have them; the faults above are this file's.
Verdict judge(const core::PlayerText& fault, bool judgedValid)
{
    const bool valid = fault.empty();
    // A wrong decision is answered with the fault that was missed, or, when a valid ticket was
    // refused, with the sentence that it was in order.
    if (judgedValid != valid)
        return {false, valid ? PLAYER_TEXT_IN("play::Verdict", "Jízdenka byla v pořádku.") : fault};
    if (valid)
        return {true, PLAYER_TEXT_IN("play::Verdict", "Správně, jízdenka platí.")};
    return {true, PLAYER_TEXT_IN("play::Verdict", "Správně.").followedBy(fault)};
}

} // namespace passengers
