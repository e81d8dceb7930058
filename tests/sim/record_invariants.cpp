/*
 * Rebuilds the career record by feeding the journal's ride digests through career::Record, then
 * holds it against sums that SQL takes from the same journal's tables. The first disagreement
 * comes back as a Breach, and an empty optional means none was found or nothing had changed since
 * the last call. Ranks are followed during the rebuild, totals over all rides come next, and
 * figures for each level last. The object remembers the ride count, the ended flag and the ranks
 * between calls, so one instance belongs to one session.
 */
#include "sim/record_invariants.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "career/record.h"

namespace sim {

namespace {

std::optional<Breach> breach(const char* name, std::string detail) { return Breach {name, std::move(detail)}; }

std::string n(long long v) { return std::to_string(v); }

// A level's position here is its index in both ranks and ranks_, so their size of 4 must change
// with this list.
constexpr std::array<career::Level, 4> kLevels = {career::Level::Custom, career::Level::Novice,
                                                  career::Level::Conductor, career::Level::TrainManager};

} // namespace

std::optional<Breach> RecordInvariants::check(const Session& session)
{
    // Read again only when a ride has ended since.
    const int ended = session.recorder().ridesEnded();
    // The ended flag is compared too, since the program can end without the ride count moving.
    if (ended == ridesEnded_ && session.ended() == programEnded_)
        return std::nullopt;
    // Stored before the checks run, so a breach is reported once: the next call without a new ride
    // returns early.
    ridesEnded_ = ended;
    programEnded_ = session.ended();

    journal::Journal& j = session.journal();
    const std::optional<std::vector<career::RideDigest>> digests = j.digests();
    if (!digests)
        return breach("record.reads_the_journal", "the digests cannot be read");
    // The ranks ride by ride: none ever falls.
    career::Record record;
    std::array<career::Rank, 4> ranks {};
    // Comparing after every digest catches a fall that a later ride makes good: ranks 1, 0, 1
    // would pass if only the last were looked at.
    for (const career::RideDigest& d : *digests) {
        record.add(d);
        for (std::size_t l = 0; l < kLevels.size(); ++l) {
            const career::Rank now = record.level(kLevels[l]).rank;
            if (now < ranks[l])
                return breach("record.rank_never_falls", std::string(career::levelWord(kLevels[l])) + " fell");
            ranks[l] = now;
        }
    }
    // The replay can rise steadily and still end lower than at the previous check, if rows read
    // then have since changed.
    for (std::size_t l = 0; l < kLevels.size(); ++l) {
        if (ranks[l] < ranks_[l])
            return breach("record.rank_never_falls",
                          std::string(career::levelWord(kLevels[l])) + " is lower than after the last ride");
    }
    ranks_ = ranks;

    // What the rows add up to.
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    // TOTAL gives 0 where SUM would give NULL on an empty table. Duty runs from departure to the
    // actual time at the station with the highest seq, held between 0 and one day: departure
    // 28800000 and arrival 30600000 add 1800000. Without such a time COALESCE falls back to the
    // departure, adding 0.
    if (!q.exec(QStringLiteral(
            "SELECT COUNT(*), TOTAL(tickets), TOTAL(tickets) - TOTAL(judged_wrong), "
            "(SELECT COUNT(DISTINCT line) FROM rides WHERE ending = 'shift-closed'), "
            "COUNT(*) FILTER (WHERE goal <> '' AND goal_outcome IS NOT NULL), "
            "COUNT(*) FILTER (WHERE goal <> '' AND goal_outcome = 'met'), "
            "TOTAL(MIN(86400000, MAX(0, COALESCE((SELECT s.actual_ms FROM stations s WHERE s.ride_id = r.id "
            "ORDER BY s.seq DESC LIMIT 1), departure_ms) - departure_ms))), "
            "(SELECT COUNT(*) FROM judgements), "
            "COUNT(*) FILTER (WHERE tickets <> (SELECT COUNT(*) FROM judgements WHERE ride_id = r.id)) "
            "FROM rides r"))
        || !q.next())
        return breach("record.reads_the_journal", "cannot read the journal");
    const long long rides = q.value(0).toLongLong(), tickets = q.value(1).toLongLong();
    const long long right = q.value(2).toLongLong(), lines = q.value(3).toLongLong();
    const long long goals = q.value(4).toLongLong(), met = q.value(5).toLongLong();
    const long long duty = q.value(6).toLongLong(), judgements = q.value(7).toLongLong();
    const long long uncounted = q.value(8).toLongLong();
    long long judged = 0, judgedRight = 0, byKind = 0;
    for (const auto& [flaw, tally] : record.byFlaw()) {
        judged += tally.judged;
        judgedRight += tally.right;
    }
    for (const auto& [kind, tally] : record.byKind())
        byKind += tally.judged;
    // Counted ride by ride because totals can hide it: rides of 3 and 2 tickets with 2 and 3
    // judgements both sum to 5, yet uncounted is 2.
    if (uncounted != 0)
        return breach("record.judgement_per_ticket", n(uncounted) + " rides count tickets otherwise than judgements");
    if (record.rides() != rides || static_cast<long long>(digests->size()) != rides)
        return breach("record.equals_the_journal", n(record.rides()) + " rides in the record, " + n(rides) + " rows");
    // The tallies by flaw and by kind must each cover every ticket once, so both sums have to meet
    // the same total.
    if (judged != tickets || judged != judgements || byKind != judged || judgedRight != right)
        return breach("record.equals_the_journal",
                      "judged " + n(judged) + "/" + n(judgedRight) + " by kind " + n(byKind) + ", rows " + n(tickets)
                          + "/" + n(right) + " judgements " + n(judgements));
    if (static_cast<long long>(record.linesRidden().size()) != lines || record.goalsSet() != goals
        || record.goalsMet() != met || record.dutyMs() != duty)
        return breach("record.equals_the_journal",
                      "lines " + n(static_cast<long long>(record.linesRidden().size())) + " goals "
                          + n(record.goalsMet()) + "/" + n(record.goalsSet()) + " duty " + n(record.dutyMs())
                          + ", rows " + n(lines) + " goals " + n(met) + "/" + n(goals) + " duty " + n(duty));
    // Each level's full rides and their net points.
    for (career::Level level : kLevels) {
        QSqlQuery l(QSqlDatabase::database(j.connectionName()));
        // The penalty is floored ride by ride, not on the sum: 40 points less 55 and 30 less 10
        // make 20, not 5.
        l.prepare(QStringLiteral("SELECT COUNT(*), COUNT(*) FILTER (WHERE ending = 'shift-closed'), "
                                 "TOTAL(MAX(0, points - penalty)) FILTER (WHERE ending = 'shift-closed') "
                                 "FROM rides WHERE level = ?"));
        l.addBindValue(QString::fromLatin1(career::levelWord(level)));
        if (!l.exec() || !l.next())
            return breach("record.reads_the_journal", "cannot read the levels");
        const career::LevelRecord& at = record.level(level);
        // The rank is worked out afresh from full rides and net points that the earlier terms have
        // just matched to the rows.
        if (at.rides != l.value(0).toInt() || at.fullRides != l.value(1).toInt() || at.netPoints != l.value(2).toInt()
            || at.rank != career::rankFor(at.fullRides, at.netPoints))
            return breach("record.equals_the_journal",
                          std::string(career::levelWord(level)) + ": " + n(at.rides) + "/" + n(at.fullRides) + "/"
                              + n(at.netPoints) + ", rows " + l.value(0).toString().toStdString() + "/"
                              + l.value(1).toString().toStdString() + "/" + l.value(2).toString().toStdString());
    }
    return std::nullopt;
}

} // namespace sim
