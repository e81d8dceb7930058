#include "journal/journal_reader.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "core/clock.h"
#include "career/record.h"
#include "journal/sqlite_errors.h"

namespace journal {

using sqlite::isDamage;

namespace {

constexpr const char* kRideColumns = R"(
    r.id, r.started_utc, r.started_local, r.line, r.direction, r.from_station, r.to_station,
    r.departure_ms, r.faster_time, r.ending, r.points, r.penalty, r.tickets, r.grade,
    r.invalid_unjudged, r.judged_wrong, r.tickets_sold, r.sold_wrong, r.unserved, r.takings,
    (SELECT COUNT(*) FROM stations s WHERE s.ride_id = r.id),
    (SELECT s.delay_ms FROM stations s WHERE s.ride_id = r.id ORDER BY s.seq DESC LIMIT 1),
    r.paused, r.still_waiting,
    (SELECT s.actual_ms FROM stations s WHERE s.ride_id = r.id ORDER BY s.seq DESC LIMIT 1),
    %1)";

// The ride's terms; a file read at a version before they came has none.
constexpr const char* kTermsColumns = "r.level, r.relaxed, r.bulletin, r.goal, r.goal_outcome";
constexpr const char* kNoTerms = "'custom', 0, '', '', NULL";

// What a row holds where it holds what the game writes: a whole number
// in its range, a known word, a date of the years the game can run in.
struct Reading {
    const QSqlQuery& q;
    Unreadable why = Unreadable::None;

    long long whole(int column, long long low, long long high, Unreadable bad)
    {
        const QVariant v = q.value(column);
        bool ok = v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
        if (!ok && v.typeId() == QMetaType::QString) // a number typed as text
            v.toString().toLongLong(&ok);
        const long long n = ok ? v.toLongLong() : 0;
        if (!ok || n < low || n > high) {
            refuse(bad);
            return 0;
        }
        return n;
    }
    int count(int column)
    {
        return static_cast<int>(whole(column, 0, std::numeric_limits<int>::max(), Unreadable::Count));
    }
    QDateTime date(int column)
    {
        const QDateTime t = QDateTime::fromString(q.value(column).toString(), Qt::ISODateWithMs);
        if (!t.isValid() || t.toUTC().date().year() < 1970 || t.toUTC().date().year() > 9999)
            refuse(Unreadable::Date);
        return t;
    }
    void refuse(Unreadable bad)
    {
        if (why == Unreadable::None)
            why = bad;
    }
};

// Times on the ride clock a ride can reach: from a day before its day
// (the computer's clock set back) to the end of the day after.
constexpr long long kEarliest = -core::kDayMs;
constexpr long long kLatest = 2 * core::kDayMs;

RideRecord readRide(const QSqlQuery& q)
{
    Reading in {q};
    RideRecord r;
    r.id = q.value(0).toLongLong();
    r.startedUtc = in.date(1);
    r.startedLocal = in.date(2);
    r.line = static_cast<int>(in.whole(3, 1, routes::kRouteCount, Unreadable::Word));
    const QString direction = q.value(4).toString();
    if (direction != QLatin1String("tam") && direction != QLatin1String("zpet"))
        in.refuse(Unreadable::Word);
    r.direction = direction == QLatin1String("zpet") ? routes::Direction::Zpet : routes::Direction::Tam;
    r.from = q.value(5).toString().toStdString();
    r.to = q.value(6).toString().toStdString();
    r.departure = in.whole(7, 0, core::kDayMs - 1, Unreadable::Time);
    r.totals.fasterTime = in.whole(8, 0, 1, Unreadable::Word) != 0;
    if (!q.value(9).isNull()) {
        r.ending = endingFromCode(q.value(9).toString());
        if (!r.ending)
            in.refuse(Unreadable::Word);
    }
    r.totals.points = in.count(10);
    r.totals.penalty = in.count(11);
    r.totals.tickets = in.count(12);
    r.grade = q.value(13).isNull() ? 0 : static_cast<int>(in.whole(13, 1, 5, Unreadable::Word));
    r.totals.invalidUnjudged = in.count(14);
    r.totals.judgedWrong = in.count(15);
    r.totals.sold = in.count(16);
    r.totals.soldWrong = in.count(17);
    r.totals.unserved = in.count(18);
    r.totals.takings = in.count(19);
    r.stationsReached = q.value(20).toInt();
    if (!q.value(21).isNull())
        r.endDelay = in.whole(21, kEarliest - kLatest, kLatest - kEarliest, Unreadable::Time);
    r.totals.paused = in.whole(22, 0, 1, Unreadable::Word) != 0;
    r.totals.stillWaiting = in.count(23);
    // When the train was at its last station: the ride clock counts on over
    // every midnight the computer's clock was set past, so any whole number
    // is one the game may have written; another is not known.
    if (const QVariant last = q.value(24); last.typeId() == QMetaType::LongLong || last.typeId() == QMetaType::Int)
        r.endActual = last.toLongLong();
    if (const auto level = career::levelFromWord(q.value(25).toString().toStdString()))
        r.terms.level = *level;
    else
        in.refuse(Unreadable::Word);
    r.terms.relaxed = in.whole(26, 0, 1, Unreadable::Word) != 0;
    r.terms.bulletin = q.value(27).toString().toStdString();
    r.terms.goal = q.value(28).toString().toStdString();
    if (!q.value(29).isNull()) {
        r.goalMet = goalOutcomeFromCode(q.value(29).toString());
        if (!r.goalMet)
            in.refuse(Unreadable::Word);
    }
    if (in.why != Unreadable::None) {
        // Nothing of it is shown but its number and why.
        RideRecord refused;
        refused.id = r.id;
        refused.unreadable = in.why;
        return refused;
    }
    return r;
}

StationRecord readStation(const QSqlQuery& q)
{
    Reading in {q};
    StationRecord s;
    s.seq = q.value(0).toInt();
    s.station = q.value(1).toString().toStdString();
    s.timetabled = in.whole(2, kEarliest, kLatest, Unreadable::Time);
    s.actual = in.whole(3, kEarliest, kLatest, Unreadable::Time);
    s.delay = in.whole(4, kEarliest - kLatest, kLatest - kEarliest, Unreadable::Time);
    if (in.why != Unreadable::None) {
        StationRecord refused;
        refused.seq = s.seq;
        refused.unreadable = in.why;
        return refused;
    }
    return s;
}

// A judgement as the game writes it: a ticket kind's code of letters and
// digits, a flaw the game knows, right or not.
JudgementRecord readJudgement(const QSqlQuery& q)
{
    Reading in {q};
    JudgementRecord j;
    j.ride = q.value(0).toLongLong();
    j.seq = q.value(1).toInt();
    const QVariant kindValue = q.value(2);
    const QString kind = kindValue.toString();
    const bool code = kindValue.typeId() == QMetaType::QString && !kind.isEmpty() && kind.size() <= 8
        && std::all_of(kind.begin(), kind.end(),
                       [](QChar c) { return c.isDigit() || (c.isLetter() && c.unicode() < 128); });
    if (!code)
        in.refuse(Unreadable::Word);
    j.judgement.ticketKind = kind.toStdString();
    j.judgement.flaw = q.value(3).toString().toStdString();
    if (!career::knownFlaw(j.judgement.flaw))
        in.refuse(Unreadable::Word);
    j.judgement.right = in.whole(4, 0, 1, Unreadable::Word) != 0;
    if (in.why != Unreadable::None) {
        JudgementRecord refused;
        refused.ride = j.ride;
        refused.seq = j.seq;
        refused.unreadable = in.why;
        return refused;
    }
    return j;
}

} // namespace

