#include "passengers/passenger_machinery.h"

#include "passengers/ticket_maker.h"
#include "passengers/ticket_sale.h"

namespace passengers {

namespace {
using Wakes = core::Timer::Wakes;
// The passengers follow game time: they hurry while the player speeds it up.
constexpr auto kGameTime = core::Timer::Runs::OnGameTime;
} // namespace

PassengerMachinery::PassengerMachinery(core::Scheduler& s, core::Random& random, Seats& seats, Hooks hooks,
                                       std::uint32_t ticketSeed)
    : random_(random),
      tickets_(ticketSeed),
      ticketless_(ticketSeed ^ 0x9E3779B9U),
      seats_(seats),
      hooks_(std::move(hooks)),
      alightingPointerTimer_(
          s, 50, [this] { pointerTick(alightingPointer_); }, Wakes::No, kGameTime),
      boardingPointerTimer_(
          s, 50, [this] { pointerTick(boardingPointer_); }, Wakes::No, kGameTime),
      boardingTimer_(
          s, 400, [this] { boardingTick(); }, Wakes::Yes, kGameTime),
      alightingTimer_(
          s, 400, [this] { alightingTick(); }, Wakes::Yes, kGameTime),
      finalAlightingTimer_(
          s, 400, [this] { finalAlightingTick(); }, Wakes::Yes, kGameTime)
{
    // The pointers' periods drift a little around 50 ms, so that the 400 ms
    // phases do not always find a pointer advanced by exactly eight seats.
    alightingPointerTimer_.setPeriodFn([this] { return pointerPeriod(); });
    boardingPointerTimer_.setPeriodFn([this] { return pointerPeriod(); });
    for (int i = 0; i < kStages; ++i)
        stageTimers_.push_back(std::make_unique<core::Timer>(
            s, 10, [this, i] { stageTick(i); }, Wakes::No, kGameTime));
    for (int k = 0; k < kKinds; ++k)
        seatingTimers_.push_back(std::make_unique<core::Timer>(
            s, 10, [this, k] { seatingAction(k); }, Wakes::Yes, kGameTime));
    alightingPointerTimer_.start();
    boardingPointerTimer_.start();
    runFirstWithTicks(0);
}

PassengerMachinery::~PassengerMachinery() = default;

core::Millis PassengerMachinery::pointerPeriod() { return 50 + random_.between(-10, 10); }

void PassengerMachinery::pointerTick(int& pointer) { pointer = pointer + 1 == kSeats + 1 ? 1 : pointer + 1; }

void PassengerMachinery::stageTick(int stage)
{
    int& count = counts_[static_cast<std::size_t>(stage)];
    if (count != 0)
        --count;
    if (count != 0)
        return;
    handOver(stage);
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
            stageTimers_[static_cast<std::size_t>(stage)]->start();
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
    stageTimers_[static_cast<std::size_t>(stage_)]->start();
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
    Ticket ticket = makeTicket(tickets_, armedStage_[static_cast<std::size_t>(kind)], ride_, train.stop, train.now);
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
        seats_.empty(alightingPointer_);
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
