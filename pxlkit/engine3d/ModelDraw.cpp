// Drawing a placed model through the current device: each part's vertices
// prepared for its state, frame, level and texture-coordinate set, a view
// test of its box, and indexed triangle lists; besides the normal drawing the
// effect passes (translucent, shadow, reflection, light map) work on the
// same part data. Indices from the part's levels are held against the
// arrays they name before anything is written.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/ModelItem.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"

namespace {

constexpr uint32_t kNormalFormat = VF_XYZ | VF_NORMAL | VF_TEX1;                              // 0x105
constexpr uint32_t kScreenFormat = VF_XYZRHW | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;          // 0x11A
// All three record kinds drawn here (normal, lit and screen) are passed with this one size, 8
// fields of 4 bytes.
constexpr int kStride = 32;
// White with alpha 0x20, about an eighth of full opacity. The reflection and light map passes give
// it to the vertices.
constexpr uint32_t kEffectColour = 0x20FFFFFF;
// The shadow's texel: the last column, first rows of whatever is current.
constexpr float kShadowU = 0.9921875f, kShadowV = 0.015625f;
constexpr float kShadowRhw = 0.25f;
constexpr int kShadeGouraud = 1;
constexpr int kShadowStart = 2, kShadowEnd = 3;
constexpr int kCullNone = 0, kCullClockwise = 1;

constexpr PXL3D_MODE kModePlain = PXL3D_TRANSLUCENT, kModeSolidShadow = PXL3D_SOLID_SHADOW,
                     kModeShadow = PXL3D_SHADOW, kModeReflection = PXL3D_REFLECTION, kModeLightMap = PXL3D_LIGHTMAP;

// A record of format 0x105 in the shared array.
struct TNormalVertex {
    float x, y, z, nx, ny, nz, u, v;
};
// AsNormal reinterprets shared records in place, so a difference in size would shift each record
// after the first.
static_assert(sizeof(TNormalVertex) == sizeof(_D3DTLVERTEX));

// Both layouts keep position first and texture coordinates last. Writing a normal therefore
// replaces rhw, colour and specular, while tu and tv set by CopyUv are read back as u and v.
TNormalVertex& AsNormal(_D3DTLVERTEX& r) { return reinterpret_cast<TNormalVertex&>(r); }

// The alpha of a shadow vertex at height z (model space): fading with the
// height, and with the value as a flat part. A vertex on the ground is as
// dark as the shadow gets: the level is kept below 0x10000, whose low 16
// bits would read as no shadow at all.
uint32_t ShadowColour(float z, uint32_t f) {
    // Height 4 is where the shadow fades out. With f = 0, z = 2 gives t = 131072 / 4 = 32768, h =
    // 0x8000 and alpha 0x80; z = 4 gives h = 0 and alpha 0. A negative z makes t negative, and the
    // clamp holds the result at full darkness.
    const int64_t t = int64_t(std::trunc(double(z) * 65536.0)) / 4;
    int64_t h = 0x10000 - t - int64_t(f);
    h = std::clamp<int64_t>(h, 0, 0xFFFF);
    return uint32_t((h >> 8) & 0xFF) << 24;
}

// Every index of the list names one of `count` records.
bool IndicesWithin(const CLista<uint16_t>& list, int used, int count) {
    // Checked first, so that the loop cannot read past the list. Entries beyond `used` are not
    // looked at, since no draw call reads them.
    if (used > list.count) return false;
    for (int i = 0; i < used; ++i)
        if (list.items[i] >= count) return false;
    return true;
}

} // namespace

// ---- preparing a part -----------------------------------------------------------------

namespace {

// What a part draws with at its current level: the level L, the second list's
// level L2 (or null) and their counts.
struct TLevels {
    // L stays null when the part's level is out of range; Sound then refuses the part before its
    // lists are touched.
    const CPxl3DModelItemDetailInfo* L = nullptr;
    const CPxl3DModelItemDetailInfo* L2 = nullptr;
    // V counts the level's own vertices and R those plus its seam duplicates, so records V to R -
    // 1 are seams. F counts triangles. P counts the positions of both lists together and l the
    // ones the second list adds, so P = V + l; without a second list P = V and l = 0.
    int V = 0, R = 0, F = 0, l = 0, P = 0;

