#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>
#include <string>

#include "career/bulletin.h"
#include "career/goal.h"
#include "career/level_values.h"
#include "core/random.h"
#include "passengers/ticket_check.h"
#include "passengers/ticket_maker.h"

#include "../passengers/line_facts.h"

namespace {

using career::RuleFamily;
using passengers::TicketFlaw;

core::Minute at(core::Date date, int hour) { return core::dayOf(date) * core::kMinutesPerDay + hour * 60; }

} // namespace

// A day's bulletin is the date's alone: the same rules every time it is
// asked for, one or two of them, never two of one family; over a month
// most days differ, and over a year every family comes.
TEST(Bulletin, TheSameForTheSameDateAndVariedOverTheYear)
{
    const core::Day first = core::dayOf({2026, 1, 1});
    std::set<std::string> month;
    std::set<RuleFamily> families;
    for (core::Day day = first; day < first + 365; ++day) {
        const career::Bulletin b = career::bulletinFor(day);
        EXPECT_EQ(b, career::bulletinFor(day));
        ASSERT_GE(b.rules.size(), 1U);
        ASSERT_LE(b.rules.size(), 2U);
        if (b.rules.size() == 2) {
            EXPECT_NE(b.rules[0].family, b.rules[1].family) << b.codes();
        }
        for (const career::BulletinRule& rule : b.rules) {
            families.insert(rule.family);
            EXPECT_FALSE(career::ruleText(rule).filled().empty());
            EXPECT_EQ(rule.code().rfind(career::familyWord(rule.family), 0), 0U) << rule.code();
        }
        if (day < first + 30)
            month.insert(b.codes());
    }
    EXPECT_GE(month.size(), 20U);
    EXPECT_EQ(families.size(), 5U);
}

