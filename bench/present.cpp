// Presenting the back buffer on the SDL target: a whole 800 x 600 picture and
// a 100 x 20 dirty rectangle. Needs an X display (run it under Xvfb).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/DisplayModes.h"
#include "platform/HostWindow.h"
#include "platform/Process.h"

namespace {

struct Sink : plat::EventSink {
    void OnCreate(HWND) override {}
    void OnEvent(const plat::Event&) override {}
};

// Window and target are made on the first call and kept in statics, so both benchmarks share them.
// A failed set-up is kept too, as null, and later calls do not try again.
plat::PresentTarget* Target() {
    static Sink sink;
    static plat::PresentTarget* target = [] () -> plat::PresentTarget* {
        if (!std::getenv("DISPLAY") || !plat::UseSdlBackend()) return nullptr;
        HWND w = plat::CreateHostWindow(plat::RECT{0, 0, 800, 600}, "present bench", &sink);
        plat::PresentTarget* t = plat::PresentTargetOf(w);
        return t && t->Configure(800, 600, plat::kPixel565, false) ? t : nullptr;
    }();
    return target;
}

void Run(benchmark::State& state, const plat::RECT* dirty) {
    plat::PresentTarget* target = Target();
    if (!target) {
        state.SkipWithError("no X display: run under Xvfb");
        return;
    }
    std::vector<uint16_t> frame(800 * 600, 0x7BEF);
    uint16_t shade = 0;
    for (auto _ : state) {
        // Row 300, column 400 is index 240400. The new value makes each frame differ from the one
        // before; shade wraps to 0 after 65535.
        frame[300 * 800 + 400] = ++shade;   // inside both rectangles
        // The pitch is in bytes: 800 pixels of 2 bytes make 1600.
        benchmark::DoNotOptimize(target->Present(frame.data(), 1600, dirty));
        // Draining the queue is inside the timed loop, so its cost counts with each present.
        while (plat::PumpEvent()) {
            plat::Event e;
            if (!plat::PeekEvent(e)) break;
        }
    }
}

void BM_PresentFull(benchmark::State& state) { Run(state, nullptr); }
void BM_PresentPartial(benchmark::State& state) {
    const plat::RECT dirty{350, 290, 450, 310};
    Run(state, &dirty);
}

BENCHMARK(BM_PresentFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentPartial)->Unit(benchmark::kMicrosecond);

} // namespace
