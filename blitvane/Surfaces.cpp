/*
 * Implements the device's surface calls: creating, locking, blitting, filling, palettes, and
 * choosing the render target and texture. Callers hold handles, and each call looks its handle up
 * again through Record and gives up when that yields null. A record's desc doubles as its lock
 * state: pixels is null while unlocked and points into the picture while locked. The blits and
 * fills bypass that state and work on the picture directly, so they need no lock. SetTexture
 * depends on the lock calls, because it takes the texel pointer from desc.
 */
#include <algorithm>
#include <cstring>

#include "blitvane/BlitRows.h"
#include "blitvane/SoftDevice.h"

using blitvane::Picture;
using blitvane::SurfaceRecord;

namespace {

// Right and bottom are exclusive, so they may equal the picture's size, and empty rectangles pass.
// The row helpers get raw pointers computed from these coordinates, so this has to hold before any
// row is touched.
bool Inside(const CRectangulo& r, const Picture& p) {
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right <= p.width &&
           r.bottom <= p.height;
}

CRectangulo WholeOf(const SurfaceRecord& record) {
    return CRectangulo(0, 0, record.surface->width, record.surface->height);
}

} // namespace

TSurfHandle CMmxSoftDevice::NewRecord(const TSurfDesc& desc, bool texture) {
    const int32_t bpp = blitvane::BytesPerPixelOf(desc.pixel);
    auto picture = blitvane::MakePicture(desc.width, desc.height, bpp);
    // An unknown pixel format ends here as well, since its 0 bytes per pixel make MakePicture
    // return null. Handle 0 stands for failure.
    if (!picture) return 0;
    auto record = std::make_unique<SurfaceRecord>();
    record->surface = std::move(picture);
    record->desc = desc;
    // The description is the caller's copy, so its pitch, pixel and palette pointers are reset to
    // the unlocked state. Left as they were, a stray pixels pointer would make LockSurfaceMemory
    // believe the surface is already locked.
    record->desc.pitch = -1;
    record->desc.pixels = nullptr;
    record->desc.palette = nullptr;
    if (texture) {
        record->widthIndex = blitvane::SideIndex(desc.width);
        record->heightIndex = blitvane::SideIndex(desc.height);
    }
    return surfaces_.Add(std::move(record));
}

TSurfHandle CMmxSoftDevice::CreateSurface(const TSurfDesc* desc) { return desc ? NewRecord(*desc, false) : 0; }

// The two integer arguments ask for mipmap levels, which this device does not make.
TSurfHandle CMmxSoftDevice::CreateTexture(const TSurfDesc* desc, int, int) {
    return desc ? NewRecord(*desc, true) : 0;
}

void CMmxSoftDevice::DestroySurface(TSurfHandle surface) {
    // A surface the caller made is kept too for as long as it is the render target.
    if (surface == screenSurface_ || surface == renderTarget_) return;  // the device's own records
    // The selection is dropped before the record goes, so texture_ doesn't keep a handle to a
    // removed record.
    if (surface == texture_) texture_ = 0;
    surfaces_.Remove(surface);
}

TSurfDesc* CMmxSoftDevice::GetSurfaceDesc(TSurfDesc* out, TSurfHandle surface) {
    // With a refused handle the caller's description stays unchanged, and the return value doesn't
    // tell the two cases apart.
    if (SurfaceRecord* record = Record(surface)) *out = record->desc;
    return out;
}

bool CMmxSoftDevice::LockSurfaceMemory(TSurfHandle surface) {
    SurfaceRecord* record = Record(surface);
    if (!record) return false;
    // Locks aren't counted: locking twice changes nothing, and a single unlock ends both.
    if (record->desc.pixels) return true;
    record->desc.pitch = record->surface->pitch;
    record->desc.pixels = record->surface->bytes.data();
    return true;
}

bool CMmxSoftDevice::LockSurface(TSurfHandle surface, TSurfDesc* out) {
    const bool locked = LockSurfaceMemory(surface);
    // Copied after locking, so that the caller sees the valid pitch and pixels.
    if (locked) *out = Record(surface)->desc;
    return locked;
}

