#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/scheduler.h"
#include "journal/journal.h"
#include "listeners/ride_recorder.h"
#include "play/game.h"
#include "sim/sim_clock.h"
#include "sim/step.h"

namespace sim {

// How a session begins: the seed of the seat pointers' drift and the time
// of day, as a scenario's head lines `seed` and `clock` set them.
struct Start {
    std::uint32_t gameSeed = 1;
    core::Millis timeOfDay = 8LL * 3600 * 1000;
};

// One run of the game without widgets: the rules on virtual time, played
// only through the calls the windows make, each only where the window
// would take it.
class Session {
public:
    explicit Session(const Start& start);

    // Whether the windows would take the step now (the control shown and
    // enabled, its window taking input, the box accepting the text).
    bool possible(const Step& step) const;
    // Makes the step if it is possible; false when it was not.
    bool apply(const Step& step);

    bool ended() const { return ended_; }
    // Whether the Timers window is open: the shell's to know, not the rules'.
    bool timersWindowShown() const { return timersWindowShown_; }
    const play::Game& game() const { return game_; }
    const core::Scheduler& scheduler() const { return scheduler_; }
    core::Millis timeOfDay() const { return clock_.timeOfDay(); }
    // Whether seat n shows at least a sliver in the coach window.
    bool seatInView(int n) const;
    // The main window takes clicks and keys: the program runs and no
    // message dialog is in front.
    bool mainTakesInput() const;
    // Calls fn right after every tick of the ride clock, where station
    // events fire, also in the middle of a long wait. Its timer changes
    // nothing of the order in which the game's own timers run. Only before
    // the first step.
    void afterEveryClockTick(std::function<void()> fn);
    // The rides the session played, kept as the game keeps them, in a
    // journal held in memory; what it could not keep, said.
    journal::Journal& journal() const { return *journal_; }
    const std::vector<std::string>& journalNotices() const { return notices_; }
    const journal::RideRecorder& recorder() const { return recorder_; }
    // The ride whose totals the journal took last, and those totals: what a
    // crash at this moment would leave of it.
    struct Write {
        journal::RideId ride = 0;
        journal::RideTotals totals;
    };
    const Write& lastWrite() const { return lastWrite_; }

private:
    void typeIntoTimersWindow(const std::string& box, const std::string& text);

    core::Scheduler scheduler_;
    SimClock clock_;
    bool ended_ = false;
    bool timersWindowShown_ = false;
    play::Game game_;
    std::unique_ptr<journal::Journal> journal_ = std::make_unique<journal::Journal>();
    std::vector<std::string> notices_;
    journal::RideRecorder recorder_;
    Write lastWrite_;
    std::unique_ptr<core::Timer> watch_;
};

} // namespace sim
