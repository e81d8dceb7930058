#pragma once

#include <QSqlError>
#include <functional>
#include <optional>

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

    RideId beginRide(const RideStart& start);
    bool addStation(RideId ride, const StationVisit& visit, const std::optional<RideTotals>& totals);
    bool keepTotals(RideId ride, const RideTotals& totals);
    bool finishRide(RideId ride, const RideResult& result);

private:
    bool write(const std::function<QSqlError()>& body);
    bool writeRide(RideId ride, const std::function<QSqlError()>& body);
    QSqlError updateTotals(RideId ride, const RideTotals& totals);

    JournalFile& file_;
};

} // namespace journal
