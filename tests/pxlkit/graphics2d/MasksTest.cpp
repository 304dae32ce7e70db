/*
 * Checks masks, mixes, blend modes and the anti-alias coding on small surfaces, by return value,
 * by pixel and by the locks left behind. Most tests fill a target, a source and an 8-bit mask,
 * make one call and compare the pixels with values worked out by hand. The lock test adds a second
 * device, so that one surface of a call can fail while the others work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "DrawFixture.h"

namespace {

using Masks = DrawFixture;

// A device whose surfaces refuse to lock once told to.
class RefusingDevice : public CMemoryDevice {
public:
    // Off at first, so that surfaces can be made and filled before their locks begin to fail.
    bool refuse = false;
    bool LockSurface(TSurfHandle surface, TSurfDesc* out) override {
        return !refuse && CMemoryDevice::LockSurface(surface, out);
    }
};

} // namespace

TEST_F(Masks, ASourceThatWillNotLockLeavesNothingLocked) {
    // Declared before the surfaces, so it is destroyed after those made on it.
    RefusingDevice refusing;
    CPxlSurface d, m, s, rs, rm;
    Make(d, 2, 1, kDepth32, 0);
    MakeBytes(m, 2, 1, {255, 255});
    Make(s, 2, 1, kDepth32, 0xFFFFFF);
    // Only rs and rm are made on the refusing device. They keep to it after the switch back, so
    // they fail to lock while d, m and s still can.
    gDeviceActual = &refusing;
    Make(rs, 2, 1, kDepth32, 0xFFFFFF);
    MakeBytes(rm, 2, 1, {255, 255});
    gDeviceActual = &device;
    refusing.refuse = true;
    const CRectangulo r(0, 0, 2, 1);
    const CPunto at(0, 0);
    // Each call gets one refusing surface, as source or as mask. Whatever was locked before the
    // refusal must be released again.
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"mix", [&] { return d.DrawMix(r, 128, rs, at); }},
        {"masked mix", [&] { return d.DrawMix(r, m, at, rs, at); }},
        {"masked mix at a level", [&] { return d.DrawMix(r, rm, at, s, at, 128); }},
        {"mask", [&] { return d.DrawMask(r, rm, at, CColor(255, 255, 255)); }},
        {"anti-alias", [&] { return d.DoAntiAlias(r, rs, 128); }},
        {"add", [&] { return d.DoSuma(r, rs, at); }},
        {"masked add", [&] { return d.DoSuma(r, s, at, rm, at); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_FALSE(call()) << name;
        EXPECT_FALSE(d.Locked()) << name;
        EXPECT_FALSE(m.Locked()) << name;
        EXPECT_FALSE(s.Locked()) << name;
    }
    EXPECT_EQ(At(d, 0, 0), 0u);  // nothing drawn
}

TEST_F(Masks, HalfCoveredBlackOverWhite565) {
    CPxlSurface d, m;
    Make(d, 3, 1, kDepth565, 0xFFFF);
    MakeBytes(m, 3, 1, {128, 0, 255});
    ASSERT_TRUE(d.DrawMaskEx(CRectangulo(0, 0, 3, 1), m, CPunto(0, 0), CColor(0, 0, 0)));
    // At 128 the 5-bit channels go from 31 to 15 and green from 63 to 31, which packs to 0x7BEF.
    // Byte 0 keeps the white and 255 gives full black.
    EXPECT_EQ(All(d), (std::vector<uint32_t>{0x7BEF, 0xFFFF, 0x0000}));
    EXPECT_TRUE(d.Locked());  // the hand-written blends leave their surfaces locked
}

TEST_F(Masks, FiveFiveFiveBlendWidensEveryChannelByEight) {
    CPxlSurface d, m;
    Make(d, 2, 1, kDepth555, 0x7FFF);
    MakeBytes(m, 2, 1, {128, 255});
    ASSERT_TRUE(d.DrawMaskEx(CRectangulo(0, 0, 2, 1), m, CPunto(0, 0), CColor(0, 0, 255)));
    // Red and green 248 -> 124 -> 15; blue 248 -> 251 -> 31.
    EXPECT_EQ(All(d), (std::vector<uint32_t>{15 << 10 | 15 << 5 | 31, 0x001F}));
}

TEST_F(Masks, HandWrittenBlendsReportAnEmptyRectangle) {
    CPxlSurface d, m;
    Make(d, 2, 2, kDepth565, 0);
    MakeBytes(m, 2, 2, {255, 255, 255, 255});
    EXPECT_FALSE(d.DrawMask16_565(CRectangulo(5, 5, 6, 6), m, CPunto(0, 0), CColor(255, 255, 255)));
    // The mask point follows a cut at the left and top.
    EXPECT_TRUE(d.DrawMask16_565(CRectangulo(-1, -1, 1, 1), m, CPunto(0, 0), CColor(255, 255, 255)));
    // Of the 2 x 2 rectangle only the lower right pixel lies on the target, at (0, 0), which is
    // index 0.
    EXPECT_EQ(Changed(d, 0), std::vector<int>{0});
}

TEST_F(Masks, LibraryMaskAndMixesDrawThroughCoverage) {
    CPxlSurface d, m, s;
    Make(d, 2, 1, kDepth32, 0x000000);
    MakeBytes(m, 2, 1, {0, 255});
    ASSERT_TRUE(d.DrawMask(CRectangulo(0, 0, 2, 1), m, CPunto(0, 0), CColor(0x123456u)));
    EXPECT_EQ(All(d), (std::vector<uint32_t>{0, 0x123456}));
    Make(s, 2, 1, kDepth32, 0xFFFFFF);
    ASSERT_TRUE(d.DrawMix(CRectangulo(0, 0, 2, 1), m, CPunto(0, 0), s, CPunto(0, 0)));
    EXPECT_EQ(All(d), (std::vector<uint32_t>{0, 0xFFFFFF}));
    // Pixel 0 is still black here, since the mask byte over it was 0 in both calls above. White
    // over it at 128 gives 255 * 128 / 256 = 127, or 0x7F.
    ASSERT_TRUE(d.DrawMix(CRectangulo(0, 0, 1, 1), 128, s, CPunto(0, 0)));
    EXPECT_EQ(At(d, 0, 0), 0x7F7F7Fu);
    // A point outside the source's clip box draws nothing and is not an error.
    EXPECT_TRUE(d.DrawMix(CRectangulo(0, 0, 1, 1), 128, s, CPunto(5, 0)));
}

TEST_F(Masks, BlendModesMissingTheClipDifferOnlyForOverlay) {
    CPxlSurface d, s, m;
    Make(d, 2, 2, kDepth565, 0);
    Make(s, 2, 2, kDepth565, 0);
    MakeBytes(m, 2, 2, {255, 255, 255, 255});
    const CRectangulo out(10, 10, 12, 12);
    EXPECT_FALSE(d.DoSuma(out, s, CPunto(0, 0)));
    EXPECT_FALSE(d.DoDarken(out, 0xFFFFFFul, m, CPunto(0, 0)));
    // Overlay answers true here though there is nothing to draw, except in the form taking both a
    // source and a mask. Its result therefore doesn't tell whether pixels changed.
    EXPECT_TRUE(d.DoSuperponer(out, s, CPunto(0, 0)));
    EXPECT_TRUE(d.DoSuperponer(out, 0xFFFFFFul, m, CPunto(0, 0)));
    EXPECT_FALSE(d.DoSuperponer(out, s, CPunto(0, 0), m, CPunto(0, 0)));
}

TEST_F(Masks, BlendModesCombineChannels) {
    struct Case {
        const char* name;
        // The pointer type selects the overload without a mask from each mode's set.
        bool (CPxlSurface::*mode)(const CRectangulo&, CPxlSurface&, CPunto);
        uint32_t result;
    };
    // Target 0x80C040 with source 0x40FF20.
    const Case cases[] = {
        {"add", &CPxlSurface::DoSuma, 0xC0FF60},       {"subtract", &CPxlSurface::DoResta, 0x400020},
        {"multiply", &CPxlSurface::DoMultiplica, 0x20C008}, {"screen", &CPxlSurface::DoScreen, 0xA0FF58},
        {"lighten", &CPxlSurface::DoLighten, 0x80FF40}, {"darken", &CPxlSurface::DoDarken, 0x40C020},
        {"overlay", &CPxlSurface::DoSuperponer, 0x41FF10},
    };
    for (const Case& c : cases) {
        CPxlSurface d, s;
        Make(d, 1, 1, kDepth32, 0x80C040);
        Make(s, 1, 1, kDepth32, 0x40FF20);
        ASSERT_TRUE((d.*c.mode)(CRectangulo(0, 0, 1, 1), s, CPunto(0, 0))) << c.name;
        EXPECT_EQ(At(d, 0, 0), c.result) << c.name;
    }
}

TEST_F(Masks, AntiAliasCodesCoveredNeighboursThenScales) {
    // Three covered bytes of a 6 x 6 mask at (2, 2), (3, 2) and (2, 3).
    std::vector<uint8_t> bytes(36, 0);
    bytes[2 * 6 + 2] = bytes[2 * 6 + 3] = bytes[3 * 6 + 2] = 255;
    CPxlSurface m;
    MakeBytes(m, 6, 6, bytes);
    // Level 256 leaves the codes unscaled. Coding is done in place, so later pixels see the codes
    // of earlier ones; a code is not zero and still counts as covered.
    ASSERT_TRUE(m.DoAntiAliasBMP(256));
    // The covered pixels to the right and below add nothing to the code.
    EXPECT_EQ(At(m, 2, 2), 3u);           // no covered neighbour
    EXPECT_EQ(At(m, 3, 2), 3u + 4 + 8);   // below-left raw, left already coded
    EXPECT_EQ(At(m, 2, 3), 3u + 64);      // above
    // Four rows or fewer: nothing coded, the level still applies.
    CPxlSurface h;
    MakeBytes(h, 4, 4, std::vector<uint8_t>(16, 200));
    ASSERT_TRUE(h.DoAntiAliasBMP(128));
    // 200 * 128 / 256 = 100.
    EXPECT_EQ(All(h), std::vector<uint32_t>(16, 100));
}
