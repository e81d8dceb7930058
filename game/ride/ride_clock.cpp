#include "ride/ride_clock.h"

namespace ride {

RideClock::RideClock(core::Scheduler& s, const core::Clock& clock, std::function<void()> onTick)
    : sched_(s),
      clock_(clock),
      onTick_(std::move(onTick)),
      timer_(
          s, 1000, [this] { tick(); }, core::Timer::Wakes::Yes, core::Timer::Runs::OnGameTime)
{
    // The header clock shows the time from the first frame on.
    shown_ = clock_.timeOfDay();
    now();
    tickedAt_ = s.gameNow();
    timer_.start();
}

// A clock set back across midnight by this much at most is counted as set
// back; any later time of day is a jump forward within the day, however far
// (8:20 set to 22:37 is 22:37 today, not yesterday evening).
constexpr core::Millis kSetBackOverMidnight = 3600 * 1000;

core::Millis RideClock::now() { return countAt(clock_.timeOfDay()); }

core::Millis RideClock::countAt(core::Millis t)
{
    constexpr core::Millis half = core::kDayMs / 2;
    if (lastTimeOfDay_ >= 0 && t < lastTimeOfDay_ - half)
        ++day_;
    else if (lastTimeOfDay_ >= 0 && t > lastTimeOfDay_ + core::kDayMs - kSetBackOverMidnight)
        --day_;
    lastTimeOfDay_ = t;
    return day_ * core::kDayMs + t;
}

void RideClock::tick()
{
    // One reading of the clock for the header and the count alike.
    shown_ = clock_.timeOfDay();
    lastTick_ = countAt(shown_);
    tickedAt_ = sched_.gameNow();
    if (onTick_)
        onTick_();
}

} // namespace ride
