#include <gtest/gtest.h>

#include "score/score_board.h"

TEST(ScoreBoard, GradeFromTheShareOfPointsGained)
{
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
