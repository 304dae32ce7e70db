// The BSP map model's file: reading the "BspMapa" map with its materials,
// tree, leaves, glows and camera records into device vertex buffers, and
// taking it apart again.
#include <algorithm>
#include <cstring>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/ModelFileReader.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

namespace {

// Seven letters and the closing zero; all 8 bytes are compared.
constexpr char kMagic[8] = "BspMapa";
// Must match the layout of _D3DLVERTEX, through which FillBuffers writes.
constexpr uint32_t kBufferFormat = VF_XYZ | VF_RESERVED | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;  // 0x319
constexpr int kGlowTypeFirst = 6, kGlowTypeLast = 9;
// Leaves room for the closing zero in the 128-byte names.
constexpr int kMaxNameLength = 127;
// Smallest sizes on file, so that no count outgrows what is left.
constexpr int kRefPointBytes = 16, kCameraBytes = 28, kPlaneBytes = 20, kLeafBytes = 24 + 2 + 4;
// Flags, name length, triangle count and vertex count: what a group takes up with an empty name
// and no geometry.
constexpr int kGroupBytes = 4 + 4 + 4 + 4;

bool IsGlow(TiposPuntos type) { return type >= kGlowTypeFirst && type <= kGlowTypeLast; }

// x and y are read in statements of their own because the order in which call arguments are
// evaluated is not fixed, and the file position depends on it.
C3DPoint ReadPoint(CModelFileReader& in) {
    const float x = in.Float(), y = in.Float();
    return C3DPoint(x, y, in.Float());
}

C3DBox ReadBox(CModelFileReader& in) {
    const C3DPoint lo = ReadPoint(in);
    const C3DPoint hi = ReadPoint(in);
    C3DBox box;
    box.min = lo;
    box.max = hi;
    return box;
}

// Gives both sides of a name comparison the same case.
void UpperName(char (&out)[128], const char* text) {
    PxlCopyName(out, text, true);
}

} // namespace

// ---- materials ----------------------------------------------------------------------

void Bsp_Material::Release() {
    if (held) pxlTextureList.ReleaseTexture(name);
    held = false;
    texture = nullptr;
    if (vertexBuffer && device) device->DestroyVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
    drawList.RemoveAll();
    drawCount = 0;
}

Bsp_Material::Bsp_Material(const Bsp_Material& other) { CopyFrom(other); }

Bsp_Material& Bsp_Material::operator=(const Bsp_Material& other) {
    // Without this test, assigning a material to itself would destroy the buffer that is about to
    // be copied.
    if (this != &other) {
        Release();
        CopyFrom(other);
    }
    return *this;
}

// Expects a target that holds nothing: anything it held would be overwritten without being given
// back.
void Bsp_Material::CopyFrom(const Bsp_Material& other) {
    std::memcpy(name, other.name, sizeof name);
    transparent = other.transparent;
    vertexTotal = other.vertexTotal;
    fillCursor = other.fillCursor;
    device = other.device;
    texture = other.texture;
    // Takes a hold of the copy's own under the same name, while `texture` stays the source's
    // pointer, which may be one set by CambiarTextura. The name must already be copied.
    held = other.held && pxlTextureList.GetTexture(name, nullptr, kNoColorKey) != nullptr;
    // The copy's own buffer with the source's vertices.
    if (other.vertexBuffer && device) {
        const CVertexBufferLock source(device, other.vertexBuffer);
        TVertexBufferDesc desc;
        device->GetTVertexBufferDesc(&desc, other.vertexBuffer);
        // The new buffer must not be described by the source's data pointer; the vertices are
        // passed separately. When the source can't be locked, the copy gets a buffer without them.
        desc.data = nullptr;
        vertexBuffer = source.Data() ? device->CreateVertexBufferWithData(&desc, source.Data())
                                     : device->CreateVertexBuffer(&desc);
    }
    // Same capacity but nothing queued: the source's entries point to groups of the source's map.
    drawList.SetSize(other.drawList.count);
    drawCount = 0;
}

// ---- reading ------------------------------------------------------------------------

bool CPxl_BspModelo::Create(const char* fileName, bool optimise) {
    device = gDeviceActual;
    if (!fileName || !PxlExistsFile(fileName)) return false;
    CPxlFile file(fileName);
    char magic[8] = {};
    if (file.LengthAct() < int32_t(sizeof magic)) return false;
    file.Read(magic, sizeof magic);
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) return false;
    Destroy();
    device = gDeviceActual;
    try {
        Read(file, optimise);
    } catch (const CModelFileDamage&) {
        Destroy();
        return false;
    } catch (...) {
        Destroy();
        throw;
    }
    return true;
}

