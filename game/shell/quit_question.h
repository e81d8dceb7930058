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
    QuitQuestion(QWidget* mainWindow, std::function<void()> quit);
    // Shown over the main window, in front, with the keys.
    void ask();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* mainWindow_;
};

} // namespace shell
