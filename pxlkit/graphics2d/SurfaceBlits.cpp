/*
 * Copies, stretches and blends one surface onto another, choosing between the device's own blit
 * and loops over locked pixels. Rectangles are first cut by Tr, and a draw that is cut away
 * completely mostly counts as success. The device works on handles, so both surfaces are unlocked
 * before it is called, while the pixel loops need both locked. Translucency and effects are built
 * from simpler draws: a scratch surface or a mask is prepared first, and an ordinary draw then
 * lays the result down. Levels run from 0 to 256, where 256 is opaque.
 */
#include <algorithm>
#include <vector>

#include "platform/rastrel/Blend.h"
#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/graphics2d/DrawSupport.h"
#include "pxlkit/graphics2d/StretchRows.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TextWatch.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace rastrel = plat::rastrel;
using pxldraw::Span;

// ---- the blit ----------------------------------------------------------------

namespace {

// Tells the copy watcher of an opaque copy once it is drawn, whichever way
// the copy returns.
struct WatchedCopy {
    // The members are references read when the object dies, so the rectangle and the point must
    // outlive it and keep their values until then.
    CPxlSurface& to;
    const CRectangulo& at;
    CPxlSurface& from;
    const CPunto& fromAt;
    ~WatchedCopy() { PxlWatchCopy(to, at, from, fromAt, true); }
};

} // namespace

// The rectangle and the point come by value because clipping changes them. There are three ways on
// from here: equal formats go to the device, 8-bit sources to the pixel loop, and the rest through
// a converted copy.
bool CPxlSurface::DrawBitmap(CRectangulo dst, CPxlSurface& src, CPunto at) {
    if (!Tr(dst, at)) return true;
    at += src.Offs();
    const CRectangulo& box = src.RelClipBox();
    // A start outside the source's clip box draws nothing and still counts as success.
    if (at.x < box.left || at.x >= box.right || at.y < box.top || at.y >= box.bottom) return true;
    // Created after the clipping, so the watcher hears of the rectangle really drawn, and not at
    // all when one of the returns above is taken.
    const WatchedCopy watched{*this, dst, src, at};
    const CRectangulo from(at.x, at.y, at.x + (dst.right - dst.left), at.y + (dst.bottom - dst.top));
    const uint32_t to = Depth(), of = src.Depth();
    if (to == of) {
        // The device copies between handles, so neither side may still be locked.
        if (!Unlock() || !src.Unlock()) return false;
        return owner_ && owner_->BlitSurface(handle_, &dst, src.handle_, &from, 0);
    }
    if (of == kDepth8) {
        if (!Lock() || !src.Lock()) return false;
        const bool drawn = rastrel::DrawBitmap(desc_, dst, src.desc_, at);
        return src.Unlock() && Unlock() && drawn;
    }
    // Other formats through a converted copy of the whole source; its colour
    // key does not come along.
    CPxlSurface converted;
    if (!converted.Create(src.Width(), src.Height(), to, 0, kNoColorKey)) return false;
    bool ok = converted.Lock() && src.Lock() && rastrel::Convert(converted.desc_, src.desc_, 4);
    // The earlier result stands last so that a failed conversion does not skip the unlocking,
    // which the device blit below needs.
    ok = converted.Unlock() && src.Unlock() && Unlock() && ok;
    return ok && owner_ && owner_->BlitSurface(handle_, &dst, converted.handle_, &from, 0);
}

bool CPxlSurface::DrawBitmap(const CRectangulo& dst, CPxlSurface& src, const CPunto& at, uint16_t level) {
    // Level 255 is still a blend; 256 and above take the plain copy.
    return level < 256 ? DrawMix(dst, level, src, at) : DrawBitmap(dst, src, at);
}

bool CPxlSurface::DrawBitmap(const CPunto& p, CPxlSurface& src) {
    return DrawBitmap(Span(p, src.Width(), src.Height()), src, CPunto(0, 0));
}

bool CPxlSurface::DrawBitmap(CPxlSurface& src, uint16_t mode) { return DrawBitmap(CPunto(0, 0), src, mode); }

bool CPxlSurface::DrawMix(const CRectangulo& rect, CPxlSurface& mask, const CPunto& atMask, CPxlSurface& src,
                          const CPunto& atSrc, CPxlSurface& background, const CPunto& atBack) {
    // The background goes down first and the source is mixed over it, so a failed background stops
    // the draw.
    return DrawBitmap(rect, background, atBack) && DrawMix(rect, mask, atMask, src, atSrc);
}

