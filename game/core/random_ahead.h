#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/random.h"

namespace core {

// The next draws of a Random, worked out ahead in blocks, for a generator
// drawn from many thousand times a ride. One draw after another waits for
// the one before it; a block is worked out in several runs side by side,
// each starting where the one before it will end (a jump that costs a few
// look-ups), so a draw costs a fraction of its own time. The draws are the
// generator's own, in its order: handed back, the generator stands where
// every draw taken from here has left it.
class RandomAhead {
public:
    // Takes the draws on from `random`. Whatever was drawn from it since
    // the last handBack throws the block away.
    void takeFrom(const Random& random)
    {
        if (random.state() != state_) {
            state_ = random.state();
            next_ = kBlock;
        }
    }
    // The generator's state after each of its next draws, at least one: a
    // loop takes what it needs of them, then says how many it took.
    class Draws {
    public:
        std::size_t size() const { return size_; }
        std::uint32_t operator[](std::size_t i) const { return first_[i * kRuns]; }

    private:
        friend class RandomAhead;
        Draws(const std::uint32_t* first, std::size_t size) : first_(first), size_(size) { }
        const std::uint32_t* first_;
        std::size_t size_;
    };
    Draws ready()
    {
        if (next_ == kBlock)
            workOutBlock();
        const std::size_t step = next_ % kRunLength;
        return Draws(&steps_[step][next_ / kRunLength], kRunLength - step);
    }
    void took(std::size_t n)
    {
        if (n == 0)
            return;
        next_ += n;
        state_ = steps_[(next_ - 1) % kRunLength][(next_ - 1) / kRunLength];
    }
    // The generator's state after its next draw.
    std::uint32_t draw()
    {
        const std::uint32_t drawn = ready()[0];
        took(1);
        return drawn;
    }
    // The generator as the draws taken have left it.
    void handBack(Random& random) const { random = Random::fromState(state_); }

    // Runs side by side, and the draws each works out in a block.
    static constexpr std::size_t kRuns = 8;
    static constexpr std::size_t kRunLength = 64;
    static constexpr std::size_t kBlock = kRuns * kRunLength;

private:
    void workOutBlock();

    // The block's draws, a step of every run side by side: run r's draw k
    // stands at steps_[k][r], and is the block's draw r * kRunLength + k.
    std::array<std::array<std::uint32_t, kRuns>, kRunLength> steps_ {};
    std::size_t next_ = kBlock;
    std::uint32_t state_ = 0;
};

} // namespace core
