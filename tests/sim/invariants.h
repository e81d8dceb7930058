#pragma once

#include <array>
#include <optional>
#include <string>

#include "routes/timetable.h"
#include "sim/session.h"
#include "sim/step.h"

namespace sim {

// A broken invariant: its name and what was seen.
struct Breach {
    std::string invariant;
    std::string detail;
};

// The invariants of the rules, checked after every step against the state
// the step left and the state before it.
class Invariants {
public:
    explicit Invariants(const Session& session) { remember(session); }

    // The first broken invariant after a step, if any; applied says
    // whether the windows took the step.
    std::optional<Breach> check(const Session& session, const Step& step, bool applied);

private:
    struct Seen {
        int gained = 0;
        int penalty = 0;
        bool running = false;
        std::array<bool, routes::kRows + 1> fired{};
    };
    void remember(const Session& session);

    Seen before_;
};

} // namespace sim
