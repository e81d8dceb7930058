/*
 * Builds the form on which a ride is chosen and keeps it matching the game. Input goes to the game
 * at once: a click on a line or direction, or a picked station, also calls changed_, while typing
 * only refreshes the career row. refresh() is the way back, rewriting the fields, buttons and
 * tooltips from the game's state. The journal and career buttons are added later by their offer
 * calls, so code that touches them allows for their absence. The guide's text is turned into a
 * page with links by guideHtml().
 */
#include "windows/new_ride/new_ride_screen.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QButtonGroup>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QPushButton>
#include <QRadioButton>

#include "routes/departure_times.h"
#include "windows/new_ride/bulletin_window.h"
#include "windows/new_ride/career_row.h"
#include "windows/new_ride/game_guide.h"
#include "windows/keys/key_names.h"
#include "play/key_map.h"
#include "windows/new_ride/station_completer.h"
#include "windows/new_ride/relaxed_switch.h"
#include <QCheckBox>
#include "routes/route_catalogue.h"
#include "windows/forms/form_widgets.h"
#include "play/conductor_card.h"
#include "play/game.h"

TEXT_CONTEXT("routes::NewRide");

namespace routes {

using forms::say;

using forms::make;
using forms::place;

namespace {
const QColor kGrey(192, 192, 192);

QLineEdit* textBox(QWidget* parent, const char* name, int l, int t, int w, int h, Qt::Alignment align)
{
    auto* box = make<QLineEdit>(parent, name);
    box->setFont(forms::dialogFont());
    box->setAlignment(align);
    place(box, l, t, w, h);
    return box;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, int l, int t, int w, Qt::Alignment a)
{
    auto* l_ = forms::label(parent, name, text, a | Qt::AlignTop, forms::dialogFont());
    place(l_, l, t, w, 255);
    return l_;
}

} // namespace

// The add calls make the widgets that refresh() uses without a null check, so it has to come last,
// after career_ too.
NewRideScreen::NewRideScreen(QWidget* parent, play::Game& game, std::function<void()> changed)
    : game_(game),
      changed_(std::move(changed))
{
    screen_ = forms::captionFrame(parent, "Frame6", SAY("Vaše nová jízda"), kGrey);
    place(screen_, 0, 840, 9240, 5640);
    addLines();
    addSection();
    addDirection();
    addDeparture();
    addButtons();
    addGuide();
    // The connections below come after the add calls on purpose: Qt runs slots in the order they
    // were connected, so the game already has the typed text when the row works out the goal.
    career_ = std::make_unique<CareerRow>(screen_, game_, changed_);
    // The goal follows the ride as it is typed.
    for (QLineEdit* box : {fromBox_, toBox_, hourBox_, minuteBox_})
        QObject::connect(box, &QLineEdit::textEdited, screen_, [this] { career_->refresh(); });
    refresh();
}

NewRideScreen::~NewRideScreen() = default;

QWidget* NewRideScreen::bulletinWindow() const { return career_->bulletinWindow(); }

// "Kam chcete jet ?": the ten lines.
void NewRideScreen::addLines()
{
    auto* frame7 = forms::captionFrame(screen_, "Frame7", SAY("Kam chcete jet ?"), kGrey);
    place(frame7, 240, 360, 3255, 2775);
    routeGroup_ = new QButtonGroup(frame7);
    for (int n = 1; n <= kRouteCount; ++n) {
        const std::string name = "Option" + std::to_string(n);
        auto* option = make<QRadioButton>(frame7, name.c_str(), QString::fromStdString(route(n).caption));
        option->setFont(forms::dialogFont());
        // Wide enough for the longest caption, clear of the frame's edge.
        place(option, 120, 240 * n, 3075, 255);
        routeGroup_->addButton(option, n);
        QObject::connect(option, &QRadioButton::clicked, frame7, [this, n] {
            game_.chooseRoute(n);
            changed_();
        });
        options_[static_cast<std::size_t>(n - 1)] = option;
    }
}

// "Případné zkrácení cesty": the from and to stations.
void NewRideScreen::addSection()
{
    auto* frame8 = forms::captionFrame(screen_, "Frame8", SAY("Případné zkrácení cesty"), kGrey);
    place(frame8, 3720, 360, 5295, 1455);
    caption(frame8, "Label54", SAY("Ze stanice"), 240, 480, 855, Qt::AlignLeft);
    fromBox_ = textBox(frame8, "Combo1", 1200, 480, 3855, 285, Qt::AlignLeft);
    caption(frame8, "Label55", SAY("Do stanice"), 240, 960, 975, Qt::AlignLeft);
    toBox_ = textBox(frame8, "Combo2", 1200, 960, 3855, 285, Qt::AlignLeft);
    fromBox_->setAccessibleName(SAY("Ze stanice"));
    toBox_->setAccessibleName(SAY("Do stanice"));
    // Both fields complete from the chosen line's stations.
    for (QLineEdit* box : {fromBox_, toBox_}) {
        // Copied into the lambda as a value, because the loop's box is gone by the time the player
        // types.
        const bool from = box == fromBox_;
        auto* completer = new StationCompleter(box);
        box->setCompleter(completer);
        auto typed = [this, from](const QString& t) {
            if (from)
                game_.typeFrom(t.toStdString());
            else
                game_.typeTo(t.toStdString());
        };
        QObject::connect(box, &QLineEdit::textEdited, frame8, typed);
        QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), frame8,
                         [this, typed](const QString& t) {
                             // Picking a station from the list sets the field by program, which
                             // textEdited doesn't report, so the text is passed on by hand before
                             // changed_ is called.
                             typed(t);
                             changed_();
                         });
    }
}

