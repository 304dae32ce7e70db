/*
 * Pins down, pixel by pixel, how polygons, textures and lines are rasterised on 8-bit surfaces. A
 * typical test builds a 256 x 256 texture from a formula, draws a small quad over a known
 * background and compares whole rows or the list of changed pixels. Two conventions run through
 * the expected values: a span samples one step right of each pixel's position, and the bottom row
 * of a shape is not drawn. Tables and colour indices that outlive a surface are set before a draw
 * and put back afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/Raster8.h"

namespace {

class Raster8 : public DrawFixture {
protected:
    // A 256 x 256 texture whose texel (u, v) is f(u, v).
    template <class F>
    static std::vector<uint8_t> Texture(F f) {
        // One byte per texel, row after row, so texel (u, v) sits at v * 256 + u; formula results
        // are cut to their low eight bits.
        std::vector<uint8_t> t(65536);
        for (int v = 0; v < 256; ++v)
            for (int u = 0; u < 256; ++u) t[static_cast<size_t>(v * 256 + u)] = static_cast<uint8_t>(f(u, v));
        return t;
    }
    // The pixels of row y.
    static std::vector<uint32_t> Row(CPxlSurface& s, int y) {
        std::vector<uint32_t> out;
        for (int x = 0; x < s.Width(); ++x) out.push_back(At(s, x, y));
        return out;
    }
};

// The quad from x = a to x = b (exclusive) on rows top..bottom-1.
std::array<CPunto, 4> Quad(int a, int top, int b, int bottom) {
    // The corners run clockwise on screen from the top left, and tests that pair texture
    // coordinates with them rely on that order.
    return {CPunto(a, top), CPunto(b, top), CPunto(b, bottom), CPunto(a, bottom)};
}

} // namespace

TEST_F(Raster8, TransparentTextureOfZerosLeavesEveryPixel) {
    CPxlSurface s;
    Make(s, 16, 4, kDepth8, 9);
    auto tex = Texture([](int, int) { return 0; });
    const auto q = Quad(1, 0, 14, 3);
    ASSERT_TRUE(s.DrawTranspTexture(q.data(), tex.data()));
    // The background 9 differs from the texel 0, so a zero written as a colour would show up as a
    // change.
    EXPECT_EQ(Changed(s, 9), std::vector<int>{});
}

// The source rectangle starts at u = 10, so the samples are all 7 and a painted pixel is easy to
// tell from the background 1.
TEST_F(Raster8, GroupModesPaintThePixelsBesideTheSpanModesZeroToTwoDoNot) {
    auto tex = Texture([](int u, int) { return u == 0 ? 0 : 7; });
    const auto q = Quad(5, 0, 7, 1);  // columns 5 and 6, one byte after a boundary
    const CRectangulo r(10, 0, 12, 1);
    for (const int mode : {0, 3, 4}) {
        CPxlSurface s;
        Make(s, 12, 2, kDepth8, 1);
        ASSERT_TRUE(s.DrawTextureGen(q.data(), tex.data(), r, mode, nullptr));
        const std::vector<uint32_t> row = Row(s, 0);
        EXPECT_EQ(row[5], 7u) << mode;
        // Columns 4 to 7 form one four-byte group. Modes 3 and 4 write the whole group although
        // the span covers just 5 and 6, while mode 0 leaves 4 and 7 alone.
        EXPECT_EQ(row[4], mode == 0 ? 1u : 7u) << mode;  // the group starts at column 4
        EXPECT_EQ(row[7], mode == 0 ? 1u : 7u) << mode;
        EXPECT_EQ(Row(s, 1), std::vector<uint32_t>(12, 1)) << mode;
    }
}

TEST_F(Raster8, TransparentModeKeepsPixelsUnderZeroTexels) {
    // Column u = 1 is 0: with the texture stretched one texel per pixel the
    // pixel sampling it (pixel 0, one step right of its edge) keeps its value.
    auto tex = Texture([](int u, int) { return u == 1 ? 0 : 5; });
    const auto q = Quad(0, 0, 8, 1);
    CPxlSurface s;
    Make(s, 8, 1, kDepth8, 2);
    // Eight texels over eight pixels give a step of one, so pixel x samples u = x + 1 and just
    // pixel 0 meets the zero column.
    ASSERT_TRUE(s.DrawTranspTexture(q.data(), tex.data(), CRectangulo(0, 0, 8, 1)));
    EXPECT_EQ(Row(s, 0), (std::vector<uint32_t>{2, 5, 5, 5, 5, 5, 5, 5}));
}

TEST_F(Raster8, PaletteChangeWritesTableEntry255MinusTexel) {
    std::array<uint8_t, 256> table{};
    // Entries lie between 200 and 249, so a looked-up value cannot be mistaken for the background
    // 3.
    for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(200 + i % 50);
    const auto q = Quad(0, 0, 8, 1);
    // Texels 1 and 127 leave the background, while those with the top bit set go through the
    // table: 255 reads entry 0 (200) and 128 reads entry 127 (227).
    const struct {
        int texel;
        uint32_t expected;
    } cases[] = {{1, 3}, {127, 3}, {255, table[0]}, {128, table[127]}};
    for (const auto& c : cases) {
        auto tex = Texture([&](int, int) { return c.texel; });
        CPxlSurface s;
        Make(s, 8, 1, kDepth8, 3);
        ASSERT_TRUE(s.DrawTrnPCTexture(q.data(), tex.data(), table.data()));
        EXPECT_EQ(Row(s, 0), std::vector<uint32_t>(8, c.expected)) << c.texel;
    }
}

TEST_F(Raster8, DarkenMaskWritesTheFirstPixelOfEachPairDarkenedToBoth) {
    uint8_t saved[256];
    // The brightness table is global, so its row is saved before being replaced by a plain halving
    // and copied back after the check.
    std::memcpy(saved, tabBrights[84], 256);
    for (int i = 0; i < 256; ++i) tabBrights[84][i] = static_cast<uint8_t>(i / 2);
    auto tex = Texture([](int, int) { return 1; });
    CPxlSurface s;
    MakeBytes(s, 8, 1, {40, 80, 60, 100, 20, 30, 50, 70});
    const auto q = Quad(0, 0, 8, 1);
    ASSERT_TRUE(s.DrawDarkenTexture(q.data(), tex.data()));
    // Pixels 0 and 1 held 40 and 80; both become 40 / 2 = 20, and the 80 has no effect. The other
    // three pairs follow suit: 60 gives 30, 20 gives 10 and 50 gives 25.
    EXPECT_EQ(Row(s, 0), (std::vector<uint32_t>{20, 20, 30, 30, 10, 10, 25, 25}));
    std::memcpy(tabBrights[84], saved, 256);
}

TEST_F(Raster8, EachPixelSamplesOneStepRightOfItsPosition) {
    auto tex = Texture([](int u, int) { return u; });
    CPxlSurface s;
    Make(s, 256, 2, kDepth8, 0);
    const auto q = Quad(0, 0, 256, 1);
    ASSERT_TRUE(s.DrawTexture(q.data(), tex.data()));
    const std::vector<uint32_t> row = Row(s, 0);
    EXPECT_EQ(row[0], 1u);
    EXPECT_EQ(row[254], 255u);
    // Pixel 255 samples u = 256, which wraps to column 0.
    EXPECT_EQ(row[255], 0u);
    EXPECT_EQ(Row(s, 1), std::vector<uint32_t>(256, 0));  // the bottom row is never drawn
}

TEST_F(Raster8, RectangleOfTheWholeTextureDrawsAsTheFormWithout) {
    auto tex = Texture([](int u, int v) { return (u * 7 + v * 3) & 0xFF; });
    const std::array<CPunto, 4> q = {CPunto(3, 1), CPunto(40, 4), CPunto(35, 30), CPunto(1, 25)};
    CPxlSurface a, b;
    Make(a, 48, 32, kDepth8, 0);
    Make(b, 48, 32, kDepth8, 0);
    a.DrawTextureFast(q.data(), tex.data());
    b.DrawTextureFast(q.data(), tex.data(), CRectangulo(0, 0, 256, 256));
    EXPECT_EQ(All(a), All(b));
    // Guards against two equally empty surfaces passing the comparison. The quad covers roughly
    // 900 pixels; the limit is lower because texels of value 0 look like the background and are
    // not counted.
    EXPECT_GT(Changed(a, 0).size(), 500u);
}

TEST_F(Raster8, EitherWindingFillsTheSamePixels) {
    const std::array<CPunto, 4> cw = {CPunto(2, 1), CPunto(20, 3), CPunto(18, 15), CPunto(4, 12)};
    // Reversing the list keeps the same outline and changes both the direction of travel and the
    // starting corner.
    const std::array<CPunto, 4> ccw = {cw[3], cw[2], cw[1], cw[0]};
    CPxlSurface a, b;
    Make(a, 24, 16, kDepth8, 0);
    Make(b, 24, 16, kDepth8, 0);
    ASSERT_TRUE(a.DrawSolidPoly(4, cw.data(), 9));
    ASSERT_TRUE(b.DrawSolidPoly(4, ccw.data(), 9));
    EXPECT_EQ(All(a), All(b));
}

TEST_F(Raster8, SolidPolygonLeavesItsRightColumnAndBottomRow) {
    CPxlSurface s;
    Make(s, 10, 6, kDepth8, 0);
    const auto q = Quad(2, 1, 6, 4);
    ASSERT_TRUE(s.DrawSolidPoly(4, q.data(), 5));
    // Right and bottom edges are exclusive: the corners (2, 1) and (6, 4) fill columns 2 to 5 on
    // rows 1 to 3, twelve pixels in all.
    std::vector<int> expected;
    for (int y = 1; y < 4; ++y)
        for (int x = 2; x < 6; ++x) expected.push_back(y * 10 + x);
    EXPECT_EQ(Changed(s, 0), expected);
    // With top and bottom both on row 3 there are no rows to fill; the call still returns true.
    const auto flat = Quad(2, 3, 6, 3);
    CPxlSurface t;
    Make(t, 10, 6, kDepth8, 0);
    ASSERT_TRUE(t.DrawSolidPoly(4, flat.data(), 5));
    EXPECT_TRUE(Changed(t, 0).empty());
}

TEST_F(Raster8, PolygonClippedByTheClipBoxAndOrigin) {
    CPxlSurface s;
    Make(s, 12, 8, kDepth8, 0);
    // The quad covers the clip box with or without the origin shift, so the result depends on the
    // box alone. The expected pixels show that the box is not moved by the origin.
    s.SetOffs(CPunto(2, 1));
    s.SetRelClipBox(CRectangulo(3, 2, 6, 5));
    const auto q = Quad(-5, -5, 20, 20);
    std::array<uint8_t, 256> table{};
    // This draw replaces each pixel by the table entry of its old value, so the background 0 turns
    // into 4.
    table[0] = 4;
    ASSERT_TRUE(s.DrawTranspPoly(4, q.data(), table.data()));
    std::vector<int> expected;
    for (int y = 2; y < 5; ++y)
        for (int x = 3; x < 6; ++x) expected.push_back(y * 12 + x);
    EXPECT_EQ(Changed(s, 0), expected);
}

// Pixel numbers are y * 16 + x. A line covers its rows from the upper point down to, but not
// including, the lower one, whichever point is passed first. A horizontal line therefore has no
// rows, and a line with an end outside the clip box is dropped whole rather than cut.
TEST_F(Raster8, ThinLineDrawsOnePixelPerRowAboveItsLowerPoint) {
    const struct {
        CPunto a, b;
        std::vector<int> pixels;
    } cases[] = {
        {CPunto(10, 0), CPunto(10, 5), {10, 26, 42, 58, 74}},
        {CPunto(10, 5), CPunto(10, 0), {10, 26, 42, 58, 74}},
        {CPunto(2, 3), CPunto(9, 3), {}},
        {CPunto(0, 0), CPunto(4, 2), {0, 16 + 2}},
        {CPunto(3, 0), CPunto(20, 4), {}},  // one end outside the clip box
    };
    for (const auto& c : cases) {
        CPxlSurface s;
        Make(s, 16, 8, kDepth8, 0);
        ASSERT_TRUE(s.DrawThinLine(c.a, c.b, static_cast<unsigned char>(6)));
        EXPECT_EQ(Changed(s, 0), c.pixels) << c.a.x << "," << c.a.y;
    }
}

TEST_F(Raster8, HalfSizeCopyTakesEverySecondPixelOfEverySecondRow) {
    CPxlSurface s;
    std::vector<uint8_t> bytes(16 * 4);
    // Values 1 to 64 are all different, so each texel tells which source pixel it came from.
    for (int i = 0; i < 64; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    MakeBytes(s, 16, 4, bytes);
    // An identity table keeps the pixel values as they are, so texels can be compared with the
    // source directly.
    std::array<uint8_t, 256> identity;
    for (int i = 0; i < 256; ++i) identity[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> tex(65536, 0xEE);
    ASSERT_TRUE(s.CopyToTexture2(tex.data(), CPunto(3, 7), identity.data()));
    // Texel (3 + k, 7 + row) takes source pixel (2k, 2 * row). For row 1 and k = 2 that is byte 32
    // + 4 = 36, with the value 37.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(tex[static_cast<size_t>((7 + row) * 256 + 3 + k)], bytes[static_cast<size_t>(row * 2 * 16 + 2 * k)]);
    // The first texel right of the copy and the first row below it must keep the filler 0xEE.
    EXPECT_EQ(tex[static_cast<size_t>(7 * 256 + 11)], 0xEE);
    EXPECT_EQ(tex[static_cast<size_t>(9 * 256 + 3)], 0xEE);
}

TEST_F(Raster8, WholeCopyEndsEachRowWithTransparentTexels) {
    CPxlSurface s;
    Make(s, 8, 2, kDepth8, 3);
    std::vector<uint8_t> tex(65536, 0xEE);
    ASSERT_TRUE(s.CopyToTexture1(tex.data(), CPunto(0, 0)));
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 8; ++k) EXPECT_EQ(tex[static_cast<size_t>(row * 256 + k)], 3);
        // Four zero texels follow the eight copied ones, and the texel after them is untouched. A
        // texture area reserved for such a copy needs these four extra columns.
        for (int k = 8; k < 12; ++k) EXPECT_EQ(tex[static_cast<size_t>(row * 256 + k)], 0);
        EXPECT_EQ(tex[static_cast<size_t>(row * 256 + 12)], 0xEE);
    }
}

// The quotient is scaled by 65536 and truncated toward zero: -65536 / 3 is -21845.33 and gives
// -21845. The last case exceeds the range of a positive int, and the result keeps the low 32 bits,
// which read as a negative number.
TEST(FixedDiv16, DividesWithSixteenFractionBits) {
    EXPECT_EQ(FixedDiv16(3, 2), 0x18000);
    EXPECT_EQ(FixedDiv16(-1, 3), -21845);
    EXPECT_EQ(FixedDiv16(40000, 1), static_cast<int>(0x9C400000u));
}

namespace {

// Draws one line texture on a fresh surface per call and hands back a single row, so that every
// expected row starts from a background of 0.
class LineTexture : public Raster8 {
protected:
// Row y of a line drawn with the ramp starting at colour index c.
static std::vector<uint32_t> LineRow(const std::array<CPunto, 4>& pts, int c, int y, int width = 10,
                              const CRectangulo* clip = nullptr) {
    CPxlSurface s;
    Make(s, width, 6, kDepth8, 0);
    if (clip) s.SetRelClipBox(*clip);
    CPxlSurface::SetLineTextureColorIndex(c);
    const bool ok = s.DrawLineTexture(pts.data());
    // The colour index is static and shared by all surfaces, so it goes back to 41 before anything
    // is checked.
    CPxlSurface::SetLineTextureColorIndex(41);
    // ASSERT_TRUE needs a function returning void; EXPECT_TRUE records the failure and lets the
    // row be returned.
    EXPECT_TRUE(ok);
    std::vector<uint32_t> out;
    for (int x = 0; x < s.Width(); ++x) out.push_back(At(s, x, y));
    return out;
}
};

} // namespace

TEST_F(LineTexture, LineTextureShadesItsEdgesInTheRampOfTheColourIndex) {
    const std::array<CPunto, 4> cw{CPunto(2, 0), CPunto(6, 0), CPunto(6, 4), CPunto(2, 4)};
    const std::array<CPunto, 4> ccw{CPunto(2, 0), CPunto(2, 4), CPunto(6, 4), CPunto(6, 0)};
    // The other winding with the same short pts[0]..pts[3]: the upright edges are the solid ones.
    const std::array<CPunto, 4> solid{CPunto(6, 0), CPunto(2, 0), CPunto(2, 4), CPunto(6, 4)};
    // Cutting at x = 4 does more than hide pixels: column 5 becomes 45 instead of 44, since the
    // shading depends on the visible span.
    const CRectangulo leftCut(4, 0, 10, 6);
    // Shades move with the index: going from 41 to 100 adds 59 to each, so 45 becomes 104. Unlike
    // a solid polygon, the clockwise quad also colours column 6, its right edge.
    const struct {
        const std::array<CPunto, 4>& pts;
        int c;
        const CRectangulo* clip;
        std::vector<uint32_t> row;
    } cases[] = {
        {cw, 41, nullptr, {0, 0, 45, 46, 47, 44, 42, 0, 0, 0}},
        {ccw, 41, nullptr, {0, 0, 47, 47, 47, 41, 0, 0, 0, 0}},  // wide pts[0]..pts[3]: ramp, runs of one
        {cw, 100, nullptr, {0, 0, 104, 105, 106, 103, 101, 0, 0, 0}},
        {solid, 41, nullptr, {0, 0, 47, 47, 47, 47, 47, 0, 0, 0}},
        {cw, 41, &leftCut, {0, 0, 0, 0, 47, 45, 42, 0, 0, 0}},
    };
    for (const auto& k : cases) {
        // The edges are upright, so all four rows must be identical.
        for (int y = 0; y < 4; ++y) EXPECT_EQ(LineRow(k.pts, k.c, y, 10, k.clip), k.row) << k.c << " row " << y;
        EXPECT_EQ(LineRow(k.pts, k.c, 4, 10, k.clip), std::vector<uint32_t>(10, 0)) << "bottom row";
    }
}

TEST_F(LineTexture, LineTextureEdgePixelsFollowTheEdgeFractionAndAverageOnOnePixel) {
    // The right edge runs from x = 6 to x = 4 over four rows: 6.0, 5.5, 5.0, 4.5.
    const std::array<CPunto, 4> wedge{CPunto(4, 0), CPunto(6, 0), CPunto(4, 4), CPunto(4, 4)};
    const std::vector<std::vector<uint32_t>> rows = {
        {0, 0, 0, 0, 45, 45, 42, 0},
        {0, 0, 0, 0, 45, 44, 0, 0},
        {0, 0, 0, 0, 45, 42, 0, 0},
        {0, 0, 0, 0, 44, 0, 0, 0},  // one pixel: (45 + 44) / 2
    };
    for (int y = 0; y < 4; ++y) EXPECT_EQ(LineRow(wedge, 41, y, 8), rows[static_cast<size_t>(y)]) << y;
}

TEST_F(LineTexture, LineTextureFlatLineRampsUpAndDownAcrossTheRow) {
    // Edges step four pixels a row: runs of four, 1.5 colours per pixel.
    const std::array<CPunto, 4> flat{CPunto(0, 0), CPunto(4, 0), CPunto(12, 2), CPunto(8, 2)};
    // The values fit a climb of 42.5, 44, 45.5, 47 and a descent of 45.5, 44, 42.5, 41, each cut
    // to a whole index.
    const std::vector<uint32_t> ramp{42, 44, 45, 47, 45, 44, 42, 41};
    std::vector<uint32_t> row0(ramp), row1(4, 0);
    row0.resize(16, 0);
    // Row 1 is the same ramp moved four pixels right, the distance both edges travel per row.
    row1.insert(row1.end(), ramp.begin(), ramp.end());
    row1.resize(16, 0);
    EXPECT_EQ(LineRow(flat, 41, 0, 16), row0);
    EXPECT_EQ(LineRow(flat, 41, 1, 16), row1);
    EXPECT_EQ(LineRow(flat, 41, 2, 16), std::vector<uint32_t>(16, 0));
}

namespace {

// texel (u, v) = u + 16 v, except row 200, which is all 0.
uint8_t EdgeTexel(int u, int v) { return v == 200 ? 0 : static_cast<uint8_t>(u + 16 * v); }

// Converts whole texels to 16.16 fixed point; negative values are allowed and serve the wrapping
// cases.
CPunto Fx(int u, int v) { return CPunto(u * 65536, v * 65536); }

struct EdgeCase {
    const char* name;
    std::vector<CPunto> pts;
    std::vector<CPunto> uv;  // 16.16
    int mode;
    std::vector<uint32_t> row0;  // empty: nothing drawn anywhere
};

// The quad from x = a to b on row 0 only, u from ua to ub and v fixed.
EdgeCase RowCase(const char* name, int a, int b, CPunto uvLeft, CPunto uvRight, int mode, std::vector<uint32_t> row0) {
    // Top and bottom corners on a side share their coordinates, so sampling changes along x only.
    return {name, {CPunto(a, 0), CPunto(b, 0), CPunto(b, 1), CPunto(a, 1)}, {uvLeft, uvRight, uvRight, uvLeft}, mode,
            std::move(row0)};
}

constexpr uint32_t kBg = 200;

std::vector<uint32_t> Bg(std::initializer_list<std::pair<int, uint32_t>> set) {
    std::vector<uint32_t> row(16, kBg);
    for (const auto& [x, value] : set) row[static_cast<size_t>(x)] = value;
    return row;
}

} // namespace

TEST_F(Raster8, WalkerEdgeCases) {
    auto tex = Texture(EdgeTexel);
    std::vector<uint8_t> blend(65536);
    // Index bytes are simply added, so in mode 2 texel 11 over the background 200 gives 211.
    for (int i = 0; i < 65536; ++i) blend[static_cast<size_t>(i)] = static_cast<uint8_t>((i >> 8) + (i & 0xFF));
    std::array<uint8_t, 256> table{};
    table[kBg] = 77;
    const std::vector<CPunto> none(4, CPunto(0, 0));
    // The v step is held just under four rows per pixel. Going up from v = 1 / 65536, the first
    // sample is at 1 + 0x3FFFE = 0x3FFFF, still row 3, which gives 16 * 3 = 48; an unheld step of
    // five rows would give 80. Going down, the second sample lands on row -3, which wraps to 253
    // and gives 208. In mode 3 each pair takes the texel of its right pixel: pixel 5 samples 11,
    // so 4 and 5 both show it.
    const EdgeCase cases[] = {
        {"box misses the clip box", {CPunto(16, 0), CPunto(20, 0), CPunto(20, 1), CPunto(16, 1)}, none, 0, {}},
        {"all points on one row", {CPunto(2, 0), CPunto(8, 0), CPunto(5, 0), CPunto(3, 0)}, none, 0, {}},
        {"one point", {CPunto(4, 0)}, {CPunto(0, 0)}, 0, {}},
        {"two points", {CPunto(2, 0), CPunto(8, 2)}, {CPunto(0, 0), CPunto(0, 0)}, 0, {}},
        {"equal next points", {CPunto(5, 0), CPunto(8, 2), CPunto(8, 2)}, none, 0, {}},
        RowCase("two rows draw the top one", 2, 6, Fx(0, 0), Fx(4, 0), 0, Bg({{2, 1}, {3, 2}, {4, 3}, {5, 4}})),
        RowCase("the last pixel samples the right edge", 0, 16, Fx(240, 0), Fx(256, 0), 0,
            {241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 0}),
        RowCase("coordinates wrap both ways", 0, 4, Fx(-2, 0), Fx(2, 0), 0, Bg({{0, 255}, {1, 0}, {2, 1}, {3, 2}})),
        RowCase("v step held at 0x3FFFE up", 0, 4, CPunto(0, 1), CPunto(0, 1 + 20 * 65536), 0,
            Bg({{0, 48}, {1, 112}, {2, 176}, {3, 240}})),
        RowCase("v step held at 0x3FFFF down", 0, 4, CPunto(0, 0x4FFFE), CPunto(0, 0x4FFFE - 20 * 65536), 0,
            Bg({{0, 0}, {1, 208}, {2, 144}, {3, 80}})),
        RowCase("cut on the left", -4, 8, Fx(0, 0), Fx(12, 0), 0,
            Bg({{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {6, 11}, {7, 12}})),
        RowCase("mode 0 inside a group", 5, 7, Fx(10, 0), Fx(12, 0), 0, Bg({{5, 11}, {6, 12}})),
        RowCase("mode 2 inside a group", 5, 7, Fx(10, 0), Fx(12, 0), 2, Bg({{5, 211}, {6, 212}})),
        RowCase("mode 3 fills the groups", 5, 7, Fx(10, 0), Fx(12, 0), 3, Bg({{4, 11}, {5, 11}, {6, 13}, {7, 13}})),
        RowCase("mode 4 passes over zero groups", 4, 8, Fx(0, 200), Fx(4, 200), 4, Bg({})),
    };
    for (const EdgeCase& c : cases) {
        CPxlSurface s;
        Make(s, 16, 3, kDepth8, kBg);
        const int n = static_cast<int>(c.pts.size());
        // Mode 1 reads a 256-entry recolouring table where the other modes read a texture.
        unsigned char* source = c.mode == 1 ? table.data() : tex.data();
        ASSERT_TRUE(s.DrawTextureGen(n, c.pts.data(), source, c.uv.data(), c.mode, blend.data())) << c.name;
        EXPECT_EQ(Row(s, 0), c.row0.empty() ? std::vector<uint32_t>(16, kBg) : c.row0) << c.name;
        EXPECT_EQ(Row(s, 1), std::vector<uint32_t>(16, kBg)) << c.name;
    }
    // Mode 1 recolours the pixels of the span only.
    CPxlSurface s;
    Make(s, 16, 3, kDepth8, kBg);
    const auto q = Quad(5, 0, 7, 1);
    ASSERT_TRUE(s.DrawTextureGen(4, q.data(), table.data(), none.data(), 1, nullptr));
    EXPECT_EQ(Row(s, 0), Bg({{5, 77}, {6, 77}}));
}

TEST_F(Raster8, SamePixelsForEitherWindingAndForModesBeyondSeven) {
    auto tex = Texture([](int u, int v) { return (u * 5 + v * 3) & 0xFF; });
    std::vector<uint8_t> bytes(40 * 24);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    const std::vector<CPunto> cw = {CPunto(3, 1), CPunto(30, 4), CPunto(26, 20), CPunto(5, 17)};
    const std::vector<CPunto> uv = {Fx(0, 0), Fx(60, 5), Fx(50, 70), Fx(3, 40)};
    // The texture coordinates are reversed together with the points, so each corner keeps its own
    // texel.
    const std::vector<CPunto> ccw(cw.rbegin(), cw.rend()), uvCcw(uv.rbegin(), uv.rend());
    // Mode numbers outside 0 to 7, negative ones included, must draw as mode 7.
    const struct {
        const std::vector<CPunto>& pts;
        const std::vector<CPunto>& uv;
        int mode;
        int sameAsMode;
    } cases[] = {{ccw, uvCcw, 0, 0}, {ccw, uvCcw, 3, 3}, {cw, uv, 8, 7}, {cw, uv, -1, 7}, {cw, uv, 1000, 7}};
    for (const auto& c : cases) {
        CPxlSurface a, b;
        MakeBytes(a, 40, 24, bytes);
        MakeBytes(b, 40, 24, bytes);
        ASSERT_TRUE(a.DrawTextureGen(4, c.pts.data(), tex.data(), c.uv.data(), c.mode, nullptr));
        ASSERT_TRUE(b.DrawTextureGen(4, cw.data(), tex.data(), uv.data(), c.sameAsMode, nullptr));
        EXPECT_EQ(All(a), All(b)) << c.mode;
        CPxlSurface untouched;
        MakeBytes(untouched, 40, 24, bytes);
        // Comparing with an undrawn copy makes sure that the two equal surfaces were really
        // painted.
        EXPECT_NE(All(a), All(untouched)) << c.mode;
    }
}
