/*
 * Passes each call straight to a wrapped device with the same arguments and returns that device's
 * answer unchanged. The wrapper keeps no device state of its own, only the pointer, so modes,
 * surfaces, textures and render states all live in the wrapped object. A derived class overrides
 * the calls it wants to see and passes them on through the base method or the pointer. The methods
 * do not call one another, so overriding one does not catch related ones.
 */
#pragma once
// A device that hands every operation to another one; tests derive from it
// to record or change the few operations they look at.
#include "pxlkit/core/Angle.h"
#include "pxlkit/gui/Device.h"

// Only calls made through the wrapper can be seen by a derived class: when the wrapped device
// calls its own methods, they do not come back here. The override keyword makes a changed
// signature in CDevice a compile error. A new virtual method with a body in CDevice would compile
// without a forward and run on the wrapper instead, so add one here as well.
class CForwardingDevice : public CDevice {
public:
    // Stores the pointer without taking ownership: nothing here deletes it, and the wrapped device
    // must outlive the wrapper's last call. It is not checked, so null fails at the first
    // operation. Copies of a wrapper share one device.
    explicit CForwardingDevice(CDevice* to) : inner(to) {}

    bool Init(bool want3D, int bufferCount, int fullScreen, HWND window) override {
        return inner->Init(want3D, bufferCount, fullScreen, window);
    }
    // Releases the wrapped device, not the wrapper. The pointer stays set, so later calls still go
    // to the same object.
    void Release() override { inner->Release(); }
    int SetupWindowed(HWND window) override { return inner->SetupWindowed(window); }
    void ReleaseMode() override { inner->ReleaseMode(); }
    bool IsModeSet() override { return inner->IsModeSet(); }
    uint32_t GetTextureMemory(bool total) override { return inner->GetTextureMemory(total); }
    void SetWindow(HWND window) override { inner->SetWindow(window); }
    // Returns a reference to the wrapped device's own list. An override that offers other modes
    // must keep its list in a member, since a reference to a local list would dangle.
    const CLista<TModeInfo>& GetModes() override { return inner->GetModes(); }
    const CLista<TModeInfo>& GetModes3D() override { return inner->GetModes3D(); }
    bool SetMode(const TModeInfo* mode) override { return inner->SetMode(mode); }
    // Goes directly to the wrapped device and not through SetMode above. A test that watches mode
    // changes has to override SetMode, SetModeByIndex and ChangeMode.
    bool SetModeByIndex(int index) override { return inner->SetModeByIndex(index); }
    bool SetFullScreen(int fullScreen) override { return inner->SetFullScreen(fullScreen); }
    bool ChangeMode(HWND window, int fullScreen, const TModeInfo* mode) override {
        return inner->ChangeMode(window, fullScreen, mode);
    }
    // An override can forward first and then edit what out points to, which changes the format the
    // caller sees without touching the real device.
    bool GetDisplayFormat(TModeInfo* out) override { return inner->GetDisplayFormat(out); }
    bool BlitRect(const CRectangulo* rect) override { return inner->BlitRect(rect); }
    // An override that counts frames must still call CForwardingDevice::Present() or
    // inner->Present(), else nothing is passed on. A plain Present() inside it would call itself
    // without end.
    bool Present() override { return inner->Present(); }
    bool SetGdiMode(bool on) override { return inner->SetGdiMode(on); }
    // The DC comes from the wrapped device and goes back through ReleaseDC as it is. An override
    // that hands out a DC of its own must override both.
    HDC GetDC(TSurfHandle surface) override { return inner->GetDC(surface); }
    void ReleaseDC(TSurfHandle surface, HDC dc) override { inner->ReleaseDC(surface, dc); }
    bool SurfacesRestored() override { return inner->SurfacesRestored(); }
    TSurfHandle GetBackBuffer() override { return inner->GetBackBuffer(); }
    // Handles are passed through untranslated, so one obtained here is equally valid on the
    // wrapped device and the other way round. Textures come from CreateTexture, which a count of
    // surfaces made here does not include.
    TSurfHandle CreateSurface(const TSurfDesc* desc) override { return inner->CreateSurface(desc); }
    bool SetRenderTarget(TSurfHandle surface) override { return inner->SetRenderTarget(surface); }
    void DestroySurface(TSurfHandle surface) override { inner->DestroySurface(surface); }
    TSurfDesc* GetSurfaceDesc(TSurfDesc* out, TSurfHandle surface) override {
        return inner->GetSurfaceDesc(out, surface);
    }
    // Pixels a caller writes straight into locked memory pass through no method of this class. A
    // recorder sees the lock and the unlock, but not the drawing between them.
    bool LockSurface(TSurfHandle surface, TSurfDesc* out) override { return inner->LockSurface(surface, out); }
    bool LockSurfaceMemory(TSurfHandle surface) override { return inner->LockSurfaceMemory(surface); }
    void UnlockSurface(TSurfHandle surface) override { inner->UnlockSurface(surface); }
    // Palettes arrive by three calls: this one, SetPaletteEntries and SetScreenPalette. Only the
    // pointer is passed on, so a recorder that wants the colours later must copy them during the
    // call.
    void SetSurfacePalette(TSurfHandle surface, const TRGBA* palette) override {
        inner->SetSurfacePalette(surface, palette);
    }
    void SetPaletteEntries(TSurfHandle surface, int first, int count) override {
        inner->SetPaletteEntries(surface, first, count);
    }
    void SetScreenPalette(int first, int count, const TRGBA* palette, const uint8_t* blendTable,
                          const uint8_t* brightnessTable) override {
        inner->SetScreenPalette(first, count, palette, blendTable, brightnessTable);
    }
    TPixelDesc* GetPixelFormat1(TPixelDesc* out) override { return inner->GetPixelFormat1(out); }
    TPixelDesc* GetPixelFormat2(TPixelDesc* out) override { return inner->GetPixelFormat2(out); }
    TPixelDesc* GetPixelFormat3(TPixelDesc* out) override { return inner->GetPixelFormat3(out); }
    // The destination comes before the source, here and in StretchSurface. Both sides have the
    // same types, so swapped arguments would compile and copy the wrong way.
    bool BlitSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src, const CRectangulo* srcRect,
                     int flags) override {
        return inner->BlitSurface(dst, dstRect, src, srcRect, flags);
    }
    bool StretchSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src, const CRectangulo* srcRect,
                        int flags) override {
        return inner->StretchSurface(dst, dstRect, src, srcRect, flags);
    }
    bool UseBaseTransformation(bool on) override { return inner->UseBaseTransformation(on); }
    bool UsingBaseTransformation() override { return inner->UsingBaseTransformation(); }
    bool PrepareTransformations() override { return inner->PrepareTransformations(); }
    bool SetTransformation(const C3DMatrix* matrix, int which) override {
        return inner->SetTransformation(matrix, which);
    }
    bool GetTransformation(C3DMatrix* out, int which) override { return inner->GetTransformation(out, which); }
    // The pointer is not const, so a caller can change the planes through it without any further
    // call passing here.
    TEcuacionPlano* GetClipPlanes(int which) override { return inner->GetClipPlanes(which); }
    int EnableClipPlanes(int on) override { return inner->EnableClipPlanes(on); }
    const C3DMatrix* GetWorldViewMatrix() override { return inner->GetWorldViewMatrix(); }
    bool SetCamera(const C3DPoint* position, ANGLE a, ANGLE b, ANGLE c, float focal) override {
        return inner->SetCamera(position, a, b, c, focal);
    }
    // Points and results are untyped memory, described only by the strides and the count. An
    // override that looks at the results must forward first, as the wrapped device is what writes
    // them.
    void TransformVertices(const void* points, int pointStride, void* out, int outStride, int count) override {
        inner->TransformVertices(points, pointStride, out, outStride, count);
    }
    // One of two drawing calls, so a test that counts what is drawn needs DrawPrimitive too. The
    // argument order differs: here the indices and their count come before the vertex range, there
    // the vertices come first. Most of these are plain ints, so a mix-up would compile.
    bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices, int indexCount,
                              int startVertex, int vertexCount, int flags) override {
        return inner->DrawIndexedPrimitive(primitive, buffer, indices, indexCount, startVertex, vertexCount, flags);
    }
    bool DrawPrimitive(int primitive, uint32_t vertexFormat, const void* vertices, int vertexCount,
                       const uint16_t* indices, int indexCount, int stride) override {
        return inner->DrawPrimitive(primitive, vertexFormat, vertices, vertexCount, indices, indexCount, stride);
    }
    // No order is enforced here: a draw outside BeginScene and EndScene is forwarded like any
    // other. A recorder that wants to group draws by scene must note both calls itself.
    bool BeginScene() override { return inner->BeginScene(); }
    bool EndScene() override { return inner->EndScene(); }
    bool FlushScene() override { return inner->FlushScene(); }
    bool ClearZBuffer() override { return inner->ClearZBuffer(); }
    bool SetShadowPass(int pass) override { return inner->SetShadowPass(pass); }
    bool EnableDepthSort() override { return inner->EnableDepthSort(); }
    bool DisableDepthSort() override { return inner->DisableDepthSort(); }
    bool IsDepthSortEnabled() override { return inner->IsDepthSortEnabled(); }
    uint32_t GetTextureOption() override { return inner->GetTextureOption(); }
    // The setter takes a pointer although the getter returns a plain value. The pointer goes on
    // unread, so null reaches the wrapped device as null.
    bool SetTextureOption(const uint32_t* value) override { return inner->SetTextureOption(value); }
    const CLista<TPixelDesc>& GetTextureFormats() override { return inner->GetTextureFormats(); }
    TSurfHandle CreateTexture(const TSurfDesc* desc, int levels, int extra) override {
        return inner->CreateTexture(desc, levels, extra);
    }
    // Returns a bool and no handle, unlike CreateTexture, so a test that follows textures by
    // handle learns none from this call.
    bool CreateTextureEx(uint32_t a, uint32_t b, uint32_t c) override { return inner->CreateTextureEx(a, b, c); }
    bool FillMipmapLevels(TSurfHandle texture) override { return inner->FillMipmapLevels(texture); }
    bool SetTexture(TSurfHandle texture) override { return inner->SetTexture(texture); }
    bool PreloadTexture(TSurfHandle texture) override { return inner->PreloadTexture(texture); }
    bool SetColorKey(TSurfHandle surface, uint32_t key) override { return inner->SetColorKey(surface, key); }
    TSurfHandle GetTexture() override { return inner->GetTexture(); }
    int GetDefaultMipmap() override { return inner->GetDefaultMipmap(); }
    bool SetDefaultMipmap(int levels) override { return inner->SetDefaultMipmap(levels); }
    bool CanTextureFiltering(int filter) override { return inner->CanTextureFiltering(filter); }
    bool SetTextureFiltering(int filter) override { return inner->SetTextureFiltering(filter); }
    int GetTextureFiltering() override { return inner->GetTextureFiltering(); }
    // There are two ways to create a vertex buffer and one to destroy it. A test that balances the
    // two must override this, CreateVertexBuffer and DestroyVertexBuffer together.
    TVertexBufferHandle CreateVertexBufferWithData(const TVertexBufferDesc* desc, const void* data) override {
        return inner->CreateVertexBufferWithData(desc, data);
    }
    TVertexBufferHandle CreateVertexBuffer(const TVertexBufferDesc* desc) override {
        return inner->CreateVertexBuffer(desc);
    }
    bool DestroyVertexBuffer(TVertexBufferHandle buffer) override { return inner->DestroyVertexBuffer(buffer); }
    TVertexBufferDesc* GetTVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle buffer) override {
        return inner->GetTVertexBufferDesc(out, buffer);
    }
    bool LockVertexBuffer(TVertexBufferHandle buffer, TVertexBufferDesc* out) override {
        return inner->LockVertexBuffer(buffer, out);
    }
    bool UnlockVertexBuffer(TVertexBufferHandle buffer) override { return inner->UnlockVertexBuffer(buffer); }
    bool OptimizeVertexBuffer(TVertexBufferHandle buffer) override { return inner->OptimizeVertexBuffer(buffer); }
    // Mind the mixed order: the destination index comes before the source index, but the source
    // buffer before the destination buffer. Each pair has one type, so the compiler would not
    // notice a swap.
    bool ProcessVertices(int destIndex, int srcIndex, int count, TVertexBufferHandle src, TVertexBufferHandle dest,
                         int flags) override {
        return inner->ProcessVertices(destIndex, srcIndex, count, src, dest, flags);
    }
    // The id is the wrapped device's own and is not mapped. If it answers 3, then 3 is what
    // Modify, Select and Destroy must be given, through the wrapper or directly.
    uint32_t CreateMaterial(const TMaterial* material) override { return inner->CreateMaterial(material); }
    bool DestroyMaterial(uint32_t id) override { return inner->DestroyMaterial(id); }
    bool ModifyMaterial(uint32_t id, const TMaterial* material) override { return inner->ModifyMaterial(id, material); }
    bool GetMaterialDesc(uint32_t id, TMaterial* out) override { return inner->GetMaterialDesc(id, out); }
    bool SelectMaterial(uint32_t id) override { return inner->SelectMaterial(id); }
    uint32_t GetCurrentMaterial() override { return inner->GetCurrentMaterial(); }
    bool SetDefaultMaterial() override { return inner->SetDefaultMaterial(); }
    bool UseAmbientLight(bool on) override { return inner->UseAmbientLight(on); }
    bool UsingAmbientLight() override { return inner->UsingAmbientLight(); }
    bool SetAmbientLightColor(float red, float green, float blue) override {
        return inner->SetAmbientLightColor(red, green, blue);
    }
    TColor* GetAmbientLightColor(TColor* out) override { return inner->GetAmbientLightColor(out); }
    uint32_t AddLight(const TLuz* light, bool enabled) override { return inner->AddLight(light, enabled); }
    bool DeleteLight(uint32_t id) override { return inner->DeleteLight(id); }
    // The light is not const here, unlike in AddLight, so the wrapped device is free to write to
    // the caller's structure. An override that compares values should take its copy before
    // forwarding.
    bool ChangeLight(uint32_t id, TLuz* light) override { return inner->ChangeLight(id, light); }
    bool GetLightDesc(uint32_t id, TLuz* out) override { return inner->GetLightDesc(id, out); }
    bool EnableLight(uint32_t id, bool on) override { return inner->EnableLight(id, on); }
    bool LightIsEnabled(uint32_t id) override { return inner->LightIsEnabled(id); }
    bool CanLight(int kind) override { return inner->CanLight(kind); }
    bool SetViewport(const TViewPort* viewport) override { return inner->SetViewport(viewport); }
    bool GetViewport(TViewPort* out) override { return inner->GetViewport(out); }
    bool GetPerspective() override { return inner->GetPerspective(); }
    bool SetPerspective(bool on) override { return inner->SetPerspective(on); }
    bool CanPerspective() override { return inner->CanPerspective(); }
    bool GetTransparency() override { return inner->GetTransparency(); }
    bool SetTransparency(bool on) override { return inner->SetTransparency(on); }
    bool CanTransparency() override { return inner->CanTransparency(); }
    bool GetTranslucency() override { return inner->GetTranslucency(); }
    bool SetTranslucency(bool on) override { return inner->SetTranslucency(on); }
    // The Can, Get and Set calls of a state are independent. An override that returns false here
    // imitates a device without the feature, but SetTranslucency still reaches the real one unless
    // it is overridden too.
    bool CanTranslucency() override { return inner->CanTranslucency(); }
    int GetShadeMode() override { return inner->GetShadeMode(); }
    bool SetShadeMode(int mode) override { return inner->SetShadeMode(mode); }
    bool CanShadeMode(int mode) override { return inner->CanShadeMode(mode); }
    bool GetDither() override { return inner->GetDither(); }
    bool SetDither(bool on) override { return inner->SetDither(on); }
    bool CanDither() override { return inner->CanDither(); }
    int GetFillMode() override { return inner->GetFillMode(); }
    bool SetFillMode(int mode) override { return inner->SetFillMode(mode); }
    bool CanFillMode(int mode) override { return inner->CanFillMode(mode); }
    int GetCullMode() override { return inner->GetCullMode(); }
    bool SetCullMode(int mode) override { return inner->SetCullMode(mode); }
    bool CanCullMode(int mode) override { return inner->CanCullMode(mode); }
    bool GetZBuffer() override { return inner->GetZBuffer(); }
    bool SetZBuffer(bool on) override { return inner->SetZBuffer(on); }
    int GetStateValue() override { return inner->GetStateValue(); }
    bool SetStateValue(int value) override { return inner->SetStateValue(value); }
    bool CanStateValue(int value) override { return inner->CanStateValue(value); }
    // The numbered methods must each forward to the same number. Many share a signature, such as
    // Reserved6, Reserved8 and Reserved10, so a wrong number would compile unnoticed.
    bool Reserved6() override { return inner->Reserved6(); }
    bool Reserved7(uint32_t value) override { return inner->Reserved7(value); }
    bool Reserved8() override { return inner->Reserved8(); }
    bool Reserved9(uint32_t value) override { return inner->Reserved9(value); }
    TRangeDefaults* GetRangeDefaults(TRangeDefaults* out) override { return inner->GetRangeDefaults(out); }
    bool Reserved10() override { return inner->Reserved10(); }
    bool Reserved11(uint32_t value) override { return inner->Reserved11(value); }
    bool Reserved12() override { return inner->Reserved12(); }
    int GetTextureBlend() override { return inner->GetTextureBlend(); }
    bool SetTextureBlend(int mode) override { return inner->SetTextureBlend(mode); }
    bool CanTextureBlend(int mode) override { return inner->CanTextureBlend(mode); }
    // Another way for pixels to reach a surface, beside the blits, the draws and locked memory. A
    // test that watches a surface for changes has to count it in.
    bool FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) override {
        return inner->FillSurfaceRect(surface, rect, pixel);
    }
    bool SetClipping(bool on) override { return inner->SetClipping(on); }
    bool GetClipping() override { return inner->GetClipping(); }
    bool Reserved13() override { return inner->Reserved13(); }
    bool Reserved14(uint32_t a) override { return inner->Reserved14(a); }
    bool Reserved15() override { return inner->Reserved15(); }
    int Reserved16() override { return inner->Reserved16(); }
    bool Reserved17(uint32_t a) override { return inner->Reserved17(a); }
    bool Reserved18(uint32_t a) override { return inner->Reserved18(a); }
    bool Reserved19() override { return inner->Reserved19(); }
    bool Reserved20(uint32_t a) override { return inner->Reserved20(a); }
    bool Reserved21(uint32_t a, uint32_t b) override { return inner->Reserved21(a, b); }
    bool Reserved22(uint32_t a, uint32_t b) override { return inner->Reserved22(a, b); }
    bool Reserved23() override { return inner->Reserved23(); }
    int Reserved24() override { return inner->Reserved24(); }
    bool Reserved25(uint32_t a, uint32_t b) override { return inner->Reserved25(a, b); }
    bool Reserved26(uint32_t a, uint32_t b) override { return inner->Reserved26(a, b); }
    bool Reserved27(uint32_t a) override { return inner->Reserved27(a); }
    int Reserved28() override { return inner->Reserved28(); }
    bool SupportsHardwareFeature() override { return inner->SupportsHardwareFeature(); }
    bool Reserved29() override { return inner->Reserved29(); }
    bool Reserved30(uint32_t a) override { return inner->Reserved30(a); }
    // Unlike most setters here it returns a uint32_t and not a bool. An override must hand the
    // wrapped device's value back, as callers may use it.
    uint32_t SetFlatColor(uint32_t color) override { return inner->SetFlatColor(color); }
    bool CanSetGamma() override { return inner->CanSetGamma(); }
    bool CanCalibrateGamma() override { return inner->CanCalibrateGamma(); }
    bool SetGammaRamp(const TGammaRamp* ramp, bool calibrate) override { return inner->SetGammaRamp(ramp, calibrate); }
    bool GetGammaRamp(TGammaRamp* out) override { return inner->GetGammaRamp(out); }
    // This and the next two return pointers to the matrices and no copies. A test that compares a
    // matrix before and after a call must copy the floats first, as the memory behind the pointer
    // may change.
    const float* GetViewMatrix() override { return inner->GetViewMatrix(); }
    const float* GetProjectionMatrix() override { return inner->GetProjectionMatrix(); }
    const float* GetScreenMatrix() override { return inner->GetScreenMatrix(); }
    bool GetWaitVSync() override { return inner->GetWaitVSync(); }
    bool SetWaitVSync(bool on) override { return inner->SetWaitVSync(on); }

    // Public, so a derived class or a test can reach the real device and go round the overrides.
    // It can also be pointed at another device, but handles and ids from the earlier one are then
    // passed to the new one unchanged.
    CDevice* inner;
};
