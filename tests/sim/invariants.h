#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "passengers/seat.h"
#include "passengers/ticket_kinds.h"
#include "routes/timetable.h"
#include "sim/breach.h"
#include "sim/record_invariants.h"
#include "sim/session.h"
#include "sim/step.h"

namespace sim {

// The invariants of the rules, checked after every step against the state
// the step left and the state before it.
class Invariants {
public:
    explicit Invariants(const Session& session)
    {
        remember(session);
        firedAt_.fill(-1);
    }

    // The first broken invariant after a step, if any; applied says
    // whether the windows took the step.
    std::optional<Breach> check(const Session& session, const Step& step, bool applied);
    // Right after each tick of the ride clock, where the rows fire: the
    // invariants of the station events, also inside a long wait.
    void afterClockTick(const Session& session);

private:
    struct Seen {
        int gained = 0;
        int penalty = 0;
        bool running = false;
        std::array<bool, routes::kRows + 1> fired {};
        int tickets = 0;
        int judgedWrong = 0;
        core::Millis gameNow = 0;
        // Each seat's passenger (0: empty), and the stages that seat nobody:
        // count 0 in the settings and in the running machinery.
        std::array<int, passengers::kSeats + 1> passenger {};
        std::array<bool, passengers::kStages> stageSeatsNobody {};
        // The ticket open before the step: its passenger, and whether the
        // ride as it stood made it valid.
        int openPassenger = 0;
        bool openHeldOut = false;
        bool openValid = false;
        // The sales: tickets sold, sold wrong, passengers left unserved,
        // takings; the form open before the step (its passenger, whether he
        // waited to buy, the price as written and whether it was right).
        int sold = 0;
        int soldWrong = 0;
        int unserved = 0;
        int takings = 0;
        int salePassenger = 0;
        bool saleWanted = false;
        std::optional<int> salePrice;
        bool saleRight = false;
    };
    void remember(const Session& session);
    std::optional<Breach> checkLiveness(const Session& session);

    Seen before_;
    RecordInvariants record_;
    // The board when the ride that runs or ran last began.
    Seen rideStart_;
    // When each row fired in this ride, as the ticks saw it; -1 not yet.
    std::array<core::Millis, routes::kRows + 1> firedAt_ {};
    bool tickRunning_ = false;
    std::set<int> judged_; // the passengers judged so far
    std::set<int> sold_; // the passengers sold a ticket so far
    std::optional<Breach> inWait_;
    // Since when the train has stood at a station after its first without
    // an order (-1: it has not), and when the player last typed into the
    // passenger machinery, which may lengthen the station's phases.
    core::Millis waitingSince_ = -1;
    core::Millis lastPhaseEdit_ = -1;
};

} // namespace sim
