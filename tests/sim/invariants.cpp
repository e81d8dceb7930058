/*
 * Tests a simulated session against the game's rules and reports the first rule found broken, with
 * the figures that show it. After a step, check compares the snapshot in before_ with a fresh one
 * taken by remember, then tests the state as it stands: score, tickets, sales, ride, journal and
 * walk. During long waits afterClockTick looks at the ride tick by tick and parks a breach in
 * inWait_, which the next check hands over ahead of its own findings. The snapshot is replaced on
 * each call, so check has to follow each step in order, or changes of several steps are taken for
 * one.
 */
#include "sim/invariants.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <utility>

#include "passengers/ticket_check.h"
#include "passengers/ticket_sale.h"
#include "play/fast_time.h"
#include "passengers/ticket_kinds.h"
#include "walk/walk.h"

namespace sim {

namespace {

// Lets a rule fail in a single return statement; std::nullopt from a check means that its rules
// held.
std::optional<Breach> breach(const char* name, std::string detail) { return Breach {name, std::move(detail)}; }

std::string n(long long v) { return std::to_string(v); }

// The invariants of the passenger machinery, while it exists.
std::optional<Breach> checkPassengers(const passengers::PassengerMachinery& m)
{
    // A running timer adds 1 and a stopped one 0, so the sum is the number of stages running at
    // once.
    int stages = 0;
    for (int stage = 0; stage < passengers::kStages; ++stage)
        stages += m.stageTimer(stage).running();
    // The || belongs to the second arm of the conditional, so no timer is looked up for kNoStage.
    // A sum of 1 is not enough: if the one running timer belongs to a stage other than the current
    // one, the test still fails.
    const std::string stage = passengers::stageCode(m.ticketStage());
    // One stage runs, or none when every count is 0.
    if (m.ticketStage() == passengers::kNoStage ? stages != 0 : stages != 1 || !m.stageTimer(m.ticketStage()).running())
        return breach("rotation.one_stage_runs", n(stages) + " stages run, Druh " + stage);
    for (int s = 0; s < passengers::kStages; ++s) {
        if (m.stageCount(s) < 0)
            return breach("rotation.counts_not_negative", "a count of " + n(m.stageCount(s)));
    }
    // Both ends are legal: 0 and 72 pass, -1 and 73 are breaches.
    for (int p : {m.alightingPointer(), m.boardingPointer()}) {
        if (p < 0 || p > 72)
            return breach("pointers.within_0_72", "a pointer at " + n(p));
    }
    // 1 is the lowest legal value for all three, so a countdown seen at 0 is already a breach.
    if (m.boardingLeft() < 1 || m.alightingLeft() < 1 || m.passengersPerPhase() < 1)
        return breach("phases.countdowns_positive",
                      "Nástup " + n(m.boardingLeft()) + ", Výstup " + n(m.alightingLeft()) + ", Pocet "
                          + n(m.passengersPerPhase()));
    return std::nullopt;
}

// Whether any phase of the machinery goes on: boarding, a seating action,
// alighting at a station.
bool aPhaseRuns(const passengers::PassengerMachinery* m, std::string& which)
{
    // Without machinery there are no timers to run, and the caller's text stays as it was.
    if (!m)
        return false;
    const std::pair<const char*, const core::Timer*> phases[] = {{"boarding", &m->boardingTimer()},
                                                                 {"alighting", &m->alightingTimer()}};
    // The text is written only when the answer is true, and names the first phase found: boarding,
    // then alighting, then the seating actions by kind.
    for (const auto& [name, timer] : phases) {
        if (timer->running()) {
            which = name;
            return true;
        }
    }
    for (int kind = 0; kind < passengers::kKinds; ++kind) {
        if (m->seatingTimer(kind).running()) {
            which = std::string("seating of ") + passengers::kindCodes()[static_cast<std::size_t>(kind)];
            return true;
        }
    }
    return false;
}

std::optional<Breach> checkWalk(const walk::Walk& w)
{
    // The strip moves in steps of 120 twips and stops one step past the
    // rear end's target, which is no whole number of steps away.
    const double left = w.stripOffset();
    // The lowest offset allowed: one step of 120 past the target of the last position. Offsets run
    // from 0 at the front down into negative numbers.
    const double rearmost = walk::Walk::scrollTarget(walk::kPositions - 1) - 120;
    // std::fmod keeps the sign of its first argument: -240 gives -0.0, which equals 0 and passes,
    // while -250 gives -10 and is a breach. Whole multiples of 120 are exact in a double, so
    // comparing without a tolerance works.
    if (w.wantedPosition() < 0 || w.wantedPosition() >= walk::kPositions || left > 0 || left < rearmost
        || std::fmod(left, 120) != 0)
        return breach("walk.within_range",
                      "target " + n(w.wantedPosition()) + ", strip at " + n(static_cast<long long>(left)));
    // While the strip still moves, the marker need only match the place of some position exactly;
    // whether it is the wanted one is asked at rest.
    bool markerKnown = false;
    for (int p = 0; p < walk::kPositions; ++p)
        markerKnown = markerKnown || w.markerPlace() == walk::Walk::markerPlaceAt(p);
    if (!markerKnown)
        return breach("walk.marker_agrees", "marker at " + n(static_cast<long long>(w.markerPlace())));
    // At rest the strip shows the wanted position and the marker stands on it.
    if (!w.timer().running()) {
        const bool rear = w.wantedPosition() == walk::kPositions - 1;
        // No step lands on the rear target, so the strip has to lie strictly past it. With a
        // target of -1000, for example, the steps pass -960 and stop at -1080, which is below
        // -1000 and above the limit of -1120 tested earlier. The other positions have to be hit
        // exactly.
        const bool stripThere = rear ? left < walk::Walk::scrollTarget(w.wantedPosition())
                                     : left == walk::Walk::scrollTarget(w.wantedPosition());
        if (!stripThere || w.markerPlace() != walk::Walk::markerPlaceAt(w.wantedPosition()))
            return breach("walk.marker_agrees",
                          "at rest: target " + n(w.wantedPosition()) + ", strip at " + n(static_cast<long long>(left))
                              + ", marker at " + n(static_cast<long long>(w.markerPlace())));
    }
    return std::nullopt;
}

// The rows of the ride's section: from its first row to the last row with
// a time.
int lastPlannedRow(const ride::Plan& plan)
{
    // Stays 0 when no row has a time; checkRide then finds no row in the section and reports a
    // running ride as outside it.
    int last = 0;
    // Rows count from 1, so index 0 of the plan's times is not looked at. Gaps are allowed: times
    // in rows 3, 4 and 7 give 7.
    for (int r = 1; r <= routes::kRows; ++r) {
        if (plan.due[static_cast<std::size_t>(r)])
            last = r;
    }
    return last;
}

// The first two rules hold with or without a ride. The later ones read the row, the section and
// the duty step, and are reached only while a ride runs.
std::optional<Breach> checkRide(const play::Game& g)
{
    const ride::Ride& r = g.ride();
    const ride::Plan& plan = r.plan();
    if (r.departureTimeout().running() && !(r.running() && r.standsAtStation() && r.order() == ride::Order::Depart))
        return breach("ride.timeout_only_while_ordered", "the departure time-out runs at " + r.station());
    if (r.dutyPossible() && !(r.running() && r.standsAtStation()))
        return breach("duty.only_while_standing",
                      "the duty button takes clicks while the train runs to " + r.station());
    // With no ride the one thing left to ask is that no boarding, alighting or seating timer goes
    // on. The checks below would measure a ride that is over, so the function returns here.
    if (!r.running()) {
        std::string which;
        if (aPhaseRuns(g.passengerFlow().machinery(), which))
            return breach("ride.no_timer_after_end", which + " runs with no ride");
        return std::nullopt;
    }
    // Between stations both the row and the station name the stop ahead, so this has to hold on
    // the move as well as at a stop.
    if (g.timetable().row(r.row()).station != r.station())
        return breach("ride.row_is_the_station", "row " + n(r.row()) + " for " + r.station());
    const int last = lastPlannedRow(plan);
    // Compares stations and not row numbers, because one station can fill two rows. A first row
    // below 1 ends the loop at once and counts as a breach.
    bool inSection = false;
    for (int row = plan.fromRow; row >= 1 && row <= last; ++row)
        inSection = inSection || g.timetable().row(row).station == r.station();
    if (!inSection)
        return breach("ride.within_section",
                      "the train at \"" + r.station() + "\", section rows " + n(plan.fromRow) + " .. " + n(last));
    const bool lit = r.lampsLit();
    // The duty step names what is still to be done: at LightLamps the lamps are still dark, at
    // LampsOut they are still lit. Hence the two middle steps need light and the first and last
    // need darkness.
    switch (r.dutyStep()) {
        case ride::DutyStep::LightLamps:
        case ride::DutyStep::CloseShift:
            if (lit)
                return breach("duty.lamps_match_step", "lamps lit before they are lit or after they are out");
            break;
        case ride::DutyStep::ReadyToDepart:
        case ride::DutyStep::LampsOut:
            if (!lit)
                return breach("duty.lamps_match_step", "lamps dark between lighting and putting out");
            break;
    }
    // The two closing duties need all three: the train at the stop of the plan's end row,
    // standing, with the order RideOver. sameStop is used since the end station may also have a
    // second row with another number.
    if ((r.dutyStep() == ride::DutyStep::LampsOut || r.dutyStep() == ride::DutyStep::CloseShift)
        && (!plan.sameStop(r.row(), plan.toRow) || !r.standsAtStation() || r.order() != ride::Order::RideOver))
        return breach("ride.ends_at_its_end_station",
                      "lamps out at " + r.station() + ", end " + plan.stations[static_cast<std::size_t>(plan.toRow)]);
    // Rows after the last timed one need no test of their own: they have no time, so the first
    // half of the condition covers them.
    for (int row = 1; row <= routes::kRows; ++row) {
        if (r.fired(row) && (!plan.due[static_cast<std::size_t>(row)] || row < plan.fromRow))
            return breach("ride.fires_planned_rows_only", "row " + n(row) + " fired outside the section");
    }
    return std::nullopt;
}

// The journal keeps what the score board counts: once no ride runs, its
// rides add up to the board, and the shifts closed are the rides counted;
// while one runs, it alone is unfinished.
std::optional<Breach> checkJournal(const Session& session)
{
    // A notice means the journal itself reported trouble, so it is shown first, before its sums
    // are compared with anything.
    if (!session.journalNotices().empty())
        return breach("journal.keeps_every_ride", session.journalNotices().front());
    const play::Game& g = session.game();
    QSqlQuery q(QSqlDatabase::database(session.journal().connectionName()));
    // In SQLite, TOTAL gives 0.0 over no rows where SUM would give NULL, so an empty journal
    // compares equal to a board at zero. Such a query returns one row even for an empty table, so
    // a failing next() means that reading went wrong.
    if (!q.exec(QStringLiteral("SELECT TOTAL(points), TOTAL(penalty), TOTAL(tickets), TOTAL(tickets_sold), "
                               "TOTAL(takings), TOTAL(unserved), "
                               "COUNT(*) FILTER (WHERE ending = 'shift-closed'), "
                               "COUNT(*) FILTER (WHERE ending IS NULL) FROM rides"))
        || !q.next())
        return breach("journal.keeps_every_ride", "cannot read the journal");
    const int points = q.value(0).toInt(), penalty = q.value(1).toInt(), tickets = q.value(2).toInt();
    const int sold = q.value(3).toInt(), takings = q.value(4).toInt(), unserved = q.value(5).toInt();
    const int closed = q.value(6).toInt(), running = q.value(7).toInt();
    const score::ScoreBoard& score = g.score();
    // An ended session counts as not riding even if the game still has its ride running: then the
    // journal may hold no unfinished row and its sums have to equal the board's.
    const bool riding = g.ride().running() && !session.ended();
    if (running != (riding ? 1 : 0))
        return breach("journal.agrees_with_score", n(running) + " unfinished rides in the journal");
    if (closed != score.rides())
        return breach("journal.agrees_with_score", n(closed) + " shifts closed, the board counts " + n(score.rides()));
    // During a ride the journal may lag behind the board but not run ahead of it: with 5 points on
    // the board, 3 in the journal pass and 6 are a breach. Once no ride runs, all six sums have to
    // be equal.
    const bool agree = riding ? points <= score.gained() && penalty <= score.penalty() && tickets <= score.tickets()
            && sold <= score.ticketsSold() && takings <= score.takings() && unserved <= score.passengersUnserved()
                              : points == score.gained() && penalty == score.penalty() && tickets == score.tickets()
            && sold == score.ticketsSold() && takings == score.takings() && unserved == score.passengersUnserved();
    if (!agree)
        return breach("journal.agrees_with_score",
                      "journal " + n(points) + "/" + n(penalty) + "/" + n(tickets) + " sold " + n(sold) + "/"
                          + n(takings) + "/" + n(unserved) + ", board " + n(score.gained()) + "/" + n(score.penalty())
                          + "/" + n(score.tickets()) + " sold " + n(score.ticketsSold()) + "/" + n(score.takings())
                          + "/" + n(score.passengersUnserved()));
    return std::nullopt;
}

// This text is more than a message: check decides whether two records agree by comparing their
// texts. A total left out here is therefore not compared there, so a new member of RideTotals has
// to be added here to be covered.
std::string figures(const journal::RideTotals& t)
{
    return n(t.points) + "/" + n(t.penalty) + "/" + n(t.tickets) + "/" + n(t.judgedWrong) + "/" + n(t.invalidUnjudged)
        + "/" + n(t.fasterTime ? 1 : 0) + " sold " + n(t.sold) + "/" + n(t.soldWrong) + "/" + n(t.unserved) + "/"
        + n(t.takings) + " waiting " + n(t.stillWaiting) + " paused " + n(t.paused ? 1 : 0);
}

// Adds the grade to the comparison. The ride's id and ending are not in the text, so callers that
// care about them test them separately.
std::string figures(const journal::RideRecord& r) { return figures(r.totals) + " grade " + n(r.grade); }

// A crash now: what the next start would find of the ride that runs is
// what the journal took at its last write of it, never more; right after a
// judgement, that is the board's figures now.
std::optional<Breach> checkCrashNow(const Session& session, const std::optional<journal::RideTotals>& boardNow)
{
    QSqlQuery q(QSqlDatabase::database(session.journal().connectionName()));
    if (!q.exec(QStringLiteral("SELECT id, points, penalty, tickets, judged_wrong, invalid_unjudged, faster_time, "
                               "tickets_sold, sold_wrong, unserved, takings, still_waiting, paused FROM rides "
                               "WHERE ending IS NULL")))
        return breach("journal.keeps_every_ride", "cannot read the journal");
    // With no unfinished ride there is nothing a crash could lose. Whether one ought to be there
    // is asked by checkJournal.
    if (!q.next())
        return std::nullopt;
    // The values fill the members in the order they are declared, and column 0 is the id, so the
    // SELECT list above and the struct have to keep the same order. Two swapped integer columns
    // would still compile.
    const journal::RideTotals stored {q.value(1).toInt(),  q.value(2).toInt(),  q.value(3).toInt(),
                                      q.value(4).toInt(),  q.value(5).toInt(),  q.value(6).toInt() != 0,
                                      q.value(7).toInt(),  q.value(8).toInt(),  q.value(9).toInt(),
                                      q.value(10).toInt(), q.value(11).toInt(), q.value(12).toInt() != 0};
    const Session::Write& last = session.lastWrite();
    // If the last write was of another ride, this one has had none yet, and its row is expected to
    // hold the default totals.
    const journal::RideTotals written = last.ride == q.value(0).toLongLong() ? last.totals : journal::RideTotals {};
    if (stored != written)
        return breach("journal.crash_keeps_last_write",
                      "stored " + figures(stored) + ", last written " + figures(written));
    // Leaves out invalidUnjudged, fasterTime, stillWaiting and paused, because check does not fill
    // these from the board; comparing them would set stored values against mere defaults.
    if (boardNow
        && (stored.points != boardNow->points || stored.penalty != boardNow->penalty
            || stored.tickets != boardNow->tickets || stored.judgedWrong != boardNow->judgedWrong
            || stored.sold != boardNow->sold || stored.soldWrong != boardNow->soldWrong
            || stored.unserved != boardNow->unserved || stored.takings != boardNow->takings))
        return breach("journal.judgement_kept_at_once", "stored " + figures(stored) + ", board " + figures(*boardNow));
    return std::nullopt;
}

} // namespace

namespace {

// Fast time only where it cannot cost a duty: during a ride, between
// stations or at the first one with the lamps lit, never with a message
// shown, never while the report's time-out runs; right after a tick of the
// ride clock (where it stops itself) never within a minute of the next
// station event.
std::optional<Breach> checkFastTime(const Session& session, bool afterTick)
{
    const play::Game& g = session.game();
    // Game time stands still while the whole ride is held (a pause).
    const int restingPace = g.ride().running() && !g.playable() ? 0 : 1;
    // With fast time off the pace has to be exactly the resting one, 0 in a held ride and 1
    // otherwise. The rules below are about fast time being on and do not apply.
    if (!g.fasterTime().on())
        return session.scheduler().pace() == restingPace
            ? std::nullopt
            : breach("fast_time.pace_with_button", "the pace runs on alone");
    const ride::Ride& r = g.ride();
    if (!r.running())
        return breach("fast_time.only_in_a_ride", "no ride runs");
    if (g.messages().shown())
        return breach("fast_time.never_with_a_message", g.messages().text().filled());
    if (r.reportTimeLeft())
        return breach("fast_time.no_deadline_passes", "the report's time-out runs at " + r.station());
    // The first station is let through here and then has to pass the test of the lamps below.
    if (r.standsAtStation() && !r.waitsAtFirstStation())
        return breach("fast_time.between_stations", "the train stands at " + r.station());
    if (r.waitsAtFirstStation() && !r.lampsLit())
        return breach("fast_time.lamps_first", "the lamps are dark at " + r.station());
    const play::FastTimeFacts facts = g.fastTimeFacts();
    // Exactly kFastStopsBefore left is already a breach, and so is having no next event, shown as
    // -1. check passes false for afterTick, since after a player's step the next tick has yet to
    // come and switch fast time off.
    if (afterTick && (!facts.untilNextEvent || *facts.untilNextEvent <= play::kFastStopsBefore))
        return breach("fast_time.stops_a_minute_before",
                      "next station event in " + n(facts.untilNextEvent.value_or(-1)) + " ms at " + r.station());
    return std::nullopt;
}

} // namespace

// No ride can stall: a train that stands at a station after its first
// gets its order once the station's phases are over, and a ride is never in
// a state that nothing moves on. The phases last at most 999 ticks of
// 400 ms each, counted from the arrival or the player's last change to the
// machinery's countdowns, in game time (which stands while the ride is
// paused).
std::optional<Breach> Invariants::checkLiveness(const Session& session)
{
    const play::Game& g = session.game();
    const ride::Ride& r = g.ride();
    // Game time is used so that a long pause does not count towards the limit below.
    const core::Millis now = session.scheduler().gameNow();
    // The waiting that has to end by itself: standing at a later station with the lamps lit and no
    // order yet. The first station is left out because there the order comes by the timetable,
    // tested further down.
    const bool waiting = r.running() && r.standsAtStation() && r.row() != r.plan().fromRow
        && r.order() == ride::Order::None && r.dutyStep() == ride::DutyStep::ReadyToDepart;
    if (!waiting) {
        // -1 stands for no wait. Clearing it on the way makes the next stop count from its own
        // arrival; a kept value would add up the waits of several stations.
        waitingSince_ = -1;
    } else {
        // Set at the first look that finds the train waiting, and left alone at later looks. Zero
        // is a valid time, hence the test for below 0.
        if (waitingSince_ < 0)
            waitingSince_ = now;
        const passengers::PassengerMachinery* m = g.passengerFlow().machinery();
        // An order follows the end of a phase, so a train waiting with no phase running would wait
        // for ever; this is reported at once, without the time limit.
        if (!m || !m->phaseRuns())
            return breach("ride.order_comes", "the train stands at " + r.station() + " with no phase to end");
        // Two countdowns of 999 ticks at 400 ms make 799200 ms, and one second of slack brings the
        // limit to 800200 ms, a little over 13 minutes.
        constexpr core::Millis kLongestPhases = 2 * 999 * 400 + 1000;
        // A change to the countdowns can start them afresh, so the later of the two moments
        // counts. After an arrival at 100000 and an edit at 500000, the limit is passed only
        // beyond 1300200.
        if (now - std::max(waitingSince_, lastPhaseEdit_) > kLongestPhases)
            return breach("ride.order_comes",
                          "the train has stood at " + r.station() + " for " + n((now - waitingSince_) / 1000)
                              + " s without an order");
    }
    // The closing duties belong to the end station, where no further row has to come, so the
    // search for one would raise a false alarm.
    if (!r.running() || r.dutyStep() == ride::DutyStep::LampsOut || r.dutyStep() == ride::DutyStep::CloseShift)
        return std::nullopt;
    // Running, the row ahead has a time still to come; at the first station
    // the order comes at the first row's time.
    const int ahead = r.standsAtStation() ? r.plan().fromRow : r.row();
    const bool atFirst = r.standsAtStation() && r.row() == r.plan().fromRow;
    // A missing time is a breach in both cases, but a row that has already fired is one only on
    // the move: there the event that should bring the train in is spent. Standing at a later
    // station is covered by the wait above.
    if ((atFirst || !r.standsAtStation()) && r.order() == ride::Order::None
        && (!r.due(ahead) || (r.fired(ahead) && !r.standsAtStation())))
        return breach("ride.reaches_its_end", "nothing brings the train on from " + r.station());
    return std::nullopt;
}

void Invariants::afterClockTick(const Session& session)
{
    const play::Game& g = session.game();
    // A breach already held is not overwritten, so the earliest one is what gets reported; the
    // checks after it are left out for that tick.
    const ride::Ride& r = g.ride();
    // The ride's own invariants too, so that a breach inside a long wait
    // is seen even if a later tick mends it.
    if (!inWait_)
        inWait_ = checkRide(g);
    if (!inWait_)
        inWait_ = checkLiveness(session);
    if (!inWait_)
        inWait_ = checkFastTime(session, true);
    // This serves as the stamp of the tick: rows first seen fired in the same tick get the same
    // value, and that is what firing together means below.
    const core::Millis now = session.scheduler().now();
    const bool running = r.running();
    if (running != tickRunning_) {
        // A ride began or ended since the last tick: what has fired by now
        // is where this watch starts.
        tickRunning_ = running;
        for (int row = 1; row <= routes::kRows; ++row)
            firedAt_[static_cast<std::size_t>(row)] = r.fired(row) ? now : -1;
        // No row is judged on the tick that sees the change, because stamps of two different rides
        // must not be compared.
        return;
    }
    for (int row = 1; row <= routes::kRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!r.fired(row)) {
            // -1 marks a row that has not fired.
            firedAt_[i] = -1;
            continue;
        }
        // The first stamp is kept. Renewing it each tick would make all fired rows look
        // simultaneous, and the test for one stop would find nothing.
        if (firedAt_[i] >= 0)
            continue;
        firedAt_[i] = now;
        // The stamp is set before this, so the record stays right for later ticks even while a
        // breach waits to be handed over.
        if (inWait_)
            continue;
        if (!running)
            inWait_ = breach("ride.no_event_without_ride", "row " + n(row) + " fired with no ride");
        // A station in two rows (the end of one leg, the start of the
        // next) is one stop: its rows fire together.
        for (int other = 1; other <= routes::kRows && !inWait_; ++other) {
            // Say rows 5 and 6 are one station. If both fire before a tick, row 5 sees row 6 still
            // at -1, then row 6 sees row 5 stamped with this tick, and all is well. If row 6 fires
            // a tick later, the stamps differ and it is a breach.
            const auto j = static_cast<std::size_t>(other);
            if (other != row && firedAt_[j] >= 0 && firedAt_[j] != now
                && g.timetable().row(other).station == g.timetable().row(row).station)
                inWait_ = breach("ride.station_fires_once",
                                 r.station() + ": row " + n(other) + " fired at +" + n(firedAt_[j]) + " ms, row "
                                     + n(row) + " at +" + n(now) + " ms");
        }
    }
}

