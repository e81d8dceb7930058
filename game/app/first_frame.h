#pragma once

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

namespace app {

// Runs fn once, just after the window's first picture is on the screen:
// after the first paint has gone out, not inside it.
inline void whenFirstPainted(QWidget& window, std::function<void()> fn)
{
    class FirstPaint : public QObject {
    public:
        FirstPaint(QWidget& w, std::function<void()> fn) : QObject(&w), fn_(std::move(fn))
        {
            w.installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && fn_) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::exchange(fn_, nullptr));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> fn_;
    };
    new FirstPaint(window, std::move(fn));
}

// A measurement, not a feature: with KOLVANA_FIRST_FRAME in the
// environment, the program prints "first-frame MICROSECONDS RSS_KB" (the
// moment on the system clock, the memory it holds) once the window's first
// frame is on the screen, and ends at once (with KOLVANA_FIRST_FRAME=hold,
// three seconds later, for a look at /proc/PID/smaps). tests/ui/first_frame.sh
// measures the game against a bare window with it.
inline void reportFirstFrame(QWidget& window)
{
    if (!qEnvironmentVariableIsSet("KOLVANA_FIRST_FRAME"))
        return;
    whenFirstPainted(window, [] {
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        long rss = 0;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ').value(0).toLong();
            }
        }
        std::printf("first-frame %lld %ld\n", static_cast<long long>(us), rss);
        std::fflush(stdout);
        if (qgetenv("KOLVANA_FIRST_FRAME") == "hold")
            std::this_thread::sleep_for(std::chrono::seconds(3));
        std::_Exit(0);
    });
}

} // namespace app
