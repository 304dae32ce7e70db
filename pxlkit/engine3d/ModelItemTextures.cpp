// A model part's textures, its extra texture-coordinate sets and the device
// vertex buffer of its most detailed level.
#include <algorithm>
#include <cstring>

#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/ModelItem.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {


// Set n of a level, derived from its set 0 (zeros where set 0 is short).
void AddDerivedSet(CPxl3DModelItemDetailInfo& level, float su, float sv, float scaleU, float scaleV) {
    // The new set is built in a list of its own, so base stays valid while it is read; texMaps
    // grows only at the closing Add.
    CLista<TTexCoord> made(level.renderCount);
    const CLista<TTexCoord>* base = level.texMaps.count ? &level.texMaps.items[0] : nullptr;
    for (int i = made.count - 1; i >= 0; --i) {
        if (!base || i >= base->count) continue;
        // su and sv count 256ths of a texture and are added before scaling: u = 0.5, su = 64 and
        // scaleU = 2 give 2 * (0.5 + 0.25) = 1.5.
        made.items[i].u = scaleU * (base->items[i].u + su / 256.0f);
        made.items[i].v = scaleV * (base->items[i].v + sv / 256.0f);
    }
    level.texMaps.Add(made);
}

} // namespace

// Records the name only when the list returned a texture, so each entry of holds_ stands for one
// hold to release; a name held twice is listed twice.
CPxl3DTexture* CPxl3DModelItem::Hold(const char* textureFile, const char* file, uint32_t colorKey) {
    CPxl3DTexture* got = pxlTextureList.GetTexture(textureFile, file, colorKey);
    if (got) PxlCopyName(holds_.AddNew()->text, textureFile, false);
    return got;
}

// Releases by name through holds_, not through the texture pointers. When holds_ is already empty
// it just resets the fields, which both working SetTexture overloads rely on.
void CPxl3DModelItem::FreeTxtr() {
    for (int i = 0; i < holds_.count; ++i) pxlTextureList.ReleaseTexture(holds_.items[i].text);
    holds_.RemoveAll();
    textureName[0] = 0;
    textureName2[0] = 0;
    texture = texture2 = nullptr;
    textureNames.RemoveAll();
    textures.RemoveAll();
}

// The new holds are taken before the old ones go back, so that a texture
// only this item held survives being set again.
void CPxl3DModelItem::SetTexture(const char* textureFile, const char* path) {
    CLista<TPxlName128> old = holds_;
    holds_.RemoveAll();
    FreeTxtr();
    texture = Hold(textureFile, path, kNoColorKey);
    // After a failed load texture is null and textureName stays empty, yet the old holds are still
    // released below.
    if (texture) PxlCopyName(textureName, textureFile, false);
    for (int i = 0; i < old.count; ++i) pxlTextureList.ReleaseTexture(old.items[i].text);
}

void CPxl3DModelItem::SetTexture(CPxl3DTexture* t) { SetTexture(t, nullptr); }

void CPxl3DModelItem::SetTexture(CPxl3DTexture* t, CPxl3DTexture* t2) {
    CLista<TPxlName128> old = holds_;
    holds_.RemoveAll();
    FreeTxtr();
    if (t) {
        texture = t;
        PxlCopyName(textureName, t->Name(), false);
        // The caller's pointer is the one kept; this call serves only to take a hold under its
        // name.
        Hold(textureName, nullptr, kNoColorKey);
    }
    if (t2) {
        texture2 = t2;
        PxlCopyName(textureName2, t2->Name(), false);
        Hold(textureName2, nullptr, kNoColorKey);
    }
    for (int i = 0; i < old.count; ++i) pxlTextureList.ReleaseTexture(old.items[i].text);
}

void CPxl3DModelItem::AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count) {
    if (texture) texture->AjustarEnPaleta(palette, first, count);
}

int CPxl3DModelItem::AddTextureMap(float su, float sv, CPunto a, CPunto b) {
    // Without levels there is no set to number. Otherwise the result is the new set's index in
    // level 0, which is its set count before the loop.
    if (details.count == 0) return -1;
    const int n = details.items[0].texMaps.count;
    const float scaleU = float(a.x) / float(b.x), scaleV = float(a.y) / float(b.y);
    for (int d = details.count - 1; d >= 0; --d) {
        AddDerivedSet(details.items[d], su, sv, scaleU, scaleV);
        // details2 may have fewer levels than details; the levels past its end are skipped.
        if (d < details2.count) AddDerivedSet(details2.items[d], su, sv, scaleU, scaleV);
    }
    return n;
}

int CPxl3DModelItem::AddTextureMap(float su, float sv, float c, float d) {
    // Turned into 16.16 fixed point, with one ratio for both axes: c = 1.5 and d = 2 become 98304
    // and 131072, which divide to 0.75.
    const int32_t cf = PxlTrunc(double(c) * 65536.0), df = PxlTrunc(double(d) * 65536.0);
    return AddTextureMap(su, sv, CPunto(cf, cf), CPunto(df, df));
}

