/*
 * Mixes colours, pictures and coverage masks into a target surface, row by row. Most public
 * functions are thin wrappers that pick a level, table, kernel or blend mode and hand over to a
 * shared worker. The general path is EachRow, which checks the surfaces, fits the area, unpacks a
 * row to 32-bit words, lets a lambda combine it and packs it back; level and mask mixes on 5-6-5
 * surfaces work directly on the 16-bit words instead. False means an unusable surface or a mask
 * that is not 8-bit, while an area with nothing left to draw counts as success.
 */
#include "platform/rastrel/Blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/rastrel/BlendRows.h"

namespace plat::rastrel {

namespace {

// Callers test this before they take coverage bytes through MaskRow, which assumes one byte per
// pixel.
bool IsMask(const TSurfDesc& d) { return d.pixel.bits == 8 && Usable(d); }

// Levels are fractions of 256, so 300 becomes 256 and is opaque, while 255 stays 255 and leaves
// 1/256 of the target. The cap matters because the row loops compute 256 - level, which would wrap
// for anything larger.
uint32_t Opacity(uint16_t level) { return std::min<uint32_t>(level, 256); }

// `at` is the fitted mask point (an entry of Area::from), not the caller's original one; x is
// added unscaled because a mask pixel is one byte.
const uint8_t* MaskRow(const TSurfDesc& m, const POINT& at, int y) { return RowOf(m, at.y + y) + at.x; }

// Target rows blended with a colour or a source: fitted, unpacked, combined
// by `combine` (target words, the words of source `unpack` or null when it
// is -1, the fitted area, row index), packed.
template <class Combine>
bool EachRow(TSurfDesc& dst, const RECT& rect, const TSurfDesc* const* srcs, const POINT* points, int count,
             const uint8_t* table, int unpack, Combine combine) {
    // Every surface is checked before FitArea and the codecs see it, so a false return leaves the
    // target untouched.
    if (!Usable(dst)) return false;
    for (int i = 0; i < count; ++i)
        if (!Usable(*srcs[i])) return false;
    Area a;
    // Nothing left to draw is not an error: callers get true and no row is touched.
    if (!FitArea(dst, rect, srcs, points, count, a)) return true;
    RowCodec target(dst, table);
    std::optional<RowCodec> source;
    // The palette table goes to the target's codec alone, since the source is only unpacked and
    // never has to find an index for a mixed colour.
    if (unpack >= 0) source.emplace(*srcs[unpack], nullptr);
    std::vector<uint32_t> d(a.w), s(a.w);
    for (int y = 0; y < a.h; ++y) {
        target.Unpack(a.x, a.y + y, a.w, d.data());
        const uint32_t* sw = nullptr;
        if (source) {
            // a.from follows the order of `srcs`, so `unpack` has to be the position of the
            // picture in that array: 1 in MaskedMix, where the mask comes first, and 0 in
            // BlendMasked, where the picture does. Only two sources are provided for.
            const POINT& from = a.from[unpack > 0 ? 1 : 0];
            source->Unpack(from.x, from.y + y, a.w, s.data());
            sw = s.data();
        }
        // `combine` must leave its result in d, because that buffer is what gets packed. It
        // receives the fitted area so that it can find further rows itself, such as the mask's.
        combine(d.data(), sw, a, y);
        target.Pack(d.data(), a.x, a.y + y, a.w);
    }
    return true;
}

bool FillMix(TSurfDesc& dst, const RECT& rect, uint32_t colour, uint16_t level, const uint8_t* table) {
    // With no sources the area depends on the target and the rectangle alone. The colour's top
    // byte is cut off so that only the three channels enter the mix.
    return EachRow(dst, rect, nullptr, nullptr, 0, table, -1, [&](uint32_t* d, const uint32_t*, const Area& a, int) {
        MixColourRow(d, colour & 0xFFFFFF, a.w, Opacity(level));
    });
}

// Usable comes first so that the pixel format is looked at only on a valid surface. A width of 16
// bits is not enough; the depth must be 5-6-5 too, as the shifts and masks of the row loops are
// fixed to that layout.
bool Is565(const TSurfDesc& d) { return Usable(d) && d.pixel.bits == 16 && Desc2Depth(d.pixel) == kDepth565; }

// One row of a 5-6-5 target mixed through coverage bytes (255 counts as
// 256) at a level toward a source whose eight-bit channels `at(x, r, g, b)`
// gives: the sums of CoverRow done on the 16-bit words. With the channels
// eight bits wide and the two weights adding up to 256 every sum fits 16-bit
// lanes, and a pixel without cover comes back as it was.
template <class At>
inline void CoverMix565(uint16_t* __restrict dp, const uint8_t* __restrict m, int n, uint16_t level, At at) {
    for (int x = 0; x < n; ++x) {
        const uint16_t c = m[x];
        // The special case for 255 makes full cover reach the whole level: at level 256 it gives
        // 256 and replaces the pixel, where 255 * 256 >> 8 would give 255 and leave a trace of the
        // target. Half cover at half level, 128 * 128 >> 8, gives 64, a quarter.
        const uint16_t l = c == 255 ? level : static_cast<uint16_t>((c * level) >> 8);
        const uint16_t inv = static_cast<uint16_t>(256 - l);
        const uint16_t dv = dp[x];
        const uint16_t dr = dv >> 11, dg = (dv >> 5) & 63, db = dv & 31;
        uint16_t sr, sg, sb;
        at(x, sr, sg, sb);
        // The weighted sum is an eight-bit channel times 256, at most 255 * 256 = 65280. Shifting
        // by 8 would give eight bits back, so 11 leaves the five bits of red and blue and 10 the
        // six of green.
        const auto mix = [l, inv](uint16_t d8, uint16_t s8, int shift) {
            return static_cast<uint16_t>(static_cast<uint16_t>(static_cast<uint16_t>(d8 * inv) +
                                                               static_cast<uint16_t>(s8 * l)) >> shift);
        };
        // The top bits are repeated below so that the full range is reached: five-bit 31 becomes
        // 255 and 0 stays 0. With weight 256 on the target the shift drops the repeated bits
        // again, which is why an uncovered pixel survives unchanged.
        const uint16_t r = mix(static_cast<uint16_t>((dr << 3) | (dr >> 2)), sr, 11);
        const uint16_t g = mix(static_cast<uint16_t>((dg << 2) | (dg >> 4)), sg, 10);
        const uint16_t b = mix(static_cast<uint16_t>((db << 3) | (db >> 2)), sb, 11);
        dp[x] = static_cast<uint16_t>(r << 11 | g << 5 | b);
    }
}

// The clones' resolver runs while the libraries are relocated, before
// ThreadSanitizer's runtime has started: its instrumented code would crash.
#define PXL_WIDER_CLONES
#if defined(__x86_64__) && defined(__clang__)
#if !__has_feature(thread_sanitizer)
#undef PXL_WIDER_CLONES
// The attribute compiles a function twice, for AVX2 and for the baseline, and the choice is made
// once at load time. Elsewhere the macro stays empty and the plain function is built. The
// __has_feature test sits inside the Clang check because other compilers may not know it and would
// fail to parse the line.
#define PXL_WIDER_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif

// Built for the wider vector units too where the processor has them.
PXL_WIDER_CLONES
void CoverPicture565Row(uint16_t* dp, const uint16_t* __restrict sp, const uint8_t* m, int n, uint32_t level) {
    // `level` must already be capped at 256, as the narrowing to 16 bits and the inverse weight in
    // CoverMix565 rely on it; the callers pass it through Opacity.
    CoverMix565(dp, m, n, static_cast<uint16_t>(level), [sp](int x, uint16_t& r, uint16_t& g, uint16_t& b) {
        const uint16_t v = sp[x];
        const uint16_t r5 = v >> 11, g6 = (v >> 5) & 63, b5 = v & 31;
        r = static_cast<uint16_t>((r5 << 3) | (r5 >> 2));
        g = static_cast<uint16_t>((g6 << 2) | (g6 >> 4));
        b = static_cast<uint16_t>((b5 << 3) | (b5 >> 2));
    });
}

PXL_WIDER_CLONES
void CoverColour565Row(uint16_t* dp, uint32_t colour, const uint8_t* m, int n, uint32_t level) {
    // The colour is already eight bits per channel, so it needs no widening; the final shift in
    // CoverMix565 reduces it to 5-6-5 together with the target's share.
    const uint16_t cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
    CoverMix565(dp, m, n, static_cast<uint16_t>(level), [=](int, uint16_t& r, uint16_t& g, uint16_t& b) {
        r = cr;
        g = cg;
        b = cb;
    });
}

// A 5-6-5 target under a mask (texts, pictures with their masks), row by
// row: `mix(target row, y, mask row)` mixes one.
template <class Mix>
void Cover565(TSurfDesc& dst, const Area& a, const TSurfDesc& mask, Mix mix) {
    // Each row is mixed in a buffer of its own and then written back whole. This keeps the target
    // apart from the mask and source memory, as the __restrict pointers of CoverMix565 demand, and
    // gives the loop properly aligned 16-bit words whatever the surface address.
    std::vector<uint16_t> drow(static_cast<size_t>(a.w));
    for (int y = 0; y < a.h; ++y) {
        uint8_t* d = RowOf(dst, a.y + y) + a.x * 2;
        std::memcpy(drow.data(), d, drow.size() * 2);
        // The mask has to be the first source given to FitArea, since its start is taken from
        // a.from[0].
        mix(drow.data(), y, MaskRow(mask, a.from[0], y));
        std::memcpy(d, drow.data(), drow.size() * 2);
    }
}

bool MaskedMix(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
               const TSurfDesc& src, const POINT& atSrc, uint16_t level, const uint8_t* table) {
    if (!IsMask(mask)) return false;
    const TSurfDesc* srcs[] = {&mask, &src};
    const POINT points[] = {atMask, atSrc};
    // An unusable target or source fails Is565 and falls through to EachRow, which reports it with
    // false. On this short path the table is not needed because no palette is involved.
    if (Is565(dst) && Is565(src)) {
        Area a;
        if (FitArea(dst, rect, srcs, points, 2, a)) {
            std::vector<uint16_t> srow(static_cast<size_t>(a.w));
            Cover565(dst, a, mask, [&](uint16_t* d, int y, const uint8_t* m) {
                // The picture is the second source, hence from[1]; x counts pixels and is doubled
                // to get bytes.
                std::memcpy(srow.data(), RowOf(src, a.from[1].y + y) + a.from[1].x * 2, srow.size() * 2);
                CoverPicture565Row(d, srow.data(), m, a.w, Opacity(level));
            });
        }
        return true;
    }
    // Coverage alone decides what is drawn here: unlike in BiMask, the source's colour key is not
    // consulted.
    return EachRow(dst, rect, srcs, points, 2, table, 1, [&](uint32_t* d, const uint32_t* s, const Area& a, int y) {
        CoverRow(d, s, MaskRow(mask, a.from[0], y), a.w, Opacity(level));
    });
}

bool ColourMask(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& at, uint32_t colour,
                const uint8_t* table) {
    if (!IsMask(mask)) return false;
    const TSurfDesc* srcs[] = {&mask};
    // Only the target's format matters for the short path, because a plain colour has no format of
    // its own. The level is fixed at 256, so a coverage byte of 255 replaces the pixel with the
    // colour.
    if (Is565(dst)) {
        Area a;
        const uint32_t c = colour & 0xFFFFFF;
        if (FitArea(dst, rect, srcs, &at, 1, a))
            Cover565(dst, a, mask, [&](uint16_t* d, int, const uint8_t* m) { CoverColour565Row(d, c, m, a.w, 256); });
        return true;
    }
    // The mask is passed as a source so that the area is cut to it, but `unpack` is -1: its bytes
    // are weights, not colours, and are read raw through MaskRow.
    return EachRow(dst, rect, srcs, &at, 1, table, -1, [&](uint32_t* d, const uint32_t*, const Area& a, int y) {
        CoverColourRow(d, colour & 0xFFFFFF, MaskRow(mask, a.from[0], y), a.w, 256);
    });
}

// One row of the mix below. Each channel is widened to eight bits and the
// two weights add up to 256, so every sum stays under 65536 and 16-bit lanes
// hold it exactly: twice the pixels per vector of 32-bit lanes.
template <bool Keyed>
inline void Mix565Lanes(uint16_t* __restrict dp, const uint16_t* __restrict sp, int n, uint16_t l, uint16_t inv,
                        uint16_t key) {
    // As an example, target red 31 widens to 255; mixed with source red 0 at l = 128 it gives 255
    // * 128 = 32640, and >> 11 leaves 15.
    const auto mix = [l, inv](uint16_t d8, uint16_t s8, int shift) {
        return static_cast<uint16_t>(static_cast<uint16_t>(static_cast<uint16_t>(d8 * inv) +
                                                           static_cast<uint16_t>(s8 * l)) >> shift);
    };
    for (int x = 0; x < n; ++x) {
        const uint16_t dv = dp[x], sv = sp[x];
        const uint16_t dr = dv >> 11, dg = (dv >> 5) & 63, db = dv & 31;
        const uint16_t sr = sv >> 11, sg = (sv >> 5) & 63, sb = sv & 31;
        const uint16_t r = mix(static_cast<uint16_t>((dr << 3) | (dr >> 2)), static_cast<uint16_t>((sr << 3) | (sr >> 2)), 11);
        const uint16_t g = mix(static_cast<uint16_t>((dg << 2) | (dg >> 4)), static_cast<uint16_t>((sg << 2) | (sg >> 4)), 10);
        const uint16_t b = mix(static_cast<uint16_t>((db << 3) | (db >> 2)), static_cast<uint16_t>((sb << 3) | (sb >> 2)), 11);
        const uint16_t out = static_cast<uint16_t>(r << 11 | g << 5 | b);
        // The mix is computed for keyed pixels as well and then discarded, so the choice is a
        // select rather than a branch and the loop can still be vectorised. The key is compared
        // with the raw source word, before any widening.
        dp[x] = Keyed && sv == key ? dv : out;
    }
}

// Built for the wider vector units too where the processor has them.
PXL_WIDER_CLONES
void Mix565Row(uint16_t* dp, const uint16_t* sp, int n, uint32_t l, uint32_t inv, uint32_t key) {
    // The key arrives as 32 bits so that a value above 0xFFFF can mean "no key". The test is made
    // once per row and picks a loop without the comparison.
    if (key > 0xFFFF)
        Mix565Lanes<false>(dp, sp, n, static_cast<uint16_t>(l), static_cast<uint16_t>(inv), 0);
    else
        Mix565Lanes<true>(dp, sp, n, static_cast<uint16_t>(l), static_cast<uint16_t>(inv), static_cast<uint16_t>(key));
}

// Both surfaces 5-6-5: every transition frame and translucent picture on
// the 16-bit screen comes here. The same sums as unpacking both pixels to
// eight bits, mixing and packing again, done on the 16-bit words in a loop
// without branches that the compiler runs on many pixels at once.
bool BiMask565(TSurfDesc& dst, uint16_t level, const RECT& rect, const TSurfDesc& src, const POINT& at) {
    const TSurfDesc* srcs[] = {&src};
    Area a;
    if (!FitArea(dst, rect, srcs, &at, 1, a)) return true;
    const uint32_t l = Opacity(level), inv = 256 - l;
    const bool keyed = src.colorKey != kNoColorKey;
    // The value is one past the largest 16-bit word, and both the copy below and Mix565Row
    // recognise it by comparing with 0xFFFF.
    const uint32_t key = keyed ? src.colorKey : 0x10000;  // no 16-bit word matches
    // The sums give the target back at level 0 and the source at 256: an
    // opaque picture is copied.
    if (l == 0) return true;
    // Keyed pixels still have to be skipped in an opaque copy, so only a source without a key can
    // be moved as whole rows. memmove allows the two rows to overlap when both lie on the same
    // surface.
    if (l == 256) {
        for (int y = 0; y < a.h; ++y) {
            uint8_t* d = RowOf(dst, a.y + y) + a.x * 2;
            const uint8_t* s = RowOf(src, a.from[0].y + y) + a.from[0].x * 2;
            if (key <= 0xFFFF)
                CopyRowKeyed(s, d, a.w, 2, key);
            else
                std::memmove(d, s, static_cast<size_t>(a.w) * 2);
        }
        return true;
    }
    // Separate row buffers keep the __restrict promise of Mix565Lanes even when source and target
    // share a surface. They are allocated once and reused for each row.
    std::vector<uint16_t> srow(static_cast<size_t>(a.w)), drow(static_cast<size_t>(a.w));
    for (int y = 0; y < a.h; ++y) {
        uint8_t* d = RowOf(dst, a.y + y) + a.x * 2;
        const uint8_t* s = RowOf(src, a.from[0].y + y) + a.from[0].x * 2;
        std::memcpy(drow.data(), d, drow.size() * 2);
        std::memcpy(srow.data(), s, srow.size() * 2);
        Mix565Row(drow.data(), srow.data(), a.w, l, inv, key);
        std::memcpy(d, drow.data(), drow.size() * 2);
    }
    return true;
}

bool BiMask(TSurfDesc& dst, uint16_t level, const RECT& rect, const TSurfDesc& src, const POINT& at,
            const uint8_t* table) {
    // Both surfaces must be 5-6-5 for the short path; any other pair, including unusable ones,
    // goes on to EachRow and its checks.
    if (Usable(dst) && Usable(src) && dst.pixel.bits == 16 && src.pixel.bits == 16 &&
        Desc2Depth(dst.pixel) == kDepth565 && Desc2Depth(src.pixel) == kDepth565)
        return BiMask565(dst, level, rect, src, at);
    const TSurfDesc* srcs[] = {&src};
    const int bpp = BytesPerPixel(Desc2Depth(src.pixel));
    // The fourth byte of a 32-bit pixel is not part of the colour, so it is ignored: 0xFF123456
    // matches the key 0x123456. Narrower pixels are compared whole.
    const uint32_t keyMask = bpp == 4 ? 0xFFFFFF : 0xFFFFFFFF;
    std::vector<uint8_t> cover;
    return EachRow(dst, rect, srcs, &at, 1, table, 0, [&](uint32_t* d, const uint32_t* s, const Area& a, int y) {
        cover.resize(a.w);
        // The key is tested on the source's stored pixels, not on the unpacked words in s, so a
        // second pointer walks the raw row alongside. The outcome becomes a coverage row of 0 or
        // 255, which lets CoverRow do the keyed mix like one through a mask.
        const uint8_t* p = RowOf(src, a.from[0].y + y) + a.from[0].x * bpp;
        for (int x = 0; x < a.w; ++x, p += bpp)
            cover[x] = src.colorKey != kNoColorKey && (ReadPixel(p, bpp) & keyMask) == src.colorKey ? 0 : 255;
        CoverRow(d, s, cover.data(), a.w, Opacity(level));
    });
}

// Three-by-three smoothing of the channels (or of the raw bytes of a mask)
// of a target rectangle; the border pixels read their clamped neighbours.
bool Smooth(TSurfDesc& dst, const RECT& rect, uint16_t level, const int (&kernel)[9]) {
    if (!Usable(dst)) return false;
    Area a;
    if (!FitArea(dst, rect, nullptr, nullptr, 0, a)) return true;
    const bool mask = dst.pixel.bits == 8;
    RowCodec codec(dst, nullptr);
    // The copy is one pixel larger on each side than the area, so every pixel has all nine inputs
    // and the kernel loop needs no edge tests.
    const int w = a.w + 2, h = a.h + 2;
    std::vector<uint32_t> in(static_cast<size_t>(w) * h), row(a.w);
    for (int y = 0; y < h; ++y) {
        // Clamping is to the surface, not to the rectangle: neighbours just outside the rectangle
        // are real pixels where they exist, and the edge pixel is repeated only at the surface
        // border. Everything is read before the first row is written, so smoothed values never
        // feed into later sums.
        const int sy = std::clamp(a.y + y - 1, 0, dst.height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(a.x + x - 1, 0, dst.width - 1);
            if (mask)
                in[static_cast<size_t>(y) * w + x] = RowOf(dst, sy)[sx];
            else
                codec.Unpack(sx, sy, 1, &in[static_cast<size_t>(y) * w + x]);
        }
    }
    // Dividing by the sum of the weights keeps flat areas unchanged. The sum must not be zero; the
    // two kernels here give 16 and 8.
    int total = 0;
    for (int k : kernel) total += k;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            uint32_t out = 0;
            // A mask holds one value in the low byte, so one pass is enough; colours take three
            // passes, one per channel.
            for (int shift = 0; shift < (mask ? 8 : 24); shift += 8) {
                int sum = 0;
                for (int k = 0; k < 9; ++k)
                    sum += kernel[k] * static_cast<int>((in[static_cast<size_t>(y + k / 3) * w + x + k % 3] >> shift) & 0xFF);
                out |= static_cast<uint32_t>(sum / total) << shift;
            }
            row[x] = out;
        }
        // The level is not applied to colours; it only weakens coverage bytes, for instance 63 at
        // level 128 to 63 * 128 >> 8 = 31.
        if (!mask) {
            codec.Pack(row.data(), a.x, a.y + y, a.w);
            continue;
        }
        uint8_t* p = RowOf(dst, a.y + y) + a.x;
        for (int x = 0; x < a.w; ++x) p[x] = static_cast<uint8_t>(level < 256 ? (row[x] * level) >> 8 : row[x]);
    }
    return true;
}

