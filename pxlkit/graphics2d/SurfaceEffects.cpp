/*
 * Runs filters, derived surfaces, stretches, palette work and lines for CPxlSurface, mostly by
 * handing surface descriptions to the rastrel library. The usual path is to create or fit the
 * target where one is needed, cut the rectangles where the operation takes them, lock the
 * surfaces, call the library and unlock. Small templates carry the steps shared by the scratch
 * filters and the region filters, so a public method there only supplies the library call. The
 * palette matching and the average colour are worked out here, byte by byte on the locked pixels.
 */
#include <algorithm>
#include <climits>
#include <cstddef>

#include "platform/rastrel/Filters.h"
#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/graphics2d/DrawSupport.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"

namespace rastrel = plat::rastrel;

namespace {

// The filters that need a scratch surface of this surface's size and depth.
// `testCreation` says whether a scratch that could not be made stops the
// filter before the library is called; the unlocks follow only a
// successful call.
template <class Call>
bool WithScratch(CPxlSurface& s, bool testCreation, Call call) {
    CPxlSurface scratch;
    const bool made = scratch.Create(s.Width(), s.Height(), s.Depth(), 0, kNoColorKey);
    if (testCreation && !made) return false;
    // The descriptions are handed over only once both locks hold. The scratch surface is a local,
    // so the library must not keep its description after the call.
    if (!s.Lock() || !scratch.Lock()) return false;
    if (!call(s.GetDesc(), scratch.GetDesc())) return false;
    return s.Unlock() && scratch.Unlock();
}

} // namespace

bool CPxlSurface::DoSuavizado() { return WithScratch(*this, true, rastrel::DoSuavizado); }
bool CPxlSurface::DoEmboss() { return WithScratch(*this, true, rastrel::DoEmboss); }
bool CPxlSurface::DoRealce() { return WithScratch(*this, false, rastrel::DoRealce); }

// WithScratch passes on just the two descriptions, so the lambda carries the kernel, divisor, bias
// and channels. They are captured by reference, which works because the call ends before this
// method returns.
bool CPxlSurface::DoConvolucion(int size, int* const kernel, long* const divisor, int bias, int channels) {
    return WithScratch(*this, true, [&](TSurfDesc& d, TSurfDesc& t) {
        return rastrel::DoConvolucion(d, t, size, kernel, divisor, bias, channels);
    });
}

bool CPxlSurface::FiltroMask(int radius) {
    CPxlSurface scratch;
    scratch.Create(Width(), Height(), Depth(), 0, kNoColorKey);
    const bool locked = Lock() && scratch.Lock();
    // The unlocks below run whatever the library answered and their own results are ignored: the
    // caller gets the filter's result alone.
    const bool done = locked && rastrel::FiltroMask(desc_, scratch.desc_, radius);
    scratch.Unlock();
    Unlock();
    return done;
}

bool CPxlSurface::DoFactor(uint16_t level) {
    // Works in place, without a scratch surface; the && chain fixes the order of lock, filter and
    // unlock.
    return Lock() && rastrel::DoFactor(desc_, level) && Unlock();
}

bool CPxlSurface::DoGradient(const CColor& first, const CColor& second) {
    // The colours go over as their raw values, not converted to this surface's pixel format as the
    // colour version of Line does through FillValue.
    return Lock() && rastrel::DoGradient(desc_, first.Value(), second.Value()) && Unlock();
}

// ---- derived surfaces ------------------------------------------------------

bool CPxlSurface::CreateShadow(CPxlSurface& src, uint8_t step, uint8_t maximum, uint16_t level) {
    const uint32_t depth = Desc2Depth(src.desc_.pixel);
    desc_.pixel = src.desc_.pixel;
    if (!Created() || Width() != src.Width() || Height() != src.Height())
        if (!Create(src.Width(), src.Height(), depth, 0, kNoColorKey)) return false;
    if (!Lock() || !src.Lock()) return false;
    if (!rastrel::CreateShadow(desc_, src.desc_, step, maximum, level)) return false;
    return src.Unlock() && Unlock();
}

