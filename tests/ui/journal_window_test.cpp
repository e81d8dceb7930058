// The journal window's page of rides and its heading agree with the
// journal, also when a ride is stored while the window is open.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "journal/journal.h"
#include "journal/ui/journal_window.h"

namespace {

journal::RideStart line1At(int minute)
{
    journal::RideStart s;
    s.startedAt = QDateTime(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC).addSecs(60LL * minute);
    s.line = 1;
    s.from = "Liberec";
    s.to = "Děčín hl.n.";
    return s;
}

} // namespace

TEST(JournalWindow, ThePagesHeadingAndRowsAgreeWhenARideIsStoredMeanwhile)
{
    QTemporaryDir dir;
    journal::Journal shown, other;
    ASSERT_FALSE(shown.open(dir.path()));
    ASSERT_FALSE(other.open(dir.path()));
    for (int n = 0; n < 130; ++n)
        other.finishRide(other.beginRide(line1At(n)), {});
    QWidget mainWindow;
    journal::JournalWindow window(shown, &mainWindow);
    window.reload();
    auto* page = window.findChild<QLabel*>("Stranka");
    auto* older = window.findChild<QPushButton*>("Starsi");
    EXPECT_EQ(page->text().toStdString(), "Jízdy 1–100 z 130");

    // Another copy of the game stores a ride; the player turns the page.
    other.beginRide(line1At(500));
    older->click();
    EXPECT_EQ(page->text().toStdString(), "Jízdy 101–131 z 131");
    EXPECT_EQ(window.rides()->rowCount(), 31);
    EXPECT_FALSE(older->isEnabled());
}

// A window comes up over the main window and wholly on the screen, also
// when the screen is smaller than the window would be, and takes the keys:
// Esc closes the journal, Enter or Esc the ride summary.
TEST(JournalWindow, ComesUpOverTheMainWindowInsideTheScreenAndClosesWithEsc)
{
    QTemporaryDir dir;
    journal::Journal kept;
    ASSERT_FALSE(kept.open(dir.path()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget mainWindow;
    mainWindow.resize(600, 400);
    mainWindow.move(screen.right() - 650, screen.top() + 20);
    mainWindow.show();
    journal::JournalWindow window(kept, &mainWindow);
    window.resize(screen.width() + 200, screen.height() + 300);
    window.showOver();
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "inside the screen";
    EXPECT_LE(window.height(), screen.height());

    window.hide();
    mainWindow.move(screen.center() - QPoint(300, 200));
    window.resize(window.minimumSizeHint());
    window.showOver();
    EXPECT_LE((window.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(), 2)
        << "centred over the main window";
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}
