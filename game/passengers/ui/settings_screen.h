#pragma once

#include <array>
#include <functional>

#include <QObject>

class QWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace play {
class Game;
}

namespace passengers {

// The ride settings screen (Frame11), in front of the new-ride screen while
// it is open: passengers per station, the mix of ticket kinds, how fast
// time runs when sped up, OK.
class SettingsScreen : public QObject {
public:
    SettingsScreen(QWidget* parent, play::Game& game, std::function<void()> changed);
    void refresh();

protected:
    // A click on the bare background opens the Timers window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    play::Game& game_;
    std::function<void()> changed_;
    QGroupBox* frame11_;
    std::array<QLineEdit*, 16> counts_{};
    QLabel* nobodyBoards_;
    std::array<QRadioButton*, 7> options_{};
    std::array<QRadioButton*, 3> fastFactors_{};
};

} // namespace passengers
