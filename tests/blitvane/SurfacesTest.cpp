/*
 * Checks the device's surfaces through its public calls: creation, locking, fills, keyed and
 * stretched copies, texture selection and palettes. A test starts the device, makes surfaces
 * through the fixture and works with the handles it gets back, where 0 means that the creation
 * failed. To look at pixels it locks a surface, takes the address and pitch from the filled
 * TSurfDesc, and moves single pixels with Put and Get. Expected values rest on new surfaces being
 * zero or on a fill made just before the copy.
 */
#include <cstring>

#include "DeviceFixture.h"

namespace {

using Surfaces = DeviceFixture;

constexpr TPixelDesc k8{8, 0, 0, 0, 0};
constexpr TPixelDesc k24{24, 0xFF0000, 0xFF00, 0xFF, 0};
constexpr TPixelDesc k32{32, 0xFF0000, 0xFF00, 0xFF, 0};

// Copies the low bytes of the value, which come first in memory on a little-endian host:
// 0x00123456 with bpp 3 is stored as 56 34 12. memcpy also allows the odd addresses that 3-byte
// pixels fall on. bpp must be 1 to 4, since more would read past the value.
void Put(uint8_t* p, int bpp, uint32_t v) { std::memcpy(p, &v, static_cast<size_t>(bpp)); }
uint32_t Get(const uint8_t* p, int bpp) {
    // Starts from zero because a small pixel fills only part of the value; the bytes above it must
    // not hold leftovers when the result is compared.
    uint32_t v = 0;
    std::memcpy(&v, p, static_cast<size_t>(bpp));
    return v;
}

TEST_F(Surfaces, ANewSurfaceReadsZeroAndUnlocksToNothing) {
    Start();
    const TSurfHandle h = Surface(33, 7, plat::kPixel565);
    ASSERT_NE(h, 0u);
    TSurfDesc desc;
    ASSERT_TRUE(device.LockSurface(h, &desc));
    ASSERT_NE(desc.pixels, nullptr);
    // 33 pixels of 2 bytes make 66, so rows are packed and not rounded up to a multiple of 4.
    EXPECT_EQ(desc.pitch, 66);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 66; ++x) EXPECT_EQ(desc.pixels[y * desc.pitch + x], 0);
    device.UnlockSurface(h);
    // Without a lock the description still gives the size, but pitch -1 and a null address stand
    // in for the memory.
    device.GetSurfaceDesc(&desc, h);
    EXPECT_EQ(desc.pitch, -1);
    EXPECT_EQ(desc.pixels, nullptr);
    EXPECT_EQ(desc.width, 33);
}

TEST_F(Surfaces, BadSizesAndUnknownFormatsFailTheCreate) {
    Start();
    EXPECT_EQ(Surface(0, 10, plat::kPixel565), 0u);
    EXPECT_EQ(Surface(10, -1, plat::kPixel565), 0u);
    // At 4 bytes a pixel this is 2^34 bytes, which would wrap to 0 in 32 bits and look like a tiny
    // surface.
    EXPECT_EQ(Surface(65536, 65536, k32), 0u);  // over a 32-bit byte count
    EXPECT_EQ(Surface(10, 10, TPixelDesc{12, 0, 0, 0, 0}), 0u);
    EXPECT_EQ(device.CreateSurface(nullptr), 0u);
}

TEST_F(Surfaces, TextureSideIndices) {
    Start();
    // An index is the side's power of two less one: 256 is 2^8 and gives 7, while 2 gives 0. The
    // uneven sizes, one wide and one tall, would show width and height being swapped.
    const struct { int w, h, wi, hi; } cases[] = {{256, 128, 7, 6}, {2, 2, 0, 0}, {4, 8, 1, 2}};
    for (const auto& c : cases) {
        TSurfDesc desc;
        desc.width = c.w;
        desc.height = c.h;
        desc.pixel = plat::kPixel565;
        const TSurfHandle h = device.CreateTexture(&desc, 3, 0);
        ASSERT_NE(h, 0u);
        EXPECT_EQ(device.RecordOf(h)->widthIndex, c.wi) << c.w;
        EXPECT_EQ(device.RecordOf(h)->heightIndex, c.hi) << c.h;
        EXPECT_TRUE(device.SetTexture(h));
        EXPECT_EQ(device.GetTexture(), h);
        // The current texture stays locked.
        TSurfDesc locked;
        device.GetSurfaceDesc(&locked, h);
        EXPECT_NE(locked.pixels, nullptr) << c.w;
    }
    // A plain surface has no indices.
    EXPECT_EQ(device.RecordOf(Surface(256, 128, plat::kPixel565))->widthIndex, 0);
}

