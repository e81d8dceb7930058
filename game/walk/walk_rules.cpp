// The conductor's clicks on the walk buttons and on passengers.

#include "shell/game.h"

namespace shell {

// Walking takes the duty button out of reach until the conductor stands at
// either end of the coach.
void Game::command1Click()
{
    command4Enabled = false;
    walk_.towardsFront();
}

void Game::command2Click()
{
    command4Enabled = false;
    walk_.towardsRear();
}

void Game::inspect(int seat)
{
    touchTimers();
    seats.inspect(seat);
}

} // namespace shell
