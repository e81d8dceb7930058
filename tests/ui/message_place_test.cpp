// A message comes up where the player looks: centred over the coach view
// during a ride, over the main window otherwise, and wholly inside the
// main window wherever that stands on the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QScreen>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "windows/main/main_window.h"
#include "game_at_eight.h"

namespace {

struct Shown : GameAtEight {
    explicit Shown(QPoint at)
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.move(at);
        form.show();
        QApplication::processEvents();
    }
    QWidget* message()
    {
        form.refresh();
        QApplication::processEvents();
        return form.messageWindow();
    }
};

QPoint centre(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

} // namespace

TEST(MessagePlace, OverTheCoachDuringARideAndInsideTheMainWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred on the screen, and pushed into its bottom-right corner.
    for (const QPoint at : {QPoint(100, 80), QPoint(screen.right() - 800, screen.bottom() - 590)}) {
        Shown s(at);
        s.game.chooseRoute(4);
        s.game.startRide();
        s.game.pressDuty(); // the lamps
        s.game.pressDuty(); // a report before the order: a message
        QWidget* m = s.message();
        ASSERT_TRUE(m && m->isVisible());
        const auto* coach = s.form.findChild<QGroupBox*>(QStringLiteral("Hra"));
        ASSERT_TRUE(coach);
        EXPECT_LE((centre(m) - centre(coach)).manhattanLength(), 2) << "over the coach view";
        EXPECT_TRUE(s.form.geometry().contains(m->frameGeometry())) << "inside the main window";
        // The next message stands there again, wherever the last was moved.
        s.game.acknowledgeMessage();
        s.message();
        m->move(m->pos() + QPoint(300, 200));
        s.game.pressDuty();
        s.message();
        EXPECT_LE((centre(m) - centre(coach)).manhattanLength(), 2) << "the next message";
    }
}

TEST(MessagePlace, OverTheMainWindowBetweenRides)
{
    Shown s(QPoint(100, 80));
    s.game.chooseRoute(4);
    s.game.typeHour("7"); // a departure already gone
    s.game.startRide();
    QWidget* m = s.message();
    ASSERT_TRUE(m && m->isVisible());
    EXPECT_LE((centre(m) - centre(&s.form)).manhattanLength(), 2);
}
