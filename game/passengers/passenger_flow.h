#pragma once

#include <functional>
#include <memory>

#include "core/random.h"
#include "core/scheduler.h"
#include "passengers/passenger_machinery.h"
#include "passengers/ride_settings.h"
#include "passengers/seats.h"

namespace passengers {

// The passengers' coming and going at the stations. Their machinery is made
// when the game first needs it and lives while the player may look into it
// (the Timers window); closing that window discards it, and the next need
// makes it anew from the settings.
class PassengerFlow {
public:
    struct Hooks {
        // The station's phases are over (or were discarded with the machinery).
        std::function<void()> boardingEnded;
        // Where the train is now and the ride it runs, for new machinery.
        std::function<passengers::TrainNow()> train;
        std::function<bool()> riding;
        std::function<passengers::RideFacts()> plannedRide;
    };
    PassengerFlow(core::Scheduler& scheduler, passengers::Seats& seats, const passengers::RideSettings& settings,
                  unsigned seed, Hooks hooks);
    ~PassengerFlow();

    // nullptr before the game first needs the machinery and after the
    // player discarded it.
    const passengers::PassengerMachinery* machinery() const { return machinery_.get(); }
    passengers::PassengerMachinery& touch();
    // The player looks into it: it runs where it is seen.
    void watch() { touch().setLive(true); }
    void discard();

    // The train's stations.
    void arrived(bool lastStation);
    void reachedEnd();
    void departed();
    void rideStarts(passengers::RideFacts ride);
    void rideEnds();

    // What the player sets in the machinery while it exists; a value it
    // cannot run with is ignored.
    enum class Pointer {
        Alighting,
        Boarding
    };
    enum class Phase {
        Alighting,
        Boarding
    };
    void setPointer(Pointer pointer, int seat);
    void setTicksLeft(Phase phase, int ticks);
    void setPassengersPerPhase(int n);
    void setTicketStage(int stage);
    void setStageCount(int stage, int ticks);

private:
    core::Scheduler& scheduler_;
    core::Random random_;
    passengers::Seats& seats_;
    const passengers::RideSettings& settings_;
    unsigned seed_;
    Hooks hooks_;
    std::unique_ptr<passengers::PassengerMachinery> machinery_;
};

} // namespace passengers
