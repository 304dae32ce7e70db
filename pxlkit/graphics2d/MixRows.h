#pragma once
#include <cstdint>

// Row kernels of the 16-bit mixes and mask blends computed by the library
// itself. Rows are little-endian 16-bit pixels; masks one byte per pixel.
namespace pxlrows {

// 5-6-5: c = (s * (level + 1) + d * (255 - level)) >> 8, level 0 .. 255.
void Mix565(uint8_t* d, const uint8_t* s, int n, uint32_t level);
// 5-5-5: c = (d + (((s - d) * level) >> 8)) & 31, level 0 .. 256, bit 15 written 0.
void Mix555(uint8_t* d, const uint8_t* s, int n, uint32_t level);
// Per pixel level from the mask: 0 leaves, 255 copies, others mix.
void Mix565Masked(uint8_t* d, const uint8_t* s, const uint8_t* m, int n);
void Mix555Masked(uint8_t* d, const uint8_t* s, const uint8_t* m, int n);

// The colour (0x00RRGGBB) laid through coverage bytes: 0 leaves, 255 sets
// the colour's pixel, others take d + floor((c - d) * m / 256) per channel
// on channels widened to 8 bits.
void Mask565(uint8_t* d, const uint8_t* m, int n, uint32_t colour);
void Mask555(uint8_t* d, const uint8_t* m, int n, uint32_t colour);
// 8-bit targets: d from the palette (red, green, blue, alpha entries), the
// blended colour's index from the 5-6-5 tables. `parity` is that of x + y of
// the row's first pixel: with dithering, odd positions take the first table
// and even ones the second. Fully covered pixels take `full` as it is.
void Mask8(uint8_t* d, const uint8_t* m, int n, uint32_t colour, const uint8_t* palette, const uint8_t* first,
           const uint8_t* second, int parity, uint8_t full);

} // namespace pxlrows
