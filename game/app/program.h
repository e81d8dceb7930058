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
    // The main window has been drawn: time for what the first sight does
    // not need (the ride journal, the sounds).
    virtual void shown() { }
};

struct SessionSetup {
    core::Scheduler& scheduler;
    const core::Clock& clock;
    unsigned seed; // for whatever varies on purpose
    std::function<void()> quit; // ends the whole program at once
    // The folder of the ride journal: --data-dir, a fresh temporary one in
    // script mode, else the game's data folder.
    QString dataDir;
    bool scripted = false; // script mode: virtual time, nothing played or kept
};

// Writes the ride journal kept in a folder as CSV to a file ("-": standard
// output); the program's exit status.
using ExportJournal = std::function<int(const QString& dataDir, const QString& file)>;

using MakeSession = std::function<std::unique_ptr<Session>(const SessionSetup&)>;

// The main() of both programs: on the computer's clock, or a script on
// virtual time (--script FILE), or a screenshot of the main window
// (--screenshot FILE). A program with a ride journal passes how to export
// it, and takes --data-dir and --export-journal. The description is a Czech
// source text of the context "app::CommandLine" (QT_TRANSLATE_NOOP).
// beforeWindows runs before Qt's window system starts, with the player's
// preferences where the program reads them (script mode's own folder), and
// not at all in script mode without --data-dir, whose fresh folder holds none.
int runProgram(int argc, char* argv[], const QString& name, const char* description, const MakeSession& make,
               const ExportJournal& exportJournal = {}, const std::function<void()>& beforeWindows = {});

} // namespace app
