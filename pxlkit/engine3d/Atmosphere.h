#pragma once
#include <cstdint>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/engine3d/Particles.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;

// Rain or snow over a large region, split into a tree of cells whose leaves
// are particle systems: a node of level count 2 or more quarters its region
// in x and y, one of level count 1 cuts it into four slabs in z, and level 0
// is a leaf. Only cells that may touch the view volume are stepped and
// drawn; the root itself is never tested. Copies own their subtrees.
class CPxl3DEfectoAtmosferico {
public:
    CPxl3DEfectoAtmosferico() = default;
    CPxl3DEfectoAtmosferico(const CPxl3DEfectoAtmosferico&) = default;
    CPxl3DEfectoAtmosferico& operator=(const CPxl3DEfectoAtmosferico&) = default;
    ~CPxl3DEfectoAtmosferico() { Destroy(); }

    // Divides the count among the 4^levels leaves. The region serves as
    // scratch space: with 2 levels or more it ends up holding the x and y
    // bounds of the last quarter built. False, with nothing built, for a
    // negative level count or for leaves a particle system would refuse.
    bool Create(unsigned long count, C3DBox& region, float initialSpeed, float acceleration, CColor colour,
                float transparency, float streakLength, int levels, bool snow, float swayAmplitude,
                float swayPeriod);
    bool Destroy();

    // With the device's view planes.
    bool Paso(int milliseconds, CDevice* device);
    bool Paso(int milliseconds, const TEcuacionPlano* planes);
    // Draws n particles in all (kTodas: every particle of each visible
    // leaf) in world space, without texture, depth-sorted.
    bool Dibuja(CDevice* device, unsigned long n);
    // Draws n particles in each visible leaf.
    bool Dibuja(CDevice* device, const TEcuacionPlano* planes, unsigned long n);
    bool Visible(const TEcuacionPlano* planes) const;
    bool Creado() const { return m_bCreado; }

    int Levels() const { return m_iLevels; }
    uint32_t ChildCount() const { return m_uiChildren; }
    uint32_t LeafCount() const { return m_uiLeaves; }
    const C3DBox& Region() const { return m_Region; }
    // Children of an inner node (ChildCount of them); the particles of a leaf.
    const CPxl3DEfectoAtmosferico& Child(int i) const { return m_Children.items[i]; }
    const CPxl3DSistemaParticulas* Particles() const { return m_Particles.count ? m_Particles.items : nullptr; }

    static constexpr unsigned long kTodas = CPxl3DSistemaParticulas::kTodas;

private:
    void Build(unsigned long count, C3DBox& region, float initialSpeed, float acceleration, CColor colour,
               float transparency, float streakLength, int levels, bool snow, float swayAmplitude, float swayPeriod);
    // Steps or draws each visible child; false when one of them answered false.
    template <class Visit>
    bool Walk(const TEcuacionPlano* planes, Visit&& visit);

    bool m_bCreado = false;
    int m_iLevels = 0;
    uint32_t m_uiChildren = 0;
    uint32_t m_uiLeaves = 0;
    C3DBox m_Region;
    CLista<CPxl3DEfectoAtmosferico> m_Children;
    CLista<CPxl3DSistemaParticulas> m_Particles;
};
