#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Window.h"

// The window painted alone on a white surface of its size, with its font
// and text colour.
inline void PaintAlone(CPxlWindow& w, CPxlDrawContext& ctx)
{
    ASSERT_TRUE(ctx.Create(w.Width(), w.Height(), PxlGetDepth(), 0, kNoColorKey));
    ctx.FillRect(CColor(255, 255, 255));
    if (w.FontInfo())
        ctx.SetFont(w.Font());
    ctx.SetColorFG(w.ColorFG());
    w.PaintWindow(ctx);
}

inline uint32_t PixelAt(CPxlDrawContext& ctx, int x, int y) { return ctx.GetPixel(x, y) & 0xFFFFFF; }
