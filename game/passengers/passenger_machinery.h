#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/random.h"
#include "core/random_ahead.h"
#include "core/scheduler.h"
#include "passengers/ride_facts.h"
#include "passengers/ride_settings.h"
#include "passengers/seats.h"
#include "passengers/ticket_kinds.h"
#include "passengers/ticket_maker.h"

namespace passengers {

// The passenger machinery: two free-running seat pointers, the ticket-kind
// rotation, and the boarding and alighting phases at the stations. It
// exists from the first time the game touches it until the player closes
// its window, which discards it.
//
// The pointers and the rotation change nothing the player sees, so they do
// not wake the program while the window is closed: their due ticks run, in
// order, whenever the scheduler runs anything else.
class PassengerMachinery : private core::QuietTicks {
public:
    struct Hooks {
        // A boarding phase has ended: the dispatcher orders "Odjezd".
        std::function<void()> boardingEnded;
        // The ride settings as they hold now, the one way the machinery
        // learns them: a stage's count when it hands over and on OK, the
        // passengers per phase when a limit is chosen, the share without a
        // ticket when a passenger boards (without it: the first counts, no
        // share).
        std::function<SettingsChoice()> settings;
        // Where the train is and what time it is, when a passenger boards.
        std::function<TrainNow()> train;
    };

    // random drifts the pointers; tickets are drawn from a generator of
    // their own, so the pointers drift alike whoever boards, and who boards
    // without a ticket from a third, so the tickets drawn stay the same
    // whatever the share of passengers without one.
    PassengerMachinery(core::Scheduler& s, core::Random& random, Seats& seats, Hooks hooks,
                       std::uint32_t ticketSeed = 1);
    ~PassengerMachinery();
    PassengerMachinery(const PassengerMachinery&) = delete;
    PassengerMachinery& operator=(const PassengerMachinery&) = delete;

    // The seat each pointer is on, 1 .. 72; 0 before its first tick.
    int alightingPointer() const { return alightingPointer_; }
    int boardingPointer() const { return boardingPointer_; }
    // The running stage of the ticket-kind rotation, 0 .. 15, or kNoStage
    // while every count is 0; and the ticks a stage has left before it
    // hands over (0 for no stage).
    int ticketStage() const { return stage_; }
    int stageCount(int stage) const
    {
        return stage >= 0 && stage < kStages ? counts_[static_cast<std::size_t>(stage)] : 0;
    }
    // The ticks left of the boarding and of the alighting phase, and the
    // passengers per phase, which each phase starts again with.
    int boardingLeft() const { return boardingLeft_; }
    int alightingLeft() const { return alightingLeft_; }
    int passengersPerPhase() const { return perPhase_; }

    // What the player may set in the machinery's window; each setter takes
    // only a value the machinery can run with and ignores any other.
    void setAlightingPointer(int seat); // 0 .. 72
    void setBoardingPointer(int seat); // 0 .. 72
    void setTicketStage(int stage); // 0 .. 15 with a count: that stage runs from now
    void setStageCount(int stage, int ticks); // 0 or more
    void setBoardingLeft(int ticks); // 1 or more
    void setAlightingLeft(int ticks); // 1 or more
    void setPassengersPerPhase(int n); // 1 or more

    // A passenger comes on one boarding tick in kBoardingPace, on average;
    // the coach then fills by a dozen or so at a station.
    static constexpr int kBoardingPace = 3;

    // The ride the passengers' tickets are made for, from its start on.
    void setRide(RideFacts facts);
    const RideFacts& ride() const { return ride_; }

    // Boarding: on the boarding ticks a passenger comes, seats them under
    // the boarding pointer with a ticket of the kind the rotation shows,
    // valid or not as its column says, until its countdown runs out.
    void startBoarding();
    // The train has left: a boarding phase still running ends here.
    void endBoarding();
    // Alighting at a station, then boarding.
    void startAlighting();
    void stopAlighting();
    // Whether a phase of a station runs: alighting, or boarding after it.
    bool phaseRuns() const { return alightingTimer_.running() || boardingTimer_.running(); }
    // The endless alighting from the end station on.
    void startFinalAlighting();
    void stopFinalAlighting();
    // The ride is over: every phase stops and the countdowns start afresh.
    void endRide();

