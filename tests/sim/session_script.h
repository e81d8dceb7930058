#pragma once

#include <cstdint>
#include <string>

namespace sim {

// The whole session of a seed as a scenario script, up to its first broken
// invariant or until just before the player quits, followed by expect
// lines for the state the rules are in there: the score, the station, the
// duty button and every seat. Played by script mode through the real
// windows, it checks that the random player takes only the steps the
// windows take, and that both reach the same state.
std::string sessionScript(std::uint64_t seed);

} // namespace sim
