#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "journal/journal_file.h"
#include "journal/journal_problem.h"
#include "journal/journal_reader.h"
#include "journal/ride_record.h"
#include "journal/ride_writer.h"

namespace journal {

// The ride journal: every ride kept in journal.sqlite in the game's data
// folder, written as the ride goes, each step one transaction, so a ride cut
// short by a crash keeps every station it reached and what it had scored at
// its last write. Several Journal objects (and several copies of the game)
// may use one file at once. Use it from one thread. Nothing here throws: a
// failure is returned and lastProblem() says what it was; the game plays on.
// It is the file (JournalFile), its writes (RideWriter) and its reads
// (JournalReader) in one object.
class Journal {
public:
    static constexpr const char* kFileName = JournalFile::kFileName;

    // Opens journal.sqlite in the folder only where it is there already:
    // nothing is created. The problem names the file when it is missing.
    JournalProblem openExisting(const QString& folder) { return file_.openExisting(folder); }
    // Opens journal.sqlite in the folder, creating both where missing,
    // brings an older file up to date, and marks the rides that a program
    // which is gone left unfinished as interrupted. A damaged file is put
    // aside and a new journal started: the journal is then open and the
    // problem names both files. A file from a newer game is refused: it is
    // neither read nor written.
    JournalProblem open(const QString& folder) { return file_.open(folder); }
    // A journal held in memory only, gone with this object: for the random
    // player, which plays thousands of rides and keeps none.
    JournalProblem openInMemory() { return file_.openInMemory(); }
    bool isOpen() const { return file_.isOpen(); }
    QString filePath() const { return file_.filePath(); }

    // Begins a ride; 0 when it is not kept. When the journal could not be
    // opened it tries again first, so a folder that was not writable is
    // tried at every ride.
    RideId beginRide(const RideStart& start) { return writer_.beginRide(start); }
    // A station the ride reached, with what the ride has scored up to it
    // where given; false when not kept.
    bool addStation(RideId ride, const StationVisit& visit, const std::optional<RideTotals>& totals = std::nullopt,
                    const std::vector<JudgementRecord>& judged = {})
    {
        return writer_.addStation(ride, visit, totals, judged);
    }
    // What the ride has scored so far, between stations; false when not kept.
    bool keepTotals(RideId ride, const RideTotals& totals, const std::vector<JudgementRecord>& judged = {})
    {
        return writer_.keepTotals(ride, totals, judged);
    }
    // The end of a ride; false when not kept.
    bool finishRide(RideId ride, const RideResult& result, const std::vector<JudgementRecord>& judged = {})
    {
        return writer_.finishRide(ride, result, judged);
    }

    // For the journal window. An empty answer may be a failure, see
    // lastProblem().
    std::vector<RideRecord> rides(int limit, int offset = 0) { return reader_.rides(limit, offset); } // newest first
    RidesPage ridesPage(int limit, int offset) { return reader_.ridesPage(limit, offset); }
    std::optional<RideRecord> ride(RideId id) { return reader_.ride(id); }
    std::vector<StationRecord> stations(RideId ride) { return reader_.stations(ride); }
    JournalTotals totals() { return reader_.totals(); }
    // The average grade at each level and hurry, which compare only among
    // themselves; none before the journal kept levels.
    std::vector<GradeAtTerms> gradesByTerms() { return reader_.gradesByTerms(); }
    // Of the rides that closed their shift, the one with the most points net
    // of penalty on each line.
    std::vector<RideRecord> bestRidePerLine() { return reader_.bestRidePerLine(); }
    // The best ride before this one over the same section of the line,
    // closed at its end station; none when there is no such ride.
    std::optional<RideRecord> bestEarlierRide(const RideRecord& ride) { return reader_.bestEarlierRide(ride); }
    // The best ride kept over the section the ride has (line, from, to) at
    // its level and hurry (its terms); none when there is no such ride.
    std::optional<RideRecord> bestRide(const RideRecord& like) { return reader_.bestRide(like); }
    // The tickets judged in a ride, in their order.
    std::vector<JudgementRecord> judgements(RideId ride) { return reader_.judgements(ride); }
    // Every ride with its judgements, for the conductor's record.
    std::optional<std::vector<career::RideDigest>> digests() { return reader_.digests(); }
    std::vector<RidePoints> lastPoints(int count) { return reader_.lastPoints(count); } // oldest of them first
    // Every ride, oldest first, one at a time (the export).
    bool eachRide(const std::function<bool(const RideRecord&)>& take) { return reader_.eachRide(take); }
    // The check of the whole file after a program left it uncleanly (see
    // JournalFile): its verdict applied once it is in, or waited for; what
    // it found for the player, once.
    JournalProblem settle(bool wait = false) { return file_.settle(wait); }
    bool checking() const { return file_.checking(); }
    JournalProblem takeNews() { return file_.takeNews(); }
    // Open for reading only, and why; see JournalFile.
    bool readOnly() const { return file_.readOnly(); }
    const JournalProblem& readOnlyProblem() const { return file_.readOnlyProblem(); }

    // What the last call found wrong; empty when it went well.
    const JournalProblem& lastProblem() const { return file_.lastProblem(); }

    // The Qt SQL connection's name, for tests and measurements.
    QString connectionName() const { return file_.connectionName(); }

private:
    JournalFile file_;
    RideWriter writer_ {file_};
    JournalReader reader_ {file_};
};

} // namespace journal
