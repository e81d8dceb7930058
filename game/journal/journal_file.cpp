#include "journal/journal_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlQuery>
#include <QSet>
#include <QStorageInfo>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "journal/journal_log.h"
#include "journal/schema.h"
#include "journal/whole_check.h"
#include "journal/sqlite_errors.h"

namespace journal {

using namespace sqlite;

namespace {
std::atomic<int> connections {0};

// Less room than a few pages of the journal.
bool diskIsFull(const QString& folder)
{
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() < 64 * 1024;
}
} // namespace

JournalFile::JournalFile()
    : connection_(QStringLiteral("kolvana-journal-%1").arg(++connections)),
      session_(QUuid::createUuid().toString(QUuid::Id128))
{ }

JournalFile::~JournalFile()
{
    check_.reset(); // stopped, not waited for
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
    check_.reset();
    if (db_.isValid())
        db_.close();
    lock_.reset();
    open_ = false;
    readOnly_ = false;
    readOnlyProblem_ = {};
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
    if (connectAndCheck(QStringLiteral(":memory:"), problem_, Access::Write, false) != Check::Ok) {
        close();
        return problem_;
    }
    open_ = true;
    return problem_;
}

bool JournalFile::leftUncleanly() const
{
    // A program that closes the journal removes its lock; one that is gone
    // without closing it leaves the lock behind, free to be taken.
    const QStringList locks =
        QDir(folder_).entryList({QStringLiteral("%1-session-*.lock").arg(QLatin1String(kFileName))}, QDir::Files);
    for (const QString& name : locks) {
        QLockFile probe(QDir(folder_).filePath(name));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0)) {
            // Taken and let go, which removes it; its program's rides are
            // still found unfinished and marked once the file is open.
            probe.unlock();
            return true;
        }
    }
    return false;
}

JournalProblem JournalFile::openFile()
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder_).toStdString()), ec);
    if (ec || !QFileInfo(folder_).isDir()) {
        const QString why = ec ? QString::fromLocal8Bit(ec.message().c_str()) : QStringLiteral("not a folder");
        qCWarning(journalLog, "cannot make the folder %s: %s", qPrintable(folder_), qPrintable(why));
        return {JournalProblem::Kind::FolderNotWritable, folder_, why,
                ec ? causeOfErrno(ec.value()) : JournalProblem::Cause::NotAFolder};
    }

    const QString path = filePath();
    // A check that a program ending stopped is begun again at the next start.
    const QString unchecked = path + QStringLiteral("-unchecked");
    const bool whole = QFileInfo(path).isFile() && (leftUncleanly() || QFileInfo::exists(unchecked));
    if (whole)
        QFile(unchecked).open(QIODevice::WriteOnly);
    JournalProblem problem;
    switch (connectAndCheck(path, problem, Access::Write, whole)) {
        case Check::Ok: break;
        case Check::Failed:
            close();
            // A journal that cannot be written here can still be read.
            if (QFileInfo(path).isFile())
                return openForReading(path, problem);
            return problem;
        case Check::Newer:
            close();
            refused_ = true;
            return problem;
        case Check::Damaged:
        case Check::NotAJournal: {
            const bool ours = problem.kind != JournalProblem::Kind::NotAJournal;
            close();
            QString error;
            const QString movedTo =
                putAside(path, ours ? QStringLiteral("damaged") : QStringLiteral("not-a-journal"), error);
            if (movedTo.isEmpty()) {
                qCWarning(journalLog, "cannot put %s aside: %s", qPrintable(path), qPrintable(error));
                return {JournalProblem::Kind::FolderNotWritable, folder_, error, JournalProblem::Cause::NoRights};
            }
            JournalProblem again;
            if (connectAndCheck(path, again, Access::Write, false) != Check::Ok) {
                close();
                return again;
            }
            problem = {ours ? JournalProblem::Kind::Damaged : JournalProblem::Kind::NotAJournal, path};
            problem.movedTo = movedTo;
            QFile::remove(unchecked);
            break;
        }
    }

    // This program's rides are marked by a lock file held while it runs, so
    // another copy of the game tells its running rides from abandoned ones.
    lock_ = std::make_unique<QLockFile>(sessionLockPath(session_));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
    open_ = true;
    if (whole && !problem && !checkedNow_) {
        // The rides of the program that is gone are marked once the file is
        // found sound: marking them is a write.
        check_ = std::make_unique<WholeCheck>(path);
        return {};
    }
    if (whole)
        QFile::remove(unchecked); // checked here, before it was brought up to date
    const JournalProblem marking = markAbandonedRides();
    removeStaleLocks();
    return problem ? problem : marking;
}

