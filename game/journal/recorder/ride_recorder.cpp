/*
 * Follows the game's events and keeps a record of the ride under way, both in memory and in the
 * journal. A start opens the ride, departures and arrivals add stations, score events are tallied
 * by reason, and the first ending event writes the result and builds the summary. A journal that
 * fails does not stop this: the ride is still followed in memory and its summary is marked as not
 * kept. Problems go through report(), which holds the message until the game shows no other.
 */
#include "journal/recorder/ride_recorder.h"

#include <algorithm>

#include "play/game.h"
#include "ride/score_board.h"

namespace journal {

namespace {

using Kind = play::GameEvent::Kind;

// Reasons stay in the order they first came: A, B, A gives A with 2, then B with 1.
void count(std::vector<ScoredFor>& list, const std::string& reason)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const ScoredFor& s) { return s.reason == reason; });
    if (it != list.end())
        ++it->count;
    else
        list.push_back({reason, 1});
}

} // namespace

RideRecorder::RideRecorder(play::Game& game, Journal& journal, std::function<void(const std::string&)> tellPlayer,
                           Now now)
    : game_(game), journal_(journal), tellPlayer_(std::move(tellPlayer)), now_(std::move(now))
{
    // The listener holds a bare this, so the recorder must stay alive and at the same address as
    // long as the game can send events.
    game.listen([this](const play::GameEvent& e) { heard(e); });
}

void RideRecorder::open(const QString& folder)
{
    if (const JournalProblem problem = journal_.open(folder))
        report(problem);
}

void RideRecorder::heard(const play::GameEvent& e)
{
    switch (e.kind) {
    case Kind::RideStarted:
        started(e);
        break;
    case Kind::Departed:
        // The first station is kept when the train leaves it, with the
        // time it left.
        if (riding_ && lastRow_ == 0)
            station(ride_.from, ride_.departure, game_.rideClock().lastTick());
        break;
    case Kind::Arrived: {
        // A station in two rows of the timetable is one stop, reached once.
        const ride::Plan& plan = game_.ride().plan();
        // On a skipped second row lastRow_ keeps the row that was recorded. For the first station
        // kept, lastRow_ is still 0 and there is nothing to compare with.
        if (riding_ && !(lastRow_ != 0 && plan.sameStop(e.row, lastRow_))) {
            station(e.station, e.timetabled, e.actual);
            lastRow_ = e.row;
        }
        break;
    }
    case Kind::PointGained:
    case Kind::PenaltyCharged:
        scored(e);
        break;
    case Kind::FastTimeStarted:
        if (riding_)
            ride_.fasterTime = true;
        break;
    // Whichever ending comes first counts. A GameClosing after ShiftClosed finds riding_ false and
    // changes nothing.
    case Kind::ShiftClosed:
        finished(RideEnding::ShiftClosed);
        break;
    case Kind::RideEndedEarly:
        finished(RideEnding::EndedEarly);
        break;
    case Kind::GameClosing:
        finished(RideEnding::ProgramClosed);
        break;
    default:
        break;
    }
    // Tried after every event, since a message held back earlier may now have its turn.
    tellIfQuiet();
}

void RideRecorder::started(const play::GameEvent& e)
{
    const ride::Plan& plan = game_.ride().plan();
    const ride::ScoreBoard& score = game_.score();
    riding_ = true;
    whole_ = true;
    gained_.clear();
    lost_.clear();
    // The score board is not reset here, so its state at the start is remembered and finished()
    // takes the difference: 12 gained at the start and 20 at the end make 8 for this ride.
    gainedAtStart_ = score.gained();
    penaltyAtStart_ = score.penalty();
    ticketsAtStart_ = score.tickets();
    judgedWrong_ = 0;
    firstRow_ = e.row;
    // Zero means that no station has been kept yet; heard() and station() both rely on it.
    lastRow_ = 0;

    ride_ = {};
    ride_.startedLocal = now_();
    // Derived from the local time already taken, so both name the same moment; a second now_()
    // could differ.
    ride_.startedUtc = ride_.startedLocal.toUTC();
    ride_.line = game_.selection().route();
    ride_.direction = game_.selection().direction();
    ride_.from = plan.stations.at(static_cast<std::size_t>(plan.fromRow));
    ride_.to = plan.stations.at(static_cast<std::size_t>(plan.toRow));
    ride_.departure = e.timetabled;

    RideStart start;
    start.startedAt = ride_.startedLocal;
    start.line = ride_.line;
    start.direction = ride_.direction;
    start.from = ride_.from;
    start.to = ride_.to;
    start.departure = ride_.departure;
    // An id of 0 means the journal did not take the ride. Later writes are then skipped, so the
    // one failure is not followed by a report for each station.
    id_ = journal_.beginRide(start);
    check(id_ != 0);
}

