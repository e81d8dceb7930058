// Every text whole: on each screen and window of the game and of the
// prototype, in Czech and in English, on the screens at 100 %, 125 %,
// 150 % and 200 % (see main.cpp; the steps of the setting "Velikost"), every label, button, option button, check box, tab
// caption, frame title, text box, table cell and column heading has room for
// its whole text, no text lies over another, and no widget drawn over a text
// covers a part of it (text_checks.h measures them). In English, no
// text the player reads is still one of the Czech texts English says
// otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QWindow>

#include <algorithm>

#include "app/language.h"
#include "app/look.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/tab_strip.h"
#include "journal/journal.h"
#include "windows/journal/journal_window.h"
#include "windows/journal/ride_summary_window.h"
#include "windows/keys/keys_window.h"
#include "play/game.h"
#include "main_window_only.h"
#include "text_checks.h"
#include "prototype/main_window.h"
#include "prototype/prototype_rules.h"
#include "routes/route_catalogue.h"
#include "script/script_host.h"
#include "script/script_runner.h"
#include "windows/settings/settings_screen.h"
#include "windows/settings/size_panel.h"
#include "windows/main/main_window.h"
#include "windows/main/quit_question.h"
#include "sound/audio/speakers.h"
#include "sound/sound_switches.h"
#include "windows/sound/sound_box.h"
#include "windows/ticket/ticket_view.h"

namespace {

QScreen* screenAt(qreal ratio)
{
    for (QScreen* s : QGuiApplication::screens())
        if (qFuzzyCompare(s->devicePixelRatio(), ratio))
            return s;
    return nullptr;
}

class TextFit : public ::testing::TestWithParam<app::Language> { };

// Each window as it is now, on each screen.
// The prototype keeps the look of the game it mocks up; its colours are
// not the game's to answer for.
void checkOnEveryScreen(QWidget* window, const QString& where, QStringList& found, app::Language language,
                        bool gamesColours = true)
{
    if (!window)
        return;
    const bool wasShown = window->isVisible();
    window->show();
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        window->windowHandle()->setScreen(screenAt(ratio));
        QApplication::processEvents();
        found << textcheck::misfits(window, QStringLiteral("%1 at %2 %").arg(where).arg(qRound(ratio * 100)));
    }
    // Every text as readable as the guidelines ask, whatever it is drawn
    // on (the colours are the same at every scale).
    if (gamesColours)
        found << textcheck::lowContrast(window, where);
    window->windowHandle()->setScreen(screenAt(1.0));
    if (language == app::Language::English)
        found << textcheck::untranslated(window, where);
    if (!wasShown)
        window->hide();
}

// Every station of every line, the widest in the card's and forms' font
// first.
std::vector<std::string> stationsWidestFirst()
{
    std::vector<std::string> all;
    for (int line = 1; line <= routes::kRouteCount; ++line)
        for (const routes::RouteStop& s : routes::routeList(line, routes::Direction::Tam))
            if (!s.station.empty() && std::find(all.begin(), all.end(), s.station) == all.end())
                all.push_back(s.station);
    const QFontMetrics fm(forms::dialogFont());
    auto width = [&](const std::string& name) { return fm.horizontalAdvance(QString::fromStdString(name)); };
    std::stable_sort(all.begin(), all.end(),
                     [&](const std::string& a, const std::string& b) { return width(a) > width(b); });
    return all;
}

// A ride between the widest names, through the next widest.
void keepRideOfLongNames(journal::Journal& j)
{
    const std::vector<std::string> names = stationsWidestFirst();
    journal::RideStart start;
    start.startedAt = QDateTime(QDate(2026, 12, 28), QTime(23, 40));
    start.line = 10;
    start.direction = routes::Direction::Zpet;
    start.from = names[0];
    start.to = names[1];
    start.departure = 23 * 3600000LL + 40 * 60000LL;
    const journal::RideId id = j.beginRide(start);
    for (std::size_t s = 0; s < 4; ++s)
        j.addStation(id,
                     {names[s], start.departure + static_cast<long long>(s) * 180000LL,
                      start.departure + static_cast<long long>(s) * 180000LL + 3723000LL});
    j.finishRide(id, {journal::RideEnding::ShiftClosed, {123, 45, 67}, 5});
}

