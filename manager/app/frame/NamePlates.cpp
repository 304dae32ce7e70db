/*
 * Paints the plates at the top of the screens, the date caption and the player rows with their fit
 * markers. The create functions open a window, set its font and load its pictures once; a plate
 * then keeps only a team id, and its paint looks up badge, name and manager afresh. A row keeps a
 * pointer to its player, set through SetPlayer, and reads his figures at paint time. The row also
 * passes the misfit to its child widget while painting itself, so the widget's markers follow the
 * row's paint. Painting depends on the global tables for teams, match, competition and options.
 */
#include "manager/app/frame/NamePlates.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kPlateStyle = 0x840;
// Text colour of the side that does not have the turn; the side in turn is written in white over a
// black shape.
const CColor kOtherSide(92, 119, 119);
// The other side's slot: its grey-green names, small, want a near-white
// ground for 4.5:1 (black gives them 4.35 at most). The slot is drawn
// only beside a match, so no screen shows it empty.
const CColor kOtherSideSlot(246, 250, 255);
const CColor kShirtNumber(0, 52, 112);
const CColor kFigures(0, 27, 132);
const CColor kFreshness(110, 0, 0);

// Where the plates write: the team's name and, in the small font, its manager.
constexpr CRectangulo kHomeName(0, 16, 121, 27);
constexpr CRectangulo kHomeManager(52, 3, 121, 14);
// The away boxes end at 302, the full width of the two-team plate (542 - 240). A single plate is
// 154 wide (394 - 240), so it has room for the home half alone.
constexpr CRectangulo kAwayName(181, 16, 302, 27);
constexpr CRectangulo kAwayManager(181, 3, 302, 14);
constexpr int kHomeBadgeX = 125;
constexpr int kAwayBadgeX = 154;

// The figures of a row's three pages: where each number stands.
constexpr int kMainFigureX[6] = {165, 185, 206, 227, 248, 269};
// The row reads kSetPieceSkills entries from this table, so that count may not exceed the five
// places here.
constexpr int kSetPieceX[5] = {168, 194, 218, 242, 266};
constexpr int kFigureWidth = 24;
// An empty rectangle: it gives only the corner where the stars start, and kStarStep moves 14
// pixels to the right for the next one.
constexpr CRectangulo kFirstStar(170, 3, 170, 3);
constexpr CPunto kStarStep(14, 0);

// The fit widget's tooltips by level; any other level is a perfect fit.
const char* const kFitTexts[4] = {"Perfect position", "Slightly out of position", "Out of position",
                                  "Way out of position"};

// The badge centred on the plate's middle line.
void DrawBadge(CPxlDrawContext& ctx, uint32_t teamId, int x)
{
    // The id may match no team, and a team may have no badge; the plate is then painted without
    // one.
    CTeam* team = gTeamTable.FindById(teamId);
    CPxlSurface* badge = team ? team->GetNanoBadge() : nullptr;
    if (!badge || !badge->Created())
        return;
    // 16 is half the plate's height of 32 (52 - 20). A badge 24 pixels high gets top 16 - 12 = 4
    // and ends at 28.
    const int top = 16 - badge->Height() / 2;
    ctx.DrawBitmapEx(16, 64, 255, CRectangulo(x, top, x + badge->Width(), top + badge->Height()), *badge,
                     CPunto(0, 0), 256);
}

// The shape is a mask and the colour is painted through it, so one loaded mask serves both the
// black shape and the pale slot. A mask that was not created is skipped.
void DrawShape(CPxlDrawContext& ctx, CPxlSurface& shape, int x, int y, CColor colour = kBlack)
{
    if (shape.Created())
        ctx.DrawMask(CRectangulo(x, y, x + shape.Width(), y + shape.Height()), shape, CPunto(0, 0), colour);
}

