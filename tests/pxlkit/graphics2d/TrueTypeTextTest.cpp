/*
 * Draws glyphs and strings on real surfaces and looks at the pixels that changed. Load turns bytes
 * into the fixture's font, a test makes a surface cleared to black, and the text calls draw on it
 * in white. TTFWriteCHR takes a glyph index, whereas TTFWriteSTR sends each character through the
 * reader's map, where a space is glyph 0; that is why strings of spaces draw the one-glyph test
 * fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"
#include "support/TempDir.h"
#include "support/TtfFiles.h"

using namespace testttf;

namespace {

class TrueTypeText : public DrawFixture {
protected:
    // The assertion returns from Load only, so after a failed load the test goes on with the font
    // as it is.
    void Load(const Bytes& bytes) {
        file = bytes;
        ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    }
    // Pixels neither black nor white.
    int Grey(CPxlSurface& s) {
        int n = 0;
        // The top byte is masked off, so only the colour decides; each comparison adds 0 or 1.
        for (uint32_t v : All(s)) n += (v & 0xFFFFFF) != 0 && (v & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    // Declared before font, so these bytes are destroyed after it.
    Bytes file;
    CTTFuente font;
};

// Its slanted sides make steps between the rows, which gives the smoothing something to work on.
const Bytes kTriangle = SimpleGlyph({{{0, 0}, {1024, 2048}, {2048, 0}}});
const Bytes kTextSquare = SimpleGlyph({{{0, 0}, {0, 1024}, {1024, 1024}, {1024, 0}}});

} // namespace

TEST_F(TrueTypeText, SmoothsEdgesOnlyAbove32Pixels) {
    Load(FontOf({kTriangle}));
    for (const int size : {32, 33}) {
        CPxlSurface s;
        Make(s, 80, 80, kDepth32, 0);
        TTFWriteCHR(0, size, CPunto(10, 60), s, font, nullptr, 0, 0.0f);
        EXPECT_GT(Changed(s, 0).size(), 100u) << size;
        if (size == 32) EXPECT_EQ(Grey(s), 0);
        else EXPECT_GT(Grey(s), 0);
    }
}

TEST_F(TrueTypeText, EachCharacterAdvancesByTwiceItsBoxRight) {
    Load(FontOf({kTextSquare}));
    CRectangulo box(0, 0, 0, 0);
    TTFGlyphBox(font, 0, 16, 0.0f, box);
    ASSERT_EQ(box.right, 4);  // half of the 8-pixel width, truncated to 3, plus one
    CPxlSurface one, two;
    Make(one, 64, 40, kDepth32, 0);
    Make(two, 64, 40, kDepth32, 0);
    TTFWriteSTR(" ", 16, CPunto(4, 30), one, font, nullptr, 0, 0.0f);
    TTFWriteSTR("  ", 16, CPunto(4, 30), two, font, nullptr, 0, 0.0f);
    const std::vector<int> first = Changed(one, 0);
    ASSERT_FALSE(first.empty());
    std::vector<int> expected = first;
    // Changed gives pixel positions, so adding 8 moves the square 8 columns right in the same row.
    // It is 8 pixels wide, so the copies touch without sharing a pixel. The copies are appended
    // after the whole first square, hence the sort.
    for (int p : first) expected.push_back(p + 2 * box.right);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Changed(two, 0), expected);
}

TEST_F(TrueTypeText, GlyphWiderThanOneEmDrawsWhole) {
    // 3000 x 1024 units in a 2048 em: its normalised right edge passes 32767.
    Load(FontOf({SimpleGlyph({{{0, 0}, {0, 1024}, {3000, 1024}, {3000, 0}}})}));
    CPxlSurface s;
    Make(s, 160, 60, kDepth32, 0);
    // The right edge is 3000 * 32767 / 2048 = 47998, too large for a signed 16-bit value. At size
    // 24 the box is about 35 by 12 pixels, and no smoothing adds grey pixels around it.
    TTFWriteCHR(0, 24, CPunto(10, 40), s, font, nullptr, 0, 0.0f);
    int left = 160, right = -1, top = 60, bottom = -1, lit = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            if (At(s, x, y) & 0xFFFFFF) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++lit;
            }
    ASSERT_GT(lit, 0);
    const int w = right - left + 1, h = bottom - top + 1;
    // The tolerance covers a pixel more or less on either side: 36 / 12 = 3.0 and 35 / 13 = 2.7
    // both pass.
    EXPECT_NEAR(static_cast<double>(w) / h, 3000.0 / 1024, 0.4);
    EXPECT_EQ(lit, w * h);  // a solid box, not one folded onto itself
}

TEST_F(TrueTypeText, GlyphOutsideTheFontDrawsNothing) {
    Load(FontOf({kTextSquare}));
    CPxlSurface s;
    Make(s, 32, 32, kDepth32, 0);
    TTFWriteCHR(1, 16, CPunto(4, 20), s, font, nullptr, 0, 0.0f);
    TTFWriteSTR("A", 16, CPunto(4, 20), s, font, nullptr, 0, 0.0f);  // 'A' is glyph 36: none here
    EXPECT_TRUE(Changed(s, 0).empty());
}

TEST_F(TrueTypeText, DebianFontDrawsText) {
    const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    TempWorkDir dir;
    std::filesystem::create_directories("WinFonts");
    std::filesystem::copy_file(kDejaVu, "WinFonts/DejaVuSans.ttf");
    CTTFuente dejavu;
    ASSERT_TRUE(CargaFuente("WinFonts\\DejaVuSans.ttf", &dejavu));
    CPxlSurface s;
    Make(s, 120, 60, kDepth32, 0);
    TTFWriteSTR("HI", 40, CPunto(5, 45), s, dejavu, nullptr, 0, 0.0f);
    const std::vector<int> changed = Changed(s, 0);
    ASSERT_GT(changed.size(), 150u);
    // 'H' has two full-height stems: some column is white over many rows.
    int bestRun = 0;
    for (int x = 0; x < 60; ++x) {
        int run = 0;
        for (int y = 0; y < 60; ++y) {
            // Black and smoothed grey pixels both end a run, so only solid white counts.
            run = (At(s, x, y) & 0xFFFFFF) == 0xFFFFFF ? run + 1 : 0;
            bestRun = std::max(bestRun, run);
        }
    }
    EXPECT_GE(bestRun, 20);
}

TEST_F(TrueTypeText, SurfaceTextDrawsOnlyTrueTypeFontsFromTheRectanglesCorner) {
    Load(FontOf({kTextSquare}));
    CPxlFontInfo record("SQUARE");
    record.trueType = &font;
    char text[] = " ";
    CPxlSurface direct, through;
    Make(direct, 40, 40, kDepth32, 0);
    Make(through, 40, 40, kDepth32, 0);
    TTFWriteSTR(text, 16, CPunto(5, 30), direct, font, nullptr, 0, 0.0f);
    CRectangulo r(20, 35, 5, 30);  // corners in any order
    record.kind = 0;
    through.TTFText(&record, text, 16, r, 0.0f, 0, 0);
    EXPECT_TRUE(Changed(through, 0).empty());
    record.kind = 2;
    // Kind 2 is drawn where kind 0 was skipped. The text starts at the smaller x and the smaller y
    // of the corners, (5, 30), which is the point used for the direct call.
    through.TTFText(&record, text, 16, r, 0.0f, 0, 0);
    EXPECT_FALSE(Changed(through, 0).empty());
    EXPECT_EQ(All(through), All(direct));
    record.trueType = nullptr;  // the record does not own the test's font
}
