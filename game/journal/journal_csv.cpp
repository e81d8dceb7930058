#include "journal/journal_csv.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace journal {

namespace {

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
    const long long minutes = timeOfDay(ms) / 60000;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString number(long long n) { return QString::number(n); }

} // namespace

QByteArray ridesCsv(const std::vector<RideRecord>& rides)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = QStringLiteral("id,started_utc,started_local,line,direction,from,to,departure,ending,points,penalty,"
                                 "tickets,grade,stations_reached,end_delay_s,faster_time,invalid_unjudged,judged_wrong,"
                                 "tickets_sold,sold_wrong,unserved,takings_czk,paused,still_waiting")
        + crlf;
    for (const RideRecord& r : rides) {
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
        };
        out += row.join(QLatin1Char(',')) + crlf;
    }
    return out.toUtf8();
}

JournalProblem exportCsv(Journal& journal, const QString& file)
{
    std::vector<RideRecord> rides = journal.rides(std::numeric_limits<int>::max());
    if (journal.lastProblem())
        return journal.lastProblem();
    std::reverse(rides.begin(), rides.end());
    if (file == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(ridesCsv(rides)) < 0 || !out.flush())
            return {JournalProblem::Kind::ExportFailed, QStringLiteral("-"), out.errorString()};
        return {};
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(ridesCsv(rides)) < 0 || !out.commit())
        return {JournalProblem::Kind::ExportFailed, file, out.errorString()};
    return {};
}

} // namespace journal
