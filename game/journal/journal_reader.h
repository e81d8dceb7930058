#pragma once

#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "journal/journal_file.h"
#include "journal/ride_record.h"

class QSqlQuery;

namespace journal {

// What the journal window, the summary and the export read: the rides,
// a ride's stations, the totals, the best rides, the last rides' points.
class JournalReader {
public:
    explicit JournalReader(JournalFile& file);

    std::vector<RideRecord> rides(int limit, int offset = 0);
    std::optional<RideRecord> ride(RideId id);
    RidesPage ridesPage(int limit, int offset);
    std::vector<StationRecord> stations(RideId ride);
    JournalTotals totals();
    std::vector<GradeAtTerms> gradesByTerms();
    std::vector<RideRecord> bestRidePerLine();
    std::optional<RideRecord> bestEarlierRide(const RideRecord& ride);
    // The best ride over the ride's section at its level and hurry, other
    // than the ride numbered besides.
    std::optional<RideRecord> bestRide(const RideRecord& like, RideId besides = 0);
    std::vector<JudgementRecord> judgements(RideId ride);
    // Every ride that can be read, oldest first, with its judgements, as
    // the conductor's record takes them; none when the reading failed.
    std::optional<std::vector<career::RideDigest>> digests();
    std::vector<RidePoints> lastPoints(int count);
    // Every ride, oldest first, one at a time, until take says no more;
    // false when the reading failed or was stopped.
    bool eachRide(const std::function<bool(const RideRecord&)>& take);

private:
    QString rideColumns() const;
    template <typename Read>
    auto readRows(const QString& sql, const QVariantList& values, Read read)
        -> std::vector<decltype(read(std::declval<QSqlQuery&>()))>;

    JournalFile& file_;
};

} // namespace journal
