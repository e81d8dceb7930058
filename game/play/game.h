#pragma once

#include <functional>
#include <optional>
#include <string>

#include "career/bulletin.h"
#include "career/goal.h"
#include "career/level_values.h"
#include "career/ride_terms.h"
#include "career/rule_tally.h"
#include "core/clock.h"
#include "core/game_clock.h"
#include "core/scheduler.h"
#include "passengers/passenger_machinery.h"
#include "passengers/ride_settings.h"
#include "passengers/seats.h"
#include "play/fast_time.h"
#include "play/game_events.h"
#include "passengers/inspection.h"
#include "ride/message_dialog.h"
#include "ride/order_flash.h"
#include "passengers/passenger_flow.h"
#include "play/ride_hold.h"
#include "passengers/ticket_selling.h"
#include "ride/ride.h"
#include "ride/ride_clock.h"
#include "score/score_board.h"
#include "routes/departure_entry.h"
#include "routes/route_selection.h"
#include "routes/timetable.h"
#include "walk/walk.h"

namespace play {

// Which screen the player sees: the new ride, the ride settings in front of
// it, or the game while a ride runs.
enum class Screen {
    NewRide,
    Settings,
    Riding
};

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
    // The scheduler's real time, which the duties' timers run on (the
    // report's time-out, the messages); the ride clock and the passengers
    // run on its game time, faster while time is sped up.
    core::Millis now() const { return scheduler_.now(); }
    const routes::Timetable& timetable() const { return timetable_; }
    const routes::RouteSelection& selection() const { return selection_; }
    const routes::DepartureEntry& departure() const { return departure_; }
    const ride::Ride& ride() const { return ride_; }
    const ride::RideClock& rideClock() const { return rideClock_; }
    const score::ScoreBoard& score() const { return score_; }
    const walk::Walk& walk() const { return walk_; }
    const passengers::Seats& seats() const { return seats_; }
    const passengers::RideSettings& settings() const { return settings_; }
    const ride::MessageDialog& messages() const { return messages_; }
    // Whether the order's display shows its flash colour now.
    bool orderFlashLit() const { return orderFlash_.lit(); }

    // The new-ride screen.
    void chooseRoute(int number);
    void chooseDirection(routes::Direction d);
    void typeFrom(const std::string& text);
    void typeTo(const std::string& text);
    void typeHour(const std::string& text);
    void typeMinute(const std::string& text);
    void startRide();
    void openSettings();
    // "Bez spěchu": the rides started from now on run without hurry (the
    // dispatcher waits for the report, a ticket in hand takes as long as
    // the conductor needs); told as RelaxedChosen.
    void chooseRelaxed(bool relaxed);
    bool relaxedChosen() const { return relaxedChosen_; }

    // The settings screen: the limit of passengers in the coach (an index
    // into passengers::kPassengerLimits), the ticket-kind counts, OK.
    void choosePassengerLimit(int limit);
    void typeCount(int stage, const std::string& text);
    // The share of passengers boarding without a ticket, in per cent.
    void typeTicketless(const std::string& text)
    {
        settings_.typeTicketless(text);
        afterSettingsChanged();
    }
    // OK; once it accepts them, the game tells SettingsConfirmed.
    void confirmSettings();
    // Every setting at once (the defaults, or those kept from an earlier
    // run), as the player would set them: the limit as its option takes
    // it, the counts and the share as typed, for OK to hand over.
    void chooseSettings(const passengers::SettingsChoice& choice);
    // The passenger machinery's life, which the Timers window shows: the
    // player looks into it (the window, opened from the settings screen)
    // and it exists and runs where it is seen; discarding it (closing that
    // window) ends the station's phase; and what the player sets in it.
    passengers::PassengerFlow& passengerFlow() { return flow_; }
    const passengers::PassengerFlow& passengerFlow() const { return flow_; }

    // "Pauza" (the key Pause): the whole ride stands, the coach is covered,
    // and a second press goes on where it stood. Only during a ride.
    void pressPause();
    bool paused() const { return hold_.paused(); }
    // The ride was paused since it started.
    bool pausedThisRide() const { return hold_.pausedThisRide(); }
    // The close box asks whether to close the game during a ride: while
    // the question is open the ride stands as it is; "Pokračovat" goes on
    // with it exactly as it was.
    void askToClose() { hold_.closeQuestion(ride_.running()); }
    void keepRiding() { hold_.closeQuestion(false); }
    // Whether the player can play the ride now: it runs and stands still
    // for no pause or question.
    bool playable() const { return ride_.running() && !hold_.wholeRideHeld(); }

    // The conductor.
    void walkTowardsFront();
    void walkTowardsRear();
    // Straight to where the coach view shows the nearest passenger who
    // waits for the conductor (a ticket or coins in hand); nothing when he
    // sees him already or nobody waits.
    void walkToNearestWaiting();
    void pressDuty();
    // The ticket inspection (passengers::Inspection). A click on a passenger
    // holding out a ticket opens it, over the coach, while the game runs
    // on; another click opens another. A click on a passenger waiting for
    // a ticket opens the sale (passengers::TicketSelling) instead. It is judged valid ("Platná") or
    // invalid ("Neplatná"), or goes back unjudged (Esc, a walk step).
    void inspect(int seat);
    void judgeTicket(bool valid);
    // The seat whose ticket is open, the line about the last judgement, and
    // putting the ticket back unjudged are the inspection's own.
    passengers::Inspection& inspection() { return inspection_; }
    const passengers::Inspection& inspection() const { return inspection_; }
    static constexpr core::Millis kVerdictShown = passengers::Inspection::kVerdictShown;
    // Selling a ticket to a passenger who boarded without one: the form is
    // filled in, then sold ("Prodat", Enter) or handed back (Esc). The open
    // seat, the form and handing it back are the selling's own; selling
    // crosses into the score and the ride.
    passengers::TicketSelling& selling() { return selling_; }
    const passengers::TicketSelling& selling() const { return selling_; }
    void sellTicket();
    // What a ticket is checked against now, during a ride.
    passengers::RideFacts rideFacts() const;
    passengers::TrainNow trainNow() const;

