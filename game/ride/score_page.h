#pragma once

class QWidget;
class QLabel;

namespace ride {

class ScoreBoard;

// The tab "Bodování": the live points and three fixed displays.
class ScorePage {
public:
    ScorePage(QWidget* page, const ScoreBoard& score);
    void refresh();

private:
    const ScoreBoard& score_;
    QLabel* total_;
    QLabel* gained_;
    QLabel* penalty_;
};

} // namespace ride
