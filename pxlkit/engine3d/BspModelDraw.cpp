// The BSP map model every frame: the visible leaves' groups drawn material by
// material, the glows turned toward the viewer, whether a point stands on the
// map, and moving spheres against its triangles.
#include <algorithm>
#include <cmath>

#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/Placement.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {

// Slots added whenever a material's draw list is full.
constexpr int kDrawListStep = 16;

} // namespace

// ---- drawing ------------------------------------------------------------------------

void CPxl_BspModelo::InicioDibujo() {
    // Only the counts go back to zero; the lists keep their capacity from frame to frame, and
    // entries past drawCount are not read.
    for (int i = 0; i < materials.count; ++i) materials.items[i].drawCount = 0;
}

// Nothing reaches the device here: each group is queued with its material, and FinDibujo draws the
// queues, so a material's state is set once a frame however many leaves use it. The queued
// pointers lead into `leaves`, which must not change before FinDibujo is done.
void CPxl_BspModelo::DibujarHoja(int leaf) {
    if (leaf <= 0 || leaf >= leaves.count || leaves.items[leaf].vertexCount == 0) return;
    const Bsp_Estadio_Hoja& h = leaves.items[leaf];
    for (int g = 0; g < h.groups.count; ++g) {
        Bsp_Material& m = materials.items[h.groups.items[g].material];
        // The list's count is its capacity: with 16 groups queued in 16 slots, the 17th grows it
        // to 32.
        if (m.drawCount == m.drawList.count) m.drawList.SetSize(m.drawCount + kDrawListStep);
        m.drawList.items[m.drawCount++] = &h.groups.items[g];
    }
}

void CPxl_BspModelo::FinDibujo() {
    // Index of the first material at or after `from` with something queued, or materials.count
    // when there is none.
    const auto next = [this](int from) {
        while (from < materials.count && materials.items[from].drawCount == 0) ++from;
        return from;
    };
    int at = next(0);
    if (at >= materials.count) return;
    if (materials.items[at].texture) materials.items[at].texture->PreLoadTextura();
    for (; at < materials.count; at = next(at + 1)) {
        const Bsp_Material& m = materials.items[at];
        // The texture after the current one is preloaded before the current material is drawn. If
        // only materials 0 and 3 have groups, 3 is preloaded while 0 is being set up.
        const int following = next(at + 1);
        if (following < materials.count && materials.items[following].texture)
            materials.items[following].texture->PreLoadTextura();
        device->SetTransparency(m.transparent);
        // A material without a texture draws in its vertex colours.
        if (m.texture)
            m.texture->SetTo();
        else
            device->SetTexture(0);
        for (int i = 0; i < m.drawCount; ++i) {
            const Bsp_GrupoCaras& g = *m.drawList.items[i];
            // Indices count from the group's own first vertex and baseVertex shifts them to its
            // place in the shared buffer, so 16-bit indices do even when the buffer holds more
            // than 65536 vertices.
            device->DrawIndexedPrimitive(0, m.vertexBuffer, g.triangles.items, g.triangles.count, g.baseVertex,
                                         g.vertexCount, 0);
        }
    }
}

void CPxl_BspModelo::DibujarExtras(const C3DPoint& viewer) {
    if (glows.count == 0) return;
    // Both device states are remembered and only those that were changed are put back.
    const bool sorted = device->IsDepthSortEnabled();
    const bool translucent = device->GetTranslucency();
    if (sorted) device->DisableDepthSort();
    if (!translucent) device->SetTranslucency(true);
    for (int i = 0; i < glows.count; ++i) {
        const Bsp_Glow& glow = glows.items[i];
        CPxl3DModelo& object = glowObjects.items[glow.object];
        const C3DPoint v = viewer - glow.position;
        object.SetPosition(glow.position);
        const ANGLE c = -v.AngleZ();
        const ANGLE h(float(std::atan2(v.y, v.x)));
        // Ten times the heading, so the glow spins as the viewer circles it: 9 degrees round it
        // alter this angle by 90.
        const ANGLE b(h.value * 10);
        // This is the heading plus a quarter turn: for v = (1, 0) the heading is 0 and this gives
        // 90 degrees.
        const ANGLE a(float(std::atan2(v.x, -v.y)));
        object.SetDirection(a, b, c);
        object.DrawExt();
    }
    if (!translucent) device->SetTranslucency(false);
    if (sorted) device->EnableDepthSort();
}