bool CPxlSurface::DrawMix(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& at,
                          CPxlSurface& background, const CPunto& atBack) {
    return DrawBitmap(rect, background, atBack) && DrawMix(rect, level, src, at);
}

// ---- stretches -----------------------------------------------------------------

bool CPxlSurface::StretchBitmap(CRectangulo dst, CPxlSurface& src, CRectangulo srcRect, bool smooth, bool) {
    // The uncut rectangle is kept because the source has to be cut in the same proportion as the
    // destination.
    const CRectangulo whole = dst + origin_;
    if (!Tr(dst)) return true;
    if (!src.Tr(srcRect)) return true;
    // The destination's cut, carried over proportionally to the source.
    const int64_t sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    // Neither can be zero here: a rectangle that survived the clipping had a width and a height to
    // begin with.
    const int64_t ww = whole.right - whole.left, wh = whole.bottom - whole.top;
    // A destination from -50 to 150 cut to 0 to 100 takes 50 * 100 / 200 = 25 columns off each end
    // of a source 100 wide, leaving 25 to 75. Division truncates toward zero, so cuts round in
    // favour of keeping source pixels and at least one remains.
    srcRect.left += static_cast<int32_t>((dst.left - whole.left) * sw / ww);
    srcRect.top += static_cast<int32_t>((dst.top - whole.top) * sh / wh);
    srcRect.right += static_cast<int32_t>((dst.right - whole.right) * sw / ww);
    srcRect.bottom += static_cast<int32_t>((dst.bottom - whole.bottom) * sh / wh);
    if (!srcRect) return true;
    if (desc_.pixel.bits != src.desc_.pixel.bits) return false;
    int smoothing = 0;
    // The smooth loops treat a pixel as three separate bytes, which fits 24 and 32 bits but not
    // the packed 16-bit formats or palette indices.
    if (smooth && (desc_.pixel.bits == 24 || desc_.pixel.bits == 32)) {
        if (!Lock() || !src.Lock()) return false;
        const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
        const int cw = srcRect.right - srcRect.left, ch = srcRect.bottom - srcRect.top;
        const int bpp = desc_.pixel.bits / 8;
        uint8_t* from = src.desc_.pixels + int64_t{srcRect.top} * src.desc_.pitch + srcRect.left * bpp;
        uint8_t* to = desc_.pixels + int64_t{dst.top} * desc_.pitch + dst.left * bpp;
        // The loops are used only when both sides grow or both shrink. A stretch from 100 x 100 to
        // 200 x 50, or one with an unchanged side, goes on to the device with smoothing asked for.
        if (dw > cw && dh > ch) {
            ZOOM(from, to, dst, src, srcRect);
            return Unlock() && src.Unlock();
        }
        if (dw < cw && dh < ch) {
            STRETCH(from, to, dst, src, srcRect);
            return Unlock() && src.Unlock();
        }
        smoothing = 1;
    }
    // This also undoes the locks taken above when neither loop applied.
    if (!Unlock() || !src.Unlock()) return false;
    if (owner_ && owner_->StretchSurface(handle_, &dst, src.handle_, &srcRect, smoothing)) return true;
    // Reached when there is no owner or the device declines the stretch.
    return pxldraw::SoftwareStretch(*this, dst, src, srcRect);
}

// Both surfaces must be locked, and the two pointers must already stand on the top-left pixel of
// their rectangles, since only sizes are taken from dst and srcRect. The same holds for STRETCH.
void CPxlSurface::ZOOM(uint8_t* srcPixel, uint8_t* dstPixel, CRectangulo& dst, CPxlSurface& src,
                       CRectangulo& srcRect) {
    pxlrows::Zoom(srcPixel, src.desc_.pitch, srcRect.right - srcRect.left, srcRect.bottom - srcRect.top,
                  src.desc_.pixel.bits / 8, dstPixel, desc_.pitch, dst.right - dst.left, dst.bottom - dst.top,
                  desc_.pixel.bits / 8);
}

// This is the shrinking side: StretchBitmap calls it when both width and height get smaller.
void CPxlSurface::STRETCH(uint8_t* srcPixel, uint8_t* dstPixel, CRectangulo& dst, CPxlSurface& src,
                          CRectangulo& srcRect) {
    pxlrows::Reduce(srcPixel, src.desc_.pitch, srcRect.right - srcRect.left, srcRect.bottom - srcRect.top,
                    src.desc_.pixel.bits / 8, dstPixel, desc_.pitch, dst.right - dst.left, dst.bottom - dst.top,
                    desc_.pixel.bits / 8);
}

