/*
 * Filters, mask builders, copies, lines and a soft wipe for locked surfaces. Area filters read the
 * whole target into a Plane, compute from that untouched copy and write the result back, while
 * row-based ones unpack, mix and pack through RowCodec. Functions that only handle masks or raw
 * pixels work on the surface bytes directly. Most take 8-bit surfaces as coverage where that makes
 * sense, but those using RowCodec treat them as palette colours. A rectangle that is clipped away
 * entirely counts as success, whereas an unusable surface gives false.
 */
#include "platform/rastrel/Filters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/rastrel/BlendRows.h"
#include "platform/rastrel/Rastrel.h"

namespace plat::rastrel {

namespace {

bool IsEight(const TSurfDesc& d) { return d.pixel.bits == 8; }

// A whole surface as words: coverage bytes of 8-bit surfaces in the low
// byte, 0x00RRGGBB colours otherwise.
struct Plane {
    int w = 0, h = 0;
    bool bytes = false;
    std::vector<uint32_t> v;
    // Coordinates outside the plane are pulled to the nearest edge pixel, so filters need no
    // special border case. The plane must not be empty; callers ask from inside loops over its
    // pixels.
    uint32_t At(int x, int y) const {
        return v[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
    }
    int Channels() const { return bytes ? 1 : 3; }
};

Plane Read(const TSurfDesc& d) {
    Plane p;
    p.w = d.width, p.h = d.height, p.bytes = IsEight(d);
    p.v.resize(static_cast<size_t>(p.w) * p.h);
    RowCodec codec(d, nullptr);
    for (int y = 0; y < p.h; ++y) {
        uint32_t* out = &p.v[static_cast<size_t>(y) * p.w];
        // Coverage bytes bypass the codec, which would turn them into palette colours.
        if (p.bytes)
            std::copy(RowOf(d, y), RowOf(d, y) + p.w, out);
        else
            codec.Unpack(0, y, p.w, out);
    }
    return p;
}

void Write(TSurfDesc& d, const Plane& p) {
    RowCodec codec(d, nullptr);
    for (int y = 0; y < p.h; ++y) {
        const uint32_t* in = &p.v[static_cast<size_t>(y) * p.w];
        if (p.bytes)
            for (int x = 0; x < p.w; ++x) RowOf(d, y)[x] = static_cast<uint8_t>(in[x]);
        else
            codec.Pack(in, 0, y, p.w);
    }
}

// Channel 0 is the low byte: blue in a colour word, or the coverage value itself.
uint32_t Chan(uint32_t v, int c) { return (v >> (8 * c)) & 0xFF; }

// Applies a size by size kernel, stored row by row, to each channel. The scratch surface is
// checked but its pixels are not used, because the copy in Plane takes that role.
bool Convolve(TSurfDesc& dst, const TSurfDesc& scratch, int size, const int* kernel, long divisor, int bias) {
    if (!Usable(dst) || !Usable(scratch) || size < 1 || size > 15 || !kernel) return false;
    const Plane in = Read(dst);
    Plane out = in;
    long total = divisor;
    // A divisor of 0 means the sum of the weights. If that is 0 too, as with an edge kernel, 1 is
    // used to avoid dividing by zero.
    if (total == 0)
        for (int k = 0; k < size * size; ++k) total += kernel[k];
    if (total == 0) total = 1;
    // An odd size is centred on the pixel; an even one reaches one further to the left and top, so
    // size 2 covers offsets -1 and 0.
    const int half = size / 2;
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            uint32_t v = 0;
            for (int c = 0; c < in.Channels(); ++c) {
                long sum = 0;
                for (int ky = 0; ky < size; ++ky)
                    for (int kx = 0; kx < size; ++kx)
                        sum += kernel[ky * size + kx] * static_cast<long>(Chan(in.At(x + kx - half, y + ky - half), c));
                // Bias is added after the division, and the clamp keeps a channel from spilling
                // into its neighbours.
                v |= static_cast<uint32_t>(std::clamp<long>(sum / total + bias, 0, 255)) << (8 * c);
            }
            out.v[static_cast<size_t>(y) * in.w + x] = v;
        }
    Write(dst, out);
    return true;
}

// Keeps the strongest of two coverage values.
void Strongest(uint8_t& d, int v) { d = static_cast<uint8_t>(std::max<int>(d, std::clamp(v, 0, 255))); }

// Reads, mixes and writes back a single pixel. Points outside the surface are ignored, so Line can
// run past the edges without clipping first.
void Put(RowCodec& codec, const TSurfDesc& d, int x, int y, uint32_t colour, uint32_t level) {
    if (x < 0 || y < 0 || x >= d.width || y >= d.height || level == 0) return;
    uint32_t c;
    codec.Unpack(x, y, 1, &c);
    MixColourRow(&c, colour, 1, std::min<uint32_t>(level, 256));
    codec.Pack(&c, x, y, 1);
}

} // namespace

bool DoConvolucion(TSurfDesc& dst, TSurfDesc& scratch, int size, int* const kernel, long* const divisor, int bias,
                   int) {
    // A null divisor is handled like 0 and so selects the sum of the weights.
    return Convolve(dst, scratch, size, kernel, divisor ? *divisor : 0, bias);
}

bool DoSuavizado(TSurfDesc& dst, TSurfDesc& scratch) {
    // The weights add up to 16, so flat areas keep their value. A lone 255 on black becomes 63,
    // with 31 beside it and 15 at the corners.
    static const int k[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    return Convolve(dst, scratch, 3, k, 16, 0);
}

bool DoEmboss(TSurfDesc& dst, TSurfDesc& scratch) {
    // The weights cancel out, so flat areas land on the bias of 128 and edges turn lighter or
    // darker than that.
    static const int k[9] = {-1, -1, 0, -1, 0, 1, 0, 1, 1};
    return Convolve(dst, scratch, 3, k, 1, 128);
}

bool DoRealce(TSurfDesc& dst, TSurfDesc& scratch) {
    // The weights add up to 1, so flat areas stay as they are while differences grow: 100 among
    // neighbours of 90 becomes 500 - 360 = 140.
    static const int k[9] = {0, -1, 0, -1, 5, -1, 0, -1, 0};
    return Convolve(dst, scratch, 3, k, 1, 0);
}

// Widens bright areas by taking the maximum of each channel over a square of 2 * radius + 1 pixels
// a side. Radius 1 grows a single dot to 3 by 3, and radius 0 changes nothing. The work per pixel
// rises with the square of the radius.
bool FiltroMask(TSurfDesc& dst, TSurfDesc& scratch, int radius) {
    if (!Usable(dst) || !Usable(scratch) || radius < 0) return false;
    const Plane in = Read(dst);
    Plane out = in;
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            uint32_t v = 0;
            for (int c = 0; c < in.Channels(); ++c) {
                uint32_t best = 0;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) best = std::max(best, Chan(in.At(x + dx, y + dy), c));
                v |= best << (8 * c);
            }
            out.v[static_cast<size_t>(y) * in.w + x] = v;
        }
    Write(dst, out);
    return true;
}

