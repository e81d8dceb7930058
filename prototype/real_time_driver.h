#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/clock.h"
#include "core/scheduler.h"

namespace proto {

// The computer's clock: local time of day.
class SystemClock : public core::Clock {
public:
    core::Millis timeOfDay() const override;
};

// Runs the scheduler on real time: it sleeps until the next timer is due,
// then runs every callback due by then.
class RealTimeDriver : public QObject {
public:
    explicit RealTimeDriver(core::Scheduler& s);
    ~RealTimeDriver() override;

private:
    void runDue();
    void arm();

    core::Scheduler& sched_;
    QElapsedTimer since_;
    QTimer wake_;
};

} // namespace proto
