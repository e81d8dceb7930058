/*
 * Checks the text that ridesCsv and exportCsv produce and the times the journal shows. Records
 * filled in by hand go straight to ridesCsv and are compared with the exact text expected, while
 * exportCsv takes its rides from a journal opened in a temporary folder, so they are begun there
 * first. The time helpers are called on bare values and need no journal. A departure is a count of
 * milliseconds that may run past a day or below zero.
 */
#include "journal/journal_csv.h"
#include "journal_support.h"

using namespace journal;
using namespace journal_test;

TEST(JournalCsv, HeaderThenOneQuotedRowPerRideInUtf8)
{
    RideRecord r;
    r.id = 3;
    r.startedUtc = QDateTime(QDate(2024, 3, 9), QTime(7, 5), Qt::UTC);
    r.startedLocal = r.startedUtc.toOffsetFromUtc(3600);
    r.line = 8;
    r.direction = routes::Direction::Zpet;
    r.from = "Hrádek nad Nisou, nádraží";
    // The comma in the first name and the quotes in this one put both fields in quotes, and a
    // quote inside is doubled.
    r.to = "Žitava \"u mostu\"";
    // 25 h 7 min is 90,420,000 ms; less a day of 86,400,000 that leaves 4,020,000, written as
    // 01:07.
    r.departure = 25 * 3600000 + 7 * 60000; // past midnight
    r.ending = RideEnding::EndedEarly;
    r.totals.points = 7;
    r.totals.penalty = 2;
    r.totals.tickets = 9;
    r.grade = 3;
    r.stationsReached = 4;
    r.endDelay = -90000;
    r.totals.sold = 3;
    r.totals.soldWrong = 1;
    r.totals.unserved = 2;
    r.totals.takings = 176;
    r.totals.paused = true;
    r.totals.stillWaiting = 5;
    r.terms = {career::Level::Conductor, true, "bus_stretch,kind_refused", "sell4"};
    r.goalMet = false;
    // With no ending, grade, end delay or goal outcome those columns stay empty, while plain
    // counts are written as 0, so unknown differs from none.
    RideRecord running;
    running.id = 4;
    running.startedUtc = r.startedUtc;
    running.startedLocal = r.startedLocal;
    running.line = 1;
    running.from = "Liberec";
    running.to = "Víš\ncož";

    const QByteArray csv = ridesCsv({r, running});
    EXPECT_EQ(
        QString::fromUtf8(csv).toStdString(),
        "id,started_utc,started_local,line,direction,from,to,departure,ending,points,penalty,tickets,grade,"
        "stations_reached,end_delay_s,faster_time,invalid_unjudged,judged_wrong,tickets_sold,sold_wrong,unserved,"
        "takings_czk,paused,still_waiting,level,relaxed,bulletin,goal,goal_outcome\r\n"
        "3,2024-03-09T07:05:00Z,2024-03-09T08:05:00+01:00,8,zpet,\"Hrádek nad Nisou, nádraží\","
        "\"Žitava \"\"u mostu\"\"\",01:07,ended-early,7,2,9,3,4,-90,0,0,0,3,1,2,176,1,5,conductor,1,"
        "\"bus_stretch,kind_refused\",sell4,not-met\r\n"
        "4,2024-03-09T07:05:00Z,2024-03-09T08:05:00+01:00,1,tam,Liberec,\"Víš\ncož\",00:00,,0,0,0,,0,,0,0,0,0,0,0,"
        "0,0,0,custom,0,,,\r\n");
}

TEST(JournalCsv, ExportWritesEveryRideOldestFirst)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    // Begun in the order 2, 1, 3, so an export in the order of writing would put 2 first.
    for (int day : {2, 1, 3})
        j.beginRide(rideStart(day, at(day, 8), "Česká Lípa", "Děčín, hl. n."));
    const QString file = dir.filePath("export/jízdy.csv");
    ASSERT_TRUE(QDir(dir.path()).mkdir("export"));
    ASSERT_FALSE(exportCsv(j, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5); // the header, three rides, the empty end
    EXPECT_TRUE(lines[1].contains(",1,tam,Česká Lípa,\"Děčín, hl. n.\","));
    EXPECT_TRUE(lines[3].contains(",3,tam,"));

    // A missing folder is reported, not made, which is why the test made its own above.
    const JournalProblem p = exportCsv(j, dir.filePath("no/such/folder/x.csv"));
    EXPECT_EQ(p.kind, JournalProblem::Kind::ExportFailed);
}

// Every time the journal shows is a real time of day with its date, whatever
// the computer's clock did during the ride.
TEST(JournalTimes, LocalTimesCarryTheirOffsetAndDeparturesTheirDay)
{
    // Qt turns an offset of zero into plain UTC, whose ISO text ends in Z, so localIsoText has to
    // write +00:00 itself.
    const QDateTime utcMidnight(QDate(2026, 12, 14), QTime(23, 55, 53), Qt::OffsetFromUTC, 0);
    EXPECT_EQ(localIsoText(utcMidnight).toStdString(), "2026-12-14T23:55:53+00:00") << "never a bare Z";
    EXPECT_EQ(localIsoText(utcMidnight.toOffsetFromUtc(3600)).toStdString(), "2026-12-15T00:55:53+01:00");
    EXPECT_EQ(localIsoText(utcMidnight.toOffsetFromUtc(-5 * 3600 - 1800), true).toStdString(),
              "2026-12-14T18:25:53.000-05:30");

    constexpr RideMillis kMinute = 60000, kDay = 24 * 60 * kMinute;
    struct Case {
        const char* what;
        QTime started;
        RideMillis departure;
        const char* shown; // the departure's date and time
    } cases[] = {
        {"the same day", QTime(8, 0), 8 * 60 * kMinute + 2 * kMinute, "2026-06-01 08:02"},
        {"after midnight, started before it", QTime(23, 58), 5 * kMinute, "2026-06-02 00:05"},
        {"a count past midnight", QTime(23, 58), kDay + 5 * kMinute, "2026-06-02 00:05"},
        {"a count before midnight (clock set)", QTime(0, 1), -kMinute, "2026-05-31 23:59"},
        {"a count days on", QTime(8, 0), 3 * kDay + 8 * 60 * kMinute + 30 * kMinute, "2026-06-01 08:30"},
    };
    // The expected date brings the time of day nearest the start: begun at 23:58 on 1 June, 00:05
    // is seven minutes later on 2 June, not almost a day earlier.
    for (const Case& c : cases) {
        RideRecord r;
        r.startedLocal = QDateTime(QDate(2026, 6, 1), c.started, Qt::OffsetFromUTC, 7200);
        r.departure = c.departure;
        EXPECT_EQ(departureAt(r).toString("yyyy-MM-dd HH:mm").toStdString(), c.shown) << c.what;
        // -60,000 ms has to wrap to 86,340,000, which is 23:59; a bare remainder in C++ would stay
        // negative.
        EXPECT_GE(timeOfDay(c.departure), 0) << c.what;
        EXPECT_LT(timeOfDay(c.departure), kDay) << c.what;
    }
    // The CSV writes such a departure as the time it was, never "00:-1".
    RideRecord r;
    r.departure = -kMinute;
    EXPECT_TRUE(QString::fromUtf8(ridesCsv({r})).contains(",23:59,"));
}