    // Layout of the shared array: R records of the first list, l extra vertices of the second,
    // then the second list's renderCount records. With V = 4, R = 6, l = 2 and renderCount = 8
    // that makes 16. The shadow pass reuses the space from R on for P records, which fits because
    // Sound demands renderCount >= P.
    int Shared() const { return L2 ? R + l + L2->renderCount : R; }
    // Sound when every list names records that exist.
    bool Sound() const {
        // A negative l means a second list with fewer vertices than the first. The drawing code
        // takes the first V positions as common to both lists, so such a pair is refused.
        if (!L || V < 0 || R < V || L->dupMap.count < R - V || l < 0) return false;
        for (int k = 0; k < R - V; ++k)
            if (L->dupMap.items[k] < 0 || L->dupMap.items[k] >= V) return false;
        if (!IndicesWithin(L->renderFaces, 3 * F, R)) return false;
        if (!L2) return true;
        // The seams of the second list follow its P positions, so its duplicate map needs
        // renderCount - P entries, each naming one of those positions.
        if (L2->renderCount < P || L2->dupMap.count < L2->renderCount - P) return false;
        for (int k = 0; k < L2->renderCount - P; ++k)
            if (L2->dupMap.items[k] < 0 || L2->dupMap.items[k] >= P) return false;
        return IndicesWithin(L2->renderFaces, 3 * L2->faceCount, L2->renderCount) &&
               IndicesWithin(L2->geomFaces, 3 * L2->faceCount, P);
    }
};

// Reads counts without judging them. Apart from PrepareVertices, callers here go through Sound
// before they index with the result.
TLevels LevelsOf(const CPxl3DModelItem& item) {
    TLevels s;
    if (item.detail < 0 || item.detail >= item.details.count) return s;
    s.L = &item.details.items[item.detail];
    s.V = s.L->geomCount;
    s.R = s.L->renderCount;
    s.F = s.L->faceCount;
    s.P = s.V;
    // The second list is optional per level. With V = 100 and a second geomCount of 120, l becomes
    // 20 and P becomes 120.
    if (item.detail < item.details2.count) {
        s.L2 = &item.details2.items[item.detail];
        s.l = s.L2->geomCount - s.V;
        s.P = s.L2->geomCount;
    }
    return s;
}

// Null stands for a missing set; the callers then write zero coordinates instead of failing.
const CLista<TTexCoord>* TexSet(const CPxl3DModelItemDetailInfo& level, int set) {
    return set >= 0 && set < level.texMaps.count ? &level.texMaps.items[set] : nullptr;
}

// A set shorter than `count` is allowed: the records past its end get (0, 0), not coordinates left
// by another part.
void CopyUv(const CLista<TTexCoord>* set, _D3DTLVERTEX* out, int count) {
    for (int i = 0; i < count; ++i) {
        out[i].tu = set && i < set->count ? set->items[i].u : 0.0f;
        out[i].tv = set && i < set->count ? set->items[i].v : 0.0f;
    }
}

} // namespace

