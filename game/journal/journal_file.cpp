#include "journal/journal_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "journal/schema.h"
#include "journal/sqlite_errors.h"

namespace journal {

using namespace sqlite;

namespace {
std::atomic<int> connections {0};
} // namespace

JournalFile::JournalFile()
    : connection_(QStringLiteral("kolvana-journal-%1").arg(++connections)),
      session_(QUuid::createUuid().toString(QUuid::Id128))
{ }

JournalFile::~JournalFile()
{
    close();
    db_ = QSqlDatabase();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::removeDatabase(connection_);
}

QString JournalFile::filePath() const
{
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(QLatin1String(kFileName));
}

QString JournalFile::sessionLockPath(const QString& session) const
{
    return QDir(folder_).filePath(QStringLiteral("%1-session-%2.lock").arg(QLatin1String(kFileName), session));
}

void JournalFile::close()
{
    if (db_.isValid())
        db_.close();
    lock_.reset();
    open_ = false;
}

JournalProblem JournalFile::open(const QString& folder)
{
    close();
    folder_ = folder;
    refused_ = false;
    problem_ = openFile();
    return problem_;
}

JournalProblem JournalFile::openExisting(const QString& folder)
{
    close();
    folder_ = folder;
    refused_ = false;
    if (!QFileInfo(filePath()).isFile()) {
        problem_ = {JournalProblem::Kind::Missing, filePath()};
        return problem_;
    }
    problem_ = openFile();
    return problem_;
}

JournalProblem JournalFile::openInMemory()
{
    close();
    folder_.clear();
    refused_ = false;
    problem_ = {};
    if (connectAndCheck(QStringLiteral(":memory:"), problem_) != Check::Ok) {
        close();
        return problem_;
    }
    open_ = true;
    return problem_;
}

JournalProblem JournalFile::openFile()
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder_).toStdString()), ec);
    if (ec || !QFileInfo(folder_).isDir()) {
        return {JournalProblem::Kind::FolderNotWritable, folder_,
                ec ? QString::fromLocal8Bit(ec.message().c_str()) : QStringLiteral("not a folder")};
    }

    const QString path = filePath();
    JournalProblem problem;
    switch (connectAndCheck(path, problem)) {
        case Check::Ok: break;
        case Check::Failed: close(); return problem;
        case Check::Newer:
            close();
            refused_ = true;
            return problem;
        case Check::Damaged: {
            close();
            QString error;
            const QString movedTo = putAside(path, error);
            if (movedTo.isEmpty())
                return {JournalProblem::Kind::FolderNotWritable, folder_, error};
            JournalProblem again;
            if (connectAndCheck(path, again) != Check::Ok) {
                close();
                return again;
            }
            problem = {JournalProblem::Kind::Damaged, path};
            problem.movedTo = movedTo;
            break;
        }
    }

    // This program's rides are marked by a lock file held while it runs, so
    // another copy of the game tells its running rides from abandoned ones.
    lock_ = std::make_unique<QLockFile>(sessionLockPath(session_));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
    open_ = true;
    const JournalProblem marking = markAbandonedRides();
    removeStaleLocks();
    return problem ? problem : marking;
}

