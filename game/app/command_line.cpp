#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace app {

namespace {

// The options QApplication takes itself; they are accepted here and left
// in place for it.
const char* const qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void addQtOptions(QCommandLineParser& parser)
{
    auto hidden = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : qtOptionsWithValue)
        hidden(name, QStringLiteral("VALUE"));
    for (const char* name : qtFlags)
        hidden(name, QString());
}

void print(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

CommandLine readCommandLine(int argc, const char* const argv[], const QString& description)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = arguments.isEmpty() ? QCoreApplication::applicationName()
                                                : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Play a script on virtual time (\"-\": standard input)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save the main window as a PNG and exit."), QStringLiteral("FILE"));
    parser.addOptions({help, version, script, shot});
    addQtOptions(parser);

    CommandLine result;
    // A mistake is one line on standard error and status 2, as other programs do.
    auto mistake = [&](const QString& what) {
        print(stderr, QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, what));
        result.exitStatus = 2;
        return result;
    };
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    for (const QCommandLineOption& file : {script, shot}) {
        if (parser.isSet(file) && parser.value(file).isEmpty())
            return mistake(QStringLiteral("--%1 needs a file name.").arg(file.names().first()));
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), program)
                          + QStringLiteral("\nQt's own options (-platform, -style, ...) are accepted too.\n"));
        result.exitStatus = 0;
        return result;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                      QCoreApplication::applicationVersion()));
        result.exitStatus = 0;
        return result;
    }
    result.script = parser.value(script);
    result.screenshot = parser.value(shot);
    return result;
}

} // namespace app
