#pragma once
#include <cstdint>

#include "platform/Geometry.h"
#include "platform/NativeHandles.h"
#include "platform/rastrel/SurfDesc.h"

// Where a rendering device shows its back buffer. Header-only: a device
// plug-in reaches the target through the host window's handle and links
// nothing of the platform for it.
namespace plat {

struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    TPixelDesc pixel;
};

class PresentTarget {
public:
    virtual ~PresentTarget() = default;

    // Size and pixel format of the pictures to come; full screen or a window.
    virtual bool Configure(int32_t width, int32_t height, const TPixelDesc& pixel, bool fullScreen) = 0;
    // Shows the picture: pixels of the configured size and format, pitch in
    // bytes. With a dirty rectangle only that part changed; null means all.
    virtual bool Present(const void* pixels, int32_t pitch, const RECT* dirty) = 0;

    virtual bool CanSetGamma() const = 0;
    // Three rows of 256 levels: red, green, blue.
    virtual bool SetGammaRamp(const uint16_t (&ramp)[3][256]) = 0;

    virtual DisplayMode DesktopMode() const = 0;
    virtual int ModeCount() const = 0;
    virtual DisplayMode Mode(int index) const = 0;
    // The part of the picture the window shows, from (0, 0); empty while the
    // window is minimised.
    virtual RECT ClientRect() const = 0;

    // True once after the target lost what it showed (a device must then
    // redraw everything); reading it clears it.
    virtual bool TakeSurfacesReset() = 0;
};

} // namespace plat

// What a window handle points at: its present target comes first, so that a
// plug-in finds it without calling into the platform.
struct HWND__ {
    plat::PresentTarget* present = nullptr;
};

namespace plat {

inline PresentTarget* PresentTargetOf(HWND window) { return window ? window->present : nullptr; }

} // namespace plat
