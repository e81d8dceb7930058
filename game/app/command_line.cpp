#include "app/command_line.h"

#include <QApplication>
#include <QCommandLineParser>

namespace app {

CommandLine readCommandLine(const QApplication& app, const QString& description)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Play a script."), QStringLiteral("FILE"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save the main window as a PNG and exit."), QStringLiteral("FILE"));
    parser.addOption(script);
    parser.addOption(shot);
    parser.process(app);
    return {parser.value(script), parser.value(shot)};
}

} // namespace app
