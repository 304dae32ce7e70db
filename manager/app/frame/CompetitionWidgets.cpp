/*
 * Two small windows for competition screens: a caption that copies its texts once from the current
 * competition, and a picture placed around a point. The caption paints from its own buffers, so a
 * later change of competition or date does not reach it.
 */
#include "manager/app/frame/CompetitionWidgets.h"

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

// ---- the caption ---------------------------------------------------------------------

bool CCompetitionCaption::Create(CPxlWindow* parent, uint32_t teamId)
{
    CCompetition* competition = gCurrentCompetition;
    if (!competition)
        return false;
    if (!CPxlWindow::Create(parent, CRectangulo(7, 6, 322, 30), "", 0x820, 0, CColor(255, 255, 255),
                            CColor(kNoColour)))
        return false;
    SetFont("Helcb11");
    // Emptied first, so a name that is not filled in paints as nothing. The calls below are given
    // 255 of the 256 bytes, keeping the last one back for the terminator.
    longName[0] = roundName[0] = 0;
    competition->GetName(longName, sizeof longName - 1);
    plat::CharUpperText(longName);
    const int group = competition->FindTeamGroup(static_cast<uint16_t>(teamId));
    competition->GetRoundName(static_cast<uint16_t>(group), &gCurrentDate, roundName, sizeof roundName - 1);
    plat::CharUpperText(roundName);
    return true;
}

void CCompetitionCaption::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.Text(longName, CRectangulo(0, 0, 315, 9), 256, 0);
    ctx.Text(roundName, CRectangulo(0, 15, 236, 24), 256, 0);
}

// ---- the centred picture -------------------------------------------------------------

bool CPictureWindow::CreateCentered(CPxlWindow* parent, int32_t x, int32_t y, const char* file)
{
    picture.Create(file, 0, kNoColour, PxlGetDepth());
    const int w = picture.Width(), h = picture.Height();
    const int left = x - w / 2, top = y - h / 2;
    // With x 100, y 50 and a 40 by 20 picture, left is 80 and top is 40, and the window spans 80
    // to 160 by 40 to 80. Its middle is at 120, so the picture covers 100 to 140 across and 40 to
    // 60 down.
    const bool created = Create(parent, CRectangulo(left, top, left + 2 * w, top + 2 * h), "", kWsTransparent, 0,
                                CColor(kNoColour), CColor(kNoColour)) != 0;
    SetImage(file, 0, CPxlWndImgInfo::kHasAlphaFile, 50, 0);
    Invalidate(false);
    return created;
}
