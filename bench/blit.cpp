// Full-screen conversion and blit of an 800 x 600 picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "pxlkit/gui/MemoryDevice.h"
#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace {

constexpr int kW = 800, kH = 600;

// Describes the vector's bytes as an 800 x 600 surface. The descriptor only borrows them, so the
// vector must outlive it and must not be resized afterwards. At 16 bits the pitch is 1600 bytes
// and the buffer 960,000.
TSurfDesc Memory(std::vector<uint8_t>& mem, uint32_t depth) {
    TSurfDesc d;
    d.width = kW;
    d.height = kH;
    Depth2Desc(depth, d.pixel);
    d.pitch = kW * plat::rastrel::BytesPerPixel(depth);
    mem.resize(static_cast<size_t>(d.pitch) * kH);
    // The product is shifted before it is narrowed, so a byte holds bits 13 to 20 of it: index 0
    // gives 0 and index 1 gives 187. The picture is the same on each run.
    for (size_t i = 0; i < mem.size(); ++i) mem[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    d.pixels = mem.data();
    return d;
}

void SetRate(benchmark::State& state) {
    // The library multiplies the value by the iterations and divides by the time. One pass counts
    // 0.48 megapixels, so 100 passes in 0.05 s show as 960.
    state.counters["MP/s"] =
        benchmark::Counter(kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void Convert24To565(benchmark::State& state) {
    std::vector<uint8_t> a, b;
    TSurfDesc src = Memory(a, 24), dst = Memory(b, 16);
    for (auto _ : state) {
        plat::rastrel::Convert(dst, src, 4);
        benchmark::DoNotOptimize(b.data());
    }
    SetRate(state);
}
BENCHMARK(Convert24To565)->Unit(benchmark::kMicrosecond);

void Blit565Keyed(benchmark::State& state) {
    CMemoryDevice dev;
    TSurfDesc want;
    want.width = kW;
    want.height = kH;
    Depth2Desc(16, want.pixel);
    const TSurfHandle dst = dev.CreateSurface(&want);
    // Set after the target was created from the same descriptor, so only the source gets the key.
    want.colorKey = 0xF81F;
    const TSurfHandle src = dev.CreateSurface(&want);
    TSurfDesc d;
    dev.LockSurface(src, &d);
    // Tiles of 16 x 16 pixels, one in three along a row filled with the key: tiles 0, 3 and 6 of
    // the top row are keyed, the ones between are solid. Rows are found through the pitch the
    // device reports, which need not be 1600.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            reinterpret_cast<uint16_t*>(d.pixels + y * d.pitch)[x] = (x / 16 + y / 16) % 3 == 0 ? 0xF81F : 0x1234;
    dev.UnlockSurface(src);
    const CRectangulo all(0, 0, kW, kH);
    for (auto _ : state) benchmark::DoNotOptimize(dev.BlitSurface(dst, &all, src, &all, 0));
    SetRate(state);
}
BENCHMARK(Blit565Keyed)->Unit(benchmark::kMicrosecond);

void Blit565Opaque(benchmark::State& state) {
    CMemoryDevice dev;
    TSurfDesc want;
    want.width = kW;
    want.height = kH;
    Depth2Desc(16, want.pixel);
    const TSurfHandle dst = dev.CreateSurface(&want), src = dev.CreateSurface(&want);
    const CRectangulo all(0, 0, kW, kH);
    for (auto _ : state) benchmark::DoNotOptimize(dev.BlitSurface(dst, &all, src, &all, 0));
    SetRate(state);
}
BENCHMARK(Blit565Opaque)->Unit(benchmark::kMicrosecond);

} // namespace
