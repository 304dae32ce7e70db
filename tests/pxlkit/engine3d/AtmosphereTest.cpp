/*
 * Tests the rain and snow effect, which divides a region into a tree of boxes with a particle
 * system in each leaf. Make builds an effect with fixed settings, ViewFrom moves the visible
 * half-space, and a recorder collects the draw calls so that leaves, particles and indices can be
 * counted. The cases cover splitting, sharing of particles, culling, refused settings and copying.
 */
#include "pxlkit/engine3d/Atmosphere.h"
#include "WeatherFixture.h"

namespace {

using Atmosphere = WeatherTest;

const C3DBox kRegion(0, 0, 0, 80, 40, 16);

// Over kRegion, or over the caller's region when given.
bool Make(CPxl3DEfectoAtmosferico& e, unsigned long count, int levels, C3DBox* region = nullptr, bool snow = false,
          float period = 1000.0f) {
    // Create changes the box it is given, so it gets a local copy unless a test passes its own
    // region to look at the result.
    C3DBox own = kRegion;
    return e.Create(count, region ? *region : own, 3.0f, 0.5f, 0xFFFFFF, 0.25f, 0.5f, levels, snow, 0.2f, period);
}

void ExpectBox(const C3DBox& b, float x0, float y0, float z0, float x1, float y1, float z1) {
    EXPECT_EQ(b, C3DBox(x0, y0, z0, x1, y1, z1));
}

TEST_F(Atmosphere, LevelZeroIsOneParticleSystemOverTheWholeRegion) {
    CPxl3DEfectoAtmosferico rain;
    ASSERT_TRUE(Make(rain, 500, 0));
    EXPECT_EQ(rain.LeafCount(), 1u);
    EXPECT_EQ(rain.ChildCount(), 0u);
    ASSERT_NE(rain.Particles(), nullptr);
    EXPECT_EQ(rain.Particles()->Count(), 500u);
    // Without a split the particle system receives the box unchanged.
    EXPECT_EQ(rain.Particles()->Region(), kRegion);
    // The root is never tested: it draws even where nothing can be seen.
    ViewFrom(1000);
    EXPECT_TRUE(rain.Dibuja(&recorder, CPxl3DEfectoAtmosferico::kTodas));
    EXPECT_EQ(recorder.indexed.size(), 1u);
}

TEST_F(Atmosphere, LevelTwoSplitsIntoFourColumnsOfFourSlabsAndLeavesTheLastQuarterInTheRegion) {
    CPxl3DEfectoAtmosferico rain;
    C3DBox region = kRegion;
    ASSERT_TRUE(Make(rain, 1600, 2, &region) && rain.Creado());
    EXPECT_EQ(rain.LeafCount(), 16u);
    // The caller's box doubles as working storage and ends as the last column, so it must not be
    // used as the full region afterwards.
    ExpectBox(region, 40, 0, 0, 80, 20, 16);
    // Columns in child order, as x0, y0, x1, y1: the high-y pair comes first, and x grows within
    // each pair.
    const float columns[4][4] = {{0, 20, 40, 40}, {40, 20, 80, 40}, {0, 0, 40, 20}, {40, 0, 80, 20}};
    const float slabs[5] = {0, 4, 8, 12, 16};
    ASSERT_EQ(rain.ChildCount(), 4u);
    for (int c = 0; c < 4; ++c) {
        const CPxl3DEfectoAtmosferico& column = rain.Child(c);
        const float* q = columns[c];
        ExpectBox(column.Region(), q[0], q[1], 0, q[2], q[3], 16);
        EXPECT_EQ(column.LeafCount(), 4u);
        ASSERT_EQ(column.ChildCount(), 4u);
        for (int s = 0; s < 4; ++s) {
            const CPxl3DSistemaParticulas* leaf = column.Child(s).Particles();
            ASSERT_NE(leaf, nullptr);
            // The count is divided by four at each level: 1600, 400, 100.
            EXPECT_EQ(leaf->Count(), 100u);
            ExpectBox(leaf->Region(), q[0], q[1], slabs[s], q[2], q[3], slabs[s + 1]);
        }
    }
}

TEST_F(Atmosphere, DrawingSharesNAmongTheLeavesAndDrawsOnlyVisibleOnes) {
    CPxl3DEfectoAtmosferico rain;
    ASSERT_TRUE(Make(rain, 1600, 2));
    const struct {
        float from;  // only x >= from is seen
        size_t leaves;
    } cases[] = {{-1000, 16}, {40.5f, 8}, {1000, 0}};
    // The limit 40.5 lies just beyond x = 40, where the left columns end, so only the two right
    // columns with four leaves each remain.
    for (const auto& c : cases) {
        ViewFrom(c.from);
        recorder.Clear();
        EXPECT_TRUE(rain.Dibuja(&recorder, 800));
        ASSERT_EQ(recorder.indexed.size(), c.leaves) << c.from;
        for (const auto& d : recorder.indexed) {
            EXPECT_EQ(d.primitive, 4);
            // 800 shared among 16 leaves is 50 each, at two indices per particle. The share does
            // not grow when other leaves are hidden, so fewer particles are drawn in total.
            EXPECT_EQ(d.indexCount, 100);  // 50 particles
            EXPECT_EQ(d.texture, 0u);
        }
    }
    recorder.Clear();
    ViewFrom(-1000);
    EXPECT_TRUE(rain.Dibuja(&recorder, CPxl3DEfectoAtmosferico::kTodas));
    ASSERT_EQ(recorder.indexed.size(), 16u);
    // With kTodas a leaf draws its full 100 particles.
    EXPECT_EQ(recorder.indexed[0].indexCount, 200);
}

TEST_F(Atmosphere, ARegionBehindEveryPlaneDrawsNothingAndKeepsItsParticlesThroughSteps) {
    CPxl3DEfectoAtmosferico snow;
    ASSERT_TRUE(Make(snow, 400, 1, nullptr, true));
    std::vector<std::vector<VertParticula>> before;
    // Vertex contents are saved per leaf before the first step, to be compared byte for byte
    // later.
    for (int s = 0; s < 4; ++s) before.push_back(Read<VertParticula>(snow.Child(s).Particles()->VertexBuffer()));
    ViewFrom(1000);
    // Stepping succeeds although the hidden leaves are skipped; their particles stay frozen until
    // they come into view.
    EXPECT_TRUE(snow.Paso(500, &recorder));
    EXPECT_TRUE(snow.Dibuja(&recorder, CPxl3DEfectoAtmosferico::kTodas));
    EXPECT_TRUE(recorder.indexed.empty());
    for (int s = 0; s < 4; ++s) {
        const auto after = Read<VertParticula>(snow.Child(s).Particles()->VertexBuffer());
        EXPECT_EQ(0, std::memcmp(after.data(), before[s].data(), after.size() * sizeof(VertParticula)));
    }
    // Seen again, they move.
    ViewFrom(-1000);
    EXPECT_TRUE(snow.Paso(500, &recorder));
    const auto moved = Read<VertParticula>(snow.Child(0).Particles()->VertexBuffer());
    EXPECT_NE(0, std::memcmp(moved.data(), before[0].data(), moved.size() * sizeof(VertParticula)));
}

TEST_F(Atmosphere, CreateRefusesNegativeLevelsAndLeavesAParticleSystemWouldRefuse) {
    const struct {
        unsigned long count;
        int levels;
        bool snow;
        float period;
        bool made;
    } cases[] = {{100, -1, false, 1000, false}, {4 * 32768, 1, false, 1000, false},
                 {4 * 32767 + 3, 1, false, 1000, true}, {100, 1, true, 0, false}, {100, 1, false, 0, true}};
    for (const auto& c : cases) {
        CPxl3DEfectoAtmosferico e;
        EXPECT_EQ(Make(e, c.count, c.levels, nullptr, c.snow, c.period), c.made) << c.count << " " << c.levels;
        EXPECT_EQ(e.Creado(), c.made);
        // When a leaf fails, the children already made are dropped too, so a failed effect has
        // none.
        EXPECT_EQ(e.ChildCount(), c.made ? 4u : 0u);
    }
    CPxl3DEfectoAtmosferico none;
    // An effect that was not created reports failure from both calls and does nothing else that
    // the test relies on.
    EXPECT_FALSE(none.Paso(10, &recorder));
    EXPECT_FALSE(none.Dibuja(&recorder, 100));
}

TEST_F(Atmosphere, ACopyOwnsItsTree) {
    // On the heap, so that it can be destroyed while the copy lives on.
    auto* original = new CPxl3DEfectoAtmosferico;
    ASSERT_TRUE(Make(*original, 400, 1));
    CPxl3DEfectoAtmosferico copy(*original);
    // Handles are collected up front because the original can't be asked for them after its
    // deletion.
    std::vector<TVertexBufferHandle> buffers;
    for (int s = 0; s < 4; ++s) {
        buffers.push_back(original->Child(s).Particles()->VertexBuffer());
        buffers.push_back(copy.Child(s).Particles()->VertexBuffer());
    }
    // Four leaves in each tree, with no buffer shared between them; deleting the original must
    // release exactly its own four.
    EXPECT_EQ(LiveBuffers(device, buffers), 8);
    delete original;
    EXPECT_EQ(LiveBuffers(device, buffers), 4);
    EXPECT_TRUE(copy.Paso(100, &recorder));
    EXPECT_TRUE(copy.Dibuja(&recorder, CPxl3DEfectoAtmosferico::kTodas));
    EXPECT_EQ(recorder.indexed.size(), 4u);
}

} // namespace
