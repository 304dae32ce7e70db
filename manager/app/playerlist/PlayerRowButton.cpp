/*
 * Paints one player's row: the button's face first, then the player's data over it in boxes at
 * fixed positions. The player comes from the control's value, and a row without one shows only its
 * face. viewGroup selects which skills fill the middle of the row, and optListDisplay whether they
 * appear as numbers or as one bar of stars. The current competition and match, both global, affect
 * the flag and the name's colour. The positions are written out here, so they have to be kept in
 * line with the column widths in PlayerListViews.cpp.
 */
#include "manager/app/playerlist/PlayerRowButton.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

enum : int { kStateNormal = 0, kStateLit = 2, kStateDisabled = 4 };
// Drawing levels on the scale where 256 is used for a lit row; 192 is three quarters of that.
constexpr uint16_t kIdleLevel = 192;
constexpr uint16_t kDimLevel = 100;

const CColor kNumberColour(0, 52, 112);
const CColor kEnergyColour(110, 0, 0);
const CColor kAverageColour(0, 27, 132);
const CColor kInjuredName(106, 20, 41);
const CColor kStarterName(18, 29, 78);
const CColor kBenchName(0, 68, 19);
const CColor kReserveName(107, 62, 4);

// A value of a column set and the box it is written in.
struct CCell {
    int left;
    int right;
};
constexpr int kTop = 1;
constexpr int kBottom = 17;

// Each box is 24 wide but they start about 21 apart, so neighbours overlap slightly. The first is
// centred on 176, the middle of the speed header, which spans 166 to 187 in kGeneral0.
constexpr CCell kGeneralCells[6] = {{164, 188}, {185, 209}, {206, 230}, {227, 251}, {249, 273}, {270, 294}};
constexpr CCell kSpecificCells[6] = {{164, 188}, {185, 209}, {206, 230}, {228, 252}, {249, 273}, {271, 295}};
// Under "PEN", "LFK", "RFK", "LC", "RC": penalty, left and right free kick,
// left and right corner, by index into the record's order.
constexpr CCell kSetPieceCells[5] = {{167, 191}, {194, 218}, {218, 242}, {242, 266}, {266, 290}};
// The second column, "LFK", reads skill 3 and writes it between 194 and 218.
constexpr int kSetPieceOrder[5] = {0, 3, 4, 1, 2};

// The largest 32-bit value has ten digits, so 16 characters are enough.
void Number(CPxlDrawContext& ctx, uint32_t n, const CRectangulo& box)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", n);
    ctx.Text(text, box, 256, 0);
}

void Plain(CPxlDrawContext& ctx, CPunto at, CPxlSurface& picture)
{
    if (picture.Created())
        ctx.DrawBitmap(CRectangulo(at.x, at.y, at.x + picture.Width(), at.y + picture.Height()), picture,
                       CPunto(0, 0), 256);
}

// The first match wins, so an injured starter gets the injured colour. With 5 substitutes, slots
// 12 to 16 are bench and 17 is reserve; without a current match every slot past 11 is reserve.
CColor NameColour(const CPlayer& p)
{
    if (p.injury.weeksLeft)
        return kInjuredName;
    if (p.status)
        return kBlack;
    if (p.lineupSlot <= 11)
        return kStarterName;
    if (gCurrentMatch && p.lineupSlot <= gCurrentMatch->substitutes + 11)
        return kBenchName;
    return kReserveName;
}

} // namespace

void CPlayerRowButton::PaintFace(CPxlDrawContext& ctx)
{
    // Disabled outranks the other states, so a checked row that is disabled does not look lit.
    const int look = !Enabled() ? kStateDisabled : (state & (kOver | kChecked)) ? kStateLit : kStateNormal;
    CPxlWndImgInfo* face = ImageInfo(look, 0, -2, -2);
    CPxlSurface* picture = face ? face->image.Get() : nullptr;
    if (!picture || !picture->Created())
        return;
    CPxlSurface* mask = face->mask.Get();
    // A masked face is mixed over the whole client area and returns here, so the levels below
    // apply only to faces without a mask.
    if (mask && mask->Created()) {
        ctx.DrawMix(CliRect(), *mask, CPunto(0, 0), *picture, CPunto(0, 0));
        return;
    }
    uint16_t level = 256;
    if (look == kStateNormal)
        level = kIdleLevel;
    else if (look == kStateDisabled && dimWhenDisabled)
        level = kDimLevel;
    ctx.DrawBitmap(CRectangulo(0, 0, picture->Width(), picture->Height()), *picture, CPunto(0, 0), level);
}

void CPlayerRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    PaintFace(ctx);
    // The value must be zero or the address of a player that still exists, since it is cast
    // without any check.
    const auto* player = reinterpret_cast<const CPlayer*>(Value());
    if (!player)
        return;
    // Whole-number division drops the remainder: a sum of 299 gives 74.
    const uint32_t average = player->SumFirstFourAttributes() / 4;
    const uint32_t status = player->GetStatus();

    ctx.SetColorFG(kBlack);
    if (const uint8_t foot = player->extraByte; foot < kFootMarks)
        BlendPicture(ctx, gFootMarks[foot].picture, gFootMarks[foot].mask, 2, 1);
    ctx.SetColorFG(kNumberColour);
    ctx.SetFont("helneb10");
    Number(ctx, player->shirtNumber, CRectangulo(4, kTop, 29, kBottom));
    if (gCurrentCompetition && player->IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(player->nationality))
            Plain(ctx, CPunto(33, 4), *flag);

    ctx.SetColorFG(colourNames ? NameColour(*player) : kBlack);
    // The left alignment is for the name alone and stays on the context until removed, so it must
    // come off before the numbers that follow.
    ctx.AddStyle(kAlignLeft);
    ctx.SetFont("helncb12");
    ctx.Text(player->firstName ? player->firstName : "", CRectangulo(50, kTop, 144, kBottom), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    ctx.SetColorFG(kBlack);

    // The energy and the status icon share one place: status 0 shows the number, 1 to kStatusIcons
    // the icon at status - 1, and higher values nothing.
    if (status == 0) {
        ctx.SetColorFG(kEnergyColour);
        Number(ctx, player->byteC, CRectangulo(145, kTop, 165, kBottom));
        ctx.SetColorFG(kBlack);
    } else if (status <= kStatusIcons) {
        Plain(ctx, CPunto(143, 0), gStatusIcons[status - 1]);
    }

    PaintGroupCells(ctx, *player, average);

    ctx.SetColorFG(kAverageColour);
    Number(ctx, average, CRectangulo(292, kTop, 312, kBottom));
    ctx.SetColorFG(kBlack);
    if (player->currentPosition < kRoleIcons)
        Plain(ctx, CPunto(315, 1), gRoleIcons[player->currentPosition]);
    if (player->positionGroup < 4)
        ctx.Text(kPositionGroupNames[player->positionGroup], CRectangulo(340, kTop, 370, kBottom), 256, 0);
}

void CPlayerRowButton::PaintGroupCells(CPxlDrawContext& ctx, const CPlayer& p, uint32_t average)
{
    // Other view groups leave the middle empty, while PaintWindow still draws the average, role
    // and position.
    if (viewGroup < 0 || viewGroup > 2)
        return;
    const uint8_t* a = p.attributes;
    uint32_t bar = average;
    if (viewGroup == 1)
        bar = (a[4] + a[5] + a[6] + a[7] + a[8] + a[9]) / 6u;
    else if (viewGroup == 2)
        bar = (p.setPieceSkills[0] + p.setPieceSkills[1] + p.setPieceSkills[2] + p.setPieceSkills[3] +
               p.setPieceSkills[4]) / 5u;
    // The stars stand for the group's mean: the first four attributes, the next six, or the five
    // set pieces.
    if (!optListDisplay) {
        CPxlSurface& star = gSmallBlackStars.full;
        const CPunto step(14, 0);
        DrawValueBar(ctx, CRectangulo(170, 3, 170 + star.Width(), 3 + star.Height()), &step, star,
                     gSmallBlackStars.fullMask, gSmallBlackStars.half, gSmallBlackStars.halfMask, nullptr, bar);
        return;
    }
    switch (viewGroup) {
    case 0: {
        // The order must follow the headers: speed, stamina, aggression, quality, fitness, morale.
        const uint32_t values[6] = {a[0], a[1], a[2], a[3], p.fitness, p.GetMorale()};
        for (int i = 0; i < 6; ++i)
            Number(ctx, values[i], CRectangulo(kGeneralCells[i].left, kTop, kGeneralCells[i].right, kBottom));
        break;
    }
    case 1:
        for (int i = 0; i < 6; ++i)
            Number(ctx, a[4 + i], CRectangulo(kSpecificCells[i].left, kTop, kSpecificCells[i].right, kBottom));
        break;
    // Only group 2 gets here, as the check at the top has turned away the rest.
    default:
        for (int i = 0; i < 5; ++i)
            Number(ctx, p.setPieceSkills[kSetPieceOrder[i]],
                   CRectangulo(kSetPieceCells[i].left, kTop, kSetPieceCells[i].right, kBottom));
        break;
    }
}