JournalProblem JournalFile::settle(bool wait)
{
    if (!check_)
        return {};
    const std::optional<WholeCheck::Verdict> verdict = check_->verdict(wait);
    if (!verdict)
        return {};
    check_.reset();
    QFile::remove(filePath() + QStringLiteral("-unchecked"));
    if (!verdict->sound) {
        news_ = damageFound(verdict->detail);
        return news_;
    }
    news_ = markAbandonedRides();
    removeStaleLocks();
    return news_;
}

JournalProblem JournalFile::openForReading(const QString& path, const JournalProblem& why)
{
    JournalProblem problem;
    Check read = connectAndCheck(path, problem, Access::Read, false);
    if (read == Check::Failed) {
        close();
        // Not even the write-ahead log beside it can be opened: the file as
        // it lies, which is all a cleanly closed journal keeps.
        read = connectAndCheck(path, problem, Access::AsItLies, false);
    }
    // A file with nothing in it yet (just made, the disk then full) has no
    // rides to read.
    if (read == Check::Ok && version_ == 0)
        read = Check::Failed;
    if (read != Check::Ok) {
        // Damaged, newer or empty, it is left as it is where nothing can be
        // written; what stopped the writing is said.
        close();
        if (read == Check::Newer) {
            refused_ = true;
            return problem;
        }
        return why.kind == JournalProblem::Kind::DiskFull
            ? why
            : JournalProblem {JournalProblem::Kind::FolderNotWritable, folder_, why.detail, why.cause};
    }
    open_ = true;
    readOnly_ = true;
    JournalProblem cause = why;
    if (cause.cause == JournalProblem::Cause::Unknown && !QFileInfo(folder_).isWritable())
        cause.cause = JournalProblem::Cause::NoRights;
    readOnlyProblem_ = {JournalProblem::Kind::ReadOnly, folder_, why.detail, cause.cause};
    return readOnlyProblem_;
}