// Null is written as an empty text. The upper-case text is built in a temporary that lives until
// the Text call has returned, and the team's own name is not changed.
void WriteUpper(CPxlDrawContext& ctx, const char* text, const CRectangulo& r)
{
    ctx.Text(CStr<256>(text ? text : "").Upper(), r, 256, 0);
}

// An id without a team gives an empty text instead of null, so callers can write the result
// unchecked.
const char* TeamName(uint32_t teamId)
{
    const CTeam* team = gTeamTable.FindById(teamId);
    return team ? team->name : "";
}

const char* ManagerName(uint32_t teamId)
{
    const CTeam* team = gTeamTable.FindById(teamId);
    return team ? team->GetManagerName() : "";
}

void WriteNumber(CPxlDrawContext& ctx, uint32_t value, const CRectangulo& r)
{
    // The largest 32-bit value, 4294967295, takes ten digits and the terminating zero, so 16 bytes
    // hold any number.
    char number[16];
    std::snprintf(number, sizeof number, "%u", value);
    ctx.Text(number, r, 256, 0);
}

// The foot the row's mark shows: the record byte before the set-piece skills,
// as the list rows and the scout search read it.
uint8_t FootOf(const CPlayer& p) { return p.extraByte; }

} // namespace

// ---- texts and plates --------------------------------------------------------------------

void CStaticText::PaintWindow(CPxlDrawContext& ctx) { ctx.Text(text.c_str(), ctx.Area(), 256, 0); }

void COptionLabel::PxlEvMouseLUp(CPunto point, uint16_t keys)
{
    // The caption handles its own click first; the control hears of it only if it is set and
    // enabled.
    CStaticText::PxlEvMouseLUp(point, keys);
    if (!control || !control->Enabled())
        return;
    // A press and a release are both sent so that the control goes through a whole click. The
    // caption's point means nothing in the control's coordinates, so a fixed point near its corner
    // stands in.
    control->Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
    control->Pxl_OnLButtonUp(CPunto(1, 1), kMkLButton);
}

int CManagerPlate::Create(CImageWindow& plate, CPxlWindow* parent, uint32_t teamId)
{
    if (teamId == 0)
        return 0;
    // The qualified call goes straight to the base Create. Font, mask and team id are set only
    // when the window was made, and the caller gets the base's result back.
    const int result = plate.CPxlWindow::Create(parent, CRectangulo(240, 20, 394, 52), "", kPlateStyle, 0,
                                                CColor(255, 255, 255), CColor(kNoColour));
    if (result) {
        plate.SetFont("helcb11");
        LoadMask(plate.shape, "Graficos\\Navegacion\\jugactivo_izq_alpha.bmp");
        plate.teamId = teamId;
    }
    return result;
}

int CManagerPlate::CreateForMatch(CTwoImageWindow& plate, CPxlWindow* parent, CTeam* team)
{
    if (!gCurrentMatch)
        return 0;
    const int result = plate.CPxlWindow::Create(parent, CRectangulo(240, 20, 542, 52), "", kPlateStyle, 0,
                                                CColor(kNoColour), CColor(kNoColour));
    if (result) {
        plate.SetFont("helcb11");
        LoadMask(plate.rightShape, "Graficos\\Navegacion\\jugactivo_der_alpha.bmp");
        LoadMask(plate.leftShape, "Graficos\\Navegacion\\jugactivo_izq_alpha.bmp");
        // With no team the id is 0, which matches neither side, so both halves are painted in the
        // other side's colours.
        plate.teamId = team ? team->id : 0;
    }
    return result;
}

void CImageWindow::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBadge(ctx, teamId, kHomeBadgeX);
    DrawShape(ctx, shape, 15, 3);
    // The name is written before the change to Micro8, since it uses the font given to the plate
    // at creation; the manager's line needs the small one.
    WriteUpper(ctx, TeamName(teamId), kHomeName);
    ctx.SetFont("Micro8");
    ctx.Text(ManagerName(teamId), kHomeManager, 256, 0);
}

