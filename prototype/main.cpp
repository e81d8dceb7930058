// Kolvana: the early mock-up of the conductor game's main window.
//
//   Kolvana                    the mock-up, on the computer's clock
//   Kolvana --script FILE      plays a script on virtual time ("-": stdin)
//   Kolvana --screenshot FILE  saves the window as a PNG and exits

#include <QApplication>
#include <QTextStream>

#include "app/command_line.h"
#include "app/look.h"
#include "app/real_time_driver.h"
#include "assets/art.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "prototype/main_window.h"
#include "prototype/prototype_host.h"
#include "prototype/prototype_rules.h"
#include "script/script_runner.h"

namespace {

int runScript(const QString& path)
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
    // The runner sees the end through the rules and stops there.
    proto::Rules rules(scheduler, clock, {});
    proto::MainWindow window(rules);
    proto::PrototypeHost host(rules, window);
    scheduler.setAfterRun([&window] { window.refresh(); });
    window.show();
    QApplication::processEvents();
    script::ScriptRunner runner(host, scheduler, clock, out);
    return runner.run(lines);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolvana"));
    app::setUpLook(app);

    const app::CommandLine options = app::readCommandLine(app, QStringLiteral("Kolvana: náhled hlavního okna"));

    if (!options.script.isEmpty())
        return runScript(options.script);

    app::SystemClock clock;
    core::Scheduler scheduler;
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(art::windowIcon());
    proto::Rules rules(scheduler, clock, [] { QCoreApplication::exit(0); });
    proto::MainWindow window(rules);
    scheduler.setAfterRun([&window] { window.refresh(); });
    window.show();

    if (!options.screenshot.isEmpty()) {
        QApplication::processEvents();
        return window.grab().save(options.screenshot, "PNG") ? 0 : 1;
    }

    app::RealTimeDriver driver(scheduler);
    return app.exec();
}
