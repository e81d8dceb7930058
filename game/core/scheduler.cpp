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
        Timer* next = nullptr;
        for (Timer* c : timers_) {
            if (!c->running_ || c->due_ > t)
                continue;
            if (!next || c->due_ < next->due_ || (c->due_ == next->due_ && c->seq_ < next->seq_))
                next = c;
        }
        if (!next)
            break;
        now_ = std::max(now_, next->due_);
        next->due_ += next->nextPeriod();
        next->seq_ = nextSeq();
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
    bool found = false;
    for (const Timer* c : timers_) {
        if (!c->running_ || !c->wakes())
            continue;
        if (!found || c->due_ < due) {
            due = c->due_;
            found = true;
        }
    }
    return found;
}

bool Scheduler::nextDue(Millis& due) const
{
    bool found = false;
    for (const Timer* c : timers_) {
        if (c->running_ && (!found || c->due_ < due)) {
            due = c->due_;
            found = true;
        }
    }
    return found;
}

Timer::Timer(Scheduler& s, Millis period, Callback cb, Wakes wakes)
    : sched_(s), period_(period), cb_(std::move(cb)), wakes_(wakes)
{
    sched_.add(this);
}

Timer::~Timer() { sched_.remove(this); }

void Timer::start()
{
    if (running_)
        return;
    running_ = true;
    due_ = sched_.now() + nextPeriod();
    seq_ = sched_.nextSeq();
    sched_.notifyWake();
}

void Timer::stop()
{
    if (!running_)
        return;
    running_ = false;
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
