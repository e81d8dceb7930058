/*
 * Stores rides and the stations they reached in an SQLite file and reads them back as records,
 * pages and totals. A ride row begins with a null ending; stations and totals are accepted only
 * while it is null and the row carries this object's session. finishRide() sets the ending, or
 * another journal opening the file later marks the ride as interrupted. Changes to rides go
 * through write(), one transaction each, and lists through readRows(). Failures are kept in
 * problem_, which recording and reading calls clear first, so it has to be looked at before the
 * next call.
 */
#include "journal/journal.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "journal/schema.h"

namespace journal {

namespace {

// SQLite's primary result codes that the journal tells apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;

// Reduces an extended SQLite result code to its primary one, which is the low byte: 261, busy
// during recovery, becomes 261 & 0xff = 5. An error without a numeric code gives -1, which matches
// none of the constants above.
int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// Of SQLite's errors only these two lead to the file being put aside and replaced; a lock or a
// full disk must leave it where it is.
bool isDamage(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

QString words(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// For a statement that ran but matched no open ride of this session. SQLite reports no error then,
// so this one makes write() roll back and keep a problem.
QSqlError notRunning()
{
    return QSqlError(QStringLiteral("the ride is not running in this program"), QString(),
                     QSqlError::StatementError);
}

// The words stored in the direction column. readRide() compares with "zpet" and takes everything
// else as Tam, so a change here must be made there too.
const char* directionCode(routes::Direction d)
{
    return d == routes::Direction::Tam ? "tam" : "zpet";
}

// UTC text of one fixed shape, so that sorting started_utc as text sorts by time.
QString utcText(const QDateTime& t)
{
    return t.toUTC().toString(Qt::ISODateWithMs);
}

QString localText(const QDateTime& t)
{
    return localIsoText(t, true);
}

// Binds what a ride has scored so far to an UPDATE of its row.
void bindTotals(QSqlQuery& q, const RideTotals& t)
{
    q.bindValue(QStringLiteral(":points"), t.points);
    q.bindValue(QStringLiteral(":penalty"), t.penalty);
    q.bindValue(QStringLiteral(":tickets"), t.tickets);
    q.bindValue(QStringLiteral(":wrong"), t.judgedWrong);
    q.bindValue(QStringLiteral(":unjudged"), t.invalidUnjudged);
    q.bindValue(QStringLiteral(":faster"), t.fasterTime ? 1 : 0);
}

// MAX lets faster_time go from 0 to 1 but not back: after one update with true, a later one with
// false leaves it at 1. The other columns are overwritten, so callers pass the sums so far and not
// what was added.
constexpr const char* kKeepTotals =
    "UPDATE rides SET points = :points, penalty = :penalty, tickets = :tickets, judged_wrong = :wrong, "
    "invalid_unjudged = :unjudged, faster_time = MAX(faster_time, :faster) "
    "WHERE id = :ride AND session = :session AND ending IS NULL";

// Qt finds connections by name across the whole process, so each Journal needs a name of its own;
// atomic, so that constructors on two threads get different numbers.
std::atomic<int> connections{0};

// readRide() takes these by position, 0 to 17, so both must keep the same order, and a query using
// them must call the rides table r. The last two come from stations: how many rows the ride has,
// and the delay at its highest seq, null when it reached none.
constexpr const char* kRideColumns = R"(
    r.id, r.started_utc, r.started_local, r.line, r.direction, r.from_station, r.to_station,
    r.departure_ms, r.faster_time, r.ending, r.points, r.penalty, r.tickets, r.grade,
    r.invalid_unjudged, r.judged_wrong,
    (SELECT COUNT(*) FROM stations s WHERE s.ride_id = r.id),
    (SELECT s.delay_ms FROM stations s WHERE s.ride_id = r.id ORDER BY s.seq DESC LIMIT 1))";

RideRecord readRide(const QSqlQuery& q)
{
    RideRecord r;
    r.id = q.value(0).toLongLong();
    r.startedUtc = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    r.startedLocal = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs);
    r.line = q.value(3).toInt();
    r.direction = q.value(4).toString() == QLatin1String("zpet") ? routes::Direction::Zpet
                                                                 : routes::Direction::Tam;
    r.from = q.value(5).toString().toStdString();
    r.to = q.value(6).toString().toStdString();
    r.departure = q.value(7).toLongLong();
    r.fasterTime = q.value(8).toInt() != 0;
    // Stays without a value for a ride still open, and also for a stored code that
    // endingFromCode() does not know.
    if (!q.value(9).isNull())
        r.ending = endingFromCode(q.value(9).toString());
    r.points = q.value(10).toInt();
    r.penalty = q.value(11).toInt();
    r.tickets = q.value(12).toInt();
    r.grade = q.value(13).isNull() ? 0 : q.value(13).toInt();
    r.invalidUnjudged = q.value(14).toInt();
    r.judgedWrong = q.value(15).toInt();
    r.stationsReached = q.value(16).toInt();
    if (!q.value(17).isNull())
        r.endDelay = q.value(17).toLongLong();
    return r;
}

} // namespace

// Brings a time before or after the day into 0 up to, but not including, 24 hours. In C++ the
// remainder keeps the sign, so a day is added before the second one: -3600000 becomes 82800000,
// which is 23:00.
RideMillis timeOfDay(RideMillis ms)
{
    constexpr RideMillis kDay = 24LL * 3600 * 1000;
    return ((ms % kDay) + kDay) % kDay;
}

// Puts the departure's time of day on the start's date, in the start's UTC offset, then moves it a
// day if they lie over twelve hours apart. Started at 23:50 for 00:10, the first guess lies 23 h
// 40 min back, so a day is added and the departure is 20 minutes ahead. A start that could not be
// parsed gives an invalid time.
QDateTime departureAt(const RideRecord& ride)
{
    const QDateTime& started = ride.startedLocal;
    if (!started.isValid())
        return {};
    QDateTime at(started.date(), QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay(ride.departure))),
                 Qt::OffsetFromUTC, started.offsetFromUtc());
    // The departure is the occurrence of its time nearest to the start
    // (at most two hours ahead; tonight's when started before midnight).
    const qint64 apart = started.msecsTo(at);
    constexpr qint64 kHalfDay = 12LL * 3600 * 1000;
    if (apart < -kHalfDay)
        at = at.addDays(1);
    else if (apart > kHalfDay)
        at = at.addDays(-1);
    return at;
}

