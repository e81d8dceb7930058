/*
 * Turns journal values into the forms other code needs: endings and goal outcomes into text codes
 * and back, ride clock times into dates, and a kept ride into the digest for the conductor's
 * record. These are free functions without shared state. digestOf() takes its day from
 * departureAt(), which relies on timeOfDay() to fold the ride clock into one day.
 */
#include "journal/ride_record.h"

#include "core/clock.h"
#include "core/floor_division.h"

#include <algorithm>
#include <cstdlib>

#include "core/date.h"

namespace journal {

// Floored, so a time before midnight wraps backwards: -1 h gives 23:00, and 25 h gives 01:00.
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
    // Started at 23:50 for a 00:10 departure: on the same date that is 23 h 40 min back, beyond
    // the limit, so a day is added and 20 min ahead remain.
    constexpr qint64 kHalfDay = 12LL * 3600 * 1000;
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
    // The sign is written apart, so the split works on a positive number: an offset of -12600 s is
    // 210 minutes, written -03:30.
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
    // Compares through endingCode(), so both directions share one set of words; a new ending must
    // join this list too, or its code reads back as none.
    for (RideEnding e :
         {RideEnding::ShiftClosed, RideEnding::EndedEarly, RideEnding::ProgramClosed, RideEnding::Interrupted}) {
        if (code == QLatin1String(endingCode(e)))
            return e;
    }
    return std::nullopt;
}

const char* goalOutcomeCode(bool met) { return met ? "met" : "not-met"; }

std::optional<bool> goalOutcomeFromCode(const QString& code)
{
    if (code == QLatin1String("met"))
        return true;
    if (code == QLatin1String("not-met"))
        return false;
    return std::nullopt;
}

career::RideDigest digestOf(const RideRecord& ride, const std::vector<JudgementRecord>& judgements)
{
    career::RideDigest d;
    const QDate day = departureAt(ride).date();
    d.day = day.isValid() ? core::dayOf({day.year(), day.month(), day.day()}) : 0;
    d.line = ride.line;
    d.terms = ride.terms;
    d.fullRide = ride.ending == RideEnding::ShiftClosed;
    d.points = ride.totals.points;
    d.penalty = ride.totals.penalty;
    if (ride.endActual) {
        // A clock set on by days during the ride does not make it days long.
        d.dutyMs = std::clamp<RideMillis>(*ride.endActual - ride.departure, 0, core::kDayMs);
        // Reads the time on the ride clock, not the duty: from 23:30 to 24:20 is 50 min of duty,
        // yet past midnight.
        d.pastMidnight = *ride.endActual >= core::kDayMs;
    }
    d.goalMet = ride.goalMet;
    for (const JudgementRecord& j : judgements)
        if (j.unreadable == Unreadable::None)
            d.judgements.push_back(j.judgement);
    return d;
}

} // namespace journal
