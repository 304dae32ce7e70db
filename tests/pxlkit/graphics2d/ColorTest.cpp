/*
 * Checks colour conversions against values worked out by hand: to 16-bit forms, to grey, from
 * pixels of several depths, and through brightening and mixing. Channels are scaled in integer
 * steps of 256, so results round down.
 */
#include <gtest/gtest.h>

#include "pxlkit/graphics2d/Color.h"

TEST(Color, SixteenBitFormsOfWhiteAndBlack) {
    const CColor white(255, 255, 255), black(0, 0, 0);
    EXPECT_EQ(white.HiCol565(), 0xFFFF);
    EXPECT_EQ(white.HiCol555(), 0x7FFF);
    EXPECT_EQ(white.HiCol5551(), 0xFFFF);
    EXPECT_EQ(white.HiCol4444(), 0xFFFF);
    EXPECT_EQ(black.HiCol565(), 0);
    EXPECT_EQ(black.HiCol555(), 0);
    // The forms with alpha set it to opaque, so black is not 0 there.
    EXPECT_EQ(black.HiCol5551(), 0x8000);
    EXPECT_EQ(black.HiCol4444(), 0xF000);
}

TEST(Color, GrayWeightsAddUpToHalf) {
    EXPECT_EQ(CColor(255, 255, 255).Gray(), 128);
    // The weights are 68 + 39 + 21 = 128, so white comes out as 128 and not 255.
    EXPECT_EQ(CColor(0, 255, 0).Gray(), 68);
    EXPECT_EQ(CColor(255, 0, 0).Gray(), 39);
    EXPECT_EQ(CColor(0, 0, 255).Gray(), 21);
}

TEST(Color, PixelsWidenWithOnesInTheDroppedBits) {
    struct Case {
        int format;
        uint32_t pixel;
        uint32_t value;
    };
    // Five-bit channels lose 3 bits and are filled with 7, six-bit green loses 2 and is filled
    // with 3: a 16-bit 0 becomes 0x070307. A depth of 8 gives 0, since an index has no colour by
    // itself.
    const Case cases[] = {
        {16, 0xFFFF, 0xFFFFFF}, {15, 0x7FFF, 0xFFFFFF}, {16, 0, 0x070307},
        {15, 0x7C00, 0xFF0707}, {32, 0x12345678, 0x12345678}, {8, 0x55, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CColor(c.format, c.pixel).Value(), c.value) << c.format << " " << c.pixel;
}

TEST(Color, BrightnessRunsFromBlackThroughItselfToWhite) {
    const CColor c(0x80402010u | 0x7F000000u);
    EXPECT_EQ(c(0).Value(), 0u);
    EXPECT_EQ(c(128).Value(), 0x402010u);  // flags cleared
    EXPECT_EQ(c(255).Value(), 0xFFFFFFu);
    EXPECT_EQ(c(64).Value(), 0x201008u);
    // Above 128 the colour is mixed with white: its own weight is (255 - 192) * 2 = 126, white
    // gets the other 130.
    EXPECT_EQ(c(192).Value(), CColor((0x40 * 126 + 255 * 130) >> 8, (0x20 * 126 + 255 * 130) >> 8,
                                     (0x10 * 126 + 255 * 130) >> 8).Value());
}

TEST(Color, MixWeighsOwnChannelsByTheLevel) {
    const CColor red(255, 0, 0), blue(0, 0, 255);
    EXPECT_EQ(red.Mix(blue, 128).Value(), CColor(127, 0, 127).Value());
    EXPECT_EQ(red.Mix(blue, 256).Value(), red.Value());
    EXPECT_EQ(red.Mix(blue, 0).Value(), blue.Value());
}

TEST(Color, CloseToComparesChannelsNotFlags) {
    const CColor a(0x01102030u), b(0x02102030u), c(0x00112030u);
    EXPECT_TRUE(a.CloseTo(b, 0));
    EXPECT_FALSE(a.CloseTo(c, 0));
    EXPECT_TRUE(a.CloseTo(c, 1));
    // The distance to itself is 0, which is still more than -1.
    EXPECT_FALSE(a.CloseTo(a, -1));
}

TEST(Color, PaletteEntryBytesAreBlueGreenRed) {
    tagPALETTEENTRY e;
    e.peRed = 1, e.peGreen = 2, e.peBlue = 3, e.peFlags = 9;
    // Red goes to the low byte, and the flags of 9 are dropped.
    EXPECT_EQ(CColor(e).Value(), 0x030201u);
    EXPECT_TRUE(CColor().Uninitialized());
    EXPECT_FALSE(CColor(0x00FFFFFFu).Uninitialized());
}
