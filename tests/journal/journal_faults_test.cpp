/*
 * Puts the journal into trouble on real files in temporary folders and checks what it does:
 * damaged and foreign files, a newer version, a folder that can't be made, a full disk. Each test
 * prepares the folder first, with writeFile, writeRides or onFile, then opens a Journal on it and
 * looks at the JournalProblem it returns. After that come the files left on disk and whether rides
 * can still be kept. The last test checks the messages the player reads for such problems.
 */
#include <QDate>
#include <QDir>
#include <QSqlError>

#include "journal/schema.h"
#include "journal_support.h"

using namespace journal;
using namespace journal_test;

namespace {

using Kind = JournalProblem::Kind;

// Replaces what the file held; the bytes are on disk when it returns, as the QFile closes on
// leaving.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be read gives the same empty result as an empty one, so compare it with
// content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A closed journal with a few finished rides of fifteen stations each.
void writeRides(const QString& folder, int count)
{
    Journal j;
    ASSERT_FALSE(j.open(folder));
    // Quick to fill; the file is the same.
    QSqlQuery(QSqlDatabase::database(j.connectionName())).exec("PRAGMA synchronous = OFF");
    // Lines run from 1 to 10 and days from 1 to 28, so that any count gives valid dates.
    for (int n = 0; n < count; ++n) {
        const RideId id = j.beginRide(rideStart(1 + n % 10, at(1 + n % 28, 8)));
        for (int s = 0; s < 15; ++s)
            j.addStation(id, {"Stanice " + std::to_string(s), s * 60000, s * 61000});
        j.finishRide(id, {RideEnding::ShiftClosed, {3, 1, 4}, 2});
    }
}

} // namespace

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
    // An id above 0 shows that the new journal really takes rides, not only that it is open.
    EXPECT_GT(first.beginRide(rideStart(1, at(1, 1))), 0);
    const QString message = playerMessage(p);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(today))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();

    // A real journal cut short, damaged the same day: the name takes a counter.
    QTemporaryDir other;
    // Three hundred rides make the file large enough that half of it is a real loss of pages.
    writeRides(other.path(), 300);
    const QByteArray whole = readFile(other.filePath("journal.sqlite"));
    ASSERT_GT(whole.size(), 100000);
    first.open(other.path()); // let go of the first folder's file
    // The cut file still begins with a proper SQLite header, so the damage can't be told from its
    // first bytes as with the garbage above.
    writeFile(file, whole.left(whole.size() / 2));
    Journal second;
    p = second.open(dir.path());
    EXPECT_EQ(p.kind, Kind::Damaged);
    // The first file of the day has no number, the second takes -2, and the earlier one must not
    // be overwritten.
    EXPECT_EQ(p.movedTo, today + "-2");
    EXPECT_EQ(readFile(today + "-2").size(), whole.size() / 2);
    EXPECT_EQ(readFile(today), garbage);
    EXPECT_TRUE(second.rides(10).empty());
}

TEST(JournalFaults, FileOfAnotherProgramIsPutAside)
{
    QTemporaryDir dir;
    // A sound database, but with no table of the journal; it counts as damaged all the same.
    onFile(dir.filePath("journal.sqlite"), [](QSqlQuery& q) { ASSERT_TRUE(q.exec("CREATE TABLE notes (t TEXT)")); });
    Journal j;
    EXPECT_EQ(j.open(dir.path()).kind, Kind::Damaged);
    EXPECT_TRUE(j.isOpen());
}

