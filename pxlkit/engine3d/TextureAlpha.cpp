// Rebuilding a texture for a special use: alpha channels from the colour key
// or an 8-bit picture, flat colours under an alpha picture, and squares. Each
// makes a new device texture, fills it from the old one and takes its place.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/rastrel/Rastrel.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/engine3d/TextureFormats.h"
#include "pxlkit/gui/Device.h"

namespace rastrel = plat::rastrel;

namespace {

// The pixel helpers go through memcpy, so a pixel may start at any byte address without a
// misaligned read, and its bytes are taken in the machine's own order.
uint16_t Load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
void Store16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// The bytes of an 8-bit picture as the alpha of a 16-bit texture. With few
// alpha bits, what a pixel's value loses below the kept bits carries over to
// the next pixel, across rows too.
void WriteAlpha16(TSurfDesc& dst, const TSurfDesc& alpha, int width, int height) {
    const uint32_t mask = dst.pixel.alphaMask & 0xFFFF;
    const int n = texformats::AlphaWidth(dst.pixel);
    // A format without alpha has nothing to write, and its zero mask would give a shift of 32
    // below, which C++ leaves undefined.
    if (n == 0) return;
    const int shift = std::countr_zero(mask);
    const uint32_t carry = n >= 16 ? 0xFFFF : (1u << n) - 1;
    uint32_t e = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = alpha.pixels + static_cast<ptrdiff_t>(y) * alpha.pitch;
        uint8_t* p = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
        for (int x = 0; x < width; ++x, p += 2) {
            // With 4 alpha bits and two neighbours of 26, the first sum is 26, stores 1 and leaves
            // e at 10; the second sum is 36, stores 2 and leaves e at 4.
            const uint32_t sum = (e & 0xFFFF) + a[x];
            uint32_t v = a[x];
            // A sum of 255 or more is not used: the pixel keeps its own value and e waits
            // unchanged for the next one, so v stays within a byte.
            if (sum < 255) {
                v = sum;
                e = sum & carry;
            }
            const uint32_t bits = n == 1 ? (v > 7 ? 1u : 0u) : v >> std::max(8 - n, 0);
            // Only the alpha bits are replaced, so the colours must already be in the texture when
            // this runs.
            Store16(p, static_cast<uint16_t>((Load16(p) & ~mask) | ((bits << shift) & mask)));
        }
    }
}

// The bytes of an 8-bit picture as the alpha of a 32-bit texture.
void WriteAlpha32(TSurfDesc& dst, const TSurfDesc& alpha, int width, int height) {
    const uint32_t mask = dst.pixel.alphaMask;
    const int n = texformats::AlphaWidth(dst.pixel);
    if (n == 0) return;
    const int shift = std::countr_zero(mask);
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = alpha.pixels + static_cast<ptrdiff_t>(y) * alpha.pitch;
        uint8_t* p = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
        for (int x = 0; x < width; ++x, p += 4) {
            // Nothing carries over between pixels here: with 4 alpha bits, 0x9C simply stores 9.
            const uint32_t bits = static_cast<uint32_t>(a[x]) >> std::max(8 - n, 0);
            Store32(p, (Load32(p) & ~mask) | ((bits << shift) & mask));
        }
    }
}

// A flat colour as a pixel of a texture format.
uint32_t FlatPixel(CColor c, const TPixelDesc& format) {
    // The device fill is handed a raw pixel, so the colour is packed for the target's depth;
    // depths other than these four take the colour's own value.
    switch (Desc2Depth(format)) {
    case kDepth565: return static_cast<uint32_t>(c.HiCol565());
    case kDepth555: return static_cast<uint32_t>(c.HiCol555());
    case kDepth1555: return static_cast<uint32_t>(c.HiCol5551());
    case kDepth4444: return static_cast<uint32_t>(c.HiCol4444());
    default: return c.Value();
    }
}

// Locks a surface for reading or writing its pixels, telling whether it was
// locked already.
bool Hold(CPxlSurface& s, bool& wasLocked) {
    // Read before Lock, since afterwards a lock made here could not be told from one the caller
    // already held.
    wasLocked = s.Locked();
    return s.Lock();
}
void Release(CPxlSurface& s, bool wasLocked) {
    if (!wasLocked) s.Unlock();
}

} // namespace

// Works on the side until the end: the new texture is created, gets its colours, then its alpha,
// and only then replaces the old handle. Without a current device, an existing texture or a
// successful creation, this texture stays as it was. The alpha picture is read as one byte per
// pixel, so it must be 8-bit; it may be this very texture, and so may the colours.
void CPxl3DTexture::RebuildWithAlpha(const TPixelDesc& format, CPxlSurface& alpha, CPxlSurface* colours,
                                     const CColor* flat, bool keepPalette) {
    CDevice* device = gDeviceActual;
    if (!device || !handle_ || !owner_) return;
    TSurfDesc nd = desc_;
    nd.pixel = format;
    // The copied description may still point at the old texture's pixels; the palette is kept only
    // for an 8-bit target whose caller asks for it.
    nd.pixels = nullptr;
    if (!keepPalette || format.bits != 8) nd.palette = nullptr;
    const TSurfHandle made = device->CreateTexture(&nd, 0, m_tuUso);
    if (!made) return;
    // Drops a lock the caller may hold on this texture, because its handle is given up further
    // down.
    Unlock();
    TSurfDesc to;
    // Colours come before alpha, since filling or converting writes whole pixels and would
    // overwrite alpha bits already set.
    if (flat) {
        const CRectangulo all(0, 0, desc_.width, desc_.height);
        device->FillSurfaceRect(made, &all, FlatPixel(*flat, format));
    } else if (colours) {
        bool held;
        if (Hold(*colours, held) && device->LockSurface(made, &to)) {
            rastrel::Convert(to, colours->desc_, 4);
            device->UnlockSurface(made);
        }
        Release(*colours, held);
    }
    bool held;
    if (Hold(alpha, held) && device->LockSurface(made, &to)) {
        // Only where both pictures have pixels.
        const int w = std::min(to.width, alpha.desc_.width), h = std::min(to.height, alpha.desc_.height);
        if (to.pixel.bits == 16) WriteAlpha16(to, alpha.desc_, w, h);
        if (to.pixel.bits == 32) WriteAlpha32(to, alpha.desc_, w, h);
        device->UnlockSurface(made);
    }
    Release(alpha, held);
    // The old handle goes back to the device that made it, which need not be the current one, and
    // only after the alpha has been read, as this texture may be its source.
    if (!borrowed_) owner_->DestroySurface(handle_);
    TSurfDesc got;
    device->GetSurfaceDesc(&got, made);
    Adopt(device, made, got);
}

