#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/clock.h"
#include "core/scheduler.h"

namespace app {

// The computer's clock: local time of day and today's date.
class SystemClock : public core::Clock {
public:
    core::Millis timeOfDay() const override;
    core::Day today() const override;
};

// Drives the scheduler from real time. It sleeps until the next timer that
// wakes the program is due; timers that do not wake run their due ticks
// whenever anything else brings the scheduler forward, and before every
// click or key, so the player's input always meets the current state.
class RealTimeDriver : public QObject {
public:
    explicit RealTimeDriver(core::Scheduler& s);
    ~RealTimeDriver() override;
    // Runs every callback due by now.
    void catchUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rearm();

    core::Scheduler& sched_;
    QElapsedTimer elapsed_;
    QTimer wake_;
};

} // namespace app
