/*
 * Checks masks, shadows, scaling, 8-bit mask blending and lines by drawing on tiny surfaces and
 * comparing raw pixel values. The expected numbers follow from integer arithmetic in which a level
 * of 256 means full strength. The two 8-bit blending tests write marker values into the global
 * palette and colour lookup tables, draw, and put the old values back before they compare, because
 * other tests share those tables. The line tests use a second drawing as their reference: a fill
 * in the same colour, or the same line without a clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/PxlPaleta.h"

namespace {

using Effects = DrawFixture;

} // namespace

TEST_F(Effects, MaskCoversWhatDiffersFromTheKey) {
    CPxlSurface src, m;
    ASSERT_TRUE(src.Create(3, 1, kDepth565, 0, 0xFF00FF));
    // 0xF81F is the key 0xFF00FF in 565 form, red and blue full and green zero. The next fill
    // leaves the middle pixel as the one that differs.
    src.IdxFillRectEx(CRectangulo(0, 0, 3, 1), 0xF81F);
    src.IdxFillRectEx(CRectangulo(1, 0, 2, 1), 0x1234);
    Make(m, 5, 5, kDepth565, 0);  // rebuilt as 8-bit whatever it held
    ASSERT_TRUE(m.CreateMask(src, 200));
    EXPECT_EQ(m.Depth(), kDepth8);
    EXPECT_EQ(All(m), (std::vector<uint32_t>{0, 200, 0}));
    ASSERT_TRUE(m.CreateMask(src, 256));
    // A level of 256 does not fit a mask byte and is stored as 255.
    EXPECT_EQ(At(m, 1, 0), 255u);
}

TEST_F(Effects, ShadowFadesByItsStepAwayFromTheShape) {
    CPxlSurface mask, shadow;
    // A single point in the corner keeps the layers apart, so each diagonal pixel shows the
    // strength of one layer.
    MakeBytes(mask, 5, 5, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(shadow.CreateShadow(mask, 2, 8, 256));
    EXPECT_EQ(shadow.Width(), 5);
    // The shape at its own strength, then four layers (8 / 2) at 8, 6, 4, 2
    // down the diagonal.
    EXPECT_EQ(At(shadow, 0, 0), 255u);
    EXPECT_EQ(At(shadow, 1, 1), 8u);
    EXPECT_EQ(At(shadow, 2, 2), 6u);
    EXPECT_EQ(At(shadow, 4, 4), 2u);
    // Layers move by one pixel in both directions at once, so a place off the diagonal stays
    // empty.
    EXPECT_EQ(At(shadow, 2, 1), 0u);
    ASSERT_TRUE(shadow.CreateShadow(mask, 2, 8, 128));
    // 255 * 128 / 256 is 127.5, cut to 127.
    EXPECT_EQ(At(shadow, 0, 0), 127u);
    // No step, or a maximum below the step: no shadow, not even the shape.
    CPxlSurface none;
    ASSERT_TRUE(none.CreateShadow(mask, 0, 8, 256));
    EXPECT_EQ(All(none), std::vector<uint32_t>(25, 0));
    ASSERT_TRUE(none.CreateShadow(mask, 9, 8, 256));
    // The whole surface is compared, 25 zeros, to show that the shape itself is missing as well.
    EXPECT_EQ(All(none), std::vector<uint32_t>(25, 0));
}

TEST_F(Effects, FactorScalesMaskBytesAndColours) {
    CPxlSurface m, c;
    MakeBytes(m, 2, 1, {200, 255});
    ASSERT_TRUE(m.DoFactor(128));
    // Each byte becomes value * 128 / 256 with the fraction dropped: 200 gives 100 and 255 gives
    // 127.
    EXPECT_EQ(All(m), (std::vector<uint32_t>{100, 127}));
    Make(c, 1, 1, kDepth32, 0xC86432);
    ASSERT_TRUE(c.DoFactor(128));
    // The channels are scaled apart, 200, 100 and 50 to 100, 50 and 25, with no carry from one
    // into the next.
    EXPECT_EQ(At(c, 0, 0), 0x643219u);
}

TEST_F(Effects, EightBitMaskBlendDithersOnACheckerboard) {
    TRGBA (&pal)[256] = CPxlPaleta::GetPaleta();
    const TRGBA saved = pal[0];
    // The destination bytes are index 0, so making that entry black fixes the ground that white is
    // blended over.
    pal[0] = TRGBA{0, 0, 0, 0};
    // White at 128 over black gives 255 * 128 / 256 = 127 a channel; this packs 127 three times
    // into the 565 key under which the blend looks up its palette index.
    const uint32_t key = (127 >> 3) << 11 | (127 >> 2) << 5 | (127 >> 3);
    const uint8_t first = hiCol565ToInd[0][key], second = hiCol565ToInd[1][key];
    // Different indexes in the two tables reveal which one served a pixel.
    hiCol565ToInd[0][key] = 7;
    hiCol565ToInd[1][key] = 9;
    CPxlSurface d, m, n;
    MakeBytes(d, 2, 2, {0, 0, 0, 0});
    MakeBytes(n, 2, 2, {0, 0, 0, 0});
    MakeBytes(m, 2, 2, {128, 128, 128, 128});
    ASSERT_TRUE(d.DrawMaskEx(CRectangulo(0, 0, 2, 2), m, CPunto(0, 0), CColor(255, 255, 255)));
    ASSERT_TRUE(n.DrawMaskNoDither(CRectangulo(0, 0, 2, 2), m, CPunto(0, 0), CColor(255, 255, 255)));
    // Put back before the comparisons, so that a mismatch there cannot leave the markers in the
    // shared tables.
    hiCol565ToInd[0][key] = first;
    hiCol565ToInd[1][key] = second;
    pal[0] = saved;
    d.Unlock();
    n.Unlock();
    // The table alternates with x + y: even sums take table 1 and give 9, odd sums take table 0
    // and give 7. Without dithering table 0 serves all four pixels.
    EXPECT_EQ(All(d), (std::vector<uint32_t>{9, 7, 7, 9}));
    EXPECT_EQ(All(n), (std::vector<uint32_t>{7, 7, 7, 7}));
}

TEST_F(Effects, EightBitFullCoverageWritesTheColourWithoutBlending) {
    // 0x1020F8: the dithered blend writes the low byte as the index; the
    // undithered one looks up red 0xF8, green 0x20, blue 0x10.
    const uint32_t swapped = (0xF8 >> 3) << 11 | (0x20 >> 2) << 5 | (0x10 >> 3);
    const uint32_t straight = (0x10 >> 3) << 11 | (0x20 >> 2) << 5 | (0xF8 >> 3);
    // Three entries are about to be overwritten, so three are kept.
    const uint8_t keepSwapped = hiCol565ToInd[0][swapped], keepStraight = hiCol565ToInd[0][straight];
    const uint8_t keepSecond = hiCol565ToInd[1][straight];
    hiCol565ToInd[0][swapped] = 42;
    // Both tables get 43 for the unswapped key, so a lookup in that channel order would show up
    // whichever table it used.
    hiCol565ToInd[0][straight] = hiCol565ToInd[1][straight] = 43;
    CPxlSurface d, n, m;
    MakeBytes(d, 2, 1, {5, 6});
    MakeBytes(n, 2, 1, {5, 6});
    MakeBytes(m, 2, 1, {255, 255});
    const CColor colour(0x10, 0x20, 0xF8);
    ASSERT_TRUE(d.DrawMaskEx(CRectangulo(0, 0, 2, 1), m, CPunto(0, 0), colour));
    ASSERT_TRUE(n.DrawMaskNoDither(CRectangulo(0, 0, 2, 1), m, CPunto(0, 0), colour));
    hiCol565ToInd[0][swapped] = keepSwapped;
    hiCol565ToInd[0][straight] = keepStraight;
    hiCol565ToInd[1][straight] = keepSecond;
    d.Unlock();
    n.Unlock();
    // 0xF8 is neither marker, which shows that the dithered form skipped the tables at full
    // coverage. The old bytes 5 and 6 do not shine through either.
    EXPECT_EQ(All(d), (std::vector<uint32_t>{0xF8, 0xF8}));
    EXPECT_EQ(All(n), (std::vector<uint32_t>{42, 42}));
}

// A line in a colour shows that colour whatever the surface's format, as a
// fill in the same colour does: the charts' lines match their own labels.
TEST_F(Effects, ALineInAColourWritesThatColourInTheSurfacesFormat) {
    struct Case {
        uint32_t depth;
        CColor colour;
        uint32_t pixel;
    };
    const Case cases[] = {
        {kDepth565, CColor(255, 100, 100), static_cast<uint32_t>(CColor(255, 100, 100).HiCol565())},
        {kDepth565, CColor(0, 255, 255), static_cast<uint32_t>(CColor(0, 255, 255).HiCol565())},
        {kDepth565, CColor(255, 0, 0), 0xF800},
        {kDepth555, CColor(0, 200, 128), static_cast<uint32_t>(CColor(0, 200, 128).HiCol555())},
        {kDepth32, CColor(255, 223, 100), 0xFFDF64},
    };
    for (const Case& c : cases) {
        CPxlSurface d;
        Make(d, 4, 1, c.depth, 0);
        // Both end points are drawn, so a line from 0 to 3 covers the full width of four pixels.
        ASSERT_TRUE(d.Line(CPunto(0, 0), CPunto(3, 0), c.colour, 256, false, 1));
        uint32_t filled = 0;
        {
            CPxlSurface f;
            Make(f, 1, 1, c.depth, 0);
            ASSERT_TRUE(f.FillRect(CRectangulo(0, 0, 1, 1), c.colour));
            // The top byte of a 32-bit pixel carries no colour and is masked off here and below.
            filled = At(f, 0, 0) & 0xFFFFFF;
        }
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(At(d, x, 0) & 0xFFFFFF, c.pixel) << c.depth << " " << std::hex << c.colour.Value() << " x " << x;
            EXPECT_EQ(At(d, x, 0) & 0xFFFFFF, filled) << c.depth << " " << std::hex << c.colour.Value();
        }
    }
}

TEST_F(Effects, LineBetweenPointsIsCutToTheSurface) {
    CPxlSurface d;
    Make(d, 4, 4, kDepth565, 0);
    ASSERT_TRUE(d.Line(CPunto(-2, -2), CPunto(6, 6), CColor(255, 255, 255), 256, false, 1));
    // Of the diagonal from -2 to 6, the points 0 to 3 lie on the surface; at y * 4 + x they are 0,
    // 5, 10 and 15.
    EXPECT_EQ(Changed(d, 0), (std::vector<int>{0, 5, 10, 15}));
}

// A line keeps to the clip box as every other drawing does (a window repainted
// in part must not lay its lines again over the rest), and inside the box
// lays the very pixels the whole line lays, antialiased or wide.
TEST_F(Effects, LineKeepsToTheClipBoxWithTheWholeLinesPixels) {
    struct Case {
        bool antiAlias;
        int width;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        CPxlSurface whole, part;
        Make(whole, 12, 8, kDepth565, 0);
        Make(part, 12, 8, kDepth565, 0);
        part.SetRelClipBox(CRectangulo(3, 2, 9, 6));
        ASSERT_TRUE(whole.Line(CPunto(0, 1), CPunto(11, 6), CColor(255, 255, 255), 255, c.antiAlias, c.width));
        // The end points are the same as for the whole line. If clipping moved them to the box
        // edge, the slope's rounding would start elsewhere and the pixels inside could differ.
        ASSERT_TRUE(part.Line(CPunto(0, 1), CPunto(11, 6), CColor(255, 255, 255), 255, c.antiAlias, c.width));
        int inside = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                // The box is half open: column 9 and row 6 are already outside and must stay 0.
                const bool in = x >= 3 && x < 9 && y >= 2 && y < 6;
                EXPECT_EQ(At(part, x, y), in ? At(whole, x, y) : 0u) << c.antiAlias << " at " << x << "," << y;
                inside += in && At(whole, x, y) != 0;
            }
        // Two blank surfaces would agree as well, so some pixels inside the box have to be lit.
        EXPECT_GT(inside, 4) << c.antiAlias;
    }
}
