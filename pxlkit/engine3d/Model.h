#pragma once
#include <cstdint>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/engine3d/Frames.h"
#include "pxlkit/engine3d/ModelItem.h"

// An animated model placed in the world: parts sorted by name that share one
// state, one frame and one placement (position, three direction angles,
// scaling). It owns the decoding tables of the current packing. World-space
// questions are answered from the first part's frames; a placement maps a
// model point by scaling, then turning in the YZ, XZ and XY planes, then
// moving to the position.
class CPxl3DModel {
public:
    CPxl3DModel() = default;
    // Copies own their parts' textures and buffers and decode through their
    // own tables.
    CPxl3DModel(const CPxl3DModel& other);
    CPxl3DModel& operator=(const CPxl3DModel& other);
    ~CPxl3DModel() = default;

    // Files: the container (or a plain item file) and the level-of-detail
    // file. A damaged file throws CPxlException -65536 with the file name.
    void Create(const char* path);
    void Add(const char* path);
    void AddDetail(const char* path);
    // Nothing happens when the path cannot be opened.
    void Save(const char* path) const;
    void Destroy();

    // The part of that name, inserted in name order when absent.
    CPxl3DModelItem& operator()(const char* itemName);
    CPxl3DModelItem& MainItem() { return items[0]; }

    bool Created() const { return items.count > 0; }
    bool Unique() const { return items.count == 1; }
    int GetNumSubModels() const { return items.count; }
    const char* GetSubModelName(int i) const { return items[i].Name(); }
    void SelectSubModel(int i) { selected = i; }
    // An unknown name selects the item count: no part.
    void SelectSubModel(const char* itemName);
    int SelectedSubModelIndex() const { return selected; }
    // Empty when no part is selected.
    const char* SelectedSubModelName() const;
    int GetSubModelNumber(const char* itemName) const;
    void SetSelectedSubModelTexture(CPxl3DTexture* texture);
    void SetSelectedSubModelTexture(CPxl3DTexture* texture, CPxl3DTexture* texture2);
    void SetSubModelTexture(int i, CPxl3DTexture* texture);
    void SetSubModelTexture(int i, CPxl3DTexture* texture, CPxl3DTexture* texture2);

    // States, frames and levels, of the first part.
    int NStates() const { return items.count ? items.items[0].NStates() : 0; }
    int NFrames(int s) const { return items.count ? items.items[0].NFrames(s) : 0; }
    int NFrames() const { return NFrames(state); }
    int NDetails() const { return items.count ? items.items[0].NDetails() : 0; }
    int State() const { return state; }
    int Frame() const { return frame; }
    void SetState(int s);
    void SetFrame(int f, int m = 0);
    void SetDetail(int d);
    void RemoveDetail(int d);
    void RemoveState(int s);
    void RemoveFrame(int s, int f);
    void RemoveFrame(int f) { RemoveFrame(state, f); }
    bool HaveHook(int s, int f) const { return items.count && items.items[0].HaveHook(s, f); }
    bool HaveHook(int f) const { return HaveHook(state, f); }
    bool HaveHook() const { return HaveHook(state, frame); }

    // Placement.
    void SetPosition(const C3DPoint& p);
    // The position of the model before the current frame's offset moves it.
    void SetInitialPosition(const C3DPoint& p);
    void SetDirection(ANGLE a, ANGLE b, ANGLE c);
    void SetScaling(float x, float y, float z);
    void ForceInvisible(bool b) { forceInvisible = b; }
    bool GetForceInvisible() const { return forceInvisible; }
    void ForzeVisible(bool b);
    bool GetForzeVisible() const { return forceVisibleSet; }
    // The parts' vertex buffers are built at the next drawing.
    void AddVertexBuffer() { vertexBuffersPending = true; }
    // The world matrix, rebuilt first when the placement changed.
    const C3DMatrix& WorldMatrix();

