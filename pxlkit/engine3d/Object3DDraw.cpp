// The 3D object at work every frame: drawing, its shadow, the wave over its
// mesh and moving spheres striking it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Object3D.h"
#include "pxlkit/engine3d/Placement.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {

// FillBuffers compares against this constant to choose the vertex layout it writes: this value
// gives TNormalVertex, and every other format is written as _D3DLVERTEX.
constexpr uint32_t kDrawFormat = VF_XYZ | VF_NORMAL | VF_TEX1;                                // 0x105
// The shadow keeps a thin height, so that its triangles keep their order.
constexpr float kShadowHeight = 0.001f;
// Ring 0 is the struck vertex itself and ring 8 is still processed, so a wave covers nine rings
// counting the centre.
constexpr int kWaveRings = 8;

// A vertex of format 0x105.
struct TNormalVertex {
    float x, y, z, nx, ny, nz, u, v;
};
// FillBuffers casts the locked device memory to one of these two structs and indexes it by vertex,
// so a change of size would shift every vertex after the first.
static_assert(sizeof(TNormalVertex) == 32 && sizeof(_D3DLVERTEX) == 32);

// A plane through three points: unit normal (when it has a length) and offset.
struct Plane {
    C3DPoint n;
    float d;
    // The order of the points decides which side the normal faces. Three points on one line give a
    // zero normal and a zero offset, so At then answers 0 everywhere; InterseccionLineaPlano drops
    // such triangles through its nv == 0 test.
    Plane(const C3DPoint& a, const C3DPoint& b, const C3DPoint& c) : n((b - a) ^ (c - b)) {
        const float length = n.Norma();
        if (length != 0) n /= length;
        d = -(n * a);
    }
    // Signed distance from the plane, positive on the side the normal points to.
    float At(const C3DPoint& x) const { return n * x + d; }
};

// The strength of a blow met at cosine-like value s: a continuous curve,
// 0.7 at 0.2, 1.1 at 0.7 and 1.3 from 1.4 on, signed like s.
float WaveStrength(float s) {
    const double a = std::fabs(s);
    // The branches run from the largest value down, each relying on the one before having failed.
    // For s = -1 the middle one gives 0.3 * 0.286 + 1.1 = 1.186, returned as -1.186.
    const double m = a > 1.4 ? 1.3 : a > 0.7 ? (a - 0.7) * 0.286 + 1.1 : a > 0.2 ? (a - 0.2) * 0.8 + 0.7 : a * 3.5;
    return float(s > 0 ? m : -m);
}

// Fallback corners of a struck triangle, when a corner has no neighbours.
constexpr int kFallback[3][3] = {{0, 2, 1}, {1, 2, 0}, {2, 1, 0}};

} // namespace

// ---- drawing ----------------------------------------------------------------------

bool CPxl3DModelo::Visible() {
    // Tests the eight corners of the current frame's box against the viewport, through the
    // world-view matrix the device holds now. Callers must therefore set and prepare the object's
    // transformation first, as DrawWith and DrawShadow do.
    TFrameModelo* fr = CurrentFrame();
    if (!fr || !device) return false;
    TViewPort vp;
    vp.nearDistance = vp.farDistance = 0;  // nothing is visible through a viewport the device did not give
    device->GetViewport(&vp);
    const C3DBox view(float(vp.left), float(vp.top), vp.nearDistance, float(vp.left + vp.width),
                      float(vp.top + vp.height), vp.farDistance);
    return device->GetWorldViewMatrix()->Visible(view, 8, fr->corners, nullptr) != 0;
}

