#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/graphics2d/Surface.h"

// A count of mipmap levels; below 2 a single level.
enum TNumeroMipmap : int {};
// A texture use, passed to the device unchanged.
enum TUsoTextura : int {};

// A picture of the 3D engine: a surface that lives as a texture of the
// rendering device, converted to one of the device's texture formats when it
// is first selected and moved when the current device has changed. Pixel
// storage belongs to the device; the texture keeps its handle and the
// device's description of it.
class CPxl3DTexture : public CPxlSurface {
public:
    explicit CPxl3DTexture(const char* name = "");
    // The copy names the same device texture and borrows it: only the
    // original destroys it.
    CPxl3DTexture(const CPxl3DTexture& other);
    // Copies the name and the texture's own fields; the surface stays.
    CPxl3DTexture& operator=(const CPxl3DTexture& other);
    ~CPxl3DTexture() override;

    bool operator==(const CPxl3DTexture& o) const;
    bool operator!=(const CPxl3DTexture& o) const { return !(*this == o); }
    bool operator<(const CPxl3DTexture& o) const;

    bool Created() const { return Handle() != 0; }
    void SetName(const char* name) { m_strName = name; }
    const CStrBase& Name() const { return m_strName; }
    bool CreadaArchivo() const { return m_bCreadaArchivo; }
    bool EncontradaArchivo() const { return m_bEncontradaArchivo; }
    void PonEncontradaArchivo(bool found) { m_bEncontradaArchivo = found; }
    tagPALETTEENTRY* paletaArchivo() const;
    bool ResetPalette() { return false; }

    // A copy of another texture on the current device.
    bool Create(CPxl3DTexture& source);
    // The picture of an image file; a missing file gives a 1 x 1 texture.
    bool Create(const char* fileName, int flags, uint32_t colorKey, TUsoTextura use);
    // An empty texture on the active 3D device.
    bool Create(long width, long height, uint32_t depth, int unused, uint32_t colorKey, tagPALETTEENTRY* palette,
                TUsoTextura use);
    void Destroy();

    // Distance of the average colours of the first rows (0 to about 441.67).
    float ComparaColorMedio(CPxl3DTexture& other, int rows);
    float ComparaColorMedio(tagPALETTEENTRY colour, int rows);

    // Formats.
    void AdaptTextureFormat();
    void ConvertTextureFormat(const TPixelDesc& format);
    static TPixelDesc ClosestFormat(int depth, bool alpha);
    void SetTextureConversionStyle(bool high) { m_bConvertHighQuality = high; }

    // Reshaping and alpha channels.
    void AjustarACuadrado(bool to256);
    void ColorKeyToAlphaChannel();
    void SetAlphaChannel(const CPxl3DTexture& alpha, bool highQuality);
    void ConvertToAlpha(CColor colour, bool highQuality);
    void ConvertToAlpha(CPxl3DTexture& colours, bool highQuality);

    // Mipmaps and selection.
    static void SetDefaultMipmap(TNumeroMipmap levels);
    static TNumeroMipmap GetDefaultMipmap() { return m_tnmMipmapDefecto; }
    TNumeroMipmap GetTextureMipmap() const { return m_tnmMipmap; }
    void FillMipmapLevels();
    void ForzeMipmapLevels(TNumeroMipmap levels);
    void PreLoadTextura();
    void SetTo();

    // Conversion style of format choices: the richest format (true) or the
    // leanest; constructing any texture sets it back to false.
    static bool m_bConvertHighQuality;
    static TNumeroMipmap m_tnmMipmapDefecto;

private:
    // Takes a new device texture in place of the current one.
    void Adopt(CDevice* device, TSurfHandle handle, const TSurfDesc& desc);
    bool Convert(const TPixelDesc& format);
    // A new device texture in `format` holding the picture as alpha from
    // `alpha`'s bytes and colour from `colours` (converted), or a flat colour.
    void RebuildWithAlpha(const TPixelDesc& format, CPxlSurface& alpha, CPxlSurface* colours, const CColor* flat,
                          bool keepPalette);

    CStr<128> m_strName;
    bool m_bSelected = false;
    bool m_bCreadaArchivo = false;
    bool m_bEncontradaArchivo = false;
    TNumeroMipmap m_tnmMipmap{};
    TUsoTextura m_tuUso{};
};

// One entry of the shared list: the texture, whether the entry deletes it,
// and the holders beyond the first.
class CPxl3DTextureRef {
public:
    explicit CPxl3DTextureRef(CPxl3DTexture* texture = nullptr, int owner = 1) : m_pTexture(texture), m_bOwner(owner) {}
    CPxl3DTextureRef(CPxl3DTexture& texture, int owner) : m_pTexture(&texture), m_bOwner(owner) {}
    CPxl3DTextureRef(const CPxl3DTextureRef&) = delete;
    // Takes over the other entry's texture, which is left without one.
    CPxl3DTextureRef& operator=(CPxl3DTextureRef& other);
    ~CPxl3DTextureRef();

    void AddRef() { ++m_iExtraRefs; }
    // True when the count went below zero: the last holder is gone.
    bool SubRef() { return --m_iExtraRefs < 0; }
    bool operator==(const CPxl3DTextureRef& o) const { return *m_pTexture == *o.m_pTexture; }
    bool operator!=(const CPxl3DTextureRef& o) const { return *m_pTexture != *o.m_pTexture; }
    bool operator<(const CPxl3DTextureRef& o) const { return *m_pTexture < *o.m_pTexture; }

    CPxl3DTexture* m_pTexture;
    int m_bOwner;
    int m_iExtraRefs = 0;
};

// The shared textures of the whole 3D engine, sorted by name (upper-cased, so
// lookups ignore letter case) and counted: a texture goes when its last
// holder releases it or when the list goes.
class CPxl3DTextureList : public CLista<CPxl3DTextureRef> {
public:
    CPxl3DTextureList() = default;
    // Both move the other list's textures into this one; the other keeps
    // its entries without textures.
    CPxl3DTextureList(CPxl3DTextureList& other);
    CPxl3DTextureList& operator=(CPxl3DTextureList& other);
    ~CPxl3DTextureList() = default;

    // The texture of the name, loaded from the file when not listed; null
    // when not listed and no file is given.
    CPxl3DTexture* GetTexture(const char* name, const char* fileName, uint32_t colorKey);
    // The texture of the name, a copy of the source when not listed.
    CPxl3DTexture* GetTexture(const char* name, CPxl3DTexture& source);
    // The texture of the name, an empty 8-bit one when not listed.
    CPxl3DTexture* GetTexture(const char* name, long width, long height, uint32_t colorKey,
                              tagPALETTEENTRY* palette);
    void ReleaseTexture(const char* name);
    bool Exists(const char* name) const;
    // True only for an empty list.
    bool ResetPalette();
    // File names whose bare name begins with `in` load with `out` there
    // instead; an empty `in` switches it off.
    static void SetFileRenaming(const char* in, const char* out);

    static CStr<256> renamerIn;
    static CStr<256> renamerOut;

private:
    // The entry of the key's name, or where it belongs.
    int Find(const CPxl3DTexture& key, bool& found) const;
    template <class Make>
    CPxl3DTexture* Get(const char* name, Make&& make);
    void Insert(int at, CPxl3DTexture* texture);
    void MoveFrom(CPxl3DTextureList& other);
};

extern CPxl3DTextureList pxlTextureList;
