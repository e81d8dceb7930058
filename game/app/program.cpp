#include "app/program.h"

#include <QApplication>
#include <QDateTime>
#include <QTextStream>
#include <QWidget>

#include "app/command_line.h"
#include "app/look.h"
#include "app/real_time_driver.h"
#include "script/script_runner.h"

namespace app {

namespace {

int runScript(const QString& path, const MakeSession& make)
{
    QTextStream out(stdout);
    QStringList lines;
    if (!script::ScriptRunner::load(path, lines)) {
        out << "cannot read " << path << '\n';
        return 1;
    }
    const script::ScriptHead head = script::ScriptRunner::readHead(lines);
    core::Scheduler scheduler;
    core::VirtualClock clock(scheduler, head.startTime);
    // The program's own end stops the script there.
    bool ended = false;
    const std::unique_ptr<Session> session = make({scheduler, clock, head.seed, [&ended] { ended = true; }});
    scheduler.setAfterRun([&session] { session->refresh(); });
    session->mainWindow().show();
    QApplication::processEvents();
    script::ScriptRunner runner(session->scriptHost(), scheduler, clock, out, [&ended] { return ended; });
    return runner.run(lines);
}

} // namespace

int runProgram(int argc, char* argv[], const QString& name, const QString& description, const MakeSession& make)
{
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(KOLVANA_VERSION));
    const CommandLine options = readCommandLine(argc, argv, description);
    if (options.exitStatus)
        return *options.exitStatus;

    QApplication app(argc, argv);
    setUpLook(app);
    if (!options.script.isEmpty())
        return runScript(options.script, make);

    SystemClock clock;
    core::Scheduler scheduler;
    QApplication::setQuitOnLastWindowClosed(false);
    // Every run draws its own variety.
    const auto seed = static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch());
    // Every window goes with the main one; nothing is saved.
    const std::unique_ptr<Session> session = make({scheduler, clock, seed, [] { QCoreApplication::exit(0); }});
    QWidget& window = session->mainWindow();
    QApplication::setWindowIcon(window.windowIcon());
    scheduler.setAfterRun([&session] { session->refresh(); });
    window.show();

    if (!options.screenshot.isEmpty()) {
        QApplication::processEvents();
        return window.grab().save(options.screenshot, "PNG") ? 0 : 1;
    }

    RealTimeDriver driver(scheduler);
    return QApplication::exec();
}

} // namespace app
