// Times the coach view's animation in a real window on the computer's clock:
// a whole walk from the front end to the rear end and back, one position at
// a time. For every animation tick it records the interval since the
// previous tick and the time the tick's move and repaint take, then prints
// the median and the worst of each.
//
//   xvfb-run -s "-screen 0 1024x768x24" build/tests/walk_timing
//   ... walk_timing --announcement    the same while announcements play
//                                     without a pause (needs a sound server
//                                     and espeak-ng)
//   ... walk_timing --sale            the same with the sale form open over
//                                     the coach (it first waits, in real
//                                     time, for a passenger without a ticket)

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/look.h"
#include "app/real_time_driver.h"
#include "core/scheduler.h"
#include "windows/main/main_window.h"
#include "play/game.h"
#include "sound/audio/sound_player.h"
#include "sound/sound_switches.h"
#include <QTemporaryDir>
#include <memory>

namespace {

void report(const char* what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%-28s n=%zu median=%.3f ms worst=%.3f ms\n", what, v.size(), v[v.size() / 2], v.back());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app::setUpLook(app);
    app::SystemClock clock;
    core::Scheduler scheduler;
    play::Game game(scheduler, clock, [] {});
    shell::MainWindow form(game);
    QWidget* view = nullptr; // the coach's window, built with the ride

    QElapsedTimer since;
    since.start();
    std::vector<double> intervals;
    std::vector<double> work;
    double lastTick = -1;
    double lastLeft = game.walk().stripOffset();
    int ticks = 0; // animation steps of 120 twips
    int doubled = 0; // runs that had to catch up more than one step
    scheduler.setAfterRun([&] {
        const double start = since.nsecsElapsed() / 1e6;
        form.refresh();
        if (view && game.walk().stripOffset() != lastLeft) {
            view->repaint(); // the move drawn now, not at the next frame
            const int steps = static_cast<int>(std::abs(game.walk().stripOffset() - lastLeft) / 120);
            ticks += std::max(steps, 1);
            doubled += steps > 1;
            lastLeft = game.walk().stripOffset();
            if (lastTick >= 0)
                intervals.push_back(start - lastTick);
            lastTick = start;
            work.push_back(since.nsecsElapsed() / 1e6 - start);
        }
    });
    form.show();
    app::RealTimeDriver driver(scheduler);

    // Announcements one after another for the whole walk, as the game's own
    // player says them.
    QTemporaryDir speechCache;
    sound::SoundSwitches switches;
    std::unique_ptr<sound::SoundPlayer> player;
    QTimer announcer;
    if (QCoreApplication::arguments().contains(QStringLiteral("--announcement"))) {
        player = std::make_unique<sound::SoundPlayer>(switches, speechCache.path());
        const std::string text = "Konečná stanice Jablonec nad Nisou dolní nádraží, prosíme, vystupte.";
        player->prepare({text});
        while (player->speech().busy())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QObject::connect(&announcer, &QTimer::timeout, [&player, text] { player->announce(text); });
        player->announce(text);
        announcer.start(5500);
        std::printf("announcements playing during the walk\n");
    }

    // Start a ride so the walk buttons take clicks; for the sale, on line 1
    // with many passengers boarding without a ticket.
    const bool sale = QCoreApplication::arguments().contains(QStringLiteral("--sale"));
    if (sale)
        game.typeTicketless("50");
    game.chooseRoute(sale ? 1 : 10);
    game.startRide();
    form.refresh();
    view = form.findChild<QWidget*>(QStringLiteral("Picture1"));

    int steps = 0;
    bool saleOpen = !sale;
    QTimer walker;
    QObject::connect(&walker, &QTimer::timeout, [&] {
        if (game.walk().timer().running())
            return;
        if (!saleOpen) {
            // The walk begins once a passenger waits to buy and his form is
            // open; it stays open the whole walk.
            driver.catchUp();
            for (int n = 1; n <= passengers::kSeats && !game.selling().openSeat(); ++n) {
                if (game.seats().taken(n) && game.seats().wantsTicket(n))
                    game.inspect(n);
            }
            form.refresh();
            saleOpen = game.selling().openSeat().has_value();
            if (saleOpen)
                std::printf("sale form open for seat %d\n", *game.selling().openSeat());
            return;
        }
        if (sale && !game.selling().openSeat())
            std::printf("the sale form closed during the walk\n");
        lastTick = -1; // a new step: the pause before it is no tick interval
        if (steps == 20) {
            report("interval between ticks", intervals);
            report("move and repaint per tick", work);
            std::printf("%d steps of 120 twips, %d runs caught up more than one\n", ticks, doubled);
            // exit(), not quit(): during a ride the main window answers a
            // close with its question and would keep the walk going.
            QCoreApplication::exit(0);
            return;
        }
        auto* button =
            form.findChild<QPushButton*>(steps < 10 ? QStringLiteral("Command2") : QStringLiteral("Command1"));
        driver.catchUp(); // as before a click of the player's
        button->click();
        ++steps;
    });
    walker.start(50);
    return QApplication::exec();
}
