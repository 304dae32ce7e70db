/*
 * Declares the plug-in's software device and the records it queues. Most state setters only store
 * a value; QueueTriangle copies the ones that matter into the triangle, so a change reaches
 * triangles queued afterwards, while the clip rectangle, the render target and the textures'
 * pixels are read when the scene is drawn. A scene runs from BeginScene, which empties the queue,
 * through the draw calls to EndScene, which fills the triangles and empties it again. Surfaces are
 * named by handles and looked up when needed, so a destroyed one is found missing instead of being
 * reached through a stale pointer.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "blitvane/DriverTable.h"
#include "blitvane/HandleTable.h"
#include "blitvane/SpanFillers.h"
#include "blitvane/SurfaceRecords.h"
#include "platform/Direct3DDevice.h"
#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/gui/Device.h"

namespace plat {
// A declaration is enough here because the class holds only a pointer; code that calls the target
// includes its header.
class PresentTarget;
}

namespace blitvane {

// The same constant starts each record's marker and parameterises the device's vertex buffer
// table, so the two have to change together.
inline constexpr uint32_t kVertexBufferAlive = 0x87654321u;

struct VertexBufferRecord {
    uint32_t marker = kVertexBufferAlive;
    TVertexBufferDesc desc;
    uint32_t fvf = 0;
    std::unique_ptr<plat::d3d::VertexBuffer> buffer;
    uint32_t vertexSize = 0;
};

// A vertex of one draw call in screen space; rhw -1 marks one nearer than
// the near plane.
struct TProjectedVertex {
    int32_t sx = 0, sy = 0;
    // A sentinel, not a depth: test for -1 before using the value in arithmetic.
    float rhw = 0.0f;
};

// A queued triangle: its first vertex record, the next node of its list, its
// depth key (list 2) and the texture or, without one, the colour it draws with.
struct TTriangleNode {
    // An index into records_. The triangle's corners are this record and the two after it, and the
    // first one also carries the flags, flat colour and shade mode captured at queueing.
    int32_t first = 0;
    // A slot number in the same list, with -1 as the end. Sorting rewrites these links without
    // moving nodes, so DrawScene restores slot order before each drawing.
    int32_t next = -1;
    // The mean of the three z values, capped at 65535 because the sort looks at 16 bits only:
    // 30000, 30000 and 60000 give 40000. It stays 0 in list 1.
    int32_t depth = 0;
    // Kept as a handle and looked up again at drawing time, so a triangle whose texture has gone
    // is skipped. Zero means untextured, which is drawn, not skipped.
    TSurfHandle texture = 0;
    // Used only when the triangle has no texture, is not translucent and its captured flat colour
    // is zero.
    uint16_t color = 0;
};

// Sorts a chain of nodes by depth, ascending and stable; returns its new head.
int32_t RadixSortByDepth(TTriangleNode* nodes, int32_t head);

} // namespace blitvane

// The plug-in's one device. Pictures live in system memory; the back buffer
// is always a picture of its own, shown by copying it to the present target
// that comes with the window handle. A device initialised for 3D projects,
// near-clips and queues triangles and fills them into its 16-bit render
// target at the end of the scene.
class CMmxSoftDevice : public CDevice {
public:
    // Limits of one scene: vertex records, nodes of each list, clip entries of one call.
    static constexpr int32_t kMaxRecords = 80000;
    // Counted for each list separately; QueueTriangle silently drops what comes after the last
    // free node.
    static constexpr int32_t kMaxNodes = 40000;
    static constexpr int32_t kMaxClipEntries = 1000;

    // Only the table's address is kept, so the table must outlive the device.
    CMmxSoftDevice(const blitvane::DriverTable* table, int driverIndex);
    ~CMmxSoftDevice() override;

    // Start-up, modes and presentation.
    bool Init(bool want3D, int bufferCount, int fullScreen, HWND window) override;
    // Goes further than ReleaseMode: besides the screen surfaces it drops the 3D device and the
    // transformation buffers and marks the mode as not set.
    void Release() override;
    // Does nothing in full screen. In a window it also resets the clip rectangle to the client
    // area, so a narrower one has to be set again afterwards.
    int SetupWindowed(HWND window) override;
    void ReleaseMode() override;
    bool IsModeSet() override { return modeSet_; }
    uint32_t GetTextureMemory(bool total) override;
    // Stores the handle alone. The present target stays that of the earlier window until Init,
    // SetupWindowed or ChangeMode looks it up.
    void SetWindow(HWND window) override;
    const CLista<TModeInfo>& GetModes() override { return modes2D_; }
    const CLista<TModeInfo>& GetModes3D() override { return modes3D_; }
    bool SetMode(const TModeInfo* mode) override;
    bool SetModeByIndex(int index) override;
    // Builds nothing: the target hears of the flag at the next SetMode, which may raise it again
    // when the depth differs from the desktop's. ShowBackBuffer obeys it at once.
    bool SetFullScreen(int fullScreen) override { return fullScreen_ = fullScreen != 0, true; }
    bool ChangeMode(HWND window, int fullScreen, const TModeInfo* mode) override;
    bool GetDisplayFormat(TModeInfo* out) override;
    bool BlitRect(const CRectangulo* rect) override;
    bool Present() override;
    bool SetGdiMode(bool on) override;

    // Device surfaces.
    HDC GetDC(TSurfHandle) override { return nullptr; }
    void ReleaseDC(TSurfHandle, HDC) override {}
    bool SurfacesRestored() override;
    // Zero until a mode has been set. Setting another mode makes new records, so the handle has to
    // be fetched again.
    TSurfHandle GetBackBuffer() override { return screenSurface_; }
    TSurfHandle CreateSurface(const TSurfDesc* desc) override;
    bool SetRenderTarget(TSurfHandle surface) override;
    void DestroySurface(TSurfHandle surface) override;
    TSurfDesc* GetSurfaceDesc(TSurfDesc* out, TSurfHandle surface) override;
    bool LockSurface(TSurfHandle surface, TSurfDesc* out) override;
    bool LockSurfaceMemory(TSurfHandle surface) override;
    void UnlockSurface(TSurfHandle surface) override;
    void SetSurfacePalette(TSurfHandle surface, const TRGBA* palette) override;
    void SetPaletteEntries(TSurfHandle surface, int first, int count) override;
    void SetScreenPalette(int, int, const TRGBA*, const uint8_t*, const uint8_t*) override {}
    TPixelDesc* GetPixelFormat1(TPixelDesc* out) override { return *out = TPixelDesc{}, out; }
    TPixelDesc* GetPixelFormat2(TPixelDesc* out) override { return *out = TPixelDesc{}, out; }
    TPixelDesc* GetPixelFormat3(TPixelDesc* out) override { return *out = TPixelDesc{}, out; }
    bool BlitSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src, const CRectangulo* srcRect,
                     int flags) override;
    bool StretchSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src, const CRectangulo* srcRect,
                        int flags) override;

    // Transformations and camera.
    bool UseBaseTransformation(bool on) override;
    bool UsingBaseTransformation() override { return useBase_; }
    bool PrepareTransformations() override;
    bool SetTransformation(const C3DMatrix* matrix, int which) override;
    bool GetTransformation(C3DMatrix* out, int which) override;
    TEcuacionPlano* GetClipPlanes(int) override { return clipPlanes_; }
    // Returns the new state, not success, so switching the planes off yields 0.
    int EnableClipPlanes(int on) override { return clipPlanesOn_ = on != 0; }
    const C3DMatrix* GetWorldViewMatrix() override;
    bool SetCamera(const C3DPoint* position, ANGLE a, ANGLE b, ANGLE c, float focal) override;
    void TransformVertices(const void* points, int pointStride, void* out, int outStride, int count) override;

    // Drawing and scenes.
    bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices, int indexCount,
                              int startVertex, int vertexCount, int flags) override;
    bool DrawPrimitive(int primitive, uint32_t vertexFormat, const void* vertices, int vertexCount,
                       const uint16_t* indices, int indexCount, int stride) override;
    // Throws away what is still queued. The first call on a 3D device also allocates the scene
    // buffers and resets the current texture to none; a 2D device just gets true.
    bool BeginScene() override;
    bool EndScene() override;
    // Draws what is queued so far but keeps it, so EndScene draws the same triangles once more.
    // This shows with translucent ones, which blend twice.
    bool FlushScene() override;
    // There is no depth buffer to clear: what is in front is decided by the order of drawing
    // alone.
    bool ClearZBuffer() override { return true; }
    // Passes 2 and 3 send triangles to the depth-sorted second list while sorting is on; other
    // values use the first list.
    bool SetShadowPass(int pass) override { return shadowPass_ = pass, true; }
    // Looked at when a triangle is queued, so switching it leaves the triangles already in a list
    // where they are.
    bool EnableDepthSort() override { return depthSort_ = true, true; }
    bool DisableDepthSort() override { return depthSort_ = false, true; }
    bool IsDepthSortEnabled() override { return depthSort_; }

    // Textures.
    uint32_t GetTextureOption() override { return textureOption_; }
    // The value is read through the pointer, which must not be null.
    bool SetTextureOption(const uint32_t* value) override { return textureOption_ = *value, true; }
    const CLista<TPixelDesc>& GetTextureFormats() override;
    TSurfHandle CreateTexture(const TSurfDesc* desc, int levels, int extra) override;
    bool CreateTextureEx(uint32_t, uint32_t, uint32_t) override { return false; }
    bool FillMipmapLevels(TSurfHandle) override { return false; }
    bool SetTexture(TSurfHandle texture) override;
    bool PreloadTexture(TSurfHandle) override { return false; }
    bool SetColorKey(TSurfHandle surface, uint32_t key) override;
    // Drawing a scene changes this too: after EndScene or FlushScene it names the texture of the
    // last textured triangle drawn, so a caller relying on its own choice sets it again.
    TSurfHandle GetTexture() override { return texture_; }
    int GetDefaultMipmap() override { return 0; }
    bool SetDefaultMipmap(int) override { return false; }
    // Only filter 0 is supported, the same value GetTextureFiltering reports.
    bool CanTextureFiltering(int filter) override { return filter == 0; }
    bool SetTextureFiltering(int) override { return false; }
    int GetTextureFiltering() override { return 0; }

    // Vertex buffers.
    TVertexBufferHandle CreateVertexBufferWithData(const TVertexBufferDesc* desc, const void* data) override;
    TVertexBufferHandle CreateVertexBuffer(const TVertexBufferDesc* desc) override;
    bool DestroyVertexBuffer(TVertexBufferHandle buffer) override;
    TVertexBufferDesc* GetTVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle buffer) override;
    bool LockVertexBuffer(TVertexBufferHandle buffer, TVertexBufferDesc* out) override;
    bool UnlockVertexBuffer(TVertexBufferHandle buffer) override;
    bool OptimizeVertexBuffer(TVertexBufferHandle) override { return true; }
    bool ProcessVertices(int destIndex, int srcIndex, int count, TVertexBufferHandle src, TVertexBufferHandle dest,
                         int flags) override;

    // Materials and lights: the device lights nothing itself.
    uint32_t CreateMaterial(const TMaterial*) override { return 0; }
    bool DestroyMaterial(uint32_t) override { return true; }
    bool ModifyMaterial(uint32_t, const TMaterial*) override { return false; }
    bool GetMaterialDesc(uint32_t, TMaterial*) override { return false; }
    bool SelectMaterial(uint32_t) override { return false; }
    uint32_t GetCurrentMaterial() override { return 0; }
    bool SetDefaultMaterial() override { return true; }
    bool UseAmbientLight(bool on) override;
    bool UsingAmbientLight() override { return ambientOn_; }
    bool SetAmbientLightColor(float red, float green, float blue) override;
    TColor* GetAmbientLightColor(TColor* out) override;
    uint32_t AddLight(const TLuz*, bool) override { return 0; }
    bool DeleteLight(uint32_t) override { return true; }
    bool ChangeLight(uint32_t, TLuz*) override { return true; }
    bool GetLightDesc(uint32_t, TLuz*) override { return true; }
    bool EnableLight(uint32_t, bool) override { return true; }
    bool LightIsEnabled(uint32_t) override { return false; }
    bool CanLight(int) override { return false; }

    // Viewport and render states.
    bool SetViewport(const TViewPort* viewport) override;
    bool GetViewport(TViewPort* out) override { return *out = viewport_, true; }
    bool GetPerspective() override { return perspective_; }
    // Counts only for textured triangles that are neither translucent nor colour-keyed, since
    // DrawTriangleList tests those two first.
    bool SetPerspective(bool on) override { return perspective_ = on, true; }
    bool CanPerspective() override { return true; }
    bool GetTransparency() override { return transparency_; }
    // Not enough by itself: a triangle is keyed only if its texture also has a colour key at the
    // time of queueing.
    bool SetTransparency(bool on) override { return transparency_ = on, true; }
    bool CanTransparency() override { return true; }
    bool GetTranslucency() override { return translucency_; }
    bool SetTranslucency(bool on) override {
        // For an untextured triangle this selects the shadow filler, which takes no colour from
        // the node.
        if (on != translucency_ && CanTranslucency()) translucency_ = on;
        return true;
    }
    bool CanTranslucency() override { return true; }
    int GetShadeMode() override { return shadeMode_; }
    bool SetShadeMode(int mode) override { return shadeMode_ = mode, true; }
    // A query only; SetShadeMode stores any mode it is given.
    bool CanShadeMode(int mode) override { return mode != 0 && mode != 3; }
    bool GetDither() override { return false; }
    bool SetDither(bool) override { return false; }
    bool CanDither() override { return false; }
    int GetFillMode() override { return fillMode_; }
    bool SetFillMode(int mode) override { return fillMode_ = mode, true; }
    bool CanFillMode(int mode) override { return mode != 0; }
    int GetCullMode() override { return cullMode_; }
    // Mode 2 draws both sides. With any other mode a triangle must run clockwise on screen: (0,0),
    // (10,0), (0,10) has an area term of 100 and stays, while the reverse order gives -100 and is
    // dropped, as is a term of 0.
    bool SetCullMode(int mode) override { return cullMode_ = mode, true; }
    bool CanCullMode(int) override { return true; }
    bool GetZBuffer() override { return false; }
    bool SetZBuffer(bool) override { return false; }
    int GetStateValue() override { return stateValue_; }
    bool SetStateValue(int value) override { return stateValue_ = value, true; }
    bool CanStateValue(int value) override { return value == 0; }
    bool Reserved6() override { return true; }
    bool Reserved7(uint32_t) override { return true; }
    bool Reserved8() override { return false; }
    bool Reserved9(uint32_t) override { return true; }
    TRangeDefaults* GetRangeDefaults(TRangeDefaults* out) override { return *out = TRangeDefaults{}, out; }
    bool Reserved10() override { return false; }
    bool Reserved11(uint32_t) override { return false; }
    bool Reserved12() override { return false; }
    int GetTextureBlend() override { return textureBlend_; }
    bool SetTextureBlend(int) override { return true; }
    bool CanTextureBlend(int mode) override { return mode >= 0 && mode <= 2; }
    bool FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) override;
    // Returns the new state, so a false result after switching off is no failure.
    bool SetClipping(bool on) override { return clipping_ = on; }
    bool GetClipping() override { return clipping_; }

    // Provided, doing nothing in this device.
    bool Reserved13() override { return false; }
    bool Reserved14(uint32_t) override { return false; }
    bool Reserved15() override { return false; }
    int Reserved16() override { return 0; }
    bool Reserved17(uint32_t) override { return false; }
    bool Reserved18(uint32_t) override { return false; }
    bool Reserved19() override { return false; }
    bool Reserved20(uint32_t) override { return false; }
    bool Reserved21(uint32_t, uint32_t) override { return false; }
    bool Reserved22(uint32_t, uint32_t) override { return false; }
    bool Reserved23() override { return false; }
    int Reserved24() override { return 0; }
    bool Reserved25(uint32_t, uint32_t) override { return false; }
    bool Reserved26(uint32_t, uint32_t) override { return false; }
    bool Reserved27(uint32_t) override { return false; }
    int Reserved28() override { return 0; }
    bool SupportsHardwareFeature() override { return false; }
    bool Reserved29() override { return false; }
    bool Reserved30(uint32_t) override { return false; }

    // Flat colour, gamma, matrices and vertical sync.
    uint32_t SetFlatColor(uint32_t color) override;
    // True only in full screen and with a target that supports it; both ramp calls fail otherwise.
    bool CanSetGamma() override;
    bool CanCalibrateGamma() override { return false; }
    // The calibrate argument has no effect, in line with CanCalibrateGamma.
    bool SetGammaRamp(const TGammaRamp* ramp, bool calibrate) override;
    bool GetGammaRamp(TGammaRamp* out) override;
    // Points at 16 consecutive floats inside the device, so the pointer lives as long as the
    // device and sees later changes.
    const float* GetViewMatrix() override { return &viewMatrix4_[0][0]; }
    const float* GetProjectionMatrix() override { return &projMatrix4_[0][0]; }
    const float* GetScreenMatrix() override;
    bool GetWaitVSync() override { return waitVSync_; }
    bool SetWaitVSync(bool on) override {
        // In a window the request is ignored and answered with false; the earlier setting stays.
        if (fullScreen_) waitVSync_ = on;
        return fullScreen_;
    }

    // The plug-in-wide copy of the last mode set.
    static TModeInfo screenFormat;

    // The record behind a handle, null when the handle is not alive here.
    const blitvane::SurfaceRecord* RecordOf(TSurfHandle handle) const { return surfaces_.Find(handle); }
    // The 3D device's stand-in on the render target; null without 3D or a target.
    const plat::d3d::Device* Direct3D() const { return d3d_.get(); }
    // Queued triangles of list 1 and list 2, and vertex records used.
    int32_t Queued(int list) const { return listCount_[list == 2]; }
    int32_t RecordCount() const { return recordCount_; }
    // The index is not checked, and records_ is empty until the first 3D scene begins. Only
    // indices below RecordCount belong to the current scene.
    const blitvane::TRasterVertex& RecordAt(int32_t i) const { return records_[static_cast<size_t>(i)]; }
    // List 2 maps to the second array and every other number to the first. Slots run in queueing
    // order, and only the first Queued(list) of them are in use.
    const blitvane::TTriangleNode* Nodes(int list) const { return lists_[list == 2].data(); }

private:
    // Gives null for a handle that is not alive, so callers test the result before using it.
    blitvane::SurfaceRecord* Record(TSurfHandle handle) const { return surfaces_.Find(handle); }
    TSurfHandle NewRecord(const TSurfDesc& desc, bool texture);
    bool SoftwareBlit(blitvane::SurfaceRecord& dst, const CRectangulo& dstRect, blitvane::SurfaceRecord& src,
                      const CRectangulo& srcRect);
    // Builds everything a mode needs after freeing the old surfaces. It reads target_ and
    // fullScreen_, so both must be up to date before the call.
    bool MakeSurfaces(const TModeInfo& mode);
    void FreeSurfaces();
    // A null rectangle means the whole back buffer, the only form that is retried.
    bool ShowBackBuffer(const CRectangulo* rect);
    void ReadModes();

    // 3D: the stand-in on the render target, matrices, the pipeline and the queue.
    void Make3DDevice(int32_t width, int32_t height, bool modeChange);
    void SetWorldViewMatrix(const C3DMatrix& world);
    void ResetWorldViewMatrix();
    void InitSceneBuffers();
    bool Submit(uint32_t format, const uint8_t* base, int32_t stride, int32_t vertexCount, const uint16_t* indices,
                int32_t indexCount, bool takesDiffuse);
    void ProjectVertices(int32_t count, const uint8_t* vertices, int32_t stride);
    bool TextureCoordinates(const uint8_t* vertex, int32_t offset, blitvane::TRasterVertex& out) const;
    void ClipTrianglesToNear(uint32_t format, const uint16_t* indices, const uint8_t* base, int32_t stride);
    void ClipEdgeToNear(const uint8_t* inside, const uint8_t* outside, blitvane::TRasterVertex& out,
                        const blitvane::TRasterVertex& insideRecord) const;
    void GuardBand(int32_t first);
    // Expects records first to first + 2 to be filled in already. It may leave the triangle out,
    // when culled or when the list is full, without telling the caller.
    void QueueTriangle(int32_t first);
    void DrawScene();
    // The chain from head must end in -1. Nodes are only read, but texture_ changes along the way.
    void DrawTriangleList(const blitvane::TTriangleNode* nodes, int32_t head, const blitvane::SpanTarget& target);

    const blitvane::DriverTable* driverTable_;
    int driverIndex_;
    // Null when the window has no present target.
    plat::PresentTarget* target_ = nullptr;
    // SetGdiMode adds or takes away one, so calls have to come in pairs; a count above zero stops
    // full-screen retries.
    int gdiCount_ = 0;
    bool want3D_ = false;
    int bufferCount_ = -1;
    bool fullScreen_ = false;
    bool modeSet_ = false;
    HWND window_ = nullptr;
    blitvane::SurfaceTable surfaces_;
    // Zero stands for none in all three.
    TSurfHandle screenSurface_ = 0, renderTarget_ = 0, texture_ = 0;
    // Shared with the surface records, which therefore have to be pointed at a new picture
    // whenever this one is replaced.
    std::shared_ptr<blitvane::Picture> backBuffer_;
    CLista<TModeInfo> modes2D_, modes3D_;
    CLista<TPixelDesc> textureFormats_;
    // Right and bottom are exclusive. The clip rectangle may reach beyond the render target, as
    // DrawScene intersects the two before filling.
    CRectangulo clientRect_, clipRect_;
    int32_t centreX_ = 0, centreY_ = 0;
    int shadeMode_ = 0, cullMode_ = 0, fillMode_ = 2, textureBlend_ = 0, shadowPass_ = 0, stateValue_ = 0;
    // ambientPacked_ holds 0x00RRGGBB, flatColor_ the same 16-bit pixel in both halves, with zero
    // for none.
    uint32_t textureOption_ = 0, ambientPacked_ = 0, flatColor_ = 0;
    bool translucency_ = false, transparency_ = false, perspective_ = true, clipping_ = false;
    bool ambientOn_ = false, useBase_ = false, depthSort_ = true, clipPlanesOn_ = false;
    float ambientColor_[3] = {};
    // surfacesLost_ stays set from a reported reset until SurfacesRestored is called.
    bool waitVSync_ = true, surfacesLost_ = false;
    uint16_t gamma_[3][256] = {};
    bool gammaSet_ = false;

    std::unique_ptr<plat::d3d::Device> d3d_;
    C3DMatrix baseMatrix_, worldMatrix_, cameraMatrix_, viewMatrix_, worldCopy_, worldViewMatrix_;
    bool worldSet_ = true, worldPrepared_ = false, worldViewDirty_ = true, screenMatrixDirty_ = true;
    float nearDistance_ = 1.0f, farDistance_ = 400.0f;
    float viewMatrix4_[4][4] = {}, projMatrix4_[4][4] = {}, screenMatrix4_[4][4] = {};
    TEcuacionPlano clipPlanes_[4] = {};
    TViewPort viewport_;
    std::unique_ptr<plat::d3d::VertexBuffer> xformSource_, xformDest_;
    blitvane::HandleTable<blitvane::VertexBufferRecord, blitvane::kVertexBufferAlive> vertexBuffers_;

    // Set once the arrays below have their full size, so they are allocated a single time and only
    // for 3D. EndScene and FlushScene test it before drawing.
    bool sceneBuffers_ = false;
    // Sized once to kMaxRecords and addressed by index; recordCount_ tells how much of it is in
    // use.
    std::vector<blitvane::TRasterVertex> records_;
    int32_t recordCount_ = 0;
    std::vector<int32_t> clipList_;
    std::vector<blitvane::TProjectedVertex> projected_;
    // Index 0 is drawn first in queueing order, index 1 afterwards from far to near, so sorted
    // shadow triangles land on top of the others.
    std::vector<blitvane::TTriangleNode> lists_[2];
    int32_t listCount_[2] = {};
    // Only the low 16 bits reach a triangle's node.
    uint32_t currentColor_ = 0;
    int32_t uShift_ = 0, textureWidth_ = 0, textureHeight_ = 0;
};
