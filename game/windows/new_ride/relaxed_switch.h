#pragma once

#include <functional>

class QCheckBox;
class QWidget;

namespace play {
class Game;
}

namespace routes {

// "Bez spěchu", beneath the direction and the departure: the rides started
// from now on run without hurry. Its tip says what that changes.
class RelaxedSwitch {
public:
    RelaxedSwitch(QWidget* parent, play::Game& game, std::function<void()> changed);
    QCheckBox* box() const { return box_; }
    // Shows whether it is chosen now.
    void refresh();

private:
    play::Game& game_;
    QCheckBox* box_;
};

} // namespace routes
