/*
 * Checks rt::Random, a linear congruential generator. Each call sets the seed to seed·134775813 +
 * 1 modulo 2^32 and returns the new seed divided by 2^32, so results lie in [0, 1) and zero is
 * reachable.
 */
#include "runtime/Random.h"

#include <gtest/gtest.h>

TEST(Random, LinearCongruentialSequence)
{
    rt::SetRandSeed(0);
    EXPECT_DOUBLE_EQ(rt::Random(), 1.0 / 4294967296.0);  // seed 1
    EXPECT_EQ(rt::RandSeed(), 1u);
    EXPECT_DOUBLE_EQ(rt::Random(), 134775814.0 / 4294967296.0);
    EXPECT_EQ(rt::RandSeed(), 134775814u);
}

TEST(Random, WrapsModulo2To32AndCanReturnZero)
{
    // seed * 134775813 + 1 == 0 (mod 2^32) for this seed.
    const std::uint32_t inverse = 3645876429u;  // 134775813^-1 mod 2^32
    rt::SetRandSeed(static_cast<std::uint32_t>(0xFFFFFFFFu * inverse));
    EXPECT_EQ(rt::Random(), 0.0);
}

TEST(Random, DrawsStayInUnitInterval)
{
    rt::SetRandSeed(12345);
    for (int i = 0; i < 10000; ++i) {
        const double u = rt::Random();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}
