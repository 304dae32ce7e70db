#include <gtest/gtest.h>

#include <cstring>

#include "pxlkit/gui/MemoryDevice.h"
#include "platform/rastrel/PixelRows.h"

namespace {


TSurfDesc Desc(int w, int h, uint32_t depth, uint32_t key = kNoColorKey) {
    TSurfDesc d;
    d.width = w;
    d.height = h;
    Depth2Desc(depth, d.pixel);
    d.colorKey = key;
    return d;
}

uint32_t Pixel(CMemoryDevice& dev, TSurfHandle h, int x, int y) {
    TSurfDesc d;
    dev.LockSurface(h, &d);
    const int bpp = plat::rastrel::BytesPerPixel(Desc2Depth(d.pixel));
    const uint32_t v = plat::rastrel::ReadPixel(d.pixels + y * d.pitch + x * bpp, bpp);
    dev.UnlockSurface(h);
    return v;
}

TEST(MemoryDevice, LockFillsPitchAndPixelsAndUnlockClearsThem) {
    CMemoryDevice dev;
    const TSurfDesc want = Desc(5, 3, 16);
    const TSurfHandle h = dev.CreateSurface(&want);
    ASSERT_NE(h, 0u);
    TSurfDesc d;
    ASSERT_TRUE(dev.LockSurface(h, &d));
    EXPECT_NE(d.pixels, nullptr);
    EXPECT_GE(d.pitch, 10);
    dev.UnlockSurface(h);
    dev.GetSurfaceDesc(&d, h);
    EXPECT_EQ(d.pitch, -1);
    EXPECT_EQ(d.pixels, nullptr);
    EXPECT_EQ(d.width, 5);
    // A handle without a surface behind it locks and leaves the description.
    TSurfDesc untouched = Desc(9, 9, 24);
    EXPECT_TRUE(dev.LockSurface(77, &untouched));
    EXPECT_EQ(untouched.width, 9);
    const TSurfDesc bad = Desc(0, 4, 16);
    EXPECT_EQ(dev.CreateSurface(&bad), 0u);
}

TEST(MemoryDevice, KeyedBlitLeavesKeyPixelsAndConvertsAcrossFormats) {
    CMemoryDevice dev;
    const TSurfDesc sd = Desc(2, 1, 16, 0xF81F), dd16 = Desc(3, 2, 16), dd32 = Desc(3, 2, 32);
    const TSurfHandle src = dev.CreateSurface(&sd), d16 = dev.CreateSurface(&dd16), d32 = dev.CreateSurface(&dd32);
    const CRectangulo all(0, 0, 3, 2);
    dev.FillSurfaceRect(d16, &all, 0x1111);
    dev.FillSurfaceRect(d32, &all, 0x00222222);
    TSurfDesc d;
    dev.LockSurface(src, &d);
    const uint16_t px[2] = {0xF81F, 0x07E0};
    std::memcpy(d.pixels, px, 4);
    dev.UnlockSurface(src);
    const CRectangulo from(0, 0, 2, 1), to(1, 1, 3, 2);
    ASSERT_TRUE(dev.BlitSurface(d16, &to, src, &from, 0));
    ASSERT_TRUE(dev.BlitSurface(d32, &to, src, &from, 0));
    EXPECT_EQ(Pixel(dev, d16, 1, 1), 0x1111u);
    EXPECT_EQ(Pixel(dev, d16, 2, 1), 0x07E0u);
    EXPECT_EQ(Pixel(dev, d32, 1, 1), 0x00222222u);
    EXPECT_EQ(Pixel(dev, d32, 2, 1), 0x0000FF00u);
    // A rectangle reaching outside the surfaces is cut, not followed.
    const CRectangulo wide(-5, -5, 50, 50);
    EXPECT_TRUE(dev.BlitSurface(d16, &wide, src, &wide, 0));
}

TEST(MemoryDevice, StretchHonoursTheKey) {
    CMemoryDevice dev;
    const TSurfDesc sd = Desc(2, 1, 32, 0x00FF00FF), dd = Desc(4, 2, 32);
    const TSurfHandle src = dev.CreateSurface(&sd), dst = dev.CreateSurface(&dd);
    TSurfDesc d;
    dev.LockSurface(src, &d);
    const uint32_t px[2] = {0x00FF00FF, 0x00123456};
    std::memcpy(d.pixels, px, 8);
    dev.UnlockSurface(src);
    const CRectangulo from(0, 0, 2, 1), to(0, 0, 4, 2);
    ASSERT_TRUE(dev.StretchSurface(dst, &to, src, &from, 0));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(Pixel(dev, dst, 0, y), 0u);
        EXPECT_EQ(Pixel(dev, dst, 1, y), 0u);
        EXPECT_EQ(Pixel(dev, dst, 2, y), 0x00123456u);
        EXPECT_EQ(Pixel(dev, dst, 3, y), 0x00123456u);
    }
    EXPECT_EQ(dev.LiveSurfaces(), 2);
}

TEST(MemoryDevice, PresentCopiesTheBackBufferAndLogsRectangles) {
    CMemoryDevice dev;
    ASSERT_TRUE(dev.Init(false, 2, 0, nullptr));
    ASSERT_TRUE(dev.SetModeByIndex(0));
    const TSurfHandle back = dev.GetBackBuffer();
    ASSERT_NE(back, 0u);
    const CRectangulo r(10, 10, 20, 12);
    dev.FillSurfaceRect(back, &r, 0xFFFF);
    ASSERT_TRUE(dev.BlitRect(&r));
    const auto& front = dev.FrontBuffer();
    const int pitch = dev.FrontDesc().pitch;
    EXPECT_EQ(front[10 * pitch + 20], 0xFF);
    EXPECT_EQ(front[10 * pitch + 40], 0x00);  // x = 20 is outside
    ASSERT_TRUE(dev.Present());
    ASSERT_EQ(dev.presented.size(), 2u);
    EXPECT_EQ(dev.presented[0], r);
    EXPECT_EQ(dev.presented[1], CRectangulo(0, 0, 640, 480));
    EXPECT_EQ(dev.SetFlatColor(0xFFFFFFFF), 0xFFFFu);
    dev.Release();
    EXPECT_FALSE(dev.Present());
}

TEST(MemoryDevice, FeaturelessAnswersTheLibraryReliesOn) {
    CMemoryDevice dev;
    EXPECT_TRUE(dev.DrawIndexedPrimitive(4, 0, nullptr, 0, -1, -1, 0));
    EXPECT_FALSE(dev.DrawPrimitive(4, 282, nullptr, 0, nullptr, 0, 32));
    EXPECT_FALSE(dev.SetZBuffer(true));
    EXPECT_TRUE(dev.ClearZBuffer());
    EXPECT_FALSE(dev.CanSetGamma());
    EXPECT_FALSE(dev.FillMipmapLevels(1));
    EXPECT_TRUE(dev.CanTextureFiltering(0));
    EXPECT_FALSE(dev.CanTextureFiltering(1));
    EXPECT_TRUE(dev.SetTranslucency(true));
    EXPECT_FALSE(dev.GetTranslucency());
    EXPECT_EQ(dev.GetModes3D().count, 0);
    TRangeDefaults r;
    r.nearLimit = 0;
    EXPECT_EQ(dev.GetRangeDefaults(&r)->farLimit, 100.0f);
    EXPECT_EQ(dev.GetRangeDefaults(&r)->nearLimit, 1.0f);
}

} // namespace
