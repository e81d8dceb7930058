#pragma once

#include <QDateTime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "play/game_events.h"
#include "score/score_board.h"

namespace play {
class Game;
}

namespace journal {

// Points of one ride for one reason ("Rozsvícení koncovek": 1); the reason
// in Czech, to be shown under the context "journal::Reason".
struct ScoredFor {
    std::string reason;
    int count = 0;
};

// One ride as it ended, for the summary the player sees after it: taken
// from the game itself, so it is there even when the journal could not keep
// the ride.
struct RideSummary {
    RideRecord ride; // id 0 when the journal did not keep it
    std::vector<ScoredFor> gained;
    std::vector<ScoredFor> lost;
    // The best earlier ride on the same line, when there is one.
    std::optional<RideRecord> previousBest;
    bool kept = false; // the whole ride is in the journal
};

// Writes every ride into the journal as it goes: its start, each station
// reached (the first one when the train leaves it), and its end with what
// it scored, each one transaction. It listens to the game and reads the
// rest from the game's const state. A journal that fails does not stop the
// game: the player is told once what went wrong, and the next ride tries
// again.
class RideRecorder {
public:
    using Now = std::function<QDateTime()>;
    // tellPlayer shows a short message; it is called only while no other
    // message is shown, so the game's own messages are never covered. now
    // is the moment a ride starts; by default the game's clock.
    RideRecorder(play::Game& game, Journal& journal, std::function<void(const std::string&)> tellPlayer, Now now = {});

    // Opens the journal in the folder (after the first window is shown).
    void open(const QString& folder);

    // The summary of the last ride that ended, and how many have ended
    // since the program started (the windows show each one once).
    const std::optional<RideSummary>& lastRide() const { return last_; }
    int ridesEnded() const { return ridesEnded_; }
    // The journal problem the player was told about last; none after a
    // ride that was kept whole.
    const JournalProblem& problem() const { return told_; }

    Journal& journal() { return journal_; }

    // What the running ride has scored, as the next write would keep it.
    RideTotals totals() const;
    // Told of every write of a ride's totals the journal took (its station,
    // a judgement, its end), with the totals written.
    void onWritten(std::function<void(RideId, const RideTotals&)> fn) { written_ = std::move(fn); }

private:
    void heard(const play::GameEvent& e);
    void started(const play::GameEvent& e);
    void station(const std::string& name, core::Millis timetabled, core::Millis actual);
    void finished(RideEnding ending);
    void scored(const play::GameEvent& e);
    void keep(const RideTotals& totals, const std::function<bool()>& write);
    QDateTime gameNow() const;
    static const char* reasonText(score::ScoreReason why);
    void check(bool written);
    void report(const JournalProblem& problem);
    void tellIfQuiet();

    const play::Game& game_;
    Journal& journal_;
    std::function<void(const std::string&)> tellPlayer_;
    Now now_;

    // The ride being written.
    bool riding_ = false;
    RideId id_ = 0;
    bool whole_ = true; // every step of the ride was written
    RideRecord ride_;
    // The board's counts when the running ride started.
    score::ScoreTotals atStart_;
    // The midnight of the departure's day on the ride clock's count: the
    // journal keeps times of day from it.
    core::Millis dayBase_ = 0;
    int firstRow_ = 0;
    int lastRow_ = 0; // the row last written as reached; 0 before the first
    std::vector<ScoredFor> gained_;
    std::vector<ScoredFor> lost_;
    // The tickets judged since the ride's last write, and in the whole ride.
    std::vector<JudgementRecord> judged_;
    int judgedInRide_ = 0;

    std::optional<RideSummary> last_;
    int ridesEnded_ = 0;
    JournalProblem told_;
    std::string pending_; // a message waiting for the dialog to be free
    std::function<void(RideId, const RideTotals&)> written_;
};

} // namespace journal
