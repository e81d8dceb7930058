#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/date.h"
#include "core/player_text.h"
#include "passengers/ride_facts.h"
#include "passengers/ticket.h"
#include "passengers/ticket_kinds.h"

namespace career {

// The families of rules a day's bulletin ("Oběžník") of a Czech regional
// railway brings.
enum class RuleFamily {
    BusStretch, // engineering works: a replacement bus between two stations
    KindRefused, // a kind of ticket not accepted on one line that day
    SummerTicket, // a line's summer ticket holds only in July and August
    ZtpSurcharge, // holders of a ZTP or ZTP/P pass pay no surcharge
    FareChange, // a new fare from today
};

// One rule of a bulletin.
struct BulletinRule {
    RuleFamily family = RuleFamily::SummerTicket;
    int line = 0; // BusStretch, KindRefused, SummerTicket: the line it holds on
    passengers::TicketKind kind = passengers::TicketKind::Return; // KindRefused
    int percent = 0; // FareChange: how much dearer

    // The rule's stable code, as the journal keeps it: "bus_stretch:3",
    // "kind_refused:5:Zp", "summer_ticket:6", "ztp_surcharge", "fare_change:10".
    std::string code() const;
    // Whether it holds on a ride of the line.
    bool holdsOn(int rideLine) const { return line == 0 || line == rideLine; }
    bool operator==(const BulletinRule&) const = default;
};

// The stable word of a family, the same as the flaw word of the tickets it
// makes invalid ("bus_stretch" ...).
const char* familyWord(RuleFamily family);
// The family of a flaw the bulletin brings, if it is one of them.
std::optional<RuleFamily> familyOf(passengers::TicketFlaw flaw);

// The bulletin of a day: one or two rules, always the same for the same
// date (drawn from the day itself, nothing else).
struct Bulletin {
    core::Day day = 0;
    std::vector<BulletinRule> rules;

    // The rules' codes joined by ';'.
    std::string codes() const;
    bool operator==(const Bulletin&) const = default;
};

Bulletin bulletinFor(core::Day day);

// Where the replacement bus runs on a line: between the third station from
// its end and its end station, by the line's outbound list.
std::pair<std::string, std::string> busStretch(int line);

// The rule as the bulletin prints it, and the few words the card reminds
// of it by during a ride where it holds ("letní jen v červenci a srpnu").
core::PlayerText ruleText(const BulletinRule& rule);
core::PlayerText ruleReminder(const BulletinRule& rule);

// Whether the rule bears on judging the ticket, so the card reminds of it.
bool ruleTouches(const BulletinRule& rule, const passengers::Ticket& ticket);

// What the rules in force on a ride change about its tickets: facts holds
// the ride's line and stops, day is the day it starts.
passengers::DayRules dayRules(const Bulletin& bulletin, const passengers::RideFacts& facts, core::Day day);

// Where the train ends short because of the replacement bus: for a ride of
// the line in the direction its stops run, from first to last (indices into
// stops), the stops it runs to instead; the same where nothing changes or
// too little would be left of the ride.
std::pair<int, int> shortenedRide(const passengers::DayRules& rules, int first, int last);

} // namespace career
