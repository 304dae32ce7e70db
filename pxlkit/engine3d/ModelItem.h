#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/Direct3D.h"
#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/engine3d/Frames.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;
class CPxl3DTexture;
class CPxlDrawContext;
class CPxlFile;
class CModelFileReader;
class CRectangulo;

// The effect passes of model drawing.
enum PXL3D_MODE : int { PXL3D_TRANSLUCENT, PXL3D_SOLID_SHADOW, PXL3D_SHADOW, PXL3D_REFLECTION, PXL3D_LIGHTMAP };

// One texture-coordinate pair.
struct TTexCoord {
    float u, v;
};
// A 128-byte name buffer, as the files and the item keep names.
struct TPxlName128 {
    char text[128];
};
// Eight bytes a pair; the extra pair sets are kept but never filled.
struct TAuxPair {
    uint32_t a, b;
};

// One level of detail of a model part: the triangles with indices into the
// render vertices and into the geometric ones, the texture-coordinate sets
// and the map from each duplicated render vertex (a texture seam) back to
// its geometric vertex.
class CPxl3DModelItemDetailInfo {
public:
    CLista<uint16_t> renderFaces;
    CLista<uint16_t> geomFaces;
    CLista<CLista<TTexCoord>> texMaps;
    CLista<CLista<TAuxPair>> auxPairSets;
    CLista<int> dupMap;
    int faceCount = 0;
    int geomCount = 0;
    int renderCount = 0;
};

// One named part of a model (a submodel): levels of detail, animation
// states of whole-vertex frames, one or two textures and the selection of
// the current state, frame, texture-coordinate set and level. Names are kept
// upper-case.
class CPxl3DModelItem {
public:
    explicit CPxl3DModelItem(const char* name = "");
    // A copy takes its own texture holds and its own device buffer.
    CPxl3DModelItem(const CPxl3DModelItem& other);
    CPxl3DModelItem& operator=(const CPxl3DModelItem& other);
    ~CPxl3DModelItem();

    bool operator==(const CPxl3DModelItem& o) const;
    bool operator!=(const CPxl3DModelItem& o) const { return !(*this == o); }
    bool operator<(const CPxl3DModelItem& o) const;
    const char* Name() const { return name; }
    void SetName(const char* text);
    bool Created() const { return stateCount != 0; }
    static void Init() {}
    // Frees the work arrays shared by all parts.
    static void End();

    // Queries; s must be a valid state.
    int NStates() const { return stateCount; }
    int NFrames(int s) const { return states[s].frames.count; }
    int NVerts(int d) const { return details[d].geomCount; }
    int NVertsR(int d) const { return details[d].renderCount; }
    int NFaces(int d) const { return details[d].faceCount; }
    int NDetails() const { return details.count; }
    C3DPoint& PtHook(int s, int f) { return states[s].frames[f].hook; }
    C3DPoint& PtOfs(int s, int f) { return states[s].frames[f].offset; }
    C3DPoint& PtInc(int s, int f) { return states[s].frames[f].increment; }
    C3DPoint& PtRef1() { return PtHook(0, 0); }
    C3DPoint& PtRef2() { return PtOfs(0, 0); }
    C3DPoint Center(int s, int f) const { return states[s].frames[f].Center(); }
    const C3DBox& Bounds(int s, int f) const { return states[s].frames[f].bounds; }
    bool HaveHook(int s, int f) const;
    // Whether (s, f) names a frame of the item.
    bool HasFrame(int s, int f) const;

    // Selection; an unchanged value keeps the prepared data.
    void SetState(int s);
    void SetFrame(int f, int m);
    void SetDetail(int d);
    void ForzeVisible(bool b) { forceVisible = b; }

    // Editing.
    void RemoveState(int s);
    void RemoveFrame(int s, int f);
    void RemoveDetail(int d);
    // Moves vertex j of every frame to map[j]; with faces, the first list's
    // render faces, duplicate map and texture coordinates follow.
    void RemapVerts(const CLista<int>& map, bool alsoFaces);
    void Destroy();

    // Files. A damaged file throws CPxlException -65536 with the file name
    // and leaves the item empty.
    void Create(const char* path);
    void Add(const char* path);
    void AddDetail(const char* path);
    // Nothing happens when the path cannot be opened.
    void Save(const char* path) const;
    void Add(CPxlFile& file);
    void AddDetail(CPxlFile& file);
    void Save(FILE* file) const;

