#include <gtest/gtest.h>
#include "platform/Random.h"

TEST(PlatformRand, MatchesTheOriginalRuntimeSequence)
{
    plat::SRand(1);
    EXPECT_EQ(plat::Rand(), 41);
    EXPECT_EQ(plat::Rand(), 18467);
    EXPECT_EQ(plat::Rand(), 6334);
}

TEST(PlatformRand, StaysWithinFifteenBits)
{
    plat::SRand(12345);
    for (int i = 0; i < 10000; ++i) {
        int r = plat::Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, plat::kRandMax);
    }
}
