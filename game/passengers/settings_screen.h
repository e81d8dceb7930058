#pragma once

#include <functional>

class QWidget;
class QGroupBox;

namespace shell {
class Game;
}

namespace passengers {

// The ride settings screen (Frame11), in front of the new-ride screen while
// it is open: passengers per station, the mix of ticket kinds, OK.
class SettingsScreen {
public:
    SettingsScreen(QWidget* parent, shell::Game& game, std::function<void()> changed);
    void refresh();

private:
    shell::Game& game_;
    QGroupBox* frame11_;
};

} // namespace passengers
