/*
 * A date is hashed into one or two rules, and the rest of the code answers what such a rule means:
 * its code, its wording, the tickets it touches and its effect on a ride. bulletinFor draws the
 * rules, dayRules keeps those that hold on the ride's line and folds them into one DayRules, and
 * shortenedRide reads the bus stretch from that to cut the train's run. Everything that needs the
 * closed stretch asks busStretch, so the printed rule, the reminder and the judging agree on its
 * stations. Nothing is stored between calls.
 */
#include "career/bulletin.h"

#include <array>
#include <cstdint>

#include "routes/route_catalogue.h"

TEXT_CONTEXT("career::Bulletin");

namespace career {

namespace {

// The same number for the same day on every machine: splitmix64.
std::uint64_t dayHash(core::Day day)
{
    // Unsigned arithmetic wraps around by definition, so the overflow in these steps gives the
    // same bits on every platform.
    std::uint64_t z = static_cast<std::uint64_t>(day) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The kinds a line may refuse for a day: a tariff of its own, not the
// national cards' or the return ticket's.
constexpr std::array<passengers::TicketKind, 4> kRefusable = {
    passengers::TicketKind::Return, passengers::TicketKind::Junior, passengers::TicketKind::JuniorIsic,
    passengers::TicketKind::Senior};
constexpr std::array<int, 3> kRises = {5, 10, 15};

BulletinRule drawRule(RuleFamily family, std::uint64_t h)
{
    BulletinRule rule;
    rule.family = family;
    if (family == RuleFamily::BusStretch || family == RuleFamily::KindRefused || family == RuleFamily::SummerTicket)
        rule.line = 1 + static_cast<int>(h % routes::kRouteCount);
    if (family == RuleFamily::KindRefused)
        rule.kind = kRefusable[(h / 16) % kRefusable.size()];
    if (family == RuleFamily::FareChange)
        rule.percent = kRises[(h / 16) % kRises.size()];
    return rule;
}

} // namespace

const char* familyWord(RuleFamily family)
{
    switch (family) {
        case RuleFamily::BusStretch: return "bus_stretch";
        case RuleFamily::KindRefused: return "kind_refused";
        case RuleFamily::SummerTicket: return "summer_ticket";
        case RuleFamily::ZtpSurcharge: return "ztp_surcharge";
        case RuleFamily::FareChange: return "fare_change";
    }
    return "summer_ticket";
}

// Flaws that do not come from a bulletin fall to the default and give no family, and so would a
// flaw added later without a case here.
std::optional<RuleFamily> familyOf(passengers::TicketFlaw flaw)
{
    switch (flaw) {
        case passengers::TicketFlaw::BusStretch: return RuleFamily::BusStretch;
        case passengers::TicketFlaw::KindRefused: return RuleFamily::KindRefused;
        case passengers::TicketFlaw::SummerTicket: return RuleFamily::SummerTicket;
        case passengers::TicketFlaw::ZtpSurcharge: return RuleFamily::ZtpSurcharge;
        case passengers::TicketFlaw::FareChange: return RuleFamily::FareChange;
        default: return std::nullopt;
    }
}

std::string BulletinRule::code() const
{
    std::string code = familyWord(family);
    if (family == RuleFamily::BusStretch || family == RuleFamily::SummerTicket)
        code += ":" + std::to_string(line);
    if (family == RuleFamily::KindRefused)
        code += ":" + std::to_string(line) + ":" + passengers::kindCode(kind);
    if (family == RuleFamily::FareChange)
        code += ":" + std::to_string(percent);
    return code;
}

std::string Bulletin::codes() const
{
    std::string joined;
    // The separator goes in front of a code only once something is joined, so one rule gives
    // "ztp_surcharge" and two give "ztp_surcharge;fare_change:10", with no ';' at either end.
    for (const BulletinRule& rule : rules)
        joined += (joined.empty() ? "" : ";") + rule.code();
    return joined;
}

Bulletin bulletinFor(core::Day day)
{
    const std::uint64_t h = dayHash(day);
    // Must equal the number of RuleFamily values, which have to run from 0 without gaps for the
    // casts below. Reordering them would give past dates other bulletins.
    constexpr std::uint64_t families = 5;
    Bulletin bulletin;
    bulletin.day = day;
    const auto first = static_cast<RuleFamily>(h % families);
    // Each decision starts at a different bit of the hash (0, 8, 24, 40, 44), so that the rules'
    // details are not copies of the choice of family.
    bulletin.rules.push_back(drawRule(first, h >> 8));
    // About one day in three brings a second rule, of another family.
    if ((h >> 40) % 3 == 0) {
        // The step from the first family is 1 to 4, never 0 or 5, so the second always differs.
        // With first = 3 and (h >> 44) % 4 = 2 it is (3 + 1 + 2) % 5 = 1, KindRefused.
        const auto second = static_cast<RuleFamily>((h % families + 1 + (h >> 44) % (families - 1)) % families);
        bulletin.rules.push_back(drawRule(second, h >> 24));
    }
    return bulletin;
}

// For the stations A, B, C, D, E this gives C and E. Stops without a station name are left out
// before counting, so they do not shorten the stretch.
std::pair<std::string, std::string> busStretch(int line)
{
    std::vector<std::string> stations;
    for (const routes::RouteStop& stop : routes::route(line).outbound) {
        if (!stop.station.empty())
            stations.push_back(stop.station);
    }
    // With two stations the stretch is the whole line, with one it is the same station twice. The
    // line must have at least one named station, as front() and back() are undefined on an empty
    // vector.
    if (stations.size() < 3)
        return {stations.front(), stations.back()};
    return {stations[stations.size() - 3], stations.back()};
}

core::PlayerText ruleText(const BulletinRule& rule)
{
    switch (rule.family) {
        case RuleFamily::BusStretch: {
            const auto [from, to] = busStretch(rule.line);
            return PLAYER_TEXT("Výluka na lince %1: mezi stanicemi %2 a %3 jede náhradní autobus. Vlak končí "
                               "(nebo začíná) ve stanici %2; jízdenky přes úsek výluky platí i v autobusu, "
                               "jízdenka jen v úseku výluky do vlaku nepatří.")
                .with({std::to_string(rule.line), from, to});
        }
        case RuleFamily::KindRefused:
            return PLAYER_TEXT("Na lince %1 se dnes neuznává doklad „%2“.")
                .with({std::to_string(rule.line)})
                .withWords({passengers::kindName(rule.kind)});
        case RuleFamily::SummerTicket:
            return PLAYER_TEXT("Letní jízdenka na lince %1 platí jen v červenci a srpnu; jindy je neplatná.")
                .with({std::to_string(rule.line)});
        case RuleFamily::ZtpSurcharge:
            return PLAYER_TEXT("Držitelé průkazu ZTP a ZTP/P neplatí přirážku k jízdence vydané ve vlaku; "
                               "ostatní ji platí dál.");
        case RuleFamily::FareChange:
            return PLAYER_TEXT("Od dnešního dne platí nové jízdné, o %1 % dražší: jednoduchá, zpáteční a psaná "
                               "jízdenka koupená dnes stojí víc, starší jízdenky platí za starou cenu.")
                .with({std::to_string(rule.percent)});
    }
    return {};
}

core::PlayerText ruleReminder(const BulletinRule& rule)
{
    switch (rule.family) {
        case RuleFamily::BusStretch: {
            const auto [from, to] = busStretch(rule.line);
            return PLAYER_TEXT("výluka %1 – %2, jen v ní platí autobus").with({from, to});
        }
        case RuleFamily::KindRefused:
            return PLAYER_TEXT("„%1“ tu dnes neplatí").withWords({passengers::kindName(rule.kind)});
        case RuleFamily::SummerTicket: return PLAYER_TEXT("letní jen v červenci a srpnu");
        case RuleFamily::ZtpSurcharge: return PLAYER_TEXT("ZTP a ZTP/P bez přirážky");
        case RuleFamily::FareChange:
            return PLAYER_TEXT("dnes koupená o %1 % dražší").with({std::to_string(rule.percent)});
    }
    return {};
}

// Looks at the ticket alone and does not ask holdsOn, so a caller has to settle separately whether
// the rule holds on the ride's line.
bool ruleTouches(const BulletinRule& rule, const passengers::Ticket& t)
{
    switch (rule.family) {
        case RuleFamily::BusStretch: {
            if (t.isPass())
                return false;
            const auto [from, to] = busStretch(rule.line);
            bool inside = false;
            for (const routes::RouteStop& stop : routes::route(rule.line).outbound) {
                // Once the first station of the stretch is met, inside stays true to the end of
                // the list, because the stretch runs to the end station. With the stretch C to E,
                // a ticket B to D is found at D, while A to B is not. Either end of the ticket may
                // match, so the direction of travel does not matter.
                inside = inside || stop.station == from;
                if (inside && (t.from == stop.station || t.to == stop.station))
                    return true;
            }
            return false;
        }
        case RuleFamily::KindRefused: return t.kind == rule.kind;
        case RuleFamily::SummerTicket: return t.category == passengers::kSummerCategory;
        case RuleFamily::ZtpSurcharge: return passengers::isWritten(t.kind);
        case RuleFamily::FareChange:
            return t.kind == passengers::TicketKind::Single || passengers::isReturn(t.kind)
                || passengers::isWritten(t.kind);
    }
    return false;
}

passengers::DayRules dayRules(const Bulletin& bulletin, const passengers::RideFacts& facts, core::Day day)
{
    passengers::DayRules rules;
    // The rules of one drawn bulletin are of different families and set different fields, so their
    // order has no effect here.
    for (const BulletinRule& rule : bulletin.rules) {
        if (!rule.holdsOn(facts.line))
            continue;
        switch (rule.family) {
            case RuleFamily::BusStretch: {
                const auto [from, to] = busStretch(rule.line);
                const int a = facts.stopOf(from);
                const int b = facts.stopOf(to);
                // The ride's stops run in its own direction, so on the way back the end station
                // comes first: a = 2 and b = 0 become busFrom 0 and busTo 2. A negative index or a
                // stretch of a single stop leaves the bus fields untouched.
                if (a >= 0 && b >= 0 && a != b)
                    rules.busFrom = std::min(a, b), rules.busTo = std::max(a, b);
                break;
            }
            case RuleFamily::KindRefused: rules.refusedKind = rule.kind; break;
            case RuleFamily::SummerTicket: rules.summerOnly = true; break;
            case RuleFamily::ZtpSurcharge: rules.ztpWaiver = true; break;
            case RuleFamily::FareChange:
                rules.fareRise = rule.percent;
                rules.fareFrom = day;
                break;
        }
    }
    return rules;
}

// With the bus between stops 7 and 9, a ride 2 to 9 becomes 2 to 7. With the bus between 0 and 2,
// a ride 0 to 9 becomes 2 to 9. busFrom above 0 is what tells the first case from the second.
std::pair<int, int> shortenedRide(const passengers::DayRules& rules, int first, int last)
{
    if (!rules.busStretch())
        return {first, last};
    int from = first;
    int to = last;
    // The bus takes over at whichever end of the line the works are.
    if (rules.busFrom > 0) {
        if (to > rules.busFrom)
            to = rules.busFrom;
    } else if (from < rules.busTo) {
        from = rules.busTo;
    }
    // A ride wholly inside the stretch would shrink to nothing or turn round: 8 to 9 with the bus
    // from 7 would end at 7. It is given back whole instead.
    if (to <= from)
        return {first, last};
    return {from, to};
}

} // namespace career