// Takes the figures that check needs from the moment before a step, since the step itself may
// close the form or change the seat they are read from.
void Invariants::remember(const Session& session)
{
    const play::Game& g = session.game();
    before_.gained = g.score().gained();
    before_.penalty = g.score().penalty();
    before_.running = g.ride().running();
    before_.tickets = g.score().tickets();
    before_.judgedWrong = g.score().ticketsJudgedWrong();
    // 0 stands for an empty seat, which lets check spot a new passenger by the number alone.
    for (int seat = 1; seat <= passengers::kSeats; ++seat)
        before_.passenger[static_cast<std::size_t>(seat)] = g.seats().taken(seat) ? g.seats().passenger(seat) : 0;
    // Both the machinery's count and the setting have to be 0. Without machinery the answer is
    // false, so check then claims nothing about that stage.
    for (int stage = 0; stage < passengers::kStages; ++stage)
        before_.stageSeatsNobody[static_cast<std::size_t>(stage)] = g.passengerFlow().machinery()
            && g.passengerFlow().machinery()->stageCount(stage) == 0 && g.settings().count(stage) == 0;
    before_.gameNow = session.scheduler().gameNow();
    // Only the passenger is reset when no ticket is open; openHeldOut and openValid keep older
    // values. Readers have to test openPassenger for 0 before using them.
    before_.openPassenger = 0;
    if (const auto seat = g.inspection().openSeat()) {
        before_.openPassenger = g.seats().passenger(*seat);
        before_.openHeldOut = g.seats().taken(*seat) && g.seats().holdsOutTicket(*seat);
        // The right answer is settled here, with the train's time before the step. Working it out
        // after the judgement could give another result, as the train may have moved on.
        before_.openValid = passengers::ticketFault(g.seats().ticket(*seat), g.rideFacts(), g.trainNow()).empty();
    }
    for (int row = 1; row <= routes::kRows; ++row)
        before_.fired[static_cast<std::size_t>(row)] = g.ride().fired(row);
    before_.sold = g.score().ticketsSold();
    before_.soldWrong = g.score().ticketsSoldWrong();
    before_.unserved = g.score().passengersUnserved();
    before_.takings = g.score().takings();
    // 0, no price and not right: with no sale form open, a sale counted in the next step fails the
    // test of who asked.
    before_.salePassenger = 0;
    before_.saleWanted = false;
    before_.salePrice.reset();
    before_.saleRight = false;
    if (const auto seat = g.selling().openSeat()) {
        before_.salePassenger = g.seats().passenger(*seat);
        before_.saleWanted = g.seats().taken(*seat) && g.seats().wantsTicket(*seat);
        // The price and the verdict follow the form as written so far, so the snapshot has to be
        // taken after the last field is filled in and before the sale.
        before_.salePrice = g.selling().price();
        before_.saleRight = passengers::checkSale(g.selling().written(), g.selling().request(), g.rideFacts()).right;
    }
}

