#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/engine3d/MeshSubmodel.h"

class CDevice;
class CEsqueleto;
class CPxl3DAnimacionPieza;
class CPxlFile;
struct SInfo;

// Pieces and levels of detail of a skinned mesh.
//
// Pieces are numbered across the mesh: rigid pieces first, then elastic
// ones. A piece moves the vertices bound to one bone of the skeleton; its
// matrix is read live from the bone's current pose (slot 0).

// A vertex of the shadow mesh: the device's vertex format 25.
struct VerticeSombra {
    float x, y, z;
    uint32_t diffuse;
    uint32_t specular;
};
static_assert(sizeof(VerticeSombra) == 20);
constexpr uint32_t kVerticeSombraFormat = VF_XYZ | VF_DIFFUSE | VF_SPECULAR;  // 25

class CPxl3DPieza {
public:
    static constexpr uint32_t kSinHueso = 0x0FFFFFFF;

    CPxl3DPieza() = default;
    CPxl3DPieza(const CPxl3DPieza&) = default;
    CPxl3DPieza& operator=(const CPxl3DPieza&) = default;
    virtual ~CPxl3DPieza() = default;

    // Binds the piece to its bone's pose; a bone the skeleton does not have
    // (or no skeleton) leaves it unbound, with the identity as its matrix.
    virtual void Esqueleto(CEsqueleto* skeleton) = 0;
    virtual void DaMatriz(C3DMatrix& m) const = 0;

    // A piece record of `levels` levels at the file's cursor; false (and
    // nothing kept) for a damaged one.
    bool Create(CPxlFile& file, int levels, int submodels);
    void Read(CModelFileReader& in, uint32_t levels);
    // Bone, name and vertex lists; the box is not copied.
    void Create(const CPxl3DPieza& source, int levels);
    void Destroy();

    void ReiniciaBBox();
    void AgrandaBBox(const C3DPoint& p);
    // Per axis the smaller stored value as minimum, the larger as maximum:
    // a reset box reads as the whole float range.
    C3DBox BBox() const;
    void SustituyePieza(CPxl3DAnimacionPieza&) {}

    uint32_t Hueso() const { return bone; }
    const char* NombreHueso() const { return name.c_str(); }
    uint32_t NumeroNiveles() const { return uint32_t(vertexLists.size()); }
    // The piece's vertices in a level.
    const std::vector<uint32_t>& Vertices(uint32_t level) const { return vertexLists[level]; }

protected:
    // Frame 0 of the bone's current track, null when the skeleton has no such bone.
    const SInfo* BoneFrame(CEsqueleto* skeleton, bool parent) const;

private:
    uint32_t bone = kSinHueso;
    std::string name;
    float boxMin[3] = {}, boxMax[3] = {};
    std::vector<std::vector<uint32_t>> vertexLists;
};

// Moves with its bone.
class CPxl3DPiezaRigida : public CPxl3DPieza {
public:
    void Esqueleto(CEsqueleto* skeleton) override { frame = BoneFrame(skeleton, false); }
    void DaMatriz(C3DMatrix& m) const override;

private:
    const SInfo* frame = nullptr;
};

// Takes the mean rotation of its bone and the bone's parent, which softens
// the joint. A root bone, having no parent, counts as its own.
class CPxl3DPiezaElastica : public CPxl3DPieza {
public:
    void Esqueleto(CEsqueleto* skeleton) override;
    void DaMatriz(C3DMatrix& m) const override;

private:
    const SInfo* frame = nullptr;
    const SInfo* parentFrame = nullptr;
};

// One level of detail: the full vertex set with its runs per piece, one
// triangle list per submodel (from which each submodel keeps its own
// vertices) and a coarse shadow mesh with its own runs. A level read from a
// file holds that data; copies share it (it lives while any holder does) and
// own their shadow buffer and submodels.
class CPxl3DNivelDetalle {
public:
    static constexpr float kSinTransparencia = 10000.0f;

