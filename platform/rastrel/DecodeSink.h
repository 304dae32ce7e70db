#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/SurfDesc.h"

namespace plat::rastrel {

// Writes decoded rows into a locked surface description, converting them to
// its format. Rows outside the description, and pixels past its width, are
// dropped, so a decoder never writes outside the surface.
class DecodeSink {
public:
    // alpha: the surface is an 8-bit mask that takes each pixel's grey level.
    DecodeSink(TSurfDesc& desc, bool alpha);

    bool Ready() const { return ready_; }
    uint32_t Depth() const { return depth_; }
    int Width() const { return desc_.width; }
    // A row of palette indices with the picture's own palette. An 8-bit
    // surface takes the indices as they are.
    void IndexRow(int y, const uint8_t* indices, int n, const TRGBA* palette);
    // A row of 0xAARRGGBB colours.
    void ColorRow(int y, const uint32_t* colors, int n);

private:
    uint8_t* Row(int y, int& n);
    TSurfDesc& desc_;
    bool alpha_;
    bool ready_ = false;
    uint32_t depth_ = 0;
    std::optional<PaletteMatcher> matcher_;  // 8-bit targets only
    std::vector<uint32_t> scratch_;
};

inline uint8_t GreyLevel(uint32_t rgb) {
    return static_cast<uint8_t>((((rgb >> 16) & 0xFF) * 77 + ((rgb >> 8) & 0xFF) * 151 + (rgb & 0xFF) * 28) >> 8);
}

} // namespace plat::rastrel
