#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "passengers/seats.h"
#include "passengers/ticket_kinds.h"
#include "passengers/timers.h"
#include "ride/ride_clock.h"
#include "ride/score_board.h"
#include "routes/route_selection.h"
#include "shell/message_dialog.h"
#include "shell/timetable.h"
#include "walk/walk.h"

namespace shell {

// The duty button's captions, which are its states.
inline constexpr const char* kLightLamps = "Rozsvítit koncovky";
inline constexpr const char* kReady = "Pohotovi k odjezdu";
inline constexpr const char* kLampsOut = "Zhasnout koncovky";
inline constexpr const char* kCloseShift = "Uzavřít směnu";
// The end button's captions.
inline constexpr const char* kEndGame = "Ukončit hru";
inline constexpr const char* kEndRide = "Skončit jízdu";
// The dispatcher's orders.
inline constexpr const char* kDepart = "Odjezd";
inline constexpr const char* kRideOver = "Konec jízdy";

// Every rule of the main window, without widgets: its state, named after
// the controls that show it. The windows turn clicks into calls here and
// show the result after each event.
class Game {
public:
    // quit ends the whole program at once; seed seeds the drift of the
    // seat pointers.
    Game(core::Scheduler& scheduler, const core::Clock& clock, std::function<void()> quit, unsigned seed = 1);
    ~Game();

    core::Scheduler& scheduler;
    const core::Clock& clock;

    Timetable timetable;
    routes::RouteSelection selection{timetable};
    ride::ScoreBoard score;
    MessageDialog chyba;

    // The screens that share the left of the window.
    bool frame6Shown = true;   // new ride
    bool hraShown = false;     // the game
    bool frame11Shown = false; // ride settings, in front of the new-ride screen
    bool tabsEnabled = false;

    // The departure the player types (Hodina, Minuta) and the hidden
    // working fields of the departure computation (Hodina2, Minuta2).
    const std::string& hodina() const { return hodina_; }
    const std::string& minuta() const { return minuta_; }
    std::string hodina2 = "00";
    std::string minuta2 = "00";

    // The end button (Command3), the duty button (Command4), the walk buttons.
    std::string command3 = kEndGame;
    std::string command4 = kLightLamps;
    bool command4Enabled = false;
    bool walkEnabled = false;

    // The header: the current station and the dispatcher's order.
    std::string label30;
    bool label30Shown = false;
    std::string label2;

    // The tail lamps (ShapeA, ShapeB).
    bool lampsShown = false;

    // The conductor's walk: the coach view's strip (Oddíl), the marker on
    // the coach plan (Image1), the wanted position (Text2).
    const walk::Walk& walk() const { return walk_; }

    // The seats of the coach (Cestující1 .. Cestující72).
    passengers::Seats seats;

    // The settings screen: the option chosen (11 .. 17) and the texts of
    // the 16 count boxes, in stage order (St1, St2, Zp1 …).
    int maxPassengersOption = 15;
    std::array<std::string, passengers::kStages> countTexts;

    // New-ride screen.
    void typeHour(const std::string& text);   // Hodina
    void typeMinute(const std::string& text); // Minuta
    void openSettings();  // Nastavení
    void start1Click();   // OK: start the ride

    // A click on a passenger: the ticket has been seen.
    void inspect(int seat);

    // Settings screen.
    void chooseMaxPassengers(int option); // Option11 .. Option17
    void setCountText(int stage, const std::string& text);
    void settingsOk();                    // Command5
    void settingsBackgroundClick();       // the bare background of Frame11

    // The passenger machinery, created on first touch.
    passengers::Timers& touchTimers();
    passengers::Timers* timers() const { return timers_.get(); }
    bool timersWindowShown() const { return timersWindowShown_; }
    // Closing the Timers window discards the passenger machinery.
    void closeTimersWindow();

    // The conductor's panel.
    void command1Click();   // "<<<<", towards the front of the coach
    void command2Click();   // ">>>>", towards the rear
    void dutyButtonClick(); // Command4
    void endButton();       // Command3
    void endProgram();      // the main window's close box

    const core::Timer& timeoutTimer() const { return timeout_; }
    const core::Timer& clockTimer() const { return rideClock_.timer(); }
    const std::string& hodiny() const { return rideClock_.hodiny(); }

private:
    // The running ride: the row it starts from, when each row's event is
    // due (on the ride clock's count over midnight) and which have fired.
    struct Ride {
        bool running = false;
        int fromRow = 0;
        std::array<std::optional<core::Millis>, kRows + 1> due{};
        std::array<bool, kRows + 1> fired{};
        int departures = 0; // 0 while the train stands at its first station
        std::string endStation;
    };

    void clockTick();
    void freshDeparture();
    void stationEvents();
    void departureOrder();
    void arrival(int row);
    void departureTimeout();
    void depart();
    void stationStep();
    void rideReset();
    void closeShift();
    void backToNewRideScreen();
    void boardingEnded();

    std::string hodina_;
    std::string minuta_;
    // The player has typed into Hodina or Minuta since they were last filled.
    bool departureEdited_ = false;

    std::function<void()> quit_;
    core::Random random_;
    std::array<int, passengers::kStages> lastValidCounts_ = passengers::initialCounts();
    std::unique_ptr<passengers::Timers> timers_;
    bool timersWindowShown_ = false;
    Ride ride_;
    walk::Walk walk_;
    ride::RideClock rideClock_;
    core::Timer timeout_;
};

} // namespace shell
