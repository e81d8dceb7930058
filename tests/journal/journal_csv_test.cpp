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
    r.to = "Žitava \"u mostu\"";
    r.departure = 25 * 3600000 + 7 * 60000; // past midnight
    r.ending = RideEnding::EndedEarly;
    r.points = 7;
    r.penalty = 2;
    r.tickets = 9;
    r.grade = 3;
    r.stationsReached = 4;
    r.endDelay = -90000;
    RideRecord running;
    running.id = 4;
    running.startedUtc = r.startedUtc;
    running.startedLocal = r.startedLocal;
    running.line = 1;
    running.from = "Liberec";
    running.to = "Víš\ncož";

    const QByteArray csv = ridesCsv({r, running});
    EXPECT_EQ(QString::fromUtf8(csv).toStdString(),
              "id,started_utc,started_local,line,direction,from,to,departure,ending,points,penalty,tickets,grade,"
              "stations_reached,end_delay_s,faster_time,invalid_unjudged,judged_wrong\r\n"
              "3,2024-03-09T07:05:00Z,2024-03-09T08:05:00+01:00,8,zpet,\"Hrádek nad Nisou, nádraží\","
              "\"Žitava \"\"u mostu\"\"\",01:07,ended-early,7,2,9,3,4,-90,0,0,0\r\n"
              "4,2024-03-09T07:05:00Z,2024-03-09T08:05:00+01:00,1,tam,Liberec,\"Víš\ncož\",00:00,,0,0,0,,0,,0,0,0\r\n");
}

TEST(JournalCsv, ExportWritesEveryRideOldestFirst)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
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

    const JournalProblem p = exportCsv(j, dir.filePath("no/such/folder/x.csv"));
    EXPECT_EQ(p.kind, JournalProblem::Kind::ExportFailed);
}
