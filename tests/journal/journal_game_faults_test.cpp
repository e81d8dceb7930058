// The journal's faults as the player meets them in the game: the game
// shows one message, plays on, and the rides kept before are intact.
#include <QDate>
#include <QDir>
#include <unistd.h>

#include "journal_support.h"
#include "played_game.h"

using namespace journal;
using namespace journal_test;

namespace {

// Two whole rides of line 4 kept in the folder by an earlier run.
void earlierRun(const QString& folder)
{
    Played earlier(folder);
    earlier.playWholeRide();
    earlier.playWholeRide();
    ASSERT_EQ(earlier.journal.rides(10).size(), 2u);
    ASSERT_TRUE(earlier.notices.empty());
}

// The rides of the earlier run, each with its six stations.
void expectEarlierRides(Journal& j)
{
    const std::vector<RideRecord> rides = j.rides(10);
    ASSERT_GE(rides.size(), 2u);
    for (std::size_t n = rides.size() - 2; n < rides.size(); ++n) {
        EXPECT_EQ(rides[n].ending, RideEnding::ShiftClosed);
        EXPECT_EQ(rides[n].totals.points, 7);
        EXPECT_EQ(j.stations(rides[n].id).size(), 6u);
    }
}

} // namespace

TEST(JournalInTheGame, DamagedFileIsPutAsideAndNamedAndTheGamePlaysOn)
{
    // Found at the start after a program left it uncleanly (the whole file
    // is checked then), else where a read or the first write of a ride
    // meets the damage, before anything is written to it.
    for (const bool leftUncleanly : {true, false}) {
        SCOPED_TRACE(leftUncleanly ? "left uncleanly" : "closed cleanly");
        QTemporaryDir dir;
        earlierRun(dir.path());
        const QString file = dir.filePath("journal.sqlite");
        {
            // Half of it lost, as a disk may lose it.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QByteArray whole = f.readAll();
            f.resize(0);
            f.seek(0);
            f.write(whole.left(whole.size() / 2));
            f.write(QByteArray(whole.size() / 2, '\x5a'));
        }
        const QByteArray damaged = fileHash(file);
        if (leftUncleanly)
            leaveALockBehind(dir.path());

        Played p(dir.path());
        if (leftUncleanly) {
            ASSERT_TRUE(p.game.messages().shown());
        } else {
            p.startLine4();
            p.play(p.clock.timeOfDay() + 60000);
            ASSERT_EQ(p.notices.size(), 1u);
        }
        const std::string message = p.notices.at(0);
        const QString aside = file + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
        EXPECT_NE(message.find(aside.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(file.toStdString() + "."), std::string::npos) << message;
        EXPECT_EQ(fileHash(aside), damaged) << "kept as it was";

        if (leftUncleanly) {
            p.playWholeRide();
        } else {
            p.play(p.clock.timeOfDay() + 30 * 60000);
        }
        EXPECT_TRUE(p.recorder.lastRide()->kept);
        EXPECT_EQ(p.journal.rides(10).size(), 1u);
        EXPECT_EQ(p.notices.size(), 1u);
    }
}

TEST(JournalInTheGame, ReadOnlyFolderIsSaidOnceTheRidesAreNotLostAndTheNextRideTriesAgain)
{
    QTemporaryDir dir;
    earlierRun(dir.path());
    const QString file = dir.filePath("journal.sqlite");
    const QByteArray before = fileHash(file);
    // Nothing can be written in the folder: its rights taken away, and as
    // root, who keeps every right, the write-ahead log's name taken by a
    // folder, so the journal cannot write beside its file either.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner);
    if (geteuid() == 0) {
        ASSERT_TRUE(QDir(dir.path()).mkdir("journal.sqlite-wal"));
    }

    Played p(dir.path());
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.game.messages().text().filled(), p.notices[0]);
    // The folder named as a folder, and why.
    EXPECT_EQ(p.notices[0].rfind(QStringLiteral("Deník jízd ve složce %1 lze jen číst. Hra tam nemá právo zapisovat.")
                                     .arg(dir.path())
                                     .toStdString(),
                                 0),
              0u)
        << p.notices[0];
    // The rides kept before are there to be read.
    EXPECT_TRUE(p.journal.readOnly());
    expectEarlierRides(p.journal);
    p.playWholeRide();
    p.playWholeRide();
    EXPECT_EQ(p.game.score().rides(), 2) << "the game plays on";
    EXPECT_FALSE(p.recorder.lastRide()->kept);
    EXPECT_EQ(p.notices.size(), 1u) << "said once";
    EXPECT_EQ(fileHash(file), before);

    // The folder writable again: the next ride is kept beside the earlier.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QDir(dir.path()).rmdir("journal.sqlite-wal");
    p.playWholeRide();
    EXPECT_TRUE(p.recorder.lastRide()->kept);
    EXPECT_EQ(p.journal.rides(10).size(), 3u);
    expectEarlierRides(p.journal);
}

TEST(JournalInTheGame, FullDiskIsSaidOnceAndTheEarlierRidesAreIntact)
{
    QTemporaryDir dir;
    earlierRun(dir.path());

    Played p(dir.path());
    {
        // The disk is full: the file cannot grow past its present pages.
        QSqlQuery q(QSqlDatabase::database(p.journal.connectionName()));
        const int pages = scalar(q, "PRAGMA page_count").toInt();
        scalar(q, QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    }
    for (int ride = 0; ride < 40 && p.notices.empty(); ++ride)
        p.playWholeRide();
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_NE(p.notices[0].find("není místo"), std::string::npos) << p.notices[0];
    EXPECT_FALSE(p.recorder.lastRide()->kept);
    // The game plays on, the player not told again.
    const int rides = p.game.score().rides();
    p.playWholeRide();
    EXPECT_EQ(p.game.score().rides(), rides + 1);
    EXPECT_EQ(p.notices.size(), 1u);

    Journal reader;
    ASSERT_FALSE(reader.open(dir.path()));
    QSqlQuery q(QSqlDatabase::database(reader.connectionName()));
    EXPECT_EQ(scalar(q, "PRAGMA integrity_check").toString(), "ok");
    expectEarlierRides(reader);
}
