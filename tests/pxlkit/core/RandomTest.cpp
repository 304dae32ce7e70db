/*
 * Holds the seeded generator to its fixed sequence and checks that its state is separate from
 * plat::Rand's.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "pxlkit/core/Random.h"

TEST(LibraryRandom, FollowsTheRuntimeSequenceForASeed)
{
    SetRandomSeed(0);
    EXPECT_EQ(Random(), 38);
    EXPECT_EQ(Random(), 7719);
    EXPECT_EQ(Random(), 21238);
    SetRandomSeed(1);
    EXPECT_EQ(Random(), 41);
    // This is the current state, not the seed given: 1 * 214013 + 2531011 = 2745024, whose bits
    // from 16 up give 41.
    EXPECT_EQ(RandomSeed(), 2745024);
}

TEST(LibraryRandom, KeepsAStateApartFromThePlatformGenerator)
{
    plat::SRand(1);
    SetRandomSeed(1);
    EXPECT_EQ(Random(), 41);
    EXPECT_EQ(Random(), 18467);
    EXPECT_EQ(plat::Rand(), 41);   // untouched by the two draws above
    EXPECT_EQ(Random(), 6334);
    EXPECT_EQ(plat::Rand(), 18467);
}