// Writes the offset from UTC after the time, so the clock the player saw can still be read after a
// change of time zone. The sign is written apart from the digits: -12600 seconds are 210 minutes,
// written -03:30. A time with a fixed offset keeps it; others are turned into local time.
QString localIsoText(const QDateTime& t, bool withMs)
{
    const QDateTime local = t.timeSpec() == Qt::OffsetFromUTC ? t : t.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(withMs ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz") : QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + QStringLiteral("%1%2:%3")
                 .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                 .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                 .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// These codes are stored in the ending column, and two also stand in SQL further down:
// 'interrupted' in markAbandonedRides() and 'shift-closed' in the best-ride queries. A changed
// code must change there as well, and rows already stored keep the old one.
const char* endingCode(RideEnding ending)
{
    switch (ending) {
    case RideEnding::ShiftClosed:
        return "shift-closed";
    case RideEnding::EndedEarly:
        return "ended-early";
    case RideEnding::ProgramClosed:
        return "program-closed";
    case RideEnding::Interrupted:
        return "interrupted";
    }
    return "interrupted";
}

// Searches by way of endingCode(), so the texts need no second table. A new ending must be added
// to this list too, or it reads back as no value.
std::optional<RideEnding> endingFromCode(const QString& code)
{
    for (RideEnding e : {RideEnding::ShiftClosed, RideEnding::EndedEarly, RideEnding::ProgramClosed,
                         RideEnding::Interrupted}) {
        if (code == QLatin1String(endingCode(e)))
            return e;
    }
    return std::nullopt;
}

// The session id is made once per object and stays through closing and reopening. It goes into
// each ride's row and into the lock file's name, which ties the two together.
Journal::Journal()
    : connection_(QStringLiteral("kolvana-journal-%1").arg(++connections)),
      session_(QUuid::createUuid().toString(QUuid::Id128))
{
}

Journal::~Journal()
{
    close();
    // Drops the member's hold on the connection first: Qt wants no QSqlDatabase object left using
    // a connection when removeDatabase() is called.
    db_ = QSqlDatabase();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::removeDatabase(connection_);
}

QString Journal::filePath() const
{
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(QLatin1String(kFileName));
}

QString Journal::sessionLockPath(const QString& session) const
{
    return QDir(folder_).filePath(QStringLiteral("%1-session-%2.lock").arg(QLatin1String(kFileName), session));
}

// The database is closed before the lock is let go, so another copy cannot find this session free
// while it can still write. Open rides get no ending here; they are left for another journal to
// mark.
void Journal::close()
{
    if (db_.isValid())
        db_.close();
    lock_.reset();
    open_ = false;
}

JournalProblem Journal::open(const QString& folder)
{
    close();
    // Kept even when opening fails, because beginRide() uses it to try again.
    folder_ = folder;
    refused_ = false;
    problem_ = openFile();
    return problem_;
}

JournalProblem Journal::openExisting(const QString& folder)
{
    close();
    folder_ = folder;
    refused_ = false;
    // SQLite would create a missing file on opening, so its existence is asked first.
    if (!QFileInfo(filePath()).isFile()) {
        problem_ = {JournalProblem::Kind::Missing, filePath()};
        return problem_;
    }
    problem_ = openFile();
    return problem_;
}

JournalProblem Journal::openInMemory()
{
    close();
    // With no folder, beginRide() has nothing to reopen and filePath() is empty. Lock file and
    // marking are left out, since no other program can see a database in memory.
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

// A returned problem does not always mean the journal is closed: after a damaged file was
// replaced, or when marking abandoned rides failed, open_ is true all the same. Callers inside
// this class therefore go by open_.
JournalProblem Journal::openFile()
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
    case Check::Ok:
        break;
    case Check::Failed:
        close();
        return problem;
    case Check::Newer:
        close();
        // Keeps beginRide() from trying this file again at each ride; opening the journal anew
        // clears it.
        refused_ = true;
        return problem;
    case Check::Damaged: {
        // The file must be closed before it is renamed: an open connection would go on using the
        // moved file, and Windows may refuse the rename.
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
    // QLockFile by default takes a lock older than 30 seconds for stale, and the game runs longer
    // than that. Zero switches the age limit off, so a lock is stale only when its holder is gone.
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
    open_ = true;
    const JournalProblem marking = markAbandonedRides();
    removeStaleLocks();
    // Only a replaced file can have set problem by this point, and it is told ahead of a failure
    // to mark rides.
    return problem ? problem : marking;
}

// Takes the file through version, integrity, settings and migration, and the first step to fail
// decides the result. Failed and Newer fill in problem, while Damaged leaves that to the caller.
// The connection may still be open on failure, so callers close it.
Journal::Check Journal::connectAndCheck(const QString& path, JournalProblem& problem)
{
    // Reopening uses the same connection again; adding one under a name already taken would make
    // Qt replace the old one.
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
        // One row "ok", or a row for every fault found.
        const bool sound = q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()
                           && q.value(0).toString() == QLatin1String("ok");
        // An error that is not damage, such as a lock held too long, must not count as a failed
        // check, or a sound file would be put aside.
        if (q.lastError().isValid() && !isDamage(q.lastError()))
            return cannotOpen(q.lastError());
        if (!sound)
            return Check::Damaged;
    }
    // An unfinished read would keep its lock on the file, which stands in the way of the change to
    // WAL.
    q.finish();

    // WAL is remembered in the file, but the other settings belong to the connection and are
    // needed at each opening. SQLite ignores foreign_keys inside a transaction, so it is set out
    // here. FULL syncs the log at each commit, so a stored station outlasts a power cut.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON",
                               "PRAGMA busy_timeout = 5000"}) {
        // Turning a new file to WAL needs it alone for a moment, and SQLite
        // does not wait for that: a second copy of the game starting at the
        // same moment waits here.
        bool done = q.exec(QLatin1String(pragma));
        // At most 250 pauses of 20 ms, 5 seconds together, besides the time SQLite itself spends.
        // An error other than busy ends the loop at once.
        for (int attempt = 0; !done && sqliteCode(q.lastError()) == kSqliteBusy && attempt < 250; ++attempt) {
            QThread::msleep(20);
            done = q.exec(QLatin1String(pragma));
        }
        if (!done) {
            if (isDamage(q.lastError()))
                return Check::Damaged;
            problem = writeProblem(q.lastError());
            // writeProblem() fills in filePath(), which is empty for a database in memory; the
            // path given here is known in both cases.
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

QString Journal::putAside(const QString& path, QString& error)
{
    // journal.sqlite.damaged-2024-05-01, then -2, -3, ... on the same day;
    // its write-ahead log goes along under the matching name.
    const QString base = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = base;
    // A log left without its database also makes a name taken, since SQLite pairs the two by name
    // and would read that log with the file moved there.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    QFile file(path);
    if (!file.rename(target)) {
        error = file.errorString();
        return {};
    }
    // Left under the old name, the log would lie beside the new journal and be taken for its own.
    // It moves only after the main file has, so a failed rename leaves the pair together.
    for (const char* side : {"-wal", "-shm"}) {
        if (QFileInfo::exists(path + QLatin1String(side)))
            QFile::rename(path + QLatin1String(side), target + QLatin1String(side));
    }
    return target;
}

// Gathers the sessions first and updates afterwards, so the SELECT is over before write() begins a
// transaction on the same connection. A session whose lock is still held belongs to a running
// copy, and its rides stay open.
JournalProblem Journal::markAbandonedRides()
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
    // write() touches problem_ only when it fails, so after the loop it holds the last failure, or
    // none if all sessions were marked.
    problem_ = {};
    for (const QString& session : abandoned) {
        write([&] {
            QSqlQuery u(db_);
            u.prepare(QStringLiteral("UPDATE rides SET ending = 'interrupted' WHERE ending IS NULL AND session = ?"));
            u.addBindValue(session);
            return u.exec() ? QSqlError() : u.lastError();
        });
    }
    return problem_;
}

// Clears away locks of programs that ended without releasing them, whether or not they left open
// rides. Taking a lock and letting it go deletes its file; one that cannot be taken is in use and
// stays.
void Journal::removeStaleLocks()
{
    const QString mine = QFileInfo(sessionLockPath(session_)).fileName();
    const QStringList locks = QDir(folder_).entryList({QStringLiteral("%1-session-*.lock").arg(QLatin1String(kFileName))},
                                                      QDir::Files);
    for (const QString& name : locks) {
        if (name == mine)
            continue;
        QLockFile probe(QDir(folder_).filePath(name));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0))
            probe.unlock(); // removes the file
    }
}

