/*
 * Gives the surface its pixels and takes them away again: from the current device, from the
 * caller's memory, from the back buffer or from a picture file. A file load picks a loader by
 * extension, which reads the picture's header, creates a surface of that size, locks it and
 * decodes into it. The pixel pointer in desc_ doubles as the mark of a locked surface, so code
 * that touches pixels calls Lock first and Unlock after. The drawing operations in turn rely on
 * the Tr functions, which add the origin to coordinates and cut them to the clip box.
 */
#include "pxlkit/graphics2d/Surface.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/rastrel/Rastrel.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace rastrel = plat::rastrel;

// A reference and not a copy, so a palette loaded later is seen here at once.
TRGBA (&gPicturePalette)[256] = plat::rastrel::lu_gPaleta;

// The negative size lasts until the first creation or Destroy; Destroy sets width and height to 0.
CPxlSurface::CPxlSurface() {
    desc_.width = desc_.height = -1;
    desc_.pitch = -1;
    // CRectangulo starts as the empty box that any intersection keeps empty.
}

CPxlSurface::~CPxlSurface() { Destroy(); }

// ---- creation ----------------------------------------------------------

bool CPxlSurface::Create(int width, int height, uint32_t depth, int, uint32_t colorKey) {
    adjusted_ = false;
    CDevice* device = gDeviceActual;
    // Destroy also clears desc_, so it has to run before the request is filled in.
    Destroy();
    desc_.width = width;
    desc_.height = height;
    desc_.pixel.bits = static_cast<int32_t>(depth);
    clip_ = CRectangulo(0, 0, width, height);
    origin_ = CPunto(0, 0);
    desc_.colorKey = CovertCK(colorKey, depth);
    Depth2Desc(depth, desc_.pixel);
    handle_ = device ? device->CreateSurface(&desc_) : 0;
    if (handle_) {
        // The owner is remembered because gDeviceActual may be another device by the time the
        // surface is locked or released. After a failed creation desc_ is filled but there is no
        // handle, so ask Created rather than Width.
        owner_ = device;
        device->GetSurfaceDesc(&desc_, handle_);
    }
    memoryView_ = false;
    return handle_ != 0;
}

bool CPxlSurface::Create(const plat::SIZE& size, uint32_t depth, int reserved, uint32_t colorKey) {
    return Create(size.cx, size.cy, depth, reserved, colorKey);
}

// The caller keeps ownership of the memory: Destroy merely forgets the pointer. There is no
// handle, and the surface counts as locked for as long as it lives, since Unlock leaves a memory
// view's pointer in place.
bool CPxlSurface::Create(uint8_t* pixels, int width, int height, uint32_t depth, uint32_t colorKey, int pitch) {
    adjusted_ = false;
    Destroy();
    desc_.width = width;
    desc_.height = height;
    Depth2Desc(depth, desc_.pixel);
    desc_.pitch = pitch ? pitch : width;
    desc_.pixels = pixels;
    clip_ = CRectangulo(0, 0, width, height);
    origin_ = CPunto(0, 0);
    memoryView_ = true;
    desc_.colorKey = CovertCK(colorKey, depth);
    return true;
}

bool CPxlSurface::Create(CPxlSurface& like, bool copyPixels) {
    adjusted_ = false;
    CDevice* device = gDeviceActual;
    Destroy();
    desc_ = like.desc_;
    // The copied pointer belongs to the other surface; left in, it would make this one look locked
    // on foreign memory.
    desc_.pixels = nullptr;
    handle_ = device ? device->CreateSurface(&desc_) : 0;
    if (!handle_) return false;
    device->GetSurfaceDesc(&desc_, handle_);
    // Size, format and colour key come from the other surface, but its clip box and origin do not.
    clip_ = CRectangulo(0, 0, desc_.width, desc_.height);
    owner_ = device;
    origin_ = CPunto(0, 0);
    if (copyPixels) {
        // Same size and format: the rows are copied as they are, key pixels included.
        const bool likeWasLocked = like.Locked();
        if (Lock() && like.Lock()) rastrel::Convert(desc_, like.desc_, 4);
        // A caller that already held the source locked still holds its pixel pointer, so the lock
        // is released only if it was taken here.
        if (!likeWasLocked) like.Unlock();
        Unlock();
    }
    return true;
}

