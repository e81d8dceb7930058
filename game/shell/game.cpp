#include "shell/game.h"

#include <cstdio>

namespace shell {

namespace {
// Two minutes ahead, to the whole minute, as two digits each, so a ride
// started at once boards before it departs.
void defaultDeparture(const core::Clock& clock, std::string& hour, std::string& minute)
{
    const long long m = (clock.timeOfDay() / 60000 + 2) % 1440;
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02lld", m / 60);
    hour = buf;
    std::snprintf(buf, sizeof buf, "%02lld", m % 60);
    minute = buf;
}
} // namespace

Game::Game(core::Scheduler& s, const core::Clock& c, std::function<void()> quit, unsigned seed)
    : scheduler(s),
      clock(c),
      chyba(s),
      quit_(std::move(quit)),
      random_(seed),
      walk_(s,
            [this] {
                // At either end of the coach the conductor can report, while
                // the train stands at a station.
                if (label30Shown)
                    command4Enabled = true;
            }),
      rideClock_(s, c, [this] { clockTick(); }),
      timeout_(s, 15000, [this] { departureTimeout(); })
{
    freshDeparture();
    for (int i = 0; i < passengers::kStages; ++i)
        countTexts[static_cast<std::size_t>(i)] = std::to_string(lastValidCounts_[static_cast<std::size_t>(i)]);
}

Game::~Game() = default;

// The departure offered is two minutes ahead of the clock whenever the
// new-ride screen comes up, so a ride started at once is never late.
void Game::freshDeparture()
{
    defaultDeparture(clock, hodina_, minuta_);
    departureEdited_ = false;
}

void Game::typeHour(const std::string& text)
{
    hodina_ = text;
    departureEdited_ = true;
}

void Game::typeMinute(const std::string& text)
{
    minuta_ = text;
    departureEdited_ = true;
}

// Each second: the offered departure keeps two minutes ahead of the clock
// until the player types one, then the station events.
void Game::clockTick()
{
    if (frame6Shown && !departureEdited_)
        defaultDeparture(clock, hodina_, minuta_);
    stationEvents();
}

void Game::openSettings() { frame11Shown = true; }

void Game::endButton()
{
    // One click either ends the program or ends the ride, never both.
    if (command3 == kEndGame)
        endProgram();
    else if (command3 == kEndRide)
        rideReset();
}

void Game::endProgram()
{
    if (quit_)
        quit_();
}

// "Skončit jízdu": back to the new-ride screen with nothing of the ride left.
void Game::rideReset()
{
    seats.emptyAll();
    if (timers_)
        timers_->endRide(); // nothing goes on in the hidden coach
    ride_ = {};
    timeout_.stop(); // a ride that is over earns no more penalties
    lampsShown = false;
    walk_.reset();
    label30.clear();
    hodina2 = "00";
    minuta2 = "00";
    selection.reset();
    backToNewRideScreen();
}

// What both ways back to the new-ride screen do: the end button ends the
// game again, the conductor's buttons and the tabs are out of reach, no
// order stands.
void Game::backToNewRideScreen()
{
    hraShown = false;
    frame6Shown = true;
    command3 = kEndGame;
    walkEnabled = false;
    command4Enabled = false;
    label2.clear();
    tabsEnabled = false;
    freshDeparture();
}

} // namespace shell
