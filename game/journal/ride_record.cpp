/*
 * Turns a ride's values into the forms the journal stores and shows, and back. departureAt rests
 * on timeOfDay to place the departure on a calendar day, and the ending codes are read back
 * through the same function that writes them.
 */
#include "journal/ride_record.h"

#include "core/clock.h"
#include "core/floor_division.h"

#include <cstdlib>

namespace journal {

// Floor modulo keeps times before midnight in range: -1000 becomes 23:59:59, where plain % would
// stay negative.
RideMillis timeOfDay(RideMillis ms) { return core::floorMod(ms, core::kDayMs); }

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
    // Started 23:59 for a departure at 00:01: the same date gives -23 h 58 min, so a day is added
    // and the departure is two minutes ahead.
    if (apart < -kHalfDay)
        at = at.addDays(1);
    else if (apart > kHalfDay)
        at = at.addDays(-1);
    return at;
}

QString localIsoText(const QDateTime& t, bool withMs)
{
    const QDateTime local = t.timeSpec() == Qt::OffsetFromUTC ? t : t.toLocalTime();
    const int offset = local.offsetFromUtc();
    // The sign is written apart, so the division works on the size: -12600 s gives 210 minutes,
    // "-03:30".
    const int minutes = std::abs(offset) / 60;
    return local.toString(withMs ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz") : QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QStringLiteral("%1%2:%3")
              .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
              .arg(minutes / 60, 2, 10, QLatin1Char('0'))
              .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

const char* endingCode(RideEnding ending)
{
    switch (ending) {
        case RideEnding::ShiftClosed: return "shift-closed";
        case RideEnding::EndedEarly: return "ended-early";
        case RideEnding::ProgramClosed: return "program-closed";
        case RideEnding::Interrupted: return "interrupted";
    }
    return "interrupted";
}

std::optional<RideEnding> endingFromCode(const QString& code)
{
    // A new ending has to join this list too, or its code reads back as none.
    for (RideEnding e :
         {RideEnding::ShiftClosed, RideEnding::EndedEarly, RideEnding::ProgramClosed, RideEnding::Interrupted}) {
        if (code == QLatin1String(endingCode(e)))
            return e;
    }
    return std::nullopt;
}

} // namespace journal
