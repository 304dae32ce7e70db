/*
 * Builds, steps and draws a tree of cells whose leaves hold growing, fading squares. Create checks
 * the request once and Build recurses: inner cells hold only four children, while leaves own
 * phases, indices and a vertex buffer. A square's age lives in m_Phases but its position and size
 * exist only as corners in the vertex buffer, so whatever changes one must keep the other in step.
 * Paso and Dibuja pass one set of clip planes down the tree and skip the cells that Visible
 * rejects.
 */
#include "pxlkit/engine3d/Puddles.h"

#include <algorithm>

#include "platform/Random.h"
#include "pxlkit/core/Box3D.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Particles.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/engine3d/ViewVolume.h"
#include "pxlkit/gui/Device.h"

namespace {

constexpr uint32_t kPuddleFormat = VF_XYZ | VF_RESERVED | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;  // 0x319
constexpr uint32_t kPuddleBufferUsage = 1;
constexpr int kTriangles = 0;
constexpr float kGround = 0.01f;  // just above the ground, so the rings are not lost in it
// Two triangles that share the diagonal from corner 0 to corner 2. Build adds 4 per square, so
// square 2 gets 8, 10, 9, 8, 11, 10.
constexpr uint16_t kCornerOrder[6] = {0, 2, 1, 0, 3, 2};

// Corners (left, top), (right, top), (right, bottom), (left, bottom).
void SetCorners(VertCharco* c, float x0, float y0, float x1, float y1, uint32_t diffuse) {
    c[0] = {x0, y0, kGround, 0.0f, diffuse, 0, 0.0f, 0.0f};
    c[1] = {x1, y0, kGround, 0.0f, diffuse, 0, 1.0f, 0.0f};
    c[2] = {x1, y1, kGround, 0.0f, diffuse, 0, 1.0f, 1.0f};
    c[3] = {x0, y1, kGround, 0.0f, diffuse, 0, 0.0f, 1.0f};
}

} // namespace

CPxl3DCharco::CPxl3DCharco(const CPxl3DCharco& other) { *this = other; }

CPxl3DCharco& CPxl3DCharco::operator=(const CPxl3DCharco& other) {
    // Without this test, Destroy would empty the very object about to be copied.
    if (this == &other) return *this;
    Destroy();
    // The copy takes a hold of its own on the shared texture, to balance the release in its
    // Destroy.
    m_pTexture = other.m_pTexture ? pxlTextureList.GetTexture(kTextura, nullptr, 0) : nullptr;
    // The device is taken from the other puddle because m_pDevice is not assigned until further
    // down.
    m_hVertexBuffer = CopyVertexBuffer(other.m_pDevice, other.m_hVertexBuffer, sizeof(VertCharco));
    m_uiCount = other.m_uiCount;
    m_Indices = other.m_Indices;
    m_Phases = other.m_Phases;
    m_bCreado = other.m_bCreado;
    m_fMinimo = other.m_fMinimo;
    m_fMaximo = other.m_fMaximo;
    m_iPeriodo = other.m_iPeriodo;
    m_Area = other.m_Area;
    m_Color = other.m_Color;
    m_pDevice = other.m_pDevice;
    m_uiChildren = other.m_uiChildren;
    m_Children = other.m_Children;
    return *this;
}

bool CPxl3DCharco::Create(unsigned long count, unsigned long period, const CRectangulo& area, CColor colour,
                          const char* textureFile, float minimumSize, float maximumSize, unsigned long levels) {
    // Whatever was built before is gone even when the new request is then refused.
    Destroy();
    const auto cycle = int32_t(uint32_t(period));
    // Divides step by step just as Build does, so the figure is exactly what each leaf will get.
    // With 1000 squares and 2 levels it goes 250, then 62, and the 16 leaves hold 992 squares in
    // all. A count of 1000000 is refused at 2 levels (62500 per leaf) but accepted at 3 (15625).
    unsigned long perLeaf = count;
    for (unsigned long l = 0; l < levels && perLeaf; ++l) perLeaf /= 4;
    if (cycle == 0 || perLeaf > kMaxCuadrados) return false;
    Build(count, cycle, area, colour, textureFile, minimumSize, maximumSize, levels);
    return true;
}

