/*
 * Plays a display device in ordinary memory, so that setting modes, drawing and presenting work
 * without a screen. Surfaces live in slots of surfaces_, and a handle is the slot number plus one,
 * with zero for none. Setting a mode makes the back buffer as one more such surface, plus a front
 * image of the same layout; BlitRect and Present copy from the first to the second and note the
 * rectangle in presented. The drawing calls look handles up through Find and work on the bytes
 * directly, while callers see pitch and pixels only between LockSurface and UnlockSurface.
 */
#include "pxlkit/gui/MemoryDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/rastrel/PixelRows.h"
#include "platform/rastrel/Rastrel.h"

namespace rs = plat::rastrel;

namespace {

// Inclusive limit for both sides: Make accepts 16384 and answers 0 for 16385.
constexpr int32_t kMaxSide = 16384;

TModeInfo Mode(uint32_t depth, int w, int h) {
    TModeInfo m;
    Depth2Desc(depth, m.pixel);
    m.width = w;
    m.height = h;
    return m;
}

// Does no range check, so callers cut y to the surface first.
uint8_t* RowAt(std::vector<uint8_t>& pixels, int32_t pitch, int y) {
    return pixels.data() + static_cast<ptrdiff_t>(y) * pitch;
}

} // namespace

CMemoryDevice::CMemoryDevice() {
    // The order matters to SetModeByIndex: index 2, for example, is 800x600 in kDepth32.
    modes_.Add(Mode(kDepth565, 640, 480));
    modes_.Add(Mode(kDepth565, 800, 600));
    modes_.Add(Mode(kDepth32, 800, 600));
    modes_.Add(Mode(kDepth8, 800, 600));
}

CMemoryDevice::~CMemoryDevice() = default;

bool CMemoryDevice::Init(bool, int, int fullScreen, HWND window) {
    ++initCalls;
    fullScreen_ = fullScreen & 0xFF;
    window_ = window;
    return initAnswer;
}

void CMemoryDevice::Release() {
    ++releaseCalls;
    // All handles given out so far stop working, and numbering starts again at 1.
    surfaces_.clear();
    backBuffer_ = renderTarget_ = 0;
    modeSet_ = false;
}

void CMemoryDevice::ReleaseMode() {
    // Other surfaces keep their handles. With no back buffer the handle is 0, which DestroySurface
    // ignores.
    DestroySurface(backBuffer_);
    backBuffer_ = 0;
}

bool CMemoryDevice::MakeBackBuffer(const TModeInfo& mode) {
    // The old buffer goes first, so its slot can be used again. If the new one can't be made,
    // there is no back buffer and presenting answers false.
    DestroySurface(backBuffer_);
    TSurfDesc d;
    d.width = mode.width;
    d.height = mode.height;
    d.pixel = mode.pixel;
    backBuffer_ = Make(d);
    if (!backBuffer_) return false;
    mode_ = mode;
    // 0x07E0 is bits 5 to 10, the six green bits of 565; a 555 layout has 0x03E0 instead.
    drawColorIs565_ = mode.pixel.greenMask == 0x07E0;
    renderTarget_ = backBuffer_;
    frontDesc_ = Find(backBuffer_)->desc;
    // The copied descriptor is that of an unlocked surface, with pitch -1 and no pixels, so both
    // are filled in here. The pixel pointer is taken after assign, which may move the memory.
    frontDesc_.pitch = Find(backBuffer_)->pitch;
    front_.assign(static_cast<size_t>(frontDesc_.pitch) * frontDesc_.height, 0);
    frontDesc_.pixels = front_.data();
    modeSet_ = true;
    return true;
}

bool CMemoryDevice::SetMode(const TModeInfo* mode) { return mode && MakeBackBuffer(*mode); }

bool CMemoryDevice::SetModeByIndex(int index) {
    if (index < 0 || index >= modes_.count) return false;
    return SetMode(&modes_.items[index]);
}

bool CMemoryDevice::ChangeMode(HWND window, int fullScreen, const TModeInfo* mode) {
    window_ = window;
    fullScreen_ = fullScreen;
    return SetMode(mode);
}

bool CMemoryDevice::GetDisplayFormat(TModeInfo* out) {
    *out = Mode(kDepth565, 1024, 768);
    return true;
}

