// Keys reach only what the player sees: Tab never lands on a control that is
// hidden or covered by another screen, and Space on whatever Tab reached
// never acts behind the settings screen. Every label shows its text as text,
// and what the player types reaches a message as typed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractButton>
#include <QSet>
#include <QTextBrowser>
#include <algorithm>
#include <initializer_list>
#include <functional>
#include <string>
#include <vector>

#include "app/language.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "core/text.h"
#include "windows/forms/say_player_text.h"
#include "windows/main/main_window.h"
#include "play/game.h"
#include "play/waiting_passengers.h"

namespace {

QWidget* child(QWidget& form, const char* name) { return form.findChild<QWidget*>(QString::fromUtf8(name)); }

void press(QWidget& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent down(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
}

// Whether the player can see w: shown, and what lies in front at its middle
// is w itself or a part of it.
bool seen(QWidget& form, QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    QWidget* front = form.childAt(w->mapTo(&form, w->rect().center()));
    return front == w || w->isAncestorOf(front);
}

// Tabs round the window and returns the names of the controls that took focus.
QStringList tabRound(QWidget& form)
{
    QStringList names;
    for (int i = 0; i < 60; ++i) {
        press(form, Qt::Key_Tab);
        QWidget* f = form.focusWidget();
        if (!f || f == &form)
            continue;
        EXPECT_TRUE(seen(form, f)) << f->objectName().toStdString() << " took focus unseen";
        names << f->objectName();
    }
    return names;
}

struct Play {
    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, 8LL * 3600 * 1000};
    bool quit = false;
    play::Game game {scheduler, clock, [this] { quit = true; }};
    shell::MainWindow form {game};
    Play()
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
};

} // namespace

TEST(KeyboardFocus, TabStaysOnTheScreenInFront)
{
    Play play;
    QWidget& form = play.form;

    // The new-ride screen: its boxes and buttons take Tab.
    static_cast<QAbstractButton*>(child(form, "Option4"))->click();
    QStringList names = tabRound(form);
    EXPECT_TRUE(names.contains(QStringLiteral("Hodina")));
    EXPECT_TRUE(names.contains(QStringLiteral("Start1")));

    // The settings screen in front: nothing behind it, and Space on any
    // control Tab reaches never starts a ride.
    static_cast<QAbstractButton*>(child(form, "Nastavení"))->click();
    names = tabRound(form);
    EXPECT_TRUE(names.contains(QStringLiteral("St1")));
    EXPECT_FALSE(names.contains(QStringLiteral("Start1")));
    for (int i = 0; i < 30; ++i) {
        press(form, Qt::Key_Tab);
        if (form.focusWidget() && form.focusWidget()->objectName() != QLatin1String("Command5"))
            press(form, Qt::Key_Space);
        // The game screen is built when a ride first starts.
        const QWidget* hra = form.findChild<QWidget*>(QStringLiteral("Hra"));
        EXPECT_TRUE(!hra || !hra->isVisible());
    }
    static_cast<QAbstractButton*>(child(form, "Command5"))->click();

    // The game screen: nothing of the screens behind it takes focus.
    static_cast<QAbstractButton*>(child(form, "Start1"))->click();
    ASSERT_TRUE(child(form, "Hra")->isVisible());
    tabRound(form);

    // Back on the new-ride screen, its controls take Tab again.
    static_cast<QAbstractButton*>(child(form, "Command3"))->click();
    static_cast<QAbstractButton*>(child(form, "Option4"))->click();
    names = tabRound(form);
    EXPECT_TRUE(names.contains(QStringLiteral("Start1")));
}

// A ride at the first station with somebody who waits to buy a ticket, his
// sale form open; 0 when nobody boarded without one.
int openASale(Play& play)
{
    play.game.openSettings();
    play.game.typeTicketless("50");
    play.game.confirmSettings();
    static_cast<QAbstractButton*>(child(play.form, "Option4"))->click();
    static_cast<QAbstractButton*>(child(play.form, "Start1"))->click();
    for (int step = 0; step < 1200; ++step) {
        play.scheduler.advanceTo(play.scheduler.now() + 100);
        for (int n = 1; n <= passengers::kSeats; ++n) {
            if (play.game.seats().taken(n) && play.game.seats().wantsTicket(n)) {
                play.game.inspect(n);
                play.form.refresh();
                QApplication::processEvents();
                return n;
            }
        }
    }
    return 0;
}