// Fills one of two stores. With `software` it computes positions and writes coordinates into the
// shared screen records, and without it it fills the part's lit records. The caller must then draw
// from the matching store. The shared array is sized in both cases, because DrawLitPath also
// writes to it when it transforms vertices itself.
void CPxl3DModelItem::PrepareVertices(bool software) {
    const TLevels s = LevelsOf(*this);
    if (!s.L) return;
    const int shared = s.Shared();
    // The array grows but is not shrunk here. Growth resets all its records, not just the new
    // ones, to rhw 1 and white.
    if (tlVertices.count < shared) {
        tlVertices.SetSize(shared);
        for (int i = 0; i < tlVertices.count; ++i) {
            tlVertices.items[i].rhw = 1.0f;
            tlVertices.items[i].color = kVertexWhite;
        }
    }
    if (!software) {
        if (litVertices.count < s.R) {
            litVertices.SetSize(s.R);
            for (int i = 0; i < litVertices.count; ++i) litVertices.items[i].color = kVertexWhite;
        }
        // HasFrame is tested before the flag is set, so a missing frame is tried again at the next
        // call. While the flag stays true a new state or frame is not picked up here, so code that
        // changes either must clear it. The same goes for texCoordsReady and texMap.
        if (!positionsReady && HasFrame(state, frame)) {
            positionsReady = true;
            const CPxl3DFrameSet& set = states.items[state];
            const CPxl3DFrame& fr = set.frames.items[frame];
            // Sized for the larger of level and frame, since V entries are read back below even
            // when the frame holds fewer.
            CLista<C3DPoint> at(std::max({s.V, fr.packed.count, fr.vertices.count}));
            set.Positions(frame, at.items);
            // Seam positions are left out here; DrawLitPath copies them from their originals.
            for (int i = 0; i < s.V; ++i) {
                litVertices.items[i].x = at.items[i].x;
                litVertices.items[i].y = at.items[i].y;
                litVertices.items[i].z = at.items[i].z;
            }
        }
        if (!texCoordsReady) {
            texCoordsReady = true;
            const CLista<TTexCoord>* uv = TexSet(*s.L, texMap);
            // Runs to R, not V: seam records differ from their originals in texture coordinates,
            // so they need entries of their own.
            for (int i = 0; i < s.R; ++i) {
                litVertices.items[i].tu = uv && i < uv->count ? uv->items[i].u : 0.0f;
                litVertices.items[i].tv = uv && i < uv->count ? uv->items[i].v : 0.0f;
            }
        }
        return;
    }
    PrepareVerticesSoftWare();
    // The soft path and the effect passes read P positions, so the list must be at least that long
    // even if the frame gave fewer.
    if (positions.count < s.P) positions.SetSize(s.P);
    // Every call: another part may have used the shared array since.
    CopyUv(TexSet(*s.L, 0), tlVertices.items, s.R);
    if (s.L2) CopyUv(TexSet(*s.L2, texMap), tlVertices.items + s.R + s.l, s.L2->renderCount);
}

// The box is tested with the device's current world-view matrix, so the model must be placed
// before this is called. Zero means that nothing is to be drawn, which is also the answer without
// a device or a valid frame.
int CPxl3DModelItem::Visible(CPxlDrawContext& ctx, CRectangulo& rect) {
    CDevice* device = gDeviceActual;
    if (!device || !HasFrame(state, frame)) return 0;
    const C3DBox& box = Bounds(state, frame);
    C3DPoint corners[8];
    // The bits of c pick one side of the box per axis: c = 5, binary 101, passes true, false,
    // true.
    for (int c = 0; c < 8; ++c) corners[c] = box((c & 1) != 0, (c & 2) != 0, (c & 4) != 0);
    return device->GetWorldViewMatrix()->Visible(ctx.ViewBox(), 8, corners, &rect);
}

// ---- drawing a part -------------------------------------------------------------------

namespace {

// The face normal (c - a) x (b - a) of three records, added to each of them.
void AddFaceNormal(_D3DTLVERTEX* records, int a, int b, int c) {
    TNormalVertex &ra = AsNormal(records[a]), &rb = AsNormal(records[b]), &rc = AsNormal(records[c]);
    const C3DPoint pa(ra.x, ra.y, ra.z), pb(rb.x, rb.y, rb.z), pc(rc.x, rc.y, rc.z);
    const C3DPoint n = (pc - pa) ^ (pb - pa);
    // The normal is added without scaling. Its length is twice the triangle's area, so large faces
    // weigh more in the shared vertex normal. For a = (0,0,0), b = (1,0,0), c = (0,1,0) it is
    // (0,0,-1).
    for (TNormalVertex* r : {&ra, &rb, &rc}) {
        r->nx += n.x;
        r->ny += n.y;
        r->nz += n.z;
    }
}

// A zero normal remains on a vertex that no face touches or whose faces cancel out; dividing it
// would store NaN.
void Normalise(TNormalVertex& r) {
    const float length = std::sqrt(r.nx * r.nx + r.ny * r.ny + r.nz * r.nz);
    if (length == 0) return;  // no direction to keep
    r.nx /= length;
    r.ny /= length;
    r.nz /= length;
}

// The normal is cleared because AddFaceNormal accumulates into it. The texture coordinates are
// left as CopyUv wrote them.
void SetPositionNormal(_D3DTLVERTEX& record, const C3DPoint& p) {
    TNormalVertex& r = AsNormal(record);
    r.x = p.x, r.y = p.y, r.z = p.z;
    r.nx = r.ny = r.nz = 0;
}

} // namespace

