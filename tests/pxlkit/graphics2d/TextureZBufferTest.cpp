/*
 * Checks textured polygons drawn against a 16-bit depth buffer, where a nearer surface has the
 * larger value and a cleared entry is 0. Tests on a plain surface pass in their own buffer and can
 * inspect it; tests on a draw context pass none and observe depth through what later polygons
 * cover. Each polygon has a single z, and pixels are compared with a background that the textures
 * used do not produce.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kZBackground = 200;

class DepthTest : public DrawFixture {
protected:
    // texel (u, v) = u, or 0 in columns listed as holes.
    static std::vector<uint8_t> Columns(std::vector<int> holes = {}) {
        // Since the texel equals its column number, a drawn pixel shows directly which u was
        // sampled.
        std::vector<uint8_t> t(65536);
        for (int v = 0; v < 256; ++v)
            for (int u = 0; u < 256; ++u) t[static_cast<size_t>(v * 256 + u)] = static_cast<uint8_t>(u);
        for (int u : holes)
            for (int v = 0; v < 256; ++v) t[static_cast<size_t>(v * 256 + u)] = 0;
        return t;
    }
    static std::vector<uint8_t> Flat(uint8_t texel) { return std::vector<uint8_t>(65536, texel); }
    static std::vector<uint32_t> RowOf(CPxlSurface& s, int y) {
        std::vector<uint32_t> out;
        for (int x = 0; x < s.Width(); ++x) out.push_back(At(s, x, y));
        return out;
    }
    static std::vector<uint32_t> Bg(int width, std::initializer_list<std::pair<int, uint32_t>> set) {
        std::vector<uint32_t> row(static_cast<size_t>(width), kZBackground);
        for (const auto& [x, value] : set) row[static_cast<size_t>(x)] = value;
        return row;
    }
};

// The quad from x = a to b on rows top .. bottom - 1, u from ua to ub.
struct ZQuad {
    std::array<CPunto, 4> pts;
    std::array<CPunto, 4> uv;
    // Without ua and ub the whole quad samples column 0, which suits textures of a single value.
    ZQuad(int a, int top, int b, int bottom, int ua = 0, int ub = 0)
        : pts{CPunto(a, top), CPunto(b, top), CPunto(b, bottom), CPunto(a, bottom)},
          uv{CPunto(ua * 65536, 0), CPunto(ub * 65536, 0), CPunto(ub * 65536, 0), CPunto(ua * 65536, 0)} {}
};

} // namespace

TEST_F(DepthTest, DepthIs65535OverZCutAndNeverWrapsBelowOne) {
    // The depth is 65535 / z, cut to a whole number and capped at 65535: z = 2 gives 32767, and z
    // = 0.5 stays at 65535 where 131070 would wrap to 65534. At z = 70000 the depth is 0, equal to
    // the cleared buffer, and the pixels are still drawn because equal depths pass.
    const struct {
        float z;
        uint16_t depth;
    } cases[] = {{1.0f, 65535}, {2.0f, 32767}, {3.0f, 21845}, {65535.0f, 1}, {70000.0f, 0}, {0.5f, 65535}, {0.0f, 65535}};
    auto tex = Flat(9);
    for (const auto& c : cases) {
        CPxlSurface s;
        Make(s, 8, 2, kDepth8, kZBackground);
        ASSERT_TRUE(s.Lock());
        // The buffer holds one 16-bit entry per pixel of the scan width, so its rows step exactly
        // as the surface's rows do.
        std::vector<uint16_t> depth(static_cast<size_t>(s.ScanWidth()) * 2, 0);
        const ZQuad q(2, 0, 6, 1);
        ASSERT_TRUE(s.DrawTextureZBuffer(4, q.pts.data(), tex.data(), q.uv.data(), 10,
                                         reinterpret_cast<unsigned char*>(depth.data()), c.z));
        for (int x = 0; x < 8; ++x) EXPECT_EQ(depth[static_cast<size_t>(x)], x >= 2 && x < 6 ? c.depth : 0) << c.z;
        EXPECT_EQ(RowOf(s, 0), Bg(8, {{2, 9}, {3, 9}, {4, 9}, {5, 9}})) << c.z;
    }
}

TEST_F(DepthTest, LaterPolygonAtTheSameDepthCoversAndAFartherOneIsHidden) {
    CPxlDrawContext dc;
    Make(dc, 12, 3, kDepth8, kZBackground);
    auto a = Flat(1), b = Flat(2), c = Flat(3);
    const ZQuad q(0, 0, 12, 2);
    ASSERT_TRUE(dc.DrawTextureZBuffer(4, q.pts.data(), a.data(), q.uv.data(), 3.0f));
    const ZQuad half(0, 0, 6, 2);
    ASSERT_TRUE(dc.DrawTextureZBuffer(4, half.pts.data(), b.data(), half.uv.data(), 3.0f));
    // 65535 / 3 is 21845 and 65535 / 3.0001 is cut to 21844, so one unit of depth is enough to
    // hide the third polygon.
    ASSERT_TRUE(dc.DrawTextureZBuffer(4, q.pts.data(), c.data(), q.uv.data(), 3.0001f));
    const std::vector<uint32_t> row = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(RowOf(dc, 0), row);
    EXPECT_EQ(RowOf(dc, 1), row);
    EXPECT_EQ(RowOf(dc, 2), std::vector<uint32_t>(12, kZBackground));
}

TEST_F(DepthTest, TransparentModeKeepsPixelAndDepthUnderZeroTexels) {
    CPxlDrawContext dc;
    Make(dc, 8, 2, kDepth8, kZBackground);
    // u runs 0..8 one texel a pixel; pixel x samples column x + 1.
    auto holes = Columns({3, 4});
    const ZQuad q(0, 0, 8, 1, 0, 8);
    ASSERT_TRUE(dc.DrawTextureZBufferTrans(4, q.pts.data(), holes.data(), q.uv.data(), 1.0f));
    EXPECT_EQ(RowOf(dc, 0), (std::vector<uint32_t>{1, 2, kZBackground, kZBackground, 5, 6, 7, 8}));
    auto far = Flat(50);
    // The far polygon has depth 65535 / 40 = 1638. It shows just in the two holes, which proves
    // that they kept depth 0 while their neighbours hold 65535.
    ASSERT_TRUE(dc.DrawTextureZBuffer(4, q.pts.data(), far.data(), q.uv.data(), 40.0f));
    EXPECT_EQ(RowOf(dc, 0), (std::vector<uint32_t>{1, 2, 50, 50, 5, 6, 7, 8}));
}

TEST_F(DepthTest, TwoPointPolygonDrawsAOnePixelLineAndTheOriginDoesNotMoveIt) {
    // Four rows are drawn, 0 to 3, with x moving one pixel per row; the row of the lower point is
    // left out. The same pixels are expected for both origins.
    const std::array<CPunto, 2> line = {CPunto(1, 0), CPunto(5, 4)};
    const std::array<CPunto, 2> uv = {CPunto(0, 0), CPunto(0, 0)};
    auto tex = Flat(7);
    for (const CPunto origin : {CPunto(0, 0), CPunto(3, 2)}) {
        CPxlSurface s;
        Make(s, 8, 6, kDepth8, kZBackground);
        s.SetOffs(origin);
        ASSERT_TRUE(s.Lock());
        std::vector<uint16_t> depth(static_cast<size_t>(s.ScanWidth()) * 6, 0);
        ASSERT_TRUE(s.DrawTextureZBuffer(2, line.data(), tex.data(), uv.data(), 10,
                                         reinterpret_cast<unsigned char*>(depth.data()), 1.0f));
        EXPECT_EQ(Changed(s, kZBackground), (std::vector<int>{1, 8 + 2, 16 + 3, 24 + 4})) << origin.x;
    }
}

// Spans of one or two pixels are special. In mode 10 the first pixel shows the left edge's own
// texel, 7, and in mode 11 the one a step further, 8; the second pixel shows the right edge's 9 in
// both. When the left part is clipped, the remaining pixel keeps 9. The four-pixel span follows
// the usual rule and starts at 8.
TEST_F(DepthTest, ShortSpansOfModeTenShowTheEdgesOwnTexels) {
    auto tex = Columns();
    const struct {
        ZQuad q;
        int mode;
        std::vector<uint32_t> row;
    } cases[] = {
        {ZQuad(3, 0, 4, 1, 7, 8), 10, Bg(16, {{3, 7}})},
        {ZQuad(3, 0, 4, 1, 7, 8), 11, Bg(16, {{3, 8}})},
        {ZQuad(3, 0, 5, 1, 7, 9), 10, Bg(16, {{3, 7}, {4, 9}})},
        {ZQuad(3, 0, 5, 1, 7, 9), 11, Bg(16, {{3, 8}, {4, 9}})},
        {ZQuad(-1, 0, 1, 1, 7, 9), 10, Bg(16, {{0, 9}})},
        {ZQuad(14, 0, 16, 1, 7, 9), 10, Bg(16, {{14, 7}, {15, 9}})},
        {ZQuad(15, 0, 16, 1, 7, 8), 11, Bg(16, {{15, 8}})},
        {ZQuad(2, 0, 6, 1, 7, 11), 10, Bg(16, {{2, 8}, {3, 9}, {4, 10}, {5, 11}})},
    };
    for (const auto& c : cases) {
        CPxlSurface s;
        Make(s, 16, 2, kDepth8, kZBackground);
        ASSERT_TRUE(s.Lock());
        std::vector<uint16_t> depth(static_cast<size_t>(s.ScanWidth()) * 2, 0);
        ASSERT_TRUE(s.DrawTextureZBuffer(4, c.q.pts.data(), tex.data(), c.q.uv.data(), c.mode,
                                         reinterpret_cast<unsigned char*>(depth.data()), 2.0f));
        EXPECT_EQ(RowOf(s, 0), c.row) << c.q.pts[0].x << " mode " << c.mode;
        EXPECT_EQ(RowOf(s, 1), std::vector<uint32_t>(16, kZBackground));
    }
}

TEST_F(DepthTest, UnalignedRowsAndAClipBoxAreDrawnPixelExact) {
    // A 13-byte pitch surface viewed in memory: no row starts on a 4-byte boundary.
    std::vector<uint8_t> pixels(13 * 4 + 1, kZBackground);
    CPxlSurface s;
    // The surface draws straight into the vector, so the test reads the results there without
    // locking.
    ASSERT_TRUE(s.Create(pixels.data() + 1, 13, 4, kDepth8, kNoColorKey, 13));
    s.SetRelClipBox(CRectangulo(2, 1, 11, 3));
    std::vector<uint16_t> depth(13 * 4, 0);
    auto tex = Flat(5);
    const ZQuad q(-10, -10, 30, 30);
    ASSERT_TRUE(s.DrawTextureZBuffer(4, q.pts.data(), tex.data(), q.uv.data(), 10,
                                     reinterpret_cast<unsigned char*>(depth.data()), 1.0f));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 13; ++x) {
            // The box's right and bottom are exclusive, and depth must change at exactly the same
            // pixels as colour.
            const bool inside = y >= 1 && y < 3 && x >= 2 && x < 11;
            EXPECT_EQ(pixels[static_cast<size_t>(1 + y * 13 + x)], inside ? 5 : kZBackground) << x << "," << y;
            EXPECT_EQ(depth[static_cast<size_t>(y * 13 + x)], inside ? 65535 : 0) << x << "," << y;
        }
    // The byte in front of the surface must stay as it was, even though the quad reaches far past
    // the left edge.
    EXPECT_EQ(pixels[0], kZBackground);
}
