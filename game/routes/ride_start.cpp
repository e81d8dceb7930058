#include "routes/ride_start.h"

#include "core/clock.h"
#include "core/floor_division.h"

TEXT_CONTEXT("routes::Departure");

namespace routes {

namespace {
// The typed time means its occurrence nearest to now, so a departure in the
// current minute is simply due and one after midnight is tonight's.
core::Millis nearestOccurrence(core::Millis now, int minuteOfDay)
{
    core::Millis start = core::floorTo(now, core::kDayMs) + minuteOfDay * 60000LL;
    if (start - now > core::kDayMs / 2)
        start -= core::kDayMs;
    else if (now - start > core::kDayMs / 2)
        start += core::kDayMs;
    return start;
}
} // namespace

StartCheck checkStart(const Timetable& timetable, const std::string& from, const std::string& to,
                      const std::string& hour, const std::string& minute, core::Millis now)
{
    StartCheck check;
    DepartureResult result = computeDepartures(timetable, from, to, hour, minute);
    if (!result.times) {
        check.refusal = result.refusal;
        return check;
    }
    // A departure already gone would be charged before the player could act;
    // one far ahead is most likely a mistyped hour.
    check.departure = nearestOccurrence(now, result.times->startMinuteOfDay);
    const core::Millis thisMinute = core::floorTo(now, 60000);
    if (check.departure < thisMinute) {
        check.refusal = PLAYER_TEXT("Čas odjezdu %1 už minul. Zadejte pozdější čas odjezdu.")
                            .with({departureText(result.times->startMinuteOfDay)});
        check.departureGone = true;
        return check;
    }
    const long long ahead = (check.departure - thisMinute) / 60000;
    if (ahead > kLatestDepartureAhead) {
        check.refusal =
            PLAYER_TEXT("Odjezd v %1 by byl až za %2 h %3 min. Zadejte čas odjezdu nejvýš "
                        "dvě hodiny dopředu, nejpozději %4.")
                .with({departureText(result.times->startMinuteOfDay), std::to_string(ahead / 60),
                       std::to_string(ahead % 60),
                       departureText(static_cast<int>((thisMinute / 60000 + kLatestDepartureAhead) % 1440))});
        return check;
    }
    check.times = result.times;
    return check;
}

} // namespace routes
