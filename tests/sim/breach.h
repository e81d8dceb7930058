#pragma once

#include <string>

namespace sim {

// A broken invariant: its name and what was seen.
struct Breach {
    std::string invariant;
    std::string detail;
};

} // namespace sim
