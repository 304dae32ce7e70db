// Pieces and levels of detail of a skinned mesh.
#include "pxlkit/engine3d/MeshLevel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Animacion.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Esqueleto.h"
#include "pxlkit/engine3d/PieceAnimation.h"
#include "pxlkit/gui/Device.h"

namespace {

// Bone matrix from a pose: the quaternion's matrix as the rotation rows,
// the position as the translation row.
void PoseMatrix(const SInfo& s, C3DMatrix& m) {
    // The quaternion fills the first nine elements, so the translation can be written after it
    // into elements 9 to 11.
    s.q.mat(m.m);
    m.m[9] = s.pos.x;
    m.m[10] = s.pos.y;
    m.m[11] = s.pos.z;
}

} // namespace

// ---- pieces ---------------------------------------------------------------------------

bool CPxl3DPieza::Create(CPxlFile& file, int levels, int) {
    // A negative level count is refused before the cast, which would turn it into a huge unsigned
    // number. A failed read may leave some fields filled, hence the Destroy below.
    if (levels >= 0 && ReadUndamaged(file, [&](CModelFileReader& in) { Read(in, uint32_t(levels)); })) return true;
    Destroy();
    return false;
}

// The record holds the bone number, the name, then one length-prefixed vertex list per level. The
// bone number is not checked here, because no skeleton is known yet; BoneFrame checks it on
// binding.
void CPxl3DPieza::Read(CModelFileReader& in, uint32_t levels) {
    Destroy();
    bone = uint32_t(in.Long());
    name = ReadMeshString(in, false);
    in.Count(int32_t(levels), 4);
    vertexLists.resize(levels);
    for (std::vector<uint32_t>& list : vertexLists) ReadMeshList(in, list, in.Long());
}

void CPxl3DPieza::Create(const CPxl3DPieza& source, int levels) {
    if (this == &source) return;
    Destroy();
    bone = source.bone;
    name = source.name;
    // Keeps the first levels only: from a source with 4 lists, asking for 2 copies lists 0 and 1,
    // asking for 9 copies all 4, and a negative count copies none.
    const size_t n = std::min(source.vertexLists.size(), size_t(std::max(levels, 0)));
    vertexLists.assign(source.vertexLists.begin(), source.vertexLists.begin() + ptrdiff_t(n));
}

void CPxl3DPieza::Destroy() {
    vertexLists.clear();
    name.clear();
    bone = kSinHueso;
}

// The inverted limits let the first point set both ends: after x = 2 both are 2, and a following x
// = 5 moves only the maximum. The arrays start as zeros, so a box grown without this reset would
// keep the origin inside it.
void CPxl3DPieza::ReiniciaBBox() {
    std::fill(boxMin, boxMin + 3, FLT_MAX);
    std::fill(boxMax, boxMax + 3, -FLT_MAX);
}

void CPxl3DPieza::AgrandaBBox(const C3DPoint& p) {
    const float v[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
        if (boxMin[a] > v[a]) boxMin[a] = v[a];
        if (!(boxMax[a] >= v[a])) boxMax[a] = v[a];
    }
}

C3DBox CPxl3DPieza::BBox() const {
    return C3DBox(std::min(boxMin[0], boxMax[0]), std::min(boxMin[1], boxMax[1]), std::min(boxMin[2], boxMax[2]),
                  std::max(boxMin[0], boxMax[0]), std::max(boxMin[1], boxMax[1]), std::max(boxMin[2], boxMax[2]));
}

// Returns an address, not a copy, which is how a piece follows the pose without being bound again;
// the track must outlive the binding. The unsigned comparison also turns away kSinHueso. Asking
// for the parent of a root bone gives null.
const SInfo* CPxl3DPieza::BoneFrame(CEsqueleto* skeleton, bool parent) const {
    if (!skeleton || bone >= uint32_t(skeleton->GetNumNodos())) return nullptr;
    const CNodo* node = skeleton->GetHueso(int(bone));
    if (node && parent) node = node->GetPadre();
    if (!node || !node->GetLfr()) return nullptr;
    return &node->GetLfr()->GetFrame(0);
}

void CPxl3DPiezaRigida::DaMatriz(C3DMatrix& m) const {
    if (frame) PoseMatrix(*frame, m);
    else m.SetIdentity();
}