JournalFile::Check JournalFile::connectAndCheck(const QString& path, JournalProblem& problem)
{
    if (!db_.isValid())
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path);
    // Qt's own busy timeout is 5 s too; said here so it stays so.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    const auto cannotOpen = [&](const QSqlError& error) {
        problem = {JournalProblem::Kind::FolderNotWritable, path, words(error)};
        return Check::Failed;
    };
    if (!db_.open())
        return cannotOpen(db_.lastError());

    QSqlQuery q(db_);
    // The version first, before anything is written: a newer file is left
    // as it is. Read with the tables in one statement, so that another copy
    // of the game setting up a new file at this moment is seen either
    // before or after, never half-way.
    if (!q.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), "
                               "(SELECT COUNT(*) FROM sqlite_master)"))
        || !q.next())
        return isDamage(q.lastError()) ? Check::Damaged : cannotOpen(q.lastError());
    const int version = q.value(0).toInt();
    const int tables = q.value(1).toInt();
    q.finish();
    if (version > schema::kLatestVersion) {
        problem = {JournalProblem::Kind::NewerSchema, path};
        problem.fileVersion = version;
        problem.knownVersion = schema::kLatestVersion;
        return Check::Newer;
    }
    if (version == 0) {
        // A file without a version is either new and empty or not ours.
        if (tables != 0)
            return Check::Damaged;
    } else {
        // One row "ok", or a row for every fault found. The quick check reads
        // every page but leaves out matching each index with its table, so a
        // start stays quick however many rides the journal keeps.
        const bool sound =
            q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() && q.value(0).toString() == QLatin1String("ok");
        if (q.lastError().isValid() && !isDamage(q.lastError()))
            return cannotOpen(q.lastError());
        if (!sound)
            return Check::Damaged;
    }
    q.finish();

    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON",
                               "PRAGMA busy_timeout = 5000"}) {
        // Turning a new file to WAL needs it alone for a moment, and SQLite
        // does not wait for that: a second copy of the game starting at the
        // same moment waits here.
        bool done = q.exec(QLatin1String(pragma));
        for (int attempt = 0; !done && sqliteCode(q.lastError()) == kSqliteBusy && attempt < 250; ++attempt) {
            QThread::msleep(20);
            done = q.exec(QLatin1String(pragma));
        }
        if (!done) {
            if (isDamage(q.lastError()))
                return Check::Damaged;
            problem = writeProblem(q.lastError());
            problem.path = path;
            return Check::Failed;
        }
    }
    q.finish();

    const QSqlError migrated = schema::migrate(db_, version);
    if (migrated.isValid()) {
        if (isDamage(migrated))
            return Check::Damaged;
        problem = writeProblem(migrated);
        return Check::Failed;
    }
    return Check::Ok;
}

QString JournalFile::putAside(const QString& path, QString& error)
{
    // journal.sqlite.damaged-2024-05-01, then -2, -3, ... on the same day;
    // its write-ahead log goes along under the matching name.
    const QString base = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    QFile file(path);
    if (!file.rename(target)) {
        error = file.errorString();
        return {};
    }
    for (const char* side : {"-wal", "-shm"}) {
        if (QFileInfo::exists(path + QLatin1String(side)))
            QFile::rename(path + QLatin1String(side), target + QLatin1String(side));
    }
    return target;
}

JournalProblem JournalFile::markAbandonedRides()
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT DISTINCT session FROM rides WHERE ending IS NULL")))
        return readProblem(q.lastError());
    QStringList abandoned;
    while (q.next()) {
        const QString session = q.value(0).toString();
        if (session == session_)
            continue;
        // Its lock can be taken only when the program that held it is gone.
        QLockFile probe(sessionLockPath(session));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0)) {
            abandoned << session;
            probe.unlock();
        }
    }
    q.finish();
    problem_ = {};
    for (const QString& session : abandoned) {
        // One statement: SQLite makes it a transaction of its own.
        QSqlQuery u(db_);
        u.prepare(QStringLiteral("UPDATE rides SET ending = 'interrupted' WHERE ending IS NULL AND session = ?"));
        u.addBindValue(session);
        if (!u.exec())
            problem_ = writeProblem(u.lastError());
    }
    return problem_;
}

void JournalFile::removeStaleLocks()
{
    const QString mine = QFileInfo(sessionLockPath(session_)).fileName();
    const QStringList locks =
        QDir(folder_).entryList({QStringLiteral("%1-session-*.lock").arg(QLatin1String(kFileName))}, QDir::Files);
    for (const QString& name : locks) {
        if (name == mine)
            continue;
        QLockFile probe(QDir(folder_).filePath(name));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0))
            probe.unlock(); // removes the file
    }
}

JournalProblem JournalFile::writeProblem(const QSqlError& error) const
{
    const auto kind =
        sqliteCode(error) == kSqliteFull ? JournalProblem::Kind::DiskFull : JournalProblem::Kind::WriteFailed;
    return {kind, filePath(), words(error)};
}

JournalProblem JournalFile::readProblem(const QSqlError& error) const
{
    return {JournalProblem::Kind::ReadFailed, filePath(), words(error)};
}

bool JournalFile::reopen()
{
    if (open_)
        return true;
    if (refused_ || folder_.isEmpty())
        return false;
    problem_ = openFile();
    return open_;
}

} // namespace journal