    // OK on the settings screen: every stage's count from its settings count.
    // The running stage goes on with its new count, or hands over at once
    // when that is 0; with no stage running, the first with a count runs.
    void copySettings();
    // A limit chosen on the settings screen: the passengers per phase it
    // stands for.
    void takePassengerLimit();

    // While the window is open, the pointers and the rotation wake the
    // program, so its boxes follow every tick.
    void setLive(bool live);

    // The machinery's timers, for the window and for tests that watch it.
    const core::Timer& alightingPointerTimer() const { return alightingPointerTimer_; }
    const core::Timer& boardingPointerTimer() const { return boardingPointerTimer_; }
    const core::Timer& stageTimer(int stage) const { return *stageTimers_.at(static_cast<std::size_t>(stage)); }
    const core::Timer& boardingTimer() const { return boardingTimer_; }
    // The one-shot seating action of each ticket kind, 10 ms after a
    // boarding tick.
    const core::Timer& seatingTimer(int kind) const { return *seatingTimers_.at(static_cast<std::size_t>(kind)); }
    const core::Timer& alightingTimer() const { return alightingTimer_; }
    const core::Timer& finalAlightingTimer() const { return finalAlightingTimer_; }

private:
    bool catchUp(const Until& until) override;
    bool catchUpPointers(const Until& until, core::Millis surely);
    bool catchUpRotation(const Until& until, core::Millis surely);
    std::uint32_t drawPointer();
    std::int64_t stageTicksBefore(core::Millis first, std::int64_t limit, const Until& until,
                                  core::Millis surely) const;
    std::int64_t settledRound(std::array<int, kStages>& settings);
    void startStage(int stage);
    void handOver(int stage);
    void runFirstWithTicks(int from);
    void restartOrPassOver();
    int settingsCount(int stage) const;
    void boardingTick();
    void seatingAction(int kind);
    void alightingTick();
    void finalAlightingTick();
    void emptySeatUnderPointer();

    core::Scheduler& scheduler_;
    core::Random& random_;
    // The pointers' next draws from random_, worked out ahead.
    core::RandomAhead ahead_;
    core::Random tickets_;
    core::Random ticketless_;
    Seats& seats_;
    RideFacts ride_;
    // The other lines' stations for its tickets, worked out with ride_.
    ForeignLines foreign_;
    std::array<int, kKinds> armedStage_ {};
    // While the rotation's ticks are worked out: the game moment of the one
    // that hands over (a stage started then starts from it), else none.
    bool inTick_ = false;
    core::Millis tickAt_ = 0;
    Hooks hooks_;
    int alightingPointer_ = 0;
    int boardingPointer_ = 0;
    int stage_ = 0;
    // Where the ring goes on once a count is set again, while no stage runs.
    int resumeAt_ = 0;
    std::array<int, kStages> counts_ = initialCounts();
    // The settings counts a round was last worked out for, and its ticks
    // (0 for a count below 0).
    std::array<int, kStages> roundCounts_ {};
    std::int64_t round_ = 0;
    // The tick of the round each stage starts at, and the round's end.
    std::array<int, kStages + 1> roundStarts_ {};
    int boardingLeft_ = 50;
    int alightingLeft_ = 50;
    int perPhase_ = 50;
    core::Timer alightingPointerTimer_;
    core::Timer boardingPointerTimer_;
    std::vector<std::unique_ptr<core::Timer>> stageTimers_;
    core::Timer boardingTimer_;
    std::vector<std::unique_ptr<core::Timer>> seatingTimers_;
    core::Timer alightingTimer_;
    core::Timer finalAlightingTimer_;
};

} // namespace passengers
