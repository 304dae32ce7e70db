/*
 * Drives a software device through the fixture's memory present target and checks which calls
 * succeed, what reaches the target and which values the device hands back. Init comes first, then
 * SetMode or SetModeByIndex, then everything else. Start does both steps for a device without 3D,
 * so tests that need 3D, a null window or another first mode call Init themselves. The target
 * belongs to the fixture, so two devices made in one test act on the same target state.
 */
#include "DeviceFixture.h"

namespace {

using Device = DeviceFixture;

TEST_F(Device, ModeListsComeFromTheWindowsDisplay) {
    EXPECT_EQ(device.GetModes().count, 0);  // no window yet
    ASSERT_TRUE(device.Init(true, 2, 0, &window));
    const CLista<TModeInfo>& modes = device.GetModes();
    ASSERT_EQ(modes.count, 3);
    // Smallest first, and SetModeByIndex counts in this order: index 0 is 640 x 480, index 2 is
    // 1024 x 768.
    const int sizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(modes.items[i].width, sizes[i][0]);
        EXPECT_EQ(modes.items[i].height, sizes[i][1]);
        EXPECT_EQ(modes.items[i].pixel.bits, 16);
        EXPECT_EQ(modes.items[i].pixel.redMask, 0xF800u);
        EXPECT_EQ(modes.items[i].pixel.greenMask, 0x07E0u);
        EXPECT_EQ(modes.items[i].pixel.blueMask, 0x001Fu);
    }
    EXPECT_EQ(device.GetModes3D().count, 3);
}

TEST_F(Device, ADisplayWithoutItsRgbRecordHasNo3DModes) {
    // Only the 3D list depends on the argument: a table made with false still gives the three
    // ordinary modes.
    blitvane::DriverTable bare = blitvane::MakeDriverTable(false);
    CMmxSoftDevice plain(&bare, 0);
    ASSERT_TRUE(plain.Init(true, 2, 0, &window));
    EXPECT_EQ(plain.GetModes3D().count, 0);
    EXPECT_EQ(plain.GetModes().count, 3);
}

TEST_F(Device, AFirstModeOfAnotherDepthForcesFullScreenAChangeNever) {
    ASSERT_TRUE(device.Init(false, 2, 0, &window));
    // The display lists 16-bit modes, so 32 bits is another depth and the first SetMode goes full
    // screen unasked. ChangeMode obeys its own flag instead: 0 returns to a window and the 32-bit
    // pixel stays.
    const TModeInfo deep = Mode(800, 600, TPixelDesc{32, 0xFF0000, 0xFF00, 0xFF, 0});
    ASSERT_TRUE(device.SetMode(&deep));
    EXPECT_TRUE(target.fullScreen);
    EXPECT_TRUE(device.ChangeMode(&window, 0, &deep));
    EXPECT_FALSE(target.fullScreen);
    EXPECT_EQ(target.pixel.bits, 32);

    // The second device starts on a target that the first one left at 32 bits, and its 5-6-5 first
    // mode still stays in the window.
    CMmxSoftDevice other(&table, 0);
    ASSERT_TRUE(other.Init(false, 2, 0, &window));
    const TModeInfo same = Mode(640, 480, plat::kPixel565);
    ASSERT_TRUE(other.SetMode(&same));
    EXPECT_FALSE(target.fullScreen);
}

TEST_F(Device, ReleaseClearsTheModeAndTheScreenSurface) {
    Start();
    EXPECT_TRUE(device.IsModeSet());
    // Kept across Release to show that LockSurface refuses the old handle, besides the back buffer
    // reading 0.
    const TSurfHandle screen = device.GetBackBuffer();
    EXPECT_NE(screen, 0u);
    device.Release();
    EXPECT_FALSE(device.IsModeSet());
    EXPECT_EQ(device.GetBackBuffer(), 0u);
    TSurfDesc desc;
    EXPECT_FALSE(device.LockSurface(screen, &desc));
}

TEST_F(Device, WithoutAWindowNoModeIsSet) {
    // Init accepts a null window; the failure shows later, in the calls that need a display.
    ASSERT_TRUE(device.Init(false, 2, 0, nullptr));
    const TModeInfo mode = Mode(800, 600, plat::kPixel565);
    EXPECT_FALSE(device.SetMode(&mode));
    EXPECT_FALSE(device.IsModeSet());
    TModeInfo desktop;
    EXPECT_FALSE(device.GetDisplayFormat(&desktop));
}

TEST_F(Device, SetModeByIndexTakesTheListOfItsKind) {
    ASSERT_TRUE(device.Init(false, 2, 0, &window));
    EXPECT_TRUE(device.SetModeByIndex(2));
    EXPECT_EQ(target.width, 1024);
    // With three modes the valid indices are 0 to 2, so 3 is the first one refused.
    EXPECT_FALSE(device.SetModeByIndex(3));
}