// Keeps the rule that parentFrame is set whenever frame is, since DaMatriz tests frame alone
// before reading both.
void CPxl3DPiezaElastica::Esqueleto(CEsqueleto* skeleton) {
    frame = BoneFrame(skeleton, false);
    parentFrame = frame ? BoneFrame(skeleton, true) : nullptr;
    if (!parentFrame) parentFrame = frame;
}

void CPxl3DPiezaElastica::DaMatriz(C3DMatrix& m) const {
    if (!frame) {
        m.SetIdentity();
        return;
    }
    PoseMatrix(*frame, m);
    float other[9];
    parentFrame->q.mat(other);
    // Only the nine rotation elements are averaged; the translation stays that of the bone. The
    // mean is taken element by element, so it is not a pure rotation when the two differ: at 90
    // degrees apart, a row (1, 0) and a row (0, 1) give (0.5, 0.5), about 0.71 long. A root bone
    // averages with itself and keeps its rotation.
    for (int k = 0; k < 9; ++k) m.m[k] = (m.m[k] + other[k]) * 0.5f;
}

// ---- levels -----------------------------------------------------------------------------

CPxl3DNivelDetalle::FileData::~FileData() {
    // Runs when the last level sharing the data lets go of it, so the device recorded here has to
    // outlive all those levels.
    if (device && vertexBuffer) device->DestroyVertexBuffer(vertexBuffer);
}

CPxl3DNivelDetalle::CPxl3DNivelDetalle(const CPxl3DNivelDetalle& other) { *this = other; }

CPxl3DNivelDetalle& CPxl3DNivelDetalle::operator=(const CPxl3DNivelDetalle& other) {
    if (this == &other) return *this;
    // Has to come before the members are overwritten: the old shadow buffer is released through
    // the old device.
    Destroy();
    data = other.data;
    device = other.device;
    tableSize = other.tableSize;
    submodels = other.submodels;
    rigid = other.rigid;
    elastic = other.elastic;
    rigidCount = other.rigidCount;
    elasticCount = other.elasticCount;
    if (other.shadowBuffer) {
        shadowBuffer = CopyVertexBuffer(device, other.shadowBuffer, sizeof(VerticeSombra));
        // The cached transparency goes with the copied buffer; ModificaMallaSombra compares
        // against it to decide whether the colours need writing.
        shadowTransparency = other.shadowTransparency;
    }
    return *this;
}

// The shadow buffer is released while device is still set. Putting shadowTransparency back to
// kSinTransparencia, which lies outside 0 to 1, makes the next ModificaMallaSombra write the
// colours of a new buffer.
void CPxl3DNivelDetalle::Destroy() {
    submodels.clear();
    data.reset();
    if (device && shadowBuffer) device->DestroyVertexBuffer(shadowBuffer);
    shadowBuffer = 0;
    shadowTransparency = kSinTransparencia;
    device = nullptr;
    tableSize = 0;
    rigid = nullptr;
    elastic = nullptr;
    rigidCount = elasticCount = 0;
}

// Creates the buffer without filling it; ModificaMallaSombra writes the contents. An earlier
// handle would be overwritten unreleased, so callers run Destroy first, and data must already be
// set.
void CPxl3DNivelDetalle::MakeShadowBuffer(CDevice* on) {
    if (!on || !data || data->shadowVertices.empty()) return;
    TVertexBufferDesc desc;
    desc.usage = 1;
    desc.count = uint32_t(data->shadowVertices.size());
    desc.format = kVerticeSombraFormat;
    shadowBuffer = on->CreateVertexBuffer(&desc);
}

bool CPxl3DNivelDetalle::Create(CPxlFile& file, uint32_t table, uint32_t submodelCount, bool drawable,
                                uint32_t pieceCount) {
    if (ReadUndamaged(file, [&](CModelFileReader& in) { Read(in, table, submodelCount, drawable, pieceCount); }))
        return true;
    Destroy();
    return false;
}