void CTwoImageWindow::PaintWindow(CPxlDrawContext& ctx)
{
    // Checked again at each paint because the match is a global that can be gone after the plate
    // was created.
    if (!gCurrentMatch)
        return;
    const uint32_t home = gCurrentMatch->homeTeam, away = gCurrentMatch->awayTeam;
    DrawBadge(ctx, home, kHomeBadgeX);
    DrawBadge(ctx, away, kAwayBadgeX);

    // With teamId equal to home, the home half gets the black shape and white text and the away
    // half the pale slot and grey-green text. The text colour must be set again for each half.
    DrawShape(ctx, leftShape, 15, 3, teamId == home ? kBlack : kOtherSideSlot);
    ctx.SetColorFG(teamId == home ? kWhite : kOtherSide);
    WriteUpper(ctx, TeamName(home), kHomeName);
    ctx.SetFont("Micro8");
    ctx.Text(ManagerName(home), kHomeManager, 256, 0);

    DrawShape(ctx, rightShape, 180, 3, teamId == away ? kBlack : kOtherSideSlot);
    ctx.SetColorFG(teamId == away ? kWhite : kOtherSide);
    // The away texts run from the left edge of their boxes, next to the badge. The home texts must
    // be written before this, while the context still has its first alignment.
    ctx.RemoveStyle(kAlignRight);
    ctx.AddStyle(kAlignLeft);
    ctx.Text(ManagerName(away), kAwayManager, 256, 0);
    // The manager was written first here to use the small font still selected; the name needs the
    // larger one back.
    ctx.SetFont("helcb11");
    WriteUpper(ctx, TeamName(away), kAwayName);
}

int CDateCaption::Create(CStaticText& caption, CPxlWindow* parent)
{
    // Weekday and month start as empty texts, so they are valid even if nothing is written to
    // them. Two names of 63 characters, two numbers of ten digits and three blanks make 149
    // characters, which fits in 160.
    char weekday[64] = "", month[64] = "", text[160];
    gCurrentDate.FormatWeekday(weekday, sizeof weekday);
    gCurrentDate.FormatMonthName(month, sizeof month);
    std::snprintf(text, sizeof text, "%s %u %s %u", weekday, static_cast<unsigned>(gCurrentDate.day), month,
                  static_cast<unsigned>(gCurrentDate.year));
    const int result = caption.Create(parent, CRectangulo(7, 31, 175, 48), text, 0x820, 0, CColor(176, 241, 216),
                                      CColor(kNoColour));
    if (result)
        caption.SetFont("Helcb11");
    return result;
}

// ---- the position-fit widget -------------------------------------------------------------

int CPositionFitWidget::Create(CPxlWindow* parent, CPunto at, uint32_t st, uint32_t id)
{
    // The widget's size is fixed at 34 by 17; the caller chooses only its top left corner.
    const int result = CPxlButtonControl::Create(parent, CRectangulo(at.x, at.y, at.x + 34, at.y + 17), "", st, id,
                                                 CColor(kNoColour), CColor(kNoColour));
    if (!result)
        return result;
    LoadPicture(arrowOn, "Graficos\\flec_on.bmp");
    LoadPicture(arrowOff, "Graficos\\flec_off.bmp");
    LoadMask(arrowOnMask, "Graficos\\flec_on_alpha.bmp");
    LoadMask(arrowOffMask, "Graficos\\flec_off_alpha.bmp");
    LoadPicture(bigMarker, "Graficos\\posc_big.bmp");
    LoadMask(bigMarkerMask, "Graficos\\posc_big_alpha.bmp");
    LoadPicture(mediumMarker, "Graficos\\posc_med.bmp");
    LoadMask(mediumMarkerMask, "Graficos\\posc_med_alpha.bmp");
    LoadPicture(smallMarker, "Graficos\\posc_peque.bmp");
    LoadMask(smallMarkerMask, "Graficos\\posc_peque_alpha.bmp");
    fitLevel = 0;
    return result;
}

