#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/world/JpegCoder.h"

namespace {

using world::pic::Jpeg;
using world::pic::LibJpeg;

struct Case {
    const char* what;
    int width, height;
    uint32_t (*at)(int x, int y, uint32_t noise);
};

// Sizes on and off the block grid; flat, smooth, sharp and noisy content,
// the extremes of every channel among them.
const Case kCases[] = {
    {"one pixel", 1, 1, [](int, int, uint32_t) -> uint32_t { return 0xFF00FF; }},
    {"one flat block", 8, 8, [](int, int, uint32_t) -> uint32_t { return 0x336699; }},
    {"a gradient off the grid", 83, 29,
     [](int x, int y, uint32_t) -> uint32_t { return static_cast<uint32_t>(x * 3 << 16 | y * 8 << 8 | (x + y)); }},
    {"a checkerboard of black and white", 16, 24,
     [](int x, int y, uint32_t) -> uint32_t { return (x + y) % 2 ? 0xFFFFFFu : 0u; }},
    {"noise over every byte", 45, 17, [](int, int, uint32_t noise) { return noise; }},
    {"bands with sharp edges", 64, 13,
     [](int x, int, uint32_t) -> uint32_t { return x % 11 < 5 ? 0xFF0000u : x % 11 < 8 ? 0x00FF00u : 0x0000FFu; }},
};

std::vector<uint32_t> Paint(const Case& c)
{
    std::vector<uint32_t> px(static_cast<size_t>(c.width) * static_cast<size_t>(c.height));
    uint32_t state = 99;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            state = state * 1664525u + 1013904223u;
            px[static_cast<size_t>(y) * c.width + x] = c.at(x, y, state);
        }
    return px;
}

TEST(JpegCoder, WritesLibjpegsBytesForEveryKindOfPicture)
{
    ASSERT_TRUE(world::pic::jpegcoder::TheLayout().usable);
    for (const Case& c : kCases) {
        const std::vector<uint32_t> px = Paint(c);
        EXPECT_EQ(Jpeg(c.width, c.height, px), LibJpeg(c.width, c.height, px)) << c.what;
    }
}

// Blocks met before, in another picture and at other places, follow other
// DC values: their kept codes must still give libjpeg's bytes.
TEST(JpegCoder, BlocksMetBeforeGiveTheSameBytesElsewhere)
{
    ASSERT_TRUE(world::pic::jpegcoder::TheLayout().usable);
    const Case& noise = kCases[4];
    const std::vector<uint32_t> first = Paint(noise);
    EXPECT_EQ(Jpeg(noise.width, noise.height, first), LibJpeg(noise.width, noise.height, first));
    // The first picture's top-left blocks, mirrored left to right in whole
    // blocks, between flat blocks of several colours.
    const int width = 48, height = 16;
    std::vector<uint32_t> second(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int block = x / 8, inside = x % 8;
            second[static_cast<size_t>(y) * width + x] =
                block % 2 ? first[static_cast<size_t>(y) * noise.width + (5 - block) / 2 * 8 + inside]
                          : 0x102030u * static_cast<uint32_t>(block + y / 8 + 1);
        }
    EXPECT_EQ(Jpeg(width, height, second), LibJpeg(width, height, second));
    EXPECT_EQ(Jpeg(width, height, second), LibJpeg(width, height, second));
}

} // namespace
