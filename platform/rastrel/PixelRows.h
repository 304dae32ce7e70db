#pragma once
#include <cstdint>

#include "platform/rastrel/SurfDesc.h"

// Row kernels of the image library: every conversion, blit and decoder works a
// row at a time through these, so the hot loops stay in one place.
namespace plat::rastrel {

// Nearest entry of a palette for true colours. Equal distances go to the
// lowest index, the one rule used for every conversion into 8 bits.
class PaletteMatcher {
public:
    explicit PaletteMatcher(const TRGBA* palette) : palette_(palette) {}
    uint8_t Index(uint32_t rgb);

private:
    static constexpr int kSlots = 4096;
    const TRGBA* palette_;
    uint32_t keys_[kSlots] = {};
    uint8_t values_[kSlots] = {};
    bool used_[kSlots] = {};
};

int BytesPerPixel(uint32_t depth);

// n pixels of a depth code to 0xAARRGGBB (formats without alpha give AA 0).
void UnpackRow(const uint8_t* src, uint32_t depth, int n, const TRGBA* palette, uint32_t* out);
// n 0xAARRGGBB values to pixels of a depth code; 8 bits need a matcher.
void PackRow(const uint32_t* in, int n, uint32_t depth, uint8_t* dst, PaletteMatcher* matcher);

// One row from one format to another. scratch holds n words for the
// general path; the common pairs take direct loops.
void ConvertRow(const uint8_t* src, uint32_t srcDepth, const TRGBA* srcPalette, uint8_t* dst,
                uint32_t dstDepth, PaletteMatcher* matcher, int n, uint32_t* scratch);

// Same-format copy that leaves out source pixels equal to the key.
void CopyRowKeyed(const uint8_t* src, uint8_t* dst, int n, int bytesPerPixel, uint32_t key);

uint32_t ReadPixel(const uint8_t* p, int bytesPerPixel);
void WritePixel(uint8_t* p, int bytesPerPixel, uint32_t value);

} // namespace plat::rastrel
