/*
 * Draws one caption line for the held player and repaints only when Show gets a different pointer;
 * the club is looked up anew at each paint.
 */
#include "manager/screens/transfers/PlayerCaptionLine.h"

#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "pxlkit/graphics2d/DrawContext.h"

void CPlayerCaptionLine::PaintWindow(CPxlDrawContext& ctx)
{
    // Painted before the null check, so the line keeps its picture when no player is held.
    if (CPxlSurface* own = Image(0))
        rowpaint::Picture(ctx, CPunto(0, 0), *own);
    if (!player)
        return;
    CTeam* club = gTeamTable.FindById(player->teamId);
    ctx.SetFont(Font());
    ctx.SetColorFG(ColorFG());
    if (club)
        if (CPxlSurface* badge = club->GetTinyBadge(); badge && badge->Created())
            ctx.DrawBitmapEx(0x10, 0, 0, CPunto(18, 0), *badge, 256);
    ctx.Text(player->secondName ? player->secondName : "", CRectangulo(59, 1, 251, 18), 256, 0);
    if (club)
        ctx.Text(club->name ? club->name : "", CRectangulo(229, 1, 399, 18), 256, 0);
}

void CPlayerCaptionLine::Show(CPlayer* shown)
{
    if (shown == player)
        return;
    player = shown;
    // Before the window exists the pointer is just stored for the first paint.
    if (Created())
        Invalidate(true);
}
