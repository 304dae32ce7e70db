#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/engine3d/MeshLevel.h"
#include "pxlkit/engine3d/MeshSubmodel.h"

class CDevice;
class CEsqueleto;
class CPxl3DAnimacionPieza;
class CPxl3DTexture;

// A character mesh whose vertices follow the bones of a skeleton, read from
// one "Malla  " file: submodels (textured parts), pieces (vertices bound to
// bones) and levels of detail, each with a shadow mesh.
//
// A mesh read with `drawable` false is a template: it keeps the file's data
// and serves as the source of copies (Create from a mesh), which share that
// data and hold their own buffers, pieces and piece matrices. Whatever needs
// piece matrices does nothing on a template.
//
// Each frame the caller moves the skeleton, then calls Visible(device),
// CapturaTransformHuesos(), Dibuja(device), ModificaMallaSombra and
// DibujaSombra. Vertices are rebuilt in world space only when the placement,
// the level, the camera, or the skeleton's animation or frame counter
// changed; they draw with the identity world transformation.
class CPxl3DMallaElastica {
public:
    CPxl3DMallaElastica() = default;
    // Copies hold their own levels, pieces, matrices and texture holds.
    CPxl3DMallaElastica(const CPxl3DMallaElastica& other) { *this = other; }
    CPxl3DMallaElastica& operator=(const CPxl3DMallaElastica& other);
    ~CPxl3DMallaElastica() { Destroy(); }

    // A missing file throws CPxlException -65535 before anything changes;
    // a file that is not version 2 or whose counts, lengths, indices, runs or
    // piece numbers do not fit leaves the mesh not created (false).
    bool Create(const char* fileName, bool drawable);
    // A drawable copy of a created mesh; false (not created) for a source that is not.
    bool Create(const CPxl3DMallaElastica& source);
    void Destroy();
    bool Created() const { return created; }

    // Skeleton and pieces.
    void Esqueleto(CEsqueleto* skeleton);
    CEsqueleto* Esqueleto() const { return skeleton; }
    void CapturaTransformHuesos();
    // The box corners (+-sizes / 2) about the skeleton root's position.
    void PonCaja(float sizeX, float sizeY, float sizeZ);
    int Estado() const;
    int Frame() const;

    // Placement; a setter given the stored values changes nothing.
    void Posicion(const C3DPoint& p);
    void PosicionInicial(const C3DPoint& p) { Posicion(p); }
    void Orientacion(ANGLE x, ANGLE y, ANGLE z);
    void Escalado(float x, float y, float z);
    const C3DPoint& Posicion() const { return position; }
    ANGLE OrientacionX() const { return orientX; }
    ANGLE OrientacionY() const { return orientY; }
    ANGLE OrientacionZ() const { return orientZ; }
    float EscaladoX() const { return scaleX; }
    float EscaladoY() const { return scaleY; }
    float EscaladoZ() const { return scaleZ; }
    void NivelDetalle(unsigned long level);
    void NivelDetalleSombra(unsigned long level);
    unsigned long NivelDetalle() const { return level; }
    unsigned long NivelDetalleSombra() const { return shadowLevel; }
    unsigned long NivelesDetalle() const { return levels.size(); }
    CPxl3DNivelDetalle& Detalle(unsigned long i) { return levels[i]; }
    void Invisible(bool on) { invisible = on; }
    bool Invisible() const { return invisible; }
    void PonCalcularNormales(bool on) { computeNormals = on; }
    bool CalculandoNormales() const { return computeNormals; }
    C3DPoint MundoAModelo(const C3DPoint& p) const;
    C3DPoint ModeloAMundo(const C3DPoint& p);
    C3DPoint ModeloAMundo(const C3DPoint& p, const C3DPoint& at, ANGLE x, ANGLE y, ANGLE z) const;
    const C3DMatrix& MatrizMundo() const { return world; }