// Runs body in one transaction. An error from body or from COMMIT undoes all of it, is kept in
// problem_ and gives false. IMMEDIATE takes the write lock at the start, so waiting for another
// copy of the game happens here and not halfway through body. SQLite does not nest BEGIN, so body
// must not call write() again: addStation() uses updateTotals() for this reason, not keepTotals().
bool Journal::write(const std::function<QSqlError()>& body)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        problem_ = writeProblem(q.lastError());
        return false;
    }
    QSqlError error = body();
    if (!error.isValid()) {
        if (q.exec(QStringLiteral("COMMIT")))
            return true;
        // Taken now, because ROLLBACK runs on the same query and replaces its last error.
        error = q.lastError();
    }
    q.exec(QStringLiteral("ROLLBACK"));
    problem_ = writeProblem(error);
    return false;
}

JournalProblem Journal::writeProblem(const QSqlError& error) const
{
    const auto kind = sqliteCode(error) == kSqliteFull ? JournalProblem::Kind::DiskFull
                                                        : JournalProblem::Kind::WriteFailed;
    return {kind, filePath(), words(error)};
}

JournalProblem Journal::readProblem(const QSqlError& error) const
{
    return {JournalProblem::Kind::ReadFailed, filePath(), words(error)};
}

// Gives 0 when nothing was stored. The calls that add to a ride turn 0 down with false before they
// touch the file, so a caller may pass it on.
RideId Journal::beginRide(const RideStart& start)
{
    problem_ = {};
    if (refused_)
        return 0;
    // A journal that could not be opened is tried again at each new ride, so a folder that has
    // become writable works without a restart. Without a folder there is nothing to try.
    if (!open_) {
        if (folder_.isEmpty())
            return 0;
        problem_ = openFile();
        // Asks open_ and not problem_, since openFile() can report a replaced file and still
        // succeed. That report then stays in problem_ although the ride is stored.
        if (!open_)
            return 0;
    }
    RideId id = 0;
    const bool written = write([&] {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral(
            "INSERT INTO rides (session, started_utc, started_local, line, direction, from_station, "
            "to_station, departure_ms, faster_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(session_);
        q.addBindValue(utcText(start.startedAt));
        q.addBindValue(localText(start.startedAt));
        q.addBindValue(start.line);
        q.addBindValue(QLatin1String(directionCode(start.direction)));
        q.addBindValue(QString::fromStdString(start.from));
        q.addBindValue(QString::fromStdString(start.to));
        q.addBindValue(qint64(start.departure));
        q.addBindValue(start.fasterTime ? 1 : 0);
        if (!q.exec())
            return q.lastError();
        id = q.lastInsertId().toLongLong();
        return QSqlError();
    });
    // The id is set before COMMIT; if that fails it belongs to no row and must not be given out.
    return written ? id : 0;
}

bool Journal::addStation(RideId ride, const StationVisit& visit, const std::optional<RideTotals>& totals)
{
    problem_ = {};
    if (!open_ || ride <= 0)
        return false;
    // The station and the totals up to it in one transaction: after a crash
    // the ride shows what it had scored at its last station, never more.
    return write([&] {
        // The next seq is worked out in the same statement: without stations MAX is null, so -1 +
        // 1 gives 0, and after 2 comes 3. WHERE EXISTS keeps the row out when the ride has ended
        // or is another session's; no row is then affected, which becomes notRunning().
        QSqlQuery q(db_);
        q.prepare(QStringLiteral(
            "INSERT INTO stations (ride_id, seq, station, timetabled_ms, actual_ms, delay_ms) "
            "SELECT :ride, (SELECT COALESCE(MAX(seq), -1) + 1 FROM stations WHERE ride_id = :ride), "
            ":station, :timetabled, :actual, :delay "
            "WHERE EXISTS (SELECT 1 FROM rides WHERE id = :ride AND session = :session AND ending IS NULL)"));
        q.bindValue(QStringLiteral(":ride"), qint64(ride));
        q.bindValue(QStringLiteral(":station"), QString::fromStdString(visit.station));
        q.bindValue(QStringLiteral(":timetabled"), qint64(visit.timetabled));
        q.bindValue(QStringLiteral(":actual"), qint64(visit.actual));
        // Positive when late, negative when early: due at 36000000 and reached at 36090000 gives
        // 90000, a minute and a half.
        q.bindValue(QStringLiteral(":delay"), qint64(visit.actual - visit.timetabled));
        q.bindValue(QStringLiteral(":session"), session_);
        if (!q.exec())
            return q.lastError();
        if (q.numRowsAffected() != 1)
            return notRunning();
        return totals ? updateTotals(ride, *totals) : QSqlError();
    });
}

bool Journal::keepTotals(RideId ride, const RideTotals& totals)
{
    problem_ = {};
    if (!open_ || ride <= 0)
        return false;
    return write([&] { return updateTotals(ride, totals); });
}

// Begins no transaction of its own, so it has to be called from within write().
QSqlError Journal::updateTotals(RideId ride, const RideTotals& totals)
{
    QSqlQuery q(db_);
    q.prepare(QLatin1String(kKeepTotals));
    bindTotals(q, totals);
    q.bindValue(QStringLiteral(":ride"), qint64(ride));
    q.bindValue(QStringLiteral(":session"), session_);
    if (!q.exec())
        return q.lastError();
    // SQLite counts a matched row even when its values stay the same, so saving equal totals twice
    // is no error; 0 means the ride is not open in this session.
    return q.numRowsAffected() == 1 ? QSqlError() : notRunning();
}

// Sets the ending and the last totals in one UPDATE. As it asks for a null ending, a second call
// for the same ride matches nothing and returns false.
bool Journal::finishRide(RideId ride, const RideResult& result)
{
    problem_ = {};
    if (!open_ || ride <= 0)
        return false;
    return write([&] {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral(
            "UPDATE rides SET ending = :ending, points = :points, penalty = :penalty, tickets = :tickets, "
            "grade = :grade, invalid_unjudged = :unjudged, judged_wrong = :wrong, "
            "faster_time = MAX(faster_time, :faster) "
            "WHERE id = :ride AND session = :session AND ending IS NULL"));
        q.bindValue(QStringLiteral(":ending"), QLatin1String(endingCode(result.ending)));
        bindTotals(q, result.totals);
        // A grade outside 1 to 5 is stored as null: the average in totals() leaves it out, the
        // best-ride order puts it after 5, and readRide() gives it back as 0.
        q.bindValue(QStringLiteral(":grade"),
                    result.grade >= 1 && result.grade <= 5 ? QVariant(result.grade) : QVariant(QMetaType(QMetaType::Int)));
        q.bindValue(QStringLiteral(":ride"), qint64(ride));
        q.bindValue(QStringLiteral(":session"), session_);
        if (!q.exec())
            return q.lastError();
        return q.numRowsAffected() == 1 ? QSqlError() : notRunning();
    });
}