QString JournalReader::rideColumns() const
{
    return QLatin1String(kRideColumns)
        .arg(QLatin1String(file_.version() >= 7 || file_.version() == 0 ? kTermsColumns : kNoTerms));
}

// Only a reference is kept, so the JournalFile must outlive the reader; Journal declares its file
// first for that order.
JournalReader::JournalReader(JournalFile& file) : file_(file) { }

// One read of the journal: its rows as read() makes them, or none and the
// problem kept.
template <typename Read>
auto JournalReader::readRows(const QString& sql, const QVariantList& values, Read read)
    -> std::vector<decltype(read(std::declval<QSqlQuery&>()))>
{
    file_.settle(false);
    file_.setProblem({});
    std::vector<decltype(read(std::declval<QSqlQuery&>()))> out;
    if (!file_.isOpen())
        return out;
    QSqlQuery q(file_.database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    const auto failed = [&] {
        const QSqlError error = q.lastError();
        q.finish();
        file_.setProblem(isDamage(error) ? file_.damageFound(error) : file_.readProblem(error));
        out.clear();
        return out;
    };
    if (!q.exec())
        return failed();
    while (q.next())
        out.push_back(read(q));
    if (q.lastError().isValid())
        return failed();
    return out;
}

std::vector<RideRecord> JournalReader::rides(int limit, int offset)
{
    return readRows(QStringLiteral("SELECT %1 FROM rides r ORDER BY r.started_utc DESC, r.id DESC LIMIT ? OFFSET ?")
                        .arg(rideColumns()),
                    {limit, offset}, readRide);
}

std::optional<RideRecord> JournalReader::ride(RideId id)
{
    const std::vector<RideRecord> found =
        readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id = ?").arg(rideColumns()), {qint64(id)}, readRide);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

RidesPage JournalReader::ridesPage(int limit, int offset)
{
    // One read transaction: a ride another copy of the game stores in
    // between is in the count, the totals and the page, or in none of them.
    RidesPage page;
    QSqlQuery begin(file_.database());
    const bool snapshot = file_.isOpen() && begin.exec(QStringLiteral("BEGIN"));
    page.totals = totals();
    if (!file_.lastProblem()) {
        page.total = page.totals.rides;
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
                    {qint64(ride)}, readStation);
}

JournalTotals JournalReader::totals()
{
    // Kept in one row with every write of a ride; a file read only at an
    // older version counts its rides.
    const QString sql = file_.version() >= 5
        ? QStringLiteral("SELECT rides, tickets, points, penalty, CASE WHEN graded > 0 THEN grades * 1.0 / graded "
                         "ELSE 0 END, tickets_sold, takings FROM ride_totals")
        : QStringLiteral("SELECT COUNT(*), TOTAL(tickets), TOTAL(points), TOTAL(penalty), COALESCE(AVG(grade), 0), "
                         "TOTAL(tickets_sold), TOTAL(takings) FROM rides");
    const std::vector<JournalTotals> read = readRows(sql, {}, [](const QSqlQuery& q) {
        JournalTotals t;
        t.rides = q.value(0).toInt();
        t.tickets = q.value(1).toInt();
        t.points = q.value(2).toInt();
        t.penalty = q.value(3).toInt();
        t.averageGrade = q.value(4).toDouble();
        t.sold = q.value(5).toInt();
        t.takings = q.value(6).toInt();
        return t;
    });
    return read.empty() ? JournalTotals {} : read.front();
}

std::vector<GradeAtTerms> JournalReader::gradesByTerms()
{
    if (file_.version() < 7)
        return {};
    std::vector<GradeAtTerms> read =
        readRows(QStringLiteral("SELECT level, relaxed, COUNT(grade), AVG(grade) FROM rides "
                                "WHERE typeof(grade) = 'integer' AND grade BETWEEN 1 AND 5 GROUP BY level, relaxed"),
                 {}, [](const QSqlQuery& q) {
                     GradeAtTerms g;
                     const auto level = career::levelFromWord(q.value(0).toString().toStdString());
                     // A level the game does not know is not one to compare with.
                     g.graded = level && (q.value(1).toInt() == 0 || q.value(1).toInt() == 1) ? q.value(2).toInt() : 0;
                     g.terms.level = level.value_or(career::Level::Custom);
                     g.terms.relaxed = q.value(1).toInt() == 1;
                     g.averageGrade = q.value(3).toDouble();
                     return g;
                 });
    read.erase(std::remove_if(read.begin(), read.end(), [](const GradeAtTerms& g) { return g.graded == 0; }),
               read.end());
    std::sort(read.begin(), read.end(), [](const GradeAtTerms& a, const GradeAtTerms& b) {
        return std::pair(a.terms.level, a.terms.relaxed) < std::pair(b.terms.level, b.terms.relaxed);
    });
    return read;
}

bool JournalReader::eachRide(const std::function<bool(const RideRecord&)>& take)
{
    file_.setProblem({});
    if (!file_.isOpen())
        return false;
    // Row by row: the rides are never all in memory at once.
    QSqlQuery q(file_.database());
    q.setForwardOnly(true);
    // A damaged file is not put aside from here: half of it may be
    // written out already.
    if (!q.exec(QStringLiteral("SELECT %1 FROM rides r ORDER BY r.started_utc, r.id").arg(rideColumns()))
        || !q.isActive()) {
        file_.setProblem(file_.readProblem(q.lastError()));
        return false;
    }
    while (q.next()) {
        if (!take(readRide(q)))
            return false;
    }
    if (q.lastError().isValid()) {
        file_.setProblem(file_.readProblem(q.lastError()));
        return false;
    }
    return true;
}

// Of equal points the better grade, then the one that got there first.
constexpr const char* kBestFirst = "points - penalty DESC, COALESCE(grade, 6), started_utc, id";

std::vector<RideRecord> JournalReader::bestRidePerLine()
{
    // Only a ride that reached its end station and closed the shift counts:
    // one ended after two stations says nothing of the line. Rides compare
    // only at one level and with the same hurry: each line's best at each,
    // the first entry of the line in the index rides_best that has them.
    const QString terms = file_.version() >= 7 ? QStringLiteral("level, relaxed") : QStringLiteral("'custom', 0");
    const QString same =
        file_.version() >= 7 ? QStringLiteral(" AND b.level = l.level AND b.relaxed = l.relaxed") : QString();
    std::vector<RideRecord> best =
        readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id IN ("
                                " SELECT (SELECT id FROM rides b WHERE b.line = l.line AND b.ending = 'shift-closed'%3"
                                "  ORDER BY %2 LIMIT 1)"
                                " FROM (SELECT DISTINCT line, %4 FROM rides WHERE ending = 'shift-closed') l)")
                     .arg(rideColumns(), QLatin1String(kBestFirst), same, terms),
                 {}, readRide);
    // A best ride that cannot be read is not shown as one.
    best.erase(
        std::remove_if(best.begin(), best.end(), [](const RideRecord& r) { return r.unreadable != Unreadable::None; }),
        best.end());
    std::sort(best.begin(), best.end(), [](const RideRecord& a, const RideRecord& b) {
        return std::tuple(a.line, a.terms.level, a.terms.relaxed) < std::tuple(b.line, b.terms.level, b.terms.relaxed);
    });
    return best;
}

std::optional<RideRecord> JournalReader::bestRide(const RideRecord& like, RideId besides)
{
    const bool terms = file_.version() >= 7;
    QVariantList values = {like.line, QString::fromStdString(like.from), QString::fromStdString(like.to),
                           qint64(besides)};
    if (terms)
        values << QString::fromLatin1(career::levelWord(like.terms.level)) << (like.terms.relaxed ? 1 : 0);
    else if (like.terms.level != career::Level::Custom || like.terms.relaxed)
        return std::nullopt;
    const std::vector<RideRecord> best =
        readRows(QStringLiteral("SELECT %1 FROM rides r WHERE r.id IN (SELECT id FROM rides WHERE line = ? "
                                "AND from_station = ? AND to_station = ? AND ending = 'shift-closed' AND id <> ?%3 "
                                "ORDER BY %2 LIMIT 1)")
                     .arg(rideColumns(), QLatin1String(kBestFirst),
                          terms ? QStringLiteral(" AND level = ? AND relaxed = ?") : QString()),
                 values, readRide);
    if (best.empty() || best.front().unreadable != Unreadable::None)
        return std::nullopt;
    return best.front();
}

std::optional<RideRecord> JournalReader::bestEarlierRide(const RideRecord& ride) { return bestRide(ride, ride.id); }

std::vector<JudgementRecord> JournalReader::judgements(RideId ride)
{
    if (file_.version() < 7)
        return {};
    return readRows(QStringLiteral("SELECT ride_id, seq, ticket_kind, flaw, judged_right FROM judgements "
                                   "WHERE ride_id = ? ORDER BY seq"),
                    {qint64(ride)}, readJudgement);
}

std::optional<std::vector<career::RideDigest>> JournalReader::digests()
{
    // The rides and their judgements read at one moment, so that every
    // judgement counted belongs to a ride counted.
    QSqlQuery begin(file_.database());
    const bool snapshot = file_.isOpen() && begin.exec(QStringLiteral("BEGIN"));
    const auto done = [&] {
        if (snapshot)
            begin.exec(QStringLiteral("COMMIT"));
    };
    std::vector<JudgementRecord> judged;
    if (file_.version() >= 7) {
        judged = readRows(QStringLiteral("SELECT ride_id, seq, ticket_kind, flaw, judged_right FROM judgements "
                                         "ORDER BY ride_id, seq"),
                          {}, readJudgement);
        if (file_.lastProblem()) {
            done();
            return std::nullopt;
        }
    }
    const std::vector<RideRecord> rides = readRows(
        QStringLiteral("SELECT %1 FROM rides r ORDER BY r.started_utc, r.id").arg(rideColumns()), {}, readRide);
    done();
    if (file_.lastProblem() || !file_.isOpen())
        return std::nullopt;
    std::map<RideId, std::vector<JudgementRecord>> byRide;
    for (JudgementRecord& j : judged)
        byRide[j.ride].push_back(std::move(j));
    std::vector<career::RideDigest> out;
    out.reserve(rides.size());
    // A ride that cannot be read counts for nothing: none of its figures is
    // known to be true.
    for (const RideRecord& r : rides)
        if (r.unreadable == Unreadable::None)
            out.push_back(digestOf(r, byRide[r.id]));
    return out;
}

std::vector<RidePoints> JournalReader::lastPoints(int count)
{
    // Read newest first, shown oldest first.
    const std::vector<RidePoints> newest =
        readRows(QStringLiteral("SELECT id, points, penalty FROM rides ORDER BY started_utc DESC, id DESC LIMIT ?"),
                 {count}, [](const QSqlQuery& q) {
                     return RidePoints {q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()};
                 });
    // Sorting oldest first in the query would make LIMIT pick the oldest rides instead. Of rides 1
    // to 5 in starting order, a count of 3 reads 5, 4, 3 and returns 3, 4, 5.
    return {newest.rbegin(), newest.rend()};
}

} // namespace journal
