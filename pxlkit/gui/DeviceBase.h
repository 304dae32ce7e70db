/*
 * Answers the 3D, texture, lighting, vertex buffer and gamma calls of CDevice on behalf of a plain
 * 2D device. Many methods return a constant and ignore their arguments; others keep a value in a
 * private field that the matching getter reads back, and nothing in this class acts on it. Callers
 * have to read the results by convention: 0 is no handle, nullptr no data, false not offered, and
 * true also covers steps with nothing to do. The exception is SetFlatColor, which really converts
 * a colour and needs drawColorIs565_ to match the display mode before it is called.
 */
#pragma once
#include "pxlkit/core/Angle.h"
#include "pxlkit/gui/Device.h"

// The answers of a device without 3D hardware: every operation outside the 2D
// core keeps its place and answers the constants the library relies on (no
// depth buffer, no gamma, no mipmaps, filter 0 only). A 2D device derives from
// this and supplies start-up, modes, presentation and device surfaces.
class CDeviceWithoutFeatures : public CDevice {
public:
    // Transformations and camera.
    bool UseBaseTransformation(bool on) override { return transformMode_ = on, true; }
    // Reads true until UseBaseTransformation(false) is called, since transformMode_ starts true.
    // The setter's comma expression stores first and then yields true, so its result means
    // accepted, not the new state.
    bool UsingBaseTransformation() override { return transformMode_; }
    bool PrepareTransformations() override { return false; }
    bool SetTransformation(const C3DMatrix*, int) override { return false; }
    bool GetTransformation(C3DMatrix*, int) override { return false; }
    // There are no planes to point at, so a caller has to test for nullptr before reading through
    // the result.
    TEcuacionPlano* GetClipPlanes(int) override { return nullptr; }
    // A nonzero argument becomes 1: EnableClipPlanes(4) returns 1 and EnableClipPlanes(0) returns
    // 0. The result is the new state, so 0 after switching off is not a failure.
    int EnableClipPlanes(int on) override { return transformFlag_ = on != 0; }
    const C3DMatrix* GetWorldViewMatrix() override { return nullptr; }
    bool SetCamera(const C3DPoint*, ANGLE, ANGLE, ANGLE, float) override { return false; }
    // The output vertices stay unwritten, so a caller cannot count on finding transformed data
    // there.
    void TransformVertices(const void*, int, void*, int, int) override {}

