/*
 * Ties scheduler time to the milliseconds elapsed since construction. A single-shot timer sleeps
 * until the next wake, its timeout advances the scheduler, and each wake change arms it again.
 */
#include "prototype/real_time_driver.h"

#include <QTime>
#include <algorithm>

namespace proto {

core::Millis SystemClock::timeOfDay() const { return QTime::currentTime().msecsSinceStartOfDay(); }

RealTimeDriver::RealTimeDriver(core::Scheduler& s) : sched_(s)
{
    since_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] { runDue(); });
    sched_.setWakeChanged([this] { arm(); });
    arm();
}

// The callback captures this, so it must not outlive the driver.
RealTimeDriver::~RealTimeDriver() { sched_.setWakeChanged({}); }

void RealTimeDriver::runDue() { sched_.advanceTo(since_.elapsed()); }

void RealTimeDriver::arm()
{
    if (sched_.running())
        return; // the run arms again once it is over
    core::Millis due = 0;
    if (!sched_.nextWake(due)) {
        wake_.stop();
        return;
    }
    // An overdue wake runs at once: due 1500 at 1700 gives 0, not -200.
    const core::Millis delay = std::clamp<core::Millis>(due - since_.elapsed(), 0, core::kDayMs);
    wake_.start(static_cast<int>(delay));
}

} // namespace proto