// One read of the journal: its rows as read() makes them, or none and the
// problem kept.
template <typename Read>
auto Journal::readRows(const QString& sql, const QVariantList& values, Read read)
    -> std::vector<decltype(read(std::declval<QSqlQuery&>()))>
{
    problem_ = {};
    std::vector<decltype(read(std::declval<QSqlQuery&>()))> out;
    if (!open_)
        return out;
    QSqlQuery q(db_);
    // Rows are taken once and in order, so Qt need not keep them all in memory.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec()) {
        problem_ = readProblem(q.lastError());
        return out;
    }
    while (q.next())
        out.push_back(read(q));
    return out;
}

// The id settles the order of rides with equal start times, so that neighbouring pages neither
// repeat nor miss one of them.
std::vector<RideRecord> Journal::rides(int limit, int offset)
{
    return readRows(QStringLiteral("SELECT %1 FROM rides r ORDER BY r.started_utc DESC, r.id DESC LIMIT ? OFFSET ?")
                        .arg(QLatin1String(kRideColumns)),
                    {limit, offset}, readRide);
}

std::optional<RideRecord> Journal::ride(RideId id)
{
    const std::vector<RideRecord> found =
        readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id = ?").arg(QLatin1String(kRideColumns)), {qint64(id)},
                 readRide);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