// The sale form is filled by Tab from field to field; under the pause's
// cover Tab reaches none of it, nor anything else of the coach.
TEST(KeyboardFocus, TabFillsTheSaleFormButNeverReachesItUnderThePause)
{
    Play play;
    QWidget& form = play.form;
    ASSERT_NE(openASale(play), 0);
    ASSERT_TRUE(child(form, "Prodej")->isVisible());
    QStringList names = tabRound(form);
    // Each row of options by its chosen one, as Tab reaches a group.
    const auto reached = [&names](std::initializer_list<const char*> row) {
        return std::any_of(row.begin(), row.end(),
                           [&names](const char* field) { return names.contains(QString::fromUtf8(field)); });
    };
    EXPECT_TRUE(reached({"ProdejDo"}));
    EXPECT_TRUE(reached({"ProdejOsob1", "ProdejOsob2", "ProdejOsob3", "ProdejOsob4"}));
    EXPECT_TRUE(reached({"ProdejObyčejná", "ProdejDítě", "ProdejŽák"}));
    EXPECT_TRUE(reached({"ProdejTřída1", "ProdejTřída2"}));
    EXPECT_TRUE(reached({"ProdejPřirážka"}));
    EXPECT_TRUE(reached({"ProdejVrátit"})) << "\"Prodat\" too, once the form has a price";

    static_cast<QAbstractButton*>(child(form, "Pauza"))->click();
    ASSERT_TRUE(play.game.paused());
    ASSERT_TRUE(child(form, "Prodej")->isVisible()) << "the form lies under the cover, still open";
    const QWidget* coach = child(form, "Hra");
    for (int i = 0; i < 60; ++i) {
        press(form, i % 2 ? Qt::Key_Tab : Qt::Key_Backtab, i % 2 ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* f = form.focusWidget();
        EXPECT_TRUE(!f || !coach->isAncestorOf(f)) << f->objectName().toStdString() << " took focus under the cover";
    }
    tabRound(form);

    static_cast<QAbstractButton*>(child(form, "Pauza"))->click();
    EXPECT_TRUE(tabRound(form).contains(QStringLiteral("ProdejDo"))) << "after the pause the form takes Tab again";
}

// The keys of the actions that had none: the settings, the guide, the
// passenger beside the conductor, the end of a ride (which never quits
// the game between rides).
TEST(Keys, TheActionsWithoutAButtonOfTheirOwnHaveKeys)
{
    Play play;
    QWidget& form = play.form;
    press(form, Qt::Key_F1);
    EXPECT_EQ(form.focusWidget(), child(form, "Text1"));
    form.setFocus();
    press(form, Qt::Key_F2);
    EXPECT_EQ(play.game.screen(), play::Screen::Settings);
    static_cast<QAbstractButton*>(child(form, "Command5"))->click();

    const int buyer = openASale(play);
    ASSERT_NE(buyer, 0);
    // Handed back; W walks to the nearest who waits, O opens him.
    form.setFocus();
    press(form, Qt::Key_Escape);
    EXPECT_FALSE(play.game.selling().openSeat());
    press(form, Qt::Key_W);
    play.scheduler.advanceTo(play.scheduler.now() + 5000);
    ASSERT_TRUE(play::passengerBeside(play.game.seats(), play.game.walk().wantedPosition(), std::nullopt));
    press(form, Qt::Key_O);
    const auto opened = [&play] {
        return play.game.selling().openSeat() ? play.game.selling().openSeat() : play.game.inspection().openSeat();
    };
    ASSERT_TRUE(opened());
    const int first = *opened();
    press(form, Qt::Key_O);
    const auto beside = play::passengerBeside(play.game.seats(), play.game.walk().wantedPosition(), first);
    EXPECT_EQ(opened(), beside) << "the next press opens the next he sees";
    press(form, Qt::Key_K, Qt::ControlModifier);
    EXPECT_NE(play.game.screen(), play::Screen::Riding);
    press(form, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(play.quit) << "between rides the key ends nothing";
}

// A ride starts by the keys alone: Tab to the lines, an arrow to the one
// wanted and Space to choose it, Tab to OK and Space.
TEST(Keys, ARideStartsWithoutTheMouse)
{
    Play play;
    QWidget& form = play.form;
    // The guide's links (a contents list and a way back up at every part)
    // take a Tab each.
    const auto tabTo = [&form](const std::function<bool(const QWidget*)>& wanted) {
        for (int i = 0; i < 80; ++i) {
            press(form, Qt::Key_Tab);
            if (form.focusWidget() && wanted(form.focusWidget()))
                return true;
        }
        return false;
    };
    const QWidget* lines = child(form, "Frame7");
    ASSERT_TRUE(tabTo([lines](const QWidget* w) { return lines->isAncestorOf(w); }));
    press(form, Qt::Key_Down);
    press(form, Qt::Key_Space);
    EXPECT_EQ(play.game.selection().route(), 2) << form.focusWidget()->objectName().toStdString();
    ASSERT_TRUE(tabTo([](const QWidget* w) { return w->objectName() == QLatin1String("Start1"); }));
    press(form, Qt::Key_Space);
    EXPECT_EQ(play.game.screen(), play::Screen::Riding);
    press(form, Qt::Key_Space);
    EXPECT_EQ(play.game.ride().dutyStep(), ride::DutyStep::ReadyToDepart) << "the lamps lit by the duty's key";
}

// The guide and the buttons name the keys as they are set.
TEST(Keys, TheGuideAndTheButtonsNameTheKeysAsSet)
{
    Play play;
    const auto guide = [&play] { return play.form.findChild<QTextBrowser*>(QStringLiteral("Text1"))->toPlainText(); };
    EXPECT_TRUE(guide().contains(QStringLiteral("Mezerník: Tlačítko povinností.")));
    EXPECT_TRUE(guide().contains(QStringLiteral("P: Jízdenka platná.")));
    play::KeyMap keys;
    ASSERT_EQ(keys.assign(play::KeyAction::Duty, "D"), play::KeyRefusal::None);
    ASSERT_EQ(keys.assign(play::KeyAction::JudgeValid, "Ctrl+Y"), play::KeyRefusal::None);
    ASSERT_EQ(keys.assign(play::KeyAction::Pause, "X"), play::KeyRefusal::None);
    play.form.setKeys(keys);
    EXPECT_TRUE(guide().contains(QStringLiteral("D: Tlačítko povinností.")));
    EXPECT_TRUE(guide().contains(QStringLiteral("Ctrl+Y: Jízdenka platná.")));
    EXPECT_FALSE(guide().contains(QStringLiteral("Mezerník: Tlačítko povinností.")));
    EXPECT_TRUE(guide().contains(QStringLiteral("NASTAVENÍ"))) << "the guide goes on after the keys";
    EXPECT_TRUE(guide().contains(QStringLiteral("klávesa X zastaví celou jízdu"))) << "its prose too";
    play.form.buildEveryScreen();
    EXPECT_EQ(static_cast<QAbstractButton*>(child(play.form, "Platná"))->text(), QStringLiteral("Platná (Ctrl+Y)"));
    EXPECT_EQ(static_cast<QAbstractButton*>(child(play.form, "Pauza"))->toolTip(),
              QStringLiteral("Pozastavit jízdu (X)"));
}

TEST(PlainText, NoLabelReadsItsTextAsMarkup)
{
    Play play;
    static_cast<QAbstractButton*>(child(play.form, "Option4"))->click();
    play.game.typeFrom("<h1>Praha</h1>");
    static_cast<QAbstractButton*>(child(play.form, "Start1"))->click();
    ASSERT_TRUE(play.form.messageWindow());
    for (QWidget* window : {static_cast<QWidget*>(&play.form), play.form.messageWindow()}) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                continue; // a picture, no text
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
}

// Whatever the player types into a box that a message quotes or answers
// reaches the message dialog as typed, in either language: placeholders of
// the message's own (%1, %2, %L2, %n), a percent sign, markup and a text
// far too long, which is quoted shortened.
TEST(PlainText, TypedTextReachesTheMessageAsTyped)
{
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "%2%1 ";
    const std::vector<std::string> typed = {"%1", "%2", "%n", "%%", "%L2 a %3", "<b>Děčín</b>", "a%1b%2c%99", longText};
    using Type = std::function<void(play::Game&, const std::string&)>;
    struct Place {
        const char* box;
        Type type;
        // The message in Czech and in English, around the text as quoted.
        std::function<QString(const QString&)> cs;
        std::function<QString(const QString&)> en;
    };
    const auto fixed = [](const char* text) { return [text](const QString&) { return QString::fromUtf8(text); }; };
    const Place places[] = {
        {"Ze stanice", [](play::Game& g, const std::string& t) { g.typeFrom(t); },
         [](const QString& q) {
             return QStringLiteral("Stanice „") + q
                 + QStringLiteral("“ na zvolené trati není. Zadejte výchozí stanici z\u00A0jízdního řádu.");
         },
         [](const QString& q) {
             return QStringLiteral("There is no station “") + q
                 + QStringLiteral("” on the chosen line. Enter a\u00A0starting station from the timetable.");
         }},
        {"Do stanice",
         [](play::Game& g, const std::string& t) {
             g.typeFrom("Děčín hl.n.");
             g.typeTo(t);
         },
         [](const QString& q) {
             return QStringLiteral("Stanice „") + q
                 + QStringLiteral("“ na trati za stanicí „Děčín\u00A0hl.n.“ neleží. Zadejte cílovou stanici "
                                  "z\u00A0jízdního řádu.");
         },
         [](const QString& q) {
             return QStringLiteral("The station “") + q
                 + QStringLiteral(
                        "” is not on the line after “Děčín\u00A0hl.n.”. Enter a\u00A0destination station from the "
                        "timetable.");
         }},
        {"Hodina", [](play::Game& g, const std::string& t) { g.typeHour(t); },
         fixed("Hodina odjezdu musí být celé číslo od 0 do 23."),
         fixed("The departure hour must be a\u00A0whole number from 0 to 23.")},
        {"Minuta",
         [](play::Game& g, const std::string& t) {
             g.typeHour("9");
             g.typeMinute(t);
         },
         fixed("Minuta odjezdu musí být celé číslo od 0 do 59."),
         fixed("The departure minute must be a\u00A0whole number from 0 to 59.")},
        {"JP1", [](play::Game& g, const std::string& t) { g.typeCount(10, t); },
         fixed("Vyplňte počet dokladů „Junior pas“ ve sloupci Správných: celé číslo od 0 do 999."),
         fixed("Enter the number of “Junior pass” in the Valid column: a\u00A0whole number from 0 to 999.")},
    };
    for (const app::Language language : {app::Language::Czech, app::Language::English}) {
        const app::Translations words(language);
        words.install();
        for (const Place& place : places) {
            for (const std::string& text : typed) {
                SCOPED_TRACE(std::string(place.box) + ": " + text.substr(0, 20)
                             + (language == app::Language::Czech ? " (Czech)" : " (English)"));
                Play play;
                const bool count = std::string(place.box) == "JP1";
                if (count) {
                    play.game.openSettings();
                    place.type(play.game, text);
                    play.game.confirmSettings();
                } else {
                    play.game.chooseRoute(4);
                    place.type(play.game, text);
                    play.game.startRide();
                }
                play.form.refresh();
                ASSERT_TRUE(play.form.messageWindow());
                const auto* shown = play.form.messageWindow()->findChild<QLabel*>(QStringLiteral("Label1"));
                ASSERT_TRUE(shown);
                const QString quoted = QString::fromStdString(core::shortened(text, 40));
                EXPECT_EQ(shown->text(), (language == app::Language::Czech ? place.cs : place.en)(quoted));
                EXPECT_EQ(shown->textFormat(), Qt::PlainText);
            }
        }
    }
    app::Translations(app::Language::Czech).install();

    // A count's sentence keeps its number where an argument reads "%n".
    const core::PlayerText next {"play::Card", "Další stanice: %1 %2, za %n\u00A0min", {"%n", "%1"}, 5};
    EXPECT_EQ(forms::say(next), QStringLiteral("Další stanice: %n %1, za 5\u00A0min"));
    EXPECT_EQ(forms::fillArguments(QStringLiteral("%2 %1 %1 %5"), {QStringLiteral("a%1"), QStringLiteral("b%2")}),
              QStringLiteral("b%2 a%1 a%1 %5"))
        << "the lowest placeholder takes the first argument, one without an argument stays";
}

// A start shows the new-ride screen only; the settings, the coach and the
// Timers window are built the first time the game shows them, each in its
// place in the stack: the settings in front of the new ride, the coach
// behind the header band it meets.
TEST(Screens, AreBuiltWhenTheGameFirstShowsThem)
{
    Play play;
    shell::MainWindow& form = play.form;
    EXPECT_EQ(child(form, "Frame11"), nullptr);
    EXPECT_EQ(child(form, "Hra"), nullptr);

    static_cast<QAbstractButton*>(child(form, "Nastavení"))->click();
    ASSERT_NE(child(form, "Frame11"), nullptr);
    EXPECT_TRUE(seen(form, child(form, "St1")));
    EXPECT_TRUE(seen(form, child(form, "Zrychlení10")));
    static_cast<QAbstractButton*>(child(form, "Command5"))->click();

    static_cast<QAbstractButton*>(child(form, "Option4"))->click();
    static_cast<QAbstractButton*>(child(form, "Start1"))->click();
    QWidget* coach = child(form, "Hra");
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(coach->isVisible());
    const QPoint meeting(coach->x() + coach->width() / 2, coach->y());
    EXPECT_EQ(form.childAt(meeting), child(form, "Label31"));
    EXPECT_TRUE(seen(form, child(form, "Picture1")));
}
