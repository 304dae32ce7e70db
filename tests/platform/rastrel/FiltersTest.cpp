/*
 * Runs the wipe, doubling, smoothing and rotation filters on surfaces a few pixels wide and checks
 * them against results worked out by hand. Each test fills word vectors, passes their descriptions
 * to a filter, then reads the target back through the same vectors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rastrel/Blend.h"
#include "platform/rastrel/Filters.h"

namespace rs = plat::rastrel;

namespace {

// A locked 32-bit description over a vector of words.
struct Pixels32 {
    Pixels32(int w, int h, uint32_t fill) : words(static_cast<size_t>(w) * h, fill) {
        desc.width = w, desc.height = h, desc.pitch = w * 4;
        Depth2Desc(kDepth32, desc.pixel);
        desc.pixels = reinterpret_cast<uint8_t*>(words.data());
    }
    uint32_t At(int x, int y) const { return words[static_cast<size_t>(y) * desc.width + x] & 0xFFFFFF; }
    std::vector<uint32_t> words;
    TSurfDesc desc;
};

} // namespace

TEST(Filters, OpeningWipeShowsTheSourceFromThePositionAndFadesInStepsToTheRight) {
    Pixels32 dst(9, 1, 0), src(9, 1, 0xFFFFFF);
    // Position 2 in a rectangle to column 8: three steps of two columns.
    ASSERT_TRUE(rs::OpenFader(dst.desc, plat::RECT{0, 0, 8, 1}, src.desc, plat::POINT{0, 0}, 2, 2, 2));
    // Columns 0 to 3 show the source whole, then 255 * 170 / 256 gives 169 (0xA9) and 255 * 85 /
    // 256 gives 84 (0x54). Column 8 lies outside the rectangle and stays 0.
    const uint32_t expected[] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xA9A9A9, 0xA9A9A9, 0x545454, 0x545454, 0};
    for (int x = 0; x < 9; ++x) EXPECT_EQ(dst.At(x, 0), expected[x]) << x;
}

TEST(Filters, DoubleDrawsEachPixelTwiceEachWay) {
    Pixels32 dst(4, 4, 0), src(2, 2, 0);
    // Four words fit the vector's present storage, so desc.pixels stays valid.
    src.words = {1, 2, 3, 4};
    ASSERT_TRUE(rs::DrawDouble(dst.desc, src.desc, plat::POINT{0, 0}));
    const std::vector<uint32_t> expected = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dst.At(i % 4, i / 4), expected[i]) << i;
}

TEST(Filters, SmoothingSpreadsAPointByOneTwoOne) {
    Pixels32 dst(3, 3, 0), scratch(3, 3, 0);
    dst.words[4] = 0x100000;  // red 16 in the middle
    ASSERT_TRUE(rs::DoSuavizado(dst.desc, scratch.desc));
    EXPECT_EQ(dst.At(1, 1), 0x040000u);  // 16 * 4 / 16
    // Side neighbours weigh 2 of 16 and corners 1.
    EXPECT_EQ(dst.At(0, 1), 0x020000u);
    EXPECT_EQ(dst.At(0, 0), 0x010000u);
}

TEST(Filters, RotationRefusesATargetOfTheWrongSize) {
    Pixels32 src(4, 2, 0), wrong(4, 2, 0), right(2, 4, 0);
    // Value 1 needs the sides swapped, 2 x 4 here; value 6 keeps them.
    EXPECT_FALSE(rs::CreateRotated(wrong.desc, src.desc, 1));
    EXPECT_TRUE(rs::CreateRotated(right.desc, src.desc, 1));
    EXPECT_TRUE(rs::CreateRotated(wrong.desc, src.desc, 6));
}
