#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;

namespace passengers {

class PassengerFlow;
class Seats;

// The Timers window: every value of the passenger machinery, live, and
// editable within what each value can hold; and a box per seat.
class TimersWindow : public QWidget {
public:
    TimersWindow(PassengerFlow& flow, const Seats& seats, std::function<void()> changed);
    // The player looks into the machinery: it is shown, live, until the
    // player closes the window, which discards it.
    void open();
    void refresh();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct Box {
        QLineEdit* edit;
        std::function<std::string()> read;
        bool typedInto; // since it last took the focus
    };
    void addPictures();
    void addPhaseBoxes();
    void addStageBoxes();
    void addSeatBoxes();
    // A box that shows read() and hands what is typed to write().
    QLineEdit* addBox(const char* name, int left, int top, int width, const QString& pattern,
                      std::function<std::string()> read, std::function<void(const std::string&)> write);

    PassengerFlow& flow_;
    const Seats& seats_;
    std::function<void()> changed_;
    std::vector<Box> boxes_;
    std::vector<QLineEdit*> seatBoxes_;
    bool open_ = false;
};

} // namespace passengers