// Expands the current frame's vertices into one device buffer per mesh, creating or enlarging
// buffers as needed. A mesh whose buffer cannot be made or locked is skipped and the result is
// still true; false means that there was no level, frame, device or source data at all.
bool CPxl3DModelo::FillBuffers(CLista<TVertexBufferHandle>& buffers, uint32_t format, uint32_t diffuse,
                               bool withUv) {
    TNivelModelo* level = CurrentLevel();
    TFrameModelo* fr = CurrentFrame();
    if (!level || !fr || !device) return false;
    const CVertexBufferLock source(fr->device, fr->vertexBuffer);
    const auto* verts = reinterpret_cast<const TVerticeModelo*>(source.Data());
    if (!verts) return false;
    // The frame's own count and the locked buffer's count may differ, and only indices below both
    // can be read.
    const int known = std::min(fr->vertexCount, source.Count());
    for (int i = 0; i < std::min({textures.count, level->meshes.count, buffers.count}); ++i) {
        const TMallaModelo& mesh = level->meshes.items[i];
        const int count = mesh.uv.count;
        TVertexBufferDesc desc;
        desc.usage = 2;
        desc.count = uint32_t(count);
        desc.format = format;
        // A reference, so that a handle created or replaced below lands in the caller's list and
        // is found again on the next rebuild.
        TVertexBufferHandle& buffer = buffers.items[i];
        if (!buffer) buffer = device->CreateVertexBuffer(&desc);
        if (!buffer) continue;
        TVertexBufferDesc held;
        device->GetTVertexBufferDesc(&held, buffer);
        if (int(held.count) < count) {  // grown, never shrunk
            device->DestroyVertexBuffer(buffer);
            buffer = device->CreateVertexBuffer(&desc);
        }
        // Locked only after the size check, since that check may have destroyed the buffer and
        // made another.
        const CVertexBufferLock target(device, buffer);
        if (!target.Data()) continue;
        for (int k = 0; k < std::min(count, target.Count()); ++k) {
            // Mesh vertex k carries its own texture coordinates but borrows position and normal
            // from a frame vertex, so several mesh vertices may share one. An index beyond the
            // known vertices yields a vertex of zeros instead of a read past the end.
            const int at = mesh.vertexIndex.items[k];
            const TVerticeModelo v = at < known ? verts[at] : TVerticeModelo{};
            const float u = withUv ? mesh.uv.items[k].u : 0, w = withUv ? mesh.uv.items[k].v : 0;
            if (format == kDrawFormat) {
                reinterpret_cast<TNormalVertex*>(target.Data())[k] = {v.position.x, v.position.y, v.position.z,
                                                                       v.normal.x,   v.normal.y,   v.normal.z, u, w};
            } else {
                _D3DLVERTEX& out = reinterpret_cast<_D3DLVERTEX*>(target.Data())[k];
                out.x = v.position.x;
                out.y = v.position.y;
                out.z = v.position.z;
                out.color = diffuse;
                out.specular = 0;
                out.tu = u;
                out.tv = w;
            }
        }
    }
    return true;
}

// Shared body of Draw and DrawExt. The matrix must reach the device before Visible is asked,
// because Visible reads it back from there. An object out of view returns before the rebuild test,
// so a pending rebuild waits until the object is seen.
void CPxl3DModelo::DrawWith(uint32_t format, uint32_t diffuse) {
    if (forceInvisible || !device) return;
    CalcMatrix();
    device->SetTransformation(&matrix, 1);
    device->PrepareTransformations();
    if (!Visible()) return;
    if (rebuildDraw) {
        rebuildDraw = false;
        FillBuffers(drawBuffers, format, diffuse, true);
    }
    const TNivelModelo* level = CurrentLevel();
    // Textures, meshes and buffers are parallel lists, and only the entries present in all three
    // are drawn.
    for (int i = 0; i < std::min({textures.count, level->meshes.count, drawBuffers.count}); ++i) {
        device->SetTransparency(textures.items[i].transparent);
        if (textures.items[i].texture) textures.items[i].texture->SetTo();
        const CLista<uint16_t>& tris = level->meshes.items[i].triangles;
        if (drawBuffers.items[i] && tris.count)
            device->DrawIndexedPrimitive(0, drawBuffers.items[i], tris.items, tris.count, -1, -1, 0);
    }
}

// The diffuse value is 0 because vertices with normals have no colour field to put it in.
void CPxl3DModelo::Draw() { DrawWith(kDrawFormat, 0); }

void CPxl3DModelo::DrawExt() { DrawWith(kLitVertexFormat, kVertexWhite); }

// Stores how far a shadow point shifts sideways for each unit of height, along the line from a to
// b. With a = (0, 0, 10) and b = (5, 0, 0), k is 0.1 and the shear is (0.5, 0), so a point at
// height 4 lands 2 further along x. Only DrawShadow's matrix uses the shear, so no buffer needs
// rebuilding.
void CPxl3DModelo::CalculaSombraModelo(const C3DPoint& a, const C3DPoint& b) {
    // A level line has no slope to divide by; with zero shear the shadow falls straight down.
    if (a.z == b.z) {
        shadowShear[0] = shadowShear[1] = 0;
        return;
    }
    const float k = 1 / (a.z - b.z);
    shadowShear[0] = (b.x - a.x) * k;
    shadowShear[1] = (b.y - a.y) * k;
}

