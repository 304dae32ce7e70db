#pragma once
#include <cstdint>

// Row kernels of the software copy, stretch and fill. Pixels are 1 to 4
// bytes; a keyed copy writes only source pixels that differ from the key,
// comparing as many bits as a pixel has (24 for 3 bytes).
namespace blitvane {

void CopyRow(uint8_t* dst, const uint8_t* src, int32_t count, int32_t bytesPerPixel);
void CopyRowKeyed(uint8_t* dst, const uint8_t* src, int32_t count, int32_t bytesPerPixel, uint32_t key);
void FillRow(uint8_t* dst, int32_t count, int32_t bytesPerPixel, uint32_t pixel);
// Nearest-pixel row: source column of destination x is srcX0 + (x * srcWidth) / dstWidth.
void StretchRow(uint8_t* dst, const uint8_t* src, int32_t dstWidth, int32_t srcWidth, int32_t bytesPerPixel,
                bool keyed, uint32_t key);

} // namespace blitvane