void CMemoryDevice::CopyToFront(const CRectangulo& rect) {
    // Callers have checked that the back buffer exists. Front and back share one pitch, so the
    // same offset fits both. On an 800-wide 16-bit screen, a rectangle from 700 to 900 is cut to
    // 700-800, which is 200 bytes a row.
    Surface* back = Find(backBuffer_);
    const int l = std::max(0, rect.left), t = std::max(0, rect.top);
    const int r = std::min(back->desc.width, rect.right), b = std::min(back->desc.height, rect.bottom);
    const int bpp = rs::BytesPerPixel(Desc2Depth(back->desc.pixel));
    for (int y = t; y < b; ++y)
        std::memcpy(RowAt(front_, back->pitch, y) + l * bpp, RowAt(back->pixels, back->pitch, y) + l * bpp,
                    static_cast<size_t>(std::max(0, r - l)) * bpp);
}

bool CMemoryDevice::BlitRect(const CRectangulo* rect) {
    if (!Find(backBuffer_) || !rect) return false;
    CopyToFront(*rect);
    // Noted as it was asked for, not as CopyToFront cut it.
    presented.push_back(*rect);
    return true;
}

bool CMemoryDevice::Present() {
    Surface* back = Find(backBuffer_);
    if (!back) return false;
    const CRectangulo all(0, 0, back->desc.width, back->desc.height);
    CopyToFront(all);
    presented.push_back(all);
    return true;
}

bool CMemoryDevice::SetGdiMode(bool on) {
    gdiCount += on ? 1 : -1;
    return true;
}

HDC CMemoryDevice::GetDC(TSurfHandle surface) {
    // A token only: nothing here draws through a device context.
    return Find(surface) ? reinterpret_cast<HDC>(static_cast<uintptr_t>(surface)) : nullptr;
}

CMemoryDevice::Surface* CMemoryDevice::Find(TSurfHandle handle) const {
    // Handle 3 is slot 2. A slot emptied by DestroySurface gives null as well, so callers have one
    // test for both cases.
    if (handle == 0 || handle > surfaces_.size()) return nullptr;
    return surfaces_[handle - 1].get();
}

TSurfHandle CMemoryDevice::Make(const TSurfDesc& desc, bool keepMasks) {
    const uint32_t depth = desc.pixel.bits == 8 ? kDepth8 : Desc2Depth(desc.pixel);
    if (depth == 0 || desc.width <= 0 || desc.height <= 0 || desc.width > kMaxSide || desc.height > kMaxSide)
        return 0;
    // Lets other 16-bit layouts than 565 through, while unlisted depths of another size are
    // refused.
    if (depth != kDepth8 && depth != kDepth24 && depth != kDepth32 && desc.pixel.bits != 16) return 0;
    auto s = std::make_unique<Surface>();
    s->desc = desc;
    // Textures keep the masks they were asked with; other surfaces get the standard ones for their
    // depth.
    if (!keepMasks) Depth2Desc(depth, s->desc.pixel);
    // Rows are rounded up to four bytes: 5 pixels of 3 bytes make 15, and (15 + 3) & ~3 gives 16.
    s->pitch = (desc.width * rs::BytesPerPixel(depth) + 3) & ~3;
    s->pixels.assign(static_cast<size_t>(s->pitch) * desc.height, 0);
    // An unlocked surface shows no pitch or pixels. The caller's palette pointer is dropped too,
    // as the surface points only to a palette copy of its own, made in SetSurfacePalette.
    s->desc.pitch = -1;
    s->desc.pixels = nullptr;
    s->desc.palette = nullptr;
    // The first empty slot is taken before the list grows. After handle 2 is destroyed, the next
    // surface may be 2 again, so a handle must not be kept past its surface.
    for (size_t i = 0; i < surfaces_.size(); ++i) {
        if (!surfaces_[i]) {
            surfaces_[i] = std::move(s);
            return static_cast<TSurfHandle>(i + 1);
        }
    }
    surfaces_.push_back(std::move(s));
    return static_cast<TSurfHandle>(surfaces_.size());
}

TSurfHandle CMemoryDevice::CreateSurface(const TSurfDesc* desc) { return desc ? Make(*desc) : 0; }

TSurfHandle CMemoryDevice::CreateTexture(const TSurfDesc* desc, int, int) {
    return desc && !refuseTextures ? Make(*desc, true) : 0;
}

