#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/ride_digest.h"
#include "career/ride_terms.h"
#include "routes/route_catalogue.h"

namespace journal {

// Times on the ride clock: milliseconds after the midnight of the ride's day
// (more than a day when the ride runs past midnight).
using RideMillis = std::int64_t;

using RideId = std::int64_t;

// How a ride ended. Stored as stable text codes, see endingCode().
enum class RideEnding {
    ShiftClosed, // the conductor closed the shift at the end station
    EndedEarly, // the player ended the ride before its end station
    ProgramClosed, // the program was closed during the ride
    Interrupted, // found unfinished at the next start (a crash, a power cut)
};

// What is known when a ride starts.
struct RideStart {
    QDateTime startedAt; // the computer's clock
    int line = 0; // 1 .. 10
    routes::Direction direction = routes::Direction::Tam;
    std::string from; // the section, UTF-8
    std::string to;
    RideMillis departure = 0; // the timetabled departure
    bool fasterTime = false;
    career::RideTerms terms; // its level, without hurry, the bulletin, the goal
};

// A ticket judged: its kind's code, its flaw's word, whether judged right.
using Judgement = career::JudgementDigest;

// A station the train reached; its delay is actual - timetabled.
struct StationVisit {
    std::string station;
    RideMillis timetabled = 0;
    RideMillis actual = 0;
};

// What a ride has scored so far: kept as it changes, so a ride cut off by
// a crash still shows what it had earned.
struct RideTotals {
    int points = 0; // points gained
    int penalty = 0; // penalty points
    int tickets = 0; // tickets inspected
    int judgedWrong = 0; // tickets judged wrong
    int invalidUnjudged = 0; // invalid tickets that left the train unjudged
    bool fasterTime = false; // time was sped up at least once in the ride
    int sold = 0; // tickets sold on the train
    int soldWrong = 0; // of them, those sold wrong
    int unserved = 0; // passengers who left waiting for a ticket
    int takings = 0; // what the sales took, Kč
    int stillWaiting = 0; // waited for a ticket when the ride was ended early
    bool paused = false; // the ride was paused at least once
    friend bool operator==(const RideTotals&, const RideTotals&) = default;
};

// How the ride ended and what it scored.
struct RideResult {
    RideEnding ending = RideEnding::ShiftClosed;
    RideTotals totals;
    int grade = 0; // 1 (best) .. 5; 0 for none (nothing was scored)
    std::optional<bool> goalMet = std::nullopt; // none: the ride had no goal
};

// Why a row of the journal cannot be shown: a value in it the game could
// not have written (a file edited by hand, or damaged).
enum class Unreadable {
    None,
    Count, // a count, the points or the takings negative or not a number
    Date, // the start is no date, or one outside 1970 .. 9999
    Time, // a time outside its day
    Word, // a line, a direction, an ending, a grade, a level or a goal's outcome the game does not know
};

// A ride as the journal keeps it.
struct RideRecord {
    RideId id = 0;
    // Not None: only the id is true, the rest is left empty.
    Unreadable unreadable = Unreadable::None;
    QDateTime startedUtc;
    QDateTime startedLocal; // with the offset from UTC it had then
    int line = 0;
    routes::Direction direction = routes::Direction::Tam;
    std::string from;
    std::string to;
    RideMillis departure = 0;
    std::optional<RideEnding> ending; // none while the ride runs
    RideTotals totals; // what it scored, as last kept
    int grade = 0; // 0: none
    int stationsReached = 0;
    std::optional<RideMillis> endDelay; // the delay at the last station reached
    std::optional<RideMillis> endActual; // when the train was at the last station reached
    career::RideTerms terms; // a ride kept before the terms came: custom, in a hurry, no bulletin, no goal
    std::optional<bool> goalMet; // none: no goal, or not known (the ride did not end)
};

// A ticket judged in a ride, as the journal keeps it.
struct JudgementRecord {
    Unreadable unreadable = Unreadable::None; // not None: only the ride and seq are true
    RideId ride = 0;
    int seq = 0; // 0 for the first ticket judged in the ride
    Judgement judgement;
};

struct StationRecord {
    // Not None: only seq is true, the rest is left empty.
    Unreadable unreadable = Unreadable::None;
    int seq = 0; // 0 for the first station reached
    std::string station;
    RideMillis timetabled = 0;
    RideMillis actual = 0;
    RideMillis delay = 0;
};

struct JournalTotals {
    int rides = 0;
    int tickets = 0;
    int points = 0;
    int penalty = 0;
    double averageGrade = 0; // over the rides with a grade; 0 when none has one
    int sold = 0; // tickets sold on the train
    int takings = 0; // Kč
};

// One page of the list of rides, how many rides there are and what they
// add up to, read at one moment, so they always agree.
struct RidesPage {
    std::vector<RideRecord> rides; // newest first
    int total = 0;
    JournalTotals totals;
};

// The average grade of the rides of one level and hurry that have one.
struct GradeAtTerms {
    career::RideTerms terms; // its level and hurry only
    int graded = 0;
    double averageGrade = 0;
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

// The stable text code of a goal's outcome ("met", "not-met"; none: no
// goal), and back.
const char* goalOutcomeCode(bool met);
std::optional<bool> goalOutcomeFromCode(const QString& code);

// What the conductor's record needs of a ride and its judgements (in the
// order judged; those that cannot be read left out).
career::RideDigest digestOf(const RideRecord& ride, const std::vector<JudgementRecord>& judgements);

} // namespace journal