// Stores the level for the next paint and sets the tooltip at once. Levels outside 1 to 3, such as
// -1 or 4, are stored as they are but get the text of level 0.
void CPositionFitWidget::SetFit(int32_t level)
{
    fitLevel = level;
    SetToolTipText(level >= 1 && level <= 3 ? kFitTexts[level] : kFitTexts[0]);
}

void CPositionFitWidget::PaintWindow(CPxlDrawContext& ctx)
{
    if (State(kHeld | kOver | kChecked))
        BlendPicture(ctx, arrowOn, arrowOnMask, 14, 2);
    else
        BlendPicture(ctx, arrowOff, arrowOffMask, 14, 2);
    // The markers add up: level 1 shows the small one, level 2 the small and medium, level 3 all
    // three. Any other level shows the arrow alone, in step with the tooltip.
    if (fitLevel == 3)
        BlendPicture(ctx, bigMarker, bigMarkerMask, 5, 1);
    if (fitLevel >= 2 && fitLevel <= 3)
        BlendPicture(ctx, mediumMarker, mediumMarkerMask, 5, 7);
    if (fitLevel >= 1 && fitLevel <= 3)
        BlendPicture(ctx, smallMarker, smallMarkerMask, 6, 13);
}

// ---- the player row ----------------------------------------------------------------------

int CPlayerPositionPanel::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, uint32_t st, uint32_t id,
                                 uint32_t widgetId)
{
    const int result = CPxlButtonControl::Create(parent, r, t, st, id, CColor(kNoColour), CColor(kNoColour));
    // The widget is a child of the row, so it needs the row's window first. Its 34 pixels run from
    // 495 to 529, just short of the position group written at 532.
    if (result)
        fitWidget.Create(this, CPunto(495, 0), 0x200800, widgetId);
    return result;
}

// The row only borrows the player and reads him at each paint, so he must outlive the row or be
// replaced with null. With no player, or with status 0, the empty text clears the tooltip left by
// the one before.
void CPlayerNameLabel::SetPlayer(CPlayerPositionPanel& panel, CPlayer* player)
{
    panel.player = player;
    char status[256] = "";
    if (player && player->GetStatus() != 0)
        player->FormatStatus(status, sizeof status);
    panel.SetToolTipText(status);
}

