/*
 * Keeps surfaces in a list and hands out handles to them, so a whole rendering run leaves its
 * results in memory where a test can read them. A handle is a position in surfaces_ plus one,
 * which leaves 0 free to mean no surface; backBuffer_ and renderTarget_ start that way. The
 * current mode in mode_ supplies the pixel format that the format queries answer. Counters and
 * switches are public members, so a test sets the answers before the calls and reads the counts
 * after them.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/gui/DeviceBase.h"

// A rendering device on plain memory for tests and headless runs: surfaces are
// byte arrays, the back buffer is one of them, and presenting copies it into a
// front buffer that tests read, with every presented rectangle logged.
class CMemoryDevice : public CDeviceWithoutFeatures {
public:
    CMemoryDevice();
    ~CMemoryDevice() override;

    // Start-up, modes and presentation.
    bool Init(bool want3D, int bufferCount, int fullScreen, HWND window) override;
    void Release() override;
    int SetupWindowed(HWND) override { return 0; }
    void ReleaseMode() override;
    bool IsModeSet() override { return modeSet_; }
    // A fixed 8,388,608 bytes, which does not shrink as surfaces are created.
    uint32_t GetTextureMemory(bool) override { return 8u << 20; }
    void SetWindow(HWND window) override { window_ = window; }
    const CLista<TModeInfo>& GetModes() override { return modes_; }
    // CPxl_API::Load drops a device whose 3D mode list is empty when 3D is wanted, so this answer
    // decides whether the device can be used that way.
    const CLista<TModeInfo>& GetModes3D() override { return NoModes(); }
    bool SetMode(const TModeInfo* mode) override;
    bool SetModeByIndex(int index) override;
    // The comma operator stores the value and then answers true, so the result does not depend on
    // the argument: SetFullScreen(0) answers true as well.
    bool SetFullScreen(int fullScreen) override { return fullScreen_ = fullScreen, true; }
    bool ChangeMode(HWND window, int fullScreen, const TModeInfo* mode) override;
    bool GetDisplayFormat(TModeInfo* out) override;
    bool BlitRect(const CRectangulo* rect) override;
    bool Present() override;
    bool SetGdiMode(bool on) override;

    // Device surfaces.
    HDC GetDC(TSurfHandle surface) override;
    void ReleaseDC(TSurfHandle, HDC) override {}
    bool SurfacesRestored() override { return false; }
    TSurfHandle GetBackBuffer() override { return backBuffer_; }
    TSurfHandle CreateSurface(const TSurfDesc* desc) override;
    bool SetRenderTarget(TSurfHandle surface) override { return renderTarget_ = surface, true; }
    void DestroySurface(TSurfHandle surface) override;
    TSurfDesc* GetSurfaceDesc(TSurfDesc* out, TSurfHandle surface) override;
    bool LockSurface(TSurfHandle surface, TSurfDesc* out) override;
    bool LockSurfaceMemory(TSurfHandle surface) override;
    void UnlockSurface(TSurfHandle surface) override;
    void SetSurfacePalette(TSurfHandle surface, const TRGBA* palette) override;
    void SetPaletteEntries(TSurfHandle surface, int first, int count) override;
    void SetScreenPalette(int first, int count, const TRGBA* palette, const uint8_t*, const uint8_t*) override;
    // The three format queries write the same mode_.pixel, so they follow the mode in use. The out
    // pointer is written without a test and must not be null.
    TPixelDesc* GetPixelFormat1(TPixelDesc* out) override { return *out = mode_.pixel, out; }
    TPixelDesc* GetPixelFormat2(TPixelDesc* out) override { return *out = mode_.pixel, out; }
    TPixelDesc* GetPixelFormat3(TPixelDesc* out) override { return *out = mode_.pixel, out; }
    bool BlitSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src, const CRectangulo* srcRect,
                     int flags) override;
    bool StretchSurface(TSurfHandle dst, const CRectangulo* dstRect, TSurfHandle src, const CRectangulo* srcRect,
                        int flags) override;
    bool SetColorKey(TSurfHandle surface, uint32_t key) override;

    // Textures: surfaces in the formats a test lists, masks kept as given.
    const CLista<TPixelDesc>& GetTextureFormats() override { return textureFormats; }
    TSurfHandle CreateTexture(const TSurfDesc* desc, int levels, int extra) override;
    // The counter rises before the handle is looked up, so a call with an unknown handle answers
    // false but is still counted.
    bool FillMipmapLevels(TSurfHandle texture) override { return ++mipmapFills, Find(texture) != nullptr; }
    bool FillSurfaceRect(TSurfHandle surface, const CRectangulo* rect, uint32_t pixel) override;

    // What tests look at.
    bool initAnswer = true;  // what Init answers
    int initCalls = 0;
    int releaseCalls = 0;
    int gdiCount = 0;
    std::vector<CRectangulo> presented;  // each BlitRect or Present, in order
    // A reference to the live buffer, so later presents show through it; copy the vector to
    // compare two frames.
    const std::vector<uint8_t>& FrontBuffer() const { return front_; }
    const TSurfDesc& FrontDesc() const { return frontDesc_; }
    int LiveSurfaces() const;
    const TRGBA* ScreenPalette() const { return screenPalette_; }
    CLista<TPixelDesc> textureFormats;  // what GetTextureFormats offers
    bool refuseTextures = false;        // CreateTexture answers 0
    int mipmapFills = 0;

private:
    // Each surface is a heap object of its own, so a Surface pointer stays valid when surfaces_
    // grows and moves its elements.
    struct Surface {
        TSurfDesc desc;  // pixels and pitch read as unlocked
        std::vector<uint8_t> pixels;
        int32_t pitch = 0;
        // Null until a palette is allocated, so test it before reading entries.
        std::unique_ptr<TRGBA[]> palette;
        bool locked = false;
    };
    Surface* Find(TSurfHandle handle) const;
    TSurfHandle Make(const TSurfDesc& desc, bool keepMasks = false);
    bool MakeBackBuffer(const TModeInfo& mode);
    void CopyToFront(const CRectangulo& rect);

    // The first surface has handle 1. Slots must keep their places while handles are in use:
    // erasing index 0 would make handle 2 refer to what was handle 3.
    std::vector<std::unique_ptr<Surface>> surfaces_;  // handle = index + 1
    CLista<TModeInfo> modes_;
    TModeInfo mode_;
    TSurfHandle backBuffer_ = 0, renderTarget_ = 0;
    bool modeSet_ = false;
    int fullScreen_ = 0;
    HWND window_ = nullptr;
    std::vector<uint8_t> front_;
    TSurfDesc frontDesc_;
    TRGBA screenPalette_[256];
};

