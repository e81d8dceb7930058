#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QVariant>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "journal/journal_problem.h"
#include "routes/route_catalogue.h"

class QLockFile;
class QSqlError;

class QSqlQuery;

namespace journal {

// Times on the ride clock: milliseconds after the midnight of the ride's day
// (more than a day when the ride runs past midnight).
using RideMillis = std::int64_t;

using RideId = std::int64_t;

// How a ride ended. Stored as stable text codes, see endingCode().
enum class RideEnding {
    ShiftClosed,   // the conductor closed the shift at the end station
    EndedEarly,    // the player ended the ride before its end station
    ProgramClosed, // the program was closed during the ride
    Interrupted,   // found unfinished at the next start (a crash, a power cut)
};

// What is known when a ride starts.
struct RideStart {
    QDateTime startedAt; // the computer's clock
    int line = 0;        // 1 .. 10
    routes::Direction direction = routes::Direction::Tam;
    std::string from; // the section, UTF-8
    std::string to;
    RideMillis departure = 0; // the timetabled departure
    bool fasterTime = false;
};

// A station the train reached; its delay is actual - timetabled.
struct StationVisit {
    std::string station;
    RideMillis timetabled = 0;
    RideMillis actual = 0;
};

// What a ride has scored so far: kept as it changes, so a ride cut off by
// a crash still shows what it had earned.
struct RideTotals {
    int points = 0;  // points gained
    int penalty = 0; // penalty points
    int tickets = 0; // tickets inspected
    int judgedWrong = 0;     // tickets judged wrong
    int invalidUnjudged = 0; // invalid tickets that left the train unjudged
    bool fasterTime = false; // time was sped up at least once in the ride
    friend bool operator==(const RideTotals&, const RideTotals&) = default;
};

// How the ride ended and what it scored.
struct RideResult {
    RideEnding ending = RideEnding::ShiftClosed;
    RideTotals totals;
    int grade = 0;   // 1 (best) .. 5; 0 for none (nothing was scored)
};

// A ride as the journal keeps it.
struct RideRecord {
    RideId id = 0;
    QDateTime startedUtc;
    QDateTime startedLocal; // with the offset from UTC it had then
    int line = 0;
    routes::Direction direction = routes::Direction::Tam;
    std::string from;
    std::string to;
    RideMillis departure = 0;
    bool fasterTime = false;
    std::optional<RideEnding> ending; // none while the ride runs
    int points = 0;
    int penalty = 0;
    int tickets = 0;
    int grade = 0; // 0: none
    int invalidUnjudged = 0;
    int judgedWrong = 0;
    int stationsReached = 0;
    std::optional<RideMillis> endDelay; // the delay at the last station reached
};

struct StationRecord {
    int seq = 0; // 0 for the first station reached
    std::string station;
    RideMillis timetabled = 0;
    RideMillis actual = 0;
    RideMillis delay = 0;
};

// One page of the list of rides, and how many rides there are, read at one
// moment, so the two always agree.
struct RidesPage {
    std::vector<RideRecord> rides; // newest first
    int total = 0;
};

struct JournalTotals {
    int rides = 0;
    int tickets = 0;
    int points = 0;
    int penalty = 0;
    double averageGrade = 0; // over the rides with a grade; 0 when none has one
};

// The points of one ride, for the chart of the last rides.
struct RidePoints {
    RideId id = 0;
    int points = 0;
    int penalty = 0;
};

// When the ride was timetabled to leave, in the local time of its start:
// the date and time the player knows the ride by.
QDateTime departureAt(const RideRecord& ride);
// A time of day on the ride clock ("milliseconds after midnight", also
// past midnight or before it after the computer's clock was set) as the
// time of day it shows, 0 .. one day.
RideMillis timeOfDay(RideMillis ms);
// A local time in ISO 8601 with its offset from UTC always written out
// ("2026-12-15T00:55:53+01:00", "+00:00" where local time is UTC).
QString localIsoText(const QDateTime& t, bool withMs = false);

// The stable text code of an ending in the file and in the CSV export.
const char* endingCode(RideEnding ending);
std::optional<RideEnding> endingFromCode(const QString& code);

// The ride journal: every ride kept in journal.sqlite in the game's data
// folder, written as the ride goes, each step one transaction, so a ride cut
// short by a crash keeps every station it reached. Several Journal objects
// (and several copies of the game) may use one file at once. Use it from
// one thread. Nothing here throws: a failure is returned and lastProblem()
// says what it was; the game plays on.
class Journal {
public:
    static constexpr const char* kFileName = "journal.sqlite";

    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Opens journal.sqlite in the folder only where it is there already:
    // nothing is created. The problem names the file when it is missing.
    JournalProblem openExisting(const QString& folder);
    // Opens journal.sqlite in the folder, creating both where missing,
    // brings an older file up to date, and marks the rides that a program
    // which is gone left unfinished as interrupted. A damaged file is put
    // aside and a new journal started: the journal is then open and the
    // problem names both files. A file from a newer game is refused: it is
    // neither read nor written.
    JournalProblem open(const QString& folder);
    // A journal held in memory only, gone with this object: for the random
    // player, which plays thousands of rides and keeps none.
    JournalProblem openInMemory();
    bool isOpen() const { return open_; }
    QString filePath() const;