JournalFile::Check JournalFile::connectAndCheck(const QString& path, JournalProblem& problem, Access access, bool whole)
{
    if (!db_.isValid())
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    // Qt's own busy timeout is 5 s too; said here so it stays so.
    switch (access) {
        case Access::Write:
            db_.setDatabaseName(path);
            db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            break;
        case Access::Read:
            db_.setDatabaseName(path);
            db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY"));
            break;
        case Access::AsItLies:
            db_.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)
                                + QStringLiteral("?immutable=1"));
            db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            break;
    }
    const auto cannotOpen = [&](const QSqlError& error) {
        qCWarning(journalLog, "cannot open %s: %s", qPrintable(path), qPrintable(words(error)));
        const auto kind =
            sqliteCode(error) == kSqliteFull ? JournalProblem::Kind::DiskFull : JournalProblem::Kind::FolderNotWritable;
        JournalProblem::Cause cause =
            QFileInfo(path).exists() && !QFileInfo(path).isFile() ? JournalProblem::Cause::NotAFile : causeOf(error);
        // SQLite says a full disk is a disk error where it cannot make the
        // write-ahead log's shared memory: the disk says it is full.
        if (cause == JournalProblem::Cause::DiskError && diskIsFull(folder_))
            cause = JournalProblem::Cause::NoRoom;
        problem = {kind, kind == JournalProblem::Kind::DiskFull ? path : folder_, words(error), cause};
        return Check::Failed;
    };
    if (!db_.open())
        return cannotOpen(db_.lastError());

    QSqlQuery q(db_);
    q.setForwardOnly(true);
    QSqlError error;
    const Check layout = checkLayout(q, path, problem, error);
    if (layout == Check::Failed)
        return cannotOpen(error);
    if (layout != Check::Ok)
        return layout;
    // The whole file checked here only where it is to be brought up to
    // date (a write); otherwise on a thread of its own, see openFile.
    checkedNow_ = false;
    if (whole && version_ != 0 && version_ < schema::kLatestVersion) {
        // One row "ok", or a row for every fault found. The quick check reads
        // every page but leaves out matching each index with its table.
        const bool sound =
            q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() && q.value(0).toString() == QLatin1String("ok");
        if (q.lastError().isValid() && !isDamage(q.lastError()))
            return cannotOpen(q.lastError());
        if (!sound) {
            qCWarning(journalLog, "%s failed its check: %s", qPrintable(path), qPrintable(q.value(0).toString()));
            return Check::Damaged;
        }
        checkedNow_ = true;
    }
    q.finish();
    if (access != Access::Write)
        return Check::Ok;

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
            return cannotOpen(q.lastError());
        }
    }
    // SQLite answers a journal mode it could not set with the one it has.
    if (path != QLatin1String(":memory:") && q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()
        && q.value(0).toString() != QLatin1String("wal")) {
        problem = {JournalProblem::Kind::FolderNotWritable, folder_, QStringLiteral("no write-ahead log"),
                   JournalProblem::Cause::NoRights};
        return Check::Failed;
    }
    q.finish();

    const QSqlError migrated = schema::migrate(db_, version_);
    if (migrated.isValid()) {
        if (isDamage(migrated))
            return Check::Damaged;
        return cannotOpen(migrated);
    }
    version_ = schema::kLatestVersion;
    return Check::Ok;
}

JournalFile::Check JournalFile::checkLayout(QSqlQuery& q, const QString& path, JournalProblem& problem,
                                            QSqlError& error)
{
    // The mark, the version and the layout first, before anything is
    // written: a newer file or another program's is left as it is. Read in
    // one transaction, so that another copy of the game setting up a new
    // file at this moment is seen either before or after, never half-way.
    // It costs the same however many rides the file keeps.
    if (!q.exec(QStringLiteral("BEGIN"))) {
        error = q.lastError();
        return isDamage(error) ? Check::Damaged : Check::Failed;
    }
    const auto failed = [&] {
        error = q.lastError();
        q.finish();
        q.exec(QStringLiteral("ROLLBACK"));
        if (!isDamage(error))
            return Check::Failed;
        qCWarning(journalLog, "%s is damaged: %s", qPrintable(path), qPrintable(words(error)));
        return Check::Damaged;
    };
    if (!q.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), "
                               "(SELECT application_id FROM pragma_application_id), "
                               "(SELECT COUNT(*) FROM sqlite_master)"))
        || !q.next())
        return failed();
    version_ = q.value(0).toInt();
    const int mark = q.value(1).toInt();
    const int entries = q.value(2).toInt();
    q.finish();
    QSet<QString> tables, columns, triggers;
    if (version_ != 0) {
        if (!q.exec(QStringLiteral("SELECT m.type, m.name, p.name FROM sqlite_master m "
                                   "LEFT JOIN pragma_table_info(m.name) p WHERE m.type IN ('table', 'trigger')")))
            return failed();
        while (q.next()) {
            const QString name = q.value(1).toString();
            if (q.value(0).toString() == QLatin1String("trigger")) {
                triggers << name;
            } else {
                tables << name;
                columns << name + QLatin1Char('.') + q.value(2).toString();
            }
        }
        if (q.lastError().isValid())
            return failed();
    }
    q.finish();
    q.exec(QStringLiteral("COMMIT"));

    // A file without a version is either new and empty or not ours; a
    // file with a version and another mark is another program's.
    if ((version_ == 0 && entries != 0) || (version_ != 0 && mark != schema::kApplicationId)) {
        qCWarning(journalLog, "%s is not a ride journal (application id %d, version %d)", qPrintable(path), mark,
                  version_);
        problem = {JournalProblem::Kind::NotAJournal, path};
        return Check::NotAJournal;
    }
    if (version_ > schema::kLatestVersion) {
        problem = {JournalProblem::Kind::NewerSchema, path};
        problem.fileVersion = version_;
        problem.knownVersion = schema::kLatestVersion;
        return Check::Newer;
    }
    if (version_ != 0) {
        if (const QString wrong = schema::mismatch(tables, columns, triggers, version_); !wrong.isEmpty()) {
            qCWarning(journalLog, "%s is not laid out as version %d: %s", qPrintable(path), version_,
                      qPrintable(wrong));
            return Check::Damaged;
        }
    }
    return Check::Ok;
}

