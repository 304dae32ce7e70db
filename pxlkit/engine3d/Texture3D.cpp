/*
 * Creates textures on a device and replaces them when their format, device or mipmap count has to
 * change. A replacement is made first, so a refusal by the device leaves the old texture in place;
 * then the picture is copied, the old handle is destroyed unless it is borrowed, and Adopt takes
 * the new one. SetTo prepares a texture for drawing: it moves it to the current device, adapts a
 * format that device does not list, and selects it. Average colours can also be compared, as a
 * distance between two colours.
 */
#include "pxlkit/engine3d/Texture3D.h"

#include <cmath>
#include <cstring>

#include "platform/Text.h"
#include "platform/rastrel/Filters.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/engine3d/TextureFormats.h"
#include "pxlkit/gui/Device.h"

namespace rastrel = plat::rastrel;

bool CPxl3DTexture::m_bConvertHighQuality = false;
TNumeroMipmap CPxl3DTexture::m_tnmMipmapDefecto = TNumeroMipmap{1};

namespace {

CRectangulo Whole(int width, int height) { return CRectangulo(0, 0, width, height); }

// Copies a picture between two device surfaces of the same size: by the
// device, or stretched on locked surfaces when the device refuses.
bool CopyPicture(CDevice* dstDevice, TSurfHandle dst, CDevice* srcDevice, TSurfHandle src, int width, int height) {
    const CRectangulo all = Whole(width, height);
    // A device can only stretch between its own surfaces, so two different devices go straight to
    // the locked copy below.
    if (dstDevice == srcDevice && dstDevice->StretchSurface(dst, &all, src, &all, 0)) return true;
    TSurfDesc d, s;
    if (!dstDevice->LockSurface(dst, &d)) return false;
    if (!srcDevice->LockSurface(src, &s)) {
        // The destination is already locked here and has to be released before giving up.
        dstDevice->UnlockSurface(dst);
        return false;
    }
    const bool done = rastrel::BltStrech(d, all, s, all, false);
    srcDevice->UnlockSurface(src);
    dstDevice->UnlockSurface(dst);
    return done;
}

} // namespace

// ---- construction and identity -----------------------------------------------------

CPxl3DTexture::CPxl3DTexture(const char* name) : m_strName(name) {
    m_strName.ToUpper();
    m_tnmMipmap = m_tnmMipmapDefecto;
    adjusted_ = false;
    m_bConvertHighQuality = false;
}

CPxl3DTexture::CPxl3DTexture(const CPxl3DTexture& other)
    : CPxlSurface(other), m_strName(other.m_strName), m_bSelected(other.m_bSelected),
      m_bCreadaArchivo(other.m_bCreadaArchivo), m_bEncontradaArchivo(other.m_bEncontradaArchivo),
      m_tnmMipmap(other.m_tnmMipmap), m_tuUso(other.m_tuUso) {
    // Both name one device texture: the copy must not destroy it.
    borrowed_ = true;
}

// Only the name, flags, mipmap count and use are taken over. The handle, owner and description are
// not assigned, so this texture keeps its own surface, unlike a copy-constructed one, which shares
// the other's.
CPxl3DTexture& CPxl3DTexture::operator=(const CPxl3DTexture& other) {
    m_strName = other.m_strName;
    m_bSelected = other.m_bSelected;
    m_bCreadaArchivo = other.m_bCreadaArchivo;
    m_bEncontradaArchivo = other.m_bEncontradaArchivo;
    m_tnmMipmap = other.m_tnmMipmap;
    m_tuUso = other.m_tuUso;
    return *this;
}

CPxl3DTexture::~CPxl3DTexture() { Destroy(); }

// Identity and order go by name alone, through the same comparison, so two textures with different
// pictures but one name count as equal.
bool CPxl3DTexture::operator==(const CPxl3DTexture& o) const { return plat::CompareText(m_strName, o.m_strName) == 0; }
bool CPxl3DTexture::operator<(const CPxl3DTexture& o) const { return plat::CompareText(m_strName, o.m_strName) < 0; }

tagPALETTEENTRY* CPxl3DTexture::paletaArchivo() const {
    // Palette entries are red, green, blue and a spare byte, as a TRGBA.
    return reinterpret_cast<tagPALETTEENTRY*>(desc_.palette);
}

