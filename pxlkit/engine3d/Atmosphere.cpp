/*
 * Spreads a particle effect over a box as a tree whose leaves each own one particle system. Create
 * checks the arguments once and Build then divides the box and the particle count recursively.
 * Paso and Dibuja descend through Walk, which leaves out children whose boxes fail the plane test,
 * until they reach a node with particles.
 */
#include "pxlkit/engine3d/Atmosphere.h"

#include "pxlkit/engine3d/ViewVolume.h"
#include "pxlkit/gui/Device.h"

bool CPxl3DEfectoAtmosferico::Create(unsigned long count, C3DBox& region, float initialSpeed, float acceleration,
                                     CColor colour, float transparency, float streakLength, int levels, bool snow,
                                     float swayAmplitude, float swayPeriod) {
    // Runs before the checks, so a refused Create leaves the node empty and not with its former
    // effect.
    Destroy();
    if (levels < 0) return false;
    unsigned long perLeaf = count;
    // Finds the share of one leaf: 1000 particles over 2 levels give 250, then 62, so 16 leaves
    // hold 992 in total. The loop also ends at zero, which bounds it for a large level count.
    for (int l = 0; l < levels && perLeaf; ++l) perLeaf /= 4;
    if (!CPxl3DSistemaParticulas::Acepta(perLeaf, snow, swayPeriod)) return false;
    Build(count, region, initialSpeed, acceleration, colour, transparency, streakLength, levels, snow, swayAmplitude,
          swayPeriod);
    return true;
}

void CPxl3DEfectoAtmosferico::Build(unsigned long count, C3DBox& region, float initialSpeed, float acceleration,
                                    CColor colour, float transparency, float streakLength, int levels, bool snow,
                                    float swayAmplitude, float swayPeriod) {
    m_Region = region;
    m_bCreado = true;
    m_iLevels = levels;
    // count is captured by reference, so the children receive the value already divided by 4
    // below. Moving that division after the calls would give each child the full count.
    const auto build = [&](CPxl3DEfectoAtmosferico& child, C3DBox& box) {
        child.Build(count, box, initialSpeed, acceleration, colour, transparency, streakLength, levels - 1, snow,
                    swayAmplitude, swayPeriod);
    };
    // Only a leaf gets an entry in m_Particles, and its presence is how Paso and Dibuja recognise
    // one.
    if (levels == 0) {
        m_uiLeaves = 1;
        m_Particles.SetSize(1);
        m_Particles.items[0].Create(count, region, initialSpeed, acceleration, colour, transparency, streakLength,
                                    snow, swayAmplitude, swayPeriod);
        return;
    }
    count /= 4;
    m_uiChildren = 4;
    m_Children.SetSize(4);
    const C3DPoint lo = m_Region.min, hi = m_Region.max;
    // The last division cuts along z, into a local box: heights 0 to 80 become slabs at 0, 20, 40,
    // 60 and 80.
    if (levels == 1) {
        m_uiLeaves = 4;
        const float mz = (lo.z + hi.z) / 2, q1 = (lo.z + mz) / 2, q3 = (mz + hi.z) / 2;
        const float z[5] = {lo.z, q1, mz, q3, hi.z};
        C3DBox slab = m_Region;
        for (int i = 0; i < 4; ++i) {
            slab.min.z = z[i], slab.max.z = z[i + 1];
            build(m_Children.items[i], slab);
        }
        return;
    }
    m_uiLeaves = 1;
    for (int l = 0; l < levels; ++l) m_uiLeaves *= 4;
    // Quarters: low x and high y first, then high x, then the low y half;
    // each is written into the caller's region before it is built.
    const float mx = (lo.x + hi.x) / 2, my = (lo.y + hi.y) / 2;
    const float x0[4] = {lo.x, mx, lo.x, mx}, x1[4] = {mx, hi.x, mx, hi.x};
    const float y0[4] = {my, my, lo.y, lo.y}, y1[4] = {hi.y, hi.y, my, my};
    // Deeper calls narrow the same region, so all four x and y bounds are set again on every pass
    // from values saved beforehand. The caller's box does not get its original bounds back.
    for (int i = 0; i < 4; ++i) {
        region.min.x = x0[i], region.max.x = x1[i];
        region.min.y = y0[i], region.max.y = y1[i];
        build(m_Children.items[i], region);
    }
}

bool CPxl3DEfectoAtmosferico::Destroy() {
    m_Children.RemoveAll();
    m_Particles.RemoveAll();
    m_bCreado = false;
    m_iLevels = 0;
    m_uiChildren = 0;
    m_uiLeaves = 0;
    m_Region.Vacia();
    return true;
}

template <class Visit>
bool CPxl3DEfectoAtmosferico::Walk(const TEcuacionPlano* planes, Visit&& visit) {
    bool all = true;
    for (uint32_t i = 0; i < m_uiChildren; ++i) {
        CPxl3DEfectoAtmosferico& child = m_Children.items[i];
        // A hidden child counts as success, and a failing one does not keep its siblings from
        // being visited.
        if (child.Visible(planes) && !visit(child)) all = false;
    }
    return all;
}

bool CPxl3DEfectoAtmosferico::Paso(int milliseconds, CDevice* device) {
    return Paso(milliseconds, device ? device->GetClipPlanes(1) : nullptr);
}

bool CPxl3DEfectoAtmosferico::Paso(int milliseconds, const TEcuacionPlano* planes) {
    if (!m_bCreado) return false;
    if (m_Particles.count) return m_Particles.items[0].Paso(milliseconds);
    // Hidden branches are not stepped, so their particles stand still until they are visible
    // again. The node on which Paso is called is not tested itself.
    return Walk(planes, [&](CPxl3DEfectoAtmosferico& child) { return child.Paso(milliseconds, planes); });
}

bool CPxl3DEfectoAtmosferico::Dibuja(CDevice* device, unsigned long n) {
    // A node not created has no leaves to share n among.
    if (!m_bCreado || !device) return false;
    // Each leaf gets an equal part, rounded down: 1000 over 16 leaves is 62 each, and fewer than
    // 16 is 0. The part of a hidden leaf is not passed on to the others. kTodas goes down
    // undivided.
    if (n != kTodas) n /= m_uiLeaves;
    const TEcuacionPlano* planes = device->GetClipPlanes(1);
    // Set once here for the whole tree; the recursive overload relies on this state.
    device->SetTexture(0);
    device->SetTransformation(&PxlIdentityMatrix(), 1);
    device->EnableDepthSort();
    return Dibuja(device, planes, n);
}

bool CPxl3DEfectoAtmosferico::Dibuja(CDevice* device, const TEcuacionPlano* planes, unsigned long n) {
    if (!m_bCreado) return false;
    if (m_Particles.count) return m_Particles.items[0].Dibuja(device, n);
    return Walk(planes, [&](CPxl3DEfectoAtmosferico& child) { return child.Dibuja(device, planes, n); });
}

// Tests the box stored by Build, not the current positions of the particles.
bool CPxl3DEfectoAtmosferico::Visible(const TEcuacionPlano* planes) const { return PxlBoxInPlanes(planes, m_Region); }
