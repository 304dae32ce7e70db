/*
 * Declares the abstract device through which modes, surfaces, drawing, textures, vertex buffers,
 * materials, lights and render states are reached. Callers hold a CDevice pointer and each call
 * goes through the virtual table, whose layout follows the order of declaration. Moving, adding or
 * removing an operation, or changing a signature, therefore breaks a plug-in compiled against the
 * earlier header. Resources are named by the handles and ids that the create calls return, and
 * those values go back into the calls that use, change or destroy them. Descriptions travel
 * through structures that the caller supplies.
 */
#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/gui/DeviceTypes.h"

// The rendering-device interface: the only way the library reaches a device
// that a plug-in creates. The order of the operations is the contract every
// plug-in meets; operations a device lacks keep their place and answer the
// constants of CDeviceWithoutFeatures (DeviceBase.h).
class CDevice {
public:
    // Being virtual, it lets a delete through a CDevice pointer run the plug-in's own destructor.
    // The numbers at the right count declarations, not table slots: some C++ ABIs give a virtual
    // destructor two entries.
    virtual ~CDevice() {}                                                                     // 1

    // Start-up, modes and presentation.
    virtual bool Init(bool want3D, int bufferCount, int fullScreen, HWND window) = 0;        // 2
    // Separate from the destructor, so a device can give up its resources while the object itself
    // lives on.
    virtual void Release() = 0;                                                              // 3
    // Takes the window again, as ChangeMode does, so setting up a mode does not depend on the one
    // passed to Init.
    virtual int SetupWindowed(HWND window) = 0;                                              // 4
    virtual void ReleaseMode() = 0;                                                          // 5
    virtual bool IsModeSet() = 0;                                                            // 6
    virtual uint32_t GetTextureMemory(bool total) = 0;                                       // 7
    virtual void SetWindow(HWND window) = 0;                                                 // 8
    // Returns a reference, so the list has to outlive the call: an implementation keeps it in the
    // device and cannot build it in a local variable. The same goes for GetModes3D and
    // GetTextureFormats.
    virtual const CLista<TModeInfo>& GetModes() = 0;                                         // 9
    virtual const CLista<TModeInfo>& GetModes3D() = 0;                                       // 10
    virtual bool SetMode(const TModeInfo* mode) = 0;                                         // 11
    // Has its own name instead of overloading SetMode. Some compilers group overloaded virtual
    // functions together in the table, which would upset the numbered order.
    virtual bool SetModeByIndex(int index) = 0;                                              // 12
    // An int here, in Init and in ChangeMode, unlike the bool switches nearby, so values other
    // than 0 and 1 reach the device unchanged.
    virtual bool SetFullScreen(int fullScreen) = 0;                                          // 13
    virtual bool ChangeMode(HWND window, int fullScreen, const TModeInfo* mode) = 0;         // 14
    // Fills the caller's structure and reports success separately, so test the result before
    // reading the structure.
    virtual bool GetDisplayFormat(TModeInfo* out) = 0;                                       // 15
    virtual bool BlitRect(const CRectangulo* rect) = 0;                                      // 16
    virtual bool Present() = 0;                                                              // 17
    virtual bool SetGdiMode(bool on) = 0;                                                    // 18