void CPxl3DTexture::Destroy() {
    adjusted_ = false;
    CPxlSurface::Destroy();
}

// Takes ownership of `handle` without releasing the one held before, so the caller must already
// have destroyed or given up the old one. The pixel pointer is dropped because it is only valid
// during a lock.
void CPxl3DTexture::Adopt(CDevice* device, TSurfHandle handle, const TSurfDesc& desc) {
    handle_ = handle;
    owner_ = device;
    borrowed_ = false;
    desc_ = desc;
    desc_.pixels = nullptr;
}

// ---- creation ----------------------------------------------------------------------

bool CPxl3DTexture::Create(const char* fileName, int flags, uint32_t colorKey, TUsoTextura use) {
    CDevice* device = gDeviceActual;
    // Without a device the call ends before Destroy, so the present picture survives; later
    // failures leave the old one gone.
    if (!device) return false;
    Destroy();
    CPxlSurface loaded;
    loaded.Create(fileName, flags, colorKey, 0xFFFFFFFFu);  // a missing file gives 1 x 1
    m_tuUso = use;
    if (!loaded.handle_) return false;
    TSurfDesc d;
    loaded.owner_->GetSurfaceDesc(&d, loaded.handle_);
    // Kept aside because the description is cleared of pointers before CreateTexture. It comes
    // from the loaded surface, so it is used before loaded.Destroy().
    const TRGBA* palette = d.palette;
    d.colorKey = colorKey;
    d.palette = nullptr;
    d.pixels = nullptr;
    const TSurfHandle made = device->CreateTexture(&d, 0, use);
    if (!made) return false;
    if (Desc2Depth(d.pixel) == kDepth8 && palette) device->SetSurfacePalette(made, palette);
    const bool copied = CopyPicture(device, made, loaded.owner_, loaded.handle_, d.width, d.height);
    loaded.Destroy();
    TSurfDesc got;
    device->GetSurfaceDesc(&got, made);
    Adopt(device, made, got);
    clip_ = Whole(desc_.width, desc_.height);
    origin_ = CPunto(0, 0);
    m_bCreadaArchivo = m_bEncontradaArchivo = true;
    // When only the copy failed, the result is false although the new texture exists and is held.
    return copied;
}

bool CPxl3DTexture::Create(long width, long height, uint32_t depth, int, uint32_t colorKey, tagPALETTEENTRY* palette,
                           TUsoTextura use) {
    Destroy();
    m_tuUso = use;
    desc_.width = static_cast<int32_t>(width);
    desc_.height = static_cast<int32_t>(height);
    Depth2Desc(depth, desc_.pixel);
    desc_.colorKey = colorKey;
    clip_ = Whole(desc_.width, desc_.height);
    origin_ = CPunto(0, 0);
    CDevice* device = texformats::Active3DDevice();
    const TSurfHandle made = device ? device->CreateTexture(&desc_, 0, use) : 0;
    if (made && palette) device->SetSurfacePalette(made, reinterpret_cast<const TRGBA*>(palette));
    memoryView_ = false;
    m_tnmMipmap = m_tnmMipmapDefecto;
    if (made) {
        TSurfDesc got;
        device->GetSurfaceDesc(&got, made);
        Adopt(device, made, got);
    }
    m_bCreadaArchivo = m_bEncontradaArchivo = false;
    return made != 0;
}

