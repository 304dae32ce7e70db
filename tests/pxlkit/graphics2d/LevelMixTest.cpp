/*
 * Checks the 5-6-5 and 5-5-5 level mixes on surfaces small enough to work out each pixel by hand.
 * MixOne sends one pixel through the mix that fits the depth; its answer is compared with fixed
 * results and also serves as the reference for the masked form. The other tests cover a refused
 * mask, clipping and the locks left behind.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"

namespace {

class LevelMix : public DrawFixture {
protected:
    // A one-pixel mix of src over dst at the level, in the depth.
    uint32_t MixOne(uint32_t depth, uint32_t dst, uint32_t src, uint16_t level) {
        CPxlSurface d, s;
        Make(d, 1, 1, depth, dst);
        Make(s, 1, 1, depth, src);
        // EXPECT, because gtest's ASSERT macros need a function returning void. Every depth but
        // kDepth565 takes the 5-5-5 mix.
        EXPECT_TRUE(depth == kDepth565 ? d.DrawMixMiles565(CRectangulo(0, 0, 1, 1), level, s, CPunto(0, 0))
                                       : d.DrawMixMiles555(CRectangulo(0, 0, 1, 1), level, s, CPunto(0, 0)));
        return At(d, 0, 0);
    }
};

} // namespace

TEST_F(LevelMix, LevelEdgesOfBothFormats) {
    struct Case {
        uint32_t depth, dst, src;
        uint16_t level;
        uint32_t result;
    };
    // The formats differ at the top: 5-6-5 copies at 255, where 5-5-5 still mixes. The last row is
    // 31 * 128 / 256 = 15 in each channel, and 15 << 10 | 15 << 5 | 15 = 0x3DEF.
    const Case cases[] = {
        {kDepth565, 0x1234, 0xBEEF, 255, 0xBEEF},   // copies at 255
        {kDepth565, 0x001F, 0x0000, 0, 0x001E},     // blue 31 under 0 at level 0: 30
        {kDepth565, 0x07E0, 0x0000, 0, 0x07C0},     // green 63 gives 62
        {kDepth555, 0x1234, 0x6EEF, 256, 0x6EEF},   // copies at 256
        {kDepth555, 0x0000, 0x001F, 255, 0x001E},   // 31 over 0 at 255: 30
        {kDepth555, 0x7C00, 0x0000, 1, 0x7800},     // 0 over 31 at 1: 30 (rounds down)
        {kDepth555, 0x0000, 0x7FFF, 128, 0x3DEF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixOne(c.depth, c.dst, c.src, c.level), c.result) << c.depth << " level " << c.level;
}

TEST_F(LevelMix, MaskBytesChooseLeaveCopyOrMix) {
    for (uint32_t depth : {kDepth565, kDepth555}) {
        CPxlSurface d, s, m;
        Make(d, 3, 1, depth, 0x0000);
        Make(s, 3, 1, depth, 0x001F);
        MakeBytes(m, 3, 1, {0, 255, 128});
        const CRectangulo r(0, 0, 3, 1);
        ASSERT_TRUE(depth == kDepth565 ? d.DrawMixMiles565(r, m, CPunto(0, 0), s, CPunto(0, 0))
                                       : d.DrawMixMiles555(r, m, CPunto(0, 0), s, CPunto(0, 0)));
        const uint32_t mixed = MixOne(depth, 0x0000, 0x001F, 128);
        // Mask byte 255 copies 0x001F in both formats, whereas a plain level of 255 in 5-5-5 gives
        // 0x001E.
        EXPECT_EQ(All(d), (std::vector<uint32_t>{0x0000, 0x001F, mixed})) << depth;
        EXPECT_FALSE(d.Locked());
        EXPECT_FALSE(m.Locked());
    }
}

TEST_F(LevelMix, SixteenBitMaskIsRefusedUntouched) {
    CPxlSurface d, s, m;
    Make(d, 2, 2, kDepth565, 0x1111);
    Make(s, 2, 2, kDepth565, 0x2222);
    Make(m, 2, 2, kDepth565, 0xFFFF);
    const CRectangulo r(0, 0, 2, 2);
    EXPECT_FALSE(d.DrawMixMiles565(r, m, CPunto(0, 0), s, CPunto(0, 0)));
    EXPECT_FALSE(d.DrawMixMiles555(r, m, CPunto(0, 0), s, CPunto(0, 0)));
    EXPECT_EQ(All(d), std::vector<uint32_t>(4, 0x1111));
}

TEST_F(LevelMix, OutsideTheClipAnswersFalse) {
    CPxlSurface d, s;
    Make(d, 4, 4, kDepth565, 0);
    Make(s, 4, 4, kDepth565, 0xFFFF);
    EXPECT_FALSE(d.DrawMixMiles565(CRectangulo(10, 10, 12, 12), 128, s, CPunto(0, 0)));
    EXPECT_FALSE(d.DrawMixMiles555(CRectangulo(-5, 0, -1, 4), 128, s, CPunto(0, 0)));
}

TEST_F(LevelMix, CutAtTheLeftMovesTheSourceAndAShortSourceIsNotReadPast) {
    CPxlSurface d, s;
    Make(d, 4, 1, kDepth565, 0);
    ASSERT_TRUE(s.Create(3, 1, kDepth565, 0, kNoColorKey));
    for (int x = 0; x < 3; ++x) s.IdxFillRectEx(CRectangulo(x, 0, x + 1, 1), static_cast<uint32_t>(x + 1));
    // Level 255 copies in 5-6-5, so the source numbers 1, 2, 3 arrive unchanged and show which
    // pixel went where.
    ASSERT_TRUE(d.DrawMixMiles565(CRectangulo(-1, 0, 4, 1), 255, s, CPunto(0, 0)));
    // Source pixel 1 lands at 0; the source ends after 2 pixels.
    EXPECT_EQ(All(d), (std::vector<uint32_t>{2, 3, 0, 0}));
}
