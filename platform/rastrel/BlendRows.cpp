/*
 * Turns rows of a locked surface into 0x00RRGGBB words and back, and combines such rows by mixing,
 * by coverage or by blend mode. The expected path is to check the surfaces with Usable, let
 * FitArea cut the rectangle to what they hold, and then for each row call RowCodec::Unpack, a row
 * kernel and RowCodec::Pack. The kernels know nothing of surfaces and take n as given, so bounds
 * have to be settled before they run.
 */
#include "platform/rastrel/BlendRows.h"

#include "platform/rastrel/Rastrel.h"

#include <algorithm>
#include <cstring>

namespace plat::rastrel {

namespace {

inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t level) { return MixWord(d, s, level); }

inline uint32_t Channel(uint32_t v, int shift) { return (v >> shift) & 0xFF; }

// The three results are joined without masking, so op must answer 0 .. 255; a larger value would
// spill into the channel above it.
template <class Op>
inline uint32_t PerChannel(uint32_t d, uint32_t s, Op op) {
    return op(Channel(d, 16), Channel(s, 16)) << 16 | op(Channel(d, 8), Channel(s, 8)) << 8 | op(d & 0xFF, s & 0xFF);
}

template <class Op>
void Apply(const uint32_t* d, const uint32_t* s, uint32_t* out, int n, Op op) {
    for (int x = 0; x < n; ++x) out[x] = PerChannel(d[x], s[x], op);
}

} // namespace

// Eight-bit surfaces are told by their bit count and skip Desc2Depth. An empty surface passes,
// while a negative pitch fails the last test.
bool Usable(const TSurfDesc& d) {
    const uint32_t depth = d.pixel.bits == 8 ? kDepth8 : Desc2Depth(d.pixel);
    return d.pixels && d.width >= 0 && d.height >= 0 && depth != 0 && d.pitch >= d.width * BytesPerPixel(depth);
}

uint8_t* RowOf(const TSurfDesc& d, int y) { return d.pixels + static_cast<ptrdiff_t>(y) * d.pitch; }

// The codec keeps a reference to desc, so the description must outlive it. Without a palette of
// its own the surface falls back to lu_gPaleta.
RowCodec::RowCodec(const TSurfDesc& desc, const uint8_t* table565)
    : desc_(desc), depth_(desc.pixel.bits == 8 ? kDepth8 : Desc2Depth(desc.pixel)), bpp_(BytesPerPixel(depth_)),
      palette_(desc.palette ? desc.palette : lu_gPaleta), table565_(table565) {
    if (depth_ == kDepth8 && !table565_) matcher_.emplace(palette_);
}

void RowCodec::Unpack(int x, int y, int n, uint32_t* out) const {
    UnpackRow(At(x, y), depth_, n, palette_, out);
    // Clears the top byte so that later steps get plain 0x00RRGGBB words.
    if (depth_ != kDepth24)
        for (int i = 0; i < n; ++i) out[i] &= 0xFFFFFF;
}

