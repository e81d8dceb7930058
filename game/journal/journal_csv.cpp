/*
 * Turns rides into CSV text and exports the journal to a file, or to standard output when the name
 * is "-". csvHeader() and csvRow() share one fixed order of 29 columns. exportCsv() opens the
 * target and hands it to writeRides(), which takes the rides from the journal one at a time, while
 * ridesCsv() builds the same text in memory from a list. Failures come back as a JournalProblem,
 * which tests true when there is one.
 */
#include "journal/journal_csv.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>

#include "journal/journal_log.h"

namespace journal {

namespace {

// Quotes a text only where a comma, quote or line break would split its cell, doubling the quotes
// inside: Ves "U lesa", dolni becomes "Ves ""U lesa"", dolni".
QString field(const QString& text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString field(const std::string& text) { return field(QString::fromStdString(text)); }

// A time on the ride clock as the timetable shows it.
QString clockText(RideMillis ms)
{
    // Seconds are dropped, not rounded: 9:05:59 is 545 whole minutes and gives 09:05.
    const long long minutes = timeOfDay(ms) / 60000;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Digits without group separators whatever the locale, so a number needs no quoting.
QString number(long long n) { return QString::number(n); }

} // namespace

// A column added or moved here must be added or moved in csvRow() too, along with the 29 and the
// index 8 of its unreadable row.
QByteArray csvHeader()
{
    return QByteArrayLiteral(
        "id,started_utc,started_local,line,direction,from,to,departure,ending,points,penalty,"
        "tickets,grade,stations_reached,end_delay_s,faster_time,invalid_unjudged,judged_wrong,"
        "tickets_sold,sold_wrong,unserved,takings_czk,paused,still_waiting,level,relaxed,bulletin,goal,"
        "goal_outcome\r\n");
}

QByteArray csvRow(const RideRecord& r)
{
    if (r.unreadable != Unreadable::None) {
        // Its number and that it cannot be read; no figure that is not true.
        QStringList row(29);
        // Cells 0 and 8 are id and ending; the other 27 stay empty, so the row still lines up with
        // the header.
        row[0] = number(r.id);
        row[8] = QStringLiteral("unreadable");
        return (row.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    }
    // What is not known stays an empty cell instead of a 0 that would read as a figure: no ending,
    // a grade of 0, no end delay, no goal outcome. The delay is cut to whole seconds, so 1999 ms
    // gives 1. Only the stations, bulletin and goal go through field(), being free text.
    const QStringList row = {
        number(r.id),
        r.startedUtc.toString(Qt::ISODate),
        localIsoText(r.startedLocal),
        number(r.line),
        r.direction == routes::Direction::Tam ? QStringLiteral("tam") : QStringLiteral("zpet"),
        field(r.from),
        field(r.to),
        clockText(r.departure),
        r.ending ? QLatin1String(endingCode(*r.ending)) : QString(),
        number(r.totals.points),
        number(r.totals.penalty),
        number(r.totals.tickets),
        r.grade ? number(r.grade) : QString(),
        number(r.stationsReached),
        r.endDelay ? number(*r.endDelay / 1000) : QString(),
        number(r.totals.fasterTime ? 1 : 0),
        number(r.totals.invalidUnjudged),
        number(r.totals.judgedWrong),
        number(r.totals.sold),
        number(r.totals.soldWrong),
        number(r.totals.unserved),
        number(r.totals.takings),
        number(r.totals.paused ? 1 : 0),
        number(r.totals.stillWaiting),
        QLatin1String(career::levelWord(r.terms.level)),
        number(r.terms.relaxed ? 1 : 0),
        field(r.terms.bulletin),
        field(r.terms.goal),
        r.goalMet ? QLatin1String(goalOutcomeCode(*r.goalMet)) : QString(),
    };
    return (row.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray ridesCsv(const std::vector<RideRecord>& rides)
{
    QByteArray out = csvHeader();
    for (const RideRecord& r : rides)
        out += csvRow(r);
    return out;
}

namespace {

// The rides written as they are read, row by row, so that a journal of
// any size costs the memory of one ride.
JournalProblem writeRides(Journal& journal, QIODevice& out, const QString& name)
{
    // Builds the problem from the device's own error. Only a file device tells what kind it was;
    // for another the cause keeps its default.
    const auto failed = [&] {
        qCWarning(journalLog, "cannot write %s: %s", qPrintable(name), qPrintable(out.errorString()));
        JournalProblem p {JournalProblem::Kind::ExportFailed, name, out.errorString()};
        if (const auto* file = qobject_cast<QFileDevice*>(&out)) {
            if (file->error() == QFileDevice::PermissionsError || file->error() == QFileDevice::OpenError)
                p.cause = JournalProblem::Cause::NoRights;
            else if (file->error() == QFileDevice::ResourceError || file->error() == QFileDevice::WriteError)
                p.cause = errno == ENOSPC ? JournalProblem::Cause::NoRoom : JournalProblem::Cause::DiskError;
        }
        return p;
    };
    if (out.write(csvHeader()) < 0)
        return failed();
    // Kept apart from the result of eachRide() to tell a failed write from a failed read.
    bool written = true;
    const bool read = journal.eachRide([&](const RideRecord& r) {
        // An unreadable ride is logged and still gets its row, so the export goes on and no ride
        // drops out unnoticed.
        if (r.unreadable != Unreadable::None)
            qCWarning(journalLog, "ride %lld cannot be read: a value in it the game does not write",
                      static_cast<long long>(r.id));
        written = out.write(csvRow(r)) >= 0;
        return written;
    });
    // Asked before read: the callback returns false after a failed write, and that must be
    // reported as the device's problem, not the journal's.
    if (!written)
        return failed();
    if (!read)
        return journal.lastProblem();
    return {};
}

} // namespace

JournalProblem exportCsv(Journal& journal, const QString& file)
{
    if (file == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return {JournalProblem::Kind::ExportFailed, QStringLiteral("-"), out.errorString()};
        if (JournalProblem p = writeRides(journal, out, file))
            return p;
        // Output is buffered, so a full disk behind a redirected stream may show only here.
        if (!out.flush())
            return {JournalProblem::Kind::ExportFailed, QStringLiteral("-"), out.errorString(),
                    JournalProblem::Cause::DiskError};
        return {};
    }
    // QSaveFile writes to a temporary file and puts it in the target's place at commit(), so an
    // earlier export under that name stays whole until the new one is complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(journalLog, "cannot write %s: %s", qPrintable(file), qPrintable(out.errorString()));
        return {JournalProblem::Kind::ExportFailed, file, out.errorString(),
                out.error() == QFileDevice::PermissionsError ? JournalProblem::Cause::NoRights : causeOfErrno(errno)};
    }
    if (JournalProblem p = writeRides(journal, out, file)) {
        // Drops the half-written rows; the target stays as it was.
        out.cancelWriting();
        return p;
    }
    // Errors that show only as the last data is written or the file is renamed surface here, so
    // success is not reported before it.
    if (!out.commit())
        return {JournalProblem::Kind::ExportFailed, file, out.errorString(), causeOfErrno(errno)};
    return {};
}

} // namespace journal