bool CPxlSurface::CreateMask(CPxlSurface& src, uint16_t level) {
    // The mask is made anew each time, whatever this surface held. The source must be another
    // surface, because its size is read after this one is destroyed.
    Destroy();
    if (!Create(src.Width(), src.Height(), kDepth8, 0, kNoColorKey)) return false;
    if (!Lock() || !src.Lock()) return false;
    if (!rastrel::CreateMask(desc_, src.desc_, level)) return false;
    return src.Unlock() && Unlock();
}

bool CPxlSurface::CreateMaskAntiAlias(CPxlSurface& src, uint16_t level) {
    // The level is applied once, in the second step; the mask itself is built at 256. A mask that
    // can't be made ends the chain before the smoothing.
    return CreateMask(src, 256) && DoAntiAliasBMP(level);
}

bool CPxlSurface::CreateRotated(CPxlSurface& src, int code) {
    // Bit 0 marks an odd quarter turn, which swaps the sides: a 40 x 20 source needs a 20 x 40
    // target for code 1 and stays 40 x 20 for code 2.
    const bool odd = code & 1;
    const int w = odd ? src.Height() : src.Width(), h = odd ? src.Width() : src.Height();
    const uint32_t depth = Desc2Depth(src.desc_.pixel);
    // An existing surface of another format is made again: the pixels are
    // copied as they are.
    if (!Created() || Width() != w || Height() != h || Depth() != depth)
        if (!Create(w, h, depth, 0, kNoColorKey)) return false;
    const bool palette = depth == kDepth8 && src.desc_.palette && gDeviceActual;
    // 8-bit pixels are copied as indexes, so the target needs the source's palette to show the
    // same colours.
    if (palette) gDeviceActual->SetSurfacePalette(handle_, src.desc_.palette);
    if (!Lock() || !src.Lock()) return false;
    if (!rastrel::CreateRotated(desc_, src.desc_, code)) return false;
    if (palette) gDeviceActual->SetPaletteEntries(handle_, 0, 256);
    // The turned picture keeps its transparent pixels.
    desc_.colorKey = src.desc_.colorKey;
    // The key is held both in the description and by the owner, so a change has to reach both.
    if (owner_) owner_->SetColorKey(handle_, desc_.colorKey);
    return src.Unlock() && Unlock();
}

// ---- copies ----------------------------------------------------------------

namespace {

// Both rectangles moved by their surface's origin and cut to its clip box.
bool CutBoth(CPxlSurface& dst, CRectangulo& d, CPxlSurface& src, CRectangulo& s) {
    // Kept in a variable so that the source is moved and cut even when the destination has nothing
    // left.
    const bool dstLeft = dst.Tr(d);
    return src.Tr(s) && dstLeft;
}

} // namespace

bool CPxlSurface::DrawStretch(const CRectangulo& dst, CPxlSurface& src, const CRectangulo& srcRect) {
    CRectangulo d = dst, s = srcRect;
    if (!CutBoth(*this, d, src, s)) return true;
    // The owner's stretch is tried first. Without an owner, or when it refuses, the software
    // version takes the same rectangles, already moved and cut.
    if (owner_ && owner_->StretchSurface(handle_, &d, src.handle_, &s, 0)) return true;
    return pxldraw::SoftwareStretch(*this, d, src, s);
}

bool CPxlSurface::DrawStretch(const CRectangulo& dst, CPxlSurface& src, const CRectangulo& srcRect,
                              uint8_t* table) {
    CRectangulo d = dst, s = srcRect;
    if (!CutBoth(*this, d, src, s)) return true;
    if (!Lock() || !src.Lock()) return false;
    const bool done = rastrel::DrawStretch(desc_, d, src.desc_, s, table);
    // The library's result is tested last, so a failed draw still goes through the unlocks.
    return src.Unlock() && Unlock() && done;
}

bool CPxlSurface::DrawBlock(CPxlSurface& src, uint16_t dx, uint16_t dy, uint16_t sx, uint16_t sy, uint16_t w,
                            uint16_t h) {
    if (!Lock() || !src.Lock()) return false;
    if (!rastrel::DrawBlock(desc_, src.desc_, dx, dy, sx, sy, w, h)) return false;
    return src.Unlock() && Unlock();
}

