/*
 * Checks what an update draws and which rectangles it presents, for plain updates, owned buffers
 * and the opening and closing effects. Open enables the effects, creates the dialog and then sets
 * its mode, and the next Update plays the whole effect before it returns. Presents counts only
 * presentations of the full 800 by 600 buffer, which separates effect frames from a window placed
 * by its own rectangle. The fixture's Update starts the log afresh, while tests that call DoUpdate
 * or Close directly clear it themselves.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/Random.h"

namespace {

class DialogUpdateTest : public WindowFixture {
protected:
    // A dialog that opens with an effect over the main window.
    void Open(CPxlDialog& d, const CRectangulo& r, uint8_t mode, uint32_t bg) {
        CPxlWindow::EnableOpenModes(true);
        d.Create(main, r, "", 0, 0, CColor(0u), CColor(bg));
        d.SetOpenMode(mode);
    }
    int Presents() const {
        int n = 0;
        for (const CRectangulo& r : device.presented) n += r == CRectangulo(0, 0, 800, 600);
        return n;
    }
};

} // namespace

TEST_F(DialogUpdateTest, WholeBufferPresentsWholeSmallerPresentsTheRectangle) {
    Update();
    ASSERT_EQ(device.presented.size(), 1u);
    EXPECT_EQ(device.presented[0], CRectangulo(0, 0, 800, 600));
    CPxlWindow w;
    w.Create(main, CRectangulo(10, 20, 30, 40), "", 0, 0, CColor(0u), CColor(0xFF00FFu));
    Update();
    ASSERT_EQ(device.presented.size(), 1u);
    EXPECT_EQ(device.presented[0], CRectangulo(10, 20, 30, 40));
    EXPECT_EQ(Front(15, 25), 0xFF00FFu);
    EXPECT_FALSE(main->updateRect);
    EXPECT_FALSE(main->paintRect);
}

TEST_F(DialogUpdateTest, PausedChangesNothing) {
    main->MarkUpdate();
    CPxlWindow::paused = true;
    Update();
    EXPECT_TRUE(device.presented.empty());
    // The mark and the rectangle both survive, so the update is still due once the pause ends.
    EXPECT_EQ(main->updatePending, 1u);
    EXPECT_EQ(main->updateRect, CRectangulo(0, 0, 800, 600));
}

TEST_F(DialogUpdateTest, WithoutABufferOnlyThePendingMarkIsCleared) {
    main->buffer = nullptr;
    Update();
    EXPECT_TRUE(device.presented.empty());
    EXPECT_EQ(main->updatePending, 0u);
    // The area to paint is kept although the pending mark is gone.
    EXPECT_EQ(main->paintRect, CRectangulo(0, 0, 800, 600));
}

TEST_F(DialogUpdateTest, OwnedBufferIsMadeAtTheDialogsSizeAndCopiedToTheBackBuffer) {
    CPxlDialog top;
    top.Create(nullptr, CRectangulo(0, 0, 40, 30), "", kWsOwnSurface, 0, CColor(0u), CColor(0x00FF00u));
    // The context starts without a size. The first update gives it the dialog's 40 by 30, and
    // Close resets the pointer.
    top.buffer = new CPxlDrawContext;
    device.presented.clear();
    top.DoUpdate();
    EXPECT_EQ(top.buffer->Width(), 40);
    EXPECT_EQ(Back(20, 20), 0x00FF00u);
    EXPECT_TRUE(device.presented.empty());  // an owned buffer presents nothing itself
    top.Close();
    EXPECT_EQ(top.buffer, nullptr);
}

TEST_F(DialogUpdateTest, CrossFadeStepsByProcessorFamily) {
    for (const auto& [family, frames] : {std::pair{6u, 13}, std::pair{5u, 6}}) {
        // The processor family decides the number of mixed frames: 13 for family 6 and 6 for
        // family 5.
        SetFamily(family);
        Update();
        CPxlDialog d;
        Open(d, CRectangulo(0, 0, 800, 600), 13, 0xFFFFFF);
        Update();
        EXPECT_EQ(Presents(), frames + 1) << family;  // the mixed frames, then the placement
        EXPECT_EQ(Front(400, 300), 0xFFFFFFu);
        EXPECT_EQ(CPxlWindow::openingWindow, nullptr);
        d.Close();
    }
}

TEST_F(DialogUpdateTest, FaderBandLeavesEveryColumnOfTheNewPicture) {
    Update();
    CPxlDialog d;
    Open(d, CRectangulo(0, 0, 800, 600), 4, 0x00FF00);
    Update();
    // Both ends count: (784 + 144) / 16 + 1 = 59.
    EXPECT_EQ(Presents(), 59);  // the band from -144 to 784 in steps of 16
    // Checks column by column, since a band that stopped short or skipped a step would leave a
    // stripe of the old picture.
    for (int x = 0; x < 800; ++x) ASSERT_EQ(Front(x, 300), 0x00FF00u) << x;
    d.Close();
}

TEST_F(DialogUpdateTest, AlphaBlocksCoverTheScreenOnceEachInVirtualTime) {
    PxlSetWidth(640);
    PxlSetHeight(480);
    // A fixed seed makes the random order of the blocks the same in every run.
    plat::SRand(7);
    Update();
    CPxlDialog d;
    Open(d, CRectangulo(0, 0, 800, 600), 19, 0x0000FF);
    const uint32_t before = plat::TimeGetTime();
    Update();
    EXPECT_EQ(Presents(), 88);  // 11 x 8 blocks, each presented once
    // Between 88 blocks lie 87 waits of at least 40 ms each, 3480 ms in all, which pass on the
    // virtual clock only.
    EXPECT_GE(plat::TimeGetTime() - before, 87u * 40u);
    d.Close();
}

TEST_F(DialogUpdateTest, WindowWithoutEffectIsPlacedFromTheOpeningBuffer) {
    Update();
    CPxlDialog d;
    Open(d, CRectangulo(100, 100, 200, 150), 7, 0x123456);
    Update();
    ASSERT_EQ(device.presented.size(), 1u);
    EXPECT_EQ(device.presented[0], CRectangulo(100, 100, 200, 150));
    EXPECT_EQ(Front(150, 120), 0x123456u);
    d.Close();
}

TEST_F(DialogUpdateTest, TinyZoomShowsNoFrames) {
    Update();
    CPxlDialog d;
    // Four by four pixels are too small for any zoom step, so the effect goes straight to its last
    // presentation.
    Open(d, CRectangulo(100, 100, 104, 104), 5, 0x123456);
    Update();
    EXPECT_EQ(Presents(), 1);  // the old picture restored and the window placed
    EXPECT_EQ(Front(101, 101), 0x123456u);
    d.Close();
}

TEST_F(DialogUpdateTest, ClosingFadePresentsFramesAndLeavesTheWindowGone) {
    SetFamily(6);
    CPxlWindow back;
    back.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0x000000u));
    CPxlDialog d;
    Open(d, CRectangulo(100, 100, 300, 200), 15, 0xFFFFFF);
    Update();
    // The closing effect runs inside Close, so the log has to be emptied before that call.
    device.presented.clear();
    d.Close();
    // The levels fall in steps of 16, and 240 / 16 + 1 gives 16 frames.
    EXPECT_EQ(Presents(), 16 + 1);  // levels 240 down to 0, then the window's own picture
    Update();
    EXPECT_EQ(Front(150, 150), 0x000000u);
}
