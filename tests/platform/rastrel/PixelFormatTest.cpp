/*
 * Checks the pixel formats that a depth code selects, from colour keys, fill values and channel
 * masks up to whole rows. The first group converts single values and descriptions; the second
 * packs, unpacks, matches and copies rows held in small local arrays. Codes 16 to 19 each give
 * 16-bit pixels and differ in how the bits are shared out.
 */
#include <gtest/gtest.h>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/SurfDesc.h"

namespace {

TEST(PixelFormat, ColourKeyConvertsToEachDepth) {
    struct Case {
        uint32_t key, depth, expected;
    };
    // An all-ones key comes back unchanged at 16 and 19 instead of being packed like a colour. In
    // the last row 0x12 >> 3 is 2, 0x34 >> 2 is 13 and 0x56 >> 3 is 10, which pack to 0x11AA.
    const Case cases[] = {
        {0x00FF00FF, 16, 0xF81F}, {0x00FF00FF, 17, 0x7C1F},   {0x00FF00FF, 18, 0x7C1F},
        {0x00FF00FF, 19, 0x0F0F}, {0x00FF00FF, 24, 0x00FF00FF}, {0x00FF00FF, 32, 0x00FF00FF},
        {0x00000007, 8, 7},       {0xFFFFFFFF, 16, 0xFFFFFFFF}, {0xFFFFFFFF, 19, 0xFFFFFFFF},
        {0x00123456, 16, (0x12 >> 3) << 11 | (0x34 >> 2) << 5 | (0x56 >> 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(CovertCK(c.key, c.depth), c.expected) << c.key << " at " << c.depth;
}

TEST(PixelFormat, DepthCodeSurvivesDescriptionRoundTrip) {
    for (uint32_t code : {8u, 16u, 17u, 18u, 19u, 24u, 32u}) {
        TPixelDesc d;
        ASSERT_TRUE(Depth2Desc(code, d));
        EXPECT_EQ(Desc2Depth(d), code);
    }
}

TEST(PixelFormat, SixteenBitLayoutsDifferOnlyInMasks) {
    TPixelDesc d;
    Depth2Desc(18, d);
    EXPECT_EQ(d.bits, 16);
    EXPECT_EQ(d.alphaMask, 0x8000u);
    Depth2Desc(19, d);
    EXPECT_EQ(d.redMask, 0x0F00u);
    EXPECT_EQ(d.alphaMask, 0xF000u);
    // Red in the low five bits beside an alpha mask of 0xF000 matches no layout, so the reverse
    // lookup answers 0.
    d.redMask = 0x001F;
    EXPECT_EQ(Desc2Depth(d), 0u);
}

TEST(PixelFormat, CodesWithoutFormatKeepTheMasks) {
    TPixelDesc d;
    Depth2Desc(16, d);
    // The bit count is stored even for 33, but the masks from the call with 16 stay, so a reused
    // description can carry older masks.
    Depth2Desc(33, d);
    EXPECT_EQ(d.bits, 33);
    EXPECT_EQ(d.redMask, 0xF800u);
}

TEST(PixelFormat, FillValueTakesAlphaFromTheTopByte) {
    // At 17 alpha shrinks to the top bit: 0x80 sets it, 0x00 leaves 0x7FFF. At 19 four bits
    // remain, so 0x80 becomes 8 and gives 0x8FFF.
    EXPECT_EQ(FillValue(0x80FFFFFF, 16), 0xFFFFu);
    EXPECT_EQ(FillValue(0x80FFFFFF, 17), 0xFFFFu);
    EXPECT_EQ(FillValue(0x80FFFFFF, 18), 0xFFFFu);
    EXPECT_EQ(FillValue(0x80FFFFFF, 19), 0x8FFFu);
    EXPECT_EQ(FillValue(0x00FFFFFF, 17), 0x7FFFu);
    EXPECT_EQ(FillValue(0x00123456, 24), 0x00123456u);
}

// Unpacking then packing a pixel gives the same pixel back in every format.
TEST(PixelRows, EveryFormatRoundTripsThroughColours) {
    using namespace plat::rastrel;
    const uint32_t samples16[] = {0x0000, 0xFFFF, 0xF81F, 0x1234, 0x8001, 0x7C00};
    for (uint32_t depth : {16u, 18u, 19u}) {
        for (uint32_t v : samples16) {
            uint8_t in[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}, out[2] = {};
            uint32_t argb = 0;
            UnpackRow(in, depth, 1, nullptr, &argb);
            PackRow(&argb, 1, depth, out, nullptr);
            EXPECT_EQ(out[0] | out[1] << 8, static_cast<int>(v)) << depth;
        }
    }
}

TEST(PixelRows, NearestPaletteEntryPrefersTheLowestIndexOnTies) {
    TRGBA palette[256] = {};
    for (auto& e : palette) e = TRGBA{255, 255, 255, 0};
    palette[10] = TRGBA{100, 0, 0, 0};
    palette[20] = TRGBA{120, 0, 0, 0};
    plat::rastrel::PaletteMatcher m(palette);
    EXPECT_EQ(m.Index(0x6E0000), 10);  // 110: as near to 100 as to 120
    // 0x70 is 112, which is 12 away from 100 but only 8 away from 120.
    EXPECT_EQ(m.Index(0x700000), 20);
    EXPECT_EQ(m.Index(0xFFFFFF), 0);   // every other entry is white
}

TEST(PixelRows, KeyedCopySkipsKeyPixelsOnly) {
    const uint16_t src[4] = {0xF81F, 0x1234, 0xF81F, 0x0001};
    uint16_t dst[4] = {7, 7, 7, 7};
    plat::rastrel::CopyRowKeyed(reinterpret_cast<const uint8_t*>(src), reinterpret_cast<uint8_t*>(dst), 4, 2, 0xF81F);
    EXPECT_EQ(dst[0], 7);
    EXPECT_EQ(dst[1], 0x1234);
    EXPECT_EQ(dst[2], 7);
    EXPECT_EQ(dst[3], 1);
}

} // namespace
