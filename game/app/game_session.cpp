#include "app/game_session.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QStandardPaths>

#include "app/game_host.h"
#include "app/game_size.h"
#include "app/mute_key.h"
#include "app/preferences.h"
#include "journal/journal.h"
#include "listeners/captions.h"
#include "listeners/ride_recorder.h"
#include "play/game.h"
#include "windows/settings/settings_screen.h"
#include "windows/settings/size_panel.h"
#include "windows/main/main_window.h"
#include "sound/audio/sound_logging.h"
#include "sound/audio/speakers.h"
#include "listeners/sound_director.h"
#include "sound/sound_log.h"
#include "sound/sound_switches.h"
#include "windows/sound/sound_box.h"
#include "windows/keys/key_names.h"
#include "play/key_map.h"

namespace app {

namespace {

// The game's rules, its ride journal, its windows, its sounds and what
// script mode sees of them.
class GameSession : public Session {
public:
    explicit GameSession(const SessionSetup& s)
        : setup_(s),
          captions_(s.scheduler),
          game_(s.scheduler, s.clock, s.quit, s.seed),
          recorder_(game_, journal_,
                    [this](const std::string& text) {
                        game_.showNotice(text);
                        form_.refresh();
                    }),
          form_(game_, &recorder_),
          host_(game_, form_),
          soundBox_(switches_),
          sizePanel_(preferences_.read(kSize), sizeAtStart(),
                     [this](int percent) { preferences_.write(kSize, percent); })
    {
        form_.addSettingsPanel(soundBox_.panel());
        form_.addSettingsLine(sizePanel_.panel());
        // What is heard, written: it stands with the ride, and nothing of
        // a ride is left to read after it.
        form_.showCaptions(captions_, switches_);
        game_.holdWithTheRide([this](bool held) {
            captions_.hold(held);
            if (director_)
                director_->hold(held);
        });
        game_.listen([this](const play::GameEvent& e) {
            using Kind = play::GameEvent::Kind;
            if (e.kind == Kind::RideStarted || e.kind == Kind::ShiftClosed || e.kind == Kind::RideEndedEarly)
                captions_.clear();
        });
        // The factor of faster time chosen in an earlier run, and each one
        // chosen from now on.
        game_.fasterTime().chooseFactor(preferences_.read(kFastFactor));
        game_.listen([this](const play::GameEvent& e) {
            if (e.kind == play::GameEvent::Kind::FastFactorChosen)
                preferences_.write(kFastFactor, game_.fasterTime().factor());
        });
        // Rides without hurry, as chosen in an earlier run, and each choice
        // from now on.
        game_.chooseRelaxed(preferences_.read(kRelaxed) != 0);
        form_.refresh();
        game_.listen([this](const play::GameEvent& e) {
            if (e.kind == play::GameEvent::Kind::RelaxedChosen)
                preferences_.write(kRelaxed, game_.relaxedChosen());
        });
        // The ride settings OK took in an earlier run, as if chosen again
        // and taken by OK (a game at the defaults is left as it starts);
        // and each time OK takes them from now on.
        if (const passengers::SettingsChoice kept = preferences_.rideSettings();
            kept != passengers::SettingsChoice {}) {
            game_.chooseSettings(kept);
            game_.confirmSettings();
        }
        // The level chosen in an earlier run, with its values; and the
        // level as each choice or OK leaves it.
        if (const int level = preferences_.read(kLevel); level != 0)
            game_.chooseLevel(static_cast<career::Level>(level));
        game_.listen([this](const play::GameEvent& e) {
            if (e.kind == play::GameEvent::Kind::SettingsConfirmed)
                preferences_.keepRideSettings(game_.settings().choice());
            if (e.kind == play::GameEvent::Kind::SettingsConfirmed || e.kind == play::GameEvent::Kind::LevelChosen)
                preferences_.write(kLevel, static_cast<int>(game_.level()));
        });
        // The keys the player gave the actions in an earlier run, and each
        // change from now on.
        form_.setKeys(preferences_.keys());
        showMuteKey();
        form_.onKeysChanged([this] {
            preferences_.keepKeys(form_.keys());
            showMuteKey();
        });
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
    // The sound panel names the mute key the player set.
    void showMuteKey() { soundBox_.showMuteKey(keys::keyShown(form_.keys().key(play::KeyAction::Mute))); }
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
            switches_.setSoundOn(preferences_.read(kSoundOn) != 0);
            switches_.setAnnouncementsOn(preferences_.read(kAnnouncementsOn) != 0);
            switches_.setVolume(preferences_.read(kVolume));
            const int captions = preferences_.read(kCaptions);
            switches_.setCaptionsChosen(captions < 0 ? std::nullopt : std::optional<bool>(captions != 0));
            const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
            sound::Speakers speakers = sound::openSpeakers(switches_, cache + QStringLiteral("/speech"));
            if (!speakers.output) {
                // No module, no sound: one line says why, and the game plays on.
                qCWarning(lcSound, "no sound: %s", qPrintable(speakers.problem));
                soundBox_.setProblem(sound::noSoundModuleText());
                switches_.setAudible(false);
                log_ = std::make_unique<sound::SoundLog>(setup_.clock); // a sink that plays nothing
                output = log_.get();
            } else {
                player_ = std::move(speakers.output);
                soundBox_.setProblem(speakers.speechProblem);
                // Without a device the game plays to nobody.
                switches_.setAudible(speakers.speechProblem != sound::noSoundDeviceText());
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
                preferences_.write(kSoundOn, switches_.soundOn());
                preferences_.write(kAnnouncementsOn, switches_.announcementsOn());
                preferences_.write(kVolume, switches_.volume());
                if (const std::optional<bool> chosen = switches_.captionsChosen())
                    preferences_.write(kCaptions, *chosen);
            }
        });
        soundBox_.refresh();
        new MuteKey(form_, form_.keys(), [this] { switches_.toggleMute(); });
        director_ = std::make_unique<sound::SoundDirector>(setup_.scheduler, game_.ride().plan(), switches_, *output);
        director_->onHeard([this](const sound::SoundDirector::Heard& heard) { captions_.heard(heard); });
    }

    SessionSetup setup_;
    Preferences preferences_;
    // Before the game and the windows, which tell and show it.
    sound::Captions captions_;
    play::Game game_;
    journal::Journal journal_;
    journal::RideRecorder recorder_;
    shell::MainWindow form_;
    GameHost host_;
    sound::SoundSwitches switches_;
    sound::SoundBox soundBox_;
    settings::SizePanel sizePanel_;
    std::unique_ptr<sound::SoundLog> log_;
    std::unique_ptr<sound::SoundOutput> player_;
    std::unique_ptr<sound::SoundDirector> director_;
};

} // namespace

std::unique_ptr<Session> makeGameSession(const SessionSetup& setup) { return std::make_unique<GameSession>(setup); }

} // namespace app
