// A rain step of 10,000 particles: one lock of the device vertex buffer, one
// pass over the particles and one unlock, on the device plug-in headless.
#include <benchmark/benchmark.h>

#include "bench/Device3DRig.h"
#include "platform/Random.h"
#include "pxlkit/engine3d/Particles.h"

namespace {

constexpr unsigned long kParticles = 10000;

struct Weather3dRig : Device3DRig {
    CPxl3DSistemaParticulas rain;

    Weather3dRig() : Device3DRig("bench_weather3d") {
        if (!device) return;
        plat::SRand(1);
        const C3DBox region(-50, -50, 20, 50, 50, 30);
        if (!rain.Create(kParticles, region, 8.0f, 9.8f, 0xC0C0FF, 0.3f, 0.4f, false, 0.0f, 0.0f)) device = nullptr;
    }
    ~Weather3dRig() { rain.Destroy(); }
};

void BM_RainStep10000Particles(benchmark::State& state) {
    Weather3dRig rig;
    if (!rig.device) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(rig.rain.Paso(16));
    state.counters["particles/s"] =
        benchmark::Counter(double(state.iterations()) * double(kParticles), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RainStep10000Particles)->Unit(benchmark::kMicrosecond);

} // namespace
