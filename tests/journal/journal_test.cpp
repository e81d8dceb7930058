/*
 * Runs Journal against real SQLite files in temporary folders: creating and migrating the schema,
 * the life of a ride, what becomes of a ride left running, and several writers on one file. A ride
 * starts with beginRide, takes keepTotals and addStation while it runs, and is closed by
 * finishRide, after which it accepts no more writes. The tests then read it back through rides,
 * ride, stations and totals. open returns a problem that counts as false when there is none, so
 * ASSERT_FALSE around it means success. Old files are written with raw SQL before a Journal opens
 * them.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QTimeZone>
#include <map>

#include "journal/schema.h"
#include "journal_support.h"

using namespace journal;
using namespace journal_test;

namespace {

// Derives the tickets as points plus penalty, so 20 points with 1 penalty make 21 tickets. The
// checks of ticket counts below rely on this sum.
RideResult result(RideEnding ending, int points, int penalty, int grade)
{
    RideResult r;
    r.ending = ending;
    r.totals.points = points;
    r.totals.penalty = penalty;
    r.totals.tickets = points + penalty;
    r.grade = grade;
    return r;
}

} // namespace

TEST(Journal, NewFileHasTheLatestSchemaInWalModeWithForeignKeys)
{
    QTemporaryDir dir;
    Journal j;
    // Neither data nor kolvana exists yet in the temporary folder, so open has to create the whole
    // path.
    ASSERT_FALSE(j.open(dir.filePath("data/kolvana")));
    ASSERT_TRUE(j.isOpen());
    EXPECT_EQ(j.filePath(), dir.filePath("data/kolvana/journal.sqlite"));

    // Asks on the journal's own connection, because synchronous, foreign_keys and busy_timeout
    // belong to a connection and not to the file. Another connection would answer with its own
    // settings.
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA user_version").toInt(), schema::kLatestVersion);
    EXPECT_EQ(scalar(q, "PRAGMA application_id").toInt(), schema::kApplicationId);
    EXPECT_EQ(scalar(q, "PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(scalar(q, "PRAGMA synchronous").toInt(), 2); // FULL
    EXPECT_EQ(scalar(q, "PRAGMA foreign_keys").toInt(), 1);
    // With no timeout, a write that meets another program's lock would fail at once instead of
    // waiting for it.
    EXPECT_GT(scalar(q, "PRAGMA busy_timeout").toInt(), 0);
    // The inner query sorts the names first, as group_concat joins rows in the order it receives
    // them.
    EXPECT_EQ(scalar(q,
                     "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                     "WHERE type = 'table' ORDER BY name)")
                  .toString(),
              "judgements ride_totals rides stations");
    // A station of a ride that is not there is refused by the file itself.
    EXPECT_FALSE(q.exec("INSERT INTO stations VALUES (42, 0, 'Nowhere', 0, 0, 0)"));
}

// Writes a version 1 file by hand, with its exact tables, and lets open bring it up to date. Ride
// 7 is an ordinary finished ride with two stations, while ride 6 scored nothing and still carries
// grade 1, which the migration has to clear.
TEST(Journal, FileOfVersionOneIsMigratedKeepingItsRides)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    // A journal as the first version of the game wrote it.
    onFile(file, [](QSqlQuery& q) {
        // The order matters: tables come before rows, a ride comes before the stations that refer
        // to it, and the version is set last, once the layout is complete.
        for (const char* sql : {
                 "PRAGMA journal_mode = WAL",
                 "PRAGMA application_id = 1265593462",
                 "CREATE TABLE rides (id INTEGER PRIMARY KEY, session TEXT NOT NULL, started_utc TEXT NOT NULL,"
                 " started_local TEXT NOT NULL, line INTEGER NOT NULL,"
                 " direction TEXT NOT NULL CHECK (direction IN ('tam', 'zpet')), from_station TEXT NOT NULL,"
                 " to_station TEXT NOT NULL, departure_ms INTEGER NOT NULL, ending TEXT CHECK (ending IN"
                 " ('shift-closed', 'ended-early', 'program-closed', 'interrupted')),"
                 " points INTEGER NOT NULL DEFAULT 0, penalty INTEGER NOT NULL DEFAULT 0,"
                 " tickets INTEGER NOT NULL DEFAULT 0, grade INTEGER CHECK (grade BETWEEN 1 AND 5))",
                 "CREATE TABLE stations (ride_id INTEGER NOT NULL REFERENCES rides (id) ON DELETE CASCADE,"
                 " seq INTEGER NOT NULL, station TEXT NOT NULL, timetabled_ms INTEGER NOT NULL,"
                 " actual_ms INTEGER NOT NULL, delay_ms INTEGER NOT NULL, PRIMARY KEY (ride_id, seq)) WITHOUT ROWID",
                 "CREATE INDEX rides_by_start ON rides (started_utc)",
                 "CREATE INDEX rides_running ON rides (session) WHERE ending IS NULL",
                 "INSERT INTO rides VALUES (7, 'old', '2023-12-24T16:00:00.000Z', '2023-12-24T17:00:00.000+01:00',"
                 " 4, 'zpet', 'Tanvald', 'Liberec', 61200000, 'shift-closed', 12, 3, 15, 2)",
                 // Ended at once: nothing scored, yet stored with the best grade.
                 "INSERT INTO rides VALUES (6, 'old', '2023-12-24T15:00:00.000Z', '2023-12-24T16:00:00.000+01:00',"
                 " 4, 'zpet', 'Tanvald', 'Liberec', 57600000, 'ended-early', 0, 0, 0, 1)",
                 "INSERT INTO stations VALUES (7, 0, 'Tanvald', 61200000, 61260000, 60000)",
                 "INSERT INTO stations VALUES (7, 1, 'Liberec', 64800000, 64920000, 120000)",
                 "PRAGMA user_version = 1",
             })
            ASSERT_TRUE(q.exec(sql)) << sql << ": " << q.lastError().text().toStdString();
    });

    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA user_version").toInt(), schema::kLatestVersion);
    const std::vector<RideRecord> rides = j.rides(10);
    ASSERT_EQ(rides.size(), 2u);
    EXPECT_EQ(rides[1].grade, 0) << "a ride that scored nothing has no grade";
    // Only ride 7 with grade 2 counts. Had ride 6 kept its grade 1, the average would be 1.5.
    EXPECT_EQ(j.totals().averageGrade, 2);
    // Newest start first: ride 7 began at 16:00 UTC and ride 6 at 15:00, whatever the order of the
    // inserts.
    const RideRecord& r = rides[0];
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.startedUtc, QDateTime(QDate(2023, 12, 24), QTime(16, 0), Qt::UTC));
    // The +01:00 in started_local, in seconds.
    EXPECT_EQ(r.startedLocal.offsetFromUtc(), 3600);
    EXPECT_EQ(r.line, 4);
    EXPECT_EQ(r.direction, routes::Direction::Zpet);
    EXPECT_EQ(r.ending, RideEnding::ShiftClosed);
    EXPECT_EQ(r.totals.points, 12);
    EXPECT_EQ(r.grade, 2);
    // The delay at the last station reached, 64920000 - 64800000 = 120000, and not the 60000 of
    // the first.
    EXPECT_EQ(r.endDelay, 120000);
    // The columns of version 2, with their defaults for the old ride.
    EXPECT_FALSE(r.totals.fasterTime);
    EXPECT_EQ(r.totals.invalidUnjudged, 0);
    EXPECT_EQ(r.totals.judgedWrong, 0);
    EXPECT_EQ(j.stations(7).size(), 2u);

    // And a new ride uses them.
    RideStart s = rideStart(2, at(1, 9));
    // Set at the start of the ride, yet read back among its totals.
    s.fasterTime = true;
    const RideId id = j.beginRide(s);
    RideResult end = result(RideEnding::EndedEarly, 1, 0, 1);
    end.totals.invalidUnjudged = 2;
    end.totals.judgedWrong = 3;
    ASSERT_TRUE(j.finishRide(id, end));
    // The new ride starts in March 2024, after both migrated ones of 2023, so it is the first row.
    const RideRecord fresh = j.rides(1)[0];
    // The result given to finishRide never sets fasterTime, so the true found here comes from
    // beginRide and finishing has not overwritten it.
    EXPECT_TRUE(fresh.totals.fasterTime);
    EXPECT_EQ(fresh.totals.invalidUnjudged, 2);
    EXPECT_EQ(fresh.totals.judgedWrong, 3);
}

// Does the same for a version 3 file, whose rides already have the faster time and the judging
// counts but no sales. It then checks that the sales columns work for a new ride.
TEST(Journal, FileOfVersionThreeIsMigratedKeepingItsRides)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    // A journal as the third version of the game wrote it: one ride with
    // judgements, before tickets were sold on the train.
    onFile(file, [](QSqlQuery& q) {
        // The values of ride 9 go in by position. Its last seven are points 14, penalty 2, tickets
        // 11, grade 2, faster_time 1, invalid_unjudged 4 and judged_wrong 2, the figures checked
        // after the migration.
        for (const char* sql : {
                 "PRAGMA journal_mode = WAL",
                 "PRAGMA application_id = 1265593462",
                 "CREATE TABLE rides (id INTEGER PRIMARY KEY, session TEXT NOT NULL, started_utc TEXT NOT NULL,"
                 " started_local TEXT NOT NULL, line INTEGER NOT NULL,"
                 " direction TEXT NOT NULL CHECK (direction IN ('tam', 'zpet')), from_station TEXT NOT NULL,"
                 " to_station TEXT NOT NULL, departure_ms INTEGER NOT NULL, ending TEXT CHECK (ending IN"
                 " ('shift-closed', 'ended-early', 'program-closed', 'interrupted')),"
                 " points INTEGER NOT NULL DEFAULT 0, penalty INTEGER NOT NULL DEFAULT 0,"
                 " tickets INTEGER NOT NULL DEFAULT 0, grade INTEGER CHECK (grade BETWEEN 1 AND 5),"
                 " faster_time INTEGER NOT NULL DEFAULT 0 CHECK (faster_time IN (0, 1)),"
                 " invalid_unjudged INTEGER NOT NULL DEFAULT 0, judged_wrong INTEGER NOT NULL DEFAULT 0)",
                 "CREATE TABLE stations (ride_id INTEGER NOT NULL REFERENCES rides (id) ON DELETE CASCADE,"
                 " seq INTEGER NOT NULL, station TEXT NOT NULL, timetabled_ms INTEGER NOT NULL,"
                 " actual_ms INTEGER NOT NULL, delay_ms INTEGER NOT NULL, PRIMARY KEY (ride_id, seq)) WITHOUT ROWID",
                 "CREATE INDEX rides_by_start ON rides (started_utc)",
                 "CREATE INDEX rides_running ON rides (session) WHERE ending IS NULL",
                 "CREATE INDEX rides_best ON rides (line, (points - penalty) DESC, COALESCE(grade, 6), started_utc,"
                 " id) WHERE ending = 'shift-closed'",
                 "INSERT INTO rides VALUES (9, 'old', '2026-06-01T06:00:00.000Z', '2026-06-01T08:00:00.000+02:00',"
                 " 1, 'tam', 'Bakov nad Jizerou', 'Jedlová', 30600000, 'shift-closed', 14, 2, 11, 2, 1, 4, 2)",
                 "INSERT INTO stations VALUES (9, 0, 'Bakov nad Jizerou', 30600000, 30600000, 0)",
                 "PRAGMA user_version = 3",
             })
            ASSERT_TRUE(q.exec(sql)) << sql << ": " << q.lastError().text().toStdString();
    });

    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA user_version").toInt(), schema::kLatestVersion);
    const std::vector<RideRecord> rides = j.rides(10);
    ASSERT_EQ(rides.size(), 1u);
    const RideRecord& r = rides[0];
    // Everything it kept, kept; it sold nothing.
    EXPECT_EQ(r.id, 9);
    EXPECT_EQ(r.totals.points, 14);
    EXPECT_EQ(r.totals.penalty, 2);
    EXPECT_EQ(r.totals.tickets, 11);
    EXPECT_EQ(r.grade, 2);
    EXPECT_TRUE(r.totals.fasterTime);
    EXPECT_EQ(r.totals.invalidUnjudged, 4);
    EXPECT_EQ(r.totals.judgedWrong, 2);
    EXPECT_EQ(r.stationsReached, 1);
    // A ride from before these columns existed reads as 0 in each of them and not as unreadable.
    EXPECT_EQ(r.totals.sold, 0);
    EXPECT_EQ(r.totals.soldWrong, 0);
    EXPECT_EQ(r.totals.unserved, 0);
    EXPECT_EQ(r.totals.takings, 0);
    // It was never paused and left nobody waiting.
    EXPECT_FALSE(r.totals.paused);
    EXPECT_EQ(r.totals.stillWaiting, 0);
    // Ride 9 ended with its shift closed, so it can be a best ride after the migration too.
    ASSERT_EQ(j.bestRidePerLine().size(), 1u);

    // A new ride keeps its sales, while it runs and at its end.
    const RideId id = j.beginRide(rideStart(1, at(9, 0)));
    RideTotals running;
    running.points = 1;
    running.sold = 2;
    running.takings = 76;
    // Stores the totals without ending the ride, so that they are in the file while it still runs.
    ASSERT_TRUE(j.keepTotals(id, running));
    EXPECT_EQ(j.ride(id)->totals.sold, 2);
    EXPECT_EQ(j.ride(id)->totals.takings, 76);
    RideResult end = result(RideEnding::ShiftClosed, 3, 2, 3);
    end.totals.sold = 3;
    end.totals.soldWrong = 1;
    end.totals.unserved = 1;
    end.totals.takings = 148;
    end.totals.paused = true;
    end.totals.stillWaiting = 2;
    ASSERT_TRUE(j.finishRide(id, end));
    const RideRecord fresh = *j.ride(id);
    EXPECT_TRUE(fresh.totals.paused);
    EXPECT_EQ(fresh.totals.stillWaiting, 2);
    // The final totals replace the running ones and are not added to them: 3 sold and takings of
    // 148, not 2 + 3 = 5 and 76 + 148 = 224.
    EXPECT_EQ(fresh.totals.sold, 3);
    EXPECT_EQ(fresh.totals.soldWrong, 1);
    EXPECT_EQ(fresh.totals.unserved, 1);
    EXPECT_EQ(fresh.totals.takings, 148);
}

// Takes one ride through each ending and checks the stored score, the stations and the code of
// that ending in both directions.
TEST(Journal, EveryEndingIsKeptWithItsScoreAndStations)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    // The last two cases have grade 0, which stands for a ride without a grade and must come back
    // as 0.
    const struct {
        RideEnding ending;
        const char* code;
        int points, penalty, grade;
    } cases[] = {
        {RideEnding::ShiftClosed, "shift-closed", 20, 1, 1},
        {RideEnding::EndedEarly, "ended-early", 3, 4, 4},
        {RideEnding::ProgramClosed, "program-closed", 0, 0, 0},
        {RideEnding::Interrupted, "interrupted", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const RideId id = j.beginRide(rideStart(3, at(2, 10)));
        ASSERT_GT(id, 0);
        ASSERT_TRUE(j.addStation(id, {"Liberec", 1000, 61000}));
        // Reached before its time, so the delay is negative: 270000 - 300000 = -30000. The first
        // station was late by 61000 - 1000 = 60000.
        ASSERT_TRUE(j.addStation(id, {"Stráž nad Nisou", 300000, 270000}));
        ASSERT_TRUE(j.finishRide(id, result(c.ending, c.points, c.penalty, c.grade)));
        // The second result has other figures than the first, so the checks of points, penalty and
        // grade below would also notice a refused call that had still written something.
        EXPECT_FALSE(j.finishRide(id, result(c.ending, 1, 1, 1))) << "a ride ends once";
        EXPECT_FALSE(j.addStation(id, {"Later", 0, 0})) << "nothing after its end";

        // All four rides start at the same moment, so this also needs the later written ride to
        // come first among equal starts.
        const RideRecord r = j.rides(1)[0];
        EXPECT_EQ(r.id, id);
        EXPECT_EQ(r.ending, c.ending);
        // The codes are the words stored in the file. A changed word would no longer match the
        // rides already written, so both directions are pinned here.
        EXPECT_STREQ(endingCode(c.ending), c.code);
        EXPECT_EQ(endingFromCode(c.code), c.ending);
        EXPECT_EQ(r.totals.points, c.points);
        EXPECT_EQ(r.totals.penalty, c.penalty);
        EXPECT_EQ(r.totals.tickets, c.points + c.penalty);
        EXPECT_EQ(r.grade, c.grade);
        EXPECT_EQ(r.stationsReached, 2);
        EXPECT_EQ(r.endDelay, -30000);
        const std::vector<StationRecord> st = j.stations(id);
        ASSERT_EQ(st.size(), 2u);
        EXPECT_EQ(st[0].seq, 0);
        EXPECT_EQ(st[0].station, "Liberec");
        EXPECT_EQ(st[0].delay, 60000);
        EXPECT_EQ(st[1].station, "Stráž nad Nisou");
        EXPECT_EQ(st[1].timetabled, 300000);
        EXPECT_EQ(st[1].actual, 270000);
    }
}

// Plays three programs on one file: one that goes away in the middle of a ride, one that is on a
// ride, and one that starts meanwhile. Only the ride of the first may be marked as interrupted.
TEST(Journal, RideLeftRunningIsMarkedInterruptedAtTheNextStartOnly)
{
    QTemporaryDir dir;
    RideId left = 0;
    {
        // Leaving this block destroys the journal without finishRide, so the ride stays in the
        // file with no ending.
        Journal gone;
        ASSERT_FALSE(gone.open(dir.path()));
        left = gone.beginRide(rideStart(5, at(3, 8)));
        gone.addStation(left, {"Liberec", 0, 0});
        gone.addStation(left, {"Jablonec nad Nisou", 600000, 660000});
    } // the program ends without ending its ride

    Journal running;
    // This open is the next start after the lost ride, and from here on running holds a session of
    // its own.
    ASSERT_FALSE(running.open(dir.path()));
    const RideId live = running.beginRide(rideStart(6, at(3, 9)));
    running.addStation(live, {"Liberec", 0, 0});

    // A second copy of the game starts while the first one is on a ride.
    Journal second;
    ASSERT_FALSE(second.open(dir.path()));
    const std::vector<RideRecord> rides = second.rides(10);
    ASSERT_EQ(rides.size(), 2u);
    // The ride left behind began at 8:00 and the live one at 9:00, so it comes second.
    EXPECT_EQ(rides[1].id, left);
    EXPECT_EQ(rides[1].ending, RideEnding::Interrupted);
    EXPECT_EQ(rides[1].stationsReached, 2);
    // Taken from the last station stored before the program went: 660000 - 600000 = 60000.
    EXPECT_EQ(rides[1].endDelay, 60000);
    EXPECT_EQ(rides[0].id, live);
    EXPECT_FALSE(rides[0].ending.has_value()) << "a running ride of a living program is left alone";

    // The first program goes on writing after the second has opened the file, which would fail if
    // that opening had ended its ride.
    EXPECT_TRUE(running.addStation(live, {"Rychnov u Jablonce nad Nisou", 900000, 900000}));
    EXPECT_TRUE(running.finishRide(live, result(RideEnding::ShiftClosed, 5, 0, 1)));
    // second has been open all along and reads the new state from the file, without opening it
    // again.
    EXPECT_EQ(second.rides(1)[0].ending, RideEnding::ShiftClosed);
    EXPECT_EQ(second.stations(live).size(), 2u);
    // A ride of another program cannot be written to.
    EXPECT_FALSE(second.addStation(live, {"X", 0, 0}));
}

// Checks the sums over all rides and the choice of the best one for each line, including an empty
// journal, a running ride, equal scores and a net score below zero.
TEST(Journal, TotalsAndTheBestRideOfEachLine)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    EXPECT_EQ(j.totals().rides, 0);
    // With no graded ride the average is 0.
    EXPECT_EQ(j.totals().averageGrade, 0);
    EXPECT_TRUE(j.bestRidePerLine().empty());

    // Each row is line, day, points, penalty, grade and whether the ride is finished. Net is
    // points less penalty; equal nets go to the better grade, then to the earlier start.
    const struct {
        int line, day, points, penalty, grade;
        bool finished;
    } rides[] = {
        {1, 1, 10, 2, 2, true}, // net 8
        {1, 2, 9, 0, 1, true}, // net 9: best of line 1
        {1, 3, 30, 0, 1, false}, // still running: no best
        {2, 1, 4, 0, 1, true}, // net 4, grade 1, earlier: best of line 2
        {2, 2, 5, 1, 2, true}, // net 4, grade 2
        {2, 3, 4, 0, 1, true}, // net 4, grade 1, later
        {10, 5, 0, 3, 5, true}, // net -3, the only one
    };
    // Filled in the order of the rows, so ids[3] is the ride in the fourth row.
    std::vector<RideId> ids;
    for (const auto& r : rides) {
        const RideId id = j.beginRide(rideStart(r.line, at(r.day, 12)));
        ids.push_back(id);
        // A ride left running never has its points written. The 30 points of the third row
        // therefore show neither in the totals nor among the best rides.
        if (r.finished)
            j.finishRide(id, result(RideEnding::ShiftClosed, r.points, r.penalty, r.grade));
    }
    const JournalTotals t = j.totals();
    // The running ride counts as a ride, although it adds no points and no grade.
    EXPECT_EQ(t.rides, 7);
    EXPECT_EQ(t.points, 10 + 9 + 4 + 5 + 4);
    EXPECT_EQ(t.penalty, 2 + 1 + 3);
    // result makes tickets out of points and penalty, so their sum is 32 + 6 = 38.
    EXPECT_EQ(t.tickets, 32 + 6);
    // Divided by the six graded rides and not by all seven: 12 / 6 = 2.
    EXPECT_DOUBLE_EQ(t.averageGrade, (2 + 1 + 1 + 2 + 1 + 5) / 6.0);

    const std::vector<RideRecord> best = j.bestRidePerLine();
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].line, 1);
    EXPECT_EQ(best[0].id, ids[1]);
    EXPECT_EQ(best[1].line, 2);
    EXPECT_EQ(best[1].id, ids[3]);
    // Lines are ordered as numbers, so 10 follows 2. Its only ride is its best even with a net of
    // -3.
    EXPECT_EQ(best[2].line, 10);
    EXPECT_EQ(best[2].id, ids[6]);
}

// Reads twelve rides in pages of five and then the points of the latest three.
TEST(Journal, RidesNewestFirstPageByPageAndTheLastPoints)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    // Written out of order: the start decides, not the order of writing.
    std::map<int, RideId> byDay;
    for (int day : {5, 1, 9, 3, 7, 2, 8, 4, 6, 10, 11, 12}) {
        const RideId id = j.beginRide(rideStart(1, at(day, 6)));
        j.finishRide(id, result(RideEnding::ShiftClosed, day, day % 3, 1));
        byDay[day] = id;
    }
    // Twelve rides in pages of five leave two for the third page. An offset past the end gives an
    // empty page and no error.
    const struct {
        int limit, offset;
        std::vector<int> days;
    } pages[] = {
        {5, 0, {12, 11, 10, 9, 8}},
        {5, 5, {7, 6, 5, 4, 3}},
        {5, 10, {2, 1}},
        {5, 15, {}},
    };
    for (const auto& page : pages) {
        std::vector<RideId> expected;
        for (int day : page.days)
            expected.push_back(byDay[day]);
        std::vector<RideId> got;
        for (const RideRecord& r : j.rides(page.limit, page.offset))
            got.push_back(r.id);
        EXPECT_EQ(got, expected) << "offset " << page.offset;
    }

    // Takes the latest three rides but returns them oldest first, the opposite of rides: days 10,
    // 11 and 12.
    const std::vector<RidePoints> last = j.lastPoints(3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].id, byDay[10]);
    EXPECT_EQ(last[0].points, 10);
    // The penalty was written as day % 3, and 10 % 3 = 1.
    EXPECT_EQ(last[0].penalty, 1);
    EXPECT_EQ(last[2].id, byDay[12]);
}

// Starts a ride at a time given in a named zone and checks the two forms kept of it, the moment in
// UTC and the local time with its offset.
TEST(Journal, StartIsKeptAsUtcAndAsLocalTimeWithItsOffset)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    // Prague is at UTC+2 in July, so 9:30 there is 7:30 UTC.
    const QDateTime prague(QDate(2024, 7, 1), QTime(9, 30), QTimeZone("Europe/Prague"));
    RideStart s = rideStart(7, prague);
    s.direction = routes::Direction::Zpet;
    j.beginRide(s);
    const RideRecord r = j.rides(1)[0];
    EXPECT_EQ(r.startedUtc, QDateTime(QDate(2024, 7, 1), QTime(7, 30), Qt::UTC));
    EXPECT_EQ(r.startedUtc.timeSpec(), Qt::UTC);
    // Comparing QDateTime values compares the moments and not their offsets, so the offset needs
    // its own check.
    EXPECT_EQ(r.startedLocal, prague);
    // The expected offset is that of the zone of the machine running the test, which need not be
    // Prague.
    EXPECT_EQ(r.startedLocal.offsetFromUtc(), prague.toLocalTime().offsetFromUtc());
    EXPECT_EQ(r.direction, routes::Direction::Zpet);
    EXPECT_EQ(r.from, "Liberec");
    EXPECT_EQ(r.to, "Frýdlant v Čechách");
    EXPECT_EQ(r.departure, 7 * 3600000 + 12 * 60000);
    // The ride was neither finished nor given a station, so its ending and its end delay are both
    // empty and not zero.
    EXPECT_FALSE(r.ending.has_value());
    EXPECT_FALSE(r.endDelay.has_value());
}

// Two journals in one process write to the same file in turns, each to its own ride.
TEST(Journal, TwoJournalsOnOneFileKeepBothRides)
{
    QTemporaryDir dir;
    Journal a;
    Journal b;
    ASSERT_FALSE(a.open(dir.path()));
    ASSERT_FALSE(b.open(dir.path()));
    const RideId ra = a.beginRide(rideStart(1, at(4, 8)));
    // Starts one minute after the ride of a, which makes it the first row when read newest first.
    const RideId rb = b.beginRide(rideStart(2, at(4, 8, 1)));
    ASSERT_NE(ra, rb);
    // The writes alternate, so each journal has to write right after the other has changed the
    // file.
    for (int s = 0; s < 5; ++s) {
        ASSERT_TRUE(a.addStation(ra, {"A" + std::to_string(s), s, s}));
        ASSERT_TRUE(b.addStation(rb, {"B" + std::to_string(s), s, s + 1}));
    }
    ASSERT_TRUE(b.finishRide(rb, result(RideEnding::EndedEarly, 2, 0, 1)));
    ASSERT_TRUE(a.finishRide(ra, result(RideEnding::ShiftClosed, 4, 0, 1)));

    // Opened once both rides have ended, so this start finds nothing left to mark as interrupted.
    Journal reader;
    ASSERT_FALSE(reader.open(dir.path()));
    const std::vector<RideRecord> rides = reader.rides(10);
    ASSERT_EQ(rides.size(), 2u);
    EXPECT_EQ(rides[0].id, rb);
    EXPECT_EQ(rides[0].ending, RideEnding::EndedEarly);
    EXPECT_EQ(rides[1].ending, RideEnding::ShiftClosed);
    EXPECT_EQ(reader.stations(ra).size(), 5u);
    EXPECT_EQ(reader.stations(rb)[4].station, "B4");
}

// Uses real processes, so that the creation of the file and its writes are contested between
// programs and not merely between connections of one.
TEST(Journal, TwoProgramsWritingAtOnceKeepEveryRide)
{
    QTemporaryDir dir;
    constexpr int kRides = 25;
    QProcess first;
    QProcess second;
    // Both are started before either is waited for. Waiting inside this loop would run them one
    // after the other and test nothing at once.
    for (auto* p : {&first, &second}) {
        p->start(KOLVANA_JOURNAL_WRITER,
                 {dir.path(), "--rides", QString::number(kRides), "--seed", p == &first ? "1" : "2"});
    }
    for (auto* p : {&first, &second}) {
        // Each may take up to a minute, and its error output is shown if it fails.
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Both set up the new file at the same moment; neither takes the
    // other's work for a damaged file.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.damaged-*"}, QDir::Files).isEmpty());
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    const std::vector<RideRecord> rides = j.rides(100);
    // The limit of 100 is above the expected 50, so surplus rides would show as well as lost ones.
    ASSERT_EQ(rides.size(), 2u * kRides);
    const QStringList ends = QString::fromUtf8(first.readAllStandardOutput() + second.readAllStandardOutput())
                                 .split('\n')
                                 .filter(QRegularExpression("^end "));
    // Each program prints a line beginning with "end " for each ride it ended, so the output has
    // to agree with the 50 rides in the file.
    EXPECT_EQ(ends.size(), 2 * kRides);
    for (const RideRecord& r : rides) {
        ASSERT_TRUE(r.ending.has_value());
        // An interrupted ride here would mean that one program took the other, still at work, for
        // gone.
        EXPECT_NE(*r.ending, RideEnding::Interrupted);
        EXPECT_GE(r.stationsReached, 1);
    }
}

// Reads the second page of a hundred while another journal adds a ride, and checks that the total
// and the rows move together.
TEST(Journal, APageAndItsCountAgreeWhileAnotherCopyStoresRides)
{
    QTemporaryDir dir;
    Journal reader, writer;
    ASSERT_FALSE(reader.open(dir.path()));
    ASSERT_FALSE(writer.open(dir.path()));
    // The starts are a minute apart, so the order of the rides is certain.
    for (int n = 0; n < 130; ++n)
        writer.finishRide(writer.beginRide(rideStart(1, at(1, 8).addSecs(60 * n))),
                          result(RideEnding::EndedEarly, 1, 0, 1));
    RidesPage page = reader.ridesPage(100, 100);
    EXPECT_EQ(page.total, 130);
    // The first 100 of 130 rides are skipped, which leaves 30.
    EXPECT_EQ(page.rides.size(), 30u);
    // A ride stored in between counts in the next read, its count and rows alike.
    writer.beginRide(rideStart(2, at(2, 8)));
    page = reader.ridesPage(100, 100);
    EXPECT_EQ(page.total, 131);
    // The new ride is the newest and takes a place on the first page, pushing one older ride over
    // to this page: 131 - 100 = 31.
    EXPECT_EQ(page.rides.size(), 31u);
    EXPECT_EQ(page.rides.front().line, 1) << "newest first: the new ride is on the first page";
}

// openExisting must report a missing journal and leave the disk as it was, whereas open creates
// the folders it needs.
TEST(Journal, ExportingOpensOnlyAJournalThatIsThere)
{
    QTemporaryDir dir;
    Journal j;
    const QString folder = dir.filePath("mistyped/folder");
    const JournalProblem p = j.openExisting(folder);
    EXPECT_EQ(p.kind, JournalProblem::Kind::Missing);
    EXPECT_EQ(p.path, folder + "/journal.sqlite");
    EXPECT_FALSE(j.isOpen());
    // Looks for the upper folder, so a path created only in part would be noticed too.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("mistyped"))) << "nothing created";
    EXPECT_TRUE(playerMessage(p).contains(folder + "/journal.sqlite"));
}

// ride_totals holds sums that are kept up to date beside the rides. The test compares them with
// sums counted afresh after ordinary use, after a migration that has to build the table, and after
// a deletion.
TEST(Journal, TheTotalsKeptBesideTheRidesAgreeWithThemAlsoAfterAMigration)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    // Compares each stored sum with the same sum over rides, within one query. TOTAL gives 0 where
    // SUM would give NULL, and COUNT(grade) leaves out the rides without a grade.
    const auto agree = [&](Journal& j) {
        QSqlQuery q(QSqlDatabase::database(j.connectionName()));
        ASSERT_TRUE(q.exec("SELECT t.rides = a.n AND t.tickets = a.tickets AND t.points = a.points AND "
                           "t.penalty = a.penalty AND t.graded = a.graded AND t.grades = a.grades AND "
                           "t.tickets_sold = a.sold AND t.takings = a.takings FROM ride_totals t, "
                           "(SELECT COUNT(*) n, TOTAL(tickets) tickets, TOTAL(points) points, TOTAL(penalty) penalty, "
                           "COUNT(grade) graded, TOTAL(grade) grades, TOTAL(tickets_sold) sold, TOTAL(takings) takings "
                           "FROM rides) a"));
        ASSERT_TRUE(q.next());
        // A single unequal sum makes the whole condition 0.
        EXPECT_EQ(q.value(0).toInt(), 1);
    };
    {
        Journal j;
        ASSERT_FALSE(j.open(dir.path()));
        for (int n = 0; n < 6; ++n) {
            const RideId id = j.beginRide(rideStart(1 + n, at(1 + n, 8)));
            RideTotals running;
            running.points = n;
            running.sold = n;
            running.takings = 38 * n;
            j.keepTotals(id, running);
            // Rides with even n are finished with n + 1 points, while the others keep their
            // running n. The points are therefore 1, 1, 3, 3, 5 and 5, and the takings 38 times as
            // much.
            if (n % 2 == 0) {
                RideResult end = result(RideEnding::ShiftClosed, n + 1, n % 3, 1 + n % 5);
                end.totals.sold = n + 1;
                end.totals.takings = 38 * (n + 1);
                j.finishRide(id, end);
            }
        }
        agree(j);
        const JournalTotals t = j.totals();
        EXPECT_EQ(t.rides, 6);
        EXPECT_EQ(t.points, 1 + 1 + 3 + 3 + 5 + 5);
        EXPECT_EQ(t.takings, 38 * (1 + 1 + 3 + 3 + 5 + 5));
        // Only the finished rides have a grade, 1 + n % 5 for n of 0, 2 and 4, which is 1, 3 and
        // 5.
        EXPECT_DOUBLE_EQ(t.averageGrade, (1 + 3 + 5) / 3.0);
    }
    // The same file as the game before this table kept it: counted once
    // when brought up to date, and kept from then on.
    onFile(file, [](QSqlQuery& q) {
        // The triggers go first: ALTER TABLE checks the schema as a whole and would fail on a
        // trigger that names a table already dropped.
        for (const char* sql :
             {"DROP TRIGGER ride_totals_insert", "DROP TRIGGER ride_totals_update", "DROP TRIGGER ride_totals_delete",
              "DROP TABLE ride_totals", "ALTER TABLE rides DROP COLUMN paused",
              "ALTER TABLE rides DROP COLUMN still_waiting", "DROP TABLE judgements",
              "ALTER TABLE rides DROP COLUMN level", "ALTER TABLE rides DROP COLUMN relaxed",
              "ALTER TABLE rides DROP COLUMN bulletin", "ALTER TABLE rides DROP COLUMN goal",
              "ALTER TABLE rides DROP COLUMN goal_outcome", "PRAGMA user_version = 4"})
            ASSERT_TRUE(q.exec(sql)) << sql;
    });
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA user_version").toInt(), schema::kLatestVersion);
    // The table was dropped above, so these sums can only come from the migration counting the
    // rides.
    agree(j);
    EXPECT_EQ(j.totals().rides, 6);
    j.finishRide(j.beginRide(rideStart(2, at(9, 8))), result(RideEnding::EndedEarly, 2, 1, 3));
    // Deletes with plain SQL and no call to Journal, so the sums have to follow within the
    // database itself.
    ASSERT_TRUE(q.exec("DELETE FROM rides WHERE id = 1"));
    agree(j);
    // A page and the totals are read at one moment.
    const RidesPage page = j.ridesPage(2, 0);
    // Six rides, one added and one deleted: 6 + 1 - 1 = 6. The total counts them all, although the
    // page holds at most two.
    EXPECT_EQ(page.total, 6);
    EXPECT_EQ(page.totals.rides, 6);
}
