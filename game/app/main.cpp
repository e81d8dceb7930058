// Kolvana03: the conductor of a regional train in northern Bohemia.
//
//   Kolvana03                        the game, on the computer's clock
//   Kolvana03 --script FILE          plays a script on virtual time ("-": stdin)
//   Kolvana03 --screenshot FILE      saves the main window as a PNG and exits
//   Kolvana03 --data-dir DIR         keeps the ride journal in DIR
//   Kolvana03 --export-journal FILE  writes the ride journal as CSV and exits
//   Kolvana03 --help | --version

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>

#include "app/fast_factor_setting.h"
#include "app/game_host.h"
#include "app/logging.h"
#include "app/program.h"
#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "journal/recorder/ride_recorder.h"
#include "play/game.h"
#include "settings/settings_screen.h"
#include "shell/form1.h"
#include "sound/audio/sound_logging.h"
#include "sound/audio/speakers.h"
#include "sound/audio/switches_store.h"
#include "sound/sound_director.h"
#include "sound/sound_log.h"
#include "sound/sound_switches.h"
#include "sound/ui/sound_box.h"

namespace {

// The player's settings file; its own name, apart from the journal's data.
QSettings playerSettings() { return QSettings(QStringLiteral("Kolvana"), QCoreApplication::applicationName()); }

// M mutes the game at once, or gives it its sound back, wherever the keys
// are not being typed into a box.
class MuteKey : public QObject {
public:
    MuteKey(QWidget& window, std::function<void()> toggle) : QObject(&window), toggle_(std::move(toggle))
    {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_M || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return false;
        toggle_();
        return true;
    }

private:
    std::function<void()> toggle_;
};

// The game's rules, its ride journal, its windows, its sounds and what
// script mode sees of them.
class GameSession : public app::Session {
public:
    explicit GameSession(const app::SessionSetup& s)
        : setup_(s), game_(s.scheduler, s.clock, s.quit, s.seed), fastFactor_(game_),
          recorder_(game_, journal_,
                    [this](const std::string& text) {
                        game_.showNotice(text);
                        form_.refresh();
                    }),
          form_(game_, &recorder_), host_(game_, form_),
          soundBox_(switches_)
    {
        form_.settingsScreen().addPanel(soundBox_.panel());
        // Sounds come after the first window; until then the game is silent.
        game_.listen([this](const play::GameEvent& e) {
            if (director_)
                director_->handle(e);
        });
    }
    QWidget& mainWindow() override { return form_; }
    void refresh() override { form_.refresh(); }
    script::ScriptHost& scriptHost() override { return host_; }
    void shown() override
    {
        recorder_.open(setup_.dataDir);
        setUpSounds();
    }

private:
    void setUpSounds()
    {
        sound::SoundOutput* output = nullptr;
        if (setup_.scripted) {
            // Script mode plays nothing and keeps nothing: it logs.
            log_ = std::make_unique<sound::SoundLog>(setup_.clock);
            host_.setSoundLog(log_.get());
            soundBox_.setProblem(sound::speechProblemHere());
            output = log_.get();
        } else {
            QSettings settings = playerSettings();
            sound::loadSwitches(switches_, settings);
            const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
            sound::Speakers speakers = sound::openSpeakers(switches_, cache + QStringLiteral("/speech"));
            if (!speakers.output) {
                // No module, no sound: one line says why, and the game plays on.
                qCWarning(lcSound, "no sound: %s", qPrintable(speakers.problem));
                log_ = std::make_unique<sound::SoundLog>(setup_.clock); // a sink that plays nothing
                output = log_.get();
            } else {
                player_ = std::move(speakers.output);
                soundBox_.setProblem(speakers.speechProblem);
                output = player_.get();
            }
        }
        switches_.onChange([this, output] {
            // Sound off stops what plays now too: the brakes or the doors
            // do not go on for seconds after M.
            if (!switches_.soundOn())
                output->silence();
            soundBox_.refresh();
            if (!setup_.scripted) {
                QSettings settings = playerSettings();
                sound::saveSwitches(switches_, settings);
            }
        });
        soundBox_.refresh();
        new MuteKey(form_, [this] { switches_.toggleMute(); });
        director_ = std::make_unique<sound::SoundDirector>(setup_.scheduler, game_.ride().plan(), switches_, *output);
    }

    app::SessionSetup setup_;
    play::Game game_;
    app::FastFactorSetting fastFactor_;
    journal::Journal journal_;
    journal::RideRecorder recorder_;
    shell::Form1 form_;
    app::GameHost host_;
    sound::SoundSwitches switches_;
    sound::SoundBox soundBox_;
    std::unique_ptr<sound::SoundLog> log_;
    std::unique_ptr<sound::SoundOutput> player_;
    std::unique_ptr<sound::SoundDirector> director_;
};

// --export-journal: the rides as CSV, oldest first.
int exportJournal(const QString& dataDir, const QString& file)
{
    journal::Journal journal;
    // Only a journal that is there: an export never leaves a new, empty
    // one (or a mistyped folder) behind.
    const journal::JournalProblem opened = journal.openExisting(dataDir);
    if (!journal.isOpen()) {
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(opened)));
        return 1;
    }
    if (opened) // a damaged journal was put aside: said, and the new one exported
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(opened)));
    if (const journal::JournalProblem p = journal::exportCsv(journal, file)) {
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(p)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLVANA_APP_ID));
    return app::runProgram(
        argc, argv, QStringLiteral("Kolvana03"), QT_TRANSLATE_NOOP("app::CommandLine", "Kolvana: průvodčí osobního vlaku"),
        [](const app::SessionSetup& s) { return std::make_unique<GameSession>(s); }, &exportJournal);
}