// Expects PrepareVertices(true) just before it, for positions and texture coordinates. Normals are
// built in the shared records on each draw; without Gouraud shading they stay zero.
void CPxl3DModelItem::DrawSoftPath(CPxlDrawContext& ctx, CDevice* device) {
    const TLevels s = LevelsOf(*this);
    _D3DTLVERTEX* rec = tlVertices.items;
    const bool gouraud = ctx.ShadeMode() == kShadeGouraud;
    // The record of an index of the second list's faces.
    const auto mapped = [&](int i) { return i < s.V ? i : i + (s.R - s.V); };
    for (int i = 0; i < s.V; ++i) SetPositionNormal(rec[i], positions.items[i]);
    // The second list's extra vertices go behind the first list's seams: position V + j becomes
    // record R + j.
    for (int j = 0; j < s.l; ++j) SetPositionNormal(rec[s.R + j], positions.items[s.V + j]);
    if (gouraud && s.L2) {
        const uint16_t* f = s.L2->renderFaces.items;
        for (int t = 0; t < 3 * s.L2->faceCount; t += 3) AddFaceNormal(rec, mapped(f[t]), mapped(f[t + 1]), mapped(f[t + 2]));
    }
    // Must come before the first list's faces are added, as these also name seam records and the
    // call clears their normals.
    for (int k = 0; k < s.R - s.V; ++k) SetPositionNormal(rec[s.V + k], positions.items[s.L->dupMap.items[k]]);
    if (gouraud) {
        const uint16_t* f = s.L->renderFaces.items;
        for (int t = 0; t < 3 * s.F; t += 3) AddFaceNormal(rec, f[t], f[t + 1], f[t + 2]);
        // A seam splits one vertex into several records, and each collects just the faces that
        // name it. If record 7 duplicates vertex 2, its sum is folded into 2, so that the lighting
        // shows no crease along the seam.
        for (int k = 0; k < s.R - s.V; ++k) {
            TNormalVertex &to = AsNormal(rec[s.L->dupMap.items[k]]), &from = AsNormal(rec[s.V + k]);
            to.nx += from.nx, to.ny += from.ny, to.nz += from.nz;
        }
        for (int i = 0; i < s.V; ++i) Normalise(AsNormal(rec[i]));
        for (int j = 0; j < s.l; ++j) Normalise(AsNormal(rec[s.R + j]));
        // Copied back in a loop of its own: a vertex may have several duplicates, and its normal
        // is complete only after all were summed and the result normalised.
        for (int k = 0; k < s.R - s.V; ++k) {
            TNormalVertex &to = AsNormal(rec[s.V + k]), &from = AsNormal(rec[s.L->dupMap.items[k]]);
            to.nx = from.nx, to.ny = from.ny, to.nz = from.nz;
        }
    }
    ctx.PrepareD3DTransformations();
    device->DrawPrimitive(0, kNormalFormat, rec, s.R, s.L->renderFaces.items, 3 * s.F, kStride);
    if (!s.L2) return;
    if (texture2) texture2->SetTo();
    _D3DTLVERTEX* second = rec + s.R + s.l;
    for (int k = 0; k < s.L2->renderCount - s.P; ++k) {
        const int from = s.L2->dupMap.items[k];
        const TNormalVertex& source = AsNormal(rec[mapped(from)]);
        TNormalVertex& r = AsNormal(second[k]);
        const C3DPoint& p = positions.items[from];
        r.x = p.x, r.y = p.y, r.z = p.z;
        r.nx = source.nx, r.ny = source.ny, r.nz = source.nz;
    }
    device->DrawPrimitive(0, kNormalFormat, second, s.L2->renderCount, s.L2->geomFaces.items, 3 * s.L2->faceCount,
                          kStride);
}

