// Loads arbitrary bytes as an animated GIF or FLC into a 2D animation on a
// memory device and steps through its frames forward, back and past the end.
// The first byte picks the format, the eight-bit flag and the screen depth.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/TempInput.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

CMemoryDevice& Device() {
    static CMemoryDevice* device = [] {
        auto* d = new CMemoryDevice;
        d->SetModeByIndex(2);
        gDeviceActual = d;
        return d;
    }();
    return *device;
}

// Large pictures only cost time: the decoders' bounds do not depend on size.
bool Small(const uint8_t* data, size_t size, bool flc) {
    const size_t at = flc ? 8 : 6;
    if (size < at + 4) return true;
    const int w = data[at] | data[at + 1] << 8, h = data[at + 2] | data[at + 3] << 8;
    return int64_t{w} * h <= (1 << 16);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0 || size > (1 << 20)) return 0;
    Device();
    const uint8_t plan = bytes[0];
    const bool flc = plan & 1, eightBit = plan & 2;
    static constexpr uint32_t kDepths[] = {kDepth8, kDepth565, kDepth32, kDepth24};
    PxlSetDepth(kDepths[(plan >> 2) & 3]);
    if (!Small(bytes + 1, size - 1, flc)) return 0;
    const std::string path = WriteFuzzInput(flc ? "input.flc" : "input.gif", bytes + 1, size - 1);
    if (path.empty()) return 0;
    try {
        CPxl2DAnimation a;
        if (!a.Add(path.c_str(), 0, kNoColorKey, eightBit)) return 0;
        const int frames = std::min(a.NumFrames(), 64);
        for (int i = 0; i <= frames; ++i) a.GetFrame(static_cast<unsigned>(i));
        a.GetFrame(static_cast<unsigned>(frames / 2));
        a.IncNumActualFrame(3);
    } catch (const CPxlException&) {
    }
    return 0;
}
