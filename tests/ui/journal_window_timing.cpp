// A measurement, not a test: how long the journal window takes to open
// over 10 000 rides (the journal opened, read and the window drawn), and
// screenshots of it with none, a few and 10 000 rides.
//   journal_window_timing [FOLDER_FOR_SCREENSHOTS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/look.h"
#include "journal/journal.h"
#include "journal/ui/journal_window.h"
#include "routes/route_catalogue.h"

namespace {

using namespace journal;

// A ride along a real route list, its delays and points varying with n.
void ride(Journal& j, int n)
{
    const int line = 1 + n % routes::kRouteCount;
    const auto dir = n % 2 ? routes::Direction::Zpet : routes::Direction::Tam;
    std::vector<std::string> stops;
    for (const routes::RouteStop& s : routes::routeList(line, dir)) {
        if (!s.station.empty())
            stops.push_back(s.station);
    }
    RideStart start;
    start.startedAt = QDateTime(QDate(2024, 1, 1), QTime(6, 0)).addSecs(5400LL * n);
    start.line = line;
    start.direction = dir;
    start.from = stops.front();
    start.to = stops.back();
    start.departure = (6 + n % 14) * 3600000LL;
    const RideId id = j.beginRide(start);
    const int reached = n % 7 == 3 ? 3 : static_cast<int>(std::min<std::size_t>(stops.size(), 15));
    for (int s = 0; s < reached; ++s) {
        const RideMillis due = start.departure + s * 180000LL;
        j.addStation(id, {stops[static_cast<std::size_t>(s)], due, due + (n * 37 + s * 11) % 5 * 30000LL});
    }
    const int points = 3 + (n * 7) % 9;
    const int penalty = (n * 5) % 4;
    j.finishRide(
        id,
        {n % 7 == 3 ? RideEnding::EndedEarly : RideEnding::ShiftClosed, {points, penalty, (n * 3) % 12}, 1 + penalty});
}

void fill(const QString& folder, int rides)
{
    Journal j;
    j.open(folder);
    QSqlQuery(QSqlDatabase::database(j.connectionName())).exec("PRAGMA synchronous = OFF");
    for (int n = 0; n < rides; ++n)
        ride(j, n);
}

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

struct Opened {
    qint64 journal = 0; // the file opened and checked, as at the game's start
    qint64 window = 0; // then the window made, read and drawn, as the button does
};

Opened openWindow(const QString& folder, const QString& screenshot)
{
    Opened o;
    QElapsedTimer t;
    t.start();
    Journal j;
    j.open(folder);
    o.journal = t.nsecsElapsed();
    t.restart();
    QWidget mainWindow;
    JournalWindow w(j, &mainWindow);
    w.reload();
    w.show();
    const QPixmap drawn = w.grab();
    o.window = t.nsecsElapsed();
    if (!screenshot.isEmpty()) {
        // The second ride selected, to show its stations.
        if (w.rides()->rowCount() > 1)
            w.rides()->setCurrentCell(1, 0);
        w.grab().save(screenshot, "PNG");
    }
    return o;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app::setUpLook(app);
    const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto shot = [&](const char* name) { return shots.isEmpty() ? QString() : QDir(shots).filePath(name); };
    QTemporaryDir temp;

    openWindow(temp.filePath("none"), shot("journal_none.png"));
    fill(temp.filePath("few"), 6);
    openWindow(temp.filePath("few"), shot("journal_few.png"));

    fill(temp.filePath("many"), 10000);
    std::vector<qint64> journal, window;
    for (int round = 0; round < 9; ++round) {
        const Opened o = openWindow(temp.filePath("many"), round == 0 ? shot("journal_10000.png") : QString());
        journal.push_back(o.journal);
        window.push_back(o.window);
    }
    std::sort(journal.begin(), journal.end());
    std::sort(window.begin(), window.end());
    std::printf("over 10000 rides, 9 rounds: the journal window made, read and drawn: median %.1f ms, worst %.1f ms; "
                "(the journal's own opening with its integrity check, at the game's start: median %.1f ms, "
                "worst %.1f ms)\n",
                ms(window[window.size() / 2]), ms(window.back()), ms(journal[journal.size() / 2]), ms(journal.back()));
    return 0;
}