bool CPxl3DTexture::Create(CPxl3DTexture& source) {
    // Destroy would otherwise throw away the very surface that is to be copied.
    if (&source == this) return false;
    Destroy();
    memoryView_ = source.memoryView_;
    userWord_ = source.userWord_;
    clip_ = source.clip_;
    origin_ = source.origin_;
    adjusted_ = source.adjusted_;
    m_tuUso = source.m_tuUso;
    desc_ = source.desc_;
    desc_.pixels = nullptr;
    m_tnmMipmap = m_tnmMipmapDefecto;
    CDevice* device = gDeviceActual;
    const TSurfHandle made = device ? device->CreateTexture(&desc_, 0, m_tuUso) : 0;
    if (!made) {
        // The description was taken from the source above, so it is cleared to avoid describing a
        // surface that was not made.
        desc_ = TSurfDesc{};
        return false;
    }
    // The copy keeps its own palette: the source's may go before it.
    if (source.desc_.palette && source.desc_.pixel.bits == 8) device->SetSurfacePalette(made, source.desc_.palette);
    TSurfDesc got;
    device->GetSurfaceDesc(&got, made);
    Adopt(device, made, got);
    // Adopt has just overwritten the description with the device's, so the source's key is set
    // again, before the drawing.
    desc_.colorKey = source.desc_.colorKey;
    const bool drawn = DrawBitmap(Whole(desc_.width, desc_.height), source, CPunto(0, 0));
    m_bCreadaArchivo = source.m_bCreadaArchivo;
    m_bEncontradaArchivo = source.m_bEncontradaArchivo;
    return drawn;
}

// ---- formats -----------------------------------------------------------------------

bool CPxl3DTexture::Convert(const TPixelDesc& format) {
    CDevice* device = gDeviceActual;
    if (!device || !handle_ || !owner_) return false;
    TSurfDesc nd;
    nd.width = desc_.width;
    nd.height = desc_.height;
    nd.pixel = format;
    nd.colorKey = desc_.colorKey;
    const TSurfHandle made = device->CreateTexture(&nd, 0, m_tuUso);
    if (!made) return false;
    // An 8-bit picture holds palette indices, so the new texture gets its palette before pixels
    // are converted into it.
    if (format.bits == 8) {
        TRGBA standard[256];
        rastrel::CreateModelPal(standard);
        device->SetSurfacePalette(made, standard);
    }
    // A lock still held on the old surface has to end before that surface is locked again and
    // destroyed.
    Unlock();
    TSurfDesc from, to;
    if (owner_->LockSurface(handle_, &from)) {
        if (device->LockSurface(made, &to)) {
            rastrel::Convert(to, from, 4);
            device->UnlockSurface(made);
        }
        owner_->UnlockSurface(handle_);
    }
    if (!borrowed_) owner_->DestroySurface(handle_);
    // This lock serves only to read the new surface's description into `to`; no pixels are
    // touched.
    device->LockSurface(made, &to);
    device->UnlockSurface(made);
    device->SetColorKey(made, to.colorKey);
    // The pitch, like the pixel pointer, belongs to the lock that has just ended.
    to.pitch = 0;
    Adopt(device, made, to);
    return true;
}

void CPxl3DTexture::ConvertTextureFormat(const TPixelDesc& format) { Convert(format); }

void CPxl3DTexture::AdaptTextureFormat() {
    CDevice* device = gDeviceActual;
    if (!device) return;
    const CLista<TPixelDesc>& formats = device->GetTextureFormats();
    if (formats.count == 0) return;  // nothing to choose from
    // A format with any alpha bits asks for a replacement that has alpha too.
    Convert(texformats::SuitingFormat(formats, desc_.pixel.alphaMask != 0, m_bConvertHighQuality));
}

TPixelDesc CPxl3DTexture::ClosestFormat(int depth, bool alpha) {
    CDevice* device = texformats::Active3DDevice();
    if (!device) return TPixelDesc{};
    return texformats::Closest(device->GetTextureFormats(), depth, alpha);
}

// ---- selection and mipmaps ---------------------------------------------------------

void CPxl3DTexture::SetTo() {
    CDevice* device = gDeviceActual;
    if (!device) return;
    if (handle_ && owner_ && owner_ != device) {
        TSurfDesc d;
        owner_->GetSurfaceDesc(&d, handle_);
        d.pixels = nullptr;
        // Belongs to the surface on the old device, so it must be handed to the new texture before
        // that surface is destroyed.
        const TRGBA* palette = d.palette;
        d.palette = nullptr;
        const TSurfHandle made = device->CreateTexture(&d, m_tnmMipmap, m_tuUso);
        if (!made) return;  // stays on its device, unselected here
        Unlock();
        TSurfDesc to, from;
        if (device->LockSurface(made, &to)) {
            if (owner_->LockSurface(handle_, &from)) {
                rastrel::CopyImage(to, from);
                owner_->UnlockSurface(handle_);
            }
            device->UnlockSurface(made);
        }
        if (d.pixel.bits == 8 && palette) device->SetSurfacePalette(made, palette);
        if (!borrowed_) owner_->DestroySurface(handle_);
        TSurfDesc got;
        device->GetSurfaceDesc(&got, made);
        Adopt(device, made, got);
        // The smaller levels are built again on the new device from the picture just copied.
        // Clearing m_bSelected afterwards makes the format test below run for this device.
        FillMipmapLevels();
        m_bSelected = false;
    }
    if (!m_bSelected && !texformats::Listed(device->GetTextureFormats(), desc_.pixel)) AdaptTextureFormat();
    // Read after the format test, because AdaptTextureFormat may have replaced the handle.
    device->SetTexture(handle_);
    m_bSelected = true;
}