// "Směr jízdy": there or back.
void NewRideScreen::addDirection()
{
    auto* frame9 = forms::captionFrame(screen_, "Frame9", SAY("Směr jízdy"), kGrey);
    // Wide enough for "Outward" and "Return" beside their buttons.
    place(frame9, 3720, 1920, 1455, 1215);
    thereOption_ = make<QRadioButton>(frame9, "Tam", SAY("Tam"));
    place(thereOption_, 240, 360, 1095, 255);
    backOption_ = make<QRadioButton>(frame9, "Zpet", SAY("Zpět"));
    place(backOption_, 240, 720, 1095, 255);
    for (const auto& choice : {std::pair {thereOption_, Direction::Tam}, std::pair {backOption_, Direction::Zpet}}) {
        QRadioButton* button = choice.first;
        const Direction direction = choice.second;
        button->setFont(forms::dialogFont());
        QObject::connect(button, &QRadioButton::clicked, frame9, [this, direction] {
            game_.chooseDirection(direction);
            changed_();
        });
    }
}

// "Odjezd": the hour and minute, and the hidden working fields.
void NewRideScreen::addDeparture()
{
    auto* frame10 = forms::captionFrame(screen_, "Frame10", SAY("Odjezd"), kGrey);
    place(frame10, 5400, 1920, 2055, 1215);
    caption(frame10, "Label17", SAY("Hodina"), 240, 360, 735, Qt::AlignHCenter);
    caption(frame10, "Label32", SAY("Minuta"), 1080, 360, 735, Qt::AlignHCenter);
    hourBox_ = textBox(frame10, "Hodina", 240, 720, 735, 285, Qt::AlignCenter);
    minuteBox_ = textBox(frame10, "Minuta", 1080, 720, 735, 285, Qt::AlignCenter);
    endHourBox_ = textBox(frame10, "Hodina2", 240, 960, 735, 285, Qt::AlignCenter);
    endMinuteBox_ = textBox(frame10, "Minuta2", 1080, 960, 735, 285, Qt::AlignCenter);
    // Limits the length only; what is typed reaches the game as text, digits or not.
    for (QLineEdit* box : {hourBox_, minuteBox_})
        box->setMaxLength(2);
    hourBox_->setAccessibleName(SAY("Odjezd, hodina"));
    minuteBox_->setAccessibleName(SAY("Odjezd, minuta"));
    endHourBox_->hide();
    endMinuteBox_->hide();
    QObject::connect(hourBox_, &QLineEdit::textEdited, frame10,
                     [this](const QString& t) { game_.typeHour(t.toStdString()); });
    QObject::connect(minuteBox_, &QLineEdit::textEdited, frame10,
                     [this](const QString& t) { game_.typeMinute(t.toStdString()); });
}

// OK, and the way to the settings.
void NewRideScreen::addButtons()
{
    startButton_ = make<QPushButton>(screen_, "Start1", QStringLiteral("OK"));
    startButton_->setFont(forms::dialogFont());
    startButton_->setAccessibleDescription(SAY("Začne jízdu po zvolené trati."));
    place(startButton_, 7560, 2040, 1335, 375);
    QObject::connect(startButton_, &QPushButton::clicked, screen_, [this] {
        game_.startRide();
        changed_();
    });
    // Beside the level and the day's bulletin: how the ride is to go.
    relaxed_ = std::make_unique<RelaxedSwitch>(screen_, game_, changed_);
    // As wide as its words: a click beside them would miss it.
    place(relaxed_->box(), 7200, 3660, 1815, 255);
    // Replaces the width place() has just given, so it must stay after that call.
    relaxed_->box()->setFixedWidth(relaxed_->box()->sizeHint().width());
    auto* settings = make<QPushButton>(screen_, "Nastavení", SAY("Nastavení"));
    settingsButton_ = settings;
    settings->setFont(forms::dialogFont());
    place(settings, 7560, 2640, 1335, 375);
    QObject::connect(settings, &QPushButton::clicked, screen_, [this] {
        game_.openSettings();
        changed_();
    });
}