    // Begins a ride; 0 when it is not kept. When the journal could not be
    // opened it tries again first, so a folder that was not writable is
    // tried at every ride.
    RideId beginRide(const RideStart& start);
    // A station the ride reached, with what the ride has scored up to it
    // where given; false when not kept.
    bool addStation(RideId ride, const StationVisit& visit, const std::optional<RideTotals>& totals = std::nullopt);
    // What the ride has scored so far, between stations; false when not kept.
    bool keepTotals(RideId ride, const RideTotals& totals);
    // The end of a ride; false when not kept.
    bool finishRide(RideId ride, const RideResult& result);

    // For the journal window. An empty answer may be a failure, see
    // lastProblem().
    std::vector<RideRecord> rides(int limit, int offset = 0); // newest first
    RidesPage ridesPage(int limit, int offset);
    std::optional<RideRecord> ride(RideId id);
    std::vector<StationRecord> stations(RideId ride);
    JournalTotals totals();
    // Of the rides that closed their shift, the one with the most points net
    // of penalty on each line.
    std::vector<RideRecord> bestRidePerLine();
    // The best ride before this one over the same section of the line,
    // closed at its end station; none when there is no such ride.
    std::optional<RideRecord> bestEarlierRide(const RideRecord& ride);
    std::vector<RidePoints> lastPoints(int count); // oldest of them first

    // What the last call found wrong; empty when it went well.
    const JournalProblem& lastProblem() const { return problem_; }

    // The Qt SQL connection's name, for tests and measurements.
    QString connectionName() const { return connection_; }

private:
    enum class Check { Ok, Damaged, Newer, Failed };
    JournalProblem openFile();
    Check connectAndCheck(const QString& path, JournalProblem& problem);
    QString putAside(const QString& path, QString& error);
    JournalProblem markAbandonedRides();
    void removeStaleLocks();
    QString sessionLockPath(const QString& session) const;
    bool write(const std::function<QSqlError()>& body);
    QSqlError updateTotals(RideId ride, const RideTotals& totals);
    JournalProblem writeProblem(const QSqlError& error) const;
    JournalProblem readProblem(const QSqlError& error) const;
    template <typename Read>
    auto readRows(const QString& sql, const QVariantList& values, Read read)
        -> std::vector<decltype(read(std::declval<QSqlQuery&>()))>;
    void close();

    QString connection_;
    QSqlDatabase db_;
    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    bool open_ = false;
    bool refused_ = false; // a newer file: never touched again by this object
    JournalProblem problem_;
};

} // namespace journal