void CPxl3DModelo::DrawShadow(unsigned long colour) {
    if (forceInvisible || !device) return;
    CalcMatrix();
    // Flattened onto z = 0 along the light: x' = x + z shearX, y' = y + z shearY.
    C3DMatrix flatten;
    flatten.SetScaling(1, 1, kShadowHeight);
    // Vectors multiply from the left, so elements 6 and 7 are what z adds to x and y.
    flatten.m[6] = shadowShear[0];
    flatten.m[7] = shadowShear[1];
    // The object's own matrix comes first: it is placed in the world and then flattened there, so
    // its height above z = 0 counts towards the shift.
    const C3DMatrix world = matrix * flatten;
    device->SetTransformation(&world, 1);
    device->PrepareTransformations();
    if (!Visible()) return;
    // The colour is baked into the shadow's vertices, so a new one calls for new buffers.
    if (colour != shadowColour) {
        rebuildShadow = true;
        shadowColour = colour;
    }
    if (rebuildShadow) {
        rebuildShadow = false;
        // Only the low byte of the colour survives the shift, as the top byte of a vertex colour
        // that is otherwise zero: 0x80 becomes 0x80000000.
        FillBuffers(shadowBuffers, kLitVertexFormat, uint32_t(shadowColour << 24), false);
    }
    // Both settings are read before they are changed, so that the end of the method puts back only
    // what it altered.
    const bool translucent = device->GetTranslucency();
    const bool sorted = device->IsDepthSortEnabled();
    if (!translucent) device->SetTranslucency(true);
    if (sorted) device->DisableDepthSort();
    device->SetTextureBlend(0);
    device->SetTexture(0);
    device->SetTransparency(false);
    const TNivelModelo* level = CurrentLevel();
    for (int i = 0; i < std::min({textures.count, level->meshes.count, shadowBuffers.count}); ++i) {
        const CLista<uint16_t>& tris = level->meshes.items[i].triangles;
        if (shadowBuffers.items[i] && tris.count)
            device->DrawIndexedPrimitive(0, shadowBuffers.items[i], tris.items, tris.count, -1, -1, 0);
    }
    if (sorted) device->EnableDepthSort();
    if (!translucent) device->SetTranslucency(false);
}

// ---- the wave ---------------------------------------------------------------------

void CPxl3DModelo::AplicarFuncionOnda(int vertex, float* wave, int time, int length, C3DPoint direction) {
    TNivelModelo* level = CurrentLevel();
    TFrameModelo* fr = CurrentFrame();
    if (!level || !fr || vertex < 0 || vertex >= level->neighbours.count) return;
    if (level->neighbours.items[vertex].indices.count == 0) return;
    const int count = level->vertexCount;
    if (displacement.count < count) displacement.SetSize(count);
    if (waveQueue.count < count) waveQueue.SetSize(count);
    const CVertexBufferLock lock(fr->device, fr->vertexBuffer);
    auto* data = reinterpret_cast<TVerticeModelo*>(lock.Data());
    if (!data || lock.Count() < count) return;
    CalcMatrix();
    const C3DPoint& n = data[vertex].normal;
    // Only the 3x3 part of the matrix is applied, as a normal has a direction and no place. This
    // brings it into the same space as the blow's direction.
    const C3DPoint turned(n.x * matrix.m[0] + n.y * matrix.m[3] + n.z * matrix.m[6],
                          n.x * matrix.m[1] + n.y * matrix.m[4] + n.z * matrix.m[7],
                          n.x * matrix.m[2] + n.y * matrix.m[5] + n.z * matrix.m[8]);
    // The previous wave is taken back first: waves do not add up.
    for (int i = 0; i < count; ++i) {
        // Normals are never altered here, so subtracting the same shift along the same normal
        // brings the vertex back. Zeroing the shift also leaves vertices the walk does not reach
        // at rest.
        data[i].position -= data[i].normal * displacement.items[i];
        displacement.items[i] = 0;
    }
    waveQueue.items[0] = vertex;
    int ring = 0, end = 1, start = 0;
    RecAplicarFuncionOnda(vertex, wave, time, length, ring, end, start, data);
    // A blow against the normal has a negative product, so positive wave values then push the
    // surface inwards.
    const float factor = WaveStrength(direction * turned);
    for (int i = 0; i < count; ++i) {
        // The scaled shift is stored before it is added, so that what is later subtracted is what
        // was applied.
        displacement.items[i] *= factor;
        data[i].position += data[i].normal * displacement.items[i];
    }
    rebuildDraw = rebuildShadow = deformed = true;
}

