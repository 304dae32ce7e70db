/*
 * Combines a target surface with one or two others: mixes at a level or through a mask, masks
 * painted in a colour, anti-aliasing and blend modes. The usual path cuts the rectangle and moves
 * the source points with Prepare, locks the target before its sources, passes the descriptors to
 * rastrel and unlocks in reverse. BlendMask leaves that path: it walks the rows itself and keeps
 * its surfaces locked. The answer for an empty rectangle differs by group, so callers must not
 * read it alike everywhere.
 */
#include "platform/rastrel/Blend.h"
#include "platform/rastrel/BlendRows.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/graphics2d/DrawSupport.h"
#include "pxlkit/graphics2d/MixRows.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TextWatch.h"

namespace rastrel = plat::rastrel;
using pxldraw::LockInOrder;
using pxldraw::Prepare;
using pxldraw::UnlockInReverse;

// ---- mixes -----------------------------------------------------------------

bool CPxlSurface::DrawMix(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& at) {
    CRectangulo r = rect;
    CPunto p = at;
    // False from Prepare means nothing is left to draw, which counts as success here. It changes r
    // and p, hence the copies of the caller's values.
    if (!Prepare(*this, r, &src, &p)) return true;
    if (!LockInOrder({this, &src})) return false;
    const bool drawn = Depth() == kDepth8
                           ? rastrel::DrawMix_8Bits(desc_, r, level, src.desc_, p, pxldraw::IndexTable())
                           : rastrel::DrawMix(desc_, r, level, src.desc_, p, pxldraw::IndexTable());
    // Unlocking comes first so that it happens even when the drawing failed.
    return UnlockInReverse({this, &src}) && drawn;
}

bool CPxlSurface::DrawMix(const CRectangulo& rect, CPxlSurface& mask, const CPunto& atMask, CPxlSurface& src,
                          const CPunto& atSrc) {
    CRectangulo r = rect;
    CPunto pm = atMask, ps = atSrc;
    // Both points go through the same call as the rectangle, so that mask and source stay lined up
    // with the part that is left after the cut.
    if (!Prepare(*this, r, &mask, &pm, &src, &ps)) return true;
    if (!LockInOrder({this, &mask, &src})) return false;
    const bool drawn =
        Depth() == kDepth8
            ? rastrel::DrawMix_8Bits(desc_, r, mask.desc_, pm, src.desc_, ps, pxldraw::IndexTable())
            : rastrel::DrawMix(desc_, r, mask.desc_, pm, src.desc_, ps, pxldraw::IndexTable());
    return UnlockInReverse({this, &mask, &src}) && drawn;
}

bool CPxlSurface::DrawMix(const CRectangulo& rect, CPxlSurface& mask, const CPunto& atMask, CPxlSurface& src,
                          const CPunto& atSrc, uint16_t level) {
    CRectangulo r = rect;
    CPunto pm = atMask, ps = atSrc;
    if (!Prepare(*this, r, &mask, &pm, &src, &ps)) return true;
    // Answers success without drawing, and does so before any lock is taken.
    if (Depth() == kDepth8) return true;  // no 8-bit form of the weakened mask
    if (!LockInOrder({this, &mask, &src})) return false;
    const bool drawn = rastrel::DrawMix(desc_, r, mask.desc_, pm, src.desc_, ps, level, pxldraw::IndexTable());
    return UnlockInReverse({this, &mask, &src}) && drawn;
}

// ---- masks in a colour -----------------------------------------------------

bool CPxlSurface::DrawMask(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour) {
    CRectangulo r = rect;
    CPunto p = at;
    if (!Prepare(*this, r, &mask, &p)) return true;
    if (!LockInOrder({this, &mask})) return false;
    bool drawn;
    // An 8-bit target with a palette holds colour indices, so the mixed colour must be looked up.
    // One without a palette holds coverage: the mask's bytes are drawn in as they are and the
    // colour plays no part.
    if (Depth() != kDepth8)
        drawn = rastrel::DrawMask(desc_, r, mask.desc_, p, colour.Value(), pxldraw::IndexTable());
    else if (desc_.palette)
        drawn = rastrel::DrawMask_8Bits(desc_, r, mask.desc_, p, colour.Value(), pxldraw::IndexTable());
    else
        drawn = rastrel::DrawBitmap(desc_, r, mask.desc_, p);  // a mask drawn into a mask
    return UnlockInReverse({this, &mask}) && drawn;
}

