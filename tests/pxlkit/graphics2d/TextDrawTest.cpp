#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/TextWatch.h"

namespace {

// A bitmap font of 2-pixel-high cells: 'A' and 'B' are 2 x 2 blocks, 'C' a
// 9 x 2 block (two byte columns) and ' ' an empty advance of 3.
class TextDraw : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        font.height = 2;
        font.widths[int{'A'}] = font.widths[int{'B'}] = 2;
        font.widths[int{'C'}] = 9;
        font.widths[int{' '}] = 3;
        static const uint8_t bytes[] = {0, 0xC0, 0xC0, 0xC0, 0xC0, 0xFF, 0xFF, 0x80, 0x80};
        font.glyphs = new uint8_t[sizeof bytes];
        std::memcpy(font.glyphs, bytes, sizeof bytes);
        font.glyphBytes = sizeof bytes;
        font.offsets[int{'A'}] = 1;
        font.offsets[int{'B'}] = 3;
        font.offsets[int{'C'}] = 5;
    }
    // Lit pixels of a 20 x 20 black 5-6-5 surface after drawing.
    template <class Draw>
    std::vector<int> Lit(Draw draw) {
        CPxlSurface s;
        Make(s, 20, 20, kDepth565, 0);
        draw(s);
        s.Unlock();
        return Changed(s, 0);
    }
    static std::vector<int> Block(int x, int y, int w, int h) {
        std::vector<int> out;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) out.push_back(j * 20 + i);
        return out;
    }
    CPxlFontInfo font{"TEST"};
};


} // namespace

TEST_F(TextDraw, CarriageReturnLineFeedAdvancesTwoLines) {
    EXPECT_EQ(font.TextSize("A\r\nB").cy, 6);
    const auto lit = Lit([&](CPxlSurface& s) {
        s.Text(&font, "A\r\nB", CRectangulo(0, 0, 20, 20), kWhite, 256, 0, 0x20 | 0x100, 0, 0, 0);
    });
    std::vector<int> expected = Block(1, 0, 2, 2);
    for (const int p : Block(1, 4, 2, 2))
        expected.push_back(p);
    EXPECT_EQ(lit, expected);
}

TEST_F(TextDraw, RightAlignedTextStopsOnePixelShortOfTheEdge) {
    const auto text = Lit([&](CPxlSurface& s) {
        s.Text(&font, "A", CRectangulo(0, 0, 20, 20), kWhite, 256, 0, 0x40 | 0x100, 0, 0, 0);
    });
    EXPECT_EQ(text, Block(17, 0, 2, 2));
    const auto ex = Lit([&](CPxlSurface& s) {
        s.TextEx(&font, "A", CRectangulo(0, 0, 20, 20), kWhite, 256, 0x40 | 0x100, 0, 0, 0);
    });
    EXPECT_EQ(ex, Block(18, 0, 2, 2));
}

TEST_F(TextDraw, GlyphBitsAcrossByteColumnsAndAnEmptyRectangleMeansTheSurface) {
    const auto lit = Lit([&](CPxlSurface& s) {
        s.Text(&font, " C", CRectangulo(), kWhite, 256, 0, 0x20 | 0x100, 0, 0, 0);
    });
    EXPECT_EQ(lit, Block(4, 0, 9, 2));  // the ninth column comes from the second byte column
}

TEST_F(TextDraw, LevelFadesTheMaskAndAboveFullStrengthDrawsAlike) {
    CPxlSurface a, b, c;
    for (CPxlSurface* s : {&a, &b, &c}) Make(*s, 8, 4, kDepth565, 0);
    a.Text(&font, "A", CRectangulo(0, 0, 8, 4), kWhite, 255, 0, 0x120, 0, 0, 0);
    b.Text(&font, "A", CRectangulo(0, 0, 8, 4), kWhite, 1000, 0, 0x120, 0, 0, 0);
    c.Text(&font, "A", CRectangulo(0, 0, 8, 4), kWhite, 128, 0, 0x120, 0, 0, 0);
    EXPECT_EQ(All(a), All(b));
    EXPECT_EQ(At(a, 1, 0), 0xFFFFu);
    EXPECT_NE(At(c, 1, 0), 0xFFFFu);
    EXPECT_NE(At(c, 1, 0), 0u);
}

TEST_F(TextDraw, FontRecordOperations) {
    EXPECT_EQ(font.TextWidth("AB\nC"), 9);
    EXPECT_EQ(font.CharHeight('x'), font.CharHeight());
    font.widths[200] = 7;
    EXPECT_EQ(font.CharWidth(static_cast<char>(200)), 7);
    FONTINFO header;
    header.bytes[88] = 300 & 0xFF, header.bytes[89] = 300 >> 8;
    header.bytes[74] = 12;
    font.Initialize(header);
    EXPECT_EQ(font.FontHeight(), 44);
    EXPECT_EQ(font.FontAscent(), 12);
    CPxlFontInfo other("ZED");
    EXPECT_TRUE(font < other);
}