void CPxl3DCharco::Build(unsigned long count, int32_t period, const CRectangulo& area, CColor colour,
                         const char* textureFile, float minimumSize, float maximumSize, unsigned long levels) {
    // Inner cells remember the device too, since Paso asks it for clip planes when none are given.
    m_pDevice = gDeviceActual;
    m_Area = area;
    if (levels != 0) {
        m_uiChildren = 4;
        m_Children.SetSize(4);
        // The sum is made in 64 bits so that large coordinates cannot overflow. The quarters share
        // mx and my and so leave no gap when a side is odd: 0 to 5 splits into 0 to 2 and 2 to 5.
        const auto mx = int32_t((int64_t(area.left) + area.right) / 2);
        const auto my = int32_t((int64_t(area.top) + area.bottom) / 2);
        const CRectangulo quarters[4] = {{area.left, area.top, mx, my},
                                         {mx, area.top, area.right, my},
                                         {area.left, my, mx, area.bottom},
                                         {mx, my, area.right, area.bottom}};
        for (int i = 0; i < 4; ++i)
            m_Children.items[i].Build(count / 4, period, quarters[i], colour, textureFile, minimumSize, maximumSize,
                                      levels - 1);
        m_bCreado = true;
        return;
    }
    m_Color = colour;
    m_fMinimo = minimumSize;
    m_fMaximo = maximumSize;
    m_iPeriodo = period;
    m_uiCount = count;
    // At the limit of 16384 squares the last corner is number 65535, the highest a 16-bit index
    // can name.
    const int corners = int(4 * count);
    m_Indices.SetSize(int(6 * count));
    for (int k = 0; k < int(count); ++k)
        for (int i = 0; i < 6; ++i) m_Indices.items[6 * k + i] = uint16_t(4 * k + kCornerOrder[i]);
    m_Phases.SetSize(int(count));
    // The period must already be set, because RandomPhase divides by it, and the phases must exist
    // before Inicializa derives sizes and colours from them.
    for (int k = 0; k < int(count); ++k) m_Phases.items[k] = RandomPhase();
    m_pTexture = pxlTextureList.GetTexture(kTextura, textureFile, 0);
    // The texture is shared by name, so it is converted only while it has no alpha mask.
    if (m_pTexture && m_pTexture->GetDesc().pixel.alphaMask == 0) m_pTexture->ConvertToAlpha(colour, true);
    TVertexBufferDesc desc;
    desc.usage = kPuddleBufferUsage;
    desc.count = uint32_t(corners);
    desc.format = kPuddleFormat;
    if (m_pDevice) m_hVertexBuffer = m_pDevice->CreateVertexBuffer(&desc);
    Inicializa();
    m_bCreado = true;
}

// Random() yields 0 to 32767: long periods scale it instead of taking a
// remainder. Worked in 64 bits, so that periods of hours stay positive.
int32_t CPxl3DCharco::RandomPhase() const {
    const int32_t r = plat::Rand();
    // Below 32768 the remainder can reach every phase from 0 to the period less one.
    if (m_iPeriodo < 0x8000) return r % m_iPeriodo;
    // For a period of 60000, the highest draw gives 32767 * 234 / 128 = 59902, still inside the
    // period.
    return int32_t(int64_t(r) * (m_iPeriodo / 256) / 128);
}

// Alpha falls evenly with age, from 255 at phase 0 through 127 at half the period to 0 at its end.
// The colour's own top byte is dropped.
uint32_t CPxl3DCharco::Diffuse(int32_t phase) const {
    const float f = float(phase) / float(m_iPeriodo);
    return uint32_t(PxlTrunc((1.0f - f) * 255.0f)) << 24 | (m_Color.Value() & 0xFFFFFF);
}

