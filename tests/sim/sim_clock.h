#pragma once

#include <algorithm>

#include "core/clock.h"
#include "core/scheduler.h"

namespace sim {

// The virtual clock of script mode, with one fault more: a late catch-up.
// A busy machine runs the callbacks of a stretch of time only at its end,
// and every callback then reads the clock at that end, as the real-time
// driver's callbacks read the computer's clock.
class SimClock : public core::Clock {
public:
    SimClock(const core::Scheduler& s, core::Millis startTimeOfDay) : sched_(s) { set(startTimeOfDay); }

    core::Millis timeOfDay() const override { return wrap(offset_ + std::max(sched_.now(), readsAt_)); }
    // The script's date, a day later at every midnight.
    core::Day today() const override
    {
        const core::Millis since = offset_ + std::max(sched_.now(), readsAt_);
        return core::scriptDay() + (since >= 0 ? since / core::kDayMs : (since - core::kDayMs + 1) / core::kDayMs);
    }
    // The system clock set to another time of day; no timer is touched and
    // the date stays.
    void set(core::Millis timeOfDay)
    {
        const core::Day days = today() - core::scriptDay();
        offset_ = days * core::kDayMs + wrap(timeOfDay) - sched_.now();
    }

    // Runs the callbacks due in the next d ms late, with the clock reading
    // the end of the stretch throughout.
    void runLate(core::Scheduler& s, core::Millis d)
    {
        readsAt_ = s.now() + d;
        s.advanceTo(readsAt_);
        readsAt_ = 0;
    }

private:
    static core::Millis wrap(core::Millis t)
    {
        t %= core::kDayMs;
        return t < 0 ? t + core::kDayMs : t;
    }

    const core::Scheduler& sched_;
    core::Millis offset_ = 0;
    core::Millis readsAt_ = 0;
};

} // namespace sim