void CPxl3DNivelDetalle::Read(CModelFileReader& in, uint32_t table, uint32_t submodelCount, bool drawable,
                              uint32_t pieceCount) {
    // The file's contents are gathered in a local FileData and checked before the level takes
    // them, because later code indexes by piece number without checking. The submodels are built
    // after that point, so an exception there leaves a half-built level, which Create clears with
    // Destroy.
    Destroy();
    auto d = std::make_shared<FileData>();
    ReadMeshSectionHead(in);
    ReadMeshList(in, d->shadowVertices, in.Long());
    ReadMeshList(in, d->shadowGroups, in.Long());
    if (!RunsCover(d->shadowGroups, uint32_t(d->shadowVertices.size()), pieceCount)) throw CModelFileDamage{};
    ReadMeshList(in, d->shadowIndices, in.Long());
    for (uint16_t i : d->shadowIndices)
        if (i >= d->shadowVertices.size()) throw CModelFileDamage{};
    ReadMeshList(in, d->vertices, in.Long());
    ReadMeshList(in, d->runs, in.Long());
    if (!RunsCover(d->runs, uint32_t(d->vertices.size()), pieceCount)) throw CModelFileDamage{};
    in.Count(int32_t(submodelCount), 4);
    d->indexLists.resize(submodelCount);
    for (std::vector<uint16_t>& list : d->indexLists) ReadMeshList(in, list, in.Long());
    ReadMeshList(in, d->table, int32_t(table));

    device = gDeviceActual;
    // Recorded before the buffer is created, so that ~FileData can release the buffer even if a
    // later step throws. With no current device the level keeps its geometry and has no buffers.
    d->device = device;
    if (device && !d->vertices.empty()) {
        TVertexBufferDesc desc;
        desc.usage = 1;
        desc.count = uint32_t(d->vertices.size());
        desc.format = kVerticeConNormalFormat;
        d->vertexBuffer = device->CreateVertexBuffer(&desc);
        const CVertexBufferLock lock(device, d->vertexBuffer);
        if (lock.Data())
            std::memcpy(lock.Data(), d->vertices.data(),
                        std::min(d->vertices.size(), size_t(lock.Count())) * sizeof(VerticeConNormal));
    }
    // Must precede MakeShadowBuffer, which takes the vertex count from data.
    data = d;
    tableSize = table;
    if (drawable) MakeShadowBuffer(device);
    submodels.resize(submodelCount);
    for (uint32_t i = 0; i < submodelCount; ++i) {
        const std::vector<uint16_t>& list = d->indexLists[i];
        if (!submodels[i].ConstruyeGeometria(d->vertices.data(), uint32_t(d->vertices.size()), list.data(),
                                             uint32_t(list.size()), d->runs.data(), uint32_t(d->runs.size())))
            throw CModelFileDamage{};
    }
}

// Shares the file data, including the vertex buffer on the device that read it; only the shadow
// buffer and the submodels are made for the given device. Unlike assignment, this leaves the
// pieces unset, so PonPiezas has to follow before NumeroPiezas counts any.
void CPxl3DNivelDetalle::Create(const CPxl3DNivelDetalle& source, CDevice* on) {
    if (this == &source) return;
    Destroy();
    data = source.data;
    device = on;
    tableSize = source.tableSize;
    MakeShadowBuffer(on);
    submodels.resize(source.submodels.size());
    for (size_t i = 0; i < submodels.size(); ++i) submodels[i].Create(source.submodels[i], on);
}

// The arrays are borrowed: the caller keeps them alive for as long as the level points to them.
void CPxl3DNivelDetalle::PonPiezas(CPxl3DPiezaRigida* r, CPxl3DPiezaElastica* e, uint32_t rc, uint32_t ec) {
    rigid = r;
    elastic = e;
    rigidCount = rc;
    elasticCount = ec;
}

void CPxl3DNivelDetalle::CalculaBBoxPiezas(CPxl3DPiezaRigida* r, CPxl3DPiezaElastica* e, uint32_t rc,
                                           uint32_t ec) const {
    // Maps a mesh-wide piece number to its array: with 3 rigid and 2 elastic pieces, 1 is r[1], 4
    // is e[1] and 5 gives null. The counts come from the caller, so the loop below skips groups
    // whose piece is null.
    const auto piece = [&](uint32_t n) -> CPxl3DPieza* {
        if (n < rc) return &r[n];
        return n - rc < ec ? &e[n - rc] : nullptr;
    };
    for (uint32_t n = 0; n < rc + ec; ++n) piece(n)->ReiniciaBBox();
    if (!data) return;
    for (const EspecTransformacion& g : data->shadowGroups) {
        CPxl3DPieza* p = piece(g.pieza);
        for (uint32_t k = g.primero; p && k < g.primero + g.cuenta && k < data->shadowVertices.size(); ++k) {
            const VerticeSombra& v = data->shadowVertices[k];
            p->AgrandaBBox(C3DPoint(v.x, v.y, v.z));
        }
    }
}

