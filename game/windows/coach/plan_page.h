#pragma once

#include <array>

class QWidget;
class QLabel;

namespace play {
class Game;
}

namespace walk {

class SeatMark;

// The tab "Plán vozu": the neighbouring coach, the plan of our coach with
// the conductor's marker, and the tail lamps at its rear end. A mark on a
// seat (Značka1 … Značka72) shows who waits for the conductor: a ticket
// held out, or coins to buy one.
class PlanPage {
public:
    PlanPage(QWidget* page, const play::Game& game);
    void refresh();

private:
    const play::Game& game_;
    QLabel* marker_;
    QWidget* lampA_;
    QWidget* lampB_;
    std::array<SeatMark*, 72> marks_ {};
};

} // namespace walk
