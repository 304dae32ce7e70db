#include "manager/screens/team/RowPaint.h"

#include <cstdio>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

namespace rowpaint {

void Number(CPxlDrawContext& ctx, uint32_t n, const CRectangulo& box)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", n);
    ctx.Text(text, box, 256, 0);
}

void Picture(CPxlDrawContext& ctx, CPunto at, CPxlSurface& picture)
{
    if (picture.Created())
        ctx.DrawBitmap(CRectangulo(at.x, at.y, at.x + picture.Width(), at.y + picture.Height()), picture,
                       CPunto(0, 0), 256);
}

void Face(CPxlDrawContext& ctx, CPxlWindow& window, int row, int x, uint16_t plainLevel)
{
    CPxlWndImgInfo* face = window.ImageInfo(row, 0, -2, -2);
    CPxlSurface* picture = face ? face->image.Get() : nullptr;
    if (!picture || !picture->Created())
        return;
    const int y = (window.Height() - picture->Height()) / 2;
    const CRectangulo at(x, y, x + picture->Width(), y + picture->Height());
    CPxlSurface* mask = face->mask.Get();
    if (mask && mask->Created())
        ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
    else
        ctx.DrawBitmap(at, *picture, CPunto(0, 0), plainLevel);
}

} // namespace rowpaint
