// Kolvana03: the conductor of a regional train in northern Bohemia.
//
//   Kolvana03                    the game, on the computer's clock
//   Kolvana03 --script FILE      plays a script on virtual time ("-": stdin)
//   Kolvana03 --screenshot FILE  saves the main window as a PNG and exits

#include <QApplication>
#include <QDateTime>
#include <QTextStream>
#include <memory>

#include "app/game_host.h"
#include "app/command_line.h"
#include "app/look.h"
#include "app/real_time_driver.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "script/script_runner.h"
#include "shell/form1.h"
#include "shell/game.h"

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
    std::unique_ptr<app::GameHost> host;
    shell::Game game(
        scheduler, clock,
        [&host] {
            if (host)
                host->end();
        },
        head.seed);
    shell::Form1 form(game);
    host = std::make_unique<app::GameHost>(game, form);
    scheduler.setAfterRun([&form] { form.refresh(); });
    form.show();
    QApplication::processEvents();
    script::ScriptRunner runner(*host, scheduler, clock, out);
    return runner.run(lines);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolvana03"));
    app::setUpLook(app);

    const app::CommandLine options = app::readCommandLine(app, QStringLiteral("Kolvana: průvodčí osobního vlaku"));

    if (!options.script.isEmpty())
        return runScript(options.script);

    app::SystemClock clock;
    core::Scheduler scheduler;
    app.setQuitOnLastWindowClosed(false);
    // Every ride draws its own passengers.
    const auto seed = static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch());
    shell::Game game(
        scheduler, clock,
        [] {
            // Every window goes with the main one; nothing is saved.
            QCoreApplication::exit(0);
        },
        seed);
    shell::Form1 form(game);
    app.setWindowIcon(form.windowIcon());
    scheduler.setAfterRun([&form] { form.refresh(); });
    form.show();

    if (!options.screenshot.isEmpty()) {
        QApplication::processEvents();
        const bool saved = form.grab().save(options.screenshot, "PNG");
        return saved ? 0 : 1;
    }

    app::RealTimeDriver driver(scheduler);
    return app.exec();
}
