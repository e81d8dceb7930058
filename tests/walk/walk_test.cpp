/*
 * Drives a walk through a coach on virtual time and checks where it stands after given clicks and
 * waits. Clicks change the wanted position at once; the strip follows as the scheduler advances,
 * 120 units per 10 ms tick in these tables, and the marker jumps when the strip reaches a
 * position's resting offset. The expected numbers therefore depend on one another: a changed step,
 * tick or offset alters durations and strip values together. The later tests check which seats
 * each position shows, and walking straight to a given position.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/scheduler.h"
#include "walk/walk.h"

namespace {

// What the tests read of the walk, one place per value.
bool stripMoving(const walk::Walk& w) { return w.timer().running(); }
// An end is judged by the marker, so this stays true while the strip has already left the end but
// not yet reached the next position.
bool atAnEnd(const walk::Walk& w) { return w.atEitherEnd(); }

// The walk on virtual time, counting how often it reports an end.
struct Walker {
    // Declared before the walk because members are built in order and the walk's constructor is
    // given this scheduler. It also outlives the walk on destruction.
    core::Scheduler scheduler;
    int endsReported = 0;
    // The callback captures this Walker's address, so a copied or moved Walker would go on
    // counting in the old object.
    walk::Walk walk {scheduler, [this] { ++endsReported; }};

    // Takes a span, not a moment: the scheduler is asked for its present time plus ms.
    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }

    // Plays a walk written as words: ">" a click towards the rear, "<" one
    // towards the front (several in a word are quick clicks), a number the
    // milliseconds to wait.
    void play(const std::string& walkText)
    {
        std::istringstream words(walkText);
        std::string word;
        while (words >> word) {
            // Only the first character decides the kind of word, so clicks and waits need a space
            // between them: in ">5" the 5 would count as a click towards the front. Clicks in one
            // word share the same virtual moment.
            if (word[0] == '>' || word[0] == '<') {
                for (char c : word)
                    c == '>' ? walk.towardsRear() : walk.towardsFront();
            } else {
                // std::stoll throws on a word that doesn't begin with a number, so a mistyped
                // story fails its test.
                advance(std::stoll(word));
            }
        }
    }
};

// The full way is 34320 units, 286 ticks or 2860 ms, so 3000 leaves the walk at rest. One end has
// been reported by then, and the stories that go on from here count it.
const std::string kToTheRear = ">>>>>>>>>> 3000"; // ten quick clicks, then at rest

} // namespace

TEST(Walk, EndsAndReversals)
{
    struct Case {
        const char* story;
        std::string walkText;
        // The position the clicks ask for, which runs ahead of the strip: it is 10 at 2850 ms
        // while the marker is still at position 9's 8235.
        int position;
        double strip;
        double marker;
        bool moving;
        // An end is reported on a tick, not on the click: "<" at the front end gives 0, "< 10"
        // gives 1. Surplus clicks made during the walk add nothing, so fourteen quick ones still
        // give 1.
        int endsReported;
    } cases[] = {
        {"at rest at the front end", "", 0, 0, 0, false, 0},
        {"one step towards the rear", "> 110", 1, -1320, 680, false, 0},
        {"front end to rear end in ten quick clicks", ">>>>>>>>>> 2860", 10, -34320, 8900, false, 1},
        {"not yet at the rear end a tick before", ">>>>>>>>>> 2850", 10, -34200, 8235, true, 0},
        {"more clicks than positions", ">>>>>>>>>>>>>> 3000", 10, -34320, 8900, false, 1},
        {"turned back mid-way towards position 2", ">> 200 < 2000", 1, -1320, 680, false, 0},
        {"turned back mid-way to the front end", ">> 200 << 2000", 0, 0, 0, false, 1},
        {"turned back before leaving position 1 behind", ">> 120 < 10", 1, -1320, 680, false, 0},
        {"from the rear end the marker waits for position 9", kToTheRear + " < 90", 9, -33240, 8900, true, 1},
        {"from the rear end to position 9", kToTheRear + " < 100", 9, -33120, 8235, false, 1},
        {"from the rear end and back before position 9", kToTheRear + " < 50 > 1000", 10, -34320, 8900, false, 2},
        {"from position 9 to the rear end takes ten ticks", kToTheRear + " < 100 > 100", 10, -34320, 8900, false, 2},
        {"rear end to front end", kToTheRear + " <<<<<<<<<< 3000", 0, 0, 0, false, 2},
        {"a click at the front end", "< 10", 0, 0, 0, false, 1},
        {"two clicks at the front end", "< 10 < 10", 0, 0, 0, false, 2},
        {"a click at the rear end", kToTheRear + " > 10", 10, -34320, 8900, false, 2},
        {"a click at the front end restarts the tick", "<", 0, 0, 0, true, 0},
        {"a click at the rear end restarts the tick", kToTheRear + " >", 10, -34320, 8900, true, 1},
    };
    for (const Case& c : cases) {
        Walker w;
        w.play(c.walkText);
        EXPECT_EQ(w.walk.wantedPosition(), c.position) << c.story;
        EXPECT_EQ(w.walk.stripOffset(), c.strip) << c.story;
        EXPECT_EQ(w.walk.markerPlace(), c.marker) << c.story;
        EXPECT_EQ(stripMoving(w.walk), c.moving) << c.story;
        EXPECT_EQ(w.endsReported, c.endsReported) << c.story;
        // The expectation follows from the marker column: 90 ms after leaving the rear end the
        // strip is at -33240 and moving, yet the marker is still 8900 and the walk counts as at an
        // end.
        EXPECT_EQ(atAnEnd(w.walk), c.marker == 0 || c.marker == 8900) << c.story;
    }
}

TEST(Walk, OneClickAtATimeRestsOnEveryPosition)
{
    struct Case {
        int position;
        double strip;
        double marker;
        // The distance between resting offsets over 120 per tick: from -1320 to -5280 is 3960, so
        // 33 ticks or 330 ms.
        core::Millis took; // from the click until at rest
    } cases[] = {
        {1, -1320, 680, 110},   {2, -5280, 1630, 330},   {3, -9240, 2590, 330},  {4, -13200, 3550, 330},
        {5, -17160, 4390, 330}, {6, -21120, 5350, 330},  {7, -25200, 6310, 340}, {8, -29160, 7270, 330},
        {9, -33120, 8235, 330}, {10, -34320, 8900, 100},
    };
    // One walker serves all rows, so each row starts where the one before came to rest and their
    // order matters.
    Walker w;
    for (const Case& c : cases) {
        w.walk.towardsRear();
        // Stops one tick short, so that a step that ends early fails as well as one that ends
        // late.
        w.advance(c.took - 10);
        EXPECT_TRUE(stripMoving(w.walk)) << "position " << c.position << " a tick before";
        w.advance(10);
        EXPECT_FALSE(stripMoving(w.walk)) << "position " << c.position;
        EXPECT_EQ(w.walk.wantedPosition(), c.position);
        EXPECT_EQ(w.walk.stripOffset(), c.strip) << "position " << c.position;
        EXPECT_EQ(w.walk.markerPlace(), c.marker) << "position " << c.position;
    }
    // And back, one position at a time, to the front end.
    for (int i = 9; i >= 0; --i) {
        w.walk.towardsFront();
        w.advance(1000);
        EXPECT_EQ(w.walk.wantedPosition(), i);
        // The table starts at position 1, so position i is in row i - 1, and the front end has no
        // row.
        EXPECT_EQ(w.walk.markerPlace(), i == 0 ? 0.0 : cases[i - 1].marker) << "position " << i;
    }
    EXPECT_EQ(w.walk.stripOffset(), 0);
}

TEST(Walk, QuickClicksMoveTheMarkerAsTheStripPassesEachPosition)
{
    struct Case {
        const char* clicks;
        std::vector<std::pair<double, double>> jumps; // strip, marker
    } cases[] = {
        {">>>", {{-1320, 680}, {-5280, 1630}, {-9240, 2590}}},
        {">>>>>", {{-1320, 680}, {-5280, 1630}, {-9240, 2590}, {-13200, 3550}, {-17160, 4390}}},
        {">>>>>>>>>>",
         {{-1320, 680},
          {-5280, 1630},
          {-9240, 2590},
          {-13200, 3550},
          {-17160, 4390},
          {-21120, 5350},
          {-25200, 6310},
          {-29160, 7270},
          {-33120, 8235},
          {-34320, 8900}}},
    };
    for (const Case& c : cases) {
        Walker w;
        w.play(c.clicks);
        std::vector<std::pair<double, double>> jumps;
        double marker = w.walk.markerPlace();
        // The limit ends the loop should the strip never rest; ten clicks need 286 ticks.
        for (int tick = 0; tick < 1000 && stripMoving(w.walk); ++tick) {
            // One tick at a time, so the strip offset recorded with a jump is the one at which the
            // marker moved. The last jump falls on the tick that stops the strip and is still
            // recorded, as the check comes after the advance.
            w.advance(10);
            if (w.walk.markerPlace() != marker) {
                marker = w.walk.markerPlace();
                jumps.emplace_back(w.walk.stripOffset(), marker);
            }
        }
        EXPECT_EQ(jumps, c.jumps) << c.clicks;
    }
}

TEST(Walk, ResetPutsTheConductorAtRestAtTheFrontEnd)
{
    struct Case {
        const char* story;
        std::string walkText;
    } cases[] = {
        {"at rest mid-coach", ">>>> 2000"},
        {"walking", ">>>> 500"},
        {"at rest at the rear end", kToTheRear},
        {"at the front end", "< 10"},
    };
    for (const Case& c : cases) {
        Walker w;
        w.play(c.walkText);
        // Two of the stories have reported an end before the reset, so the count is compared with
        // this and not with zero.
        const int endsBefore = w.endsReported;
        w.walk.reset();
        EXPECT_EQ(w.walk.wantedPosition(), 0) << c.story;
        EXPECT_EQ(w.walk.stripOffset(), 0) << c.story;
        EXPECT_EQ(w.walk.markerPlace(), 0) << c.story;
        EXPECT_FALSE(stripMoving(w.walk)) << c.story;
        EXPECT_TRUE(atAnEnd(w.walk)) << c.story;
        // Long enough for a tick left pending by the reset to show itself: the walking story was
        // stopped at 500 of its 1100 ms.
        w.advance(5000);
        EXPECT_EQ(w.walk.stripOffset(), 0) << c.story << ": nothing moves after a reset";
        EXPECT_EQ(w.endsReported, endsBefore) << c.story << ": a reset reports no end";
    }
}

#include "walk/seat_reach.h"

namespace {

// Each walk position shows whole the columns of seats from its first to
// its last (a column is four seats, 1 .. 18), and no other.
TEST(SeatReach, EachPositionShowsItsColumnsWhole)
{
    // Neighbouring positions overlap, so a seat can be shown whole from several: column 2 from
    // positions 0, 1 and 2.
    const std::pair<int, int> columns[walk::kPositions] = {{1, 2},   {1, 3},   {2, 5},   {4, 7},   {6, 9},  {8, 11},
                                                           {10, 13}, {12, 15}, {14, 17}, {16, 18}, {17, 18}};
    for (int p = 0; p < walk::kPositions; ++p) {
        for (int n = 1; n <= 72; ++n) {
            // Rounds up to the column: seats 1 to 4 give 1, seat 5 gives 2, seat 72 gives 18.
            const int column = (n + 3) / 4;
            const bool shown = column >= columns[p].first && column <= columns[p].second;
            EXPECT_EQ(walk::showsSeat(p, n), shown) << "position " << p << ", seat " << n;
        }
    }
}

// A position that already shows the seat is kept; otherwise the nearest one that does is chosen.
// Seat 34 is in column 9, shown from positions 4 and 5: from 4 the answer is 4, from 6 or 10 it is
// 5.
TEST(SeatReach, TheNearestPositionThatShowsASeat)
{
    struct Case {
        int seat;
        int from;
        int position;
    } cases[] = {
        {1, 0, 0},   {1, 5, 1},  {9, 0, 1},    {9, 10, 2}, {17, 0, 2}, {34, 4, 4}, {34, 6, 5},
        {34, 10, 5}, {72, 0, 9}, {72, 10, 10}, {68, 3, 8}, {5, 2, 2},  {5, 9, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walk::positionShowing(c.seat, c.from), c.position) << "seat " << c.seat << " from " << c.from;
}

TEST(Walk, StraightToAPositionAsQuickClicksGo)
{
    Walker w;
    w.walk.towards(3);
    EXPECT_EQ(w.walk.wantedPosition(), 3);
    // Position 3 is 9240 units away, 77 ticks or 770 ms, so the walk is at rest well before this.
    w.advance(2000);
    EXPECT_EQ(w.walk.stripOffset(), -9240);
    EXPECT_EQ(w.walk.markerPlace(), 2590);
    EXPECT_FALSE(stripMoving(w.walk));
    w.walk.towards(10);
    w.advance(5000);
    EXPECT_EQ(w.walk.stripOffset(), walk::Walk::restingOffset(10));
    EXPECT_TRUE(atAnEnd(w.walk));
    // Position 10 is the last, so asking for one beyond it leaves the wanted position at 10.
    w.walk.towards(11);
    EXPECT_EQ(w.walk.wantedPosition(), 10);
}

} // namespace