void CMemoryDevice::DestroySurface(TSurfHandle surface) {
    if (!Find(surface)) return;
    // The slot is emptied, not erased, because erasing would shift the handles of the surfaces
    // after it.
    surfaces_[surface - 1].reset();
    if (surface == backBuffer_) backBuffer_ = 0;
}

int CMemoryDevice::LiveSurfaces() const {
    return static_cast<int>(std::count_if(surfaces_.begin(), surfaces_.end(), [](const auto& s) { return !!s; }));
}

TSurfDesc* CMemoryDevice::GetSurfaceDesc(TSurfDesc* out, TSurfHandle surface) {
    // An unknown handle leaves the caller's descriptor as it was.
    if (Surface* s = Find(surface)) *out = s->desc;
    return out;
}

bool CMemoryDevice::LockSurface(TSurfHandle surface, TSurfDesc* out) {
    Surface* s = Find(surface);
    if (!s) return true;  // no driver surface behind the handle
    // A flag, not a count: one UnlockSurface ends any number of locks and takes the pitch and
    // pixel pointer back out of the descriptor.
    s->locked = true;
    s->desc.pitch = s->pitch;
    s->desc.pixels = s->pixels.data();
    if (out) *out = s->desc;
    return true;
}

bool CMemoryDevice::LockSurfaceMemory(TSurfHandle surface) { return LockSurface(surface, nullptr); }

void CMemoryDevice::UnlockSurface(TSurfHandle surface) {
    Surface* s = Find(surface);
    if (!s) return;
    s->locked = false;
    s->desc.pitch = -1;
    s->desc.pixels = nullptr;
}

void CMemoryDevice::SetSurfacePalette(TSurfHandle surface, const TRGBA* palette) {
    Surface* s = Find(surface);
    if (!s || !palette) return;
    // Allocated once and then overwritten, so a palette pointer from an earlier descriptor stays
    // valid and shows the new colours. The caller must supply 256 entries.
    if (!s->palette) s->palette = std::make_unique<TRGBA[]>(256);
    std::copy(palette, palette + 256, s->palette.get());
    s->desc.palette = s->palette.get();
}

void CMemoryDevice::SetPaletteEntries(TSurfHandle, int, int) {}

void CMemoryDevice::SetScreenPalette(int first, int count, const TRGBA* palette, const uint8_t*, const uint8_t*) {
    // The source is indexed by the screen entry itself: first 10 and count 2 read palette[10] and
    // palette[11].
    for (int i = std::max(first, 0); i < first + count && i < 256; ++i) screenPalette_[i] = palette[i];
}

bool CMemoryDevice::SetColorKey(TSurfHandle surface, uint32_t key) {
    Surface* s = Find(surface);
    if (!s) return false;
    s->desc.colorKey = key;
    return true;
}

// Copies without scaling, at the smaller of the two sizes, and leaves out source pixels equal to
// the source's colour key. A copy that is cut away entirely still counts as done.
bool CMemoryDevice::BlitSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src,
                                const CRectangulo* srcRect, int) {
    Surface* d = Find(dst);
    Surface* s = Find(src);
    if (!d || !s || !dstRect || !srcRect) return false;
    // Cut both rectangles to what lies inside both surfaces.
    int dx = dstRect->left, dy = dstRect->top, sx = srcRect->left, sy = srcRect->top;
    int w = std::min(dstRect->right - dstRect->left, srcRect->right - srcRect->left);
    int h = std::min(dstRect->bottom - dstRect->top, srcRect->bottom - srcRect->top);
    // A negative edge on either side moves both origins, which keeps the pixels paired. With dx
    // -10, sx 0 and w 50, cutX is 10, giving dx 0, sx 10 and w 40.
    const int cutX = std::max({0, -dx, -sx}), cutY = std::max({0, -dy, -sy});
    dx += cutX, sx += cutX, w -= cutX, dy += cutY, sy += cutY, h -= cutY;
    w = std::min({w, d->desc.width - dx, s->desc.width - sx});
    h = std::min({h, d->desc.height - dy, s->desc.height - sy});
    if (w <= 0 || h <= 0) return true;

    const uint32_t from = Desc2Depth(s->desc.pixel), to = Desc2Depth(d->desc.pixel);
    const int sb = rs::BytesPerPixel(from), db = rs::BytesPerPixel(to);
    const uint32_t key = s->desc.colorKey;
    if (from == to) {
        for (int y = 0; y < h; ++y) {
            const uint8_t* sr = RowAt(s->pixels, s->pitch, sy + y) + sx * sb;
            uint8_t* dr = RowAt(d->pixels, d->pitch, dy + y) + dx * db;
            if (key == kNoColorKey)
                std::memcpy(dr, sr, static_cast<size_t>(w) * sb);
            else
                rs::CopyRowKeyed(sr, dr, w, sb, key);
        }
        return true;
    }
    // Across formats: convert the row, then keep the pixels whose source is not the key.
    const TRGBA* srcPalette = s->palette ? s->palette.get() : rs::lu_gPaleta;
    rs::PaletteMatcher matcher(d->palette ? d->palette.get() : rs::lu_gPaleta);
    // The row is converted aside so that skipped pixels leave the target untouched. The key is
    // compared with the source pixel, as after conversion a different colour could have become
    // equal to it.
    std::vector<uint8_t> row(static_cast<size_t>(w) * db);
    std::vector<uint32_t> scratch(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const uint8_t* sr = RowAt(s->pixels, s->pitch, sy + y) + sx * sb;
        uint8_t* dr = RowAt(d->pixels, d->pitch, dy + y) + dx * db;
        rs::ConvertRow(sr, from, srcPalette, row.data(), to, &matcher, w, scratch.data());
        for (int x = 0; x < w; ++x)
            if (key == kNoColorKey || (rs::ReadPixel(sr + x * sb, sb) & (sb == 4 ? 0xFFFFFFu : ~0u)) != key)
                std::memcpy(dr + x * db, row.data() + x * db, db);
    }
    return true;
}

