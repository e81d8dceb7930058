#include "core/scheduler.h"

#include <algorithm>
#include <limits>

namespace core {

Scheduler::~Scheduler()
{
    for (Timer* t : timers_)
        t->running_ = false;
}

void Scheduler::add(Timer* t) { timers_.push_back(t); }

void Scheduler::remove(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

// Whether a runs after b: due later, or at the same real moment later in
// game time (at a fast pace several game moments share one millisecond), or
// started later at the same one.
bool Scheduler::runsAfter(const Due& a, const Due& b)
{
    if (a.due != b.due)
        return a.due > b.due;
    if (a.gameDue != b.gameDue)
        return a.gameDue > b.gameDue;
    return a.seq > b.seq;
}

namespace {
// The real moment of a game time that never comes while game time stands.
constexpr Millis kNever = std::numeric_limits<Millis>::max();
} // namespace

Millis Scheduler::realAt(Millis game) const
{
    const Millis ahead = game - gameAnchor_;
    if (ahead <= 0)
        return realAnchor_ + ahead; // overdue: runs at the next advance
    if (pace_ == 0)
        return kNever;
    return realAnchor_ + (ahead + pace_ - 1) / pace_;
}

Scheduler::Due Scheduler::placeOf(Timer* t) const
{
    if (t->runs_ == Timer::Runs::OnGameTime)
        return Due {realAt(t->due_), t->due_, t->seq_, t};
    return Due {t->due_, gameAt(std::max(t->due_, realAnchor_)), t->seq_, t};
}

void Scheduler::enqueue(Timer* t)
{
    // From the back, where a timer that has just ticked usually belongs.
    const Due place = placeOf(t);
    auto at = queue_.end();
    while (at != queue_.begin() && runsAfter(place, *(at - 1)))
        --at;
    queue_.insert(at, place);
}

// From this moment game time runs factor times as fast as real time; every
// game-time timer keeps its game due time and gets a new real one.
void Scheduler::setPace(int factor)
{
    factor = std::max(0, factor);
    if (factor == pace_)
        return;
    realAnchor_ = now_;
    gameAnchor_ = gameNow_;
    pace_ = factor;
    for (Due& d : queue_)
        d = placeOf(d.timer);
    std::stable_sort(queue_.begin(), queue_.end(), runsAfter);
    notifyWake();
}

// The timer at the back has just been given its next due time: it moves
// towards the front past every timer due before it, in place, since the
// one that ticks most often mostly stays where it is.
void Scheduler::requeueLast()
{
    Due* const first = queue_.data();
    Due* at = first + queue_.size() - 1;
    const Due moved = placeOf(at->timer);
    for (; at != first && runsAfter(moved, *(at - 1)); --at)
        *at = *(at - 1);
    *at = moved;
}

void Scheduler::dequeue(Timer* t)
{
    for (auto it = queue_.end(); it != queue_.begin();) {
        --it;
        if (it->timer == t) {
            queue_.erase(it);
            return;
        }
    }
}

void Scheduler::notifyWake()
{
    if (wakeChanged_)
        wakeChanged_();
}

void Scheduler::advanceTo(Millis t)
{
    if (inAdvance_)
        return; // a callback cannot move time; the outer run goes on
    inAdvance_ = true;
    bool ran = false;
    while (!queue_.empty() && queue_.back().due <= t) {
        Timer* next = queue_.back().timer;
        now_ = std::max(now_, queue_.back().due);
        gameNow_ = std::max(gameNow_, next->runs_ == Timer::Runs::OnGameTime ? next->due_ : gameAt(now_));
        next->due_ += next->nextPeriod();
        next->seq_ = nextSeq();
        requeueLast();
        ran = true;
        next->cb_(); // may stop, start or destroy timers, including itself
    }
    now_ = std::max(now_, t);
    gameNow_ = std::max(gameNow_, gameAt(now_));
    inAdvance_ = false;
    if (ran && afterRun_)
        afterRun_();
    notifyWake();
}

bool Scheduler::nextWake(Millis& due) const
{
    for (auto it = queue_.rbegin(); it != queue_.rend() && it->due != kNever; ++it) {
        if (it->timer->wakes()) {
            due = it->due;
            return true;
        }
    }
    return false;
}

bool Scheduler::nextDue(Millis& due) const
{
    if (queue_.empty() || queue_.back().due == kNever)
        return false;
    due = queue_.back().due;
    return true;
}

Timer::Timer(Scheduler& s, Millis period, Callback cb, Wakes wakes, Runs runs)
    : sched_(s),
      period_(period),
      cb_(std::move(cb)),
      wakes_(wakes),
      runs_(runs)
{
    sched_.add(this);
}

Timer::~Timer()
{
    if (running_ && !held_)
        sched_.dequeue(this);
    sched_.remove(this);
}

Millis Timer::now() const { return runs_ == Runs::OnGameTime ? sched_.gameNow() : sched_.now(); }

void Timer::start()
{
    if (running_)
        return;
    running_ = true;
    if (held_) {
        left_ = nextPeriod();
        return;
    }
    due_ = now() + nextPeriod();
    seq_ = sched_.nextSeq();
    sched_.enqueue(this);
    sched_.notifyWake();
}

void Timer::stop()
{
    if (!running_)
        return;
    running_ = false;
    if (held_)
        return;
    sched_.dequeue(this);
    sched_.notifyWake();
}

void Timer::hold()
{
    if (held_)
        return;
    held_ = true;
    if (!running_)
        return;
    left_ = std::max<Millis>(0, due_ - now());
    sched_.dequeue(this);
    sched_.notifyWake();
}

void Timer::resume()
{
    if (!held_)
        return;
    held_ = false;
    if (!running_)
        return;
    due_ = now() + left_;
    seq_ = sched_.nextSeq();
    sched_.enqueue(this);
    sched_.notifyWake();
}

Millis Timer::left() const
{
    if (!running_)
        return 0;
    return held_ ? left_ : std::max<Millis>(0, due_ - now());
}

void Timer::setWakes(Wakes w)
{
    if (wakes_ == w)
        return;
    wakes_ = w;
    sched_.notifyWake();
}

} // namespace core