bool CPxlSurface::DrawBitmap(const CPunto& p, CPxlSurface& src, uint16_t mode) {
    const CRectangulo r = pxldraw::Span(p, src.Width(), src.Height());
    // Mode 128 mixes at level 128, while 256 or 300 takes the plain copy.
    return mode < 256 ? DrawMix(r, mode, src, CPunto(0, 0)) : DrawBitmap(r, src, CPunto(0, 0));
}

// ---- region filters ----------------------------------------------------------

namespace {

template <class Call>
bool RegionFilter(CPxlSurface& t, CPxlSurface& src, const CRectangulo& rect, CPunto at, Call call) {
    // Prepare works on this copy and on the by-value point, so the caller's rectangle stays as it
    // was although the public methods take it by non-const reference.
    CRectangulo r = rect;
    if (!pxldraw::Prepare(t, r, &src, &at)) return false;
    if (!t.Lock() || !src.Lock()) return false;
    return call(t.GetDesc(), src.GetDesc(), r, at);
}

} // namespace

bool CPxlSurface::FiltroMotionBlur(CPxlSurface& src, CRectangulo& rect, CPunto at, unsigned long colour, int length,
                                   float f) {
    return RegionFilter(*this, src, rect, at, [&](TSurfDesc& d, TSurfDesc& s, const CRectangulo& r, const CPunto& p) {
        return rastrel::FiltroMotionBlur(d, s, r, p, static_cast<uint32_t>(colour), length, f);
    });
}

bool CPxlSurface::FiltroBrilloBlur(CPxlSurface& src, CRectangulo& rect, CPunto at, unsigned long colour, int length,
                                   float f) {
    return RegionFilter(*this, src, rect, at, [&](TSurfDesc& d, TSurfDesc& s, const CRectangulo& r, const CPunto& p) {
        return rastrel::FiltroBrilloBlur(d, s, r, p, static_cast<uint32_t>(colour), length, f);
    });
}

bool CPxlSurface::FiltroMotionMask(CPxlSurface& src, CRectangulo& rect, CPunto at, int length) {
    return RegionFilter(*this, src, rect, at, [&](TSurfDesc& d, TSurfDesc& s, const CRectangulo& r, const CPunto& p) {
        return rastrel::FiltroMotionMask(d, s, r, p, length);
    });
}

// ---- formats and palettes ----------------------------------------------------

bool CPxlSurface::Convert(CPxlSurface& src, unsigned long flags) {
    if (!Lock()) return false;
    const bool sourceLocked = src.Lock();
    const bool done = sourceLocked && rastrel::Convert(desc_, src.desc_, static_cast<int>(flags));
    Unlock();
    src.Unlock();
    // The key is sent whether or not the conversion worked; the return value speaks for the
    // conversion alone.
    if (gDeviceActual) gDeviceActual->SetColorKey(handle_, desc_.colorKey);
    return done;
}

// Changes the description only; unlike CreateRotated, it does not pass the key to the owner.
void CPxlSurface::SetColorkey(unsigned long key) { desc_.colorKey = CovertCK(static_cast<uint32_t>(key), Depth()); }

void CPxlSurface::SetPalette(TRGBA (*palette)[256]) {
    if (owner_ && palette) owner_->SetSurfacePalette(handle_, *palette);
}

