#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace app {

namespace {

// The options QApplication takes itself; they are accepted here and left
// in place for it.
const char* const qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    auto hidden = [&options](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    };
    for (const char* name : qtOptionsWithValue)
        hidden(name, QStringLiteral("VALUE"));
    for (const char* name : qtFlags)
        hidden(name, QString());
    return options;
}

// Qt names an unknown option bare ("bogus" for --bogus=1); the player is
// shown what they typed (--bogus), found by reading the arguments as Qt
// does: up to "--", the value of an option that takes one being the next
// argument whatever it looks like. The search goes on from `next`, so that
// each of several unknown options is found where it was typed.
QString asTyped(const QString& name, const QStringList& arguments, const QList<QCommandLineOption>& options,
                qsizetype& next)
{
    auto takesValue = [&options](const QString& bare) {
        return std::any_of(options.begin(), options.end(), [&bare](const QCommandLineOption& option) {
            return option.names().contains(bare) && !option.valueName().isEmpty();
        });
    };
    for (qsizetype i = next; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const QString bare = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        if (bare == name) {
            next = i + 1;
            return typed;
        }
        if (typed.size() == argument.size() && takesValue(bare))
            ++i;
    }
    return QStringLiteral("--") + name;
}

void print(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

CommandLine readCommandLine(int argc, const char* const argv[], const QString& description, bool withJournal)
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
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the ride journal in DIR (by default the game's data folder; "
                                                    "script mode: a fresh temporary folder)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption exportJournal(QStringLiteral("export-journal"),
                                           QStringLiteral("Write the ride journal as CSV to FILE (\"-\": standard "
                                                          "output) and exit."),
                                           QStringLiteral("FILE"));
    QList<QCommandLineOption> options = QList<QCommandLineOption>{help, version, script, shot};
    if (withJournal)
        options << dataDir << exportJournal;
    options += qtOptions();
    parser.addOptions(options);

    CommandLine result;
    // A mistake is one line on standard error and status 2, as other programs do.
    auto mistake = [&](const QString& what) {
        print(stderr, QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, what));
        result.exitStatus = 2;
        return result;
    };
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return mistake(parser.errorText());
        qsizetype next = 1;
        for (QString& name : unknown)
            name = QStringLiteral("'%1'").arg(asTyped(name, arguments, options, next));
        return mistake(unknown.size() == 1 ? QStringLiteral("Unknown option %1.").arg(unknown.first())
                                           : QStringLiteral("Unknown options %1.").arg(unknown.join(QStringLiteral(", "))));
    }
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    for (const QCommandLineOption& file : {script, shot}) {
        if (parser.isSet(file) && parser.value(file).isEmpty())
            return mistake(QStringLiteral("--%1 needs a file name.").arg(file.names().first()));
    }
    if (withJournal) {
        if (parser.isSet(exportJournal) && parser.value(exportJournal).isEmpty())
            return mistake(QStringLiteral("--export-journal needs a file name."));
        if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty())
            return mistake(QStringLiteral("--data-dir needs a folder."));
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
    if (withJournal) {
        result.dataDir = parser.value(dataDir);
        result.exportJournal = parser.value(exportJournal);
    }
    return result;
}

} // namespace app
