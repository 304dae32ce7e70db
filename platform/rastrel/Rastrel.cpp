/*
 * Converts, copies, stretches and mirrors pixels on surface descriptions, reads single pixels and
 * fills the standard 8-bit palette. The surface operations first test their descriptions with
 * RastrelUsable, since the row arithmetic after it relies on a known depth and a wide enough
 * pitch. The copying operations then work out the shared area and pass it row by row to
 * ConvertRow, with one matcher on the destination's palette and one scratch row for the whole
 * call. Surfaces without a palette of their own share lu_gPaleta.
 */
#include "platform/rastrel/Rastrel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/rastrel/PixelRows.h"

namespace plat::rastrel {

// Starts as 256 zero entries, so 8-bit work that falls back on it sees only black until it is
// filled.
TRGBA lu_gPaleta[256];

namespace {

// The row number is widened before the multiplication, so the byte offset of a large surface is
// not computed in 32 bits.
uint8_t* RastrelRow(const TSurfDesc& d, int y) { return d.pixels + static_cast<ptrdiff_t>(y) * d.pitch; }

// A zero width or height passes and the row loops then do nothing. Depth 0, an unknown 16-bit
// layout, is refused before the pitch test uses it.
bool RastrelUsable(const TSurfDesc& d) {
    const uint32_t depth = Desc2Depth(d.pixel);
    return d.pixels && d.width >= 0 && d.height >= 0 && depth != 0 &&
           d.pitch >= d.width * BytesPerPixel(depth);
}

const TRGBA* PaletteOf(const TSurfDesc& d) { return d.palette ? d.palette : lu_gPaleta; }

} // namespace

bool Convert(TSurfDesc& dst, const TSurfDesc& src, int) {
    if (!RastrelUsable(dst) || !RastrelUsable(src)) return false;
    const uint32_t from = Desc2Depth(src.pixel), to = Desc2Depth(dst.pixel);
    const int w = std::min(dst.width, src.width), h = std::min(dst.height, src.height);
    PaletteMatcher matcher(PaletteOf(dst));
    std::vector<uint32_t> scratch(static_cast<size_t>(std::max(w, 0)));
    for (int y = 0; y < h; ++y)
        ConvertRow(RastrelRow(src, y), from, PaletteOf(src), RastrelRow(dst, y), to, &matcher, w, scratch.data());
    return true;
}

// The cube entry of levels r, g, b is 36r + 6g + b, and 5 * 51 = 255 gives full intensity. The
// caller provides room for 256 entries.
void CreateModelPal(TRGBA* palette) {
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b, ++i)
                palette[i] = TRGBA{static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51), 0};
    // The index carries on at 216, leaving 40 greys: k = 0 gives 0, k = 1 gives 6 and k = 39 gives
    // 255.
    for (int k = 0; i < 256; ++i, ++k) {
        const auto grey = static_cast<uint8_t>(k * 255 / 39);
        palette[i] = TRGBA{grey, grey, grey, 0};
    }
}

bool FlipX(TSurfDesc& desc) {
    if (!RastrelUsable(desc)) return false;
    const int bpp = BytesPerPixel(Desc2Depth(desc.pixel));
    for (int y = 0; y < desc.height; ++y) {
        uint8_t* row = RastrelRow(desc, y);
        // Whole pixels are swapped from both ends inwards; the middle one of an odd width stays.
        for (int l = 0, r = desc.width - 1; l < r; ++l, --r)
            std::swap_ranges(row + l * bpp, row + (l + 1) * bpp, row + r * bpp);
    }
    return true;
}

} // namespace plat::rastrel

