/*
 * Translates between depth codes and the channel masks that describe a pixel layout, and packs a
 * 24-bit colour key into the layout of a given depth.
 */
#include "platform/rastrel/SurfDesc.h"

namespace {

struct FormatMasks {
    uint32_t depth;
    uint32_t r, g, b, a;
};

// Bits per pixel equal the depth code except for the four 16-bit layouts.
constexpr FormatMasks kFormats[] = {
    {kDepth565, 0xF800, 0x07E0, 0x001F, 0},
    {kDepth555, 0x7C00, 0x03E0, 0x001F, 0},
    {kDepth1555, 0x7C00, 0x03E0, 0x001F, 0x8000},
    {kDepth4444, 0x0F00, 0x00F0, 0x000F, 0xF000},
    {kDepth24, 0xFF0000, 0x00FF00, 0x0000FF, 0},
    {kDepth32, 0xFF0000, 0x00FF00, 0x0000FF, 0},
};

} // namespace

bool Depth2Desc(uint32_t depth, TPixelDesc& desc) {
    for (const FormatMasks& f : kFormats) {
        if (f.depth != depth) continue;
        desc.bits = depth >= kDepth24 ? static_cast<int32_t>(depth) : 16;
        desc.redMask = f.r;
        desc.greenMask = f.g;
        desc.blueMask = f.b;
        desc.alphaMask = f.a;
        return true;
    }
    // A depth without a table entry, such as 8, sets only the bit count; the masks keep what they
    // held, and the result is still true.
    desc.bits = static_cast<int32_t>(depth);
    return true;
}

uint32_t Desc2Depth(const TPixelDesc& desc) {
    if (desc.bits != 16) return static_cast<uint32_t>(desc.bits);
    switch (desc.redMask) {
    case 0x0F00: return kDepth4444;
    // 555 and 1555 share their colour masks, so only the alpha mask tells them apart.
    case 0x7C00: return desc.alphaMask == 0x8000 ? kDepth1555 : kDepth555;
    case 0xF800: return kDepth565;
    default: return 0;
    }
}

uint32_t CovertCK(uint32_t key, uint32_t depth) {
    if (key == kNoColorKey) return key;
    const uint32_t r = (key >> 16) & 0xFF, g = (key >> 8) & 0xFF, b = key & 0xFF;
    switch (depth) {
    // Low bits are cut off, not rounded: 0xFF00FF becomes 0xF81F in 5-6-5.
    case kDepth565: return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3);
    case kDepth555:
    case kDepth1555: return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
    case kDepth4444: return (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4);
    default: return key;
    }
}

