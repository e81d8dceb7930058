#include "journal/journal_reader.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace journal {

namespace {

constexpr const char* kRideColumns = R"(
    r.id, r.started_utc, r.started_local, r.line, r.direction, r.from_station, r.to_station,
    r.departure_ms, r.faster_time, r.ending, r.points, r.penalty, r.tickets, r.grade,
    r.invalid_unjudged, r.judged_wrong, r.tickets_sold, r.sold_wrong, r.unserved, r.takings,
    (SELECT COUNT(*) FROM stations s WHERE s.ride_id = r.id),
    (SELECT s.delay_ms FROM stations s WHERE s.ride_id = r.id ORDER BY s.seq DESC LIMIT 1),
    r.paused, r.still_waiting)";

RideRecord readRide(const QSqlQuery& q)
{
    RideRecord r;
    r.id = q.value(0).toLongLong();
    r.startedUtc = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    r.startedLocal = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs);
    r.line = q.value(3).toInt();
    r.direction = q.value(4).toString() == QLatin1String("zpet") ? routes::Direction::Zpet : routes::Direction::Tam;
    r.from = q.value(5).toString().toStdString();
    r.to = q.value(6).toString().toStdString();
    r.departure = q.value(7).toLongLong();
    r.totals.fasterTime = q.value(8).toInt() != 0;
    if (!q.value(9).isNull())
        r.ending = endingFromCode(q.value(9).toString());
    r.totals.points = q.value(10).toInt();
    r.totals.penalty = q.value(11).toInt();
    r.totals.tickets = q.value(12).toInt();
    r.grade = q.value(13).isNull() ? 0 : q.value(13).toInt();
    r.totals.invalidUnjudged = q.value(14).toInt();
    r.totals.judgedWrong = q.value(15).toInt();
    r.totals.sold = q.value(16).toInt();
    r.totals.soldWrong = q.value(17).toInt();
    r.totals.unserved = q.value(18).toInt();
    r.totals.takings = q.value(19).toInt();
    r.stationsReached = q.value(20).toInt();
    if (!q.value(21).isNull())
        r.endDelay = q.value(21).toLongLong();
    r.totals.paused = q.value(22).toInt() != 0;
    r.totals.stillWaiting = q.value(23).toInt();
    return r;
}

} // namespace

JournalReader::JournalReader(JournalFile& file) : file_(file) { }

// One read of the journal: its rows as read() makes them, or none and the
// problem kept.
template <typename Read>
auto JournalReader::readRows(const QString& sql, const QVariantList& values, Read read)
    -> std::vector<decltype(read(std::declval<QSqlQuery&>()))>
{
    file_.setProblem({});
    std::vector<decltype(read(std::declval<QSqlQuery&>()))> out;
    if (!file_.isOpen())
        return out;
    QSqlQuery q(file_.database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec()) {
        file_.setProblem(file_.readProblem(q.lastError()));
        return out;
    }
    while (q.next())
        out.push_back(read(q));
    return out;
}

std::vector<RideRecord> JournalReader::rides(int limit, int offset)
{
    return readRows(QStringLiteral("SELECT %1 FROM rides r ORDER BY r.started_utc DESC, r.id DESC LIMIT ? OFFSET ?")
                        .arg(QLatin1String(kRideColumns)),
                    {limit, offset}, readRide);
}

std::optional<RideRecord> JournalReader::ride(RideId id)
{
    const std::vector<RideRecord> found =
        readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id = ?").arg(QLatin1String(kRideColumns)), {qint64(id)},
                 readRide);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

