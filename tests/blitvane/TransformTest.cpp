/*
 * Checks how the device turns world points into pixels, and the state and vertex storage around
 * that. The transform tests set a camera, viewport or world matrix, then compare matrices,
 * recorded vertices or drawn pixels with values worked out by hand. With no rotation the camera
 * looks along +x, with +y to the left of the screen and +z up. The remaining tests cover render
 * state answers, the sizes and Direct3D codes of vertex formats, and the life of vertex buffers.
 */
#include <cmath>

#include "Fixture3D.h"
#include "blitvane/VertexFormat.h"

namespace {

using Transforms = Fixture3D;

TEST_F(Transforms, ProjectionOfA640x480ClientArea) {
    ASSERT_TRUE(device.SetCamera(nullptr, 0.0f, 0.0f, 0.0f, 1.0f));
    const float* p = device.GetProjectionMatrix();
    EXPECT_FLOAT_EQ(p[0], 2.0f);
    // The vertical scale is the horizontal one times the aspect ratio: 2 * 640 / 480 = 2.6667.
    EXPECT_NEAR(p[5], 2.6667f, 1e-4);
    // These two terms map depth 1 to 0 and depth 400 to 1 after the division by w: (400 * 400 -
    // 400) / 399 / 400 = 1. The 1 in p[11] is what puts the depth into w.
    EXPECT_FLOAT_EQ(p[10], 400.0f / 399.0f);
    EXPECT_FLOAT_EQ(p[14], -400.0f / 399.0f);
    EXPECT_FLOAT_EQ(p[11], 1.0f);
}

// The screen matrix and the device's own projection put a point at one pixel.
TEST_F(Transforms, ScreenMatrixAgreesWithTheDevicesProjection) {
    const C3DPoint origin(0, 0, 0);
    ASSERT_TRUE(device.SetCamera(&origin, 0.0f, 0.0f, 0.0f, 1.0f));
    const float* s = device.GetScreenMatrix();
    // Ten units ahead, 5 to the left and 2.5 down. Across, 320 - 320 * 2 * 5 / 10 = 0; down, 240 +
    // 240 * 2.6667 * 2.5 / 10 = 400.
    const float p[4] = {10, 5, -2.5f, 1};
    float h[4];
    // The point is a row vector, so element j sums over column j of a matrix stored row by row.
    // The result must be divided by h[3] before it is a pixel.
    for (int j = 0; j < 4; ++j) h[j] = p[0] * s[j] + p[1] * s[4 + j] + p[2] * s[8 + j] + p[3] * s[12 + j];
    EXPECT_NEAR(h[0] / h[3], 0.0f, 1e-3);
    EXPECT_NEAR(h[1] / h[3], 400.0f, 1e-3);
    ASSERT_TRUE(Draw({{10, 5, -2.5f}, {10, 0, 0}, {10, 1, 1}}, {0, 1, 2}));
    EXPECT_EQ(device.RecordAt(0).x, 0);
    EXPECT_EQ(device.RecordAt(0).y, 400);
    // The stand-in's vertex processing lands there too.
    float out[4] = {};
    device.TransformVertices(p, 12, out, 16, 1);
    EXPECT_NEAR(out[0], 0.0f, 1e-3);
    EXPECT_NEAR(out[1], 400.0f, 1e-3);
    // The fourth output is the reciprocal of the depth: 1 / 10 = 0.1.
    EXPECT_NEAR(out[3], 0.1f, 1e-6);
}

TEST_F(Transforms, AViewportClipsRowsAndKeepsTheCentre) {
    TViewPort vp;
    device.GetViewport(&vp);
    EXPECT_EQ(vp.width, 640);
    vp.top = 40, vp.height = 400;
    ASSERT_TRUE(device.SetViewport(&vp));
    // The triangle reaches past the target's rows at column 10, so the unset pixels checked below
    // are cut by the viewport and not by the triangle's edge.
    ASSERT_TRUE(DrawScreen({Screen(-10, -10, 0.5f, 0xFFFF), Screen(700, -10, 0.5f, 0xFFFF),
                            Screen(-10, 900, 0.5f, 0xFFFF)}));
    ASSERT_TRUE(Draw({{10, 0, 0}, {10, -1, 0}, {10, 0, -1}}, {0, 1, 2}));
    // The oversized triangle took records 0 to 2, so this one starts at 3. Its first point lies
    // straight ahead and lands on the centre, row 40 + 400 / 2 = 240.
    EXPECT_EQ(device.RecordAt(3).x, 320);
    EXPECT_EQ(device.RecordAt(3).y, 240);
    ASSERT_TRUE(device.FlushScene());
    EXPECT_EQ(Pixel(10, 39), 0);
    EXPECT_EQ(Pixel(10, 40), 0xFFFF);
    EXPECT_EQ(Pixel(10, 439), 0xFFFF);
    EXPECT_EQ(Pixel(10, 440), 0);

    TViewPort outside = vp;
    outside.height = 500;  // reaches row 540 of a 480-row target
    EXPECT_FALSE(device.SetViewport(&outside));
    TViewPort kept;
    device.GetViewport(&kept);
    // A refused viewport leaves the earlier one in force.
    EXPECT_EQ(kept.height, 400);
}

TEST_F(Transforms, WorldTransformationsAndTheirDefaults) {
    C3DMatrix m;
    m.SetTranslation(C3DPoint(1, 2, 3));
    ASSERT_TRUE(device.SetTransformation(&m, 1));
    ASSERT_TRUE(device.SetTransformation(nullptr, 1));
    C3DMatrix out;
    // Filled with something else first, so that the comparison fails unless GetTransformation
    // really writes the matrix.
    out.SetScaling(5.0f);
    ASSERT_TRUE(device.GetTransformation(&out, 1));
    EXPECT_EQ(out, C3DMatrix());
    // A world matrix moves the points the pipeline projects.
    ASSERT_TRUE(device.SetTransformation(&m, 1));
    // The translation by (1, 2, 3) takes (9, -2, -3) to (10, 0, 0), straight ahead of the camera,
    // hence the centre pixel.
    ASSERT_TRUE(Draw({{9, -2, -3}, {10, 0, 0}, {10, 1, 1}}, {0, 1, 2}));
    EXPECT_EQ(device.RecordAt(0).x, 320);
    EXPECT_EQ(device.RecordAt(0).y, 240);
}

// Our planes: a point is inside when a x + b y + c z >= d.
TEST_F(Transforms, SidePlanesOfTheCamera) {
    const C3DPoint origin(0, 0, 0);
    ASSERT_TRUE(device.SetCamera(&origin, 0.0f, 0.0f, 0.0f, 1.0f));
    const TEcuacionPlano* planes = device.GetClipPlanes(0);
    // Counts the planes a point fails, so a result of 1 also shows that the other three still
    // accept it. At 10 units ahead the side limit is 5, which is why 4 passes and 6 does not.
    auto outside = [&](float x, float y, float z) {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += planes[i].a * x + planes[i].b * y + planes[i].c * z < planes[i].d;
        return n;
    };
    EXPECT_EQ(outside(10, 4, 0), 0);
    EXPECT_EQ(outside(10, 6, 0), 1);
    EXPECT_EQ(outside(10, -6, 0), 1);
    // Moved and turned, the planes move with the camera.
    const C3DPoint at(100, 50, 0);
    // A quarter turn makes the camera look along +y, so the points below are 10 ahead and 4 or 6
    // to the left. The lambda still reads through the pointer fetched earlier, so the planes must
    // be updated in place.
    ASSERT_TRUE(device.SetCamera(&at, kPxlPi / 2, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(outside(100 - 4, 50 + 10, 0), 0);
    EXPECT_EQ(outside(100 - 6, 50 + 10, 0), 1);
}

TEST_F(Transforms, RenderStateAnswers) {
    EXPECT_EQ(device.SetFlatColor(0xFFFFFFFF), 0xFFFFu);
    // The answer is the new state, not the previous one: false after switching off, then true
    // after switching on.
    EXPECT_FALSE(device.SetClipping(false));
    EXPECT_TRUE(device.SetClipping(true));
    EXPECT_TRUE(device.SetAmbientLightColor(2.0f, 0.5f, -1.0f));
    TColor colour;
    device.GetAmbientLightColor(&colour);
    // The colour is handed back as it was set, beyond 0 to 1; limiting happens only in the value
    // given to Direct3D.
    EXPECT_EQ(colour.red, 2.0f);
    EXPECT_EQ(colour.blue, -1.0f);
    EXPECT_EQ(device.Direct3D()->Ambient(), 0u);  // ambient light is off
    ASSERT_TRUE(device.UseAmbientLight(true));
    // 2.0 is limited to 1 and gives FF, 0.5 * 255 = 127.5 is cut to 7F, and -1.0 is limited to 0.
    EXPECT_EQ(device.Direct3D()->Ambient(), 0xFF7F00u);
    EXPECT_TRUE(device.SetTextureBlend(2));
    // The setter answered true, yet the blend reads back as 0, so its answer does not tell which
    // value is in force.
    EXPECT_EQ(device.GetTextureBlend(), 0);

    const TModeInfo m555 = Mode(640, 480, TPixelDesc{16, 0x7C00, 0x03E0, 0x001F, 0});
    ASSERT_TRUE(device.ChangeMode(&window, 0, &m555));
    // The same white now packs into 15 bits, so the colour follows the format of the current mode.
    EXPECT_EQ(device.SetFlatColor(0xFFFFFFFF), 0x7FFFu);
}

TEST(VertexFormats, SizesAndDirect3DCodes) {
    struct Case {
        uint32_t flags, fvf, size;
    } cases[] = {
        {282, 0x1C4, 32}, {25, 0x0C2, 20}, {26, 0x0C4, 24}, {261, 0x112, 32}, {537, 0x0E2, 24}, {793, 0x1E2, 32},
        {VF_XYZ | VF_TEX1 | 0x60, 0x402, 44}, {VF_XYZ | VF_XYZRHW, 0x006, 28},
    };
    for (const Case& c : cases) {
        // The size is the sum of the parts: code 0x1C4 has a 16-byte position, two 4-byte colours
        // and an 8-byte texture pair, 32 in all. In the last case both position kinds count, 12 +
        // 16 = 28.
        const blitvane::VertexLayout layout = blitvane::LayoutOf(c.flags);
        EXPECT_EQ(layout.fvf, c.fvf) << c.flags;
        EXPECT_EQ(layout.size, c.size) << c.flags;
    }
}

TEST_F(Transforms, VertexBuffers) {
    const Fixture3D::Xyz points[2] = {{1, 2, 3}, {4, 5, 6}};
    TVertexBufferDesc desc;
    desc.usage = 2, desc.count = 2, desc.format = VF_XYZ;
    const TVertexBufferHandle vb = device.CreateVertexBufferWithData(&desc, points);
    ASSERT_NE(vb, 0u);
    TVertexBufferDesc locked;
    ASSERT_TRUE(device.LockVertexBuffer(vb, &locked));
    ASSERT_NE(locked.data, nullptr);
    EXPECT_EQ(std::memcmp(locked.data, points, sizeof points), 0);
    ASSERT_TRUE(device.UnlockVertexBuffer(vb));
    EXPECT_EQ(device.GetTVertexBufferDesc(&locked, vb)->data, nullptr);
    EXPECT_TRUE(device.DestroyVertexBuffer(vb));
    EXPECT_FALSE(device.LockVertexBuffer(vb, &locked));
    EXPECT_FALSE(device.LockVertexBuffer(vb + 1, &locked));
    // An optimised buffer refuses its lock: the lock says so and hands out
    // no memory.
    desc.usage = 3;
    const TVertexBufferHandle optimised = device.CreateVertexBufferWithData(&desc, points);
    ASSERT_NE(optimised, 0u);
    // A non-null value beforehand, so that the null found after the refused lock must have been
    // written by it.
    locked.data = &locked;
    EXPECT_FALSE(device.LockVertexBuffer(optimised, &locked));
    EXPECT_EQ(locked.data, nullptr);
    EXPECT_TRUE(device.DestroyVertexBuffer(optimised));
    desc.count = 0;
    EXPECT_EQ(device.CreateVertexBuffer(&desc), 0u);
    // The count is valid again here, so the format alone causes the refusal.
    desc.count = 2, desc.format = VF_NORMAL;  // no position
    EXPECT_EQ(device.CreateVertexBuffer(&desc), 0u);
}

} // namespace
