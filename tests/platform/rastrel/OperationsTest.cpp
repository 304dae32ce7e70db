/*
 * Checks drawing, conversion, stretching and pixel reads on small surfaces of several depths. The
 * plain operations are compared with fixed values. The 5-6-5 mixes are compared with the same call
 * on 32-bit copies, whose result is cut back to 5-6-5, so both paths must agree bit for bit. Tests
 * that fill the shared palette clear it again before they end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rastrel/Blend.h"
#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace {

using namespace plat::rastrel;

// A surface description over owned bytes, with no slack after a row. A plain copy gets its own
// bytes, but its d.pixels still points into the source's bytes, so a copy must have d.pixels set
// again before it is drawn on or read. A moved one keeps its buffer and needs nothing.
struct Mem {
    Mem(int w, int h, uint32_t depth) {
        Depth2Desc(depth, d.pixel);
        d.width = w;
        d.height = h;
        d.pitch = w * BytesPerPixel(depth);
        bytes.assign(static_cast<size_t>(d.pitch) * h, 0);
        d.pixels = bytes.data();
    }
    uint32_t At(int x, int y) const { return GetPixel(d, plat::POINT{x, y}); }
    // Writes straight into bytes, while At reads through d.pixels; the two agree only while
    // d.pixels points at this object's own bytes.
    void Set(int x, int y, uint32_t v) {
        const int bpp = BytesPerPixel(Desc2Depth(d.pixel));
        WritePixel(bytes.data() + y * d.pitch + x * bpp, bpp, v);
    }
    std::vector<uint8_t> bytes;
    TSurfDesc d;
};

TEST(Operations, BitmapFromEightBitsGoesThroughThePalette) {
    TRGBA pal[256] = {};
    pal[3] = {255, 0, 0, 0};
    pal[4] = {0, 0, 255, 0};
    Mem src(2, 1, 8), dst(4, 2, 16);
    src.d.palette = pal;
    src.Set(0, 0, 3);
    src.Set(1, 0, 4);
    // Right and bottom are exclusive: the rectangle covers columns 2 and 3 of row 1, and column 1
    // must stay 0.
    ASSERT_TRUE(DrawBitmap(dst.d, plat::RECT{2, 1, 4, 2}, src.d, plat::POINT{0, 0}));
    EXPECT_EQ(dst.At(2, 1), 0xF800u);
    EXPECT_EQ(dst.At(3, 1), 0x001Fu);
    EXPECT_EQ(dst.At(1, 1), 0u);
    // Rectangles reaching past either surface are cut.
    EXPECT_TRUE(DrawBitmap(dst.d, plat::RECT{3, 1, 10, 5}, src.d, plat::POINT{1, 0}));
    // Only column 3 of row 1 is left after the cut, and it takes source pixel 1, the blue one.
    EXPECT_EQ(dst.At(3, 1), 0x001Fu);
}

TEST(Operations, ConvertToEightBitsTakesTheNearestEntry) {
    // White everywhere else leaves 40 and 41 as the only near entries: 0xF00000 is (240, 0, 0),
    // which differs from entry 40 by 40, 10 and 10, but from white by 15, 255 and 255.
    for (auto& e : lu_gPaleta) e = TRGBA{255, 255, 255, 0};
    lu_gPaleta[40] = {200, 10, 10, 0};
    lu_gPaleta[41] = {10, 10, 200, 0};
    Mem src(2, 1, 24), dst(2, 1, 8);
    src.Set(0, 0, 0xF00000);
    src.Set(1, 0, 0x0000E0);
    ASSERT_TRUE(Convert(dst.d, src.d, 4));
    EXPECT_EQ(dst.At(0, 0), 40u);
    EXPECT_EQ(dst.At(1, 0), 41u);
    for (auto& e : lu_gPaleta) e = TRGBA{};
}

TEST(Operations, StretchDoublesAndFlipMirrors) {
    Mem src(2, 1, 32), dst(4, 2, 32);
    src.Set(0, 0, 0x111111);
    src.Set(1, 0, 0x222222);
    ASSERT_TRUE(BltStrech(dst.d, plat::RECT{0, 0, 4, 2}, src.d, plat::RECT{0, 0, 2, 1}, false));
    const uint32_t want[4] = {0x111111, 0x111111, 0x222222, 0x222222};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), want[x]);
    ASSERT_TRUE(FlipX(dst.d));
    // Row 1 is read, so this also shows that the flip reaches beyond the first row.
    EXPECT_EQ(dst.At(0, 1), 0x222222u);
    EXPECT_EQ(dst.At(3, 1), 0x111111u);
}

TEST(Operations, GetPixelOutsideTheSurfaceIsZero) {
    Mem m(2, 2, 16);
    m.Set(1, 1, 0xABCD);
    EXPECT_EQ(m.At(1, 1), 0xABCDu);
    // Column 2 of the last row would start at byte 8 of an 8-byte buffer, and column -1 before its
    // start.
    EXPECT_EQ(m.At(2, 1), 0u);
    EXPECT_EQ(m.At(-1, 0), 0u);
}

} // namespace

// A translucent 5-6-5 picture gives the bytes of the same mix done on the
// pixels widened to 32 bits and cut back: every level, the colour key, a
// cut rectangle.
TEST(Operations, LevelMixOn565MatchesTheWideMix) {
    constexpr int kW = 37, kH = 5;
    Mem dst16(kW, kH, kDepth565), src16(kW, kH, kDepth565);
    uint32_t seed = 12345;
    // A fixed seed and wrapping unsigned arithmetic give the same pixels at every run.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16 & 0xFFFF; };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            dst16.Set(x, y, next());
            src16.Set(x, y, x % 7 == 3 ? 0xF81F : next());
        }
    src16.d.colorKey = 0xF81F;
    // Repeats the top bits in the low ones, so 31 becomes 255 and 16 becomes 132. Cutting the
    // result back gives the first value again, so untouched pixels compare equal.
    auto widen = [](const Mem& m) {
        Mem out(kW, kH, kDepth32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t v = m.At(x, y);
                const uint32_t r = v >> 11, g = (v >> 5) & 63, b = v & 31;
                out.Set(x, y, ((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 | ((b << 3) | (b >> 2)));
            }
        return out;
    };
    for (const uint16_t level : {0, 1, 50, 128, 200, 255, 256, 300}) {
        Mem d16 = dst16, d32 = widen(dst16), s32 = widen(src16);
        // Without this the draw would land in dst16 and spoil the start picture for the next
        // level.
        d16.d.pixels = d16.bytes.data();
        s32.d.colorKey = kNoColorKey;
        const plat::RECT rect{2, 1, kW - 3, kH};
        ASSERT_TRUE(DrawMix(d16.d, rect, level, src16.d, plat::POINT{1, 0}, nullptr));
        // The wide mix skips keyed pixels by hand: its source has no key.
        Mem keep = d32;
        // keep holds the pixels from before the wide mix; left pointing at d32's bytes, it would
        // read the mixed ones.
        keep.d.pixels = keep.bytes.data();
        ASSERT_TRUE(DrawMix(d32.d, rect, level, s32.d, plat::POINT{1, 0}, nullptr));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= 2 && x < kW - 3 && y >= 1;
                // The rectangle starts at (2, 1) and the source at (1, 0), hence x - 1 and y - 1.
                // Testing the value rather than the column also covers a random pixel that happens
                // to equal the key.
                const bool keyed = inside && src16.At(x - 1, y - 1) == 0xF81F;
                const uint32_t c = keyed ? keep.At(x, y) : d32.At(x, y);
                const uint32_t want = ((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31);
                ASSERT_EQ(d16.At(x, y), want) << "level " << level << " at " << x << "," << y;
            }
    }
}

// Pictures and texts drawn through a coverage mask on the 5-6-5 screen give
// the bytes of the same work done 32 bits wide and cut back: every coverage
// byte (0 leaves the pixel, 255 counts whole), several levels, a cut rectangle.
TEST(Operations, MaskedMixAndColourMaskOn565MatchTheWideWork) {
    constexpr int kW = 41, kH = 6;
    Mem dst16(kW, kH, kDepth565), src16(kW, kH, kDepth565), mask(kW, kH, kDepth8);
    uint32_t seed = 777;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16 & 0xFFFF; };
    const uint8_t covers[] = {0, 1, 2, 127, 128, 200, 254, 255};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            dst16.Set(x, y, next());
            src16.Set(x, y, next());
            // Two columns in three take a listed edge value and the third a random byte, before
            // rows 2 and 4 are overwritten.
            mask.Set(x, y, x % 3 ? covers[(x + y) % 8] : next() & 0xFF);
            // A row of long uncovered runs with single covered pixels.
            if (y == 2) mask.Set(x, y, x == 17 || x == 26 ? 255 : x == 35 ? 90 : 0);
            // And one of long whole runs.
            if (y == 4) mask.Set(x, y, x == 20 ? 128 : x == 33 ? 0 : 255);
        }
    auto widen = [](const Mem& m) {
        Mem out(kW, kH, kDepth32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t v = m.At(x, y);
                const uint32_t r = v >> 11, g = (v >> 5) & 63, b = v & 31;
                out.Set(x, y, ((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 | ((b << 3) | (b >> 2)));
            }
        return out;
    };
    // Compares the whole surface, so pixels outside the rectangle must be unchanged too. A failed
    // ASSERT leaves only this lambda, and the caller goes on with the next level.
    auto expectSame = [&](const Mem& d16, const Mem& d32, const char* what, int level) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t c = d32.At(x, y);
                const uint32_t want = ((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31);
                ASSERT_EQ(d16.At(x, y), want) << what << " level " << level << " at " << x << "," << y;
            }
    };
    const plat::RECT rect{1, 1, kW - 2, kH};
    for (const uint16_t level : {0, 77, 128, 256, 400}) {
        Mem d16 = dst16, d32 = widen(dst16), s32 = widen(src16);
        d16.d.pixels = d16.bytes.data();
        ASSERT_TRUE(DrawMix(d16.d, rect, mask.d, plat::POINT{0, 1}, src16.d, plat::POINT{2, 0}, level, nullptr));
        ASSERT_TRUE(DrawMix(d32.d, rect, mask.d, plat::POINT{0, 1}, s32.d, plat::POINT{2, 0}, level, nullptr));
        expectSame(d16, d32, "picture", level);
    }
    Mem d16 = dst16, d32 = widen(dst16);
    d16.d.pixels = d16.bytes.data();
    // Both depths get the same 24-bit colour. Its red 0x12 and blue 0x7F have low bits that five
    // bits cannot hold, so rounding it too early could show as a difference.
    ASSERT_TRUE(DrawMask(d16.d, rect, mask.d, plat::POINT{1, 0}, 0x12C07F, nullptr));
    ASSERT_TRUE(DrawMask(d32.d, rect, mask.d, plat::POINT{1, 0}, 0x12C07F, nullptr));
    // DrawMask takes no level; 256 only fills the failure message.
    expectSame(d16, d32, "colour", 256);
}