void CPlayerPositionPanel::PaintWindow(CPxlDrawContext& ctx)
{
    const bool lit = State(kOver | kChecked) != 0;
    // Picture 2 is the lit row and picture 0 the row at rest. With a mask the two are mixed;
    // without one the resting picture is drawn at level 192 instead of 256.
    const int row = lit ? 2 : 0;
    if (CPxlSurface* background = Image(row); background && background->Created()) {
        const CRectangulo at(0, 0, background->Width(), background->Height());
        CPxlSurface* mask = ImageMask(row);
        if (mask && mask->Created())
            ctx.DrawMix(at, *mask, CPunto(0, 0), *background, CPunto(0, 0));
        else
            ctx.DrawBitmap(at, *background, CPunto(0, 0), lit ? 256 : 192);
    }
    // A row without a player stops here, with just its background painted.
    if (!player)
        return;
    const CPlayer& p = *player;
    // Whole-number average of the first four attributes: a sum of 323 gives 80. It is shown in its
    // own column and again on page 0.
    const uint32_t quality = p.SumFirstFourAttributes() / 4;
    const uint8_t status = p.GetStatus();
    CTeam* team = gTeamTable.FindById(p.teamId);
    // A player whose team is not found counts as level 0, a perfect fit.
    fitWidget.SetFit(team ? static_cast<int32_t>(p.GetPositionMisfit(*team)) : 0);

    // A byte beyond the known marks would index past gFootMarks, so no mark is drawn for it.
    if (const uint8_t foot = FootOf(p); foot < kFootMarks)
        BlendPicture(ctx, gFootMarks[foot].picture, gFootMarks[foot].mask, 2, 1);

    ctx.SetFont("helneb10");
    ctx.SetColorFG(kShirtNumber);
    WriteNumber(ctx, p.shirtNumber, CRectangulo(5, 1, 30, 17));

    // Whether he is a foreigner depends on the competition, so outside one no flag is shown.
    if (gCurrentCompetition && p.IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(p.nationality); flag && flag->Created())
            ctx.DrawBitmap(CRectangulo(33, 4, 33 + flag->Width(), 4 + flag->Height()), *flag, CPunto(0, 0));

    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    // Left alignment is for the name alone; it is taken off again so that the numbers after it
    // keep theirs.
    ctx.AddStyle(kAlignLeft);
    ctx.Text(p.firstName ? p.firstName : "", CRectangulo(50, 1, 144, 17), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    ctx.SetColorFG(kFigures);

    WriteNumber(ctx, quality, CRectangulo(293, 1, 313, 17));

    // One column serves two uses: status 0 shows the number in byteC, any other status its icon.
    // Icons count from 0 and statuses from 1, so status 1 takes icon 0; a status beyond the icons
    // leaves the column empty.
    if (status == 0) {
        ctx.SetColorFG(kFreshness);
        WriteNumber(ctx, p.byteC, CRectangulo(145, 1, 165, 17));
    } else if (status <= kStatusIcons && gStatusIcons[status - 1].Created()) {
        CPxlSurface& icon = gStatusIcons[status - 1];
        ctx.DrawBitmap(CRectangulo(143, 1, 143 + icon.Width(), 1 + icon.Height()), icon, CPunto(0, 0));
    }

    // The figures of the page, as numbers or as the stars of their average.
    uint32_t figures[6] = {};
    const int* xs = kMainFigureX;
    int count = 6;
    uint32_t average = 0;
    if (page == 0) {
        for (int i = 0; i < 4; ++i)
            figures[i] = p.attributes[i];
        figures[4] = p.fitness;
        figures[5] = quality;
        // The stars of page 0 stand for the four main attributes; fitness is listed but does not
        // count in the average.
        average = quality;
    } else if (page == 1) {
        // Page 1 takes attributes 4 to 9. Each value is stored in figures first and then added to
        // the sum; a sum of 425 gives an average of 70.
        for (int i = 0; i < 6; ++i)
            average += figures[i] = p.attributes[4 + i];
        average /= 6;
    } else {
        // Any page other than 0 and 1 ends up here, with its own columns and count.
        xs = kSetPieceX;
        count = kSetPieceSkills;
        for (int i = 0; i < count; ++i)
            average += figures[i] = p.setPieceSkills[i];
        average /= kSetPieceSkills;
    }
    ctx.SetColorFG(kFigures);
    if (optListDisplay) {
        for (int i = 0; i < count; ++i)
            WriteNumber(ctx, figures[i], CRectangulo(xs[i], 1, xs[i] + kFigureWidth, 17));
    } else {
        DrawValueBar(ctx, kFirstStar, &kStarStep, gSmallBlackStars.full, gSmallBlackStars.fullMask,
                     gSmallBlackStars.half, gSmallBlackStars.halfMask, nullptr, average);
    }

    // An unknown position falls back to role 0. Icon and short name use the same index, so they
    // agree.
    const uint8_t role = p.currentPosition < kRoleIcons ? p.currentPosition : 0;
    if (CPxlSurface& icon = gRoleIcons[role]; icon.Created())
        ctx.DrawBitmap(CRectangulo(315, 1, 315 + icon.Width(), 1 + icon.Height()), icon, CPunto(0, 0));
    ctx.Text(kPositions[role].shortName, CRectangulo(342, 1, 342 + 150, 17), 256, 0);
    // The mask keeps the index within 0 to 3: a group of 5 would be read as 1.
    ctx.Text(kPositionGroupNames[p.positionGroup & 3], CRectangulo(532, 1, 532 + 30, 17), 256, 0);
}
