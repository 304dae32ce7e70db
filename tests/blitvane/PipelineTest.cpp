#include "Fixture3D.h"

namespace {

using Pipeline = Fixture3D;

TEST_F(Pipeline, ProjectsAboutTheCentreWithAFixedFocalLength) {
    ASSERT_TRUE(Draw({{10, 5, -2.5f}, {10, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    ASSERT_EQ(device.RecordCount(), 3);
    const blitvane::TRasterVertex& r = device.RecordAt(0);
    EXPECT_EQ(r.x, 192);
    EXPECT_EQ(r.y, 304);
    EXPECT_EQ(r.z, 6553);
    EXPECT_EQ(device.RecordAt(2).z, 65536);  // exactly at the near plane: accepted, rhw 1 / near
}

TEST_F(Pipeline, ScreenVerticesTakeRhwFromZeroToOne) {
    ASSERT_TRUE(DrawScreen({Screen(10, 10, 0.0f), Screen(20, 10, 1.0f), Screen(10, 20, 0.5f)}));
    ASSERT_EQ(device.RecordCount(), 3);
    EXPECT_EQ(device.RecordAt(0).z, 0);
    EXPECT_EQ(device.RecordAt(1).z, 65536);
    ASSERT_TRUE(DrawScreen({Screen(10, 10, 1.5f), Screen(20, 10), Screen(10, 20)}));
    ASSERT_TRUE(DrawScreen({Screen(10, 10, -0.5f), Screen(20, 10), Screen(10, 20)}));
    EXPECT_EQ(device.RecordCount(), 3);
}

TEST_F(Pipeline, TextureCoordinatesAreWholeTexelsShiftedForTheWidth) {
    Texture(64, 32, 0x1234);
    ASSERT_TRUE(DrawScreen({Screen(10, 10, 0.5f, 0, 0.5f, 0.25f), Screen(20, 10), Screen(10, 20)}));
    EXPECT_EQ(device.RecordAt(0).u, 32 << 10);
    EXPECT_EQ(device.RecordAt(0).v, 8 << 8);
}

// Vertices behind the near plane (X < 1): with clipping on, one, two or three
// of them leave two, one or no triangles; with clipping off none.
TEST_F(Pipeline, NearClipping) {
    const Fixture3D::Xyz front[3] = {{5, 0, 0}, {5, 2, 2}, {5, -2, 2}};
    const Fixture3D::Xyz back[3] = {{0.5f, 0, 0}, {0.5f, 2, 2}, {0.5f, -2, 2}};
    for (const bool clipping : {true, false}) {
        device.SetClipping(clipping);
        for (int behind = 0; behind <= 3; ++behind) {
            ASSERT_TRUE(device.BeginScene());
            std::vector<Fixture3D::Xyz> points;
            for (int k = 0; k < 3; ++k) points.push_back(k < behind ? back[k] : front[k]);
            ASSERT_TRUE(Draw(points, {0, 1, 2}));
            const int expected = behind == 0 ? 3 : !clipping ? 0 : behind == 1 ? 6 : behind == 2 ? 3 : 0;
            EXPECT_EQ(device.RecordCount(), expected) << behind << (clipping ? " on" : " off");
        }
    }
}

// The edge from X = 2 (u 0) to X = 0 (u 1024) meets the near plane half way:
// t -0.5, u 512, z 65536 / near.
TEST_F(Pipeline, ACutEdgeInterpolatesTextureAndDepth) {
    Texture(64, 64, 0x1234);
    device.SetClipping(true);
    struct V {
        float x, y, z, u, v;
    };
    const V points[3] = {{0, 0, 0, 1.0f / 64, 0}, {2, 0, 0, 0, 0}, {2, 1, 1, 0, 0}};
    const uint16_t indices[3] = {0, 1, 2};
    ASSERT_TRUE(device.DrawPrimitive(0, VF_XYZ | VF_TEX1, points, 3, indices, 3, sizeof(V)));
    ASSERT_EQ(device.RecordCount(), 6);
    const blitvane::TRasterVertex& cut = device.RecordAt(0);
    EXPECT_EQ(cut.u, 512);
    EXPECT_EQ(cut.z, 65536);
    EXPECT_EQ(cut.x, 320);
    EXPECT_EQ(cut.y, 240);
    EXPECT_EQ(device.RecordAt(3 + 1).u, 512);  // the second piece shares the cut vertex
}

TEST_F(Pipeline, OnlyTriangleListsAreDrawn) {
    const Fixture3D::Xyz points[3] = {{10, 0, 0}, {10, 1, 1}, {10, -1, 1}};
    const uint16_t indices[3] = {0, 1, 2};
    EXPECT_FALSE(device.DrawPrimitive(4, VF_XYZ, points, 3, indices, 3, sizeof(Fixture3D::Xyz)));
    TVertexBufferDesc desc;
    desc.usage = 2, desc.count = 3, desc.format = VF_XYZ;
    const TVertexBufferHandle vb = device.CreateVertexBufferWithData(&desc, points);
    ASSERT_NE(vb, 0u);
    EXPECT_TRUE(device.DrawIndexedPrimitive(4, vb, indices, 3, 0, -1, 0));
    EXPECT_TRUE(device.DrawIndexedPrimitive(0, vb, indices, 0, 0, -1, 0));
    EXPECT_EQ(device.RecordCount(), 0);
    EXPECT_EQ(device.Queued(1), 0);
}

// Index k names vertex startVertex + k; counts are cut to the buffer and an
// index past them drops its triangle; an incomplete last triangle is left out.
TEST_F(Pipeline, IndexedDrawingFromAStartVertex) {
    std::vector<Fixture3D::Xyz> points;
    for (int i = 0; i < 8; ++i) points.push_back({10, float(i), 0});
    TVertexBufferDesc desc;
    desc.usage = 2, desc.count = 8, desc.format = VF_XYZ;
    const TVertexBufferHandle vb = device.CreateVertexBufferWithData(&desc, points.data());
    const uint16_t indices[7] = {0, 1, 2, 0, 1, 3, 0};
    ASSERT_TRUE(device.DrawIndexedPrimitive(0, vb, indices, 7, 5, -1, 0));
    ASSERT_EQ(device.RecordCount(), 3);
    EXPECT_EQ(device.RecordAt(0).x, 320 - 256 * 5 / 10);
    EXPECT_EQ(device.RecordAt(2).x, 320 - static_cast<int>(256 * 7 / 10.0f));
    ASSERT_TRUE(device.DrawIndexedPrimitive(0, vb, indices, 3, 6, 10, 0));  // two vertices left: index 2 is past
    EXPECT_EQ(device.RecordCount(), 3);
    device.DestroyVertexBuffer(vb);
    EXPECT_TRUE(device.DrawIndexedPrimitive(0, vb, indices, 3, 0, -1, 0));
    EXPECT_EQ(device.RecordCount(), 3);
}

// Vertices far outside the screen are cut to a band the fillers' 16.16 edges
// hold, keeping the part that shows.
TEST_F(Pipeline, HugeScreenVerticesAreCutToTheGuardBand) {
    ASSERT_TRUE(DrawScreen({Screen(100, 100, 0.5f, 0x1234), Screen(1e9f, 100, 0.5f, 0x1234),
                            Screen(100, 300, 0.5f, 0x1234)}));
    EXPECT_GT(device.RecordCount(), 3);
    for (int i = 3; i < device.RecordCount(); ++i) {
        EXPECT_LT(device.RecordAt(i).x, 16384);
        EXPECT_GE(device.RecordAt(i).x, -16384);
    }
    ASSERT_EQ(device.Queued(1), device.RecordCount() / 3 - 1);
    ASSERT_TRUE(device.FlushScene());
    EXPECT_NE(Pixel(639, 101), 0);
    EXPECT_NE(Pixel(101, 298), 0);
    EXPECT_EQ(Pixel(99, 150), 0);
}

} // namespace
