#include "windows/main/main_window.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>

#include "assets/art.h"
#include "core/date_words.h"
#include "core/text.h"
#include "windows/settings/fast_time_panel.h"
#include "windows/settings/settings_screen.h"
#include "windows/timers/timers_window.h"
#include "windows/score/score_page.h"
#include "windows/new_ride/new_ride_screen.h"
#include "windows/timetable/timetable_page.h"
#include "windows/timetable/names_kept_whole.h"
#include "play/ticket_offices.h"
#include "windows/message/message_window.h"
#include "windows/main/pause_cover.h"
#include "windows/main/quit_question.h"
#include "windows/main/spoken_controls.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/single_click.h"
#include "listeners/ride_recorder.h"
#include "windows/career/best_ride_line.h"
#include "windows/career/career_window.h"
#include "windows/journal/journal_window.h"
#include "windows/journal/ride_summary_window.h"
#include "play/career_summary.h"
#include "play/conductor_card.h"
#include "play/fast_time.h"
#include "play/game.h"
#include "windows/card/conductor_card_panel.h"
#include "windows/forms/tab_strip.h"
#include "windows/forms/accessible_choices.h"
#include "windows/coach/coach_view.h"
#include "windows/coach/plan_page.h"
#include "windows/forms/focus_frame.h"
#include "windows/keys/key_names.h"
#include "windows/keys/keys_window.h"
#include "play/waiting_passengers.h"

TEXT_CONTEXT("shell::MainWindow");

