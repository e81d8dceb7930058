#pragma once

class QWidget;
class QLabel;

namespace play {
class Game;
}

namespace shell {

// The conductor's card in the frame "Výbava Kolvana": the next duty
// (Povinnost), the next station (DalšíStanice), the delay (Zpoždění), how
// far the game's clock is ahead (Náskok) and today's date (Datum). The
// frame's button Zrychlit is the main window's.
class ConductorCardPanel {
public:
    ConductorCardPanel(QWidget* frame, const play::Game& game);
    void refresh();

private:
    const play::Game& game_;
    QLabel* duty_;
    QLabel* nextStation_;
    QLabel* delay_;
    QLabel* ahead_;
    QLabel* date_;
};

} // namespace shell
