#include "passengers/ticket_maker.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/player_text.h"
#include "passengers/fare_table.h"
#include "passengers/ticket_kinds.h"

TEXT_CONTEXT("passengers::Printed");

namespace passengers {

const char* flawWord(TicketFlaw flaw)
{
    switch (flaw) {
        case TicketFlaw::None: return "none";
        case TicketFlaw::Expired: return "expired";
        case TicketFlaw::NotYetValid: return "not_yet_valid";
        case TicketFlaw::PastDestination: return "past_destination";
        case TicketFlaw::OtherLine: return "other_line";
        case TicketFlaw::WrongDistance: return "wrong_distance";
        case TicketFlaw::BusStretch: return "bus_stretch";
        case TicketFlaw::KindRefused: return "kind_refused";
        case TicketFlaw::SummerTicket: return "summer_ticket";
        case TicketFlaw::ZtpSurcharge: return "ztp_surcharge";
        case TicketFlaw::FareChange: return "fare_change";
    }
    return "none";
}

const char* printedKind(TicketKind kind)
{
    // What the railway prints, in the player's language on the ticket view.
    static const char* const kinds[] = {
        PLAYER_TEXT_NOOP("Zákaznická jednoduchá"), PLAYER_TEXT_NOOP("Zákaznická zpáteční"),
        PLAYER_TEXT_NOOP("Traťová týdenní"),       PLAYER_TEXT_NOOP("Psaná ve vlaku"),
        PLAYER_TEXT_NOOP("Režijní průkaz"),        PLAYER_TEXT_NOOP("Junior pas"),
        PLAYER_TEXT_NOOP("Junior pas ISIC"),       PLAYER_TEXT_NOOP("Senior pas")};
    // The enum value is the index, so the table must keep the order of TicketKind.
    return kinds[kindIndex(kind)];
}

namespace {

using core::Day;
using core::kMinutesPerDay;
using core::Minute;

Minute at(Day day, int hour, int minute = 0) { return day * kMinutesPerDay + hour * 60 + minute; }

// The validity a valid ticket of the kind bought today has: it holds until
// tomorrow morning at least, so a ride over midnight keeps it valid.
void validValidity(core::Random& r, Ticket& t, Minute now)
{
    // Whole-number division drops the time of day and leaves the day's number.
    const Day today = now / kMinutesPerDay;
    switch (t.kind) {
        case TicketKind::Single: t.validFrom = at(today, 0), t.validTo = at(today + 1, 6); break;
        case TicketKind::Return:
            t.validFrom = at(today - r.between(0, 2), 0), t.validTo = at(today + r.between(1, 3), 6);
            break;
        case TicketKind::Weekly:
            // Even one begun five days ago runs until midnight at the start of the day after
            // tomorrow.
            t.validFrom = at(today - r.between(0, 5), 0), t.validTo = t.validFrom + 7 * kMinutesPerDay;
            break;
        case TicketKind::Written: t.validFrom = now, t.validTo = at(today + 1, 6); break;
        // Passes last 365 days and began at most 300 days ago, so at least 65 days remain.
        default: t.validFrom = at(today - r.between(30, 300), 0), t.validTo = t.validFrom + 365 * kMinutesPerDay; break;
    }
}

// Ended a day ago or more: expired whatever the hour.
void expiredValidity(core::Random& r, Ticket& t, Minute now)
{
    // At the latest this is yesterday, and the tickets below end by 6:00 that day.
    const Day ended = now / kMinutesPerDay - r.between(1, 5);
    switch (t.kind) {
        case TicketKind::Single:
        case TicketKind::Written: t.validFrom = at(ended - 1, 0), t.validTo = at(ended, 6); break;
        case TicketKind::Return: t.validFrom = at(ended - 2, 0), t.validTo = at(ended, 6); break;
        case TicketKind::Weekly: t.validTo = at(ended, 0), t.validFrom = t.validTo - 7 * kMinutesPerDay; break;
        default:
            // Passes draw their own, wider span: they ended 1 to 60 days ago, at midnight.
            t.validTo = at(now / kMinutesPerDay - r.between(1, 60), 0);
            t.validFrom = t.validTo - 365 * kMinutesPerDay;
            break;
    }
}

// Begins two days from now or later: not valid yet, even after midnight.
void futureValidity(core::Random& r, Ticket& t, Minute now)
{
    // With one day instead of two, a ride over midnight could run into the validity and make the
    // ticket good.
    const Day begins = now / kMinutesPerDay + r.between(2, 5);
    t.validFrom = at(begins, 0);
    t.validTo = isWeekly(t.kind) ? t.validFrom + 7 * kMinutesPerDay : at(begins + (isReturn(t.kind) ? 2 : 1), 6);
}

// The first junction strictly between two stops of a list, if any.
std::string viaOf(const std::vector<LineStop>& stops, int a, int b)
{
    // Both end stations are left out, and a and b may come in either order.
    for (int i = std::min(a, b) + 1; i < std::max(a, b); ++i) {
        if (stops[static_cast<std::size_t>(i)].junction)
            return stops[static_cast<std::size_t>(i)].station;
    }
    return {};
}

void setStations(core::Random& r, Ticket& t, const std::vector<LineStop>& stops, int from, int to)
{
    // The km and the via are the same in both directions, so they can be taken before the stations
    // are swapped.
    t.km = std::abs(stops[static_cast<std::size_t>(to)].km - stops[static_cast<std::size_t>(from)].km);
    t.via = viaOf(stops, from, to);
    // A return or season ticket may read the other way round.
    if (runsBothWays(t.kind) && r.between(0, 1) == 1)
        std::swap(from, to);
    t.from = stops[static_cast<std::size_t>(from)].station;
    t.to = stops[static_cast<std::size_t>(to)].station;
    // This follows the swap, so a ticket from a booking office is issued at the station it prints
    // as from.
    t.office = isWritten(t.kind) ? PLAYER_TEXT_NOOP("Vlak") : t.from;
}

// A section the train runs in from the boarding stop to the ride's end.
void validSection(core::Random& r, Ticket& t, const RideFacts& f, int boarding)
{
    const int last = static_cast<int>(f.stops.size()) - 1;
    // The ticket reaches at least the ride's last stop and, where the line goes on, at least one
    // stop beyond boarding. With stops 0 to 9, boarding at 3 and the ride ending at 6, to is 6 to
    // 9 and from is 0 to 3.
    const int to = r.between(std::min(last, std::max(f.lastStop, boarding + 1)), last);
    // The limit of to - 1 keeps from below to even for someone boarding at the line's last stop.
    const int from = r.between(0, std::max(0, std::min(boarding, to - 1)));
    setStations(r, t, f.stops, from, to);
}

bool inSummer(core::Minute now) { return core::inSummer(now / kMinutesPerDay); }

// The flaws a level lets through: all of them, the plainly visible ones or
// the subtle ones; where a ticket could have none of those, any it can.
std::vector<TicketFlaw> subtleEnough(std::vector<TicketFlaw> flaws, FlawSubtlety subtlety)
{
    if (subtlety == FlawSubtlety::All)
        return flaws;
    std::vector<TicketFlaw> kept;
    for (TicketFlaw flaw : flaws) {
        const bool plain = flaw == TicketFlaw::Expired || flaw == TicketFlaw::OtherLine;
        if (plain == (subtlety == FlawSubtlety::Plain))
            kept.push_back(flaw);
    }
    return kept.empty() ? flaws : kept;
}

std::vector<TicketFlaw> possibleFlaws(const Ticket& t, const RideFacts& f, const ForeignLines& foreign, int boarding,
                                      core::Minute now)
{
    if (t.isPass())
        return subtleEnough({TicketFlaw::Expired}, f.flaws);
    std::vector<TicketFlaw> flaws = {TicketFlaw::Expired, TicketFlaw::NotYetValid, TicketFlaw::WrongDistance};
    if (boarding >= 2)
        flaws.push_back(TicketFlaw::PastDestination);
    if (!foreign.empty())
        flaws.push_back(TicketFlaw::OtherLine);
    flaws = subtleEnough(std::move(flaws), f.flaws);
    // The day's bulletin brings flaws of its own, twice as often where
    // only subtle flaws are made.
    const DayRules& rules = f.rules;
    for (int times = f.flaws == FlawSubtlety::Subtle ? 2 : 1; times > 0; --times) {
        if (rules.busStretch())
            flaws.push_back(TicketFlaw::BusStretch);
        if (rules.summerOnly && !inSummer(now) && !isWeekly(t.kind) && !isWritten(t.kind))
            flaws.push_back(TicketFlaw::SummerTicket);
        if (rules.ztpWaiver && isWritten(t.kind))
            flaws.push_back(TicketFlaw::ZtpSurcharge);
        if (rules.fareRise != 0 && (t.kind == TicketKind::Single || isWritten(t.kind)))
            flaws.push_back(TicketFlaw::FareChange);
    }
    return flaws;
}

void passenger(core::Random& r, Ticket& t)
{
    static const char* const holders[] = {PLAYER_TEXT_NOOP("Zaměstnanec"), PLAYER_TEXT_NOOP("Junior"),
                                          PLAYER_TEXT_NOOP("Junior ISIC"), PLAYER_TEXT_NOOP("Senior")};
    static const int passDiscounts[] = {100, 25, 25, 25};
    if (t.isPass()) {
        const auto pass = static_cast<std::size_t>(kindIndex(t.kind) - kindIndex(TicketKind::Staff));
        t.category = holders[pass];
        t.discount = passDiscounts[pass];
        t.travelClass = t.kind == TicketKind::Staff ? 1 : 2;
        static const char* const offices[] = {"Děčín hl.n.", "Česká Lípa", "Liberec", "Ústí nad Labem hl.n."};
        t.office = offices[r.between(0, 3)];
        return;
    }
    t.persons = r.between(1, 5) == 1 ? 2 : 1;
    t.travelClass = r.between(1, 7) == 1 ? 1 : 2;
    static const char* const categories[] = {PLAYER_TEXT_NOOP("Obyčejné"), "Obyčejné", "Obyčejné",
                                             PLAYER_TEXT_NOOP("Dítě"), PLAYER_TEXT_NOOP("Žák")};
    t.category = categories[r.between(0, 4)];
    t.discount = t.category == std::string("Obyčejné") ? 0 : 50;
}

// What the bulletin changes about who holds the ticket: a summer ticket, a
// ZTP holder's written ticket without the surcharge, or a written ticket
// without it for somebody who holds no such pass.
void dayRulesOnHolder(core::Random& r, Ticket& t, const DayRules& rules, core::Minute now)
{
    if (t.flaw == TicketFlaw::SummerTicket
        || (rules.summerOnly && t.flaw == TicketFlaw::None && inSummer(now)
            && (t.kind == TicketKind::Single || isReturn(t.kind)) && r.between(1, 4) == 1)) {
        t.category = PLAYER_TEXT_NOOP("Letní"); // kSummerCategory
        t.discount = 25;
    }
    if (t.flaw == TicketFlaw::ZtpSurcharge)
        t.surcharge = false;
    else if (rules.ztpWaiver && t.flaw == TicketFlaw::None && isWritten(t.kind) && r.between(1, 3) == 1) {
        t.category = r.between(0, 1) == 1 ? "ZTP/P" : "ZTP";
        t.discount = 75;
        t.surcharge = false;
    }
}

} // namespace

int priceOnTheDay(const Ticket& t, const DayRules& rules)
{
    const int price = ticketPrice(fareOf(t));
    const bool newFare = t.kind == TicketKind::Single || isReturn(t.kind) || isWritten(t.kind);
    if (rules.fareRise == 0 || !newFare || t.validFrom < rules.fareFrom * kMinutesPerDay)
        return price;
    // Rounded up to whole crowns: the new fare is always dearer.
    return (price * (100 + rules.fareRise) + 99) / 100;
}

ForeignLines foreignLines(const RideFacts& f)
{
    ForeignLines lines;
    for (const auto& other : f.otherLines) {
        std::vector<LineStop> foreign;
        for (const LineStop& s : other) {
            if (f.stopOf(s.station) < 0)
                foreign.push_back(s);
        }
        if (foreign.size() >= 2)
            lines.push_back(std::move(foreign));
    }
    return lines;
}

Ticket makeTicket(core::Random& r, int stage, const RideFacts& f, int boarding, core::Minute now)
{
    return makeTicket(r, stage, f, foreignLines(f), boarding, now);
}

Ticket makeTicket(core::Random& r, int stage, const RideFacts& f, const ForeignLines& foreign, int boarding,
                  core::Minute now)
{
    Ticket t;
    t.stage = stage;
    t.kind = stageTicketKind(stage);
    // The game's own railway, the one the prototype's ticket shows.
    t.carrier = kCarrier;
    static const char letters[] = "ABCDEFHKLMNPRSTUVZ";
    t.number = std::string {letters[r.between(0, 17)], letters[r.between(0, 17)]} + "  "
        + std::to_string(r.between(100000, 999999));
    passenger(r, t);
    // The written tickets passengers bring were written where an office was open.
    t.surcharge = isWritten(t.kind);

    TicketFlaw flaw = TicketFlaw::None;
    if (f.rules.refusedKind == t.kind) {
        // Whatever it shows, this line takes no ticket of its kind today.
        flaw = TicketFlaw::KindRefused;
    } else if (stageIsInvalid(stage)) {
        const auto flaws = possibleFlaws(t, f, foreign, boarding, now);
        flaw = flaws[static_cast<std::size_t>(r.between(0, static_cast<int>(flaws.size()) - 1))];
    }
    t.flaw = flaw;
    dayRulesOnHolder(r, t, f.rules, now);

    if (flaw == TicketFlaw::Expired)
        expiredValidity(r, t, now);
    else if (flaw == TicketFlaw::NotYetValid)
        futureValidity(r, t, now);
    else
        validValidity(r, t, now);
    if (t.isPass())
        return t.price = ticketPrice({t.kind, 0, 1, t.travelClass, t.discount}), t;

    if (flaw == TicketFlaw::PastDestination) {
        const int to = r.between(1, boarding - 1);
        setStations(r, t, f.stops, r.between(0, to - 1), to);
    } else if (flaw == TicketFlaw::OtherLine) {
        const auto& line = foreign[static_cast<std::size_t>(r.between(0, static_cast<int>(foreign.size()) - 1))];
        const int to = r.between(1, static_cast<int>(line.size()) - 1);
        setStations(r, t, line, r.between(0, to - 1), to);
    } else if (flaw == TicketFlaw::BusStretch) {
        const int to = r.between(f.rules.busFrom + 1, f.rules.busTo);
        setStations(r, t, f.stops, r.between(f.rules.busFrom, to - 1), to);
    } else {
        validSection(r, t, f, boarding);
    }
    if (flaw == TicketFlaw::WrongDistance) {
        const int off = r.between(5, 15);
        t.km = *t.km > off && r.between(0, 1) == 1 ? *t.km - off : *t.km + off;
    }
    t.price = ticketPrice(fareOf(t));
    if (flaw != TicketFlaw::FareChange)
        t.price = priceOnTheDay(t, f.rules);
    return t;
}

} // namespace passengers
