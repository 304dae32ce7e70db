// The plug-in's device on a memory present target: a full 800 x 600 5-6-5
// present, a 100 x 20 BlitRect and an 800 x 600 keyed software blit.
#include <benchmark/benchmark.h>

#include <cstring>

#include "blitvane/SoftDevice.h"
#include "platform/DisplayModes.h"
#include "platform/headless/Headless.h"

namespace {

struct Rig {
    blitvane::DriverTable table = blitvane::MakeDriverTable(true);
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    CMmxSoftDevice device{&table, 0};
    Rig() {
        window.present = &target;
        device.Init(false, 2, 0, &window);
        TModeInfo mode;
        mode.pixel = plat::kPixel565;
        mode.width = 800;
        mode.height = 600;
        device.SetMode(&mode);
    }
};

void BM_DevicePresentFull(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.device.Present());
        rig.target.presented.clear();
    }
}

void BM_DeviceBlitRect100x20(benchmark::State& state) {
    Rig rig;
    const CRectangulo part(350, 290, 450, 310);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.device.BlitRect(&part));
        rig.target.presented.clear();
    }
}

void BM_DeviceKeyedBlit800x600(benchmark::State& state) {
    Rig rig;
    TSurfDesc desc;
    desc.width = 800;
    desc.height = 600;
    desc.pixel = plat::kPixel565;
    desc.colorKey = 0xF81F;
    const TSurfHandle src = rig.device.CreateSurface(&desc);
    TSurfDesc locked;
    rig.device.LockSurface(src, &locked);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint16_t p = (x / 8 + y / 8) % 2 ? 0xF81F : static_cast<uint16_t>(x * 37 + y);
            std::memcpy(locked.pixels + y * locked.pitch + x * 2, &p, 2);
        }
    rig.device.UnlockSurface(src);
    const CRectangulo all(0, 0, 800, 600);
    for (auto _ : state) benchmark::DoNotOptimize(rig.device.BlitSurface(rig.device.GetBackBuffer(), &all, src, &all, 0));
}

BENCHMARK(BM_DevicePresentFull);
BENCHMARK(BM_DeviceBlitRect100x20);
BENCHMARK(BM_DeviceKeyedBlit800x600);

} // namespace