int CPxlSurface::BuscarColorEnPaleta(const tagPALETTEENTRY* palette, tagPALETTEENTRY colour, int first, int count) {
    // The answer is an index into the whole palette, not an offset from first, and is first itself
    // when count is 0 or less.
    int best = first, bestDistance = INT_MAX;
    for (int i = first; i < first + count; ++i) {
        const int r = palette[i].peRed - colour.peRed, g = palette[i].peGreen - colour.peGreen,
                  b = palette[i].peBlue - colour.peBlue;
        // Squared distance: (10, 20, 30) against (13, 16, 30) gives 9 + 16 + 0 = 25. The strict
        // comparison below keeps the lowest index on a tie.
        const int distance = r * r + g * g + b * b;
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

void CPxlSurface::AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count) {
    // Runs once per surface: after the first pass the bytes are already indexes into the new
    // palette, and mapping them again through the old one would scramble them.
    if (adjusted_ || desc_.pixel.bits != 8) return;
    if (desc_.palette) {
        // Entries past the count keep their own index.
        uint8_t remap[256];
        for (int i = 0; i < 256; ++i) remap[i] = static_cast<uint8_t>(i);
        for (int i = 0; i < std::min(count, 256); ++i) {
            const TRGBA& e = desc_.palette[i];
            tagPALETTEENTRY c;
            c.peRed = e.r, c.peGreen = e.g, c.peBlue = e.b;
            // The count serves both sides: with first 32 and count 16, bytes 0 to 15 become codes
            // from 32 to 47. first + count must not pass 256, or the code would not fit in a byte.
            remap[i] = static_cast<uint8_t>(BuscarColorEnPaleta(palette, c, first, count));
        }
        if (Lock()) {
            uint8_t* p = desc_.pixels;
            for (int64_t i = 0, n = int64_t{desc_.pitch} * desc_.height; i < n; ++i) p[i] = remap[p[i]];
            Unlock();
        }
    }
    adjusted_ = true;
}

tagPALETTEENTRY CPxlSurface::ColorMedio(int rows) {
    tagPALETTEENTRY out;
    if (desc_.pixel.bits != 8 || rows < 1 || !Lock()) return out;
    // A surface without a palette of its own is read through the library's shared one.
    const TRGBA* pal = desc_.palette ? desc_.palette : rastrel::lu_gPaleta;
    rows = std::min(rows, desc_.height);
    // 64-bit sums, since 32 bits could overflow after about 16.8 million bytes of value 255.
    uint64_t r = 0, g = 0, b = 0;
    const int64_t n = int64_t{rows} * desc_.pitch;
    for (int64_t i = 0; i < n; ++i) {
        const TRGBA& e = pal[desc_.pixels[i]];
        r += e.r, g += e.g, b += e.b;
    }
    Unlock();
    // A surface of height 0 leaves n at 0, and the test avoids dividing by it. The division drops
    // the fraction: reds 10 and 11 average to 10.
    if (n > 0) {
        out.peRed = static_cast<uint8_t>(r / n);
        out.peGreen = static_cast<uint8_t>(g / n);
        out.peBlue = static_cast<uint8_t>(b / n);
    }
    return out;
}

bool CPxlSurface::Line(const CPunto& a, const CPunto& b, CColor c, uint16_t mode, bool antiAlias, int width) {
    return Line(a, b, static_cast<unsigned long>(FillValue(c.Value(), Depth())), mode, antiAlias, width);
}

bool CPxlSurface::Line(const CPunto& a, const CPunto& b, unsigned long pixel, uint16_t mode, bool antiAlias,
                       int width) {
    // Inside the clip box only, as every other drawing: a window repainted
    // in part would otherwise lay its lines again over the rest.
    const CRectangulo clip = clip_ & CRectangulo(0, 0, desc_.width, desc_.height);
    if (!clip) return true;
    if (!Lock()) return false;
    // A copy of the description narrowed to the clip box, so the library takes the box for the
    // whole surface. It is made after the lock, and the pitch stays that of the full surface so
    // that rows still step correctly.
    TSurfDesc part = desc_;
    part.width = clip.right - clip.left;
    part.height = clip.bottom - clip.top;
    // With the box at left 10, top 5, a pitch of 400 and 2 bytes a pixel, the start moves by 5 *
    // 400 + 10 * 2 = 2020 bytes.
    part.pixels = desc_.pixels + static_cast<ptrdiff_t>(clip.top) * desc_.pitch +
                  static_cast<ptrdiff_t>(clip.left) * rastrel::BytesPerPixel(Depth());
    // Ends are made relative to the box: point (3, 4) with origin (20, 10) and box corner (10, 5)
    // becomes (13, 9). They may fall outside it, even below 0, and are not cut here, which keeps
    // the slope of the whole line.
    const CPunto from = a + origin_ - clip.TopLeft(), to = b + origin_ - clip.TopLeft();
    const bool done = rastrel::Line(part, from, to, static_cast<uint32_t>(pixel), mode, antiAlias, width);
    Unlock();
    return done;
}