bool CPxlSurface::CreateBackBuffer() {
    CDevice* device = gDeviceActual;
    if (!device) return false;
    handle_ = device->GetBackBuffer();
    device->GetSurfaceDesc(&desc_, handle_);
    owner_ = device;
    // The buffer belongs to the device, and this flag keeps Destroy from releasing it.
    borrowed_ = true;
    // The min and max keep left at or below right even for a negative size: 640 gives 0 to 640, -1
    // gives -1 to 0.
    clip_ = CRectangulo(std::min(0, desc_.width), std::min(0, desc_.height), std::max(0, desc_.width),
                        std::max(0, desc_.height));
    origin_ = CPunto(0, 0);
    return handle_ != 0;
}

// Callers get false but also a surface of one pixel at the screen's depth, so later drawing has
// something to work on. The key argument goes unused because the callers set the colour key
// themselves afterwards.
bool CPxlSurface::CreateMissing(uint32_t) {
    Create(1, 1, PxlGetDepth(), 0, kNoColorKey);
    return false;
}

bool CPxlSurface::Create(const char* fileName, int flags, uint32_t colorKey, uint32_t depth) {
    bool result = false;
    if (!gfxfiles::Exists(fileName)) {
        result = CreateMissing(colorKey);
    } else {
        const std::string ext = gfxfiles::Extension(fileName);
        // Flag 4 sends a bitmap to the loader that forces 8 bits, whatever depth was asked. An
        // unknown extension gives false without touching the pixels that the surface held before.
        result = LoadOrMissing(colorKey, [&] {
            if (ext == ".BMP")
                return (flags & 4) ? CreateBMPPaleta(fileName, flags, colorKey)
                                   : CreateBMP(fileName, flags, colorKey, depth);
            if (ext == ".GIF") return CreateGIF(fileName, flags, colorKey, depth);
            if (ext == ".JPG") return CreateJPG(fileName, flags, colorKey, depth);
            if (ext == ".QIM") return CreateQIM(fileName, flags, colorKey, depth);
            return false;
        });
    }
    // Converted for the asked depth, not the one received: with depth
    // 0xFFFFFFFF the key stays as given.
    desc_.colorKey = CovertCK(colorKey, depth);
    return result;
}

bool CPxlSurface::CreateAlpha(const char* fileName, int flags, uint32_t colorKey) {
    adjusted_ = false;
    bool result = false;
    if (!gfxfiles::Exists(fileName)) {
        result = CreateMissing(colorKey);
    } else {
        const std::string ext = gfxfiles::Extension(fileName);
        result = LoadOrMissing(colorKey, [&] {
            if (ext == ".BMP") return CreateBMPAlpha(fileName, flags, colorKey);
            if (ext == ".GIF") return CreateGIFAlpha(fileName, flags, colorKey);
            return false;
        });
    }
    // Unlike in Create, the key is stored as given, without conversion to the surface's depth.
    desc_.colorKey = colorKey;
    return result;
}

// A file that exists but cannot be read as a picture gets the stand-in of a
// missing one.
template <class Load>
bool CPxlSurface::LoadOrMissing(uint32_t colorKey, Load load) {
    try {
        return load();
    } catch (const CPxlException& e) {
        if (e.code != kPxlErrorFileNotFound) throw;
        return CreateMissing(colorKey);
    }
}