bool DoFactor(TSurfDesc& dst, uint16_t level) {
    if (!Usable(dst)) return false;
    if (IsEight(dst)) {
        // An 8-bit surface is scaled as coverage, not darkened as palette colours.
        for (int y = 0; y < dst.height; ++y) ScaleBytes(RowOf(dst, y), dst.width, std::min<uint32_t>(level, 256));
        return true;
    }
    RowCodec codec(dst, nullptr);
    std::vector<uint32_t> row(dst.width);
    for (int y = 0; y < dst.height; ++y) {
        codec.Unpack(0, y, dst.width, row.data());
        // Scaling by level is the same as mixing toward black by the rest: level 64 mixes by 192
        // and takes a channel of 200 down to 50. Levels above 256 count as 256.
        MixColourRow(row.data(), 0, dst.width, 256 - std::min<uint32_t>(level, 256));
        codec.Pack(row.data(), 0, y, dst.width);
    }
    return true;
}

bool DoGradient(TSurfDesc& dst, uint32_t first, uint32_t second) {
    if (!Usable(dst)) return false;
    RowCodec codec(dst, nullptr);
    std::vector<uint32_t> row(dst.width);
    for (int x = 0; x < dst.width; ++x) {
        row[x] = first & 0xFFFFFF;
        // Dividing by width - 1 makes the last column exactly the second colour: in a row of 5 the
        // levels are 0, 64, 128, 192 and 256. A single column takes the first colour, as the
        // division would fail.
        const uint32_t toward = dst.width > 1 ? static_cast<uint32_t>(x * 256 / (dst.width - 1)) : 0;
        MixColourRow(&row[x], second & 0xFFFFFF, 1, toward);
    }
    // The colour depends on x alone, so one row serves the whole surface.
    for (int y = 0; y < dst.height; ++y) codec.Pack(row.data(), 0, y, dst.width);
    return true;
}

