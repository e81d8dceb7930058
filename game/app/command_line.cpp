/*
 * Turns the raw argument array into a CommandLine, or answers the player at once and hands back an
 * exit status. The language word is fished out first, because the option descriptions and the
 * error lines are translated while the parser is still being set up. Parsing then runs through
 * checks in a fixed order: unknown options, stray arguments, empty or unknown values, then help,
 * then version. Only when all of these pass are the values copied into the result. The helpers
 * work on the same argument list as the parser, so a complaint can quote what was typed.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "core/player_text.h"

TEXT_CONTEXT("app::CommandLine");

namespace app {

namespace {

// The options QApplication takes itself; they are accepted here and left
// in place for it.
const char* const qtOptionsWithValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                          "display",         "geometry",           "style",         "stylesheet",
                                          "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Declaring these to the parser keeps it from reporting them as unknown. Their values are not read
// here.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    // An empty valueName makes the option a plain flag; with "VALUE" the parser consumes an
    // argument for it, so "-platform offscreen" does not leave "offscreen" behind as a stray
    // argument.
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
    // Judges by the declared value name, so an undeclared option counts as taking no value and the
    // word after it is examined in its own right.
    auto takesValue = [&options](const QString& bare) {
        return std::any_of(options.begin(), options.end(), [&bare](const QCommandLineOption& option) {
            return option.names().contains(bare) && !option.valueName().isEmpty();
        });
    };
    for (qsizetype i = next; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        // A lone "-" is a value or a plain argument here, not an option, as are words without a
        // dash.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        // For "--bogus=1" typed becomes "--bogus" and bare "bogus"; for "-bogus" only one dash is
        // cut off.
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const QString bare = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        if (bare == name) {
            // The next search starts behind this hit, so for "-bogus --bogus" the first lookup
            // gives "-bogus" and the second "--bogus".
            next = i + 1;
            return typed;
        }
        // Equal sizes mean there was no "=", so the value is the following argument and must be
        // stepped over: in "--script --bogus" the second word is a file name, not an unknown
        // option.
        if (typed.size() == argument.size() && takesValue(bare))
            ++i;
    }
    // Reached when the scan finds no match; the name is then shown with two dashes, so the message
    // still has something to quote.
    return QStringLiteral("--") + name;
}

// The word after the first --lang (or in --lang=WORD), read ahead of the
// rest so that the help and the mistakes already speak it.
QString langWord(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        // A --lang at the very end has no word after it and gives an empty string; the missing
        // value itself is left for the parser to report.
        if (argument == QLatin1String("--lang") || argument == QLatin1String("-lang"))
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        for (const char* prefix : {"--lang=", "-lang="})
            if (argument.startsWith(QLatin1String(prefix)))
                return argument.mid(qsizetype(qstrlen(prefix)));
    }
    return {};
}

// Adds no line break of its own, so callers end their text with one.
void print(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

CommandLine readCommandLine(int argc, const char* const argv[], const char* description, bool withJournal)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A word that names no language falls back to the system's here, so that the complaint about
    // it further down can still be worded.
    const std::optional<Language> named = languageNamed(langWord(arguments));
    const Translations words(named.value_or(systemLanguage()));
    auto text = [&words](const char* source) { return words.text(kTextContextOfThisFile, source); };
    // The word the help puts for an option's file, in the player's language.
    const char* const fileWord = PLAYER_TEXT_NOOP("SOUBOR");
    // Only the file name is kept, so "/opt/bin/game" is shown as "game"; with an empty argument
    // array the application name stands in.
    const QString program =
        arguments.isEmpty() ? QCoreApplication::applicationName() : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(text(description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  text(PLAYER_TEXT_NOOP("Vypíše tuto nápovědu a skončí.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     text(PLAYER_TEXT_NOOP("Vypíše verzi a skončí.")));
    const QCommandLineOption script(
        QStringLiteral("script"), text(PLAYER_TEXT_NOOP("Přehraje skript ve virtuálním čase („-“: standardní vstup).")),
        text(fileWord));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  text(PLAYER_TEXT_NOOP("Uloží hlavní okno jako PNG a skončí.")), text(fileWord));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        text(PLAYER_TEXT_NOOP("Deník jízd vede ve složce SLOŽKA (jinak v datové složce hry; "
                              "v režimu skriptu v nové dočasné složce).")),
        text(PLAYER_TEXT_NOOP("SLOŽKA")));
    const QCommandLineOption exportJournal(QStringLiteral("export-journal"),
                                           text(PLAYER_TEXT_NOOP("Zapíše deník jízd jako CSV do souboru SOUBOR („-“: "
                                                                 "standardní výstup) a skončí.")),
                                           text(fileWord));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  text(PLAYER_TEXT_NOOP("Jazyk hry: cs (čeština) nebo en (angličtina); "
                                                        "jinak jazyk systému, v režimu skriptu čeština.")),
                                  QStringLiteral("cs|en"));
    QList<QCommandLineOption> options = QList<QCommandLineOption> {help, version, script, shot, lang};
    // Without the journal these two stay undeclared, so typing them is an unknown option. Each
    // later query of them must therefore sit behind withJournal too, since the parser warns when
    // asked about an option it was not given.
    if (withJournal)
        options << dataDir << exportJournal;
    // They go into the same list because asTyped also needs to know which of Qt's options take a
    // value.
    options += qtOptions();
    parser.addOptions(options);

    CommandLine result;
    // A mistake is one line on standard error and status 2, as other programs do.
    auto mistake = [&](const QString& what) {
        // Both texts go into a single arg() call, so a "%1" typed by the player inside what is not
        // taken for a placeholder.
        print(stderr, text(PLAYER_TEXT_NOOP("%1: %2 Zkuste „%1 --help“.")).arg(program, what) + QLatin1Char('\n'));
        result.exitStatus = 2;
        return result;
    };
    // parse() only reports failure, where process() would print and end the program itself. As
    // this comes before the help, "--help --bogus" is answered as a mistake with status 2.
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        // Parsing can fail with every option known, for instance when "--script" comes last
        // without its value; the parser's own text then says so.
        if (unknown.isEmpty())
            return mistake(parser.errorText());
        // Starts behind the program's name and is carried through the loop, so the names must be
        // looked up in the order the parser lists them.
        qsizetype next = 1;
        for (QString& name : unknown)
            name = text(PLAYER_TEXT_NOOP("„%1“")).arg(asTyped(name, arguments, options, next));
        return mistake(unknown.size() == 1
                           ? text(PLAYER_TEXT_NOOP("Neznámá volba %1.")).arg(unknown.first())
                           : text(PLAYER_TEXT_NOOP("Neznámé volby %1.")).arg(unknown.join(QStringLiteral(", "))));
    }
    // Words after "--" land here as well, even if they begin with a dash. Only the first one is
    // named.
    if (!parser.positionalArguments().isEmpty())
        return mistake(text(PLAYER_TEXT_NOOP("Nečekaný argument „%1“.")).arg(parser.positionalArguments().first()));
    // "--script=" satisfies the parser with an empty value. Let through, it would look the same in
    // the result as an option never given.
    for (const QCommandLineOption& file : {script, shot}) {
        if (parser.isSet(file) && parser.value(file).isEmpty())
            return mistake(text(PLAYER_TEXT_NOOP("--%1 potřebuje název souboru.")).arg(file.names().first()));
    }
    if (parser.isSet(lang) && !languageNamed(parser.value(lang)))
        return mistake(text(PLAYER_TEXT_NOOP("--lang zná jen cs a en, ne „%1“.")).arg(parser.value(lang)));
    if (withJournal) {
        if (parser.isSet(exportJournal) && parser.value(exportJournal).isEmpty())
            return mistake(text(PLAYER_TEXT_NOOP("--export-journal potřebuje název souboru.")));
        if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty())
            return mistake(text(PLAYER_TEXT_NOOP("--data-dir potřebuje složku.")));
    }
    // Asked before the version, so "-h -v" prints the help alone.
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself,
        // nor translate its own words: both are done here.
        QStringList lines = parser.helpText().split(QLatin1Char('\n'));
        for (QString& line : lines) {
            if (line.startsWith(QLatin1String("Usage: "))) {
                // "Usage: " is seven characters long; the rest of the line goes into the
                // translated pattern after its "[options]" has been translated.
                line = words.text("QCommandLineParser", "Usage: %1")
                           .arg(line.mid(7).replace(QLatin1String("[options]"),
                                                    words.text("QCommandLineParser", "[options]")));
            } else if (line == QLatin1String("Options:") || line == QLatin1String("Arguments:")) {
                line = words.text("QCommandLineParser", line.toLatin1().constData());
            }
        }
        print(stdout,
              lines.join(QLatin1Char('\n')).replace(QStringLiteral("<executable_name>"), program) + QLatin1Char('\n')
                  + text(PLAYER_TEXT_NOOP("Přijímá i volby samotného Qt (-platform, -style, …).")) + QLatin1Char('\n'));
        result.exitStatus = 0;
        return result;
    }
    if (parser.isSet(version)) {
        print(
            stdout,
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        result.exitStatus = 0;
        return result;
    }
    // Left empty when --lang is absent, so the caller can tell a chosen language from none. The
    // earlier check ensures that the word names a language.
    if (parser.isSet(lang))
        result.language = languageNamed(parser.value(lang));
    // No defaults are declared, so an option that was not given yields an empty string.
    result.script = parser.value(script);
    result.screenshot = parser.value(shot);
    if (withJournal) {
        result.dataDir = parser.value(dataDir);
        result.exportJournal = parser.value(exportJournal);
    }
    return result;
}

} // namespace app