RidesPage Journal::ridesPage(int limit, int offset)
{
    // One read transaction: a ride another copy of the game stores in
    // between is either in both the count and the page, or in neither.
    RidesPage page;
    QSqlQuery begin(db_);
    // Both reads below use this same connection and so fall inside the transaction. A plain BEGIN
    // takes no write lock, so other copies can go on storing rides.
    const bool snapshot = open_ && begin.exec(QStringLiteral("BEGIN"));
    const std::vector<int> count = readRows(QStringLiteral("SELECT COUNT(*) FROM rides"), {},
                                            [](const QSqlQuery& q) { return q.value(0).toInt(); });
    // After a failed count rides() is not called, as it would clear the problem.
    if (!problem_ && !count.empty()) {
        page.total = count.front();
        page.rides = rides(limit, offset);
    }
    // Left open, this transaction would make the next BEGIN IMMEDIATE in write() fail.
    if (snapshot)
        begin.exec(QStringLiteral("COMMIT"));
    return page;
}

std::vector<StationRecord> Journal::stations(RideId ride)
{
    return readRows(QStringLiteral("SELECT seq, station, timetabled_ms, actual_ms, delay_ms FROM stations "
                                   "WHERE ride_id = ? ORDER BY seq"),
                    {qint64(ride)}, [](const QSqlQuery& q) {
                        return StationRecord{q.value(0).toInt(), q.value(1).toString().toStdString(),
                                             q.value(2).toLongLong(), q.value(3).toLongLong(),
                                             q.value(4).toLongLong()};
                    });
}

