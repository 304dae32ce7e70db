// Submodels of a skinned mesh, and what the readers of the mesh files share.
#include "pxlkit/engine3d/MeshSubmodel.h"

#include <algorithm>
#include <cstring>

#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/ModelFileReader.h"
#include "pxlkit/gui/Device.h"

namespace {

// Applied once, when ConstruyeGeometria stores the base normals, so a normal of length 1 is kept
// with length 100. ModificaSubmodelo works from those; the buffer as first filled still has the
// unscaled ones.
constexpr float kNormalScale = 100.0f;

} // namespace

std::string ReadMeshString(CModelFileReader& in, bool emptyMeansNone) {
    const int32_t length = in.Count(in.Long(), 1);
    if (length == 0) {
        if (emptyMeansNone) return {};
        throw CModelFileDamage{};
    }
    std::string text(size_t(length), '\0');
    in.Bytes(text.data(), length);
    // The counted length must include a zero as its last byte. The resize below then cuts at the
    // first zero, so the 5 bytes 'a', 'b', 0, 'c', 0 give "ab".
    if (text.back() != '\0') throw CModelFileDamage{};
    text.resize(std::strlen(text.c_str()));
    return text;
}

void ReadMeshSectionHead(CModelFileReader& in) {
    in.Skip(8);
    if (uint32_t(in.Long()) != kMeshFileVersion) throw CModelFileDamage{};
}

bool RunsCover(const std::vector<EspecTransformacion>& runs, uint32_t vertexCount, uint32_t pieceCount) {
    // The sum is 64 bits wide so that large counts cannot wrap round to a matching total. Runs of
    // 3 and 2 vertices must start at 0 and 3 and cover exactly 5; a run of no vertices passes if
    // it starts where the last one ended.
    uint64_t next = 0;
    for (const EspecTransformacion& r : runs) {
        if (r.primero != next || r.pieza >= pieceCount) return false;
        next += r.cuenta;
    }
    return next == vertexCount;
}

CPxl3DSubmodelo::CPxl3DSubmodelo(const CPxl3DSubmodelo& other) { Create(other, other.device); }

CPxl3DSubmodelo& CPxl3DSubmodelo::operator=(const CPxl3DSubmodelo& other) {
    if (this != &other) Create(other, other.device);
    return *this;
}

bool CPxl3DSubmodelo::Create(CPxlFile& file) {
    // Read may throw after the name is already stored, so the failure path clears the half-read
    // submodel. Only CModelFileDamage is turned into false; other exceptions pass through.
    if (ReadUndamaged(file, [this](CModelFileReader& in) { Read(in); })) return true;
    Destroy();
    return false;
}

void CPxl3DSubmodelo::Read(CModelFileReader& in) {
    Destroy();
    ReadMeshSectionHead(in);
    name = ReadMeshString(in, false);
    textureName = ReadMeshString(in, false);
}

void CPxl3DSubmodelo::Create(const CPxl3DSubmodelo& source, CDevice* on) {
    // Destroy would empty the source before it was copied if both were the same object.
    if (this == &source) return;
    Destroy();
    name = source.name;
    textureName = source.textureName;
    basePositions = source.basePositions;
    baseNormals = source.baseNormals;
    indices = source.indices;
    runs = source.runs;
    // Only the pointer is copied: both submodels then name the same replacement piece, and Destroy
    // drops it without deleting it.
    replacement = source.replacement;
    device = on;
    vertexBuffer = CopyVertexBuffer(on, source.vertexBuffer, sizeof(VerticeConNormal));
}

void CPxl3DSubmodelo::Destroy() {
    name.clear();
    textureName.clear();
    basePositions.clear();
    baseNormals.clear();
    indices.clear();
    runs.clear();
    // The buffer goes back through the device it was made on, so this has to come before the
    // device is forgotten. Zeroing the handle keeps a second call from releasing it again.
    if (device && vertexBuffer) device->DestroyVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
    replacement = nullptr;
    device = nullptr;
}

