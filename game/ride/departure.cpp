// The duty button, the departure time-out and the step to the next station.

#include "shell/game.h"

namespace shell {

void Game::dutyButtonClick()
{
    // Each transition leads to a caption tested earlier, so one click makes
    // one transition.
    if (command4 == kCloseShift) {
        closeShift();
    } else if (command4 == kLampsOut) {
        lampsShown = false;
        score.award();
        command4 = kCloseShift;
    } else if (command4 == kReady) {
        if (label2.empty()) {
            chyba.show("Ještě nebyl dán rozkaz Odjezd. Proto vaše návěst Pohotovi k odjezdu nebyla brána na vědomí.",
                       false);
            score.charge();
        } else if (label2 == kDepart) {
            timeout_.stop();
            score.award();
            depart();
        }
    } else if (command4 == kLightLamps) {
        lampsShown = true;
        command4 = kReady;
        score.award();
    }
}

void Game::departureTimeout()
{
    timeout_.stop();
    chyba.show("Nedal(a) jste návěst Pohotovi k odjezdu. Aby nevznikalo zbytečné zpoždění, vlakvedoucí na vás nečekal.",
               true);
    score.charge();
    depart();
}

// The train leaves: no order, the station display hidden and moved on, the
// duty button out of reach until the next station.
void Game::depart()
{
    // Nobody boards a moving train.
    if (timers_)
        timers_->endBoarding();
    ++ride_.departures;
    label2.clear();
    label30Shown = false;
    command4Enabled = false;
    stationStep();
}

void Game::stationStep()
{
    // From the last row up, so that a station in two rows steps on from the
    // later one.
    int next = 0;
    for (int k = kRows - 1; k >= 1; --k) {
        if (label30 == timetable.row(k).stanice) {
            label30 = timetable.row(k + 1).stanice;
            next = k + 1;
        }
    }
    // A train that leaves after the next station's time has come arrives
    // there a minute later.
    if (!ride_.running || next == 0)
        return;
    auto& due = ride_.due[static_cast<std::size_t>(next)];
    const core::Millis now = rideClock_.now();
    if (due && *due <= now && !ride_.fired[static_cast<std::size_t>(next)])
        due = now + 60000;
}

// "Uzavřít směnu": the ride is over, its timetable, seats and coach view stay.
void Game::closeShift()
{
    ride_.running = false;
    backToNewRideScreen();
}

} // namespace shell