namespace {

// Selects the row routine in BlendMask. The first two write two bytes a pixel, the dither pair one
// byte.
enum class MaskKind { P565, P555, Dither, NoDither };

// A fully covered pixel of an 8-bit target takes the colour as a palette
// index: 8-bit callers pass an index in the low byte.
uint8_t FullIndexDither(const CColor& colour) { return static_cast<uint8_t>(colour.Value() & 0xFF); }

// Without dithering the colour is looked up, its low byte read as red and
// bits 16-23 as blue (the partly covered pixels read them the other way).
uint8_t FullIndexNoDither(const CColor& colour, const uint8_t* first) {
    // For 0x00804020 the low byte 0x20 gives 4 << 11 = 8192, the middle 0x40 gives 16 << 5 = 512
    // and the high 0x80 gives 16, so the key is 8720. The largest key is 65535.
    const uint32_t v = colour.Value();
    const uint32_t key = ((v & 0xFF) >> 3) << 11 | (((v >> 8) & 0xFF) >> 2) << 5 | ((v >> 16) & 0xFF) >> 3;
    return first[key];
}

// The frame of the hand-written blends: the cut rectangle, the mask point
// moved by its origin and the cut (not tested against the mask's clip box),
// both surfaces locked and left locked.
bool BlendMask(MaskKind kind, CPxlSurface& target, const CRectangulo& rect, CPxlSurface& mask, const CPunto& at,
               const CColor& colour) {
    CRectangulo r = rect;
    CPunto p = at;
    // False tells the caller that nothing of the rectangle was left. Every later exit answers
    // true, even without a lock or an overlap, so the result does not say that pixels were
    // written.
    if (!target.Tr(r, p)) return false;
    // Added after Tr, which has already moved the point along with the cut; from here on p counts
    // in the mask's own memory.
    p += mask.Offs();
    if (!target.Lock() || !mask.Lock()) return true;
    const uint8_t* table = pxldraw::IndexTable();
    // Cut to the mask as well, so that a short mask is never read past.
    const TSurfDesc* srcs[] = {&mask.GetDesc()};
    rastrel::Area a;
    // The area a holds the final target position and size, and from[0] the matching point in the
    // mask.
    if (!rastrel::FitArea(target.GetDesc(), r, srcs, &p, 1, a)) return true;
    const TSurfDesc& d = target.GetDesc();
    const uint8_t* palette = reinterpret_cast<const uint8_t*>(CPxlPaleta::GetPaleta());
    for (int y = 0; y < a.h; ++y) {
        // The mask has one byte of coverage per pixel, so its column is added without scaling.
        const uint8_t* m = rastrel::RowOf(mask.GetDesc(), a.from[0].y + y) + a.from[0].x;
        switch (kind) {
        // Two bytes per pixel, so the column is doubled; the 8-bit cases below add it as it is.
        case MaskKind::P565: pxlrows::Mask565(rastrel::RowOf(d, a.y + y) + 2 * a.x, m, a.w, colour.Value()); break;
        case MaskKind::P555: pxlrows::Mask555(rastrel::RowOf(d, a.y + y) + 2 * a.x, m, a.w, colour.Value()); break;
        case MaskKind::Dither:
            // The two tables lie 65536 entries apart. The parity of column plus row sets which
            // comes first: at a.x = 3, a.y = 2 the first row starts with 1 and the next with 0.
            // Taking it from the surface position keeps the pattern continuous across neighbouring
            // rectangles.
            pxlrows::Mask8(rastrel::RowOf(d, a.y + y) + a.x, m, a.w, colour.Value(), palette, table, table + 65536,
                           (a.x + a.y + y) & 1, FullIndexDither(colour));
            break;
        case MaskKind::NoDither:
            // Passing the same table twice with a fixed phase switches the alternation off.
            pxlrows::Mask8(rastrel::RowOf(d, a.y + y) + a.x, m, a.w, colour.Value(), palette, table, table, 0,
                           FullIndexNoDither(colour, table));
            break;
        }
    }
    return true;
}

} // namespace

