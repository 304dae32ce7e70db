/*
 * Draws one triangle as horizontal spans of 16-bit pixels, in one solid colour or from a texture
 * with constant steps of u and v along a row. The public fillers only pick a mode or a colour for
 * FillAffine or FillSolid, which prepare the polygon and receive its rows in the callback handed
 * to scan::Walk. That callback clips the row left and right, and PlanSpan cuts what remains into
 * single pixels and groups of four. PutOne and PutFour must agree on the result of each mode, or
 * seams would show where groups begin. The fillers answer true even when nothing is drawn.
 */
#include "blitvane/SpanFillers.h"

#include <cstring>

#include "blitvane/ScanConvert.h"

namespace blitvane {
namespace {

using scan::Edge;
using scan::Load16;
using scan::Store16;

enum Mode { kOpaque, kKeyed, kTranslucent, kTranslucentKeyed, kSilhouette };

// What a filler needs per pixel besides the texel: the halving mask of the
// display format and the silhouette's colour.
struct Ink {
    uint16_t half;
    uint16_t color;
};

constexpr uint64_t kLaneLow15 = 0x7FFF7FFF7FFF7FFFull;
constexpr uint64_t kLaneTop = 0x8000800080008000ull;

uint64_t Replicate(uint16_t value) { return value * 0x0001000100010001ull; }

// 0xFFFF in every lane whose texel is not 0.
uint64_t OpaqueLanes(uint64_t texels) {
    // Adding 0x7FFF to the low 15 bits sets bit 15 exactly when they are not all 0, and the OR
    // brings in texels with only bit 15 set. The sum is at most 0xFFFE, so no lane carries into
    // the next: 0x0001 gives 0x8000, 0 gives 0x7FFF.
    const uint64_t top = (texels | ((texels & kLaneLow15) + kLaneLow15)) & kLaneTop;
    return (top >> 15) * 0xFFFF;
}

uint16_t Mix(uint16_t texel, uint16_t pixel, uint16_t half) {
    // The mask from InkOf clears the lowest bit of each channel, so the shift can't push it into
    // the channel below and the halves add without a carry. White over white in 565 gives 0x7BEF +
    // 0x7BEF = 0xF7DE, slightly darker than 0xFFFF.
    return static_cast<uint16_t>(((texel & half) >> 1) + ((pixel & half) >> 1));
}

template <int M>
void PutOne(uint8_t* p, uint16_t texel, const Ink& ink) {
    if constexpr (M == kOpaque) {
        Store16(p, texel);
    } else if constexpr (M == kKeyed) {
        if (texel) Store16(p, texel);
    } else if constexpr (M == kTranslucent) {
        Store16(p, Mix(texel, Load16(p), ink.half));
    } else if constexpr (M == kTranslucentKeyed) {
        if (texel) Store16(p, Mix(texel, Load16(p), ink.half));
    } else {
        if (texel) Store16(p, ink.color);
    }
}

// Four pixels with one 8-byte store.
template <int M>
void PutFour(uint8_t* p, uint64_t texels, const Ink& ink) {
    uint64_t out = texels;
    if constexpr (M != kOpaque) {
        uint64_t dest;
        std::memcpy(&dest, p, 8);
        const uint64_t half = Replicate(ink.half);
        // The arithmetic of Mix on four lanes at once; bit 0 of each lane is masked off too, so
        // the shift moves nothing into the lane below.
        if constexpr (M == kTranslucent || M == kTranslucentKeyed) out = ((texels & half) >> 1) + ((dest & half) >> 1);
        if constexpr (M == kSilhouette) out = Replicate(ink.color);
        if constexpr (M != kTranslucent) {
            // Lanes with a texel of 0 get back the destination just read. kTranslucent skips this,
            // so there a texel of 0 still halves the pixel under it.
            const uint64_t keep = OpaqueLanes(texels);
            out = (out & keep) | (dest & ~keep);
        }
    }
    std::memcpy(p, &out, 8);
}

// One span of count textured pixels from (u, v) in steps of (du, dv). In a
// run of single pixels the second repeats the first one's texel.
template <int M>
void TexturedSpan(uint8_t* dst, int32_t count, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                  const SpanTexture& tex, const Ink& ink) {
    const SpanPlan plan = PlanSpan(dst, count);
    auto singles = [&](int32_t k) {
        uint16_t first = 0;
        for (int32_t i = 0; i < k; ++i, dst += 2, u += du, v += dv) {
            // Only the texel is reused, while u and v move on: a lead of 3 shows the texels of
            // steps 0, 0 and 2.
            const uint16_t texel = i == 1 ? first : TexelAt(tex, u, v);
            if (i == 0) first = texel;
            PutOne<M>(dst, texel, ink);
        }
    };
    singles(plan.lead);
    for (int32_t g = 0; g < plan.groups; ++g, dst += 8, u += 4 * du, v += 4 * dv) {
        const uint64_t texels = uint64_t(TexelAt(tex, u, v)) | uint64_t(TexelAt(tex, u + du, v + dv)) << 16 |
                                uint64_t(TexelAt(tex, u + 2 * du, v + 2 * dv)) << 32 |
                                uint64_t(TexelAt(tex, u + 3 * du, v + 3 * dv)) << 48;
        PutFour<M>(dst, texels, ink);
    }
    singles(plan.tail);
}

Ink InkOf(const SpanTarget& t, uint32_t color = 0) {
    return Ink{static_cast<uint16_t>(t.is565 ? 0xF7DE : 0x7BDE), static_cast<uint16_t>(color)};
}

// The per-triangle horizontal gradient of u and v.
void Gradient(const scan::Polygon& poly, const scan::Setup& s, int32_t& du, int32_t& dv) {
    du = dv = 0;
    if (s.flatTop) {
        const TRasterVertex& l = poly.v[s.left];
        const TRasterVertex& r = poly.v[s.right];
        if (r.x == l.x) return;
        du = static_cast<int32_t>((int64_t(r.u) - l.u) / (r.x - l.x));
        dv = static_cast<int32_t>((int64_t(r.v) - l.v) / (r.x - l.x));
        return;
    }
    const TRasterVertex& t = poly.v[s.top];
    const TRasterVertex& a = poly.v[poly.Wrap(s.left + s.leftDir)];
    const TRasterVertex& b = poly.v[poly.Wrap(s.right + s.rightDir)];
    const int64_t dyA = a.y - t.y, dyB = b.y - t.y;
    if (dyA == 0) return;
    // The line from t through a is evaluated at b's height, which gives a horizontal distance to
    // b. With t = (10, 0), a = (0, 20) and b = (20, 10), xo is -10 * 10 / 20 = -5, the line is at
    // x = 5 and w is 20 - 5 + 1 = 16.
    const int64_t xo = (int64_t(a.x) - t.x) * dyB / dyA;
    const int64_t ul = t.u + (int64_t(a.u) - t.u) * dyB / dyA;
    const int64_t vl = t.v + (int64_t(a.v) - t.v) * dyB / dyA;
    // The divisor is the distance plus 1.
    const int64_t w = b.x - (t.x + xo) + 1;
    if (w == 0) return;
    du = static_cast<int32_t>((b.u - ul) / w);
    dv = static_cast<int32_t>((b.v - vl) / w);
}

template <int M>
bool FillAffine(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    const scan::Polygon poly{n, v};
    const scan::Setup s = scan::Prepare(t, poly);
    if (!s.drawable || (!s.flatTop && s.nextCoincide)) return true;
    int32_t du = 0, dv = 0;
    if constexpr (M != kSilhouette) Gradient(poly, s, du, dv);
    const Ink ink = InkOf(t, v[0].flatColor);
    scan::Walk(t, poly, s, [&](int32_t, uint8_t* row, const Edge& l, const Edge& r) {
        const int32_t xl = l.Left(), xr = r.Left();
        const int32_t start = std::max(xl, t.left), end = std::min(xr, t.right);
        // Past this test xr is greater than xl, so the silhouette's width can't be 0 as a divisor.
        if (start >= end) return;
        const int32_t k = start - xl;
        uint32_t u = l.u, vv = l.v, spanDu = du, spanDv = dv;
        if constexpr (M == kSilhouette) {
            const int32_t width = xr - xl;
            spanDu = static_cast<uint32_t>((int64_t(r.u) - l.u) / width);
            spanDv = static_cast<uint32_t>((int64_t(r.v) - l.v) / width);
            // The clipped pixels are skipped by multiplying before dividing, which avoids k times
            // the step's rounding error. For xl = -4, xr = 12, a left clip of 0 and a u difference
            // of 4096, the step is 256 and u moves on by 4096 * 4 / 16 = 1024.
            u += static_cast<uint32_t>((int64_t(r.u) - l.u) * k / width);
            vv += static_cast<uint32_t>((int64_t(r.v) - l.v) * k / width);
        } else {
            // Unsigned arithmetic lets negative steps wrap; TexelAt reads only the low 16 bits, so
            // the wrap doesn't show.
            u += spanDu * static_cast<uint32_t>(k);
            vv += spanDv * static_cast<uint32_t>(k);
        }
        TexturedSpan<M>(row + start * 2, end - start, u, vv, spanDu, spanDv, tex, ink);
    });
    return true;
}

// Untextured spans of one colour; flat fills reach one pixel further right.
bool FillSolid(const SpanTarget& t, int n, const TRasterVertex* v, uint16_t color, int32_t extra) {
    const scan::Polygon poly{n, v};
    const scan::Setup s = scan::Prepare(t, poly);
    if (!s.drawable) return true;
    const uint64_t four = Replicate(color);
    scan::Walk(t, poly, s, [&](int32_t, uint8_t* row, const Edge& l, const Edge& r) {
        // The extra pixel is added before clipping, so it can't pass the clip's right side. Edges
        // at 10 and 14 fill pixels 10 to 14 with extra 1, and 10 to 13 with extra 0.
        const int32_t start = std::max(l.Left(), t.left), end = std::min(r.Left() + extra, t.right);
        if (start >= end) return;
        uint8_t* dst = row + start * 2;
        const SpanPlan plan = PlanSpan(dst, end - start);
        for (int32_t i = 0; i < plan.lead; ++i, dst += 2) Store16(dst, color);
        for (int32_t g = 0; g < plan.groups; ++g, dst += 8) std::memcpy(dst, &four, 8);
        for (int32_t i = 0; i < plan.tail; ++i, dst += 2) Store16(dst, color);
    });
    return true;
}

} // namespace

// Needs a count that isn't negative; the callers return early on empty spans. An address 2 past an
// 8-byte boundary with count 10 gives lead 3, one group and tail 3.
SpanPlan PlanSpan(const uint8_t* first, int32_t count) {
    SpanPlan plan;
    const auto address = reinterpret_cast<uintptr_t>(first);
    while (plan.lead < count && ((address + 2 * static_cast<uintptr_t>(plan.lead)) & 7) != 0) ++plan.lead;
    plan.groups = (count - plan.lead) / 4;
    plan.tail = count - plan.lead - 4 * plan.groups;
    return plan;
}

bool FillFlat(const SpanTarget& t, int n, const TRasterVertex* v, uint32_t color) {
    return FillSolid(t, n, v, static_cast<uint16_t>(t.is565 ? color & 0xFFFF : color & 0x7FFF), 1);
}

bool FillShadow(const SpanTarget& t, int n, const TRasterVertex* v) {
    // This overwrites with a fixed colour per format and never reads the pixels beneath.
    return FillSolid(t, n, v, t.is565 ? 0x00E0 : 0x00C0, 0);
}

bool FillTextured(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    return FillAffine<kOpaque>(t, tex, n, v);
}

bool FillTexturedKeyed(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    return FillAffine<kKeyed>(t, tex, n, v);
}

bool FillTexturedTranslucent(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    return FillAffine<kTranslucent>(t, tex, n, v);
}

bool FillTexturedTranslucentKeyed(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    return FillAffine<kTranslucentKeyed>(t, tex, n, v);
}

bool FillKeyedSilhouette(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    return FillAffine<kSilhouette>(t, tex, n, v);
}

} // namespace blitvane
