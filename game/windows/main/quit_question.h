#pragma once

#include <QWidget>
#include <functional>

namespace shell {

// "Zavřít hru?": the close box pressed during a ride asks once whether
// the player means it. A window of its own, so scripts answer it as a
// player does, by its buttons: ZavritHru.Zavrit closes the game,
// ZavritHru.Pokracovat (or Esc) goes on with the ride.
class QuitQuestion : public QWidget {
public:
    // quit closes the game; keepRiding is told when the player goes on.
    QuitQuestion(QWidget* mainWindow, std::function<void()> quit, std::function<void()> keepRiding);
    // Shown over the main window, in front, with the keys.
    void ask();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void goOn();

    QWidget* mainWindow_;
    std::function<void()> goOn_;
};

} // namespace shell
