/*
 * Follows triangles from submission to the picture: a draw is culled, put on list 1 or the sorted
 * list 2 together with the state of that moment, and drawn by a later flush. Some tests count what
 * was queued, others flush and read a pixel well inside a triangle. State therefore has to be set
 * before the draw it is meant for, and pixels are read after FlushScene.
 */
#include "Fixture3D.h"

namespace {

using Scene = Fixture3D;

TEST_F(Scene, CullModeKeepsClockwiseTriangles) {
    // Clockwise as seen on screen, where y grows downwards: right along the top, then back down to
    // the left.
    const std::vector<D3DTLVERTEX> clockwise = {Screen(10, 10), Screen(20, 10), Screen(10, 20)};
    const std::vector<D3DTLVERTEX> counter = {Screen(10, 10), Screen(10, 20), Screen(20, 10)};
    const std::vector<D3DTLVERTEX> flat = {Screen(10, 10), Screen(20, 10), Screen(30, 10)};
    struct Case {
        int cull;
        const std::vector<D3DTLVERTEX>* triangle;
        int queued;
    } cases[] = {{0, &clockwise, 1}, {0, &counter, 0}, {0, &flat, 0}, {2, &clockwise, 1}, {2, &counter, 1},
                 {2, &flat, 1}};
    for (const Case& c : cases) {
        // Starts from an empty queue, so the count below belongs to this case alone.
        device.BeginScene();
        device.SetCullMode(c.cull);
        ASSERT_TRUE(DrawScreen(*c.triangle));
        EXPECT_EQ(device.Queued(1), c.queued) << c.cull;
    }
}

TEST(DepthSort, AscendingAndStable) {
    blitvane::TTriangleNode nodes[4];
    // The two nodes of depth 300 test stability: 0 was linked before 2 and must stay ahead of it,
    // giving 1, 0, 2, 3.
    const int32_t depths[4] = {300, 100, 300, 65535};
    // The nodes form a list through next, with -1 as its end.
    for (int i = 0; i < 4; ++i) nodes[i].depth = depths[i], nodes[i].next = i + 1 < 4 ? i + 1 : -1;
    std::vector<int32_t> order;
    // Sorting relinks the nodes and returns the new head, here node 1, so the old head 0 no longer
    // reaches the whole list.
    for (int32_t i = blitvane::RadixSortByDepth(nodes, 0); i != -1; i = nodes[i].next) order.push_back(i);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 0, 2, 3}));
    EXPECT_EQ(blitvane::RadixSortByDepth(nodes, -1), -1);
}

// Only the shadow passes go to the sorted list, and only while depth sorting
// is on; the key is the mean depth value, at most 65535.
TEST_F(Scene, ShadowPassesGoToTheSortedList) {
    // An rhw of 1 gives the depth value 65536, one more than the sort key may hold, so the mean is
    // stored as 65535.
    const std::vector<D3DTLVERTEX> near = {Screen(10, 10, 1.0f), Screen(20, 10, 1.0f), Screen(10, 20, 1.0f)};
    ASSERT_TRUE(DrawScreen(near));
    device.SetShadowPass(2);
    ASSERT_TRUE(DrawScreen(near));
    device.SetShadowPass(3);
    ASSERT_TRUE(DrawScreen(near));
    device.DisableDepthSort();
    ASSERT_TRUE(DrawScreen(near));
    // List 1 holds the first draw and the last one, which was still in shadow pass 3 but came
    // after sorting was disabled.
    EXPECT_EQ(device.Queued(1), 2);
    ASSERT_EQ(device.Queued(2), 2);
    EXPECT_EQ(device.Nodes(2)[0].depth, 65535);
}

// List 2 is drawn after list 1, far to near: the nearest triangle of the
// sorted list ends on top whatever the submission order.
TEST_F(Scene, SortedListDrawsFarToNearOverTheFirst) {
    device.SetShadowPass(2);
    // Submitted first but nearer: its key is about 58982 against 13107 for the next one, so
    // ascending order draws it last.
    ASSERT_TRUE(DrawScreen({Screen(0, 0, 0.9f, 0x1111), Screen(40, 0, 0.9f, 0x1111), Screen(0, 40, 0.9f, 0x1111)}));
    ASSERT_TRUE(DrawScreen({Screen(0, 0, 0.2f, 0x2222), Screen(40, 0, 0.2f, 0x2222), Screen(0, 40, 0.2f, 0x2222)}));
    device.SetShadowPass(0);
    // Nearer than both, yet covered by them, because the order of the lists counts before any
    // depth.
    ASSERT_TRUE(DrawScreen({Screen(0, 0, 1.0f, 0x3333), Screen(40, 0, 1.0f, 0x3333), Screen(0, 40, 1.0f, 0x3333)}));
    ASSERT_TRUE(device.FlushScene());
    EXPECT_EQ(Pixel(5, 5), 0x1111);
}