namespace {

// The translucent stretch: the destination's own pixels and the stretched
// source meet in a scratch surface that is then laid back at the level.
template <class Stretch>
bool StretchAtLevel(CPxlSurface& t, const CRectangulo& dst, uint16_t level, Stretch stretch) {
    const int w = dst.right - dst.left, h = dst.bottom - dst.top;
    if (w <= 0 || h <= 0) return true;
    CPxlSurface scratch;
    const CRectangulo all(0, 0, w, h);
    // The scratch starts as a copy of the destination, so wherever the stretch writes nothing, the
    // final mix blends a pixel with itself. Reading from t adds its origin just as the last draw
    // does, so both touch the same place.
    return scratch.Create(w, h, PxlGetDepth(), 0, kNoColorKey) &&
           scratch.DrawBitmap(all, t, dst.TopLeft()) && stretch(scratch, all) &&
           t.DrawBitmap(dst, scratch, CPunto(0, 0), level);
}

} // namespace

bool CPxlSurface::DrawStretch(CRectangulo dst, CPxlSurface& src, CRectangulo srcRect, uint16_t level) {
    // Level 0 leaves the target as it is, and 256 skips the scratch surface. In between, the
    // stretch itself runs opaque through the overload without a level, and the level is applied
    // once, when the scratch is laid back.
    if (level == 0) return true;
    if (level == 256) return DrawStretch(dst, src, srcRect);
    return StretchAtLevel(*this, dst, level,
                          [&](CPxlSurface& s, const CRectangulo& all) { return s.DrawStretch(all, src, srcRect); });
}

bool CPxlSurface::DrawStretch(CRectangulo dst, CPxlSurface& src, CRectangulo srcRect, uint8_t* table,
                              uint16_t level) {
    if (level == 0) return true;
    if (level == 256) return DrawStretch(dst, src, srcRect, table);
    return StretchAtLevel(*this, dst, level, [&](CPxlSurface& s, const CRectangulo& all) {
        return s.DrawStretch(all, src, srcRect, table);
    });
}

// ---- the effect blit ---------------------------------------------------------

namespace {

using OneSource = bool (CPxlSurface::*)(const CRectangulo&, CPxlSurface&, CPunto);
using Masked = bool (CPxlSurface::*)(const CRectangulo&, CPxlSurface&, CPunto, CPxlSurface&, const CPunto&);

// The blend modes of flag bits 8 to 14, lowest first.
struct BlendEntry {
    // The two overloads of one operation: without a mask, and with a mask and its own start point.
    OneSource one;
    Masked masked;
};
// The position in the table is the flag bit, so the order must not change: 0x100 picks DoSuma,
// 0x200 DoResta, 0x400 DoMultiplica, and so on up to 0x4000 for DoSuperponer.
constexpr BlendEntry kBlendModes[] = {
    {&CPxlSurface::DoSuma, &CPxlSurface::DoSuma},           {&CPxlSurface::DoResta, &CPxlSurface::DoResta},
    {&CPxlSurface::DoMultiplica, &CPxlSurface::DoMultiplica}, {&CPxlSurface::DoScreen, &CPxlSurface::DoScreen},
    {&CPxlSurface::DoLighten, &CPxlSurface::DoLighten},     {&CPxlSurface::DoDarken, &CPxlSurface::DoDarken},
    {&CPxlSurface::DoSuperponer, &CPxlSurface::DoSuperponer},
};

// The mask the effect blit draws through: null for none, else one of the
// given mask or the scratch surfaces.
CPxlSurface* BuildMask(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CPxlSurface& source, CPxlSurface* given,
                       uint16_t level, CPxlSurface& made, CPxlSurface& work) {
    // The result may point to made or work, so both belong to the caller and must live until the
    // draw is done. Whichever path is taken, a level below 256 is worked into the mask, and the
    // draw through it needs no level of its own.
    const bool antiAliased = flags & 0x20, masked = flags & 0x10;
    const bool shadow = shadowStep != 0;
    const auto shadowOf = [&](CPxlSurface& m) {
        made.CreateShadow(m, shadowStep, shadowMax, level);
        return &made;
    };
    const auto scaledCopy = [&](CPxlSurface& m) {
        // The caller's mask is copied before scaling, so it keeps its values for later draws.
        made.Create(m, true);
        made.DoFactor(level);
        return &made;
    };
    if (antiAliased || masked) {
        // A given mask is used in place of one derived from the source, and the anti-alias step is
        // not applied to it.
        if (given) {
            if (shadow) return shadowOf(*given);
            return level < 256 ? scaledCopy(*given) : given;
        }
        if (shadow) {
            // The intermediate mask is made at full strength because CreateShadow applies the
            // level; using it in both steps would dim the result twice. It goes into work since
            // made receives the shadow.
            work.CreateMask(source, 256);
            if (antiAliased) work.DoAntiAliasBMP(256);
            return shadowOf(work);
        }
        if (antiAliased) {
            made.CreateMask(source, 256);
            made.DoAntiAliasBMP(level);
        } else {
            made.CreateMask(source, level);
        }
        return &made;
    }
    if (shadow) {
        if (given) return shadowOf(*given);
        work.CreateMask(source, 256);
        return shadowOf(work);
    }
    // Even without mask flags a reduced level becomes a mask, which is how the blend modes, having
    // no level argument, come to respect it.
    if (level < 256) {
        if (given) return scaledCopy(*given);
        made.CreateMask(source, level);
        return &made;
    }
    // At full level with no flags set this is the given mask, or null when there is none.
    return given;
}

} // namespace

