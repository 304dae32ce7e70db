/*
 * Checks how a finished back buffer reaches the present target, whole or in part, and what the
 * device answers when nothing can be shown. Tests paint the back buffer through a lock, present
 * it, and then read the target's pixels and its list of presented rectangles. Changes to the
 * window are made on the target first and taken up by SetupWindowed.
 */
#include "DeviceFixture.h"

namespace {

using Presentation = DeviceFixture;

bool Same(const plat::RECT& a, const plat::RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Writes to the back buffer only; the target keeps its old picture until Present or BlitRect. A
// failed lock ends this helper, not the test that called it.
void Paint(CMmxSoftDevice& device, uint16_t pixel) {
    TSurfDesc back;
    ASSERT_TRUE(device.LockSurface(device.GetBackBuffer(), &back));
    for (int y = 0; y < back.height; ++y)
        for (int x = 0; x < back.width; ++x)
            std::memcpy(back.pixels + y * back.pitch + x * 2, &pixel, 2);
    device.UnlockSurface(device.GetBackBuffer());
}

TEST_F(Presentation, PresentShowsTheWholeBufferBlitRectOneRectangle) {
    Start();
    Paint(device, 0x1234);
    ASSERT_TRUE(device.Present());
    ASSERT_EQ(target.presented.size(), 1u);
    EXPECT_TRUE(Same(target.presented[0], plat::RECT{0, 0, 800, 600}));
    EXPECT_EQ(target.PixelAt(799, 599), 0x1234u);

    // The whole buffer changes but one rectangle is shown, so the old 0x1234 must survive around
    // it. Right and bottom are exclusive: (109, 59) is the last pixel copied and 110 is outside.
    Paint(device, 0xBEEF);
    const CRectangulo part(10, 10, 110, 60);
    ASSERT_TRUE(device.BlitRect(&part));
    ASSERT_EQ(target.presented.size(), 2u);
    EXPECT_TRUE(Same(target.presented[1], plat::RECT{10, 10, 110, 60}));
    EXPECT_EQ(target.PixelAt(10, 10), 0xBEEFu);
    EXPECT_EQ(target.PixelAt(109, 59), 0xBEEFu);
    EXPECT_EQ(target.PixelAt(110, 59), 0x1234u);
    EXPECT_EQ(target.PixelAt(9, 10), 0x1234u);
}

TEST_F(Presentation, WithOneBufferNothingIsShown) {
    Start(1);
    // A single buffer is a failure, unlike the minimised window below, where showing nothing
    // counts as success.
    EXPECT_FALSE(device.Present());
    const CRectangulo part(0, 0, 10, 10);
    EXPECT_FALSE(device.BlitRect(&part));
    EXPECT_TRUE(target.presented.empty());
}

TEST_F(Presentation, AMinimisedWindowShowsNothingAndSucceeds) {
    Start();
    target.minimised = true;
    device.SetupWindowed(&window);
    const CRectangulo part(10, 10, 110, 60);
    EXPECT_TRUE(device.Present());
    EXPECT_TRUE(device.BlitRect(&part));
    EXPECT_TRUE(target.presented.empty());

    target.minimised = false;
    device.SetupWindowed(&window);
    EXPECT_TRUE(device.Present());
    // One picture in total: the two calls made while minimised were dropped, not saved up for
    // later.
    EXPECT_EQ(target.presented.size(), 1u);
}

// The window's client area decides the back buffer's size; both device
// records follow it.
TEST_F(Presentation, ANewClientSizeGetsABackBufferOfThatSize) {
    Start();
    // Plays the part of a user resizing the window; the device still has its 800 x 600 buffer
    // until SetupWindowed.
    ASSERT_TRUE(target.Configure(640, 480, plat::kPixel565, false));
    device.SetupWindowed(&window);
    TSurfDesc back;
    ASSERT_TRUE(device.LockSurface(device.GetBackBuffer(), &back));
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    // Only the last row is painted, since it proves the new height. Two AB bytes make the pixel
    // 0xABAB.
    std::memset(back.pixels + 479 * back.pitch, 0xAB, 640 * 2);
    device.UnlockSurface(device.GetBackBuffer());
    ASSERT_TRUE(device.Present());
    EXPECT_TRUE(Same(target.presented.back(), plat::RECT{0, 0, 640, 480}));
    EXPECT_EQ(target.PixelAt(639, 479), 0xABABu);
}

TEST_F(Presentation, GdiCountIsBalanced) {
    Start();
    EXPECT_TRUE(device.SetGdiMode(true));
    EXPECT_TRUE(device.SetGdiMode(true));
    EXPECT_TRUE(device.SetGdiMode(false));
    // Still copying while the count is 1: Present shows the whole buffer.
    EXPECT_TRUE(device.Present());
    EXPECT_EQ(target.presented.size(), 1u);
}

TEST_F(Presentation, AReportedResetReadsLostOnce) {
    Start();
    EXPECT_FALSE(device.SurfacesRestored());
    target.surfacesReset = true;
    ASSERT_TRUE(device.Present());
    // Reading the answer clears it, so the order of these two lines matters.
    EXPECT_TRUE(device.SurfacesRestored());
    EXPECT_FALSE(device.SurfacesRestored());
}

// A target that refuses every picture.
struct Refusing : plat::headless::MemoryPresentTarget {
    int calls = 0;
    // Counts the attempt and then refuses it, so a test can tell retries from a single try.
    bool Present(const void*, int32_t, const plat::RECT*) override { return ++calls, false; }
};

TEST_F(Presentation, FullScreenGivesUpAfterAFewRefusalsAWindowDoesNotReport) {
    Refusing refusing;
    // Swapped in before Start, so that the device is initialised on the refusing target.
    window.present = &refusing;
    Start();
    EXPECT_TRUE(device.Present());  // a window's copy is not reported
    EXPECT_EQ(refusing.calls, 1);
    const TModeInfo mode = Mode(800, 600, plat::kPixel565);
    ASSERT_TRUE(device.ChangeMode(&window, 1, &mode));
    // Drops the windowed attempt and whatever the mode change may have shown, leaving only the
    // retries of the next Present: three, then false.
    refusing.calls = 0;
    EXPECT_FALSE(device.Present());
    EXPECT_EQ(refusing.calls, 3);
}

} // namespace
