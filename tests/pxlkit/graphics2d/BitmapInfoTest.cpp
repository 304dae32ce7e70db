/*
 * Builds bitmap headers in memory and checks what the class derives from them: size, palette,
 * orientation and where the pixels start.
 */
#include <gtest/gtest.h>

#include "pxlkit/graphics2d/BitmapInfo.h"

TEST(BitmapInfo, HeadersOfTheThreeKinds) {
    CBitmapInfo b;
    EXPECT_FALSE(b.Valid());
    b.Set8(8, 2);
    EXPECT_TRUE(b.Valid());
    EXPECT_TRUE(b.HaveInfoHeader());
    // File header 14, info header 40 and 256 colours of 4 bytes: 14 + 40 + 1024 = 1078.
    EXPECT_EQ(b.Size(), 1078u);
    EXPECT_TRUE(b.HasPalette());
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_TRUE(b.BottomUp());
    ASSERT_NE(b.Bytes(), nullptr);
    EXPECT_EQ(b.Bytes() - reinterpret_cast<uint8_t*>(b[0]), 1024);  // pixels after the colour table
    b.Set24(3, 2);
    EXPECT_EQ(b.Size(), 54u);
    EXPECT_FALSE(b.HasPalette());
    b.SetRGB(4, 2, 16, 0xF800, 0x07E0, 0x001F);
    // Three masks of 4 bytes follow the headers: 54 + 12 = 66.
    EXPECT_EQ(b.Size(), 66u);
    EXPECT_EQ(b[1]->rgbGreen, 0x07);  // the green mask 0x07E0, low byte first
    EXPECT_EQ(b[1]->rgbBlue, 0xE0);
}

TEST(BitmapInfo, CoreHeadersAndTopDownPictures) {
    // A 14-byte file header and a 12-byte core header, whose width and height are 16-bit fields.
    const uint8_t core[] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0, 5, 0, 3, 0, 1, 0, 24, 0};
    CBitmapInfo b;
    b.Assign(core, sizeof core);
    EXPECT_TRUE(b.HaveCoreHeader());
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_TRUE(b.BottomUp());
    EXPECT_EQ(b.Bytes(), nullptr);  // the block ends before any pixel
    CBitmapInfo t;
    t.Set24(2, 2);
    // The height is little-endian at offset 8, so FE FF FF FF is -2; the sign marks top-down and
    // Height() drops it.
    t.InfoHeader()[8] = 0xFE, t.InfoHeader()[9] = t.InfoHeader()[10] = t.InfoHeader()[11] = 0xFF;  // height -2
    EXPECT_TRUE(t.TopDown());
    EXPECT_EQ(t.Height(), 2);
}
