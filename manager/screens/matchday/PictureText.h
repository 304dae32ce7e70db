#pragma once
#include <cstdio>
#include <string>

#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"

// A name as the screens write it: in capitals (at most 511 characters).
inline std::string UpperText(const char* text)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    plat::CharUpperText(buffer);
    return buffer;
}

// Draws onto a picture through a drawing context of its size: what a screen
// writes into its background once becomes part of the picture.
template <class Draw>
void DrawOnPicture(CPxlSurface& picture, Draw draw)
{
    const int w = picture.Width(), h = picture.Height();
    CPxlDrawContext ctx;
    if (!picture.Created() || !ctx.Create(w, h, picture.Depth(), 0, kNoColorKey))
        return;
    ctx.DrawBitmap(CRectangulo(0, 0, w, h), picture, CPunto(0, 0));
    draw(ctx);
    picture.DrawBitmap(CRectangulo(0, 0, w, h), ctx, CPunto(0, 0));
}