TEST_F(TextDraw, ShadowGrowsTheWorkAreaBelowAndRight) {
    // Step 2, maximum 8: four layers of shadow past the glyphs, at 8, 6, 4 and 2 / 256.
    CPxlSurface s;
    Make(s, 20, 20, kDepth565, 0xFFFF);
    s.Text(&font, "A", CRectangulo(0, 0, 20, 20), CColor(0xFF0000u), 256, 0, 0x40 | 0x100, 2, 8, 0);
    s.Unlock();
    EXPECT_EQ(At(s, 17, 0), 0xF800u);  // placement ignores the shadow's room
    EXPECT_EQ(At(s, 16, 0), 0xFFFFu);
    EXPECT_EQ(At(s, 19, 2), CColor(255, 255, 255).Mix(CColor(0, 0, 0), 256 - 8).HiCol565());
    EXPECT_NE(At(s, 19, 3), 0xFFFFu);  // below the two glyph rows: the work area grew
    CPxlSurface none;
    Make(none, 20, 20, kDepth565, 0xFFFF);
    none.Text(&font, "A", CRectangulo(0, 0, 20, 20), CColor(0xFF0000u), 256, 0, 0x40 | 0x100, 0, 8, 0);
    none.Unlock();
    EXPECT_EQ(At(none, 19, 2), 0xFFFFu);  // a step of 0 means no shadow
}

TEST_F(TextDraw, WideCentredTextStartsAtTheRectangleLeftAndIsCut) {
    const auto lit = Lit([&](CPxlSurface& s) {
        s.Text(&font, "AAAA", CRectangulo(5, 0, 8, 2), kWhite, 256, 0, 0x100, 0, 0, 0);
    });
    // The mask's first column (the free one) lands on x = 5, the first glyph on 6 and 7.
    EXPECT_EQ(lit, (std::vector<int>{6, 7, 26, 27}));
}

TEST_F(TextDraw, QuarterTurnAlignsTheTextTopToTheLeftEdge) {
    const auto lit = Lit([&](CPxlSurface& s) {
        s.Text(&font, "AB", CRectangulo(0, 0, 20, 20), kWhite, 256, 0, 0x100, 0, 0, 1);
    });
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(lit.front() % 20, 0);  // column 0: the rectangle's left edge
}

TEST_F(TextDraw, PictureFontCopiesCellsAsMaskBytes) {
    // Cells 3 wide and 2 high, 32 to a row; '!' (code 33) is the second cell.
    CPxlFontInfo pic("PIC");
    pic.kind = 1;
    pic.height = 2;
    pic.ascent = 3;
    pic.scanWidth = 96;
    pic.widths[int{'!'}] = 3;
    pic.glyphBytes = 96 * 2;
    pic.glyphs = new uint8_t[pic.glyphBytes]();
    pic.glyphs[3] = pic.glyphs[96 + 4] = 255;
    const auto lit = Lit([&](CPxlSurface& s) {
        s.Text(&pic, "!\r\n!", CRectangulo(0, 0, 20, 20), kWhite, 256, 0, 0x20 | 0x100, 0, 0, 0);
    });
    // The pair counts as one break for the writer: the second line two rows down.
    EXPECT_EQ(lit, (std::vector<int>{1, 22, 41, 62}));
}

namespace {

std::vector<CTextInk> gWatched;
void KeepInk(const CTextInk& ink) { gWatched.push_back(ink); }

} // namespace

// A watcher set sees each text's fully inked pixels as they were before the
// text and its shadow and as they are after; unset, it hears of nothing.
TEST_F(TextDraw, AWatcherSeesTheGroundUnderTheInkBeforeTheShadow) {
    CPxlSurface s;
    Make(s, 20, 20, kDepth565, 0x001F);  // blue
    gWatched.clear();
    PxlSetTextWatcher(KeepInk);
    s.Text(&font, "A", CRectangulo(4, 4, 20, 20), kWhite, 256, 0, 0x20 | 0x100, 0x40, 0x80, 0);
    PxlSetTextWatcher(nullptr);
    s.Text(&font, "B", CRectangulo(10, 10, 20, 20), kWhite, 256, 0, 0x20 | 0x100, 0, 0, 0);
    ASSERT_EQ(gWatched.size(), 1u);
    const CTextInk& ink = gWatched[0];
    EXPECT_TRUE(ink.shadowed);
    ASSERT_EQ(ink.before.size(), 4u);  // the 2 x 2 block
    ASSERT_EQ(ink.after.size(), 4u);
    const CColor blue(static_cast<int>(s.Depth()), 0x001F);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ink.before[i], blue);
        EXPECT_EQ(ink.after[i].Value() & 0xFFFFFF, 0xFFFFFFu);
    }
    EXPECT_EQ(ink.box.left, 4);
    EXPECT_EQ(ink.box.top, 4);
}
