#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/core/Punto.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;
class CPxl3DTexture;
class CPxlDrawContext;

// The place of one character in a font texture: texture coordinates of its
// edges (pixels / 256) and its size in pixels.
class CPosCaracter {
public:
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    int width = 0, height = 0;
};

// A font of the graphics layer drawn once, in white, into a shared 256 x 256
// texture: characters sit in rows of the font's height, one pixel apart, in
// code order. Every font holds the texture once in `pxlTextureList`.
class CPxl3DFont {
public:
    CPxl3DFont() = default;
    // A copy takes its own hold on the texture.
    CPxl3DFont(const CPxl3DFont& other);
    CPxl3DFont& operator=(const CPxl3DFont& other);
    ~CPxl3DFont();

    // A font name without a font file leaves the font without texture.
    void Create(const char* fontName);
    void Destroy();
    bool Creado() const { return m_bCreado; }
    const CPosCaracter& Posicion(unsigned long code) const { return m_Posiciones[code & 255]; }
    CPxl3DTexture* Textura() const { return m_pTextura; }
    void PonTextura();
    // Shows the font sheet at the context's top-left corner.
    void Dibuja(CPxlDrawContext& ctx);
    // Widest line plus 5: every character counts its width and a gap, the
    // line feed included. 0 for a null text or a font without texture.
    int AnchoTexto(const char* text) const;
    // Lines of the height of code 0, one pixel apart.
    int AltoTexto(const char* text) const;

private:
    void Hold();

    CPxl3DTexture* m_pTextura = nullptr;
    // The texture's name in the shared list: the hold is given back by name,
    // even when the list has gone first at exit.
    std::string m_strNombre;
    CPosCaracter m_Posiciones[256];
    bool m_bCreado = false;
};

// The default font of menu options; the program that draws menus creates it.
extern CPxl3DFont FNT3D_DEFECTO;

// A text laid out with a 3D font as screen-space quads, one per character,
// kept in a vertex buffer of the active 3D device and drawn in one call.
class CPxl3DTexto {
public:
    // 16-bit indices reach 65,536 vertices: four a character.
    static constexpr int kMaxCaracteres = 16384;

    CPxl3DTexto() = default;
    // A copy owns its own text, vertex buffer and indices.
    CPxl3DTexto(const CPxl3DTexto& other);
    CPxl3DTexto& operator=(const CPxl3DTexto& other);
    ~CPxl3DTexto();

    // Texts longer than kMaxCaracteres are cut there.
    void Create(CPxl3DFont& font, const char* text, CColor colour);
    void Destroy();
    void PonPosicion(const CPunto& p);
    void Dibuja(CDevice* device);
    int Ancho() const;
    int Alto() const;
    const char* Texto() const { return m_pszTexto; }
    CPxl3DFont* Fuente() const { return m_pFuente; }
    const CPunto& Posicion() const { return m_Posicion; }

private:
    void CopyFrom(const CPxl3DTexto& other);
    void Recalcula();

    CColor m_Color;
    char* m_pszTexto = nullptr;
    TVertexBufferHandle m_iVertexBuffer = 0;
    CDevice* m_pDevice = nullptr;  // the device that holds the buffer
    uint16_t* m_pIndices = nullptr;
    bool m_bRecalcular = true;
    int m_iNumVertices = 0;
    int m_iNumIndices = 0;
    CPxl3DFont* m_pFuente = nullptr;
    CPunto m_Posicion{0, 0};
};
