#pragma once

#include <cstdint>

namespace core {

// A small seeded generator: the same seed gives the same numbers on every
// machine, so scripts repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 1) { }

    // A whole number from lo to hi, both included.
    int between(int lo, int hi)
    {
        // xorshift32
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return lo + static_cast<int>(state_ % static_cast<std::uint32_t>(hi - lo + 1));
    }

private:
    std::uint32_t state_;
};

} // namespace core
