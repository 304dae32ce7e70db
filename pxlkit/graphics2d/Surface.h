#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/NativeHandles.h"
#include "platform/rastrel/SurfDesc.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;
class CPxlFontInfo;
class CPxlFile;

// The text call's mode bit for the overlay blend: the glyphs' own mask lays
// the colour over the picture as an 8-bit strip of the text would.
inline constexpr uint16_t kTextOverlay = 0x4000;

// The library's image: pixels in one format held by a rendering device (or in
// the caller's memory, or the device's back buffer), with a colour key, a clip
// box in its own pixel coordinates and an origin added to every coordinate a
// drawing operation receives.
class CPxlSurface {
public:
    CPxlSurface();
    // The copy designates the same device surface; only one of the two may
    // release it.
    CPxlSurface(const CPxlSurface& other) = default;
    CPxlSurface& operator=(const CPxlSurface&) = delete;
    // Virtual: textures and video frames derive from the surface and are
    // deleted through it.
    virtual ~CPxlSurface();

    virtual void ConvierteFormato(uint32_t depth);

    // Creation.
    bool Create(int width, int height, uint32_t depth, int reserved, uint32_t colorKey);
    bool Create(const plat::SIZE& size, uint32_t depth, int reserved, uint32_t colorKey);
    bool Create(uint8_t* pixels, int width, int height, uint32_t depth, uint32_t colorKey, int pitch);
    bool Create(CPxlSurface& like, bool copyPixels);
    bool CreateBackBuffer();
    bool Create(const char* fileName, int flags, uint32_t colorKey, uint32_t depth);
    bool CreateAlpha(const char* fileName, int flags, uint32_t colorKey);
    bool CreateBMP(const char* fileName, int flags, uint32_t colorKey, uint32_t depth);
    bool CreateBMPPaleta(const char* fileName, int flags, uint32_t colorKey);
    bool CreateJPG(const char* fileName, int flags, uint32_t colorKey, uint32_t depth);
    bool CreateGIF(const char* fileName, int flags, uint32_t colorKey, uint32_t depth);
    bool CreateBMPAlpha(const char* fileName, int flags, uint32_t colorKey);
    bool CreateGIFAlpha(const char* fileName, int flags, uint32_t colorKey);
    // Pictures of the library's own format are read by the game program.
    bool CreateQIM(const char*, int, uint32_t, uint32_t) { return true; }
    bool CreateQIM(CPxlFile&, int, uint32_t, uint32_t) { return true; }

    void Destroy();
    bool Lock();
    bool Unlock();
    HDC GetDC();
    bool ReleaseDC();
    plat::SIZE Size() const { return plat::SIZE{desc_.width, desc_.height}; }

    // Accessors.
    int Width() const { return desc_.width; }
    int Height() const { return desc_.height; }
    uint32_t Depth() const { return Desc2Depth(desc_.pixel); }
    int ScanWidth() const { return desc_.pitch; }
    uint8_t* Bytes() const { return desc_.pixels; }
    TRGBA* GetPalette() const { return desc_.palette; }
    TSurfDesc& GetDesc() { return desc_; }
    const TSurfDesc& GetDesc() const { return desc_; }
    uint32_t ColorKey() const { return desc_.colorKey; }
    void SetColorKeyValue(uint32_t key) { desc_.colorKey = key; }
    bool Transp() const { return desc_.colorKey != kNoColorKey; }
    bool Locked() const { return desc_.pixels != nullptr; }
    bool Created() const { return handle_ != 0 || desc_.pixels != nullptr; }
    bool FueAjustada() const { return adjusted_; }
    TSurfHandle Handle() const { return handle_; }
    CDevice* Owner() const { return owner_; }
    bool Borrowed() const { return borrowed_; }
    bool IsMemoryView() const { return memoryView_; }
    uint32_t UserWord() const { return userWord_; }

    // Clipping and coordinates.
    const CRectangulo& RelClipBox() const { return clip_; }
    CRectangulo ClipBox() const { return clip_ - origin_; }
    void SetClipBox(const CRectangulo& r);
    void SetRelClipBox(const CRectangulo& r);
    void IntersectClipRect(const CRectangulo& r);
    void IntersectRelClipRect(const CRectangulo& r);
    const CPunto& Offs() const { return origin_; }
    void SetOffs(const CPunto& p) { origin_ = p; }
    bool Tr(CPunto& p) const;
    bool Tr(CRectangulo& r) const;
    bool Tr(CRectangulo& r, CPunto& s1) const;
    bool Tr(CRectangulo& r, CPunto& s1, CPunto& s2) const;
    bool Tr(CRectangulo& r, CPunto& s1, CPunto& s2, CPunto& s3) const;

#include "pxlkit/graphics2d/SurfaceRaster.h"

    // The raw pixel at (x, y) plus the origin, unclipped.
    uint32_t GetPixel(int x, int y);

    // Colour tables of the current palette (built when a palette loads).
    static void InitTabs(const char* paletteName, void* indexTable, bool compute);

#include "pxlkit/graphics2d/SurfaceDrawing.h"

private:
    // Textures replace their device surface in place when they change format.
    friend class CPxl3DTexture;

    bool CreateMissing(uint32_t colorKey);
    template <class Load>
    bool LoadOrMissing(uint32_t colorKey, Load load);
    // The loaders' shared steps: read the file, create, decode.
    template <class Info, class Decode>
    bool LoadPicture(const char* fileName, int flags, uint32_t colorKey, uint32_t depth, bool forceDepth8,
                     bool palette, Info info, Decode decode);

    TSurfDesc desc_;
    TSurfHandle handle_ = 0;
    bool borrowed_ = false;
    bool adjusted_ = false;
    CDevice* owner_ = nullptr;
    CRectangulo clip_;
    CPunto origin_{0, 0};
    bool memoryView_ = false;
    HDC dc_ = nullptr;
    uint32_t userWord_ = 0;
};

// The 256-entry palette that 8-bit picture surfaces receive before
// decoding: the library's shared palette, the one the last palette load set
// (a table of its own that nothing filled left every such picture black).
extern TRGBA (&gPicturePalette)[256];
