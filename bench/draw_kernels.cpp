/*
 * Times single drawing calls on full-screen surfaces in memory, with no window or running program
 * around them. Most benchmarks build a Scene, which installs a memory device and prepares the
 * surfaces before timing starts; the depth-buffer one sets up its own device and 8-bit target.
 * Each loop then repeats one call on the same surfaces, and the work done is reported after it.
 * The current device is a global, so a benchmark installs its own at the start and clears the
 * pointer at the end.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"
#include "tests/support/TestFont.h"

// The hot drawing kernels at 800 x 600 on 5-6-5 surfaces of the memory
// device; items are pixels, so items per second read as pixels per second.
namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600;
const CRectangulo kAll(0, 0, kScreenWidth, kScreenHeight);

// The device is declared first so that it outlives the surfaces, as members are destroyed in
// reverse order.
struct Scene {
    CMemoryDevice device;
    CPxlSurface target, source, mask;
    Scene() {
        // Comes before the Create calls, which are not told which device to use.
        gDeviceActual = &device;
        target.Create(kScreenWidth, kScreenHeight, kDepth565, 0, kNoColorKey);
        // The key is full red and blue without green, the same colour as the CColor(255, 0, 255)
        // filled in below.
        source.Create(kScreenWidth, kScreenHeight, kDepth565, 0, 0x00FF00FF);
        mask.Create(kScreenWidth, kScreenHeight, kDepth8, 0, kNoColorKey);
        source.FillRect(CColor(40, 90, 200));
        // Covers rows 0 to 199, so a keyed draw meets 160,000 key pixels and 320,000 solid ones.
        source.FillRect(CRectangulo(0, 0, kScreenWidth, kScreenHeight / 3), CColor(255, 0, 255));  // a third is the key
        mask.Lock();
        // A diagonal ramp that wraps at 256, so all mask levels occur: x = 200, y = 100 stores 300
        // - 256 = 44. Rows are stepped by ScanWidth, which need not equal the width.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) mask.Bytes()[y * mask.ScanWidth() + x] = static_cast<uint8_t>(x + y);
        mask.Unlock();
    }
    // The global must not keep pointing at a device that ends with this object.
    ~Scene() { gDeviceActual = nullptr; }
};

void Pixels(benchmark::State& state, int64_t perRun) { state.SetItemsProcessed(state.iterations() * perRun); }

} // namespace

static void BM_Fill(benchmark::State& state) {
    Scene s;
    for (auto _ : state) benchmark::DoNotOptimize(s.target.FillRect(kAll, CColor(10, 20, 30)));
    Pixels(state, int64_t{kScreenWidth} * kScreenHeight);
}
BENCHMARK(BM_Fill);

static void BM_KeyedBlit(benchmark::State& state) {
    Scene s;
    // Key pixels count in the rate too, since the whole rectangle is reported.
    for (auto _ : state) benchmark::DoNotOptimize(s.target.DrawBitmap(kAll, s.source, CPunto(0, 0)));
    Pixels(state, int64_t{kScreenWidth} * kScreenHeight);
}
BENCHMARK(BM_KeyedBlit);

static void BM_LevelMix565(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.target.DrawMixMiles565(kAll, 128, s.source, CPunto(0, 0)));
        // Both surfaces are unlocked after every mix so that the next one starts from the same
        // state; the unlocking is part of the measured time.
        s.target.Unlock();
        s.source.Unlock();
    }
    Pixels(state, int64_t{kScreenWidth} * kScreenHeight);
}
BENCHMARK(BM_LevelMix565);

static void BM_MaskDraw565(benchmark::State& state) {
    Scene s;
    for (auto _ : state) benchmark::DoNotOptimize(s.target.DrawMaskEx(kAll, s.mask, CPunto(0, 0), CColor(255, 255, 255)));
    Pixels(state, int64_t{kScreenWidth} * kScreenHeight);
}
BENCHMARK(BM_MaskDraw565);

// Takes the same rectangle, level and source as BM_LevelMix565, so the two rates can be compared.
static void BM_LibraryMix(benchmark::State& state) {
    Scene s;
    for (auto _ : state) benchmark::DoNotOptimize(s.target.DrawMix(kAll, 128, s.source, CPunto(0, 0)));
    Pixels(state, int64_t{kScreenWidth} * kScreenHeight);
}
BENCHMARK(BM_LibraryMix);

// 1,000 characters in 20 lines of 50 over the whole surface.
static void BM_Text1000(benchmark::State& state) {
    Scene s;
    CPxlFontInfo font("BENCH");
    testfont::Make(font);
    // Holds 1,019 characters, all line breaks at first. The loop overwrites 50 of every 51,
    // leaving breaks at 50, 101 and so on, and none after the last line.
    std::string text(20 * 51 - 1, '\n');
    for (int line = 0; line < 20; ++line)
        for (int i = 0; i < 50; ++i) text[line * 51 + i] = "ABCDERTWX "[i % 10];
    // Leaves out the 19 line breaks.
    const int chars = 1000;
    for (auto _ : state) s.target.Text(&font, text.c_str(), kAll, CColor(255, 255, 255), 256, 0, 0x120, 0, 0, 0);
    state.SetItemsProcessed(state.iterations() * chars);
    // The value is the text's box area for one iteration; this counter kind multiplies it by the
    // iterations and divides by the time.
    state.counters["work_pixels_per_s"] = benchmark::Counter(
        static_cast<double>(font.TextWidth(text.c_str()) + 2) * font.TextHeight(text.c_str()),
        benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Text1000);

// A textured quad over the whole 800 x 600 8-bit target against its depth
// buffer: the texture stretched across it, every pixel passing the test.
static void BM_TextureZBuffer(benchmark::State& state) {
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlSurface target;
    target.Create(kScreenWidth, kScreenHeight, kDepth8, 0, kNoColorKey);
    target.Lock();
    // One 16-bit depth for each byte of a scan line, which at 8 bits a pixel covers any padding as
    // well.
    std::vector<uint16_t> depth(static_cast<size_t>(target.ScanWidth()) * kScreenHeight, 0);
    // Room for 256 x 256 texels, filled so that neighbouring texels and rows differ.
    std::vector<uint8_t> tex(65536);
    for (size_t i = 0; i < tex.size(); ++i) tex[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    const CPunto pts[4] = {CPunto(0, 0), CPunto(kScreenWidth, 0), CPunto(kScreenWidth, kScreenHeight), CPunto(0, kScreenHeight)};
    // Texture corners in 16.16 fixed point, in the same order as the screen corners; 255 << 16 is
    // texel 255, the last of a row or column.
    const CPunto uv[4] = {CPunto(0, 0), CPunto(255 << 16, 0), CPunto(255 << 16, 255 << 16), CPunto(0, 255 << 16)};
    for (auto _ : state)
        benchmark::DoNotOptimize(target.DrawTextureZBuffer(4, pts, tex.data(), uv, 10,
                                                           reinterpret_cast<unsigned char*>(depth.data()), 1.0f));
    Pixels(state, int64_t{kScreenWidth} * kScreenHeight);
    // Destroyed by hand while the device is still installed, because the target's own destructor
    // runs only after the global is cleared.
    target.Destroy();
    gDeviceActual = nullptr;
}
BENCHMARK(BM_TextureZBuffer);