// To be called once: a second call would lay another button over the first. Until then there is no
// journal button to press, and pressJournal() answers false on a null pointer.
void NewRideScreen::offerJournal(std::function<void()> open)
{
    // Under the settings and as high as their button, the guide a little
    // lower to make room.
    auto* journal = make<QPushButton>(screen_, "Denik", SAY("Deník jízd"));
    journalButton_ = journal;
    journal->setFont(forms::dialogFont());
    place(journal, 7560, 3075, 1335, 375);
    QObject::connect(journal, &QPushButton::clicked, screen_, [open = std::move(open)] { open(); });
}

// best gives two texts, the line to show and its tooltip, and is asked again at each refresh()
// outside a ride. Like offerJournal(), this is to be called once.
void NewRideScreen::offerCareer(std::function<void()> open, std::function<std::pair<QString, QString>()> best)
{
    // Left of the journal, under the departure; the best ride on its left.
    auto* career = make<QPushButton>(screen_, "Kariéra", SAY("Kariéra"));
    career->setFont(forms::dialogFont());
    // Ends at 7470, which leaves 90 before the journal's button at 7560.
    place(career, 6135, 3075, 1335, 375);
    QObject::connect(career, &QPushButton::clicked, screen_, [open = std::move(open)] { open(); });
    bestRide_ = forms::label(screen_, "NejlepsiJizdaUseku", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    place(bestRide_, 240, 3075, 5835, 375);
    // Must be set before refresh(): with bestRide_ made, refresh() calls best_, and calling an
    // empty std::function throws.
    best_ = std::move(best);
    refresh();
}

namespace {

// A heading of the guide: a line in capitals.
bool isHeading(const QString& line)
{
    // An empty line or one of digits and dashes has no small letter either, so at least one letter
    // is required: "KEYS 2" is a heading, "1234" and "Keys" are not.
    bool letter = false;
    for (const QChar c : line) {
        if (c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

} // namespace

// Works in one pass, filling the list of links and the body side by side. From the lines "GAME",
// "KEYS", "Press F1" come the title GAME, one link to #part1 and a body holding the heading KEYS
// with that anchor, then "Press F1". The line breaks survive as they are because the page is
// styled pre-wrap.
QString guideHtml(const QString& guide)
{
    // The first line is the title; under it the headings, each a link to
    // its part; each heading links back to that list.
    const QStringList lines = guide.split(QLatin1Char('\n'));
    QStringList contents;
    QString body;
    int heading = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].toHtmlEscaped();
        // Tests the line as written, not the escaped one: "A & B" escaped holds "&amp;", whose
        // small letters would stop it being a heading.
        if (isHeading(lines[i])) {
            ++heading;
            contents << QStringLiteral("<a href=\"#part%1\">%2</a>").arg(heading).arg(line);
            body += QStringLiteral("<a name=\"part%1\"></a><b>%2</b>  <a href=\"#top\">↑</a>").arg(heading).arg(line);
        } else {
            body += line;
        }
        if (i + 1 < lines.size())
            body += QLatin1Char('\n');
    }
    // All four texts go into a single arg() call, which replaces the markers in one pass; chained
    // calls would also fill in a "%2" that happened to stand in the guide itself.
    return QStringLiteral("<a name=\"top\"></a><div style=\"white-space: pre-wrap\"><b>%1</b>\n%2 %3\n%4</div>")
        .arg(lines.value(0).toHtmlEscaped(), SAY("Obsah:"), contents.join(QStringLiteral(" · ")), body);
}

// The guide to the game, below the choices.
void NewRideScreen::addGuide()
{
    auto* text1 = make<QTextBrowser>(screen_, "Text1");
    text1->setFont(forms::dialogFont());
    // Keeps the browser from loading a clicked link as a document; the handler below scrolls to
    // the named anchor instead.
    text1->setOpenLinks(false);
    guide_ = text1;
    // Filled with a default key map at first; a later showGuide() replaces the whole text.
    showGuide(play::KeyMap());
    QObject::connect(text1, &QTextBrowser::anchorClicked, text1,
                     [text1](const QUrl& link) { text1->scrollToAnchor(link.fragment()); });
    text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control; otherwise the text would keep it and hold the keyboard
    // focus.
    text1->setTabChangesFocus(true);
    // Below the level, the bulletin and the goal.
    place(text1, 240, 4380, 8775, 1035);
}

void NewRideScreen::showGuide(const play::KeyMap& keys)
{
    // The keys appear both within the prose and in the list after it, so the page is built anew as
    // a whole for each key map.
    guide_->setHtml(guideHtml(keys::guideProse(say("shell::Guide", shell::kGameGuide), keys) + keys::guideKeys(keys)
                              + QStringLiteral("\n\n") + say("shell::Guide", shell::kGameGuideEnd)));
}

namespace {
// Presses the button only where a mouse could, and tells the caller whether it did. isEnabled()
// takes in the parents: on the settings screen refresh() disables screen_, so its buttons give
// false here though they are still visible.
bool pressIfTaken(QPushButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}
} // namespace

bool NewRideScreen::pressSettings() { return pressIfTaken(settingsButton_); }

bool NewRideScreen::pressJournal() { return pressIfTaken(journalButton_); }

bool NewRideScreen::focusGuide()
{
    // The same conditions as for the buttons: a hidden or disabled guide leaves the focus where it
    // was and gives false.
    if (!guide_->isVisible() || !guide_->isEnabled())
        return false;
    guide_->setFocus(Qt::ShortcutFocusReason);
    return true;
}

// Safe to repeat, since the choices listen to clicked, which setChecked() doesn't emit; setting
// them here doesn't send them back to the game.
void NewRideScreen::refresh()
{
    relaxed_->refresh();
    const auto& sel = game_.selection();
    // An exclusive group cannot show "none chosen"; lift it while clearing.
    if (sel.route() == 0 && routeGroup_->checkedButton()) {
        routeGroup_->setExclusive(false);
        routeGroup_->checkedButton()->setChecked(false);
        routeGroup_->setExclusive(true);
    } else if (sel.route() != 0) {
        options_[static_cast<std::size_t>(sel.route() - 1)]->setChecked(true);
    }
    (sel.direction() == Direction::Tam ? thereOption_ : backOption_)->setChecked(true);
    // Collects the stations for completion in timetable order, leaving out empty rows and repeats:
    // A, empty, B, A gives A, B.
    std::vector<std::string> names;
    for (int n = 1; n <= kRows; ++n) {
        const std::string& station = game_.timetable().row(n).station;
        if (!station.empty() && std::find(names.begin(), names.end(), station) == names.end())
            names.push_back(station);
    }
    // The cast rests on addSection(), which gives both fields a StationCompleter; another kind of
    // completer there would break it.
    for (QLineEdit* box : {fromBox_, toBox_})
        static_cast<StationCompleter*>(box->completer())->setStations(names);
    forms::showText(fromBox_, sel.from());
    forms::showText(toBox_, sel.to());
    forms::showText(hourBox_, game_.departure().hour());
    forms::showText(minuteBox_, game_.departure().minute());
    // The hidden working fields hold the time of the ride's end station.
    const auto end = game_.ride().timetabledEnd();
    // Turns milliseconds into the minute of the day, so an end after midnight wraps: 90000000 is
    // minute 1500, and 1500 % 1440 passes 60 on. Without a timetabled end the fields get 00 and
    // 00.
    const std::string endTime = end ? departureText(static_cast<int>(*end / 60000 % 1440)) : "00:00";
    // Relies on the colon being there; without one, both fields would get the whole text.
    const auto colon = endTime.find(':');
    forms::showText(endHourBox_, endTime.substr(0, colon));
    forms::showText(endMinuteBox_, endTime.substr(colon + 1));
    career_->refresh();
    startButton_->setEnabled(sel.startEnabled());
    // An empty reason means nothing stands in the way; otherwise the tooltip tells the player why
    // the ride can't start.
    const core::PlayerText why = play::startUnavailableReason(play::dutyFacts(game_));
    startButton_->setToolTip(why.empty() ? SAY("Začít jízdu") : say(why));
    // bestRide_ also stands for best_ here: the constructor's own refresh() runs before
    // offerCareer() has set either. During a ride the last line is left as it was.
    if (bestRide_ && game_.screen() != play::Screen::Riding) {
        const auto [line, tip] = best_();
        forms::showText(bestRide_, line);
        bestRide_->setToolTip(tip);
    }
    // Hidden during a ride only; on the settings screen it stays visible and is just disabled.
    screen_->setVisible(game_.screen() != play::Screen::Riding);
    // Covered by the settings screen, nothing of it takes focus or keys.
    screen_->setEnabled(game_.screen() != play::Screen::Settings);
}

} // namespace routes
