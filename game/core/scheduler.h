#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace core {

using Millis = std::int64_t;

class Timer;

// The owner of quiet timers: timers whose ticks the owner works out itself
// (a count that runs down, a pointer that moves on) instead of having each
// run as a callback. The scheduler asks it, before every callback it runs
// and at the end of every advance, to run the ticks that come before that
// moment, so the owner's state is always what the ticks one by one would
// have made of it, in the same order among all other callbacks.
class QuietTicks {
public:
    virtual ~QuietTicks() = default;
    // A moment in the order of callbacks: ticks that come before it run.
    struct Until {
        Millis due; // on the real count
        Millis gameDue;
        std::uint64_t seq;
    };
    // Runs the owner's ticks that come before `until`, in order; true if
    // any ran.
    virtual bool catchUp(const Until& until) = 0;
};

// The one scheduler of a program. Every periodic timer of the game runs
// through it, so the same callbacks run in the same order whether time is
// real (the app's driver) or virtual (tests and script mode).
//
// It keeps two counts of time. The real count is what its driver advances
// it to. Game time runs with it at the same pace, or faster while the
// player speeds time up (setPace); it never runs back. A timer runs on one
// of them: the ride clock and the passengers on game time, the walk, the
// messages and the duties on real time. Both kinds share one queue, in
// order of the real moment they are due, so the driver still sleeps until
// one moment and the order of callbacks is the same on virtual time.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The scheduler's time: the due time of the callback that is running,
    // else the time last advanced to.
    Millis now() const { return now_; }
    // Game time: the due time of the game-time callback that is running,
    // else the game time at now().
    Millis gameNow() const { return gameNow_; }
    // How far game time has run ahead of the real count.
    Millis gained() const { return gameNow_ - now_; }
    // How many times faster than real time game time runs from now on
    // (1: as fast; 0: game time stands still, as while the game is paused).
    // Game-time timers move their real due moments with it.
    void setPace(int factor);
    int pace() const { return pace_; }

    // Runs every callback due up to and including t, in order of due time
    // (ties: the timer scheduled first runs first), then sets now() to t.
    void advanceTo(Millis t);

    // Earliest due time of a running timer that wakes the program, if any.
    // Timers that do not wake run only when something else brings the
    // scheduler forward.
    bool nextWake(Millis& due) const;
    // Earliest due time of any running timer, waking or not.
    bool nextDue(Millis& due) const;

    // Called when a timer starts, stops or changes whether it wakes, so a
    // real-time driver can re-arm itself.
    void setWakeChanged(std::function<void()> fn) { wakeChanged_ = std::move(fn); }

    // Called once after advanceTo has run at least one callback.
    void setAfterRun(std::function<void()> fn) { afterRun_ = std::move(fn); }

    // True while advanceTo is running callbacks.
    bool running() const { return inAdvance_; }

    // Owners of quiet timers (see QuietTicks), asked while they exist.
    void addQuietTicks(QuietTicks* owner) { quietOwners_.push_back(owner); }
    void removeQuietTicks(QuietTicks* owner);
    // Whether a quiet tick on game time comes before `until`: one due at
    // gameDue, placed when the scheduler had handed out `seq` (after every
    // timer placed by then, before any placed later).
    // (Asked many times a callback: worked out in place.)
    bool comesBefore(Millis gameDue, std::uint64_t seq, const QuietTicks::Until& until) const
    {
        // It comes after every timer placed by then and before every one
        // placed later, as its callback's place would have been.
        const Millis due = realAt(gameDue);
        if (due != until.due)
            return due < until.due;
        if (gameDue != until.gameDue)
            return gameDue < until.gameDue;
        return seq < until.seq;
    }
    // The last game moment whose real moment comes before the real moment
    // `real` (game time that stands has none past its present).
    // (Asked at every catch-up: worked out in place, but for a fast pace.)
    // Overdue game moments keep their distance behind the anchor, and from
    // the anchor on a real millisecond holds pace game ones.
    Millis lastGameBefore(Millis real) const
    {
        const Millis span = real - realAnchor_;
        if (span <= 0)
            return gameAnchor_ + span - 1;
        if (pace_ <= 1)
            return gameAnchor_ + (pace_ == 1 ? span - 1 : 0);
        return lastGameBeforeAtPace(span);
    }
    // The place a quiet timer's next tick takes now.
    std::uint64_t quietSeq() const { return seq_; }

