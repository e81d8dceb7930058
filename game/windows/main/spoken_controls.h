#pragma once

#include <QAccessible>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace play {
class Game;
}

namespace forms {
class Announcer;
}

namespace sound {
class Captions;
class SoundSwitches;
} // namespace sound

namespace shell {

// What a screen reader reads of the main window: each control's name and
// description in the player's language, kept up with the game after every
// event, and the announcer that says at once what changed without the
// player's doing (the dispatcher's order, a message, a judgement's line,
// the station the train stands at).
class SpokenControls : public QAccessible::ActivationObserver {
public:
    struct Controls {
        QLabel* clock;
        QLabel* station;
        QLabel* order;
        QPushButton* duty;
        QPushButton* walkFront;
        QPushButton* walkRear;
        QPushButton* end;
        QPushButton* fastTime;
        QPushButton* pause;
    };
    SpokenControls(QWidget* window, const play::Game& game, Controls controls);
    ~SpokenControls() override;
    SpokenControls(const SpokenControls&) = delete;
    SpokenControls& operator=(const SpokenControls&) = delete;
    void refresh();
    // The captions of what is heard: while the player has them on, each new
    // one is announced with the rest, for a player who reads rather than
    // hears (a braille display).
    void showCaptions(const sound::Captions& captions, const sound::SoundSwitches& switches);
    // A screen reader came: everything is named at once.
    void accessibilityActiveChanged(bool active) override;

private:
    const play::Game& game_;
    Controls c_;
    forms::Announcer* announcer_;
    QString order_;
    QString message_;
    QString result_;
    QString station_;
    QString caption_;
    const sound::Captions* captions_ = nullptr;
    const sound::SoundSwitches* switches_ = nullptr;
    std::optional<int> ticketSeat_;
    std::optional<int> saleSeat_;
};

} // namespace shell
