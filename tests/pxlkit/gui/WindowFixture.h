#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/Time.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/core/CpuId.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"
#include "platform/SharedLibrary.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

// A window of class W whose timers run a test's action.
template <class W>
class OnTimer : public W {
public:
    void PxlEvTimer(uint32_t, long) override {
        if (action) action();
    }
    std::function<void()> action;
};

// A plug-in whose one device is the fixture's: the main window's API in use.
namespace fixtureplugin {
inline CDevice* device = nullptr;
inline CDevice* Create(int) { return device; }
inline int Count() { return 1; }
inline void Destroy(CDevice** d) { *d = nullptr; }  // the fixture owns it
inline const char* Describe(int) { return "memory"; }
inline constexpr const char* kName = "fixturevane.dll";
inline void Register(CDevice& d) {
    device = &d;
    plat::RegisterInProcessLibrary(kName, {{"CrearDevice", reinterpret_cast<void*>(&Create)},
                                           {"NumeroDispositivos", reinterpret_cast<void*>(&Count)},
                                           {"DestruirDevice", reinterpret_cast<void*>(&Destroy)},
                                           {"DescripcionDispositivo", reinterpret_cast<void*>(&Describe)}});
}
} // namespace fixtureplugin

// A kind-0 root window over an 800 x 600 32-bit memory device, composing into
// the back buffer, on a virtual clock; opening effects off.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        savedCpu = cpuID;
        savedDepth = PxlGetDepth();
        plat::UseVirtualClock(1000);
        fixtureplugin::Register(device);
        ASSERT_TRUE(api.Load(fixtureplugin::kName, false));
        CPxlMainWindow::m_pApiActual = &api;
        gDeviceActual = &device;
        ASSERT_TRUE(device.SetModeByIndex(2));  // 800 x 600, 32 bits
        PxlSetDepth(kDepth32);
        PxlSetWidth(800);
        PxlSetHeight(600);
        ASSERT_TRUE(CPxlWindow::screenBack.CreateBackBuffer());
        ASSERT_TRUE(CPxlWindow::screen.CreateBackBuffer());
        CPxlWindow::paused = false;
        CPxlWindow::EnableOpenModes(false);
        main = new CPxlMainWindow;
        main->Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0x4004, 0, CColor(0u), CColor(0u));
        main->buffer = &CPxlWindow::screenBack;
    }
    void TearDown() override {
        delete main;
        CPxlWindow::ClearTimers();
        CPxlWindow::screenBack.Destroy();
        CPxlWindow::screen.Destroy();
        delete CPxlWindow::openingBuffer;
        CPxlWindow::openingBuffer = nullptr;
        CPxlWindow::openingWindow = nullptr;
        CPxlWindow::modalWindow = nullptr;
        CPxlWindow::focusWindow = nullptr;
        CPxlWindow::mouseWindow = nullptr;
        CPxlWindow::lastPointWindow = nullptr;
        CPxlWindow::paused = true;
        CPxlWindow::EnableOpenModes(true);
        api.Destroy();
        CPxlMainWindow::m_pApiActual = nullptr;
        plat::UnregisterInProcessLibrary(fixtureplugin::kName);
        device.Release();
        gDeviceActual = nullptr;
        PxlSetDepth(savedDepth);
        plat::UseRealClock();
        cpuID = savedCpu;
    }

    // Composes and presents what is pending, as a modal pass does.
    void Update() {
        device.presented.clear();
        main->DoUpdate();
    }
    uint32_t Back(int x, int y) { return CPxlWindow::screenBack.GetPixel(x, y) & 0xFFFFFF; }
    uint32_t Front(int x, int y) {
        const auto& f = device.FrontBuffer();
        const size_t at = static_cast<size_t>(y) * device.FrontDesc().pitch + static_cast<size_t>(x) * 4;
        return (f[at] | f[at + 1] << 8 | f[at + 2] << 16);
    }
    static void SetFamily(uint32_t family) {
        cpuID.Identify(true, [family](uint32_t leaf) {
            return leaf == 1 ? plat::CpuidRegs{family << 8, 0, 0, 0} : plat::CpuidRegs{1, 0, 0, 0};
        });
    }

    CMemoryDevice device;
    CPxl_API api;
    CPxlMainWindow* main = nullptr;
    CCPUID savedCpu;
    uint32_t savedDepth = 0;
};
