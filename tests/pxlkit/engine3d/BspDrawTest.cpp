/*
 * Checks what a map model sends to the device when drawn, and how it answers point and sphere
 * queries. The fixture's recorder stands between model and device: ViewFrom sets view planes that
 * let a range of x through, Draw runs, and the recorded draws and preloads are compared. A texture
 * is preloaded after it has once been selected, so the tests that count preloads draw first with
 * everything in view and clear the recorder before the draw they measure.
 */
#include <gtest/gtest.h>

#include <set>

#include "BspFixture.h"
#include "pxlkit/engine3d/Texture3D.h"

namespace {

using world::bsp::Leaf;
using world::bsp::MapLayout;

TEST_F(BspTest, AFrameDrawsTheVisibleGroupsMaterialByMaterialPreloadingOneAhead) {
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(world::bsp::kSampleMap, false));
    // Only the leaves reaching x >= 12: 1 and 2 (grass, lines, stand) and 5
    // (grass, lines, stand).
    ViewFrom(-100);
    m.Draw();  // textures preload once they have been selected
    ViewFrom(12);
    recorder.Clear();
    m.Draw();
    std::vector<int> order;  // the material of each draw
    for (const auto& d : recorder.indexed) {
        int material = -1;
        // The recorder knows buffers, not materials. A material has one buffer of its own, so the
        // buffer tells the material; -1 stays when none matches.
        for (int i = 0; i < m.NumeroMateriales(); ++i)
            if (m.Material(i).vertexBuffer == d.buffer) material = i;
        ASSERT_GE(material, 0);
        // Repeats in a row collapse into one entry. Coming back to a material later would add it
        // again, as in 0, 1, 0, and fail the comparison below.
        if (order.empty() || order.back() != material) order.push_back(material);
        EXPECT_EQ(d.transparency, m.Material(material).transparent);
        EXPECT_EQ(d.texture, m.Material(material).texture->Handle());
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Grass in the three leaves, lines in leaves 1 and 5, stands in all three.
    EXPECT_EQ(recorder.indexed.size(), 8u);
    EXPECT_EQ(recorder.indexed[0].indexCount, 36);  // six squares of grass in leaf 1
    // The start counts vertices, not indices: the six squares of leaf 1 put 6 x 4 = 24 vertices
    // ahead of the next group in the shared buffer.
    EXPECT_EQ(recorder.indexed[1].start, 24);
    // Preloads: the first material, then each next one before the current draws.
    std::vector<TSurfHandle> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(m.Material(i).texture->Handle());
    EXPECT_EQ(recorder.preloads, expected);
}

TEST_F(BspTest, AMaterialOutsideTheViewIsNeitherSelectedNorPreloaded) {
    MapLayout map;
    map.planes = {{1, 0, 0, 0, 0}};
    map.leaves = {[] {
                      Leaf l;
                      l.Quad("cesped.bmp", false, {{0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {0, 0, 0}}, 0, 1, 1);
                      return l;
                  }(),
                  [] {
                      Leaf l;
                      l.Quad("grada.bmp", false, {{-4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {-4, 0, 0}}, 0, 1, 1);
                      return l;
                  }()};
    // A child that is a leaf is written as the complement of its number. Number 0 is the empty
    // leaf, so ~1 means map.leaves[0].
    map.nodes = {{{0}, {~1, ~2}, C3DBox(-4, 0, 0, 4, 4, 0)}};
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false));
    ViewFrom(-100);
    // Selects both textures once; without this draw the cases below would have nothing to preload.
    m.Draw();
    const struct {
        float limit;
        size_t draws, preloads;
    } cases[] = {{1, 1, 1}, {-4, 2, 2}, {5, 0, 0}};
    // At limit 1 the left leaf, which ends at x = 0, drops out with its material; at -4 both are
    // in; at 5 the whole map is behind the planes, so not even a first material is preloaded.
    for (const auto& c : cases) {
        ViewFrom(c.limit);
        recorder.Clear();
        m.Draw();
        EXPECT_EQ(recorder.indexed.size(), c.draws) << c.limit;
        EXPECT_EQ(recorder.preloads.size(), c.preloads) << c.limit;
    }
}

TEST_F(BspTest, DrawListsGrowBySixteen) {
    MapLayout map;
    map.root = ~1;
    Leaf leaf;
    for (int i = 0; i < 17; ++i) {
        Leaf one;
        const float x = float(i);
        one.Quad("cesped.bmp", false, {{x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}, {x, 0, 0}}, 0, 1, 1);
        world::bsp::Group g = one.groups[0];
        // The square's own indices 0 to 3 move past the vertices already in the leaf: for the
        // third square they become 8 to 11. This must come before its positions are appended, or
        // the offset would be four too high.
        for (uint16_t& v : g.leafVertex) v = uint16_t(v + leaf.positions.size());
        leaf.positions.insert(leaf.positions.end(), one.positions.begin(), one.positions.end());
        leaf.colours.insert(leaf.colours.end(), one.colours.begin(), one.colours.end());
        leaf.groups.push_back(g);
        leaf.box |= one.box;
    }
    map.leaves = {leaf};
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false));
    ASSERT_EQ(m.NumeroMateriales(), 1);
    ViewFrom(-100);
    m.Draw();
    EXPECT_EQ(m.Material(0).drawCount, 17);
    // Sixteen entries are full when the 17th group arrives, so a second block of sixteen makes 32.
    EXPECT_EQ(m.Material(0).drawList.count, 32);
    // The list is reused: 17 entries fit in the 32, so a second frame must not grow it.
    m.Draw();
    EXPECT_EQ(m.Material(0).drawList.count, 32);
}

