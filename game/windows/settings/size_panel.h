#pragma once

#include <array>
#include <functional>

#include "play/game_size.h"

class QWidget;
class QLabel;
class QRadioButton;

namespace settings {

// The line "Velikost" of the settings screen: how large the whole game is
// drawn, one option per step. Qt sizes every window before the first one
// opens, so a choice takes effect at the next start, and a line says so
// while the choice differs from the size the game started at.
class SizePanel {
public:
    // chosen: the size kept in the preferences; startedAt: the size this
    // run was given from them, or 0 where the environment (QT_SCALE_FACTOR)
    // set the scale instead. choose is told each choice the player makes.
    SizePanel(int chosen, int startedAt, std::function<void(int)> choose);
    // The line, for the settings screen to hold.
    QWidget* panel() const { return line_; }

private:
    void show();

    int chosen_;
    int startedAt_;
    std::function<void(int)> choose_;
    QWidget* line_;
    std::array<QRadioButton*, play::kSizeSteps.size()> options_ {};
    QLabel* note_;
};

} // namespace settings
