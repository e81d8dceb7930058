#include "shell/game.h"

namespace shell {

Game::Game(core::Scheduler& s, const core::Clock& c, std::function<void()> quit)
    : scheduler(s), clock(c), rideClock(s, c), quit_(std::move(quit))
{
}

void Game::openSettings() { frame11Shown = true; }

void Game::closeSettings() { frame11Shown = false; }

void Game::endButton()
{
    if (command3 == "Ukončit hru")
        endProgram();
}

void Game::endProgram()
{
    if (quit_)
        quit_();
}

} // namespace shell
