/*
 * Checks the 3D control of a sound and the shared listener by reading the buffer's 3D parameters
 * and by listening to the mixed output. A CSonvikSound3D does its work on a buffer attached with
 * SetDS3DB, and some wishes made earlier are stored until then. The listener is static, so its
 * position and immediate mode outlive a test and are put back in TearDown. Loudness falls as one
 * over the distance, which lets a single mixed sample tell where sound and listener are.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "sonvik/device/Sound3D.h"
#include "support/SoundDevice.h"

using namespace plat::audio;

namespace {

class Sound3DTest : public SoundDeviceTest {
protected:
    // A 3D buffer at the output rate holding a constant 16384, looping.
    SonvikBuffer Make3D()
    {
        SonvikBuffer b;
        EXPECT_TRUE(_Sonvik_CreateDirectSoundBuffer(b, 64, CSonvikSampleInfo(kRate, 1, 16), false, false, true, 2));
        uint8_t *p1, *p2;
        uint32_t n1, n2;
        // Locking the whole buffer from offset 0 does not wrap, so the first region covers it all.
        // Samples are little-endian: 0x00, 0x40 is 0x4000 = 16384.
        b->Lock(0, b->Bytes(), p1, n1, p2, n2);
        for (uint32_t i = 0; i < n1; i += 2) {
            p1[i] = 0x00;
            p1[i + 1] = 0x40;
        }
        b->Unlock(p1, n1, p2, n2);
        return b;
    }
    // One frame is enough because the buffer holds a constant, so the play position does not
    // matter.
    static int Heard()
    {
        const auto out = headless::Mix(1);
        return out[0];
    }
    void TearDown() override
    {
        // Immediate mode comes first, otherwise the move to the origin would only be left pending.
        CSonvikSound3DListener::SetImmediate(true);
        CSonvikSound3DListener::SetPosition(0, 0, 0);
        SoundDeviceTest::TearDown();
    }
};

TEST_F(Sound3DTest, AttenuationIsHeldToTheFloatRange)
{
    CSonvikSound3D control;
    float lo = -1, hi = -1;
    EXPECT_FALSE(control.SetAttenuation(1, 2));
    EXPECT_FALSE(control.GetAttenuation(lo, hi));
    EXPECT_EQ(lo, -1.0f);   // outputs untouched on failure
    ASSERT_TRUE(control.SetDS3DB(Make3D(), nullptr, true));
    // 0 is raised to the smallest normal float, and 1.0e39, beyond what a float holds, is lowered
    // to FLT_MAX.
    ASSERT_TRUE(control.SetAttenuation(0.0f, 1.0e39));
    ASSERT_TRUE(control.GetAttenuation(lo, hi));
    EXPECT_EQ(lo, 1.17549435e-38f);
    EXPECT_EQ(hi, FLT_MAX);
}

TEST_F(Sound3DTest, ConeOutsideVolume)
{
    CSonvikSound3D control;
    SonvikBuffer b = Make3D();
    ASSERT_TRUE(control.SetDS3DB(b, nullptr, true));
    Buffer3DParams p;
    ASSERT_TRUE(control.SetConeOutVol(50));
    b->Get3D(p);
    EXPECT_EQ(p.coneOutsideVolume, 0);   // not written while the cone is not wanted
    ASSERT_TRUE(control.UseCone(true));
    b->Get3D(p);
    EXPECT_EQ(p.coneOutsideVolume, -1000);
    ASSERT_TRUE(control.UseCone(false));
    b->Get3D(p);
    EXPECT_EQ(p.coneOutsideVolume, -1000);   // left as it was
    // The 50 does not survive switching the cone off: switching it on again writes -10000, the
    // value of volume 0.
    ASSERT_TRUE(control.UseCone(true));
    b->Get3D(p);
    EXPECT_EQ(p.coneOutsideVolume, -10000);
}

TEST_F(Sound3DTest, ModeFollowsTheWishAndAttachingLeavesNoReverbWish)
{
    CSonvikSound3D control;
    EXPECT_TRUE(control.Use3D(true));   // stored for the next attach
    EXPECT_FALSE(control.UseEAX(true));
    SonvikBuffer b = Make3D();
    ASSERT_TRUE(control.SetDS3DB(b, nullptr, true));
    EXPECT_TRUE(control.Using3D());
    EXPECT_FALSE(control.UsingEAX());
    EXPECT_FALSE(control.SetReverbMix(50));
    Buffer3DParams p;
    ASSERT_TRUE(control.Use3D(false));
    b->Get3D(p);
    EXPECT_EQ(p.mode, kMode3DDisabled);
    EXPECT_FALSE(control.Using3D());
    // A buffer without 3D gives the control nothing to hold.
    SonvikBuffer plain;
    ASSERT_TRUE(_Sonvik_CreateDirectSoundBuffer(plain, 64, CSonvikSampleInfo(kRate, 1, 16), false, false, false, 2));
    control.SetDS3DB(plain, nullptr, true);
    SonvikBuffer held;
    control.GetDS3DB(held);
    EXPECT_FALSE(held);
    EXPECT_FALSE(CSonvikSound3DListener::SetDefaultEnvironment(CSonvikSound3DListener::kArena));
}

TEST_F(Sound3DTest, DeferredListenerMovesWaitWhileASoundMovesAtOnce)
{
    CSonvikSound3D control;
    SonvikBuffer b = Make3D();
    ASSERT_TRUE(control.SetDS3DB(b, nullptr, true));
    ASSERT_TRUE(control.SetPosition(0, 0, 2));
    ASSERT_TRUE(_Sonvik_PlayDirectSoundBuffer(b, true));
    // Distance 2 halves the level: 16384 / 2 = 8192.
    EXPECT_NEAR(Heard(), 8192, 1);
    CSonvikSound3DListener::SetImmediate(false);
    CSonvikSound3DListener::SetPosition(0, 0, 1);
    EXPECT_NEAR(Heard(), 8192, 1);
    CSonvikSound3DListener::Update();
    EXPECT_NEAR(Heard(), 16384, 1);
    CSonvikSound3DListener::SetPosition(0, 0, -2);
    ASSERT_TRUE(control.SetPosition(0, 0, 6));   // heard at once, against the old listener
    // The listener is still at 1, so the distance is 5: 16384 / 5 = 3276.8.
    EXPECT_NEAR(Heard(), 3277, 1);
    CSonvikSound3DListener::SetOrientation(0, 0, 1, 0, 1, 0);   // commits the pending move
    // With the listener now at -2 the distance is 8: 16384 / 8 = 2048.
    EXPECT_NEAR(Heard(), 2048, 1);
    float x = 9, y = 9, z = 9;
    CSonvikSound3DListener::GetPosition(x, y, z);
    EXPECT_EQ(z, -2.0f);
}

} // namespace
