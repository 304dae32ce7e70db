#pragma once
// The device plug-in built beside the fuzz targets, loaded once for 3D on a
// headless window, as the device the 3D engine draws with.
#include "platform/headless/Headless.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

inline CDevice* FuzzDevice3D() {
    static CDevice* device = [] {
        static plat::headless::MemoryPresentTarget target;
        static HWND__ window;
        static CPxl_API api;
        CPxlFile::InitFiles();
        PxlSetDepth(16);
        window.present = &target;
        CPxl_API::hostWindow = &window;
        CDevice* d = api.Load("blitvane.dll", true) ? api.GetDevice(0) : nullptr;
        if (d) d->SetModeByIndex(0);
        return d;
    }();
    gDeviceActual = device;
    return device;
}
