/*
 * Builds two colour pictures and a soft mask, then runs fills, lines, blits, stretches, blends,
 * filters and text on a single 5-6-5 surface and saves it as a BMP. Most calls are checked only
 * for answering true, and the text calls not even for that, so how things look is left to whoever
 * opens the picture. The operations sit in separate rows and cells, which keeps one result from
 * covering another. The 24-bit sources make some calls convert to the target's format as they
 * draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "DrawFixture.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/TestFont.h"

namespace {

// A 64 x 64 picture: a ring of colours on a magenta key, a white cross.
void Picture(CPxlSurface& p, uint32_t depth) {
    // ASSERT macros need a function that returns void, so the picture is handed back through the
    // reference. A failure here leaves only this helper, not the test that called it.
    ASSERT_TRUE(p.Create(64, 64, depth, 0, 0xFF00FF));
    // The key colour goes down first. Whatever the ring and the cross do not cover keeps it, which
    // gives the keyed blits something to leave out.
    p.IdxFillRectEx(CRectangulo(0, 0, 64, 64), FillValue(0xFF00FF, depth));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // 31.5 is the middle of 0 to 63, so the ring is symmetric and neither dx nor dy is
            // ever zero.
            const double dx = x - 31.5, dy = y - 31.5, r = std::sqrt(dx * dx + dy * dy);
            // The limit of 30 also keeps r * 8 at 240 or less, so it fits the blue byte and stays
            // short of the key's 255.
            if (r > 30) continue;
            // atan2 gives -pi to pi, which this maps to 0 to 255. At x = 61, y = 32 the angle
            // comes to 128 and r to 29.5, so the colour is red 128, green 127, blue 236.
            const int angle = static_cast<int>((std::atan2(dy, dx) + M_PI) * 255 / (2 * M_PI));
            const uint32_t rgb = (r < 12 ? 0xFFFFFF : 0) | static_cast<uint32_t>(angle) << 16 |
                                 static_cast<uint32_t>(255 - angle) << 8 | static_cast<uint32_t>(r * 8);
            p.IdxFillRectEx(CRectangulo(x, y, x + 1, y + 1), FillValue(rgb, depth));
        }
    // The cross is drawn after the ring so that it lies on top. Right and bottom edges are
    // exclusive, so each bar is 4 pixels thick and 56 long.
    p.IdxFillRectEx(CRectangulo(30, 4, 34, 60), FillValue(0xFFFFFF, depth));
    p.IdxFillRectEx(CRectangulo(4, 30, 60, 34), FillValue(0xFFFFFF, depth));
}

// A soft round 8-bit mask.
void RoundMask(CPxlSurface& m, int size) {
    ASSERT_TRUE(m.Create(size, size, kDepth8, 0, kNoColorKey));
    // The bytes are written directly, so the surface stays locked for the whole loop.
    ASSERT_TRUE(m.Lock());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // r is the distance from the centre as a share of the half width, 1.0 at the middle of
            // an edge. The size must be at least 2, since a size of 1 makes c zero and divides by
            // it.
            const double c = (size - 1) / 2.0, r = std::hypot(x - c, y - c) / c;
            // Full 255 up to r = 0.6, then a linear fall: 135 at 0.8, 15 at 1.0 and 0 from 1.025
            // on. The clamp keeps the corners, where the formula goes negative, from wrapping in
            // the byte. Rows are stepped by ScanWidth, which may be larger than the size.
            m.Bytes()[y * m.ScanWidth() + x] = static_cast<uint8_t>(std::clamp(255 - (r - 0.6) * 600, 0.0, 255.0));
        }
    m.Unlock();
}

using SampleRender = DrawFixture;

} // namespace

// Every drawing operation once, on one 800 x 600 picture a person can open.
TEST_F(SampleRender, EveryOperationOnOnePicture) {
    PxlSetDepth(kDepth565);
    CPxlSurface s, pic, pic24, mask;
    ASSERT_TRUE(s.Create(800, 600, kDepth565, 0, kNoColorKey));
    // This picture shares the target's format, while the 24-bit one has to be converted when it is
    // drawn.
    Picture(pic, kDepth565);
    Picture(pic24, kDepth24);
    RoundMask(mask, 64);

    // Background, fills, frames and lines.
    EXPECT_TRUE(s.DrawGradient(CRectangulo(0, 0, 800, 600), CColor(20, 30, 80), CColor(90, 20, 40), 256));
    EXPECT_TRUE(s.FillRect(CRectangulo(10, 10, 110, 60), CColor(200, 200, 40)));
    EXPECT_TRUE(s.Frame(CRectangulo(120, 10, 220, 60), CColor(255, 255, 255)));
    EXPECT_TRUE(s.FrameW(CRectangulo(230, 10, 330, 60), 4, CColor(40, 200, 40)));
    EXPECT_TRUE(s.FillRectRed(CRectangulo(340, 10, 440, 60), CColor(40, 120, 255)));
    // Lies across the yellow fill, the white frame and the bare gradient, so the mix can be judged
    // against all three.
    EXPECT_TRUE(s.FillRect(CRectangulo(60, 30, 160, 80), CColor(255, 255, 255), 100));
    EXPECT_TRUE(s.MaskFrame(CRectangulo(450, 10, 550, 60), CColor(255, 255, 255), 128));
    EXPECT_TRUE(s.MaskFrameW(CRectangulo(560, 10, 660, 60), 6, CColor(255, 200, 0), 128));
    // The shadow has to come first, because the grey fill and the light and dark edges go over the
    // same rectangle.
    EXPECT_TRUE(s.DrawRectShadow(CRectangulo(670, 10, 780, 60), 40, 200));
    EXPECT_TRUE(s.FillRect(CRectangulo(670, 10, 780, 60), CColor(180, 180, 180)));
    EXPECT_TRUE(s.FrameTL(CRectangulo(670, 10, 780, 60), CColor(255, 255, 255)));
    EXPECT_TRUE(s.FrameBR(CRectangulo(670, 10, 780, 60), CColor(60, 60, 60)));
    EXPECT_TRUE(s.LineHW(CPunto(10, 90), 300, 3, CColor(255, 0, 0)));
    EXPECT_TRUE(s.LineV(CPunto(320, 70), 40, CColor(0, 255, 0)));
    EXPECT_TRUE(s.Line(CPunto(340, 70), CPunto(520, 110), CColor(255, 255, 0), 256, true, 1));
    EXPECT_TRUE(s.Line(CPunto(340, 110), CPunto(520, 70), CColor(0, 255, 255), 160, false, 3));
    EXPECT_TRUE(s.DarkenRect(CRectangulo(540, 70, 640, 110)));
    EXPECT_TRUE(s.LightenRect(CRectangulo(650, 70, 780, 110)));

    // Pictures: blit with key, translucent, stretched, turned, effects.
    int x = 10;
    // Each call returns the current cell and moves x on by 74, a 64-pixel picture and a gap of 10:
    // 10, 84, 158 and so on. Call it once for each operation, as a second call would skip a cell.
    // The tenth cell ends at 740, inside the 800.
    const auto next = [&x]() { return CPunto((x += 74) - 74, 130); };
    // Takes the point as a value already worked out, so box(next()) advances the row only once
    // although it reads x and y twice.
    const auto box = [](const CPunto& p) { return CRectangulo(p.x, p.y, p.x + 64, p.y + 64); };
    EXPECT_TRUE(s.DrawBitmap(next(), pic));
    EXPECT_TRUE(s.DrawBitmap(next(), pic, 128));
    EXPECT_TRUE(s.DrawBitmap(next(), pic24));
    CPxlSurface turned;
    EXPECT_TRUE(turned.CreateRotated(pic, 1));
    EXPECT_TRUE(s.DrawBitmap(next(), turned));
    EXPECT_TRUE(s.DrawBitmapEx(0x10, 4, 200, next(), pic, 256));
    EXPECT_TRUE(s.DrawBitmapEx(0x20, 0, 0, next(), pic, 256));
    EXPECT_TRUE(s.DrawBitmapEx(0x0002, 0, 0, next(), pic, 256));
    EXPECT_TRUE(s.DrawBiMask(160, box(next()), pic, CPunto(0, 0)));
    EXPECT_TRUE(s.DrawMaskEx(box(next()), mask, CPunto(0, 0), CColor(255, 60, 60)));
    EXPECT_TRUE(s.DrawMix(box(next()), mask, CPunto(0, 0), pic24, CPunto(0, 0)));

    // Stretches.
    CPxlSurface smooth;
    ASSERT_TRUE(smooth.Create(160, 80, kDepth24, 0, kNoColorKey));
    // The same 160 x 80 size as the stretch drawn beside it, but with the first flag true, so the
    // two settings can be compared. This one is made in a 24-bit surface and reaches the sample
    // through a blit.
    EXPECT_TRUE(smooth.StretchBitmap(CRectangulo(0, 0, 160, 80), pic24, CRectangulo(0, 0, 64, 64), true, false));
    EXPECT_TRUE(s.DrawBitmap(CPunto(10, 210), smooth));
    EXPECT_TRUE(s.StretchBitmap(CRectangulo(180, 210, 340, 290), pic, CRectangulo(0, 0, 64, 64), false, false));
    // Shrinks 64 x 64 to 30 x 30, where the two stretches before it enlarge.
    EXPECT_TRUE(s.DrawStretch(CRectangulo(350, 210, 380, 240), pic, CRectangulo(0, 0, 64, 64), uint16_t{160}));
    CLista<CPunto> quad;
    // The corners go round the outline, from top left to top right, bottom right and bottom left.
    // Another order would make the sides cross.
    for (const CPunto& p : {CPunto(420, 210), CPunto(520, 220), CPunto(500, 290), CPunto(400, 280)}) quad.Add(p);
    EXPECT_TRUE(s.TexturedSquare(quad, pic));

    // Level mixes of 16-bit surfaces.
    EXPECT_TRUE(s.DrawMixMiles565(CRectangulo(540, 210, 604, 274), 128, pic, CPunto(0, 0)));
    EXPECT_TRUE(s.DrawMixMiles565(CRectangulo(614, 210, 678, 274), mask, CPunto(0, 0), pic, CPunto(0, 0)));

    // Blend modes, each through the round mask.
    const char* names[] = {"add", "subtract", "multiply", "screen", "lighten", "darken", "overlay"};
    // The seven methods share one signature, so a single loop can call them through member
    // pointers. names runs parallel and only labels a failure, so a new mode needs an entry in
    // both arrays and a higher loop bound.
    bool (CPxlSurface::*modes[])(const CRectangulo&, CPxlSurface&, CPunto, CPxlSurface&, const CPunto&) = {
        &CPxlSurface::DoSuma,   &CPxlSurface::DoResta,  &CPxlSurface::DoMultiplica, &CPxlSurface::DoScreen,
        &CPxlSurface::DoLighten, &CPxlSurface::DoDarken, &CPxlSurface::DoSuperponer};
    for (int i = 0; i < 7; ++i) {
        const CRectangulo r(10 + 74 * i, 310, 74 + 74 * i, 374);
        // A flat grey under each cell gives the modes the same base, so the differences come from
        // the mode and not from the gradient.
        EXPECT_TRUE(s.FillRect(r, CColor(120, 120, 120)));
        EXPECT_TRUE((s.*modes[i])(r, pic24, CPunto(0, 0), mask, CPunto(0, 0))) << names[i];
    }

    // Filters.
    struct Filter {
        bool (CPxlSurface::*run)();
    };
    const Filter filters[] = {{&CPxlSurface::DoSuavizado}, {&CPxlSurface::DoEmboss}, {&CPxlSurface::DoRealce}};
    for (int i = 0; i < 3; ++i) {
        CPxlSurface copy;
        // The filters change the surface they are called on, so each gets a fresh copy and pic
        // stays as it was.
        ASSERT_TRUE(copy.Create(pic, true));
        EXPECT_TRUE((copy.*filters[i].run)());
        EXPECT_TRUE(s.DrawBitmap(CPunto(540 + 74 * i, 310), copy));
    }

    // Text: plain, shadowed, turned, blended, translucent.
    CPxlFontInfo font("SAMPLE");
    testfont::Make(font);
    s.Text(&font, "DRAW TEXT", CRectangulo(10, 400, 200, 430), CColor(255, 255, 255), 256, 0, 0x20, 0, 0, 0);
    s.Text(&font, "DRAW TEXT", CRectangulo(10, 430, 200, 460), CColor(255, 220, 0), 256, 0, 0x20, 1, 4, 0);
    s.Text(&font, "CENTRED\r\nABC", CRectangulo(210, 400, 400, 460), CColor(100, 255, 100), 256, 0, 0, 0, 0, 0);
    s.Text(&font, "RIGHT", CRectangulo(410, 400, 600, 430), CColor(255, 255, 255), 256, 0, 0x40, 0, 0, 0);
    s.Text(&font, "FADED", CRectangulo(410, 430, 600, 460), CColor(255, 255, 255), 100, 0, 0x40, 0, 0, 0);
    s.Text(&font, "ADDED", CRectangulo(610, 400, 790, 430), CColor(0, 0, 255), 256, 0x100, 0x20, 0, 0, 0);
    // Runs the last argument through 1 to 7, where the upright texts above pass 0. The cells are
    // 50 wide and 60 apart, so the last ends at x = 420, clear of the next text at 450.
    for (int d = 1; d < 8; ++d)
        s.Text(&font, "DRAW", CRectangulo(10 + 60 * (d - 1), 480, 60 + 60 * (d - 1), 590), CColor(255, 255, 255), 256,
               0, 0, 0, 0, static_cast<uint8_t>(d));
    s.TextEx(&font, "TEXT EX", CRectangulo(450, 480, 790, 590), CColor(255, 128, 0), 256, 0, 1, 3, 0);

    const char* dir = std::getenv("PXL_BINARY_DIR");
    // getenv answers null when the variable is not set, and a std::string must not be built from
    // null, so the current directory is used instead.
    const std::string path = std::string(dir ? dir : ".") + "/draw_sample.bmp";
    ASSERT_TRUE(s.SaveBMP(path.c_str()));
    EXPECT_EQ(s.Width(), 800);
}
