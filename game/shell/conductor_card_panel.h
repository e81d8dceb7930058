#pragma once

class QWidget;
class QLabel;

namespace play {
class Game;
}

namespace shell {

// The conductor's card in the frame "Výbava Kolvana": the next duty
// (Povinnost), the next station (DalšíStanice) and the delay (Zpoždění).
class ConductorCardPanel {
public:
    ConductorCardPanel(QWidget* frame, const play::Game& game);
    void refresh();

private:
    const play::Game& game_;
    QLabel* duty_;
    QLabel* nextStation_;
    QLabel* delay_;
};

} // namespace shell
