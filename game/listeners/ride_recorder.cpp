#include "listeners/ride_recorder.h"

#include <QLoggingCategory>
#include <algorithm>

#include "core/clock.h"
#include "play/game.h"
#include "score/score_board.h"

TEXT_CONTEXT("journal::Reason");

namespace journal {

Q_LOGGING_CATEGORY(recorderLog, "kolvana.journal.recorder", QtWarningMsg)

namespace {

using Kind = play::GameEvent::Kind;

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
    : game_(game),
      journal_(journal),
      tellPlayer_(std::move(tellPlayer)),
      now_(std::move(now))
{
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
        case Kind::RideStarted: started(e); break;
        case Kind::Departed:
            // The first station is kept when the train leaves it, with the
            // time it left.
            if (riding_ && lastRow_ == 0)
                station(ride_.from, ride_.departure + dayBase_, game_.rideClock().lastTick());
            break;
        case Kind::Arrived: {
            // A station in two rows of the timetable is one stop, reached once.
            const ride::Plan& plan = game_.ride().plan();
            if (riding_ && !(lastRow_ != 0 && plan.sameStop(e.row, lastRow_))) {
                station(e.station, e.timetabled, e.actual);
                lastRow_ = e.row;
            }
            break;
        }
        case Kind::TicketInspected:
            // Kept with the totals that count it, at the write that follows.
            if (riding_)
                judged_.push_back({Unreadable::None, id_, judgedInRide_++, {e.ticketKind, e.flaw, e.right}});
            break;
        case Kind::PointGained:
        case Kind::PenaltyCharged: scored(e); break;
        case Kind::FastTimeStarted:
            // Kept with the next station or judgement.
            if (riding_)
                ride_.totals.fasterTime = true;
            break;
        case Kind::ShiftClosed: finished(RideEnding::ShiftClosed); break;
        case Kind::RideEndedEarly: finished(RideEnding::EndedEarly); break;
        case Kind::GameClosing: finished(RideEnding::ProgramClosed); break;
        default: break;
    }
    // What the check of the whole file found, once it is in.
    journal_.settle();
    if (const JournalProblem news = journal_.takeNews())
        report(news);
    tellIfQuiet();
}

QDateTime RideRecorder::gameNow() const
{
    if (now_)
        return now_();
    // The game's clock: the computer's, or script mode's virtual one.
    const core::Clock& clock = game_.clock();
    const core::Date d = core::dateOf(clock.today());
    return {QDate(d.year, d.month, d.day), QTime::fromMSecsSinceStartOfDay(static_cast<int>(clock.timeOfDay()))};
}

void RideRecorder::started(const play::GameEvent& e)
{
    const ride::Plan& plan = game_.ride().plan();
    const score::ScoreBoard& score = game_.score();
    riding_ = true;
    whole_ = true;
    gained_.clear();
    lost_.clear();
    judged_.clear();
    judgedInRide_ = 0;
    atStart_ = score.totals();
    firstRow_ = e.row;
    lastRow_ = 0;
    // The ride clock counts on over the midnights since the program began;
    // the journal keeps times from the midnight of the departure's day.
    dayBase_ = e.timetabled - timeOfDay(e.timetabled);

    ride_ = {};
    ride_.startedLocal = gameNow();
    ride_.startedUtc = ride_.startedLocal.toUTC();
    ride_.line = game_.selection().route();
    ride_.direction = game_.selection().direction();
    ride_.from = plan.stations.at(static_cast<std::size_t>(plan.fromRow));
    ride_.to = plan.stations.at(static_cast<std::size_t>(plan.toRow));
    ride_.departure = e.timetabled - dayBase_;
    ride_.terms = game_.rideTerms();

    RideStart start;
    start.startedAt = ride_.startedLocal;
    start.line = ride_.line;
    start.direction = ride_.direction;
    start.from = ride_.from;
    start.to = ride_.to;
    start.departure = ride_.departure;
    start.terms = ride_.terms;
    id_ = journal_.beginRide(start);
    // The terms as begun (the crash test compares the journal with them).
    qCDebug(recorderLog, "ride %lld terms: level %s relaxed %d bulletin '%s' goal '%s'", static_cast<long long>(id_),
            career::levelWord(ride_.terms.level), ride_.terms.relaxed ? 1 : 0, ride_.terms.bulletin.c_str(),
            ride_.terms.goal.c_str());
    // Kept, yet with news: a damaged file found and put aside.
    if (id_ != 0 && journal_.lastProblem())
        report(journal_.lastProblem());
    check(id_ != 0);
}

RideTotals RideRecorder::totals() const
{
    if (!riding_)
        return {};
    const score::ScoreTotals ride = game_.score().totals() - atStart_;
    RideTotals t;
    t.points = ride.gained;
    t.penalty = ride.penalty;
    t.tickets = ride.tickets;
    t.judgedWrong = ride.judgedWrong;
    t.invalidUnjudged = game_.seats().invalidLeftUnjudged();
    t.sold = ride.sold;
    t.soldWrong = ride.soldWrong;
    t.unserved = ride.unserved;
    t.takings = ride.takings;
    t.stillWaiting = ride.stillWaiting;
    t.fasterTime = ride_.totals.fasterTime;
    t.paused = game_.pausedThisRide();
    return t;
}

void RideRecorder::station(const std::string& name, core::Millis timetabled, core::Millis actual)
{
    if (lastRow_ == 0)
        lastRow_ = firstRow_;
    ++ride_.stationsReached;
    ride_.endDelay = actual - timetabled;
    ride_.endActual = actual - dayBase_;
    if (id_ != 0) {
        const RideTotals t = totals();
        keep(t, [&] { return journal_.addStation(id_, {name, timetabled - dayBase_, actual - dayBase_}, t, judged_); });
    }
}

// Each write of a ride's totals, logged before and after (the crash test
// reads these lines to know what the journal may hold at any moment).
void RideRecorder::keep(const RideTotals& t, const std::function<bool()>& write)
{
    // The judgements go with the write; logged as those kept by it.
    const int judged = judgedInRide_;
    const auto log = [&](const char* what) {
        qCDebug(recorderLog, "ride %lld %s: points %d penalty %d tickets %d wrong %d unjudged %d faster %d judged %d",
                static_cast<long long>(id_), what, t.points, t.penalty, t.tickets, t.judgedWrong, t.invalidUnjudged,
                t.fasterTime ? 1 : 0, judged);
    };
    log("writing");
    const bool written = write();
    check(written);
    if (!written)
        return;
    judged_.clear();
    log("kept");
    if (written_)
        written_(id_, t);
}

// What a point was gained or charged for, as the summary lists it.
const char* RideRecorder::reasonText(score::ScoreReason why)
{
    using R = score::ScoreReason;
    switch (why) {
        case R::LampsLit: return PLAYER_TEXT_NOOP("Rozsvícení koncovek");
        case R::ReadyReported: return PLAYER_TEXT_NOOP("Návěst Pohotovi k odjezdu");
        case R::LampsOut: return PLAYER_TEXT_NOOP("Zhasnutí koncovek");
        case R::TicketRight: return PLAYER_TEXT_NOOP("Správně posouzená jízdenka");
        case R::LampsLate: return PLAYER_TEXT_NOOP("Koncovky nerozsvícené do odjezdu");
        case R::EarlyReport: return PLAYER_TEXT_NOOP("Návěst před rozkazem Odjezd");
        case R::NoReport: return PLAYER_TEXT_NOOP("Vlak odjel bez návěsti");
        case R::TicketWrong: return PLAYER_TEXT_NOOP("Chybně posouzená jízdenka");
        case R::TicketSold: return PLAYER_TEXT_NOOP("Správně prodaná jízdenka");
        case R::TicketSoldWrong: return PLAYER_TEXT_NOOP("Chybně prodaná jízdenka");
        case R::PassengerUnserved: return PLAYER_TEXT_NOOP("Cestující vystoupil bez jízdenky.");
    }
    return "";
}

void RideRecorder::scored(const play::GameEvent& e)
{
    if (!riding_)
        return;
    count(e.kind == Kind::PenaltyCharged ? lost_ : gained_, reasonText(e.why));
    // A judgement, a sale or a passenger left unserved is kept at once, on
    // its own; other points go with the next station.
    using R = score::ScoreReason;
    if (id_ != 0
        && (e.why == R::TicketRight || e.why == R::TicketWrong || e.why == R::TicketSold || e.why == R::TicketSoldWrong
            || e.why == R::PassengerUnserved)) {
        const RideTotals t = totals();
        keep(t, [&] { return journal_.keepTotals(id_, t, judged_); });
    }
}

void RideRecorder::finished(RideEnding ending)
{
    if (!riding_)
        return;
    const RideTotals t = totals();
    riding_ = false;
    ride_.ending = ending;
    ride_.totals = t;
    ride_.grade = score::ScoreBoard::rideGradeOf(t.points, t.penalty);
    // A goal is met or not only at a ride's end; the program's end leaves
    // it open.
    if (!ride_.terms.goal.empty() && ending != RideEnding::ProgramClosed)
        ride_.goalMet = game_.goalMet();

    RideSummary summary;
    if (id_ != 0) {
        ride_.id = id_;
        // Only a ride that reached its end compares with the best one over
        // the same section, before this one counts.
        if (ending == RideEnding::ShiftClosed)
            summary.previousBest = journal_.bestEarlierRide(ride_);
        RideResult result;
        result.ending = ending;
        result.totals = t;
        result.grade = ride_.grade;
        result.goalMet = ride_.goalMet;
        qCDebug(recorderLog, "ride %lld goal: %s", static_cast<long long>(id_),
                ride_.goalMet ? goalOutcomeCode(*ride_.goalMet) : "none");
        keep(t, [&] { return journal_.finishRide(id_, result, judged_); });
    }
    summary.kept = id_ != 0 && whole_;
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
    told_ = problem;
    pending_ = playerMessage(problem).toStdString();
    tellIfQuiet();
}

void RideRecorder::tellIfQuiet()
{
    if (pending_.empty() || game_.messages().shown() || !tellPlayer_)
        return;
    const std::string text = std::move(pending_);
    pending_.clear();
    tellPlayer_(text);
}

} // namespace journal
