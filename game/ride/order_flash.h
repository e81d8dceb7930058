#pragma once

#include "core/scheduler.h"

namespace ride {

// The dispatcher's "Odjezd" catches the eye: the order's display flashes
// four times over two seconds from the moment the order is given, then
// stays plain. Its timer runs only while it flashes, so an idle game
// sleeps.
class OrderFlash {
public:
    explicit OrderFlash(core::Scheduler& s);

    void start();
    void stop();
    void hold(bool held) { held ? timer_.hold() : timer_.resume(); }
    // Whether the display shows its flash colour now.
    bool lit() const { return ticks_ % 2 == 1; }

private:
    static constexpr int kTicks = 8; // of 250 ms: lit, plain, lit, ...
    core::Timer timer_;
    int ticks_ = 0;
};

} // namespace ride