void RowCodec::Pack(const uint32_t* in, int x, int y, int n) {
    uint8_t* p = At(x, y);
    if (depth_ == kDepth8 && table565_) {
        for (int i = 0; i < n; ++i) {
            const uint32_t c = in[i];
            // Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8000 gives 31, 32 and 0,
            // so index 64512. The table therefore needs 65536 entries.
            p[i] = table565_[((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31)];
        }
        return;
    }
    PackRow(in, n, depth_, p, matcher_ ? &*matcher_ : nullptr);
}

bool FitArea(const TSurfDesc& dst, const RECT& rect, const TSurfDesc* const* srcs, const POINT* points,
             int count, Area& out) {
    // 64-bit sums keep extreme coordinates from overflowing. Example: a rectangle from -10 to 50
    // on a target 100 wide, with a source 40 wide read from 5, is cut by 10; it then starts at 0,
    // reads from 15 and ends at 25, where the source runs out.
    int64_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // Cut the left and top edges where the target or a source begins.
    int64_t cutX = std::max<int64_t>(0, -l), cutY = std::max<int64_t>(0, -t);
    for (int i = 0; i < count; ++i) {
        cutX = std::max<int64_t>(cutX, -int64_t{points[i].x});
        cutY = std::max<int64_t>(cutY, -int64_t{points[i].y});
    }
    l += cutX, t += cutY;
    r = std::min<int64_t>(r, dst.width);
    b = std::min<int64_t>(b, dst.height);
    for (int i = 0; i < count; ++i) {
        r = std::min<int64_t>(r, l + (srcs[i]->width - (points[i].x + cutX)));
        b = std::min<int64_t>(b, t + (srcs[i]->height - (points[i].y + cutY)));
    }
    // On this path out is left as it was.
    if (l >= r || t >= b) return false;
    out.x = static_cast<int>(l), out.y = static_cast<int>(t);
    out.w = static_cast<int>(r - l), out.h = static_cast<int>(b - t);
    for (int i = 0; i < count && i < 2; ++i)
        out.from[i] = POINT{static_cast<int32_t>(points[i].x + cutX), static_cast<int32_t>(points[i].y + cutY)};
    return true;
}

void MixRow(uint32_t* d, const uint32_t* s, int n, uint32_t level) {
    for (int x = 0; x < n; ++x) d[x] = Mix(d[x], s[x], level);
}

void MixColourRow(uint32_t* d, uint32_t colour, int n, uint32_t level) {
    for (int x = 0; x < n; ++x) d[x] = Mix(d[x], colour, level);
}

void CoverRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t level) {
    for (int x = 0; x < n; ++x) {
        // Full coverage counts as 256, so with level 256 the source replaces the target exactly;
        // 255 would leave a trace of the old colour.
        const uint32_t cover = m[x] == 255 ? 256 : m[x];
        if (cover) d[x] = Mix(d[x], s[x], (cover * level) >> 8);
    }
}

void CoverColourRow(uint32_t* d, uint32_t colour, const uint8_t* m, int n, uint32_t level) {
    for (int x = 0; x < n; ++x) {
        const uint32_t cover = m[x] == 255 ? 256 : m[x];
        if (cover) d[x] = Mix(d[x], colour, (cover * level) >> 8);
    }
}

// Each pixel is read before its result is stored, so out may be the same row as d or s. Overlay
// splits at a target value of 128: with b = 128, a = 64 gives 64 and a = 200 gives 201.
void BlendRow(BlendMode mode, const uint32_t* d, const uint32_t* s, uint32_t* out, int n) {
    switch (mode) {
    case BlendMode::Add: return Apply(d, s, out, n, [](uint32_t a, uint32_t b) { return std::min(a + b, 255u); });
    case BlendMode::Subtract: return Apply(d, s, out, n, [](uint32_t a, uint32_t b) { return a > b ? a - b : 0u; });
    case BlendMode::Multiply: return Apply(d, s, out, n, [](uint32_t a, uint32_t b) { return a * b / 255; });
    case BlendMode::Screen:
        return Apply(d, s, out, n, [](uint32_t a, uint32_t b) { return 255 - (255 - a) * (255 - b) / 255; });
    case BlendMode::Lighten: return Apply(d, s, out, n, [](uint32_t a, uint32_t b) { return std::max(a, b); });
    case BlendMode::Darken: return Apply(d, s, out, n, [](uint32_t a, uint32_t b) { return std::min(a, b); });
    case BlendMode::Overlay:
        return Apply(d, s, out, n, [](uint32_t a, uint32_t b) {
            return a < 128 ? 2 * a * b / 255 : 255 - 2 * (255 - a) * (255 - b) / 255;
        });
    }
}

void FillPixels(uint8_t* p, int bytesPerPixel, int n, uint32_t value) {
    switch (bytesPerPixel) {
    case 1: std::memset(p, static_cast<int>(value & 0xFF), static_cast<size_t>(n)); return;
    case 2: {
        const uint16_t v = static_cast<uint16_t>(value);
        // Copied bytewise because p need not be aligned for 16-bit writes.
        for (int x = 0; x < n; ++x) std::memcpy(p + 2 * x, &v, 2);
        return;
    }
    default:
        for (int x = 0; x < n; ++x, p += bytesPerPixel) WritePixel(p, bytesPerPixel, value);
        return;
    }
}

// Level 256 leaves the bytes unchanged and 128 turns 200 into 100; a higher level could wrap past
// 255.
void ScaleBytes(uint8_t* p, int n, uint32_t level) {
    for (int x = 0; x < n; ++x) p[x] = static_cast<uint8_t>((p[x] * level) >> 8);
}

} // namespace plat::rastrel