// TOTAL gives 0 for an empty table, where SUM would give null. AVG skips rides without a grade, so
// 1, 2 and null make 1.5; with no grades at all COALESCE turns its null into 0. Rides still open
// are counted too.
JournalTotals Journal::totals()
{
    problem_ = {};
    JournalTotals t;
    if (!open_)
        return t;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT COUNT(*), TOTAL(tickets), TOTAL(points), TOTAL(penalty), "
                               "COALESCE(AVG(grade), 0) FROM rides"))
        || !q.next()) {
        problem_ = readProblem(q.lastError());
        return t;
    }
    t.rides = q.value(0).toInt();
    t.tickets = q.value(1).toInt();
    t.points = q.value(2).toInt();
    t.penalty = q.value(3).toInt();
    t.averageGrade = q.value(4).toDouble();
    return t;
}

// Of equal points the better grade, then the one that got there first.
constexpr const char* kBestFirst = "points - penalty DESC, COALESCE(grade, 6), started_utc, id";

// Numbers the rides within each line from the best down and keeps number 1; a line without a
// closed shift is left out. 50 points with a penalty of 10 equal 45 with 5, both 40, and then the
// grade decides, a missing one counting as 6.
std::vector<RideRecord> Journal::bestRidePerLine()
{
    // Only a ride that reached its end station and closed the shift counts:
    // one ended after two stations says nothing of the line.
    return readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id IN ("
                                   " SELECT id FROM (SELECT id, ROW_NUMBER() OVER (PARTITION BY line ORDER BY %2) AS n"
                                   "  FROM rides WHERE ending = 'shift-closed') WHERE n = 1) ORDER BY r.line")
                        .arg(QLatin1String(kRideColumns), QLatin1String(kBestFirst)),
                    {}, readRide);
}

