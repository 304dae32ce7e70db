/*
 * Draws between small surfaces in memory and checks both the resulting pixels and the calls that
 * reached the device. The device is a recorder that notes the rectangles of blits and the flags of
 * stretches, then lets the memory device do the work, so one test can look at both sides. Sources
 * hold counted or plain colours, which lets an expected value be worked out by hand from clip,
 * turn, level and colour key.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DrawFixture.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// Remembers the device's blits and stretches.
class RecordingDevice : public CMemoryDevice {
public:
    // Both rectangles are copied before the call goes on, so they must not be null; the log holds
    // what the surface code asked for, after its own clipping.
    bool BlitSurface(TSurfHandle d, const CRectangulo* dr, TSurfHandle s, const CRectangulo* sr, int f) override {
        blits.push_back({*dr, *sr});
        return CMemoryDevice::BlitSurface(d, dr, s, sr, f);
    }
    bool StretchSurface(TSurfHandle d, const CRectangulo* dr, TSurfHandle s, const CRectangulo* sr, int f) override {
        stretchFlags.push_back(f);
        return CMemoryDevice::StretchSurface(d, dr, s, sr, f);
    }
    std::vector<std::pair<CRectangulo, CRectangulo>> blits;
    std::vector<int> stretchFlags;
};

class Blits : public DrawFixture {
protected:
    // The recorder has to be the current device before a test makes a surface, or its calls would
    // go unrecorded.
    void SetUp() override { gDeviceActual = &recorder; }
    // A row of 16-bit pixels 1, 2, 3, ...
    static void Counting(CPxlSurface& s, int w, int h) {
        // No colour key, so that no counted value can be taken for a transparent one. The count
        // runs on over the rows: in a 40 wide surface (39, 0) holds 40 and (0, 1) holds 41.
        ASSERT_TRUE(s.Create(w, h, kDepth565, 0, kNoColorKey));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.IdxFillRectEx(CRectangulo(x, y, x + 1, y + 1), uint32_t(y * w + x + 1));
    }
    RecordingDevice recorder;
};

} // namespace

TEST_F(Blits, CutAtTheClipMovesTheSourcePoint) {
    CPxlSurface d, s;
    Make(d, 40, 4, kDepth565, 0);
    Counting(s, 30, 1);
    // The clip cuts 10 columns off the left of the target, so the source must start 10 further
    // right too. Source column 10 holds 11, and that is what lands at x 10; without the shift it
    // would be 1.
    d.SetRelClipBox(CRectangulo(10, 0, 40, 4));
    ASSERT_TRUE(d.DrawBitmap(CRectangulo(0, 0, 20, 1), s, CPunto(0, 0)));
    ASSERT_EQ(recorder.blits.size(), 1u);
    EXPECT_EQ(recorder.blits[0].first, CRectangulo(10, 0, 20, 1));
    EXPECT_EQ(recorder.blits[0].second, CRectangulo(10, 0, 20, 1));
    EXPECT_EQ(At(d, 10, 0), 11u);
    EXPECT_EQ(At(d, 9, 0), 0u);
    // A source point outside the source's clip box draws nothing.
    EXPECT_TRUE(d.DrawBitmap(CRectangulo(10, 0, 20, 1), s, CPunto(30, 0)));
    // The count is still 1: the call above reported success without reaching the device.
    EXPECT_EQ(recorder.blits.size(), 1u);
}

TEST_F(Blits, LevelBelow256MixesAndTrueColourGoesThroughAConvertedCopy) {
    CPxlSurface d, s;
    Make(d, 2, 1, kDepth32, 0);
    ASSERT_TRUE(s.Create(2, 1, kDepth24, 0, 0x000000));  // black is the key
    s.IdxFillRectEx(CRectangulo(0, 0, 1, 1), 0xFFFFFF);
    // Level 255 is just short of opaque: 255 * 255 / 256 gives 254, or 0xFE, over a black target.
    ASSERT_TRUE(d.DrawBitmap(CRectangulo(0, 0, 1, 1), s, CPunto(0, 0), 255));
    EXPECT_EQ(At(d, 0, 0), 0xFEFEFEu);
    CPxlSurface d16;
    Make(d16, 2, 1, kDepth565, 0x1234);
    // The second source pixel is black, which is the key, yet it replaces 0x1234 with 0.
    ASSERT_TRUE(d16.DrawBitmap(CRectangulo(0, 0, 2, 1), s, CPunto(0, 0), 256));
    EXPECT_EQ(All(d16), (std::vector<uint32_t>{0xFFFF, 0x0000}));  // the key is not applied
}

TEST_F(Blits, QuarterTurnSwapsTheSidesAndReusesItsTarget) {
    CPxlSurface s, r;
    Counting(s, 40, 10);
    // One quarter turn runs counter-clockwise: the top-right corner comes to the top left. Three
    // turns bring the top-left corner to the top right, at (9, 0).
    ASSERT_TRUE(r.CreateRotated(s, 1));
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_EQ(At(r, 0, 0), 40u);   // the source's top-right corner
    EXPECT_EQ(At(r, 0, 39), 1u);   // its top-left corner
    const int live = device.LiveSurfaces();
    // The turned picture is again 10 x 40, so the target's surface fits and no further one may be
    // made.
    ASSERT_TRUE(r.CreateRotated(s, 3));
    EXPECT_EQ(At(r, 9, 0), 1u);
    EXPECT_EQ(device.LiveSurfaces(), live);
}

TEST_F(Blits, EffectBlitTurnsThenBlendsByTheLowestModeBit) {
    CPxlSurface d, s;
    Make(d, 1, 2, kDepth32, 0x101010);
    ASSERT_TRUE(s.Create(2, 1, kDepth32, 0, kNoColorKey));
    s.IdxFillRectEx(CRectangulo(0, 0, 1, 1), 0x000010);
    s.IdxFillRectEx(CRectangulo(1, 0, 2, 1), 0x100000);
    // The turn puts the right-hand source pixel on top, then the colours are added: 0x101010 +
    // 0x100000 = 0x201010 above and 0x101010 + 0x000010 = 0x101020 below.
    ASSERT_TRUE(d.DrawBitmapEx(0x0301, 0, 0, CRectangulo(0, 0, 1, 2), s, CPunto(0, 0), 256));
    EXPECT_EQ(All(d), (std::vector<uint32_t>{0x201010, 0x101020}));
}

// A picture on a black key drawn with a shadow (as the screens draw club
// badges): the picture whole in its colours, its key colour as a shadow that
// fades down and to the right, the rest of the target untouched.
TEST_F(Blits, EffectBlitWithAShadowDrawsThePictureWholeOverItsShadow) {
    CPxlSurface d, s;
    Make(d, 6, 6, kDepth32, 0x808080);
    ASSERT_TRUE(s.Create(6, 6, kDepth32, 0, 0));
    s.IdxFillRectEx(CRectangulo(0, 0, 6, 6), 0);
    // Just the 2 x 2 corner has a colour other than the key; the remaining pixels are key and may
    // show nothing but shadow.
    s.IdxFillRectEx(CRectangulo(0, 0, 2, 2), 0x20C040);
    ASSERT_TRUE(d.DrawBitmapEx(0x10, 50, 100, CRectangulo(0, 0, 6, 6), s, CPunto(0, 0), 256));
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(At(d, x, y), 0x20C040u) << x << "," << y;
    // Two layers (100 / 50) at 100 and 50 of 255: grey darkened, then less.
    const uint32_t near = At(d, 2, 2) & 0xFF, far = At(d, 3, 3) & 0xFF;
    EXPECT_LT(near, far);
    EXPECT_LT(far, 0x80u);
    EXPECT_EQ(At(d, 4, 4), 0x808080u);
    // Right of the picture but in its top row: the shadow moves down as well as right, so it does
    // not get here.
    EXPECT_EQ(At(d, 3, 0), 0x808080u);
}

TEST_F(Blits, StretchesChooseTheirPath) {
    CPxlSurface s, big, flat;
    Make(s, 100, 100, kDepth24, 0);
    s.IdxFillRectEx(CRectangulo(50, 0, 100, 100), 0xC8C8C8);
    Make(big, 200, 200, kDepth24, 0);
    // Enlarging both ways is done without the device's stretch. Target column 99 falls on source
    // 99 / 2 = 49.5, between column 49 (0) and column 50 (200), which gives 100, or 0x64.
    ASSERT_TRUE(big.StretchBitmap(CRectangulo(0, 0, 200, 200), s, CRectangulo(0, 0, 100, 100), true, false));
    EXPECT_TRUE(recorder.stretchFlags.empty());
    EXPECT_EQ(At(big, 99, 0), 0x646464u);  // half-way between 0 and 200: bilinear
    Make(flat, 200, 50, kDepth24, 0);
    // Here the height is halved while the width doubles, and the work goes to the device with flag
    // 1.
    ASSERT_TRUE(flat.StretchBitmap(CRectangulo(0, 0, 200, 50), s, CRectangulo(0, 0, 100, 100), true, false));
    EXPECT_EQ(recorder.stretchFlags, std::vector<int>{1});
    CPxlSurface s16;
    Make(s16, 4, 4, kDepth565, 0);
    // Source and target differ in depth, which a stretch refuses.
    EXPECT_FALSE(big.StretchBitmap(CRectangulo(0, 0, 8, 8), s16, CRectangulo(0, 0, 4, 4), false, false));
    // Level 0, and below it a source rectangle beyond the 100 columns, count as success and not as
    // failure.
    EXPECT_TRUE(big.DrawStretch(CRectangulo(0, 0, 8, 8), s, CRectangulo(0, 0, 8, 8), uint16_t{0}));
    EXPECT_TRUE(big.DrawStretch(CRectangulo(0, 0, 8, 8), s, CRectangulo(200, 0, 208, 8)));
}

TEST_F(Blits, GradientIsCopiedInBandsFromTheBottom) {
    PxlSetDepth(kDepth565);
    CPxlSurface d;
    Make(d, 10, 150, kDepth565, 0);
    ASSERT_TRUE(d.DrawGradient(CRectangulo(0, 0, 10, 150), CColor(0, 0, 0), CColor(255, 255, 255), 256));
    // Bands are 64 rows high and aligned to the top, so the bottom one is the remainder: 150 - 128
    // = 22 rows, copied first.
    ASSERT_EQ(recorder.blits.size(), 3u);
    EXPECT_EQ(recorder.blits[0].first, CRectangulo(0, 128, 10, 150));
    EXPECT_EQ(recorder.blits[1].first, CRectangulo(0, 64, 10, 128));
    EXPECT_EQ(recorder.blits[2].first, CRectangulo(0, 0, 10, 64));
    // The colour runs from left to right, so a row has black at its first column and white at its
    // last.
    EXPECT_EQ(At(d, 0, 100), 0u);
    EXPECT_EQ(At(d, 9, 100), 0xFFFFu);
}

TEST_F(Blits, TwoLevelMaskLeavesKeyPixelsOut) {
    CPxlSurface d, s;
    Make(d, 2, 1, kDepth32, 0x000000);
    ASSERT_TRUE(s.Create(2, 1, kDepth32, 0, 0xFF00FF));
    s.IdxFillRectEx(CRectangulo(0, 0, 1, 1), 0xFF00FF);
    s.IdxFillRectEx(CRectangulo(1, 0, 2, 1), 0xFFFFFF);
    ASSERT_TRUE(d.DrawBiMask(128, CRectangulo(0, 0, 2, 1), s, CPunto(0, 0)));
    // The key pixel leaves the target at 0; the white one is weighed by the level: 255 * 128 / 256
    // = 127, or 0x7F.
    EXPECT_EQ(All(d), (std::vector<uint32_t>{0, 0x7F7F7F}));
}

TEST_F(Blits, SetPixelRefusesPointsOutsideTheClip) {
    CPxlSurface d;
    Make(d, 2, 2, kDepth565, 0);
    // Right and bottom edges are exclusive: x 2 is the first column outside a surface 2 wide.
    EXPECT_FALSE(d.SetPixel(CPunto(2, 0), CColor(255, 255, 255)));
    EXPECT_TRUE(d.SetPixel(CPunto(1, 1), CColor(255, 0, 0)));
    EXPECT_EQ(At(d, 1, 1), 0xF800u);
}

TEST_F(Blits, PaletteSearchAndFitting) {
    tagPALETTEENTRY pal[4];
    pal[0] = {10, 10, 10, 0}, pal[1] = {20, 20, 20, 0}, pal[2] = {30, 30, 30, 0}, pal[3] = {20, 20, 20, 0};
    // 15 is as far from 10 as from 20; on a tie the earlier entry wins.
    EXPECT_EQ(CPxlSurface::BuscarColorEnPaleta(pal, {15, 15, 15, 0}, 0, 4), 0);
    // The last two arguments are first entry and count. Entry 1 matches too but lies before the
    // range, and the result is an index into the whole palette. With a count of 0 the first entry
    // comes back.
    EXPECT_EQ(CPxlSurface::BuscarColorEnPaleta(pal, {20, 20, 20, 0}, 2, 2), 3);
    EXPECT_EQ(CPxlSurface::BuscarColorEnPaleta(pal, {0, 0, 0, 0}, 2, 0), 2);

    TRGBA own[256];
    own[0] = {30, 30, 30, 0}, own[1] = {10, 10, 10, 0};
    CPxlSurface s;
    MakeBytes(s, 2, 1, {0, 1});
    s.SetPalette(&own);
    s.Lock();  // the palette reaches the description on lock
    s.Unlock();
    s.GetDesc().palette = own;
    s.AjustarEnPaleta(pal, 0, 3);
    EXPECT_EQ(All(s), (std::vector<uint32_t>{2, 0}));
    // The pixels now index pal, so a second fitting must be a no-op: looked up in own again, index
    // 0 would mean 30 and turn into 2.
    s.AjustarEnPaleta(pal, 0, 3);
    EXPECT_EQ(All(s), (std::vector<uint32_t>{2, 0}));
    EXPECT_TRUE(s.FueAjustada());
}
