#pragma once

class QWidget;
class QLabel;

namespace score {
class ScoreBoard;
} // namespace score

namespace ride {

// The tab "Bodování": the points, the tickets seen, the rides completed and
// the grade of the run so far.
class ScorePage {
public:
    ScorePage(QWidget* page, const score::ScoreBoard& score);
    void refresh();

private:
    const score::ScoreBoard& score_;
    QLabel* total_;
    QLabel* gained_;
    QLabel* penalty_;
    QLabel* tickets_;
    QLabel* rides_;
    QLabel* grade_;
    QLabel* sales_;
};

} // namespace ride
