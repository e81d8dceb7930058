// The ride clock's station events: the order to depart from the first
// station, the arrivals, the end of the ride.

#include "shell/game.h"

namespace shell {

// After each tick of the clock: a row whose station is the current one and
// whose time has come fires once, in the first tick at or after its time,
// so a late tick loses nothing.
void Game::stationEvents()
{
    if (!ride_.running)
        return;
    const core::Millis now = rideClock_.now();
    for (int n = 1; n <= kRows && ride_.running; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (label30 != timetable.row(n).stanice || !ride_.due[i] || ride_.fired[i] || now < *ride_.due[i])
            continue;
        ride_.fired[i] = true;
        if (n == ride_.fromRow)
            departureOrder();
        else
            arrival(n);
    }
}

void Game::departureOrder()
{
    label2 = kDepart;
    timeout_.start();
    if (command4 == kLightLamps) {
        chyba.show("Nerozsvítil(a) jste včas koncovky.", true);
        command4 = kReady;
        score.charge();
        lampsShown = true;
    }
}

void Game::arrival(int row)
{
    // Passengers leave first; boarding follows the alighting. Row 21 is the
    // last a line can have, so its passengers keep leaving from there on.
    passengers::Timers& passengers = touchTimers();
    if (row == kRows)
        passengers.startFinalAlighting();
    else
        passengers.startAlighting();
    label30Shown = true;
    // The conductor can report only from either end of the coach.
    if (walk_.image1Left() == 0 || walk_.image1Left() == 8900)
        command4Enabled = true;
    if (label30 == ride_.endStation) {
        command4 = kLampsOut;
        label2 = kRideOver;
        passengers.stopAlighting();
        passengers.startFinalAlighting();
    }
}

} // namespace shell
