#pragma once

#include <functional>

#include "core/clock.h"
#include "core/scheduler.h"
#include "prototype/conductor.h"
#include "prototype/header_clock.h"

namespace proto {

// Every rule of the mock-up, without widgets: the clock, the conductor and
// the end of the program. There is no ride; every other text is fixed.
class Rules {
public:
    // quit ends the whole program at once.
    Rules(core::Scheduler& scheduler, const core::Clock& wallClock, std::function<void()> quit);

    HeaderClock clock;
    Conductor conductor;

    // The end button (Command3) and the window's close box.
    void end();

private:
    std::function<void()> quit_;
    bool ended_ = false;
};

} // namespace proto
