#pragma once

#include <cstdint>
#include <vector>

namespace sim {

// The random player's dice: splitmix64, the same numbers from the same seed
// on every machine and every standard library, so a seed replays exactly.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) { }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    long long between(long long lo, long long hi)
    {
        return lo + static_cast<long long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // True in percent cases out of a hundred.
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename T> const T& pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<long long>(items.size()) - 1))];
    }

private:
    std::uint64_t state_;
};

} // namespace sim
