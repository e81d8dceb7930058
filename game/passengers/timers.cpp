/*
 * Drives the seat pointers, the stage rotation and the boarding and alighting phases from
 * scheduler timers that meet in shared counters. Two pointers circle the seats while the stage
 * timers take turns, one handing over to the next. An alighting tick empties the seat under one
 * pointer, and the end of that countdown starts boarding. A boarding tick arms the seating timer
 * of the current kind, which seats at the other pointer, so who sits where depends on timing.
 */
#include "passengers/timers.h"

namespace passengers {

namespace {
using Wakes = core::Timer::Wakes;
constexpr int kKinds = kStages / 2;
const char* const kKindCodes[kKinds] = {"St", "Zp", "Cas", "Ps", "Rez", "JP", "JI", "SP"};
} // namespace

Timers::Timers(core::Scheduler& s, core::Random& random, Seats& seats, Hooks hooks)
    : random_(random),
      seats_(seats),
      hooks_(std::move(hooks)),
      timer1_(s, 50, [this] { pointerTick(vystupNumber); }, Wakes::No),
      timer2_(s, 50, [this] { pointerTick(nastupNumber); }, Wakes::No),
      timer4_(s, 400, [this] { boardingTick(); }),
      timer3_(s, 400, [this] { alightingTick(); }),
      timer5_(s, 400, [this] { finalAlightingTick(); })
{
    // The pointers' periods drift a little around 50 ms, so that the 400 ms
    // phases do not always find a pointer advanced by exactly eight seats.
    timer1_.setPeriodFn([this] { return pointerPeriod(); });
    timer2_.setPeriodFn([this] { return pointerPeriod(); });
    for (int i = 0; i < kStages; ++i)
        stages_.push_back(std::make_unique<core::Timer>(s, 10, [this, i] { stageTick(i); }, Wakes::No));
    for (int k = 0; k < kKinds; ++k)
        seating_.push_back(std::make_unique<core::Timer>(s, 10, [this, k] { seatingAction(k); }));
    timer1_.start();
    timer2_.start();
    // The first stage timer to run must match the initial value of stage, since setStage stops the
    // timer that stage names.
    stages_[0]->start();
}

Timers::~Timers() = default;

core::Millis Timers::pointerPeriod() { return 50 + random_.between(-10, 10); }

void Timers::pointerTick(int& pointer)
{
    // Goes from 72 back to 1; ticking does not return to the starting 0.
    pointer = pointer + 1 == 73 ? 1 : pointer + 1;
}

void Timers::stageTick(int index)
{
    // The stage hands over in the tick that brings its count to 0: a count of 3 lasts three ticks,
    // and a count of 0 still lasts one.
    int& count = counts[static_cast<std::size_t>(index)];
    if (count != 0)
        --count;
    if (count != 0)
        return;
    const int next = (index + 1) % kStages;
    stages_[static_cast<std::size_t>(index)]->stop();
    stages_[static_cast<std::size_t>(next)]->start();
    // Refills the stage that has just finished, ready for its next turn.
    count = hooks_.settingsCount ? hooks_.settingsCount(index) : initialCounts()[static_cast<std::size_t>(index)];
    stage = next;
}

void Timers::setStage(int index)
{
    if (index == stage || index < 0 || index >= kStages)
        return;
    stages_[static_cast<std::size_t>(stage)]->stop();
    stage = index;
    stages_[static_cast<std::size_t>(stage)]->start();
}

void Timers::startBoarding() { timer4_.start(); }

void Timers::boardingTick()
{
    // The column of the stage makes no difference, only the kind.
    seating_[static_cast<std::size_t>(stage / 2)]->start();
    // Lowered after the seating is armed, so the last tick still counts: 50 makes 50 ticks of 400
    // ms, 20 seconds.
    --nastup;
    if (nastup == 0) {
        // Stopped before the hook, so that a call to endBoarding from it returns at once and the
        // seating armed above can still fire.
        timer4_.stop();
        if (hooks_.boardingEnded)
            hooks_.boardingEnded();
        nastup = pocet;
    }
}

// Only a single ticket seats anybody: the seat is the one under the
// boarding pointer when the action fires, 10 ms after the boarding tick.
void Timers::seatingAction(int kind)
{
    seating_[static_cast<std::size_t>(kind)]->stop();
    if (kind == 0 && nastupNumber >= 1 && nastupNumber <= kSeats)
        seats_.seat(nastupNumber);
}

void Timers::endBoarding()
{
    if (!timer4_.running())
        return;
    timer4_.stop();
    // A seating armed less than 10 ms ago is cancelled too, or a passenger would sit down after
    // departure.
    for (auto& t : seating_)
        t->stop();
    nastup = pocet;
}

void Timers::startAlighting() { timer3_.start(); }
void Timers::stopAlighting() { timer3_.stop(); }

// The seat under the alighting pointer empties, if the pointer is on one
// ("0" before its first tick is on none).
void Timers::emptySeatUnderPointer()
{
    if (vystupNumber >= 1 && vystupNumber <= kSeats)
        seats_.empty(vystupNumber);
}

void Timers::alightingTick()
{
    emptySeatUnderPointer();
    --vystup;
    if (vystup == 0) {
        timer3_.stop();
        timer4_.start();
        vystup = pocet;
    }
}

void Timers::startFinalAlighting() { timer5_.start(); }
void Timers::stopFinalAlighting() { timer5_.stop(); }

// Has no countdown; it goes on until stopFinalAlighting or endRide.
void Timers::finalAlightingTick() { emptySeatUnderPointer(); }

void Timers::endRide()
{
    timer4_.stop();
    for (auto& t : seating_)
        t->stop();
    timer3_.stop();
    timer5_.stop();
    nastup = pocet;
    vystup = pocet;
}

// The running stage keeps its turn but counts on from its new value.
void Timers::copySettings(const std::array<int, kStages>& settings) { counts = settings; }

void Timers::setLive(bool live)
{
    const Wakes w = live ? Wakes::Yes : Wakes::No;
    timer1_.setWakes(w);
    timer2_.setWakes(w);
    for (auto& t : stages_)
        t->setWakes(w);
}

const core::Timer* Timers::timer(const std::string& name) const
{
    if (name == "Timer1")
        return &timer1_;
    if (name == "Timer2")
        return &timer2_;
    if (name == "Timer3")
        return &timer3_;
    if (name == "Timer4")
        return &timer4_;
    if (name == "Timer5")
        return &timer5_;
    if (name.rfind("Timer", 0) != 0)
        return nullptr;
    // The rest of the name is tried as a stage code, then as a kind code with a 3: "TimerCas3"
    // leaves "Cas3" and finds seating_[2].
    const std::string code = name.substr(5);
    if (const int i = stageIndex(code); i >= 0)
        return stages_[static_cast<std::size_t>(i)].get();
    for (int k = 0; k < kKinds; ++k) {
        if (code == std::string(kKindCodes[k]) + "3")
            return seating_[static_cast<std::size_t>(k)].get();
    }
    return nullptr;
}

} // namespace passengers
