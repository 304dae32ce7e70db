#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"
#include "tools/world/PictureFiles.h"

namespace {

using namespace plat::rastrel;

// A locked surface description over owned memory, with slack past each row
// that must stay untouched.
struct Target {
    Target(int w, int h, uint32_t depth) {
        Depth2Desc(depth, d.pixel);
        d.width = w;
        d.height = h;
        d.pitch = w * BytesPerPixel(depth) + 3;
        mem.assign(static_cast<size_t>(d.pitch) * h, 0xAB);
        d.pixels = mem.data();
    }
    uint32_t At(int x, int y) const {
        const int bpp = BytesPerPixel(Desc2Depth(d.pixel));
        return ReadPixel(mem.data() + y * d.pitch + x * bpp, bpp);
    }
    bool SlackUntouched() const {
        const int used = d.width * BytesPerPixel(Desc2Depth(d.pixel));
        for (int y = 0; y < d.height; ++y)
            for (int i = used; i < d.pitch; ++i)
                if (mem[static_cast<size_t>(y) * d.pitch + i] != 0xAB) return false;
        return true;
    }
    std::vector<uint8_t> mem;
    TSurfDesc d;
};

// 3 x 2 picture: rows padded (3 bytes of 8 bits, 9 bytes of 24 bits).
const std::vector<uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF};
const std::vector<uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFF00FF, 0x808080, 0x102030};
const std::vector<uint32_t> kIndices = {1, 2, 3, 4, 0, 5};

struct Expect {
    uint32_t depth;
    std::vector<uint32_t> pixels;
};
const Expect kExpected[] = {
    {16, {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0xF81F}},
    {17, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x7C1F}},
    {19, {0x0F00, 0x00F0, 0x000F, 0x0FFF, 0x0000, 0x0F0F}},
    {24, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF}},
    {32, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF}},
};

void ExpectPixels(const Target& t, const std::vector<uint32_t>& want) {
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(t.At(x, y), want[y * 3 + x]) << "at " << x << "," << y;
    EXPECT_TRUE(t.SlackUntouched());
}

TEST(BmpDecoder, InfoReportsSizeAndPictureDepth) {
    TSurfDesc d;
    const auto bmp24 = world::pic::Bmp(3, 2, 24, kColours);
    ASSERT_TRUE(LoadInfoBMP(d, bmp24.data(), bmp24.size()));
    EXPECT_EQ(d.width, 3);
    EXPECT_EQ(d.height, 2);
    EXPECT_EQ(Desc2Depth(d.pixel), 24u);
    const auto bmp8 = world::pic::Bmp(3, 2, 8, kIndices, kPalette, true);
    ASSERT_TRUE(LoadInfoBMP(d, bmp8.data(), bmp8.size()));
    EXPECT_EQ(d.height, 2);
    EXPECT_EQ(d.pixel.bits, 8);
}

TEST(BmpDecoder, TrueColourAndPaletteFilesDecodeIntoEveryFormat) {
    for (bool topDown : {false, true}) {
        const auto bmp24 = world::pic::Bmp(3, 2, 24, kColours, {}, topDown);
        const auto bmp8 = world::pic::Bmp(3, 2, 8, kIndices, kPalette, topDown);
        for (const Expect& e : kExpected) {
            for (const auto* file : {&bmp24, &bmp8}) {
                Target t(3, 2, e.depth);
                ASSERT_TRUE(LoadBMP(t.d, file->data(), file->size()));
                SCOPED_TRACE(testing::Message() << "depth " << e.depth << " topDown " << topDown);
                ExpectPixels(t, e.pixels);
            }
        }
    }
}

