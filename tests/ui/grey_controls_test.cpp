// Every control the player sees greyed out says why in its tooltip, in
// every state of the game: a grey button, walk button or tab strip never
// leaves a newcomer guessing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "core/clock.h"
#include "core/scheduler.h"
#include "forms/tab_strip.h"
#include "play/game.h"
#include "shell/main_window.h"

namespace {

struct Playing {
    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, 8LL * 3600 * 1000};
    play::Game game {scheduler, clock, [] {}};
    shell::MainWindow form {game};
    Playing()
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.show();
        QApplication::processEvents();
    }
    void wait(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    void refresh()
    {
        form.refresh();
        QApplication::processEvents();
    }
};

// Whether the player sees w: shown, and what lies in front at its middle is
// w or a part of it (not another screen covering it).
bool seen(QWidget& form, QWidget* w)
{
    if (!w->isVisibleTo(&form))
        return false;
    QWidget* front = form.childAt(w->mapTo(&form, w->rect().center()));
    return front == w || w->isAncestorOf(front);
}

// The grey controls the player can see that give no reason.
QStringList greyWithoutReason(QWidget& form)
{
    QStringList silent;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (seen(form, b) && !b->isEnabled() && b->toolTip().isEmpty())
            silent << b->objectName();
    }
    // The tab strip is no QObject class of its own: found by its name.
    auto* tabs = dynamic_cast<forms::TabStrip*>(form.findChild<QWidget*>(QStringLiteral("SSTab1")));
    if (tabs && !tabs->switchingEnabled() && tabs->toolTip().isEmpty())
        silent << tabs->objectName();
    return silent;
}

} // namespace

TEST(GreyControls, EverySaysWhyInEveryState)
{
    Playing p;
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "at the start";

    p.game.openSettings();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "the settings in front";
    p.game.confirmSettings();

    p.game.chooseRoute(4);
    p.game.typeTo("Děčín - Přípeř");
    p.game.startRide();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "at the first station";

    p.game.walkTowardsRear();
    p.wait(2000);
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "standing in mid-coach";
    p.game.walkTowardsFront();
    p.wait(2000);
    p.game.pressDuty();
    p.wait(2 * 60 * 1000);
    p.game.pressDuty();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "running between stations";

    p.wait(2 * 60 * 1000);
    p.game.pressDuty();
    p.game.pressDuty();
    p.refresh();
    ASSERT_FALSE(p.game.ride().running()) << "the shift should be closed";
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "after the shift is closed";

    p.game.startRide();
    p.game.pressEndButton();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "after a ride ended early";
}
