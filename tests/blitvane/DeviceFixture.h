#pragma once
#include <gtest/gtest.h>

#include "blitvane/DriverTable.h"
#include "blitvane/SoftDevice.h"
#include "platform/DisplayModes.h"
#include "platform/headless/Headless.h"

// A device of the plug-in on a memory present target, as the library starts
// it: Init with two buffers in a window, then the first mode.
struct DeviceFixture : testing::Test {
    blitvane::DriverTable table = blitvane::MakeDriverTable(true);
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    CMmxSoftDevice device{&table, 0};

    DeviceFixture() { window.present = &target; }

    static TModeInfo Mode(int width, int height, const TPixelDesc& pixel) {
        TModeInfo mode;
        mode.pixel = pixel;
        mode.width = width;
        mode.height = height;
        return mode;
    }
    void Start(int buffers = 2, const TModeInfo& mode = Mode(800, 600, plat::kPixel565)) {
        ASSERT_TRUE(device.Init(false, buffers, 0, &window));
        ASSERT_TRUE(device.SetMode(&mode));
    }
    TSurfHandle Surface(int width, int height, const TPixelDesc& pixel, uint32_t key = kNoColorKey) {
        TSurfDesc desc;
        desc.width = width;
        desc.height = height;
        desc.pixel = pixel;
        desc.colorKey = key;
        return device.CreateSurface(&desc);
    }
};
