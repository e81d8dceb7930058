/*
 * Runs generated tickets through the passenger checks and pins kilometres, prices and verdict
 * wording to fixed values. The sweep takes ride facts for a line, makes a ticket from them at a
 * boarding stop and minute, then hands both to failedChecks and ticketFault with the train's place
 * and time. Those two must agree: no failed check goes with an empty fault text, one failed check
 * with a filled one. The other tests share no state with the sweep.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/date_words.h"
#include "core/random.h"
#include "passengers/fare_table.h"
#include "passengers/ticket_check.h"
#include "passengers/ticket_kinds.h"
#include "passengers/ticket_maker.h"
#include "play/facts_for_tickets.h"
#include "routes/route_selection.h"

#include "line_facts.h"

namespace {

using passengers::TicketCheck;
using passengers::TicketFlaw;

// Gives the expected answer independently of failedChecks. WrongDistance reaches Distance through
// the default, but so would None or a newly added flaw, so call this for invalid tickets only and
// extend the switch along with the enum.
TicketCheck checkOf(TicketFlaw flaw)
{
    switch (flaw) {
        case TicketFlaw::Expired:
        case TicketFlaw::NotYetValid: return TicketCheck::Validity;
        case TicketFlaw::PastDestination:
        case TicketFlaw::OtherLine: return TicketCheck::Section;
        default: return TicketCheck::Distance;
    }
}

// Counts minutes across days, not within one, so that adding to a late time carries into the next
// date. 23:55 is minute 23 * 60 + 55 = 1435 of its day; 30 more make 1465, which is 0:25 on the
// following day.
core::Minute at(core::Date date, int hour, int minute)
{
    return core::dayOf(date) * core::kMinutesPerDay + hour * 60 + minute;
}

} // namespace

// Eight kinds, valid and invalid, boarding at every stop of every line in
// both directions, at noon, before midnight and before the year's end; each
// ticket checked wherever the train stands or runs later in the ride, up
// to two hours on: a valid ticket passes every check throughout, an invalid
// one fails exactly one, the one its flaw belongs to.
TEST(Tickets, ValidPassEveryCheckInvalidFailExactlyOne)
{
    core::Random random(7);
    const core::Minute boardingTimes[] = {at({2026, 6, 1}, 12, 0), at({2026, 8, 14}, 23, 40),
                                          at({2026, 12, 31}, 23, 55)};
    std::map<int, std::set<TicketFlaw>> flawsSeen;
    int tickets = 0;
    for (int line = 1; line <= routes::kRouteCount; ++line) {
        for (routes::Direction d : {routes::Direction::Tam, routes::Direction::Zpet}) {
            for (bool middle : {false, true}) {
                const passengers::RideFacts facts = lineFacts(line, d, middle);
                // With no stop ahead the boarding loop would not run at all, and the ride would
                // pass without a single ticket being checked.
                ASSERT_LT(facts.firstStop, facts.lastStop) << line;
                for (int stage = 0; stage < passengers::kStages; ++stage) {
                    for (int boarding = facts.firstStop; boarding < facts.lastStop; ++boarding) {
                        for (core::Minute now : boardingTimes) {
                            const passengers::Ticket t = passengers::makeTicket(random, stage, facts, boarding, now);
                            ++tickets;
                            const bool invalid = passengers::stageIsInvalid(stage);
                            EXPECT_EQ(t.flaw != TicketFlaw::None, invalid);
                            flawsSeen[passengers::kindIndex(t.kind)].insert(t.flaw);
                            for (int stop = boarding; stop <= facts.lastStop; ++stop) {
                                // The late boardings cross a date here: 23:40 on 14 August plus 30
                                // minutes is 0:10 on the 15th, and 23:55 on 31 December plus 30 is
                                // 0:25 in the new year.
                                for (core::Minute later : {0, 30, 120}) {
                                    const auto failed = passengers::failedChecks(t, facts, {stop, now + later});
                                    const std::string where = "line " + std::to_string(line) + " stage "
                                        + passengers::stageCode(stage) + " board " + std::to_string(boarding) + " stop "
                                        + std::to_string(stop) + " at " + core::momentWords(now + later).filled();
                                    if (!invalid) {
                                        EXPECT_TRUE(failed.empty()) << where;
                                        EXPECT_EQ(passengers::ticketFault(t, facts, {stop, now + later}).filled(), "")
                                            << where;
                                    } else {
                                        // An ASSERT, because front() on an empty vector is
                                        // undefined: the test has to stop here if no check failed.
                                        ASSERT_EQ(failed.size(), 1U) << where;
                                        EXPECT_EQ(failed.front(), checkOf(t.flaw)) << where;
                                        EXPECT_NE(passengers::ticketFault(t, facts, {stop, now + later}).filled(), "")
                                            << where;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(tickets, 10000);
    // Every flaw turns up on the ticket kinds, only an expiry on the passes.
    for (int kind = 0; kind < passengers::kKinds; ++kind) {
        const std::set<TicketFlaw> expected = passengers::isPass(passengers::kindAt(kind))
            ? std::set<TicketFlaw> {TicketFlaw::None, TicketFlaw::Expired}
            : std::set<TicketFlaw> {TicketFlaw::None,        TicketFlaw::Expired,
                                    TicketFlaw::NotYetValid, TicketFlaw::PastDestination,
                                    TicketFlaw::OtherLine,   TicketFlaw::WrongDistance};
        // Equality works both ways: a flaw that never came up fails, and so does one the kind must
        // not have. A kind that was never made gets an empty set from operator[] and fails too.
        EXPECT_EQ(flawsSeen[kind], expected) << passengers::kindCodes()[static_cast<std::size_t>(kind)];
    }
}

// The km of a line run from leg to leg: line 9 turns at Raspenava, which
// both legs share and which counts once; the return list measures the same.
TEST(Tickets, KmFollowTheTimetableOverBothLegs)
{
    const passengers::RideFacts tam = lineFacts(9, routes::Direction::Tam, false);
    const passengers::RideFacts zpet = lineFacts(9, routes::Direction::Zpet, false);
    ASSERT_EQ(tam.stops.size(), 10U);
    EXPECT_EQ(tam.stops.back().station, "Bílý Potok pod Smrkem");
    EXPECT_EQ(tam.stops.back().km, 27);
    EXPECT_EQ(zpet.stops.back().km, 27);
    // If stopOf gave a negative index for an unknown name, the cast would make it huge and at()
    // would throw instead of reading outside the list.
    EXPECT_TRUE(tam.stops.at(static_cast<std::size_t>(tam.stopOf("Raspenava"))).junction);
    const passengers::RideFacts one = lineFacts(1, routes::Direction::Tam, false);
    EXPECT_TRUE(one.stops.at(static_cast<std::size_t>(one.stopOf("Česká Lípa"))).junction);
    EXPECT_FALSE(one.stops.at(static_cast<std::size_t>(one.stopOf("Doksy"))).junction);
}

TEST(FareTable, PricesByBandPersonsClassDiscountAndKind)
{
    struct Row {
        int kind, km, persons, travelClass, discount, price;
        bool surcharge = false;
    };
    // Most rows change one thing against the 52 for 38 km: two persons 2 * 52 = 104, first class
    // 52 * 1.5 = 78, a discount of 50 gives 26, and the surcharge on kind 3 adds 20 to make 72.
    // The 4 and 5 km rows sit on either side of a band edge, 12 against 18.
    const Row rows[] = {
        {0, 1, 1, 2, 0, 12},   {0, 4, 1, 2, 0, 12},        {0, 5, 1, 2, 0, 18},   {0, 38, 1, 2, 0, 52},
        {0, 38, 2, 2, 0, 104}, {0, 38, 1, 1, 0, 78},       {0, 38, 1, 2, 50, 26}, {1, 38, 1, 2, 0, 93},
        {2, 38, 1, 2, 0, 312}, {3, 38, 1, 2, 0, 72, true}, {3, 38, 1, 2, 0, 52},  {4, 38, 1, 1, 100, 0},
        {5, 0, 1, 2, 25, 290}, {0, 120, 1, 2, 0, 116},
    };
    for (const Row& r : rows)
        EXPECT_EQ(passengers::ticketPrice(
                      {passengers::kindAt(r.kind), r.km, r.persons, r.travelClass, r.discount, r.surcharge}),
                  r.price)
            << r.kind << " " << r.km;
}

// The line after a judgement: a right one says so, with the fault where the
// ticket was invalid; a wrong one says what the player missed.
TEST(Tickets, TheVerdictSaysWhetherTheJudgementWasRight)
{
    const core::PlayerText fault {"passengers::Verdict", "Jízdenka platí jen opačným směrem."};
    // An empty fault stands for a valid ticket, so a judgement is right when judgedValid equals
    // "fault is empty". The fault text appears for both judgements of an invalid ticket; only the
    // right one puts "Správně." in front of it.
    const struct {
        const char* name;
        core::PlayerText fault;
        bool judgedValid;
        bool right;
        std::string line;
    } cases[] = {
        {"valid, judged valid", {}, true, true, "Správně, jízdenka platí."},
        {"valid, judged invalid", {}, false, false, "Jízdenka byla v pořádku."},
        {"invalid, judged invalid", fault, false, true, "Správně. Jízdenka platí jen opačným směrem."},
        {"invalid, judged valid", fault, true, false, "Jízdenka platí jen opačným směrem."},
    };
    for (const auto& c : cases) {
        const passengers::Verdict v = passengers::judge(c.fault, c.judgedValid);
        EXPECT_EQ(v.right, c.right) << c.name;
        EXPECT_EQ(v.line.filled(), c.line) << c.name;
    }
}
