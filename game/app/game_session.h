#pragma once

#include <memory>

#include "app/program.h"

namespace app {

// The game's rules, its ride journal, its windows, its sounds and what
// script mode sees of them, wired together for one run of the program.
std::unique_ptr<Session> makeGameSession(const SessionSetup& setup);

} // namespace app
