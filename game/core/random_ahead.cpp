#include "core/random_ahead.h"

namespace core {

namespace {

// A draw only shifts and mixes the bits of the state, so where the state
// stands a run's length later is the mix of where each of its bits alone
// would stand: looked up a byte at a time.
using Jump = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr Jump makeJump(std::size_t steps)
{
    std::array<std::uint32_t, 32> bit {};
    for (int i = 0; i < 32; ++i) {
        std::uint32_t s = std::uint32_t {1} << i;
        for (std::size_t k = 0; k < steps; ++k)
            s = Random::after(s);
        bit[static_cast<std::size_t>(i)] = s;
    }
    Jump jump {};
    for (std::size_t byte = 0; byte < 4; ++byte) {
        for (std::uint32_t v = 0; v < 256; ++v) {
            std::uint32_t s = 0;
            for (std::size_t b = 0; b < 8; ++b)
                s ^= (v >> b & 1U) != 0 ? bit[8 * byte + b] : 0;
            jump[byte][v] = s;
        }
    }
    return jump;
}

constexpr Jump kRunJump = makeJump(RandomAhead::kRunLength);

std::uint32_t afterRun(std::uint32_t s)
{
    return kRunJump[0][s & 0xFFU] ^ kRunJump[1][s >> 8 & 0xFFU] ^ kRunJump[2][s >> 16 & 0xFFU] ^ kRunJump[3][s >> 24];
}

} // namespace

// Run r works out the draws r * kRunLength + 1 ... (r + 1) * kRunLength from
// here, each draw of every run in one step, so the runs go side by side (in
// the processor's wide registers).
void RandomAhead::workOutBlock()
{
    std::array<std::uint32_t, kRuns> run {};
    run[0] = state_;
    for (std::size_t r = 1; r < kRuns; ++r)
        run[r] = afterRun(run[r - 1]);
    for (std::size_t k = 0; k < kRunLength; ++k) {
        for (std::size_t r = 0; r < kRuns; ++r)
            run[r] = Random::after(run[r]);
        steps_[k] = run;
    }
    next_ = 0;
}

} // namespace core
