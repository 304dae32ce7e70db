/*
 * These loops move the pixels for smooth stretches and for a textured four-cornered shape, working
 * on raw rows with no locking or clip box of their own. Positions and fractions run in 16.16 fixed
 * point held in 64 bits, so products of a colour difference and a fraction keep their full value.
 * Zoom steps through the source by a fraction for each output pixel and blends four neighbours,
 * while Reduce adds up the box of source pixels behind each output pixel and divides. TexturedQuad
 * finds the span between the outline's crossings on each row and walks the texture along it.
 */
#include "pxlkit/graphics2d/StretchRows.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace pxlrows {

namespace {

constexpr int64_t kOne = 1 << 16;

// Fixed(100, 300) is 6553600 / 300 = 21845, about a third of 65536. A zero divisor gives 0 instead
// of a division fault.
int64_t Fixed(int64_t a, int64_t b) { return b ? (a << 16) / b : 0; }

} // namespace

void Zoom(const uint8_t* src, int srcPitch, int sw, int sh, int srcBpp, uint8_t* dst, int dstPitch, int dw, int dh,
          int dstBpp) {
    // The step is source size over output size, so enlarging gives less than one pixel per output
    // column. A row of 10, 20 drawn four wide steps by 32768 and gives 10, 15, 20, 20: the last
    // column has no right neighbour and repeats.
    const int64_t fx = Fixed(sw, dw), fy = Fixed(sh, dh);
    int64_t yFrac = 0;
    int sy = 0;
    for (int y = 0; y < dh; ++y, dst += dstPitch) {
        const uint8_t* upper = src + int64_t{sy} * srcPitch;
        // On the last source row the lower neighbour is the row itself, so nothing past the source
        // is read.
        const uint8_t* lower = sy + 1 < sh ? upper + srcPitch : upper;
        int64_t xFrac = 0;
        int sx = 0;
        uint8_t* out = dst;
        for (int x = 0; x < dw; ++x, out += dstBpp) {
            const int next = sx + 1 < sw ? sx + 1 : sx;
            for (int c = 0; c < 3; ++c) {
                const int64_t A = upper[sx * srcBpp + c], B = upper[next * srcBpp + c];
                const int64_t C = lower[sx * srcBpp + c], D = lower[next * srcBpp + c];
                const int64_t top = (A << 16) + (B - A) * xFrac, bottom = (C << 16) + (D - C) * xFrac;
                // The rows are blended at 16.16 precision and cut to a byte only here, so rounding
                // happens once at the end.
                out[c] = static_cast<uint8_t>((top + (((bottom - top) * yFrac) >> 16)) >> 16);
            }
            for (xFrac += fx; xFrac >= kOne && sx + 1 < sw; xFrac -= kOne) ++sx;
            // Once sx stands on the last column the loop can no longer use up the fraction, and
            // this keeps it below one pixel.
            xFrac = std::min(xFrac, kOne - 1);
        }
        for (yFrac += fy; yFrac >= kOne && sy + 1 < sh; yFrac -= kOne) ++sy;
        yFrac = std::min(yFrac, kOne - 1);
    }
}

