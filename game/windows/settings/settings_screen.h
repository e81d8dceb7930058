#pragma once

#include <array>
#include <functional>

#include <QObject>

class QWidget;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace play {
class Game;
}

namespace settings {

// The ride settings screen (Frame11), in front of the new-ride screen while
// it is open: passengers per station, the mix of ticket kinds, OK; and
// beneath the passenger limit a row where other parts of the game add a
// panel of their own (how fast time runs when sped up, the sound).
class SettingsScreen : public QObject {
public:
    // openTimers opens the Timers window, which the shell keeps.
    SettingsScreen(QWidget* parent, play::Game& game, std::function<void()> changed, std::function<void()> openTimers);
    void refresh();
    // The screen's frame in its window.
    QWidget* screen() const;
    // Puts a panel in the row beneath the passenger limit, after those
    // added before; the panel lays itself out, the row gives it its height.
    // Its clicks stay its own (a click on the bare background opens the
    // Timers window).
    void addPanel(QWidget* panel);
    // Puts a line along the foot of the screen, right of the bare corner
    // that opens the Timers window, under those added before.
    void addLine(QWidget* line);
    // The same for a row beneath OK, as wide as the counts' frame and as
    // high as a button.
    void addLowerPanel(QWidget* panel);

protected:
    // A click on the bare background opens the Timers window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts w at the end of one of the rows others add to; its clicks stay
    // its own, and the row shows from its first widget on.
    static void putInRow(QWidget* row, QWidget* w);

    play::Game& game_;
    std::function<void()> changed_;
    std::function<void()> openTimers_;
    QGroupBox* screen_;
    std::array<QLineEdit*, 16> counts_ {};
    QLabel* nobodyBoards_;
    QLabel* level_;
    QLineEdit* ticketless_;
    std::array<QRadioButton*, 7> options_ {};
    QWidget* panels_;
    QWidget* lines_;
    QWidget* lowerPanels_;
};

} // namespace settings