TEST(BmpDecoder, EightBitTargetTakesIndicesOrNearestSharedPaletteEntry) {
    const auto bmp8 = world::pic::Bmp(3, 2, 8, kIndices, kPalette);
    Target t(3, 2, 8);
    ASSERT_TRUE(LoadBMP(t.d, bmp8.data(), bmp8.size()));
    ExpectPixels(t, kIndices);

    for (auto& e : lu_gPaleta) e = TRGBA{};
    lu_gPaleta[7] = TRGBA{250, 0, 0, 0};
    lu_gPaleta[8] = TRGBA{0, 250, 0, 0};
    lu_gPaleta[9] = TRGBA{0, 0, 250, 0};
    lu_gPaleta[10] = TRGBA{255, 255, 255, 0};
    lu_gPaleta[11] = TRGBA{250, 0, 250, 0};
    const auto bmp24 = world::pic::Bmp(3, 2, 24, kColours);
    Target u(3, 2, 8);
    ASSERT_TRUE(LoadBMP(u.d, bmp24.data(), bmp24.size()));
    ExpectPixels(u, {7, 8, 9, 10, 0, 11});
    for (auto& e : lu_gPaleta) e = TRGBA{};
}

TEST(BmpDecoder, AlphaFormGivesGreyLevels) {
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i) greys.push_back(i * 0x010101);
    const auto bmp = world::pic::Bmp(3, 2, 8, {0, 1, 128, 200, 254, 255}, greys);
    TSurfDesc info;
    ASSERT_TRUE(LoadInfoBMPAlpha(info, bmp.data(), bmp.size()));
    EXPECT_EQ(info.pixel.bits, 8);
    Target t(3, 2, 8);
    ASSERT_TRUE(LoadBMPAlpha(t.d, bmp.data(), bmp.size()));
    ExpectPixels(t, {0, 1, 128, 200, 254, 255});
}

// Headers that do not fit the data fail without reading past it.
TEST(BmpDecoder, HeadersThatDoNotFitTheDataFail) {
    const auto good = world::pic::Bmp(3, 2, 8, kIndices, kPalette);
    auto patch32 = [&](size_t at, uint32_t v) {
        auto b = good;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return b;
    };
    const std::vector<world::pic::Bytes> bad = {
        patch32(10, 0xFFFFFF00),                                  // pixel offset past the end
        patch32(18, 4000),                                        // width beyond the data
        patch32(22, 0x7FFFFFFF),                                  // height beyond the data
        patch32(46, 300),                                         // more colours than 8 bits hold
        patch32(14, 0xFFFFFFF0),                                  // header size past the end
        patch32(18, 0),                                           // empty width
        world::pic::Bytes(good.begin(), good.end() - 2),             // last row cut inside its pixels
        world::pic::Bytes(good.begin(), good.begin() + 20),          // header cut short
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // A copy on the heap of exactly the file's size lets the sanitizer catch overreads.
        std::vector<uint8_t> copy(bad[i]);
        TSurfDesc info;
        EXPECT_FALSE(LoadInfoBMP(info, copy.data(), copy.size())) << i;
        Target t(3, 2, 16);
        EXPECT_FALSE(LoadBMP(t.d, copy.data(), copy.size())) << i;
    }
}

