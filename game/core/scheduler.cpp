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

void Scheduler::remove(Timer* t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
    if (t->quiet_)
        quiet_.erase(std::remove(quiet_.begin(), quiet_.end(), t), quiet_.end());
}

void Scheduler::removeQuietTicks(QuietTicks* owner)
{
    quietOwners_.erase(std::remove(quietOwners_.begin(), quietOwners_.end(), owner), quietOwners_.end());
}

// The same at a fast pace, in 128 bits, as pace times the span may not fit.
Millis Scheduler::lastGameBeforeAtPace(Millis span) const
{
    const __int128 last = static_cast<__int128>(gameAnchor_) + static_cast<__int128>(pace_) * (span - 1);
    return last > std::numeric_limits<Millis>::max() ? std::numeric_limits<Millis>::max() : static_cast<Millis>(last);
}

Millis Scheduler::quietDue(const Timer* t) const { return realAt(t->due_); }

bool Scheduler::catchUpQuiet(const QuietTicks::Until& until)
{
    bool ran = false;
    for (QuietTicks* owner : quietOwners_)
        ran = owner->catchUp(until) || ran;
    return ran;
}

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

Scheduler::Due Scheduler::placeOf(Timer* t) const
{
    if (t->runs_ == Timer::Runs::OnGameTime)
        return Due {realAt(t->due_), t->due_, t->seq_, t};
    return Due {t->due_, gameAt(std::max(t->due_, realAnchor_)), t->seq_, t};
}

void Scheduler::put(std::size_t at, const Due& d)
{
    queue_[at] = d;
    d.timer->slot_ = at;
}

// Moves d from the free place `at` towards the top past every timer that
// runs after it.
void Scheduler::siftUp(std::size_t at, const Due& d)
{
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!runsAfter(queue_[parent], d))
            break;
        put(at, queue_[parent]);
        at = parent;
    }
    put(at, d);
}

// Moves d from the free place `at` towards the bottom past every timer that
// runs before it.
void Scheduler::siftDown(std::size_t at, const Due& d)
{
    const std::size_t n = queue_.size();
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= n)
            break;
        if (child + 1 < n && runsAfter(queue_[child], queue_[child + 1]))
            ++child;
        if (!runsAfter(d, queue_[child]))
            break;
        put(at, queue_[child]);
        at = child;
    }
    put(at, d);
}

void Scheduler::enqueue(Timer* t)
{
    queue_.emplace_back();
    siftUp(queue_.size() - 1, placeOf(t));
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
    std::make_heap(queue_.begin(), queue_.end(), runsAfter);
    for (std::size_t i = 0; i < queue_.size(); ++i)
        queue_[i].timer->slot_ = i;
    notifyWake();
}

// The timer at the top has just been given its next due time: it sinks to
// its new place, mostly not far, since the one that ticks most often mostly
// stays on top.
void Scheduler::requeueFirst() { siftDown(0, placeOf(queue_.front().timer)); }

void Scheduler::dequeue(Timer* t)
{
    const std::size_t at = t->slot_;
    const Due last = queue_.back();
    queue_.pop_back();
    if (at == queue_.size())
        return;
    // The last one fills the gap, and moves whichever way it belongs.
    if (at > 0 && runsAfter(queue_[(at - 1) / 2], last))
        siftUp(at, last);
    else
        siftDown(at, last);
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
    for (;;) {
        const bool more = !queue_.empty() && queue_.front().due <= t;
        // The quiet ticks before the next callback, or before the end of
        // this advance, run first.
        if (!quietOwners_.empty()) {
            const QuietTicks::Until until = more
                ? QuietTicks::Until {queue_.front().due, queue_.front().gameDue, queue_.front().seq}
                : QuietTicks::Until {t, std::numeric_limits<Millis>::max(), std::numeric_limits<std::uint64_t>::max()};
            ran = catchUpQuiet(until) || ran;
        }
        if (!more)
            break;
        Timer* next = queue_.front().timer;
        now_ = std::max(now_, queue_.front().due);
        gameNow_ = std::max(gameNow_, next->runs_ == Timer::Runs::OnGameTime ? next->due_ : gameAt(now_));
        next->due_ += next->nextPeriod();
        next->seq_ = nextSeq();
        requeueFirst();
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

// Only the real-time driver asks, once a run or a start is over; the heap
// keeps no order among the waking timers, so it looks at each.
bool Scheduler::nextWake(Millis& due) const
{
    const Due* first = nullptr;
    for (const Due& d : queue_) {
        if (d.timer->wakes() && d.due != kNever && (!first || runsAfter(*first, d)))
            first = &d;
    }
    if (first)
        due = first->due;
    return foldQuiet(due, first != nullptr, true);
}

bool Scheduler::nextDue(Millis& due) const
{
    const bool found = !queue_.empty() && queue_.front().due != kNever;
    if (found)
        due = queue_.front().due;
    return foldQuiet(due, found, false);
}

bool Scheduler::foldQuiet(Millis& due, bool found, bool wakingOnly) const
{
    for (const Timer* q : quiet_) {
        if (!q->running_ || (wakingOnly && !q->wakes()))
            continue;
        const Millis d = quietDue(q);
        if (d != kNever && (!found || d < due)) {
            due = d;
            found = true;
        }
    }
    return found;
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
    if (running_ && !held_ && !quiet_)
        sched_.dequeue(this);
    sched_.remove(this);
}

Millis Timer::now() const { return runs_ == Runs::OnGameTime ? sched_.gameNow() : sched_.now(); }

void Timer::start()
{
    if (running_)
        return;
    if (quiet_) {
        startAt(now());
        return;
    }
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
    if (quiet_) {
        sched_.notifyWake();
        return;
    }
    sched_.dequeue(this);
    sched_.notifyWake();
}

void Timer::hold()
{
    // A quiet timer's owner runs its ticks; it is never held.
    if (held_ || quiet_)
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
    if (!held_ || quiet_)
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

void Timer::makeQuiet()
{
    if (quiet_ || running_)
        return;
    quiet_ = true;
    runs_ = Runs::OnGameTime;
    sched_.quiet_.push_back(this);
}

void Timer::quietTicked() { quietTickedTo(due_ + nextPeriod()); }

void Timer::startAt(Millis at)
{
    if (running_)
        return;
    running_ = true;
    quietTickedTo(at + nextPeriod());
    sched_.notifyWake();
}

void Timer::setWakes(Wakes w)
{
    if (wakes_ == w)
        return;
    wakes_ = w;
    sched_.notifyWake();
}

} // namespace core