// Compares only closed shifts on the same line between the same two stations, and leaves out the
// given ride by its id. No such ride gives no value.
std::optional<RideRecord> Journal::bestEarlierRide(const RideRecord& ride)
{
    const std::vector<RideRecord> best =
        readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id IN (SELECT id FROM rides WHERE line = ? "
                                "AND from_station = ? AND to_station = ? AND ending = 'shift-closed' AND id <> ? "
                                "ORDER BY %2 LIMIT 1)")
                     .arg(QLatin1String(kRideColumns), QLatin1String(kBestFirst)),
                 {ride.line, QString::fromStdString(ride.from), QString::fromStdString(ride.to), qint64(ride.id)},
                 readRide);
    if (best.empty())
        return std::nullopt;
    return best.front();
}

std::vector<RidePoints> Journal::lastPoints(int count)
{
    // Read newest first, shown oldest first.
    const std::vector<RidePoints> newest =
        readRows(QStringLiteral("SELECT id, points, penalty FROM rides ORDER BY started_utc DESC, id DESC LIMIT ?"),
                 {count}, [](const QSqlQuery& q) {
                     return RidePoints{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()};
                 });
    // With rides 1 to 5 and a count of 3, the query yields 5, 4, 3 and the caller gets 3, 4, 5.
    return {newest.rbegin(), newest.rend()};
}

} // namespace journal