// The info step writes the picture's size and format into desc_, which serve as the request for
// the real surface; the decode step then fills the locked pixels. Both get the whole file in
// memory. False means that the surface could not be created or locked, while unreadable data
// throws.
template <class Info, class Decode>
bool CPxlSurface::LoadPicture(const char* fileName, int flags, uint32_t colorKey, uint32_t depth, bool forceDepth8,
                              bool palette, Info info, Decode decode) {
    Destroy();
    const std::vector<uint8_t> file = gfxfiles::Read(fileName);
    if (!info(desc_, file.data(), file.size())) gfxfiles::ThrowDamaged(fileName);
    // A depth of 0xFFFFFFFF keeps the picture's own format; forceDepth8 overrides both choices.
    uint32_t chosen = depth == 0xFFFFFFFFu ? Desc2Depth(desc_.pixel) : depth;
    if (forceDepth8) chosen = kDepth8;
    // Create starts by clearing desc_, which is harmless here because width and height are passed
    // by value.
    if (!Create(desc_.width, desc_.height, chosen, flags, colorKey)) return false;
    // Tested on the depth that the surface reports after creation, not on the one asked for. The
    // alpha loaders pass palette as false and so skip both palette steps.
    const bool eightBit = palette && Depth() == kDepth8;
    if (eightBit) owner_->SetSurfacePalette(handle_, gPicturePalette);
    if (!Lock()) return false;
    const bool decoded = decode(desc_, file.data(), file.size());
    Unlock();
    if (eightBit) owner_->SetPaletteEntries(handle_, 0, 256);
    // The half-decoded surface is dropped before the throw, so a caller that catches the error
    // does not find a partial picture.
    if (!decoded) {
        Destroy();
        gfxfiles::ThrowDamaged(fileName);
    }
    return true;
}

bool CPxlSurface::CreateBMP(const char* fileName, int flags, uint32_t colorKey, uint32_t depth) {
    return LoadPicture(fileName, flags, colorKey, depth, false, true, rastrel::LoadInfoBMP, rastrel::LoadBMP);
}

bool CPxlSurface::CreateBMPPaleta(const char* fileName, int flags, uint32_t colorKey) {
    return LoadPicture(fileName, flags, colorKey, kDepth8, true, true, rastrel::LoadInfoBMP, rastrel::LoadBMP);
}

bool CPxlSurface::CreateJPG(const char* fileName, int flags, uint32_t colorKey, uint32_t depth) {
    return LoadPicture(fileName, flags, colorKey, depth, false, true, rastrel::LoadInfoJPG, rastrel::LoadJPG);
}

bool CPxlSurface::CreateBMPAlpha(const char* fileName, int flags, uint32_t colorKey) {
    return LoadPicture(fileName, flags, colorKey, kDepth8, true, false, rastrel::LoadInfoBMPAlpha,
                       rastrel::LoadBMPAlpha);
}

namespace {

// The GIF steps share one state per load: header, frame, decode, end.
template <bool Alpha>
struct GifLoad {
    rastrel::CMvGIF state;
    rastrel::RAW raw;
    // Goes as far as the first frame, leaving in state and raw what Decode needs. Decode must
    // therefore follow on the same object.
    bool Info(TSurfDesc& d, const uint8_t* data, size_t n) {
        if (Alpha)
            return rastrel::LoadInfoGIFAlpha(d, data, n, state, raw) &&
                   rastrel::LoadGIFAlphaNext(d, data, n, state, raw);
        return rastrel::LoadInfoGIF(d, data, n, state, raw) && rastrel::LoadGIFNext(d, data, n, state, raw);
    }
    bool Decode(TSurfDesc& d, const uint8_t* data, size_t n) {
        // The end step runs whatever the frame gave.
        const bool decoded =
            Alpha ? rastrel::LoadGIFAlpha(d, data, n, state, raw) : rastrel::LoadGIF(d, data, n, state, raw);
        const bool ended =
            Alpha ? rastrel::LoadGIFAlphaEnd(d, data, n, state, raw) : rastrel::LoadGIFEnd(d, data, n, state, raw);
        return decoded && ended;
    }
};

} // namespace

