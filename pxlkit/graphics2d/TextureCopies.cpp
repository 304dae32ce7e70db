#include <algorithm>
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"

namespace {

// Texture writes stay inside the 256 x 256 texture: positions wrap as the
// texture's own coordinates do.
inline uint8_t& TexelAt(unsigned char* texture, uint32_t row, uint32_t column) {
    return texture[(row * 256 + column) & 0xFFFF];
}

// One pixel per row from a (upper) to b, the lower point itself not drawn.
template <class Put>
bool ThinLine(CPxlSurface& s, CPunto a, CPunto b, Put put) {
    if (b.y < a.y) std::swap(a, b);
    if (!s.Lock()) return false;
    a += s.Offs();
    b += s.Offs();
    const CRectangulo& clip = s.RelClipBox();
    const auto inside = [&](const CPunto& p) {
        return p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom;
    };
    if (!inside(a) || !inside(b) || a.y >= b.y) return true;
    const int n = b.y - a.y;
    const int32_t step = ((b.x - a.x) * 256) / n;
    int x = a.x;
    uint32_t fraction = 0;
    for (int k = 0; k < n; ++k) {
        put(s.Bytes()[static_cast<ptrdiff_t>(a.y + k) * s.ScanWidth() + x]);
        fraction += static_cast<uint32_t>(step) & 0xFF;
        x += (step >> 8) + static_cast<int>(fraction >> 8);
        fraction &= 0xFF;
    }
    return true;
}

// Copies every `every`-th row and pixel of the surface into the texture,
// through the table when there is one, with `margin` zero texels after each row.
bool Copy(CPxlSurface& s, unsigned char* texture, CPunto pos, const unsigned char* table, int every, int margin) {
    if (!s.Lock()) return false;
    const int group = 4 * every;
    const int pitch = s.ScanWidth();
    if (pitch < group || s.Height() == 0) return true;
    const int columns = (pitch / group) * group;
    const uint32_t x0 = static_cast<uint32_t>(pos.x) & 0xFF, y0 = static_cast<uint32_t>(pos.y) & 0xFF;
    for (int row = 0, out = 0; row + every <= s.Height(); row += every, ++out) {
        const uint8_t* src = s.Bytes() + static_cast<ptrdiff_t>(row) * pitch;
        uint32_t column = x0;
        for (int x = 0; x < columns; x += every) {
            TexelAt(texture, y0 + out, column++) = table ? table[src[x]] : src[x];
        }
        for (int k = 0; k < margin; ++k) TexelAt(texture, y0 + out, column++) = 0;
    }
    return true;
}

} // namespace

bool CPxlSurface::DrawThinLine(CPunto a, CPunto b, unsigned char colour) {
    return ThinLine(*this, a, b, [colour](uint8_t& p) { p = colour; });
}

bool CPxlSurface::DrawThinLine(CPunto a, CPunto b, unsigned char* table) {
    if (!table) return Lock();
    return ThinLine(*this, a, b, [table](uint8_t& p) { p = table[p]; });
}

bool CPxlSurface::CopyToTexture1(unsigned char* texture, CPunto pos) { return Copy(*this, texture, pos, nullptr, 1, 4); }
bool CPxlSurface::CopyToTexture1(unsigned char* texture, CPunto pos, unsigned char* table) {
    return Copy(*this, texture, pos, table, 1, 8);
}
bool CPxlSurface::CopyToTexture2(unsigned char* texture, CPunto pos, unsigned char* table) {
    return Copy(*this, texture, pos, table, 2, 0);
}
bool CPxlSurface::CopyToTexture4(unsigned char* texture, CPunto pos, unsigned char* table) {
    return Copy(*this, texture, pos, table, 4, 0);
}
