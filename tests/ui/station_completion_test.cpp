// The section fields and the sale form's destination complete from their
// stations, whatever the case, diacritics, spaces and dashes of what the
// player types, from the start of any word of a name; a pick from the list
// puts the station's own spelling into the field.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "windows/main/main_window.h"
#include "game_at_eight.h"

namespace {
// The game's main window shown and in front, at 8:00 on virtual time.
struct Shown : GameAtEight {
    Shown()
    {
        form.show();
        QApplication::setActiveWindow(&form);
    }
};
} // namespace

TEST(StationCompletion, DecinPripFindsDecinPriper)
{
    Shown shown;
    play::Game& game = shown.game;
    shell::MainWindow& form = shown.form;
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

// A message that comes while the list is open closes the list: floating
// over the message, it would take the keys meant for its OK.
TEST(StationCompletion, AMessageClosesTheOpenList)
{
    Shown shown;
    shown.game.chooseRoute(4);
    shown.form.refresh();
    auto* from = shown.form.findChild<QLineEdit*>(QStringLiteral("Combo1"));
    ASSERT_TRUE(from && from->completer());
    from->setFocus();
    from->clear();
    QTest::keyClicks(from, QStringLiteral("decin"));
    ASSERT_TRUE(from->completer()->popup()->isVisible());
    shown.game.showNotice("Deník jízd nelze uložit.");
    shown.form.refresh();
    EXPECT_FALSE(from->completer()->popup()->isVisible());
}

// The sale form's destination finds a station ahead typed without
// diacritics, in any case, from the start of any word of its name.
TEST(StationCompletion, TheSaleOffersAStationFromAnyWordOfItsName)
{
    Shown shown;
    play::Game& game = shown.game;
    shell::MainWindow& form = shown.form;
    core::Scheduler& scheduler = shown.scheduler;
    game.typeTicketless("50");
    game.chooseRoute(4);
    game.startRide();
    scheduler.advanceTo(scheduler.now() + 20000);
    int buyer = 0;
    for (int n = 1; n <= passengers::kSeats && !buyer; ++n)
        buyer = game.seats().taken(n) && game.seats().wantsTicket(n) ? n : 0;
    ASSERT_NE(buyer, 0);
    game.inspect(buyer);
    form.refresh();
    auto* to = form.findChild<QLineEdit*>(QStringLiteral("ProdejDo"));
    ASSERT_TRUE(to && to->completer() && to->isVisible());
    const auto offered = [&](const QString& typed) {
        to->setFocus();
        to->clear();
        QTest::keyClicks(to, typed);
        QStringList names;
        QCompleter* c = to->completer();
        for (int i = 0; c->setCurrentRow(i); ++i)
            names << c->currentCompletion();
        return names;
    };
    EXPECT_EQ(offered(QStringLiteral("prostr")), QStringList {QStringLiteral("Děčín - Prostřední Žleb")});
    EXPECT_TRUE(offered(QStringLiteral("decin")).contains(QStringLiteral("Děčín - Prostřední Žleb")));
    EXPECT_TRUE(offered(QStringLiteral("DECIN - P")).contains(QStringLiteral("Děčín - Prostřední Žleb")));
    EXPECT_TRUE(offered(QStringLiteral("rostr")).isEmpty());
}