// Chooses between three ways: the part's vertex buffer, its lit records transformed by the device
// while drawing, or screen records computed here. `transformed` asks for the last and passes over
// the buffer.
void CPxl3DModelItem::DrawLitPath(CPxlDrawContext& ctx, CDevice* device, bool transformed) {
    const TLevels s = LevelsOf(*this);
    if (vertexBuffer && !transformed) {
        // From the buffer's first vertex: the faces index it from 0.
        ctx.PrepareD3DTransformations();
        device->DrawIndexedPrimitive(0, vertexBuffer, s.L->renderFaces.items, 3 * s.F, -1, -1, 0);
        return;
    }
    _D3DLVERTEX* lit = litVertices.items;
    if (!transformed) {
        // PrepareVertices sets positions for the first V records alone, so the seams take theirs
        // here, keeping their own texture coordinates.
        for (int k = 0; k < s.R - s.V; ++k) {
            const _D3DLVERTEX& from = lit[s.L->dupMap.items[k]];
            lit[s.V + k].x = from.x, lit[s.V + k].y = from.y, lit[s.V + k].z = from.z;
        }
        ctx.PrepareD3DTransformations();
        device->DrawPrimitive(0, kLitVertexFormat, lit, s.R, s.L->renderFaces.items, 3 * s.F, kStride);
        return;
    }
    // Transformed here: the screen records take the lit records' colours and
    // texture coordinates, the seams those of their own set entries.
    _D3DTLVERTEX* rec = tlVertices.items;
    // V vertices are enough: a seam has the same screen position as its original and copies it
    // below.
    device->TransformVertices(lit, kStride, rec, kStride, s.V);
    const CLista<TTexCoord>* uv = TexSet(*s.L, texMap);
    for (int i = 0; i < s.V; ++i) {
        rec[i].color = lit[i].color;
        rec[i].specular = lit[i].specular;
        rec[i].tu = lit[i].tu;
        rec[i].tv = lit[i].tv;
    }
    for (int k = 0; k < s.R - s.V; ++k) {
        const _D3DTLVERTEX& from = rec[s.L->dupMap.items[k]];
        _D3DTLVERTEX& to = rec[s.V + k];
        to.sx = from.sx, to.sy = from.sy, to.sz = from.sz, to.rhw = from.rhw;
        to.color = kVertexWhite;
        to.specular = kNoSpecular;
        to.tu = uv && s.V + k < uv->count ? uv->items[s.V + k].u : 0.0f;
        to.tv = uv && s.V + k < uv->count ? uv->items[s.V + k].v : 0.0f;
    }
    device->DrawPrimitive(0, kScreenFormat, rec, s.R, s.L->renderFaces.items, 3 * s.F, kStride);
}

// The early returns come before any drawing state is changed, and Sound comes before any list is
// indexed, since the paths below do not check indices themselves. False means that nothing was
// drawn.
bool CPxl3DModelItem::DrawPart(CPxlDrawContext& ctx, bool second) {
    CDevice* device = gDeviceActual;
    const TLevels s = LevelsOf(*this);
    if (!device || !s.Sound() || !HasFrame(state, frame)) return false;
    CRectangulo rect;
    // A result of 3 bars the screen records computed here: DrawPart then leaves the transformation
    // to the device, and DrawEffect, which has no other way, skips the part. A forced part counts
    // as 3.
    const int vis = forceVisible ? 3 : Visible(ctx, rect);
    if (vis == 0) return false;
    const CPxl3DFrameSet& set = states.items[state];
    // This one flag selects both the store that PrepareVertices fills and the path that reads it;
    // the two must agree.
    const bool soft = ctx.ZBufferOn() && (set.Compressed() || set.CompressedNew());
    if (second) ctx.SetTranslucency(true);
    ctx.SetTransparency(transparentTexture);
    if (texture) texture->SetTo();
    if (second) device->SetTextureBlend(1);
    PrepareVertices(soft);
    if (soft)
        DrawSoftPath(ctx, device);
    else
        DrawLitPath(ctx, device, second && vis != 3);
    // The blend is put back for the next part, while the translucency set above stays on.
    if (second) device->SetTextureBlend(0);
    return true;
}

bool CPxl3DModelItem::Draw(CPxlDrawContext& ctx) { return DrawPart(ctx, false); }

bool CPxl3DModelItem::Draw2(CPxlDrawContext& ctx) { return DrawPart(ctx, true); }

