#pragma once
#include <algorithm>
#include <cstdint>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

// A dark plate under a light text on a row as bright as the text, in the
// context's font: it spans the text's ink as `style` sets it in `box` (left,
// right or centred) and 3 px past it on either side, into the gap beside the
// box, so no letter stands on its edge; from `top` to `bottom`.
inline void FillTextPlate(CPxlDrawContext& ctx, const char* text, const CRectangulo& box, uint32_t style, int top,
                          int bottom, CColor plate)
{
    constexpr int kMargin = 3;
    const int room = box.right - box.left;
    const int width = std::min(static_cast<int>(ctx.TextWidth(text)), room);
    const int left = (style & kAlignRight)  ? box.right - width
                     : (style & kAlignLeft) ? box.left
                                            : box.left + (room - width) / 2;
    ctx.SetColorFG(plate);
    ctx.FillRect(CRectangulo(left - kMargin, top, left + width + kMargin, bottom));
}