// ---- containment --------------------------------------------------------------------

bool CPxl_BspModelo::EstaDentro(const C3DPoint& a, const C3DPoint& b, const C3DPoint& p) {
    return (a.y - b.y) * (p.x - b.x) <= (p.y - b.y) * (a.x - b.x);
}

// Height plays no part: the point is inside when it lies over or under a triangle of the leaf in
// XY. The indices need no check, since Read refuses any beyond the group's vertices.
bool CPxl_BspModelo::PuntoDentro(int leaf, const C3DPoint& p) {
    if (leaf <= 0 || leaf >= leaves.count || leaves.items[leaf].vertexCount == 0) return false;
    const Bsp_Estadio_Hoja& h = leaves.items[leaf];
    for (int g = 0; g < h.groups.count; ++g) {
        const Bsp_GrupoCaras& group = h.groups.items[g];
        const C3DPoint* q = group.position.items;
        for (int t = 0; t + 2 < group.triangles.count; t += 3) {
            const C3DPoint &q0 = q[group.triangles.items[t]], &q1 = q[group.triangles.items[t + 1]],
                           &q2 = q[group.triangles.items[t + 2]];
            if (EstaDentro(q0, q1, p) && EstaDentro(q1, q2, p) && EstaDentro(q2, q0, p)) return true;
        }
    }
    return false;
}

// ---- collision ----------------------------------------------------------------------

bool CPxl_BspModelo::InterseccionLineaPlano(const C3DPointArrayEx<3>& triangle, C3DPoint& p, C3DPoint& velocity,
                                            float radius, float restitution) {
    float distance = 0;
    return CPxl3DModelo::InterseccionLineaPlano(triangle, p, velocity, radius, restitution, distance, 0) != 0;
}

// Works in map coordinates. The box swept by the sphere weeds out far triangles before the
// costlier test; the first triangle in group order to report a hit ends the search, with p and
// velocity as that test left them.
bool CPxl_BspModelo::CheckCrash(C3DPoint& p, float radius, C3DPoint& velocity, float restitution,
                                const Bsp_Estadio_Hoja& leaf) {
    const C3DBox sweep = C3DBox(p, p + velocity) + radius;
    C3DPointArrayEx<3> tri;
    for (int g = 0; g < leaf.groups.count; ++g) {
        const Bsp_GrupoCaras& group = leaf.groups.items[g];
        for (int t = 0; t + 2 < group.triangles.count; t += 3) {
            for (int c = 0; c < 3; ++c) tri.pt[c] = group.position.items[group.triangles.items[t + c]];
            // Must follow the three corners, as tri.box is read next.
            tri.Complete();
            if ((tri.box & sweep) && InterseccionLineaPlano(tri, p, velocity, radius, restitution)) return true;
        }
    }
    return false;
}

// The sphere is taken into map space, tested there and brought back. Every scale has to be
// positive.
bool CPxl_BspModelo::CheckCrash(C3DPoint& p, float radius, C3DPoint& velocity, float restitution) {
    const float smallest = std::min({scaling[0], scaling[1], scaling[2]});
    // Dividing by the smallest scale keeps the sphere at least as large as asked along each axis.
    // Scales 2, 2, 4 and radius 4 give 2, which spans 4 in world units on x and y and 8 on z.
    const float r = radius / smallest;
    C3DPoint at = PxlUnplaceTurned(p - position, angles, scaling);
    // A velocity is a direction, so the map's position is not subtracted from it.
    C3DPoint v = PxlUnplaceTurned(velocity, angles, scaling);
    const int leaf = BuscarHoja(at);
    // at and v are copies, so a miss leaves the caller's point and velocity untouched.
    if (leaf <= 0 || leaf >= leaves.count || !CheckCrash(at, r, v, restitution, leaves.items[leaf])) return false;
    p = PxlPlaceTurned(at, angles, scaling) + position;
    velocity = PxlPlaceTurned(v, angles, scaling);
    return true;
}
