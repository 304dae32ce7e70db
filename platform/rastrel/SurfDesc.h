#pragma once
#include <cstddef>
#include <cstdint>

// The records that surfaces hand to the rendering device and to the image
// library. Field order is fixed: devices and the image library fill them.

// Bits per pixel and the channel masks of a pixel format.
struct TPixelDesc {
    int32_t bits = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
};

// One palette entry, memory order red, green, blue, alpha.
struct TRGBA {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr uint32_t kNoColorKey = 0xFFFFFFFFu;

struct TSurfDesc {
    int32_t width = 0;
    int32_t height = 0;
    TPixelDesc pixel;
    uint32_t colorKey = kNoColorKey;  // in the surface's own pixel format
    int32_t pitch = 0;                // bytes from one row to the next
    uint8_t* pixels = nullptr;        // set while locked
    TRGBA* palette = nullptr;         // 256 entries, 8-bit surfaces
};

// Depth codes name the pixel formats of the library.
enum : uint32_t {
    kDepth8 = 8,      // palette index
    kDepth565 = 16,
    kDepth555 = 17,
    kDepth1555 = 18,
    kDepth4444 = 19,
    kDepth24 = 24,
    kDepth32 = 32,
};

// Fills the masks of a depth code; codes without a format only set the bits.
bool Depth2Desc(uint32_t depth, TPixelDesc& desc);
// The depth code of a description; 0 for an unknown 16-bit layout.
uint32_t Desc2Depth(const TPixelDesc& desc);
// A colour key 0x00RRGGBB as a pixel value of the depth code.
uint32_t CovertCK(uint32_t key, uint32_t depth);
// The raw pixel value that fills write for a colour word 0xAARRGGBB; inline,
// as the row packers call it for every pixel.
inline uint32_t FillValue(uint32_t color, uint32_t depth) {
    const uint32_t r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    switch (depth) {
    case kDepth565: return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3);
    case kDepth555:
    case kDepth1555: return (color >> 31) << 15 | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
    case kDepth4444: return (color >> 28) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4);
    default: return color;
    }
}
