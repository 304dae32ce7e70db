#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;
class CPxl3DTexture;

// One corner of a puddle square as the device holds it (vertex format 0x319).
struct VertCharco {
    float x, y, z;
    float extra;
    uint32_t diffuse;  // alpha in the top byte
    uint32_t specular;
    float u, v;
};
static_assert(sizeof(VertCharco) == 32);

// Rain rings on a rectangle of ground (x left to right, y top to bottom,
// just above z = 0): small textured squares that each grow from a minimum to
// a maximum side and fade out over a period, then start again elsewhere. A
// tree of cells quarters the rectangle; leaves hold their squares in one
// device vertex buffer, and only cells in the view volume are stepped and
// drawn, leaves only near the viewer. Every leaf holds the shared texture
// "TEXTURACHARCOS". Copies own their buffers, subtrees and texture holds.
class CPxl3DCharco {
public:
    static constexpr unsigned long kMaxCuadrados = 16384;  // 16-bit indices name 4 x count corners
    static constexpr unsigned long kTodos = 0xFFFFFFFF;
    static constexpr const char* kTextura = "TEXTURACHARCOS";
    static constexpr float kDistancia = 25.0f;  // leaves further than this times the scale are not drawn

    CPxl3DCharco() = default;
    CPxl3DCharco(const CPxl3DCharco& other);
    CPxl3DCharco& operator=(const CPxl3DCharco& other);
    ~CPxl3DCharco() { Destroy(); }

    // Quarters the area `levels` times and divides the squares among the
    // leaves. False, with nothing built, for a period of 0 or leaves of more
    // than kMaxCuadrados squares.
    bool Create(unsigned long count, unsigned long period, const CRectangulo& area, CColor colour,
                const char* textureFile, float minimumSize, float maximumSize, unsigned long levels);
    // Places every square of a leaf at its starting state.
    bool Inicializa();
    // False when not created.
    bool Destroy();

    // Null planes are the device's. Negative times step backwards.
    bool Paso(int milliseconds, const TEcuacionPlano* planes);
    // Up to n squares in all (kTodos: all) of the visible leaves within
    // kDistancia x scale of the viewer.
    bool Dibuja(CDevice* device, const C3DPoint& viewer, const float& scale, unsigned long n,
                const TEcuacionPlano* planes);
    bool Visible(const TEcuacionPlano* planes, const C3DPoint& viewer, const float& scale, bool planesOnly) const;
    bool Creado() const { return m_bCreado; }

    unsigned long Count() const { return m_uiCount; }
    const CRectangulo& Area() const { return m_Area; }
    uint32_t ChildCount() const { return m_uiChildren; }
    const CPxl3DCharco& Child(int i) const { return m_Children.items[i]; }
    TVertexBufferHandle VertexBuffer() const { return m_hVertexBuffer; }
    const int32_t* Phases() const { return m_Phases.items; }
    const uint16_t* Indices() const { return m_Indices.items; }
    CPxl3DTexture* Texture() const { return m_pTexture; }

private:
    void Build(unsigned long count, int32_t period, const CRectangulo& area, CColor colour, const char* textureFile,
               float minimumSize, float maximumSize, unsigned long levels);
    int32_t RandomPhase() const;
    // A random place in the area, from two draws.
    void RandomSpot(float& x, float& y) const;
    // A square from (x, y), coloured for its phase.
    void Place(VertCharco* corners, float x, float y, float side, int32_t phase) const;
    uint32_t Diffuse(int32_t phase) const;

    CPxl3DTexture* m_pTexture = nullptr;
    TVertexBufferHandle m_hVertexBuffer = 0;
    unsigned long m_uiCount = 0;
    CLista<uint16_t> m_Indices;
    CLista<int32_t> m_Phases;
    bool m_bCreado = false;
    float m_fMinimo = 0.0f;
    float m_fMaximo = 0.0f;
    int32_t m_iPeriodo = 0;
    CRectangulo m_Area;
    CColor m_Color;
    CDevice* m_pDevice = nullptr;
    uint32_t m_uiChildren = 0;
    CLista<CPxl3DCharco> m_Children;
};