// A few rides of different lines and endings, one of them cut short.
void keepRides(journal::Journal& j)
{
    for (int n = 0; n < 4; ++n) {
        const int line = 1 + n * 3;
        const auto dir = n % 2 ? routes::Direction::Zpet : routes::Direction::Tam;
        std::vector<std::string> stops;
        for (const routes::RouteStop& s : routes::routeList(line, dir))
            if (!s.station.empty())
                stops.push_back(s.station);
        journal::RideStart start;
        start.startedAt = QDateTime(QDate(2026, 6, 1), QTime(6 + n, 0));
        start.line = line;
        start.direction = dir;
        start.from = stops.front();
        start.to = stops.back();
        start.departure = (6 + n) * 3600000LL;
        const journal::RideId id = j.beginRide(start);
        for (int s = 0; s < 4; ++s)
            j.addStation(id,
                         {stops[static_cast<std::size_t>(s)], start.departure + s * 180000LL,
                          start.departure + s * 180000LL + n * 60000LL});
        j.finishRide(id,
                     {n == 2 ? journal::RideEnding::EndedEarly : journal::RideEnding::ShiftClosed,
                      {3 + n, n, 2 * n},
                      1 + n % 3});
    }
}

// The summary after a ride that gained and lost points and was not the
// best on its line.
journal::RideSummary summaryOfARide()
{
    journal::RideSummary s;
    s.ride.line = 4;
    s.ride.from = "Děčín hl.n.";
    s.ride.to = "Děčín - Přípeř";
    s.ride.ending = journal::RideEnding::ShiftClosed;
    s.ride.totals.points = 12;
    s.ride.totals.penalty = 3;
    s.ride.totals.tickets = 9;
    s.ride.grade = 2;
    s.ride.totals.invalidUnjudged = 2;
    s.ride.totals.judgedWrong = 1;
    s.ride.stationsReached = 2;
    s.ride.endDelay = 90000;
    s.ride.totals.sold = 4;
    s.ride.totals.soldWrong = 1;
    s.ride.totals.unserved = 2;
    s.ride.totals.takings = 312;
    s.gained = {{"Rozsvícení koncovek", 1}, {"Návěst Pohotovi k odjezdu", 1}, {"Správně posouzená jízdenka", 8}};
    s.lost = {{"Koncovky nerozsvícené do odjezdu", 1},
              {"Vlak odjel bez návěsti", 1},
              {"Chybně posouzená jízdenka", 1},
              {"Chybně prodaná jízdenka", 1},
              {"Cestující vystoupil bez jízdenky.", 2}};
    s.previousBest = s.ride;
    s.previousBest->totals.points = 20;
    s.kept = true;
    return s;
}

// Every station of every line, written into each station field of the open
// ticket as the booking office would, fits it.
QStringList everyStationOnTheTicket(const QWidget& form)
{
    QStringList found;
    for (const char* name : {"Výdejna", "ZeStanice1", "DoStanice1", "PřesStanice"}) {
        auto* field = form.findChild<QLabel*>(QString::fromUtf8(name));
        if (!field)
            return {QStringLiteral("no ticket field %1").arg(QString::fromUtf8(name))};
        const QString shown = field->text();
        for (int line = 1; line <= routes::kRouteCount; ++line) {
            for (const routes::RouteStop& stop : routes::routeList(line, routes::Direction::Tam)) {
                field->setText(QString::fromStdString(walk::spacedToFit(field, stop.station)));
                const QString wrong = textcheck::misfit(field);
                if (!wrong.isEmpty())
                    found << QStringLiteral("ticket: %1 %2").arg(textcheck::named(field), wrong);
            }
        }
        field->setText(shown);
    }
    return found;
}

// The first passenger in the coach who holds out a ticket, after waiting
// at the first station for them to board.
int passengerWaitingToBuy(const play::Game& game)
{
    for (int n = 1; n <= passengers::kSeats; ++n)
        if (game.seats().taken(n) && game.seats().wantsTicket(n))
            return n;
    return 0;
}

int passengerWithATicket(const play::Game& game)
{
    for (int n = 1; n <= passengers::kSeats; ++n)
        if (game.seats().holdsOutTicket(n))
            return n;
    return 0;
}

