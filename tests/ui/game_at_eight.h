#pragma once

#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"
#include "windows/main/main_window.h"

// The game and its main window at 8:00 on virtual time: what most window
// tests start from, each showing it as it needs.
struct GameAtEight {
    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, 8LL * 3600 * 1000};
    play::Game game {scheduler, clock, [] {}};
    shell::MainWindow form {game};
};
