#pragma once

#include <array>
#include <functional>

#include <QObject>

class QWidget;
class QLabel;
class QLineEdit;
class QCheckBox;
class QRadioButton;
class QPushButton;

namespace routes {
class StationCompleter;
}

namespace play {
class Game;
}

namespace walk {

// The sale form: a blank written ticket over the coach, in the colours of
// the railway's tickets, while a passenger waits for it. It shows what the
// passenger asks for and takes what the conductor writes (destination,
// persons, fare category, class, surcharge); the price it shows and the
// verdict on the sale are the rules'. "Prodat" (Enter) issues the ticket,
// Esc hands it back. While the conductor walks, the form stays over the
// coach as a still picture of itself.
class SaleView : public QObject {
public:
    SaleView(QWidget* hra, play::Game& game, std::function<void()> changed);
    void refresh();

    // Selling (Enter, or the key the player gave it) and handing the form
    // back (Esc); false while the form is not open.
    bool sell();
    bool handBack();
    bool isOpen() const;
    // "Prodat" names the key that sells.
    void showKeys(const QString& sell);

private:
    play::Game& game_;
    std::function<void()> changed_;
    QWidget* form_;
    QLabel* request_;
    QLineEdit* destination_;
    routes::StationCompleter* stations_;
    std::array<QRadioButton*, 4> persons_ {};
    std::array<QRadioButton*, 3> categories_ {};
    std::array<QRadioButton*, 2> classes_ {};
    QCheckBox* surcharge_;
    QLabel* price_;
    QLabel* reason_;
    QPushButton* sell_;
    // The form as a still picture while the coach moves under it: one
    // picture is drawn at each step of the walk, not every control.
    QLabel* still_;
    int shownSeat_ = 0;
};

} // namespace walk
