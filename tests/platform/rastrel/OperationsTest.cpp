#include <gtest/gtest.h>

#include <vector>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace {

using namespace plat::rastrel;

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
    ASSERT_TRUE(DrawBitmap(dst.d, plat::RECT{2, 1, 4, 2}, src.d, plat::POINT{0, 0}));
    EXPECT_EQ(dst.At(2, 1), 0xF800u);
    EXPECT_EQ(dst.At(3, 1), 0x001Fu);
    EXPECT_EQ(dst.At(1, 1), 0u);
    // Rectangles reaching past either surface are cut.
    EXPECT_TRUE(DrawBitmap(dst.d, plat::RECT{3, 1, 10, 5}, src.d, plat::POINT{1, 0}));
    EXPECT_EQ(dst.At(3, 1), 0x001Fu);
}

TEST(Operations, ConvertToEightBitsTakesTheNearestEntry) {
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
    EXPECT_EQ(dst.At(0, 1), 0x222222u);
    EXPECT_EQ(dst.At(3, 1), 0x111111u);
}

TEST(Operations, GetPixelOutsideTheSurfaceIsZero) {
    Mem m(2, 2, 16);
    m.Set(1, 1, 0xABCD);
    EXPECT_EQ(m.At(1, 1), 0xABCDu);
    EXPECT_EQ(m.At(2, 1), 0u);
    EXPECT_EQ(m.At(-1, 0), 0u);
}

} // namespace
