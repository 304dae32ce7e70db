/*
 * Fills a polygon on a 16-bit target with a perspective-correct texture. The scan converter walks
 * the rows, and the callback steps uq, vq and zq linearly along each one, dividing by zq to get u
 * and v. Pixels in a span's lead and tail are divided one by one; the middle is written four at a
 * time, in blocks of up to 32 pixels that divide only for their two ends.
 */
#include <cstring>

#include "blitvane/ScanConvert.h"
#include "blitvane/SpanFillers.h"

namespace blitvane {
namespace {

// u or v back from its perspective quantity: q x 1024 / zq.
int32_t Unproject(int32_t q, int32_t zq) { return zq == 0 ? 0 : static_cast<int32_t>(int64_t(q) * 1024 / zq); }

// A start value moved k pixels right along a span of width pixels towards e.
int32_t CutLeft(int32_t s, int32_t e, int32_t k, int32_t width) {
    // The difference is rounded down to a multiple of 16. With s = 0, e = 100, k = 5 and width =
    // 10, d is -112 and the result 56, not 50.
    const int32_t d = static_cast<int32_t>((uint32_t(s) - uint32_t(e)) & ~15u);
    return static_cast<int32_t>(uint32_t(s) + uint32_t(MulDiv64(d, -k, width)));
}

} // namespace

bool FillTexturedPerspective(const SpanTarget& t, const SpanTexture& tex, int n, const TRasterVertex* v) {
    // A single vertex with z of 0 sends the whole polygon to FillTextured.
    for (int i = 0; i < n; ++i)
        if (v[i].z == 0) return FillTextured(t, tex, n, v);
    const scan::Polygon poly{n, v};
    const scan::Setup s = scan::Prepare(t, poly);
    if (!s.drawable || (!s.flatTop && s.nextCoincide)) return true;
    scan::Walk(t, poly, s, [&](int32_t, uint8_t* row, const scan::Edge& l, const scan::Edge& r) {
        const int32_t xl = l.Left(), xr = r.Left(), width = xr - xl;
        const int32_t start = std::max(xl, t.left), end = std::min(xr, t.right);
        // Also keeps the divisions by width below from meeting zero.
        if (start >= end || width <= 0) return;
        // Slopes use the unclipped width, so clipping does not shift the texture. The 64-bit
        // difference cannot overflow.
        const int32_t duq = static_cast<int32_t>((int64_t(r.uq) - l.uq) / width);
        const int32_t dvq = static_cast<int32_t>((int64_t(r.vq) - l.vq) / width);
        const int32_t dzq = static_cast<int32_t>((int64_t(r.zq) - l.zq) / width);
        int32_t uq = l.uq, vq = l.vq, zq = l.zq;
        // Pixels cut off at the left: a span from -3 on a target starting at 0 skips 3.
        if (const int32_t k = start - xl; k > 0) {
            uq = CutLeft(uq, r.uq, k, width);
            vq = CutLeft(vq, r.vq, k, width);
            zq = CutLeft(zq, r.zq, k, width);
        }
        auto step = [&](int32_t k) {
            // Unsigned arithmetic, so that a sum out of range wraps instead of being undefined.
            uq = static_cast<int32_t>(uint32_t(uq) + uint32_t(duq) * uint32_t(k));
            vq = static_cast<int32_t>(uint32_t(vq) + uint32_t(dvq) * uint32_t(k));
            zq = static_cast<int32_t>(uint32_t(zq) + uint32_t(dzq) * uint32_t(k));
        };
        uint8_t* dst = row + start * 2;
        const SpanPlan plan = PlanSpan(dst, end - start);
        auto exact = [&](int32_t k) {
            for (int32_t i = 0; i < k; ++i, dst += 2, step(1))
                scan::Store16(dst, TexelAt(tex, uint32_t(Unproject(uq, zq)), uint32_t(Unproject(vq, zq))));
        };
        exact(plan.lead);
        // Blocks of up to eight groups, each interpolated linearly towards the
        // exact values 32 pixels ahead.
        for (int32_t groups = plan.groups; groups > 0;) {
            // A shorter last block still aims 32 pixels ahead, so the shift by 5 holds for it too;
            // 3 groups draw 12 pixels of that slope.
            const int32_t take = std::min(groups, 8);
            const int32_t ua = Unproject(uq, zq), va = Unproject(vq, zq);
            // This point may lie beyond the span's end; should zq reach 0 there, Unproject returns
            // 0.
            const int32_t ahead = static_cast<int32_t>(uint32_t(zq) + 32u * uint32_t(dzq));
            const int32_t ub = Unproject(static_cast<int32_t>(uint32_t(uq) + 32u * uint32_t(duq)), ahead);
            const int32_t vb = Unproject(static_cast<int32_t>(uint32_t(vq) + 32u * uint32_t(dvq)), ahead);
            // The shift drops the remainder: from 0 to 100 the step is 3, reaching 96. The next
            // block starts from a fresh division, so the error does not build up.
            const auto du = static_cast<uint32_t>((int64_t(ub) - ua) >> 5);
            const auto dv = static_cast<uint32_t>((int64_t(vb) - va) >> 5);
            uint32_t u = uint32_t(ua), vv = uint32_t(va);
            for (int32_t g = 0; g < take; ++g, dst += 8, u += 4 * du, vv += 4 * dv) {
                // The leftmost pixel sits in the low 16 bits, which a little-endian machine stores
                // first.
                const uint64_t texels = uint64_t(TexelAt(tex, u, vv)) | uint64_t(TexelAt(tex, u + du, vv + dv)) << 16 |
                                        uint64_t(TexelAt(tex, u + 2 * du, vv + 2 * dv)) << 32 |
                                        uint64_t(TexelAt(tex, u + 3 * du, vv + 3 * dv)) << 48;
                std::memcpy(dst, &texels, 8);
            }
            // The inner loop moved only dst, u and vv. The perspective quantities catch up here,
            // ready for the next block or the tail.
            step(4 * take);
            groups -= take;
        }
        exact(plan.tail);
    });
    return true;
}

} // namespace blitvane
