/*
 * Builds what the journal tests share: ride starts at fixed UTC times, raw SQL access to a journal
 * file, an abandoned lock file and a hash of a file. onFile hands its callback a query on a
 * separate connection, and scalar reads one value through such a query.
 */
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "journal/journal.h"

namespace journal_test {

inline journal::RideStart rideStart(int line, const QDateTime& at, std::string from = "Liberec",
                                    std::string to = "Frýdlant v Čechách")
{
    journal::RideStart s;
    s.startedAt = at;
    s.line = line;
    s.from = std::move(from);
    s.to = std::move(to);
    // 7:12 as milliseconds of the day: 25200000 + 720000 = 25920000.
    s.departure = 7 * 3600000 + 12 * 60000;
    return s;
}

inline QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC);
}

// Runs SQL on a connection of its own to the file, apart from any Journal.
inline void onFile(const QString& file, const std::function<void(QSqlQuery&)>& work)
{
    const QString name = QStringLiteral("test-raw");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        work(q);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

inline QVariant scalar(QSqlQuery& q, const QString& sql)
{
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
}

// A program that used the journal in the folder is gone without closing
// it: its lock file stays behind, held by nobody.
inline void leaveALockBehind(const QString& folder)
{
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(QDir(folder).filePath("journal.sqlite-session-gone.lock"));
        lock.tryLock(0);
        // _exit runs no destructor, so the QLockFile never removes its file.
        _exit(0);
    }
    int status = 0;
    // Reaping the child makes sure its process is gone before the test goes on.
    waitpid(child, &status, 0);
    ASSERT_TRUE(QFileInfo::exists(QDir(folder).filePath("journal.sqlite-session-gone.lock")));
}

inline QByteArray fileHash(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, which no 32-byte digest equals.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace journal_test
