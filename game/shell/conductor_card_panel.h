#pragma once

class QWidget;
class QLabel;

namespace play {
class Game;
}

namespace shell {

// The conductor's card in the frame "Výbava Kolvana": the next duty
// (Povinnost), the next station (DalšíStanice), the delay (Zpoždění) and
// today's date (Datum).
class ConductorCardPanel {
public:
    ConductorCardPanel(QWidget* frame, const play::Game& game);
    void refresh();

private:
    const play::Game& game_;
    QLabel* duty_;
    QLabel* nextStation_;
    QLabel* delay_;
    QLabel* date_;
};

} // namespace shell