// A BMP with rows given as raw bytes (bottom row first), for the depths the
// writer above does not make.
world::pic::Bytes RawBmp(int w, int h, int bits, const std::vector<world::pic::Bytes>& rows,
                      const std::vector<uint32_t>& palette = {}, uint32_t compression = 0,
                      const std::vector<uint32_t>& masks = {}) {
    world::pic::Bytes data;
    for (const auto& r : rows) data.insert(data.end(), r.begin(), r.end());
    const uint32_t off = 54 + static_cast<uint32_t>(masks.size() * 4 + palette.size() * 4);
    world::pic::Bytes b = {'B', 'M'};
    world::pic::Put32(b, off + static_cast<uint32_t>(data.size()));
    world::pic::Put32(b, 0);
    world::pic::Put32(b, off);
    for (uint32_t v : {40u, static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) world::pic::Put32(b, v);
    world::pic::Put16(b, 1);
    world::pic::Put16(b, static_cast<uint32_t>(bits));
    for (uint32_t v : {compression, 0u, 0u, 0u, static_cast<uint32_t>(palette.size()), 0u}) world::pic::Put32(b, v);
    for (uint32_t m : masks) world::pic::Put32(b, m);
    for (uint32_t c : palette) world::pic::Put32(b, c);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(BmpDecoder, OtherDepthsDecode) {
    struct Case {
        const char* name;
        world::pic::Bytes file;
        uint32_t target;
        std::vector<uint32_t> pixels;  // top row first
    };
    std::vector<uint32_t> grey16;
    for (uint32_t i = 0; i < 16; ++i) grey16.push_back(i * 0x111111);
    const Case cases[] = {
        {"1 bit", RawBmp(9, 2, 1, {{0x55, 0x00, 0, 0}, {0xAA, 0x80, 0, 0}}, {0x000000, 0xFFFFFF}), 8,
         {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"4 bits", RawBmp(3, 2, 4, {{0x01, 0x20, 0, 0}, {0x12, 0x30, 0, 0}}, grey16), 8, {1, 2, 3, 0, 1, 2}},
        {"4 bits to 24", RawBmp(3, 2, 4, {{0x01, 0x20, 0, 0}, {0x12, 0x30, 0, 0}}, grey16), 24,
         {0x111111, 0x222222, 0x333333, 0x000000, 0x111111, 0x222222}},
        {"16 bits 5-5-5", RawBmp(2, 1, 16, {{0x00, 0x7C, 0x1F, 0x00}}), 16, {0xF800, 0x001F}},
        {"16 bits with masks", RawBmp(2, 1, 16, {{0x1F, 0xF8, 0xE0, 0x07}}, {}, 3, {0xF800, 0x07E0, 0x001F}), 16,
         {0xF81F, 0x07E0}},
        {"32 bits", RawBmp(2, 1, 32, {{0x01, 0x02, 0x03, 0x80, 0x04, 0x05, 0x06, 0x00}}), 24, {0x030201, 0x060504}},
    };
    for (const Case& c : cases) {
        TSurfDesc info;
        ASSERT_TRUE(LoadInfoBMP(info, c.file.data(), c.file.size())) << c.name;
        Target t(info.width, info.height, c.target);
        ASSERT_TRUE(LoadBMP(t.d, c.file.data(), c.file.size())) << c.name;
        for (int y = 0; y < info.height; ++y)
            for (int x = 0; x < info.width; ++x)
                EXPECT_EQ(t.At(x, y), c.pixels[y * info.width + x]) << c.name << " at " << x << "," << y;
    }
}

TEST(GifDecoder, FirstFrameDecodesAndBytesAfterTheTrailerAreIgnored) {
    const world::pic::Bytes widths = {0x3B, 7, 9, 0xFF, 0x2C, 0x00};
    const auto gif = world::pic::Gif(3, 2, {1, 2, 3, 4, 0, 5}, kPalette, widths, 3);
    for (const Expect& e : kExpected) {
        CMvGIF state;
        RAW raw;
        Target t(3, 2, e.depth);
        TSurfDesc info;
        ASSERT_TRUE(LoadInfoGIF(info, gif.data(), gif.size(), state, raw));
        EXPECT_EQ(info.width, 3);
        EXPECT_EQ(info.height, 2);
        ASSERT_TRUE(LoadGIFNext(info, gif.data(), gif.size(), state, raw));
        ASSERT_TRUE(LoadGIF(t.d, gif.data(), gif.size(), state, raw));
        ASSERT_TRUE(LoadGIFEnd(t.d, gif.data(), gif.size(), state, raw));
        SCOPED_TRACE(e.depth);
        ExpectPixels(t, e.pixels);
    }
}

TEST(GifDecoder, LongRunsUseTableCodesAndDecodeExactly) {
    // 200 x 30 of runs and a repeating pattern: codes grow up to 12 bits and
    // the table is cleared and refilled.
    const int w = 200, h = 30;
    std::vector<uint8_t> idx(w * h);
    for (int i = 0; i < w * h; ++i) idx[i] = static_cast<uint8_t>((i / 7 + (i % 13 == 0 ? 3 : 0)) % 256);
    std::vector<uint32_t> pal(256);
    for (int i = 0; i < 256; ++i) pal[i] = static_cast<uint32_t>(i) * 0x010101;
    const auto gif = world::pic::Gif(w, h, idx, pal, {}, 8);
    CMvGIF state;
    RAW raw;
    Target t(w, h, 8);
    TSurfDesc info;
    ASSERT_TRUE(LoadInfoGIF(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIFNext(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIF(t.d, gif.data(), gif.size(), state, raw));
    int wrong = 0;
    for (int i = 0; i < w * h; ++i) wrong += t.At(i % w, i / w) != idx[i];
    EXPECT_EQ(wrong, 0);
    // After the frame comes the trailer: no second frame.
    EXPECT_FALSE(LoadGIFNext(info, gif.data(), gif.size(), state, raw));
}

TEST(GifDecoder, LaterFramesFollowOneAnother) {
    // Two frames: the second block is cut from another file and put before the trailer.
    const auto first = world::pic::Gif(3, 2, {1, 1, 1, 2, 2, 2}, kPalette, {}, 3);
    const auto second = world::pic::Gif(3, 2, {5, 4, 3, 2, 1, 0}, kPalette, {}, 3);
    const size_t block = 13 + 24 + 7;  // header, table, comment
    world::pic::Bytes gif(first.begin(), first.end() - 1);
    gif.insert(gif.end(), second.begin() + block, second.end());
    CMvGIF state;
    RAW raw;
    TSurfDesc info;
    Target t(3, 2, 8);
    ASSERT_TRUE(LoadInfoGIF(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIFNext(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIF(t.d, gif.data(), gif.size(), state, raw));
    ExpectPixels(t, {1, 1, 1, 2, 2, 2});
    ASSERT_TRUE(LoadGIFNext(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIF(t.d, gif.data(), gif.size(), state, raw));
    ExpectPixels(t, {5, 4, 3, 2, 1, 0});
    EXPECT_FALSE(LoadGIFNext(info, gif.data(), gif.size(), state, raw));
    // The scan helpers walk the same blocks without decoding.
    CMvGIF scan;
    scan.position = 13 + 24;
    EXPECT_EQ(scan.FindNextImage(gif.data(), gif.size()), 0);
    EXPECT_EQ(scan.SkipImageData(gif.data(), gif.size()), 0);
    EXPECT_EQ(scan.FindNextImage(gif.data(), gif.size()), 0);
    EXPECT_EQ(scan.SkipImageData(gif.data(), gif.size()), 0);
    EXPECT_EQ(scan.FindNextImage(gif.data(), gif.size()), 3);
    EXPECT_EQ(scan.FindNextImage(nullptr, 0), 7);
}

TEST(GifDecoder, BrokenCodesAndShortDataFail) {
    const auto good = world::pic::Gif(3, 2, {1, 2, 3, 4, 0, 5}, kPalette, {}, 3);
    // Offsets: header 13, table 24, comment 7, descriptor 10, then the code size byte.
    const size_t codeSize = 13 + 24 + 7 + 10;
    auto with = [&](size_t at, uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    const std::vector<world::pic::Bytes> bad = {
        with(codeSize, 0),                                        // minimum code size below 2
        with(codeSize, 12),                                       // above 8
        with(codeSize + 2, 0xFF),                                 // first codes not in the table
        world::pic::Bytes(good.begin(), good.begin() + codeSize + 2),  // data cut inside the frame
        world::pic::Bytes(good.begin(), good.begin() + 11),            // screen descriptor cut
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        std::vector<uint8_t> copy(bad[i]);
        CMvGIF state;
        RAW raw;
        TSurfDesc info;
        Target t(3, 2, 16);
        const bool ok = LoadInfoGIF(info, copy.data(), copy.size(), state, raw) &&
                        LoadGIFNext(info, copy.data(), copy.size(), state, raw) &&
                        LoadGIF(t.d, copy.data(), copy.size(), state, raw);
        EXPECT_FALSE(ok) << i;
    }
}

TEST(GifDecoder, AlphaFormGivesGreyLevelsOfTheColours) {
    const auto gif = world::pic::Gif(3, 2, {0, 1, 2, 3, 3, 0}, {0x000000, 0x404040, 0x808080, 0xFFFFFF});
    CMvGIF state;
    RAW raw;
    TSurfDesc info;
    Target t(3, 2, 8);
    ASSERT_TRUE(LoadInfoGIFAlpha(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIFAlphaNext(info, gif.data(), gif.size(), state, raw));
    ASSERT_TRUE(LoadGIFAlpha(t.d, gif.data(), gif.size(), state, raw));
    ExpectPixels(t, {0x00, 0x40, 0x80, 0xFF, 0xFF, 0x00});
}

TEST(JpegDecoder, DecodesWithinASmallToleranceInEveryFormat) {
    // Flat 8 x 8 blocks keep the compression error small.
    const int w = 16, h = 8;
    std::vector<uint32_t> px(w * h);
    for (int i = 0; i < w * h; ++i) px[i] = (i % w) < 8 ? 0xC83214 : 0x1E64B4;
    const auto jpg = world::pic::Jpeg(w, h, px);
    TSurfDesc info;
    ASSERT_TRUE(LoadInfoJPG(info, jpg.data(), jpg.size()));
    EXPECT_EQ(info.width, w);
    EXPECT_EQ(info.height, h);
    for (uint32_t depth : {16u, 24u, 32u}) {
        Target t(w, h, depth);
        ASSERT_TRUE(LoadJPG(t.d, jpg.data(), jpg.size()));
        std::vector<uint32_t> argb(w);
        for (int y = 0; y < h; ++y) {
            UnpackRow(t.mem.data() + y * t.d.pitch, depth, w, nullptr, argb.data());
            for (int x = 0; x < w; ++x) {
                const uint32_t want = px[y * w + x];
                for (int shift : {0, 8, 16}) {
                    const int got = (argb[x] >> shift) & 0xFF, exp = (want >> shift) & 0xFF;
                    EXPECT_LE(std::abs(got - exp), 8) << depth << " at " << x << "," << y;
                }
            }
        }
        EXPECT_TRUE(t.SlackUntouched());
    }
    // 8-bit target: the nearest entry of the shared palette.
    for (auto& e : lu_gPaleta) e = TRGBA{};
    lu_gPaleta[20] = TRGBA{200, 50, 20, 0};
    lu_gPaleta[21] = TRGBA{30, 100, 180, 0};
    Target t8(w, h, 8);
    ASSERT_TRUE(LoadJPG(t8.d, jpg.data(), jpg.size()));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(t8.At(x, y), x < 8 ? 20u : 21u) << x << "," << y;
    for (auto& e : lu_gPaleta) e = TRGBA{};

    auto cut = jpg;
    cut.resize(cut.size() / 3);
    Target t(w, h, 24);
    (void)LoadJPG(t.d, cut.data(), cut.size());  // libjpeg pads a cut stream; it must only stay inside
    EXPECT_TRUE(t.SlackUntouched());
    const world::pic::Bytes junk = {0xFF, 0xD8, 0x00, 0x01};
    EXPECT_FALSE(LoadInfoJPG(info, junk.data(), junk.size()));
}

} // namespace

// A picture loaded again (the screens' backgrounds at every opening) gives
// the same surface bytes as its first load, in each format; a file with other
// bytes of the same length is decoded afresh, and a surface of another format
// gets its own format.
TEST(JpegDecoder, ThePictureLoadedAgainIsTheSameAndOtherBytesAreDecodedAgain) {
    const int w = 24, h = 16;
    std::vector<uint32_t> a(w * h), b(w * h);
    for (int i = 0; i < w * h; ++i) {
        a[i] = (i % w) < 12 ? 0x2080C0 : 0xE0A040;
        b[i] = (i / w) < 8 ? 0x40C020 : 0x802010;
    }
    auto first = world::pic::Jpeg(w, h, a), second = world::pic::Jpeg(w, h, b);
    // The same length: bytes after the end marker are not read.
    const size_t length = std::max(first.size(), second.size());
    first.resize(length, 0);
    second.resize(length, 0);
    for (uint32_t depth : {16u, 32u, 16u}) {
        Target once(w, h, depth), again(w, h, depth), other(w, h, depth);
        ASSERT_TRUE(LoadJPG(once.d, first.data(), first.size()));
        ASSERT_TRUE(LoadJPG(again.d, first.data(), first.size()));
        ASSERT_TRUE(LoadJPG(other.d, second.data(), second.size()));
        EXPECT_EQ(again.mem, once.mem) << depth;
        EXPECT_TRUE(again.SlackUntouched());
        int differing = 0;
        for (int y = 0; y < h; ++y)
            differing += std::memcmp(other.mem.data() + y * other.d.pitch, once.mem.data() + y * once.d.pitch,
                                     static_cast<size_t>(w) * (depth / 8)) != 0;
        EXPECT_EQ(differing, h) << depth;
    }
}

TEST(GifScanner, SkipImageDataStopsAfterTheSubBlockHoldingTheEndCode) {
    // An image separator, a descriptor with the flags byte, then the codes.
    auto image = [](uint8_t flags, const std::vector<uint8_t>& rest) {
        const uint8_t head[] = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, flags};
        const size_t table = (flags & 0x80) ? static_cast<size_t>(3 * (2 << (flags & 7))) : 0;
        std::vector<uint8_t> b(sizeof head + table + rest.size(), 7);
        std::copy(std::begin(head), std::end(head), b.begin());
        std::copy(rest.begin(), rest.end(), b.end() - static_cast<long>(rest.size()));
        return b;
    };
    // Codes clear, 0, 1, 2 in 3 bits, then 3 and the end code 5 in 4 bits: the
    // width grows with the table; a second sub-block follows the end code.
    const std::vector<uint8_t> growing{2, 3, 0x44, 0x34, 0x05, 1, 0xFF, 0, 0x3B};
    // No leading clear: the first code adds no entry, so 0, 1, 2 are 3 bits
    // and 3 and the end code 4 bits; one code early would miss the end.
    const std::vector<uint8_t> noClear{2, 3, 0x88, 0xA6, 0x00, 0, 0x3B};
    // Clear and 1, then an empty sub-block stands for the end code.
    const std::vector<uint8_t> emptyBlock{2, 1, 0x0C, 0, 0x3B};
    const struct {
        std::vector<uint8_t> bytes;
        int skip;
        uint32_t position;  // after the skip
        int next;
    } cases[] = {
        {image(0, growing), 0, 15, 3},
        {image(0x81, growing), 0, 27, 3},  // local table of four colours
        {image(0, emptyBlock), 0, 14, 3},
        {image(0, noClear), 0, 15, 3},
        {image(0, {1, 1, 0x0C, 0, 0x3B}), 5, 1, 3},
        {image(0, {10, 1, 0x0C, 0, 0x3B}), 5, 1, 3},
        {image(0, {2, 3, 0x44}), 7, 1, 7},  // data cut inside a sub-block
        {image(0, {2, 1, 0x0C}), 7, 1, 7},  // data cut before the next length
    };
    for (const auto& k : cases) {
        CMvGIF scan;
        ASSERT_EQ(scan.FindNextImage(k.bytes.data(), k.bytes.size()), 0);
        EXPECT_EQ(scan.SkipImageData(k.bytes.data(), k.bytes.size()), k.skip) << k.bytes.size();
        if (k.skip != 7) {
            EXPECT_EQ(scan.position, k.position) << k.bytes.size();
        }
        if (k.skip != 0) scan.position = 1;
        EXPECT_EQ(scan.FindNextImage(k.bytes.data(), k.bytes.size()), k.next) << k.bytes.size();
    }
}