// One ring of the walk: the queue entries from start to the end as it stood
// take the wave's value of their ring, and their neighbours not yet queued
// (and with neighbours of their own) make the next ring.
void CPxl3DModelo::RecAplicarFuncionOnda(int vertex, float* wave, int time, int length, int& ring, int& end,
                                         int& start, TVerticeModelo* data) {
    const CLista<TVecinosVertice>& neighbours = levels.items[detail].neighbours;
    // The end is fixed here because the loop itself appends to the queue; without this the next
    // ring would be handled with this ring's delay.
    const int passEnd = end;
    int appended = 0;
    for (int q = start; q < passEnd; ++q) {
        const int at = waveQueue.items[q];
        // Each ring lags three samples behind the one inside it and is damped more. At time 10,
        // ring 2 takes wave[4] / 1.8; at time 5 its index is -1 and it stays flat.
        const int index = time - 3 * ring;
        displacement.items[at] = index >= 0 && index < length ? float(wave[index] / (ring * 0.4 + 1.0)) : 0.0f;
        const CLista<uint16_t>& next = neighbours.items[at].indices;
        for (int k = 0; k < next.count; ++k) {
            const int m = next.items[k];
            if (m >= neighbours.count || neighbours.items[m].indices.count == 0) continue;
            // Searching the whole queue so far keeps each vertex to a single entry, so a ring
            // cannot run back towards the centre.
            if (std::find(waveQueue.items, waveQueue.items + end, m) != waveQueue.items + end) continue;
            waveQueue.items[end++] = m;
            ++appended;
        }
    }
    // The next ring begins at the first entry appended in this pass. If nothing was appended the
    // remaining passes find an empty range and do nothing.
    start = end - appended;
    if (ring >= kWaveRings) return;
    ++ring;
    RecAplicarFuncionOnda(vertex, wave, time, length, ring, end, start, data);
}

// Takes the last wave out of the mesh. When the data cannot be reached, deformed stays set, so a
// later call tries again.
void CPxl3DModelo::RestaurarVertices() {
    if (!deformed) return;
    TNivelModelo* level = CurrentLevel();
    TFrameModelo* fr = CurrentFrame();
    if (!level || !fr) return;
    const int count = level->vertexCount;
    const CVertexBufferLock lock(fr->device, fr->vertexBuffer);
    auto* data = reinterpret_cast<TVerticeModelo*>(lock.Data());
    if (!data || lock.Count() < count) return;
    if (displacement.count < count) displacement.SetSize(count);
    for (int i = 0; i < count; ++i) {
        data[i].position -= data[i].normal * displacement.items[i];
        displacement.items[i] = 0;
    }
    rebuildDraw = rebuildShadow = true;
    deformed = false;
}

// ---- spheres ----------------------------------------------------------------------

int CPxl3DModelo::InterseccionLineaPlano(const C3DPointArrayEx<3>& t, C3DPoint& position, C3DPoint& velocity,
                                         float radius, float restitution, float& distance, int flags) {
    const Plane plane(t.pt[0], t.pt[1], t.pt[2]);
    const C3DPoint p2 = position + velocity, p3 = p2 + velocity;
    const float s = plane.At(position);
    int result = 0;
    // Flags 0 accepts hits from behind only, 1 from the front only and 2 from both. The sphere
    // must come within its radius in one step and its centre must reach the plane within two. With
    // radius 1, a start at 3 and a step of -2, the distances are 1 and -1: a hit.
    if (!(flags & 1) && s <= 0 && plane.At(p2) >= -radius && plane.At(p3) >= 0)
        result = 1;
    else if (flags != 0 && s >= 0 && plane.At(p2) <= radius && plane.At(p3) <= 0)
        result = 2;
    if (!result) return 0;
    const float nv = plane.n * velocity;
    if (nv == 0) return 0;
    const C3DPoint meet = position + velocity * (-s / nv);
    // Inside the triangle grown by the radius.
    const Plane edges[3] = {{t.pt[0], t.pt[2], t.pt[0] - plane.n},
                            {t.pt[1], t.pt[0], t.pt[0] - plane.n},
                            {t.pt[2], t.pt[1], t.pt[2] - plane.n}};
    for (const Plane& e : edges)
        if (e.At(meet) > radius) return 0;
    // The centre stops one radius from the plane, on the side it came from. From 3 with a step of
    // -2 and radius 1 this is (1 - 3) / -2 = 1 step. A sphere already closer than its radius gets
    // a negative factor and is moved back out.
    const C3DPoint contact = position + velocity * ((nv < 0 ? radius - s : -radius - s) / nv);
    C3DPoint back = position - p2;
    const float length = back.Norma();
    if (length != 0) back /= length;
    const float c = plane.n * back;
    const C3DPoint mirrored = plane.n * (2 * c) - back;
    // Measured before position is overwritten below, so it is the path from the old centre to the
    // plane.
    distance = (position - meet).Norma();
    // A head-on hit keeps the restitution of the speed, a grazing one all of it.
    const float kept = 1 - std::fabs(c) * (1 - restitution);
    velocity = mirrored * (velocity.Norma() * kept);
    position = contact;
    return result;
}

