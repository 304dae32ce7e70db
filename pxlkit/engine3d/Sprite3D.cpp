/*
 * Keeps a rectangle as fractions of a resolution and turns it into four screen corners drawn as
 * two triangles. The setters for texture area, texture, colour and angle raise m_bRecalcular, and
 * Dibuja rebuilds the corners when it finds it raised. Dibuja then compares the viewport with
 * m_iResX and m_iResY, the resolution the fractions belong to, and lets ConvierteResolucion carry
 * both fractions and corners over to the new size. Fractions and stored resolution must change
 * together, since a conversion starts from both.
 */
#include "pxlkit/engine3d/Sprite3D.h"

#include <cmath>
#include <cstring>

#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {

constexpr int kBaseWidth = 640, kBaseHeight = 480;
constexpr uint32_t kScreenVertexFormat = VF_XYZRHW | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;
constexpr int kCullNone = 2;

// The pixel edges a and b of one axis after a change of size from `from` to
// `to`; false when the conversion leaves the axis alone.
bool ConvertAxis(int conversion, float from, float to, float& low, float& high, float& a, float& b) {
    // With low 0.25 and high 0.75 going from 640 to 800, the edges 160 and 480 become 200 and 600
    // for Proporcional, stay 160 and 480 from the left, become 320 and 640 from the right, and 240
    // and 560 from the centre.
    switch (conversion) {
    case CPxl3DSprite::Proporcional:
        a = to * low;
        b = to * high;
        return true;
    case CPxl3DSprite::DesdeIzquierda:
        a = from * low;
        b = from * high;
        break;
    case CPxl3DSprite::DesdeDerecha:
        a = to - (from - from * low);
        b = to - (from - from * high);
        break;
    case CPxl3DSprite::DesdeCentro:
        a = to / 2 - (from / 2 - from * low);
        b = to / 2 - (from / 2 - from * high);
        break;
    default:
        return false;
    }
    // The pixel edges go back to fractions of the new size, so the next conversion can take `to`
    // as its `from`.
    low = a / to;
    high = b / to;
    return true;
}

} // namespace

CPxl3DSprite::CPxl3DSprite() { std::memset(static_cast<void*>(m_Vertices), 0, sizeof m_Vertices); }

void CPxl3DSprite::Create(unsigned long colour, const CRegionFloat& drawArea, const CRegionFloat& textureArea,
                          CPxl3DTexture* texture, sprConversiones horizontal, sprConversiones vertical,
                          ANGLE angle) {
    Destroy();
    PonColorFondo(CColor(static_cast<uint32_t>(colour)));
    PonAreaDibujo(drawArea);
    PonAreaTextura(textureArea);
    PonTextura(texture);
    m_Angulo = angle;
    m_bCreado = true;
    m_bRecalcular = true;
    // Stored after PonAreaDibujo has run, so that call still converts with the previous
    // conversions. On a new sprite these are Proporcional, which leaves the fractions as given
    // although the resolution is still -1.
    m_ConversionV = vertical;
    m_ConversionH = horizontal;
}

void CPxl3DSprite::Destroy() {
    m_AreaTextura = m_AreaDibujo = CRegionFloat();
    std::memset(static_cast<void*>(m_Vertices), 0, sizeof m_Vertices);
    m_bCreado = false;
    m_bRecalcular = true;
}

void CPxl3DSprite::PonAreaTextura(const CRegionFloat& area) {
    m_AreaTextura = area;
    m_bRecalcular = true;
}

void CPxl3DSprite::PonAreaDibujo(const CRegionFloat& area) {
    m_AreaDibujo = area;
    // The new area is relative to the base size, so that size is put in place as the starting
    // point and the area is then converted to the resolution held before.
    const CPunto kept(m_iResX, m_iResY);
    m_iResX = kBaseWidth;
    m_iResY = kBaseHeight;
    ConvierteResolucion(kept);
}

void CPxl3DSprite::PonTextura(CPxl3DTexture* texture) {
    m_pTextura = texture;
    m_bRecalcular = true;
}

