#include "passengers/passenger_flow.h"

namespace passengers {

PassengerFlow::PassengerFlow(core::Scheduler& scheduler, passengers::Seats& seats,
                             const passengers::RideSettings& settings, unsigned seed, Hooks hooks)
    : scheduler_(scheduler),
      random_(seed),
      seats_(seats),
      settings_(settings),
      seed_(seed),
      hooks_(std::move(hooks))
{ }

PassengerFlow::~PassengerFlow() = default;

passengers::PassengerMachinery& PassengerFlow::touch()
{
    if (!machinery_) {
        passengers::PassengerMachinery::Hooks hooks;
        hooks.boardingEnded = hooks_.boardingEnded;
        hooks.settings = [this] { return settings_.choice(); };
        hooks.train = hooks_.train;
        // The tickets draw from a stream of their own, seeded with the game.
        machinery_ = std::make_unique<passengers::PassengerMachinery>(scheduler_, random_, seats_, std::move(hooks),
                                                                      seed_ * 2654435761U + 97U);
        if (hooks_.riding())
            machinery_->setRide(hooks_.plannedRide());
    }
    return *machinery_;
}

void PassengerFlow::discard()
{
    const bool phaseRan = machinery_ && machinery_->phaseRuns();
    machinery_.reset();
    // The station's phase is gone with the machinery; it ends as a phase
    // ends, with the order to depart, so the train never stands for ever.
    if (phaseRan)
        hooks_.boardingEnded();
}

void PassengerFlow::arrived(bool lastStation)
{
    if (lastStation)
        touch().startFinalAlighting();
    else
        touch().startAlighting();
}

void PassengerFlow::reachedEnd()
{
    touch().stopAlighting();
    touch().startFinalAlighting();
}

void PassengerFlow::departed()
{
    if (machinery_)
        machinery_->endBoarding();
}

// Boarding at the first station, for tickets of this ride; passengers still
// leaving from the last ride's end station leave the new ride's seats alone.
void PassengerFlow::rideStarts(passengers::RideFacts ride)
{
    passengers::PassengerMachinery& m = touch();
    m.setRide(std::move(ride));
    m.stopFinalAlighting();
    m.startBoarding();
}

void PassengerFlow::rideEnds()
{
    if (machinery_)
        machinery_->endRide(); // nothing goes on in the hidden coach
}

void PassengerFlow::setPointer(Pointer pointer, int seat)
{
    if (machinery_)
        pointer == Pointer::Alighting ? machinery_->setAlightingPointer(seat) : machinery_->setBoardingPointer(seat);
}

void PassengerFlow::setTicksLeft(Phase phase, int ticks)
{
    if (machinery_)
        phase == Phase::Alighting ? machinery_->setAlightingLeft(ticks) : machinery_->setBoardingLeft(ticks);
}

void PassengerFlow::setPassengersPerPhase(int n)
{
    if (machinery_)
        machinery_->setPassengersPerPhase(n);
}

void PassengerFlow::setTicketStage(int stage)
{
    if (machinery_)
        machinery_->setTicketStage(stage);
}

void PassengerFlow::setStageCount(int stage, int ticks)
{
    if (machinery_)
        machinery_->setStageCount(stage, ticks);
}

} // namespace passengers
