// A modal pass with nothing to do, and a full repaint and presentation of an
// 800 x 600 dialog of 50 windows, on the memory device; the point search and
// a mouse move over a dialog of 200 buttons, and the first paint of a dialog
// of 30 picture buttons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Time.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"

namespace {

// The memory device and a main window, as the game's start leaves them.
struct Display {
    Display() {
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
    }
    ~Display() {
        main.reset();
        CPxlWindow::screenBack.Destroy();
        CPxlWindow::screen.Destroy();
        device.Release();
        gDeviceActual = nullptr;
        plat::UseRealClock();
    }
    CMemoryDevice device;
    std::unique_ptr<CPxlMainWindow> main;
};

// A dialog over the whole screen holding a grid of windows of type W.
template <class W>
struct Screen : Display {
    explicit Screen(int count, int columns = 10) {
        dialog.Create(main.get(), CRectangulo(0, 0, 800, 600), "", kWsFramed, 0, CColor(0u), CColor(0x808080u));
        const int w = 750 / columns, h = 500 / ((count + columns - 1) / columns);
        for (int i = 0; i < count; ++i) {
            auto win = std::make_unique<W>();
            const int x = 20 + (i % columns) * w, y = 60 + (i / columns) * h;
            win->Create(&dialog, CRectangulo(x, y, x + w - 5, y + h - 10), "", i % 3 ? 0u : static_cast<uint32_t>(kWsBorder), 100 + i,
                        CColor(0u), CColor(0x204060u + i));
            windows.push_back(std::move(win));
        }
        main->DoUpdate();
    }
    ~Screen() {
        windows.clear();
        dialog.Close();
    }
    CPxlDialog dialog;
    std::vector<std::unique_ptr<W>> windows;
};

void IdleModalPass(benchmark::State& state) {
    Screen<CPxlWindow> s(50);
    for (auto _ : state) {
        s.dialog.RunModal(1);
        s.device.presented.clear();
    }
}
BENCHMARK(IdleModalPass)->Unit(benchmark::kMicrosecond);

void FullDialogRepaint(benchmark::State& state) {
    Screen<CPxlWindow> s(50);
    for (auto _ : state) {
        s.dialog.Invalidate(false);
        s.main->DoUpdate();
        s.device.presented.clear();
    }
}
BENCHMARK(FullDialogRepaint)->Unit(benchmark::kMicrosecond);

// The search from the main window without the last hit to start from.
void PointSearch200(benchmark::State& state) {
    Screen<CPxlButtonControl> s(200, 20);
    const CPunto at = CPunto(s.windows.front()->rect.left + 3, s.windows.front()->rect.top + 3);
    for (auto _ : state) {
        CPxlWindow::lastPointWindow = nullptr;
        CPunto p = at;
        benchmark::DoNotOptimize(s.main->MousePointWindow(p));
    }
}
BENCHMARK(PointSearch200)->Unit(benchmark::kNanosecond);

// The pointer going back and forth between two buttons: the search, mouse-out
// and mouse-in with their notifications and repaint requests.
void MouseMove200(benchmark::State& state) {
    Screen<CPxlButtonControl> s(200, 20);
    CPunto points[2];
    for (int i = 0; i < 2; ++i) {
        const CPxlWindow& w = *s.windows[static_cast<size_t>(i * 37)];
        points[i] = CPunto(w.rect.left + 3, w.rect.top + 3);
    }
    int i = 0;
    for (auto _ : state) {
        CPunto p = points[i ^= 1];
        if (CPxlWindow* w = s.main->MousePointWindow(p)) w->Pxl_OnMouseMove(p, 0);
    }
    CPxlWindow::mouseWindow = nullptr;
    CPxlWindow::lastPointWindow = nullptr;
}
BENCHMARK(MouseMove200)->Unit(benchmark::kNanosecond);

// Creating 30 buttons whose pictures are named by file and painting them the
// first time, which loads every picture.
void FirstPaint30PictureButtons(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_window_core";
    std::filesystem::create_directories(dir / "dat");
    std::filesystem::current_path(dir);
    world::pic::WriteFile("dat/boton.bmp", world::pic::Bmp(96, 32, 24, std::vector<uint32_t>(96 * 32, 0x3070B0)));
    CPxlFile::InitFiles();
    {
        Display d;
        for (auto _ : state) {
            CPxlDialog dialog;
            dialog.Create(d.main.get(), CRectangulo(0, 0, 800, 600), "", kWsFramed, 0, CColor(0u), CColor(0x808080u));
            std::vector<std::unique_ptr<CPxlButtonControl>> buttons;
            for (int i = 0; i < 30; ++i) {
                auto b = std::make_unique<CPxlButtonControl>();
                const int x = 20 + (i % 6) * 125, y = 60 + (i / 6) * 100;
                b->Create(&dialog, CRectangulo(x, y, x + 110, y + 40), "Button", 0x80000, 100 + i, CColor(0u),
                          CColor(0xC0C0C0u));
                b->SetImage("dat\\boton.bmp", 0, 0, 50, 0);
                buttons.push_back(std::move(b));
            }
            d.main->DoUpdate();
            d.device.presented.clear();
            buttons.clear();
            dialog.Close();
        }
    }
    CPxlFile::EndFiles();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}
BENCHMARK(FirstPaint30PictureButtons)->Unit(benchmark::kMillisecond);

} // namespace