// Draws one part from screen records in four steps: transform all positions, set state and colours
// for the mode, complete the second list's and the seam records, then draw and restore. The model
// must have been placed beforehand.
void CPxl3DModelItem::DrawEffect(CPxlDrawContext& ctx, PXL3D_MODE mode, unsigned long value) {
    CDevice* device = gDeviceActual;
    const TLevels s = LevelsOf(*this);
    if (!device || forceVisible || !s.Sound() || !HasFrame(state, frame)) return;
    CRectangulo rect;
    const int vis = Visible(ctx, rect);
    if (vis == 0 || vis == 3) return;
    ctx.SetTranslucency(true);
    ctx.SetZBuffer(mode == kModeShadow);
    PrepareVertices(true);
    _D3DTLVERTEX* rec = tlVertices.items;
    // Transforms P positions, not V. The second list's extra vertices land for now in records V to
    // P - 1, where the seams belong.
    device->TransformVertices(positions.items, sizeof(C3DPoint), rec, kStride, s.P);
    // Scales the value so that 145 removes the shadow completely: 145 gives 65536, all of
    // ShadowColour's range. A value of 29 gives 13107, and a vertex on the ground then gets alpha
    // 0xCC. The shift drops all but the low 16 bits of the value.
    const uint32_t f = uint32_t(uint32_t(value) << 16) / 145u;
    TSurfHandle remembered = 0;
    switch (mode) {
    case kModeShadow:
        for (int i = 0; i < s.V; ++i) {
            rec[i].color = ShadowColour(positions.items[i].z, f);
            rec[i].specular = 0;
            rec[i].tu = kShadowU;
            rec[i].tv = kShadowV;
        }
        device->SetTextureBlend(0);
        // Kept so that the texture current before the pass can be set again after the draw calls.
        remembered = device->GetTexture();
        device->SetTexture(0);
        device->SetShadowPass(kShadowStart);
        break;
    case kModeReflection:
    case kModeLightMap:
        for (int i = 0; i < s.V; ++i) rec[i].color = kEffectColour;
        if (texture) texture->SetTo();
        // The mirrored world matrix reverses the winding of the triangles, so normal culling would
        // remove the wrong side.
        if (mode == kModeReflection) device->SetCullMode(kCullNone);
        device->SetTextureBlend(mode == kModeReflection ? 0 : 2);
        break;
    default:
        break;
    }
    // The second list's shadow records follow the first list's, made before
    // the seams overwrite the transformed positions past V.
    const bool second = mode == kModeShadow && s.L2;
    // Runs downwards because source and target overlap when P > R. With R = 6 and P = 8, records 6
    // and 7 are sources for j = 6 and 7 and targets for j = 0 and 1; counting up would overwrite
    // them before they were read.
    if (second)
        for (int j = s.P - 1; j >= 0; --j) {
            rec[s.R + j] = rec[j];
            rec[s.R + j].rhw = kShadowRhw;
            rec[s.R + j].color = ShadowColour(positions.items[j].z, f);
            rec[s.R + j].specular = 0;
            rec[s.R + j].tu = kShadowU;
            rec[s.R + j].tv = kShadowV;
        }
    // From here on records V to R - 1 hold seams. The colour is copied too, as the mode set it for
    // the first V records alone.
    for (int k = 0; k < s.R - s.V; ++k) {
        const _D3DTLVERTEX& from = rec[s.L->dupMap.items[k]];
        _D3DTLVERTEX& to = rec[s.V + k];
        to.sx = from.sx, to.sy = from.sy, to.sz = from.sz, to.rhw = from.rhw;
        to.color = from.color;
        to.tu = from.tu, to.tv = from.tv;
    }
    ctx.PrepareD3DTransformations();
    device->DrawPrimitive(0, kScreenFormat, rec, s.R, s.L->renderFaces.items, 3 * s.F, kStride);
    // Drawn by geometric index, without seam duplicates: all these vertices share one texel, so no
    // separate texture coordinates are needed.
    if (second)
        device->DrawPrimitive(0, kScreenFormat, rec + s.R, s.P, s.L2->geomFaces.items, 3 * s.L2->faceCount, kStride);
    // Undoes the mode's device settings for the next part. Translucency is left on.
    switch (mode) {
    case kModeShadow:
        device->SetTexture(remembered);
        ctx.SetZBuffer(false);
        device->SetShadowPass(kShadowEnd);
        break;
    case kModeReflection: device->SetCullMode(kCullClockwise); break;
    case kModeLightMap: device->SetTextureBlend(0); break;
    default: break;
    }
}

// ---- model passes ---------------------------------------------------------------------

void CPxl3DModel::PlaceForPass(CPxlDrawContext& ctx, const C3DMatrix* after) {
    // `after` is multiplied on the right and so acts on points already placed in the world, not on
    // model coordinates.
    const C3DMatrix& world = WorldMatrix();
    ctx.SetWorldTransformation(after ? world * *after : world);
}

