/*
 * Checks the scan converter from single edges up to whole glyphs, each drawn into a byte mask of 0
 * and 255. Edges are recorded as profiles, lists with one x per scan line, and Draw_Glyph fills
 * between an ascending and a descending one. The low-level tests make those calls themselves in
 * the needed order, while the glyph tests leave it to Render_Glyph. Positions are in 128ths of a
 * pixel, with samples at the multiples of 128.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"
#include "support/TtfFiles.h"

using namespace testttf;

namespace {

// Rows follow each other without padding, so the width also serves as the pitch given to
// InitRasterizer.
struct Mask {
    Mask(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h), 0) {}
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    int width, height;
    std::vector<uint8_t> pixels;
};

} // namespace

TEST(GlyphScanConverter, AscendingLineWritesOneXPerCrossedScanLine) {
    TrueTypeFontRaster raster;
    raster.Init_Profile();
    raster.SetBand(0, 20);
    ASSERT_TRUE(raster.New_Profile(TrueTypeFontRaster::Ascending));
    ASSERT_TRUE(raster.Line_Up(0, 64, 1280, 1344, 0, 20 * 128));
    ASSERT_TRUE(raster.End_Profile());
    const std::vector<int32_t> xs = raster.ProfileValues(0);
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_EQ(raster.ProfileStart(0), 1);
    EXPECT_EQ(xs.front(), 64);
    EXPECT_EQ(xs.back(), 64 + 9 * 128);
}

TEST(GlyphScanConverter, SpanBetweenSamplesSetsOnePixelOnlyWithDropOutControl) {
    for (const int mode : {2, 0}) {
        Mask mask(8, 1);
        TrueTypeFontRaster raster;
        raster.InitRasterizer(mask.pixels.data(), 8, 1, 8);
        raster.dropOutMode = static_cast<uint8_t>(mode);
        raster.Init_Profile();
        raster.SetBand(0, 0);
        ASSERT_TRUE(raster.New_Profile(TrueTypeFontRaster::Ascending));
        // The edges at 300 and 340 lie between the samples at 256 and 384, so plain sampling finds
        // no pixel. Mode 2 sets one anyway, the sample to the right: 384 / 128 = 3.
        ASSERT_TRUE(raster.Line_Up(300, 0, 300, 128, 0, 0));
        ASSERT_TRUE(raster.End_Profile());
        ASSERT_TRUE(raster.New_Profile(TrueTypeFontRaster::Descending));
        ASSERT_TRUE(raster.Line_Down(340, 128, 340, 0, 0, 0));
        ASSERT_TRUE(raster.End_Profile());
        raster.Finalize_Profile_Table();
        ASSERT_TRUE(raster.Draw_Glyph());
        std::vector<uint8_t> expected(8, 0);
        if (mode == 2) expected[3] = 255;
        EXPECT_EQ(mask.pixels, expected) << "mode " << mode;
    }
}

TEST(GlyphScanConverter, SquareFillsTheSampledPixels) {
    const Bytes file = FontOf({SimpleGlyph({{{0, 0}, {0, 1024}, {1024, 1024}, {1024, 0}}})});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    Mask mask(16, 16);
    TrueTypeFontRaster raster;
    raster.InitRasterizer(mask.pixels.data(), 16, 16, 16);
    // The side of 16383 normalised units becomes 16383 * 16 / 256 = 1023.9, just under 8 pixels,
    // centred on (8, 8). The borders fall next to the samples at 4 and 12; column 12 and row 4 are
    // filled, column 4 and row 12 are not.
    ASSERT_TRUE(raster.Render_Glyph(font.glyphs[0], CPunto(8, 8), 16 / 256.0f, 0.0f));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 5 && x <= 12 && y >= 4 && y <= 11;
            EXPECT_EQ(mask.at(x, y), inside ? 255 : 0) << x << "," << y;
        }
}

TEST(GlyphScanConverter, ContourClosingOnAScanLineDoesNotRepeatIt) {
    // A diamond whose first point lies exactly on a scan line: the closing
    // segment and the first profile both run downwards through it.
    Mask mask(16, 16);
    TrueTypeFontRaster raster;
    raster.InitRasterizer(mask.pixels.data(), 16, 16, 16);
    glyphst g;
    g.numberOfContours = 1;
    g.numPoints = 4;
    g.endPoints = {3};
    g.flags = {1, 1, 1, 1};
    g.x = {0, 8192, 0, -8192};
    g.y = {8192, 0, -8192, 0};
    g.xMin = -8192, g.xMax = 8192, g.yMin = -8192, g.yMax = 8192;
    ASSERT_TRUE(raster.Render_Glyph(&g, CPunto(8, 8), 16 / 256.0f, 0.0f));
    // Rows widen to the middle and narrow again, symmetric about row 8.
    int widths[16] = {};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) widths[y] += mask.at(x, y) == 255;
    // The tips lie 8192 * 16 / 256 / 128 = 4 rows from the centre, so the comparison stops at 3
    // and leaves them out.
    for (int d = 1; d < 4; ++d) EXPECT_EQ(widths[8 - d], widths[8 + d]) << d;
    EXPECT_GT(widths[8], widths[5]);
}

TEST(GlyphScanConverter, CurvedContourStaysInsideItsBox) {
    // A circle of four off-curve points between four on-curve points.
    glyphst g;
    g.numberOfContours = 1;
    g.numPoints = 8;
    g.endPoints = {7};
    g.flags = {1, 0, 1, 0, 1, 0, 1, 0};
    const int r = 8000;
    g.x = {r, r, 0, -r, -r, -r, 0, r};
    g.y = {0, r, r, r, 0, -r, -r, -r};
    g.xMin = -r, g.xMax = r, g.yMin = -r, g.yMax = r;
    Mask mask(20, 20);
    TrueTypeFontRaster raster;
    raster.InitRasterizer(mask.pixels.data(), 20, 20, 20);
    ASSERT_TRUE(raster.Render_Glyph(&g, CPunto(10, 10), 32 / 256.0f, 0.0f));
    int filled = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            if (mask.at(x, y) != 255) continue;
            ++filled;
            EXPECT_TRUE(x >= 2 && x <= 17 && y >= 2 && y <= 17) << x << "," << y;
        }
    // The inscribed square's pixels and not the corners' of the box.
    EXPECT_EQ(mask.at(10, 10), 255);
    EXPECT_EQ(mask.at(3, 3), 0);
    // The radius is 8000 * 32 / 256 / 128 = 7.8 pixels. Straight lines between the on-curve points
    // would enclose only about 122 pixels and the curves enclose about 203, so 150 shows that the
    // off-curve points were used.
    EXPECT_GT(filled, 150);
}

TEST(GlyphScanConverter, SmoothingRampsTheEdgesOfAStep) {
    // Row 1 is filled to x = 4, row 2 to x = 8: the pixels of row 1 under
    // the longer row get a ramp; filled pixels stay 255.
    constexpr int W = 12, H = 4;
    std::vector<uint8_t> m(W * H, 0);
    for (int x = 0; x <= 4; ++x) m[1 * W + x] = 255;
    for (int x = 0; x <= 8; ++x) m[2 * W + x] = 255;
    TrueTypeFontRaster::Smooth(m.data(), W, H, W);
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(m[1 * W + x], 255);
    EXPECT_GT(m[1 * W + 5], 0);
    EXPECT_GT(m[1 * W + 5], m[1 * W + 8]);
    EXPECT_EQ(m[1 * W + 10], 0);
}

TEST(GlyphBox, HalfExtentsTruncateAndGrowByOnePixel) {
    const Bytes file = FontOf({SimpleGlyph({{{0, 0}, {0, 1434}, {1024, 1434}, {1024, 0}}})});
    CTTFuente font;
    ASSERT_TRUE(CargaFuenteData(file.data(), file.size(), &font));
    ASSERT_EQ(font.glyphs[0]->xMax - font.glyphs[0]->xMin, 16383);
    CRectangulo box(0, 0, 0, 0);
    // The width is just under 12 pixels; half of it is cut to 5 and grows to 6. The height, 1434 /
    // 2048 * 24 = 16.8, gives 8.4, then 8, then 9.
    TTFGlyphBox(font, 0, 24, 0.0f, box);
    EXPECT_EQ(box, CRectangulo(-6, -9, 6, 9));
    CRectangulo untouched(1, 2, 3, 4);
    // An index past the last glyph leaves the caller's rectangle as it was, so it must hold
    // something sensible beforehand.
    TTFGlyphBox(font, 1, 24, 0.0f, untouched);
    EXPECT_EQ(untouched, CRectangulo(1, 2, 3, 4));
}
