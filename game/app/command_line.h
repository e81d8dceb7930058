#pragma once

#include <QString>

class QApplication;

namespace app {

// The options both programs take: --script FILE plays a script on virtual
// time ("-": standard input), --screenshot FILE saves the main window as a
// PNG and exits.
struct CommandLine {
    QString script;
    QString screenshot;
};

CommandLine readCommandLine(const QApplication& app, const QString& description);

} // namespace app