void CPxl3DCharco::RandomSpot(float& x, float& y) const {
    // Subtracting in 64 bits keeps very wide areas from overflowing. The spot becomes a square's
    // left, top corner, so a square may reach past the right or bottom edge of the area.
    const float width = float(int64_t(m_Area.right) - m_Area.left);
    const float height = float(int64_t(m_Area.bottom) - m_Area.top);
    x = float(m_Area.left) + PxlRandomFraction() * width;
    y = float(m_Area.top) + PxlRandomFraction() * height;
}

void CPxl3DCharco::Place(VertCharco* corners, float x, float y, float side, int32_t phase) const {
    SetCorners(corners, x, y, x + side, y + side, Diffuse(phase));
}

bool CPxl3DCharco::Inicializa() {
    const CVertexBufferLock lock(m_pDevice, m_hVertexBuffer);
    // A buffer that is missing or too small for every square is left untouched, and this still
    // counts as success.
    if (!lock.Data() || unsigned(lock.Count()) < 4 * m_uiCount) return true;
    auto* v = reinterpret_cast<VertCharco*>(lock.Data());
    // The first placement leaves the minimum size out; later ones add it.
    for (unsigned long k = 0; k < m_uiCount; ++k) {
        const int32_t phase = m_Phases.items[k];
        float x, y;
        RandomSpot(x, y);
        // For sizes 1 to 5 and phase 250 of 1000, the side is 1 here, where a later restart at
        // that phase would give 2.
        Place(v + 4 * k, x, y, float(phase) / float(m_iPeriodo) * (m_fMaximo - m_fMinimo), phase);
    }
    return true;
}

bool CPxl3DCharco::Destroy() {
    const bool was = m_bCreado;
    m_bCreado = false;
    // Inner cells own no buffer or texture hold. Those belong to the leaves, whose destructors
    // call Destroy in turn.
    if (m_uiChildren) {
        m_Children.RemoveAll();
        m_uiChildren = 0;
        return was;
    }
    if (m_pDevice && m_hVertexBuffer) m_pDevice->DestroyVertexBuffer(m_hVertexBuffer);
    m_hVertexBuffer = 0;
    m_Indices.RemoveAll();
    m_Phases.RemoveAll();
    m_Area.Vacia();
    m_pDevice = nullptr;
    m_fMinimo = m_fMaximo = 0.0f;
    m_uiCount = 0;
    m_iPeriodo = 0;
    if (m_pTexture) pxlTextureList.ReleaseTexture(kTextura);
    m_pTexture = nullptr;
    return was;
}

bool CPxl3DCharco::Paso(int milliseconds, const TEcuacionPlano* planes) {
    if (!planes && m_pDevice) planes = m_pDevice->GetClipPlanes(1);
    if (m_uiChildren) {
        bool all = true;
        for (uint32_t i = 0; i < m_uiChildren; ++i) {
            CPxl3DCharco& child = m_Children.items[i];
            // A cell outside the planes is not stepped, so its squares stay frozen until it comes
            // back into view, and it does not count as a failure. The point and scale are
            // placeholders that a planes-only test ignores.
            if (child.Visible(planes, C3DPoint(0, 0, 0), 1.0f, true) && !child.Paso(milliseconds, planes)) all = false;
        }
        return all;
    }
    if (!m_bCreado) return false;
    if (milliseconds == 0) return true;
    const CVertexBufferLock lock(m_pDevice, m_hVertexBuffer);
    if (!lock.Data() || unsigned(lock.Count()) < 4 * m_uiCount) return true;
    auto* v = reinterpret_cast<VertCharco*>(lock.Data());
    const float range = m_fMaximo - m_fMinimo;
    // Each edge moves by half of the growth, so a square widens about its centre. With a period of
    // 1000, sizes 1 to 5 and a step of 50, g is 0.1 and the side grows by 0.2. A negative step
    // makes g negative and the square shrinks.
    const float g = float(milliseconds) / float(m_iPeriodo) * range * 0.5f;
    for (unsigned long k = 0; k < m_uiCount; ++k) {
        VertCharco* c = v + 4 * k;
        int32_t& phase = m_Phases.items[k];
        // Added as unsigned so that a huge step wraps without signed overflow. The unsigned
        // comparison then reads a wrapped, negative phase as past the end. With a period of 1000,
        // phase 990 plus 20 ends the square; going backwards, reaching 0 ends it.
        const auto p = int32_t(uint32_t(phase) + uint32_t(milliseconds));
        const bool lives = milliseconds > 0 ? uint32_t(p) < uint32_t(m_iPeriodo) : p > 0;
        if (lives) {
            phase = p;
            c[0].x -= g, c[0].y -= g;
            c[1].x += g, c[1].y -= g;
            c[2].x += g, c[2].y += g;
            c[3].x -= g, c[3].y += g;
            const uint32_t diffuse = Diffuse(phase);
            for (int i = 0; i < 4; ++i) c[i].diffuse = diffuse;
            continue;
        }
        float x, y;
        RandomSpot(x, y);
        // A square that ends is rebuilt from scratch, with its side worked out from the new phase
        // so that later growth carries on from the right size.
        if (milliseconds > 0) {
            phase = RandomPhase();
            Place(c, x, y, m_fMinimo + float(phase) / float(m_iPeriodo) * range, phase);
        } else {
            // Going back past the start, a square comes back at the end of its life.
            phase = m_iPeriodo;
            Place(c, x, y, m_fMaximo, phase);
        }
    }
    return true;
}