void Reduce(const uint8_t* src, int srcPitch, int sw, int sh, int srcBpp, uint8_t* dst, int dstPitch, int dw,
            int dh, int dstBpp) {
    const int64_t xs = Fixed(sw, dw), ys = Fixed(sh, dh);
    // One output row of running totals, three channels per column, cleared before each new row.
    std::vector<uint32_t> sums(static_cast<size_t>(dw) * 3);
    for (int i = 0; i < dh; ++i, dst += dstPitch) {
        // Each box runs up to where the next one begins, so boxes neither overlap nor leave gaps
        // when shrinking. Five columns on two give a step of 2.5 and the boxes 0-1 and 2-4. The
        // max keeps a box at least one pixel wide when the step is below one.
        const int y0 = static_cast<int>((i * ys) >> 16), y1 = std::max(y0 + 1, static_cast<int>(((i + 1) * ys) >> 16));
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = y0; y < y1 && y < sh; ++y) {
            const uint8_t* row = src + int64_t{y} * srcPitch;
            for (int j = 0; j < dw; ++j) {
                const int x0 = static_cast<int>((j * xs) >> 16);
                const int x1 = std::max(x0 + 1, static_cast<int>(((j + 1) * xs) >> 16));
                for (int x = x0; x < x1 && x < sw; ++x)
                    for (int c = 0; c < 3; ++c) sums[j * 3 + c] += row[x * srcBpp + c];
            }
        }
        for (int j = 0; j < dw; ++j) {
            const int x0 = static_cast<int>((j * xs) >> 16);
            const int x1 = std::max(x0 + 1, static_cast<int>(((j + 1) * xs) >> 16));
            // The divisor repeats the same bounds, cut at the source's edges, so it equals the
            // number of pixels added. An empty source gives 0 and writes black.
            const uint32_t count = static_cast<uint32_t>((std::min(x1, sw) - x0) * (std::min(y1, sh) - y0));
            for (int c = 0; c < 3; ++c) dst[j * dstBpp + c] = static_cast<uint8_t>(count ? sums[j * 3 + c] / count : 0);
        }
    }
}

// Both surfaces must be locked and have the same pixel size, since texels are copied byte for byte
// with the destination's bpp. In 32-bit pixels the fourth byte is left alone.
void TexturedQuad(const TSurfDesc& dst, const CPunto (&corners)[4], const TSurfDesc& texture, const CPunto (&uv)[4]) {
    const int bpp = dst.pixel.bits / 8, copy = std::min(bpp, 3);
    int top = corners[0].y, bottom = corners[0].y;
    for (const CPunto& p : corners) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    for (int y = std::max(top, 0); y <= bottom && y < dst.height; ++y) {
        // Where the outline crosses this row: x and the texture point, both
        // interpolated along each edge in 16.16.
        int64_t minX = INT64_MAX, maxX = INT64_MIN, minU = 0, minV = 0, maxU = 0, maxV = 0;
        for (int e = 0; e < 4; ++e) {
            const CPunto &a = corners[e], &b = corners[(e + 1) & 3];
            const CPunto &ta = uv[e], &tb = uv[(e + 1) & 3];
            if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
            const int64_t span = b.y - a.y;
            // Position along the edge from 0 to 65536, also for edges that run upwards, as both
            // differences are then negative. An edge from (10, 0) to (20, 4) gives t = 16384 on
            // row 1 and so x = 12.5. A level edge adds just its start, and its end comes in as the
            // start of the next edge.
            const int64_t t = span ? Fixed(y - a.y, span) : 0;
            const int64_t x = (int64_t{a.x} << 16) + (b.x - a.x) * t;
            const int64_t u = (int64_t{ta.x} << 16) + (tb.x - ta.x) * t, v = (int64_t{ta.y} << 16) + (tb.y - ta.y) * t;
            if (x < minX) minX = x, minU = u, minV = v;
            if (x > maxX) maxX = x, maxU = u, maxV = v;
        }
        if (minX > maxX) continue;
        const int x0 = static_cast<int>(minX >> 16), x1 = static_cast<int>(maxX >> 16);
        // A row where both crossings fall on one column would otherwise divide by zero.
        const int64_t n = std::max(x1 - x0, 1);
        const int64_t du = (maxU - minU) / n, dv = (maxV - minV) / n;
        uint8_t* row = dst.pixels + int64_t{y} * dst.pitch;
        int64_t u = minU, v = minV;
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            // Columns outside the surface are passed over one at a time, so u and v still advance
            // and the visible part keeps its place in the texture.
            if (x < 0 || x >= dst.width) continue;
            // A texture corner may lie one past the last texel, as with a corner at the full
            // width, so points outside take the nearest edge texel.
            const int tu = std::clamp(static_cast<int>(u >> 16), 0, texture.width - 1);
            const int tv = std::clamp(static_cast<int>(v >> 16), 0, texture.height - 1);
            const uint8_t* texel = texture.pixels + int64_t{tv} * texture.pitch + tu * bpp;
            std::copy(texel, texel + copy, row + x * bpp);
        }
    }
}

} // namespace pxlrows