// The mode is a template argument, so each use of the macro at the end gets its own instance.
// BlendRow writes to a separate row, which is copied over d because EachRow packs d. No colour key
// is looked at and no level applied.
template <BlendMode Mode>
bool BlendSource(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at) {
    const TSurfDesc* srcs[] = {&src};
    std::vector<uint32_t> out;
    return EachRow(dst, rect, srcs, &at, 1, nullptr, 0, [&](uint32_t* d, const uint32_t* s, const Area& a, int) {
        out.resize(a.w);
        BlendRow(Mode, d, s, out.data(), a.w);
        std::copy(out.begin(), out.end(), d);
    });
}

// The colour is spread over a full row so that BlendRow can treat it like a picture. The blend is
// done for every pixel, and CoverRow then moves the target toward it by the coverage, so a byte of
// 0 keeps the old pixel and 255 takes the full blend.
template <BlendMode Mode>
bool BlendColour(TSurfDesc& dst, const RECT& rect, uint32_t colour, const TSurfDesc& cover, const POINT& at) {
    if (!IsMask(cover)) return false;
    const TSurfDesc* srcs[] = {&cover};
    std::vector<uint32_t> out, c;
    return EachRow(dst, rect, srcs, &at, 1, nullptr, -1, [&](uint32_t* d, const uint32_t*, const Area& a, int y) {
        out.resize(a.w);
        c.assign(a.w, colour & 0xFFFFFF);
        BlendRow(Mode, d, c.data(), out.data(), a.w);
        CoverRow(d, out.data(), MaskRow(cover, a.from[0], y), a.w, 256);
    });
}

