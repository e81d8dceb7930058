/*
 * Stores a running ride in the journal's SQLite file, one transaction for each call. The calls for
 * a ride already begun pass through writeRide() to write(), which runs a body of statements
 * between BEGIN and COMMIT; beginRide() uses write() directly. A body reports success with an
 * invalid QSqlError, and a valid one rolls the whole call back and becomes the file's problem.
 * beginRide() must come first, as the id it returns and the file's session are what later
 * statements use to find the row. After finishRide() the row no longer matches them.
 */
#include "journal/ride_writer.h"

#include <QSqlQuery>
#include <QVariant>

#include "journal/sqlite_errors.h"

namespace journal {

using namespace sqlite;

namespace {

// The words must be those the CHECK on rides.direction accepts, or the insert of the ride fails.
const char* directionCode(routes::Direction d) { return d == routes::Direction::Tam ? "tam" : "zpet"; }

// Always in UTC and in one format, so the index on started_utc puts rides in order of time by
// comparing text.
QString utcText(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

QString localText(const QDateTime& t) { return localIsoText(t, true); }

// Binds what a ride has scored so far to an UPDATE of its row.
void bindTotals(QSqlQuery& q, const RideTotals& t)
{
    // These names are shared by kKeepTotals and the UPDATE in finishRide(): a total added here
    // needs its placeholder in both.
    q.bindValue(QStringLiteral(":points"), t.points);
    q.bindValue(QStringLiteral(":penalty"), t.penalty);
    q.bindValue(QStringLiteral(":tickets"), t.tickets);
    q.bindValue(QStringLiteral(":wrong"), t.judgedWrong);
    q.bindValue(QStringLiteral(":unjudged"), t.invalidUnjudged);
    q.bindValue(QStringLiteral(":sold"), t.sold);
    q.bindValue(QStringLiteral(":soldWrong"), t.soldWrong);
    q.bindValue(QStringLiteral(":unserved"), t.unserved);
    q.bindValue(QStringLiteral(":takings"), t.takings);
    q.bindValue(QStringLiteral(":faster"), t.fasterTime ? 1 : 0);
    q.bindValue(QStringLiteral(":paused"), t.paused ? 1 : 0);
    q.bindValue(QStringLiteral(":waiting"), t.stillWaiting);
}

// Counts are overwritten, as the caller passes running totals and not differences. The two flags
// go through MAX, so they stay set once set: a stored 1 with a bound 0 remains 1.
constexpr const char* kKeepTotals =
    "UPDATE rides SET points = :points, penalty = :penalty, tickets = :tickets, judged_wrong = :wrong, "
    "invalid_unjudged = :unjudged, tickets_sold = :sold, sold_wrong = :soldWrong, unserved = :unserved, "
    "takings = :takings, faster_time = MAX(faster_time, :faster), paused = MAX(paused, :paused), "
    "still_waiting = :waiting "
    "WHERE id = :ride AND session = :session AND ending IS NULL";

// Runs a write of one ride's row: it must touch exactly that row, which
// only a ride this program began and has not yet ended has.
QSqlError execOnRunningRide(QSqlQuery& q)
{
    if (!q.exec())
        return q.lastError();
    // A statement that matches no row is no error to SQLite, so the count is what reveals a ride
    // that has ended or belongs to another session.
    return q.numRowsAffected() == 1 ? QSqlError() : notRunning();
}

} // namespace

// Only a reference is kept, so the file must outlive the writer.
RideWriter::RideWriter(JournalFile& file) : file_(file) { }

bool RideWriter::write(const std::function<QSqlError()>& body)
{
    // Nothing is written before the file is known to be sound.
    file_.settle(true);
    if (!file_.isOpen()) {
        file_.setProblem(file_.takeNews());
        return false;
    }
    QSqlQuery q(file_.database());
    // IMMEDIATE takes the write lock at once, so a file locked by another program fails here,
    // before the body has run any statement.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const QSqlError error = q.lastError();
        q.finish();
        file_.setProblem(isDamage(error) ? file_.damageFound(error) : file_.writeProblem(error));
        return false;
    }
    QSqlError error = body();
    if (!error.isValid()) {
        // COMMIT can fail as well; its error then takes the place of the body's and the
        // transaction is rolled back like any other.
        if (q.exec(QStringLiteral("COMMIT")))
            return true;
        error = q.lastError();
    }
    // The error was copied before this, since running another statement on q replaces its last
    // error.
    q.exec(QStringLiteral("ROLLBACK"));
    q.finish();
    file_.setProblem(isDamage(error) ? file_.damageFound(error) : file_.writeProblem(error));
    return false;
}

// A write to a ride this program began; nothing when the journal is closed.
bool RideWriter::writeRide(RideId ride, const std::function<QSqlError()>& body)
{
    file_.setProblem({});
    // beginRide() returns 0 when it fails, so later calls with that id end here, with false and no
    // problem set.
    if (!file_.isOpen() || ride <= 0)
        return false;
    return write(body);
}

RideId RideWriter::beginRide(const RideStart& start)
{
    file_.setProblem({});
    // A journal that could not be opened is tried again at every ride.
    if (!file_.reopen())
        return 0;
    RideId id = 0;
    // May run twice, so it asks for the database and the session each time: after damage the
    // second run goes to a different file. The id it sets counts only once write() has returned
    // true.
    const auto insert = [&] {
        QSqlQuery q(file_.database());
        q.prepare(
            QStringLiteral("INSERT INTO rides (session, started_utc, started_local, line, direction, from_station, "
                           "to_station, departure_ms, faster_time, level, relaxed, bulletin, goal) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Bound by position, so the order must follow the column list above. The totals are left
        // to their defaults of 0 and ending to NULL, which marks the ride as running.
        q.addBindValue(file_.session());
        q.addBindValue(utcText(start.startedAt));
        q.addBindValue(localText(start.startedAt));
        q.addBindValue(start.line);
        q.addBindValue(QLatin1String(directionCode(start.direction)));
        q.addBindValue(QString::fromStdString(start.from));
        q.addBindValue(QString::fromStdString(start.to));
        q.addBindValue(qint64(start.departure));
        q.addBindValue(start.fasterTime ? 1 : 0);
        q.addBindValue(QLatin1String(career::levelWord(start.terms.level)));
        q.addBindValue(start.terms.relaxed ? 1 : 0);
        q.addBindValue(QString::fromStdString(start.terms.bulletin));
        q.addBindValue(QString::fromStdString(start.terms.goal));
        if (!q.exec())
            return q.lastError();
        id = q.lastInsertId().toLongLong();
        return QSqlError();
    };
    if (write(insert))
        return id;
    // A damaged file found now was put aside: the ride goes to the new
    // journal, and the problem stays for the player to be told.
    if (file_.lastProblem().kind == JournalProblem::Kind::Damaged && file_.isOpen()) {
        // Copied before the second try, which sets a problem of its own if it fails; in that case
        // that later problem is the one left standing.
        const JournalProblem damaged = file_.lastProblem();
        if (write(insert)) {
            file_.setProblem(damaged);
            return id;
        }
    }
    return 0;
}

bool RideWriter::addStation(RideId ride, const StationVisit& visit, const std::optional<RideTotals>& totals,
                            const std::vector<JudgementRecord>& judged)
{
    // The station and the totals up to it in one transaction: after a crash
    // the ride shows what it had scored at its last station, never more.
    return writeRide(ride, [&] {
        // The next seq is found in the statement itself: with no station yet it is -1 + 1 = 0,
        // after 0 and 1 it is 2. Selecting with WHERE EXISTS instead of plain VALUES inserts no
        // row when the ride is not running, which execOnRunningRide() turns into an error.
        QSqlQuery q(file_.database());
        q.prepare(QStringLiteral(
            "INSERT INTO stations (ride_id, seq, station, timetabled_ms, actual_ms, delay_ms) "
            "SELECT :ride, (SELECT COALESCE(MAX(seq), -1) + 1 FROM stations WHERE ride_id = :ride), "
            ":station, :timetabled, :actual, :delay "
            "WHERE EXISTS (SELECT 1 FROM rides WHERE id = :ride AND session = :session AND ending IS NULL)"));
        q.bindValue(QStringLiteral(":ride"), qint64(ride));
        q.bindValue(QStringLiteral(":station"), QString::fromStdString(visit.station));
        q.bindValue(QStringLiteral(":timetabled"), qint64(visit.timetabled));
        q.bindValue(QStringLiteral(":actual"), qint64(visit.actual));
        // Negative when the train is early: 08:03 against a timetabled 08:05 stores -120000.
        q.bindValue(QStringLiteral(":delay"), qint64(visit.actual - visit.timetabled));
        q.bindValue(QStringLiteral(":session"), file_.session());
        if (const QSqlError error = execOnRunningRide(q); error.isValid())
            return error;
        if (const QSqlError error = addJudgements(ride, judged); error.isValid())
            return error;
        // Without totals the row keeps those of the last write.
        return totals ? updateTotals(ride, *totals) : QSqlError();
    });
}

bool RideWriter::keepTotals(RideId ride, const RideTotals& totals, const std::vector<JudgementRecord>& judged)
{
    return writeRide(ride, [&] {
        if (const QSqlError error = addJudgements(ride, judged); error.isValid())
            return error;
        return updateTotals(ride, totals);
    });
}

QSqlError RideWriter::addJudgements(RideId ride, const std::vector<JudgementRecord>& judged)
{
    // Prepared once and bound anew for each ticket. The seq comes from the caller, unlike that of
    // a station, which is why a repeated judgement meets its old row; SQLite counts a replacement
    // as one changed row, so the check still holds. An empty list succeeds without a write.
    QSqlQuery q(file_.database());
    // A judgement written again (a write the game thought had failed) is
    // the same row once more.
    q.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO judgements (ride_id, seq, ticket_kind, flaw, judged_right) "
        "SELECT :ride, :seq, :kind, :flaw, :right "
        "WHERE EXISTS (SELECT 1 FROM rides WHERE id = :ride AND session = :session AND ending IS NULL)"));
    for (const JudgementRecord& j : judged) {
        q.bindValue(QStringLiteral(":ride"), qint64(ride));
        q.bindValue(QStringLiteral(":seq"), j.seq);
        q.bindValue(QStringLiteral(":kind"), QString::fromStdString(j.judgement.ticketKind));
        q.bindValue(QStringLiteral(":flaw"), QString::fromStdString(j.judgement.flaw));
        q.bindValue(QStringLiteral(":right"), j.judgement.right ? 1 : 0);
        q.bindValue(QStringLiteral(":session"), file_.session());
        if (const QSqlError error = execOnRunningRide(q); error.isValid())
            return error;
    }
    return {};
}

QSqlError RideWriter::updateTotals(RideId ride, const RideTotals& totals)
{
    QSqlQuery q(file_.database());
    q.prepare(QLatin1String(kKeepTotals));
    bindTotals(q, totals);
    q.bindValue(QStringLiteral(":ride"), qint64(ride));
    q.bindValue(QStringLiteral(":session"), file_.session());
    return execOnRunningRide(q);
}

bool RideWriter::finishRide(RideId ride, const RideResult& result, const std::vector<JudgementRecord>& judged)
{
    return writeRide(ride, [&] {
        // Judgements must go in before the ending is set: their insert requires ending IS NULL and
        // would match nothing afterwards.
        if (const QSqlError error = addJudgements(ride, judged); error.isValid())
            return error;
        // Ending and totals share one UPDATE for the same reason: updateTotals() would no longer
        // find the row. A second call for the ride fails and leaves the first ending as it was.
        QSqlQuery q(file_.database());
        q.prepare(QStringLiteral(
            "UPDATE rides SET ending = :ending, points = :points, penalty = :penalty, tickets = :tickets, "
            "grade = :grade, invalid_unjudged = :unjudged, judged_wrong = :wrong, tickets_sold = :sold, "
            "sold_wrong = :soldWrong, unserved = :unserved, takings = :takings, "
            "faster_time = MAX(faster_time, :faster), paused = MAX(paused, :paused), still_waiting = :waiting, "
            "goal_outcome = :goal WHERE id = :ride AND session = :session AND ending IS NULL"));
        q.bindValue(QStringLiteral(":ending"), QLatin1String(endingCode(result.ending)));
        // A ride without a goal stores NULL, as the column's CHECK takes no other word than the
        // two codes.
        q.bindValue(QStringLiteral(":goal"),
                    result.goalMet ? QVariant(QLatin1String(goalOutcomeCode(*result.goalMet)))
                                   : QVariant(QMetaType(QMetaType::QString)));
        bindTotals(q, result.totals);
        // Grade 0, for none, becomes NULL, as does a value above 5: the column allows 1 to 5 or
        // NULL, and a refused value would lose the whole ending.
        q.bindValue(QStringLiteral(":grade"),
                    result.grade >= 1 && result.grade <= 5 ? QVariant(result.grade)
                                                           : QVariant(QMetaType(QMetaType::Int)));
        q.bindValue(QStringLiteral(":ride"), qint64(ride));
        q.bindValue(QStringLiteral(":session"), file_.session());
        return execOnRunningRide(q);
    });
}

} // namespace journal