// A flush draws each queued triangle once and keeps the scene; a second flush
// draws it again; EndScene empties it.
TEST_F(Scene, FlushDrawsOnceAndKeepsTheCounts) {
    Clear(0x001F);
    Texture(2, 2, 0xF800);
    // Translucency makes a repeated draw visible; an opaque triangle would look the same after one
    // pass or two.
    device.SetTranslucency(true);
    ASSERT_TRUE(DrawScreen({Screen(0, 0), Screen(40, 0), Screen(0, 40)}));
    ASSERT_TRUE(device.FlushScene());
    EXPECT_EQ(Pixel(5, 5), 0x780F);
    EXPECT_EQ(device.Queued(1), 1);
    EXPECT_EQ(device.RecordCount(), 3);
    ASSERT_TRUE(device.FlushScene());
    // Red is blended over 0x780F this time: 15 + 7 = 22 in red and 7 in blue, which is 0xB007.
    EXPECT_EQ(Pixel(5, 5), 0xB007);
    ASSERT_TRUE(device.EndScene());
    EXPECT_EQ(device.Queued(1), 0);
    EXPECT_EQ(device.RecordCount(), 0);
}

TEST_F(Scene, FlatColourReplacesTheVertexColour) {
    device.SetFlatColor(0xFF);
    ASSERT_TRUE(DrawScreen({Screen(0, 0, 0.5f, 0xFFFF), Screen(40, 0, 0.5f, 0xFFFF), Screen(0, 40, 0.5f, 0xFFFF)}));
    // Zero switches the flat colour off, and the vertex colour's low 16 bits are used as they are:
    // 0xAB1234 draws 0x1234.
    device.SetFlatColor(0);
    ASSERT_TRUE(DrawScreen({Screen(100, 0, 0.5f, 0xAB1234), Screen(140, 0, 0.5f, 0xAB1234),
                            Screen(100, 40, 0.5f, 0xAB1234)}));
    ASSERT_TRUE(device.FlushScene());
    EXPECT_EQ(Pixel(5, 5), 0x001F);
    EXPECT_EQ(Pixel(105, 5), 0x1234);
}

// Untextured translucency is a fixed dark green; a keyed texture with a flat
// colour draws a silhouette of that colour.
TEST_F(Scene, FillerFollowsTheCapturedState) {
    device.SetTranslucency(true);
    ASSERT_TRUE(DrawScreen({Screen(0, 0, 0.5f, 0xFFFF), Screen(40, 0, 0.5f, 0xFFFF), Screen(0, 40, 0.5f, 0xFFFF)}));
    device.SetTranslucency(false);
    // The texel 1 differs from the key 0, so the whole triangle shows, but in the flat colour
    // instead of the texel's.
    Texture(4, 4, 0x0001, 0);
    device.SetTransparency(true);
    device.SetFlatColor(0xFF0000);
    ASSERT_TRUE(DrawScreen({Screen(100, 0), Screen(140, 0), Screen(100, 40)}));
    device.SetTranslucency(true);  // changes nothing already queued
    ASSERT_TRUE(device.FlushScene());
    EXPECT_EQ(Pixel(5, 5), 0x00E0);
    EXPECT_EQ(Pixel(105, 5), 0xF800);
}

TEST_F(Scene, ATextureOfUnfitSidesIsRefusedAndDrawsUntextured) {
    TSurfDesc desc;
    desc.width = 100, desc.height = 64, desc.pixel = plat::kPixel565;
    const TSurfHandle odd = device.CreateTexture(&desc, 0, 0);
    ASSERT_NE(odd, 0u);
    // Creating the surface succeeds; its width of 100, not a power of two, is refused only when it
    // is made current. No texture is then set, and the vertex colour is drawn.
    EXPECT_FALSE(device.SetTexture(odd));
    EXPECT_EQ(device.GetTexture(), 0u);
    ASSERT_TRUE(DrawScreen({Screen(0, 0, 0.5f, 0x4321), Screen(40, 0, 0.5f, 0x4321), Screen(0, 40, 0.5f, 0x4321)}));
    ASSERT_TRUE(device.FlushScene());
    EXPECT_EQ(Pixel(5, 5), 0x4321);
}

using Without3D = DeviceFixture;

TEST_F(Without3D, ScenesDoNothing) {
    Start();
    EXPECT_TRUE(device.BeginScene());
    const D3DTLVERTEX v[3] = {Fixture3D::Screen(0, 0), Fixture3D::Screen(9, 0), Fixture3D::Screen(0, 9)};
    const uint16_t indices[3] = {0, 1, 2};
    // Without 3D the scene calls still answer true, so callers need no special case, but no vertex
    // is recorded.
    EXPECT_TRUE(device.DrawPrimitive(0, 282, v, 3, indices, 3, sizeof(D3DTLVERTEX)));
    EXPECT_EQ(device.RecordCount(), 0);
    EXPECT_TRUE(device.EndScene());
}

} // namespace