TEST(JournalFaults, NewerFileIsNeitherReadNorWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("journal.sqlite");
    writeRides(dir.path(), 3);
    // Makes the file look like one from a later game: an unknown column and a version above the
    // latest known.
    onFile(file, [](QSqlQuery& q) {
        ASSERT_TRUE(q.exec("ALTER TABLE rides ADD COLUMN weather TEXT"));
        ASSERT_TRUE(q.exec("PRAGMA user_version = 9"));
    });
    // Taken before the open, so that a single changed byte would show at the end.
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
    // With no open journal a new ride gets id 0, writes return false and reads come back empty.
    EXPECT_EQ(j.beginRide(rideStart(1, at(1, 1))), 0);
    EXPECT_FALSE(j.addStation(1, {"X", 0, 0}));
    EXPECT_FALSE(j.finishRide(1, {}));
    EXPECT_EQ(fileHash(file), before);
    EXPECT_FALSE(QFile::exists(file + "-wal"));
    // Nothing was put aside either.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.damaged-*"}, QDir::Files).size(), 0);
}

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
    EXPECT_FALSE(p.detail.isEmpty());
    EXPECT_FALSE(j.isOpen());
    EXPECT_TRUE(playerMessage(p).startsWith(QStringLiteral("Deník jízd nelze uložit do složky ")))
        << playerMessage(p).toStdString();

    // beginRide tries the open again by itself; while the folder still can't be made it returns 0
    // and lastProblem says why.
    EXPECT_EQ(j.beginRide(rideStart(1, at(1, 1))), 0);
    EXPECT_EQ(j.lastProblem().kind, Kind::FolderNotWritable);
    EXPECT_FALSE(j.addStation(0, {"X", 0, 0}));

    // The player makes room: the next ride is kept.
    ASSERT_TRUE(QFile::remove(blocker));
    // No second call to open is needed, and the success clears lastProblem.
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
    // The same kind as for a folder that can't be made, although here the folder itself is fine.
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
    // Three finished rides go in before the limit, to be looked for after the failure.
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
        // The limit equals the present size and holds for this connection only, so the reader
        // opened later is not bound by it.
        scalar(q, QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    }
    JournalProblem failure;
    // Free room in the present pages still takes some writes, so rides are added until one fails.
    // The count only keeps the loop from running for ever if none does.
    for (int n = 0; n < 500 && !failure; ++n) {
        const RideId id = j.beginRide(rideStart(2, at(2, 1)));
        if (id == 0) {
            failure = j.lastProblem();
            break;
        }
        for (int s = 0; s < 15; ++s) {
            // Long names use up the room quickly. The break leaves only the inner loop; the outer
            // one ends because failure is now set.
            if (!j.addStation(id, {std::string(200, 'x') + std::to_string(s), 0, 0})) {
                failure = j.lastProblem();
                break;
            }
        }
    }
    EXPECT_EQ(failure.kind, Kind::DiskFull) << failure.detail.toStdString();
    EXPECT_FALSE(playerMessage(failure).isEmpty());

    // A second journal on the same folder sees what reached the file, not what the first one holds
    // in memory.
    Journal reader;
    ASSERT_FALSE(reader.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(reader.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA integrity_check").toString(), "ok");
    for (RideId id : kept) {
        // The failed write must not have cost the earlier rides their station or their ending.
        EXPECT_EQ(reader.stations(id).size(), 1u);
        EXPECT_EQ(scalar(q, QStringLiteral("SELECT ending FROM rides WHERE id = %1").arg(id)).toString(),
                  "shift-closed");
    }
}

TEST(JournalFaults, EveryProblemHasAShortMessage)
{
    JournalProblem newer(Kind::NewerSchema, "/d/journal.sqlite");
    // The two versions are set by hand because the message names both; the damaged one likewise
    // needs the new name of its file.
    newer.fileVersion = 5;
    newer.knownVersion = 2;
    JournalProblem damaged(Kind::Damaged, "/d/journal.sqlite");
    damaged.movedTo = "/d/journal.sqlite.damaged-2024-01-02";
    const struct {
        JournalProblem problem;
        const char* contains;
    } cases[] = {
        {{Kind::FolderNotWritable, "/data/k", "Not a directory"}, "/data/k: Not a directory"},
        {{Kind::DiskFull, "/data/k/journal.sqlite"}, "není místo"},
        {{Kind::WriteFailed, "/data/k/journal.sqlite", "disk I/O error"}, "nelze zapisovat: disk I/O error"},
        {{Kind::ReadFailed, "/data/k/journal.sqlite"}, "nelze přečíst"},
        {damaged, "journal.sqlite.damaged-2024-01-02, jízdy se ukládají do nového deníku /d/journal.sqlite"},
        {newer, "verze deníku 5, tato hra zná nejvýše 2"},
        {{Kind::ExportFailed, "/x/jizdy.csv", "Permission denied"}, "/x/jizdy.csv: Permission denied"},
    };
    for (const auto& c : cases) {
        const QString m = playerMessage(c.problem);
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.contains))) << m.toStdString();
        // Keeps a message short enough to read at a glance, paths and details included.
        EXPECT_LT(m.size(), 220) << m.toStdString();
    }
    // No problem, no message.
    EXPECT_TRUE(playerMessage({}).isEmpty());
}
