// "Kariéra": the conductor's record as the window shows it from a journal,
// and the rank thresholds of the one table as the guide and the manual
// state them.
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/language.h"
#include "career/rank.h"
#include "journal/journal.h"
#include "windows/career/career_window.h"
#include "windows/career/net_points_chart.h"
#include "windows/forms/no_break.h"
#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"
#include "windows/journal/journal_window.h"
#include "windows/new_ride/game_guide.h"

namespace {

// A ride of line 2 on the day, closed with the points and the tickets judged.
void ride(journal::Journal& j, int day, career::Level level, int points, const std::vector<journal::Judgement>& judged)
{
    // Times within the day are milliseconds since midnight, so 8 * 3600000 is 8:00. The ride runs
    // from 8:00 to 9:01 at the second station, 61 minutes, which the hours in the summary depend
    // on.
    journal::RideStart s;
    s.startedAt = QDateTime(QDate(2026, 6, day), QTime(8, 0), Qt::UTC);
    s.line = 2;
    s.from = "Česká Lípa";
    s.to = "Liberec";
    s.departure = 8 * 3600000;
    s.terms.level = level;
    const journal::RideId id = j.beginRide(s);
    std::vector<journal::JudgementRecord> rows;
    // The index is the size of rows before the push, so the judgements are numbered from 0 in the
    // order given.
    for (const journal::Judgement& one : judged)
        rows.push_back({journal::Unreadable::None, id, static_cast<int>(rows.size()), one});
    journal::RideTotals t;
    t.points = points;
    t.tickets = static_cast<int>(judged.size());
    j.addStation(id, {"Česká Lípa", 8 * 3600000, 8 * 3600000}, t, rows);
    // The judgements were all handed over with the first station. The second gets the same totals
    // and no rows, so no ticket is counted twice.
    j.addStation(id, {"Liberec", 9 * 3600000, 9 * 3600000 + 60000}, t);
    journal::RideResult end;
    end.totals = t;
    end.grade = 1;
    j.finishRide(id, end);
}

// The cells as they read, without the spaces that keep numbers whole.
QStringList column(const QTableWidget* t, int c)
{
    // Goes row by row in the order the table shows, so comparing the result checks the sorting as
    // well as the texts.
    QStringList cells;
    for (int row = 0; row < t->rowCount(); ++row)
        cells << forms::plainSpaces(t->item(row, c)->text());
    return cells;
}

} // namespace

TEST(CareerWindow, ShowsTheRecordTheJournalAddsUp)
{
    QTemporaryDir dir;
    journal::Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    // Over five days this gives 10 tickets "Ob", one of them judged wrongly on day 3, and 5 valid
    // "Zp" judged rightly. The ride on day 9 adds one expired "Zp" judged wrongly. Hence 9 of 10
    // and 5 of 6 by kind, and no run of right judgements at the end.
    for (int day = 1; day <= 5; ++day)
        ride(j, day, career::Level::Novice, 30,
             {{"Ob", "past_destination", true}, {"Ob", "past_destination", day != 3}, {"Zp", "none", true}});
    ride(j, 9, career::Level::TrainManager, 4, {{"Zp", "expired", false}});

    // Figures as a Czech player reads them.
    const QLocale was;
    // The default locale belongs to the whole process. Restore puts the old one back when the test
    // is left, also when an ASSERT leaves it early, so later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore {was};
    // Declared before the window that takes its address, so it is destroyed after it.
    QWidget mainWindow;
    career::CareerWindow window(j, &mainWindow);
    window.reload(career::Level::Novice);
    const QLabel* summary = window.findChild<QLabel*>("Prehled");
    ASSERT_TRUE(summary);
    EXPECT_EQ(forms::plainSpaces(summary->text()).toStdString(),
              "Jízd: 6\nHodin ve službě: 6,1\nProjeté linky: 1 z 10\n"
              "Splněné cíle: 0 z 0\nSprávně posouzených za sebou: 0");
    // Five whole novice rides of 30: the conductor's rank there, and none
    // yet as a train manager.
    EXPECT_EQ(column(window.ranks(), 0), (QStringList {"Nováček", "Průvodčí", "Vlakvedoucí", "Vlastní"}));
    EXPECT_EQ(column(window.ranks(), 1), (QStringList {"Průvodčí", "Čekatel", "Čekatel", "Čekatel"}));
    // Net points add up within a level only: five novice rides of 30 make 150, and the single
    // train manager ride makes 4.
    EXPECT_EQ(column(window.ranks(), 3), (QStringList {"150", "0", "4", "0"}));
    EXPECT_EQ(column(window.ranks(), 4).first(), "Vedoucí průvodčí (celé jízdy: 20, čisté body: 500)");
    // In the order of the flaws, then of the kinds' codes.
    EXPECT_EQ(column(window.flaws(), 0),
              (QStringList {"platná jízdenka", "jízdenka s prošlou platností", "jízdenka do jiné stanice"}));
    EXPECT_EQ(column(window.flaws(), 1), (QStringList {"5 z 5", "0 z 1", "9 z 10"}));
    EXPECT_EQ(forms::plainSpaces(window.flaws()->item(2, 0)->toolTip()), "jízdenka do jiné stanice: 9 z 10");
    EXPECT_EQ(column(window.kinds(), 1), (QStringList {"9 z 10", "5 z 6"}));
    EXPECT_EQ(column(window.milestones(), 1).first(), "zatím ne");
    // The last row holds the date of the first ride, 1 June, though later rides also went without
    // a penalty point.
    EXPECT_EQ(column(window.milestones(), 1).last(), "1. 6. 2026") << "a whole ride without a penalty point";
    // The chart of the level asked for, and of another at a click.
    EXPECT_EQ(window.chart()->nets(), (std::vector<int> {30, 30, 30, 30, 30}));
    window.findChild<QRadioButton*>("GrafVlakvedouci")->click();
    EXPECT_EQ(window.chart()->nets(), (std::vector<int> {4}));
}

