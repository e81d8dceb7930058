#include "play/game.h"

#include "passengers/ticket_check.h"
#include "play/fast_time.h"
#include "play/facts_for_tickets.h"
#include "play/waiting_passengers.h"
#include "ride/ride_plan.h"
#include "routes/ride_start.h"
#include "routes/route_catalogue.h"
#include "routes/station_names.h"

namespace play {

Game::Game(core::Scheduler& s, const core::Clock& c, std::function<void()> quit, unsigned seed)
    : scheduler_(s),
      clock_(c, s),
      quit_(std::move(quit)),
      departure_(clock_),
      messages_(s, [this] { hold_.messageShown(false); }),
      orderFlash_(s),
      walk_(s, [this] { ride_.conductorAtEnd(); }),
      rideClock_(s, clock_, [this] { clockTick(); }),
      ride_(
          s, rideClock_, score_,
          {
              .message = [this](const core::PlayerText& text, bool selfCloses) { showMessage(text, selfCloses); },
              .arrived =
                  [this](bool lastRow) {
                      // The last judgement was about the stretch behind.
                      inspection_.forgetVerdict();
                      flow_.arrived(lastRow);
                      const int row = ride_.row();
                      tell(GameEvent::Kind::Arrived, row, ride_.timetabled(row).value_or(0), rideClock_.lastTick());
                  },
              .reachedEnd =
                  [this] {
                      flow_.reachedEnd();
                      tell(GameEvent::Kind::EndReached, ride_.row());
                  },
              .departed =
                  [this] {
                      orderFlash_.stop();
                      flow_.departed();
                      tell(GameEvent::Kind::Departed, ride_.row());
                  },
              .conductorAtEnd = [this] { return walk_.atEitherEnd(); },
              .ordered =
                  [this] {
                      if (!ride_.running())
                          return;
                      orderFlash_.start();
                      tell(GameEvent::Kind::DepartureOrdered, ride_.row());
                  },
              .lampsSwitched =
                  [this](bool lit) { tell(lit ? GameEvent::Kind::LampsLit : GameEvent::Kind::LampsOut, ride_.row()); },
          }),
      fast_(s,
            {.facts = [this] { return fastTimeFacts(); },
             .tell =
                 [this](GameEvent::Kind kind) {
                     tell(kind, kind == GameEvent::Kind::FastFactorChosen ? 0 : ride_.row());
                 }}),
      inspection_(
          s, seats_, score_,
          {.fault = [this](const passengers::Ticket& t) { return passengers::ticketFault(t, rideFacts(), trainNow()); },
           .inspected =
               [this](const passengers::Ticket& ticket, bool right) {
                   goal_.ticketJudged(right, ticket.flaw != passengers::TicketFlaw::None);
                   // The rule that made it invalid, as the verdict named it.
                   if (const auto flaw = passengers::bulletinFlaw(ticket, rideFacts(), trainNow()))
                       if (const auto family = career::familyOf(*flaw))
                           tally_.judged(*family, right);
                   GameEvent event;
                   event.kind = GameEvent::Kind::TicketInspected;
                   event.ticketKind = passengers::kindCode(ticket.kind);
                   event.flaw = passengers::flawWord(ticket.flaw);
                   event.right = right;
                   tellAll(event);
               }}),
      flow_(s, seats_, settings_, seed,
            {.boardingEnded = [this] { ride_.boardingEnded(); },
             .train = [this] { return trainNow(); },
             .riding = [this] { return ride_.running(); },
             .plannedRide = [this] { return rideFacts(); }}),
      selling_(seats_, score_,
               {.facts = [this] { return rideFacts(); },
                .now = [this] { return clock_.moment(); },
                .verdict = [this](bool right, core::PlayerText line) { inspection_.showLine(right, std::move(line)); },
                .sold = [this] { tell(GameEvent::Kind::TicketSold); }}),
      hold_(s,
            {.reportTime = [this](bool held) { ride_.holdReportTime(held); },
             .realTime =
                 [this](bool held) {
                     walk_.hold(held);
                     orderFlash_.hold(held);
                     inspection_.hold(held);
                     messages_.hold(held);
                     for (const auto& fn : heldWithTheRide_)
                         fn(held);
                 },
             .stopFastTime = [this] { fast_.stop(); }})
{
    seats_.onLeftUnserved([this] { selling_.passengerLeftUnserved(); });
    // Without hurry the passenger whose ticket the conductor holds, or
    // writes, waits aboard for him, however many stations it takes.
    seats_.keepAboardWhile([this](int seat) {
        return terms_.relaxed && ride_.running() && (inspection_.openSeat() == seat || selling_.openSeat() == seat);
    });
    seats_.onLeftUnjudged([this](const passengers::Ticket& ticket) { goal_.leftUnjudged(ticket.to); });
    score_.onScored([this](bool gained, score::ScoreReason why) {
        if (why == score::ScoreReason::TicketSold || why == score::ScoreReason::TicketSoldWrong)
            goal_.ticketSold(gained);
        if (!gained)
            goal_.penalty();
        GameEvent event;
        event.kind = gained ? GameEvent::Kind::PointGained : GameEvent::Kind::PenaltyCharged;
        event.why = why;
        tellAll(event);
    });
}

void Game::tell(GameEvent::Kind kind, int row, core::Millis timetabled, core::Millis actual)
{
    GameEvent event;
    event.kind = kind;
    event.row = row;
    // Row 0 means no station. Any other row must lie within the plan's stations, or at() throws.
    event.station = row > 0 ? ride_.plan().stations.at(static_cast<std::size_t>(row)) : std::string();
    event.timetabled = timetabled;
    event.actual = actual;
    tellAll(event);
}

void Game::tellAll(const GameEvent& event)
{
    // The listeners run before this returns, so they see the game as it is at the moment of
    // telling. Callers rely on that: what they change after tell is not yet visible to a listener.
    for (const GameListener& fn : listeners_)
        fn(event);
}

void Game::showMessage(const core::PlayerText& text, bool selfCloses)
{
    // Whatever a message says, the player reads it in real time.
    fast_.stop();
    messages_.show(text, selfCloses);
    hold_.messageShown(true);
    GameEvent event;
    event.kind = GameEvent::Kind::MessageShown;
    event.text = text;
    tellAll(event);
}

Game::~Game() = default;

Screen Game::screen() const
{
    // A running ride wins over open settings.
    if (ride_.running())
        return Screen::Riding;
    return settings_.open() ? Screen::Settings : Screen::NewRide;
}

// Each second: the offered departure keeps ahead of the clock on the
// new-ride screen, then the ride looks for its station events.
void Game::clockTick()
{
    if (screen() != Screen::Riding)
        departure_.followClock();
    ride_.clockTick();
    // Comes after the ride's tick, so that it judges the facts that tick has left, such as a train
    // that has just arrived.
    fast_.check();
}

passengers::RideFacts Game::rideFacts() const
{
    if (flow_.machinery() && !flow_.machinery()->ride().stops.empty())
        return flow_.machinery()->ride();
    return withTerms(play::rideFacts(timetable_, ride_.plan(), selection_.route()));
}

passengers::RideFacts Game::withTerms(passengers::RideFacts facts) const
{
    facts.rules = dayRules_;
    facts.flaws = flaws_;
    return facts;
}

void Game::chooseLevel(career::Level level)
{
    if (screen() != Screen::NewRide)
        return;
    level_ = level;
    if (level != career::Level::Custom) {
        // The level's values, taken as OK on the settings screen takes them.
        chooseSettings(career::levelValues(level).choice);
        confirmSettings();
    }
    level_ = level;
    tell(GameEvent::Kind::LevelChosen);
}

std::optional<career::Goal> Game::offeredGoal() const
{
    if (selection_.route() == 0)
        return std::nullopt;
    career::RideKey key;
    key.line = selection_.route();
    key.direction = selection_.direction() == routes::Direction::Tam ? 0 : 1;
    // The stations as the timetable spells them, as the ride will take them.
    key.from = routes::stationTyped(timetable_, selection_.from()).value_or(selection_.from());
    key.to = routes::stationTyped(timetable_, selection_.to()).value_or(selection_.to());
    key.departure = departure_.hour().empty() ? 0 : std::atoi(departure_.hour().c_str()) * 60;
    key.departure += departure_.minute().empty() ? 0 : std::atoi(departure_.minute().c_str());
    key.day = clock_.today();
    return career::goalFor(key, level_, settings_.ticketlessShare() > 0);
}

// Engineering works on the chosen line: the train ends (or begins) where
// the replacement bus takes over, as the bulletin says.
void Game::shortenForWorks(const career::Bulletin& bulletin)
{
    std::vector<std::string> stations;
    for (const routes::RouteStop& stop : routes::routeList(selection_.route(), selection_.direction()))
        stations.push_back(stop.station);
    passengers::RideFacts line;
    line.line = selection_.route();
    for (const std::string& station : stations)
        line.stops.push_back({station, 0, false});
    const passengers::DayRules rules = career::dayRules(bulletin, line, clock_.today());
    const int first = line.stopOf(selection_.from());
    const int last = line.stopOf(selection_.to());
    if (!rules.busStretch() || first < 0 || last < 0)
        return;
    const auto [from, to] = career::shortenedRide(rules, first, last);
    if (from != first)
        selection_.typeFrom(stations.at(static_cast<std::size_t>(from)));
    if (to != last)
        selection_.typeTo(stations.at(static_cast<std::size_t>(to)));
}

passengers::TrainNow Game::trainNow() const
{
    // The machinery's facts are read where they lie: the passengers ask
    // where the train is at every boarding and alighting tick.
    if (const passengers::PassengerMachinery* m = flow_.machinery())
        return {trainStop(m->ride(), ride_), clock_.moment()};
    return {trainStop(rideFacts(), ride_), clock_.moment()};
}

void Game::chooseRoute(int number) { selection_.chooseRoute(number); }
void Game::chooseDirection(routes::Direction d) { selection_.chooseDirection(d); }
void Game::typeFrom(const std::string& text) { selection_.typeFrom(text); }
void Game::typeTo(const std::string& text) { selection_.typeTo(text); }
void Game::typeHour(const std::string& text) { departure_.typeHour(text); }
void Game::typeMinute(const std::string& text) { departure_.typeMinute(text); }
void Game::openSettings() { settings_.show(); }

void Game::chooseRelaxed(bool relaxed)
{
    if (relaxedChosen_ == relaxed)
        return;
    relaxedChosen_ = relaxed;
    tell(GameEvent::Kind::RelaxedChosen);
}

void Game::startRide()
{
    // A ride starts only from the new-ride screen in front.
    if (screen() != Screen::NewRide || !selection_.startEnabled())
        return;
    const career::LevelValues values = career::levelValues(level_);
    const career::Bulletin bulletin = values.bulletin ? this->bulletin() : career::Bulletin {};
    // The goal is the one offered for the ride as the player chose it.
    const std::optional<career::Goal> goal = offeredGoal();
    if (values.bulletin)
        shortenForWorks(bulletin);
    selection_.takeTimetableSpelling();
    const routes::StartCheck check = routes::checkStart(timetable_, selection_.from(), selection_.to(),
                                                        departure_.hour(), departure_.minute(), rideClock_.now());
    if (!check.times) {
        // Nothing starts; the player reads why and corrects the entry.
        showMessage(check.refusal, false);
        if (check.departureGone)
            departure_.offerFresh();
        return;
    }
    terms_.relaxed = relaxedChosen_;
    ride_.start(ride::planRide(timetable_, *check.times, check.departure), terms_.relaxed);
    hold_.rideStarts();
    passengers::RideFacts facts = play::rideFacts(timetable_, ride_.plan(), selection_.route());
    terms_.level = level_;
    terms_.bulletin = bulletin.codes();
    terms_.goal = goal ? goal->code() : std::string();
    goal_ = career::GoalProgress(goal.value_or(career::Goal {}));
    goalMet_.reset();
    rulesInForce_.clear();
    for (const career::BulletinRule& rule : bulletin.rules) {
        if (rule.holdsOn(facts.line))
            rulesInForce_.push_back(rule);
    }
    dayRules_ = career::dayRules(bulletin, facts, clock_.today());
    tally_ = career::RuleTally(rulesInForce_);
    flaws_ = values.flaws;
    tell(GameEvent::Kind::RideStarted, ride_.row(), check.departure, check.departure);

    everybodyLeaves();
    seats_.beginCount();
    goal_ = career::GoalProgress(goal_.goal());
    flow_.rideStarts(withTerms(std::move(facts)));

    routes::writeDepartures(timetable_, *check.times);
}

void Game::choosePassengerLimit(int limit)
{
    if (settings_.choosePassengerLimit(limit))
        flow_.touch().takePassengerLimit();
    afterSettingsChanged();
}

void Game::typeCount(int stage, const std::string& text)
{
    settings_.typeCount(stage, text);
    afterSettingsChanged();
}

void Game::confirmSettings()
{
    if (const auto refusal = settings_.confirm()) {
        showMessage(*refusal, false);
        return;
    }
    flow_.touch().copySettings();
    tell(GameEvent::Kind::SettingsConfirmed);
}

void Game::chooseSettings(const passengers::SettingsChoice& choice)
{
    const int limit = settings_.passengerLimit();
    settings_.choose(choice);
    if (settings_.passengerLimit() != limit)
        choosePassengerLimit(settings_.passengerLimit());
    afterSettingsChanged();
}

void Game::pressPause()
{
    if (!ride_.running())
        return;
    const bool pausing = !hold_.paused();
    if (pausing) {
        // Nothing is read in a pause: the ticket open goes back.
        inspection_.putBack();
    }
    hold_.pause(pausing);
    tell(pausing ? GameEvent::Kind::Paused : GameEvent::Kind::PauseEnded, ride_.row());
}

void Game::judgeTicket(bool valid)
{
    if (playable())
        inspection_.judge(valid);
}

void Game::sellTicket()
{
    if (playable())
        selling_.sell();
}

void Game::walkTowardsFront()
{
    if (!playable())
        return;
    inspection_.putBack();
    ride_.conductorWalks();
    walk_.towardsFront();
}

void Game::walkTowardsRear()
{
    if (!playable())
        return;
    inspection_.putBack();
    ride_.conductorWalks();
    walk_.towardsRear();
}

void Game::walkToNearestWaiting()
{
    if (!playable())
        return;
    const std::vector<WaitingPassenger> waiting = waitingPassengers(seats_, walk_.wantedPosition());
    if (waiting.empty() || waiting.front().position == walk_.wantedPosition())
        return;
    inspection_.putBack();
    ride_.conductorWalks();
    walk_.towards(waiting.front().position);
}

void Game::pressDuty()
{
    if (ride_.running() && !playable())
        return;
    const bool closingShift = ride_.dutyStep() == ride::DutyStep::CloseShift;
    ride_.pressDuty();
    if (closingShift) {
        fast_.stop();
        hold_.release();
        // Whoever is still aboard at the end station leaves now.
        everybodyLeaves();
        score_.rideCompleted();
        goalMet_ = goal_.holds();
        tell(GameEvent::Kind::ShiftClosed, ride_.row());
        backToNewRide();
    }
}

void Game::inspect(int seat)
{
    flow_.touch();
    if (!playable())
        return;
    if (seat >= 1 && seat <= passengers::kSeats && seats_.taken(seat) && seats_.wantsTicket(seat)) {
        inspection_.putBack();
        selling_.open(seat);
    } else if (seat >= 1 && seat <= passengers::kSeats && seats_.taken(seat) && seats_.holdsOutTicket(seat)) {
        selling_.close();
        inspection_.open(seat);
    }
}

void Game::pressEndButton()
{
    // One click either ends the ride or ends the program, never both.
    if (ride_.running())
        endRide();
    else
        quit();
}

void Game::quit()
{
    // Told before quit_ runs, while the listeners can still act on it. Without a ride the row is
    // 0, so no station is looked up.
    tell(GameEvent::Kind::GameClosing, ride_.running() ? ride_.row() : 0);
    if (quit_)
        quit_();
}

void Game::acknowledgeMessage() { messages_.ok(); }

// "Skončit jízdu": back to the new-ride screen with nothing of the ride left.
void Game::endRide()
{
    fast_.stop();
    hold_.release();
    // Everybody leaves first, so the ride's count of invalid tickets that
    // left unjudged is whole when the ride's end is told. Those who waited
    // to buy a ticket did not get off: nobody is charged for them.
    score_.passengersStillWaiting(seats_.waitingToBuy());
    everybodyLeaves(false);
    // A goal is met only by a ride run to its end station.
    goalMet_ = false;
    tell(GameEvent::Kind::RideEndedEarly, ride_.row());
    orderFlash_.stop();
    flow_.rideEnds();
    ride_.end();
    walk_.reset();
    selection_.reset();
    backToNewRide();
}

// Everybody aboard leaves, and no ticket stays open in the conductor's
// hands: those who waited to buy one leave unserved where they get off.
void Game::everybodyLeaves(bool waitingGetOff)
{
    seats_.emptyAll(waitingGetOff);
    inspection_.clear();
    selling_.clear();
}

// Both ways back to the new-ride screen offer a fresh departure, by the
// computer's clock again.
void Game::backToNewRide()
{
    // The order matters: the clock first drops the lead gained by fast time, then the ride clock
    // rereads it, and only then is a departure offered. Offered earlier, it would be reckoned from
    // the time that ran ahead.
    clock_.backToComputerClock();
    rideClock_.reread();
    departure_.offerFresh();
}

FastTimeFacts Game::fastTimeFacts() const
{
    const ride::Ride& ride = ride_;
    FastTimeFacts facts;
    facts.riding = ride.running();
    facts.messageShown = messages_.shown();
    facts.rideHeld = hold_.wholeRideHeld();
    facts.standsAtStation = ride.standsAtStation();
    facts.waitsAtFirstStation = ride.waitsAtFirstStation();
    facts.lampsLit = ride.lampsLit();
    if (const auto due = ride.nextEventDue())
        facts.untilNextEvent = *due - rideClock_.countNow();
    return facts;
}

} // namespace play