void CPxl3DModelItem::AddVertexBuffer(CPxlDrawContext*) {
    CDevice* device = gDeviceActual;
    // These checks come before the old buffer is destroyed, so a call that cannot build a new one
    // leaves it in use.
    if (!device || details.count == 0 || !HasFrame(0, 0)) return;
    DestroyVertexBuffer();
    const CPxl3DModelItemDetailInfo& level = details.items[0];
    TVertexBufferDesc desc;
    desc.usage = 2;
    desc.count = static_cast<uint32_t>(level.renderCount);
    desc.format = kLitVertexFormat;
    vertexBuffer = device->CreateVertexBuffer(&desc);
    if (!vertexBuffer) return;
    // Kept so that later locks go to the device that made the buffer, even if gDeviceActual has
    // changed since.
    bufferDevice_ = device;
    // Packed frames are decoded rather than read as floats they do not have.
    const CPxl3DFrame& fr = states.items[0].frames.items[0];
    // Positions gets a bare pointer and no length, so the list has room for the level's geometric
    // vertices or the frame's own, whichever are more.
    CLista<C3DPoint> at(std::max(level.geomCount, fr.Compressed() ? fr.packed.count : fr.vertices.count));
    states.items[0].Positions(0, at.items);
    const CLista<TTexCoord>* uv = level.texMaps.count ? &level.texMaps.items[0] : nullptr;
    const CVertexBufferLock lock(device, vertexBuffer);
    if (!lock.Data()) return;
    auto* out = reinterpret_cast<_D3DLVERTEX*>(lock.Data());
    for (int r = 0; r < std::min(level.renderCount, lock.Count()); ++r) {
        // Render vertices past the geometric ones are seams: their source's place and colour, alpha 0.
        const bool seam = r >= level.geomCount;
        // With geomCount 100, render vertex 103 takes its source from dupMap entry 3; a seam past
        // the end of dupMap falls back to vertex 0.
        const int source = seam ? (r - level.geomCount < level.dupMap.count ? level.dupMap.items[r - level.geomCount] : 0)
                                : r;
        const C3DPoint p = source < at.count ? at.items[source] : C3DPoint();
        out[r].x = p.x;
        out[r].y = p.y;
        out[r].z = p.z;
        uint32_t colour = kVertexWhite;
        // The seam mask drops the top byte: 0xFF336699 becomes 0x00336699. A vertex without a
        // frame colour keeps kVertexWhite, seam or not.
        if (hasColors && source < fr.colors.count) colour = fr.colors.items[source] & (seam ? 0x00FFFFFFu : kVertexWhite);
        out[r].color = colour;
        out[r].specular = kNoSpecular;
        out[r].tu = uv && r < uv->count ? uv->items[r].u : 0.0f;
        out[r].tv = uv && r < uv->count ? uv->items[r].v : 0.0f;
    }
}

void CPxl3DModelItem::SetTextureMapVertexBuffer(int m) {
    if (!vertexBuffer || details.count == 0) return;
    const CPxl3DModelItemDetailInfo& level = details.items[0];
    // With a single set there is nothing to switch between; once there are more, m = 0 brings back
    // the base coordinates.
    if (level.texMaps.count <= 1 || m < 0 || m >= level.texMaps.count) return;
    const CLista<TTexCoord>& set = level.texMaps.items[m];
    const CVertexBufferLock lock(bufferDevice_, vertexBuffer);
    if (!lock.Data()) return;
    auto* out = reinterpret_cast<_D3DLVERTEX*>(lock.Data());
    for (int r = 0; r < std::min({level.renderCount, lock.Count(), set.count}); ++r) {
        // Only the coordinates change; place and colours stay as AddVertexBuffer wrote them.
        out[r].tu = set.items[r].u;
        out[r].tv = set.items[r].v;
    }
}

// Stores the set in each level of details but leaves the buffer alone; SetTextureMapVertexBuffer
// is what copies a set into it.
void CPxl3DModelItem::AddTextureMapVertexBuffer(const char* textureFile, float su, float sv, CPunto a, CPunto b) {
    if (!vertexBuffer || std::strcmp(textureFile, textureName) != 0 || details.count == 0) return;
    const float scaleU = float(a.x) / float(b.x), scaleV = float(a.y) / float(b.y);
    for (int d = details.count - 1; d >= 0; --d) AddDerivedSet(details.items[d], su, sv, scaleU, scaleV);
}

void CPxl3DModelItem::AddTextureVertexBuffer(const char* textureFile, const char* textureFile2) {
    if (!vertexBuffer || states.count == 0 || std::strcmp(textureFile, textureName) != 0 || !textureFile2[0]) return;
    const uint32_t key = transparentTexture ? 0 : kNoColorKey;
    // The first call puts the current texture at index 0, so that SetTextureVertexBuffer can
    // return to it. It takes one more hold, which FreeTxtr gives back.
    if (textureNames.count == 0) {
        PxlCopyName(textureNames.AddNew()->text, textureFile, false);
        textures.Add(Hold(textureFile, textureFile, key));
    }
    PxlCopyName(textureNames.AddNew()->text, textureFile2, false);
    // A texture that fails to load is added as null, which keeps textures and textureNames in
    // step.
    textures.Add(Hold(textureFile2, textureFile2, key));
}

void CPxl3DModelItem::SetTextureVertexBuffer(int i) {
    if (!vertexBuffer || textureNames.count == 0 || i < 0) return;
    // The index wraps: with 3 textures, i = 4 selects entry 1. No hold changes hands, because
    // holds_ covers the whole list, but later calls that compare names must now give this one.
    std::memcpy(textureName, textureNames.items[i % textureNames.count].text, sizeof textureName);
    texture = textures.items[i % textures.count];
}