TEST_F(Surfaces, ADestroyedOrForeignHandleIsRefused) {
    Start();
    const TSurfHandle h = Surface(4, 4, plat::kPixel565);
    device.DestroySurface(h);
    TSurfDesc desc;
    EXPECT_FALSE(device.LockSurface(h, &desc));
    EXPECT_FALSE(device.SetColorKey(h, 0));
    EXPECT_FALSE(device.FillSurfaceRect(h, nullptr, 1));
    const TSurfHandle again = Surface(4, 4, plat::kPixel565);  // same slot, new generation
    // The old handle must stay refused even though its slot is in use again; otherwise a stale
    // handle would reach the newer surface.
    EXPECT_NE(again, h);
    EXPECT_FALSE(device.LockSurface(h, &desc));
    EXPECT_TRUE(device.LockSurface(again, &desc));
    EXPECT_FALSE(device.LockSurface(0x7FFF0042u, &desc));
    device.DestroySurface(h);  // twice: nothing happens
    EXPECT_TRUE(device.LockSurface(again, &desc));
    // The screen surface belongs to the device.
    device.DestroySurface(device.GetBackBuffer());
    EXPECT_TRUE(device.LockSurface(device.GetBackBuffer(), &desc));
}

// Source pixels equal to the key leave the destination as it was; a 3-byte
// key compares 24 bits.
TEST_F(Surfaces, KeyedSoftwareCopyForEveryPixelSize) {
    Start();
    // The two larger sizes test how much of the key counts. With 3 bytes, key 0xFF00FF00 matches
    // pixel 0x00FF00 because the top byte is ignored. With 4 bytes, 0x01FF00FF differs from key
    // 0x00FF00FF in the top byte alone and must still be copied.
    const struct { TPixelDesc pixel; int bpp; uint32_t key, keyedPixel, plainPixel; } cases[] = {
        {k8, 1, 0x05, 0x05, 0x06},
        {plat::kPixel565, 2, 0xF81F, 0xF81F, 0x1234},
        {k24, 3, 0xFF00FF00u, 0x0000FF00u, 0x00123456u},
        {k32, 4, 0x00FF00FFu, 0x00FF00FFu, 0x01FF00FFu},
    };
    for (const auto& c : cases) {
        const TSurfHandle src = Surface(4, 2, c.pixel, c.key);
        const TSurfHandle dst = Surface(8, 4, c.pixel);
        TSurfDesc s, d;
        ASSERT_TRUE(device.LockSurface(src, &s));
        Put(s.pixels, c.bpp, c.keyedPixel);
        for (int x = 1; x < 4; ++x) Put(s.pixels + x * c.bpp, c.bpp, c.plainPixel);
        device.UnlockSurface(src);
        ASSERT_TRUE(device.FillSurfaceRect(dst, nullptr, 0x77777777u));
        // Right and bottom are exclusive: source columns 0 to 3 land in columns 2 to 5 of row 1.
        // Column 2 gets the keyed pixel and so keeps the fill, and column 6 is the first one past
        // the copy.
        const CRectangulo from(0, 0, 4, 1), to(2, 1, 6, 2);
        ASSERT_TRUE(device.BlitSurface(dst, &to, src, &from, 0));
        ASSERT_TRUE(device.LockSurface(dst, &d));
        // The fill is cut to the pixel's size, giving 0x77, 0x7777 or 0x777777. Four bytes are
        // handled apart because shifting a 32-bit value by 32 is undefined.
        const uint32_t fill = 0x77777777u & (c.bpp == 4 ? 0xFFFFFFFFu : (1u << (8 * c.bpp)) - 1);
        EXPECT_EQ(Get(d.pixels + d.pitch + 2 * c.bpp, c.bpp), fill) << c.bpp;
        EXPECT_EQ(Get(d.pixels + d.pitch + 3 * c.bpp, c.bpp), c.plainPixel) << c.bpp;
        EXPECT_EQ(Get(d.pixels + d.pitch + 5 * c.bpp, c.bpp), c.plainPixel) << c.bpp;
        EXPECT_EQ(Get(d.pixels + d.pitch + 6 * c.bpp, c.bpp), fill) << c.bpp;
        EXPECT_EQ(Get(d.pixels, c.bpp), fill) << c.bpp;
        device.UnlockSurface(dst);
        // Without the key every pixel arrives.
        ASSERT_TRUE(device.SetColorKey(src, kNoColorKey));
        // Column 2 still holds the fill from before, so finding the key's value there shows that
        // this second copy wrote it.
        ASSERT_TRUE(device.BlitSurface(dst, &to, src, &from, 0));
        ASSERT_TRUE(device.LockSurface(dst, &d));
        EXPECT_EQ(Get(d.pixels + d.pitch + 2 * c.bpp, c.bpp), c.keyedPixel) << c.bpp;
        device.UnlockSurface(dst);
    }
}

