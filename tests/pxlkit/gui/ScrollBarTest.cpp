/*
 * Tests a vertical scroll bar inside a dialog: the layout of arrows, track and thumb, the clamping
 * of the position, and the codes sent to the dialog. Mouse handlers of the bar's buttons are
 * called directly; the bar turns them into position changes and notifies its parent, whose message
 * map logs the codes. A test can thus compare the position with the number of steps logged.
 * Holding a button needs running timers, so that test works inside a modal loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WindowFixture.h"
#include "platform/Cursors.h"
#include "pxlkit/gui/ScrollBar.h"

namespace {

// Logs the scroll codes; code 16 is left unhandled.
class ScrollListening : public OnTimer<CPxlDialog> {
    PXLW_DECLARE_MSGMAP();

public:
    // One handler is made per code, because a handler receives just the window and not the code.
    // Returning 1 marks the message as handled.
    template <uint32_t C>
    int On(CPxlWindow&) {
        codes.push_back(C);
        return 1;
    }
    std::vector<uint32_t> codes;
};

const PXLW_MSGENTRY ScrollListening::pxlwMsgEntry[] = {
    {kNcScrollBack, 0, 0xFFFF, PxlwOn(&ScrollListening::On<kNcScrollBack>)},
    {kNcScrollForward, 0, 0xFFFF, PxlwOn(&ScrollListening::On<kNcScrollForward>)},
    {kNcPageBack, 0, 0xFFFF, PxlwOn(&ScrollListening::On<kNcPageBack>)},
    {kNcPageForward, 0, 0xFFFF, PxlwOn(&ScrollListening::On<kNcPageForward>)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP ScrollListening::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, ScrollListening::pxlwMsgEntry};

class ScrollBarTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dialog.Create(main, CRectangulo(0, 0, 400, 400), "", 0, 0, CColor(0u), CColor(0xC0C0C0u));
        ASSERT_EQ(bar.Create(&dialog, CRectangulo(100, 100, 116, 300), "", 0x1, 3, CColor(0u), CColor(0xC0C0C0u), 0), 1);
    }
    void TearDown() override {
        // The captured window is static and may still be a button of this bar, so it is cleared
        // before the windows go.
        CPxlWindow::captureWindow = nullptr;
        dialog.Close();
        WindowFixture::TearDown();
    }
    ScrollListening dialog;
    CPxlScrollBarControl bar;
};

} // namespace

TEST_F(ScrollBarTest, LayoutOfAVerticalBar) {
    EXPECT_TRUE(bar.vertical);
    EXPECT_EQ(bar.rcTL, CRectangulo(0, 0, 16, 16));
    EXPECT_EQ(bar.rcBR, CRectangulo(0, 184, 16, 200));
    EXPECT_EQ(bar.rcTrack, CRectangulo(0, 16, 16, 184));
    // The bar is 200 pixels high and has a 16-pixel arrow at both ends: 200 - 32 = 168.
    EXPECT_EQ(bar.trackLength, 168);
    // The thumb takes the page's share of the track: 168 x 32 / 256 = 21.
    EXPECT_EQ(bar.rcC.bottom - bar.rcC.top, 21);  // range 256, page 32
    EXPECT_EQ(bar.BtnC().rect, bar.rcC);
    EXPECT_FALSE(bar.BtnTL().Enabled());  // at 0 there is nothing before
    bar.SetRangeStep(1000, 10, 1, 10);
    // The share would be 168 x 10 / 1000, less than 2 pixels, so a minimum length of 7 applies.
    EXPECT_EQ(bar.rcC.bottom - bar.rcC.top, 7);
    bar.SetPos(5000);
    // The last position is range less page, 1000 - 10, so that the final page still fits.
    EXPECT_EQ(bar.Pos(), 990);
    EXPECT_EQ(bar.rcC.bottom, 184);  // the thumb reaches the end of the track
    EXPECT_FALSE(bar.BtnBR().Enabled());
}

TEST_F(ScrollBarTest, APageLargerThanTheRangeDisablesTheBar) {
    // Moving away from 0 first shows that the new range resets the position.
    bar.SetPos(100);
    bar.SetRangeStep(10, 20, 1, 5);
    EXPECT_FALSE(bar.Enabled());
    EXPECT_EQ(bar.Pos(), 0);
    EXPECT_FALSE(bar.BtnTL().Enabled());
    EXPECT_FALSE(bar.BtnBR().Enabled());
}

TEST_F(ScrollBarTest, AnUnhandledThumbDragArrivesAsUnitSteps) {
    CPxlButtonControl& thumb = bar.BtnC();
    thumb.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
    thumb.Pxl_OnMouseMove(CPunto(5, 15), kMkLButton);
    EXPECT_EQ(bar.Pos(), 15);  // 256 x 10 / 168
    // The drag of 10 pixels is worth 15.2 units, cut to 15. As the dialog does not answer the drag
    // code, it gets 15 single steps instead.
    EXPECT_EQ(dialog.codes, std::vector<uint32_t>(15, kNcScrollForward));
    thumb.Pxl_OnLButtonUp(CPunto(5, 15), 0);
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsAfterAPause) {
    CPxlButtonControl& down = bar.BtnBR();
    uint32_t pressedAt = 0;
    // The value -1 is no position of the bar, so a sample that was not taken fails the test.
    long atPress = -1, before = -1, after = -1;
    dialog.SetTimer(1, 5);
    dialog.action = [&] {
        const uint32_t now = plat::TimeGetTime();
        if (!pressedAt) {
            // Pressed inside the modal run, the pointer resting on the arrow.
            plat::SetCursorPos(105, 289);
            CPxlWindow::lastMouseKeys = kMkLButton;
            down.Pxl_OnMouseMove(CPunto(5, 5), kMkLButton);
            down.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
            pressedAt = now;
            atPress = bar.Pos();
        } else if (now - pressedAt < 590) {
            before = bar.Pos();
        } else if (now - pressedAt >= 610) {
            after = bar.Pos();
            dialog.EndModal(1);
        }
    };
    dialog.RunModal(0);
    CPxlWindow::lastMouseKeys = 0;
    EXPECT_EQ(atPress, 1);  // one step at once
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);  // the second on the 23rd tick of 26 ms
    down.Pxl_OnLButtonUp(CPunto(5, 5), 0);
    EXPECT_EQ(dialog.codes, std::vector<uint32_t>(2, kNcScrollForward));
}

TEST_F(ScrollBarTest, AShortBarIgnoresDragsAndCapsStepNothing) {
    CPxlScrollBarControl tiny;
    ASSERT_EQ(tiny.Create(&dialog, CRectangulo(200, 100, 216, 120), "", 0x1, 4, CColor(0u), CColor(0u), 0), 1);
    // The bar is 20 pixels high and two 16-pixel arrows need 32, so no track is left and a drag
    // has no scale to convert pixels into units.
    EXPECT_EQ(tiny.trackLength, 0);
    tiny.SBDragStart(CPunto(0, 0));
    tiny.SBDrag(CPunto(0, 50));
    EXPECT_EQ(tiny.Pos(), 0);
    CPxlSBButton cap;
    tiny.SBPressed(cap);  // number 0
    EXPECT_EQ(tiny.Pos(), 0);
    EXPECT_TRUE(dialog.codes.empty());
}
