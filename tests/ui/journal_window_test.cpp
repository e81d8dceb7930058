// The journal window's page of rides and its heading agree with the
// journal, also when a ride is stored while the window is open.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "journal/journal.h"
#include "windows/journal/journal_window.h"
#include "windows/journal/points_chart.h"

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
    EXPECT_EQ(page->text().toStdString(), "Jízdy 1–100 z\u00A0130");

    // Another copy of the game stores a ride; the player turns the page.
    other.beginRide(line1At(500));
    older->click();
    EXPECT_EQ(page->text().toStdString(), "Jízdy 101–131 z\u00A0131");
    EXPECT_EQ(window.rides()->rowCount(), 31);
    EXPECT_FALSE(older->isEnabled());
}

TEST(JournalWindow, TheHeadingAndTheTotalsCountTheSameRidesWhileARideRuns)
{
    QTemporaryDir dir;
    journal::Journal shown, playing;
    ASSERT_FALSE(shown.open(dir.path()));
    ASSERT_FALSE(playing.open(dir.path()));
    for (int n = 0; n < 126; ++n)
        playing.finishRide(playing.beginRide(line1At(n)), {});
    QWidget mainWindow;
    journal::JournalWindow window(shown, &mainWindow);
    window.reload();
    auto* page = window.findChild<QLabel*>("Stranka");
    auto* totals = window.findChild<QLabel*>("Celkem");
    EXPECT_EQ(page->text().toStdString(), "Jízdy 1–100 z\u00A0126");
    EXPECT_TRUE(totals->text().startsWith(QStringLiteral("Jízd: 126\n"))) << totals->text().toStdString();

    // A ride begins while the window is open; the player pages on.
    playing.beginRide(line1At(500));
    window.findChild<QPushButton*>("Starsi")->click();
    EXPECT_EQ(page->text().toStdString(), "Jízdy 101–127 z\u00A0127");
    EXPECT_TRUE(totals->text().startsWith(QStringLiteral("Jízd: 127\n"))) << totals->text().toStdString();
}

