// The plug-in's device on a memory present target: a full 800 x 600 5-6-5
// present, a 100 x 20 BlitRect and an 800 x 600 keyed software blit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "blitvane/SoftDevice.h"
#include "platform/DisplayModes.h"
#include "platform/headless/Headless.h"

namespace {

// The device is given the addresses of the table and the window, and the window that of the
// target. They are declared before the device, so they are built first and destroyed after it. The
// window gets its target before Init receives it.
struct BlitvaneRig {
    blitvane::DriverTable table = blitvane::MakeDriverTable(true);
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    CMmxSoftDevice device{&table, 0};
    BlitvaneRig() {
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
    BlitvaneRig rig;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.device.Present());
        // Emptied in each pass, so what the target keeps of the presents does not pile up over the
        // iterations.
        rig.target.presented.clear();
    }
}

void BM_DeviceBlitRect100x20(benchmark::State& state) {
    BlitvaneRig rig;
    // Left, top, right and bottom: 450 - 350 is 100 wide and 310 - 290 is 20 high, in the middle
    // of the picture.
    const CRectangulo part(350, 290, 450, 310);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.device.BlitRect(&part));
        rig.target.presented.clear();
    }
}

void BM_DeviceKeyedBlit800x600(benchmark::State& state) {
    BlitvaneRig rig;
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
            // A chequerboard of 8 x 8 squares, half of them in the key colour. The other pixels
            // reach at most 799 * 37 + 599 = 30162, below the key's 63519, so none of them turns
            // transparent by chance.
            const uint16_t p = (x / 8 + y / 8) % 2 ? 0xF81F : static_cast<uint16_t>(x * 37 + y);
            // The offset is in bytes, two to a pixel; copying the bytes avoids writing through a
            // cast pointer.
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

// The 3D work: each span filler over a whole 800 x 600 5-6-5 picture (two
// triangles), the vertex pipeline on 10,000 vertices with near clipping, and
// the depth sort of 40,000 queued triangles.
namespace {

using namespace blitvane;

constexpr int kWidth = 800, kHeight = 600;

// The picture, texture and vertices the span fillers work on. The target and texture hold raw
// pointers into the vectors, so a copied Screen would still point at the first one's memory.
struct Screen {
    // Each word holds four 16-bit pixels, so 120,000 words make the picture and its start is
    // aligned for 64-bit access.
    std::vector<uint64_t> words = std::vector<uint64_t>(kWidth * kHeight / 4, 0x0123456789ABCDEFull);
    std::vector<uint16_t> texels = std::vector<uint16_t>(256 * 256);
    SpanTarget target;
    SpanTexture texture;
    TRasterVertex quad[2][3];
    Screen() {
        // The cast comes before the OR, which forces the lowest bit on, so no texel is zero.
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint16_t>(i * 2654435761u >> 7) | 1;
        target.bits = reinterpret_cast<uint8_t*>(words.data());
        target.pitch = kWidth * 2;
        target.right = kWidth, target.bottom = kHeight;
        texture.texels = reinterpret_cast<const uint8_t*>(texels.data());
        // The pitch is in bytes: 256 texels of two bytes.
        texture.pitch = 512, texture.width = texture.height = 256, texture.widthIndex = 7;
        // Texture coordinates are stored in 1/256 of a texel, so 767 becomes 196352.
        auto v = [](int x, int y, int u, int vv, int z) {
            TRasterVertex r;
            r.x = x, r.y = y, r.u = u << 8, r.v = vv << 8, r.z = z;
            r.flatColor = 0xF81FF81F;
            return r;
        };
        // Two triangles over the whole picture, the texture repeated about three times across.
        quad[0][0] = v(0, 0, 0, 0, 60000), quad[0][1] = v(kWidth, 0, 767, 0, 20000);
        quad[0][2] = v(kWidth, kHeight, 767, 575, 20000);
        // Shares the diagonal from the top left to the bottom right with the first triangle, with
        // the same values at both ends, so the two meet without a jump. Depth runs from 60000 at
        // the left edge to 20000 at the right in both.
        quad[1][0] = v(0, 0, 0, 0, 60000), quad[1][1] = v(kWidth, kHeight, 767, 575, 20000);
        quad[1][2] = v(0, kHeight, 0, 575, 60000);
    }
};

// Draws both triangles in each pass through the given callable. The screen is built once, so a
// filler that reads the target finds the pixels of earlier passes there. ClobberMemory makes the
// compiler treat the written pixels as used, so the fills are not dropped.
template <class Fill>
void RunFiller(benchmark::State& state, Fill fill) {
    Screen s;
    for (auto _ : state) {
        fill(s, s.quad[0]);
        fill(s, s.quad[1]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Defines and registers one benchmark for the filler named. The filler must take the target, the
// texture, the vertex count and the vertices, in that order.
#define TEXTURED_FILLER(name)                                                                                      \
    void BM_##name(benchmark::State& state) {                                                                       \
        RunFiller(state, [](Screen& s, const TRasterVertex* v) { name(s.target, s.texture, 3, v); });              \
    }                                                                                                                \
    BENCHMARK(BM_##name);

TEXTURED_FILLER(FillTextured)
TEXTURED_FILLER(FillTexturedKeyed)
TEXTURED_FILLER(FillTexturedTranslucent)
TEXTURED_FILLER(FillTexturedTranslucentKeyed)
TEXTURED_FILLER(FillKeyedSilhouette)
TEXTURED_FILLER(FillTexturedPerspective)

void BM_FillFlat(benchmark::State& state) {
    RunFiller(state, [](Screen& s, const TRasterVertex* v) { FillFlat(s.target, 3, v, 0x1234); });
}
BENCHMARK(BM_FillFlat);

void BM_FillShadow(benchmark::State& state) {
    RunFiller(state, [](Screen& s, const TRasterVertex* v) { FillShadow(s.target, 3, v); });
}
BENCHMARK(BM_FillShadow);

// 10,000 model vertices in 3,333 triangles, one in eight reaching behind the
// near plane, with clipping on.
void BM_VertexPipeline(benchmark::State& state) {
    // The table, target and window come before the device, which is handed their addresses and is
    // destroyed first.
    DriverTable table = MakeDriverTable(true);
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    window.present = &target;
    CMmxSoftDevice device(&table, 0);
    device.Init(true, 2, 0, &window);
    TModeInfo mode;
    mode.pixel = plat::kPixel565, mode.width = kWidth, mode.height = kHeight;
    device.SetMode(&mode);
    device.SetClipping(true);
    device.SetCullMode(2);
    const C3DPoint eye(0, 0, 0);
    device.SetCamera(&eye, 0.0f, 0.0f, 0.0f, 1.0f);
    struct P {
        float x, y, z;
    };
    std::vector<P> points(10000);
    std::vector<uint16_t> indices(9999);
    for (int i = 0; i < 10000; ++i) {
        // 24 vertices are eight triangles, so the near vertex is the first corner of triangles 0,
        // 8, 16 and so on. Triangle 8 has x at 0.5, 30 and 31: the other two corners stay in
        // front, so it has to be cut and not just dropped.
        const bool behind = i % 24 == 0;
        points[i] = P{behind ? 0.5f : 5.0f + float(i % 50), float(i % 97) - 48.0f, float(i % 61) - 30.0f};
    }
    // Three indices to a triangle make 9999; the last of the 10,000 vertices is passed in but
    // belongs to no triangle.
    for (int i = 0; i < 9999; ++i) indices[i] = static_cast<uint16_t>(i);
    for (auto _ : state) {
        device.BeginScene();
        device.DrawPrimitive(0, VF_XYZ, points.data(), 10000, indices.data(), 9999, sizeof(P));
        // The pass ends at the record count, with no present, so filling pixels is not called for
        // here.
        benchmark::DoNotOptimize(device.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_VertexPipeline);

void BM_DepthSort40000(benchmark::State& state) {
    std::vector<TTriangleNode> nodes(40000);
    uint32_t seed = 1;
    // A fixed seed gives the same depths on each run. The shift binds before the mask, so a depth
    // lies between 0 and 65535; the first is 2745024 >> 16 = 41.
    for (auto& n : nodes) n.depth = static_cast<int32_t>((seed = seed * 214013 + 2531011) >> 16 & 0xFFFF);
    for (auto _ : state) {
        // The nodes are chained again in index order, ended by -1, so each pass sorts the same
        // unsorted list and not the links left by the last sort. This loop is inside the measured
        // time.
        for (int i = 0; i < 40000; ++i) nodes[i].next = i + 1 < 40000 ? i + 1 : -1;
        benchmark::DoNotOptimize(RadixSortByDepth(nodes.data(), 0));
    }
    state.SetItemsProcessed(state.iterations() * 40000);
}
BENCHMARK(BM_DepthSort40000);

} // namespace
