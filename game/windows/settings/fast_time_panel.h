#pragma once

#include <array>
#include <functional>

class QGroupBox;
class QRadioButton;

namespace play {

class Game;

// The settings' panel "Zrychlený čas": how many times faster game time
// runs while the player speeds it up between stations (5×, 10×, 30×).
class FastTimePanel {
public:
    FastTimePanel(Game& game, std::function<void()> changed);
    QGroupBox* panel() const { return frame_; }
    // Marks the factor chosen now.
    void refresh();

private:
    Game& game_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 3> factors_ {};
};

} // namespace play
