#include <gtest/gtest.h>

#include <cstdint>

#include "core/random.h"
#include "core/random_ahead.h"

namespace {

// The draws worked out ahead are the generator's own, in its order, across
// several blocks and however a loop takes them; handed back, the generator
// draws on exactly where one drawn directly stands.
TEST(RandomAhead, DrawsWhatTheGeneratorDraws)
{
    for (const std::uint32_t seed : {1U, 7U, 123456789U, 0xFFFFFFFFU}) {
        core::Random direct(seed);
        core::Random drawn(seed);
        core::RandomAhead ahead;
        for (int round = 0; round < 40; ++round) {
            ahead.takeFrom(drawn);
            // A few draws one by one, then a run taken from the block.
            for (int i = 0; i < round % 5; ++i) {
                direct.between(0, 1);
                ASSERT_EQ(ahead.draw(), direct.state()) << "seed " << seed << ", round " << round;
            }
            const auto ready = ahead.ready();
            const std::size_t take = std::min<std::size_t>(ready.size(), static_cast<std::size_t>(37 * round % 300));
            for (std::size_t i = 0; i < take; ++i) {
                direct.between(0, 1);
                ASSERT_EQ(ready[i], direct.state()) << "seed " << seed << ", round " << round << ", draw " << i;
            }
            ahead.took(take);
            ahead.handBack(drawn);
            ASSERT_EQ(drawn.state(), direct.state());
            // Now and then the generator is drawn from directly: what was
            // worked out ahead no longer holds, and is not used.
            if (round % 7 == 3) {
                drawn.between(1, 6);
                direct.between(1, 6);
            }
        }
    }
}

// A range known when compiling draws the same numbers as the same range
// given at run time, at the ends of the states too.
TEST(Random, RangeKnownWhenCompilingDrawsTheSame)
{
    core::Random a(99);
    core::Random b(99);
    for (int i = 0; i < 100000; ++i) {
        ASSERT_EQ((a.between<-10, 10>()), b.between(-10, 10));
        ASSERT_EQ((a.between<1, 1000>()), b.between(1, 1000));
        ASSERT_EQ((a.between<0, 71>()), b.between(0, 71));
    }
    for (const std::uint32_t state : {1U, 20U, 21U, 22U, 0x7FFFFFFFU, 0xFFFFFFEBU, 0xFFFFFFFEU, 0xFFFFFFFFU})
        EXPECT_EQ((core::Random::drawnAt<-10, 10>(state)), -10 + static_cast<int>(state % 21)) << state;
}

} // namespace