// Every depth other than the two 16-bit ones takes the one-byte route, so the target must then be
// an 8-bit surface.
bool CPxlSurface::DrawMaskEx(CRectangulo rect, CPxlSurface& mask, CPunto at, CColor colour) {
    switch (Depth()) {
    case kDepth565: return DrawMask16_565(rect, mask, at, colour);
    case kDepth555: return DrawMask16_555(rect, mask, at, colour);
    default: return BlendMask(MaskKind::Dither, *this, rect, mask, at, colour);
    }
}

// The depth is not checked here. A direct caller must have a target of two bytes per pixel in 565
// layout; DrawMaskEx makes that choice by itself.
bool CPxlSurface::DrawMask16_565(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour) {
    return BlendMask(MaskKind::P565, *this, rect, mask, at, colour);
}

bool CPxlSurface::DrawMask16_555(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour) {
    return BlendMask(MaskKind::P555, *this, rect, mask, at, colour);
}

// Writes one byte per pixel at any depth, so it is meant for 8-bit targets. The colour is read as
// red, green and blue, not as an index as in the dithered form.
bool CPxlSurface::DrawMaskNoDither(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at,
                                   const CColor& colour) {
    return BlendMask(MaskKind::NoDither, *this, rect, mask, at, colour);
}

// ---- anti-aliasing ---------------------------------------------------------

namespace {

using AntiAliasCall = bool (*)(TSurfDesc&, const plat::RECT&, const TSurfDesc&, uint16_t);

// Only the target's rectangle is translated and cut. The source has no point of its own, so the
// routine receives a single rectangle for both surfaces.
bool AntiAlias(CPxlSurface& t, const CRectangulo& rect, CPxlSurface& src, uint16_t level, AntiAliasCall call) {
    CRectangulo r = rect;
    if (!t.Tr(r)) return true;
    if (!LockInOrder({&t, &src})) return false;
    const bool done = call(t.GetDesc(), r, src.GetDesc(), level);
    return UnlockInReverse({&t, &src}) && done;
}

} // namespace

bool CPxlSurface::DoAntiAlias(const CRectangulo& rect, CPxlSurface& src, uint16_t level) {
    return AntiAlias(*this, rect, src, level, rastrel::DoAntiAlias);
}

bool CPxlSurface::DoAntiAlias2(const CRectangulo& rect, CPxlSurface& src, uint16_t level) {
    return AntiAlias(*this, rect, src, level, rastrel::DoAntiAlias2);
}

bool CPxlSurface::DoAntiAliasBMP(uint16_t level) {
    if (!Lock()) return false;
    // The pixels are treated as one run of h * p bytes, one byte per pixel, with 64-bit offsets so
    // that the products cannot overflow.
    const int64_t p = desc_.pitch, h = desc_.height;
    uint8_t* b = desc_.pixels;
    // Each covered byte gets a code of which earlier neighbours are covered;
    // neighbours already coded are never 0, so they count as covered.
    for (int64_t i = 2 * p + 2; i < (h - 2) * p - 2; ++i) {
        // The loop keeps two rows and two bytes away from both ends, so the furthest neighbours, i
        // - 2 * p and i + p - 1, stay inside the buffer. Uncovered bytes remain 0.
        if (!b[i]) continue;
        // With only the left neighbour covered the code is 3 + 8 = 11; with all six it is 3 + 252
        // = 255, which just fits a byte. The neighbour in the row below has not been coded yet and
        // still holds its original value.
        b[i] = static_cast<uint8_t>(3 + 4 * !!b[i + p - 1] + 8 * !!b[i - 1] + 16 * !!b[i - 2] + 32 * !!b[i - p - 1] +
                                    64 * !!b[i - p] + 128 * !!b[i - 2 * p]);
    }
    // 256 means full strength and must skip the scaling, since level % 256 would turn it into 0.
    if (level != 256) rastrel::ScaleBytes(b, static_cast<int>(h * p), level % 256);
    return true;
}

