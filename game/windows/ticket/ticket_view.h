#pragma once

#include <functional>
#include <map>
#include <string>

#include <QObject>

class QWidget;
class QLabel;
class QPushButton;

namespace play {
class Game;
}

namespace walk {

// The ticket a passenger holds out, open over the coach view while the
// game runs on: printed as the railway prints it, with "Platná" and
// "Neplatná" under it, and the line that says how the last judgement went.
class TicketView : public QObject {
public:
    TicketView(QWidget* hra, play::Game& game, std::function<void()> changed);
    void refresh();

    // The conductor's answer by key (P, N, Esc unless the player gave the
    // judgements other keys); false while no ticket is open.
    bool judge(bool valid);
    bool handBack();
    bool isOpen() const;
    // The answers' buttons name the keys that give them.
    void showKeys(const QString& valid, const QString& invalid);

private:
    QLabel* value(const char* name);
    QLabel* value(const char* name, int left, int top, int width, int height = 210);
    void show(const char* name, const std::string& text);
    void showSpaced(const char* name, const std::string& text);

    play::Game& game_;
    std::function<void()> changed_;
    QWidget* ticket_;
    QLabel* result_;
    QPushButton* valid_;
    QPushButton* invalid_;
    std::map<std::string, QLabel*> values_;
};

// What a field of the ticket shows of a text the booking office filled in:
// spaced out letter by letter where the field has room for it, written
// plainly where it has not (a long station name).
std::string spacedToFit(const QLabel* field, const std::string& text);

} // namespace walk