    // Drawing and scenes: nothing is drawn; primitives other than 0 answer as
    // the library expects of every device.
    bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle, const uint16_t*, int, int, int, int) override {
        // Primitive 0 gives false and primitive 4 gives true, though neither draws; the handle,
        // indices and counts are not looked at.
        return primitive != 0;
    }
    bool DrawPrimitive(int, uint32_t, const void*, int, const uint16_t*, int, int) override { return false; }
    // A scene needs no opening or closing here, and true lets a caller that tests the result go on
    // with its frame.
    bool BeginScene() override { return true; }
    bool EndScene() override { return true; }
    bool FlushScene() override { return true; }
    // The clear counts as done, although GetZBuffer and SetZBuffer both answer false.
    bool ClearZBuffer() override { return true; }
    bool SetShadowPass(int mode) override { return sortMode_ = mode, true; }
    bool EnableDepthSort() override { return depthSort_ = true; }
    // Negating the assigned false gives true, so both switching calls report success; without the
    // negation this one would look like a failure.
    bool DisableDepthSort() override { return !(depthSort_ = false); }
    bool IsDepthSortEnabled() override { return depthSort_; }

    // Textures.
    uint32_t GetTextureOption() override { return 0; }
    bool SetTextureOption(const uint32_t*) override { return false; }
    // The reference is valid as long as the device exists. No method here adds to the list, and
    // because it is private a derived class cannot fill it either.
    const CLista<TPixelDesc>& GetTextureFormats() override { return textureFormats_; }
    TSurfHandle CreateTexture(const TSurfDesc*, int, int) override { return 0; }
    bool CreateTextureEx(uint32_t, uint32_t, uint32_t) override { return false; }
    bool FillMipmapLevels(TSurfHandle) override { return false; }
    // Keeps the handle without checking it, and GetTexture hands the same value back. The device
    // takes no ownership: nothing here releases texture_.
    bool SetTexture(TSurfHandle texture) override { return texture_ = texture, true; }
    bool PreloadTexture(TSurfHandle) override { return false; }
    TSurfHandle GetTexture() override { return texture_; }
    int GetDefaultMipmap() override { return 0; }
    bool SetDefaultMipmap(int) override { return false; }
    bool CanTextureFiltering(int filter) override { return filter == 0; }
    // The test short-circuits: filter 0 is stored and gives true, while filter 2 gives false and
    // leaves textureFilter_ alone.
    bool SetTextureFiltering(int filter) override { return filter == 0 && (textureFilter_ = 0, true); }
    int GetTextureFiltering() override { return textureFilter_; }

    // Vertex buffers.
    TVertexBufferHandle CreateVertexBufferWithData(const TVertexBufferDesc*, const void*) override { return 0; }
    TVertexBufferHandle CreateVertexBuffer(const TVertexBufferDesc*) override { return 0; }
    bool DestroyVertexBuffer(TVertexBufferHandle) override { return false; }
    // Hands the caller's own pointer back unwritten, so a default-constructed record still reads
    // size 20 and count 0.
    TVertexBufferDesc* GetTVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle) override { return out; }
    // The record is not filled in, so after this false its data pointer is whatever the caller
    // left there and must not be written through.
    bool LockVertexBuffer(TVertexBufferHandle, TVertexBufferDesc*) override { return false; }
    bool UnlockVertexBuffer(TVertexBufferHandle) override { return false; }
    bool OptimizeVertexBuffer(TVertexBufferHandle) override { return true; }
    bool ProcessVertices(int, int, int, TVertexBufferHandle, TVertexBufferHandle, int) override { return false; }

    // Materials and lights.
    uint32_t CreateMaterial(const TMaterial*) override { return 0; }
    bool DestroyMaterial(uint32_t) override { return false; }
    bool ModifyMaterial(uint32_t, const TMaterial*) override { return false; }
    bool GetMaterialDesc(uint32_t, TMaterial*) override { return false; }
    bool SelectMaterial(uint32_t) override { return false; }
    uint32_t GetCurrentMaterial() override { return 0; }
    bool SetDefaultMaterial() override { return false; }
    bool UseAmbientLight(bool on) override { return ambient_ = on, true; }
    bool UsingAmbientLight() override { return ambient_; }
    bool SetAmbientLightColor(float, float, float) override { return false; }
    // Nothing is written to out; a fresh TColor stays at 0, 0, 0.
    TColor* GetAmbientLightColor(TColor* out) override { return out; }
    uint32_t AddLight(const TLuz*, bool) override { return 0; }
    bool DeleteLight(uint32_t) override { return false; }
    bool ChangeLight(uint32_t, TLuz*) override { return false; }
    bool GetLightDesc(uint32_t, TLuz*) override { return false; }
    bool EnableLight(uint32_t, bool) override { return false; }
    bool LightIsEnabled(uint32_t) override { return false; }
    bool CanLight(int) override { return false; }

    // Viewport and render states: stored, none of them offered.
    bool SetViewport(const TViewPort*) override { return false; }
    bool GetViewport(TViewPort*) override { return false; }
    bool GetPerspective() override { return perspective_; }
    // Stores the flag and reports success even though CanPerspective answers false. Support has to
    // be asked through the Can method, not inferred from a setter's result; transparency, dither,
    // shade mode and fill mode work the same way.
    bool SetPerspective(bool on) override { return perspective_ = on, true; }
    bool CanPerspective() override { return false; }
    bool GetTransparency() override { return transparency_; }
    bool SetTransparency(bool on) override { return transparency_ = on, true; }
    bool CanTransparency() override { return false; }
    bool GetTranslucency() override { return translucency_; }
    bool SetTranslucency(bool on) override {
        // CanTranslucency is virtual, so a derived class that overrides it to return true makes
        // this setter take effect as well. With the answer given here the value is dropped, yet
        // the result is still true.
        if (CanTranslucency()) translucency_ = on;
        return true;
    }
    bool CanTranslucency() override { return false; }
    int GetShadeMode() override { return shadeMode_; }
    bool SetShadeMode(int mode) override { return shadeMode_ = mode, true; }
    bool CanShadeMode(int) override { return false; }
    bool GetDither() override { return dither_; }
    bool SetDither(bool on) override { return dither_ = on, true; }
    bool CanDither() override { return false; }
    int GetFillMode() override { return fillMode_; }
    bool SetFillMode(int mode) override { return fillMode_ = mode, true; }
    bool CanFillMode(int) override { return false; }
    int GetCullMode() override { return blendMode_; }
    // The cull mode is kept in blendMode_, so getter and setter must go on sharing that field.
    bool SetCullMode(int mode) override { return blendMode_ = mode, true; }
    bool CanCullMode(int) override { return false; }
    bool GetZBuffer() override { return false; }
    bool SetZBuffer(bool) override { return false; }
    int GetStateValue() override { return stateValue_; }
    bool SetStateValue(int value) override { return stateValue_ = value, true; }
    // Support is claimed for 0 alone, but storing is not checked against it: after
    // SetStateValue(5), GetStateValue returns 5.
    bool CanStateValue(int value) override { return value == 0; }
    bool Reserved6() override { return true; }
    bool Reserved7(uint32_t) override { return true; }
    bool Reserved8() override { return false; }
    bool Reserved9(uint32_t) override { return true; }
    // The defaults are written before out is returned, so out must point at a record. The caller
    // receives 1 and 100 as limits and three zero words.
    TRangeDefaults* GetRangeDefaults(TRangeDefaults* out) override { return *out = TRangeDefaults{}, out; }
    bool Reserved10() override { return false; }
    bool Reserved11(uint32_t) override { return false; }
    bool Reserved12() override { return false; }
    int GetTextureBlend() override { return polygonMode_; }
    bool SetTextureBlend(int mode) override { return polygonMode_ = mode, true; }
    // Modes 0, 1 and 2 are accepted, -1 and 3 refused. SetTextureBlend does not ask here and
    // stores what it is given.
    bool CanTextureBlend(int mode) override { return mode >= 0 && mode <= 2; }
    // Returns the new state, so SetClipping(false) yields false although it did its work.
    bool SetClipping(bool on) override { return clipping_ = on; }
    bool GetClipping() override { return clipping_; }

    // Reserved operations.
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

    // Colour and brightness.
    uint32_t SetFlatColor(uint32_t color) override {
        // The mask drops the top byte, so 0xFF102030 becomes 0x102030 before conversion. The
        // stored value is not converted again when drawColorIs565_ changes, so a colour has to be
        // set anew after a change of pixel layout.
        drawColor_ = FillValue(color & 0xFFFFFF, drawColorIs565_ ? kDepth565 : kDepth555);
        return drawColor_;
    }
    bool CanSetGamma() override { return false; }
    bool CanCalibrateGamma() override { return false; }
    bool SetGammaRamp(const TGammaRamp*, bool) override { return false; }
    bool GetGammaRamp(TGammaRamp*) override { return false; }

    const float* GetViewMatrix() override { return nullptr; }
    const float* GetProjectionMatrix() override { return nullptr; }
    const float* GetScreenMatrix() override { return nullptr; }
    bool GetWaitVSync() override { return optionFlag_; }
    // The request is remembered for GetWaitVSync, but the answer is false for on and off alike.
    bool SetWaitVSync(bool on) override { return optionFlag_ = on, false; }

protected:
    // Gives a derived class a list it can return by reference, which a local list would not
    // outlive. Being const, it cannot be filled through this call.
    const CLista<TModeInfo>& NoModes() const { return noModes_; }
    bool drawColorIs565_ = true;  // set from the green mask of the mode
    bool optionFlag_ = false;

private:
    CLista<TModeInfo> noModes_;
    CLista<TPixelDesc> textureFormats_;
    TSurfHandle texture_ = 0;
    uint32_t drawColor_ = 0;
    int stateValue_ = 0;
    int sortMode_ = 0, textureFilter_ = 0, shadeMode_ = 0, fillMode_ = 0, blendMode_ = 0, polygonMode_ = 0;
    bool transformMode_ = true, transformFlag_ = false, depthSort_ = false, ambient_ = false;
    bool perspective_ = false, transparency_ = false, translucency_ = false, dither_ = false, clipping_ = false;
};
