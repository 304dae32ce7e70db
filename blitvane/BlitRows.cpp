/*
 * Copies, fills and stretches single rows of pixels, addressed as bytes, for pixels of 1 to 4
 * bytes. The keyed paths compare each source pixel with a key first cut by KeyMask, so stray high
 * bits in the key cannot prevent a match. Nothing is clipped here: the caller's counts must fit
 * both rows.
 */
#include "blitvane/BlitRows.h"

#include <cstring>

namespace blitvane {
namespace {

inline uint32_t Load(const uint8_t* p, int32_t bpp) {
    switch (bpp) {
    case 1: return p[0];
    case 2: return static_cast<uint32_t>(p[0] | p[1] << 8);
    case 3: return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
    // The top byte is widened before its shift, since 0x80 or more shifted by 24 would not fit an
    // int.
    default: return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
    }
}

// Two bytes give 0xFFFF. Four bytes are a separate case because shifting a 32-bit value by 32 is
// undefined.
inline uint32_t KeyMask(int32_t bpp) { return bpp >= 4 ? 0xFFFFFFFFu : (1u << (8 * bpp)) - 1; }

} // namespace

void CopyRow(uint8_t* dst, const uint8_t* src, int32_t count, int32_t bytesPerPixel) {
    // memmove allows the two rows to overlap.
    std::memmove(dst, src, static_cast<size_t>(count) * bytesPerPixel);
}

void CopyRowKeyed(uint8_t* dst, const uint8_t* src, int32_t count, int32_t bytesPerPixel, uint32_t key) {
    const uint32_t mask = KeyMask(bytesPerPixel);
    key &= mask;
    if (bytesPerPixel == 2) {
        for (int32_t x = 0; x < count; ++x, src += 2, dst += 2) {
            // Going through memcpy lets rows start at odd addresses.
            uint16_t v;
            std::memcpy(&v, src, 2);
            if (v != key) std::memcpy(dst, &v, 2);
        }
        return;
    }
    for (int32_t x = 0; x < count; ++x, src += bytesPerPixel, dst += bytesPerPixel)
        if (Load(src, bytesPerPixel) != key) std::memcpy(dst, src, static_cast<size_t>(bytesPerPixel));
}

void FillRow(uint8_t* dst, int32_t count, int32_t bytesPerPixel, uint32_t pixel) {
    // Low byte first, the order in which Load reads a pixel.
    uint8_t bytes[4] = {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                        static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 24)};
    for (int32_t x = 0; x < count; ++x, dst += bytesPerPixel) std::memcpy(dst, bytes, static_cast<size_t>(bytesPerPixel));
}

void StretchRow(uint8_t* dst, const uint8_t* src, int32_t dstWidth, int32_t srcWidth, int32_t bytesPerPixel,
                bool keyed, uint32_t key) {
    key &= KeyMask(bytesPerPixel);
    for (int32_t x = 0; x < dstWidth; ++x, dst += bytesPerPixel) {
        // Dividing before the multiplication by bytesPerPixel keeps the offset on a pixel
        // boundary. Stretching 3 pixels to 5 reads columns 0, 0, 1, 1, 2.
        const uint8_t* s = src + static_cast<int64_t>(x) * srcWidth / dstWidth * bytesPerPixel;
        if (keyed && Load(s, bytesPerPixel) == key) continue;
        std::memcpy(dst, s, static_cast<size_t>(bytesPerPixel));
    }
}

} // namespace blitvane
