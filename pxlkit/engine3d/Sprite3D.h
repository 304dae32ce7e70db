#pragma once
#include <cstdint>

#include "platform/Direct3D.h"
#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/graphics2d/Color.h"

class CDevice;
class CPxl3DTexture;

// A float rectangle: screen areas as fractions of the resolution, texture
// areas in texture coordinates. Built from (left, top, right, bottom).
class CRegionFloat {
public:
    CRegionFloat() = default;
    CRegionFloat(float l, float t, float r, float b) : left(l), right(r), top(t), bottom(b) {}

    float left = 0, right = 0, top = 0, bottom = 0;
};

// A textured, coloured quad in screen coordinates, turned about its
// bottom-left corner. Its area is kept as fractions of the resolution and
// follows a change of resolution per axis as its conversion says.
class CPxl3DSprite {
public:
    enum sprConversiones : int {
        Proporcional = 0,    // the fractions stay
        DesdeIzquierda = 1,  // keeps its pixels from the left (top)
        DesdeDerecha = 2,    // from the right (bottom)
        DesdeCentro = 3,     // from the centre
    };

    CPxl3DSprite();
    ~CPxl3DSprite() { Destroy(); }

    void Create(unsigned long colour, const CRegionFloat& drawArea, const CRegionFloat& textureArea,
                CPxl3DTexture* texture, sprConversiones horizontal, sprConversiones vertical, ANGLE angle);
    // Areas and vertices go; texture, colour, angle, conversions and
    // resolution stay.
    void Destroy();

    void PonAreaTextura(const CRegionFloat& area);
    const CRegionFloat& AreaTextura() const { return m_AreaTextura; }
    // The area is given for a 640 x 480 screen.
    void PonAreaDibujo(const CRegionFloat& area);
    const CRegionFloat& AreaDibujo() const { return m_AreaDibujo; }
    void PonTextura(CPxl3DTexture* texture);
    CPxl3DTexture* Textura() const { return m_pTextura; }
    void PonColorFondo(CColor colour);
    CColor ColorFondo() const { return m_ColorFondo; }
    void PonAngulo(ANGLE angle);
    ANGLE DaAngulo() const { return m_Angulo; }
    bool Creado() const { return m_bCreado; }
    const D3DTLVERTEX* Vertices() const { return m_Vertices; }

    void ConvierteResolucion(const CPunto& resolution);
    void Dibuja(CDevice* device);

private:
    void RecalculaVertices();

    CRegionFloat m_AreaTextura;
    CRegionFloat m_AreaDibujo;
    int m_iResX = -1, m_iResY = -1;
    D3DTLVERTEX m_Vertices[4];
    uint16_t m_Indices[6] = {0, 1, 2, 1, 3, 2};
    CPxl3DTexture* m_pTextura = nullptr;
    bool m_bRecalcular = true;
    bool m_bCreado = false;
    CColor m_ColorFondo;
    ANGLE m_Angulo;
    sprConversiones m_ConversionH = Proporcional;
    sprConversiones m_ConversionV = Proporcional;
};
