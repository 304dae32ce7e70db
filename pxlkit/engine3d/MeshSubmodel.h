#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/engine3d/ModelFileReader.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;
class CPxl3DAnimacionPieza;
class CPxlFile;

// The records of the skinned-mesh files, stored as they are on disk.
//
// A vertex with its normal and texture pair: the device's vertex format 261.
struct VerticeConNormal {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
static_assert(sizeof(VerticeConNormal) == 32);

// A run of consecutive vertices moved by one piece. Runs list a vertex array
// in order: the first starts at vertex 0, each next one where the last ended.
struct EspecTransformacion {
    uint32_t pieza;
    uint32_t primero;
    uint32_t cuenta;
};
static_assert(sizeof(EspecTransformacion) == 12);

constexpr uint32_t kVerticeConNormalFormat = VF_XYZ | VF_NORMAL | VF_TEX1;  // 261
constexpr uint32_t kMeshFileVersion = 2;

// Reads the counted string of the skinned-mesh files: a length that counts
// the terminating zero, then that many bytes. A length of 0 is damage unless
// `emptyMeansNone`, when it stands for no string.
std::string ReadMeshString(CModelFileReader& in, bool emptyMeansNone);
// The 8-byte magic (not compared) and the version word; any version but 2 is damage.
void ReadMeshSectionHead(CModelFileReader& in);
// `count` records read straight into a list (an empty list reads nothing).
template <class T>
void ReadMeshList(CModelFileReader& in, std::vector<T>& list, int32_t count) {
    list.resize(size_t(in.Count(count, int64_t(sizeof(T)))));
    if (!list.empty()) in.Bytes(list.data(), int64_t(list.size()) * int64_t(sizeof(T)));
}
// Runs `read` over the file; false when it meets damage.
template <class Read>
bool ReadUndamaged(CPxlFile& file, Read&& read) {
    CModelFileReader in(file);
    try {
        read(in);
    } catch (const CModelFileDamage&) {
        return false;
    }
    return true;
}
// True when the runs follow each other from vertex 0 and cover exactly
// `vertexCount` vertices, each naming a piece below `pieceCount`.
bool RunsCover(const std::vector<EspecTransformacion>& runs, uint32_t vertexCount, uint32_t pieceCount);

// One textured part of a skinned mesh. The mesh's own list of submodels
// holds only the names read from the file; each level of detail holds its
// submodels with geometry: the vertices their triangles use, copied in the
// level's order into a vertex buffer of their own, with the runs of kept
// vertices per piece. A replacement piece, when set, draws in its place.
class CPxl3DSubmodelo {
public:
    CPxl3DSubmodelo() = default;
    // A copy holds its own vertex buffer, made on the source's device.
    CPxl3DSubmodelo(const CPxl3DSubmodelo& other);
    CPxl3DSubmodelo& operator=(const CPxl3DSubmodelo& other);
    ~CPxl3DSubmodelo() { Destroy(); }

    // A "Submode" section at the file's cursor; false (and nothing kept)
    // for a damaged one.
    bool Create(CPxlFile& file);
    void Read(CModelFileReader& in);
    // A copy of the source whose vertex buffer is made through `device`.
    void Create(const CPxl3DSubmodelo& source, CDevice* device);
    void Destroy();

    // Keeps the vertices of `vertices` that the triangle list uses, in their
    // order, with the list and the runs renumbered to them. False, keeping
    // nothing, when an index is not below `vertexCount` or the runs reach
    // past it.
    bool ConstruyeGeometria(const VerticeConNormal* vertices, uint32_t vertexCount, const uint16_t* indices,
                            uint32_t indexCount, const EspecTransformacion* runs, uint32_t runCount);

    // Rewrites the buffer's positions (and with lighting its normals, 100
    // times the file's) from the base ones through each run's piece matrix.
    // Nothing while a replacement is set.
    void ModificaSubmodelo(const C3DMatrix* pieceMatrices, bool lighting);
    void DibujaGeometria(CDevice* device) const;

    const char* Nombre() const { return name.c_str(); }
    const char* NombreTextura() const { return textureName.c_str(); }
    CPxl3DAnimacionPieza* Sustituto() const { return replacement; }
    void Sustituye(CPxl3DAnimacionPieza* piece) { replacement = piece; }

    uint32_t NumeroVertices() const { return uint32_t(basePositions.size()); }
    uint32_t NumeroIndices() const { return uint32_t(indices.size()); }
    TVertexBufferHandle BufferVertices() const { return vertexBuffer; }
    CDevice* Device() const { return device; }
    const std::vector<uint16_t>& Indices() const { return indices; }
    const std::vector<EspecTransformacion>& Especificaciones() const { return runs; }
    const std::vector<C3DPoint>& PosicionesBase() const { return basePositions; }
    const std::vector<C3DPoint>& NormalesBase() const { return baseNormals; }

private:
    std::string name;
    std::string textureName;
    TVertexBufferHandle vertexBuffer = 0;
    std::vector<C3DPoint> basePositions;
    std::vector<C3DPoint> baseNormals;  // 100 times the file's
    std::vector<uint16_t> indices;
    std::vector<EspecTransformacion> runs;
    CPxl3DAnimacionPieza* replacement = nullptr;
    CDevice* device = nullptr;
};