bool CPxlSurface::DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CRectangulo dst,
                               CPxlSurface& src, CPxlSurface* mask, CPunto at, uint16_t level) {
    // Declared here because source and through may point to them until the last draw returns.
    CPxlSurface rotated, made, work;
    CPxlSurface* source = &src;
    // The low two bits are passed to CreateRotated as the turn, and src itself is not changed. A
    // mask given by the caller is not turned, so it has to match the turned picture already.
    if (flags & 3) {
        rotated.CreateRotated(src, flags & 3);
        source = &rotated;
    }
    CPxlSurface* through = BuildMask(flags, shadowStep, shadowMax, *source, mask, level, made, work);
    // The lowest set mode bit wins and the others are ignored: flags 0x300 draw with DoSuma alone.
    for (int bit = 0; bit < 7; ++bit) {
        if (!(flags & (0x100 << bit))) continue;
        const BlendEntry& mode = kBlendModes[bit];
        // The form without a mask is reached only at full level, since BuildMask returns a mask
        // for anything below 256. Source and mask are read from the same start point.
        return through ? (this->*mode.masked)(dst, *source, at, *through, at) : (this->*mode.one)(dst, *source, at);
    }
    if (through) return DrawMix(dst, *through, at, *source, at);
    return level < 256 ? DrawMix(dst, level, *source, at) : DrawBitmap(dst, *source, at);
}

bool CPxlSurface::DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, const CPunto& p,
                               CPxlSurface& src, CPxlSurface& mask, uint16_t level) {
    return DrawBitmapEx(flags, shadowStep, shadowMax, Span(p, src.Width(), src.Height()), src, &mask, CPunto(0, 0),
                        level);
}

bool CPxlSurface::DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CPxlSurface& src,
                               CPxlSurface& mask, uint16_t level) {
    return DrawBitmapEx(flags, shadowStep, shadowMax, CPunto(0, 0), src, mask, level);
}

bool CPxlSurface::DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CRectangulo dst,
                               CPxlSurface& src, CPunto at, uint16_t level) {
    // Null means that no mask is given, so BuildMask derives one from the source if the flags, the
    // shadow or the level call for it.
    return DrawBitmapEx(flags, shadowStep, shadowMax, dst, src, nullptr, at, level);
}

bool CPxlSurface::DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, const CPunto& p,
                               CPxlSurface& src, uint16_t level) {
    return DrawBitmapEx(flags, shadowStep, shadowMax, Span(p, src.Width(), src.Height()), src, nullptr,
                        CPunto(0, 0), level);
}

bool CPxlSurface::DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CPxlSurface& src,
                               uint16_t level) {
    return DrawBitmapEx(flags, shadowStep, shadowMax, CPunto(0, 0), src, level);
}

// ---- two-level mask, gradient, quadrilateral, pixels ---------------------------

bool CPxlSurface::DrawBiMask(uint16_t level, CRectangulo dst, CPxlSurface& src, CPunto at) {
    // The start point follows the cut at the left and top, then takes the source's own origin.
    const bool inside = Tr(dst, at);
    at += src.Offs();
    if (!inside) return true;
    if (!Lock() || !src.Lock()) return false;
    // Pixels of an 8-bit target are palette indices and cannot be mixed as colours, so that
    // routine is handed the index table as well.
    const bool drawn = Depth() == kDepth8
                           ? rastrel::DrawBiMask_8Bits(desc_, level, dst, src.desc_, at, pxldraw::IndexTable())
                           : rastrel::DrawBiMask(desc_, level, dst, src.desc_, at, nullptr);
    return src.Unlock() && Unlock() && drawn;
}

