/*
 * Walks the list in order, so where boxes overlap the later text is drawn on top.
 */
#include "manager/screens/competitions/widgets/PaintedText.h"

#include "pxlkit/graphics2d/DrawContext.h"

void DrawTexts(CPxlDrawContext& ctx, std::span<const CPaintedText> texts)
{
    for (const CPaintedText& t : texts) {
        ctx.SetStyle(t.style);
        ctx.SetColorFG(t.colour);
        ctx.Text(t.text, t.box, 256, 0);
    }
}