void CMmxSoftDevice::UnlockSurface(TSurfHandle surface) {
    SurfaceRecord* record = Record(surface);
    if (!record) return;
    // Only the description is cleared. The picture's memory stays where it is, so the textureBits
    // pointer stored by SetTexture is not affected.
    record->desc.pitch = -1;
    record->desc.pixels = nullptr;
}

bool CMmxSoftDevice::SetRenderTarget(TSurfHandle surface) {
    SurfaceRecord* record = Record(surface);
    if (!record) return false;
    renderTarget_ = surface;
    record->width = record->desc.width;
    record->height = record->desc.height;
    record->widthIndex = record->heightIndex = 0;
    // Any earlier clip rectangle is lost here, so a caller that wants a smaller one has to set it
    // after changing the target. A refused handle returns above and leaves the old target and clip
    // in place.
    clipRect_ = CRectangulo(0, 0, record->width, record->height);
    centreX_ = record->width / 2;
    centreY_ = record->height / 2;
    Make3DDevice(record->width, record->height, false);
    return true;
}

bool CMmxSoftDevice::SetColorKey(TSurfHandle surface, uint32_t key) {
    SurfaceRecord* record = Record(surface);
    if (!record) return false;
    record->desc.colorKey = key;
    return true;
}

// Rectangles of different sizes copy nothing and still answer true.
bool CMmxSoftDevice::SoftwareBlit(SurfaceRecord& dst, const CRectangulo& dstRect, SurfaceRecord& src,
                                  const CRectangulo& srcRect) {
    const int32_t w = srcRect.right - srcRect.left, h = srcRect.bottom - srcRect.top;
    // This comes before the bounds and format checks, so unequal sizes answer true even for
    // rectangles outside the pictures.
    if (w != dstRect.right - dstRect.left || h != dstRect.bottom - dstRect.top) return true;
    Picture& to = *dst.surface;
    Picture& from = *src.surface;
    // Nothing is clipped: a rectangle that sticks out by one pixel refuses the whole blit.
    if (to.bytesPerPixel != from.bytesPerPixel || !Inside(dstRect, to) || !Inside(srcRect, from)) return false;
    const int32_t bpp = to.bytesPerPixel;
    // The key belongs to the source surface; the destination's own key plays no part.
    const bool keyed = src.desc.colorKey != kNoColorKey;
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* d = to.Row(dstRect.top + y) + dstRect.left * bpp;
        const uint8_t* s = from.Row(srcRect.top + y) + srcRect.left * bpp;
        if (keyed) blitvane::CopyRowKeyed(d, s, w, bpp, src.desc.colorKey);
        else blitvane::CopyRow(d, s, w, bpp);
    }
    return true;
}

bool CMmxSoftDevice::BlitSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src,
                                 const CRectangulo* srcRect, int) {
    SurfaceRecord* to = Record(dst);
    SurfaceRecord* from = Record(src);
    if (!to || !from) return false;
    // A null rectangle stands for the whole picture, so two nulls copy only between pictures of
    // equal size.
    return SoftwareBlit(*to, dstRect ? *dstRect : WholeOf(*to), *from, srcRect ? *srcRect : WholeOf(*from));
}

bool CMmxSoftDevice::StretchSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src,
                                    const CRectangulo* srcRect, int) {
    SurfaceRecord* to = Record(dst);
    SurfaceRecord* from = Record(src);
    if (!to || !from) return false;
    const CRectangulo d = dstRect ? *dstRect : WholeOf(*to);
    const CRectangulo s = srcRect ? *srcRect : WholeOf(*from);
    Picture& tp = *to->surface;
    Picture& fp = *from->surface;
    if (tp.bytesPerPixel != fp.bytesPerPixel || !Inside(d, tp) || !Inside(s, fp)) return false;
    const int32_t dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
    // Inside has ruled out negative sizes, so this catches the empty ones, before dh is used as a
    // divisor.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return true;
    const int32_t bpp = tp.bytesPerPixel;
    const bool keyed = from->desc.colorKey != kNoColorKey;
    for (int32_t y = 0; y < dh; ++y) {
        // Picks the nearest source row at or above the exact position. Stretching 2 rows to 4
        // reads rows 0, 0, 1, 1 and shrinking 4 to 2 reads 0 and 2; as y stays below dh, the
        // result stays inside the source rectangle.
        const int32_t sy = s.top + static_cast<int32_t>(static_cast<int64_t>(y) * sh / dh);
        blitvane::StretchRow(tp.Row(d.top + y) + d.left * bpp, fp.Row(sy) + s.left * bpp, dw, sw, bpp, keyed,
                             from->desc.colorKey);
    }
    return true;
}

