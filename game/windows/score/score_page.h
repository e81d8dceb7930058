#pragma once

class QWidget;
class QLabel;

namespace ride {

class ScoreBoard;

// The tab "Bodování": the points, the tickets seen, the rides completed and
// the grade of the run so far.
class ScorePage {
public:
    ScorePage(QWidget* page, const ScoreBoard& score);
    void refresh();

private:
    const ScoreBoard& score_;
    QLabel* total_;
    QLabel* gained_;
    QLabel* penalty_;
    QLabel* tickets_;
    QLabel* rides_;
    QLabel* grade_;
    QLabel* sales_;
};

} // namespace ride