std::optional<Breach> Invariants::check(const Session& session, const Step& step, bool applied)
{
    const play::Game& g = session.game();
    // A copy, taken before remember overwrites the member; the reference below then shows the new
    // state. With a reference in both places each comparison would be of a value with itself.
    const Seen was = before_;
    remember(session);
    const Seen& is = before_;
    // std::exchange empties the slot, so a breach is reported once. The snapshot has been renewed
    // by now, so the next call still compares with the right state.
    if (inWait_)
        return std::exchange(inWait_, std::nullopt);

    const score::ScoreBoard& score = g.score();
    if (score.total() != score.gained() - score.penalty())
        return breach("score.total_is_gained_minus_penalty",
                      n(score.total()) + " != " + n(score.gained()) + " - " + n(score.penalty()));
    if (is.gained < was.gained || is.penalty < was.penalty)
        return breach("score.never_decreases",
                      "gained " + n(was.gained) + " -> " + n(is.gained) + ", penalty " + n(was.penalty) + " -> "
                          + n(is.penalty));

    // Tickets: a judgement only of a ticket held out, once per passenger; a
    // right one gains a point and never costs one, a wrong one costs one.
    const bool judged = applied && step.action == Action::JudgeTicket;
    // Catches both ways of miscounting: a judgement that is not counted, and a count that rises on
    // a step that judged nothing or was not applied.
    if (is.tickets != was.tickets + (judged ? 1 : 0))
        return breach("tickets.counted_per_judgement", n(was.tickets) + " -> " + n(is.tickets));
    if (judged) {
        if (!was.openPassenger || !was.openHeldOut)
            return breach("tickets.judged_only_when_held_out", "passenger " + n(was.openPassenger));
        // insert reports false for a number already in the set. The set is not emptied between
        // rides here, so passenger numbers must not come back in a later ride.
        if (!judged_.insert(was.openPassenger).second)
            return breach("tickets.judged_once", "passenger " + n(was.openPassenger) + " judged again");
        // Number 1 declares the ticket valid. Both sides equal means a right judgement, so
        // refusing an invalid ticket is right too: false == false.
        const bool right = (step.number == 1) == was.openValid;
        if (right && (is.penalty != was.penalty || is.gained != was.gained + 1))
            return breach("tickets.right_judgement_gains",
                          "gained " + n(was.gained) + " -> " + n(is.gained) + ", penalty " + n(was.penalty) + " -> "
                              + n(is.penalty));
        if (!right && is.penalty != was.penalty + 1)
            return breach("tickets.wrong_judgement_costs", "penalty " + n(was.penalty) + " -> " + n(is.penalty));
    }
    if (g.inspection().openSeat() && !g.seats().holdsOutTicket(*g.inspection().openSeat()))
        return breach("tickets.open_only_while_held_out", "seat " + n(*g.inspection().openSeat()));

    // Sales: only to a passenger who asked for a ticket, once each; the
    // takings are the prices sold; a right sale gains a point, a wrong one
    // costs one; a passenger who leaves unserved costs a penalty point.
    const bool sale = applied && step.action == Action::SellTicket;
    if (is.sold != was.sold + (sale ? 1 : 0))
        return breach("sales.counted_per_sale", n(was.sold) + " -> " + n(is.sold));
    if (sale) {
        // All three come from the snapshot before the sale. This test also guards the price, which
        // is dereferenced further down.
        if (!was.salePassenger || !was.saleWanted || !was.salePrice)
            return breach("sales.only_to_a_passenger_who_asked", "passenger " + n(was.salePassenger));
        if (!sold_.insert(was.salePassenger).second)
            return breach("sales.at_most_one_each", "passenger " + n(was.salePassenger) + " sold again");
        if (is.takings != was.takings + *was.salePrice)
            return breach("sales.takings_are_prices_sold",
                          n(was.takings) + " + " + n(*was.salePrice) + " -> " + n(is.takings));
        // A right sale has to raise the gain by exactly one. For a wrong one the penalty may go
        // from 4 to 5 or beyond but not stay at 4, while the count of wrong sales rises by exactly
        // one.
        if (was.saleRight && (is.gained != was.gained + 1 || is.soldWrong != was.soldWrong))
            return breach("sales.right_sale_gains", "gained " + n(was.gained) + " -> " + n(is.gained));
        if (!was.saleRight && (is.penalty < was.penalty + 1 || is.soldWrong != was.soldWrong + 1))
            return breach("sales.wrong_sale_costs", "penalty " + n(was.penalty) + " -> " + n(is.penalty));
    } else if (is.takings != was.takings || is.soldWrong != was.soldWrong) {
        return breach("sales.takings_are_prices_sold", "takings " + n(was.takings) + " -> " + n(is.takings));
    }
    // With unserved going from 1 to 3 the penalty has to rise by at least 2; it may rise by more,
    // since other faults cost points too.
    if (is.unserved < was.unserved || is.penalty - was.penalty < is.unserved - was.unserved)
        return breach("sales.unserved_costs_a_point",
                      "unserved " + n(was.unserved) + " -> " + n(is.unserved) + ", penalty " + n(was.penalty) + " -> "
                          + n(is.penalty));
    if (g.selling().openSeat()
        && !(g.seats().taken(*g.selling().openSeat()) && g.seats().wantsTicket(*g.selling().openSeat())))
        return breach("sales.open_only_while_waiting", "seat " + n(*g.selling().openSeat()));

    core::Millis due = 0;
    if (g.ride().running() != (g.screen() == play::Screen::Riding))
        return breach("screen.riding_while_ride_runs", "");
    // A step has to leave nothing behind that should already have fired; a timer due exactly now
    // counts as overdue.
    if (session.scheduler().nextDue(due) && due <= session.scheduler().now())
        return breach("scheduler.nothing_overdue",
                      "a timer due at " + n(due) + " still pending at " + n(session.scheduler().now()));
    if (g.messages().shown() && !g.messages().exists())
        return breach("messages.shown_exists", "");
    if (session.timersWindowShown() && !g.passengerFlow().machinery())
        return breach("timers_window.shows_machinery", "the Timers window shows no machinery");

    // Starts and ends are read from the change between the two snapshots, so a press on the start
    // button that begins no ride does not count.
    const bool started = applied && step.action == Action::StartRide && !was.running && is.running;
    const bool ended = applied && !is.running && was.running;
    // A row's event fires once in a ride, and never while no ride runs.
    for (int row = 1; row <= routes::kRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        // A flag that falls back from fired to not fired within one ride would let the event come
        // twice. The steps that start or end a ride are excepted, as the flags may be cleared
        // there.
        if (!started && !ended && was.fired[i] && !is.fired[i])
            return breach("ride.row_fires_once", "row " + n(row) + " may fire again in the same ride");
        if (!was.running && !is.running && was.fired[i] != is.fired[i])
            return breach("ride.no_event_without_ride", "row " + n(row) + " fired with no ride");
        if (started && is.fired[i])
            return breach("ride.starts_clean", "row " + n(row) + " fired before the ride began");
    }
    // The base for the ride's own figures. The board counts on over all rides, so with 12 points
    // gained here and 20 at the end, this ride earned 8.
    if (started)
        rideStart_ = is;
    // A count of 0 means none: a stage at 0 before and after the step, in
    // the settings and in the machinery, seated nobody in it.
    for (int seat = 1; seat <= passengers::kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        // What remains is a seat whose passenger is new in this step; empty seats and passengers
        // who stayed are passed over.
        if (is.passenger[i] == 0 || is.passenger[i] == was.passenger[i])
            continue;
        // The stage may lie outside the range, so the test below checks it before using it as an
        // index; the order of its conditions matters.
        const int stage = g.seats().ticket(seat).stage;
        const auto st = static_cast<std::size_t>(stage);
        if (stage >= 0 && stage < passengers::kStages && was.stageSeatsNobody[st] && is.stageSeatsNobody[st])
            return breach("rotation.count_zero_seats_nobody",
                          "seat " + n(seat) + " took a passenger of " + passengers::stageCode(stage));
    }
    if (ended) {
        // The ride's figures: the board's since it began, the journal's row
        // and the summary the player reads, all alike.
        QSqlQuery last(QSqlDatabase::database(session.journal().connectionName()));
        // The highest id is the ride begun last, which is the one that has just ended. In an empty
        // table MAX gives NULL, which reads as 0.
        if (!last.exec(QStringLiteral("SELECT MAX(id) FROM rides")) || !last.next())
            return breach("journal.keeps_every_ride", "cannot read the journal");
        const journal::RideRecord kept =
            session.journal().ride(last.value(0).toLongLong()).value_or(journal::RideRecord {});
        // Starts as a copy, so the members not set below, such as fasterTime, stillWaiting and
        // paused, agree by construction; only the ones overwritten are really compared with the
        // board.
        journal::RideRecord board = kept;
        board.totals.points = is.gained - rideStart_.gained;
        board.totals.penalty = is.penalty - rideStart_.penalty;
        board.totals.tickets = is.tickets - rideStart_.tickets;
        board.totals.judgedWrong = is.judgedWrong - rideStart_.judgedWrong;
        board.totals.invalidUnjudged = g.seats().invalidLeftUnjudged();
        board.totals.sold = is.sold - rideStart_.sold;
        board.totals.soldWrong = is.soldWrong - rideStart_.soldWrong;
        board.totals.unserved = is.unserved - rideStart_.unserved;
        board.totals.takings = is.takings - rideStart_.takings;
        board.grade = score::ScoreBoard::rideGradeOf(board.totals.points, board.totals.penalty);
        if (figures(kept) != figures(board))
            return breach("journal.ride_agrees_with_board", "journal " + figures(kept) + ", board " + figures(board));
        const auto& summary = session.recorder().lastRide();
        // Each passenger who left unserved cost exactly one penalty point.
        if (summary && summary->ride.id == kept.id) {
            // The points are found by the exact wording of their reason. If the game words it
            // differently, the sum stays 0 and the check fails as soon as a passenger leaves
            // unserved.
            int unservedPoints = 0;
            for (const journal::ScoredFor& lost : summary->lost)
                unservedPoints += lost.reason == "Cestující vystoupil bez jízdenky." ? lost.count : 0;
            if (unservedPoints != kept.totals.unserved)
                return breach("sales.unserved_costs_a_point",
                              n(kept.totals.unserved) + " left unserved, " + n(unservedPoints)
                                  + " penalty points for it");
        }
        // A ride cut off by closing the program may lack a matching summary; all other endings
        // need one with the same id and the same figures.
        if (kept.ending != journal::RideEnding::ProgramClosed
            && (!summary || summary->ride.id != kept.id || figures(summary->ride) != figures(kept)))
            return breach("journal.summary_agrees_with_journal",
                          "summary " + (summary ? figures(summary->ride) : std::string("none")) + ", journal "
                              + figures(kept));
    }
    std::optional<journal::RideTotals> boardNow;
    // Filled in only after a judgement or a sale, which have to be written at once. After other
    // steps the journal may lag, and checkCrashNow then compares it with its last write alone.
    if ((judged || sale) && is.running) {
        // The first four members are set by position, in the order they are declared; the ones
        // further on are set by name because the totals between them stay at their defaults.
        boardNow = journal::RideTotals {is.gained - rideStart_.gained, is.penalty - rideStart_.penalty,
                                        is.tickets - rideStart_.tickets, is.judgedWrong - rideStart_.judgedWrong};
        boardNow->sold = is.sold - rideStart_.sold;
        boardNow->soldWrong = is.soldWrong - rideStart_.soldWrong;
        boardNow->unserved = is.unserved - rideStart_.unserved;
        boardNow->takings = is.takings - rideStart_.takings;
    }
    if (auto b = checkCrashNow(session, boardNow))
        return b;
    if (started) {
        const ride::Ride& r = g.ride();
        if (r.order() != ride::Order::None || r.dutyStep() != ride::DutyStep::LightLamps || r.lampsLit()
            || !r.standsAtStation() || !r.dutyPossible() || r.departureTimeout().running())
            return breach("ride.starts_clean", "a new ride finds an order, lit lamps or a running time-out");
    }
    // Asked only when the end button ended the ride: the coach is empty, the conductor is back at
    // position 0 at rest, and the last alighting is over.
    if (ended && step.action == Action::PressEndButton) {
        for (int seat = 1; seat <= passengers::kSeats; ++seat) {
            if (g.seats().taken(seat))
                return breach("ride.end_empties_coach", "seat " + n(seat) + " still taken");
        }
        if (g.walk().wantedPosition() != 0 || g.walk().stripOffset() != 0 || g.walk().timer().running()
            || (g.passengerFlow().machinery() && g.passengerFlow().machinery()->finalAlightingTimer().running()))
            return breach("ride.end_empties_coach", "the conductor or the alighting goes on");
    }

    // Noted before checkLiveness runs below, so that the new countdowns already count in this
    // step.
    if (applied && step.action == Action::TypeTimersBox)
        lastPhaseEdit_ = session.scheduler().gameNow();
    // Game time never runs back; after every ride the game is back on the
    // computer's clock.
    if (session.scheduler().gameNow() < was.gameNow)
        return breach("fast_time.game_time_forward", n(was.gameNow) + " -> " + n(session.scheduler().gameNow()));
    // Three signs of the same thing: the button is off, the clock is no longer ahead, and the pace
    // is 1.
    if (ended && (g.fasterTime().on() || g.clock().ahead() != 0 || session.scheduler().pace() != 1))
        return breach("fast_time.back_on_computer_clock", "ahead by " + n(g.clock().ahead()) + " ms");
    // From here on the current state is tested, whatever the step was. The first breach ends the
    // call, so checkLiveness does not note the start of a wait on a step where an earlier rule
    // broke.
    if (auto b = checkFastTime(session, false))
        return b;
    if (auto b = checkRide(g))
        return b;
    if (auto b = checkLiveness(session))
        return b;
    if (auto b = checkJournal(session))
        return b;
    if (auto b = record_.check(session))
        return b;
    if (auto b = checkWalk(g.walk()))
        return b;
    // The machinery may be absent, and its rules then have nothing to apply to.
    if (g.passengerFlow().machinery()) {
        if (auto b = checkPassengers(*g.passengerFlow().machinery()))
            return b;
    }
    return std::nullopt;
}

} // namespace sim