// The rules' codes as the journal keeps them.
TEST(Bulletin, CodesNameTheRuleAndWhereItHolds)
{
    struct Case {
        career::BulletinRule rule;
        const char* code;
    };
    const Case cases[] = {
        {{RuleFamily::BusStretch, 3, passengers::TicketKind::Return, 0}, "bus_stretch:3"},
        {{RuleFamily::KindRefused, 5, passengers::TicketKind::Senior, 0}, "kind_refused:5:SP"},
        {{RuleFamily::SummerTicket, 6, passengers::TicketKind::Return, 0}, "summer_ticket:6"},
        {{RuleFamily::ZtpSurcharge, 0, passengers::TicketKind::Return, 0}, "ztp_surcharge"},
        {{RuleFamily::FareChange, 0, passengers::TicketKind::Return, 10}, "fare_change:10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.code(), c.code);
    EXPECT_EQ(career::busStretch(1), std::make_pair(std::string("Svor"), std::string("Jedlová")));
}

// Under each rule, on every line both ways, in and out of summer: a ticket
// a passenger shows is valid exactly when it has no flaw, a ticket with a
// flaw of the bulletin's fails by that rule (bulletinFlaw names it), and
// the same ticket without the bulletin in force passes where only the
// bulletin takes it. The careful player, judging by the ticket, the
// timetable and the bulletin, is never wrong.
TEST(Bulletin, TheVerdictFollowsTheBulletinInForce)
{
    const career::BulletinRule rules[] = {
        {RuleFamily::BusStretch, 0, passengers::TicketKind::Return, 0},
        {RuleFamily::KindRefused, 0, passengers::TicketKind::Return, 0},
        {RuleFamily::KindRefused, 0, passengers::TicketKind::Senior, 0},
        {RuleFamily::SummerTicket, 0, passengers::TicketKind::Return, 0},
        {RuleFamily::ZtpSurcharge, 0, passengers::TicketKind::Return, 0},
        {RuleFamily::FareChange, 0, passengers::TicketKind::Return, 10},
    };
    const core::Minute times[] = {at({2026, 6, 1}, 12), at({2026, 7, 20}, 9)};
    core::Random random(11);
    std::set<TicketFlaw> bulletinFlaws;
    for (career::BulletinRule rule : rules) {
        for (int line = 1; line <= routes::kRouteCount; ++line) {
            rule.line = rule.family == RuleFamily::ZtpSurcharge || rule.family == RuleFamily::FareChange ? 0 : line;
            for (routes::Direction d : {routes::Direction::Tam, routes::Direction::Zpet}) {
                for (core::Minute now : times) {
                    passengers::RideFacts facts = lineFacts(line, d);
                    const core::Day day = now / core::kMinutesPerDay;
                    facts.rules = career::dayRules({day, {rule}}, facts, day);
                    ASSERT_TRUE(facts.rules.any()) << rule.code();
                    // The train ends short where the replacement bus runs.
                    std::tie(facts.firstStop, facts.lastStop) =
                        career::shortenedRide(facts.rules, facts.firstStop, facts.lastStop);
                    passengers::RideFacts without = facts;
                    without.rules = {};
                    for (int stage = 0; stage < passengers::kStages; ++stage) {
                        for (int boarding = facts.firstStop; boarding < facts.lastStop; ++boarding) {
                            const passengers::Ticket t = passengers::makeTicket(random, stage, facts, boarding, now);
                            const passengers::TrainNow train {boarding, now};
                            const std::string where = rule.code() + " line " + std::to_string(line) + " stage "
                                + passengers::stageCode(stage) + " flaw " + passengers::flawWord(t.flaw);
                            const auto failed = passengers::failedChecks(t, facts, train);
                            EXPECT_EQ(failed.empty(), t.flaw == TicketFlaw::None) << where;
                            const auto byBulletin = passengers::bulletinFlaw(t, facts, train);
                            if (t.flaw >= TicketFlaw::BusStretch) {
                                bulletinFlaws.insert(t.flaw);
                                EXPECT_EQ(byBulletin, t.flaw) << where;
                                EXPECT_NE(passengers::ticketFault(t, facts, train).filled().find("oběžník"),
                                          std::string::npos)
                                    << where;
                                if (t.flaw != TicketFlaw::BusStretch) {
                                    EXPECT_TRUE(passengers::failedChecks(t, without, train).empty()) << where;
                                }
                            } else {
                                // A ticket for a stretch the train has left
                                // behind may lie where the bus runs.
                                EXPECT_TRUE(!byBulletin
                                            || (t.flaw != TicketFlaw::None && *byBulletin == TicketFlaw::BusStretch))
                                    << where;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(bulletinFlaws.size(), 5U);
}

// A novice meets only the plainly visible flaws, a train manager only the
// subtle ones (or the bulletin's).
TEST(Levels, TheFlawsALevelLetsThrough)
{
    struct Case {
        career::Level level;
        std::set<TicketFlaw> allowed;
    };
    const Case cases[] = {
        {career::Level::Novice, {TicketFlaw::Expired, TicketFlaw::OtherLine}},
        {career::Level::TrainManager,
         {TicketFlaw::NotYetValid, TicketFlaw::PastDestination, TicketFlaw::WrongDistance, TicketFlaw::Expired}},
    };
    core::Random random(5);
    for (const Case& c : cases) {
        std::set<TicketFlaw> seen;
        for (int line = 1; line <= routes::kRouteCount; ++line) {
            passengers::RideFacts facts = lineFacts(line, routes::Direction::Tam);
            facts.flaws = career::levelValues(c.level).flaws;
            for (int stage = 1; stage < passengers::kStages; stage += 2)
                for (int boarding = facts.firstStop; boarding < facts.lastStop; ++boarding)
                    seen.insert(passengers::makeTicket(random, stage, facts, boarding, at({2026, 6, 1}, 12)).flaw);
        }
        for (TicketFlaw flaw : seen)
            EXPECT_TRUE(c.allowed.count(flaw)) << career::levelWord(c.level) << " " << passengers::flawWord(flaw);
    }
}

// Boarding meets every stage of a level's rotation: looking every 40 of its
// ticks, it comes round to each of them only where the rotation's length
// (a count of 0 lasts a tick) shares no factor with 40.
TEST(Levels, BoardingMeetsEveryStageOfTheRotation)
{
    for (career::Level level : {career::Level::Novice, career::Level::Conductor, career::Level::TrainManager}) {
        int ticks = 0;
        for (int count : career::levelValues(level).choice.counts)
            ticks += std::max(count, 1);
        EXPECT_EQ(std::gcd(ticks, 40), 1) << career::levelWord(level) << ": " << ticks;
    }
}

// A level's values stand on the settings screen; changing any makes the
// level Custom ("Vlastní"), and the player's own settings stay Custom.
TEST(Levels, ChangingAValueMakesTheLevelCustom)
{
    using career::Level;
    const passengers::SettingsChoice novice = career::levelValues(Level::Novice).choice;
    passengers::SettingsChoice fewer = novice;
    fewer.passengerLimit = 0;
    passengers::SettingsChoice moreInvalid = novice;
    moreInvalid.counts[1] += 1;
    passengers::SettingsChoice noTicket = novice;
    noTicket.ticketless = 20;
    struct Case {
        Level chosen;
        passengers::SettingsChoice settings;
        Level result;
    };
    const Case cases[] = {
        {Level::Novice, novice, Level::Novice},
        {Level::Novice, fewer, Level::Custom},
        {Level::Novice, moreInvalid, Level::Custom},
        {Level::Novice, noTicket, Level::Custom},
        {Level::Conductor, novice, Level::Custom},
        {Level::Custom, novice, Level::Custom},
        {Level::TrainManager, career::levelValues(Level::TrainManager).choice, Level::TrainManager},
    };
    for (const Case& c : cases)
        EXPECT_EQ(career::levelAfterSettings(c.chosen, c.settings), c.result) << career::levelWord(c.chosen);
    EXPECT_FALSE(career::levelValues(Level::Novice).bulletin);
    EXPECT_TRUE(career::levelValues(Level::TrainManager).bulletin);
    EXPECT_FALSE(career::levelValues(Level::Custom).bulletin);
}

// The goal is the ride's and the level's: the same ride gets the same goal;
// without passengers who buy, no goal asks for sales.
TEST(Goals, ChosenFromTheRideAndTheLevel)
{
    std::set<std::string> codes;
    for (int line = 1; line <= routes::kRouteCount; ++line) {
        for (int departure = 0; departure < 24 * 60; departure += 97) {
            career::RideKey key {line, 0, "A", "Doksy", departure, core::dayOf({2026, 6, 1})};
            for (career::Level level : career::kLevels) {
                const career::Goal goal = career::goalFor(key, level, true);
                EXPECT_EQ(goal, career::goalFor(key, level, true));
                codes.insert(goal.code());
                EXPECT_NE(career::goalFor(key, level, false).kind, career::GoalKind::SellClean);
            }
        }
    }
    EXPECT_GE(codes.size(), 10U);
    EXPECT_TRUE(codes.count("check_all_to:Doksy"));
}

// What each goal counts, and that one slip undoes the goals that ask for
// none.
TEST(Goals, ProgressCountsWhatTheGoalAsks)
{
    using career::GoalKind;
    struct Case {
        career::Goal goal;
        int judgedRight, caught, soldRight, soldWrong, penalties;
        const char* leftUnjudgedTo;
        bool holds;
        const char* progress;
    };
    const Case cases[] = {
        {{GoalKind::SellClean, 4, ""}, 0, 0, 4, 0, 0, "", true, "4 z 4"},
        {{GoalKind::SellClean, 4, ""}, 0, 0, 3, 0, 0, "", false, "3 z 4"},
        {{GoalKind::SellClean, 2, ""}, 0, 0, 5, 1, 1, "", false, "zmařen"},
        {{GoalKind::NoPenalty, 0, ""}, 3, 0, 0, 0, 0, "", true, "zatím drží"},
        {{GoalKind::NoPenalty, 0, ""}, 3, 0, 0, 0, 1, "", false, "zmařen"},
        {{GoalKind::CheckAllTo, 0, "Doksy"}, 0, 0, 0, 0, 0, "Okna", true, "zatím drží"},
        {{GoalKind::CheckAllTo, 0, "Doksy"}, 0, 0, 0, 0, 0, "Doksy", false, "zmařen"},
        {{GoalKind::JudgeRight, 10, ""}, 10, 2, 0, 0, 0, "", true, "10 z 10"},
        {{GoalKind::CatchInvalid, 3, ""}, 5, 2, 0, 0, 0, "", false, "2 z 3"},
    };
    for (const Case& c : cases) {
        career::GoalProgress p(c.goal);
        for (int i = 0; i < c.judgedRight; ++i)
            p.ticketJudged(true, i < c.caught);
        for (int i = 0; i < c.soldRight; ++i)
            p.ticketSold(true);
        for (int i = 0; i < c.soldWrong; ++i)
            p.ticketSold(false);
        for (int i = 0; i < c.penalties; ++i)
            p.penalty();
        if (*c.leftUnjudgedTo)
            p.leftUnjudged(c.leftUnjudgedTo);
        EXPECT_EQ(p.holds(), c.holds) << c.goal.code();
        EXPECT_EQ(p.progress().filled(), c.progress) << c.goal.code();
    }
}

// The replacement bus: the train ends short where the bus takes over, at
// whichever end of the line the works are; a ride that would be left with
// nothing keeps its section.
TEST(Bulletin, TheTrainEndsShortWhereTheBusTakesOver)
{
    passengers::DayRules atEnd;
    atEnd.busFrom = 15, atEnd.busTo = 17;
    passengers::DayRules atStart;
    atStart.busFrom = 0, atStart.busTo = 2;
    struct Case {
        passengers::DayRules rules;
        int first, last, from, to;
    };
    const Case cases[] = {
        {atEnd, 0, 17, 0, 15},   {atEnd, 3, 10, 3, 10},   {atEnd, 15, 17, 15, 17},
        {atStart, 0, 17, 2, 17}, {atStart, 5, 17, 5, 17}, {{}, 0, 17, 0, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(career::shortenedRide(c.rules, c.first, c.last), std::make_pair(c.from, c.to))
            << c.first << "-" << c.last;
}