namespace shell {

using forms::say;

using namespace forms;

namespace {
const QColor kGrey(192, 192, 192);

// The duty button's caption for each step, the order as the header shows it.
const char* dutyCaption(ride::DutyStep step)
{
    switch (step) {
        case ride::DutyStep::LightLamps: return PLAYER_TEXT_NOOP("Rozsvítit koncovky");
        case ride::DutyStep::ReadyToDepart: return PLAYER_TEXT_NOOP("Pohotovi k odjezdu");
        case ride::DutyStep::LampsOut: return PLAYER_TEXT_NOOP("Zhasnout koncovky");
        case ride::DutyStep::CloseShift: return PLAYER_TEXT_NOOP("Uzavřít směnu");
    }
    return "";
}

std::string clockText(const ride::RideClock& clock) { return core::clockText(clock.shownTimeOfDay()); }

const char* orderText(ride::Order order)
{
    switch (order) {
        case ride::Order::None: return "";
        case ride::Order::Depart: return PLAYER_TEXT_NOOP("Odjezd");
        case ride::Order::RideOver: return PLAYER_TEXT_NOOP("Konec jízdy");
    }
    return "";
}

} // namespace

MainWindow::MainWindow(play::Game& game, journal::RideRecorder* recorder)
    : QWidget(nullptr),
      game_(game),
      recorder_(recorder)
{
    // Before any option exists: a screen reader chooses as a click does.
    forms::chooseByScreenReaderAsByClick();
    ownWindow(this, "Form1", QStringLiteral("Kolvana"), Qt::Window, art::windowIcon());
    setFixedSize(px(11880), px(8715));
    paintBackground(this, kGrey);
    setFont(dialogFont());
    setFocusPolicy(Qt::StrongFocus);
    forms::showFocusEverywhere();
    routes::keepStationNamesWhole();

    buildTabs();
    buildPanel();
    // The screens: the game in front of the new ride, the settings in front
    // of both.
    // The coach and the settings are built the first time the game shows
    // them (see coach() and settingsScreen()): a player who only looks at
    // the timetable never waits for them.
    newRide_ = std::make_unique<routes::NewRideScreen>(this, game_, [this] { refresh(); });
    if (recorder_) {
        newRide_->offerJournal([this] { openJournal(); });
        bestRide_ = std::make_unique<career::BestRideLine>(recorder_->journal(), game_);
        newRide_->offerCareer([this] { openCareer(); },
                              [this] {
                                  const career::BestRideLine::Shown shown = bestRide_->text(recorder_->ridesEnded());
                                  return std::pair(shown.text, shown.tip);
                              });
    }
    buildHeader();
    // The message window is made once, hidden, and shows itself while the
    // game has a message; the Timers window waits until it is first opened.
    messageWindow_ = std::make_unique<MessageWindow>(
        game_, this,
        [this]() -> const QWidget* {
            return coach_ && game_.screen() == play::Screen::Riding ? coach_->screen() : nullptr;
        },
        [this] { refresh(); });

    spoken_ = std::make_unique<SpokenControls>(this, game_,
                                               SpokenControls::Controls {clock_, stationHeader_, orderHeader_,
                                                                         dutyButton_, walkFrontButton_, walkRearButton_,
                                                                         endButton_, fastTimeButton_, pauseButton_});
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    showKeys();
    refresh();
}

// The panels others gave for a settings screen never built are still
// this window's to delete; those the screen took went with it.
MainWindow::~MainWindow()
{
    for (const SettingsPart& part : settingsParts_)
        delete part.widget;
}

void MainWindow::buildHeader()
{
    // Back to front: the band, then each box and the label in front of it.
    auto* band = label(this, "Label31", {}, Qt::AlignLeft, dialogFont(), kGrey);
    place(band, 0, 0, 11895, 855);
    headerBand_ = band;
    place(new Shape(this, "Shape4", QColor(0, 128, 0)), 120, 120, 2415, 615);
    clock_ = label(this, "Hodiny", QString::fromStdString(clockText(game_.rideClock())), Qt::AlignCenter,
                   arial(FontSize::Header), QColor(0, 192, 0));
    place(clock_, 360, 240, 1935, 375);
    // On the dark green left of the digits, in white to read there.
    clockSign_ = label(this, "HodinyNáskok", {}, Qt::AlignCenter, arial(FontSize::Header));
    forms::paintText(clockSign_, Qt::white);
    place(clockSign_, 135, 240, 210, 375);
    place(new Shape(this, "Shape5", Qt::white), 2640, 120, 6615, 615);
    stationHeader_ = label(this, "Label30", {}, Qt::AlignCenter, arial(FontSize::Header), Qt::white);
    place(stationHeader_, 2880, 240, 6135, 375);
    place(new Shape(this, "Shape80", Qt::white), 9360, 120, 2415, 615);
    orderHeader_ = label(this, "Label2", {}, Qt::AlignCenter, arial(FontSize::Header));
    place(orderHeader_, 9480, 240, 2175, 375);

    // The pointer vanishes over the header band, but not over the order.
    for (QWidget* w :
         {static_cast<QWidget*>(band), static_cast<QWidget*>(clock_), static_cast<QWidget*>(stationHeader_)})
        w->setCursor(art::blankPointer());
}

void MainWindow::buildPanel()
{
    const QFont caption = arial(FontSize::Caption);

    auto* frame5 = captionFrame(this, "Frame5", SAY("Tlačítko poslední záchrany"), kGrey);
    place(frame5, 9240, 840, 2655, 975);
    endButton_ = make<QPushButton>(frame5, "Command3", SAY("Ukončit hru"));
    endButton_->setFont(caption);
    place(endButton_, 240, 360, 2175, 375);
    connect(endButton_, &QPushButton::clicked, this, [this] {
        game_.pressEndButton();
        refresh();
    });

    auto* frame4 = captionFrame(this, "Frame4", SAY("Výbava Kolvana"), kGrey);
    place(frame4, 9240, 1800, 2655, 2415);
    card_ = std::make_unique<ConductorCardPanel>(frame4, game_);
    // Faster time between stations, between the next station and the delay.
    // Its captions are filed with the fast time's rules (play::FastTime).
    fastTimeButton_ = make<QPushButton>(frame4, "Zrychlit", say("play::FastTime", "Zrychlit"));
    fastTimeButton_->setFont(caption);
    place(fastTimeButton_, 240, 1680, 1275, 285);
    connect(fastTimeButton_, &QPushButton::clicked, this, [this] {
        game_.pressFastTime();
        refresh();
    });
    // Beside it, the pause: the ride stands while the player is away.
    pauseButton_ = make<QPushButton>(frame4, "Pauza", SAY("Pauza"));
    pauseButton_->setFont(caption);
    place(pauseButton_, 1575, 1680, 840, 285);
    connect(pauseButton_, &QPushButton::clicked, this, [this] {
        game_.pressPause();
        refresh();
    });

    auto* frame3 = captionFrame(this, "Frame3", SAY("Povinnosti Kolvana"), kGrey);
    place(frame3, 9240, 4200, 2655, 1095);
    dutyButton_ = make<QPushButton>(frame3, "Command4", SAY("Rozsvítit koncovky"));
    dutyButton_->setFont(caption);
    place(dutyButton_, 240, 360, 2175, 495);
    connect(dutyButton_, &QPushButton::clicked, this, [this] {
        game_.pressDuty();
        refresh();
    });

    auto* frame2 = captionFrame(this, "Frame2", SAY("Pohyb Kolvana"), kGrey);
    place(frame2, 9240, 5280, 2655, 1200);
    walkFrontButton_ = make<QPushButton>(frame2, "Command1", QStringLiteral("<<<<"));
    place(walkFrontButton_, 240, 480, 975, 495);
    connect(walkFrontButton_, &QPushButton::clicked, this, [this] {
        game_.walkTowardsFront();
        refresh();
    });
    walkRearButton_ = make<QPushButton>(frame2, "Command2", QStringLiteral(">>>>"));
    place(walkRearButton_, 1440, 480, 975, 495);
    connect(walkRearButton_, &QPushButton::clicked, this, [this] {
        game_.walkTowardsRear();
        refresh();
    });
    walkTarget_ = make<QLineEdit>(frame2, "Text2", QStringLiteral("0"));
    place(walkTarget_, 1680, 240, 735, 285);
    walkTarget_->hide();
    for (QPushButton* b : {walkFrontButton_, walkRearButton_, endButton_, dutyButton_, fastTimeButton_, pauseButton_})
        b->setFocusPolicy(Qt::NoFocus);
    // Their captions change under the pointer: a double click is one click.
    forms::takeDoubleClickAsOne(endButton_);
    forms::takeDoubleClickAsOne(dutyButton_);
    forms::takeDoubleClickAsOne(fastTimeButton_);
    forms::takeDoubleClickAsOne(pauseButton_);
}

void MainWindow::buildTabs()
{
    // The tabs end above the first row of every page (480 twips down),
    // leaving a line for the timetable's column headings.
    tabs_ = new TabStrip(this, "SSTab1", 300);
    place(tabs_, 0, 6480, 11895, 2295);
    plan_ = std::make_unique<walk::PlanPage>(tabs_->addPage(SAY("Plán vozu")), game_);
    timetable_ = std::make_unique<routes::TimetablePage>(tabs_->addPage(SAY("Jízdní řád")), game_.timetable(),
                                                         [this] { return play::officesOpen(game_); });
    score_ = std::make_unique<ride::ScorePage>(tabs_->addPage(SAY("Bodování")), game_.score());
    tabs_->setCurrent(1);
}

void MainWindow::refresh()
{
    const ride::Ride& ride = game_.ride();
    const bool riding = game_.screen() == play::Screen::Riding;
    showText(clock_, clockText(game_.rideClock()));
    // A game clock ahead of the computer's shows its digits in dark blue
    // (white would not read on the bright green) and says by how much; a
    // sign beside them says so to those who do not tell the blue from
    // black: "»" ahead, "«" behind after a pause.
    const core::PlayerText ahead = play::clockAheadText(game_.clock().ahead());
    showText(clockSign_,
             ahead.empty()                   ? QString()
                 : game_.clock().ahead() > 0 ? QStringLiteral("»")
                                             : QStringLiteral("«"));
    QString clockTip = SAY("Dnes je %1").arg(say(core::dateWords(game_.clock().today())));
    if (!ahead.empty())
        clockTip += QStringLiteral(".\n") + say(ahead);
    clock_->setToolTip(clockTip);
    const QColor digits = ahead.empty() ? QColor(Qt::black) : QColor(0, 0, 160);
    if (clock_->palette().color(QPalette::WindowText) != digits) {
        forms::paintText(clock_, digits);
    }
    showText(stationHeader_, ride.station());
    stationHeader_->setVisible(ride.standsAtStation());
    showText(orderHeader_, SAY(orderText(ride.order())));
    // A fresh order flashes: the display's box in yellow, its text in red.
    const bool flash = game_.orderFlashLit();
    if (orderHeader_->autoFillBackground() != flash) {
        if (flash)
            paintBackground(orderHeader_, QColor(255, 220, 0));
        else
            orderHeader_->setAutoFillBackground(false);
        forms::paintText(orderHeader_, flash ? QColor(192, 0, 0) : Qt::black);
    }
    showText(endButton_, riding ? SAY("Skončit jízdu") : SAY("Ukončit hru"));
    // Between rides the button shows what the next ride begins with.
    showText(dutyButton_, SAY(dutyCaption(riding ? ride.dutyStep() : ride::DutyStep::LightLamps)));
    const bool playable = game_.playable();
    dutyButton_->setEnabled(ride.dutyPossible() && playable);
    walkFrontButton_->setEnabled(playable);
    walkRearButton_->setEnabled(playable);
    showText(pauseButton_, game_.paused() ? SAY("Dál") : SAY("Pauza"));
    pauseButton_->setEnabled(riding);
    const auto keyOf = [this](play::KeyAction a) { return keys::keyShown(keys_.key(a)); };
    pauseButton_->setToolTip((game_.paused() ? SAY("Pokračovat v jízdě (%1)") : SAY("Pozastavit jízdu (%1)"))
                                 .arg(keyOf(play::KeyAction::Pause)));
    showText(walkTarget_, std::to_string(walk::Walk::scrollTarget(game_.walk().wantedPosition())));
    // A grey button says why it takes no click, as the card does.
    const play::DutyFacts facts = play::dutyFacts(game_, keys::keysShown(keys_));
    const core::PlayerText dutyReason = play::dutyUnavailableReason(facts);
    const core::PlayerText walkReason = play::walkUnavailableReason(facts);
    dutyButton_->setToolTip(dutyReason.empty() ? SAY("Povinnost průvodčího (%1)").arg(keyOf(play::KeyAction::Duty))
                                               : say(dutyReason));
    walkFrontButton_->setToolTip(walkReason.empty()
                                     ? SAY("Průvodčí jde k čelu vozu (%1)").arg(keyOf(play::KeyAction::WalkFront))
                                     : say(walkReason));
    walkRearButton_->setToolTip(walkReason.empty()
                                    ? SAY("Průvodčí jde ke konci vozu (%1)").arg(keyOf(play::KeyAction::WalkRear))
                                    : say(walkReason));
    play::FastTimeFacts fastFacts = game_.fastTimeFacts();
    fastFacts.keys = keys::keysShown(keys_);
    const bool fastRefused = !game_.fasterTime().on() && !play::fastTimeRefusal(fastFacts).empty();
    const QString fastCaption = game_.fasterTime().on()
        ? say("play::FastTime", "Zrychleno %1×").arg(game_.fasterTime().factor())
        : say("play::FastTime", "Zrychlit");
    if (fastTimeButton_->text() != fastCaption)
        fastTimeButton_->setText(fastCaption);
    fastTimeButton_->setEnabled(!fastRefused);
    fastTimeButton_->setToolTip(say(play::fastTimeTip(fastFacts, game_.fasterTime().on())));
    card_->refresh();
    // Back from a ride the timetable is in front, for choosing the next one;
    // the score of the ride just finished is a click away.
    if (wasRiding_ && !riding)
        tabs_->setCurrent(1);
    wasRiding_ = riding;
    newRide_->refresh();
    if (coach_ || riding)
        coach().refresh();
    if (pauseCover_ || game_.paused()) {
        if (!pauseCover_) {
            pauseCover_ = std::make_unique<PauseCover>(this);
            pauseCover_->showKey(keys::keyShown(keys_.key(play::KeyAction::Pause)));
        }
        pauseCover_->show(game_.paused());
    }
    if (settings_ || game_.screen() == play::Screen::Settings) {
        settingsScreen().refresh();
        fastTimePanel_->refresh();
    }
    plan_->refresh();
    timetable_->refresh(riding ? ride.row() : 0);
    score_->refresh();
    messageWindow_->refresh();
    // Keys go to the window once the control that had them is gone (the
    // new-ride screen's boxes when a ride starts), or lies under the pause's
    // cover (the sale form's destination).
    if (QWidget* f = focusWidget();
        f && f != this && (!f->isVisibleTo(this) || (game_.paused() && coach_ && coach_->screen()->isAncestorOf(f))))
        setFocus();
    if (timersWindow_)
        timersWindow_->refresh();
    showRideSummary();
    if (spoken_)
        spoken_->refresh();
}

// Each ride that ended is summed up once.
void MainWindow::showRideSummary()
{
    if (!recorder_ || recorder_->ridesEnded() == summariesShown_ || !recorder_->lastRide())
        return;
    summariesShown_ = recorder_->ridesEnded();
    if (!summary_)
        summary_ = std::make_unique<journal::RideSummaryWindow>(this);
    QStringList career;
    for (const core::PlayerText& line : play::careerSummary(game_))
        career << forms::say(line);
    summary_->showCareer(career);
    summary_->showRide(*recorder_->lastRide());
    if (journalWindow_ && journalWindow_->isVisible())
        journalWindow_->reload();
    if (careerWindow_ && careerWindow_->isVisible())
        careerWindow_->reload(game_.level());
}

QWidget* MainWindow::bulletinWindow() const { return newRide_->bulletinWindow(); }

void MainWindow::openJournal()
{
    if (!recorder_)
        return;
    if (!journalWindow_)
        journalWindow_ = std::make_unique<journal::JournalWindow>(recorder_->journal(), this);
    journalWindow_->showOver();
}

void MainWindow::showCaptions(const sound::Captions& captions, const sound::SoundSwitches& switches)
{
    captions_ = &captions;
    soundSwitches_ = &switches;
    if (coach_)
        coach_->showCaptions(captions, switches);
    if (spoken_)
        spoken_->showCaptions(captions, switches);
}

void MainWindow::openCareer()
{
    if (!recorder_)
        return;
    if (!careerWindow_)
        careerWindow_ = std::make_unique<career::CareerWindow>(recorder_->journal(), this);
    careerWindow_->showOver(game_.level());
}

QWidget* MainWindow::careerWindow() const { return careerWindow_.get(); }

QWidget* MainWindow::messageWindow() const { return game_.messages().exists() ? messageWindow_.get() : nullptr; }

void MainWindow::openTimersWindow() { timers().open(); }

QWidget* MainWindow::timersWindow() { return game_.passengerFlow().machinery() ? &timers() : nullptr; }

walk::CoachView& MainWindow::coach()
{
    if (!coach_) {
        coach_ = std::make_unique<walk::CoachView>(this, game_, [this] { refresh(); });
        showKeys();
        if (captions_)
            coach_->showCaptions(*captions_, *soundSwitches_);
        // In front of the new ride, behind the settings and the header.
        coach_->screen()->stackUnder(settings_ ? settings_->screen() : headerBand_);
    }
    return *coach_;
}

settings::SettingsScreen& MainWindow::settingsScreen()
{
    if (!settings_) {
        settings_ = std::make_unique<settings::SettingsScreen>(
            this, game_, [this] { refresh(); }, [this] { openTimersWindow(); });
        settings_->screen()->stackUnder(headerBand_);
        fastTimePanel_ = std::make_unique<play::FastTimePanel>(game_.fasterTime(), [this] { refresh(); });
        settings_->addPanel(fastTimePanel_->panel());
        for (const SettingsPart& part : settingsParts_)
            putInSettings(part);
        settingsParts_.clear();
        keysPanel_ = std::make_unique<keys::KeysPanel>(keys_, *this, [this] {
            showKeys();
            refresh();
            if (keysChanged_)
                keysChanged_();
        });
        settings_->addLowerPanel(keysPanel_->panel());
    }
    return *settings_;
}

void MainWindow::addSettingsPanel(QWidget* panel) { addToSettings({panel, false}); }

void MainWindow::addSettingsLine(QWidget* line) { addToSettings({line, true}); }

void MainWindow::addToSettings(const SettingsPart& part)
{
    if (settings_)
        putInSettings(part);
    else
        settingsParts_.push_back(part);
}

void MainWindow::putInSettings(const SettingsPart& part)
{
    if (part.line)
        settings_->addLine(part.widget);
    else
        settings_->addPanel(part.widget);
}

passengers::TimersWindow& MainWindow::timers()
{
    if (!timersWindow_) {
        timersWindow_ =
            std::make_unique<passengers::TimersWindow>(game_.passengerFlow(), game_.seats(), [this] { refresh(); });
        timersWindow_->refresh();
    }
    return *timersWindow_;
}

bool MainWindow::buildEveryScreen()
{
    if (coach_ && settings_)
        return false;
    coach();
    settingsScreen();
    refresh();
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* e)
{
    // Esc hands an open ticket or the sale form back; a paused ride shows
    // none.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && coach_ && game_.playable()
        && coach_->handBack())
        return;
    const auto action = keys_.actionOf(keys::pressedKey(*e));
    if (!action || !act(*action))
        QWidget::keyPressEvent(e);
}