TEST(CareerWindow, TheGuideAndTheManualStateTheRankTable)
{
    // The words are installed before the guide and the rank names are looked up, so both are
    // compared in Czech.
    const app::Translations words(app::Language::Czech);
    words.install();
    const QString guide = forms::plainSpaces(forms::say("shell::Guide", shell::kGameGuide));
    QFile manual(QStringLiteral(KOLVANA_TRANSLATIONS "/../docs/manual.md"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(manual.readAll());
    for (const career::RankStep& step : career::rankSteps()) {
        const QString name = forms::say(career::rankName(step.rank));
        // A step that asks for no rides is not looked for in the guide, but its row must still be
        // in the manual.
        if (step.fullRides > 0) {
            const QString said =
                QStringLiteral("%1 od %2 jízd a %3 bodů").arg(name).arg(step.fullRides).arg(step.netPoints);
            EXPECT_TRUE(guide.contains(said)) << said.toStdString();
        }
        // The row must match to the letter, single spaces around the bars included; padding a
        // column in the manual would fail here.
        const QString row = QStringLiteral("| %1 | %2 | %3 |").arg(name).arg(step.fullRides).arg(step.netPoints);
        EXPECT_TRUE(doc.contains(row)) << row.toStdString();
    }
}

TEST(JournalWindowByLevel, BestsAndAveragesCompareOnlyRidesOfOneLevel)
{
    QTemporaryDir dir;
    journal::Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    // All three rides are on the same line, so only the level can split them: the novice best is
    // 30, not 20, and the 5 of the train manager keeps a row of its own.
    ride(j, 1, career::Level::Novice, 30, {});
    ride(j, 2, career::Level::Novice, 20, {});
    ride(j, 3, career::Level::TrainManager, 5, {});
    QWidget mainWindow;
    journal::JournalWindow window(j, &mainWindow);
    window.reload();
    const auto* best = window.findChild<QTableWidget*>("Nejlepsi");
    ASSERT_TRUE(best);
    EXPECT_EQ(column(best, 1), (QStringList {"Nováček", "Vlakvedoucí"}));
    EXPECT_EQ(column(best, 2), (QStringList {"30", "5"}));
    const QString totals = window.findChild<QLabel*>("Celkem")->text();
    // Each ride was closed with grade 1, so both averages are 1. The test sets no locale, so the
    // decimal sign may be a point or a comma.
    EXPECT_TRUE(totals.endsWith("Průměrná klasifikace podle úrovně:\n   Nováček: 1.0\n   Vlakvedoucí: 1.0")
                || totals.endsWith("Průměrná klasifikace podle úrovně:\n   Nováček: 1,0\n   Vlakvedoucí: 1,0"))
        << totals.toStdString();
}
