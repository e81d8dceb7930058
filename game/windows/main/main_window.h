#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "play/key_map.h"

class QLabel;
class QPushButton;
class QLineEdit;

namespace routes {
class NewRideScreen;
class TimetablePage;
} // namespace routes
namespace passengers {
class TimersWindow;
} // namespace passengers
namespace settings {
class SettingsScreen;
} // namespace settings
namespace play {
class FastTimePanel;
} // namespace play
namespace walk {
class CoachView;
class PlanPage;
} // namespace walk
namespace ride {
class ScorePage;
}

namespace play {
class Game;
}

namespace forms {
class TabStrip;
}

namespace shell {
class ConductorCardPanel;
}

namespace keys {
class KeysPanel;
}

namespace journal {
class RideRecorder;
class JournalWindow;
class RideSummaryWindow;
} // namespace journal

namespace sound {
class Captions;
class SoundSwitches;
} // namespace sound
namespace career {
class CareerWindow;
class BestRideLine;
} // namespace career

namespace shell {

class MessageWindow;
class PauseCover;
class QuitQuestion;
class SpokenControls;

// The main window: header band, the three screens, the conductor's panel
// and the tab strip. It composes the parts, turns clicks into calls on the
// game's rules and shows the game's state after every event.
class MainWindow : public QWidget {
public:
    // With a recorder, the rides are kept: the new-ride screen offers the
    // journal and each ride ends with its summary.
    explicit MainWindow(play::Game& game, journal::RideRecorder* recorder = nullptr);
    ~MainWindow() override;

    // Shows the state of the rules in every control.
    void refresh();
    // The ride settings screen, built when first asked for.
    settings::SettingsScreen& settingsScreen();
    // A panel another part of the game adds to the settings screen, beneath
    // the passenger limit, after those added before.
    void addSettingsPanel(QWidget* panel);
    // A line another part of the game adds along the settings screen's foot.
    void addSettingsLine(QWidget* line);
    // Builds at once the screens that wait until the game first shows them,
    // for those (script mode, tests) who look for their controls by name
    // before; false when they were all built already.
    bool buildEveryScreen();

    forms::TabStrip* tabs() const { return tabs_; }
    // The message dialog's window, once a message has been shown.
    QWidget* messageWindow() const;
    // The question the close box asks during a ride, once it was asked.
    QWidget* quitQuestion() const;
    // The Timers window, opened from the settings screen.
    void openTimersWindow();
    // The Timers window while the passenger machinery exists.
    QWidget* timersWindow();
    // The journal window once opened, the ride summary once a ride ended.
    journal::JournalWindow* journalWindow() const { return journalWindow_.get(); }
    journal::RideSummaryWindow* summaryWindow() const { return summary_.get(); }
    QWidget* bulletinWindow() const;
    // "Deník jízd": the journal window, read afresh.
    void openJournal();
    // The captions of what is heard, shown over the coach while the
    // player has them on.
    void showCaptions(const sound::Captions& captions, const sound::SoundSwitches& switches);

    // Which key does which action (the settings' "Klávesy"): the window
    // takes a map (kept from an earlier run) and shows its keys in the
    // guide and the buttons' tips; changed is told of each key the player
    // changes.
    const play::KeyMap& keys() const { return keys_; }
    void setKeys(const play::KeyMap& keys);
    void onKeysChanged(std::function<void()> changed) { keysChanged_ = std::move(changed); }
    // The keys window, once opened from the settings.
    QWidget* keysWindow() const;
    // "Kariéra": the conductor's record, read afresh; once opened.
    void openCareer();
    QWidget* careerWindow() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab and Shift+Tab pass over whatever the player cannot see: the
    // coach under the pause's cover.
    bool focusNextPrevChild(bool next) override;

private:
    void buildHeader();
    void buildPanel();
    void buildTabs();
    void showRideSummary();
    // Does what the action's key does; false where the key is left to the
    // window (a control's own use of it).
    bool act(play::KeyAction action);
    void showKeys();
    bool covered(const QWidget* w) const;
    walk::CoachView& coach();
    passengers::TimersWindow& timers();

    play::Game& game_;
    bool wasRiding_ = false;
    QLabel* clock_ = nullptr;
    QLabel* clockSign_ = nullptr; // "»" while the game's clock is ahead, "«" behind
    QLabel* stationHeader_ = nullptr;
    QLabel* orderHeader_ = nullptr;
    QPushButton* walkFrontButton_ = nullptr;
    QPushButton* walkRearButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QPushButton* dutyButton_ = nullptr;
    QPushButton* fastTimeButton_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QLineEdit* walkTarget_ = nullptr;
    forms::TabStrip* tabs_ = nullptr;
    QWidget* headerBand_ = nullptr;
    // What others give the settings screen until it is built: a panel, or
    // a line along its foot.
    struct SettingsPart {
        QWidget* widget;
        bool line;
    };
    void addToSettings(const SettingsPart& part);
    void putInSettings(const SettingsPart& part);
    std::vector<SettingsPart> settingsParts_;
    std::unique_ptr<routes::NewRideScreen> newRide_;
    std::unique_ptr<walk::CoachView> coach_;
    std::unique_ptr<settings::SettingsScreen> settings_;
    std::unique_ptr<play::FastTimePanel> fastTimePanel_;
    std::unique_ptr<walk::PlanPage> plan_;
    std::unique_ptr<routes::TimetablePage> timetable_;
    std::unique_ptr<ride::ScorePage> score_;
    std::unique_ptr<ConductorCardPanel> card_;
    std::unique_ptr<MessageWindow> messageWindow_;
    std::unique_ptr<PauseCover> pauseCover_;
    std::unique_ptr<passengers::TimersWindow> timersWindow_;
    journal::RideRecorder* recorder_ = nullptr;
    std::unique_ptr<journal::JournalWindow> journalWindow_;
    std::unique_ptr<journal::RideSummaryWindow> summary_;
    std::unique_ptr<career::CareerWindow> careerWindow_;
    std::unique_ptr<career::BestRideLine> bestRide_;
    int summariesShown_ = 0;
    std::unique_ptr<QuitQuestion> quitQuestion_;
    std::unique_ptr<SpokenControls> spoken_;
    bool quitting_ = false;
    play::KeyMap keys_;
    std::function<void()> keysChanged_;
    std::unique_ptr<keys::KeysPanel> keysPanel_;
    const sound::Captions* captions_ = nullptr;
    const sound::SoundSwitches* soundSwitches_ = nullptr;
};

} // namespace shell