TEST_P(TextFit, EveryTextWholeOnEveryScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 4) << "main.cpp sets up four screens";
    const app::Translations words(GetParam());
    words.install();
    // The game's own look, whose colours the texts are checked in.
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    app::setUpLook(*qApp);
    ScriptedMainWindow w;
    shell::MainWindow& form = w.form;
    auto run = [&](const QStringList& lines) { ASSERT_TRUE(w.run(lines)) << w.said.toStdString(); };
    QStringList found;

    run({QStringLiteral("clock 14:58:00"), QStringLiteral("click Option4")});
    checkOnEveryScreen(&form, QStringLiteral("new ride"), found, GetParam());
    // The sound's panel as the game adds it, saying why the stations are not
    // announced.
    sound::SoundSwitches switches;
    sound::SoundBox soundBox(switches);
    form.addSettingsPanel(soundBox.panel());
    soundBox.setProblem(sound::speechMissingText());
    // The size's line as the game adds it, at the size the game started at,
    // then saying a choice comes at the next start, then that the
    // environment sets the size.
    std::vector<std::unique_ptr<settings::SizePanel>> sizes;
    sizes.push_back(std::make_unique<settings::SizePanel>(100, 100, [](int) {}));
    form.addSettingsLine(sizes.back()->panel());
    run({QStringLiteral("click Nastavení")});
    checkOnEveryScreen(&form, QStringLiteral("settings"), found, GetParam());
    run({QStringLiteral("click Velikost200"), QStringLiteral("expect VelikostPoznámka visible true")});
    checkOnEveryScreen(&form, QStringLiteral("settings, a size chosen"), found, GetParam());
    sizes.back()->panel()->hide();
    sizes.push_back(std::make_unique<settings::SizePanel>(100, 0, [](int) {}));
    form.addSettingsLine(sizes.back()->panel());
    checkOnEveryScreen(&form, QStringLiteral("settings, the size from the environment"), found, GetParam());
    sizes.back()->panel()->hide();
    // And each of the other things it may say: the game is silent, and why.
    for (const QString& silent : {sound::noSoundDeviceText(), sound::noSoundModuleText()}) {
        soundBox.setProblem(silent);
        checkOnEveryScreen(&form, QStringLiteral("settings, ") + silent, found, GetParam());
    }
    soundBox.setProblem(sound::speechMissingText());
    // Every count 0: the screen says nobody boards; then the counts back.
    QStringList zeros;
    QStringList counts;
    for (int stage = 0; stage < passengers::kStages; ++stage) {
        const QString box = QString::fromStdString(passengers::stageCode(stage));
        zeros << QStringLiteral("type %1 0").arg(box);
        counts
            << QStringLiteral("type %1 %2").arg(box).arg(passengers::initialCounts()[static_cast<std::size_t>(stage)]);
    }
    run(zeros);
    run({QStringLiteral("expect NikdoNenastoupí visible true")});
    checkOnEveryScreen(&form, QStringLiteral("settings, every count 0"), found, GetParam());
    run(counts);
    // Many board without a ticket, so one waits to buy by the first wait.
    run({QStringLiteral("type BezJízdenky 50"), QStringLiteral("click Command5")});
    run({QStringLiteral("type Hodina 15"), QStringLiteral("type Minuta 00"), QStringLiteral("click Start1"),
         QStringLiteral("click Command4"), QStringLiteral("click Command4")});
    checkOnEveryScreen(form.messageWindow(), QStringLiteral("message dialog"), found, GetParam());
    if (form.messageWindow())
        form.messageWindow()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    run({QStringLiteral("wait 20s")});
    const int passenger = passengerWithATicket(w.game);
    ASSERT_NE(passenger, 0) << "somebody holds out a ticket by now";
    run({QStringLiteral("click Cestující%1").arg(passenger), QStringLiteral("expect Jízdenka visible true")});
    auto* tabs = form.findChild<forms::TabStrip*>();
    ASSERT_TRUE(tabs);
    for (int i = 0; i < tabs->captions().size(); ++i) {
        tabs->setCurrent(i);
        form.refresh();
        checkOnEveryScreen(&form, QStringLiteral("game, ticket open, tab %1").arg(tabs->captions()[i]), found,
                           GetParam());
    }
    checkOnEveryScreen(form.timersWindow(), QStringLiteral("Timers"), found, GetParam());
    found << everyStationOnTheTicket(form);

    // The order to depart with the card counting down, then the card of a
    // ride ended early.
    const QString depart = GetParam() == app::Language::English ? QStringLiteral("Depart") : QStringLiteral("Odjezd");
    // The sale form, open over the coach, with a destination written.
    run({QStringLiteral("click Vrátit")});
    const int buyer = passengerWaitingToBuy(w.game);
    ASSERT_NE(buyer, 0) << "somebody waits to buy a ticket by now";
    w.game.inspect(buyer);
    form.refresh();
    run({QStringLiteral("expect Prodej visible true"), QStringLiteral("click ProdejŽák"),
         QStringLiteral("click ProdejOsob2"), QStringLiteral("click ProdejTřída1"),
         QStringLiteral("click ProdejPřirážka")});
    const std::vector<std::string> ahead = w.game.selling().destinationNames();
    ASSERT_FALSE(ahead.empty());
    run({QStringLiteral("type ProdejDo ") + QString::fromStdString(ahead.back())});
    checkOnEveryScreen(&form, QStringLiteral("game, sale form open"), found, GetParam());
    // The widest destination ahead, the widest station of any line (most
    // not on this one), one the train has left behind: the form says each
    // in its own words.
    const QFontMetrics saleFont(form.findChild<QWidget*>(QStringLiteral("ProdejDo"))->font());
    const std::string widestAhead = *std::max_element(ahead.begin(), ahead.end(), [&](const auto& a, const auto& b) {
        return saleFont.horizontalAdvance(QString::fromStdString(a))
            < saleFont.horizontalAdvance(QString::fromStdString(b));
    });
    const std::string left = routes::routeList(4, routes::Direction::Tam).front().station;
    for (const std::string& to : {widestAhead, stationsWidestFirst().front(), left}) {
        run({QStringLiteral("type ProdejDo ") + QString::fromStdString(to)});
        checkOnEveryScreen(&form, QStringLiteral("game, sale form to ") + QString::fromStdString(to), found,
                           GetParam());
    }
    // However long its words, the form stays over the coach.
    auto* saleForm = form.findChild<QWidget*>(QStringLiteral("Prodej"));
    ASSERT_TRUE(saleForm);
    if (!saleForm->parentWidget()->rect().contains(saleForm->geometry()))
        found << QStringLiteral("the sale form reaches out of the coach view");
    run({QStringLiteral("key Form1 Escape")});
    // The line under the coach after a right judgement, then after a wrong
    // one.
    for (const bool rightly : {true, false}) {
        const int seat = passengerWithATicket(w.game);
        ASSERT_NE(seat, 0) << "somebody still holds out a ticket";
        w.game.inspect(seat);
        const bool valid = w.game.seats().ticket(seat).flaw == passengers::TicketFlaw::None;
        w.game.judgeTicket(valid == rightly);
        form.refresh();
        ASSERT_EQ(w.game.inspection().desk().resultRight(), rightly);
        checkOnEveryScreen(&form,
                           rightly ? QStringLiteral("game, judged rightly") : QStringLiteral("game, judged wrongly"),
                           found, GetParam());
    }
    run({QStringLiteral("waituntil 15:00:01"), QStringLiteral("expect Label2 text ") + depart});
    checkOnEveryScreen(&form, QStringLiteral("game, order to depart"), found, GetParam());
    // Under way with time sped up, the game's clock ahead; then paused.
    run({QStringLiteral("click Command4"), QStringLiteral("key Form1 Z"), QStringLiteral("wait 2s")});
    checkOnEveryScreen(&form, QStringLiteral("game, time sped up"), found, GetParam());
    // The card's lead: ahead as far as the stretch lets it run (its first
    // minute), then behind after a pause of minutes and after one of an
    // hour ("−" is as wide as "+").
    run({QStringLiteral("wait 20s")});
    checkOnEveryScreen(&form, QStringLiteral("game, the clock ahead"), found, GetParam());
    if (w.game.fasterTime().on())
        run({QStringLiteral("key Form1 Z")});
    run({QStringLiteral("click Pauza")});
    checkOnEveryScreen(&form, QStringLiteral("game, paused"), found, GetParam());
    run({QStringLiteral("wait 437s"), QStringLiteral("click Pauza")});
    checkOnEveryScreen(&form, QStringLiteral("game, the clock minutes behind"), found, GetParam());
    run({QStringLiteral("click Pauza"), QStringLiteral("wait 3700s"), QStringLiteral("click Pauza")});
    checkOnEveryScreen(&form, QStringLiteral("game, the clock an hour behind"), found, GetParam());
    run({QStringLiteral("click Command3")});
    checkOnEveryScreen(&form, QStringLiteral("ride ended early"), found, GetParam());
    // A ride between long names, many waiting to buy: the card at its
    // first station, under way, and at the next station.
    const int departure = static_cast<int>(w.game.clock().timeOfDay() / 60000) + 2;
    auto at = [](int minute, int second) {
        return QStringLiteral("%1:%2:%3")
            .arg(minute / 60 % 24)
            .arg(minute % 60, 2, 10, QLatin1Char('0'))
            .arg(second, 2, 10, QLatin1Char('0'));
    };
    run({QStringLiteral("click Option3"), QStringLiteral("type Combo1 Benešov nad Ploučnicí"),
         QStringLiteral("type Hodina %1").arg(departure / 60 % 24),
         QStringLiteral("type Minuta %1").arg(departure % 60), QStringLiteral("click Start1"),
         QStringLiteral("click Command4")});
    checkOnEveryScreen(&form, QStringLiteral("second ride, first station"), found, GetParam());
    run({QStringLiteral("waituntil ") + at(departure, 1), QStringLiteral("click Command4"), QStringLiteral("wait 5s")});
    checkOnEveryScreen(&form, QStringLiteral("second ride, under way"), found, GetParam());
    // Into the coach, away from its ends, as the train comes in.
    run({QStringLiteral("waituntil ") + at(departure + 2, 0), QStringLiteral("key Form1 Right"),
         QStringLiteral("key Form1 Right"), QStringLiteral("key Form1 Right")});
    run({QStringLiteral("waituntil ") + at(departure + 2, 20)});
    checkOnEveryScreen(&form, QStringLiteral("second ride, next station"), found, GetParam());
    // A one-stretch ride with the coach full, many without a ticket: the
    // card counts those waiting to buy before the end station, and there
    // sends the conductor to an end.
    run({QStringLiteral("click Command3"), QStringLiteral("click Nastavení"), QStringLiteral("click Option17"),
         QStringLiteral("click Command5")});
    const int third = static_cast<int>(w.game.clock().timeOfDay() / 60000) + 2;
    run({QStringLiteral("click Option4"), QStringLiteral("type Combo1 Dolní Žleb zast."),
         QStringLiteral("type Hodina %1").arg(third / 60 % 24), QStringLiteral("type Minuta %1").arg(third % 60),
         QStringLiteral("click Start1"), QStringLiteral("click Command4"), QStringLiteral("waituntil ") + at(third, 1),
         QStringLiteral("click Command4"), QStringLiteral("wait 5s")});
    checkOnEveryScreen(&form, QStringLiteral("third ride, to the end station"), found, GetParam());
    run({QStringLiteral("waituntil ") + at(third + 1, 20)});
    checkOnEveryScreen(&form, QStringLiteral("third ride, at the end station"), found, GetParam());
    run({QStringLiteral("key Form1 Right"), QStringLiteral("key Form1 Right"), QStringLiteral("key Form1 Right"),
         QStringLiteral("wait 2s")});
    checkOnEveryScreen(&form, QStringLiteral("third ride, at the end station inside the coach"), found, GetParam());
    // The messages a ride may bring, each read and closed: a departure
    // already gone, then a ride whose conductor neither lights the lamps
    // nor reports ready.
    auto message = [&](const QString& what) {
        QWidget* box = form.messageWindow();
        if (!box || !box->isVisible()) {
            found << QStringLiteral("no message: ") + what;
            return;
        }
        checkOnEveryScreen(box, QStringLiteral("message, ") + what, found, GetParam());
        if (auto* ok = box->findChild<QPushButton*>(QStringLiteral("Command1")))
            ok->click();
    };
    run({QStringLiteral("click Command3")});
    const int gone = static_cast<int>(w.game.clock().timeOfDay() / 60000) - 1;
    run({QStringLiteral("click Option4"), QStringLiteral("type Hodina %1").arg(gone / 60 % 24),
         QStringLiteral("type Minuta %1").arg(gone % 60), QStringLiteral("click Start1")});
    message(QStringLiteral("a departure gone"));
    const int fourth = gone + 3;
    run({QStringLiteral("type Hodina %1").arg(fourth / 60 % 24), QStringLiteral("type Minuta %1").arg(fourth % 60),
         QStringLiteral("click Start1"), QStringLiteral("waituntil ") + at(fourth, 1)});
    message(QStringLiteral("lamps not lit"));
    checkOnEveryScreen(&form, QStringLiteral("fourth ride, the report asked for"), found, GetParam());
    run({QStringLiteral("wait 20s")});
    message(QStringLiteral("no report"));

    QTemporaryDir folder;
    journal::Journal kept;
    ASSERT_FALSE(kept.open(folder.path()));
    journal::JournalWindow empty(kept, &form);
    empty.reload();
    checkOnEveryScreen(&empty, QStringLiteral("journal, empty"), found, GetParam());
    keepRides(kept);
    journal::JournalWindow rides(kept, &form);
    rides.reload();
    rides.rides()->setCurrentCell(1, 0);
    checkOnEveryScreen(&rides, QStringLiteral("journal"), found, GetParam());
    // The newest ride, between the longest names, late by an hour, its
    // stations shown.
    keepRideOfLongNames(kept);
    rides.reload();
    rides.rides()->setCurrentCell(0, 0);
    checkOnEveryScreen(&rides, QStringLiteral("journal, long names"), found, GetParam());

    journal::RideSummaryWindow summary(&form);
    summary.showRide(summaryOfARide());
    checkOnEveryScreen(&summary, QStringLiteral("ride summary"), found, GetParam());
    // Between the longest names, late by an hour, the best beaten.
    journal::RideSummary longNames = summaryOfARide();
    longNames.ride.from = stationsWidestFirst()[0];
    longNames.ride.to = stationsWidestFirst()[1];
    longNames.ride.endDelay = 3723000;
    longNames.ride.totals.takings = 12345;
    longNames.previousBest->totals.points = 2;
    summary.showRide(longNames);
    checkOnEveryScreen(&summary, QStringLiteral("ride summary, long names"), found, GetParam());

    shell::QuitQuestion question(
        &form, [] {}, [] {});
    question.ask();
    checkOnEveryScreen(&question, QStringLiteral("close question"), found, GetParam());

    // The keys window, with its longest line: a key refused as taken.
    play::KeyMap keyMap;
    keys::KeysWindow keysWindow(keyMap, form, [] {});
    keysWindow.showOver();
    auto* pauseKey = keysWindow.findChild<QPushButton*>(QStringLiteral("KlávesaPauza"));
    ASSERT_TRUE(pauseKey);
    pauseKey->click();
    QKeyEvent taken(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(pauseKey, &taken);
    checkOnEveryScreen(&keysWindow, QStringLiteral("keys"), found, GetParam());

    proto::Rules mockUpRules(w.scheduler, w.clock, [] {});
    proto::MainWindow mockUp(mockUpRules);
    mockUp.refresh();
    auto* mockUpTabs = mockUp.findChild<forms::TabStrip*>();
    ASSERT_TRUE(mockUpTabs);
    for (int i = 0; i < mockUpTabs->captions().size(); ++i) {
        mockUpTabs->setCurrent(i);
        mockUp.refresh();
        checkOnEveryScreen(&mockUp, QStringLiteral("prototype, tab %1").arg(mockUpTabs->captions()[i]), found,
                           GetParam(), false);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(before);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFit, ::testing::Values(app::Language::Czech, app::Language::English),
                         [](const ::testing::TestParamInfo<app::Language>& info) {
                             return info.param == app::Language::Czech ? "Czech" : "English";
                         });

} // namespace
