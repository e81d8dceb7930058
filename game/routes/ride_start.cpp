// OK on the new-ride screen: the ride starts.

#include "core/text.h"
#include "routes/departure_times.h"
#include "shell/game.h"

namespace shell {

namespace {
// t rounded down to a whole multiple of unit, also before the first day.
core::Millis floorTo(core::Millis t, core::Millis unit) { return t - ((t % unit) + unit) % unit; }

// The typed time means its occurrence nearest to now, so a departure in the
// current minute is simply due and one after midnight is tonight's.
core::Millis nearestOccurrence(core::Millis now, int minuteOfDay)
{
    core::Millis start = floorTo(now, core::kDayMs) + minuteOfDay * 60000LL;
    if (start - now > core::kDayMs / 2)
        start -= core::kDayMs;
    else if (now - start > core::kDayMs / 2)
        start += core::kDayMs;
    return start;
}
} // namespace

void Game::start1Click()
{
    // A ride starts only from the new-ride screen in front.
    if (!frame6Shown || frame11Shown)
        return;
    const routes::DepartureResult result =
        routes::computeDepartures(timetable, selection.from, selection.to, hodina_, minuta_);
    if (!result.times) {
        // Nothing starts; the player reads why and corrects the entry.
        chyba.show(result.refusal, false);
        return;
    }
    const routes::DepartureTimes& times = *result.times;

    // A departure already gone would be charged before the player could
    // act: refused, with a fresh one offered.
    const core::Millis now = rideClock_.now();
    const core::Millis start = nearestOccurrence(now, times.startMinuteOfDay);
    if (start < floorTo(now, 60000)) {
        chyba.show("Odjezd v " + routes::departureText(times.startMinuteOfDay) +
                       " už byl. Zadejte pozdější čas odjezdu.",
                   false);
        freshDeparture();
        return;
    }

    frame6Shown = false;
    hraShown = true;
    tabsEnabled = true;
    walkEnabled = true;
    command4 = kLightLamps;
    command4Enabled = true;
    command3 = kEndRide;
    label30 = timetable.row(times.fromRow).stanice;
    label30Shown = true;
    // Boarding at the first station; passengers still leaving from the last
    // ride's end station leave the new ride's seats alone.
    passengers::Timers& passengers = touchTimers();
    passengers.stopFinalAlighting();
    passengers.startBoarding();

    routes::writeDepartures(timetable, times);
    const int endMinute = times.startMinuteOfDay + *times.minutesAfterStart[static_cast<std::size_t>(times.toRow)];
    const std::string end = routes::departureText(endMinute);
    hodina2 = end.substr(0, end.find(':'));
    minuta2 = end.substr(end.find(':') + 1);

    ride_ = {};
    ride_.running = true;
    ride_.fromRow = times.fromRow;
    ride_.endStation = timetable.row(times.toRow).stanice;
    for (int n = 1; n <= kRows; ++n) {
        if (const auto after = times.minutesAfterStart[static_cast<std::size_t>(n)])
            ride_.due[static_cast<std::size_t>(n)] = start + *after * 60000LL;
    }
}

} // namespace shell