TEST_F(BspTest, AMaterialWithoutATextureDrawsInItsColours) {
    MapLayout map;
    map.root = ~1;
    map.leaves = {[] {
        Leaf l;
        l.Quad("", false, {{0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {0, 0, 0}}, 0, 1, 1);
        return l;
    }()};
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false));
    CPxl3DTexture* other = pxlTextureList.GetTexture("cesped.bmp", "simuldat\\mapas\\cesped.bmp", kNoColorKey);
    ASSERT_NE(other, nullptr);
    // Another texture is left selected on purpose, so a recorded texture of 0 shows that Draw
    // clears the selection itself.
    other->SetTo();
    ViewFrom(-100);
    recorder.Clear();
    m.Draw();
    ASSERT_EQ(recorder.indexed.size(), 1u);
    EXPECT_EQ(recorder.indexed[0].texture, 0u);
    // Gives back the hold that GetTexture took above.
    pxlTextureList.ReleaseTexture("cesped.bmp");
}

TEST_F(BspTest, GlowsTurnTowardTheViewerAndLeaveTheDeviceAsItWas) {
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(world::bsp::kSampleMap, false));
    ViewFrom(1000);  // no leaf
    // The state that must be found unchanged after the draw: depth sorting on, translucency off.
    device->EnableDepthSort();
    device->SetTranslucency(false);
    recorder.Clear();
    // Straight above the first glow, at (20, 15, 6).
    m.Draw(C3DPoint(20, 15, 50));
    EXPECT_FLOAT_EQ(m.GlowObject(0).angles[2].value, -1.5707964f);
    EXPECT_EQ(m.GlowObject(0).GetPosition(), C3DPoint(20, 15, 6));
    // The third glow, at (-20, 15, 6): v = (40, 0, 44), a = atan2(40, -0) = pi / 2,
    // b = 10 atan2(0, 40) = 0.
    EXPECT_FLOAT_EQ(m.GlowObject(2).angles[0].value, 1.5707964f);
    EXPECT_FLOAT_EQ(m.GlowObject(2).angles[1].value, 0);
    EXPECT_TRUE(device->IsDepthSortEnabled());
    EXPECT_FALSE(device->GetTranslucency());
}

TEST_F(BspTest, APointOnTheMapIsInsideItsTrianglesEdgesIncluded) {
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(world::bsp::kSampleMap, false));
    const struct {
        C3DPoint p;
        bool inside;
    } cases[] = {
        {{5, 2, 0}, true},    {{-19, -14, 3}, true}, {{4, 4.5f, 0}, true},  // on the quad's diagonal
        {{0, 3, 0}, true},    {{10, 0, 0}, true},                            // on leaf edges
        {{25, 0, 0}, false},  {{5, -16, 0}, false},
    };
    // The tree picks one leaf for a point, so a point on the edge between two leaves must be
    // covered by the triangles of the leaf picked.
    for (const auto& c : cases) EXPECT_EQ(m.PuntoDentroPoligono(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST_F(BspTest, ASphereMeetsOnlyTheTrianglesOfTheLeafItStartsIn) {
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(world::bsp::kSampleMap, false));
    // Falling onto the ground; from just inside leaf 4 towards leaf 2's ground
    // the sphere passes, from inside leaf 2 it bounces.
    const struct {
        C3DPoint p, v;
        bool hit;
    } cases[] = {
        {{5, 2, 0.5f}, {0, 0, -0.6f}, true},
        {{9.95f, 2, 0.5f}, {0.6f, 0, -0.6f}, false},
        {{10.05f, 2, 0.5f}, {0.6f, 0, -0.6f}, true},
        {{5, 2, 2}, {0, 0, -0.6f}, false},  // still far above
        {{25, 2, 0.5f}, {0, 0, -0.6f}, false},
    };
    // In the second case the sphere touches the ground after falling 0.3, when x has grown to
    // 10.25. That is past the leaves' common edge at x = 10, and the triangles there belong to
    // leaf 2, not to leaf 4 where it started.
    for (const auto& c : cases) {
        C3DPoint p = c.p, v = c.v;
        // CheckCrash changes the point and the velocity in place, hence the copies.
        EXPECT_EQ(m.CheckCrash(p, 0.2f, v, 0.5f), c.hit) << c.p.x;
        if (c.hit) {
            EXPECT_GT(v.z, 0) << c.p.x;
            // After a hit the centre rests one radius above the ground at z = 0.
            EXPECT_NEAR(p.z, 0.2f, 1e-4f) << c.p.x;
        } else {
            EXPECT_EQ(p, c.p);
            EXPECT_EQ(v, c.v);
        }
    }
    // Moved and turned, the map takes the sphere into its own space and back.
    m.SetPosition(C3DPoint(100, 0, 0));
    m.SetDirection(ANGLE(1.5707964f), ANGLE(), ANGLE());
    // A quarter turn takes the first case's (5, 2) to (-2, 5), so with the map moved by 100 the
    // sphere at (98, 5) meets the same ground.
    C3DPoint p(100 - 2, 5, 0.5f), v(0, 0, -0.6f);
    EXPECT_TRUE(m.CheckCrash(p, 0.2f, v, 0.5f));
    EXPECT_NEAR(p.x, 98, 1e-4f);
    EXPECT_NEAR(p.z, 0.2f, 1e-4f);
}

} // namespace
