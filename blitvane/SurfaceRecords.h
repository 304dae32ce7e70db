#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "blitvane/HandleTable.h"
#include "platform/NativeHandles.h"
#include "platform/rastrel/SurfDesc.h"

// The device's surfaces: every picture is zero-filled system memory in the
// format the library asked for. A record names one picture; the screen and
// render-target records share the back buffer's picture. Handles are table
// slots with a generation, so a destroyed or foreign handle is refused.
namespace blitvane {

inline constexpr uint32_t kRecordAlive = 0x12345678u;

struct Picture {
    int32_t width = 0, height = 0, bytesPerPixel = 0;
    int32_t pitch = 0;
    std::vector<uint8_t> bytes;
    bool locked = false;
    uint8_t* Row(int32_t y) { return bytes.data() + static_cast<size_t>(y) * pitch; }
};

struct SurfaceRecord {
    uint8_t* textureBits = nullptr;
    std::shared_ptr<Picture> surface;
    std::unique_ptr<tagPALETTEENTRY[]> palette;  // the shown palette, null until the first update
    TSurfDesc desc;
    int32_t widthIndex = 0, heightIndex = 0;
    uint32_t marker = kRecordAlive;
    int32_t width = 0, height = 0;
    std::unique_ptr<TRGBA[]> entries;  // the record's own copy of SetPalette's entries
};

// Bytes per pixel of a description; 0 for a format the device does not know.
int32_t BytesPerPixelOf(const TPixelDesc& pixel);
// Zero-filled memory for width x height pixels; null when the size is not
// positive or its byte count overflows 32 bits.
std::shared_ptr<Picture> MakePicture(int32_t width, int32_t height, int32_t bytesPerPixel);
// floor(log2(side)) - 1 for sides of 4 or more, else 0.
int32_t SideIndex(int32_t side);

using SurfaceTable = HandleTable<SurfaceRecord, kRecordAlive>;

} // namespace blitvane
