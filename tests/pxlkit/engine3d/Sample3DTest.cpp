#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "pxlkit/engine3d/Object3D.h"
#include "tools/world/Models3D.h"

namespace {

using Sample3D = Device3DTest;

TEST_F(Sample3D, TheSampleModelLoadsPackedWithItsLevelsAndTextures) {
    ASSERT_TRUE(world::WriteSample3D());
    CPxl3DModel m;
    m.Create(world::kSampleModel);
    ASSERT_EQ(m.GetNumSubModels(), 2);
    EXPECT_STREQ(m.GetSubModelName(0), "CABEZA");
    EXPECT_EQ(m.CompressedNew(), 1);
    EXPECT_EQ(m.NStates(), 2);
    EXPECT_EQ(m.NFrames(1), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(m.items[i].texture, nullptr);
        EXPECT_TRUE(m.items[i].states[1].CompressedNew());
    }
    EXPECT_TRUE(m.HaveHook(0, 0));  // the head's hook on top of it
    m.AddDetail(world::kSampleModelDetail);
    EXPECT_EQ(m.NDetails(), 2);
    EXPECT_EQ(m.items[1].NFaces(1), 8);
    // A ball thrown at the body's side bounces back.
    m.SetState(1);
    m.SetFrame(1);
    C3DPoint p(-1, 0, 0.6f), v(0.9f, 0, 0);
    EXPECT_TRUE(m.CheckCrash(p, 0.1f, v, 0.5f));
    EXPECT_LT(v.x, 0);
}

TEST_F(Sample3D, TheSampleFlagDrawsAndRipplesWhereABallStrikesIt) {
    ASSERT_TRUE(world::WriteSample3D());
    CPxl3DModelo flag;
    ASSERT_TRUE(flag.Create(world::kSampleObject));
    EXPECT_EQ(flag.NFrames(), world::kFlagFrames);
    EXPECT_NE(flag.textures[0].texture, nullptr);
    EXPECT_NE(flag.textures[1].texture, nullptr);
    flag.SetFrame(2);
    ASSERT_TRUE(device->BeginScene());
    // Seen from behind its normals, as the device draws the front.
    const C3DPoint eye(0.5f, 3, 0.5f);
    device->SetCamera(&eye, ANGLE(-1.5707964f), ANGLE(), ANGLE(), 1.0f);
    flag.Draw();
    ASSERT_TRUE(device->EndScene());
    ASSERT_TRUE(device->Present());
    EXPECT_NE(target.PixelAt(320, 240), 0u);
    EXPECT_EQ(target.PixelAt(5, 5), 0u);

    C3DPoint p(0.4f, 0.5f, 0.4f), v(0, -0.5f, 0);
    float distance;
    int vertex = -1;
    ASSERT_NE(flag.CheckCrash(p, 0.1f, v, 0.5f, distance, vertex, 2), 0);
    float wave[12] = {0, 0.02f, 0.05f, 0.08f, 0.05f, 0.02f, 0, -0.02f, -0.05f, -0.02f, 0, 0};
    flag.AplicarFuncionOnda(vertex, wave, 3, 12, v);
    EXPECT_TRUE(flag.deformed);
}

} // namespace