bool MainWindow::act(play::KeyAction action)
{
    using play::KeyAction;
    const bool overCoach = coach_ && game_.playable();
    // A key does exactly what a click on its button would, and only while
    // the button takes clicks.
    const auto press = [](QPushButton* button) {
        if (button->isEnabled() && button->isVisible())
            button->click();
        return true;
    };
    switch (action) {
        case KeyAction::WalkFront: return press(walkFrontButton_);
        case KeyAction::WalkRear: return press(walkRearButton_);
        case KeyAction::NextWaiting:
            // To the nearest passenger who waits for the conductor, while
            // the walk buttons take clicks.
            if (walkRearButton_->isEnabled()) {
                game_.walkToNearestWaiting();
                refresh();
            }
            return true;
        case KeyAction::OpenPassenger:
            if (game_.playable()) {
                const auto open =
                    game_.inspection().openSeat() ? game_.inspection().openSeat() : game_.selling().openSeat();
                if (const auto seat = play::passengerBeside(game_.seats(), game_.walk().wantedPosition(), open)) {
                    game_.inspect(*seat);
                    refresh();
                }
            }
            return true;
        case KeyAction::JudgeValid: return overCoach && coach_->judge(true);
        case KeyAction::JudgeInvalid: return overCoach && coach_->judge(false);
        case KeyAction::Sell: return overCoach && coach_->sell();
        case KeyAction::Duty:
            // The duty's key does nothing while a ticket is in hand: a key
            // meant for the ticket never reports ready early. The duty
            // button still takes a click.
            if (overCoach && coach_->holdsKeys())
                return true;
            return press(dutyButton_);
        case KeyAction::FastTime: return press(fastTimeButton_);
        case KeyAction::Pause: return press(pauseButton_);
        case KeyAction::EndRide:
            // Only a ride ends by its key, never the whole game.
            if (game_.screen() == play::Screen::Riding)
                press(endButton_);
            return true;
        case KeyAction::Settings: return newRide_->pressSettings();
        case KeyAction::Journal: return newRide_->pressJournal();
        case KeyAction::Guide: return newRide_->focusGuide();
        case KeyAction::Mute: return false; // the sound's own (app::MuteKey)
    }
    return false;
}

