#pragma once
#include <cstdint>
#include <cstdio>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/engine3d/ModelItem.h"
#include "pxlkit/engine3d/PointArray.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;
class CPxl3DTexture;
class CModelFileReader;

// One texture of a 3D object: a name (empty: none), the shared texture held
// under it, and whether black is transparent.
struct TTexturaModelo {
    char name[128];
    CPxl3DTexture* texture;
    bool transparent;
    bool held;  // a hold of `name` was taken and is to be given back
};

// The part of a level drawn with one texture.
struct TMallaModelo {
    CLista<TTexCoord> uv;            // one pair a mesh vertex
    CLista<uint16_t> triangles;      // three mesh-vertex indices a triangle
    CLista<uint16_t> vertexIndex;    // the level vertex of each mesh vertex
};

// One frame of a level: its vertices {x, y, z, nx, ny, nz} in a device
// vertex buffer the frame owns, and their box with its eight corners.
class TFrameModelo {
public:
    TFrameModelo() = default;
    // A copy holds its own buffer.
    TFrameModelo(const TFrameModelo& other);
    TFrameModelo& operator=(const TFrameModelo& other);
    ~TFrameModelo();

    CDevice* device = nullptr;
    TVertexBufferHandle vertexBuffer = 0;
    int vertexCount = 0;
    C3DBox box;
    C3DPoint corners[8];

    // The box and corners of the vertices in the buffer.
    void CalcBox();
};

struct TEstadoModelo {
    CLista<TFrameModelo> frames;
};

// The vertices joined to one vertex, along which a wave travels.
struct TVecinosVertice {
    CLista<uint16_t> indices;
};

struct TNivelModelo {
    CLista<TMallaModelo> meshes;
    CLista<TEstadoModelo> states;
    CLista<TVecinosVertice> neighbours;
    int vertexCount = 0;
    CDevice* device = nullptr;
};

// A level vertex as the frames' buffers hold it.
struct TVerticeModelo {
    C3DPoint position;
    C3DPoint normal;
};

// A textured 3D object read from an ".o3d" file: levels of detail, each with
// the object's vertices for a number of frames and one triangle mesh per
// texture. It is placed by a position, three turning angles (or a direction
// matrix) and a scaling, and is drawn, shadowed, rippled by a travelling
// wave and struck by moving spheres through the current device.
class CPxl3DModelo {
public:
    CPxl3DModelo();
    // A copy holds its own textures and buffers; its drawing buffers are
    // made again when it is first drawn.
    CPxl3DModelo(const CPxl3DModelo& other);
    CPxl3DModelo& operator=(const CPxl3DModelo& other);
    ~CPxl3DModelo();

    // False for a file that is not an object ("Objet3d") and for a damaged
    // one, which leaves the object empty; a missing file throws -65535.
    bool Create(const char* fileName, bool flag = false);
    // Nothing happens when the file cannot be opened.
    void Save(const char* fileName) const;
    void Save(FILE* file) const;
    void Destroy();

    void SetName(const char* text);
    const CStrBase& Name() const { return name; }
    void ForceInvisible(bool b) { forceInvisible = b; }
    bool GetForceInvisible() const { return forceInvisible; }
    void SetFrame(int f);
    void SetDetail(int d);
    void SetState(int s);
    int NFrames() const;
    int NDetalles() const { return levels.count; }
    int NStates() const;
    bool ModeloVisible() const { return visibleFlag; }
    void SetDirection(ANGLE xy, ANGLE xz, ANGLE yz);
    void SetDirection(const C3DMatrix& direction);
    void SetScaling(float x, float y, float z);
    void SetPosition(const C3DPoint& p);
    C3DPoint GetPosition() const { return position; }
    // The world matrix, rebuilt first when the placement changed.
    const C3DMatrix& WorldMatrix();
    // The current frame's box corners placed in the world, ordered per axis.
    C3DBox GetActualBoundBox();
    // Every texture entry shows this texture.
    void SetTexture(CPxl3DTexture& texture);
    void AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count);
    int AddTextureMap(float su, float sv, CPunto a, CPunto b);
    int AddTextureMap(float su, float sv, float c, float d);

    // Drawing.
    void Draw();
    // With plain white vertices.
    void DrawExt();
    // The shadow falls along the direction from a to b onto z = 0.
    void CalculaSombraModelo(const C3DPoint& a, const C3DPoint& b);
    // A flattened black shadow whose alpha is the colour's low byte.
    void DrawShadow(unsigned long colour);

    // A wave that travels out from a vertex along the neighbour lists and
    // pushes the vertices along their normals: w is its table of `length`
    // values, time the current step, direction the blow's direction.
    void AplicarFuncionOnda(int vertex, float* wave, int time, int length, C3DPoint direction);
    void RestaurarVertices();

    // A moving sphere against the current frame's triangles (world space):
    // 0 no contact, 1 from the negative side of a plane, 2 from the
    // positive side. flags 0 tests the negative side, bit 0 the positive
    // side, other values both. On a contact position and velocity bounce,
    // distance is how far the centre was from where its path meets the
    // plane and vertex the struck vertex.
    int CheckCrash(C3DPoint& position, float radius, C3DPoint& velocity, float restitution, float& distance,
                   int& vertex, int flags);

    bool flag = false;
    CLista<TTexturaModelo> textures;
    CLista<TNivelModelo> levels;
    CStr<128> name;
    int frame = -1;
    int detail = -1;
    int state = -1;
    int textureCount = 0;
    bool forceInvisible = false;
    uint8_t fileFlags = 0;
    int frameCount = 0;
    float scaling[3] = {1, 1, 1};
    float shadowShear[2] = {0, 0};
    bool matrixDirty = true;
    bool directionIsMatrix = false;
    C3DMatrix matrix;
    C3DMatrix directionMatrix;
    C3DPoint position;
    ANGLE angles[3];
    CLista<TVertexBufferHandle> drawBuffers;
    CLista<TVertexBufferHandle> shadowBuffers;
    bool deformed = false;
    CLista<float> displacement;
    CLista<int> waveQueue;
    unsigned long shadowColour = 0;
    bool rebuildDraw = true;
    bool rebuildShadow = true;
    bool visibleFlag = false;
    CDevice* device = nullptr;

private:
    // Maps bounce spheres off their triangles with the same test.
    friend class CPxl_BspModelo;

    void CalcMatrix();
    void LiberarTexturas();
    bool Visible();
    void ReadObject(CModelFileReader& in, const char* folder);
    void CopyFrom(const CPxl3DModelo& other);
    void FreeBuffers(CLista<TVertexBufferHandle>& buffers);
    // The current level and frame, null when the selection names none.
    TNivelModelo* CurrentLevel();
    TFrameModelo* CurrentFrame();
    // Fills the per-texture buffers from the current frame; false when the
    // frame's vertices cannot be reached.
    bool FillBuffers(CLista<TVertexBufferHandle>& buffers, uint32_t format, uint32_t diffuse, bool withUv);
    void DrawWith(uint32_t format, uint32_t diffuse);
    void RecAplicarFuncionOnda(int vertex, float* wave, int time, int length, int& ring, int& end, int& start,
                               TVerticeModelo* data);
    static int InterseccionLineaPlano(const C3DPointArrayEx<3>& triangle, C3DPoint& position, C3DPoint& velocity,
                                      float radius, float restitution, float& distance, int flags);
    int CheckCrash(float radius, C3DPoint& position, C3DPoint& velocity, float restitution, int& vertex,
                   float& distance, int flags);
};
