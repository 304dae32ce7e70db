/*
 * Draws a one-square model into a headless back buffer and checks what a recording device saw on
 * its way to the real one. The tests but the last load the part with SquareModel, clear the
 * recorder, run one or more draw passes and read the recorded submissions. gDeviceActual is the
 * shared switch: SetUp points it at the recorder and TearDown points it back at the plug-in. The
 * last test leaves the recorded lists aside and compares pixels read straight from the device.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "RecordingDevice3D.h"
#include "platform/FileSystem.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "tools/world/Models3D.h"

namespace {

using namespace itemfile;

// The plug-in behind a recorder; a draw context on its back buffer in a
// scene seen from (-6, 0, 1) looking along x.
class ModelDrawing : public Device3DTest {
protected:
    // The recorder takes the place of the plug-in before the back buffer is made, so whatever
    // reaches the device through gDeviceActual from here on is recorded. The scene stays open for
    // the whole test, and TearDown closes it.
    void SetUp() override {
        Device3DTest::SetUp();
        recorder.inner = device;
        gDeviceActual = &recorder;
        ASSERT_TRUE(ctx.CreateBackBuffer());
        camera.SetPosition(C3DPoint(-6, 0, 1));
        camera.SetDirection(ANGLE(), ANGLE(), ANGLE());
        ctx.BeginScene(camera);
    }
    void TearDown() override {
        ctx.EndScene();
        // The model is a member and would otherwise live until the fixture is destroyed, after the
        // base TearDown has checked the texture list and unloaded the device. Emptying it here
        // gives its holds back in time.
        model.Destroy();
        gDeviceActual = device;
        Device3DTest::TearDown();
    }
    // One square part (two triangles, one seam vertex) at height z, packed
    // or in floats.
    void SquareModel(float z, bool packed) {
        TempWorkDir::Write("parte.itm", Bytes(8, {Square()}, {{SquareFrame(z)}}));
        model("parte").Add("parte.itm");
        if (packed) model.CompressNuevo();
        model.SetState(0);
        model.SetFrame(0);
        model.SetDetail(0);
    }
    // The alpha bytes of the last plain submission's first V records.
    std::vector<uint32_t> Alphas(int v) {
        std::vector<uint32_t> out;
        const auto& d = recorder.plain.back();
        for (int i = 0; i < v; ++i) {
            // A record is 32 bytes, copied out because the submission keeps its vertices as raw
            // bytes. The alpha is the top byte of the colour, so 0xC0000000 gives 0xC0.
            _D3DTLVERTEX r;
            std::memcpy(&r, d.vertices.data() + size_t(i) * 32, 32);
            out.push_back(r.color >> 24);
        }
        return out;
    }

    RecordingDevice3D recorder{nullptr};
    CPxlDrawContext ctx;
    CPxl3DCamera camera;
    CPxl3DModel model;
};

TEST_F(ModelDrawing, PackedFramesWithTheDepthBufferAreLitByTheDevice) {
    const struct {
        bool packed, zbuffer;
        uint32_t format;
    } cases[] = {{true, true, 0x105}, {true, false, 0x319}, {false, true, 0x319}};
    // One row differs from the others: packing and the depth buffer are both needed for 0x105, and
    // dropping either gives 0x319. The counts stay the same, 5 vertices (four corners and the
    // seam) and 6 indices for two triangles.
    for (const auto& c : cases) {
        model.Destroy();
        SquareModel(0, c.packed);
        ctx.SetZBuffer(c.zbuffer);
        recorder.Clear();
        EXPECT_TRUE(model.Draw(ctx));
        ASSERT_EQ(recorder.plain.size(), 1u) << c.packed << c.zbuffer;
        EXPECT_EQ(recorder.plain[0].format, c.format) << c.packed << c.zbuffer;
        EXPECT_EQ(recorder.plain[0].vertexCount, 5);
        EXPECT_EQ(recorder.plain[0].indexCount, 6);
    }
}

TEST_F(ModelDrawing, APartBehindTheCameraSubmitsNothingUnlessForcedVisible) {
    SquareModel(0, false);
    model.SetPosition(C3DPoint(-20, 0, 0));
    // The part is drawn directly instead of through model.Draw, so the test hands the context the
    // model's matrix itself. The camera stands at x = -6 looking along x, which leaves a part at x
    // = -20 14 units behind it.
    ctx.SetWorldTransformation(model.WorldMatrix());
    recorder.Clear();
    EXPECT_FALSE(model.items[0].Draw(ctx));
    EXPECT_TRUE(recorder.plain.empty());
    model.ForzeVisible(true);
    EXPECT_TRUE(model.items[0].Draw(ctx));
    EXPECT_EQ(recorder.plain.size(), 1u);
    // Forced visible, in view: every effect pass skips it.
    model.SetPosition(C3DPoint(0, 0, 0));
    recorder.Clear();
    model.DrawNormal(ctx);
    model.DrawShadow(ctx, 0.5f, 0.5f, 0ul);
    model.DrawShadowSolid(ctx, 0.5f, 0.5f, 0x80);
    model.DrawReflection(ctx);
    model.DrawLightMap(ctx);
    EXPECT_TRUE(recorder.plain.empty());
    model.ForzeVisible(false);
    // With the flag off the same pass submits again, which shows that the flag caused the silence
    // above and not the model's place.
    model.DrawNormal(ctx);
    EXPECT_EQ(recorder.plain.size(), 1u);
}

TEST_F(ModelDrawing, AModelForcedInvisibleDrawsNothing) {
    SquareModel(0, false);
    model.ForceInvisible(true);
    recorder.Clear();
    // Draw still returns true here, so its result does not tell whether anything was submitted.
    EXPECT_TRUE(model.Draw(ctx));
    model.DrawShadow(ctx, 0.5f, 0.5f, 0ul);
    model.DrawReflection(ctx);
    model.DrawShadowMap(ctx);
    EXPECT_TRUE(recorder.plain.empty());
    EXPECT_TRUE(recorder.indexed.empty());
}

TEST_F(ModelDrawing, AShadowFadesWithTheHeightAndTheValue) {
    // Height in model space; the shadow's own world matrix flattens it.
    const struct {
        float z;
        unsigned long value;
        uint32_t alpha;
    } cases[] = {
        {1.0f, 0, 0xC0}, {4.0f, 0, 0}, {5.0f, 0, 0}, {1.0f, 145, 0}, {0.0f, 145, 0},
        {2.0f, 0, 0x80}, {0.0f, 0, 0xFF},  // on the ground as dark as it gets
    };
    for (const auto& c : cases) {
        model.Destroy();
        SquareModel(c.z, false);
        recorder.Clear();
        model.DrawShadow(ctx, 0, 0, c.value);
        ASSERT_EQ(recorder.plain.size(), 1u) << c.z;
        EXPECT_EQ(recorder.plain[0].format, 0x11Au);
        EXPECT_EQ(recorder.plain[0].texture, 0u);
        for (uint32_t a : Alphas(4)) EXPECT_EQ(a, c.alpha) << c.z << " " << c.value;
    }
    EXPECT_FALSE(ctx.ZBufferOn());
}

TEST_F(ModelDrawing, AReflectionDrawsBothFacesAndRestoresTheCulling) {
    SquareModel(0.5f, false);
    recorder.Clear();
    model.DrawReflection(ctx);
    ASSERT_EQ(recorder.plain.size(), 1u);
    // The recorder notes the cull mode in force at the submission, while GetCullMode tells the one
    // left behind. Both are needed to see that the change lasts for this pass only.
    EXPECT_EQ(recorder.plain[0].cullMode, 0);
    EXPECT_EQ(recorder.GetCullMode(), 1);
    EXPECT_EQ(Alphas(1)[0], 0x20u);
}

TEST_F(ModelDrawing, AVertexBufferDrawsTheSamePictureAsTheLitVertices) {
    ASSERT_TRUE(world::WriteSample3D());
    // Renders one frame with a model of its own and returns the bytes of the back buffer. The
    // model dies when the lambda returns, so nothing it holds reaches the second run or TearDown.
    const auto frame = [&](bool buffer) {
        CPxl3DModel m;
        m.Create(world::kSampleModel);
        // The buffer holds the first frame of the first state.
        m.SetState(0);
        m.SetFrame(0);
        if (buffer) m.AddVertexBuffer();
        ctx.SetZBuffer(false);
        ctx.BeginScene(camera);
        const CRectangulo all(0, 0, 640, 480);
        // Clears the picture of the run before; otherwise a run that drew nothing would still
        // match.
        device->FillSurfaceRect(device->GetBackBuffer(), &all, 0);
        m.Draw(ctx);
        ctx.EndScene();
        TSurfDesc d;
        device->LockSurface(device->GetBackBuffer(), &d);
        std::vector<uint8_t> pixels(d.pixels, d.pixels + size_t(d.pitch) * size_t(d.height));
        device->UnlockSurface(device->GetBackBuffer());
        return pixels;
    };
    // The lambda opens and closes its own scenes, so the one from SetUp is closed first and a new
    // one opened afterwards for TearDown to end.
    ctx.EndScene();
    const std::vector<uint8_t> lit = frame(false), buffered = frame(true);
    ctx.BeginScene(camera);
    EXPECT_EQ(lit, buffered);
    // Two black pictures would be equal as well, so at least one byte must have been drawn.
    EXPECT_NE(lit, std::vector<uint8_t>(lit.size(), 0));
}

} // namespace
