#pragma once

#include <array>
#include <functional>

class QGroupBox;
class QRadioButton;

namespace play {

class FastTime;

// The settings' panel "Zrychlený čas": how many times faster game time
// runs while the player speeds it up between stations (5×, 10×, 30×).
class FastTimePanel {
public:
    FastTimePanel(FastTime& fast, std::function<void()> changed);
    QGroupBox* panel() const { return frame_; }
    // Marks the factor chosen now.
    void refresh();

private:
    FastTime& fast_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 3> factors_ {};
};

} // namespace play
