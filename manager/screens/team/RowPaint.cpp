/*
 * Draws the pieces that rows of several screens have in common straight into the context passed
 * in. PlayerIdentity builds on Number and Picture, while Face works from the images a window was
 * given with SetImage.
 */
#include "manager/screens/team/RowPaint.h"

#include <cstdio>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

namespace rowpaint {

void Number(CPxlDrawContext& ctx, uint32_t n, const CRectangulo& box)
{
    // The largest 32-bit value, 4294967295, takes ten digits and the terminator, so it fits.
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
    // Centres the picture in the window's height: 13 high in a window of 17 starts at 2. The mask
    // branch below ignores plainLevel, as the fading is then expected in the mask itself.
    const int y = (window.Height() - picture->Height()) / 2;
    const CRectangulo at(x, y, x + picture->Width(), y + picture->Height());
    CPxlSurface* mask = face->mask.Get();
    if (mask && mask->Created())
        ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
    else
        ctx.DrawBitmap(at, *picture, CPunto(0, 0), plainLevel);
}

void PlayerIdentity(CPxlDrawContext& ctx, const CPlayer& player, int h)
{
    constexpr uint32_t kTopAligned = 0x100, kTextLeft = 0x20;
    // Reads the style so that the last line can put it back; the two AddStyle calls would
    // otherwise carry over into whatever the caller draws next.
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kTopAligned);
    ctx.SetFont("helneb10");
    ctx.SetColorFG(CColor(0, 42, 112));
    Number(ctx, player.shirtNumber, CRectangulo(5, 2, 29, h - 2));
    if (gCurrentCompetition && player.IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(player.nationality))
            Picture(ctx, CPunto(33, 4), *flag);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(0, 0, 0));
    // Added only after the number is drawn, so left alignment applies to the name and not to the
    // shirt number.
    ctx.AddStyle(kTextLeft);
    ctx.Text(player.firstName ? player.firstName : "", CRectangulo(53, 2, 158, h - 2), 256, 0);
    ctx.SetStyle(style);
}

} // namespace rowpaint
