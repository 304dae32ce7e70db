#pragma once
#include <cstdint>
#include <memory>

#include "blitvane/DriverTable.h"
#include "blitvane/SurfaceRecords.h"
#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/gui/Device.h"

namespace plat {
class PresentTarget;
}

// The plug-in's one device. Pictures live in system memory; the back buffer
// is always a picture of its own, shown by copying it to the present target
// that comes with the window handle. The 3D slots answer their fixed results
// until the 3D pipeline arrives.
class CMmxSoftDevice : public CDevice {
public:
    CMmxSoftDevice(const blitvane::DriverTable* table, int driverIndex);
    ~CMmxSoftDevice() override;

    // Start-up, modes and presentation.
    bool Init(bool want3D, int bufferCount, int fullScreen, HWND window) override;
    void Release() override;
    int SetupWindowed(HWND window) override;
    void ReleaseMode() override;
    bool IsModeSet() override { return modeSet_; }
    uint32_t GetTextureMemory(bool total) override;
    void SetWindow(HWND window) override;
    const CLista<TModeInfo>& GetModes() override { return modes2D_; }
    const CLista<TModeInfo>& GetModes3D() override { return modes3D_; }
    bool SetMode(const TModeInfo* mode) override;
    bool SetModeByIndex(int index) override;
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

    // 3D transforms and clipping.
    bool SetTransformMode(bool on) override { return useBase_ = on, true; }
    bool GetTransformMode() override { return useBase_; }
    void UpdateTransform() override {}
    bool SetTransform(const C3DMatrix*, int) override { return true; }
    bool GetTransform(C3DMatrix*, int) override { return false; }
    TEcuacionPlano* GetClipPlanes(int) override { return reinterpret_cast<TEcuacionPlano*>(clipPlanes_); }
    void SetTransformFlag(int value) override { clipPlanesOn_ = value != 0; }
    C3DMatrix* GetViewMatrix() override { return nullptr; }
    void SetCamera(const C3DPoint*, ANGLE, ANGLE, ANGLE, float) override {}
    void TransformVertices(const void*, int, void*, int, int) override {}

    // Drawing and scenes: nothing is queued before the 3D pipeline exists.
    bool DrawIndexedPrimitive(int, TVertexBufferHandle, const uint16_t*, int, uint32_t, uint32_t, int) override {
        return false;
    }
    bool DrawPrimitive(int, uint32_t, void*, int, const uint16_t*, int, int) override { return false; }
    bool BeginScene() override { return true; }
    bool EndScene() override { return true; }
    bool FlushScene() override { return true; }
    bool ClearZBuffer() override { return true; }
    bool SetSortMode(int pass) override { return shadowPass_ = pass, true; }
    bool EnableDepthSort() override { return depthSort_ = true, true; }
    bool DisableDepthSort() override { return depthSort_ = false, true; }
    bool IsDepthSortEnabled() override { return depthSort_; }

    // Textures.
    uint32_t GetTextureState() override { return textureOption_; }
    bool SetTextureState(const uint32_t* value) override { return textureOption_ = *value, true; }
    const CLista<TPixelDesc>& GetTextureFormats() override;
    TSurfHandle CreateTexture(const TSurfDesc* desc, int levels, int extra) override;
    bool Reserved1(uint32_t, uint32_t, uint32_t) override { return false; }
    bool GenerateMipmaps(TSurfHandle) override { return false; }
    bool SetTexture(TSurfHandle texture) override;
    bool PreloadTexture(TSurfHandle) override { return false; }
    bool SetColorKey(TSurfHandle surface, uint32_t key) override;
    TSurfHandle GetTexture() override { return texture_; }
    int Reserved2() override { return 0; }
    bool SetDefaultMipmap(int) override { return false; }
    bool CanTextureFiltering(int filter) override { return filter == 0; }
    bool SetTextureFiltering(int) override { return false; }
    int GetTextureFiltering() override { return 0; }