// The fixed answers of the slots that do nothing in this device, and the
// stored values that only their own setters change.
TEST_F(Device, FixedAnswersAndStoredStates) {
    Start();
    TPixelDesc zero;
    for (TPixelDesc* (CMmxSoftDevice::*get)(TPixelDesc*) :
         {&CMmxSoftDevice::GetPixelFormat1, &CMmxSoftDevice::GetPixelFormat2, &CMmxSoftDevice::GetPixelFormat3}) {
        // Filled with sevens, so a getter that left its argument untouched would fail the
        // comparison with a default descriptor.
        TPixelDesc out{7, 7, 7, 7, 7};
        (device.*get)(&out);
        EXPECT_EQ(std::memcmp(&out, &zero, sizeof out), 0);
    }
    EXPECT_FALSE(device.SetTextureFiltering(1));
    EXPECT_EQ(device.GetTextureFiltering(), 0);
    EXPECT_TRUE(device.CanTextureFiltering(0));
    EXPECT_FALSE(device.CanTextureFiltering(1));
    EXPECT_TRUE(device.SetTextureBlend(2));  // the texture blend: answered, never stored
    EXPECT_EQ(device.GetTextureBlend(), 0);
    EXPECT_EQ(device.GetFillMode(), 2);
    EXPECT_FALSE(device.CanFillMode(0));
    EXPECT_FALSE(device.CanShadeMode(0));
    EXPECT_FALSE(device.CanShadeMode(3));
    EXPECT_TRUE(device.CanShadeMode(2));
    EXPECT_TRUE(device.GetPerspective());
    EXPECT_TRUE(device.IsDepthSortEnabled());
    EXPECT_TRUE(device.DisableDepthSort());
    EXPECT_FALSE(device.IsDepthSortEnabled());
    EXPECT_TRUE(device.CanStateValue(0));
    EXPECT_FALSE(device.CanStateValue(1));
    // Storing is looser than the query above: 1 is answered as not possible, yet 9 is accepted and
    // read back unchanged.
    EXPECT_TRUE(device.SetStateValue(9));
    EXPECT_EQ(device.GetStateValue(), 9);
    TRangeDefaults range;
    device.GetRangeDefaults(&range);
    EXPECT_EQ(range.nearLimit, 1.0f);
    EXPECT_EQ(range.farLimit, 100.0f);
    EXPECT_FALSE(device.GetZBuffer());
    EXPECT_FALSE(device.CanLight(0));
    EXPECT_TRUE(device.GetWaitVSync());   // vertical sync on
    EXPECT_FALSE(device.SetWaitVSync(false));  // in a window it stays
    EXPECT_TRUE(device.GetWaitVSync());
    EXPECT_FALSE(device.CanSetGamma());
}

TEST_F(Device, FlatColourFollowsTheScreensGreenMask) {
    Start();
    // Red FF keeps 5 bits (0xF800), green 80 keeps 6 (0x20 << 5 = 0x0400) and blue 40 keeps 5
    // (0x0008), together 0xFC08.
    EXPECT_EQ(device.SetFlatColor(0x00FF8040), 0xFC08u);
    const TModeInfo m555 = Mode(800, 600, TPixelDesc{16, 0x7C00, 0x03E0, 0x001F, 0});
    ASSERT_TRUE(device.ChangeMode(&window, 0, &m555));
    // With five green bits 80 becomes 0x10 << 5 = 0x0200 and red moves down to 0x7C00, so the same
    // colour gives 0x7E08.
    EXPECT_EQ(device.SetFlatColor(0x00FF8040), 0x7E08u);
}

TEST_F(Device, GammaOnlyInFullScreenAndAsTheTargetAllows) {
    target.gammaSupported = true;
    Start();
    TGammaRamp ramp{};
    ramp.red[255] = 0xFFFF;
    EXPECT_FALSE(device.SetGammaRamp(&ramp, false));  // a window
    const TModeInfo full = Mode(800, 600, plat::kPixel565);
    ASSERT_TRUE(device.ChangeMode(&window, 1, &full));
    EXPECT_TRUE(device.SetGammaRamp(&ramp, false));
    EXPECT_EQ(target.gamma[0][255], 0xFFFF);
    TGammaRamp back{};
    EXPECT_TRUE(device.GetGammaRamp(&back));
    EXPECT_EQ(back.red[255], 0xFFFF);
    // Support is looked up at the call, not remembered: the same ramp was accepted in the same
    // full-screen mode a moment ago.
    target.gammaSupported = false;
    EXPECT_FALSE(device.SetGammaRamp(&ramp, false));
}

TEST_F(Device, TextureFormatsNeedA3DDevice) {
    Start();
    EXPECT_EQ(device.GetTextureFormats().count, 0);
    CMmxSoftDevice with3D(&table, 0);
    ASSERT_TRUE(with3D.Init(true, 2, 0, &window));
    // A 3D device has no formats either until a mode is set. Afterwards it offers one, with the
    // masks of that mode: green 0x03E0 here, not the 0x07E0 of the listed modes.
    EXPECT_EQ(with3D.GetTextureFormats().count, 0);
    const TModeInfo m555 = Mode(800, 600, TPixelDesc{16, 0x7C00, 0x03E0, 0x001F, 0});
    ASSERT_TRUE(with3D.SetMode(&m555));
    const CLista<TPixelDesc>& formats = with3D.GetTextureFormats();
    ASSERT_EQ(formats.count, 1);
    EXPECT_EQ(formats.items[0].greenMask, 0x03E0u);
}

} // namespace
