#include "passengers/passenger_machinery.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "passengers/ticket_sale.h"

namespace passengers {

namespace {
// The pointers' periods drift a little around 50 ms, so that the 400 ms
// phases do not always find a pointer advanced by exactly eight seats.
// (The period a draw gives, from the state it leaves behind.)
core::Millis pointerPeriod(std::uint32_t drawn) { return 50 + core::Random::drawnAt<-10, 10>(drawn); }
constexpr core::Millis kLongestPointerPeriod = 60;
// A pointer goes on to the next seat, round the coach.
void pointerTick(int& pointer) { pointer = pointer + 1 == kSeats + 1 ? 1 : pointer + 1; }
// The seat a pointer is on after that many ticks from `pointer` (0 before
// its first tick goes to seat 1 first).
int pointerAfter(int pointer, std::int64_t ticks)
{
    return ticks == 0 ? pointer : static_cast<int>((pointer - 1 + ticks) % kSeats) + 1;
}

using Wakes = core::Timer::Wakes;
// The passengers follow game time: they hurry while the player speeds it up.
constexpr auto kGameTime = core::Timer::Runs::OnGameTime;
// A stage of the rotation ticks every 10 ms.
constexpr core::Millis kStageTick = 10;

// Whether two sets of counts are the same, in one pass without a branch a
// stage (asked thousands of times a ride).
bool sameCounts(const std::array<int, kStages>& a, const std::array<int, kStages>& b)
{
    unsigned differ = 0;
    for (std::size_t s = 0; s < kStages; ++s)
        differ |= static_cast<unsigned>(a[s] ^ b[s]);
    return differ == 0;
}

} // namespace

PassengerMachinery::PassengerMachinery(core::Scheduler& s, core::Random& random, Seats& seats, Hooks hooks,
                                       std::uint32_t ticketSeed)
    : scheduler_(s),
      random_(random),
      tickets_(ticketSeed),
      ticketless_(ticketSeed ^ 0x9E3779B9U),
      seats_(seats),
      hooks_(std::move(hooks)),
      alightingPointerTimer_(
          s, 50, [] {}, Wakes::No, kGameTime),
      boardingPointerTimer_(
          s, 50, [] {}, Wakes::No, kGameTime),
      boardingTimer_(
          s, 400, [this] { boardingTick(); }, Wakes::Yes, kGameTime),
      alightingTimer_(
          s, 400, [this] { alightingTick(); }, Wakes::Yes, kGameTime),
      finalAlightingTimer_(
          s, 400, [this] { finalAlightingTick(); }, Wakes::Yes, kGameTime)
{
    alightingPointerTimer_.setPeriodFn([this] { return pointerPeriod(drawPointer()); });
    boardingPointerTimer_.setPeriodFn([this] { return pointerPeriod(drawPointer()); });
    // The pointers and the rotation tick thousands of times a minute: they
    // are quiet timers, whose ticks catchUp works out when the scheduler
    // runs anything later, so each does not cost a callback of its own.
    alightingPointerTimer_.makeQuiet();
    boardingPointerTimer_.makeQuiet();
    for (int i = 0; i < kStages; ++i) {
        stageTimers_.push_back(std::make_unique<core::Timer>(
            s, kStageTick, [] {}, Wakes::No, kGameTime));
        stageTimers_.back()->makeQuiet();
    }
    for (int k = 0; k < kKinds; ++k)
        seatingTimers_.push_back(std::make_unique<core::Timer>(
            s, 10, [this, k] { seatingAction(k); }, Wakes::Yes, kGameTime));
    alightingPointerTimer_.start();
    boardingPointerTimer_.start();
    runFirstWithTicks(0);
    scheduler_.addQuietTicks(this);
}

PassengerMachinery::~PassengerMachinery() { scheduler_.removeQuietTicks(this); }

bool PassengerMachinery::catchUp(const Until& until)
{
    // The pointers and the rotation touch nothing of each other, so each
    // runs its own ticks in their order.
    // Ticks due by this game moment come before until whatever their place.
    const core::Millis surely = scheduler_.lastGameBefore(until.due);
    const bool pointers = catchUpPointers(until, surely);
    const bool rotation = catchUpRotation(until, surely);
    return pointers || rotation;
}

// The pointers' ticks one by one, in the order their timers would run
// them: each draws its next period, so the draws come in the same order.
bool PassengerMachinery::catchUpPointers(const Until& until, core::Millis surely)
{
    core::Timer& alighting = alightingPointerTimer_;
    core::Timer& boarding = boardingPointerTimer_;
    bool ran = false;
    if (alighting.running() && boarding.running() && std::min(alighting.nextTick(), boarding.nextTick()) <= surely) {
        // The ticks well before until, counted in place. The pointer due
        // next ticks, and goes on ticking while it is still due before the
        // other; at the same moment the one placed first goes first, and
        // one that ticked goes after the other.
        const bool aNext = alighting.nextTick() < boarding.nextTick()
            || (alighting.nextTick() == boarding.nextTick() && alighting.placedBefore(boarding));
        // Both moments at once: their sum grows by every period drawn, and
        // the one due next stays ahead of the other by their gap. A tick
        // moves the next one on by its period: past the other (the gap is
        // the rest), or not (the gap shrinks by it). Worked out without a
        // branch, as the processor cannot guess which it is.
        const core::Millis first = aNext ? alighting.nextTick() : boarding.nextTick();
        core::Millis sum = alighting.nextTick() + boarding.nextTick();
        core::Millis gap = sum - 2 * first;
        // All ones while the alighting pointer is the one due next, else 0:
        // a mask, so a tick counts and turns it without a comparison.
        std::int64_t aNextMask = aNext ? -1 : 0;
        // All ones where the last tick reached or passed the other, else 0.
        core::Millis passed = 0;
        std::int64_t ticks = 0;
        std::int64_t ticksA = 0;
        const auto tick = [&](std::uint32_t drawn) {
            const core::Millis period = pointerPeriod(drawn);
            // How far short of the other the tick stays (below 0: past it).
            const core::Millis shortBy = gap - period;
            // Reaching the other (0) counts as passing it: the one that
            // ticked goes after it. Its mask also takes the absolute value.
            passed = (shortBy - 1) >> 63;
            ticksA -= aNextMask;
            aNextMask ^= passed;
            sum += period;
            gap = (shortBy ^ passed) - passed;
        };
        // Every pointer due by surely ticks there at least once a longest
        // period: that many ticks need not ask whether they are due.
        const auto surelyTicks = [surely](core::Millis due) {
            return due <= surely ? static_cast<std::uint64_t>((surely - due) / kLongestPointerPeriod + 1) : 0U;
        };
        std::uint64_t certain = surelyTicks(alighting.nextTick()) + surelyTicks(boarding.nextTick());
        ahead_.takeFrom(random_);
        // The next one is due at (sum - gap) / 2, an exact half.
        const auto nextDue = [&] { return (sum - gap) >> 1; };
        while (nextDue() <= surely) {
            const core::RandomAhead::Draws draws = ahead_.ready();
            const std::size_t certainHere = static_cast<std::size_t>(std::min<std::uint64_t>(certain, draws.size()));
            // The sure ticks' loop unrolled: its own count costs as much as a tick.
            std::size_t used = 0;
#pragma GCC unroll 4
            for (; used < certainHere; ++used)
                tick(draws[used]);
            certain -= certainHere;
            for (; used < draws.size() && nextDue() <= surely; ++used)
                tick(draws[used]);
            ahead_.took(used);
            ticks += static_cast<std::int64_t>(used);
        }
        ahead_.handBack(random_);
        const std::int64_t ticksB = ticks - ticksA;
        alightingPointer_ = pointerAfter(alightingPointer_, ticksA);
        boardingPointer_ = pointerAfter(boardingPointer_, ticksB);
        const bool nextIsA = aNextMask != 0;
        const core::Millis next = nextDue();
        const core::Millis other = next + gap;
        const core::Millis dueA = nextIsA ? next : other;
        const core::Millis dueB = nextIsA ? other : next;
        const bool lastWasA = nextIsA != (passed != 0);
        // Written back in the order they last ticked, the last one last.
        if (ticksA > 0 && !lastWasA)
            alighting.quietTickedTo(dueA);
        if (ticksB > 0)
            boarding.quietTickedTo(dueB);
        if (ticksA > 0 && lastWasA)
            alighting.quietTickedTo(dueA);
        ran = ticks > 0;
    }
    // The last ticks, near until, one by one in their places.
    for (;;) {
        core::Timer* next = nullptr;
        if (alighting.running() && boarding.running())
            next = alighting.ticksBefore(boarding) ? &alighting : &boarding;
        else if (alighting.running() || boarding.running())
            next = alighting.running() ? &alighting : &boarding;
        if (!next || !scheduler_.comesBefore(next->nextTick(), next->placeSeq(), until))
            return ran;
        next->quietTickedTo(next->nextTick() + pointerPeriod(drawPointer()));
        pointerTick(next == &alighting ? alightingPointer_ : boardingPointer_);
        ran = true;
    }
}

// One draw for a pointer's next period, through the draws worked out ahead.
std::uint32_t PassengerMachinery::drawPointer()
{
    ahead_.takeFrom(random_);
    const std::uint32_t drawn = ahead_.draw();
    ahead_.handBack(random_);
    return drawn;
}

// How many of the ticks first, first + 10 ms ... (the first of them already
// known to) come before `until`, at most limit + 1: doubling steps past the
// last, then halving.
std::int64_t PassengerMachinery::stageTicksBefore(core::Millis first, std::int64_t limit, const Until& until,
                                                  core::Millis surely) const
{
    // The ticks after the first take their places now.
    const std::uint64_t seq = scheduler_.quietSeq();
    const auto before = [&](std::int64_t k) { return scheduler_.comesBefore(first + k * kStageTick, seq, until); };
    // Those due by `surely` come before it at any place.
    std::int64_t last = surely > first ? std::min(limit, (surely - first) / kStageTick) : 0;
    std::int64_t after = limit + 1; // the first known not to
    for (std::int64_t step = 1; step <= limit - last; step *= 2) {
        if (!before(last + step)) {
            after = last + step;
            break;
        }
        last += step;
    }
    while (after - last > 1) {
        const std::int64_t mid = last + (after - last) / 2;
        (before(mid) ? last : after) = mid;
    }
    return last + 1;
}

// Whether every stage but the running one has its settings count, as after
// a whole round of the ring; the ticks of the whole round then.
std::int64_t PassengerMachinery::settledRound(std::array<int, kStages>& settings)
{
    // The settings' counts in one read, not one a stage.
    settings = hooks_.settings ? hooks_.settings().counts : initialCounts();
    std::array<int, kStages> others = settings;
    others[static_cast<std::size_t>(stage_)] = counts_[static_cast<std::size_t>(stage_)];
    if (!sameCounts(others, counts_))
        return 0;
    // The round of the same counts is the same: worked out once for them,
    // with the tick of the round each stage starts at.
    if (!sameCounts(settings, roundCounts_)) {
        roundCounts_ = settings;
        round_ = 0;
        for (std::size_t s = 0; s < kStages; ++s) {
            roundStarts_[s] = static_cast<int>(round_);
            round_ += settings[s];
        }
        roundStarts_[kStages] = static_cast<int>(round_);
        // (A round too long for the starts goes stage by stage.)
        if (std::any_of(settings.begin(), settings.end(), [](int c) { return c < 0; })
            || round_ > std::numeric_limits<int>::max())
            round_ = 0;
    }
    return round_;
}

// The running stage's ticks before `until` at once: its count runs down by
// their number, and the tick that takes it to 0 hands over at its moment.
// Once the ring has gone round with the settings counts, it goes on the
// same way every round, so where it stands after any number of ticks is
// reckoned from the counts, without handing over stage by stage.
bool PassengerMachinery::catchUpRotation(const Until& until, core::Millis surely)
{
    constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max() / (4 * kStageTick);
    bool ran = false;
    while (stage_ != kNoStage) {
        core::Timer& timer = *stageTimers_[static_cast<std::size_t>(stage_)];
        const core::Millis first = timer.nextTick();
        if (!timer.running() || !scheduler_.comesBefore(first, timer.placeSeq(), until))
            return ran;
        ran = true;
        int& count = counts_[static_cast<std::size_t>(stage_)];
        const std::int64_t ticks = stageTicksBefore(first, kUnlimited, until, surely);
        // A count below 0 never hands over; a running stage at 0 cannot be,
        // but would hand over at its first tick.
        const int runs = count == 0 ? 1 : count;
        if (count < 0 || ticks < runs) {
            count -= static_cast<int>(ticks);
            timer.quietTickedTo(first + ticks * kStageTick);
            return ran;
        }
        std::array<int, kStages> settings {};
        if (const std::int64_t round = count > 0 ? settledRound(settings) : 0; round > 0) {
            // Past the running stage's handover, the ring runs each stage
            // its settings count; a stage at 0 is passed over.
            // The tick of the round the ring stands at, counted from the
            // first stage's start: the stage whose ticks hold it runs (one
            // at 0 holds none), and has run that far into its count.
            std::int64_t at = roundStarts_[static_cast<std::size_t>(stage_) + 1] + (ticks - count) % round;
            at -= at >= round ? round : 0;
            const int atTick = static_cast<int>(at);
            int next = 0;
            for (std::size_t s = 1; s < kStages; ++s)
                next += roundStarts_[s] <= atTick ? 1 : 0;
            const int rest = atTick - roundStarts_[static_cast<std::size_t>(next)];
            const core::Millis lastTick = first + (ticks - 1) * kStageTick;
            count = settings[static_cast<std::size_t>(stage_)];
            timer.quietTickedTo(lastTick + kStageTick);
            if (next != stage_) {
                timer.stop();
                stage_ = next;
                stageTimers_[static_cast<std::size_t>(next)]->startAt(lastTick);
            }
            counts_[static_cast<std::size_t>(next)] = settings[static_cast<std::size_t>(next)] - rest;
            return ran;
        }
        // The tick that takes the count to 0 hands over at its moment.
        const core::Millis at = first + (runs - 1) * kStageTick;
        timer.quietTickedTo(at + kStageTick);
        count = 0;
        inTick_ = true;
        tickAt_ = at;
        handOver(stage_);
        inTick_ = false;
    }
    return ran;
}

// A stage starts now, or from the moment of the tick that handed over.
void PassengerMachinery::startStage(int stage)
{
    core::Timer& timer = *stageTimers_[static_cast<std::size_t>(stage)];
    if (inTick_)
        timer.startAt(tickAt_);
    else
        timer.start();
}

int PassengerMachinery::settingsCount(int stage) const
{
    return (hooks_.settings ? hooks_.settings().counts : initialCounts())[static_cast<std::size_t>(stage)];
}

// The stage's run is over: it takes its settings count of this moment for
// its next run, and the ring goes on.
void PassengerMachinery::handOver(int stage)
{
    stageTimers_[static_cast<std::size_t>(stage)]->stop();
    counts_[static_cast<std::size_t>(stage)] = settingsCount(stage);
    runFirstWithTicks(stage + 1);
}

// From `from` round the ring, the first stage with ticks runs. A stage at 0
// is passed over, so no passenger of that kind and column boards; its run of
// no tick is over at once, and it takes its settings count for the next
// round as a stage that ran does. Twice round the ring finds a stage that
// took a count on the way; when none has one, no stage runs (and nothing
// ticks) until a count is set again.
void PassengerMachinery::runFirstWithTicks(int from)
{
    for (int i = 0; i < 2 * kStages; ++i) {
        const int stage = (from + i) % kStages;
        int& count = counts_[static_cast<std::size_t>(stage)];
        if (count != 0) {
            stage_ = stage;
            startStage(stage);
            return;
        }
        count = settingsCount(stage);
    }
    stage_ = kNoStage;
    resumeAt_ = from % kStages;
}

void PassengerMachinery::setAlightingPointer(int seat)
{
    if (seat >= 0 && seat <= kSeats)
        alightingPointer_ = seat;
}

void PassengerMachinery::setBoardingPointer(int seat)
{
    if (seat >= 0 && seat <= kSeats)
        boardingPointer_ = seat;
}

// One stage runs at most: the one set stops the one that ran. A stage
// without ticks is never current.
void PassengerMachinery::setTicketStage(int stage)
{
    if (stage == stage_ || stage < 0 || stage >= kStages || counts_[static_cast<std::size_t>(stage)] == 0)
        return;
    if (stage_ != kNoStage)
        stageTimers_[static_cast<std::size_t>(stage_)]->stop();
    stage_ = stage;
    startStage(stage_);
}

void PassengerMachinery::setStageCount(int stage, int ticks)
{
    if (stage < 0 || stage >= kStages || ticks < 0)
        return;
    counts_[static_cast<std::size_t>(stage)] = ticks;
    restartOrPassOver();
}

// After counts change: the running stage set to 0 is passed over now, and
// with none running, a stage that has ticks again runs.
void PassengerMachinery::restartOrPassOver()
{
    if (stage_ == kNoStage)
        runFirstWithTicks(resumeAt_);
    else if (counts_[static_cast<std::size_t>(stage_)] == 0)
        handOver(stage_);
}

void PassengerMachinery::setBoardingLeft(int ticks)
{
    if (ticks >= 1)
        boardingLeft_ = ticks;
}

void PassengerMachinery::setAlightingLeft(int ticks)
{
    if (ticks >= 1)
        alightingLeft_ = ticks;
}

void PassengerMachinery::setPassengersPerPhase(int n)
{
    if (n >= 1)
        perPhase_ = n;
}

void PassengerMachinery::setRide(RideFacts facts)
{
    ride_ = std::move(facts);
    foreign_ = foreignLines(ride_);
}

void PassengerMachinery::startBoarding() { boardingTimer_.start(); }

void PassengerMachinery::boardingTick()
{
    // The kind arms its seating action; the column goes with the passenger.
    // With no stage running nobody comes.
    if (tickets_.between(1, kBoardingPace) == 1 && stage_ != kNoStage) {
        armedStage_[static_cast<std::size_t>(stageKind(stage_))] = stage_;
        seatingTimers_[static_cast<std::size_t>(stageKind(stage_))]->start();
    }
    --boardingLeft_;
    if (boardingLeft_ == 0) {
        boardingTimer_.stop();
        if (hooks_.boardingEnded)
            hooks_.boardingEnded();
        boardingLeft_ = perPhase_;
    }
}

// The seat is the one under the boarding pointer when the action fires,
// 10 ms after the boarding tick; a passenger never takes a taken seat, and
// nobody boards before there is a ride to hold a ticket for.
void PassengerMachinery::seatingAction(int kind)
{
    seatingTimers_[static_cast<std::size_t>(kind)]->stop();
    const int n = boardingPointer_;
    if (n < 1 || n > kSeats || seats_.taken(n) || ride_.stops.size() < 2 || !hooks_.train)
        return;
    const TrainNow train = hooks_.train();
    Ticket ticket =
        makeTicket(tickets_, armedStage_[static_cast<std::size_t>(kind)], ride_, foreign_, train.stop, train.now);
    const int share = ticketlessShare(ride_, train.stop, hooks_.settings ? hooks_.settings().ticketless : 0);
    if (share > 0 && ticketless_.between(1, 1000) <= share)
        seats_.seatWithoutTicket(n, std::move(ticket), makeRequest(ticketless_, ride_, train.stop));
    else
        seats_.seat(n, std::move(ticket));
}

void PassengerMachinery::endBoarding()
{
    if (!boardingTimer_.running())
        return;
    boardingTimer_.stop();
    for (auto& t : seatingTimers_)
        t->stop();
    boardingLeft_ = perPhase_;
}

void PassengerMachinery::startAlighting() { alightingTimer_.start(); }
void PassengerMachinery::stopAlighting() { alightingTimer_.stop(); }

// The seat under the alighting pointer empties, if the pointer is on one
// (0 before its first tick is on none).
void PassengerMachinery::emptySeatUnderPointer()
{
    if (alightingPointer_ >= 1 && alightingPointer_ <= kSeats)
        seats_.alight(alightingPointer_);
}

void PassengerMachinery::alightingTick()
{
    emptySeatUnderPointer();
    --alightingLeft_;
    if (alightingLeft_ == 0) {
        alightingTimer_.stop();
        boardingTimer_.start();
        alightingLeft_ = perPhase_;
    }
}

void PassengerMachinery::startFinalAlighting() { finalAlightingTimer_.start(); }
void PassengerMachinery::stopFinalAlighting() { finalAlightingTimer_.stop(); }

void PassengerMachinery::finalAlightingTick() { emptySeatUnderPointer(); }

void PassengerMachinery::endRide()
{
    boardingTimer_.stop();
    for (auto& t : seatingTimers_)
        t->stop();
    alightingTimer_.stop();
    finalAlightingTimer_.stop();
    boardingLeft_ = perPhase_;
    alightingLeft_ = perPhase_;
}

void PassengerMachinery::copySettings()
{
    counts_ = hooks_.settings ? hooks_.settings().counts : initialCounts();
    restartOrPassOver();
}

void PassengerMachinery::takePassengerLimit()
{
    if (hooks_.settings)
        setPassengersPerPhase(kPassengerLimits.at(static_cast<std::size_t>(hooks_.settings().passengerLimit)));
}

void PassengerMachinery::setLive(bool live)
{
    const Wakes w = live ? Wakes::Yes : Wakes::No;
    alightingPointerTimer_.setWakes(w);
    boardingPointerTimer_.setWakes(w);
    for (auto& t : stageTimers_)
        t->setWakes(w);
}

} // namespace passengers