    // Forwarded to every part.
    void AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count);
    void SetTexture(const char* textureFile, const char* path);
    void SetTexture(CPxl3DTexture* texture);
    void SetTexture(CPxl3DTexture* texture, CPxl3DTexture* texture2);
    // Both answer the number of the new set.
    int AddTextureMap(float su, float sv, CPunto a, CPunto b);
    int AddTextureMap(float su, float sv, float c, float d);
    void AddTextureMapVertexBuffer(const char* textureFile, float su, float sv, CPunto a, CPunto b);
    void AddTextureVertexBuffer(const char* textureFile, const char* textureFile2);
    void SetTextureMapVertexBuffer(int m);
    void SetTextureVertexBuffer(int i);

    // World-space questions about the first part's frames.
    C3DPoint PtHook(int s, int f, bool rel) const;
    C3DPoint PtHook(int f, bool rel) const { return PtHook(state, f, rel); }
    C3DPoint PtHook(bool rel) const { return PtHook(state, frame, rel); }
    C3DPoint PtHookRel(int s, int f, bool rel) const;
    const C3DPoint& PtHookRel(int f) const { return FrameOf(state, f).hook; }
    const C3DPoint& PtHookRel() const { return FrameOf(state, frame).hook; }
    C3DPoint VHook(int s, int f) const;
    C3DPoint VHook(int f) const { return VHook(state, f); }
    C3DPoint VHook() const { return VHook(state, frame); }
    C3DPoint VHookPrev() const { return VHook(state, frame - 1); }
    C3DPoint PtOfs(int s, int f) const { return Turned(FrameOf(s, f).offset); }
    C3DPoint PtOfs(int f) const { return PtOfs(state, f); }
    C3DPoint PtOfs() const { return PtOfs(state, frame); }
    C3DPoint PtInc(int s, int f) const { return Turned(FrameOf(s, f).increment); }
    C3DPoint PtInc(int f) const { return PtInc(state, f); }
    C3DPoint PtInc() const { return PtInc(state, frame); }
    const C3DPoint& PtRef() const { return FrameOf(state, frame).offset; }
    C3DPoint PtRef1() const;
    C3DPoint PtRef2() const;
    C3DPoint Center(int s, int f) const { return Placed(FrameOf(s, f).Center()); }
    C3DPoint Center(int f) const { return Center(state, f); }
    C3DPoint Center() const { return Center(state, frame); }
    C3DBox BoundsRel(int s, int f) const;
    C3DBox BoundsRel(int f) const { return BoundsRel(state, f); }
    C3DBox BoundsRel() const { return BoundsRel(state, frame); }
    C3DPoint GetWorldPosition(const C3DPoint& p, ANGLE a1, ANGLE a2, ANGLE a3, int s, int f, bool add) const;
    C3DPoint GetPosition() const;

    // Drawing through the current device; a model forced invisible draws
    // nothing (Draw answering true).
    bool Draw(CPxlDrawContext& ctx);
    void DrawSelectedSubModel(CPxlDrawContext& ctx);
    // Every part as a translucent effect.
    void DrawNormal(CPxlDrawContext& ctx);
    // Every part's effect under the world matrix already set.
    void DrawEffect(CPxlDrawContext& ctx, PXL3D_MODE mode, unsigned long value);
    // Flattened onto the ground along the light (dx, dy a metre of height),
    // fading with the height; the value darkens it less.
    void DrawShadow(CPxlDrawContext& ctx, float dx, float dy, unsigned long value);
    void DrawShadow(CPxlDrawContext& ctx, float dx, float dy, unsigned char* table);
    void DrawShadowSolid(CPxlDrawContext& ctx, float dx, float dy, unsigned char shade);
    // Mirrored in the ground plane.
    void DrawReflection(CPxlDrawContext& ctx);
    void DrawLightMap(CPxlDrawContext& ctx);
    void DrawShadowMap(CPxlDrawContext& ctx);
    // Whether any part's box is in view.
    bool Visible(CPxlDrawContext& ctx);

    // Bounces a moving sphere (world space) off the parts' triangles.
    bool CheckCrash(C3DPoint& p, float r, C3DPoint& v, float k);

    // Packs every frame of every part against the model's box; a box over
    // 6 m on any axis is refused with a message and nothing is packed.
    void CompressNuevo();
    // The union of the parts' boxes, kept as the model's limits.
    C3DBox calcLimits();
    // Builds the decoding tables from the limits, once.
    void CalculaIndices();
    int CompressedNew() const { return compressed ? 1 : 0; }
    const C3DPoint& LimitMin() const { return limitMin; }
    const C3DPoint& LimitMax() const { return limitMax; }

    CLista<CPxl3DModelItem> items;

protected:
    // Hands the tables to every frame set of every part.
    void InformaIndices();

private:
    // Sets the world matrix, followed by `after` when given.
    void PlaceForPass(CPxlDrawContext& ctx, const C3DMatrix* after);
    void CalcMatrix();
    void CopyFrom(const CPxl3DModel& other);
    const CPxl3DFrame& FrameOf(int s, int f) const { return items[0].states[s].frames[f]; }
    // Scaled and turned by the placement; Placed also moves it.
    C3DPoint Turned(const C3DPoint& p) const;
    C3DPoint Placed(const C3DPoint& p) const { return Turned(p) + position; }
    // Model space of a world point and back, for the collision test.
    C3DPoint ToModel(const C3DPoint& p) const;

    bool forceInvisible = false;
    bool forceVisibleSet = false;
    bool applyOffset = false;
    int selected = 0;
    bool vertexBuffersPending = false;
    int state = 0;
    int frame = 0;
    C3DMatrix matrix;
    C3DPoint position;
    ANGLE direction[3];
    float scaling[3] = {1, 1, 1};
    bool matrixDirty = true;
    float tableX[CPxl3DFrameSet::kTableSizeXY] = {};
    float tableY[CPxl3DFrameSet::kTableSizeXY] = {};
    float tableZ[CPxl3DFrameSet::kTableSizeZ] = {};
    bool tablesBuilt = false;
    bool compressed = false;
    C3DPoint limitMin{1.1754944e-38f, 1.1754944e-38f, 1.1754944e-38f};
    C3DPoint limitMax{-1.1754944e-38f, -1.1754944e-38f, -1.1754944e-38f};
};
