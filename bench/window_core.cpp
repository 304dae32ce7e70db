// A modal pass with nothing to do, and a full repaint and presentation of an
// 800 x 600 dialog of 50 windows, on the memory device.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Time.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

struct Screen {
    Screen() {
        plat::UseVirtualClock(1000);
        gDeviceActual = &device;
        device.Init(false, 2, 0, nullptr);
        device.SetModeByIndex(1);  // 800 x 600, 5-6-5
        PxlSetDepth(kDepth565);
        CPxlWindow::screenBack.CreateBackBuffer();
        CPxlWindow::screen.CreateBackBuffer();
        CPxlWindow::paused = false;
        CPxlWindow::EnableOpenModes(false);
        main = std::make_unique<CPxlMainWindow>();
        main->Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0x4004, 0, CColor(0u), CColor(0u));
        main->buffer = &CPxlWindow::screenBack;
        dialog.Create(main.get(), CRectangulo(0, 0, 800, 600), "", kWsFramed, 0, CColor(0u), CColor(0x808080u));
        for (int i = 0; i < 50; ++i) {
            auto w = std::make_unique<CPxlWindow>();
            const int x = 20 + (i % 10) * 75, y = 60 + (i / 10) * 100;
            w->Create(&dialog, CRectangulo(x, y, x + 70, y + 90), "", i % 3 ? 0 : kWsBorder, 100 + i, CColor(0u),
                      CColor(0x204060u + i));
            windows.push_back(std::move(w));
        }
        main->DoUpdate();
    }
    ~Screen() {
        windows.clear();
        dialog.Close();
        main.reset();
        CPxlWindow::screenBack.Destroy();
        CPxlWindow::screen.Destroy();
        device.Release();
        gDeviceActual = nullptr;
        plat::UseRealClock();
    }
    CMemoryDevice device;
    std::unique_ptr<CPxlMainWindow> main;
    CPxlDialog dialog;
    std::vector<std::unique_ptr<CPxlWindow>> windows;
};

void IdleModalPass(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.dialog.RunModal(1);
        s.device.presented.clear();
    }
}
BENCHMARK(IdleModalPass)->Unit(benchmark::kMicrosecond);

void FullDialogRepaint(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.dialog.Invalidate(false);
        s.main->DoUpdate();
        s.device.presented.clear();
    }
}
BENCHMARK(FullDialogRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
