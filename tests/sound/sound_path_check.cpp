// The game's own audio path, end to end through a real sound server: a
// departure's sounds and an announcement played by the sound director on
// the computer's clock, into the default sink, while `parec` records that
// sink's monitor. Then: silence before the whistle, sound in the whistle's,
// the doors' and the announcement's windows, and the time from the
// departure to the first word heard.
//
//   sound_path_check --record SOURCE   (run by through_pulseaudio.sh)
//   sound_path_check                   no server: plays silently, no crash
//                                      (on virtual time: nothing to record,
//                                      so nothing to wait for)

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/logging.h"
#include "app/real_time_driver.h"
#include "core/scheduler.h"
#include "ride/ride_plan.h"
#include "sound/audio/sound_player.h"
#include "listeners/sound_director.h"
#include "sound/sound_switches.h"

namespace {

constexpr int kRate = 44100;
// When each event comes, in milliseconds after the recording starts.
constexpr int kRideStarted = 200;
constexpr int kOrder = 1000;
constexpr int kDeparted = 3000;
constexpr int kEnd = 10500;

double rms(const std::vector<std::int16_t>& s, int fromMs, int toMs)
{
    const auto from = static_cast<std::size_t>(fromMs) * kRate / 1000;
    const auto to = std::min(s.size(), static_cast<std::size_t>(toMs) * kRate / 1000);
    if (to <= from)
        return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += (s[i] / 32768.0) * (s[i] / 32768.0);
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The first 10 ms frame at or after fromMs that is louder than threshold.
int firstLoud(const std::vector<std::int16_t>& s, int fromMs, double threshold)
{
    if (fromMs < 0)
        return -1;
    for (int t = fromMs; t + 10 <= static_cast<int>(s.size() * 1000 / kRate); t += 10) {
        if (rms(s, t, t + 10) > threshold)
            return t;
    }
    return -1;
}

// Where, at or after fromMs, a silence begins: 100 ms whose every 10 ms
// frame is quieter than threshold (a dying knock dips below it between
// its swings).
int firstSilence(const std::vector<std::int16_t>& s, int fromMs, double threshold)
{
    int quietSince = -1;
    for (int t = fromMs; t + 10 <= static_cast<int>(s.size() * 1000 / kRate); t += 10) {
        if (rms(s, t, t + 10) > threshold)
            quietSince = -1;
        else if (quietSince < 0)
            quietSince = t;
        if (quietSince >= 0 && t + 10 - quietSince >= 100)
            return quietSince;
    }
    return -1;
}

// The loudest 10 ms frame between fromMs and toMs.
int loudest(const std::vector<std::int16_t>& s, int fromMs, int toMs)
{
    int best = fromMs;
    for (int t = fromMs; t + 10 <= toMs; t += 10) {
        if (rms(s, t, t + 10) > rms(s, best, best + 10))
            best = t;
    }
    return best;
}

play::GameEvent event(play::GameEvent::Kind kind, int row = 0, const char* station = "")
{
    return {kind, row, station, 0, 0, {}};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app::nameOurLines(); // as the game names its lines
    const QString source =
        argc == 3 && QString::fromUtf8(argv[1]) == QLatin1String("--record") ? QString::fromUtf8(argv[2]) : QString();
    QTemporaryDir cache;
    core::Scheduler scheduler;
    sound::SoundSwitches switches;
    switches.setVolume(100);
    sound::SoundPlayer player(switches, cache.path());
    // A ride of three stops; the train leaves the first for the second.
    ride::Plan plan;
    plan.fromRow = 1;
    plan.toRow = 3;
    plan.stations[1] = "Děčín hl.n.";
    plan.stations[2] = "Děčín - Přípeř";
    plan.stations[3] = "Dolní Žleb";
    for (int r = 1; r <= 3; ++r)
        plan.stop[static_cast<std::size_t>(r)] = r;
    sound::SoundDirector director(scheduler, plan, switches, player);

    if (source.isEmpty()) {
        // The same events in the same order, on virtual time, then the
        // announcement's speech program is let finish.
        const std::pair<int, play::GameEvent> timeline[] = {
            {kRideStarted, event(play::GameEvent::Kind::RideStarted, 1, "Děčín hl.n.")},
            {kOrder, event(play::GameEvent::Kind::DepartureOrdered, 1, "Děčín hl.n.")},
            {kDeparted, event(play::GameEvent::Kind::Departed, 2, "Děčín - Přípeř")},
        };
        for (const auto& [ms, e] : timeline) {
            scheduler.advanceTo(ms);
            director.handle(e);
            app.processEvents();
        }
        scheduler.advanceTo(kEnd);
        QElapsedTimer waited;
        waited.start();
        while (player.speech().busy() && waited.elapsed() < 20000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        app.processEvents();
        std::printf("stream open at the end: %s\n", player.out().streamOpen() ? "yes" : "no");
        std::printf("the settings say: %s\n", qPrintable(sound::noSpeakersProblem()));
        std::printf("played without a sound server: no crash\n");
        return 0;
    }
    app::RealTimeDriver driver(scheduler);

    std::vector<std::int16_t> recorded;
    QByteArray pending;
    QProcess parec;
    QElapsedTimer clock;
    qint64 recordingStart = -1; // on `clock`, when the first sample was taken
    {
        QObject::connect(&parec, &QProcess::readyReadStandardOutput, [&] {
            pending += parec.readAllStandardOutput();
            if (recordingStart < 0)
                recordingStart = clock.elapsed() - pending.size() / 2 * 1000 / kRate;
        });
        clock.start();
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), source, QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
        if (!parec.waitForStarted(3000)) {
            std::fprintf(stderr, "cannot start parec\n");
            return 1;
        }
        while (recordingStart < 0 && clock.elapsed() < 5000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (recordingStart < 0) {
            std::fprintf(stderr, "parec records nothing\n");
            return 1;
        }
    }
    // Each event at its moment after the recording's start.
    const auto at = [&](int ms, play::GameEvent e) {
        QTimer::singleShot(std::max<qint64>(0, recordingStart + ms - clock.elapsed()), [&driver, &director, e] {
            driver.catchUp(); // as before every click of the player
            director.handle(e);
        });
    };
    at(kRideStarted, event(play::GameEvent::Kind::RideStarted, 1, "Děčín hl.n."));
    at(kOrder, event(play::GameEvent::Kind::DepartureOrdered, 1, "Děčín hl.n."));
    at(kDeparted, event(play::GameEvent::Kind::Departed, 2, "Děčín - Přípeř"));
    QTimer::singleShot(std::max<qint64>(0, recordingStart + kEnd - clock.elapsed()), &app, &QApplication::quit);
    app.exec();

    std::printf("stream open at the end: %s\n", player.out().streamOpen() ? "yes" : "no");
    parec.kill();
    parec.waitForFinished(2000);
    pending += parec.readAllStandardOutput();
    recorded.resize(static_cast<std::size_t>(pending.size() / 2));
    std::memcpy(recorded.data(), pending.constData(), recorded.size() * 2);

    const double quiet = rms(recorded, 100, kOrder - 50);
    const double whistle = rms(recorded, kOrder + 100, kOrder + 900);
    const double doors = rms(recorded, kDeparted + 100, kDeparted + 1400);
    const int announcementDue = kDeparted + static_cast<int>(sound::SoundDirector::kAnnouncementDelay);
    const double speech = rms(recorded, announcementDue, announcementDue + 2500);
    const int whistleHeard = firstLoud(recorded, kOrder - 200, 0.01);
    // The first word is looked for once the doors have fallen silent after
    // their closing thump, the loudest moment of their last second. Timed
    // from there it stays right when the recorder, starved on a busy
    // machine, drops a stretch of samples and so pulls what follows earlier
    // in the recording.
    const int thump = loudest(recorded, kDeparted + 2300, kDeparted + 3300);
    const int doorsSilent = firstSilence(recorded, thump, 0.01);
    const int wordHeard = firstLoud(recorded, doorsSilent, 0.01);
    std::printf("recorded %.2f s\n", static_cast<double>(recorded.size()) / kRate);
    std::printf("RMS before the order %.5f, whistle %.4f, doors %.4f, announcement %.4f\n", quiet, whistle, doors,
                speech);
    std::printf("whistle heard %d ms after the order\n", whistleHeard - kOrder);
    std::printf("first word heard %d ms after the departure (%d ms after the doors shut, %d ms after they fell "
                "silent)\n",
                wordHeard - kDeparted, wordHeard - announcementDue, wordHeard - doorsSilent);
    bool ok =
        quiet < 0.002 && whistle > 0.03 && doors > 0.02 && whistleHeard >= kOrder - 50 && whistleHeard < kOrder + 400;
    if (player.speech().available())
        ok = ok && speech > 0.02 && doorsSilent >= 0 && wordHeard - doorsSilent >= 100
            && wordHeard >= announcementDue - 200 && wordHeard < announcementDue + 1500;
    else
        std::printf("no espeak-ng: the announcement not checked\n");
    std::printf("%s\n", ok ? "sound arrived when it should" : "FAILED");
    return ok ? 0 : 1;
}
