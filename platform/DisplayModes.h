#pragma once
#include "platform/PresentTarget.h"

// The display both backends offer: three window sizes at 16 bits 5-6-5 on a
// 16-bit 5-6-5 desktop, so a request for any 16-bit depth meets the desktop's
// format, and window mode and the full-screen switch need no mode change.
namespace plat {

inline constexpr TPixelDesc kPixel565{16, 0xF800, 0x07E0, 0x001F, 0};

inline constexpr DisplayMode kDisplayModes[] = {
    {640, 480, kPixel565},
    {800, 600, kPixel565},
    {1024, 768, kPixel565},
};

inline constexpr DisplayMode kDesktopMode{1024, 768, kPixel565};

} // namespace plat
