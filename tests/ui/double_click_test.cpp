// A double click on a button whose caption changes under the pointer is
// one click: the end button does not end the ride and then the game, the
// duty button does not light the lamps and then report too early. Two
// separate clicks stay two clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "windows/main/main_window.h"

namespace {

struct Riding {
    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, 8LL * 3600 * 1000};
    int quits = 0;
    play::Game game {scheduler, clock, [this] { ++quits; }};
    shell::MainWindow form {game};
    Riding()
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.show();
        game.chooseRoute(4);
        game.startRide();
        form.refresh();
        QApplication::processEvents();
    }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }
};

// A double click as the window system delivers it: a press and a release,
// then the second press as a double-click event, and its release.
void doubleClick(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace

TEST(DoubleClick, OnTheEndButtonEndsTheRideButNotTheGame)
{
    Riding r;
    doubleClick(r.button("Command3"));
    EXPECT_FALSE(r.game.ride().running());
    EXPECT_EQ(r.button("Command3")->text(), QStringLiteral("Ukončit hru"));
    EXPECT_EQ(r.quits, 0) << "the second press of a double click quit the game";
    // A click of its own on "Ukončit hru" still ends the game.
    QTest::mouseClick(r.button("Command3"), Qt::LeftButton);
    EXPECT_EQ(r.quits, 1);
}

TEST(DoubleClick, OnTheDutyButtonLightsTheLampsOnly)
{
    Riding r;
    doubleClick(r.button("Command4"));
    EXPECT_TRUE(r.game.ride().lampsLit());
    EXPECT_EQ(r.game.score().gained(), 1);
    EXPECT_EQ(r.game.score().penalty(), 0) << "an early report came with the lamps";
    EXPECT_FALSE(r.game.messages().shown());
}

TEST(DoubleClick, TwoSeparateClicksStayTwoClicks)
{
    Riding r;
    QTest::mouseClick(r.button("Command4"), Qt::LeftButton);
    QTest::mouseClick(r.button("Command4"), Qt::LeftButton);
    EXPECT_EQ(r.game.score().gained(), 1);
    EXPECT_EQ(r.game.score().penalty(), 1) << "the second click is an early report";
}