    // Submodels and textures; the per-submodel calls act on the selected
    // submodel and do nothing when it names none.
    unsigned long NumeroSubmodelos() const { return submodels ? submodels->size() : 0; }
    const char* NombreSubmodelo(int i) const;
    // The first submodel of exactly that name (letter case counts), 0xFFFFFFFF for none.
    unsigned long NumeroSubmodelo(const char* name) const;
    void SeleccionaSubmodelo(int i) { selected = i; }
    void SeleccionaSubmodelo(const char* name) { selected = int(NumeroSubmodelo(name)); }
    void PonTexturaSubmodelo(const char* name);
    void PonTexturaSubmodelo(CPxl3DTexture* texture);
    CPxl3DTexture* DaTexturaSubmodelo() const;
    // The piece draws in place of its submodel in the levels it names.
    void SustituyePieza(CPxl3DAnimacionPieza& piece);

    // Per frame.
    int Visible(CDevice* device);
    bool Visible() const { return matrixChanged || visible; }
    void ModificaMalla(CDevice* device);
    void Dibuja(CDevice* device);
    void DibujaSubmodeloSeleccionado(CDevice* device);
    void ConfiguraSombra(float heightFactor, float transparency);
    void ModificaMallaSombra(const C3DPoint& light, CDevice* device, float groundZ);
    void DibujaSombra(CDevice* device);
    bool DeboModificar();
    bool DeboModificarSombra();
    static void CompruebaSiDeviceIlumina(CDevice* device);

    // The piece matrices (rigid pieces first), null on a template.
    const C3DMatrix* MatricesPiezas() const { return drawable ? pieceMatrices.data() : nullptr; }
    unsigned long NumeroPiezas() const { return rigid.size() + elastic.size(); }
    CPxl3DPieza& Pieza(unsigned long n);
    const C3DMatrix& MatrizSombra() const { return shadowMatrix; }
    bool Dibujable() const { return drawable; }

    static CDevice* m_DispHabitual;
    static bool m_bDeviceIlumina;

private:
    void Read(CModelFileReader& in);
    void CalculaMatriz();
    void ReleaseTextures();
    void GivePieces();
    CPxl3DNivelDetalle* Level(uint32_t n) { return n < levels.size() ? &levels[n] : nullptr; }
    // Compares the camera number and the skeleton's animation and frame with
    // the stored ones, storing the new values; true when any changed.
    bool Changed(uint32_t& camera, int32_t& animation, int32_t& frame) const;
    // The submodel's texture, none for a submodel without one.
    void SelectTexture(CDevice* on, uint32_t i) const;

    C3DPoint corners[8];
    float shadowHeight = 0, shadowTransparency = 0;
    int32_t meshAnimation = 0, shadowAnimation = 0;
    int32_t meshFrame = 0, shadowFrame = 0;
    bool matrixDirty = true, meshDirty = true, shadowDirty = true;
    C3DMatrix world;
    C3DMatrix shadowMatrix;
    C3DPoint position;
    ANGLE orientX, orientY, orientZ;
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    bool invisible = false;
    uint32_t meshCamera = 0xFFFFFFFF, shadowCamera = 0xFFFFFFFF;
    bool drawable = false;
    bool created = false;
    bool computeNormals = false;
    uint32_t tableSize = 0;
    std::vector<CPxl3DNivelDetalle> levels;
    uint16_t level = 0, shadowLevel = 0xFFFF;
    std::shared_ptr<const std::vector<CPxl3DSubmodelo>> submodels;
    std::vector<CPxl3DPiezaRigida> rigid;
    std::vector<CPxl3DPiezaElastica> elastic;
    int32_t selected = 0;
    std::vector<CPxl3DTexture*> textures;
    CEsqueleto* skeleton = nullptr;
    std::vector<C3DMatrix> pieceMatrices;
    bool matrixChanged = true;
    bool visible = true;
    CDevice* device = nullptr;
};
