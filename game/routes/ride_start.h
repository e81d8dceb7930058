#pragma once

#include <optional>
#include <string>

#include "core/scheduler.h"
#include "routes/departure_times.h"
#include "routes/timetable.h"

namespace routes {

// What OK on the new-ride screen finds: the ride's times and when it
// departs, or why it cannot start.
struct StartCheck {
    std::optional<DepartureTimes> times;
    // The departure on the ride clock's count: the typed time's occurrence
    // nearest to now.
    core::Millis departure = 0;
    core::PlayerText refusal;
    // The refusal is a departure already gone: a fresh one is offered.
    bool departureGone = false;
};

// A ride departs at the latest this many minutes after the current one.
constexpr int kLatestDepartureAhead = 120;

// Checks the typed section and departure against the timetable; now is the
// ride clock's count over midnight: the departure must lie between the
// current minute and two hours ahead.
StartCheck checkStart(const Timetable& timetable, const std::string& from, const std::string& to,
                      const std::string& hour, const std::string& minute, core::Millis now);

} // namespace routes
