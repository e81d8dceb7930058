// The Timers window follows the passenger machinery live: a box that only
// has the focus still shows the value as it moves on; a box the player has
// typed into keeps the typed text while they are in it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "windows/main/main_window.h"
#include "game_at_eight.h"

namespace {

struct OpenTimersWindow : GameAtEight {
    OpenTimersWindow()
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.show();
        game.openSettings();
        form.openTimersWindow();
        QApplication::setActiveWindow(form.timersWindow());
        QApplication::processEvents();
    }
    QLineEdit* box(const char* name) { return form.timersWindow()->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    void wait(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
};

} // namespace

TEST(TimersWindow, AFocusedBoxStillFollowsTheMachinery)
{
    OpenTimersWindow w;
    QLineEdit* druh = w.box("Druh");
    ASSERT_TRUE(druh);
    druh->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(druh->hasFocus());
    const QString before = druh->text();
    // The rotation hands over many times a second; within a second the
    // stage shown has moved on with it.
    bool moved = false;
    for (int i = 0; i < 100 && !moved; ++i) {
        w.wait(10);
        moved = druh->text() != before;
    }
    EXPECT_TRUE(moved) << "Druh stays at " << before.toStdString();
    EXPECT_EQ(druh->text().toStdString(), passengers::stageCode(w.game.passengerFlow().machinery()->ticketStage()));
}

TEST(TimersWindow, ATypedBoxKeepsTheTypedTextWhileThePlayerIsInIt)
{
    OpenTimersWindow w;
    QLineEdit* pointer = w.box("VýstupNumber");
    ASSERT_TRUE(pointer);
    pointer->setFocus(Qt::MouseFocusReason);
    pointer->selectAll();
    pointer->insert(QStringLiteral("7"));
    emit pointer->textEdited(pointer->text());
    w.wait(1000); // the pointer runs on, the box keeps what was typed
    EXPECT_EQ(pointer->text(), QStringLiteral("7"));
    // Once the player has left the box it follows the pointer again.
    w.box("Pocet")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    w.wait(100);
    EXPECT_NE(pointer->text(), QStringLiteral("7"));
}