bool CMmxSoftDevice::FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) {
    SurfaceRecord* record = Record(surface);
    if (!record) return false;
    Picture& p = *record->surface;
    const CRectangulo r = rect ? *rect : WholeOf(*record);
    if (!Inside(r, p)) return false;
    for (int32_t y = r.top; y < r.bottom; ++y)
        blitvane::FillRow(p.Row(y) + r.left * p.bytesPerPixel, r.right - r.left, p.bytesPerPixel, pixel);
    return true;
}

// Reads 256 entries from the caller and keeps a copy, so the caller's array needn't outlive the
// call. The copy is allocated once and then reused, which keeps desc.palette valid across later
// calls.
void CMmxSoftDevice::SetSurfacePalette(TSurfHandle surface, const TRGBA* palette) {
    SurfaceRecord* record = Record(surface);
    if (!record || !palette) return;
    if (!record->entries) record->entries = std::make_unique<TRGBA[]>(256);
    std::copy(palette, palette + 256, record->entries.get());
    record->desc.palette = record->entries.get();
    SetPaletteEntries(surface, 0, 256);
}

// Entries first .. first + count - 1 reach the shown palette; the range is
// cut to the 256 entries that exist.
void CMmxSoftDevice::SetPaletteEntries(TSurfHandle surface, int first, int count) {
    SurfaceRecord* record = Record(surface);
    // Without an earlier SetSurfacePalette there are no entries to show, and the call does
    // nothing.
    if (!record || !record->entries) return;
    if (!record->palette) record->palette = std::make_unique<tagPALETTEENTRY[]>(256);
    // First -10 with count 20 covers entries 0 to 9, first 250 with count 20 covers 250 to 255,
    // and a negative count covers none.
    const int from = std::max(0, first), to = std::min(256, first + std::max(0, count));
    for (int i = from; i < to; ++i) {
        const TRGBA& e = record->entries[i];
        record->palette[i] = tagPALETTEENTRY{e.r, e.g, e.b, 0};
    }
}

// The 3D device's formats that are the screen's, without alpha.
const CLista<TPixelDesc>& CMmxSoftDevice::GetTextureFormats() {
    // The list is built once and then reused. While there is no 3D device it stays empty, and a
    // later call tries again.
    if (textureFormats_.count != 0 || !d3d_) return textureFormats_;
    const TPixelDesc& screen = screenFormat.pixel;
    for (const TPixelDesc& f : d3d_->TextureFormats())
        if (f.bits == screen.bits && f.redMask == screen.redMask && f.greenMask == screen.greenMask &&
            f.blueMask == screen.blueMask && f.alphaMask == 0)
            textureFormats_.Add(f);
    return textureFormats_;
}

// The fillers take 16-bit textures whose sides are powers of two from 2 to
// 256; any other is refused and triangles draw untextured.
bool CMmxSoftDevice::SetTexture(TSurfHandle texture) {
    SurfaceRecord* record = Record(texture);
    // A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64.
    auto fits = [](int32_t side) { return side >= 2 && side <= 256 && (side & (side - 1)) == 0; };
    if (!record || record->surface->bytesPerPixel != 2 || !fits(record->desc.width) || !fits(record->desc.height)) {
        texture_ = 0;
        // Handle 0 is the regular way to select no texture and answers true; a refused texture
        // also clears the selection but answers false.
        return texture == 0;
    }
    texture_ = texture;
    // LockSurfaceMemory returns early while pixels is set, so unlocking first makes it fill in
    // pitch and pixels anew. The lock must come before textureBits is read, and the texture is
    // left locked.
    UnlockSurface(texture);
    LockSurfaceMemory(texture);
    record->textureBits = record->desc.pixels;
    record->width = record->desc.width;
    record->height = record->desc.height;
    return true;
}
