#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include <QString>

class QWidget;
class QGroupBox;
class QRadioButton;
class QLineEdit;
class QPushButton;
class QButtonGroup;
class QTextBrowser;

namespace routes {
class RelaxedSwitch;
}
class QLabel;

namespace play {
class Game;
class KeyMap;
} // namespace play

namespace routes {

class CareerRow;

// The game's guide as the box shows it: the title, a list of the
// headings, each a link to its part, then the parts.
QString guideHtml(const QString& guide);

// The new-ride screen (Frame6): the line, the section, the direction, the
// departure, OK and the way to the settings.
class NewRideScreen {
public:
    NewRideScreen(QWidget* parent, play::Game& game, std::function<void()> changed);
    ~NewRideScreen();
    void refresh();
    // The day's bulletin's window, made with the screen.
    QWidget* bulletinWindow() const;
    // "Deník jízd", below the settings: opens the ride journal.
    void offerJournal(std::function<void()> open);
    // The guide, its part on the keys as they are set now.
    void showGuide(const play::KeyMap& keys);
    // The keys of the settings, the journal and the guide: as a click on
    // the button, or the guide given the keys to scroll it, while the
    // screen is in front; false where it is not.
    bool pressSettings();
    bool pressJournal();
    bool focusGuide();
    // "Kariéra", beside the journal: opens the conductor's record; and the
    // line under the choices that names the best ride of the chosen
    // section at the chosen level, as best says it.
    void offerCareer(std::function<void()> open, std::function<std::pair<QString, QString>()> best);

private:
    void addLines();
    void addSection();
    void addDirection();
    void addDeparture();
    void addButtons();
    void addGuide();

    play::Game& game_;
    std::function<void()> changed_;
    QGroupBox* screen_;
    std::array<QRadioButton*, 10> options_ {};
    QButtonGroup* routeGroup_;
    QRadioButton* thereOption_;
    QRadioButton* backOption_;
    QLineEdit* fromBox_;
    QLineEdit* toBox_;
    QLineEdit* hourBox_;
    QLineEdit* minuteBox_;
    QLineEdit* endHourBox_;
    QLineEdit* endMinuteBox_;
    QPushButton* startButton_;
    QPushButton* settingsButton_ = nullptr;
    QPushButton* journalButton_ = nullptr;
    QTextBrowser* guide_ = nullptr;
    std::unique_ptr<RelaxedSwitch> relaxed_;
    std::unique_ptr<CareerRow> career_;
    QLabel* bestRide_ = nullptr;
    std::function<std::pair<QString, QString>()> best_; // the line and its tip
};

} // namespace routes
