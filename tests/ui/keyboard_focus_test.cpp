// Keys reach only what the player sees: Tab never lands on a control that is
// hidden or covered by another screen, and Space on whatever Tab reached
// never acts behind the settings screen. Every label shows its text as text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractButton>
#include <QSet>

#include "core/clock.h"
#include "core/scheduler.h"
#include "shell/form1.h"
#include "play/game.h"

namespace {

QWidget* child(QWidget& form, const char* name) { return form.findChild<QWidget*>(QString::fromUtf8(name)); }

void press(QWidget& form, Qt::Key key)
{
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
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
    core::VirtualClock clock{scheduler, 8LL * 3600 * 1000};
    play::Game game{scheduler, clock, [] {}};
    shell::Form1 form{game};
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
        EXPECT_FALSE(child(form, "Hra")->isVisible());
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

TEST(PlainText, NoLabelReadsItsTextAsMarkup)
{
    Play play;
    static_cast<QAbstractButton*>(child(play.form, "Option4"))->click();
    play.game.typeFrom("<h1>Praha</h1>");
    static_cast<QAbstractButton*>(child(play.form, "Start1"))->click();
    ASSERT_TRUE(play.form.chyba());
    for (QWidget* window : {static_cast<QWidget*>(&play.form), play.form.chyba()}) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                continue; // a picture, no text
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
}
