/*
 * Saves small surfaces as BMP and QIM files and compares the bytes read back with sizes, header
 * fields and pixel values worked out by hand. The BMP tests cover palette pictures, a large 24-bit
 * one and the widening of 16-bit pixels. The QIM test also saves to a memory block and expects the
 * same bytes as the file. The last test makes the writes fail and expects false.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "support/TempDir.h"

namespace {

uint32_t U32(const std::string& s, size_t at) {
    // Going through uint8_t stops bytes from 0x80 up being sign-extended, and widening the top
    // byte first keeps the shift by 24 out of an int's sign bit.
    return uint8_t(s[at]) | uint8_t(s[at + 1]) << 8 | uint8_t(s[at + 2]) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}

class PictureWriter : public DrawFixture {
protected:
    TempWorkDir dir;
};

} // namespace

TEST_F(PictureWriter, EightBitRowsRoundUpToFourAndCarryThePalette) {
    TRGBA saved[256];
    std::copy(CPxlPaleta::GetPaleta(), CPxlPaleta::GetPaleta() + 256, saved);
    CPxlPaleta::GetPaleta()[1] = TRGBA{128, 0, 0, 0};
    CPxlSurface s;
    MakeBytes(s, 5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(s.SaveBMP("shot.bmp"));
    std::copy(saved, saved + 256, CPxlPaleta::GetPaleta());
    const std::string f = TempWorkDir::Read("shot.bmp");
    // Five one-byte pixels pad to 8, so the size is 54 header bytes + 256 * 4 palette bytes + 2 *
    // 8 pixel bytes = 1094. The width field holds the padded 8, not 5.
    ASSERT_EQ(f.size(), 1094u);
    EXPECT_EQ(f.substr(0, 2), "BM");
    EXPECT_EQ(U32(f, 2), 1094u);
    EXPECT_EQ(U32(f, 10), 1078u);
    EXPECT_EQ(U32(f, 18), 8u);
    EXPECT_EQ(U32(f, 22), 2u);
    EXPECT_EQ(U32(f, 34), 16u);
    // Palette entries are stored blue, green, red, zero, so red 128 in entry 1 puts 0x80 in the
    // third byte.
    EXPECT_EQ(f.substr(54 + 4, 4), std::string("\0\0\x80\0", 4));
    // The bottom row first.
    EXPECT_EQ(f.substr(1078, 5), "\x06\x07\x08\x09\x0A");
    EXPECT_EQ(f.substr(1086, 5), "\x01\x02\x03\x04\x05");
}

TEST_F(PictureWriter, TrueColourFileSizeAndSixteenBitExpansion) {
    CPxlSurface big;
    ASSERT_TRUE(big.Create(640, 480, kDepth24, 0, kNoColorKey));
    ASSERT_TRUE(big.SaveBMP("big.bmp"));
    EXPECT_EQ(TempWorkDir::Read("big.bmp").size(), 921654u);

    struct Case {
        uint32_t depth, pixel;
        std::string bgr;
    };
    // Channels are shifted up and their low bits stay zero: 5 bits of ones give 0xF8, 6 bits give
    // 0xFC, and 4444 pixel 0x0F84 gives red 0xF0, green 0x80, blue 0x40.
    const Case cases[] = {
        {kDepth565, 0xFFFF, "\xF8\xFC\xF8"},
        {kDepth555, 0x7FFF, "\xF8\xF8\xF8"},
        {kDepth4444, 0x0F84, std::string("\x40\x80\xF0", 3)},
        {kDepth32, 0x00123456, "\x56\x34\x12"},
    };
    for (const Case& c : cases) {
        CPxlSurface s;
        Make(s, 1, 1, c.depth, c.pixel);
        ASSERT_TRUE(s.SaveBMP("one.bmp"));
        const std::string f = TempWorkDir::Read("one.bmp");
        // The width is padded to four pixels, so even one pixel takes a row of 4 * 3 = 12 bytes.
        ASSERT_EQ(f.size(), 54u + 12u) << c.depth;
        EXPECT_EQ(f.substr(54, 3), c.bgr) << c.depth;
    }
}

TEST_F(PictureWriter, QimRecordKeepsRowsAndOrigin) {
    CPxlSurface s;
    Make(s, 10, 3, kDepth24, 0x010203);
    ASSERT_TRUE(s.Lock());
    ASSERT_EQ(s.ScanWidth(), 32);
    s.Unlock();
    s.SetOffs(CPunto(5, -2));
    ASSERT_TRUE(s.SaveQIM("pic.qim"));
    const std::string f = TempWorkDir::Read("pic.qim");
    ASSERT_EQ(f.size(), 28u + 96u);
    // The offset -2 is stored in two's complement. The 32 is the row size in bytes, 10 * 3 rounded
    // up to a multiple of four, and three such rows make the 96.
    const uint32_t words[] = {0x51494D2D, 10, 3, 5, 0xFFFFFFFE, 32, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(U32(f, 4 * i), words[i]) << i;
    EXPECT_EQ(f.substr(28, 3), "\x03\x02\x01");

    char* block = nullptr;
    long size = 0;
    ASSERT_TRUE(s.SaveQIM(&block, &size));
    EXPECT_EQ(std::string(block, static_cast<size_t>(size)), f);
    char* again = block;
    // A pointer that is not null is refused and left alone, so a block already held is not lost.
    // The caller frees the block with delete[].
    EXPECT_FALSE(s.SaveQIM(&again, &size));
    EXPECT_EQ(again, block);
    delete[] block;
}

TEST_F(PictureWriter, AWriteThatFailsIsReportedAsFailure) {
    CPxlSurface s;
    Make(s, 4, 4, kDepth565, 0);
    EXPECT_FALSE(s.SaveBMP("/dev/full"));
    EXPECT_FALSE(s.SaveQIM("/dev/full"));
    FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    // A picture this small would fit in the stdio buffer and the error would only show at fclose,
    // after SaveQIM has answered. Unbuffered, the write itself fails.
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_FALSE(s.SaveQIM(f));
    std::fclose(f);
    EXPECT_FALSE(s.SaveBMP("no/such/folder/x.bmp"));
}