    // Textures and texture-coordinate sets.
    void FreeTxtr();
    void SetTexture(const char* textureFile, const char* path);
    void SetTexture(CPxl3DTexture* texture);
    void SetTexture(CPxl3DTexture* texture, CPxl3DTexture* texture2);
    void AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count);
    // Adds a set derived from set 0 to every level; answers its number, -1
    // for an item without levels.
    int AddTextureMap(float su, float sv, CPunto a, CPunto b);
    int AddTextureMap(float su, float sv, float c, float d);

    // The most detailed level kept in a device vertex buffer.
    void AddVertexBuffer(CPxlDrawContext* ctx);
    void SetTextureMapVertexBuffer(int m);
    void AddTextureMapVertexBuffer(const char* textureFile, float su, float sv, CPunto a, CPunto b);
    void AddTextureVertexBuffer(const char* textureFile, const char* textureFile2);
    void SetTextureVertexBuffer(int i);

    // Packing of the frames (the model runs the whole procedure).
    // The box of every float vertex of every state.
    C3DBox calcLimits() const;
    void CompressNuevo();
    void InformaLimites(const C3DPoint* min, const C3DPoint* max);
    void InformaIndices(float* x, float* y, float* z);

    // Decodes the current frame into `positions` when it is not there yet.
    void PrepareVerticesSoftWare();

    // Drawing through the current device, the world matrix already set.
    // Software: positions and the shared array (lit by the device);
    // otherwise the part's own lit vertices.
    void PrepareVertices(bool software);
    // The current frame's box against the view: 0 hidden, 1 inside, 2 partly
    // inside, 3 across the near or far depth; rect gets its screen rectangle.
    int Visible(CPxlDrawContext& ctx, CRectangulo& rect);
    // False when nothing was drawn: hidden, or a part without the level,
    // state or frame it selects.
    bool Draw(CPxlDrawContext& ctx);
    // Translucent, blending its texture with what lies below.
    bool Draw2(CPxlDrawContext& ctx);
    void DrawEffect(CPxlDrawContext& ctx, PXL3D_MODE mode, unsigned long value);
    bool DrawSoftWare(CPxlDrawContext&) { return false; }
    // Bounces a sphere (model space) off the current frame's triangles that
    // meet `region`.
    bool CheckCrash(C3DPoint& p, float r, C3DPoint& v, float k, const C3DBox& region);

    char name[128];
    char textureName[128];
    char textureName2[128];
    CLista<CPxl3DModelItemDetailInfo> details;
    CLista<CPxl3DModelItemDetailInfo> details2;
    CLista<CPxl3DFrameSet> states;
    CLista<_D3DLVERTEX> litVertices;
    CLista<C3DPoint> positions;
    int stateCount = 0;
    int state = 0;
    int frame = -1;
    int texMap = 0;
    int detail = 0;
    CPxl3DTexture* texture = nullptr;
    CPxl3DTexture* texture2 = nullptr;
    TVertexBufferHandle vertexBuffer = 0;
    bool positionsReady = false;
    bool softPositionsReady = false;
    bool texCoordsReady = false;
    bool transparentTexture = false;
    bool hasColors = false;
    CLista<TPxlName128> textureNames;
    CLista<CPxl3DTexture*> textures;
    bool forceVisible = false;

    static CLista<_D3DTLVERTEX> tlVertices;
    static CLista<C3DPoint> tfpVertices;

private:
    bool DrawPart(CPxlDrawContext& ctx, bool second);
    void DrawSoftPath(CPxlDrawContext& ctx, CDevice* device);
    void DrawLitPath(CPxlDrawContext& ctx, CDevice* device, bool transformed);
    void CopyFrom(const CPxl3DModelItem& other);
    // Takes a hold on a listed texture; the item gives back exactly the
    // holds it took, whatever names it shows meanwhile.
    CPxl3DTexture* Hold(const char* textureFile, const char* file, uint32_t colorKey);
    void ReadItem(CModelFileReader& in, const char* folder);
    void ReadDetail(CModelFileReader& in);
    void DestroyVertexBuffer();

    CLista<TPxlName128> holds_;
    CDevice* bufferDevice_ = nullptr;
};

// Copies a name into a 128-byte buffer, cut to 127 characters, optionally
// upper-cased.
void PxlCopyName(char (&out)[128], const char* text, bool upper);
