#include "play/game.h"

#include "routes/ride_start.h"

namespace play {

Game::Game(core::Scheduler& s, const core::Clock& c, std::function<void()> quit, unsigned seed)
    : scheduler_(s),
      quit_(std::move(quit)),
      random_(seed),
      departure_(c),
      messages_(s),
      walk_(s, [this] { ride_.conductorAtEnd(); }),
      rideClock_(s, c, [this] { clockTick(); }),
      ride_(s, rideClock_, timetable_, score_,
            {
                .message = [this](const std::string& text, bool selfCloses) { messages_.show(text, selfCloses); },
                .arrived =
                    [this](bool lastRow) {
                        if (lastRow)
                            touchTimers().startFinalAlighting();
                        else
                            touchTimers().startAlighting();
                    },
                .reachedEnd =
                    [this] {
                        touchTimers().stopAlighting();
                        touchTimers().startFinalAlighting();
                    },
                .departed =
                    [this] {
                        if (timers_)
                            timers_->endBoarding();
                    },
                .conductorAtEnd = [this] { return walk_.atEitherEnd(); },
            })
{
}

Game::~Game() = default;

Screen Game::screen() const
{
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
}

passengers::Timers& Game::touchTimers()
{
    if (!timers_) {
        passengers::Timers::Hooks hooks;
        hooks.boardingEnded = [this] { ride_.boardingEnded(); };
        hooks.settingsCount = [this](int stage) { return settings_.count(stage); };
        timers_ = std::make_unique<passengers::Timers>(scheduler_, random_, seats_, std::move(hooks));
    }
    return *timers_;
}

void Game::chooseRoute(int number) { selection_.chooseRoute(number); }
void Game::chooseDirection(routes::Direction d) { selection_.chooseDirection(d); }
void Game::typeFrom(const std::string& text) { selection_.typeFrom(text); }
void Game::typeTo(const std::string& text) { selection_.typeTo(text); }
void Game::typeHour(const std::string& text) { departure_.typeHour(text); }
void Game::typeMinute(const std::string& text) { departure_.typeMinute(text); }
void Game::openSettings() { settings_.show(); }

void Game::startRide()
{
    // A ride starts only from the new-ride screen in front.
    if (screen() != Screen::NewRide || !selection_.startEnabled())
        return;
    const routes::StartCheck check = routes::checkStart(timetable_, selection_.from(), selection_.to(),
                                                        departure_.hour(), departure_.minute(), rideClock_.now());
    if (!check.times) {
        // Nothing starts; the player reads why and corrects the entry.
        messages_.show(check.refusal, false);
        if (check.departureGone)
            departure_.offerFresh();
        return;
    }
    const routes::DepartureTimes& times = *check.times;

    ride::Ride::Plan plan;
    plan.fromRow = times.fromRow;
    plan.endStation = timetable_.row(times.toRow).station;
    for (int n = 1; n <= routes::kRows; ++n) {
        if (const auto after = times.minutesAfterStart[static_cast<std::size_t>(n)])
            plan.due[static_cast<std::size_t>(n)] = check.departure + *after * 60000LL;
    }
    ride_.start(plan);

    // Boarding at the first station; passengers still leaving from the last
    // ride's end station leave the new ride's seats alone.
    passengers::Timers& passengers = touchTimers();
    passengers.stopFinalAlighting();
    passengers.startBoarding();

    routes::writeDepartures(timetable_, times);
    departure_.setEnd(routes::departureText(times.startMinuteOfDay +
                                            *times.minutesAfterStart[static_cast<std::size_t>(times.toRow)]));
}

void Game::chooseMaxPassengers(int option)
{
    if (const auto perPhase = settings_.chooseMaxPassengers(option))
        touchTimers().pocet = *perPhase;
}

void Game::typeCount(int stage, const std::string& text) { settings_.typeCount(stage, text); }

void Game::confirmSettings()
{
    if (const auto refusal = settings_.confirm()) {
        messages_.show(*refusal, false);
        return;
    }
    touchTimers().copySettings(settings_.counts());
}

void Game::openTimersWindow()
{
    touchTimers().setLive(true);
    timersWindowShown_ = true;
}

void Game::closeTimersWindow()
{
    timersWindowShown_ = false;
    timers_.reset();
}

void Game::walkTowardsFront()
{
    ride_.conductorWalks();
    walk_.towardsFront();
}

void Game::walkTowardsRear()
{
    ride_.conductorWalks();
    walk_.towardsRear();
}

void Game::pressDuty()
{
    const bool closingShift = ride_.dutyStep() == ride::DutyStep::CloseShift;
    ride_.pressDuty();
    if (closingShift) {
        score_.rideCompleted();
        backToNewRide();
    }
}

void Game::inspect(int seat)
{
    touchTimers();
    // A ticket held out is seen once; a second look counts nothing.
    if (seats_.shown(seat) && seats_.kind(seat) == 'b')
        score_.ticketInspected();
    seats_.inspect(seat);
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
    if (quit_)
        quit_();
}

void Game::acknowledgeMessage() { messages_.ok(); }

// "Skončit jízdu": back to the new-ride screen with nothing of the ride left.
void Game::endRide()
{
    seats_.emptyAll();
    if (timers_)
        timers_->endRide(); // nothing goes on in the hidden coach
    ride_.end();
    walk_.reset();
    departure_.clearEnd();
    selection_.reset();
    backToNewRide();
}

// Both ways back to the new-ride screen offer a fresh departure.
void Game::backToNewRide() { departure_.offerFresh(); }

} // namespace play
