#include "core/scheduler.h"

#include <algorithm>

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
}

namespace {
// Whether a runs after b: later due time, or started later at the same one.
bool runsAfter(Millis aDue, std::uint64_t aSeq, Millis bDue, std::uint64_t bSeq)
{
    return aDue > bDue || (aDue == bDue && aSeq > bSeq);
}
} // namespace

void Scheduler::enqueue(Timer* t)
{
    // From the back, where a timer that has just ticked usually belongs.
    auto at = queue_.end();
    while (at != queue_.begin() && runsAfter(t->due_, t->seq_, (at - 1)->due, (at - 1)->seq))
        --at;
    queue_.insert(at, Due{t->due_, t->seq_, t});
}

// The timer at the back has just been given its next due time: it moves
// towards the front past every timer due before it, in place, since the
// one that ticks most often mostly stays where it is.
void Scheduler::requeueLast()
{
    Due* const first = queue_.data();
    Due* at = first + queue_.size() - 1;
    const Due moved{at->timer->due_, at->timer->seq_, at->timer};
    for (; at != first && runsAfter(moved.due, moved.seq, (at - 1)->due, (at - 1)->seq); --at)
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
        now_ = std::max(now_, next->due_);
        next->due_ += next->nextPeriod();
        next->seq_ = nextSeq();
        requeueLast();
        ran = true;
        next->cb_(); // may stop, start or destroy timers, including itself
    }
    now_ = std::max(now_, t);
    inAdvance_ = false;
    if (ran && afterRun_)
        afterRun_();
    notifyWake();
}

bool Scheduler::nextWake(Millis& due) const
{
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
        if (it->timer->wakes()) {
            due = it->due;
            return true;
        }
    }
    return false;
}

bool Scheduler::nextDue(Millis& due) const
{
    if (queue_.empty())
        return false;
    due = queue_.back().due;
    return true;
}

Timer::Timer(Scheduler& s, Millis period, Callback cb, Wakes wakes)
    : sched_(s), period_(period), cb_(std::move(cb)), wakes_(wakes)
{
    sched_.add(this);
}

Timer::~Timer()
{
    if (running_)
        sched_.dequeue(this);
    sched_.remove(this);
}

void Timer::start()
{
    if (running_)
        return;
    running_ = true;
    due_ = sched_.now() + nextPeriod();
    seq_ = sched_.nextSeq();
    sched_.enqueue(this);
    sched_.notifyWake();
}

void Timer::stop()
{
    if (!running_)
        return;
    running_ = false;
    sched_.dequeue(this);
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
