#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "blitvane/SpanFillers.h"

namespace {

using namespace blitvane;

// A 16-bit picture whose memory starts on an 8-byte boundary.
struct Picture {
    int32_t width, height;
    std::vector<uint64_t> words;
    explicit Picture(int32_t w, int32_t h, uint16_t fill = 0) : width(w), height(h), words((w * h + 3) / 4 + 1) {
        for (int32_t i = 0; i < w * h; ++i) Set(i % w, i / w, fill);
    }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(words.data()); }
    uint16_t At(int32_t x, int32_t y) const {
        uint16_t v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(words.data()) + (y * width + x) * 2, 2);
        return v;
    }
    void Set(int32_t x, int32_t y, uint16_t v) { std::memcpy(Bytes() + (y * width + x) * 2, &v, 2); }
    SpanTarget Target(bool is565 = true) {
        SpanTarget t;
        t.bits = Bytes();
        t.pitch = width * 2;
        t.right = width, t.bottom = height;
        t.is565 = is565;
        return t;
    }
    SpanTexture Texture() const {
        SpanTexture t;
        t.texels = reinterpret_cast<const uint8_t*>(words.data());
        t.pitch = width * 2;
        t.width = width, t.height = height;
        for (int32_t w = width; w > 2; w >>= 1) ++t.widthIndex;
        return t;
    }
};

TRasterVertex V(int32_t x, int32_t y, int32_t u = 0, int32_t v = 0, int32_t z = 65536) {
    TRasterVertex r;
    r.x = x, r.y = y, r.u = u, r.v = v, r.z = z;
    return r;
}

// A texture whose texel tells its column and row: (row << 8) | column, never 0.
Picture Numbered(int32_t w, int32_t h) {
    Picture p(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) p.Set(x, y, static_cast<uint16_t>((y + 1) << 8 | x));
    return p;
}

TEST(SpanFillers, TranslucentAndKeyedPixels) {
    struct Case {
        bool (*fill)(const SpanTarget&, const SpanTexture&, int, const TRasterVertex*);
        uint16_t texel, pixel, expected;
    } cases[] = {
        {FillTexturedTranslucent, 0xFFFF, 0x0000, 0x7BEF},
        {FillTexturedTranslucent, 0xF800, 0x001F, 0x780F},
        {FillTexturedTranslucentKeyed, 0x0000, 0x1234, 0x1234},
        {FillTexturedTranslucentKeyed, 0x0001, 0xFFFF, 0x7BEF},
        {FillTexturedKeyed, 0x0000, 0x1234, 0x1234},
        {FillTexturedKeyed, 0x0001, 0x1234, 0x0001},
        {FillTextured, 0x0000, 0x1234, 0x0000},
    };
    for (const Case& c : cases) {
        Picture target(32, 32, c.pixel);
        const Picture texture(4, 4, c.texel);
        const TRasterVertex tri[3] = {V(0, 0), V(32, 0), V(0, 32)};
        c.fill(target.Target(), texture.Texture(), 3, tri);
        for (const auto& [x, y] : {std::pair{0, 0}, {5, 3}, {20, 4}, {1, 25}})
            EXPECT_EQ(target.At(x, y), c.expected) << std::hex << c.texel << " over " << c.pixel << " at " << x;
        EXPECT_EQ(target.At(31, 31), c.pixel);
    }
}

TEST(SpanFillers, SolidColoursFollowTheFormat) {
    const TRasterVertex tri[3] = {V(0, 0), V(16, 0), V(0, 16)};
    Picture a(16, 16), b(16, 16), c(16, 16), d(16, 16);
    FillFlat(a.Target(false), 3, tri, 0xFFFF);
    FillFlat(b.Target(true), 3, tri, 0xFFFF);
    FillShadow(c.Target(true), 3, tri);
    FillShadow(d.Target(false), 3, tri);
    EXPECT_EQ(a.At(2, 2), 0x7FFF);
    EXPECT_EQ(b.At(2, 2), 0xFFFF);
    EXPECT_EQ(c.At(2, 2), 0x00E0);
    EXPECT_EQ(d.At(2, 2), 0x00C0);
}