bool CPxlSurface::CreateGIF(const char* fileName, int flags, uint32_t colorKey, uint32_t depth) {
    // Held here and captured by reference so that both steps work on one state; LoadPicture runs
    // them before this function returns.
    GifLoad<false> gif;
    return LoadPicture(
        fileName, flags, colorKey, depth, false, true,
        [&](TSurfDesc& d, const uint8_t* p, size_t n) { return gif.Info(d, p, n); },
        [&](TSurfDesc& d, const uint8_t* p, size_t n) { return gif.Decode(d, p, n); });
}

bool CPxlSurface::CreateGIFAlpha(const char* fileName, int flags, uint32_t colorKey) {
    GifLoad<true> gif;
    return LoadPicture(
        fileName, flags, colorKey, kDepth8, true, false,
        [&](TSurfDesc& d, const uint8_t* p, size_t n) { return gif.Info(d, p, n); },
        [&](TSurfDesc& d, const uint8_t* p, size_t n) { return gif.Decode(d, p, n); });
}

// Builds a second surface in the new format, converts the pixels into it and then swaps the
// handles. Each early return comes before the swap, so on failure the old handle and picture stay.
// Clip box and origin are kept, as the size does not change.
void CPxlSurface::ConvierteFormato(uint32_t depth) {
    CDevice* device = gDeviceActual;
    if (!device) return;
    TSurfDesc target = desc_;
    // These pointers were copied from the current surface and must not pass for the new one's.
    target.pixels = nullptr;
    target.palette = nullptr;
    Depth2Desc(depth, target.pixel);
    target.colorKey = CovertCK(desc_.colorKey, depth);
    const TSurfHandle made = device->CreateSurface(&target);
    if (!made) return;
    const bool wasLocked = Locked();
    if (!Lock() || !device->LockSurface(made, &target)) {
        device->DestroySurface(made);
        return;
    }
    rastrel::Convert(target, desc_, 4);
    device->UnlockSurface(made);
    if (!wasLocked) Unlock();
    // A borrowed back buffer is let go without being released. The new surface belongs to this
    // object, hence the cleared flags below.
    if (handle_ && !borrowed_ && owner_) owner_->DestroySurface(handle_);
    handle_ = made;
    owner_ = device;
    borrowed_ = false;
    memoryView_ = false;
    device->GetSurfaceDesc(&desc_, handle_);
}

// ---- pixel access -------------------------------------------------------

void CPxlSurface::Destroy() {
    // Zeroing the handle makes a second call harmless. Origin and clip box stay as they are, and
    // the creating functions set them anew.
    if (handle_) {
        if (!borrowed_ && owner_) owner_->DestroySurface(handle_);
        handle_ = 0;
    }
    desc_.palette = nullptr;
    desc_.pixels = nullptr;
    desc_.colorKey = kNoColorKey;
    desc_.pixel = TPixelDesc{};
    desc_.width = desc_.height = 0;
    memoryView_ = false;
    borrowed_ = false;
}

// Locks do not nest: a second Lock just answers true, and a single Unlock ends them all. Helpers
// that may run inside a caller's lock therefore note Locked() first and unlock only what they
// locked.
bool CPxlSurface::Lock() {
    if (desc_.pixels) return true;
    if (!handle_ || !owner_) return false;
    return owner_->LockSurface(handle_, &desc_);
}

// The answer is true in each case, so callers can chain it with other results. Pixel pointers
// taken earlier are invalid afterwards, except on a memory view.
bool CPxlSurface::Unlock() {
    if (!desc_.pixels || memoryView_) return true;
    if (owner_ && handle_) owner_->UnlockSurface(handle_);
    desc_.pixels = nullptr;
    return true;
}

// The surface is unlocked first, so earlier pixel pointers are no longer valid. One context is
// remembered at a time and must go back through ReleaseDC before the next is taken.
HDC CPxlSurface::GetDC() {
    if (!Unlock() || !owner_) return nullptr;
    dc_ = owner_->GetDC(handle_);
    return dc_;
}