void CPxl3DNivelDetalle::ModificaMalla(CDevice*, const C3DMatrix* pieceMatrices, bool lighting) {
    for (CPxl3DSubmodelo& s : submodels) s.ModificaSubmodelo(pieceMatrices, lighting);
}

void CPxl3DNivelDetalle::ModificaMallaSombra(CDevice*, float transparency, const C3DMatrix* pieceMatrices,
                                             const C3DMatrix& shadow) {
    if (!data) return;
    // Locks through the level's own device, which made the buffer, and not through the one passed
    // in.
    const CVertexBufferLock lock(device, shadowBuffer);
    if (!lock.Data()) return;
    auto* out = reinterpret_cast<VerticeSombra*>(lock.Data());
    const size_t count = std::min(data->shadowVertices.size(), size_t(lock.Count()));
    const float t = std::clamp(transparency, 0.0f, 1.0f);
    if (t != shadowTransparency) {
        shadowTransparency = t;
        // Black with the opacity in the top byte: transparency 0 gives 0xFF000000, 0.25 gives 191
        // (0xBF) and 1 gives 0. The comparison above uses the clamped value, so 1.5 after 1
        // rewrites nothing.
        const uint32_t colour = uint32_t(std::trunc((1.0f - t) * 255.0f)) << 24;
        for (size_t k = 0; k < count; ++k) out[k].diffuse = colour, out[k].specular = 0;
    }
    // Rebuilds the shadow matrix without its translation. Row 2 shifts a point by its height: with
    // (2,0) at 0.5, a point at z = 4 moves 2 along x.
    C3DMatrix s;
    s.SetScaling(shadow(0, 0), shadow(1, 1), shadow(2, 2));
    s(2, 0) = shadow(2, 0);
    s(2, 1) = shadow(2, 1);
    // Runs on from group to group without looking at g.primero, so the groups must lie end to end
    // from vertex 0.
    size_t k = 0;
    for (const EspecTransformacion& g : data->shadowGroups) {
        // The piece's matrix comes first, placing the vertex in its pose; the shadow matrix then
        // acts on the posed point.
        const C3DMatrix c = pieceMatrices[g.pieza] * s;
        for (uint32_t n = 0; n < g.cuenta && k < count; ++n, ++k) {
            const VerticeSombra& v = data->shadowVertices[k];
            const C3DPoint p = c.Transform(C3DPoint(v.x, v.y, v.z));
            out[k].x = p.x, out[k].y = p.y, out[k].z = p.z;
        }
    }
}

void CPxl3DNivelDetalle::DibujaSubmodelo(CDevice* on, uint32_t i, const C3DMatrix* pieceMatrices, bool lighting) {
    if (i >= submodels.size()) return;
    CPxl3DSubmodelo& s = submodels[i];
    // A replacement is brought up to date with the matrices right before it is drawn. The
    // submodel's own geometry is drawn without them, so ModificaMalla has to run beforehand.
    if (CPxl3DAnimacionPieza* piece = s.Sustituto()) {
        piece->Modifica(pieceMatrices, NumeroPiezas(), lighting);
        piece->Dibuja(on);
    } else {
        s.DibujaGeometria(on);
    }
}

void CPxl3DNivelDetalle::DibujaSombra(CDevice* on) const {
    // The positions are those last written by ModificaMallaSombra, so that call has to come first
    // for the current pose.
    if (!on || !shadowBuffer || !data || data->shadowIndices.empty()) return;
    on->DrawIndexedPrimitive(0, shadowBuffer, data->shadowIndices.data(), int(data->shadowIndices.size()), -1, -1,
                             0);
}

// The index is a submodel number, not a piece number; one out of range is ignored.
void CPxl3DNivelDetalle::SustituyePieza(uint32_t i, CPxl3DAnimacionPieza* piece) {
    if (i < submodels.size()) submodels[i].Sustituye(piece);
}