// This texture gives the colours and the other one the alpha. The format needs at least 4 alpha
// bits; if the device has none, nothing changes.
void CPxl3DTexture::SetAlphaChannel(const CPxl3DTexture& alpha, bool highQuality) {
    if (!gDeviceActual) return;
    TPixelDesc format;
    if (!texformats::AlphaFormat(gDeviceActual->GetTextureFormats(), 4, highQuality, format)) return;
    RebuildWithAlpha(format, const_cast<CPxl3DTexture&>(alpha), this, nullptr, true);
}

// The texture's own bytes become the alpha over one flat colour, so an 8-bit mask turns into a
// tinted, see-through picture.
void CPxl3DTexture::ConvertToAlpha(CColor colour, bool highQuality) {
    if (!gDeviceActual) return;
    TPixelDesc format;
    if (!texformats::AlphaFormat(gDeviceActual->GetTextureFormats(), 4, highQuality, format)) return;
    RebuildWithAlpha(format, *this, nullptr, &colour, false);
}

void CPxl3DTexture::ConvertToAlpha(CPxl3DTexture& colours, bool highQuality) {
    if (!gDeviceActual) return;
    TPixelDesc format;
    // One alpha bit is enough here. With 1-bit and 4-bit alpha formats on offer, low quality takes
    // the 1-bit one, where a minimum of 4 would take the other.
    if (!texformats::AlphaFormat(gDeviceActual->GetTextureFormats(), 1, highQuality, format)) return;
    RebuildWithAlpha(format, *this, &colours, nullptr, false);
}

void CPxl3DTexture::ColorKeyToAlphaChannel() {
    if (!gDeviceActual) return;
    TPixelDesc format;
    if (!texformats::AlphaFormat(gDeviceActual->GetTextureFormats(), 1, false, format)) return;
    // The conversion comes first, so that the pixels have alpha bits to change; if it fails, no
    // pixel is touched.
    if (!Convert(format)) return;
    TSurfDesc d;
    if (!owner_->LockSurface(handle_, &d)) return;
    const uint32_t mask = d.pixel.alphaMask;
    for (int y = 0; y < d.height; ++y) {
        uint8_t* p = d.pixels + static_cast<ptrdiff_t>(y) * d.pitch;
        if (d.pixel.bits == 16) {
            const uint32_t key = d.colorKey & 0xFFFF;
            for (int x = 0; x < d.width; ++x, p += 2) {
                const uint32_t v = Load16(p);
                // The whole pixel is compared, alpha bits included. With mask 0x8000 and key
                // 0x001F, a pixel 0x001F keeps its alpha bit clear, while 0x7C00 becomes 0xFC00.
                Store16(p, static_cast<uint16_t>(v == key ? v & ~mask : v | mask));
            }
        } else if (d.pixel.bits == 32) {
            for (int x = 0; x < d.width; ++x, p += 4)
                if (Load32(p) == d.colorKey) Store32(p, Load32(p) & ~mask);
        }
    }
    owner_->UnlockSurface(handle_);
}

// Enlarges by whole factors only, so the result is square just when the sides divide evenly: 64 x
// 256 gets factors 4 and 1 and becomes 256 x 256, but 100 x 256 becomes 200 x 256.
void CPxl3DTexture::AjustarACuadrado(bool to256) {
    const int w = desc_.width, h = desc_.height;
    if (w <= 0 || h <= 0) return;  // nothing to square
    int fx, fy;
    if (to256) {
        if (w == 256 && h == 256) return;
        fx = 256 / w;
        fy = 256 / h;
    } else {
        fx = h / w;
        fy = w / h;
    }
    // A side longer than its target divides to 0; factor 1 keeps it at its size instead of making
    // an empty texture.
    fx = std::max(fx, 1);
    fy = std::max(fy, 1);
    CPxl3DTexture square;
    square.Create(w * fx, h * fy, Desc2Depth(desc_.pixel), 0, desc_.colorKey, paletaArchivo(), TUsoTextura{});
    if (!square.Lock()) return;
    if (!Lock()) {
        square.Unlock();
        return;
    }
    square.DrawStretch(CRectangulo(0, 0, w * fx, h * fy), *this, CRectangulo(0, 0, w, h), 256);
    Unlock();
    // The old picture is given up only once its stretched copy is finished, and after its lock is
    // released.
    Destroy();
    Create(square);
    square.Unlock();
    square.Destroy();
}