    // Faster time between stations (play::FastTime): the button (or Z),
    // and the factor chosen in the settings. It also stops when a message
    // appears and when the ride ends.
    void pressFastTime() { fast_.press(); }
    // What decides now whether time can be sped up.
    FastTimeFacts fastTimeFacts() const;
    // Whether it is on and the factor chosen in the settings are the
    // faster time's own.
    FastTime& fasterTime() { return fast_; }
    const FastTime& fasterTime() const { return fast_; }
    // The game's clock: the computer's, ahead by what fast time gained in
    // this ride; today's date, for the tickets' validity, is its own.
    const core::GameClock& clock() const { return clock_; }

    // The terms the ride runs under (its level, the day's bulletin, its
    // goal), fixed when it starts; and whether its goal was met, known when
    // it ends (none without a goal, or while it runs).
    const career::RideTerms& rideTerms() const { return terms_; }
    std::optional<bool> goalMet() const { return goalMet_; }

    // The level chosen on the new-ride screen: a level other than Custom
    // sets its values on the settings screen; changing any of them there
    // makes it Custom.
    void chooseLevel(career::Level level);
    career::Level level() const { return level_; }
    // Today's bulletin (by the game's date), and whether it holds at the
    // chosen level.
    career::Bulletin bulletin() const { return career::bulletinFor(clock_.today()); }
    bool bulletinHolds() const { return career::levelValues(level_).bulletin; }
    // The goal the new-ride screen offers for the ride as chosen now; none
    // before a line is chosen.
    std::optional<career::Goal> offeredGoal() const;
    // The running (or last) ride's goal and how far it has come, and the
    // bulletin's rules that hold on it.
    const career::GoalProgress& goalProgress() const { return goal_; }
    const std::vector<career::BulletinRule>& rulesInForce() const { return rulesInForce_; }
    // The judgements of the running (or last) ride the bulletin decided.
    const career::RuleTally& ruleTally() const { return tally_; }

    // The end button ends the ride while one runs, else the game.
    void pressEndButton();
    // The main window's close box: the whole program ends.
    void quit();

    // OK in the message dialog (its close box, Enter or Escape too).
    void acknowledgeMessage();
    // A word from outside the rules (the ride journal could not save): a
    // self-closing message, so it never holds up the conductor for long.
    void showNotice(const std::string& text) { showMessage(core::PlayerText::verbatim(text), true); }

    // Tells fn of every event of the game from now on.
    void listen(GameListener fn) { listeners_.push_back(std::move(fn)); }
    // Something that follows the game on real time (the captions) stands
    // with the whole ride, as the walk and the lines do: fn(true) holds it,
    // fn(false) lets it go on.
    void holdWithTheRide(std::function<void(bool held)> fn) { heldWithTheRide_.push_back(std::move(fn)); }

private:
    void clockTick();
    void endRide();
    void everybodyLeaves(bool waitingGetOff = true);
    void backToNewRide();
    void tell(GameEvent::Kind kind, int row = 0, core::Millis timetabled = 0, core::Millis actual = 0);
    void tellAll(const GameEvent& event);
    void showMessage(const core::PlayerText& text, bool selfCloses);

    core::Scheduler& scheduler_;
    core::GameClock clock_;
    std::function<void()> quit_;

    routes::Timetable timetable_;
    routes::RouteSelection selection_ {timetable_};
    routes::DepartureEntry departure_;
    score::ScoreBoard score_;
    ride::MessageDialog messages_;
    ride::OrderFlash orderFlash_;
    passengers::Seats seats_;
    passengers::RideSettings settings_;
    walk::Walk walk_;
    ride::RideClock rideClock_;
    ride::Ride ride_;
    FastTime fast_;
    passengers::Inspection inspection_;
    passengers::PassengerFlow flow_;
    passengers::TicketSelling selling_;
    RideHold hold_;
    void afterSettingsChanged() { level_ = career::levelAfterSettings(level_, settings_.choice()); }
    void shortenForWorks(const career::Bulletin& bulletin);
    passengers::RideFacts withTerms(passengers::RideFacts facts) const;

    career::Level level_ = career::Level::Custom;
    career::RideTerms terms_;
    career::GoalProgress goal_;
    career::RuleTally tally_;
    std::vector<career::BulletinRule> rulesInForce_;
    passengers::DayRules dayRules_;
    passengers::FlawSubtlety flaws_ = passengers::FlawSubtlety::All;
    std::optional<bool> goalMet_;
    bool relaxedChosen_ = false;
    std::vector<GameListener> listeners_;
    std::vector<std::function<void(bool)>> heldWithTheRide_;
};

} // namespace play