    // Vertex buffers: none before the 3D pipeline exists.
    TVertexBufferHandle CreateVertexBufferFrom(uint32_t, uint32_t) override { return 0; }
    TVertexBufferHandle CreateVertexBuffer(const TVertexBufferDesc*) override { return 0; }
    bool DestroyVertexBuffer(TVertexBufferHandle) override { return true; }
    TVertexBufferDesc* GetVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle) override { return out; }
    bool LockVertexBuffer(TVertexBufferHandle, TVertexBufferDesc*) override { return false; }
    bool UnlockVertexBuffer(TVertexBufferHandle) override { return false; }
    bool OptimizeVertexBuffer(TVertexBufferHandle) override { return true; }
    bool ProcessVertexBuffer(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { return false; }

    // Materials and lights: the device lights nothing itself.
    uint32_t CreateMaterial(const TMaterial*) override { return 0; }
    bool DestroyMaterial(uint32_t) override { return true; }
    bool ModifyMaterial(uint32_t, const TMaterial*) override { return false; }
    bool MaterialDescription(uint32_t, TMaterial*) override { return false; }
    bool SelectMaterial(uint32_t) override { return false; }
    uint32_t CurrentMaterial() override { return 0; }
    bool SetDefaultMaterial() override { return true; }
    bool UseAmbientLight(bool on) override { return ambientOn_ = on, true; }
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
    bool GetViewport(TViewPort* out) override;
    bool GetPerspective() override { return perspective_; }
    bool SetPerspective(bool on) override { return perspective_ = on, true; }
    bool CanPerspective() override { return true; }
    bool GetTransparency() override { return transparency_; }
    bool SetTransparency(bool on) override { return transparency_ = on, true; }
    bool CanTransparency() override { return true; }
    bool GetTranslucency() override { return translucency_; }
    bool SetTranslucency(bool on) override {
        if (on != translucency_ && CanTranslucency()) translucency_ = on;
        return true;
    }
    bool CanTranslucency() override { return true; }
    int GetShadeMode() override { return shadeMode_; }
    bool SetShadeMode(int mode) override { return shadeMode_ = mode, true; }
    bool CanShadeMode(int mode) override { return mode != 0 && mode != 3; }
    bool GetDither() override { return false; }
    bool SetDitherEnable(bool) override { return false; }
    bool CanDither() override { return false; }
    int GetFillMode() override { return fillMode_; }
    bool SetFillMode(int mode) override { return fillMode_ = mode, true; }
    bool CanFillMode(int mode) override { return mode != 0; }
    int GetBlendMode() override { return cullMode_; }
    bool SetBlendMode(int mode) override { return cullMode_ = mode, true; }
    bool CanBlendMode(int) override { return true; }
    bool GetZBuffer() override { return false; }
    bool SetZBuffer(bool) override { return false; }
    uint32_t Reserved3() override { return stateValue_; }
    bool Reserved4(uint32_t value) override { return stateValue_ = value, true; }
    bool Reserved5(uint32_t value) override { return value == 0; }
    bool Reserved6() override { return true; }
    bool Reserved7(uint32_t) override { return true; }
    bool Reserved8() override { return false; }
    bool Reserved9(uint32_t) override { return true; }
    TRangeDefaults* GetRangeDefaults(TRangeDefaults* out) override { return *out = TRangeDefaults{}, out; }
    bool Reserved10() override { return false; }
    bool Reserved11(uint32_t) override { return false; }
    bool Reserved12() override { return false; }
    int GetPolygonMode() override { return textureBlend_; }
    bool SetPolygonMode(int) override { return true; }
    bool CanPolygonMode(int mode) override { return mode >= 0 && mode <= 2; }
    bool FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) override;
    void SetClipping(bool on) override { clipping_ = on; }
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

    // Colour, brightness and vertical sync.
    uint32_t SetDrawColor(uint32_t color) override;
    bool CanSetGamma() override;
    bool CanCalibrateGamma() override { return false; }
    bool SetGammaRamp(const TGammaRamp* ramp, bool calibrate) override;
    bool GetGammaRamp(TGammaRamp* out) override;
    C3DMatrix* GetMatrixA() override { return nullptr; }
    C3DMatrix* GetMatrixB() override { return nullptr; }
    C3DMatrix* ComputeMatrix() override { return nullptr; }
    bool GetOptionFlag() override { return waitVSync_; }
    void SetOptionFlag(bool on) override {
        if (fullScreen_) waitVSync_ = on;
    }

    // The plug-in-wide copy of the last mode set.
    static TModeInfo screenFormat;

    // The record behind a handle, null when the handle is not alive here; the
    // span fillers read the texture's side indices from it.
    const blitvane::SurfaceRecord* RecordOf(TSurfHandle handle) const { return surfaces_.Find(handle); }

private:
    blitvane::SurfaceRecord* Record(TSurfHandle handle) const { return surfaces_.Find(handle); }
    TSurfHandle NewRecord(const TSurfDesc& desc, bool texture);
    bool SoftwareBlit(blitvane::SurfaceRecord& dst, const CRectangulo& dstRect, blitvane::SurfaceRecord& src,
                      const CRectangulo& srcRect);
    bool MakeSurfaces(const TModeInfo& mode);
    void FreeSurfaces();
    bool ShowBackBuffer(const CRectangulo* rect);
    void ReadModes();

    const blitvane::DriverTable* driverTable_;
    int driverIndex_;
    plat::PresentTarget* target_ = nullptr;
    int gdiCount_ = 0;
    bool want3D_ = false;
    int bufferCount_ = -1;
    bool fullScreen_ = false;
    bool modeSet_ = false;
    HWND window_ = nullptr;
    blitvane::SurfaceTable surfaces_;
    TSurfHandle screenSurface_ = 0, renderTarget_ = 0, texture_ = 0;
    std::shared_ptr<blitvane::Picture> backBuffer_;
    CLista<TModeInfo> modes2D_, modes3D_;
    CLista<TPixelDesc> textureFormats_;
    CRectangulo clientRect_, clipRect_;
    int32_t centreX_ = 0, centreY_ = 0;
    float viewport_[12] = {};
    int shadeMode_ = 0, cullMode_ = 0, fillMode_ = 2, textureBlend_ = 0, shadowPass_ = 0;
    uint32_t stateValue_ = 0, textureOption_ = 0, ambientPacked_ = 0, flatColor_ = 0;
    bool translucency_ = false, transparency_ = false, perspective_ = true, clipping_ = false;
    bool ambientOn_ = false, useBase_ = false, depthSort_ = true, clipPlanesOn_ = false;
    float ambientColor_[3] = {};
    float clipPlanes_[16] = {};
    bool waitVSync_ = true, surfacesLost_ = false;
    uint16_t gamma_[3][256] = {};
    bool gammaSet_ = false;
    float nearDistance_ = 1.0f, farDistance_ = 400.0f;
};
