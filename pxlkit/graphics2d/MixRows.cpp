/*
 * Blends rows of pixels in integer arithmetic: source over destination in two 16-bit layouts, and
 * a flat colour through coverage bytes onto 16-bit or 8-bit targets. A kernel loads a pixel,
 * splits it into channels, moves them toward the new colour and packs them again. The 8-bit kernel
 * reaches its channels through a palette and returns to an index through a table keyed by 5-6-5
 * colour. No state is kept between calls, and no lengths are checked, so the rows and masks must
 * hold n pixels.
 */
#include "pxlkit/graphics2d/MixRows.h"

#include <cstring>

namespace pxlrows {

namespace {

// Goes through memcpy because a row may start at an odd address, where a direct 16-bit read would
// be undefined.
inline uint32_t Load(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline void Store(uint8_t* p, uint32_t v) {
    const uint16_t w = static_cast<uint16_t>(v);
    std::memcpy(p, &w, 2);
}

// The weights sum to 256, so equal pixels stay unchanged. Level 255 gives s exactly, but level 0
// still gives s a weight of 1: d = 31, s = 0 becomes 31 * 255 >> 8 = 30. Above 255 the unsigned b
// would wrap.
inline uint32_t Blend565(uint32_t d, uint32_t s, uint32_t level) {
    const uint32_t a = level + 1, b = 255 - level;
    const uint32_t r = (((s >> 11) & 31) * a + ((d >> 11) & 31) * b) >> 8;
    const uint32_t g = (((s >> 5) & 63) * a + ((d >> 5) & 63) * b) >> 8;
    const uint32_t bl = ((s & 31) * a + (d & 31) * b) >> 8;
    return r << 11 | g << 5 | bl;
}

// Level 256 reaches s exactly, but 255 can fall short: from 0 toward 31 it gives 31 * 255 >> 8 =
// 30.
inline int32_t Step555(int32_t d, int32_t s, int32_t level) { return (d + (((s - d) * level) >> 8)) & 31; }

inline uint32_t Blend555(uint32_t d, uint32_t s, uint32_t level) {
    const int32_t l = static_cast<int32_t>(level);
    const int32_t r = Step555((d >> 10) & 31, (s >> 10) & 31, l);
    const int32_t g = Step555((d >> 5) & 31, (s >> 5) & 31, l);
    const int32_t b = Step555(d & 31, s & 31, l);
    return static_cast<uint32_t>(r << 10 | g << 5 | b);
}

// d + floor((c - d) * m / 256), the shift of a negative product rounding down.
inline int32_t Toward(int32_t d, int32_t c, int32_t m) { return d + (((c - d) * m) >> 8); }

} // namespace

void Mix565(uint8_t* d, const uint8_t* s, int n, uint32_t level) {
    for (int x = 0; x < n; ++x, d += 2, s += 2) Store(d, Blend565(Load(d), Load(s), level));
}

void Mix555(uint8_t* d, const uint8_t* s, int n, uint32_t level) {
    for (int x = 0; x < n; ++x, d += 2, s += 2) Store(d, Blend555(Load(d), Load(s), level));
}

void Mix565Masked(uint8_t* d, const uint8_t* s, const uint8_t* m, int n) {
    for (int x = 0; x < n; ++x, d += 2, s += 2) {
        // Level 0 is not neutral in Blend565, so uncovered pixels have to be skipped rather than
        // blended.
        if (m[x] == 0) continue;
        Store(d, m[x] == 255 ? Load(s) : Blend565(Load(d), Load(s), m[x]));
    }
}

void Mix555Masked(uint8_t* d, const uint8_t* s, const uint8_t* m, int n) {
    for (int x = 0; x < n; ++x, d += 2, s += 2) {
        if (m[x] == 0) continue;
        // The full copy keeps bit 15 of the source, whereas blended pixels get it as 0.
        Store(d, m[x] == 255 ? Load(s) : Blend555(Load(d), Load(s), m[x]));
    }
}

namespace {

// Channel layout of a 16-bit format: shifts and the widening of each channel.
struct Layout {
    int redShift, greenBits;
};
constexpr Layout k565{11, 6}, k555{10, 5};

template <const Layout& F>
void MaskRow(uint8_t* d, const uint8_t* m, int n, uint32_t colour) {
    constexpr int gMask = (1 << F.greenBits) - 1, gWiden = 8 - F.greenBits;
    const int32_t cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
    const auto pack = [](int32_t r, int32_t g, int32_t b) {
        return static_cast<uint32_t>((r >> 3) << F.redShift | (g >> gWiden) << 5 | (b >> 3));
    };
    // Full coverage needs its own path: Toward with 255 takes 0 toward 8 only to 7, which packs to
    // 0 instead of 1.
    const uint32_t full = pack(cr, cg, cb);
    for (int x = 0; x < n; ++x, d += 2) {
        const int32_t k = m[x];
        if (k == 0) continue;
        if (k == 255) {
            Store(d, full);
            continue;
        }
        const uint32_t v = Load(d);
        // Widening leaves the low bits zero, so 31 becomes 248. As Toward rounds down, coverage 1
        // toward black gives 247, which packs to 30: one step darker at once.
        const int32_t r = Toward(static_cast<int32_t>((v >> F.redShift) & 31) * 8, cr, k);
        const int32_t g = Toward(static_cast<int32_t>((v >> 5) & gMask) << gWiden, cg, k);
        const int32_t b = Toward(static_cast<int32_t>(v & 31) * 8, cb, k);
        Store(d, pack(r, g, b));
    }
}

} // namespace

void Mask565(uint8_t* d, const uint8_t* m, int n, uint32_t colour) { MaskRow<k565>(d, m, n, colour); }
void Mask555(uint8_t* d, const uint8_t* m, int n, uint32_t colour) { MaskRow<k555>(d, m, n, colour); }

void Mask8(uint8_t* d, const uint8_t* m, int n, uint32_t colour, const uint8_t* palette, const uint8_t* first,
           const uint8_t* second, int parity, uint8_t full) {
    const int32_t cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
    for (int x = 0; x < n; ++x) {
        const int32_t k = m[x];
        if (k == 0) continue;
        if (k == 255) {
            d[x] = full;
            continue;
        }
        const uint8_t* e = palette + 4 * d[x];
        const int32_t r = Toward(e[0], cr, k), g = Toward(e[1], cg, k), b = Toward(e[2], cb, k);
        // Toward stays between its two ends, so the channels remain within 0 .. 255 and the key
        // below 65,536, the size both tables need.
        const uint32_t key = static_cast<uint32_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
        d[x] = ((parity + x) & 1) ? first[key] : second[key];
    }
}

} // namespace pxlrows
