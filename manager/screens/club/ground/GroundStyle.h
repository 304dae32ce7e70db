#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Window.h"

// What the ground screen's windows paint with.
namespace ground {

// Text style bits: left- and right-aligned (centred with neither).
inline constexpr uint32_t kLeft = 0x20, kRight = 0x40;
inline constexpr uint16_t kOpaque = 0x100;

// A sub-window's background: its image row 0 at (0, 0) in its own size.
inline void DrawBackground(CPxlWindow& w, CPxlDrawContext& ctx)
{
    if (CPxlSurface* picture = w.Image(0))
        ctx.DrawBitmap(CRectangulo(0, 0, picture->Width(), picture->Height()), *picture, CPunto(0, 0));
}

} // namespace ground