private:
    friend class Timer;
    // A running timer's place in the queue: when it is due, and its place
    // among timers due at the same moment.
    struct Due {
        Millis due; // on the real count
        Millis gameDue; // on game time; orders game timers due in one millisecond
        std::uint64_t seq;
        Timer* timer;
    };
    // The game time at a real moment from the last change of pace on, and
    // the first real moment by which a game time has come.
    Millis gameAt(Millis real) const { return gameAnchor_ + pace_ * (real - realAnchor_); }
    Millis lastGameBeforeAtPace(Millis span) const;
    Millis realAt(Millis game) const
    {
        const Millis ahead = game - gameAnchor_;
        if (ahead <= 0 || pace_ == 1)
            return realAnchor_ + ahead; // overdue: runs at the next advance
        if (pace_ == 0)
            return kNever;
        return realAnchor_ + (ahead + pace_ - 1) / pace_;
    }
    // The real moment of a game time that never comes while game time stands.
    static constexpr Millis kNever = std::numeric_limits<Millis>::max();
    Due placeOf(Timer* t) const;
    static bool runsAfter(const Due& a, const Due& b);
    void add(Timer* t);
    void remove(Timer* t);
    void enqueue(Timer* t);
    void dequeue(Timer* t);
    void requeueFirst();
    void put(std::size_t at, const Due& d);
    void siftUp(std::size_t at, const Due& d);
    void siftDown(std::size_t at, const Due& d);
    void notifyWake();
    std::uint64_t nextSeq() { return ++seq_; }
    bool catchUpQuiet(const QuietTicks::Until& until);
    // The real moment a running quiet timer ticks next.
    Millis quietDue(const Timer* t) const;
    // Folds the earliest due moment of the running quiet timers (the waking
    // ones only, where asked) into due; found: whether due holds one already.
    bool foldQuiet(Millis& due, bool found, bool wakingOnly) const;

    std::vector<Timer*> timers_;
    // The running timers as a binary heap, the next to run first. Every
    // place is unique (seq), so the heap runs them in exactly the order of
    // a sorted list, and a tick costs the same however many timers run.
    std::vector<Due> queue_;
    std::vector<Timer*> quiet_;
    std::vector<QuietTicks*> quietOwners_;
    // Orders quiet ticks placed at the same seq among themselves.
    std::uint64_t quietOrder_ = 0;
    Millis now_ = 0;
    Millis gameNow_ = 0;
    int pace_ = 1;
    Millis realAnchor_ = 0;
    Millis gameAnchor_ = 0;
    std::uint64_t seq_ = 0;
    bool inAdvance_ = false;
    std::function<void()> wakeChanged_;
    std::function<void()> afterRun_;
};

// A periodic timer on a Scheduler. Its first tick comes one period after
// start(); starting a running timer changes nothing.
class Timer {
public:
    enum class Wakes {
        Yes,
        No
    };
    // Which time the timer's periods are counted in.
    enum class Runs {
        OnRealTime,
        OnGameTime
    };
    using Callback = std::function<void()>;
    // Gives the length of the next period; lets a timer drift on purpose.
    using PeriodFn = std::function<Millis()>;

    Timer(Scheduler& s, Millis period, Callback cb, Wakes wakes = Wakes::Yes, Runs runs = Runs::OnRealTime);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void start();
    void stop();
    bool running() const { return running_; }
    // A held timer counts no time: it keeps the time it had left, and goes
    // on with it when resumed. Held, it still counts as running, and a
    // start gives it a whole period to go on with.
    void hold();
    void resume();
    bool held() const { return held_; }
    // The time a running timer has left until its next tick, on the time it
    // runs on; while held, what it had left when it was held.
    Millis left() const;
    // When a running timer ticks next, on the time it runs on (the
    // scheduler's now() or gameNow()); a held one has no moment yet.
    Millis nextTick() const { return due_; }
    bool onGameTime() const { return runs_ == Runs::OnGameTime; }

    void setWakes(Wakes w);
    bool wakes() const { return wakes_ == Wakes::Yes; }
    void setPeriodFn(PeriodFn fn) { periodFn_ = std::move(fn); }

    // A quiet timer (on game time, never held) runs no callback: its owner,
    // a QuietTicks, runs its ticks when the scheduler asks. Set before it
    // first starts.
    void makeQuiet();
    bool quiet() const { return quiet_; }
    // For the owner: the tick due now has run, the next is one period on.
    void quietTicked();
    // For the owner: the timer starts at the game moment `at` of a tick it
    // runs, as start() from that tick's callback would.
    void startAt(Millis at);
    // For the owner: a quiet timer's next tick is due at `due`, as after
    // ticks it ran together.
    void quietTickedTo(Millis due)
    {
        due_ = due;
        seq_ = sched_.seq_;
        quietOrder_ = ++sched_.quietOrder_;
    }
    // Where its next tick stands among others due at the same moment.
    std::uint64_t placeSeq() const { return seq_; }
    // Whether its next tick comes before the other quiet timer's.
    bool ticksBefore(const Timer& other) const { return due_ != other.due_ ? due_ < other.due_ : placedBefore(other); }
    // Whether it goes before the other quiet timer when both are due at once.
    bool placedBefore(const Timer& other) const
    {
        if (seq_ != other.seq_)
            return seq_ < other.seq_;
        return quietOrder_ < other.quietOrder_;
    }

private:
    friend class Scheduler;
    Millis nextPeriod() const { return periodFn_ ? periodFn_() : period_; }
    Millis now() const; // on the time the timer runs on

    Scheduler& sched_;
    Millis period_;
    Callback cb_;
    Wakes wakes_;
    Runs runs_;
    PeriodFn periodFn_;
    bool running_ = false;
    bool held_ = false;
    bool quiet_ = false;
    std::uint64_t quietOrder_ = 0;
    Millis left_ = 0; // while held
    Millis due_ = 0;
    std::uint64_t seq_ = 0;
    std::size_t slot_ = 0; // its place in the scheduler's heap while running
};

} // namespace core
