#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/engine3d/BspMap.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/ModelItem.h"
#include "pxlkit/engine3d/Object3D.h"
#include "pxlkit/engine3d/PointArray.h"

class CPxl3DTexture;
struct Bsp_GrupoCaras;

// Type code of a reference point; 6 to 9 place glow objects a to d.
using TiposPuntos = int32_t;

// The triangles of one leaf that share one material, with the vertices they
// use (copied from the leaf's) and where they sit in the material's buffer.
struct Bsp_GrupoCaras {
    int material = -1;
    int vertexCount = 0;
    CLista<uint16_t> triangles;   // three group-vertex indices a triangle
    CLista<uint16_t> leafVertex;  // the leaf vertex each group vertex copies
    int baseVertex = 0;
    CLista<TTexCoord> uv;         // until the buffer is filled
    CLista<uint32_t> colour;      // until the buffer is filled
    CLista<C3DPoint> position;    // kept for containment and collision
};

// One texture name with its transparent flag: the shared texture, one device
// vertex buffer with every group of the material, and the groups gathered
// for the frame being drawn. A copy takes its own texture hold and its own
// buffer; its draw list starts empty.
struct Bsp_Material {
    CPxl3DTexture* texture = nullptr;
    char name[128] = {};
    TVertexBufferHandle vertexBuffer = 0;
    int vertexTotal = 0;
    int fillCursor = 0;
    CDevice* device = nullptr;
    bool transparent = false;
    bool held = false;  // a hold on `name` was taken and is to be given back
    CLista<const Bsp_GrupoCaras*> drawList;  // its count is the capacity
    int drawCount = 0;

    Bsp_Material() = default;
    Bsp_Material(const Bsp_Material& other);
    Bsp_Material& operator=(const Bsp_Material& other);
    ~Bsp_Material() { Release(); }
    void Release();

private:
    void CopyFrom(const Bsp_Material& other);
};

// A leaf of the map; vertexCount 0 marks one without geometry.
struct Bsp_Estadio_Hoja : Bsp_Hoja {
    int vertexCount = 0;
    CLista<Bsp_GrupoCaras> groups;
};

// A glow at a reference point, drawn with glow object `object` (0 to 3).
struct Bsp_Glow {
    C3DPoint position;
    int object = 0;
};

// A static scene read from a "BspMapa" file: textured, vertex-coloured
// triangles in the leaves of a k-ary BSP tree, grouped by material, with one
// vertex buffer a material; reference points (glows at types 6 to 9) and the
// camera records the file carries. Every count, index and name of the file
// is checked: a damaged map makes Create false and leaves the model empty.
class CPxl_BspModelo : public Bsp_Map, public CPxl3DCameraPath {
public:
    // Glow object files and textures every map with glow points loads.
    static constexpr const char* kGlowAlphaFile = "simuldat\\glows\\glowalfa.gif";
    static constexpr const char* kGlowColourFile = "simuldat\\glows\\glow.gif";
    static constexpr const char* kGlowObjectFiles[4] = {
        "simuldat\\glows\\glowa.o3d", "simuldat\\glows\\glowb.o3d", "simuldat\\glows\\glowc.o3d",
        "simuldat\\glows\\glowd.o3d"};

    CPxl_BspModelo() = default;
    CPxl_BspModelo(const CPxl_BspModelo& other) = default;
    CPxl_BspModelo& operator=(const CPxl_BspModelo& other) = default;
    ~CPxl_BspModelo() override { Destroy(); }

    // False for a missing file, a wrong magic and a damaged map. A glow
    // object file that is missing throws CPxlException -65535, the model
    // left empty.
    bool Create(const char* fileName, bool optimise) override;
    bool Created() const { return created; }
    // Everything the map holds, its tree included.
    void Destroy();

    void CambiarTextura(const CStr<128>& name, CPxl3DTexture* texture);
    CPxl3DTexture* ExisteTextura(const CStr<128>& name) const;
    void AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count);

    // Reference points and camera records; indices must exist.
    C3DPoint& PtRef(int i) { return refPoints[i]; }
    TiposPuntos TipoRef(int i) const { return refTypes[i]; }
    int NumeroPtRef() const { return refPoints.count; }
    // The index of the n-th point of the type (n from 1), -1 when none.
    int PtRef(TiposPuntos type, int n) const;
    int NumeroPtRef(TiposPuntos type) const;
    int NumeroDatosCamara() const override { return cameraData.count; }
    const CInfoCamara& DatosCamara(int i) const override { return cameraData[i]; }

    // What the map holds, for its users.
    int NumeroMateriales() const { return materials.count; }
    const Bsp_Material& Material(int i) const { return materials[i]; }
    int NumeroHojas() const { return leaves.count; }
    const Bsp_Estadio_Hoja& Hoja(int i) const { return leaves[i]; }
    int NumeroGlows() const { return glows.count; }
    const Bsp_Glow& Glow(int i) const { return glows[i]; }
    CPxl3DModelo& GlowObject(int i) { return glowObjects[i]; }
    CPxl3DTexture* GlowTexture() const { return glowTexture; }

    // A moving sphere (world space) against the triangles of the leaf that
    // holds its starting point; a hit moves and turns it and answers true.
    bool CheckCrash(C3DPoint& p, float radius, C3DPoint& velocity, float restitution);

protected:
    bool PuntoDentro(int leaf, const C3DPoint& p) override;
    void DibujarHoja(int leaf) override;
    void InicioDibujo() override;
    void FinDibujo() override;
    void DibujarExtras(const C3DPoint& viewer) override;
    Bsp_Hoja* DevuelveHoja(int leaf) override;
    void AddListaVisibilidad() override {}
    bool HojaVisible(int) override { return true; }

private:
    // (A - B) x (P - B) in the XY plane is not negative.
    static bool EstaDentro(const C3DPoint& a, const C3DPoint& b, const C3DPoint& p);
    static bool InterseccionLineaPlano(const C3DPointArrayEx<3>& triangle, C3DPoint& p, C3DPoint& velocity,
                                       float radius, float restitution);
    bool CheckCrash(C3DPoint& p, float radius, C3DPoint& velocity, float restitution, const Bsp_Estadio_Hoja& leaf);
    void Read(CPxlFile& file, bool optimise);
    void LoadGlows();
    void FillBuffers(bool optimise);
    int MaterialOf(const char* name, bool transparent, const char* folder);

    CLista<Bsp_Material> materials;
    CPxl3DTexture* glowTexture = nullptr;
    CLista<CPxl3DModelo> glowObjects;
    CLista<Bsp_Glow> glows;
    CLista<CInfoCamara> cameraData;
    CLista<C3DPoint> refPoints;
    CLista<TiposPuntos> refTypes;
    bool created = false;
    CLista<Bsp_Estadio_Hoja> leaves;
};
