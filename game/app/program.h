#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/clock.h"
#include "core/scheduler.h"

class QWidget;

namespace script {
class ScriptHost;
}

namespace app {

// One program's rules and windows, made on a scheduler and a clock.
class Session {
public:
    virtual ~Session() = default;
    virtual QWidget& mainWindow() = 0;
    // Shows the rules' state in every window, after each run of timers.
    virtual void refresh() = 0;
    // What script mode sees of the program.
    virtual script::ScriptHost& scriptHost() = 0;
};

struct SessionSetup {
    core::Scheduler& scheduler;
    const core::Clock& clock;
    unsigned seed;              // for whatever varies on purpose
    std::function<void()> quit; // ends the whole program at once
};

using MakeSession = std::function<std::unique_ptr<Session>(const SessionSetup&)>;

// The main() of both programs: on the computer's clock, or a script on
// virtual time (--script FILE), or a screenshot of the main window
// (--screenshot FILE).
int runProgram(int argc, char* argv[], const QString& name, const QString& description, const MakeSession& make);

} // namespace app