bool CPxl3DModel::Draw(CPxlDrawContext& ctx) {
    if (forceInvisible) return true;
    PlaceForPass(ctx, nullptr);
    // Vertex buffers need a drawing context, so their creation waits for the first visible draw
    // and happens once.
    if (vertexBuffersPending) {
        for (int i = 0; i < items.count; ++i) items.items[i].AddVertexBuffer(&ctx);
        vertexBuffersPending = false;
    }
    for (int i = 0; i < items.count; ++i) items.items[i].Draw(ctx);
    return true;
}

void CPxl3DModel::DrawSelectedSubModel(CPxlDrawContext& ctx) {
    if (forceInvisible) return;
    PlaceForPass(ctx, nullptr);
    // A selection equal to items.count, meaning no part, draws nothing.
    if (selected >= 0 && selected < items.count) items.items[selected].Draw(ctx);
}

void CPxl3DModel::DrawNormal(CPxlDrawContext& ctx) {
    if (forceInvisible) return;
    PlaceForPass(ctx, nullptr);
    for (int i = 0; i < items.count; ++i) items.items[i].DrawEffect(ctx, kModePlain, 0);
}

// Does not set the world transformation, unlike the named passes; the caller must have done so.
void CPxl3DModel::DrawEffect(CPxlDrawContext& ctx, PXL3D_MODE mode, unsigned long value) {
    if (forceInvisible) return;
    for (int i = 0; i < items.count; ++i) items.items[i].DrawEffect(ctx, mode, value);
}

void CPxl3DModel::DrawShadow(CPxlDrawContext& ctx, float dx, float dy, unsigned long value) {
    if (forceInvisible) return;
    // Onto the ground along the light, with a thin height left.
    C3DMatrix flatten;
    flatten.SetScaling(1, 1, 0.001f);
    // Row 2 carries height into x and y: with dx = 0.5 a point at height 2 moves by 1 in x and
    // keeps a height of 0.002. The fading still uses the height in model space.
    flatten(2, 0) = dx;
    flatten(2, 1) = dy;
    PlaceForPass(ctx, &flatten);
    for (int i = 0; i < items.count; ++i) items.items[i].DrawEffect(ctx, kModeShadow, value);
}

void CPxl3DModel::DrawShadow(CPxlDrawContext& ctx, float dx, float dy, unsigned char* table) {
    DrawShadow(ctx, dx, dy, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(table)));
}

void CPxl3DModel::DrawShadowSolid(CPxlDrawContext& ctx, float dx, float dy, unsigned char shade) {
    if (forceInvisible) return;
    C3DMatrix flatten;
    // No height is left at all, so the model lands on world z = 0. The depth buffer is off in this
    // mode.
    flatten.SetScaling(1, 1, 0);
    flatten(2, 0) = dx;
    flatten(2, 1) = dy;
    PlaceForPass(ctx, &flatten);
    for (int i = 0; i < items.count; ++i) items.items[i].DrawEffect(ctx, kModeSolidShadow, shade);
}

void CPxl3DModel::DrawReflection(CPxlDrawContext& ctx) {
    if (forceInvisible) return;
    C3DMatrix mirror;
    // Mirrors about world z = 0: a point at height 3 appears at -3.
    mirror.SetScaling(1, 1, -1);
    PlaceForPass(ctx, &mirror);
    for (int i = 0; i < items.count; ++i) items.items[i].DrawEffect(ctx, kModeReflection, 0);
}

void CPxl3DModel::DrawLightMap(CPxlDrawContext& ctx) {
    if (forceInvisible) return;
    PlaceForPass(ctx, nullptr);
    for (int i = 0; i < items.count; ++i) items.items[i].DrawEffect(ctx, kModeLightMap, 0);
}

void CPxl3DModel::DrawShadowMap(CPxlDrawContext& ctx) {
    if (forceInvisible) return;
    PlaceForPass(ctx, nullptr);
    // Goes through Draw2, not DrawEffect, so parts with view result 3 or forced visible are drawn
    // as well.
    for (int i = 0; i < items.count; ++i) items.items[i].Draw2(ctx);
}

bool CPxl3DModel::Visible(CPxlDrawContext& ctx) {
    // Leaves the model's world transformation set in the context. The force flags are not
    // consulted, so the answer is about the view alone.
    PlaceForPass(ctx, nullptr);
    CRectangulo rect;
    for (int i = items.count - 1; i >= 0; --i)
        if (items.items[i].Visible(ctx, rect) != 0) return true;
    return false;
}