// The picture comes first in `srcs` and the mask second, the reverse of MaskedMix; `unpack` 0 and
// from[1] for the mask belong to this order and must change with it.
template <BlendMode Mode>
bool BlendMasked(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at,
                 const TSurfDesc& mask, const POINT& atMask) {
    if (!IsMask(mask)) return false;
    const TSurfDesc* srcs[] = {&src, &mask};
    const POINT points[] = {at, atMask};
    std::vector<uint32_t> out;
    return EachRow(dst, rect, srcs, points, 2, nullptr, 0, [&](uint32_t* d, const uint32_t* s, const Area& a, int y) {
        out.resize(a.w);
        BlendRow(Mode, d, s, out.data(), a.w);
        CoverRow(d, out.data(), MaskRow(mask, a.from[1], y), a.w, 256);
    });
}

// Weights are listed row by row with the pixel itself in the middle. Smooth divides by their sum,
// so they can be changed without rescaling as long as the sum stays above zero.
constexpr int kBox[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
constexpr int kCross[9] = {0, 1, 0, 1, 4, 1, 0, 1, 0};

} // namespace

// The null table leaves an 8-bit target to the search for the nearest palette entry.
bool MaskFillRect(TSurfDesc& dst, const RECT& rect, uint32_t colour, uint16_t level) {
    return FillMix(dst, rect, colour, level, nullptr);
}

