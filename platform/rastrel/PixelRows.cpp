/*
 * Converts rows of pixels between surface formats and copies rows with a colour key. ConvertRow
 * copies equal formats directly, uses its own loop for three pairs, and sends the rest through
 * UnpackRow and PackRow, with 0xAARRGGBB words in between. PaletteMatcher supplies the indices
 * when the target has 8 bits and remembers its answers.
 */
#include "platform/rastrel/PixelRows.h"

#include <cstring>

namespace plat::rastrel {

namespace {

// Repeating the top bits at the bottom stretches the range to its full ends: 31 becomes 255 and 16
// becomes 132, where a plain shift would stop at 248.
inline uint32_t Expand5(uint32_t v) { return (v << 3) | (v >> 2); }
inline uint32_t Expand6(uint32_t v) { return (v << 2) | (v >> 4); }
// Multiplying by 17 repeats the four bits: 0xA becomes 0xAA.
inline uint32_t Expand4(uint32_t v) { return v * 17; }

inline uint16_t Load16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline void Store16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Pixels of 24 or 32 bits to 5-6-5; whole words are stored so the loop stays simple.
template <int Bytes>
void RowTo565(const uint8_t* s, uint8_t* d, int n) {
    for (int x = 0; x < n; ++x) {
        const uint8_t* p = s + Bytes * x;
        // The bytes lie blue, green, red, and the low bits are dropped: red 255, green 128, blue 0
        // gives 0xFC00.
        const uint16_t v = static_cast<uint16_t>((p[2] >> 3) << 11 | (p[1] >> 2) << 5 | (p[0] >> 3));
        std::memcpy(d + 2 * x, &v, 2);
    }
}
void Row24To565(const uint8_t* s, uint8_t* d, int n) { RowTo565<3>(s, d, n); }
void Row32To565(const uint8_t* s, uint8_t* d, int n) { RowTo565<4>(s, d, n); }

void Row565To32(const uint8_t* s, uint8_t* d, int n) {
    for (int x = 0; x < n; ++x, s += 2, d += 4) {
        const uint32_t v = Load16(s);
        d[0] = static_cast<uint8_t>(Expand5(v & 31));
        d[1] = static_cast<uint8_t>(Expand6((v >> 5) & 63));
        d[2] = static_cast<uint8_t>(Expand5(v >> 11));
        d[3] = 0;
    }
}

} // namespace

uint8_t PaletteMatcher::Index(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    // Folds the upper half of the colour onto the lower. The mask works as a remainder only while
    // kSlots is a power of two.
    const uint32_t slot = ((rgb >> 12) ^ rgb) & (kSlots - 1);
    // The full colour is compared, so two colours sharing a slot cost a new search, not a wrong
    // index. used_ is needed because black has the key 0. A remembered index holds only for the
    // palette it was found in.
    if (used_[slot] && keys_[slot] == rgb) return values_[slot];
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int best = 0;
    int bestDist = 0x7FFFFFFF;
    for (int i = 0; i < 256; ++i) {
        const int dr = palette_[i].r - r, dg = palette_[i].g - g, db = palette_[i].b - b;
        const int dist = dr * dr + dg * dg + db * db;
        // A strict comparison gives equal distances to the lowest index. The greatest distance is
        // 3 * 255 * 255 = 195075, far below the starting value.
        if (dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    used_[slot] = true;
    keys_[slot] = rgb;
    values_[slot] = static_cast<uint8_t>(best);
    return values_[slot];
}

int BytesPerPixel(uint32_t depth) {
    switch (depth) {
    case kDepth8: return 1;
    case kDepth24: return 3;
    case kDepth32: return 4;
    // The four 16-bit layouts end up here.
    default: return 2;
    }
}

uint32_t ReadPixel(const uint8_t* p, int bytesPerPixel) {
    switch (bytesPerPixel) {
    case 1: return p[0];
    case 2: return Load16(p);
    case 3: return p[0] | p[1] << 8 | p[2] << 16;
    default: return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
}

void WritePixel(uint8_t* p, int bytesPerPixel, uint32_t value) {
    for (int i = 0; i < bytesPerPixel; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The top byte of each result carries alpha from 1555 and 4444 and the fourth byte of 32-bit
// pixels; other formats leave it 0. The palette is read only for 8-bit rows.
void UnpackRow(const uint8_t* s, uint32_t depth, int n, const TRGBA* palette, uint32_t* out) {
    switch (depth) {
    case kDepth8:
        for (int x = 0; x < n; ++x) {
            const TRGBA& e = palette[s[x]];
            out[x] = static_cast<uint32_t>(e.r) << 16 | e.g << 8 | e.b;
        }
        break;
    case kDepth565:
        for (int x = 0; x < n; ++x, s += 2) {
            const uint32_t v = Load16(s);
            out[x] = Expand5(v >> 11) << 16 | Expand6((v >> 5) & 63) << 8 | Expand5(v & 31);
        }
        break;
    case kDepth555:
    case kDepth1555:
        for (int x = 0; x < n; ++x, s += 2) {
            const uint32_t v = Load16(s);
            // The single alpha bit becomes 0xFF or 0; for 555 the same bit is ignored.
            const uint32_t a = depth == kDepth1555 && (v & 0x8000) ? 0xFF000000u : 0;
            out[x] = a | Expand5((v >> 10) & 31) << 16 | Expand5((v >> 5) & 31) << 8 | Expand5(v & 31);
        }
        break;
    case kDepth4444:
        for (int x = 0; x < n; ++x, s += 2) {
            const uint32_t v = Load16(s);
            out[x] = Expand4(v >> 12) << 24 | Expand4((v >> 8) & 15) << 16 | Expand4((v >> 4) & 15) << 8 |
                     Expand4(v & 15);
        }
        break;
    case kDepth24:
        for (int x = 0; x < n; ++x, s += 3) out[x] = s[0] | s[1] << 8 | s[2] << 16;
        break;
    default:
        for (int x = 0; x < n; ++x, s += 4)
            out[x] = s[0] | s[1] << 8 | s[2] << 16 | static_cast<uint32_t>(s[3]) << 24;
        break;
    }
}

// The matcher is used only for 8-bit targets, so other depths never touch the pointer.
void PackRow(const uint32_t* in, int n, uint32_t depth, uint8_t* d, PaletteMatcher* matcher) {
    switch (depth) {
    case kDepth8:
        for (int x = 0; x < n; ++x) d[x] = matcher->Index(in[x]);
        break;
    case kDepth565:
        // Its own loop: every picture loaded on the 16-bit screen packs here.
        for (int x = 0; x < n; ++x, d += 2) Store16(d, FillValue(in[x], kDepth565));
        break;
    case kDepth555:
    case kDepth1555:
    case kDepth4444:
        for (int x = 0; x < n; ++x, d += 2) Store16(d, FillValue(in[x], depth));
        break;
    case kDepth24:
        for (int x = 0; x < n; ++x, d += 3) WritePixel(d, 3, in[x]);
        break;
    default:
        for (int x = 0; x < n; ++x, d += 4) WritePixel(d, 4, in[x]);
        break;
    }
}

void ConvertRow(const uint8_t* src, uint32_t srcDepth, const TRGBA* srcPalette, uint8_t* dst,
                uint32_t dstDepth, PaletteMatcher* matcher, int n, uint32_t* scratch) {
    // Equal depths are copied byte for byte, so 8-bit rows keep their indices and neither palette
    // nor matcher is consulted.
    if (srcDepth == dstDepth) {
        std::memcpy(dst, src, static_cast<size_t>(n) * BytesPerPixel(srcDepth));
        return;
    }
    if (dstDepth == kDepth565 && srcDepth == kDepth24) return Row24To565(src, dst, n);
    if (dstDepth == kDepth565 && srcDepth == kDepth32) return Row32To565(src, dst, n);
    if (dstDepth == kDepth32 && srcDepth == kDepth565) return Row565To32(src, dst, n);
    // Only this route needs scratch, which must hold n words.
    UnpackRow(src, srcDepth, n, srcPalette, scratch);
    PackRow(scratch, n, dstDepth, dst, matcher);
}

// The key is compared with raw pixel values, so it must already be in the row's own format, as
// CovertCK gives it.
void CopyRowKeyed(const uint8_t* src, uint8_t* dst, int n, int bytesPerPixel, uint32_t key) {
    switch (bytesPerPixel) {
    // The key is compared uncut here, so a value above 255 matches nothing and the whole row is
    // copied.
    case 1:
        for (int x = 0; x < n; ++x)
            if (src[x] != key) dst[x] = src[x];
        break;
    case 2: {
        // Branch-free select, so the compiler can work on several pixels at once.
        const uint16_t k = static_cast<uint16_t>(key);
        // A pixel equal to the key writes the old target value back, so every target pixel is read
        // and written.
        for (int x = 0; x < n; ++x) {
            uint16_t v, old;
            std::memcpy(&v, src + 2 * x, 2);
            std::memcpy(&old, dst + 2 * x, 2);
            const uint16_t out = v != k ? v : old;
            std::memcpy(dst + 2 * x, &out, 2);
        }
        break;
    }
    default: {
        // The spare byte of 32-bit pixels takes no part in the key.
        const uint32_t mask = 0xFFFFFF;
        // With a key of 0xFF00FF, a 32-bit pixel 0x80FF00FF is left out too. Pixels that differ
        // are copied with their spare byte.
        for (int x = 0; x < n; ++x, src += bytesPerPixel, dst += bytesPerPixel)
            if ((ReadPixel(src, bytesPerPixel) & mask) != (key & mask)) std::memcpy(dst, src, bytesPerPixel);
        break;
    }
    }
}

} // namespace plat::rastrel
