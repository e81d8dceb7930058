#pragma once

#include <functional>

#include "core/clock.h"
#include "core/scheduler.h"
#include "ride/ride_clock.h"
#include "ride/score_board.h"
#include "routes/route_selection.h"
#include "shell/timetable.h"

namespace shell {

// Every rule of the game, without widgets: the state the main window shows,
// named after its controls. The windows turn clicks into calls here and
// show the result after each event.
class Game {
public:
    // quit ends the whole program at once.
    Game(core::Scheduler& scheduler, const core::Clock& clock, std::function<void()> quit);

    core::Scheduler& scheduler;
    const core::Clock& clock;

    Timetable timetable;
    routes::RouteSelection selection{timetable};
    ride::ScoreBoard score;
    ride::RideClock rideClock;

    // The screens that share the left of the window.
    bool frame6Shown = true;  // new ride
    bool hraShown = false;    // the game
    bool frame11Shown = false; // ride settings, in front of the new-ride screen
    bool tabsEnabled = false;

    // The departure the player types (Hodina, Minuta) and the hidden
    // working fields of the departure computation (Hodina2, Minuta2).
    std::string hodina = "00";
    std::string minuta = "00";
    std::string hodina2 = "00";
    std::string minuta2 = "00";

    // The end button (Command3), the duty button (Command4), the walk buttons.
    std::string command3 = "Ukončit hru";
    std::string command4 = "Rozsvítit koncovky";
    bool command4Enabled = false;
    bool walkEnabled = false;

    // The header: the current station and the dispatcher's order.
    std::string label30;
    bool label30Shown = false;
    std::string label2;

    // The tail lamps (ShapeA, ShapeB).
    bool lampsShown = false;

    // The conductor's marker on the coach plan (Image1) and the coach view's
    // strip (Oddíl), left edges in twips.
    double image1Left = 0;
    double oddilLeft = 0;

    void openSettings();  // Nastavení
    void closeSettings(); // OK of the settings screen
    void endButton();     // Command3
    void endProgram();    // the main window's close box

private:
    std::function<void()> quit_;
};

} // namespace shell