    // Device surfaces.
    virtual HDC GetDC(TSurfHandle surface) = 0;                                              // 19
    // Wants the surface as well as the context, so a caller has to keep both from GetDC until the
    // drawing is done.
    virtual void ReleaseDC(TSurfHandle surface, HDC dc) = 0;                                 // 20
    virtual bool SurfacesRestored() = 0;                                                     // 21
    virtual TSurfHandle GetBackBuffer() = 0;                                                 // 22
    // The handle returned here is what the later surface calls expect; DestroySurface is the call
    // that ends its life.
    virtual TSurfHandle CreateSurface(const TSurfDesc* desc) = 0;                            // 23
    virtual bool SetRenderTarget(TSurfHandle surface) = 0;                                   // 24
    virtual void DestroySurface(TSurfHandle surface) = 0;                                    // 25
    // The output comes first and the surface second, the reverse of LockSurface. The result is a
    // pointer, not a success flag.
    virtual TSurfDesc* GetSurfaceDesc(TSurfDesc* out, TSurfHandle surface) = 0;              // 26
    // The description is written to out, so the caller supplies the structure and has to keep it
    // as long as it uses what is in it.
    virtual bool LockSurface(TSurfHandle surface, TSurfDesc* out) = 0;                       // 27
    virtual bool LockSurfaceMemory(TSurfHandle surface) = 0;                                 // 28
    // The only surface unlock in the interface, so locks from both LockSurface and
    // LockSurfaceMemory have no other call to end them.
    virtual void UnlockSurface(TSurfHandle surface) = 0;                                     // 29
    // No length is passed with the palette, so the caller and the device have to agree on the
    // number of entries.
    virtual void SetSurfacePalette(TSurfHandle surface, const TRGBA* palette) = 0;           // 30
    // Gets a range but no colours, so the entries must already be known to the device when this is
    // called.
    virtual void SetPaletteEntries(TSurfHandle surface, int first, int count) = 0;           // 31
    // Only first and count describe a size; the two byte tables come without one, so their length
    // is part of the agreement with the plug-in.
    virtual void SetScreenPalette(int first, int count, const TRGBA* palette, const uint8_t* blendTable,
                                  const uint8_t* brightnessTable) = 0;                       // 32
    virtual TPixelDesc* GetPixelFormat1(TPixelDesc* out) = 0;                                // 33
    virtual TPixelDesc* GetPixelFormat2(TPixelDesc* out) = 0;                                // 34
    virtual TPixelDesc* GetPixelFormat3(TPixelDesc* out) = 0;                                // 35
    // The destination comes before the source. Both handles have the same type, as do both
    // rectangles, so a swapped pair still compiles and would copy the wrong way. StretchSurface
    // takes the same list.
    virtual bool BlitSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src,
                             const CRectangulo* srcRect, int flags) = 0;                     // 36
    virtual bool StretchSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src,
                                const CRectangulo* srcRect, int flags) = 0;                  // 37

    // Transformations and camera.
    virtual bool UseBaseTransformation(bool on) = 0;                                         // 38
    virtual bool UsingBaseTransformation() = 0;                                              // 39
    virtual bool PrepareTransformations() = 0;                                               // 40
    // The matrix is const and goes in, while GetTransformation writes one out; which selects the
    // transformation in both, so the same value must be used to read back what was set.
    virtual bool SetTransformation(const C3DMatrix* matrix, int which) = 0;                  // 41
    virtual bool GetTransformation(C3DMatrix* out, int which) = 0;                           // 42
    // Returns a pointer that is not const and no count, so a caller can write through it and has
    // to know how many planes lie behind it.
    virtual TEcuacionPlano* GetClipPlanes(int which) = 0;                                    // 43
    virtual int EnableClipPlanes(int on) = 0;                                                // 44
    // The pointer refers to storage that the caller does not own: read through it and do not
    // delete it.
    virtual const C3DMatrix* GetWorldViewMatrix() = 0;                                       // 45
    // The three angles share one type, so the compiler does not notice when their order is mixed
    // up.
    virtual bool SetCamera(const C3DPoint* position, ANGLE a, ANGLE b, ANGLE c, float focal) = 0; // 46
    // Each side has its own stride, so points can sit inside larger vertices. With strides of 32
    // and 16, the third point lies 64 past the first and its result 32 past the first result.
    // Nothing is returned, so a failure cannot be reported.
    virtual void TransformVertices(const void* points, int pointStride, void* out, int outStride, int count) = 0; // 47

    // Drawing and scenes.
    virtual bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices,
                                      int indexCount, int startVertex, int vertexCount, int flags) = 0; // 48
    // Takes the vertices from the caller's memory instead of a buffer handle. The memory is
    // untyped, so vertexFormat and stride have to describe it correctly; the stride comes last,
    // after the indices.
    virtual bool DrawPrimitive(int primitive, uint32_t vertexFormat, const void* vertices, int vertexCount,
                               const uint16_t* indices, int indexCount, int stride) = 0;     // 49
    // Answers a bool, as EndScene does, so a caller can find out that a scene did not start before
    // it draws into it.
    virtual bool BeginScene() = 0;                                                           // 50
    virtual bool EndScene() = 0;                                                             // 51
    virtual bool FlushScene() = 0;                                                           // 52
    virtual bool ClearZBuffer() = 0;                                                         // 53
    virtual bool SetShadowPass(int pass) = 0;                                                // 54
    virtual bool EnableDepthSort() = 0;                                                      // 55
    virtual bool DisableDepthSort() = 0;                                                     // 56
    virtual bool IsDepthSortEnabled() = 0;                                                   // 57

    // Textures.
    virtual uint32_t GetTextureOption() = 0;                                                 // 58
    // Takes the address of the value although GetTextureOption returns it directly, so a constant
    // has to be put in a variable first.
    virtual bool SetTextureOption(const uint32_t* value) = 0;                                // 59
    virtual const CLista<TPixelDesc>& GetTextureFormats() = 0;                               // 60
    // A texture has the same handle type as a surface. The interface has no separate destroy call
    // for textures: DestroySurface is the one that takes this handle.
    virtual TSurfHandle CreateTexture(const TSurfDesc* desc, int levels, int extra) = 0;     // 61
    // Answers only true or false. Unlike CreateTexture, it has no handle in its signature, so the
    // result cannot be used as one.
    virtual bool CreateTextureEx(uint32_t a, uint32_t b, uint32_t c) = 0;                    // 62
    virtual bool FillMipmapLevels(TSurfHandle texture) = 0;                                  // 63
    virtual bool SetTexture(TSurfHandle texture) = 0;                                        // 64
    virtual bool PreloadTexture(TSurfHandle texture) = 0;                                    // 65
    virtual bool SetColorKey(TSurfHandle surface, uint32_t key) = 0;                         // 66
    virtual TSurfHandle GetTexture() = 0;                                                    // 67
    virtual int GetDefaultMipmap() = 0;                                                      // 68
    virtual bool SetDefaultMipmap(int levels) = 0;                                           // 69
    // Takes the same filter number as SetTextureFiltering, so a caller can ask about a filter
    // before choosing it.
    virtual bool CanTextureFiltering(int filter) = 0;                                        // 70
    virtual bool SetTextureFiltering(int filter) = 0;                                        // 71
    virtual int GetTextureFiltering() = 0;                                                   // 72

    // Vertex buffers.
    virtual TVertexBufferHandle CreateVertexBufferWithData(const TVertexBufferDesc* desc, const void* data) = 0; // 73
    virtual TVertexBufferHandle CreateVertexBuffer(const TVertexBufferDesc* desc) = 0;       // 74
    virtual bool DestroyVertexBuffer(TVertexBufferHandle buffer) = 0;                        // 75
    // Output first, buffer second, whereas LockVertexBuffer takes the buffer first.
    virtual TVertexBufferDesc* GetTVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle buffer) = 0; // 76
    virtual bool LockVertexBuffer(TVertexBufferHandle buffer, TVertexBufferDesc* out) = 0;   // 77
    // Names the buffer only, so the description filled in by LockVertexBuffer does not have to be
    // handed back.
    virtual bool UnlockVertexBuffer(TVertexBufferHandle buffer) = 0;                         // 78
    virtual bool OptimizeVertexBuffer(TVertexBufferHandle buffer) = 0;                       // 79
    // The indices go destination first but the buffers go source first. Within each pair the types
    // are equal, so an exchange compiles without a warning.
    virtual bool ProcessVertices(int destIndex, int srcIndex, int count, TVertexBufferHandle src,
                                 TVertexBufferHandle dest, int flags) = 0;                   // 80

    // Materials and lights.
    virtual uint32_t CreateMaterial(const TMaterial* material) = 0;                          // 81
    virtual bool DestroyMaterial(uint32_t id) = 0;                                           // 82
    virtual bool ModifyMaterial(uint32_t id, const TMaterial* material) = 0;                 // 83
    virtual bool GetMaterialDesc(uint32_t id, TMaterial* out) = 0;                           // 84
    virtual bool SelectMaterial(uint32_t id) = 0;                                            // 85
    virtual uint32_t GetCurrentMaterial() = 0;                                               // 86
    virtual bool SetDefaultMaterial() = 0;                                                   // 87
    virtual bool UseAmbientLight(bool on) = 0;                                               // 88
    virtual bool UsingAmbientLight() = 0;                                                    // 89
    virtual bool SetAmbientLightColor(float red, float green, float blue) = 0;               // 90
    virtual TColor* GetAmbientLightColor(TColor* out) = 0;                                   // 91
    virtual uint32_t AddLight(const TLuz* light, bool enabled) = 0;                          // 92
    virtual bool DeleteLight(uint32_t id) = 0;                                               // 93
    // Unlike AddLight and ModifyMaterial, this takes a pointer that is not const: the device may
    // write to the structure, and a const light cannot be passed.
    virtual bool ChangeLight(uint32_t id, TLuz* light) = 0;                                  // 94
    virtual bool GetLightDesc(uint32_t id, TLuz* out) = 0;                                   // 95
    virtual bool EnableLight(uint32_t id, bool on) = 0;                                      // 96
    virtual bool LightIsEnabled(uint32_t id) = 0;                                            // 97
    virtual bool CanLight(int kind) = 0;                                                     // 98

    // Viewport and render states.
    virtual bool SetViewport(const TViewPort* viewport) = 0;                                 // 99
    virtual bool GetViewport(TViewPort* out) = 0;                                            // 100
    // The states from here on mostly come as get, set and can. The on and off states are bool and
    // their can call has no argument; the modes are int and their can call asks about one
    // particular mode.
    virtual bool GetPerspective() = 0;                                                       // 101
    virtual bool SetPerspective(bool on) = 0;                                                // 102
    virtual bool CanPerspective() = 0;                                                       // 103
    virtual bool GetTransparency() = 0;                                                      // 104
    virtual bool SetTransparency(bool on) = 0;                                               // 105
    virtual bool CanTransparency() = 0;                                                      // 106
    virtual bool GetTranslucency() = 0;                                                      // 107
    virtual bool SetTranslucency(bool on) = 0;                                               // 108
    virtual bool CanTranslucency() = 0;                                                      // 109
    virtual int GetShadeMode() = 0;                                                          // 110
    virtual bool SetShadeMode(int mode) = 0;                                                 // 111
    virtual bool CanShadeMode(int mode) = 0;                                                 // 112
    virtual bool GetDither() = 0;                                                            // 113
    virtual bool SetDither(bool on) = 0;                                                     // 114
    virtual bool CanDither() = 0;                                                            // 115
    virtual int GetFillMode() = 0;                                                           // 116
    virtual bool SetFillMode(int mode) = 0;                                                  // 117
    virtual bool CanFillMode(int mode) = 0;                                                  // 118
    virtual int GetCullMode() = 0;                                                           // 119
    virtual bool SetCullMode(int mode) = 0;                                                  // 120
    virtual bool CanCullMode(int mode) = 0;                                                  // 121
    // The depth buffer has a get and a set but no can call, so the result of SetZBuffer is the
    // only answer to whether the switch worked.
    virtual bool GetZBuffer() = 0;                                                           // 122
    virtual bool SetZBuffer(bool on) = 0;                                                    // 123
    virtual int GetStateValue() = 0;                                                         // 124
    virtual bool SetStateValue(int value) = 0;                                               // 125
    virtual bool CanStateValue(int value) = 0;                                               // 126
    // The number in a reserved name is not its position: Reserved6 is operation 127 and Reserved13
    // is 141.
    virtual bool Reserved6() = 0;                                                            // 127
    virtual bool Reserved7(uint32_t value) = 0;                                              // 128
    virtual bool Reserved8() = 0;                                                            // 129
    virtual bool Reserved9(uint32_t value) = 0;                                              // 130
    // Stands between reserved operations, so it must keep this place as they do; taking out any of
    // the ones before it would move it.
    virtual TRangeDefaults* GetRangeDefaults(TRangeDefaults* out) = 0;                       // 131
    virtual bool Reserved10() = 0;                                                           // 132
    virtual bool Reserved11(uint32_t value) = 0;                                             // 133
    virtual bool Reserved12() = 0;                                                           // 134
    virtual int GetTextureBlend() = 0;                                                       // 135
    virtual bool SetTextureBlend(int mode) = 0;                                              // 136
    virtual bool CanTextureBlend(int mode) = 0;                                              // 137
    // The pixel is a bare 32-bit value, not a TColor, so no colour type shows its layout to the
    // compiler.
    virtual bool FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) = 0; // 138
    virtual bool SetClipping(bool on) = 0;                                                   // 139
    virtual bool GetClipping() = 0;                                                          // 140

    // Reserved operations.
    virtual bool Reserved13() = 0;                                                           // 141
    // The argument counts and the result types matter even for unused places: where the called
    // function removes its arguments from the stack, as in 32-bit Windows member calls, a
    // differing count unbalances it.
    virtual bool Reserved14(uint32_t a) = 0;                                                 // 142
    virtual bool Reserved15() = 0;                                                           // 143
    // Returns int, as Reserved24 and Reserved28 do, while the other operations in this reserved
    // group return bool.
    virtual int Reserved16() = 0;                                                            // 144
    virtual bool Reserved17(uint32_t a) = 0;                                                 // 145
    virtual bool Reserved18(uint32_t a) = 0;                                                 // 146
    virtual bool Reserved19() = 0;                                                           // 147
    virtual bool Reserved20(uint32_t a) = 0;                                                 // 148
    virtual bool Reserved21(uint32_t a, uint32_t b) = 0;                                     // 149
    virtual bool Reserved22(uint32_t a, uint32_t b) = 0;                                     // 150
    virtual bool Reserved23() = 0;                                                           // 151
    virtual int Reserved24() = 0;                                                            // 152
    virtual bool Reserved25(uint32_t a, uint32_t b) = 0;                                     // 153
    virtual bool Reserved26(uint32_t a, uint32_t b) = 0;                                     // 154
    virtual bool Reserved27(uint32_t a) = 0;                                                 // 155
    virtual int Reserved28() = 0;                                                            // 156
    // A named operation in the middle of the reserved ones, at 157; callers reach it by that place
    // in the table.
    virtual bool SupportsHardwareFeature() = 0;                                              // 157
    virtual bool Reserved29() = 0;                                                           // 158
    virtual bool Reserved30(uint32_t a) = 0;                                                 // 159

    // Flat colour, gamma, matrices (4 x 4, row vectors) and vertical sync.
    virtual uint32_t SetFlatColor(uint32_t color) = 0;                                       // 160
    virtual bool CanSetGamma() = 0;                                                          // 161
    // Asked separately from CanSetGamma because calibration is an option of SetGammaRamp, its
    // second argument.
    virtual bool CanCalibrateGamma() = 0;                                                    // 162
    virtual bool SetGammaRamp(const TGammaRamp* ramp, bool calibrate) = 0;                   // 163
    virtual bool GetGammaRamp(TGammaRamp* out) = 0;                                          // 164
    // A bare pointer to 16 floats, with no length attached. With row vectors the point stands on
    // the left, so a chain reads point * view * projection * screen; reversing the order gives
    // another result.
    virtual const float* GetViewMatrix() = 0;                                                // 165
    virtual const float* GetProjectionMatrix() = 0;                                          // 166
    virtual const float* GetScreenMatrix() = 0;                                              // 167
    virtual bool GetWaitVSync() = 0;                                                         // 168
    virtual bool SetWaitVSync(bool on) = 0;                                                  // 169
};

// The device the library draws with; null until one is active.
extern CDevice* gDeviceActual;
