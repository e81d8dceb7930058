// The settings screen and the passenger machinery's part in a ride.

#include "core/text.h"
#include "shell/game.h"

namespace shell {

passengers::Timers& Game::touchTimers()
{
    if (!timers_) {
        passengers::Timers::Hooks hooks;
        hooks.boardingEnded = [this] { boardingEnded(); };
        hooks.settingsCount = [this](int stage) { return lastValidCounts_[static_cast<std::size_t>(stage)]; };
        timers_ = std::make_unique<passengers::Timers>(scheduler, random_, seats, std::move(hooks));
    }
    return *timers_;
}

void Game::closeTimersWindow()
{
    timersWindowShown_ = false;
    timers_.reset();
}

void Game::chooseMaxPassengers(int option)
{
    static const int values[] = {10, 20, 30, 40, 50, 60, 72};
    if (option < 11 || option > 17)
        return;
    maxPassengersOption = option;
    touchTimers().pocet = values[option - 11];
}

// A count box takes whole numbers 0 .. 999; an empty box keeps the last
// count it held for the rotation.
void Game::setCountText(int stage, const std::string& text)
{
    countTexts.at(static_cast<std::size_t>(stage)) = text;
    const auto n = core::toNumber(text);
    if (n && *n >= 0 && *n <= 999 && text.size() <= 3)
        lastValidCounts_[static_cast<std::size_t>(stage)] = static_cast<int>(*n);
}

void Game::settingsOk()
{
    for (int i = 0; i < passengers::kStages; ++i) {
        const std::string& text = countTexts[static_cast<std::size_t>(i)];
        const auto n = core::toNumber(text);
        if (!n || *n < 0 || *n > 999) {
            chyba.show(std::string("Vyplňte počet dokladů „") + passengers::kindNames()[static_cast<std::size_t>(i / 2)] +
                           "“ ve sloupci " + (i % 2 ? "Špatných" : "Správných") +
                           ": celé číslo od 0 do 999.",
                       false);
            return;
        }
    }
    frame11Shown = false;
    touchTimers().copySettings(lastValidCounts_);
}

void Game::settingsBackgroundClick()
{
    touchTimers().setLive(true);
    timersWindowShown_ = true;
}

// The end of boarding is the dispatcher's order. After the first station it
// also starts the departure time-out, so the train leaves without a
// conductor who does not report; at the first station the ride clock starts
// it at the departure time, so the train never leaves early on its own.
void Game::boardingEnded()
{
    label2 = kDepart;
    if (ride_.running && ride_.departures > 0)
        timeout_.start();
}

} // namespace shell
