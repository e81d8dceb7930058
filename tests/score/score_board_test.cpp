/*
 * Checks how the board turns awards and charges into a grade, and how one ride's counts come out
 * of running totals. The first test builds a new board for each row; the second keeps one board
 * and subtracts an earlier snapshot from a later one.
 */
#include <gtest/gtest.h>

#include "score/score_board.h"

TEST(ScoreBoard, GradeFromTheShareOfPointsGained)
{
    // The grade follows gained / (gained + penalty): 9 of 10 is 90 % and still a 1, 17 of 19 is
    // about 89.5 % and a 2, 1 of 4 is still a 4. With nothing counted there is no share to take,
    // and the grade is 0.
    struct Case {
        int gained;
        int penalty;
        int grade;
    } cases[] = {
        {0, 0, 0}, {9, 1, 1}, {18, 2, 1}, {17, 2, 2}, {8, 2, 2}, {3, 1, 2},
        {7, 3, 3}, {1, 1, 3}, {1, 2, 4},  {1, 3, 4},  {1, 4, 5}, {0, 1, 5},
    };
    for (const Case& c : cases) {
        score::ScoreBoard score;
        for (int i = 0; i < c.gained; ++i)
            score.award(score::ScoreReason::LampsLit);
        for (int i = 0; i < c.penalty; ++i)
            score.charge(score::ScoreReason::EarlyReport);
        EXPECT_EQ(score.grade(), c.grade) << c.gained << " gained, " << c.penalty << " penalty";
        EXPECT_EQ(score.total(), score.gained() - score.penalty());
    }
}

// A ride's counts are the board's totals at its end less those at its
// start, whatever the rides before it counted.
TEST(ScoreBoard, TotalsOfOneRideAreTheDifference)
{
    score::ScoreBoard board;
    board.award(score::ScoreReason::LampsLit);
    board.charge(score::ScoreReason::TicketWrong);
    board.ticketInspected();
    board.ticketSold(40, true);
    const score::ScoreTotals atStart = board.totals();

    board.award(score::ScoreReason::TicketRight);
    board.award(score::ScoreReason::TicketSold);
    board.charge(score::ScoreReason::TicketWrong);
    board.ticketInspected();
    board.ticketInspected();
    board.ticketSold(25, false);
    board.passengerUnserved();
    board.passengersStillWaiting(3);

    // Takings stood at 40 before this ride and at 65 after it, so the difference is 25.
    const score::ScoreTotals ride = board.totals() - atStart;
    EXPECT_EQ(ride,
              (score::ScoreTotals {.gained = 2,
                                   .penalty = 1,
                                   .tickets = 2,
                                   .judgedWrong = 1,
                                   .sold = 1,
                                   .soldWrong = 1,
                                   .takings = 25,
                                   .unserved = 1,
                                   .stillWaiting = 3}));
    EXPECT_EQ(board.totals() - board.totals(), score::ScoreTotals {});
}
