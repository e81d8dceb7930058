// The conductor's record from plain ride digests: ranks, milestones and
// the accuracy per flaw and per ticket kind.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "career/record.h"
#include "passengers/ticket.h"

using namespace career;

namespace {

// Other days are written as offsets from this one, so a milestone's expected day reads as kDay
// plus the offset of the ride that reached it.
const core::Day kDay = core::dayOf({2026, 6, 1});

// The digest starts as a finished ride without judgements, goal or past-midnight mark; a test that
// needs one of these, or a ride cut short, sets the field afterwards. Points and penalty stay
// separate because the record nets them itself: 25 and 5 count as 20.
RideDigest fullRide(core::Day day, Level level, int points, int penalty = 0, int line = 1)
{
    RideDigest d;
    d.day = day;
    d.line = line;
    d.terms.level = level;
    d.fullRide = true;
    d.points = points;
    d.penalty = penalty;
    // Half an hour, 1,800,000 ms, the same for each ride, so total duty is a plain multiple of the
    // ride count.
    d.dutyMs = 30 * 60000;
    return d;
}

// The flaw comes first among the parameters here, but JudgementDigest takes the kind first;
// swapped strings would still compile and be tallied under the wrong heading.
std::vector<JudgementDigest> judgements(int count, bool right, const char* flaw = "none", const char* kind = "St")
{
    return std::vector<JudgementDigest>(static_cast<std::size_t>(count), JudgementDigest {kind, flaw, right});
}

} // namespace

TEST(Ranks, EarnedByFullRidesAndTheirNetPointsTogether)
{
    // The rows sit on both sides of a threshold: 5 rides with 99 points stay Candidate and with
    // 100 make Conductor, while 49 rides hold back even 5000 points. Changing a step in the rank
    // table means changing the rows next to it.
    const struct {
        int rides;
        int points;
        Rank rank;
    } cases[] = {
        {0, 0, Rank::Candidate},          {4, 10000, Rank::Candidate}, // points without the rides
        {5, 99, Rank::Candidate},         {5, 100, Rank::Conductor},
        {100, 499, Rank::Conductor}, // rides without the points
        {20, 500, Rank::SeniorConductor}, {49, 5000, Rank::SeniorConductor},
        {50, 1500, Rank::TrainManager},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rankFor(c.rides, c.points), c.rank) << c.rides << " rides, " << c.points << " points";
    // The table climbs.
    for (std::size_t n = 1; n < rankSteps().size(); ++n) {
        // Both columns must rise strictly; two steps with equal rides or equal points fail here.
        EXPECT_GT(rankSteps()[n].fullRides, rankSteps()[n - 1].fullRides);
        EXPECT_GT(rankSteps()[n].netPoints, rankSteps()[n - 1].netPoints);
    }
}

TEST(Record, RanksAtEachLevelApartOnlyFromFullRidesAndNeverFalling)
{
    Record r;
    // Five rides of 20 net land exactly on the Conductor step of 5 rides and 100 points, so this
    // also shows that the limits are inclusive.
    for (int n = 0; n < 5; ++n)
        r.add(fullRide(kDay + n, Level::Novice, 25, 5)); // 20 net each
    EXPECT_EQ(r.level(Level::Novice).rank, Rank::Conductor);
    EXPECT_EQ(r.level(Level::Novice).netPoints, 100);
    EXPECT_EQ(r.level(Level::Conductor).rank, Rank::Candidate) << "another level earns apart";
    // Rides ended early earn nothing; a ride of negative net takes nothing away.
    RideDigest early = fullRide(kDay + 6, Level::Conductor, 500);
    early.fullRide = false;
    // Were early rides to count, five of 500 points would give 2500 net and lift the rank well
    // past Candidate. They do still show in the plain ride count.
    for (int n = 0; n < 5; ++n)
        r.add(early);
    EXPECT_EQ(r.level(Level::Conductor).rank, Rank::Candidate);
    EXPECT_EQ(r.level(Level::Conductor).rides, 5);
    // The net is 0 - 60 = -60. The total stays at 100 and the ride still counts as the sixth full
    // one, but the chart keeps the true -60.
    r.add(fullRide(kDay + 7, Level::Novice, 0, 60));
    EXPECT_EQ(r.level(Level::Novice).rank, Rank::Conductor);
    EXPECT_EQ(r.level(Level::Novice).netPoints, 100);
    EXPECT_EQ(r.level(Level::Novice).fullRides, 6);
    // The chart: the last 30 rides' net points at the level, oldest first.
    EXPECT_EQ(r.level(Level::Novice).lastNets.back(), -60);
    // Nets run from 0 to 39, more than the chart holds, so the earlier rides drop out and the
    // window keeps 10 to 39.
    for (int n = 0; n < 40; ++n)
        r.add(fullRide(kDay + 8, Level::Novice, n));
    // This has to stop the test on failure, since front() and back() on an empty chart would be
    // undefined.
    ASSERT_EQ(r.level(Level::Novice).lastNets.size(), LevelRecord::kChartRides);
    EXPECT_EQ(r.level(Level::Novice).lastNets.front(), 10);
    EXPECT_EQ(r.level(Level::Novice).lastNets.back(), 39);
}

