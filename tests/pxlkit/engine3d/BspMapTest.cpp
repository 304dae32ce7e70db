/*
 * Checks how a map file becomes a tree of leaves, materials and reference points, and how damaged
 * files are refused. Most tests build a small MapLayout, often from TwoLeaves with one thing
 * changed, write it with WriteMap and load it through Create; the others load the sample map.
 * Queries then go down the tree to a leaf before they look at its triangles, and CountingMap shows
 * whether that second step was taken. After a failed load the model must be empty, and the shared
 * texture list is checked for textures left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BspFixture.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/engine3d/Texture3D.h"

namespace {

using world::bsp::Leaf;
using world::bsp::MapLayout;

// A square of ground from (x0, y0) to (x1, y1) in one leaf.
Leaf Ground(float x0, float y0, float x1, float y1, const std::string& texture = "cesped.bmp",
            bool transparent = false) {
    Leaf leaf;
    // The corners run clockwise seen from above. With 1 and 1 as the divisions the quad stays one
    // square of four vertices, which the vertex counts in the tests rely on.
    leaf.Quad(texture, transparent, {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}}, 0x808080, 1, 1);
    return leaf;
}

// Two leaves on either side of x = 0, under one node of two children.
MapLayout TwoLeaves(int version = 2) {
    MapLayout map;
    map.version = version;
    map.planes = {{1, 0, 0, 0, 0}};
    map.leaves = {Ground(0, 0, 4, 4), Ground(-4, 0, 0, 4)};
    // Child 0 is the front side of the plane, x >= 0, and child 1 the back, so the leaves must be
    // listed in that order. The box covers both of them.
    map.nodes = {{{0}, {~1, ~2}, C3DBox(-4, 0, 0, 4, 4, 0)}};
    return map;
}

// A map whose PuntoDentro calls are counted.
class CountingMap : public CPxl_BspModelo {
public:
    // Calls since the map was made; it is not reset between queries.
    int inside = 0;
    using CPxl_BspModelo::BuscarHoja;

protected:
    // The base class reaches this through the virtual call, so its own queries are counted too;
    // the answer is left as it is.
    bool PuntoDentro(int leaf, const C3DPoint& p) override {
        ++inside;
        return CPxl_BspModelo::PuntoDentro(leaf, p);
    }
};

// ---- the tree -----------------------------------------------------------------------

TEST_F(BspTest, APointFindsItsLeafThroughNodesOfFourChildren) {
    CountingMap map;
    ASSERT_TRUE(map.Create(world::bsp::kSampleMap, false));
    EXPECT_EQ(map.NumeroHijos(), 4);
    EXPECT_EQ(map.PlanosPorNodo(), 2);
    // Children 0 to 3: (front, front), (front, back), (back, front), (back, back)
    // of the first and second plane; a value equal to d is in front.
    const struct {
        C3DPoint p;
        int leaf;
    } cases[] = {
        {{15, 10, 0}, 1}, {{15, 2, 0}, 2}, {{5, 10, 0}, 3}, {{5, 2, 0}, 4},   {{5, -5, 0}, 5},
        {{-5, 5, 0}, 6},  {{-5, -5, 0}, 7}, {{10, 7.5f, 0}, 1}, {{0, 0, 0}, 4}, {{-0.001f, 0, 0}, 6},
    };
    // Each node picks one of four children by two planes. (15, 2) is in front of x = 0 and y = 0,
    // which leads to the second node; there it is in front of x = 10 but behind y = 7.5, so it
    // takes child 1, leaf 2. (10, 7.5) lies on both planes and counts as in front of both, leaf 1.
    for (const auto& c : cases) EXPECT_EQ(map.BuscarHoja(c.p), c.leaf) << c.p.x << ", " << c.p.y;
}

TEST_F(BspTest, PlanesPerNodeAreTheLogarithmOfTheChildrenRoundedDown) {
    CPxl_BspModelo map;
    // Pairs of children and planes. Three children give log2(3) = 1.58, rounded down to 1; a file
    // with three is refused by Create, so the number is set directly here.
    const int planes[][2] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {8, 3}};
    for (const auto& c : planes) {
        map.NumeroDeHijos(c[0]);
        EXPECT_EQ(map.PlanosPorNodo(), c[1]) << c[0];
    }
}

TEST_F(BspTest, AMapOfOneLeafNeedsNoNodes) {
    MapLayout map;
    // The root may itself be the complement of a leaf number; there are then no planes to test.
    map.root = ~1;
    map.leaves = {Ground(0, 0, 2, 2)};
    const std::string file = WriteMap(map);
    CountingMap m;
    ASSERT_TRUE(m.Create(file.c_str(), false));
    // The search ends in leaf 1 even for a point far off its ground. Finding a leaf does not mean
    // being inside the map; the triangle test below decides that.
    EXPECT_EQ(m.BuscarHoja(C3DPoint(50, -50, 3)), 1);
    EXPECT_TRUE(m.PuntoDentroPoligono(C3DPoint(1, 1, 0)));
    EXPECT_FALSE(m.PuntoDentroPoligono(C3DPoint(3, 1, 0)));
    recorder.Clear();
    m.Draw();
    EXPECT_EQ(recorder.indexed.size(), 1u);
}

TEST_F(BspTest, APointInTheEmptyLeafIsOutsideWithoutATriangleTest) {
    MapLayout map = TwoLeaves();
    // The back side now leads to leaf 0, the empty leaf, which the file does not store.
    map.nodes[0].children = {~1, ~0};
    // No child names leaf 2 any more, so it is dropped from the layout.
    map.leaves.resize(1);
    CountingMap m;
    ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false));
    EXPECT_FALSE(m.PuntoDentroPoligono(C3DPoint(-1, 1, 0)));
    // The answer came from the leaf number alone, without a call to PuntoDentro.
    EXPECT_EQ(m.inside, 0);
    EXPECT_TRUE(m.PuntoDentroPoligono(C3DPoint(1, 1, 0)));
    EXPECT_EQ(m.inside, 1);
}

TEST_F(BspTest, ABoxTouchingAViewPlaneFromInsideIsDrawn) {
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(WriteMap(TwoLeaves()).c_str(), false));
    // The left leaf reaches x = 0, the right one x = 4.
    const struct {
        float limit;
        size_t draws;
    } cases[] = {{-4, 2}, {0, 2}, {0.001f, 1}, {4, 1}, {4.001f, 0}};
    // Equality counts as inside: at 0 the left leaf still touches the plane, at 0.001 it is gone,
    // and the right one goes the same way between 4 and 4.001.
    for (const auto& c : cases) {
        ViewFrom(c.limit);
        recorder.Clear();
        m.Draw();
        EXPECT_EQ(recorder.indexed.size(), c.draws) << c.limit;
    }
}

// ---- the file -----------------------------------------------------------------------

TEST_F(BspTest, TheSampleMapLoadsWithItsMaterialsPointsAndCameras) {
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(world::bsp::kSampleMap, true));
    EXPECT_TRUE(m.Created());
    EXPECT_EQ(m.Version(), 2);
    EXPECT_EQ(m.NumeroHojas(), 8);
    ASSERT_EQ(m.NumeroMateriales(), 3);
    EXPECT_STREQ(m.Material(0).name, "cesped.bmp");
    EXPECT_TRUE(m.Material(1).transparent);
    for (int i = 0; i < 3; ++i) EXPECT_NE(m.Material(i).texture, nullptr) << i;
    ASSERT_EQ(m.NumeroDatosCamara(), 3);
    EXPECT_EQ(m.DatosCamara(0).eye, C3DPoint(-8, -3, 4));
    EXPECT_EQ(m.DatosCamara(2).angular, 1.0f);
    EXPECT_EQ(m.NumeroGlows(), 4);
    // Type 8 places glow object c.
    EXPECT_EQ(m.Glow(2).object, 2);
    // With two arguments PtRef takes a type and a place counted from 1, and answers the point's
    // index; with one argument it turns that index into the position.
    EXPECT_EQ(m.Glow(2).position, m.PtRef(m.PtRef(8, 1)));
    EXPECT_EQ(m.NumeroPtRef(1), 2);
    EXPECT_EQ(m.PtRef(1, 2), 5);
    // Type 1 has two points, so asking for the third answers -1 and not an index.
    EXPECT_EQ(m.PtRef(1, 3), -1);
    EXPECT_EQ(m.TipoRef(4), 1);
    // One buffer a material, the groups laid one after the other.
    int grass = 0;
    // Leaf 0 is the empty leaf, so the walk starts at 1. The running total must match the first
    // vertex of each grass group in leaf order, or groups would overlap or leave gaps in the
    // buffer.
    for (int l = 1; l < m.NumeroHojas(); ++l)
        for (int g = 0; g < m.Hoja(l).groups.count; ++g)
            if (m.Hoja(l).groups.items[g].material == 0) {
                EXPECT_EQ(m.Hoja(l).groups.items[g].baseVertex, grass);
                grass += m.Hoja(l).groups.items[g].vertexCount;
            }
    EXPECT_EQ(m.Material(0).vertexTotal, grass);
    // Four leaves of 6 squares and three of 20 make 84 squares; at four vertices each that is 336.
    EXPECT_EQ(grass, 4 * (4 * 6 + 3 * 20));  // squares of at most 4 m
}

TEST_F(BspTest, CameraFieldsComeOnlyFromVersionTwoWithTheFlag) {
    for (int version : {1, 2}) {
        MapLayout map = TwoLeaves(version);
        // Neither version carries camera records here. Reading a camera block that is not there
        // would shift whatever follows it, so the reference point and the ground are checked as
        // well as the count.
        map.cameraFlag = false;
        map.refs = {{{1, 2, 3}, 4}};
        CPxl_BspModelo m;
        ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false)) << version;
        EXPECT_EQ(m.NumeroDatosCamara(), 0);
        EXPECT_EQ(m.PtRef(0), C3DPoint(1, 2, 3));
        EXPECT_TRUE(m.PuntoDentroPoligono(C3DPoint(-1, 1, 0))) << version;
    }
}

TEST_F(BspTest, MaterialsAreOnePerNameAndTransparentFlag) {
    MapLayout map = TwoLeaves();
    // Leaf 1: "a" opaque and "a" transparent; leaf 2: "a" opaque again.
    map.leaves[0] = Ground(0, 0, 2, 4, "a.bmp");
    Leaf second = Ground(2, 0, 4, 4, "a.bmp", true);
    // The second square joins leaf 1 as a group of its own, with the same texture name but the
    // other transparent flag.
    map.leaves[0].groups.push_back(second.groups[0]);
    map.leaves[0].positions.insert(map.leaves[0].positions.end(), second.positions.begin(), second.positions.end());
    map.leaves[0].colours.insert(map.leaves[0].colours.end(), second.colours.begin(), second.colours.end());
    // The first square holds vertices 0 to 3 of the leaf, so the second one's indices move up by
    // four.
    for (uint16_t& v : map.leaves[0].groups[1].leafVertex) v = uint16_t(v + 4);
    map.leaves[1] = Ground(-4, 0, 0, 4, "a.bmp");
    WritePicture(std::string(world::bsp::kMapFolder) + "/a.bmp", 0x102030);
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false));
    ASSERT_EQ(m.NumeroMateriales(), 2);
    EXPECT_FALSE(m.Material(0).transparent);
    EXPECT_TRUE(m.Material(1).transparent);
    // The materials differ in the flag only, so they share one loaded texture.
    EXPECT_EQ(m.Material(0).texture, m.Material(1).texture);
    // Four vertices from leaf 1 and four from leaf 2, whose group therefore begins at vertex 4.
    EXPECT_EQ(m.Material(0).vertexTotal, 8);
    EXPECT_EQ(m.Hoja(2).groups.items[0].material, 0);
    EXPECT_EQ(m.Hoja(2).groups.items[0].baseVertex, 4);
    // Texture names are compared upper-cased.
    EXPECT_EQ(m.ExisteTextura(CStr<128>("A.BMP")), m.Material(0).texture);
}

TEST_F(BspTest, EmptyLeavesAndGroupsReadNothing) {
    MapLayout map = TwoLeaves();
    Leaf empty;
    empty.box = C3DBox(0, 0, 0, 4, 4, 0);
    // A group with a texture name but no vertices and no triangles.
    empty.groups.push_back(world::bsp::Group{"vacio.bmp", false, {}, {}, {}});
    map.leaves[0] = empty;
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(WriteMap(map).c_str(), false));
    EXPECT_EQ(m.Hoja(1).vertexCount, 0);
    // The empty group still makes its material, number 0 with no vertices, and the ground of leaf
    // 2 gets the second one.
    ASSERT_EQ(m.NumeroMateriales(), 2);
    EXPECT_EQ(m.Material(0).vertexTotal, 0);
    EXPECT_EQ(m.Hoja(2).vertexCount, 4);
    // The point falls inside the empty leaf's box, but there is no triangle to hold it.
    EXPECT_FALSE(m.PuntoDentroPoligono(C3DPoint(1, 1, 0)));
    EXPECT_TRUE(m.PuntoDentroPoligono(C3DPoint(-1, 1, 0)));
}

TEST_F(BspTest, WithoutTranslucencyNoGlowsAreMadeYetThePointsAreFound) {
    // Must be set before Create, because the glows are made, or left out, while the map loads.
    recorder.translucent = false;
    CPxl_BspModelo m;
    ASSERT_TRUE(m.Create(world::bsp::kSampleMap, false));
    EXPECT_EQ(m.NumeroGlows(), 0);
    EXPECT_EQ(m.GlowTexture(), nullptr);
    EXPECT_EQ(m.NumeroPtRef(9), 1);
    EXPECT_EQ(m.PtRef(9, 1), 3);
    EXPECT_EQ(m.PtRef(9, 2), -1);
}

TEST_F(BspTest, AMapWithGlowPointsThrowsWithoutTheGlowFilesAndStaysEmpty) {
    ASSERT_TRUE(plat::DeleteFile("simuldat\\glows\\glowc.o3d"));
    CPxl_BspModelo m;
    // Caught by hand so that the error code can be compared as well as the type. FAIL covers the
    // case where Create returns normally.
    try {
        m.Create(world::bsp::kSampleMap, false);
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, kPxlErrorFileNotFound);
    }
    // The exception leaves Create midway, so whatever was read up to then must have been given up.
    EXPECT_FALSE(m.Created());
    EXPECT_EQ(m.NumeroMateriales(), 0);
    EXPECT_EQ(m.NumeroPtRef(), 0);
}

TEST_F(BspTest, MissingFilesAndOtherMagicsAreRefused) {
    CPxl_BspModelo m;
    EXPECT_FALSE(m.Create("simuldat\\mapas\\ninguno.bsp", false));
    EXPECT_FALSE(m.Create(world::kSampleObject, false));
    // Three bytes, so the file ends inside its header.
    ASSERT_TRUE(world::WriteSampleBytes("simuldat\\mapas\\corto.bsp", {'B', 's', 'p'}));
    EXPECT_FALSE(m.Create("simuldat\\mapas\\corto.bsp", false));
}

TEST_F(BspTest, ADamagedMapIsRefusedAndLeavesTheModelEmpty) {
    // Each entry breaks one thing in a fresh TwoLeaves map. A root placed under itself would send
    // the search round for ever, and a name of 128 characters leaves no room for the closing zero
    // in a text of 128.
    const std::function<void(MapLayout&)> damages[] = {
        [](MapLayout& m) { m.planes.clear(); },                              // plane index beyond Q
        [](MapLayout& m) { m.nodes[0].children[1] = 1; },                    // child node beyond N
        [](MapLayout& m) { m.nodes[0].children[1] = ~3; },                   // child leaf beyond F
        [](MapLayout& m) { m.nodes[0].children[1] = 0; },                    // the root under itself
        [](MapLayout& m) { m.root = 1; },                                    // no such root
        [](MapLayout& m) { m.childrenPerNode = 3; },                         // not a power of two
        [](MapLayout& m) { m.childrenPerNode = 0; },
        [](MapLayout& m) { m.leaves[0].groups[0].triangles[2] = 4; },        // beyond the group's vertices
        [](MapLayout& m) { m.leaves[0].groups[0].leafVertex[3] = 4; },       // beyond the leaf's vertices
        [](MapLayout& m) { m.leaves[0].groups[0].texture = std::string(128, 'x'); },  // name too long
    };
    int n = 0;
    for (const auto& damage : damages) {
        MapLayout map = TwoLeaves();
        damage(map);
        CPxl_BspModelo m;
        EXPECT_FALSE(m.Create(WriteMap(map).c_str(), false)) << n;
        EXPECT_EQ(m.NumeroHojas(), 0) << n;
        EXPECT_EQ(m.NumeroMateriales(), 0) << n;
        // Textures loaded before the damage was noticed must be released again.
        EXPECT_EQ(pxlTextureList.count, 0) << n;
        ++n;
    }
    // A count beyond the file, and a map cut short anywhere.
    std::vector<uint8_t> whole = world::bsp::MapBytes(TwoLeaves());
    std::vector<uint8_t> lying = whole;
    // Byte 15 is the highest byte of a little-endian count in bytes 12 to 15, so 0x10 there means
    // 0x10000000, far more points than the file could hold.
    lying[15] = 0x10;  // 2^28 reference points
    ASSERT_TRUE(world::WriteSampleBytes("simuldat\\mapas\\cortado.bsp", lying));
    EXPECT_FALSE(CPxl_BspModelo().Create("simuldat\\mapas\\cortado.bsp", false));
    // Cuts go in steps of seven, then one by one near the end, so the map lacking just its last
    // byte is tried too. A file of 101 bytes would be cut at 8, 15 and so on to 99, and then at
    // 100.
    for (size_t cut = 8; cut < whole.size(); cut += cut + 7 < whole.size() ? 7 : 1) {
        ASSERT_TRUE(world::WriteSampleBytes("simuldat\\mapas\\cortado.bsp",
                                            std::vector<uint8_t>(whole.begin(), whole.begin() + long(cut))));
        CPxl_BspModelo m;
        EXPECT_FALSE(m.Create("simuldat\\mapas\\cortado.bsp", false)) << cut;
    }
    EXPECT_EQ(pxlTextureList.count, 0);
}

TEST_F(BspTest, ACopyOwnsItsBuffersAndTextureHolds) {
    // On the heap, so that the original can be deleted before its copy is used.
    auto* source = new CPxl_BspModelo;
    ASSERT_TRUE(source->Create(world::bsp::kSampleMap, false));
    CPxl_BspModelo copy(*source);
    // Kept now, since the source is gone by the time it is compared.
    const TVertexBufferHandle buffer = source->Material(0).vertexBuffer;
    delete source;
    EXPECT_NE(copy.Material(0).vertexBuffer, buffer);
    EXPECT_NE(copy.Material(0).vertexBuffer, 0u);
    ViewFrom(-100);
    recorder.Clear();
    copy.Draw(C3DPoint(0, 0, 10));
    EXPECT_GT(recorder.indexed.size(), 4u);
    EXPECT_TRUE(pxlTextureList.Exists("cesped.bmp"));
    // The source gave back its holds when deleted; these are the last ones, so the list must end
    // up empty.
    copy.Destroy();
    EXPECT_EQ(pxlTextureList.count, 0);
}

} // namespace
