#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace play {
class Game;
}

namespace shell {

// The message dialog's window: the text and OK, a small tool window that
// stays in front of the main window, over the part of it the player looks
// at. Its close box, Enter and Escape act as OK.
class MessageWindow : public QWidget {
public:
    // lookingAt: the part of the main window a message comes up over.
    MessageWindow(play::Game& game, QWidget* mainWindow, std::function<const QWidget*()> lookingAt,
                  std::function<void()> changed);
    void refresh();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ok();

    play::Game& game_;
    QWidget* mainWindow_;
    std::function<const QWidget*()> lookingAt_;
    std::function<void()> changed_;
    QLabel* text_;
};

} // namespace shell