// At a single top vertex's row the textured span is empty and the flat one a
// pixel; flat spans reach one pixel further right on every row.
TEST(SpanFillers, FlatSpansIncludeTheirRightEnd) {
    const TRasterVertex tri[3] = {V(10, 0), V(20, 10), V(0, 10)};
    Picture flat(32, 16), textured(32, 16);
    const Picture texture(4, 4, 0x0001);
    FillFlat(flat.Target(), 3, tri, 0x1234);
    FillTextured(textured.Target(), texture.Texture(), 3, tri);
    int flatTop = 0, texturedTop = 0;
    for (int x = 0; x < 32; ++x) flatTop += flat.At(x, 0) != 0, texturedTop += textured.At(x, 0) != 0;
    EXPECT_EQ(flatTop, 1);
    EXPECT_EQ(flat.At(10, 0), 0x1234);
    EXPECT_EQ(texturedTop, 0);
    for (int y = 1; y < 10; ++y) {
        int flatRow = 0, texturedRow = 0;
        for (int x = 0; x < 32; ++x) flatRow += flat.At(x, y) != 0, texturedRow += textured.At(x, y) != 0;
        EXPECT_EQ(flatRow, texturedRow + 1) << y;
    }
    EXPECT_EQ(flat.At(5, 10), 0);  // the bottom row is not drawn
}

TEST(SpanFillers, NothingForATriangleWithoutArea) {
    Picture target(16, 16);
    const TRasterVertex row[3] = {V(0, 4), V(8, 4), V(15, 4)};
    const TRasterVertex column[3] = {V(4, 0), V(4, 8), V(4, 15)};
    FillFlat(target.Target(), 3, row, 0xFFFF);
    FillFlat(target.Target(), 3, column, 0xFFFF);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(target.At(x, y), 0);
}

TEST(SpanFillers, TexelAddressingWraps) {
    const Picture texture = Numbered(64, 32);
    const SpanTexture t = texture.Texture();
    EXPECT_EQ(TexelAt(t, 1024, 0) & 0xFF, 1);
    EXPECT_EQ(TexelAt(t, 65536, 0) & 0xFF, 0);
    EXPECT_EQ(TexelAt(t, 0, 32 * 256) >> 8, 1);  // row 0
    EXPECT_EQ(TexelAt(t, 0, 5 * 256) >> 8, 6);
}

// Rows above the clip rectangle are skipped in bulk, starting the first drawn
// row with the u and v it would have had.
TEST(SpanFillers, AClippedTopStartsWithTheSameTexels) {
    const Picture texture = Numbered(64, 64);
    const TRasterVertex tri[3] = {V(3, 0, 0, 0), V(60, 5, 60 << 10, 9 << 8), V(8, 60, 5 << 10, 62 << 8)};
    Picture whole(64, 64), clipped(64, 64);
    SpanTarget cut = clipped.Target();
    cut.top = 23;
    FillTextured(whole.Target(), texture.Texture(), 3, tri);
    FillTextured(cut, texture.Texture(), 3, tri);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(clipped.At(x, y), y < 23 ? 0 : whole.At(x, y)) << x << "," << y;
}

// A span of single pixels repeats the first texel in its second pixel.
TEST(SpanFillers, SecondSinglePixelRepeatsTheFirstTexel) {
    const Picture texture = Numbered(64, 2);
    // Pixel x takes column x: u steps one texel (1 << 10) a pixel.
    const TRasterVertex tri[3] = {V(1, 0, 1 << 10), V(40, 0, 40 << 10), V(1, 2, 1 << 10)};
    Picture target(64, 4);
    FillTextured(target.Target(), texture.Texture(), 3, tri);
    EXPECT_EQ(target.At(1, 0) & 0xFF, 1);
    EXPECT_EQ(target.At(2, 0) & 0xFF, 1);  // repeated
    EXPECT_EQ(target.At(3, 0) & 0xFF, 3);
    EXPECT_EQ(target.At(4, 0) & 0xFF, 4);  // first group of four
    EXPECT_EQ(target.At(7, 0) & 0xFF, 7);
}

