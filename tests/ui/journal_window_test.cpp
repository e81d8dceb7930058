// The journal window's page of rides and its heading agree with the
// journal, also when a ride is stored while the window is open.
#include <QLabel>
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
    journal::JournalWindow window(shown);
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
