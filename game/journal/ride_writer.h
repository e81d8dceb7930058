#pragma once

#include <QSqlError>
#include <functional>
#include <optional>
#include <vector>

#include "journal/journal_file.h"
#include "journal/ride_record.h"

namespace journal {

// Writes a ride as it goes: its start, each station with the totals so far,
// the totals at a judgement, its end; each one transaction, so a crash
// leaves the ride as its last write left it. A ride is written only by the
// program that began it, and only until it has ended.
class RideWriter {
public:
    explicit RideWriter(JournalFile& file);

    // The tickets judged since the last write go with each write, in its
    // transaction: the judgements and the totals that count them are kept
    // together or not at all.
    RideId beginRide(const RideStart& start);
    bool addStation(RideId ride, const StationVisit& visit, const std::optional<RideTotals>& totals,
                    const std::vector<JudgementRecord>& judged = {});
    bool keepTotals(RideId ride, const RideTotals& totals, const std::vector<JudgementRecord>& judged = {});
    bool finishRide(RideId ride, const RideResult& result, const std::vector<JudgementRecord>& judged = {});

private:
    bool write(const std::function<QSqlError()>& body);
    bool writeRide(RideId ride, const std::function<QSqlError()>& body);
    QSqlError updateTotals(RideId ride, const RideTotals& totals);
    QSqlError addJudgements(RideId ride, const std::vector<JudgementRecord>& judged);

    JournalFile& file_;
};

} // namespace journal