// The _8Bits forms share the workers of the plain ones; the path is chosen from the surface
// descriptors, so the name does not restrict the target's depth.
bool MaskFillRect_8Bits(TSurfDesc& dst, const RECT& rect, uint32_t colour, uint16_t level,
                        const uint8_t* table) {
    return FillMix(dst, rect, colour, level, table);
}

bool DrawMix(TSurfDesc& dst, const RECT& rect, uint16_t level, const TSurfDesc& src, const POINT& at,
             const uint8_t* table) {
    return BiMask(dst, level, rect, src, at, table);
}

bool DrawMix_8Bits(TSurfDesc& dst, const RECT& rect, uint16_t level, const TSurfDesc& src,
                   const POINT& at, const uint8_t* table) {
    return BiMask(dst, level, rect, src, at, table);
}

// Level 256 leaves the mask's bytes at full strength.
bool DrawMix(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
             const TSurfDesc& src, const POINT& atSrc, const uint8_t* table) {
    return MaskedMix(dst, rect, mask, atMask, src, atSrc, 256, table);
}

bool DrawMix_8Bits(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
                   const TSurfDesc& src, const POINT& atSrc, const uint8_t* table) {
    return MaskedMix(dst, rect, mask, atMask, src, atSrc, 256, table);
}

bool DrawMix(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& atMask,
             const TSurfDesc& src, const POINT& atSrc, uint16_t level, const uint8_t* table) {
    return MaskedMix(dst, rect, mask, atMask, src, atSrc, level, table);
}

