#include "platform/rastrel/Rastrel.h"

#include <algorithm>
#include <vector>

#include "platform/rastrel/PixelRows.h"

namespace plat::rastrel {

TRGBA lu_gPaleta[256];

namespace {

uint8_t* RowOf(const TSurfDesc& d, int y) { return d.pixels + static_cast<ptrdiff_t>(y) * d.pitch; }

bool Usable(const TSurfDesc& d) {
    const uint32_t depth = Desc2Depth(d.pixel);
    return d.pixels && d.width >= 0 && d.height >= 0 && depth != 0 &&
           d.pitch >= d.width * BytesPerPixel(depth);
}

const TRGBA* PaletteOf(const TSurfDesc& d) { return d.palette ? d.palette : lu_gPaleta; }

} // namespace

bool Convert(TSurfDesc& dst, const TSurfDesc& src, int) {
    if (!Usable(dst) || !Usable(src)) return false;
    const uint32_t from = Desc2Depth(src.pixel), to = Desc2Depth(dst.pixel);
    const int w = std::min(dst.width, src.width), h = std::min(dst.height, src.height);
    PaletteMatcher matcher(PaletteOf(dst));
    std::vector<uint32_t> scratch(static_cast<size_t>(std::max(w, 0)));
    for (int y = 0; y < h; ++y)
        ConvertRow(RowOf(src, y), from, PaletteOf(src), RowOf(dst, y), to, &matcher, w, scratch.data());
    return true;
}

bool FlipX(TSurfDesc& desc) {
    if (!Usable(desc)) return false;
    const int bpp = BytesPerPixel(Desc2Depth(desc.pixel));
    for (int y = 0; y < desc.height; ++y) {
        uint8_t* row = RowOf(desc, y);
        for (int l = 0, r = desc.width - 1; l < r; ++l, --r)
            std::swap_ranges(row + l * bpp, row + (l + 1) * bpp, row + r * bpp);
    }
    return true;
}

} // namespace plat::rastrel
