/*
 * Mixes a source surface into a target of 16-bit pixels, either at one level for the whole
 * rectangle or at a level per pixel taken from an 8-bit mask. The public methods pick the pixel
 * format and pass on to OneLevel or Masked. These place the rectangle, lock the surfaces, fit the
 * area to their memory and run a row routine on each line. The two paths differ in who unlocks:
 * the 5-6-5 one-level form keeps its locks, and the others release theirs.
 */
#include "platform/rastrel/BlendRows.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/MixRows.h"
#include "pxlkit/graphics2d/Surface.h"

namespace rastrel = plat::rastrel;

namespace {

enum class Format { P565, P555 };

// Moves the rectangle and the points (each by its own surface's origin and
// by the cut); false when the rectangle is empty.
bool Place(CPxlSurface& target, CRectangulo& rect, CPxlSurface& src, CPunto& at, CPxlSurface* mask,
           CPunto* atMask) {
    // Tr takes two points to move along with the cut; this one stands in when there is no mask.
    CPunto none(0, 0);
    const bool inside = target.Tr(rect, at, atMask ? *atMask : none);
    at += src.Offs();
    if (mask) *atMask += mask->Offs();
    return inside;
}

void MixLevel(Format f, const TSurfDesc& dst, const rastrel::Area& a, const TSurfDesc& src, uint32_t level) {
    for (int y = 0; y < a.h; ++y) {
        // Pixels are two bytes, so column 5 starts at byte 10.
        uint8_t* d = rastrel::RowOf(dst, a.y + y) + 2 * a.x;
        const uint8_t* s = rastrel::RowOf(src, a.from[0].y + y) + 2 * a.from[0].x;
        f == Format::P565 ? pxlrows::Mix565(d, s, a.w, level) : pxlrows::Mix555(d, s, a.w, level);
    }
}

void MixMasked(Format f, const TSurfDesc& dst, const rastrel::Area& a, const TSurfDesc& mask, const TSurfDesc& src) {
    for (int y = 0; y < a.h; ++y) {
        uint8_t* d = rastrel::RowOf(dst, a.y + y) + 2 * a.x;
        // The mask has one byte per pixel, so its column is not doubled as those of the target and
        // source are.
        const uint8_t* m = rastrel::RowOf(mask, a.from[0].y + y) + a.from[0].x;
        const uint8_t* s = rastrel::RowOf(src, a.from[1].y + y) + 2 * a.from[1].x;
        f == Format::P565 ? pxlrows::Mix565Masked(d, s, m, a.w) : pxlrows::Mix555Masked(d, s, m, a.w);
    }
}

// The one-level mix: the 5-6-5 form leaves both surfaces locked, the 5-5-5
// form unlocks them on every way out.
bool OneLevel(Format f, CPxlSurface& target, const CRectangulo& rect, uint16_t level, CPxlSurface& src,
              const CPunto& srcPos) {
    CRectangulo r = rect;
    CPunto at = srcPos;
    const bool unlockAfter = f == Format::P555;
    const auto finish = [&](bool result) {
        if (unlockAfter) {
            target.Unlock();
            src.Unlock();
        }
        return result;
    };
    if (!Place(target, r, src, at, nullptr, nullptr)) return finish(false);
    // A refused lock also answers true: false reports an empty rectangle, so true does not prove
    // that pixels were drawn.
    if (!target.Lock() || !src.Lock()) return finish(true);
    // The caller keeps the source area inside its surface; the cut only
    // guards the memory when it does not.
    const TSurfDesc* srcs[] = {&src.GetDesc()};
    rastrel::Area a;
    if (rastrel::FitArea(target.GetDesc(), r, srcs, &at, 1, a)) MixLevel(f, target.GetDesc(), a, src.GetDesc(), level);
    return finish(true);
}

bool Masked(Format f, CPxlSurface& target, const CRectangulo& rect, CPxlSurface& mask, const CPunto& maskPos,
            CPxlSurface& src, const CPunto& srcPos) {
    // MixMasked steps through the mask a byte at a time, so other depths are turned away, before
    // any surface is placed or locked.
    if (mask.GetDesc().pixel.bits != 8) return false;
    CRectangulo r = rect;
    CPunto at = srcPos, atMask = maskPos;
    const auto finish = [&](bool result) {
        target.Unlock();
        mask.Unlock();
        src.Unlock();
        return result;
    };
    if (!Place(target, r, src, at, &mask, &atMask)) return finish(false);
    if (!target.Lock() || !mask.Lock() || !src.Lock()) return finish(true);
    // The mask comes first in both arrays, and MixMasked counts on it: from[0] is the mask's
    // position and from[1] the source's. Changing the order in one place would swap the two.
    const TSurfDesc* srcs[] = {&mask.GetDesc(), &src.GetDesc()};
    const CPunto points[] = {atMask, at};
    rastrel::Area a;
    if (rastrel::FitArea(target.GetDesc(), r, srcs, points, 2, a))
        MixMasked(f, target.GetDesc(), a, mask.GetDesc(), src.GetDesc());
    return finish(true);
}

} // namespace

// The locks this form takes are still held on return, so releasing them falls to the caller,
// unlike with the masked overload.
bool CPxlSurface::DrawMixMiles565(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& srcPos) {
    return OneLevel(Format::P565, *this, rect, level, src, srcPos);
}

bool CPxlSurface::DrawMixMiles555(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& srcPos) {
    return OneLevel(Format::P555, *this, rect, level, src, srcPos);
}

bool CPxlSurface::DrawMixMiles565(const CRectangulo& rect, CPxlSurface& mask, const CPunto& maskPos, CPxlSurface& src,
                                  const CPunto& srcPos) {
    return Masked(Format::P565, *this, rect, mask, maskPos, src, srcPos);
}

bool CPxlSurface::DrawMixMiles555(const CRectangulo& rect, CPxlSurface& mask, const CPunto& maskPos, CPxlSurface& src,
                                  const CPunto& srcPos) {
    return Masked(Format::P555, *this, rect, mask, maskPos, src, srcPos);
}

// The three low bytes are cut to 5, 6 and 5 bits and packed with the lowest byte on top, which
// gives an index from 0 to 65535 into the first table. For 0x00FF8040 the parts are 8, 32 and 31,
// so the index is 16384 + 1024 + 31 = 17439. The top byte is ignored.
uint8_t ColorToPaletteIndex(uint32_t colour) {
    const uint32_t first = colour & 0xFF, second = (colour >> 8) & 0xFF, third = (colour >> 16) & 0xFF;
    return hiCol565ToInd[0][(first >> 3) << 11 | (second >> 2) << 5 | (third >> 3)];
}