bool DrawMask(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& at, uint32_t colour,
              const uint8_t* table) {
    return ColourMask(dst, rect, mask, at, colour, table);
}

bool DrawMask_8Bits(TSurfDesc& dst, const RECT& rect, const TSurfDesc& mask, const POINT& at,
                    uint32_t colour, const uint8_t* table) {
    return ColourMask(dst, rect, mask, at, colour, table);
}

bool DrawBiMask(TSurfDesc& dst, uint16_t level, const RECT& rect, const TSurfDesc& src, const POINT& at,
                const uint8_t* table) {
    return BiMask(dst, level, rect, src, at, table);
}

bool DrawBiMask_8Bits(TSurfDesc& dst, uint16_t level, const RECT& rect, const TSurfDesc& src,
                      const POINT& at, const uint8_t* table) {
    return BiMask(dst, level, rect, src, at, table);
}

// The third parameter is unnamed because nothing is read from it; the smoothing happens in place
// on dst.
bool DoAntiAlias(TSurfDesc& dst, const RECT& rect, const TSurfDesc&, uint16_t level) {
    return Smooth(dst, rect, level, kBox);
}

bool DoAntiAlias2(TSurfDesc& dst, const RECT& rect, const TSurfDesc&, uint16_t level) {
    return Smooth(dst, rect, level, kCross);
}

