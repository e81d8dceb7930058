// A measurement, not a test: how long the journal window takes to open
// (the journal opened, read and the window drawn) and to turn a page (the
// next page read and drawn), over 100 and over 100 000 rides side by side,
// and screenshots of it with none, a few and 10 000 rides.
//   journal_window_timing [FOLDER_FOR_SCREENSHOTS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/look.h"
#include "journal/journal.h"
#include "windows/journal/journal_window.h"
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

// The rides of a journal copied until it holds count of them, each copy a
// day later, with its stations: as many rides as years of play, quickly.
void copyUntil(const QString& folder, int count)
{
    Journal j;
    j.open(folder);
    QSqlQuery q(QSqlDatabase::database(j.connectionName()));
    q.exec("PRAGMA synchronous = OFF");
    q.exec("SELECT COUNT(*), MAX(id) FROM rides");
    q.next();
    const int have = q.value(0).toInt();
    const int step = q.value(1).toInt();
    q.finish();
    q.exec("BEGIN");
    for (int copy = 1; have * (copy + 1) <= count; ++copy) {
        q.exec(QStringLiteral("INSERT INTO rides SELECT id + %1, session, strftime('%Y-%m-%dT%H:%M:%fZ', started_utc, "
                              "'+%2 days'), started_local, line, direction, from_station, to_station, departure_ms, "
                              "ending, points, penalty, tickets, grade, faster_time, invalid_unjudged, judged_wrong, "
                              "tickets_sold, sold_wrong, unserved, takings FROM rides WHERE id <= %3")
                   .arg(step * copy)
                   .arg(copy * 400)
                   .arg(step));
        q.exec(QStringLiteral("INSERT INTO stations SELECT ride_id + %1, seq, station, timetabled_ms, actual_ms, "
                              "delay_ms FROM stations WHERE ride_id <= %2")
                   .arg(step * copy)
                   .arg(step));
    }
    q.exec("COMMIT");
}

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

struct Opened {
    qint64 journal = 0; // the file opened and checked, as at the game's start
    qint64 window = 0; // then the window made, read and drawn, as the button does
    qint64 page = 0; // the next page read and drawn, as "Starší >>" does
    qint64 pageRead = 0; // of it, the page read and put in the table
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
    if (auto* older = w.findChild<QPushButton*>(QStringLiteral("Starsi")); older && older->isEnabled()) {
        t.restart();
        older->click();
        o.pageRead = t.nsecsElapsed();
        const QPixmap turned = w.grab();
        o.page = t.nsecsElapsed();
    }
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
    openWindow(temp.filePath("many"), shot("journal_10000.png"));

    // Side by side: the same window over 100 and over 100 000 rides, in
    // turns, so a machine that drifts drifts for both.
    // (A page turn needs a second page: 200 rides for it.)
    fill(temp.filePath("100"), 100);
    fill(temp.filePath("200"), 200);
    fill(temp.filePath("100000"), 1000);
    copyUntil(temp.filePath("100000"), 100000);
    std::vector<qint64> window[2], page[2], pageRead[2];
    for (int round = 0; round < 9; ++round) {
        window[0].push_back(openWindow(temp.filePath("100"), QString()).window);
        const Opened few = openWindow(temp.filePath("200"), QString());
        page[0].push_back(few.page);
        pageRead[0].push_back(few.pageRead);
        const Opened many = openWindow(temp.filePath("100000"), QString());
        window[1].push_back(many.window);
        page[1].push_back(many.page);
        pageRead[1].push_back(many.pageRead);
    }
    const auto median = [](std::vector<qint64>& v) {
        std::sort(v.begin(), v.end());
        return ms(v[v.size() / 2]);
    };
    std::printf("9 rounds, medians: the journal window made, read and drawn: %.1f ms over 100 rides, %.1f ms over "
                "100000; a page turned (read and put in the table): %.1f ms over 200 rides' second page, %.1f ms over "
                "100000; with the whole window drawn again: %.1f ms and %.1f ms\n",
                median(window[0]), median(window[1]), median(pageRead[0]), median(pageRead[1]), median(page[0]),
                median(page[1]));
    return 0;
}