TEST(Record, RidesHoursLinesAndGoals)
{
    std::vector<RideDigest> rides;
    for (int line : {1, 2, 2, 3}) {
        RideDigest d = fullRide(kDay, Level::Custom, 5, 0, line);
        d.terms.goal = "no_penalty";
        d.goalMet = line != 2;
        rides.push_back(d);
    }
    RideDigest cut = fullRide(kDay, Level::Custom, 1, 0, 9);
    cut.fullRide = false;
    cut.terms.goal = "sell4"; // cut short: the goal's outcome is not known
    rides.push_back(cut);
    const Record r = recordOf(rides);
    EXPECT_EQ(r.rides(), 5);
    EXPECT_EQ(r.dutyMs(), 5 * 30 * 60000);
    EXPECT_EQ(r.linesRidden(), (std::set<int> {1, 2, 3}));
    EXPECT_EQ(r.goalsSet(), 4);
    EXPECT_EQ(r.goalsMet(), 2);
}

TEST(Record, AccuracyPerFlawFamilyAndPerTicketKind)
{
    RideDigest d = fullRide(kDay, Level::Conductor, 10);
    // Flaw and kind are tallied independently from the same judgements. The wrong Zp one makes
    // past_destination 14 of 15 and, with the right bus_stretch one, makes Zp 1 of 2; a Tally
    // holds the right ones first, then the total.
    d.judgements = judgements(14, true, "past_destination", "St");
    d.judgements.push_back({"Zp", "past_destination", false});
    d.judgements.push_back({"Zp", "bus_stretch", true});
    const Record r = recordOf({d});
    EXPECT_EQ(r.byFlaw().at("past_destination"), (Tally {14, 15}));
    EXPECT_EQ(r.byFlaw().at("bus_stretch"), (Tally {1, 1}));
    EXPECT_EQ(r.byKind().at("St"), (Tally {14, 14}));
    EXPECT_EQ(r.byKind().at("Zp"), (Tally {1, 2}));
    EXPECT_EQ(flawFamilyName("past_destination").filled(), "jízdenka do jiné stanice");
    for (const std::string& word : flawWords()) {
        EXPECT_TRUE(knownFlaw(word));
        EXPECT_NE(flawFamilyName(word).filled(), word) << "each word has its name";
    }
    EXPECT_FALSE(knownFlaw("smudged"));
    // Every flaw a ticket can have is one the record names and the journal
    // reads back.
    for (passengers::TicketFlaw f : {passengers::TicketFlaw::None, passengers::TicketFlaw::Expired,
                                     passengers::TicketFlaw::NotYetValid, passengers::TicketFlaw::PastDestination,
                                     passengers::TicketFlaw::OtherLine, passengers::TicketFlaw::WrongDistance})
        EXPECT_TRUE(knownFlaw(passengers::flawWord(f))) << passengers::flawWord(f);
}

