#pragma once

#include <QWidget>

class QLabel;

namespace play {
class Game;
}

namespace routes {

// The day's bulletin ("Oběžník"): its date, its rules as the railway prints
// them, and whether it holds at the level chosen. A small window over the
// main one, opened from the new-ride screen as often as the player likes
// (OK, Enter or Esc closes it).
class BulletinWindow : public QWidget {
public:
    BulletinWindow(QWidget* mainWindow, const play::Game& game);
    // Shows today's bulletin over the main window.
    void showBulletin();
    // The bulletin's text as shown, for tests.
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* mainWindow_;
    const play::Game& game_;
    QLabel* heading_;
    QLabel* rules_;
    QLabel* holds_;
};

} // namespace routes