void CPxl3DTexture::FillMipmapLevels() {
    if (m_tnmMipmap < 2) return;
    // Indices cannot be blended into smaller levels: halfway between entries 10 and 20 lies entry
    // 15, which may be an unrelated colour. Convert replaces handle_, so the fill has to follow
    // it.
    if (Depth() == kDepth8) Convert(ClosestFormat(16, false));
    if (gDeviceActual) gDeviceActual->FillMipmapLevels(handle_);
}

// Existing textures keep their own count. The default is picked up by the constructor from a name
// and by the Create calls that take a size or a source, not by the one that loads a file.
void CPxl3DTexture::SetDefaultMipmap(TNumeroMipmap levels) {
    m_tnmMipmapDefecto = levels;
    if (gDeviceActual) gDeviceActual->SetDefaultMipmap(levels);
}

void CPxl3DTexture::PreLoadTextura() {
    if (m_bSelected && gDeviceActual) gDeviceActual->PreloadTexture(handle_);
}

void CPxl3DTexture::ForzeMipmapLevels(TNumeroMipmap levels) {
    // The count can only grow: with 3 levels, a request for 2 or 3 returns here and one for 4 goes
    // on.
    if (static_cast<unsigned>(levels) <= static_cast<unsigned>(m_tnmMipmap)) return;
    CDevice* device = gDeviceActual;
    if (!device || !handle_ || !owner_) return;
    TRGBA palette[256];
    const bool hasPalette = desc_.palette != nullptr;
    // Copies 256 entries, so a palette in the description must have that full length.
    if (hasPalette) std::memcpy(palette, desc_.palette, sizeof palette);
    TSurfDesc nd = desc_;
    nd.palette = nullptr;
    nd.pixels = nullptr;
    const TSurfHandle made = device->CreateTexture(&nd, levels, m_tuUso);
    if (!made) return;
    if (hasPalette) device->SetSurfacePalette(made, palette);
    Unlock();
    CopyPicture(device, made, owner_, handle_, desc_.width, desc_.height);
    if (!borrowed_) owner_->DestroySurface(handle_);
    TSurfDesc got;
    device->GetSurfaceDesc(&got, made);
    Adopt(device, made, got);
    // Stored only once the new texture is in place, so a call the device refused can be tried
    // again.
    m_tnmMipmap = levels;
}

// ---- average colours ---------------------------------------------------------------

namespace {

// Straight-line distance in red, green and blue; the fourth byte is ignored. It runs from 0 for
// equal colours to about 441.7 between black and white, and (10, 20, 30) against (13, 24, 30)
// gives 5.
float ColourDistance(const tagPALETTEENTRY& a, const tagPALETTEENTRY& b) {
    const float r = float(a.peRed) - float(b.peRed), g = float(a.peGreen) - float(b.peGreen),
                bl = float(a.peBlue) - float(b.peBlue);
    return std::sqrt(r * r + g * g + bl * bl);
}

} // namespace

// Both averages use the same `rows`, so the two pictures are measured alike.
float CPxl3DTexture::ComparaColorMedio(CPxl3DTexture& other, int rows) {
    return ColourDistance(ColorMedio(rows), other.ColorMedio(rows));
}

float CPxl3DTexture::ComparaColorMedio(tagPALETTEENTRY colour, int rows) {
    return ColourDistance(ColorMedio(rows), colour);
}
