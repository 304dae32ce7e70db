/*
 * Paints windows into a back buffer in memory and checks single pixels, paint counts and the
 * rectangles handed to the device. A window is created under the main window, Update draws what is
 * pending, and the test then invalidates or closes something and looks again. Invalidate with
 * false leaves its area pending on the main window in paintRect and updateRect, while true
 * repaints at once. The pixel at a chosen point tells which window was drawn there last, so the
 * windows get clearly different background colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// Counts its paints.
class Counted : public CPxlWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override {
        ++paints;
        CPxlWindow::PaintWindow(ctx);
    }
    int paints = 0;
};

class PaintTest : public WindowFixture {
protected:
    void Make(CPxlWindow& w, CPxlWindow* parent, const CRectangulo& r, uint32_t style, uint32_t bg) {
        w.Create(parent, r, "", style, 0, CColor(0u), CColor(bg));
    }
};

} // namespace

TEST_F(PaintTest, FramedCaptionHasMirroredShrinkingStripes) {
    CPxlWindow w;
    Make(w, main, CRectangulo(0, 0, 200, 100), kWsFramed, 0x808080);
    Update();
    // Along the caption's middle row: stripe pixels are (0, 0, 128), gaps the caption blue.
    const int y = 14;
    std::vector<int> stripes, gaps;
    int run = 0;
    bool inStripe = true;
    // Run lengths are stored when the colour changes. Stripes of 8 down to 1 make 36 pixels and
    // the gaps between them 28, so the pattern ends at x = 90. The plain stretch up to 110 is
    // followed by no change within the loop and is therefore not stored.
    for (int x = 26 + 0; x < 26 + 84; ++x) {
        const bool stripe = Back(x, y) == 0x000080u;
        if (stripe != inStripe) {
            (inStripe ? stripes : gaps).push_back(run);
            run = 0;
            inStripe = stripe;
        }
        ++run;
    }
    EXPECT_EQ(stripes, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(gaps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The mirror: the last stripe ends at the caption's right edge (194).
    EXPECT_EQ(Back(193, y), 0x000080u);
    EXPECT_EQ(Back(186, y), 0x000080u);
    // The mirrored half starts with its widest stripe, pixels 186 to 193, then one gap pixel at
    // 185, then the stripe of 7 from 184 leftwards.
    EXPECT_NE(Back(185, y), 0x000080u);
    EXPECT_EQ(Back(184, y), 0x000080u);
    EXPECT_EQ(Back(50, 60), 0x808080u);   // client area
    EXPECT_EQ(Back(10, 10), 0xFFC000u);   // icon box
}

TEST_F(PaintTest, SaveUnderWindowIsErasedWithoutRepaint) {
    CPxlWindow back;
    Make(back, main, CRectangulo(0, 0, 800, 600), 0, 0x0000FF);
    Counted over;
    Make(over, main, CRectangulo(100, 100, 150, 150), kWsOwnBuffer, 0xFF0000);
    Update();
    ASSERT_EQ(Back(120, 120), 0xFF0000u);
    ASSERT_EQ(over.paints, 1);
    // Nothing is painted here: the pixels saved under the window are put back at once, and its
    // area stays pending for the next update.
    over.Invalidate(false);
    EXPECT_EQ(Back(120, 120), 0x0000FFu);  // the background is back
    EXPECT_EQ(over.paints, 1);
    EXPECT_EQ(main->updateRect, CRectangulo(100, 100, 150, 150));
}

// A part of a save-under window repainted: what lay under it comes back
// there only, before the window paints over it; the rest keeps its look.
TEST_F(PaintTest, SaveUnderWindowRepaintsOnlyTheAreaAskedFor) {
    CPxlWindow back;
    Make(back, main, CRectangulo(0, 0, 800, 600), 0, 0x0000FF);
    Counted over;
    Make(over, main, CRectangulo(100, 100, 150, 150), kWsOwnBuffer, 0xFF0000);
    Update();
    // The new colour makes the repainted part differ from the old look. Blue at (140, 140) would
    // mean that the saved background had come back over the whole window.
    over.SetColorBG(CColor(0x00FF00u));
    over.Invalidate(CRectangulo(100, 100, 120, 120), true);
    EXPECT_EQ(over.paints, 2);
    EXPECT_EQ(Back(110, 110), 0x00FF00u);  // repainted
    EXPECT_EQ(Back(140, 140), 0xFF0000u);  // as it was, not the background
}

TEST_F(PaintTest, ImmediateInvalidationLeavesADisjointPendingArea) {
    Counted a, b;
    Make(a, main, CRectangulo(0, 0, 50, 50), 0, 0x111111);
    Make(b, main, CRectangulo(300, 300, 350, 350), 0, 0x222222);
    Update();
    device.presented.clear();
    // The area of a waits while b is painted at once. As the two do not touch, only b's rectangle
    // is presented and a stays pending.
    a.Invalidate(false);
    b.Invalidate(true);
    ASSERT_EQ(device.presented.size(), 1u);
    EXPECT_EQ(device.presented[0], CRectangulo(300, 300, 350, 350));
    EXPECT_EQ(main->paintRect, CRectangulo(0, 0, 50, 50));
    EXPECT_EQ(main->updateRect, CRectangulo(0, 0, 50, 50));
    EXPECT_EQ(b.paints, 2);
    EXPECT_EQ(a.paints, 1);

    // Overlapping the pending area, both are flushed.
    device.presented.clear();
    // Rows 40 to 49 of this area overlap the pending 0 to 50, so one paint of a serves both and
    // nothing stays pending.
    CRectangulo near(0, 40, 50, 60);
    a.Invalidate(near, true);
    EXPECT_EQ(a.paints, 2);
    EXPECT_FALSE(main->paintRect);
}

TEST_F(PaintTest, TransparentWindowIsNeverTheBaseOfARepaint) {
    Counted panel, glass, other;
    Make(panel, main, CRectangulo(100, 100, 300, 300), 0, 0x0000FF);
    Make(glass, &panel, CRectangulo(10, 10, 60, 60), kWsTransparent, 0);
    Make(other, &panel, CRectangulo(100, 100, 150, 150), 0, 0x00FF00);
    Update();
    // The glass lies at (110, 110) to (160, 160) in the main window and lets its parent show
    // through, so painting has to start at the panel. The other child begins at (200, 200),
    // outside that area.
    glass.Invalidate(true);
    EXPECT_EQ(panel.paints, 2);   // the opaque parent repaints
    EXPECT_EQ(glass.paints, 2);
    EXPECT_EQ(other.paints, 1);   // outside the area: not painted
}

TEST_F(PaintTest, DarkeningStyleDarkensTheOwnerOnceAndClosingRepaintsIt) {
    CPxlWindow back;
    Make(back, main, CRectangulo(0, 0, 800, 600), 0, 0xC0C0C0);
    Update();
    // This point lies outside the dialog's 100 to 200 square, so a change here can come only from
    // the darkening of its owner.
    const uint32_t before = Back(700, 500);
    CPxlWindow dim;
    Make(dim, main, CRectangulo(100, 100, 200, 200), kWsDarken, 0x123456);
    Update();
    const uint32_t darkened = Back(700, 500);
    EXPECT_NE(darkened, before);
    ASSERT_EQ(device.presented.size(), 1u);
    EXPECT_EQ(device.presented[0], CRectangulo(0, 0, 800, 600));
    dim.Invalidate(false);
    Update();
    EXPECT_EQ(Back(700, 500), darkened);  // once only
    dim.Close();
    Update();
    EXPECT_EQ(Back(700, 500), before);
}

TEST_F(PaintTest, OpenModeWithEffectsOffStoresNothingButInvalidates) {
    CPxlWindow w;
    Make(w, main, CRectangulo(0, 0, 10, 10), 0, 0);
    // Creating the window left its area pending. Clearing that first makes sure the rectangle
    // found below comes from SetOpenMode.
    main->paintRect = CRectangulo();
    w.SetOpenMode(13);
    EXPECT_EQ(w.OpenMode(), 0);
    EXPECT_EQ(CPxlWindow::openingWindow, nullptr);
    EXPECT_EQ(main->paintRect, CRectangulo(0, 0, 10, 10));
}