bool CPxlSurface::DrawGradient(const CRectangulo& rect, CColor first, CColor second, uint16_t level) {
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return true;
    CPxlSurface strip;
    // The gradient is computed once in a strip of at most 64 rows, which keeps the scratch surface
    // small however tall the rectangle is.
    if (!strip.Create(w, std::min(64, h), PxlGetDepth(), 0, kNoColorKey) || !strip.DoGradient(first, second))
        return false;
    bool result = true;
    // Bands are laid from the bottom up. A height of 150 starts at 149 / 64 * 64 = 128 with a band
    // of 22 rows, then 64 and 0 with full ones. Using h - 1 avoids an empty band when the height
    // is a multiple of 64.
    for (int offset = (h - 1) / 64 * 64; offset >= 0; offset -= 64) {
        const CRectangulo band(rect.left, rect.top + offset, rect.right, std::min(rect.bottom, rect.top + offset + 64));
        result = level >= 256 ? DrawBitmap(band, strip, CPunto(0, 0)) : DrawMix(band, level, strip, CPunto(0, 0));
        if (!result) break;
    }
    return result;
}

bool CPxlSurface::TexturedSquare(CLista<CPunto> corners, CPxlSurface& texture) {
    // The texture's corners run top left, top right, bottom right, bottom left, so the caller's
    // corners must come in that order for the picture to appear upright. Width and height lie one
    // past the last texel, which TexturedQuad pulls back to the edge.
    CLista<CPunto> tex;
    for (const CPunto& p : {CPunto(0, 0), CPunto(texture.Width(), 0), CPunto(texture.Width(), texture.Height()),
                            CPunto(0, texture.Height())})
        tex.Add(p);
    return TexturedSquare(corners, tex, texture);
}

bool CPxlSurface::TexturedSquare(CLista<CPunto> corners, CLista<CPunto> texCorners, CPxlSurface& texture) {
    // Further points in either list are ignored.
    if (corners.count < 4 || texCorners.count < 4) return false;
    // Texels are copied as bytes without conversion, so both surfaces need the same pixel size.
    if (!Lock() || !texture.Lock() || desc_.pixel.bits != texture.desc_.pixel.bits) return false;
    CPunto quad[4], uv[4];
    // The pixel loop knows only surface coordinates, so the origin is added here. Texture points
    // stay as given.
    for (int i = 0; i < 4; ++i) quad[i] = corners.items[i] + origin_, uv[i] = texCorners.items[i];
    pxlrows::TexturedQuad(desc_, quad, texture.desc_, uv);
    return Unlock() && texture.Unlock();
}

bool CPxlSurface::FlipX() { return Lock() && rastrel::FlipX(desc_) && Unlock(); }

bool CPxlSurface::SetPixel(CPunto p, unsigned long value) {
    // A point outside the clip box answers false, whereas the bitmap draws report success when
    // nothing is visible.
    if (!Tr(p)) return false;
    if (!Lock()) return false;
    const uint32_t depth = Depth();
    const int bpp = rastrel::BytesPerPixel(depth);
    uint8_t* at = desc_.pixels + int64_t{p.y} * desc_.pitch + p.x * bpp;
    const uint32_t v = static_cast<uint32_t>(value);
    switch (depth) {
    // The low byte is stored directly as the palette index, with no search for a nearest colour.
    case kDepth8: at[0] = static_cast<uint8_t>(v); break;
    case kDepth24:
    // The lowest byte goes first: 0x112233 is stored as 33, 22, 11 in hexadecimal. The fourth byte
    // of a 32-bit pixel keeps its old value.
    case kDepth32: at[0] = uint8_t(v), at[1] = uint8_t(v >> 8), at[2] = uint8_t(v >> 16); break;
    case kDepth565:
    case kDepth555:
    case kDepth1555:
    // For the 16-bit formats the value is a 24-bit colour that FillValue packs for the depth, so
    // callers pass the same kind of value as for 24 bits.
    case kDepth4444: rastrel::WritePixel(at, 2, FillValue(v & 0xFFFFFF, depth)); break;
    default: Unlock(); return false;
    }
    return Unlock();
}