bool TranslateRect(TSurfDesc& dst, const RECT& rect, float factor, const uint8_t* table) {
    // This has to come first, or an unusable surface would be reported as success by the next
    // test.
    if (!Usable(dst)) return false;
    if (factor < 0 && !table) return true;
    Area a;
    if (!FitArea(dst, rect, nullptr, nullptr, 0, a)) return true;
    // Indices are replaced directly, without passing through palette colours, which would
    // translate channels rather than indices. Only the first 256 bytes of the table are used, here
    // and in the map below.
    if (factor < 0 && dst.pixel.bits == 8) {
        for (int y = 0; y < a.h; ++y) {
            uint8_t* p = RowOf(dst, a.y + y) + a.x;
            for (int x = 0; x < a.w; ++x) p[x] = table[p[x]];
        }
        return true;
    }
    // One 256-entry map serves all three channels, so the float work is done once per byte value
    // and not per pixel. With factor 1.5, 101 becomes 151 (151.5 rounded down) and 200 becomes 255
    // (300 capped before the narrowing cast).
    uint8_t map[256];
    for (int i = 0; i < 256; ++i)
        map[i] = factor < 0 ? table[i] : static_cast<uint8_t>(std::min(255.0f, std::floor(i * factor)));
    // EachRow fits the same rectangle again, so b equals the area found above. An 8-bit target
    // gets here only with a factor that is not negative; its palette colours are scaled and packed
    // without a table.
    return EachRow(dst, rect, nullptr, nullptr, 0, nullptr, -1, [&](uint32_t* d, const uint32_t*, const Area& b, int) {
        for (int x = 0; x < b.w; ++x) {
            const uint32_t c = d[x];
            d[x] = static_cast<uint32_t>(map[(c >> 16) & 0xFF]) << 16 | map[(c >> 8) & 0xFF] << 8 | map[c & 0xFF];
        }
    });
}

