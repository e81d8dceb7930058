#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "passengers/ride_settings.h"
#include "passengers/seats.h"
#include "passengers/timers.h"
#include "play/message_dialog.h"
#include "ride/ride.h"
#include "ride/ride_clock.h"
#include "ride/score_board.h"
#include "routes/departure_entry.h"
#include "routes/route_selection.h"
#include "routes/timetable.h"
#include "walk/walk.h"

namespace play {

// Which screen the player sees: the new ride, the ride settings in front of
// it, or the game while a ride runs.
enum class Screen { NewRide, Settings, Riding };

// The rules of the game, put together: it makes the subsystems, wires their
// events in the order the rules require and offers the calls the windows
// make. It keeps no state of a ride itself; the windows read the
// subsystems through const accessors and show them after every call.
class Game {
public:
    // quit ends the whole program at once; seed seeds the drift of the
    // seat pointers.
    Game(core::Scheduler& scheduler, const core::Clock& clock, std::function<void()> quit, unsigned seed = 1);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Screen screen() const;
    const routes::Timetable& timetable() const { return timetable_; }
    const routes::RouteSelection& selection() const { return selection_; }
    const routes::DepartureEntry& departure() const { return departure_; }
    const ride::Ride& ride() const { return ride_; }
    const ride::RideClock& rideClock() const { return rideClock_; }
    const ride::ScoreBoard& score() const { return score_; }
    const walk::Walk& walk() const { return walk_; }
    const passengers::Seats& seats() const { return seats_; }
    const passengers::RideSettings& settings() const { return settings_; }
    const MessageDialog& messages() const { return messages_; }
    // The passenger machinery while it exists; its window shows and edits it.
    passengers::Timers* timers() const { return timers_.get(); }
    bool timersWindowShown() const { return timersWindowShown_; }

    // The new-ride screen.
    void chooseRoute(int number);
    void chooseDirection(routes::Direction d);
    void typeFrom(const std::string& text);
    void typeTo(const std::string& text);
    void typeHour(const std::string& text);
    void typeMinute(const std::string& text);
    void startRide();
    void openSettings();

    // The settings screen.
    void chooseMaxPassengers(int option);
    void typeCount(int stage, const std::string& text);
    void confirmSettings();
    // A click on its bare background opens the Timers window; closing that
    // window discards the passenger machinery.
    void openTimersWindow();
    void closeTimersWindow();

    // The conductor.
    void walkTowardsFront();
    void walkTowardsRear();
    void pressDuty();
    void inspect(int seat); // a click on a passenger: the ticket is seen

    // The end button ends the ride while one runs, else the game.
    void pressEndButton();
    // The main window's close box: the whole program ends.
    void quit();

    // OK in the message dialog (its close box, Enter or Escape too).
    void acknowledgeMessage();

private:
    passengers::Timers& touchTimers();
    void clockTick();
    void endRide();
    void backToNewRide();

    core::Scheduler& scheduler_;
    std::function<void()> quit_;
    core::Random random_;

    routes::Timetable timetable_;
    routes::RouteSelection selection_{timetable_};
    routes::DepartureEntry departure_;
    ride::ScoreBoard score_;
    MessageDialog messages_;
    passengers::Seats seats_;
    passengers::RideSettings settings_;
    std::unique_ptr<passengers::Timers> timers_;
    bool timersWindowShown_ = false;
    walk::Walk walk_;
    ride::RideClock rideClock_;
    ride::Ride ride_;
};

} // namespace play
