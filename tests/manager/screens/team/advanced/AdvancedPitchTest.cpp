// The zone geometry, the blend of zones around a ball point and the
// simulated plays' ball path, without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "manager/screens/team/advanced/AdvancedPitch.h"
#include "manager/screens/team/advanced/TacticalSimulation.h"

namespace {

TEST(AdvancedPitchZones, APointBelongsToTheLastZoneHoldingItAndOutsideEveryZoneToZone0)
{
    struct Case {
        int x, y;
        uint32_t zone;
    };
    const Case cases[] = {
        {317, 10, 0},  // between zones 2 (to 316) and 3 (from 318)
        {316, 10, 2},  {318, 10, 3},
        {105, 10, 1},  // on the border of 0 and 1: the later zone
        {106, 10, 1},  {104, 10, 0},
        {424, 10, 3},  {425, 10, 0},  // right of the outer rows
        {421, 100, 9}, {422, 100, 0}, // right of the middle rows
        {100, 255, 16}, {100, 256, 0}, // below the last row
        {129, 96, 5}, {130, 96, 6}, // zones 5 and 6 share x 130
        {214, 157, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneOfPoint(CPunto(c.x, c.y)), c.zone) << c.x << "," << c.y;
}

TEST(AdvancedPitchZones, EveryNeighbourListsTheZoneBack)
{
    for (uint32_t z = 0; z < kPitchZones; ++z)
        for (uint8_t k : ZoneNeighbours[z]) {
            if (k == kNoNeighbour)
                continue;
            ASSERT_LT(k, kPitchZones);
            EXPECT_NE(std::find(std::begin(ZoneNeighbours[k]), std::end(ZoneNeighbours[k]), z),
                      std::end(ZoneNeighbours[k]))
                << z << " lists " << static_cast<int>(k);
        }
}

TEST(AdvancedPitchZones, ALabelGoesOverItsMarkerOrUnderItNearTheTop)
{
    EXPECT_EQ(LabelTop(10), 2);
    EXPECT_EQ(LabelTop(9), 33);
    EXPECT_EQ(LabelTop(0), 24);
    EXPECT_EQ(LabelTop(200), 192);
}

float WeightOf(const CZoneBlend& b, uint32_t zone)
{
    for (int i = 0; i < b.count; ++i)
        if (b.zones[i] == zone)
            return b.weights[i];
    return 0.0f;
}

TEST(AdvancedPitchBlend, TheCentreIsItsZoneAloneAndTheBorderHalfwayToTheNeighbour)
{
    // Zone 5: 52,66 77 x 60, centre (90, 96); zone 6's centre (169, 96).
    const CZoneBlend centre = BlendZones(5, CPunto(90, 96));
    EXPECT_FLOAT_EQ(WeightOf(centre, 5), 1.0f);
    for (int i = 1; i < centre.count; ++i)
        EXPECT_FLOAT_EQ(centre.weights[i], 0.0f);

    const CZoneBlend border = BlendZones(5, CPunto(128, 96));
    EXPECT_EQ(border.count, 2);
    EXPECT_FLOAT_EQ(WeightOf(border, 5), 0.5f);
    EXPECT_FLOAT_EQ(WeightOf(border, 6), 0.5f);

    // Down and right of the centre: zone 6 beside it and zones 11 and 12
    // below. ax = 1 - 0.5 x 19/38 and ay = 1 - 0.5 x 15/30; zone 6 weighs
    // ay (1 - ax); each zone below (1 - ay) times its own nearness across,
    // 1 - 0.5 x |its centre x - 109| / its half width.
    const CZoneBlend corner = BlendZones(5, CPunto(109, 111));
    EXPECT_EQ(corner.count, 4);
    const float w6 = 0.75f * 0.25f, w11 = 0.25f * 0.75f, w12 = 0.25f * (1.0f - 0.5f * 60.0f / 39.0f);
    EXPECT_FLOAT_EQ(WeightOf(corner, 6), w6);
    EXPECT_FLOAT_EQ(WeightOf(corner, 11), w11);
    EXPECT_FLOAT_EQ(WeightOf(corner, 12), w12);
    EXPECT_NEAR(WeightOf(corner, 5), 1.0f - w6 - w11 - w12, 1e-6);
    EXPECT_FLOAT_EQ(WeightOf(corner, 10), 0.0f); // far across: not blended

    // Right of every zone: zone 0 alone, far from all its neighbours.
    const CZoneBlend off = BlendZones(ZoneOfPoint(CPunto(428, 128)), CPunto(428, 128));
    EXPECT_EQ(off.zones[0], 0u);
    EXPECT_FLOAT_EQ(off.weights[0], 1.0f);
}

TEST(AdvancedPitchSimulation, TheSetPlayLandsOnItsSecondPointAndEndsShortOfItsLast)
{
    ASSERT_STREQ(SimulationPlays[4].name, "Set play");
    CSimulationPath path(4);
    EXPECT_EQ(CPunto(path.x, path.y), CPunto(425, 0));
    for (int tick = 1; tick <= 19; ++tick)
        ASSERT_TRUE(path.Step()) << tick;
    EXPECT_EQ(path.step, 76);
    ASSERT_TRUE(path.Step());
    EXPECT_EQ(CPunto(path.x, path.y), CPunto(350, 80));
    EXPECT_EQ(path.point, 1u);
    for (int tick = 1; tick <= 13; ++tick)
        ASSERT_TRUE(path.Step()) << tick;
    EXPECT_EQ(path.step, 78);
    EXPECT_EQ(CPunto(path.x, path.y), CPunto(428, 99));
    EXPECT_FALSE(path.Step());
    EXPECT_EQ(CPunto(path.x, path.y), CPunto(428, 99));
    EXPECT_FALSE(path.Step());
}

TEST(AdvancedPitchSimulation, EveryPlayRunsToItsEndNearTheRightOfThePitch)
{
    const uint32_t counts[kSimulationPlays] = {10, 11, 6, 4, 3, 9, 16};
    for (uint32_t play = 0; play < kSimulationPlays; ++play) {
        const CSimulationPlay& p = SimulationPlays[play];
        EXPECT_EQ(p.count, counts[play]) << p.name;
        EXPECT_EQ(p.points[p.count - 1].x, 430) << p.name;
        CSimulationPath path(play);
        int ticks = 0;
        while (path.Step() && ticks < 1000)
            ++ticks;
        EXPECT_LT(ticks, 1000) << p.name;
        EXPECT_EQ(path.point, p.count - 2) << p.name;
        const CSimulationPoint& last = p.points[p.count - 1];
        EXPECT_LE(std::abs(last.x - path.x) + std::abs(last.y - path.y), 2 * 2 * p.points[p.count - 2].speed + 2)
            << p.name;
    }
}

} // namespace
