// The section fields complete from the chosen line's stations, whatever the
// case, diacritics, spaces and dashes of what the player types; a pick from
// the list puts the station's own spelling into the field.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "shell/main_window.h"

TEST(StationCompletion, DecinPripFindsDecinPriper)
{
    core::Scheduler scheduler;
    core::VirtualClock clock(scheduler, 8LL * 3600 * 1000);
    play::Game game(scheduler, clock, [] {});
    shell::MainWindow form(game);
    form.show();
    QApplication::setActiveWindow(&form);
    game.chooseRoute(4);
    form.refresh();

    auto* from = form.findChild<QLineEdit*>(QStringLiteral("Combo1"));
    ASSERT_TRUE(from && from->completer());
    from->setFocus();
    from->clear();
    QTest::keyClicks(from, QStringLiteral("decin prip"));
    QCompleter* completer = from->completer();
    EXPECT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), QStringLiteral("Děčín - Přípeř"));
    EXPECT_TRUE(completer->popup()->isVisible());

    // Picked from the list with the keys.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_EQ(from->text(), QStringLiteral("Děčín - Přípeř"));
    EXPECT_EQ(game.selection().from(), "Děčín - Přípeř");

    // Another line, other stations.
    game.chooseRoute(1);
    form.refresh();
    from->setFocus();
    from->clear();
    QTest::keyClicks(from, QStringLiteral("LIPA"));
    EXPECT_EQ(completer->completionCount(), 2); // Česká Lípa and Česká Lípa střelnice
}