namespace {

// Horizontal average of `length` source pixels ending at each pixel.
template <class Combine>
bool Region(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at, int length,
            Combine combine) {
    if (!Usable(dst) || !Usable(src) || length < 1) return false;
    const TSurfDesc* srcs[] = {&src};
    Area a;
    // Nothing to draw is not an error.
    if (!FitArea(dst, rect, srcs, &at, 1, a)) return true;
    RowCodec target(dst, nullptr), source(src, nullptr);
    std::vector<uint32_t> d(a.w), s(src.width);
    for (int y = 0; y < a.h; ++y) {
        target.Unpack(a.x, a.y + y, a.w, d.data());
        // The whole source row is unpacked because the average reaches to the left of the clipped
        // area.
        source.Unpack(0, a.from[0].y + y, src.width, s.data());
        for (int x = 0; x < a.w; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (int k = 0; k < length; ++k) {
                // Columns left of the source repeat column 0: at column 1 with length 3 the
                // columns read are 1, 0 and 0. The divisor stays length, so the edge does not
                // darken.
                const uint32_t v = s[std::max(0, a.from[0].x + x - k)];
                for (int c = 0; c < 3; ++c) sum[c] += Chan(v, c);
            }
            const uint32_t blurred = sum[2] / length << 16 | sum[1] / length << 8 | sum[0] / length;
            d[x] = combine(d[x], blurred);
        }
        target.Pack(d.data(), a.x, a.y + y, a.w);
    }
    return true;
}

// Maps 0 .. 1 to the mixing range 0 .. 256, so 0.5 gives 128; values outside are clamped.
uint32_t Level(float factor) { return static_cast<uint32_t>(std::clamp(factor, 0.0f, 1.0f) * 256); }

} // namespace

bool FiltroMotionBlur(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at, uint32_t,
                      int length, float factor) {
    return Region(dst, src, rect, at, length, [&](uint32_t d, uint32_t blurred) {
        // Here d is the lambda's own copy; Region stores the returned word in the row.
        MixRow(&d, &blurred, 1, Level(factor));
        return d;
    });
}

bool FiltroBrilloBlur(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at,
                      uint32_t colour, int length, float factor) {
    return Region(dst, src, rect, at, length, [&](uint32_t d, uint32_t blurred) {
        // The strongest channel of the averaged source sets how much of the glow colour is added.
        // A brightness of 128 with factor 0.5 gives level 64, a quarter of the way to the colour.
        const uint32_t bright = std::max({Chan(blurred, 0), Chan(blurred, 1), Chan(blurred, 2)});
        uint32_t glow = d;
        MixColourRow(&glow, colour & 0xFFFFFF, 1, (bright * Level(factor)) >> 8);
        return glow;
    });
}

// The mask counterpart of Region: the average replaces the target byte instead of being mixed in.
// Bytes are read while the row is being written, so source and target need separate pixels.
bool FiltroMotionMask(TSurfDesc& dst, const TSurfDesc& src, const RECT& rect, const POINT& at, int length) {
    if (!IsEight(dst) || !IsEight(src) || !Usable(dst) || !Usable(src) || length < 1) return false;
    const TSurfDesc* srcs[] = {&src};
    Area a;
    if (!FitArea(dst, rect, srcs, &at, 1, a)) return true;
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* s = RowOf(src, a.from[0].y + y);
        uint8_t* d = RowOf(dst, a.y + y) + a.x;
        for (int x = 0; x < a.w; ++x) {
            int sum = 0;
            for (int k = 0; k < length; ++k) sum += s[std::max(0, a.from[0].x + x - k)];
            d[x] = static_cast<uint8_t>(sum / length);
        }
    }
    return true;
}

