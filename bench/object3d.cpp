// A 5,000-triangle ".o3d" object (a textured 50 x 50 grid of two frames)
// drawn through the device plug-in on a headless 640 x 480 5-6-5 window:
// whole frames (scene, draw, rasterised end of scene), with the buffers kept;
// and switching frames every time, which refills them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/Device3DRig.h"
#include "pxlkit/engine3d/Object3D.h"
#include "tools/world/PictureFiles.h"

namespace {

// The counts go into the file as 16-bit signed numbers. 127 is the largest side that fits: 2 x 127
// x 127 is 32,258 triangles, while 128 would give 32,768 and overflow.
constexpr int kSide = 50;  // quads a side: 2 x 50 x 50 triangles

// Appends raw bytes in the machine's own order, so each caller must pass the exact size of its
// field.
void Put(std::string& out, const void* v, size_t n) { out.append(static_cast<const char*>(v), n); }
void PutShort(std::string& out, int16_t v) { Put(out, &v, 2); }

// The grid standing in the plane x = 0, 3 m wide, facing the camera.
std::string GridObject() {
    // The explicit length of 8 takes in the terminating zero after the seven letters.
    std::string out("Objet3d", 8);
    const int32_t version = 1;
    Put(out, &version, 4);
    out += char(0);
    PutShort(out, 2);  // frames
    PutShort(out, 1);  // textures
    // The length of the texture name that follows, which is written without a terminator; a new
    // name needs a new number here.
    PutShort(out, 9);
    out += "malla.bmp";
    const int32_t opaque = 0;
    Put(out, &opaque, 4);
    PutShort(out, 1);  // levels
    const int points = (kSide + 1) * (kSide + 1);
    PutShort(out, int16_t(points));
    // The same count, 2,601, is written twice, as the grid has as many texture coordinates as
    // positions.
    PutShort(out, int16_t(points));
    for (int j = 0; j <= kSide; ++j)
        for (int i = 0; i <= kSide; ++i) {
            const float uv[2] = {float(i) / kSide, float(j) / kSide};
            Put(out, uv, 8);
        }
    PutShort(out, int16_t(2 * kSide * kSide));
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            // A row holds 51 points, so the point below is 51 further on. For j = 1, i = 2 the
            // corners are 53, 54, 104 and 105.
            const uint16_t a = uint16_t(j * (kSide + 1) + i), b = uint16_t(a + 1), c = uint16_t(a + kSide + 1),
                           d = uint16_t(c + 1);
            // Both triangles share the diagonal a to d and turn the same way; the example quad
            // gives 53, 54, 105 and 53, 105, 104.
            for (uint16_t k : {a, b, d, a, d, c}) Put(out, &k, 2);
        }
    // An identity list: entry k holds k, because no grid point is shared or reordered.
    for (int k = 0; k < points; ++k) {
        const uint16_t v = uint16_t(k);
        Put(out, &v, 2);
    }
    for (int f = 0; f < 2; ++f)
        for (int j = 0; j <= kSide; ++j)
            for (int i = 0; i <= kSide; ++i) {
                // Position, then normal. The second frame is the same grid moved 0.1 along x, y
                // and z run from -1.5 to 1.5, and the normal points towards the eye at x = -3.
                const float v[6] = {0.1f * float(f), 3.0f * float(i) / kSide - 1.5f, 3.0f * float(j) / kSide - 1.5f,
                                    -1, 0, 0};
                Put(out, v, 24);
            }
    return out;
}

struct Object3dRig : Device3DRig {
    CPxl3DModelo object;

    Object3dRig() : Device3DRig("bench_object3d") {
        std::vector<uint32_t> pixels(64 * 64);
        // Row plus column, odd or even, gives a checkerboard of single pixels: pixels 1 and 64 get
        // the first colour, pixels 0 and 65 the second.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i / 64 + i % 64) % 2 ? 0xC08040 : 0x2060A0;
        world::pic::WriteFile("malla.bmp", world::pic::Bmp(64, 64, 24, pixels));
        if (FILE* f = std::fopen("malla.o3d", "wb")) {
            const std::string bytes = GridObject();
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        // A file that could not be written shows up here as a failed Create; the null device then
        // tells Run to skip.
        if (device && !object.Create("malla.o3d")) device = nullptr;
    }
    // Runs before the base class destructor, so the object is released while the rig still has its
    // device.
    ~Object3dRig() { object.Destroy(); }
    void Frame() {
        device->BeginScene();
        const C3DPoint eye(-3, 0, 0);
        device->SetCamera(&eye, ANGLE(), ANGLE(), ANGLE(), 1.0f);
        object.Draw();
        device->EndScene();
    }
};

void Run(benchmark::State& state, bool animate) {
    Object3dRig rig;
    if (!rig.device) {
        state.SkipWithError("no device or no object");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // The frame goes 1, 0, 1, 0, so each iteration asks for a different one from the last and
        // the kept buffers cannot be reused.
        if (animate) rig.object.SetFrame(frame ^= 1);
        rig.Frame();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Object3DDraw5000Triangles(benchmark::State& state) { Run(state, false); }
void BM_Object3DDraw5000TrianglesNewFrame(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_Object3DDraw5000Triangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Object3DDraw5000TrianglesNewFrame)->Unit(benchmark::kMillisecond);

} // namespace
