#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/player_text.h"
#include "core/scheduler.h"
#include "ride/duty.h"
#include "ride/ride_clock.h"
#include "ride/ride_plan.h"
#include "score/score_board.h"

namespace ride {

// One ride from its first station to its end station: where the train
// stands or runs to, the dispatcher's order, the conductor's duty and tail
// lamps, the departure time-out, and the station events the ride clock
// fires at their times.
class Ride {
public:
    struct Hooks {
        // A message for the player; a self-closing one goes after 10 s.
        std::function<void(const core::PlayerText& text, bool selfCloses)> message;
        // The train has arrived: passengers leave (for good at the last row
        // a line can have).
        std::function<void(bool lastRow)> arrived;
        // The train stands at its end station: everybody leaves.
        std::function<void()> reachedEnd;
        // The train has left and runs to its next station: nobody boards a
        // moving train.
        std::function<void()> departed;
        // Whether the conductor stands at either end of the coach.
        std::function<bool()> conductorAtEnd;
        // The dispatcher has ordered the departure.
        std::function<void()> ordered;
        // The tail lamps were lit or put out.
        std::function<void(bool lit)> lampsSwitched;
    };

    Ride(core::Scheduler& s, RideClock& clock, score::ScoreBoard& score, Hooks hooks);

    // The ride starts at the first station of the plan: lamps to light.
    // In a ride without hurry the dispatcher waits for the conductor's
    // report at every station: no time-out lets the train leave without it.
    void start(const Plan& plan, bool dispatcherWaits = false);
    // Each tick of the ride clock: a row whose station is the current one
    // and whose time has come fires once.
    void clockTick();
    // The duty button.
    void pressDuty();
    // The end of a boarding phase is the dispatcher's order.
    void boardingEnded();
    // The conductor starts walking / stands at either end of the coach.
    void conductorWalks();
    void conductorAtEnd();
    // "Skončit jízdu": nothing of the ride is left, no station either.
    void end();

    // A ride runs from its start until the shift is closed or it is ended.
    bool running() const { return running_; }
    // The dispatcher waits for the report however long it takes.
    bool dispatcherWaits() const { return dispatcherWaits_; }
    // The station the train stands at, or runs to while it does not stand;
    // empty before the first ride and after one was ended early.
    const std::string& station() const { return plan_.stations.at(static_cast<std::size_t>(row_)); }
    bool standsAtStation() const { return stands_; }
    // The train stands at its first station and has not left it yet.
    bool waitsAtFirstStation() const { return running_ && stands_ && departures_ == 0; }
    // When the next station event is due on the ride clock's count: the
    // first station's departure order, or the arrival the train runs to;
    // none when none is to come.
    std::optional<core::Millis> nextEventDue() const;
    Order order() const { return order_; }
    DutyStep dutyStep() const { return duty_; }
    bool dutyPossible() const { return dutyPossible_; }
    bool lampsLit() const { return lampsLit_; }
    // The row of the station the train stands at or runs to (0 before the
    // first ride), and the row the next departure leads to (0: none).
    int row() const { return row_; }
    int nextRow() const { return stepFrom(row_); }
    // When a row's event is due on the ride clock's count, if it has one.
    std::optional<core::Millis> due(int row) const { return plan_.due.at(static_cast<std::size_t>(row)); }
    // When a row is due by the timetable, before any late departure moved it.
    std::optional<core::Millis> timetabled(int row) const { return timetabled_.at(static_cast<std::size_t>(row)); }
    // When the ride reaches its end station by the timetable, on the ride
    // clock's count; kept after the shift is closed, none after a ride
    // ended early.
    std::optional<core::Millis> timetabledEnd() const { return timetabled_.at(static_cast<std::size_t>(plan_.toRow)); }
    // Whole minutes the train arrived late at its last station; 0 on time.
    int delayMinutes() const { return delayMinutes_; }
    const core::Timer& departureTimeout() const { return timeout_; }
    // How long the conductor has left to report ready before the train
    // leaves without the report; none while no time-out runs.
    std::optional<core::Millis> reportTimeLeft() const
    {
        return timeout_.running() ? std::optional<core::Millis>(timeout_.left()) : std::nullopt;
    }
    // While the player cannot report (a message in front of him, a pause),
    // the time-out waits with him and goes on with the time it had left.
    void holdReportTime(bool held) { held ? timeout_.hold() : timeout_.resume(); }
    // The ride's rows and their times, and whether a row's event has fired
    // in this ride; for tests that watch the ride from outside.
    const Plan& plan() const { return plan_; }
    bool fired(int row) const { return fired_.at(static_cast<std::size_t>(row)); }

private:
    void departureOrder();
    void switchLamps(bool lit);
    void arrival(int row);
    void startTimeout();
    void timeoutExpired();
    void depart();
    void stationStep();
    int stepFrom(int row) const;
    void findFirstDue();

    RideClock& clock_;
    score::ScoreBoard& score_;
    Hooks hooks_;

    bool running_ = false;
    bool dispatcherWaits_ = false;
    Plan plan_;
    std::array<bool, routes::kRows + 1> fired_ {};
    // The earliest time of a row not fired yet: before it, a clock tick
    // has nothing to look at.
    core::Millis firstDue_ = std::numeric_limits<core::Millis>::max();
    std::array<std::optional<core::Millis>, routes::kRows + 1> timetabled_ {};
    int row_ = 0;
    int delayMinutes_ = 0;
    int departures_ = 0; // 0 while the train stands at its first station
    bool stands_ = false;
    Order order_ = Order::None;
    DutyStep duty_ = DutyStep::LightLamps;
    bool dutyPossible_ = false;
    bool lampsLit_ = false;
    core::Timer timeout_;
};

} // namespace ride
