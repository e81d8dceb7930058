// A measurement, not a test: how long one station's write takes with
// synchronous=FULL on this disk, how big the file is after 1 000 rides,
// how long the journal window's queries take over 10 000 rides, and the
// conductor's record read from them.
//   journal_timing [FOLDER]   (a temporary folder by default)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "career/record.h"
#include "journal/journal.h"
#include "routes/route_catalogue.h"

namespace {

using namespace journal;

// Fills two throwaway journals with generated rides and prints how long the work took. The small
// one times each station write before durability is relaxed for the rest of its rides; the large
// one is filled untimed, closed, then reopened for each round of reads. Ride number n alone
// decides a ride's contents, so runs build the same data and can be compared.
double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

// A ride of the real route lists; times of each station's write in ns.
void ride(Journal& j, int n, std::vector<qint64>* times)
{
    // Route lines count from 1, so the remainder is shifted up by one.
    const int line = 1 + n % routes::kRouteCount;
    const auto dir = n % 2 ? routes::Direction::Zpet : routes::Direction::Tam;
    std::vector<routes::RouteStop> stops;
    for (const routes::RouteStop& s : routes::routeList(line, dir)) {
        // Entries without a station name are dropped, so the first and last stops kept can name
        // the ride's ends.
        if (!s.station.empty())
            stops.push_back(s);
    }
    RideStart start;
    // Rides start an hour apart, so start times rise with n: ride 25 starts on 2 January at 7:00.
    start.startedAt = QDateTime(QDate(2020, 1, 1), QTime(6, 0), Qt::UTC).addSecs(3600LL * n);
    start.line = line;
    start.direction = dir;
    start.from = stops.front().station;
    start.to = stops.back().station;
    start.departure = 6 * 3600000;
    const RideId id = j.beginRide(start);
    // At most 15 stations are written, though the ride's destination stays the route's last stop.
    for (std::size_t s = 0; s < stops.size() && s < 15; ++s) {
        QElapsedTimer t;
        t.start();
        // Stations lie four minutes apart, each with a small delay made from n and s. For n = 100,
        // s = 3 the timetable says 6:12:00 and the train comes 703 ms later.
        j.addStation(id,
                     {stops[s].station, start.departure + static_cast<RideMillis>(s) * 240000,
                      start.departure + static_cast<RideMillis>(s) * 240000 + (n * 7 + static_cast<int>(s)) % 120000});
        if (times)
            times->push_back(t.nsecsElapsed());
    }
    RideResult end;
    end.ending = RideEnding::ShiftClosed;
    // The figures only vary the rows, and the grade does not follow from the points: n = 47 gives
    // 7 points, 3 penalty, 22 tickets and grade 3.
    end.totals.points = n % 20;
    end.totals.penalty = n % 4;
    end.totals.tickets = n % 25;
    end.grade = 1 + n % 5;
    // Each ticket's judgement, as the game keeps it.
    static const char* const kFlaws[] = {"none", "expired", "not_yet_valid", "past_destination", "other_line"};
    static const char* const kKinds[] = {"Ob", "Zp", "St", "Jz"};
    std::vector<JudgementRecord> judged;
    // One judgement per ticket, with k as its place in the ride; it counts as wrong when n + k
    // divides by 7. Ride 47 starts with "Jz", "expired", judged right.
    for (int k = 0; k < end.totals.tickets; ++k)
        judged.push_back({Unreadable::None, id, k, {kKinds[(n + k) % 4], kFlaws[(n * 3 + k) % 5], (n + k) % 7 != 0}});
    j.finishRide(id, end, judged);
}

// SQLite keeps this setting per connection, not in the file, so it must follow open() and is gone
// when the journal is opened again.
void fastWrites(Journal& j) { QSqlQuery(QSqlDatabase::database(j.connectionName())).exec("PRAGMA synchronous = OFF"); }

qint64 fileSize(const QString& folder)
{
    qint64 size = 0;
    // Pages not yet moved into the main file sit in the write-ahead log, so both count; a missing
    // file adds 0.
    for (const char* f : {"journal.sqlite", "journal.sqlite-wal"})
        size += QFileInfo(QDir(folder).filePath(QLatin1String(f))).size();
    return size;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/journal-timing-XXXXXX" : QString());
    const QString small = temp.filePath("small");
    const QString large = temp.filePath("large");

    {
        Journal j;
        j.open(small);
        std::vector<qint64> times;
        for (int n = 0; n < 100; ++n)
            ride(j, n, &times);
        // The percentiles are read by position, which needs sorted times: of 1000 writes, index
        // 500 is the median and 990 the 99th.
        std::sort(times.begin(), times.end());
        std::printf("station write, synchronous=FULL, %zu writes: median %.2f ms, 99th %.2f ms, worst %.2f ms\n",
                    times.size(), ms(times[times.size() / 2]), ms(times[times.size() * 99 / 100]), ms(times.back()));
        fastWrites(j);
        // Numbering goes on from 100, so start times keep rising and the file ends with 1000
        // rides.
        for (int n = 100; n < 1000; ++n)
            ride(j, n, nullptr);
    }
    std::printf("file after 1000 rides of up to 15 stations: %.0f KiB\n", static_cast<double>(fileSize(small)) / 1024);

    {
        Journal j;
        j.open(large);
        fastWrites(j);
        for (int n = 0; n < 10000; ++n)
            ride(j, n, nullptr);
    }
    std::printf("file after 10000 rides: %.0f KiB\n", static_cast<double>(fileSize(large)) / 1024);

    for (int round = 1; round <= 3; ++round) {
        QElapsedTimer t;
        t.start();
        Journal j;
        j.open(large);
        // The timer is never restarted; each reading is cumulative, and the printed figures are
        // differences between neighbours.
        const qint64 opened = t.nsecsElapsed();
        const auto page = j.rides(50);
        const qint64 paged = t.nsecsElapsed();
        const auto totals = j.totals();
        const qint64 totalled = t.nsecsElapsed();
        const auto best = j.bestRidePerLine();
        const qint64 bested = t.nsecsElapsed();
        const auto last = j.lastPoints(30);
        const qint64 done = t.nsecsElapsed();
        const auto stations = j.stations(page.front().id);
        const qint64 oneRide = t.nsecsElapsed();
        std::printf("10000 rides, round %d: open with its quick check %.1f ms; window queries %.1f ms "
                    "(page of %zu %.1f, totals of %d %.1f, best of %zu lines %.1f, last %zu points %.1f); "
                    "stations of a ride %.2f ms\n",
                    round, ms(opened), ms(done - opened), page.size(), ms(paged - opened), totals.rides,
                    ms(totalled - paged), best.size(), ms(bested - totalled), last.size(), ms(done - bested),
                    ms(oneRide - done));
        (void)stations;
    }
    // The conductor's record, read whole each time its window opens.
    for (int round = 1; round <= 3; ++round) {
        Journal j;
        j.open(large);
        // Started after open(), so unlike the rounds above these figures leave opening out.
        QElapsedTimer t;
        t.start();
        const auto digests = j.digests();
        const qint64 read = t.nsecsElapsed();
        // A failed read counts as no rides. The digests are copied here, so that copy is part of
        // the adding-up time.
        const career::Record record = career::recordOf(digests.value_or(std::vector<career::RideDigest> {}));
        const qint64 counted = t.nsecsElapsed();
        std::printf("10000 rides, round %d: the record's %zu rides and their judgements read in %.1f ms, "
                    "added up in %.1f ms\n",
                    round, digests ? digests->size() : 0, ms(read), ms(counted - read));
        (void)record;
    }
    // No time is held against a limit, so a slow disk still exits with 0.
    return 0;
}