// Finds or adds the material and returns its index; groups keep the index because the array still
// grows while leaves are read. The same name once opaque and once transparent makes two materials.
// Names compare with case here, unlike in CambiarTextura.
int CPxl_BspModelo::MaterialOf(const char* name, bool transparent, const char* folder) {
    for (int i = 0; i < materials.count; ++i)
        if (materials.items[i].transparent == transparent && std::strcmp(materials.items[i].name, name) == 0)
            return i;
    Bsp_Material& m = *materials.AddNew();
    // Fits, because Read refuses names longer than 127.
    std::strcpy(m.name, name);
    m.transparent = transparent;
    // A nameless material gets no texture and is drawn in its vertex colours.
    if (name[0]) {
        const CStr<256> path = CStr<256>(folder) + name;
        // Transparent materials ask for colour key 0, the others for none.
        m.texture = pxlTextureList.GetTexture(name, path, transparent ? 0 : kNoColorKey);
        m.held = m.texture != nullptr;
    }
    return materials.count - 1;
}

void CPxl_BspModelo::LoadGlows() {
    int count = 0;
    for (int i = 0; i < refTypes.count; ++i) count += IsGlow(refTypes.items[i]);
    // Without translucency no glow is kept, and DibujarExtras then returns at once.
    if (count == 0 || !device || !device->CanTranslucency()) return;
    // All four objects are loaded even if the map uses a single glow type, so that
    // Bsp_Glow::object can index them directly.
    glowObjects.SetSize(4);
    glows.SetSize(count);
    glowTexture = pxlTextureList.GetTexture("glowalfa.gif", kGlowAlphaFile, kNoColorKey);
    CPxl3DTexture* colours = pxlTextureList.GetTexture("glow.gif", kGlowColourFile, kNoColorKey);
    if (glowTexture && colours) glowTexture->ConvertToAlpha(*colours, true);
    // The objects hold the glow texture from here on; the two holds above go
    // back, also when an object file is missing.
    const auto giveBack = [&] {
        if (glowTexture) pxlTextureList.ReleaseTexture("glowalfa.gif");
        if (colours) pxlTextureList.ReleaseTexture("glow.gif");
    };
    try {
        for (int i = 0; i < 4; ++i) {
            glowObjects.items[i].Create(kGlowObjectFiles[i], false);
            if (glowTexture) glowObjects.items[i].SetTexture(*glowTexture);
        }
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
    // Uses the same test as the count above, so g ends exactly at glows.count. A point of type 8
    // gets object 2.
    for (int i = 0, g = 0; i < refTypes.count; ++i)
        if (IsGlow(refTypes.items[i])) glows.items[g++] = {refPoints.items[i], refTypes.items[i] - kGlowTypeFirst};
}

// Reads strictly in file order; each field's position depends on those before it. Damage is
// reported by throwing, and Create then empties the half-built model.
void CPxl_BspModelo::Read(CPxlFile& file, bool optimise) {
    CModelFileReader in(file);
    const CStr<256> folder = file.FilePath();
    version = in.Long();
    const int32_t refCount = in.Count(in.Long(), kRefPointBytes);
    refPoints.SetSize(refCount);
    refTypes.SetSize(refCount);
    for (int i = 0; i < refCount; ++i) {
        refPoints.items[i] = ReadPoint(in);
        refTypes.items[i] = in.Long();
    }
    LoadGlows();
    // Below version 2 the flag isn't on file; the short circuit keeps it from being read, so the
    // tree header follows directly.
    if (version >= 2 && in.Long() != 0) {
        cameraData.SetSize(in.Count(in.Long(), kCameraBytes));
        // Records are copied raw, so CInfoCamara has to keep the 28-byte layout of the file.
        in.Bytes(cameraData.items, int64_t(cameraData.count) * kCameraBytes);
    }

    // Declarators are initialised left to right, so the four values come off the file in this
    // order.
    const int16_t k = in.Short(), nodeCount = in.Short(), fileLeaves = in.Short(), planeCount = in.Short();
    root = in.Short();
    // Only a power of two passes: 8 & 7 is 0, but 6 & 5 is 4. This comes before NumeroDeHijos,
    // whose results size every node below.
    if (k < 1 || (k & (k - 1)) != 0 || nodeCount < 0 || fileLeaves < 0 || planeCount < 0) throw CModelFileDamage{};
    NumeroDeHijos(k);
    planes.SetSize(in.Count(planeCount, kPlaneBytes));
    in.Bytes(planes.items, int64_t(planeCount) * kPlaneBytes);
    // Two bytes a plane index, two a child and 24 for the box: a node with 4 children takes 4 + 8
    // + 24 = 36 bytes.
    nodes.SetSize(in.Count(nodeCount, 2 * planesPerNode + 2 * childrenPerNode + 24));
    for (int n = 0; n < nodeCount; ++n) {
        Bsp_Nodo& node = nodes.items[n];
        node.planeIndex.SetSize(planesPerNode);
        for (int i = 0; i < planesPerNode; ++i) node.planeIndex.items[i] = in.Word();
        node.children.SetSize(childrenPerNode);
        for (int i = 0; i < childrenPerNode; ++i) node.children.items[i] = in.Short();
        node.box = ReadBox(in);
    }
    // One more than the file's count, because leaf 0 is not stored but may be named by a child.
    if (!TreeIsSound(fileLeaves + 1)) throw CModelFileDamage{};

    // The file's first leaf becomes leaf 1; leaf 0 stays default-built, without geometry.
    leaves.SetSize(in.Count(fileLeaves, kLeafBytes) + 1);
    // Scratch for one leaf at a time; its groups copy what they need before the next leaf
    // overwrites it.
    CLista<uint32_t> leafColours;
    CLista<C3DPoint> leafPositions;
    for (int l = 1; l < leaves.count; ++l) {
        Bsp_Estadio_Hoja& leaf = leaves.items[l];
        leaf.box = ReadBox(in);
        const int16_t v = in.Short();
        if (v < 0) throw CModelFileDamage{};
        // A leaf vertex takes 16 bytes, a 4-byte colour and a 12-byte position. All colours come
        // first, then all positions.
        leaf.vertexCount = in.Count(v, 16);
        leafColours.SetSize(v);
        leafPositions.SetSize(v);
        for (int i = 0; i < v; ++i) leafColours.items[i] = uint32_t(in.Long());
        for (int i = 0; i < v; ++i) leafPositions.items[i] = ReadPoint(in);
        leaf.groups.SetSize(in.Count(in.Long(), kGroupBytes));
        for (int g = 0; g < leaf.groups.count; ++g) {
            Bsp_GrupoCaras& group = leaf.groups.items[g];
            const bool transparent = (in.Long() & 1) != 0;
            const int32_t length = in.Long();
            if (length < 0 || length > kMaxNameLength) throw CModelFileDamage{};
            // Zero-filled, so the name is terminated whatever its length.
            char name[128] = {};
            in.Bytes(name, length);
            group.material = MaterialOf(name, transparent, folder);
            // Three 16-bit indices, 6 bytes a triangle.
            const int32_t triangles = in.Count(in.Long(), 6);
            group.triangles.SetSize(triangles * 3);
            for (int i = 0; i < group.triangles.count; ++i) group.triangles.items[i] = in.Word();
            // Ten bytes a group vertex: a 2-byte leaf vertex index and 8 bytes of texture
            // coordinates, stored as two separate runs.
            const int32_t m = in.Count(in.Long(), 10);
            // Can only be checked now that the vertex count is known. PuntoDentro and CheckCrash
            // index positions with these values unchecked.
            for (int i = 0; i < group.triangles.count; ++i)
                if (group.triangles.items[i] >= m) throw CModelFileDamage{};
            group.vertexCount = m;
            group.leafVertex.SetSize(m);
            for (int i = 0; i < m; ++i) {
                group.leafVertex.items[i] = in.Word();
                if (group.leafVertex.items[i] >= v) throw CModelFileDamage{};
            }
            group.uv.SetSize(m);
            group.colour.SetSize(m);
            group.position.SetSize(m);
            for (int i = 0; i < m; ++i) {
                group.uv.items[i].u = in.Float();
                group.uv.items[i].v = in.Float();
                group.position.items[i] = leafPositions.items[group.leafVertex.items[i]];
                // Alpha is forced to full; the file's top byte is dropped.
                group.colour.items[i] = leafColours.items[group.leafVertex.items[i]] | 0xFF000000u;
            }
            // FillBuffers sizes the material's buffer by this sum, so it must cover every group
            // first.
            materials.items[group.material].vertexTotal += m;
        }
    }
    created = true;
    FillBuffers(optimise);
}

// Packs the groups of each material one after another into its buffer. Without a device there are
// no buffers, and the groups keep their texture coordinates and colours; positions stay in either
// case for containment and collision.
void CPxl_BspModelo::FillBuffers(bool optimise) {
    if (!device) return;
    for (int i = 0; i < materials.count; ++i) {
        Bsp_Material& m = materials.items[i];
        TVertexBufferDesc desc;
        desc.usage = 1;
        desc.count = uint32_t(m.vertexTotal);
        desc.format = kBufferFormat;
        m.vertexBuffer = m.vertexTotal > 0 ? device->CreateVertexBuffer(&desc) : 0;
        m.device = device;
        m.fillCursor = 0;
    }
    for (int l = 1; l < leaves.count; ++l)
        for (int g = 0; g < leaves.items[l].groups.count; ++g) {
            Bsp_GrupoCaras& group = leaves.items[l].groups.items[g];
            Bsp_Material& m = materials.items[group.material];
            // Groups of 4 and 6 vertices in one material start at 0 and 4 and leave the cursor at
            // 10, the material's vertexTotal.
            group.baseVertex = m.fillCursor;
            {
                const CVertexBufferLock lock(device, m.vertexBuffer);
                auto* out = reinterpret_cast<_D3DLVERTEX*>(lock.Data());
                // A failed lock writes nothing, and the lock's count bounds the writes; the cursor
                // moves on regardless.
                for (int i = 0; out && i < group.vertexCount && group.baseVertex + i < lock.Count(); ++i) {
                    _D3DLVERTEX& o = out[group.baseVertex + i];
                    o.x = group.position.items[i].x;
                    o.y = group.position.items[i].y;
                    o.z = group.position.items[i].z;
                    o.color = group.colour.items[i];
                    o.specular = 0;
                    o.tu = group.uv.items[i].u;
                    o.tv = group.uv.items[i].v;
                }
            }
            // These now live in the buffer and are no longer needed here.
            group.uv.RemoveAll();
            group.colour.RemoveAll();
            m.fillCursor += group.vertexCount;
        }
    // Comes after the last group is written, as filling has to lock the buffers.
    if (optimise)
        for (int i = 0; i < materials.count; ++i)
            if (materials.items[i].vertexBuffer) device->OptimizeVertexBuffer(materials.items[i].vertexBuffer);
}

// ---- taking apart -------------------------------------------------------------------

void CPxl_BspModelo::Destroy() {
    materials.RemoveAll();
    cameraData.RemoveAll();
    refPoints.RemoveAll();
    refTypes.RemoveAll();
    leaves.RemoveAll();
    glowObjects.RemoveAll();
    glows.RemoveAll();
    glowTexture = nullptr;
    created = false;
    Bsp_Map::Destroy();
    NumeroDeHijos(2);
    root = 0;
    version = 0;
}

// ---- textures and queries -----------------------------------------------------------

void CPxl_BspModelo::CambiarTextura(const CStr<128>& name, CPxl3DTexture* texture) {
    char wanted[128], own[128];
    UpperName(wanted, name);
    for (int i = 0; i < materials.count; ++i) {
        UpperName(own, materials.items[i].name);
        if (std::strcmp(own, wanted) == 0) materials.items[i].texture = texture;
    }
}

// The first match decides; null can also mean a material that has no texture.
CPxl3DTexture* CPxl_BspModelo::ExisteTextura(const CStr<128>& name) const {
    char wanted[128], own[128];
    UpperName(wanted, name);
    for (int i = 0; i < materials.count; ++i) {
        UpperName(own, materials.items[i].name);
        if (std::strcmp(own, wanted) == 0) return materials.items[i].texture;
    }
    return nullptr;
}

void CPxl_BspModelo::AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count) {
    for (int i = 0; i < materials.count; ++i)
        if (materials.items[i].texture) materials.items[i].texture->AjustarEnPaleta(palette, first, count);
}

int CPxl_BspModelo::PtRef(TiposPuntos type, int n) const {
    // The count rises only on a matching type: with types 6, 8, 6, asking for the second 6 gives
    // index 2. n = 0 never matches and gives -1.
    for (int i = 0, seen = 0; i < refTypes.count; ++i)
        if (refTypes.items[i] == type && ++seen == n) return i;
    return -1;
}

int CPxl_BspModelo::NumeroPtRef(TiposPuntos type) const {
    return int(std::count(refTypes.items, refTypes.items + refTypes.count, type));
}

// Null for an index outside the map makes the tree walk pass over that leaf.
Bsp_Hoja* CPxl_BspModelo::DevuelveHoja(int leaf) {
    return leaf >= 0 && leaf < leaves.count ? &leaves.items[leaf] : nullptr;
}