TEST(JournalWindow, ARideThatCannotBeReadIsListedByItsNumberAndWhyWithoutFigures)
{
    QTemporaryDir dir;
    journal::Journal kept;
    ASSERT_FALSE(kept.open(dir.path()));
    for (int n = 0; n < 3; ++n) {
        journal::RideResult end;
        end.totals.points = 4;
        end.totals.takings = 76;
        kept.finishRide(kept.beginRide(line1At(n)), end);
    }
    {
        // Edited by hand: takings below nothing.
        QSqlQuery q(QSqlDatabase::database(kept.connectionName()));
        ASSERT_TRUE(q.exec("UPDATE rides SET takings = -100 WHERE id = 2"));
    }
    QWidget mainWindow;
    journal::JournalWindow window(kept, &mainWindow);
    window.reload();
    QTableWidget* rides = window.rides();
    ASSERT_EQ(rides->rowCount(), 3);
    // Newest first: the second ride in the middle.
    EXPECT_EQ(rides->item(1, 0)->text().toStdString(), "Jízda č. 2 je nečitelná");
    EXPECT_FALSE(rides->item(1, 2)->text().isEmpty()) << "why";
    for (int column : {1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(rides->item(1, column)->text().isEmpty()) << column;
    EXPECT_EQ(rides->item(0, 9)->text().toStdString(), "76\u00A0Kč");
    const QString totals = window.findChild<QLabel*>("Celkem")->text();
    EXPECT_FALSE(totals.contains(QLatin1Char('-'))) << totals.toStdString();
    EXPECT_TRUE(totals.contains(QStringLiteral("Tržba: 152\u00A0Kč"))) << totals.toStdString();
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

// The chart tells its story without the table: each bar names its ride
// (number, date, line, section, points, how it ended), the best ride is
// found, and the list says how each ride ended in a column of its own,
// its section never cut short.
TEST(JournalWindow, TheChartNamesEachRideAndTheListHowItEnded)
{
    QTemporaryDir dir;
    journal::Journal kept;
    ASSERT_FALSE(kept.open(dir.path()));
    const struct {
        int points;
        int penalty;
        int sold;
        int takings;
        journal::RideEnding ending;
    } rides[] = {
        {4, 0, 3, 125, journal::RideEnding::ShiftClosed},
        {9, 1, 0, 0, journal::RideEnding::ProgramClosed},
        {7, 3, 1, 38, journal::RideEnding::Interrupted},
    };
    for (int n = 0; n < 3; ++n) {
        journal::RideResult result;
        result.ending = rides[n].ending;
        result.totals.points = rides[n].points;
        result.totals.penalty = rides[n].penalty;
        result.totals.sold = rides[n].sold;
        result.totals.takings = rides[n].takings;
        journal::RideStart start = line1At(60 * n);
        start.departure = (60LL * n + 5) * 60000; // five minutes after the start
        kept.finishRide(kept.beginRide(start), result);
    }
    QWidget mainWindow;
    journal::JournalWindow window(kept, &mainWindow);
    window.reload();
    auto* chart = window.findChild<journal::PointsChart*>(QStringLiteral("GrafBodu"));
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->rides().size(), 3u);
    EXPECT_EQ(chart->best(), 1) << "9 - 1 beats 4 - 0 and 7 - 3";
    // Read with plain spaces: the names on the screen keep no-break ones.
    const QString second = journal::PointsChart::rideText(chart->rides()[1]).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const char* part : {"Jízda č. 2", "1. 6. 2026 1:05", "Linka 1", "Liberec – Děčín hl.n.", "Body: 9",
                             "trestné body: 1", "Konec: hra zavřena"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(part))) << part << " in " << second.toStdString();
    // The takings instead of the points: the best is the ride that took most.
    auto* takings = window.findChild<QRadioButton*>(QStringLiteral("GrafTrzba"));
    ASSERT_TRUE(takings);
    takings->click();
    EXPECT_EQ(chart->measure(), journal::PointsChart::Measure::Takings);
    EXPECT_EQ(chart->best(), 0) << "125 Kč beats 38 Kč and nothing";
    EXPECT_TRUE(journal::PointsChart::rideText(chart->rides()[0]).contains(QString::fromUtf8("tržba: 125\u00A0Kč")));
    auto* totals = window.findChild<QLabel*>(QStringLiteral("Celkem"));
    ASSERT_TRUE(totals);
    EXPECT_TRUE(totals->text().contains(QString::fromUtf8("Prodaných jízdenek: 4\nTržba: 163\u00A0Kč")))
        << totals->text().toStdString();
    chart->resize(400, 200);
    EXPECT_EQ(chart->barAt(0), -1) << "the scale is no bar";
    EXPECT_EQ(chart->barAt(399), -1) << "right of the last bar";

    QTableWidget* list = window.rides();
    ASSERT_EQ(list->columnCount(), 10);
    EXPECT_EQ(list->horizontalHeaderItem(7)->text().toStdString(), "Konec");
    // The sales after how it ended: the newest ride sold one ticket.
    EXPECT_EQ(list->horizontalHeaderItem(8)->text().toStdString(), "Prodáno");
    EXPECT_EQ(list->horizontalHeaderItem(9)->text().toStdString(), "Tržba");
    EXPECT_EQ(list->item(0, 8)->text().toStdString(), "1");
    EXPECT_EQ(list->item(0, 9)->text().toStdString(), "38\u00A0Kč");
    EXPECT_EQ(list->item(0, 7)->text().toStdString(), "přerušena") << "newest first";
    EXPECT_EQ(list->item(1, 7)->text().toStdString(), "hra zavřena");
    EXPECT_EQ(list->item(0, 2)->text().toStdString(), "Liberec –\nDěčín hl.n.");
    EXPECT_EQ(list->item(0, 0)->text().toStdString(), "1. 6. 2026 2:05") << "the departure's time";
}
