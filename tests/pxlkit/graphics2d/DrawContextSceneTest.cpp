/*
 * Drives whole frames through BeginScene and EndScene on a recording device and checks the
 * viewport, the clearing and the order of device calls. Cinema mode is the main subject: it
 * shrinks the viewport to a letterbox over a given time and grows it back, which the tests follow
 * by advancing a virtual clock between frames. The letterbox position is worked out when a frame
 * runs, so a test has to advance the clock first and then draw. The last tests cover the camera
 * and the caching of render states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scene3DFixture.h"

namespace {

class Scenes : public Scene3D {
protected:
    // One frame: the viewport the scene set, as (height, top).
    std::pair<int, int> Frame() {
        // A default camera will do, since the letterbox depends on surface, aspect and time.
        const CPxl3DCamera camera;
        context.BeginScene(camera);
        context.EndScene();
        return {device.viewport.height, device.viewport.top};
    }
    static void Advance(uint32_t ms) { plat::AdvanceVirtualClock(ms); }
    uint16_t Pixel(int x, int y) {
        EXPECT_TRUE(context.Lock());
        // The row step is in bytes, so it is applied before the cast to 16-bit pixels.
        const auto* row = reinterpret_cast<const uint16_t*>(context.Bytes() + y * context.ScanWidth());
        const uint16_t p = row[x];
        context.Unlock();
        return p;
    }
};

TEST_F(Scenes, CinemaModeClosesAndOpensTheLetterbox) {
    EXPECT_EQ(Frame(), std::make_pair(600, 0)) << "never in cinema mode: the whole surface";
    context.PonModoCine(1000, 4, 3);
    Advance(500);
    // At 4 : 3 a width of 600 gives a height of 450, so 150 rows go. Half the time takes 75 of
    // them: 525 high, and the top is 75 / 2 = 37, rounded down.
    EXPECT_EQ(Frame(), std::make_pair(525, 37)) << "half way in: 450 + 75";
    Advance(600);
    EXPECT_EQ(Frame(), std::make_pair(450, 75));
    EXPECT_TRUE(context.UsandoModoCine());

    context.QuitaModoCine(1000);
    Advance(800);
    // If this call restarted the leaving, the next frame would show 450 again and not 450 + 150 *
    // 0.8 = 570.
    context.QuitaModoCine(1000);  // ignored: the leaving goes on
    EXPECT_EQ(Frame(), std::make_pair(570, 15)) << "four fifths out: 450 + 120";
    EXPECT_TRUE(context.UsandoModoCine());
    Advance(300);
    EXPECT_EQ(Frame(), std::make_pair(600, 0));
    // The mode ends when a frame is drawn after the time is up.
    EXPECT_FALSE(context.UsandoModoCine());
}

TEST_F(Scenes, CinemaAspectsNarrowerThanFourToThreeBecomeFourToThree) {
    struct Case {
        float w, h;
        int height;
    };
    const Case cases[] = {
        {16, 9, 337},  // 600 x 9 / 16 = 337.5
        {5, 4, 450},   // narrower: 4 : 3
        {4, 3, 450},
        {0, 0, 450},   // no aspect at all: 4 : 3
        {-16, -9, 450},
    };
    for (const Case& k : cases) {
        // A duration of 0 puts the letterbox at its final height in the very next frame. At 5 : 4
        // that would be 480, but 4 : 3 is the narrowest aspect allowed, hence 450.
        context.PonModoCine(0, k.w, k.h);
        EXPECT_EQ(Frame(), std::make_pair(k.height, (600 - k.height) / 2)) << k.w << " : " << k.h;
    }
}

TEST_F(Scenes, CinemaOnASurfaceWiderThanTheAspectKeepsTheWholeHeight) {
    Start(800, 500);
    context.PonModoCine(1000, 4, 3);
    Advance(500);
    EXPECT_EQ(Frame(), std::make_pair(500, 0));
    Advance(600);
    EXPECT_EQ(Frame(), std::make_pair(500, 0)) << "800 x 3 / 4 = 600 does not fit: no letterbox";
    EXPECT_EQ(device.Count("FillSurfaceRect"), 0);
}

TEST_F(Scenes, BackBufferIsClearedWhileThePictureGetsLowerAndOnceAfter) {
    auto clears = [&] {
        device.Forget();
        Frame();
        // The exact rectangle matters: the bands that EndScene paints are fills too, but smaller
        // ones, and must not be counted.
        return device.Count("FillSurfaceRect(0,0,600,600)");
    };
    EXPECT_EQ(clears(), 0);
    context.PonModoCine(1000, 4, 3);
    Advance(500);
    EXPECT_EQ(clears(), 1) << "600 to 525";
    Advance(600);
    EXPECT_EQ(clears(), 1) << "525 to 450";
    // The height stays at 450 here, yet one more clear follows the last shrinking frame; after
    // that it stops.
    EXPECT_EQ(clears(), 1) << "the frame after";
    EXPECT_EQ(clears(), 0);
    context.QuitaModoCine(0);
    EXPECT_EQ(clears(), 0) << "growing clears nothing";
}

TEST_F(Scenes, EndScenePaintsBlackBandsOutsideTheViewportOnly) {
    context.FillRect(CColor(255, 255, 255));
    Frame();
    EXPECT_EQ(Pixel(10, 10), 0xFFFF) << "a full-height viewport paints no bands";

    context.PonModoCine(0, 4, 3);
    context.FillRect(CColor(255, 255, 255));
    const CPxl3DCamera camera;
    context.BeginScene(camera);
    // White now covers the rows of the bands as well, so the black found there afterwards must
    // come from EndScene and not from a clear in BeginScene.
    context.FillRect(CColor(255, 255, 255));  // what the scene drew
    context.EndScene();
    // The viewport is rows 75 to 524, so rows 74 and 525 are the band pixels nearest to it.
    EXPECT_EQ(Pixel(10, 74), 0) << "top band";
    EXPECT_EQ(Pixel(10, 75), 0xFFFF);
    EXPECT_EQ(Pixel(10, 524), 0xFFFF);
    EXPECT_EQ(Pixel(10, 525), 0) << "bottom band";
    EXPECT_EQ(Pixel(599, 599), 0);
}

TEST_F(Scenes, FrameRunsDeviceCallsInOrderAndTakesTheCamera) {
    CPxl3DCamera camera = LookingAlongX(C3DPoint(-10, 2, 3));
    camera.SetDirection(ANGLE(0.5f), ANGLE(0.25f), ANGLE(0.125f));
    camera.SetAngular(0.75f);
    // Left and width are the device's own and survive the frame; the scene sets just height and
    // top.
    device.viewport.left = 100;
    device.viewport.width = 400;
    context.BeginScene(camera);
    context.EndScene();
    // The viewport comes before the scene is opened, the depth buffer is cleared before the camera
    // is set, and translucency is off when the flush happens.
    const std::vector<std::string> want = {"SetViewport(0,100,400,600)",
                                           "BeginScene",
                                           "ClearZBuffer",
                                           "SetCamera",
                                           "SetTransformation(1)",
                                           "SetTranslucency(0)",
                                           "FlushScene"};
    EXPECT_EQ(device.calls, want);
    EXPECT_TRUE(device.cameraPosition == C3DPoint(-10, 2, 3));
    EXPECT_EQ(device.cameraAngles[0].value, 0.5f);
    EXPECT_EQ(device.cameraAngles[1].value, 0.25f);
    EXPECT_EQ(device.cameraAngles[2].value, 0.125f);
    // The angular value replaces the camera's zoom as the near limit.
    EXPECT_EQ(device.cameraFocal, 0.75f);
    EXPECT_EQ(context.Zoom(), 0.75f);
    EXPECT_EQ(context.ViewBox().min.z, 0.75f);
    EXPECT_EQ(context.ViewBox().max.z, 400.0f);
    // The centre is that of the viewport, not of the surface: 100 + 400 / 2 = 300.
    EXPECT_EQ(context.ProjectionCentre().x, 300);
    EXPECT_EQ(context.ProjectionCentre().y, 300);
}

TEST_F(Scenes, StatesReachTheDeviceOnlyWhenTheyChange) {
    // Each of these repeats a value the context already has, so none may reach the device.
    context.SetZBuffer(true);  // the context starts with it on
    context.SetPerspective(false);
    context.SetClipping(false);
    context.SetDitherEnable(false);
    context.SetShadeMode(0);
    context.SetFillMode(0);
    EXPECT_TRUE(device.calls.empty());

    context.SetZBuffer(false);
    context.SetZBuffer(true);
    context.SetPerspective(true);
    context.SetDitherEnable(true);
    context.SetShadeMode(2);
    // Depth sorting is switched ahead of the depth buffer in both directions, so each change makes
    // two calls.
    const std::vector<std::string> want = {"DisableDepthSort", "SetZBuffer(0)", "EnableDepthSort", "SetZBuffer(1)",
                                           "SetPerspective(1)", "SetDither(1)", "SetShadeMode(2)"};
    EXPECT_EQ(device.calls, want);
    EXPECT_TRUE(context.PerspectiveOn());
    EXPECT_EQ(context.ShadeMode(), 2);

    // Transparency and translucency follow what the device reports.
    device.Forget();
    device.transparency = true;
    context.SetTransparency(true);
    // The device already reports transparency, so the request is dropped before the context notes
    // it, and its own flag stays off.
    EXPECT_FALSE(context.TransparencyOn());
    EXPECT_TRUE(device.calls.empty());
    context.SetTranslucency(true);
    EXPECT_TRUE(context.TranslucencyOn());
    EXPECT_EQ(device.calls, std::vector<std::string>{"SetTranslucency(1)"});
}

} // namespace
