/*
 * Tests fills, frames, straight lines and stepped shadows in two ways: by the rectangles the
 * device is asked to fill, and by the pixels that result. The fixture installs a recording device
 * that notes each request and then passes it on, so both views come from one drawing call.
 * Recorded rectangles show overlaps and order, which opaque pixels hide; blended drawing is judged
 * by its pixels. Where earlier fills would get in the way, a test clears the record just before
 * the call it examines.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "DrawFixture.h"

namespace {

// Remembers every rectangle the device is asked to fill.
class FillRecordingDevice : public CMemoryDevice {
public:
    bool FillSurfaceRect(TSurfHandle s, const CRectangulo* r, uint32_t pixel) override {
        // The rectangle is copied before the real fill, so r must not be null. It is in surface
        // coordinates, with origin and clip already applied.
        fills.push_back(*r);
        return CMemoryDevice::FillSurfaceRect(s, r, pixel);
    }
    std::vector<CRectangulo> fills;
};

class Fills : public DrawFixture {
protected:
    // Takes the place of the base version instead of calling it, so drawing reaches the recorder;
    // the inherited TearDown still resets the pointer.
    void SetUp() override { gDeviceActual = &recorder; }
    // Pixels covered by the recorded fills, with how often each was covered.
    std::vector<std::pair<std::pair<int, int>, int>> Coverage() const {
        std::vector<std::pair<std::pair<int, int>, int>> out;
        // The map sorts by x and then y, so expected lists have to be written column by column.
        std::map<std::pair<int, int>, int> count;
        for (const CRectangulo& r : recorder.fills)
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) ++count[{x, y}];
        return {count.begin(), count.end()};
    }
    FillRecordingDevice recorder;
};

using Px = std::pair<std::pair<int, int>, int>;

const uint32_t kWhite565 = 0xFFFF;

} // namespace

TEST_F(Fills, IndexFrameFillsEachBorderPixelOnce) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(10, 10, kDepth565, 0, kNoColorKey));
    ASSERT_TRUE(s.IdxFrame(CRectangulo(0, 0, 4, 3), 0xFFFFFF));
    // Ten entries make up the border of a 4 x 3 box. A count of 1 at the corners means the edges
    // do not overlap, and 1,1 and 2,1 are missing as the inside.
    const std::vector<Px> expected = {{{0, 0}, 1}, {{0, 1}, 1}, {{0, 2}, 1}, {{1, 0}, 1}, {{1, 2}, 1},
                                      {{2, 0}, 1}, {{2, 2}, 1}, {{3, 0}, 1}, {{3, 1}, 1}, {{3, 2}, 1}};
    EXPECT_EQ(Coverage(), expected);
}

TEST_F(Fills, ColourFrameSharesItsCornersAndCoversTheBorder) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(30, 30, kDepth565, 0, kNoColorKey));
    ASSERT_TRUE(s.Frame(CRectangulo(10, 10, 20, 15), CColor(255, 255, 255)));
    std::vector<int> border;
    for (int y = 10; y < 15; ++y)
        for (int x = 10; x < 20; ++x)
            if (y == 10 || y == 14 || x == 10 || x == 19) border.push_back(y * 30 + x);
    EXPECT_EQ(Changed(s, 0), border);
    // Drops the fills of the first frame, which would be counted with the next one.
    recorder.fills.clear();
    ASSERT_TRUE(s.FrameTR(CRectangulo(0, 0, 3, 3), CColor(1, 1, 1)));
    int topRight = 0;
    for (const Px& p : Coverage())
        if (p.first == std::make_pair(2, 0)) topRight = p.second;
    // The top and right edges both include the pixel 2,0. For an opaque colour the double fill
    // does no harm.
    EXPECT_EQ(topRight, 2);
}

TEST_F(Fills, TranslucentFrameBlendsCornersOnce) {
    CPxlSurface s;
    Make(s, 30, 30, kDepth565, kWhite565);
    ASSERT_TRUE(s.Frame(CRectangulo(10, 10, 20, 15), CColor(0, 0, 0), 128));
    // One blend of black over white at 128. A corner blended a second time would come out darker
    // than this.
    const uint32_t once = CColor(255, 255, 255).Mix(CColor(0, 0, 0), 128).HiCol565();
    for (int y = 10; y < 15; ++y)
        for (int x = 10; x < 20; ++x) {
            const bool edge = y == 10 || y == 14 || x == 10 || x == 19;
            EXPECT_EQ(At(s, x, y), edge ? once : kWhite565) << x << "," << y;
        }
}

TEST_F(Fills, LinesSpanTheirCornerPoints) {
    struct Case {
        const char* name;
        bool (*draw)(CPxlSurface&);
        CRectangulo filled;
    };
    // A negative length runs left and leaves out the starting column, so 10 with -4 covers 6 to 9.
    // The other three lie before their point: row 4 for y = 5, columns 8 and 9 for a width of 2 at
    // x = 10, and column 2 for x = 3.
    const Case cases[] = {
        {"LineH back", [](CPxlSurface& s) { return s.LineH(CPunto(10, 5), -4, CColor(9, 9, 9)); }, {6, 5, 10, 6}},
        {"LineHI", [](CPxlSurface& s) { return s.LineHI(CPunto(10, 5), 4, CColor(9, 9, 9)); }, {10, 4, 14, 5}},
        {"LineVIW", [](CPxlSurface& s) { return s.LineVIW(CPunto(10, 5), 3, 2, CColor(9, 9, 9)); }, {8, 5, 10, 8}},
        {"LineVI", [](CPxlSurface& s) { return s.IdxLineVI(CPunto(3, 2), 2, 7); }, {2, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CPxlSurface s;
        ASSERT_TRUE(s.Create(20, 20, kDepth565, 0, kNoColorKey));
        recorder.fills.clear();
        ASSERT_TRUE(c.draw(s)) << c.name;
        // A line has to be one request, and the check also guards the index 0 below.
        ASSERT_EQ(recorder.fills.size(), 1u) << c.name;
        EXPECT_EQ(recorder.fills[0], c.filled) << c.name;
    }
}

TEST_F(Fills, WidthFramesTurnOutwardsForANegativeWidth) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(40, 40, kDepth565, 0, kNoColorKey));
    s.SetOffs(CPunto(10, 10));
    // This box is relative to the origin just set: -10 to 30 becomes 0 to 40, the whole surface,
    // leaving room for bands outside the frame.
    s.SetClipBox(CRectangulo(-10, -10, 30, 30));
    ASSERT_TRUE(s.IdxFrameW(CRectangulo(0, 0, 10, 10), -2, 1));
    // Top, left, bottom and right, in that order. The bands are as long as the box's sides, so the
    // four outer corners stay unfilled.
    const std::vector<CRectangulo> expected = {{10, 8, 20, 10}, {8, 10, 10, 20}, {10, 20, 20, 22}, {20, 10, 22, 20}};
    EXPECT_EQ(recorder.fills, expected);
}

TEST_F(Fills, DegenerateFramesDrawWhatTheirCornersSpan) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(10, 10, kDepth565, 0, kNoColorKey));
    EXPECT_TRUE(s.IdxFrameTL(CRectangulo(5, 5, 5, 5), 0xFFFF));
    // An empty rectangle still gives one pixel here, at 5 * 10 + 5 = 55, while the bottom-left
    // form below gives none.
    EXPECT_EQ(Changed(s, 0), std::vector<int>{55});
    CPxlSurface t;
    ASSERT_TRUE(t.Create(10, 10, kDepth565, 0, kNoColorKey));
    EXPECT_TRUE(t.FrameBL(CRectangulo(5, 5, 5, 5), CColor(255, 255, 255)));
    EXPECT_TRUE(Changed(t, 0).empty());
}

TEST_F(Fills, RoundedFillsStopTheirEdgesShortAtTheRightAndBottom) {
    // A 4 x 4 box: the inner 2 x 2, then one pixel of each edge.
    for (bool translucent : {false, true}) {
        CPxlSurface s;
        Make(s, 6, 6, kDepth565, 0);
        ASSERT_TRUE(translucent ? s.MaskFillRectRed(CRectangulo(0, 0, 4, 4), CColor(255, 255, 255), 200)
                                : s.IdxFillRectRed(CRectangulo(0, 0, 4, 4), 0xFFFFFF));
        // On a surface six wide, 7, 8, 13 and 14 are the inside. The edges add 1 on top, 6 on the
        // left, 9 on the right and 19 at the bottom, the first of the two places each edge has.
        const std::vector<int> expected = {1, 6, 7, 8, 9, 13, 14, 19};
        EXPECT_EQ(Changed(s, 0), expected) << translucent;
    }
}

TEST_F(Fills, WholeClipFillIgnoresTheOrigin) {
    CPxlSurface s;
    ASSERT_TRUE(s.Create(200, 100, kDepth565, 0, kNoColorKey));
    s.SetRelClipBox(CRectangulo(0, 0, 20, 10));
    // Applied to the fill, this origin would push it out of the 20 x 10 clip and nothing would be
    // drawn.
    s.SetOffs(CPunto(100, 50));
    ASSERT_TRUE(s.FillRectRed(CColor(255, 255, 255)));
    ASSERT_EQ(recorder.fills.size(), 5u);
    // The first of five requests is the inside, one pixel in from the clip; four edges follow.
    EXPECT_EQ(recorder.fills[0], CRectangulo(1, 1, 19, 9));
}

TEST_F(Fills, ModeBelow256BlendsAndFromIt256IsOpaque) {
    CPxlSurface s;
    Make(s, 4, 1, kDepth32, 0);
    ASSERT_TRUE(s.FillRect(CRectangulo(0, 0, 1, 1), CColor(255, 0, 0), 255));
    ASSERT_TRUE(s.FillRect(CRectangulo(1, 0, 2, 1), CColor(255, 0, 0), 256));
    // Blending at 255 gives 255 * 255 / 256 = 254, so full red needs 256.
    EXPECT_EQ(At(s, 0, 0), 0xFE0000u);
    EXPECT_EQ(At(s, 1, 0), 0xFF0000u);
    CPxlSurface t;
    Make(t, 1, 1, kDepth565, 0);
    ASSERT_TRUE(t.FillRect(CColor(0x00FF0000u)));
    EXPECT_EQ(At(t, 0, 0), 0xF800u);
    // A rectangle wholly off the surface counts as success with nothing to draw.
    EXPECT_TRUE(s.FillRect(CRectangulo(50, 50, 60, 60), CColor(1, 2, 3)));
}

TEST_F(Fills, StepShadowDrawsFadingFramesFurtherOut) {
    CPxlSurface s;
    Make(s, 20, 20, kDepth565, kWhite565);
    ASSERT_TRUE(s.DrawRectShadow(CRectangulo(0, 0, 10, 10), 64, 200));
    // The level falls by the step of 64 from 200; after 8 it would be negative, so there are four
    // frames.
    const int levels[] = {200, 136, 72, 8};
    // Frame k is the box moved by k both ways, and its bottom-left corner lies at k, 9 + k.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(At(s, k, 9 + k), CColor(0, 0, 0).Mix(CColor(255, 255, 255), levels[k - 1]).HiCol565()) << k;
    EXPECT_EQ(At(s, 5, 14), kWhite565);
}
