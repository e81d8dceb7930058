#pragma once

class QWidget;
class QLabel;

namespace play {
class Game;
}

namespace walk {

// The tab "Plán vozu": the neighbouring coach, the plan of our coach with
// the conductor's marker, and the tail lamps at its rear end.
class PlanPage {
public:
    PlanPage(QWidget* page, const play::Game& game);
    void refresh();

private:
    const play::Game& game_;
    QLabel* marker_;
    QWidget* lampA_;
    QWidget* lampB_;
};

} // namespace walk