namespace plat::rastrel {

namespace {

// The part of a rectangle of `size` placed at `at` that lies inside both
// surfaces; false when nothing is left.
bool FitCopy(const TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& from, int& dx,
             int& dy, int& sx, int& sy, int& w, int& h) {
    dx = rect.left, dy = rect.top, sx = from.x, sy = from.y;
    w = rect.right - rect.left, h = rect.bottom - rect.top;
    // One cut serves both sides, so source and destination stay aligned: with dx = -5 and sx = -2
    // the cut is 5, giving dx = 0, sx = 3 and a width 5 smaller.
    const int cutX = std::max({0, -dx, -sx}), cutY = std::max({0, -dy, -sy});
    dx += cutX, sx += cutX, w -= cutX;
    dy += cutY, sy += cutY, h -= cutY;
    w = std::min({w, dst.width - dx, src.width - sx});
    h = std::min({h, dst.height - dy, src.height - sy});
    return w > 0 && h > 0;
}

} // namespace

bool DrawBitmap(TSurfDesc& dst, const RECT& rect, const TSurfDesc& src, const POINT& from) {
    if (!RastrelUsable(dst) || !RastrelUsable(src)) return false;
    int dx, dy, sx, sy, w, h;
    // A copy that falls wholly outside is a success with nothing to draw.
    if (!FitCopy(dst, rect, src, from, dx, dy, sx, sy, w, h)) return true;
    const uint32_t from8 = Desc2Depth(src.pixel), to = Desc2Depth(dst.pixel);
    const int sb = BytesPerPixel(from8), db = BytesPerPixel(to);
    PaletteMatcher matcher(PaletteOf(dst));
    std::vector<uint32_t> scratch(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y)
        ConvertRow(RastrelRow(src, sy + y) + sx * sb, from8, PaletteOf(src), RastrelRow(dst, dy + y) + dx * db, to, &matcher,
                   w, scratch.data());
    return true;
}

bool BltStrech(TSurfDesc& dst, const RECT& dstRect, const TSurfDesc& src, const RECT& srcRect, bool) {
    if (!RastrelUsable(dst) || !RastrelUsable(src)) return false;
    const int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
    const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return true;
    const uint32_t from = Desc2Depth(src.pixel), to = Desc2Depth(dst.pixel);
    const int sb = BytesPerPixel(from), db = BytesPerPixel(to);
    // Adding half a step samples at pixel centres: 4 source pixels onto 2 give a step of 2.0 and
    // read pixels 1 and 3.
    PaletteMatcher matcher(PaletteOf(dst));
    // Nearest source pixel of each destination pixel, in 16.16 steps.
    const int64_t stepX = (int64_t{sw} << 16) / dw, stepY = (int64_t{sh} << 16) / dh;
    std::vector<uint8_t> gathered(static_cast<size_t>(dw) * sb);
    std::vector<uint32_t> scratch(static_cast<size_t>(dw));
    for (int y = 0; y < dh; ++y) {
        const int ty = dstRect.top + y;
        const int syy = srcRect.top + static_cast<int>((y * stepY + stepY / 2) >> 16);
        // Clipping happens per pixel, after the steps were taken from the full rectangles, so a
        // partly hidden picture keeps its scale.
        if (ty < 0 || ty >= dst.height || syy < 0 || syy >= src.height) continue;
        const uint8_t* srow = RastrelRow(src, syy);
        int first = -1, count = 0;
        for (int x = 0; x < dw; ++x) {
            const int tx = dstRect.left + x;
            const int sxx = srcRect.left + static_cast<int>((x * stepX + stepX / 2) >> 16);
            if (tx < 0 || tx >= dst.width || sxx < 0 || sxx >= src.width) continue;
            // Source positions never decrease with x, so the kept pixels form one unbroken run and
            // its first x is enough to place it.
            if (first < 0) first = x;
            std::memcpy(&gathered[static_cast<size_t>(count) * sb], srow + sxx * sb, sb);
            ++count;
        }
        // With no pixel kept, first is still -1 and must not reach the address below.
        if (count == 0) continue;
        ConvertRow(gathered.data(), from, PaletteOf(src), RastrelRow(dst, ty) + (dstRect.left + first) * db, to, &matcher,
                   count, scratch.data());
    }
    return true;
}

// An unusable description also gives 0, which a real pixel may hold too, so the result alone does
// not show failure.
uint32_t GetPixel(const TSurfDesc& desc, const POINT& at) {
    if (!RastrelUsable(desc) || at.x < 0 || at.y < 0 || at.x >= desc.width || at.y >= desc.height) return 0;
    const int bpp = BytesPerPixel(Desc2Depth(desc.pixel));
    return ReadPixel(RastrelRow(desc, at.y) + at.x * bpp, bpp);
}

} // namespace plat::rastrel