// Builds a mask with a shadow trailing down and to the right. The target is cleared before the
// mask is read, so the two must not share pixels. A step of 0, or one above maximum, leaves the
// target cleared.
bool CreateShadow(TSurfDesc& dst, const TSurfDesc& mask, uint8_t step, uint8_t maximum, uint16_t level) {
    if (!IsEight(dst) || !IsEight(mask) || !Usable(dst) || !Usable(mask)) return false;
    const int w = std::min(dst.width, mask.width), h = std::min(dst.height, mask.height);
    for (int y = 0; y < dst.height; ++y) std::memset(RowOf(dst, y), 0, static_cast<size_t>(dst.width));
    const int layers = step ? maximum / step : 0;
    if (layers == 0) return true;
    for (int y = 0; y < h; ++y) std::memcpy(RowOf(dst, y), RowOf(mask, y), static_cast<size_t>(w));
    for (int i = 1; i <= layers; ++i) {
        // Layer i lies i pixels down and right and gets weaker with distance: maximum 100 and step
        // 30 give three layers of strength 100, 70 and 40.
        const int strength = maximum - (i - 1) * step;
        for (int y = i; y < h; ++y) {
            const uint8_t* m = RowOf(mask, y - i);
            uint8_t* d = RowOf(dst, y);
            for (int x = i; x < w; ++x)
                if (m[x - i]) Strongest(d[x], m[x - i] * strength / 255);
        }
    }
    // The final scaling covers the copied mask as well as the shadow; from 256 up nothing is
    // scaled.
    if (level < 256)
        for (int y = 0; y < dst.height; ++y) ScaleBytes(RowOf(dst, y), dst.width, level);
    return true;
}

// Gives keyed pixels 0 and the others the level, capped at 255. Without a colour key the whole
// shared area gets the level; target pixels beyond the source's size are left alone.
bool CreateMask(TSurfDesc& dst, const TSurfDesc& src, uint16_t level) {
    if (!IsEight(dst) || !Usable(dst) || !Usable(src)) return false;
    const int bpp = BytesPerPixel(IsEight(src) ? kDepth8 : Desc2Depth(src.pixel));
    // In 32-bit pixels the top byte is left out of the comparison with the key.
    const uint32_t keyMask = bpp == 4 ? 0xFFFFFF : 0xFFFFFFFF;
    const uint8_t value = static_cast<uint8_t>(std::min<uint32_t>(level, 255));
    const int w = std::min(dst.width, src.width), h = std::min(dst.height, src.height);
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = RowOf(src, y);
        uint8_t* d = RowOf(dst, y);
        for (int x = 0; x < w; ++x, s += bpp)
            d[x] = src.colorKey != kNoColorKey && (ReadPixel(s, bpp) & keyMask) == src.colorKey ? 0 : value;
    }
    return true;
}

// Bit 0 of the code swaps the axes, so the target must then have the source's height as its width.
// Codes 1, 2 and 3 turn a quarter left, a half and a quarter right; 4 mirrors left to right, 6 top
// to bottom, and 5 and 7 mirror across the two diagonals. Pixels are copied raw, hence the demand
// for equal bit counts.
bool CreateRotated(TSurfDesc& dst, const TSurfDesc& src, int code) {
    if (!Usable(dst) || !Usable(src) || dst.pixel.bits != src.pixel.bits) return false;
    code &= 7;
    const int W = src.width, H = src.height;
    const bool swap = code & 1;
    if (dst.width != (swap ? H : W) || dst.height != (swap ? W : H)) return false;
    const int bpp = BytesPerPixel(IsEight(src) ? kDepth8 : Desc2Depth(src.pixel));
    for (int y = 0; y < dst.height; ++y) {
        uint8_t* d = RowOf(dst, y);
        for (int x = 0; x < dst.width; ++x, d += bpp) {
            // Works backwards from target to source, so no target pixel is missed. With a 3 by 2
            // source and code 1, target (0, 0) takes source (2, 0), the top right corner.
            int sx = x, sy = y;
            switch (code) {
            case 1: sx = W - 1 - y, sy = x; break;
            case 2: sx = W - 1 - x, sy = H - 1 - y; break;
            case 3: sx = y, sy = H - 1 - x; break;
            case 4: sx = W - 1 - x; break;
            case 5: sx = y, sy = x; break;
            case 6: sy = H - 1 - y; break;
            case 7: sx = W - 1 - y, sy = H - 1 - x; break;
            default: break;
            }
            std::memcpy(d, RowOf(src, sy) + sx * bpp, bpp);
        }
    }
    return true;
}