// ---- blend modes -----------------------------------------------------------

namespace {

// One form of a blend mode; `emptyResult` is what a rectangle that misses
// the clip box, or a point outside its source, answers.
template <class Call>
bool RunOne(CPxlSurface& t, const CRectangulo& rect, CPxlSurface& src, CPunto at, bool emptyResult, Call call) {
    CRectangulo r = rect;
    // Prepare moves at, which is the function's own copy; the blend and the copy notice below both
    // use the moved point.
    if (!Prepare(t, r, &src, &at)) return emptyResult;
    if (!LockInOrder({&t, &src})) return false;
    const bool result = call(t.GetDesc(), r, src.GetDesc(), at);
    // The unlock result is dropped, so the answer is that of the blend alone.
    UnlockInReverse({&t, &src});
    // Told after the unlock, with the rectangle already cut, so it covers just the area that was
    // blended.
    PxlWatchCopy(t, r, src, at, false);
    return result;
}

// The same steps with a mask as third surface, locked last and released first. Unlike RunOne it
// does not call PxlWatchCopy.
template <class Call>
bool RunMasked(CPxlSurface& t, const CRectangulo& rect, CPxlSurface& src, CPunto at, CPxlSurface& mask,
               CPunto atMask, bool emptyResult, Call call) {
    CRectangulo r = rect;
    if (!Prepare(t, r, &src, &at, &mask, &atMask)) return emptyResult;
    if (!LockInOrder({&t, &src, &mask})) return false;
    const bool result = call(t.GetDesc(), r, src.GetDesc(), at, mask.GetDesc(), atMask);
    UnlockInReverse({&t, &src, &mask});
    return result;
}

} // namespace

#define PXL_BLEND_MODE(Name, EmptyOne)                                                                            \
    bool CPxlSurface::Name(const CRectangulo& rect, CPxlSurface& src, CPunto at) {                                \
        return RunOne(*this, rect, src, at, EmptyOne,                                                             \
                      [](TSurfDesc& d, const CRectangulo& r, const TSurfDesc& s, const CPunto& p) {              \
                          return rastrel::Name(d, r, s, p);                                                       \
                      });                                                                                         \
    }                                                                                                             \
    bool CPxlSurface::Name(const CRectangulo& rect, unsigned long colour, CPxlSurface& src, const CPunto& at) {   \
        return RunOne(*this, rect, src, at, EmptyOne,                                                             \
                      [colour](TSurfDesc& d, const CRectangulo& r, const TSurfDesc& s, const CPunto& p) {        \
                          return rastrel::Name(d, r, static_cast<uint32_t>(colour), s, p);                        \
                      });                                                                                         \
    }                                                                                                             \
    bool CPxlSurface::Name(const CRectangulo& rect, CPxlSurface& src, CPunto at, CPxlSurface& mask,               \
                           const CPunto& atMask) {                                                                \
        return RunMasked(*this, rect, src, at, mask, atMask, false,                                               \
                         [](TSurfDesc& d, const CRectangulo& r, const TSurfDesc& s, const CPunto& p,              \
                            const TSurfDesc& m, const CPunto& pm) { return rastrel::Name(d, r, s, p, m, pm); });  \
    }
// Each use defines three methods: plain, with a colour, and through a mask. The name serves both
// as the method and as the rastrel function it calls, so the two must match. The flag is the
// answer of the first two forms for an empty rectangle; the masked form answers false for every
// mode, including DoSuperponer, whose other forms answer true.
PXL_BLEND_MODE(DoSuma, false)
PXL_BLEND_MODE(DoResta, false)
PXL_BLEND_MODE(DoMultiplica, false)
PXL_BLEND_MODE(DoScreen, false)
PXL_BLEND_MODE(DoLighten, false)
PXL_BLEND_MODE(DoDarken, false)
PXL_BLEND_MODE(DoSuperponer, true)
#undef PXL_BLEND_MODE
