#pragma once

#include <QString>
#include <optional>

#include "app/language.h"

namespace app {

// The options both programs take: --script FILE plays a script on virtual
// time ("-": standard input), --screenshot FILE saves the main window as a
// PNG and exits; --help and --version answer and exit.
struct CommandLine {
    QString script;
    QString screenshot;
    // The game's own: the folder of its ride journal, and a file to export
    // the journal to as CSV ("-": standard output) instead of playing.
    QString dataDir;
    QString exportJournal;
    // --lang cs|en; otherwise the system's language (script mode: Czech).
    std::optional<Language> language;
    // Set when the program has already answered (help, version, a mistake)
    // and must end with this status instead of starting.
    std::optional<int> exitStatus;
};

// Reads the arguments before any window system is touched, so --help,
// --version and a mistake need no display. Qt's own options (-platform,
// -style, ...) are let through for QApplication. The program's name and
// version are QCoreApplication's. withJournal offers --data-dir and
// --export-journal. The description is a Czech source text of the context
// "app::CommandLine"; the help and the mistakes speak the language --lang
// names, else the system's.
CommandLine readCommandLine(int argc, const char* const argv[], const char* description, bool withJournal = false);

} // namespace app