TEST(Record, MilestonesWithTheDayTheyWereReached)
{
    // Each row builds its rides in a lambda called on the spot, so the digests can be adjusted
    // before the row is initialised. An empty day means the milestone must not be reached.
    const struct {
        const char* name;
        std::vector<RideDigest> rides;
        Milestone milestone;
        std::optional<core::Day> day;
    } cases[] = {
        {"99 right are not yet 100",
         [] {
             RideDigest d = fullRide(kDay, Level::Novice, 1, 1);
             d.judgements = judgements(99, true);
             return std::vector {d};
         }(),
         Milestone::HundredRightInARow, std::nullopt},
        {"100 right over two rides, on the second's day",
         [] {
             // The run of right judgements carries over from ride to ride: 60 and then 40 make
             // 100, so the day is the second ride's.
             RideDigest a = fullRide(kDay, Level::Novice, 1, 1), b = fullRide(kDay + 3, Level::Novice, 1, 1);
             a.judgements = judgements(60, true);
             b.judgements = judgements(40, true);
             return std::vector {a, b};
         }(),
         Milestone::HundredRightInARow, kDay + 3},
        {"a wrong one starts the count again",
         [] {
             // There are 120 right judgements in all, but the longest unbroken run is 60; a plain
             // total would wrongly reach the milestone.
             RideDigest d = fullRide(kDay, Level::Novice, 1, 1);
             d.judgements = judgements(60, true);
             d.judgements.push_back({"St", "expired", false});
             const auto more = judgements(60, true);
             d.judgements.insert(d.judgements.end(), more.begin(), more.end());
             return std::vector {d};
         }(),
         Milestone::HundredRightInARow, std::nullopt},
        {"all ten lines, on the day of the tenth",
         [] {
             std::vector<RideDigest> rides;
             for (int line = 1; line <= 10; ++line)
                 rides.push_back(fullRide(kDay + line, Level::Custom, 3, 0, line));
             rides.push_back(fullRide(kDay + 20, Level::Custom, 3, 0, 4));
             return rides;
         }(),
         Milestone::AllTenLines, kDay + 10},
        {"nine lines and one ended early",
         [] {
             std::vector<RideDigest> rides;
             // All ten lines are present, but the last ride loses its full mark below, which
             // leaves nine that count.
             for (int line = 1; line <= 10; ++line)
                 rides.push_back(fullRide(kDay, Level::Custom, 3, 0, line));
             rides.back().fullRide = false;
             return rides;
         }(),
         Milestone::AllTenLines, std::nullopt},
        {"past midnight, the first such ride",
         [] {
             RideDigest a = fullRide(kDay + 1, Level::Custom, 3), b = fullRide(kDay + 2, Level::Custom, 3);
             a.pastMidnight = b.pastMidnight = true;
             return std::vector {fullRide(kDay, Level::Custom, 3), a, b};
         }(),
         Milestone::PastMidnight, kDay + 1},
        {"past midnight yet ended early",
         [] {
             RideDigest a = fullRide(kDay + 1, Level::Custom, 3);
             a.pastMidnight = true;
             a.fullRide = false;
             return std::vector {a};
         }(),
         Milestone::PastMidnight, std::nullopt},
        {"a spotless ride judges tickets",
         [] {
             // The first ride has no penalty but also no judgements, so the milestone has to wait
             // for the second, with three right.
             RideDigest a = fullRide(kDay + 1, Level::Custom, 3), b = fullRide(kDay + 2, Level::Custom, 3);
             b.judgements = judgements(3, true);
             return std::vector {a, b};
         }(),
         Milestone::SpotlessRide, kDay + 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordOf(c.rides).reached(c.milestone), c.day) << c.name;
}

TEST(Record, NoRankEverFallsOverLongRandomCareers)
{
    // The fixed seed repeats the same number sequence on each run, so a career and ride named in a
    // failure can be reached again.
    std::mt19937 random(43);
    for (int career = 0; career < 200; ++career) {
        Record r;
        // One slot per level, indexed by the level's numeric value, holding the rank seen after
        // the previous ride.
        std::array<Rank, 4> was {};
        for (int ride = 0; ride < 500; ++ride) {
            const auto level = static_cast<Level>(random() % 4);
            // Points of 20 to 79 less penalties of 0 to 29 give nets from -9 to 79, so some rides
            // lose points and could drag a rank down if losses were subtracted.
            RideDigest d =
                fullRide(kDay + ride / 5, level, 20 + static_cast<int>(random() % 60), static_cast<int>(random() % 30));
            d.fullRide = random() % 4 != 0;
            r.add(d);
            // All four levels are compared after each ride, not just the one ridden, so a ride
            // that disturbs another level's rank is caught too.
            for (std::size_t l = 0; l < was.size(); ++l) {
                const Rank now = r.level(static_cast<Level>(l)).rank;
                ASSERT_GE(now, was[l]) << "career " << career << ", ride " << ride;
                was[l] = now;
            }
        }
        // This keeps the check above from passing on ranks that stand still. Each level gets about
        // 125 rides, some 94 of them full at about 35 net, far beyond the 50 rides and 1500 points
        // of the top step.
        EXPECT_EQ(
            was, (std::array<Rank, 4> {Rank::TrainManager, Rank::TrainManager, Rank::TrainManager, Rank::TrainManager}))
            << "long careers climb to the top";
    }
}