TEST(SpanFillers, SpanPlans) {
    alignas(8) uint8_t row[128];
    struct Case {
        int offset, count;
        SpanPlan plan;
    } cases[] = {{0, 40, {0, 10, 0}}, {2, 40, {3, 9, 1}}, {6, 3, {1, 0, 2}}, {4, 2, {2, 0, 0}}, {0, 0, {0, 0, 0}}};
    for (const Case& c : cases) {
        const SpanPlan p = PlanSpan(row + c.offset, c.count);
        EXPECT_EQ(p.lead, c.plan.lead) << c.offset << "+" << c.count;
        EXPECT_EQ(p.groups, c.plan.groups) << c.offset << "+" << c.count;
        EXPECT_EQ(p.tail, c.plan.tail) << c.offset << "+" << c.count;
    }
}

TEST(SpanFillers, PerspectiveWithEqualDepthsMatchesTheAffineFiller) {
    const Picture texture = Numbered(64, 64);
    const TRasterVertex tri[3] = {V(2, 1, 0, 0, 30000), V(61, 1, 63 << 10, 5 << 8, 30000),
                                  V(9, 58, 4 << 10, 60 << 8, 30000)};
    Picture affine(64, 64), perspective(64, 64);
    FillTextured(affine.Target(), texture.Texture(), 3, tri);
    FillTexturedPerspective(perspective.Target(), texture.Texture(), 3, tri);
    // The affine filler keeps one gradient for the triangle, the perspective
    // one a gradient per span between whole-pixel ends: a texel apart at most
    // on the way, two near a span's right end.
    int drawn = 0, same = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint16_t a = affine.At(x, y), p = perspective.At(x, y);
            ASSERT_EQ(a == 0, p == 0) << x << "," << y;
            EXPECT_LE(std::abs((a & 0xFF) - (p & 0xFF)), 2) << x << "," << y;
            EXPECT_LE(std::abs((a >> 8) - (p >> 8)), 2) << x << "," << y;
            drawn += a != 0, same += a != 0 && a == p;
        }
    EXPECT_GT(same, drawn * 3 / 4);
}

// The span's first pixel and the first of every 32-pixel block are exact; a
// vertex of depth value 0 falls back to the affine filler.
TEST(SpanFillers, PerspectiveBlocksStartExact) {
    const Picture texture = Numbered(128, 2);
    // Depth grows four times along the row; u from texel 0 to 127.
    const TRasterVertex tri[3] = {V(0, 0, 0, 0, 65536), V(80, 0, 127 << 9, 0, 16384), V(0, 2, 0, 0, 65536)};
    Picture target(128, 4);
    FillTexturedPerspective(target.Target(), texture.Texture(), 3, tri);
    const int64_t zq0 = 65536 << 5, zq1 = 16384 << 5, uq1 = (int64_t(127 << 9) * 16384) >> 5;
    for (const int x : {0, 32, 64}) {
        // The span's quantities at pixel x, as the filler steps them.
        const int64_t duq = uq1 / 80, dzq = (zq1 - zq0) / 80;
        const int64_t u = (duq * x) * 1024 / (zq0 + dzq * x);
        EXPECT_EQ(target.At(x, 0) & 0xFF, (u & 0xFFFF) >> 9) << x;
    }
    Picture flat(128, 4), fallback(128, 4);
    TRasterVertex zero[3] = {tri[0], tri[1], tri[2]};
    zero[1].z = 0;
    FillTextured(flat.Target(), texture.Texture(), 3, zero);
    FillTexturedPerspective(fallback.Target(), texture.Texture(), 3, zero);
    EXPECT_EQ(std::memcmp(flat.words.data(), fallback.words.data(), flat.words.size() * 8), 0);
}

TEST(SpanFillers, SilhouetteDrawsTheFlatColourWhereTexelsShow) {
    Picture texture(4, 4, 0x0001);
    texture.Set(0, 0, 0);
    // u runs over the texture's four columns along the top.
    TRasterVertex tri[3] = {V(0, 0), V(16, 0, 0xFFFF), V(0, 16)};
    tri[0].flatColor = 0x001F001F;
    Picture target(16, 16, 0x1234);
    FillKeyedSilhouette(target.Target(), texture.Texture(), 3, tri);
    EXPECT_EQ(target.At(0, 0), 0x1234);  // texel (0, 0) is the key
    EXPECT_EQ(target.At(5, 5), 0x001F);
}

} // namespace