bool DrawStretch(TSurfDesc& dst, const RECT& dstRect, const TSurfDesc& src, const RECT& srcRect,
                 const uint8_t* table) {
    // The table maps index to index, so it applies between two 8-bit surfaces; other cases are
    // stretched without it.
    if (!table || !IsEight(src) || !IsEight(dst)) return BltStrech(dst, dstRect, src, srcRect, false);
    if (!Usable(dst) || !Usable(src)) return false;
    const int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
    const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return true;
    for (int y = 0; y < dh; ++y) {
        // Picks the source row by rounding down: stretching 2 rows to 4 reads 0, 0, 1, 1. Clipping
        // is done per pixel below, so a rectangle partly outside keeps its scale.
        const int ty = dstRect.top + y, sy = srcRect.top + static_cast<int>(int64_t{y} * sh / dh);
        if (ty < 0 || ty >= dst.height || sy < 0 || sy >= src.height) continue;
        for (int x = 0; x < dw; ++x) {
            const int tx = dstRect.left + x, sx = srcRect.left + static_cast<int>(int64_t{x} * sw / dw);
            if (tx >= 0 && tx < dst.width && sx >= 0 && sx < src.width) RowOf(dst, ty)[tx] = table[RowOf(src, sy)[sx]];
        }
    }
    return true;
}

bool DrawBlock(TSurfDesc& dst, const TSurfDesc& src, uint16_t dx, uint16_t dy, uint16_t sx, uint16_t sy, uint16_t w,
               uint16_t h) {
    if (!Usable(dst) || !Usable(src) || dst.pixel.bits != src.pixel.bits) return false;
    const TSurfDesc* srcs[] = {&src};
    const POINT from{sx, sy};
    Area a;
    if (!FitArea(dst, RECT{dx, dy, int32_t(dx + w), int32_t(dy + h)}, srcs, &from, 1, a)) return true;
    const int bpp = BytesPerPixel(IsEight(src) ? kDepth8 : Desc2Depth(src.pixel));
    // Rows are copied as raw bytes with no format conversion; memmove allows the two spans of a
    // row to overlap.
    for (int y = 0; y < a.h; ++y)
        std::memmove(RowOf(dst, a.y + y) + a.x * bpp, RowOf(src, a.from[0].y + y) + a.from[0].x * bpp,
                     static_cast<size_t>(a.w) * bpp);
    return true;
}

bool DrawDouble(TSurfDesc& dst, const TSurfDesc& src, const POINT& at) {
    return BltStrech(dst, RECT{at.x, at.y, at.x + 2 * src.width, at.y + 2 * src.height}, src,
                     RECT{0, 0, src.width, src.height}, false);
}

bool CopyImage(TSurfDesc& dst, const TSurfDesc& src) {
    // DrawBlock takes 16-bit sizes, so larger ones are capped here instead of wrapping round.
    // FitArea then reduces the block to what both surfaces hold.
    return DrawBlock(dst, src, 0, 0, 0, 0, static_cast<uint16_t>(std::min(src.width, 65535)),
                     static_cast<uint16_t>(std::min(src.height, 65535)));
}

