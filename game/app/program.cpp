#include "app/program.h"

#include "app/first_frame.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <utility>
#include <QWidget>

#include "app/command_line.h"
#include "app/language.h"
#include "app/look.h"
#include "app/real_time_driver.h"
#include "app/logging.h"
#include "script/script_logging.h"
#include "script/script_runner.h"
#include "script/standard_input.h"

namespace app {

namespace {

// Screenshots are for looking at and for tests, not for keeping: zlib's
// fastest level (Qt's quality 80) writes one in a third of the time of the
// default level, for a file half again as large.
constexpr int kScreenshotQuality = 80;

// What stops Qt's window system before it starts: Qt aborts where no
// platform it tries can open a window, so the game says why in one line
// and exits with status 1 instead.
enum class NoWindows {
    None,
    NoDisplay,
    NoWaylandPlugin
};

bool variableSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// Whether a platform plugin of Qt's for Wayland is installed where Qt
// looks for one (qt6-wayland on Debian; the X11 one comes with Qt's GUI
// library itself).
bool waylandPluginInstalled()
{
    QStringList folders {QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    if (variableSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    for (const QString& folder : std::as_const(folders)) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

NoWindows windowsMissing(int argc, char* argv[])
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    const bool x11 = variableSet("DISPLAY");
    const bool wayland = variableSet("WAYLAND_DISPLAY");
    // Without a choice Qt tries Wayland in a Wayland session and X11 (on
    // XWayland there) after it; a choice may list several, each tried.
    const QStringList tried = platform.isEmpty() ? QStringList {QStringLiteral("wayland"), QStringLiteral("xcb")}
                                                 : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool displayFound = false;
    for (const QString& name : tried) {
        if (name.startsWith(QLatin1String("xcb"))) {
            if (x11)
                return NoWindows::None;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            displayFound = displayFound || wayland;
            if (wayland && waylandPluginInstalled())
                return NoWindows::None;
        } else {
            return NoWindows::None; // offscreen, vnc, a framebuffer...: Qt knows
        }
    }
    return displayFound ? NoWindows::NoWaylandPlugin : NoWindows::NoDisplay;
}

int runScript(const QString& path, const MakeSession& make, QString dataDir)
{
    QTextStream out(stdout);
    QStringList lines;
    // Standard input is read as it comes: its head now, the rest line by line.
    script::StandardInput input;
    const bool asItComes = path == QLatin1String("-");
    if (asItComes)
        lines = input.head();
    else if (!script::ScriptRunner::load(path, lines)) {
        qCWarning(lcScript, "cannot read %s", qPrintable(path));
        return 1;
    }
    const script::ScriptHead head = script::ScriptRunner::readHead(lines);
    // Every script keeps its rides and its preferences apart from the
    // player's and the other scripts', unless told where: scripts given one
    // folder play one run after another, as a player starts the game again.
    QTemporaryDir privateFolder;
    if (dataDir.isEmpty())
        dataDir = privateFolder.path();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dataDir);
    core::Scheduler scheduler;
    core::VirtualClock clock(scheduler, head.startTime);
    // The program's own end stops the script there.
    bool ended = false;
    const std::unique_ptr<Session> session =
        make({scheduler, clock, head.seed, [&ended] { ended = true; }, dataDir, true});
    scheduler.setAfterRun([&session] { session->refresh(); });
    session->mainWindow().show();
    // Whoever plays along from outside (through AT-SPI, with the keys of the
    // display) finds the window active, as a desktop makes a new window.
    if (asItComes)
        session->mainWindow().activateWindow();
    QApplication::processEvents();
    session->shown();
    script::ScriptRunner runner(session->scriptHost(), scheduler, clock, out, [&ended] { return ended; });
    if (!asItComes)
        return runner.run(lines);
    return runner.run(lines, [&input] { return input.next(); });
}

} // namespace

int runProgram(int argc, char* argv[], const QString& name, const char* description, const MakeSession& make,
               const ExportJournal& exportJournal, const std::function<void()>& beforeWindows)
{
    QCoreApplication::setApplicationName(name);
    nameOurLines();
    QCoreApplication::setApplicationVersion(QStringLiteral(KOLVANA_VERSION));
    const CommandLine options = readCommandLine(argc, argv, description, static_cast<bool>(exportJournal));
    if (options.exitStatus)
        return *options.exitStatus;
    const QString dataDir = !options.dataDir.isEmpty()
        ? options.dataDir
        : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Script mode speaks Czech, as its scenarios do, unless told otherwise.
    const Translations words(options.language.value_or(options.script.isEmpty() ? systemLanguage() : Language::Czech));
    if (!options.exportJournal.isEmpty()) {
        // No window system: the export runs anywhere.
        QCoreApplication app(argc, argv);
        words.install();
        return exportJournal(dataDir, options.exportJournal);
    }

    switch (windowsMissing(argc, argv)) {
        case NoWindows::None: break;
        case NoWindows::NoDisplay:
            std::fprintf(
                stderr, "%s\n",
                qPrintable(words
                               .text("app::CommandLine",
                                     QT_TRANSLATE_NOOP("app::CommandLine",
                                                       "%1: tady není displej. Spusťte hru v relaci pracovní plochy, "
                                                       "nebo ve virtuálním displeji: xvfb-run %2"))
                               .arg(name, QString::fromLocal8Bit(argv[0]))));
            return 1;
        case NoWindows::NoWaylandPlugin:
            std::fprintf(
                stderr, "%s\n",
                qPrintable(words
                               .text("app::CommandLine",
                                     QT_TRANSLATE_NOOP("app::CommandLine",
                                                       "%1: displej je tu jen Wayland a Qt k němu nemá zásuvný "
                                                       "modul. Nainstalujte balíček qt6-wayland."))
                               .arg(name)));
            return 1;
    }
    if (beforeWindows && (options.script.isEmpty() || !options.dataDir.isEmpty())) {
        // Script mode keeps its settings in its folder (runScript).
        if (!options.script.isEmpty())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, options.dataDir);
        beforeWindows();
    }
    QApplication app(argc, argv);
    words.install();
    setUpLook(app);
    if (!options.script.isEmpty())
        return runScript(options.script, make, options.dataDir);

    SystemClock clock;
    core::Scheduler scheduler;
    QApplication::setQuitOnLastWindowClosed(false);
    // Every run draws its own variety.
    const auto seed = static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch());
    // Every window goes with the main one; only the ride journal is kept.
    const std::unique_ptr<Session> session = make({scheduler, clock, seed, [] { QCoreApplication::exit(0); }, dataDir});
    QWidget& window = session->mainWindow();
    QApplication::setWindowIcon(window.windowIcon());
    scheduler.setAfterRun([&session] { session->refresh(); });
    window.show();

    if (!options.screenshot.isEmpty()) {
        QApplication::processEvents();
        return window.grab().save(options.screenshot, "PNG", kScreenshotQuality) ? 0 : 1;
    }

    // The journal and the sounds once the window is drawn, so the first
    // sight comes quickly.
    RealTimeDriver driver(scheduler);
    whenFirstPainted(window, [&session] { session->shown(); });
    // Installed last, it is told first: the moment is the first frame's,
    // before anything the game does once it is shown.
    reportFirstFrame(window);
    return QApplication::exec();
}

} // namespace app