bool CPxl3DSubmodelo::ConstruyeGeometria(const VerticeConNormal* vertices, uint32_t vertexCount,
                                         const uint16_t* list, uint32_t indexCount,
                                         const EspecTransformacion* levelRuns, uint32_t runCount) {
    // Destroy clears the names too, but they come from the file and not from the geometry, so they
    // are carried across it. They also survive a false return.
    const std::string keepName = name, keepTexture = textureName;
    Destroy();
    name = keepName;
    textureName = keepTexture;

    constexpr uint32_t kUnused = 0xFFFFFFFF;
    // Holds the new number of each old vertex. Used ones are first marked 0 and numbered in the
    // later pass, which keeps the old order whatever the order of the triangles. With 5 vertices
    // and the list 4, 1, 4, vertex 1 becomes 0, vertex 4 becomes 1 and the list becomes 1, 0, 1.
    std::vector<uint32_t> place(vertexCount, kUnused);
    for (uint32_t i = 0; i < indexCount; ++i) {
        if (list[i] >= vertexCount) return false;
        place[list[i]] = 0;
    }
    // Summed in 64 bits and checked here, so the walk over the runs further down stays inside
    // `place` and its 32-bit `next` cannot overflow.
    uint64_t covered = 0;
    for (uint32_t r = 0; r < runCount; ++r) covered += levelRuns[r].cuenta;
    if (covered > vertexCount) return false;

    std::vector<const VerticeConNormal*> kept;
    for (uint32_t v = 0; v < vertexCount; ++v)
        if (place[v] != kUnused) {
            place[v] = uint32_t(kept.size());
            kept.push_back(&vertices[v]);
        }
    for (const VerticeConNormal* v : kept) {
        basePositions.emplace_back(v->x, v->y, v->z);
        baseNormals.push_back(C3DPoint(v->nx, v->ny, v->nz) * kNormalScale);
    }
    device = gDeviceActual;
    // Without a current device the base arrays, indices and runs are still built; only the buffer
    // is left out.
    if (device && !kept.empty()) {
        TVertexBufferDesc desc;
        desc.usage = 1;
        desc.count = uint32_t(kept.size());
        desc.format = kVerticeConNormalFormat;
        vertexBuffer = device->CreateVertexBuffer(&desc);
        const CVertexBufferLock lock(device, vertexBuffer);
        if (lock.Data())
            for (size_t k = 0; k < std::min(kept.size(), size_t(lock.Count())); ++k)
                std::memcpy(lock.Data() + k * sizeof(VerticeConNormal), kept[k], sizeof(VerticeConNormal));
    }
    indices.resize(indexCount);
    // The narrowing loses nothing: 16-bit indices can name at most 65536 different vertices, so
    // new numbers end at 65535.
    for (uint32_t i = 0; i < indexCount; ++i) indices[i] = uint16_t(place[list[i]]);

    // Runs are taken as consecutive from vertex 0 and their `primero` is not read. In the example
    // above, runs of 2 and 3 vertices keep one vertex each and become starts 0 and 1. A run that
    // keeps none is dropped.
    uint32_t next = 0, keptBefore = 0;
    for (uint32_t r = 0; r < runCount; ++r) {
        uint32_t used = 0;
        for (uint32_t v = next; v < next + levelRuns[r].cuenta; ++v) used += place[v] != kUnused;
        next += levelRuns[r].cuenta;
        if (used == 0) continue;
        runs.push_back({levelRuns[r].pieza, keptBefore, used});
        keptBefore += used;
    }
    return true;
}

void CPxl3DSubmodelo::ModificaSubmodelo(const C3DMatrix* pieceMatrices, bool lighting) {
    if (replacement) return;
    const CVertexBufferLock lock(device, vertexBuffer);
    if (!lock.Data()) return;
    auto* out = reinterpret_cast<VerticeConNormal*>(lock.Data());
    const size_t count = std::min(basePositions.size(), size_t(lock.Count()));
    // `k` runs on across the runs, which works because they list the kept vertices in order
    // without gaps. The count is limited to the smaller of the base array and the locked buffer.
    size_t k = 0;
    for (const EspecTransformacion& r : runs) {
        const C3DMatrix& m = pieceMatrices[r.pieza];
        for (uint32_t n = 0; n < r.cuenta && k < count; ++n, ++k) {
            const C3DPoint p = m.Transform(basePositions[k]);
            out[k].x = p.x, out[k].y = p.y, out[k].z = p.z;
            if (!lighting) continue;
            const C3DPoint& b = baseNormals[k];
            // Only the 3x3 part of the matrix is used, since a normal must turn with the piece but
            // not move with it. The result is not brought back to a fixed length, so scaling in
            // the matrix shows in it.
            out[k].nx = b.x * m(0, 0) + b.y * m(1, 0) + b.z * m(2, 0);
            out[k].ny = b.x * m(0, 1) + b.y * m(1, 1) + b.z * m(2, 1);
            out[k].nz = b.x * m(0, 2) + b.y * m(1, 2) + b.z * m(2, 2);
        }
    }
}

void CPxl3DSubmodelo::DibujaGeometria(CDevice* on) const {
    if (!on || !vertexBuffer || indices.empty()) return;
    on->DrawIndexedPrimitive(0, vertexBuffer, indices.data(), int(indices.size()), -1, -1, 0);
}