void CPxl3DSprite::PonColorFondo(CColor colour) {
    m_ColorFondo = colour;
    m_bRecalcular = true;
}

void CPxl3DSprite::PonAngulo(ANGLE angle) {
    m_Angulo = angle;
    m_bRecalcular = true;
}

void CPxl3DSprite::ConvierteResolucion(const CPunto& resolution) {
    float a, b;
    if (ConvertAxis(m_ConversionH, static_cast<float>(m_iResX), static_cast<float>(resolution.x), m_AreaDibujo.left,
                    m_AreaDibujo.right, a, b)) {
        m_Vertices[0].sx = m_Vertices[2].sx = a;
        m_Vertices[1].sx = m_Vertices[3].sx = b;
    }
    if (ConvertAxis(m_ConversionV, static_cast<float>(m_iResY), static_cast<float>(resolution.y), m_AreaDibujo.top,
                    m_AreaDibujo.bottom, a, b)) {
        m_Vertices[0].sy = m_Vertices[1].sy = a;
        m_Vertices[2].sy = m_Vertices[3].sy = b;
    }
    m_iResX = resolution.x;
    m_iResY = resolution.y;
}

void CPxl3DSprite::RecalculaVertices() {
    if (m_iResX < 0) m_iResX = kBaseWidth;
    if (m_iResY < 0) m_iResY = kBaseHeight;
    const float W = static_cast<float>(m_iResX), H = static_cast<float>(m_iResY);
    const float px = W * m_AreaDibujo.left, py = H * m_AreaDibujo.bottom;
    // Offsets run from the bottom-left corner, the pivot. With y growing downwards `up` is
    // normally negative: on 480 rows, top 0.25 and bottom 0.5 give 120 - 240 = -120.
    const float up = H * m_AreaDibujo.top - H * m_AreaDibujo.bottom, across = W * m_AreaDibujo.right - px;
    C3DMatrix turn;
    turn.SetRotationXY(-m_Angulo);
    const auto place = [&](D3DTLVERTEX& v, float dx, float dy) {
        v.sx = px + dx * turn.m[0] + dy * turn.m[3];
        v.sy = py + dx * turn.m[1] + dy * turn.m[4];
    };
    place(m_Vertices[0], 0, up);
    place(m_Vertices[1], across, up);
    place(m_Vertices[2], 0, 0);
    place(m_Vertices[3], across, 0);
    const float u[4] = {m_AreaTextura.left, m_AreaTextura.right, m_AreaTextura.left, m_AreaTextura.right};
    const float v[4] = {m_AreaTextura.top, m_AreaTextura.top, m_AreaTextura.bottom, m_AreaTextura.bottom};
    for (int i = 0; i < 4; ++i) {
        m_Vertices[i].sz = 0.001f;
        m_Vertices[i].rhw = 1.0f;
        m_Vertices[i].color = m_ColorFondo.Value();
        m_Vertices[i].specular = 0;
        m_Vertices[i].tu = u[i];
        m_Vertices[i].tv = v[i];
    }
    m_bRecalcular = false;
}

void CPxl3DSprite::Dibuja(CDevice* device) {
    if (!device) return;
    // Must come before the viewport test: it replaces a resolution of -1 with the base size, which
    // ConvierteResolucion then needs as its starting size.
    if (m_bRecalcular) RecalculaVertices();
    TViewPort vp;
    device->GetViewport(&vp);
    if (vp.width != m_iResX || vp.height != m_iResY) ConvierteResolucion(CPunto(vp.width, vp.height));
    if (m_pTextura)
        m_pTextura->SetTo();
    else
        device->SetTexture(0);
    const int cull = device->GetCullMode();
    // A mirrored area reverses the winding of the triangles, and culling could then drop them. The
    // device's own mode is put back after the draw.
    device->SetCullMode(kCullNone);
    device->DrawPrimitive(0, kScreenVertexFormat, m_Vertices, 4, m_Indices, 6, sizeof(D3DTLVERTEX));
    device->SetCullMode(cull);
}
