/*
 * Puts a journal's file or folder into a bad state and checks what Journal reports, what it still
 * reads or writes, and that the bytes it was given survive. The usual path is to fill and close a
 * journal with writeRides, spoil it with raw bytes or SQL, hash it, then open it again and compare
 * the problem returned with the state of the disk. The file must be closed before it is changed or
 * hashed, or the hash could not stand for what the next open finds. Later tests make the trouble
 * happen while a journal is open, during a background check or on a disk with no room, and the
 * last one checks the sentences shown to the player.
 */
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <QSqlError>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "journal/journal_csv.h"
#include "journal/schema.h"
#include "journal_support.h"

using namespace journal;
using namespace journal_test;

namespace {

using Kind = JournalProblem::Kind;

// Replaces whatever the path held, as WriteOnly truncates. The bytes reach the disk when f is
// destroyed at the end, so callers may open the file at once. ASSERT_TRUE needs a function
// returning void, and leaves only this one, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing the result with known, non-empty
// content fails when the file is missing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A closed journal with a few finished rides of fifteen stations each.
void writeRides(const QString& folder, int count)
{
    // Destroyed at the end of the function, which closes the file; callers then change or hash it
    // from outside.
    Journal j;
    ASSERT_FALSE(j.open(folder));
    // Quick to fill; the file is the same.
    QSqlQuery(QSqlDatabase::database(j.connectionName())).exec("PRAGMA synchronous = OFF");
    for (int n = 0; n < count; ++n) {
        const RideId id = j.beginRide(rideStart(1 + n % 10, at(1 + n % 28, 8)));
        // The two times drift apart by a second a stop, so the last station, s = 14, differs by 14
        // s.
        for (int s = 0; s < 15; ++s)
            j.addStation(id, {"Stanice " + std::to_string(s), s * 60000, s * 61000});
        // The test of refused values writes this ending, the 3 points, the 4 tickets and grade 2
        // back into ride 1 between its cases, so a change here belongs there too.
        j.finishRide(id, {RideEnding::ShiftClosed, {3, 1, 4}, 2});
    }
}

// The file was put aside under its dated name, as it was, for the reason
// expected.
void expectPutAside(const JournalProblem& p, Kind kind, const QString& asidePrefix, const QByteArray& before)
{
    EXPECT_EQ(p.kind, kind);
    // Built without a counter, so this fits only a folder where nothing was put aside earlier the
    // same day; a second file would end in -2.
    const QString aside = asidePrefix + QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(p.movedTo, aside);
    EXPECT_EQ(fileHash(aside), before) << "kept as it was";
}
} // namespace

// Two files are damaged in the same folder one after the other. Both must survive under names of
// their own, and each time the journal object must end up open on a new, empty file.
TEST(JournalFaults, DamagedFileIsPutAsideUnderADatedNameAndANewJournalStarted)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    const QString today = file + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);

    // A file that is not a database at all.
    const QByteArray garbage = QByteArray("this is no journal, just words; ").repeated(200);
    writeFile(file, garbage);
    Journal first;
    JournalProblem p = first.open(dir.path());
    EXPECT_EQ(p.kind, Kind::Damaged);
    EXPECT_EQ(p.movedTo, today);
    EXPECT_EQ(p.path, file);
    EXPECT_EQ(readFile(today), garbage) << "kept as it was";
    ASSERT_TRUE(first.isOpen());
    // An id above 0 shows that the same object, without a second open, already writes to the new
    // journal.
    EXPECT_GT(first.beginRide(rideStart(1, at(1, 1))), 0);
    const QString message = playerMessage(p);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(today))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();

    // A real journal cut short, damaged the same day: the name takes a counter.
    QTemporaryDir other;
    writeRides(other.path(), 300);
    const QByteArray whole = readFile(other.filePath("journal.sqlite"));
    // Makes sure the half kept below is a file of many pages, not a header and little else.
    ASSERT_GT(whole.size(), 100000);
    first.open(other.path()); // let go of the first folder's file
    // The first half keeps SQLite's header, so unlike the plain words above this still looks like
    // a database, and the damage shows only beyond the header.
    writeFile(file, whole.left(whole.size() / 2));
    Journal second;
    p = second.open(dir.path());
    EXPECT_EQ(p.kind, Kind::Damaged);
    EXPECT_EQ(p.movedTo, today + "-2");
    EXPECT_EQ(readFile(today + "-2").size(), whole.size() / 2);
    // The earlier file must not be overwritten by the second one put aside under the same date.
    EXPECT_EQ(readFile(today), garbage);
    EXPECT_TRUE(second.rides(10).empty());
}

