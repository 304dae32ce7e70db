#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"

// Surfaces on a memory device, read back pixel by pixel.
class DrawFixture : public testing::Test {
protected:
    void SetUp() override { gDeviceActual = &device; }
    void TearDown() override { gDeviceActual = nullptr; }

    // A surface of the depth filled with one raw pixel value.
    static void Make(CPxlSurface& s, int w, int h, uint32_t depth, uint32_t fill = 0) {
        ASSERT_TRUE(s.Create(w, h, depth, 0, kNoColorKey));
        ASSERT_TRUE(s.IdxFillRectEx(CRectangulo(0, 0, w, h), fill));
    }
    // An 8-bit surface holding the bytes row by row.
    static void MakeBytes(CPxlSurface& s, int w, int h, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(s.Create(w, h, kDepth8, 0, kNoColorKey));
        ASSERT_TRUE(s.Lock());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.Bytes()[y * s.ScanWidth() + x] = bytes[static_cast<size_t>(y) * w + x];
        s.Unlock();
    }
    static uint32_t At(CPxlSurface& s, int x, int y) {
        const CPunto keep = s.Offs();
        s.SetOffs(CPunto(0, 0));
        const uint32_t v = s.GetPixel(x, y);
        s.SetOffs(keep);
        return v;
    }
    // Every pixel, row by row.
    static std::vector<uint32_t> All(CPxlSurface& s) {
        std::vector<uint32_t> out;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) out.push_back(At(s, x, y));
        return out;
    }
    // The positions whose pixel differs from `background`, as y * width + x.
    static std::vector<int> Changed(CPxlSurface& s, uint32_t background) {
        std::vector<int> out;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (At(s, x, y) != background) out.push_back(y * s.Width() + x);
        return out;
    }

    CMemoryDevice device;
};
