/*
 * Builds and paints the dialog shown before a watched match. Create makes the frame and the note,
 * fetches both badges with a mask for each, and loads the picture of the running competition;
 * PaintWindow then draws everything else on each repaint, looking the clubs up again by id. The
 * match and the badges are borrowed pointers, so they must outlive the dialog. With a null match
 * only the frame, the note and the competition's picture show.
 */
#include "manager/screens/matchday/MatchDayDialog.h"

#include <algorithm>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/GameDate.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "manager/screens/matchday/PictureText.h"
#include "platform/Text.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// The competition playing now.
CCompetition* PlayingNow()
{
    // The id is looked up in the registry first; the plain pointer serves when there is no
    // registry, no id or no hit. The result can still be null, which both callers test.
    if (!gRegistry || !gCurrentCompetitionId)
        return gCurrentCompetition;
    CCompetition* competition = gRegistry->Find(*gCurrentCompetitionId);
    return competition ? competition : gCurrentCompetition;
}

// Centres the badge by halving its size in whole pixels: a badge 25 wide at centre x 39 runs from
// 27 to 52. Without a created mask it is drawn with none.
void DrawCentredBadge(CPxlDrawContext& ctx, CPxlSurface* badge, CPxlSurface& mask, CPunto centre)
{
    if (!badge || !badge->Created())
        return;
    const int left = centre.x - badge->Width() / 2, top = centre.y - badge->Height() / 2;
    ctx.DrawBitmapEx(16, 32, 128, CRectangulo(left, top, left + badge->Width(), top + badge->Height()), *badge,
                     mask.Created() ? &mask : nullptr, CPunto(0, 0), 256);
}

} // namespace

// Only the options button is handled here; other messages go on to the map of CManagerScreen. The
// zero entry ends the table.
const PXLW_MSGENTRY CMatchDayDialog::pxlwMsgEntry[] = {
    {kNcClick, kGameOptionsId, kGameOptionsId, PxlwOn(&CMatchDayDialog::OnMatchOptions)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMatchDayDialog::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CMatchDayDialog::pxlwMsgEntry};

bool CMatchDayDialog::Create(CPxlWindow* parent, CMatchRecord* shown)
{
    if (!CreateFrame(parent, kScreenId, nullptr))
        return false;
    SetFont("helneb10");
    SetColorFG(kWhite);
    note.Create(this, CRectangulo(254, 278, 254 + 231, 278 + 128), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour),
                false, false);
    note.SetScrollBarWidth(0);
    note.SetLeftMargin(0);
    note.SetRightMargin(0);
    note.SetTopMargin(0);
    note.SetBottomMargin(0);
    note.SetFont("helneb11", nullptr, nullptr, nullptr);
    note.SetColorFG(kWhite);
    note.SetText(kNote, htmlLeft, false, false, kWhite, kWhite);

    // A null match or an unknown club leaves the badge pointer null, and the paint code skips that
    // badge.
    match = shown;
    CTeam* home = shown ? gTeamTable.FindById(shown->homeTeam) : nullptr;
    CTeam* away = shown ? gTeamTable.FindById(shown->awayTeam) : nullptr;
    homeBadge = home ? home->GetMiniBadge() : nullptr;
    awayBadge = away ? away->GetMiniBadge() : nullptr;
    // The masks are made once here because PaintWindow needs them at every repaint.
    if (homeBadge && homeBadge->Created())
        homeMask.CreateMask(*homeBadge, 256);
    if (awayBadge && awayBadge->Created())
        awayMask.CreateMask(*awayBadge, 256);
    if (CCompetition* competition = PlayingNow()) {
        // When the file does not exist no image is set, and PaintWindow finds nothing in slot 0 to
        // draw.
        const char* path = competition->GetDrawBackgroundPath(0);
        // The picture brings its "_ALPHA" mask along when it has one.
        if (CMvFile::AskedFileExists(path))
            SetImage(path, 0, CPxlWndImgInfo::kHasAlphaFile, 50, 0);
    }
    return true;
}

