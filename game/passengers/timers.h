#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/scheduler.h"
#include "passengers/seats.h"
#include "passengers/ticket_kinds.h"

namespace passengers {

// The passenger machinery (the Timers object): two free-running seat
// pointers, the ticket-kind rotation, boarding and alighting. It exists
// from the first time the game touches it until its window is closed.
//
// The pointers and the rotation change nothing the player sees, so they do
// not wake the program while the window is closed: their due ticks run, in
// order, whenever the scheduler runs anything else.
class Timers {
public:
    struct Hooks {
        // A boarding phase has ended: the dispatcher orders "Odjezd".
        std::function<void()> boardingEnded;
        // The settings count of a stage, read when the stage hands over.
        std::function<int(int stage)> settingsCount;
    };

    Timers(core::Scheduler& s, core::Random& random, Seats& seats, Hooks hooks);
    ~Timers();

    // Seat pointers 0 .. 72 (0 until their first tick).
    int vystupNumber = 0;
    int nastupNumber = 0;
    // The rotation: the current stage (Druh) and the working counts.
    int stage = 0;
    std::array<int, kStages> counts = initialCounts();
    // Countdowns of the phases and the passengers per phase.
    int nastup = 50;
    int vystup = 50;
    int pocet = 50;
    // The seat boxes of the window; nothing reads them.
    std::array<std::string, kSeats> seatTexts{};

    std::string druh() const { return stageCodes()[static_cast<std::size_t>(stage)]; }

    // Boarding (Timer4): seats a passenger under the boarding pointer on
    // every tick that finds a single-ticket stage, until Nástup runs out.
    void startBoarding();
    // The train has left: a boarding phase still running ends here.
    void endBoarding();
    // Alighting at a station (Timer3), then boarding.
    void startAlighting();
    void stopAlighting();
    // The endless alighting from the end station on (Timer5).
    void startFinalAlighting();
    void stopFinalAlighting();
    // The ride is over: every phase stops and the countdowns start afresh.
    void endRide();

    // OK on the settings screen: every working count from its settings count.
    void copySettings(const std::array<int, kStages>& settings);
    // Sets the running stage (a code typed into the window).
    void setStage(int index);

    // While the window is open its boxes follow every tick.
    void setLive(bool live);

    // A timer by its name on the window: Timer1 .. Timer5, TimerSt1 ..
    // TimerSP2, TimerSt3 .. TimerSP3; nullptr for any other name.
    const core::Timer* timer(const std::string& name) const;

private:
    void pointerTick(int& pointer);
    void stageTick(int index);
    void boardingTick();
    void seatingAction(int kind);
    void alightingTick();
    void finalAlightingTick();
    void emptySeatUnderPointer();
    core::Millis pointerPeriod();

    core::Random& random_;
    Seats& seats_;
    Hooks hooks_;
    core::Timer timer1_; // VýstupNumber
    core::Timer timer2_; // NástupNumber
    std::vector<std::unique_ptr<core::Timer>> stages_;
    core::Timer timer4_; // boarding tick
    std::vector<std::unique_ptr<core::Timer>> seating_; // one per kind
    core::Timer timer3_; // alighting tick
    core::Timer timer5_; // final alighting
};

} // namespace passengers
