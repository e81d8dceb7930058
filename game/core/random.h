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
        state_ = after(state_);
        return lo + static_cast<int>(state_ % static_cast<std::uint32_t>(hi - lo + 1));
    }
    // The same for a range known when compiling, as drawnAt tells it.
    template <int Lo, int Hi> int between()
    {
        state_ = after(state_);
        return static_cast<int>(drawnAt<Lo, Hi>(state_));
    }

    // Where the generator stands: one made fromState(state()) draws the
    // same numbers from here on (a state is never 0).
    std::uint32_t state() const { return state_; }
    static Random fromState(std::uint32_t state) { return Random(state); }
    // The state a draw leaves behind it (xorshift32).
    static constexpr std::uint32_t after(std::uint32_t state)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // The number between(Lo, Hi) draws when it leaves `state` behind: the
    // same remainder, by a multiplication instead of a division, for draws
    // made many thousand times a ride.
    template <int Lo, int Hi> static std::int64_t drawnAt(std::uint32_t state)
    {
        static_assert(Lo < Hi);
        constexpr std::uint64_t n = static_cast<std::uint64_t>(Hi - Lo + 1);
        // The fraction state / n in 64 bits, times n, is the remainder for
        // every 32-bit state.
        constexpr std::uint64_t inverse = ~std::uint64_t {0} / n + 1;
        const std::uint64_t fraction = inverse * state;
        return Lo + static_cast<std::int64_t>((static_cast<unsigned __int128>(fraction) * n) >> 64);
    }

private:
    std::uint32_t state_;
};

} // namespace core