bool CMemoryDevice::StretchSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src,
                                   const CRectangulo* srcRect, int) {
    Surface* d = Find(dst);
    Surface* s = Find(src);
    if (!d || !s || !dstRect || !srcRect) return false;
    // Works on copies of the descriptors with the real pitch and pixels put in, so neither surface
    // has to be locked.
    TSurfDesc dd = d->desc, sd = s->desc;
    dd.pitch = d->pitch, dd.pixels = d->pixels.data();
    sd.pitch = s->pitch, sd.pixels = s->pixels.data();
    if (sd.colorKey == kNoColorKey) return rs::BltStrech(dd, *dstRect, sd, *srcRect, false);
    // With a key: stretch into a scratch surface of the source format, then
    // blit that with the key.
    const int w = dstRect->right - dstRect->left, h = dstRect->bottom - dstRect->top;
    if (w <= 0 || h <= 0) return true;
    TSurfDesc scratch = s->desc;
    scratch.width = w, scratch.height = h;
    // Make may grow surfaces_, but d and s stay valid because the list holds pointers to the
    // surfaces, not the surfaces themselves.
    const TSurfHandle tmp = Make(scratch);
    if (!tmp) return false;
    Surface* t = Find(tmp);
    t->desc.colorKey = s->desc.colorKey;
    // Without its own palette the scratch surface would be read with the default one when the blit
    // converts formats.
    if (s->palette) SetSurfacePalette(tmp, s->palette.get());
    TSurfDesc td = t->desc;
    td.pitch = t->pitch, td.pixels = t->pixels.data();
    rs::BltStrech(td, CRectangulo(0, 0, w, h), sd, *srcRect, false);
    const CRectangulo all(0, 0, w, h);
    // The scratch has the full target size, so cutting to the target's edges is left to this blit,
    // which applies the key as well.
    const bool ok = BlitSurface(dst, dstRect, tmp, &all, 0);
    DestroySurface(tmp);
    return ok;
}

// Writes the pixel value as given, so it must already be in the surface's format. Right and bottom
// are exclusive: 630 to 700 on a 640-wide surface fills columns 630 to 639. A rectangle wholly
// outside fills nothing and still answers true.
bool CMemoryDevice::FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) {
    Surface* s = Find(surface);
    if (!s || !rect) return false;
    const int bpp = rs::BytesPerPixel(Desc2Depth(s->desc.pixel));
    const int l = std::max(0, rect->left), t = std::max(0, rect->top);
    const int r = std::min(s->desc.width, rect->right), b = std::min(s->desc.height, rect->bottom);
    for (int y = t; y < b; ++y) {
        uint8_t* row = RowAt(s->pixels, s->pitch, y);
        for (int x = l; x < r; ++x) rs::WritePixel(row + x * bpp, bpp, pixel);
    }
    return true;
}

