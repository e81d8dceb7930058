/*
 * Turns real time into scheduler time. A single-shot timer sleeps until the scheduler's next wake,
 * then catchUp() advances the scheduler to the milliseconds elapsed since the driver was made. The
 * scheduler reports a changed wake through a callback that re-arms the timer, and an
 * application-wide event filter catches up before input is delivered.
 */
#include "app/real_time_driver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDate>
#include <QTime>

namespace app {

core::Millis SystemClock::timeOfDay() const { return QTime::currentTime().msecsSinceStartOfDay(); }

core::Day SystemClock::today() const { return QDate::currentDate().toJulianDay() - QDate(1970, 1, 1).toJulianDay(); }

RealTimeDriver::RealTimeDriver(core::Scheduler& s) : sched_(s)
{
    elapsed_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] { catchUp(); });
    sched_.setWakeChanged([this] { rearm(); });
    QCoreApplication::instance()->installEventFilter(this);
    rearm();
}

// The callback captures this, so it must not stay in a scheduler that outlives the driver.
RealTimeDriver::~RealTimeDriver() { sched_.setWakeChanged({}); }

void RealTimeDriver::catchUp() { sched_.advanceTo(elapsed_.elapsed()); }

void RealTimeDriver::rearm()
{
    if (sched_.running())
        return; // the run re-arms once it is over
    core::Millis due = 0;
    if (!sched_.nextWake(due)) {
        wake_.stop();
        return;
    }
    // An overdue wake gives a delay of 0; the cap of one day keeps the value within int.
    const core::Millis delay = std::max<core::Millis>(0, due - elapsed_.elapsed());
    wake_.start(static_cast<int>(std::min<core::Millis>(delay, 24LL * 3600 * 1000)));
}

bool RealTimeDriver::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Input that arrives during a run must not start another run inside it.
            if (!sched_.running())
                catchUp();
            break;
        default: break;
    }
    return false;
}

} // namespace app