void RideRecorder::station(const std::string& name, core::Millis timetabled, core::Millis actual)
{
    // Marks the first station as kept, so later departures add no row. For an arrival the caller
    // then replaces it with the row arrived at.
    if (lastRow_ == 0)
        lastRow_ = firstRow_;
    ++ride_.stationsReached;
    // Overwritten at each station, so the last one decides. Timetabled 36000000 and actual
    // 36090000 give 90000, a late train; an early one gives a negative number.
    ride_.endDelay = actual - timetabled;
    if (id_ != 0)
        check(journal_.addStation(id_, {name, timetabled, actual}));
}

// What a point was gained or charged for, as the summary lists it.
const char* RideRecorder::reasonText(ride::ScoreReason why)
{
    using R = ride::ScoreReason;
    // count() groups by these texts, so two reasons with the same wording would be merged into one
    // line of the summary.
    switch (why) {
    case R::LampsLit: return PLAYER_TEXT("journal::Reason", "Rozsvícení koncovek");
    case R::ReadyReported: return PLAYER_TEXT("journal::Reason", "Návěst Pohotovi k odjezdu");
    case R::LampsOut: return PLAYER_TEXT("journal::Reason", "Zhasnutí koncovek");
    case R::TicketRight: return PLAYER_TEXT("journal::Reason", "Správně posouzená jízdenka");
    case R::LampsLate: return PLAYER_TEXT("journal::Reason", "Koncovky nerozsvícené do odjezdu");
    case R::EarlyReport: return PLAYER_TEXT("journal::Reason", "Návěst před rozkazem Odjezd");
    case R::NoReport: return PLAYER_TEXT("journal::Reason", "Vlak odjel bez návěsti");
    case R::TicketWrong: return PLAYER_TEXT("journal::Reason", "Chybně posouzená jízdenka");
    }
    return "";
}

void RideRecorder::scored(const play::GameEvent& e)
{
    if (!riding_)
        return;
    count(e.kind == Kind::PenaltyCharged ? lost_ : gained_, reasonText(e.why));
    if (e.why == ride::ScoreReason::TicketWrong)
        ++judgedWrong_;
}

void RideRecorder::finished(RideEnding ending)
{
    if (!riding_)
        return;
    // Cleared first, so that a further ending event cannot finish the same ride twice.
    riding_ = false;
    const ride::ScoreBoard& score = game_.score();
    ride_.ending = ending;
    ride_.points = score.gained() - gainedAtStart_;
    ride_.penalty = score.penalty() - penaltyAtStart_;
    ride_.tickets = score.tickets() - ticketsAtStart_;
    // Graded from this ride's own differences, not from the score board's running sums.
    ride_.grade = ride::ScoreBoard::gradeOf(ride_.points, ride_.penalty);

    RideSummary summary;
    if (id_ != 0) {
        // The best ride on this line so far, before this one counts.
        for (const RideRecord& best : journal_.bestRidePerLine()) {
            if (best.line == ride_.line)
                summary.previousBest = best;
        }
        RideResult result;
        result.ending = ending;
        result.points = ride_.points;
        result.penalty = ride_.penalty;
        result.tickets = ride_.tickets;
        result.grade = ride_.grade;
        result.judgedWrong = judgedWrong_;
        result.invalidUnjudged = game_.invalidTicketsLeftUnjudged();
        result.fasterTime = ride_.fasterTime;
        check(journal_.finishRide(id_, result));
        ride_.id = id_;
    }
    // Must come after finishRide() has been checked, because a failure there clears whole_ too.
    // One failed write anywhere in the ride is enough for it not to count as kept.
    summary.kept = id_ != 0 && whole_;
    // After a ride stored whole, the same trouble is news again if it returns.
    if (summary.kept)
        told_ = {};
    summary.ride = ride_;
    summary.gained = gained_;
    summary.lost = lost_;
    id_ = 0;
    // The program's end shows no summary: there is nothing left to show it.
    if (ending != RideEnding::ProgramClosed) {
        last_ = std::move(summary);
        ++ridesEnded_;
    }
}

void RideRecorder::check(bool written)
{
    if (written)
        return;
    // Stays false until the next ride starts, even if later writes succeed.
    whole_ = false;
    report(journal_.lastProblem());
}

void RideRecorder::report(const JournalProblem& problem)
{
    if (!problem)
        return;
    // The same trouble again is not news.
    if (told_.kind == problem.kind && told_.path == problem.path)
        return;
    // Only the latest problem is remembered, so A, B, A is reported three times. The cause is not
    // compared: the same kind at the same path stays silent even when the cause differs. A message
    // still waiting is replaced by the newer one.
    told_ = problem;
    pending_ = playerMessage(problem).toStdString();
    tellIfQuiet();
}

void RideRecorder::tellIfQuiet()
{
    if (pending_.empty() || game_.messages().shown() || !tellPlayer_)
        return;
    // Taken out of pending_ before the call, so that an event raised while the player is being
    // told cannot send the same text again. The clear() is needed because a moved-from string may
    // hold anything.
    const std::string text = std::move(pending_);
    pending_.clear();
    tellPlayer_(text);
}

} // namespace journal
