/*
 * Checks a rating made of fifteen components, each holding a running mean and a sample count. The
 * cases feed samples or set means directly, then read the weighted component scores and their
 * total, 100 when each mean is 255.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "manager/database/ClubRating.h"

TEST(ClubRating, ResetScoresZeroWithComponentTenPrimed)
{
    CClubRating r;
    r.AddSample(0, 200);
    r.Reset();
    EXPECT_EQ(r.values[10], 1);
    EXPECT_EQ(r.counts[10], 1);
    EXPECT_EQ(r.values[0], 0);
    EXPECT_EQ(r.counts[0], 0);
    // The primed mean of 1 adds nothing: 1 * 1 / 255 truncates to 0.
    EXPECT_EQ(r.GetScore(), 0);
}

TEST(ClubRating, SamplesAverageRunningMean)
{
    CClubRating r;
    r.AddSample(0, 255);
    EXPECT_EQ(r.values[0], 255);
    EXPECT_EQ(r.GetComponentScore(0), 27);
    r.AddSample(3, 100);
    r.AddSample(3, 200);
    EXPECT_EQ(r.values[3], 150);
    r.AddSample(3, 0); // (150 * 2 + 0) / 3
    EXPECT_EQ(r.values[3], 100);
    EXPECT_EQ(r.counts[3], 3);
}

TEST(ClubRating, CountRestartsAfter255Samples)
{
    CClubRating r;
    for (int i = 0; i < 255; ++i)
        r.AddSample(5, 200);
    EXPECT_EQ(r.counts[5], 255);
    // A full count makes the next sample replace the mean, so 40 stands alone instead of being
    // averaged with 200.
    r.AddSample(5, 40);
    EXPECT_EQ(r.counts[5], 1);
    EXPECT_EQ(r.values[5], 40);
}

TEST(ClubRating, ComponentScoresFollowTheirWeights)
{
    const int weights[15] = {27, 12, 8, 6, 1, 7, 1, 6, 2, 5, 1, 12, 2, 2, 8};
    CClubRating r;
    for (int c = 0; c < 15; ++c) {
        r.values[c] = 255;
        EXPECT_EQ(r.GetComponentScore(c), weights[c]) << c;
    }
    EXPECT_EQ(r.GetScore(), 100);
    r.values[0] = 254; // 254 * 27 / 255 = 26: the division truncates
    EXPECT_EQ(r.GetComponentScore(0), 26);
    // The total adds the truncated parts: 26 plus the other weights, 73.
    EXPECT_EQ(r.GetScore(), 99);
}

TEST(ClubRating, IndexesOutsideTheComponentsAreIgnored)
{
    CClubRating r;
    CClubRating before = r;
    r.AddSample(-1, 255);
    r.AddSample(15, 255);
    EXPECT_EQ(0, memcmp(&r, &before, sizeof r));
    EXPECT_EQ(r.GetComponentScore(15), 0);
    EXPECT_EQ(r.GetComponentScore(-1), 0);
}