// Works in the object's own space. The search ends at the first triangle hit in mesh order, so
// corner and tri still describe that triangle when the struck vertex is chosen.
int CPxl3DModelo::CheckCrash(float radius, C3DPoint& p, C3DPoint& velocity, float restitution, int& vertex,
                             float& distance, int flags) {
    const TNivelModelo* level = CurrentLevel();
    const TFrameModelo* fr = CurrentFrame();
    if (!level || !fr) return 0;
    // A box round the whole step, grown by the radius, spares most distant triangles the plane
    // test.
    const C3DBox sweep = C3DBox(p, p + velocity) + radius;
    const CVertexBufferLock lock(fr->device, fr->vertexBuffer);
    const auto* verts = reinterpret_cast<const TVerticeModelo*>(lock.Data());
    if (!verts) return 0;
    const int known = std::min(fr->vertexCount, lock.Count());
    int result = 0, corner[3] = {};
    C3DPointArrayEx<3> tri;
    for (int m = 0; m < level->meshes.count && !result; ++m) {
        const TMallaModelo& mesh = level->meshes.items[m];
        for (int t = 0; t + 2 < mesh.triangles.count && !result; t += 3) {
            bool known3 = true;
            for (int c = 0; c < 3; ++c) {
                // Triangles index the mesh's vertices; vertexIndex turns that into the frame
                // vertex, which is also the number the neighbour lists and the wave use.
                corner[c] = mesh.vertexIndex.items[mesh.triangles.items[t + c]];
                known3 = known3 && corner[c] < known;
                if (known3) tri.pt[c] = verts[corner[c]].position;
            }
            if (!known3) continue;
            tri.Complete();
            if (tri.box & sweep) result = InterseccionLineaPlano(tri, p, velocity, radius, restitution, distance, flags);
        }
    }
    if (!result) return 0;
    int nearest = 0;
    // By now p is the contact position, so the corner nearest to the impact is found, not the one
    // nearest to the start.
    float best = (p - tri.pt[0]).Norma();
    for (int c = 1; c < 3; ++c) {
        const float d = (p - tri.pt[c]).Norma();
        if (d < best) best = d, nearest = c;
    }
    // A corner without neighbours cannot start a wave: the next one in its order is taken.
    int chosen = kFallback[nearest][2];
    for (int j = 0; j < 2; ++j) {
        // For nearest corner 1 the order is 1, then 2, with 0 left as the unchecked last resort.
        // Without any neighbour lists the nearest corner is taken at once.
        const int c = kFallback[nearest][j];
        const CLista<TVecinosVertice>& lists = level->neighbours;
        if (lists.count == 0 || (corner[c] < lists.count && lists.items[corner[c]].indices.count != 0)) {
            chosen = c;
            break;
        }
    }
    vertex = corner[chosen];
    return result;
}

int CPxl3DModelo::CheckCrash(C3DPoint& p, float radius, C3DPoint& velocity, float restitution, float& distance,
                             int& vertex, int flags) {
    // Dividing by the smallest scale gives the largest local radius, so under uneven scaling the
    // sphere is never taken too small: radius 1 with scales 0.5, 1 and 2 becomes 2.
    const float r = radius / std::min({scaling[0], scaling[1], scaling[2]});
    // The three angles, even when the direction was given as a matrix.
    C3DPoint local = PxlUnplaceTurned(p - position, angles, scaling);
    // The velocity is a difference between points, so the object's position is not subtracted as
    // it is for p.
    C3DPoint step = PxlUnplaceTurned(velocity, angles, scaling);
    const int result = CheckCrash(r, local, step, restitution, vertex, distance, flags);
    if (!result) return 0;
    p = PxlPlaceTurned(local, angles, scaling) + position;
    velocity = PxlPlaceTurned(step, angles, scaling);
    return result;
}