bool CPxlSurface::ReleaseDC() {
    if (!dc_) return false;
    if (owner_) owner_->ReleaseDC(handle_, dc_);
    dc_ = nullptr;
    return true;
}

// A surface that cannot be locked answers 0, which a caller cannot tell from a pixel of value 0.
uint32_t CPxlSurface::GetPixel(int x, int y) {
    const bool wasLocked = Locked();
    if (!Lock()) return 0;
    const uint32_t value = rastrel::GetPixel(desc_, CPunto(x + origin_.x, y + origin_.y));
    if (!wasLocked) Unlock();
    return value;
}

// ---- clipping and coordinates ------------------------------------------

bool CPxlSurface::Tr(CPunto& p) const {
    // The point is changed even when the answer is false. Right and bottom are exclusive: with
    // origin x 10 and a clip box from 0 to 100, x 89 becomes 99 and is inside, while x 90 becomes
    // 100 and is out.
    p.x += origin_.x;
    p.y += origin_.y;
    return clip_.left <= p.x && p.x < clip_.right && clip_.top <= p.y && p.y < clip_.bottom;
}

bool CPxlSurface::Tr(CRectangulo& r) const {
    // After false the rectangle may be turned inside out and should not be used. With origin x 10
    // and a clip box from 0 to 100, the span 80 to 120 becomes 90 to 130 and is cut to 90 to 100.
    r += origin_;
    r.left = std::max(r.left, clip_.left);
    r.top = std::max(r.top, clip_.top);
    r.right = std::min(r.right, clip_.right);
    r.bottom = std::min(r.bottom, clip_.bottom);
    return r.left < r.right && r.top < r.bottom;
}

bool CPxlSurface::Tr(CRectangulo& r, CPunto& s1) const {
    CPunto none(0, 0);
    return Tr(r, s1, none, none);
}

bool CPxlSurface::Tr(CRectangulo& r, CPunto& s1, CPunto& s2) const {
    CPunto none(0, 0);
    return Tr(r, s1, s2, none);
}

bool CPxlSurface::Tr(CRectangulo& r, CPunto& s1, CPunto& s2, CPunto& s3) const {
    // The wanted corner is noted before Tr cuts the rectangle. One that starts at x -20 against a
    // clip box from 0 gives dx 20, so a source point at column 0 moves to column 20 and the
    // picture stays in place.
    const int32_t left = r.left + origin_.x, top = r.top + origin_.y;
    const bool result = Tr(r);
    // The points follow the clipped top-left corner; right and bottom cuts
    // do not move them.
    const int32_t dx = r.left - left, dy = r.top - top;
    for (CPunto* p : {&s1, &s2, &s3}) {
        p->x += dx;
        p->y += dy;
    }
    return result;
}

// The origin is added once, now. Since the box is stored in surface pixels, a later SetOffs does
// not move it.
void CPxlSurface::SetClipBox(const CRectangulo& r) { SetRelClipBox(r + origin_); }

void CPxlSurface::SetRelClipBox(const CRectangulo& r) {
    // Bounding the box by the surface's size is what keeps rectangles cut by Tr inside the pixel
    // memory.
    clip_.left = std::max(r.left, 0);
    clip_.top = std::max(r.top, 0);
    clip_.right = std::min(r.right, desc_.width);
    clip_.bottom = std::min(r.bottom, desc_.height);
}

void CPxlSurface::IntersectClipRect(const CRectangulo& r) { IntersectRelClipRect(r + origin_); }

void CPxlSurface::IntersectRelClipRect(const CRectangulo& r) {
    // The box can only shrink here, so it needs no new test against the size. Without any overlap
    // left ends up at or past right, or top at or past bottom, and Tr then rejects everything.
    clip_.left = std::max(clip_.left, r.left);
    clip_.top = std::max(clip_.top, r.top);
    clip_.right = std::min(clip_.right, r.right);
    clip_.bottom = std::min(clip_.bottom, r.bottom);
}
