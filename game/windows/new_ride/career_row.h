#pragma once

#include <array>
#include <functional>
#include <memory>

class QWidget;
class QLabel;
class QRadioButton;

namespace play {
class Game;
}

namespace routes {

class BulletinWindow;

// The new-ride screen's row of the conductor's career: the level
// ("Úroveň": Nováček, Průvodčí, Vlakvedoucí or the player's own settings),
// the day's bulletin ("Oběžník", a window) and the goal of the ride as
// chosen ("CílJízdy"); the window is "Obeznik".
class CareerRow {
public:
    CareerRow(QWidget* screen, play::Game& game, std::function<void()> changed);
    ~CareerRow();
    void refresh();
    BulletinWindow* bulletinWindow() const { return bulletin_.get(); }

private:
    play::Game& game_;
    std::function<void()> changed_;
    std::array<QRadioButton*, 4> levels_ {};
    QLabel* goal_;
    std::unique_ptr<BulletinWindow> bulletin_;
};

} // namespace routes