RidesPage JournalReader::ridesPage(int limit, int offset)
{
    // One read transaction: a ride another copy of the game stores in
    // between is either in both the count and the page, or in neither.
    RidesPage page;
    QSqlQuery begin(file_.database());
    const bool snapshot = file_.isOpen() && begin.exec(QStringLiteral("BEGIN"));
    const std::vector<int> count = readRows(QStringLiteral("SELECT COUNT(*) FROM rides"), {},
                                            [](const QSqlQuery& q) { return q.value(0).toInt(); });
    if (!file_.lastProblem() && !count.empty()) {
        page.total = count.front();
        page.rides = rides(limit, offset);
    }
    if (snapshot)
        begin.exec(QStringLiteral("COMMIT"));
    return page;
}

std::vector<StationRecord> JournalReader::stations(RideId ride)
{
    return readRows(QStringLiteral("SELECT seq, station, timetabled_ms, actual_ms, delay_ms FROM stations "
                                   "WHERE ride_id = ? ORDER BY seq"),
                    {qint64(ride)}, [](const QSqlQuery& q) {
                        return StationRecord {q.value(0).toInt(), q.value(1).toString().toStdString(),
                                              q.value(2).toLongLong(), q.value(3).toLongLong(),
                                              q.value(4).toLongLong()};
                    });
}

JournalTotals JournalReader::totals()
{
    file_.setProblem({});
    JournalTotals t;
    if (!file_.isOpen())
        return t;
    QSqlQuery q(file_.database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*), TOTAL(tickets), TOTAL(points), TOTAL(penalty), "
                               "COALESCE(AVG(grade), 0), TOTAL(tickets_sold), TOTAL(takings) FROM rides"))
        || !q.next()) {
        file_.setProblem(file_.readProblem(q.lastError()));
        return t;
    }
    t.rides = q.value(0).toInt();
    t.tickets = q.value(1).toInt();
    t.points = q.value(2).toInt();
    t.penalty = q.value(3).toInt();
    t.averageGrade = q.value(4).toDouble();
    t.sold = q.value(5).toInt();
    t.takings = q.value(6).toInt();
    return t;
}

// Of equal points the better grade, then the one that got there first.
constexpr const char* kBestFirst = "points - penalty DESC, COALESCE(grade, 6), started_utc, id";

std::vector<RideRecord> JournalReader::bestRidePerLine()
{
    // Only a ride that reached its end station and closed the shift counts:
    // one ended after two stations says nothing of the line. Each line's
    // best is the first entry of the line in the index rides_best.
    return readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id IN ("
                                   " SELECT (SELECT id FROM rides b WHERE b.line = l.line AND b.ending = 'shift-closed'"
                                   "  ORDER BY %2 LIMIT 1)"
                                   " FROM (SELECT DISTINCT line FROM rides WHERE ending = 'shift-closed') l)"
                                   " ORDER BY r.line")
                        .arg(QLatin1String(kRideColumns), QLatin1String(kBestFirst)),
                    {}, readRide);
}

std::optional<RideRecord> JournalReader::bestEarlierRide(const RideRecord& ride)
{
    const std::vector<RideRecord> best = readRows(
        QStringLiteral("SELECT %1 FROM rides r WHERE r.id IN (SELECT id FROM rides WHERE line = ? "
                       "AND from_station = ? AND to_station = ? AND ending = 'shift-closed' AND id <> ? "
                       "ORDER BY %2 LIMIT 1)")
            .arg(QLatin1String(kRideColumns), QLatin1String(kBestFirst)),
        {ride.line, QString::fromStdString(ride.from), QString::fromStdString(ride.to), qint64(ride.id)}, readRide);
    if (best.empty())
        return std::nullopt;
    return best.front();
}

std::vector<RidePoints> JournalReader::lastPoints(int count)
{
    // Read newest first, shown oldest first.
    const std::vector<RidePoints> newest =
        readRows(QStringLiteral("SELECT id, points, penalty FROM rides ORDER BY started_utc DESC, id DESC LIMIT ?"),
                 {count}, [](const QSqlQuery& q) {
                     return RidePoints {q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()};
                 });
    return {newest.rbegin(), newest.rend()};
}

} // namespace journal
