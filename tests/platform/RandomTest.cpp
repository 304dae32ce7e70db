/*
 * Pins the generator's first outputs for a known seed, its range, the strict reading of a seed
 * from text and the start seed taken from the environment. SRand sets state that later Rand calls
 * share, so each test of the sequence seeds first.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "platform/Random.h"

TEST(PlatformRand, StepsItsStateByTheLinearCongruentialFormula)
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

TEST(PlatformRand, ReadsASeedOnlyFromTheDigitsOfA32BitNumber)
{
    struct Case {
        const char* text;
        bool read;
        uint32_t seed;
    };
    const Case cases[] = {
        {"0", true, 0},           {"1999", true, 1999},     {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"99999999999999999999", false, 0},
        {"-1", false, 0},         {"+5", false, 0},         {" 5", false, 0},
        {"5x", false, 0},         {"", false, 0},           {nullptr, false, 0},
    };
    for (const Case& c : cases) {
        // The 12345 put in beforehand shows that a refused text leaves the caller's seed alone:
        // "4294967296" is one past the 32-bit maximum, so the call returns false and 12345 stays.
        uint32_t seed = 12345;
        EXPECT_EQ(plat::ParseSeed(c.text, seed), c.read) << (c.text ? c.text : "(none)");
        EXPECT_EQ(seed, c.read ? c.seed : 12345u) << (c.text ? c.text : "(none)");
    }
}

// The tests' programs set PXL_SEED: a new career and the program's start
// draw from it, not from the clock.
TEST(PlatformRand, TheEnvironmentsSeedStartsTheGenerator)
{
    const char* before = std::getenv("PXL_SEED");
    // Copied now, because setenv can invalidate the text getenv pointed to.
    const std::string kept = before ? before : "";
    setenv("PXL_SEED", "4000000000", 1);
    EXPECT_EQ(plat::StartSeed(), 4000000000u);
    if (before)
        setenv("PXL_SEED", kept.c_str(), 1);
    else
        unsetenv("PXL_SEED");
}