// Each use defines three overloads: a picture, a colour through a mask, and a picture through a
// mask. In the colour form `src` is the coverage mask and must be 8-bit, or BlendColour returns
// false.
#define PXL_BLEND_MODE(Name, Mode)                                                                               \
    bool Name(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at) {                \
        return BlendSource<Mode>(dst, rect, src, at);                                                            \
    }                                                                                                            \
    bool Name(TSurfDesc& dst, const RECT& rect, uint32_t colour, const TSurfDesc& src, const POINT& at) { \
        return BlendColour<Mode>(dst, rect, colour, src, at);                                                    \
    }                                                                                                            \
    bool Name(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at,                  \
              const TSurfDesc& mask, const POINT& atMask) {                                                     \
        return BlendMasked<Mode>(dst, rect, src, at, mask, atMask);                                              \
    }
// Each line here needs its counterpart in the header's list of the same names.
PXL_BLEND_MODE(DoSuma, BlendMode::Add)
PXL_BLEND_MODE(DoResta, BlendMode::Subtract)
PXL_BLEND_MODE(DoMultiplica, BlendMode::Multiply)
PXL_BLEND_MODE(DoScreen, BlendMode::Screen)
PXL_BLEND_MODE(DoLighten, BlendMode::Lighten)
PXL_BLEND_MODE(DoDarken, BlendMode::Darken)
PXL_BLEND_MODE(DoSuperponer, BlendMode::Overlay)
#undef PXL_BLEND_MODE

} // namespace plat::rastrel
