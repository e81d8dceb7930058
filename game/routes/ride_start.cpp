// OK on the new-ride screen: the ride starts.

#include "core/text.h"
#include "routes/departure_times.h"
#include "shell/game.h"

namespace shell {

void Game::start1Click()
{
    const routes::DepartureResult result =
        routes::computeDepartures(timetable, selection.from, selection.to, hodina, minuta);
    if (!result.times) {
        // Nothing starts; the player reads why and corrects the entry.
        chyba.show(result.refusal, false);
        return;
    }
    const routes::DepartureTimes& times = *result.times;

    frame6Shown = false;
    hraShown = true;
    tabsEnabled = true;
    walkEnabled = true;
    command4 = kLightLamps;
    command4Enabled = true;
    command3 = kEndRide;
    label30 = selection.from;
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

    // The typed time is the occurrence nearest to now, so a departure a few
    // minutes ago is simply late and one after midnight is tonight's.
    const core::Millis now = rideClock_.now();
    core::Millis start = (now / core::kDayMs) * core::kDayMs + times.startMinuteOfDay * 60000LL;
    if (start - now > core::kDayMs / 2)
        start -= core::kDayMs;
    else if (now - start > core::kDayMs / 2)
        start += core::kDayMs;

    ride_ = {};
    ride_.running = true;
    ride_.fromRow = times.fromRow;
    for (int n = 1; n <= kRows; ++n) {
        if (const auto after = times.minutesAfterStart[static_cast<std::size_t>(n)])
            ride_.due[static_cast<std::size_t>(n)] = start + *after * 60000LL;
    }
}

} // namespace shell
