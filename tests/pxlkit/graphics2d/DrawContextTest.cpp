/*
 * Exercises a drawing context alone and then the scope object that readies a dialog's buffer for
 * painting one window. The early tests set colours, flags, clips and origins and read the result
 * back from pixels or getters. For the scope, Tree builds a dialog with four nested windows;
 * constructing a CPxlDrawContexter moves the buffer's origin and clip to a window and ending it
 * resets them, so assertions sit both inside and after an inner block. The last test sends text
 * through the same path and compares the run log, which is opened before the drawing and closed
 * before it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Depth32Fixture.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/DrawContexter.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Dialog.h"
#include "platform/RunLog.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "support/BlockFont.h"
#include "support/TempDir.h"

namespace {

class DrawContextTest : public Depth32Fixture {};

} // namespace

TEST_F(DrawContextTest, NewContextReportsLostSurfacesOnce) {
    CPxlDrawContext dc;
    // Asking clears the flag, so a caller has to act on the first answer; a second call reports
    // nothing.
    EXPECT_TRUE(dc.LostSurfaces());
    EXPECT_FALSE(dc.LostSurfaces());
}

TEST_F(DrawContextTest, AntiAliasIsStyleBitEight) {
    CPxlDrawContext dc;
    dc.SetStyle(0x260);
    dc.SetAntiAlias(true);
    EXPECT_EQ(dc.Style(0x08), 0x08u);
    dc.SetAntiAlias(false);
    // The full mask returns the whole style, which shows that switching off took away 0x08 and
    // left 0x260 as it was set.
    EXPECT_EQ(dc.Style(0xFFFFFFFF), 0x260u);
}

TEST_F(DrawContextTest, MaskFormsPaintForegroundLevelFormPaintsBackground) {
    CPxlDrawContext dc;
    ASSERT_TRUE(dc.Create(4, 1, kDepth32, 0, kNoColorKey));
    dc.SetColorFG(CColor(0xFF0000u));
    dc.SetColorBG(CColor(0x0000FFu));
    CPxlSurface mask;
    MakeBytes(mask, 2, 1, {255, 255});
    dc.DrawMask(CRectangulo(0, 0, 2, 1), mask, CPunto(0, 0));
    // The level form takes a number instead of a mask surface and paints columns 2 and 3 in the
    // background colour; 256 is full strength.
    dc.DrawMask(CRectangulo(2, 0, 4, 1), 256);
    EXPECT_EQ(At(dc, 0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(At(dc, 3, 0) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(DrawContextTest, BufferAddressesTheSourcesCoordinates) {
    CPxlDrawContext screen;
    ASSERT_TRUE(screen.Create(200, 100, kDepth32, 0, kNoColorKey));
    screen.FillRect(CRectangulo(100, 50, 101, 51), CColor(0x123456u));
    screen.SetColorFG(CColor(0x00FF00u));
    CPxlDrawContext buffer;
    // Colours are set on the screen before this call because the buffer takes them over: the fill
    // below names no colour and still comes out green.
    ASSERT_TRUE(buffer.CreateBuffer(screen, CRectangulo(100, 50, 140, 70), true));
    EXPECT_EQ(buffer.Width(), 40);
    EXPECT_EQ(At(buffer, 0, 0) & 0xFFFFFF, 0x123456u);
    // Column 101 of the screen is column 1 of the buffer (101 - 100), so drawing code needs no
    // change when it is pointed at a buffer.
    buffer.FillRect(CRectangulo(101, 50, 102, 51));
    EXPECT_EQ(At(buffer, 1, 0) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(DrawContextTest, ClipRectThatMissesLeavesAnEmptyClip) {
    CPxlDrawContext dc;
    ASSERT_TRUE(dc.Create(10, 10, kDepth32, 0, kNoColorKey));
    dc.IntersectClipRect(CRectangulo(20, 20, 30, 30));
    const CRectangulo c = dc.RelClipBox();
    // An empty clip may show in either axis, so the test accepts both and pins down no
    // coordinates.
    EXPECT_TRUE(c.left >= c.right || c.top >= c.bottom);
    dc.FillRect(CRectangulo(0, 0, 10, 10), CColor(0xFFFFFFu));
    EXPECT_TRUE(Changed(dc, 0).empty());
}

TEST_F(DrawContextTest, AssignmentCopiesSettingsNotSurfaces) {
    CPxlDrawContext a, b;
    ASSERT_TRUE(a.Create(4, 4, kDepth32, 0, kNoColorKey));
    ASSERT_TRUE(b.Create(8, 2, kDepth32, 0, kNoColorKey));
    a.SetColorFG(CColor(0x010203u));
    a.SetTextDir(3);
    // The width stays 8, as b was created, while the colour and text direction come from a.
    b = a;
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(b.ColorFG().Value(), 0x010203u);
    EXPECT_EQ(b.TextDir(), 3);
}

// ---- paint scope -------------------------------------------------------------------------

namespace {

// A top-level dialog that owns its surface, with windows nested four deep.
struct Tree {
    explicit Tree(CPxlDrawContext* buffer) {
        dialog.Create(nullptr, CRectangulo(100, 50, 300, 250), "", kWsOwnSurface, 0, CColor(0u), CColor(0u));
        a.Create(&dialog, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
        b.Create(&a, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
        c.Create(&b, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
        d.Create(&c, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
        dialog.buffer = buffer;
        // Creating and moving windows may leave update state behind, so it is reset here and the
        // tests see what the scope itself adds.
        dialog.updateRect = CRectangulo();
        dialog.updatePending = 0;
    }
    // The buffer belongs to the test or is the static screen, so the dialog lets go of it before
    // its own destruction.
    ~Tree() { dialog.buffer = nullptr; }
    // Declared before the windows, hence destroyed after them, since they hold it as their
    // ancestor.
    CPxlDialog dialog;
    CPxlWindow a, b, c, d;
};

} // namespace

TEST_F(DrawContextTest, WindowWithoutDialogGetsNoContext) {
    CPxlWindow lone;
    CPxlDrawContexter scope(lone);
    EXPECT_EQ(scope.Context(), nullptr);
}

TEST_F(DrawContextTest, NestedWindowIsClippedByThreeAncestorsOnly) {
    CPxlDrawContext buffer;
    ASSERT_TRUE(buffer.Create(200, 200, kDepth32, 0, kNoColorKey));
    Tree t(&buffer);
    t.dialog.rect = CRectangulo(100, 50, 120, 70);  // the fourth ancestor of d: too small, not looked at
    t.a.Move(CRectangulo(10, 10, 150, 150), 0);
    t.b.Move(CRectangulo(0, 0, 150, 150), 0);
    t.c.Move(CRectangulo(0, 0, 150, 150), 0);
    t.d.Move(CRectangulo(0, 0, 100, 100), 0);
    {
        CPxlDrawContexter scope(t.d);
        // The origin is the sum of the window positions, 10 + 0 + 0 + 0. The dialog's own 100, 50
        // is not added, because this buffer holds the dialog alone and not the screen.
        EXPECT_EQ(buffer.Offs(), CPunto(10, 10));
        // The 100 x 100 window at 10, 10 survives whole. Had the dialog's 20 x 20 rectangle been
        // applied, the right and bottom edges would be 20.
        EXPECT_EQ(buffer.RelClipBox(), CRectangulo(10, 10, 110, 110));
        EXPECT_EQ(buffer.Area(), CRectangulo(0, 0, 100, 100));
    }
    t.a.Move(CRectangulo(10, 10, 40, 150), 0);  // the great-grandparent clips
    {
        CPxlDrawContexter scope(t.d);
        // The right edge falls from 110 to 40, where the outermost window now ends; the bottom
        // stays at 110 because that window reaches down to 150.
        EXPECT_EQ(buffer.RelClipBox(), CRectangulo(10, 10, 40, 110));
    }
    EXPECT_EQ(buffer.Offs(), CPunto(0, 0));
    EXPECT_EQ(buffer.RelClipBox(), CRectangulo(0, 0, 200, 200));
    EXPECT_TRUE(t.dialog.updatePending);
}

TEST_F(DrawContextTest, ScreenPaintGrowsTheDialogsUpdateRectangle) {
    ASSERT_TRUE(CPxlWindow::screen.Create(640, 480, kDepth32, 0, kNoColorKey));
    {
        Tree t(&CPxlWindow::screen);
        t.a.Move(CRectangulo(40, 30, 90, 60), 0);
        {
            CPxlDrawContexter scope(t.a);
            // On the screen the dialog's position counts too: 100 + 40 and 50 + 30.
            EXPECT_EQ(CPxlWindow::screen.Offs(), CPunto(140, 80));
        }
        EXPECT_EQ(t.dialog.updateRect, CRectangulo(40, 30, 90, 60));
        EXPECT_TRUE(t.dialog.updatePending);
        // Afterwards the screen's origin and clip are those of the dialog, unlike an off-screen
        // buffer, which goes back to 0, 0 and its full size.
        EXPECT_EQ(CPxlWindow::screen.Offs(), CPunto(100, 50));
        EXPECT_EQ(CPxlWindow::screen.RelClipBox(), CRectangulo(100, 50, 300, 250));
    }
    {
        // A window clipped away still stretches the rectangle but marks nothing.
        Tree u(&CPxlWindow::screen);
        u.a.Move(CRectangulo(400, 300, 420, 320), 0);  // outside its 200 x 200 dialog
        {
            CPxlDrawContexter scope(u.a);
        }
        EXPECT_FALSE(u.dialog.updatePending);
    }
    // The screen is a static member, so without this its surface would stay created after the
    // test.
    CPxlWindow::screen.Destroy();
}

// ---- texts cut by their box or clip ------------------------------------------------------

namespace {

struct CutCase {
    const char* what;
    CRectangulo window;  // in the dialog
    CRectangulo box;     // the text's box in the window
    CRectangulo invalid; // the repaint's area in the dialog
    bool cut;
    const char* font = "Block";
};

// The block font 14 rows high with its glyphs' two top and two bottom rows
// blank: the ink is 10 rows, lower than the advance box, as in real fonts.
std::string HollowFontFile() {
    constexpr int kHeight = 14, kFirst = 32, kCount = 224;
    std::vector<int> widths(kCount, 6);
    widths['a' - kFirst] = 10;
    std::string file = blockfont::FontFile(kHeight, kFirst, widths);
    for (int i = 0; i < kCount; ++i) {
        // The character table starts at byte 118 with four bytes an entry, width first and then
        // the glyph's file offset. For 'a' the index is 65 and the entry lies at 378.
        const size_t entry = 118 + 4 * static_cast<size_t>(i);
        // The bytes go through uint8_t because a plain char may be signed, and a value from 0x80
        // up would otherwise spoil the offset.
        const size_t at = static_cast<uint8_t>(file[entry + 2]) | static_cast<size_t>(static_cast<uint8_t>(file[entry + 3])) << 8;
        // Glyphs are stored as vertical strips eight pixels wide, one byte a row, strip after
        // strip. The 10 pixel 'a' has (10 + 7) / 8 = 2 strips, so its blank rows must be cleared
        // in both.
        const int strips = (widths[static_cast<size_t>(i)] + 7) / 8;
        for (int strip = 0; strip < strips; ++strip)
            for (int row : {0, 1, kHeight - 2, kHeight - 1}) file[at + static_cast<size_t>(strip * kHeight + row)] = 0;
    }
    return file;
}

} // namespace

TEST_F(DrawContextTest, TextsCutByTheirBoxOrTheirWindowAreLoggedNotThoseOfAPartialRepaintOrASlide) {
    TempWorkDir dir;
    TempWorkDir::Write("WinFonts/Block.fnt", blockfont::FontFile());
    TempWorkDir::Write("WinFonts/Hollow.fnt", HollowFontFile());
    // "aaaa" is 40 pixels wide, 10 high, in a box centred with two free columns;
    // in the hollow font its ink is 10 rows of a 14-row advance box.
    const CutCase cases[] = {
        {"fits", CRectangulo(10, 10, 110, 40), CRectangulo(0, 0, 100, 20), CRectangulo(0, 0, 200, 200), false},
        {"narrow box", CRectangulo(10, 10, 110, 40), CRectangulo(0, 0, 30, 20), CRectangulo(0, 0, 200, 200), true},
        {"low box", CRectangulo(10, 10, 110, 40), CRectangulo(0, 0, 100, 6), CRectangulo(0, 0, 200, 200), true},
        {"narrow window", CRectangulo(10, 10, 40, 40), CRectangulo(0, 0, 100, 20), CRectangulo(0, 0, 200, 200), true},
        {"partial repaint", CRectangulo(10, 10, 110, 40), CRectangulo(0, 0, 100, 20), CRectangulo(0, 0, 60, 200),
         false},
        {"window sliding in past the edge", CRectangulo(180, 10, 280, 40), CRectangulo(0, 0, 100, 20),
         CRectangulo(0, 0, 200, 200), false},
        {"box as low as the ink", CRectangulo(10, 10, 110, 40), CRectangulo(0, 0, 100, 10),
         CRectangulo(0, 0, 200, 200), false, "Hollow"},
        {"box as low as the ink, repaint beside the text", CRectangulo(10, 10, 110, 40), CRectangulo(0, 0, 100, 10),
         CRectangulo(90, 0, 200, 200), false, "Hollow"},
        {"box lower than the ink, repaint beside the text", CRectangulo(10, 10, 110, 40),
         CRectangulo(0, 0, 100, 8), CRectangulo(90, 0, 200, 200), true, "Hollow"},
    };
    CPxlDrawContext buffer;
    ASSERT_TRUE(buffer.Create(200, 200, kDepth32, 0, kNoColorKey));
    // A partial repaint that ends at column 60 and a window that runs from 180 past the dialog's
    // 200 both lose text yet expect an empty log. The last case is the reverse: the repaint misses
    // the text, and the low box is reported all the same.
    for (const CutCase& c : cases) {
        // Opened afresh for each case, since the comparison below is with the whole file.
        ASSERT_TRUE(plat::OpenRunLog("run.log"));
        {
            Tree t(&buffer);
            t.a.Move(c.window, 0);
            // Set before the scope is asked to clip to it. The scope is declared after the tree,
            // so it ends first, while the dialog still has its buffer.
            t.dialog.paintRect = c.invalid;
            CPxlDrawContexter scope(t.a);
            scope.ClipToInvRect();
            buffer.SetFont(c.font);
            buffer.Text("aaaa", c.box, 256, 0);
        }
        plat::CloseRunLog();
        // The logged position is the box's corner in the dialog, not the start of the centred
        // text: the narrow box at 0, 0 in a window at 10, 10 gives "cut 10 10 aaaa".
        const std::string expected = c.cut ? "cut " + std::to_string(c.window.left + c.box.left) + " " +
                                                 std::to_string(c.window.top + c.box.top) + " aaaa\n"
                                           : "";
        EXPECT_EQ(TempWorkDir::Read("run.log"), expected) << c.what;
    }
    // The font registry is global, so the two fonts loaded here are dropped before another test
    // can find them.
    PxlFreeFontCursor();
}