TEST(JournalFaults, FileOfAnotherProgramIsPutAsideAsNotAJournal)
{
    // Another program's SQLite files: without a version, and with one but
    // without the journal's mark. Kept aside untouched, never "damaged".
    const struct {
        const char* name;
        // The second case has a table named rides and the third a version above the one the game
        // knows, so neither a table's name nor a high version may decide: the missing mark comes
        // first, or the last case would be reported as NewerSchema.
        std::vector<const char*> sql;
    } cases[] = {
        {"no version", {"CREATE TABLE notes (t TEXT)"}},
        {"a version of its own", {"CREATE TABLE rides (id INTEGER)", "PRAGMA user_version = 3"}},
        {"a newer version of its own", {"CREATE TABLE x (id INTEGER)", "PRAGMA user_version = 40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath("journal.sqlite");
        onFile(file, [&](QSqlQuery& q) {
            for (const char* sql : c.sql)
                ASSERT_TRUE(q.exec(sql));
        });
        // Taken after the other program's statements and before the open, so a single byte changed
        // by the open would show.
        const QByteArray before = fileHash(file);
        Journal j;
        const JournalProblem p = j.open(dir.path());
        expectPutAside(p, Kind::NotAJournal, file + ".not-a-journal-", before);
        EXPECT_TRUE(playerMessage(p).contains(QStringLiteral("není deník jízd"))) << playerMessage(p).toStdString();
        // The player must not be told that a sound file of another program is broken.
        EXPECT_FALSE(playerMessage(p).contains(QStringLiteral("poškozen")));
        EXPECT_TRUE(j.isOpen());
        EXPECT_GT(j.beginRide(rideStart(1, at(1, 1))), 0);
    }
}

// The mark and version are right in each case, so only a look at the tables, columns and triggers
// themselves can find the fault. The renamed column leaves the number of columns as it was, so
// counting them would not be enough.
TEST(JournalFaults, JournalWhoseTablesAreWrongIsPutAsideAsDamaged)
{
    // What a file of the game's own mark and version lacks, each case on a
    // journal with three rides.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"no stations", "DROP TABLE stations"},
        {"no rides", "DROP TABLE rides"},
        {"no totals", "DROP TABLE ride_totals"},
        {"a column gone", "ALTER TABLE rides DROP COLUMN unserved"},
        {"a trigger gone", "DROP TRIGGER ride_totals_insert"},
        {"a station column gone", "ALTER TABLE stations RENAME COLUMN seq TO n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath("journal.sqlite");
        writeRides(dir.path(), 3);
        // With foreign keys enforced, SQLite deletes a table's rows before dropping it, which
        // could fail or take rows of other tables along; off, just the named thing goes.
        onFile(file, [&](QSqlQuery& q) {
            q.exec("PRAGMA foreign_keys = OFF");
            ASSERT_TRUE(q.exec(c.sql)) << q.lastError().text().toStdString();
        });
        const QByteArray before = fileHash(file);
        Journal j;
        const JournalProblem p = j.open(dir.path());
        expectPutAside(p, Kind::Damaged, file + ".damaged-", before);
        // A new journal, that writes and exports.
        const RideId id = j.beginRide(rideStart(1, at(1, 1)));
        EXPECT_GT(id, 0);
        EXPECT_TRUE(j.addStation(id, {"Liberec", 0, 0}));
        // One ride, not four: the three old ones went aside with their file.
        EXPECT_EQ(j.rides(10).size(), 1u);
        EXPECT_FALSE(j.lastProblem());
    }
}

// A journal that cannot be written still opens and shows its rides, refuses new ones with id 0,
// and becomes writable in the same object once the rights are back.
TEST(JournalFaults, ReadOnlyFolderIsReadAndSaidOnce)
{
    QTemporaryDir dir;
    writeRides(dir.path(), 5);
    const QString file = dir.filePath("journal.sqlite");
    const QByteArray before = fileHash(file);
    // The rights given back however the test ends, so the folder goes too.
    const auto giveBack = [&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // Removes only an empty folder, so it does nothing when the name was never taken or is an
        // ordinary file. That lets giveBack run twice, once by hand and once on leaving the test.
        QDir().rmdir(dir.filePath("journal.sqlite-wal"));
    };
    // Serves as a guard: the pointer is never used, but must not be null, since unique_ptr calls
    // its deleter only then. Declared after dir, it is destroyed before it, so the rights are back
    // when the temporary folder is removed.
    const std::unique_ptr<void, std::function<void(void*)>> rightsBack(&dir, [&](void*) { giveBack(); });
    // Without the right to write in the folder, SQLite cannot create its side files next to the
    // journal either.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner);
    // Root keeps every right: the write-ahead log's name taken by a folder
    // stops the writing as well.
    if (geteuid() == 0) {
        ASSERT_TRUE(QDir().mkdir(dir.filePath("journal.sqlite-wal")));
    }

    Journal j;
    const JournalProblem p = j.open(dir.path());
    EXPECT_EQ(p.kind, Kind::ReadOnly);
    EXPECT_EQ(p.path, dir.path()) << "the folder, named as a folder";
    EXPECT_TRUE(j.isOpen());
    EXPECT_TRUE(j.readOnly());
    EXPECT_EQ(j.rides(100).size(), 5u);
    EXPECT_EQ(j.totals().rides, 5);
    const std::vector<RideRecord> newest = j.rides(1);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ(j.stations(newest[0].id).size(), 15u);
    const QString message = playerMessage(p);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Deník jízd ve složce %1 lze jen číst.").arg(dir.path())))
        << message.toStdString();
    EXPECT_FALSE(message.contains("journal.sqlite")) << message.toStdString();
    EXPECT_EQ(j.beginRide(rideStart(1, at(1, 1))), 0);
    EXPECT_EQ(j.lastProblem().kind, Kind::ReadOnly);
    EXPECT_EQ(j.rides(100).size(), 5u) << "read still";
    // Opening, reading and the refused ride must have left the file's bytes alone.
    EXPECT_EQ(fileHash(file), before);

    giveBack();
    // No second open by the test: beginRide itself has to notice that writing works again, and
    // readOnly() then turns false.
    EXPECT_GT(j.beginRide(rideStart(1, at(1, 2))), 0) << "writable again";
    EXPECT_FALSE(j.readOnly());
    EXPECT_EQ(j.rides(100).size(), 6u);
}

// One bad value in a row makes that ride unreadable as a whole, with the reason kept, but is no
// damage to the file: the journal opens without a problem, the other ride is untouched and the
// export succeeds.
TEST(JournalFaults, ValuesTheGameCouldNotHaveWrittenAreRefusedAtReading)
{
    QTemporaryDir dir;
    writeRides(dir.path(), 2);
    const QString file = dir.filePath("journal.sqlite");
    const struct {
        const char* name;
        // Put as it stands into the SET part of the UPDATE below, one bad value for each case.
        const char* set;
        Unreadable why;
    } cases[] = {
        {"negative takings", "takings = -100", Unreadable::Count},
        {"negative points", "points = -1", Unreadable::Count},
        {"tickets past any count", "tickets = 9000000000", Unreadable::Count},
        {"tickets as words", "tickets = 'many'", Unreadable::Count},
        {"a year before 1970", "started_utc = '1969-12-31T23:00:00.000Z'", Unreadable::Date},
        {"a year -1", "started_local = '-001-11-30T08:00:00.000+01:00'", Unreadable::Date},
        {"no date", "started_utc = 'yesterday'", Unreadable::Date},
        {"a departure past the day", "departure_ms = 86400000", Unreadable::Time},
        {"a departure before it", "departure_ms = -1", Unreadable::Time},
        {"line 11", "line = 11", Unreadable::Word},
        {"an ending unknown", "ending = 'derailed'", Unreadable::Word},
        {"grade 9", "grade = 9", Unreadable::Word},
        {"a level unknown", "level = 'expert'", Unreadable::Word},
        {"a level as a number", "level = 3", Unreadable::Word},
        {"relaxed twice", "relaxed = 2", Unreadable::Word},
        {"a goal's outcome unknown", "goal_outcome = 'almost'", Unreadable::Word},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onFile(file, [&](QSqlQuery& q) {
            // As a hand would edit it: past the file's own checks.
            q.exec("PRAGMA ignore_check_constraints = ON");
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE rides SET %1 WHERE id = 1").arg(c.set)))
                << q.lastError().text().toStdString();
        });
        Journal j;
        ASSERT_FALSE(j.open(dir.path()));
        const std::optional<RideRecord> r = j.ride(1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->id, 1);
        EXPECT_EQ(r->unreadable, c.why);
        // The record is emptied even where a single column was bad, so a figure that happened to
        // be readable is not shown beside a false one; the id stays so that the row can still be
        // named.
        EXPECT_EQ(r->totals, RideTotals {}) << "no false figure";
        EXPECT_FALSE(r->ending);
        EXPECT_EQ(j.ride(2)->unreadable, Unreadable::None) << "the other ride as it was";
        EXPECT_TRUE(exportCsv(j, dir.filePath("out.csv")).kind == Kind::None);
        QFile csv(dir.filePath("out.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        // The word stands in the ninth column, ending, after the id and seven empty fields. The
        // line break in front ties the match to the start of a row, so an id merely ending in 1
        // would not do.
        EXPECT_TRUE(csv.readAll().contains("\r\n1,,,,,,,,unreadable,,,,,,,,,,,,,,,,,,,,\r\n"));
        j.open(dir.filePath("elsewhere")); // let go of the file
        // Put right again for the next case.
        onFile(file, [&](QSqlQuery& q) {
            // Names each column that a case above changes; one left out would carry its bad value
            // into the next case and could hide that case's own reason. A new case on another
            // column needs its good value here.
            ASSERT_TRUE(
                q.exec("UPDATE rides SET takings = 0, points = 3, tickets = 4, started_utc = "
                       "'2024-03-01T08:00:00.000Z', started_local = '2024-03-01T08:00:00.000Z', "
                       "departure_ms = 25920000, line = 1, ending = 'shift-closed', grade = 2, level = 'custom', "
                       "relaxed = 0, goal_outcome = NULL WHERE id = 1"));
        });
    }
    // A station's time outside any day the ride can reach.
    onFile(file, [](QSqlQuery& q) {
        // About 11,574 days in milliseconds.
        ASSERT_TRUE(q.exec("UPDATE stations SET actual_ms = 999999999999 WHERE ride_id = 1 AND seq = 2"));
    });
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    const std::vector<StationRecord> stations = j.stations(1);
    ASSERT_EQ(stations.size(), 15u);
    // Stations count from 0, so seq 2 is the third. Only this one loses its time, and its
    // neighbour stays readable, where a bad value in a ride empties the whole ride.
    EXPECT_EQ(stations[2].unreadable, Unreadable::Time);
    EXPECT_EQ(stations[2].seq, 2);
    EXPECT_EQ(stations[2].actual, 0);
    EXPECT_EQ(stations[3].unreadable, Unreadable::None);
}

namespace {

// The rides of a closed journal copied until it holds count of them.
void copyRides(const QString& folder, int count)
{
    onFile(QDir(folder).filePath("journal.sqlite"), [&](QSqlQuery& q) {
        q.exec("PRAGMA synchronous = OFF");
        // The highest id stands for the number of rides, which holds only while the ids run from 1
        // without gaps, as writeRides leaves them in a new folder.
        const int have = scalar(q, "SELECT MAX(id) FROM rides").toInt();
        ASSERT_TRUE(q.exec("BEGIN"));
        // Each round adds one more set of the originals. With 100 rides and a count of 3000, copy
        // runs from 1 to 29 and ends at id 3000; a count that is no multiple of the originals is
        // rounded down.
        for (int copy = 1; have * (copy + 1) <= count; ++copy) {
            // Each id is shifted by a whole number of sets, so copy 2 of 100 rides takes ids 201
            // to 300 and nothing collides. The WHERE keeps to the originals, or each round would
            // copy the earlier copies as well.
            ASSERT_TRUE(q.exec(
                QStringLiteral(
                    "INSERT INTO rides (id, session, started_utc, started_local, line, direction, from_station, "
                    "to_station, departure_ms, ending, points, penalty, tickets, grade) SELECT id + %1, session, "
                    "started_utc, started_local, line, direction, from_station, to_station, departure_ms, ending, "
                    "points, penalty, tickets, grade FROM rides WHERE id <= %2")
                    .arg(have * copy)
                    .arg(have)));
            // Shifted by the same amount as the rides, so each copied station belongs to the copy
            // of its own ride.
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO stations SELECT ride_id + %1, seq, station, "
                                              "timetabled_ms, actual_ms, delay_ms FROM stations WHERE ride_id <= %2")
                                   .arg(have * copy)
                                   .arg(have)));
        }
        // One transaction for the whole filling, as a commit for every statement would be far
        // slower.
        ASSERT_TRUE(q.exec("COMMIT"));
        // Moves what is still in the write-ahead log into the main file and empties the log, so
        // that the file alone holds the rides when a test damages or hashes it.
        q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    });
}

} // namespace

// The same damaged file is opened twice: after a clean end, where the damage goes unnoticed, and
// after an unclean one, where a check runs beside the reading and the first write has to wait for
// its result.
TEST(JournalFaults, AfterAProgramLeftItUncleanlyTheWholeFileIsCheckedBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    writeRides(dir.path(), 100);
    copyRides(dir.path(), 3000);
    {
        // A page deep in the file damaged, far from what a start reads.
        QFile f(file);
        // ReadWrite keeps the content, where WriteOnly would empty the file.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 pages = f.size() / 4096;
        ASSERT_GT(pages, 100);
        // Starts 100 bytes into a page and writes 3000, so the damage ends at byte 3100 of 4096
        // and stays within that page. With 201 pages the middle one is 100 and the offset 409,700.
        f.seek(pages / 2 * 4096 + 100);
        f.write(QByteArray(3000, '\x5a'));
    }
    const QByteArray damaged = fileHash(file);

    // Closed cleanly: the start reads only what it needs.
    {
        Journal j;
        EXPECT_FALSE(j.open(dir.path()));
        EXPECT_FALSE(j.checking());
        EXPECT_EQ(fileHash(file), damaged);
    }
    // From here on the same file counts as left uncleanly, which the next open answers with
    // checking().
    leaveALockBehind(dir.path());
    Journal j;
    EXPECT_FALSE(j.open(dir.path())) << "the window goes on while the file is checked";
    EXPECT_TRUE(j.checking());
    EXPECT_EQ(j.rides(2).size(), 2u) << "read meanwhile";
    // The first write waits for the verdict: put aside, a new journal.
    const RideId id = j.beginRide(rideStart(1, at(2, 8)));
    EXPECT_GT(id, 0);
    // The open has long returned without a problem, so what the check found later is fetched here,
    // and handed out once.
    const JournalProblem news = j.takeNews();
    EXPECT_EQ(news.kind, Kind::Damaged);
    const QString aside = file + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(news.movedTo, aside);
    EXPECT_EQ(fileHash(aside), damaged) << "kept as it was";
    EXPECT_EQ(j.rides(10).size(), 1u);
    EXPECT_FALSE(j.takeNews()) << "said once";
}

// Measures a full check of a large file first, then requires opening and closing the journal to
// take less than half that time each. A check that was cut short has to be made up at the next
// start.
TEST(JournalFaults, AProgramThatEndsDuringTheCheckNeverWaitsForIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    writeRides(dir.path(), 100);
    copyRides(dir.path(), 100000);
    QElapsedTimer t;
    t.start();
    // Roughly the work the journal's own check has to do, timed on the same file and computer, so
    // the limits below scale with the machine.
    onFile(file, [](QSqlQuery& q) { EXPECT_EQ(scalar(q, "PRAGMA quick_check").toString(), "ok"); });
    const qint64 check = t.elapsed();
    if (check < 40)
        GTEST_SKIP() << "the check takes " << check << " ms here: too quick to tell";

    leaveALockBehind(dir.path());
    t.restart();
    {
        Journal j;
        EXPECT_FALSE(j.open(dir.path()));
        EXPECT_TRUE(j.checking());
        EXPECT_LT(t.elapsed(), check / 2) << "opened without waiting for the check";
        // Started again as the last step of the block, so the time read after it covers only the
        // journal's destructor.
        t.restart();
    }
    EXPECT_LT(t.elapsed(), check / 2) << "ended without waiting for the check (" << check << " ms)";

    // Not checked to its end: checked again at the next start, to its end
    // this time, and not after.
    for (int start = 0; start < 2; ++start) {
        Journal again;
        EXPECT_FALSE(again.open(dir.path()));
        // The first start still owes the check that was cut off. settle(true) lets it run to its
        // end, so the second start finds nothing left to check.
        EXPECT_EQ(again.checking(), start == 0) << start;
        EXPECT_FALSE(again.settle(true));
        EXPECT_FALSE(again.checking());
    }
}

// Unlike a read-only journal, a file from a newer version is not opened at all: reads come back
// empty and writes are refused. It is not put aside either, so the newer game finds it in its
// place.
TEST(JournalFaults, NewerFileIsNeitherReadNorWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    writeRides(dir.path(), 3);
    onFile(file, [](QSqlQuery& q) {
        ASSERT_TRUE(q.exec("ALTER TABLE rides ADD COLUMN weather TEXT"));
        ASSERT_TRUE(q.exec("PRAGMA user_version = 9"));
    });
    const QByteArray before = fileHash(file);

    Journal j;
    const JournalProblem p = j.open(dir.path());
    EXPECT_EQ(p.kind, Kind::NewerSchema);
    EXPECT_EQ(p.fileVersion, 9);
    EXPECT_EQ(p.knownVersion, schema::kLatestVersion);
    EXPECT_TRUE(playerMessage(p).contains("9")) << playerMessage(p).toStdString();
    EXPECT_FALSE(j.isOpen());
    EXPECT_TRUE(j.rides(10).empty());
    EXPECT_EQ(j.totals().rides, 0);
    EXPECT_EQ(j.beginRide(rideStart(1, at(1, 1))), 0);
    EXPECT_FALSE(j.addStation(1, {"X", 0, 0}));
    EXPECT_FALSE(j.finishRide(1, {}));
    EXPECT_EQ(fileHash(file), before);
    // A write-ahead log beside the file would show that it had been opened for writing.
    EXPECT_FALSE(QFile::exists(file + "-wal"));
    // Nothing was put aside either.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.damaged-*"}, QDir::Files).size(), 0);
}

// The failed open is not final. Each beginRide tries the folder again, so the same object starts
// keeping rides once the obstacle is gone.
TEST(JournalFaults, FolderThatCannotBeMadeIsReportedAndTriedAgainAtTheNextRide)
{
    // A folder inside a regular file cannot be made, not even by root.
    QTemporaryDir dir;
    const QString blocker = dir.filePath("kolvana");
    writeFile(blocker, "a file where the folder should be");
    Journal j;
    JournalProblem p = j.open(blocker + "/data");
    EXPECT_EQ(p.kind, Kind::FolderNotWritable);
    EXPECT_EQ(p.path, blocker + "/data");
    EXPECT_EQ(p.cause, JournalProblem::Cause::NotAFolder);
    EXPECT_FALSE(p.detail.isEmpty());
    EXPECT_FALSE(j.isOpen());
    EXPECT_TRUE(playerMessage(p).startsWith(QStringLiteral("Deník jízd nelze uložit do složky ")))
        << playerMessage(p).toStdString();

    EXPECT_EQ(j.beginRide(rideStart(1, at(1, 1))), 0);
    EXPECT_EQ(j.lastProblem().kind, Kind::FolderNotWritable);
    // 0 is what a refused beginRide returns, so a game that carries on with it is turned down and
    // no station is stored without a ride.
    EXPECT_FALSE(j.addStation(0, {"X", 0, 0}));

    // The player makes room: the next ride is kept.
    ASSERT_TRUE(QFile::remove(blocker));
    // Has to make the folder and the journal file in it before the ride can get its id.
    const RideId id = j.beginRide(rideStart(1, at(1, 2)));
    EXPECT_GT(id, 0);
    EXPECT_FALSE(j.lastProblem());
    EXPECT_TRUE(j.addStation(id, {"Liberec", 0, 0}));
}

TEST(JournalFaults, JournalThatCannotBeOpenedIsReported)
{
    // A folder in the journal's place: SQLite cannot open it, not even as root.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("journal.sqlite"));
    Journal j;
    const JournalProblem p = j.open(dir.path());
    // The same kind as for a folder that cannot be made; the folder in the file's place is not
    // moved aside as a damaged file would be.
    EXPECT_EQ(p.kind, Kind::FolderNotWritable);
    EXPECT_FALSE(j.isOpen());
    EXPECT_EQ(j.beginRide(rideStart(1, at(1, 1))), 0);
    EXPECT_TRUE(QFileInfo(dir.filePath("journal.sqlite")).isDir()) << "left as it was";
}

TEST(JournalFaults, FullDiskKeepsTheEarlierRidesAndReportsTheWrite)
{
    QTemporaryDir dir;
    Journal j;
    ASSERT_FALSE(j.open(dir.path()));
    std::vector<RideId> kept;
    for (int n = 0; n < 3; ++n) {
        const RideId id = j.beginRide(rideStart(1, at(1, n)));
        j.addStation(id, {"Liberec", 0, 0});
        j.finishRide(id, {RideEnding::ShiftClosed, {1, 0, 1}, 1});
        kept.push_back(id);
    }
    {
        // The disk is full: the file cannot grow past its present pages.
        QSqlQuery q(QSqlDatabase::database(j.connectionName()));
        const int pages = scalar(q, "PRAGMA page_count").toInt();
        // Holds for this connection only and is not stored in the file, so it is set on the
        // journal's own connection, and the reader opened later is not bound by it.
        scalar(q, QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    }
    JournalProblem failure;
    // The first rides may still fit into free space in the present pages, so the loop goes on
    // until a write fails; 500 is only a limit in case none does.
    for (int n = 0; n < 500 && !failure; ++n) {
        const RideId id = j.beginRide(rideStart(2, at(2, 1)));
        if (id == 0) {
            failure = j.lastProblem();
            break;
        }
        for (int s = 0; s < 15; ++s) {
            // Fifteen names of 200 characters take about 3000 bytes a ride, so the free space is
            // soon gone. The break leaves the inner loop only; the outer one ends because failure
            // is now set.
            if (!j.addStation(id, {std::string(200, 'x') + std::to_string(s), 0, 0})) {
                failure = j.lastProblem();
                break;
            }
        }
    }
    EXPECT_EQ(failure.kind, Kind::DiskFull) << failure.detail.toStdString();
    EXPECT_FALSE(playerMessage(failure).isEmpty());

    Journal reader;
    ASSERT_FALSE(reader.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(reader.connectionName()));
    // The failed write must not have left half a change behind; this goes through the whole file.
    EXPECT_EQ(scalar(q, "PRAGMA integrity_check").toString(), "ok");
    for (RideId id : kept) {
        EXPECT_EQ(reader.stations(id).size(), 1u);
        EXPECT_EQ(scalar(q, QStringLiteral("SELECT ending FROM rides WHERE id = %1").arg(id)).toString(),
                  "shift-closed");
    }
}

namespace {

// What a journal on a disk with no room left says at its start, found in a
// child in a mount namespace of its own on a small tmpfs, so the disk is
// gone with the child whatever happens to it: one line per case, "kind
// cause rides".
std::string startOnAFullDisk(const QString& earlier)
{
    // Made and removed here: the child ends without cleaning up, and the
    // tmpfs is never seen outside it.
    QTemporaryDir place;
    // The child's only way to report, since its memory is a copy and its results would be lost
    // when it ends.
    int out[2];
    if (pipe(out) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        const auto say = [&](const std::string& line) { (void)!write(out[1], line.data(), line.size()); };
        // Mounts made private all the way down keep the tmpfs from spreading back to the parent's
        // namespace. Both calls need rights that even root may lack in a container, so a refusal
        // is reported, not treated as a failure.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            say("no namespace");
            _exit(0);
        }
        const QString disk = place.filePath("disk");
        QDir().mkdir(disk);
        if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=1m") != 0) {
            say("no tmpfs");
            _exit(0);
        }
        // Both folders and the copied journal have to be there before the filler takes the
        // remaining room.
        QDir().mkdir(disk + "/kept");
        QDir().mkdir(disk + "/none");
        QFile::copy(earlier, disk + "/kept/journal.sqlite");
        {
            // Every byte left taken.
            QFile filler(disk + "/filler");
            filler.open(QIODevice::WriteOnly);
            const QByteArray block(4096, 'x');
            // A write may only reach Qt's buffer and succeed on a full disk, so the flush is asked
            // as well; the first of the two to fail ends the loop.
            while (filler.write(block) == block.size() && filler.flush()) { }
        }
        for (const char* folder : {"kept", "none"}) {
            Journal j;
            const JournalProblem p = j.open(disk + "/" + folder);
            say(std::to_string(static_cast<int>(p.kind)) + " " + std::to_string(static_cast<int>(p.cause)) + " "
                + std::to_string(j.rides(100).size()) + " " + playerMessage(p).toStdString() + "\n");
        }
        // Leaves without running destructors or the rest of the test program, so the child neither
        // removes the parent's temporary folder nor reports tests of its own.
        _exit(0);
    }
    // While the parent kept its own writing end open, read would wait for ever instead of
    // returning 0 after the child ends.
    close(out[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    // Collects the ended child so that it does not remain as a zombie.
    waitpid(child, nullptr, 0);
    return said;
}

} // namespace

TEST(JournalFaults, AFullDiskAtTheStartSaysTheDiskIsFullAndTheRidesAreRead)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a disk of its own needs root";
    QTemporaryDir dir;
    writeRides(dir.path(), 5);
    const std::string said = startOnAFullDisk(dir.filePath("journal.sqlite"));
    // True when the text begins with "no ", the start of each message the helper gives when it
    // could not set up its disk; result lines begin with a number.
    if (said.rfind("no ", 0) == 0)
        GTEST_SKIP() << said;
    const QStringList lines = QString::fromStdString(said).split('\n', Qt::SkipEmptyParts);
    // One line a folder, in the order the child went through them: first the one with a journal,
    // then the empty one.
    ASSERT_EQ(lines.size(), 2) << said;
    using Cause = JournalProblem::Cause;
    // A journal there: read only, its five rides shown, the disk said full.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("%1 %2 5 ").arg(int(Kind::ReadOnly)).arg(int(Cause::NoRoom))))
        << said;
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Na disku není místo."))) << said;
    // None yet: it cannot be made, for want of room.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("%1 ").arg(int(Kind::DiskFull)))) << said;
    EXPECT_TRUE(lines[1].contains(QStringLiteral("není místo"))) << said;
}

// Compares a piece of each sentence, mostly where the kind's own words meet those of the cause, so
// a cause that is dropped or paired with the wrong kind shows. One WriteFailed has no cause, and
// its sentence goes straight on to "Uložit".
TEST(JournalFaults, EveryProblemHasAShortMessage)
{
    JournalProblem newer(Kind::NewerSchema, "/d/journal.sqlite");
    newer.fileVersion = 5;
    newer.knownVersion = 2;
    JournalProblem damaged(Kind::Damaged, "/d/journal.sqlite");
    damaged.movedTo = "/d/journal.sqlite.damaged-2024-01-02";
    JournalProblem other(Kind::NotAJournal, "/d/journal.sqlite");
    other.movedTo = "/d/journal.sqlite.not-a-journal-2024-01-02";
    using Cause = JournalProblem::Cause;
    const struct {
        JournalProblem problem;
        const char* contains;
    } cases[] = {
        {{Kind::FolderNotWritable, "/data/k", "Not a directory", Cause::NotAFolder},
         "/data/k. V cestě ke složce stojí soubor."},
        {{Kind::FolderNotWritable, "/data/k", "unable to open database file", Cause::NoRights},
         "/data/k. Hra tam nemá právo zapisovat."},
        {{Kind::FolderNotWritable, "/data/k", "Is a directory", Cause::NotAFile}, "Na místě deníku je složka"},
        {{Kind::DiskFull, "/data/k/journal.sqlite", "database or disk is full", Cause::NoRoom}, "není místo"},
        {{Kind::WriteFailed, "/data/k/journal.sqlite", "disk I/O error", Cause::DiskError},
         "nelze zapisovat. Disk ohlásil chybu čtení nebo zápisu."},
        {{Kind::WriteFailed, "/data/k/journal.sqlite", "database is locked", Cause::Locked},
         "nelze zapisovat. Deník právě drží jiný program."},
        {{Kind::WriteFailed, "/data/k/journal.sqlite", "Parameter count mismatch"}, "nelze zapisovat. Uložit"},
        {{Kind::ReadFailed, "/data/k/journal.sqlite", "database disk image is malformed", Cause::Damaged},
         "nelze přečíst. Deník je poškozen."},
        {{Kind::ReadOnly, "/data/k", "attempt to write a readonly database", Cause::NoRights},
         "ve složce /data/k lze jen číst. Hra tam nemá právo zapisovat."},
        {{Kind::ReadOnly, "/data/k", "database or disk is full", Cause::NoRoom},
         "ve složce /data/k lze jen číst. Na disku není místo."},
        {damaged, "journal.sqlite.damaged-2024-01-02, jízdy se ukládají do nového deníku /d/journal.sqlite"},
        {other, "/d/journal.sqlite není deník jízd"},
        {newer, "verze deníku 5, tato hra zná nejvýše 2"},
        {{Kind::ExportFailed, "/x/jizdy.csv", "Permission denied", Cause::NoRights},
         "/x/jizdy.csv. Hra tam nemá právo zapisovat."},
    };
    for (const auto& c : cases) {
        const QString m = playerMessage(c.problem);
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.contains))) << m.toStdString();
        // Keeps the sentence short even with a path or two in it.
        EXPECT_LT(m.size(), 220) << m.toStdString();
        // The library's words go to the log, never into the sentence.
        if (!c.problem.detail.isEmpty()) {
            EXPECT_FALSE(m.contains(c.problem.detail)) << m.toStdString();
        }
    }
    // A problem left at its defaults means that nothing went wrong, and gives no text.
    EXPECT_TRUE(playerMessage({}).isEmpty());
}