CRectangulo CMatchDayDialog::PictureBox(const CPxlSurface& picture) const
{
    // The box depends on the note's rectangle, so the note must be created first. With the note at
    // x 254, a picture 300 wide gets left 12 and right 312, and the right edge is then cut to 248.
    const int left = 162 - picture.Width() / 2, top = 353 - picture.Height() / 2;
    CRectangulo at(left, top, left + picture.Width(), top + picture.Height());
    // A cup's picture is made for the draw screen's wider box: here it stops
    // short of the note beside it.
    at.right = std::min(at.right, note.rect.left - kNoteGap);
    return at;
}

void CMatchDayDialog::DrawPicture(CPxlDrawContext& ctx, CPxlSurface& picture)
{
    const CRectangulo at = PictureBox(picture);
    // A picture of zero width gives an empty box and is not drawn.
    if (at.right <= at.left)
        return;
    // Without its "_ALPHA" file the library leaves a 1 x 1 stand-in mask:
    // only a mask of the picture's size is one.
    CPxlSurface* mask = ImageMask(0);
    if (mask && mask->Created() && mask->Width() == picture.Width() && mask->Height() == picture.Height()) {
        ctx.DrawMix(at, *mask, CPunto(0, 0), picture, CPunto(0, 0));
        return;
    }
    // For the picture 300 wide in the box from 12 to 248, this shows its columns 0 to 235; the
    // step below then puts column 299 at x 247.
    ctx.DrawBitmap(at, picture, CPunto(0, 0));
    // A shortened picture keeps its right edge: its last column closes it.
    if (at.right - at.left < picture.Width())
        ctx.DrawBitmap(CRectangulo(at.right - 1, at.top, at.right, at.bottom), picture, CPunto(picture.Width() - 1, 0));
}

int CMatchDayDialog::OnMatchOptions(CPxlWindow&)
{
    // RunMatchDayDialog reads this result, runs the match options and then builds a new dialog.
    EndModal(kMatchOptions);
    return 1;
}

void CMatchDayDialog::PaintWindow(CPxlDrawContext& ctx)
{
    // The frame is painted first, since the picture and the texts lie on top of it.
    CManagerScreen::PaintWindow(ctx);
    CPxlSurface* picture = Image(0);
    if (picture && picture->Created())
        DrawPicture(ctx, *picture);
    if (!match)
        return;
    CTeam* home = gTeamTable.FindById(match->homeTeam);
    CTeam* away = gTeamTable.FindById(match->awayTeam);
    ctx.SetFont(Font());
    ctx.SetColorFG(ColorFG());
    // Each alignment style is removed after its text; left in place it would also apply to the
    // stadium, round and competition lines below.
    ctx.AddStyle(kAlignRight);
    ctx.Text(UpperText(home ? home->name : "").c_str(), CRectangulo(61, 154, 270, 171), 256, 0);
    ctx.RemoveStyle(kAlignRight);
    ctx.AddStyle(kAlignLeft);
    ctx.Text(UpperText(away ? away->name : "").c_str(), CRectangulo(376, 154, 583, 171), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    ctx.SetFont("helneb11");

    DrawCentredBadge(ctx, homeBadge, homeMask, CPunto(39, 162));
    DrawCentredBadge(ctx, awayBadge, awayMask, CPunto(606, 162));
    const CTeam* sides[2] = {home, away};
    const CPunto flagsAt[2] = {CPunto(137, 128), CPunto(470, 128)};
    for (int side = 0; side < 2; ++side) {
        CPxlSurface* flag = sides[side] ? gCountryTable.GetFlag(sides[side]->country) : nullptr;
        if (flag && flag->Created())
            ctx.DrawBitmap(flagsAt[side], *flag);
    }
    ctx.Text(gStadiumTable.GetName(match->venue), CRectangulo(192, 181, 439, 196), 256, 0);

    CCompetition* competition = PlayingNow();
    // Without a competition the round and the competition's name stay blank; all that does not
    // depend on it is already drawn.
    if (!competition)
        return;
    // The round of the home club's match today; no match today draws nothing.
    char round[256] = "";
    CMatchRecord* today = nullptr;
    if (competition->FindTeamMatch(&today, &gCurrentDate, match->homeTeam, round, sizeof round) && today)
        ctx.Text(round, CRectangulo(192, 127, 439, 143), 256, 0);
    ctx.Text(UpperText(competition->GetNameText()).c_str(), CRectangulo(192, 107, 439, 123), 256, 0);
}
