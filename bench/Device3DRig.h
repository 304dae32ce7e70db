#pragma once
#include <filesystem>

#include "platform/headless/Headless.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

// A fresh temporary folder as the working folder, and the device plug-in
// loaded for 3D on a headless 640 x 480 5-6-5 window as the device that
// draws (null when it does not load). Benchmarks derive from it and set up
// their 3D data in their own constructor.
class Device3DRig {
public:
    explicit Device3DRig(const char* folder) : dir(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        CPxlFile::InitFiles();
        PxlSetDepth(16);
        window.present = &target;
        CPxl_API::hostWindow = &window;
        if (!api.Load("blitvane.dll", true)) return;
        device = api.GetDevice(0);
        device->SetModeByIndex(0);
        gDeviceActual = device;
    }
    ~Device3DRig() {
        pxlTextureList.RemoveAll();
        gDeviceActual = nullptr;
        api.Destroy();
        CPxl_API::hostWindow = nullptr;
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    Device3DRig(const Device3DRig&) = delete;
    Device3DRig& operator=(const Device3DRig&) = delete;

    CDevice* device = nullptr;

private:
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path dir;
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    CPxl_API api;
};