    CPxl3DNivelDetalle() = default;
    // A copy shares the file data, holds its own submodels and a shadow
    // buffer of its own when the source has one; its pieces stay the source's
    // until PonPiezas.
    CPxl3DNivelDetalle(const CPxl3DNivelDetalle& other);
    CPxl3DNivelDetalle& operator=(const CPxl3DNivelDetalle& other);
    ~CPxl3DNivelDetalle() { Destroy(); }

    // A "Detalle" section for a mesh of `tableSize` table words, `submodels`
    // submodels and `pieceCount` pieces; false (and nothing kept) for one
    // whose counts, runs, groups, indices or piece numbers do not fit.
    bool Create(CPxlFile& file, uint32_t tableSize, uint32_t submodels, bool drawable, uint32_t pieceCount);
    void Read(CModelFileReader& in, uint32_t tableSize, uint32_t submodels, bool drawable, uint32_t pieceCount);
    void Create(const CPxl3DNivelDetalle& source, CDevice* device);
    void Destroy();

    void PonPiezas(CPxl3DPiezaRigida* rigid, CPxl3DPiezaElastica* elastic, uint32_t rigidCount,
                   uint32_t elasticCount);
    // Resets every piece's box, then grows each by the shadow vertices of its groups.
    void CalculaBBoxPiezas(CPxl3DPiezaRigida* rigid, CPxl3DPiezaElastica* elastic, uint32_t rigidCount,
                           uint32_t elasticCount) const;

    void ModificaMalla(CDevice* device, const C3DMatrix* pieceMatrices, bool lighting);
    // Writes the shadow buffer: colours when the transparency (clamped to
    // 0..1) changed, positions through each group's piece matrix times the
    // shadow matrix (its entries (0,0), (1,1) and row 2 alone).
    void ModificaMallaSombra(CDevice* device, float transparency, const C3DMatrix* pieceMatrices,
                             const C3DMatrix& shadow);
    void DibujaSubmodelo(CDevice* device, uint32_t i, const C3DMatrix* pieceMatrices, bool lighting);
    void DibujaSombra(CDevice* device) const;
    void SustituyePieza(uint32_t i, CPxl3DAnimacionPieza* piece);

    uint32_t NumeroSubmodelos() const { return uint32_t(submodels.size()); }
    CPxl3DSubmodelo& Submodelo(uint32_t i) { return submodels[i]; }
    uint32_t NumeroVertices() const { return data ? uint32_t(data->vertices.size()) : 0; }
    uint32_t NumeroVerticesSombra() const { return data ? uint32_t(data->shadowVertices.size()) : 0; }
    TVertexBufferHandle BufferVertices() const { return data ? data->vertexBuffer : 0; }
    TVertexBufferHandle BufferSombra() const { return shadowBuffer; }
    float TransparenciaSombra() const { return shadowTransparency; }
    const std::vector<uint32_t>* Tabla() const { return data ? &data->table : nullptr; }
    uint32_t NumeroPiezas() const { return rigidCount + elasticCount; }

private:
    // What a file level reads; copies share it.
    struct FileData {
        std::vector<VerticeSombra> shadowVertices;
        std::vector<EspecTransformacion> shadowGroups;
        std::vector<uint16_t> shadowIndices;
        std::vector<VerticeConNormal> vertices;
        std::vector<EspecTransformacion> runs;
        std::vector<std::vector<uint16_t>> indexLists;
        std::vector<uint32_t> table;
        CDevice* device = nullptr;
        TVertexBufferHandle vertexBuffer = 0;
        ~FileData();
    };

    void MakeShadowBuffer(CDevice* on);

    std::shared_ptr<const FileData> data;
    float shadowTransparency = kSinTransparencia;
    CDevice* device = nullptr;
    TVertexBufferHandle shadowBuffer = 0;
    uint32_t tableSize = 0;
    CPxl3DPiezaRigida* rigid = nullptr;
    CPxl3DPiezaElastica* elastic = nullptr;
    uint32_t rigidCount = 0, elasticCount = 0;
    std::vector<CPxl3DSubmodelo> submodels;
};
