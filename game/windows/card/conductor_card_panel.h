#pragma once

#include "play/keys_shown.h"

class QWidget;
class QLabel;

namespace play {
class Game;
}

namespace shell {

// The conductor's card in the frame "Výbava Kolvana": the next duty
// (Povinnost), the next station (DalšíStanice), the delay (Zpoždění), how
// far the game's clock is ahead (Náskok), today's date (Datum), the ride's
// goal (Cíl, in the delay's place while the train runs on time) and the
// bulletin's reminder for the ticket in hand (Připomínka, in the next
// station's place while it is read). The
// frame's button Zrychlit is the main window's.
class ConductorCardPanel {
public:
    ConductorCardPanel(QWidget* frame, const play::Game& game);
    void refresh();
    // The keys its lines name, as the player set them.
    void showKeys(const play::KeysShown& keys) { keys_ = keys; }

private:
    const play::Game& game_;
    play::KeysShown keys_;
    QLabel* duty_;
    QLabel* nextStation_;
    QLabel* delay_;
    QLabel* ahead_;
    QLabel* date_;
    QLabel* goal_;
    QLabel* reminder_;
};

} // namespace shell