bool CPxl3DCharco::Dibuja(CDevice* device, const C3DPoint& viewer, const float& scale, unsigned long n,
                          const TEcuacionPlano* planes) {
    if (!planes && device) planes = device->GetClipPlanes(1);
    if (m_uiChildren) {
        // The budget is split evenly at each level: 1000 becomes 250, then 62 per leaf after two.
        // Shares of hidden cells are not passed to others, and a share that reaches 0 makes the
        // leaf return false.
        if (n != kTodos) n /= 4;
        bool all = true;
        for (uint32_t i = 0; i < m_uiChildren; ++i) {
            CPxl3DCharco& child = m_Children.items[i];
            if (child.Visible(planes, viewer, scale, false) && !child.Dibuja(device, viewer, scale, n, planes))
                all = false;
        }
        return all;
    }
    if (!m_bCreado || n == 0 || !device) return false;
    // Keeps the index and vertex counts of the draw call within what this leaf holds.
    n = std::min(n, m_uiCount);
    if (m_pTexture) m_pTexture->SetTo();
    else device->SetTexture(0);
    const bool wasOn = device->GetTranslucency();
    if (!wasOn) device->SetTranslucency(true);
    device->UseBaseTransformation(false);
    device->EnableDepthSort();
    // The corners are already in world coordinates, so they need no placement.
    device->SetTransformation(&PxlIdentityMatrix(), 1);
    device->DrawIndexedPrimitive(kTriangles, m_hVertexBuffer, m_Indices.items, int(6 * n), 0, int(4 * n), 0);
    if (!wasOn) device->SetTranslucency(false);
    return true;
}

bool CPxl3DCharco::Visible(const TEcuacionPlano* planes, const C3DPoint& viewer, const float& scale,
                           bool planesOnly) const {
    const float left = float(m_Area.left), top = float(m_Area.top);
    const float right = float(m_Area.right), bottom = float(m_Area.bottom);
    if (!PxlBoxInPlanes(planes, C3DBox(left, top, 0.0f, right, bottom, 0.0f))) return false;
    // Distance is tested only on leaves. The centre of a cell 200 wide is at least 100 from a
    // viewer at its corner, yet a leaf beside that viewer must still be reached.
    if (m_uiChildren || planesOnly) return true;
    const C3DPoint centre((left + right) / 2, (top + bottom) / 2, 0.0f);
    // Dividing by the scale stretches the reach: a scale of 2 draws leaves up to 50 away.
    return (centre - viewer).Norma() / scale < kDistancia;
}