bool MainWindow::covered(const QWidget* w) const
{
    return game_.paused() && coach_ && coach_->screen()->isAncestorOf(w);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget() ? focusWidget() : this;
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w != this && w->window() == this && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible()
            && w->isEnabled() && !covered(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void MainWindow::setKeys(const play::KeyMap& keys)
{
    keys_ = keys;
    showKeys();
    refresh();
}

void MainWindow::showKeys()
{
    newRide_->showGuide(keys_);
    card_->showKeys(keys::keysShown(keys_));
    if (pauseCover_)
        pauseCover_->showKey(keys::keyShown(keys_.key(play::KeyAction::Pause)));
    if (coach_) {
        const auto keyOf = [this](play::KeyAction a) { return keys::keyShown(keys_.key(a)); };
        coach_->showKeys(keyOf(play::KeyAction::JudgeValid), keyOf(play::KeyAction::JudgeInvalid),
                         keyOf(play::KeyAction::Sell));
    }
}

QWidget* MainWindow::keysWindow() const { return keysPanel_ ? keysPanel_->window() : nullptr; }

void MainWindow::closeEvent(QCloseEvent* e)
{
    // During a ride the close box asks first (a question already open is
    // only brought to the front); between rides it ends the whole
    // program at once, every other window with it.
    if (game_.screen() == play::Screen::Riding && !quitting_) {
        e->ignore();
        if (!quitQuestion_)
            quitQuestion_ = std::make_unique<QuitQuestion>(
                this,
                [this] {
                    quitting_ = true;
                    close();
                },
                [this] {
                    game_.keepRiding();
                    refresh();
                });
        // The ride stands while the question waits for its answer.
        game_.askToClose();
        refresh();
        quitQuestion_->ask();
        return;
    }
    e->accept();
    game_.quit();
}

QWidget* MainWindow::quitQuestion() const { return quitQuestion_.get(); }

} // namespace shell