TEST_F(Surfaces, RectanglesOfDifferentSizesCopyNothingAndAnswerTrue) {
    Start();
    const TSurfHandle src = Surface(4, 4, plat::kPixel565);
    const TSurfHandle dst = Surface(4, 4, plat::kPixel565);
    ASSERT_TRUE(device.FillSurfaceRect(src, nullptr, 0xFFFF));
    const CRectangulo a(0, 0, 4, 4), b(0, 0, 3, 4);
    // True here does not mean that pixels moved: a 4x4 source against a 3x4 target is skipped, and
    // the target keeps its initial zeros.
    EXPECT_TRUE(device.BlitSurface(dst, &b, src, &a, 0));
    TSurfDesc d;
    ASSERT_TRUE(device.LockSurface(dst, &d));
    EXPECT_EQ(Get(d.pixels, 2), 0u);
    device.UnlockSurface(dst);
    // Rectangles outside a surface are refused, never followed.
    const CRectangulo outside(2, 2, 6, 6);
    // This rectangle is 4x4 like the source, so the refusal comes from its reaching column and row
    // 6 of a 4x4 surface, not from a difference in size.
    EXPECT_FALSE(device.BlitSurface(dst, &outside, src, &a, 0));
}

TEST_F(Surfaces, StretchDoublesAndKeepsTheKey) {
    Start();
    const TSurfHandle src = Surface(2, 1, plat::kPixel565, 0x0001);
    const TSurfHandle dst = Surface(4, 2, plat::kPixel565);
    TSurfDesc s, d;
    ASSERT_TRUE(device.LockSurface(src, &s));
    Put(s.pixels, 2, 0x0001);
    Put(s.pixels + 2, 2, 0xABCD);
    device.UnlockSurface(src);
    ASSERT_TRUE(device.FillSurfaceRect(dst, nullptr, 0x5555));
    // Null rectangles take the whole surfaces, so each source pixel covers a 2x2 block. The keyed
    // one leaves its block at 0x5555.
    ASSERT_TRUE(device.StretchSurface(dst, nullptr, src, nullptr, 0));
    ASSERT_TRUE(device.LockSurface(dst, &d));
    const uint32_t want[4] = {0x5555, 0x5555, 0xABCD, 0xABCD};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Get(d.pixels + y * d.pitch + x * 2, 2), want[x]);
}

TEST_F(Surfaces, UpdatePaletteChangesOnlyItsRange) {
    Start();
    const TSurfHandle h = Surface(4, 4, k8);
    TRGBA first[256], second[256];
    for (int i = 0; i < 256; ++i) {
        first[i] = TRGBA{static_cast<uint8_t>(i), 1, 2, 0};
        second[i] = TRGBA{9, 9, 9, 0};
    }
    device.SetSurfacePalette(h, first);
    TSurfDesc desc;
    device.GetSurfaceDesc(&desc, h);
    ASSERT_NE(desc.palette, nullptr);
    // The record's entries change; only 10-14 reach the shown palette.
    std::memcpy(desc.palette, second, sizeof second);
    // Writing through desc.palette alone does not alter the shown palette; this call carries over
    // 5 entries from index 10.
    device.SetPaletteEntries(h, 10, 5);
    const tagPALETTEENTRY* shown = device.RecordOf(h)->palette.get();
    ASSERT_NE(shown, nullptr);
    for (int i = 0; i < 256; ++i) {
        // The end is exclusive, so 14 is the last changed entry. Entry 9 has red 9 in both
        // palettes, and there only blue, 2 against 9, tells them apart.
        const bool inRange = i >= 10 && i < 15;
        EXPECT_EQ(shown[i].peRed, inRange ? 9 : i) << i;
        EXPECT_EQ(shown[i].peBlue, inRange ? 9 : 2) << i;
        EXPECT_EQ(shown[i].peFlags, 0) << i;
    }
    device.SetPaletteEntries(h, 250, 100);  // cut at 256
}

} // namespace