bool Line(TSurfDesc& dst, const POINT& a, const POINT& b, uint32_t pixel, uint16_t level, bool antiAlias,
          int width) {
    if (!Usable(dst)) return false;
    RowCodec codec(dst, nullptr);
    uint32_t colour;
    {
        const uint32_t depth = IsEight(dst) ? kDepth8 : Desc2Depth(dst.pixel);
        uint8_t raw[4];
        // The pixel value is in the target's own format. Writing it to raw bytes and unpacking
        // them gives the colour word that Put mixes with, including the palette lookup on 8-bit
        // surfaces.
        WritePixel(raw, BytesPerPixel(depth), pixel);
        UnpackRow(raw, depth, 1, dst.palette ? dst.palette : lu_gPaleta, &colour);
        colour &= 0xFFFFFF;
    }
    const uint32_t opacity = level < 256 ? level : 256;
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int steps = std::max(dx, dy);
    // An even width has its extra pixel on the right and bottom: width 4 covers offsets -1 .. 2.
    const int w = std::max(width, 1), half = (w - 1) / 2;
    const bool steep = dy > dx;
    // One step per pixel of the longer axis leaves no gaps, and both ends are drawn. When the ends
    // coincide, steps is 0 and one position is drawn, with the divisions skipped.
    for (int i = 0; i <= steps; ++i) {
        // Position along the line in 16.16, rounded to the nearest pixel.
        const int64_t fx = (int64_t{a.x} << 16) + (steps ? (int64_t{b.x - a.x} << 16) * i / steps : 0);
        const int64_t fy = (int64_t{a.y} << 16) + (steps ? (int64_t{b.y - a.y} << 16) * i / steps : 0);
        if (antiAlias && w == 1) {
            // The two pixels across the line share the coverage.
            const int64_t across = steep ? fx : fy;
            const int base = static_cast<int>(across >> 16);
            // The fraction splits the opacity: at 5.25 and full opacity, pixel 5 gets 192 and
            // pixel 6 gets 64.
            const uint32_t frac = static_cast<uint32_t>((across >> 8) & 0xFF);
            const int along = static_cast<int>(((steep ? fy : fx) + 0x8000) >> 16);
            const uint32_t first = (opacity * (256 - frac)) >> 8, second = (opacity * frac) >> 8;
            steep ? Put(codec, dst, base, along, colour, first) : Put(codec, dst, along, base, colour, first);
            steep ? Put(codec, dst, base + 1, along, colour, second) : Put(codec, dst, along, base + 1, colour, second);
            continue;
        }
        const int cx = static_cast<int>((fx + 0x8000) >> 16), cy = static_cast<int>((fy + 0x8000) >> 16);
        for (int oy = 0; oy < w; ++oy)
            for (int ox = 0; ox < w; ++ox) Put(codec, dst, cx - half + ox, cy - half + oy, colour, opacity);
    }
    return true;
}

// Wipes the source in from the left: columns before position show it whole, and the band to the
// right fades toward the target.
bool OpenFader(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& at, int position, int,
               int soft) {
    if (!Usable(dst) || !Usable(src)) return false;
    const TSurfDesc* srcs[] = {&src};
    Area a;
    if (!FitArea(dst, rect, srcs, &at, 1, a)) return true;
    RowCodec target(dst, nullptr), source(src, nullptr);
    std::vector<uint32_t> d(a.w), s(a.w);
    // The band runs from the position to the rectangle's right side in
    // steps `soft` wide, its first step whole: a column the next call's
    // rectangle leaves behind has had the source at full strength.
    const int band = std::max(soft, 1);
    // Counted from the caller's right side, not the clipped one, so clipping does not change the
    // strengths. With right 100, position 60 and soft 16 there are 3 steps.
    const int steps = std::max(1, (static_cast<int>(rect.right) - position + band - 1) / band);
    for (int y = 0; y < a.h; ++y) {
        target.Unpack(a.x, a.y + y, a.w, d.data());
        source.Unpack(a.from[0].x, a.from[0].y + y, a.w, s.data());
        for (int x = 0; x < a.w; ++x) {
            const int step = (a.x + x - position) / band;
            // The position is compared directly, because division rounds toward zero and would put
            // columns just left of it in step 0.
            if (a.x + x < position || step == 0)
                d[x] = s[x] & 0xFFFFFF;
            else if (step >= steps)
                d[x] &= 0xFFFFFF;
            else
                d[x] = MixWord(d[x], s[x], static_cast<uint32_t>(256 * (steps - step) / steps));
        }
        target.Pack(d.data(), a.x, a.y + y, a.w);
    }
    return true;
}

} // namespace plat::rastrel
