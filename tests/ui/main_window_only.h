#pragma once

#include <QApplication>
#include <QTextStream>
#include <QWidget>

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "script/script_host.h"
#include "script/script_runner.h"
#include "windows/main/main_window.h"

// A script host that sees only the main window, for UI tests that play a
// few script lines against it.
class MainWindowOnly : public script::ScriptHost {
public:
    explicit MainWindowOnly(QWidget& form) : form_(form) { }
    QWidget* window(const QString& name) const override { return name == mainWindow() ? &form_ : nullptr; }
    bool knowsWindow(const QString& name) const override { return name == mainWindow(); }
    QString mainWindow() const override { return QStringLiteral("Form1"); }
    const core::Timer* timer(const QString&, const QString&) const override { return nullptr; }

private:
    QWidget& form_;
};

// The game's main window at 8:00 on virtual time, shown, with a script
// runner that plays lines against it; what the runner says is in said.
struct ScriptedMainWindow {
    ScriptedMainWindow()
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.show();
        QApplication::processEvents();
    }
    // Plays the lines; true when every line was understood and every
    // expect passed. The clock line at the head of the first lines sets the
    // clock, as script mode does before it makes the windows.
    bool run(const QStringList& lines)
    {
        if (!started) {
            started = true;
            const script::ScriptHead head = script::ScriptRunner::readHead(lines);
            if (!head.ok)
                return false;
            clock.set(head.startTime);
        }
        return runner.run(lines) == 0;
    }

    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, 8LL * 3600 * 1000};
    play::Game game {scheduler, clock, [] {}, 1};
    shell::MainWindow form {game};
    MainWindowOnly host {form};
    bool started = false;
    QString said;
    QTextStream out {&said};
    script::ScriptRunner runner {host, scheduler, clock, out, [] { return false; }};
};