QString JournalFile::putAside(const QString& path, const QString& suffix, QString& error)
{
    // journal.sqlite.damaged-2024-05-01, then -2, -3, ... on the same day;
    // its write-ahead log goes along under the matching name.
    const QString base =
        path + QLatin1Char('.') + suffix + QLatin1Char('-') + QDate::currentDate().toString(Qt::ISODate);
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
    if (!q.exec(QStringLiteral("SELECT DISTINCT session FROM rides WHERE ending IS NULL"))) {
        const QSqlError error = q.lastError();
        q.finish();
        return isDamage(error) ? damageFound(error) : readProblem(error);
    }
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

JournalProblem JournalFile::damageFound(const QSqlError& error) { return damageFound(words(error)); }

JournalProblem JournalFile::damageFound(const QString& detail)
{
    qCWarning(journalLog, "%s is damaged: %s", qPrintable(filePath()), qPrintable(detail));
    if (readOnly_ || folder_.isEmpty() || !open_)
        return {JournalProblem::Kind::ReadFailed, filePath(), detail, JournalProblem::Cause::Damaged};
    // Put aside as a damaged file found at the start is, and a new
    // journal started.
    const QString path = filePath();
    close();
    QString why;
    const QString movedTo = putAside(path, QStringLiteral("damaged"), why);
    if (movedTo.isEmpty()) {
        qCWarning(journalLog, "cannot put %s aside: %s", qPrintable(path), qPrintable(why));
        return {JournalProblem::Kind::FolderNotWritable, folder_, why, JournalProblem::Cause::NoRights};
    }
    const JournalProblem opened = openFile();
    if (!open_ || readOnly_)
        return opened;
    JournalProblem damaged {JournalProblem::Kind::Damaged, path};
    damaged.movedTo = movedTo;
    return damaged;
}

JournalProblem JournalFile::writeProblem(const QSqlError& error) const
{
    qCWarning(journalLog, "cannot write %s: %s", qPrintable(filePath()), qPrintable(words(error)));
    const auto kind =
        sqliteCode(error) == kSqliteFull ? JournalProblem::Kind::DiskFull : JournalProblem::Kind::WriteFailed;
    return {kind, filePath(), words(error), causeOf(error)};
}

JournalProblem JournalFile::readProblem(const QSqlError& error) const
{
    qCWarning(journalLog, "cannot read %s: %s", qPrintable(filePath()), qPrintable(words(error)));
    return {JournalProblem::Kind::ReadFailed, filePath(), words(error), causeOf(error)};
}

bool JournalFile::reopen()
{
    if (open_ && !readOnly_)
        return true;
    if (refused_ || folder_.isEmpty())
        return false;
    // Read only until now: tried for writing again, the rides shown meanwhile.
    close();
    problem_ = openFile();
    return open_ && !readOnly_;
}

} // namespace journal
