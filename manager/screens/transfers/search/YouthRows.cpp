/*
 * Paints the rows of the youth list, the rows of the scout's results and the small panel of a
 * staff member. Both kinds of row carry a player's pointer as their value, paint their face first
 * and stop there when it is zero. They share the helpers for flag, role icon and average, while
 * the figures by tab belong to the youth row. Star bars for players and staff alike go through
 * DrawStarBar.
 */
#include "manager/screens/transfers/search/YouthRows.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Staff.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/screens/team/RowPaint.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

// The league that decides who counts as a foreigner in both kinds of row. While it is null, no
// flags are drawn.
CCompetition* YouthScreenLeague = nullptr;

namespace {

constexpr int kYouthRowsTop = 1, kYouthRowsBottom = 17;
const CColor kYouthRowsAverageColour(0, 27, 132);
const CColor kTrainingColour(10, 18, 67);
const CColor kLastYearColour(144, 250, 244);

using rowpaint::Number;
using rowpaint::Picture;

// A box of the given size at (x, y).
void Flag(CPxlDrawContext& ctx, const CPlayer& p, CPunto at)
{
    // Only foreigners get a flag, and a country without a small flag leaves the place empty.
    if (YouthScreenLeague && p.IsForeignerFor(*YouthScreenLeague))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(p.nationality))
            Picture(ctx, at, *flag);
}

void Role(CPxlDrawContext& ctx, const CPlayer& p, CPunto at)
{
    // The position indexes the icon table directly, so a value past its end draws nothing.
    if (p.positions[0] < kRoleIcons)
        Picture(ctx, at, gRoleIcons[p.positions[0]]);
}

// Sets its own colour and leaves it set, so callers choose theirs again afterwards; the font is
// the caller's.
void Average(CPxlDrawContext& ctx, const CPlayer& p, const CRectangulo& box)
{
    ctx.SetColorFG(kYouthRowsAverageColour);
    Number(ctx, p.SumFirstFourAttributes() / 4, box);
}

// The tab's figures (PARAM.) or the star bar of their mean (RATING).
void TabColumns(CPxlDrawContext& ctx, const CPlayer& p, int32_t view)
{
    const uint8_t* a = p.attributes;
    const uint8_t* s = p.setPieceSkills;
    struct Cell {
        int left, right;
    };
    // The view is the row's tab: 0 general, 1 specific, 2 set pieces. Any other value leaves the
    // columns blank.
    if (view < 0 || view > 2)
        return;
    ctx.SetColorFG(kBlack);
    if (!optListDisplay) {
        // The means are whole numbers, rounded down: 70, 75, 80 and 62 add up to 287 and give 71.
        uint32_t bar = (a[0] + a[1] + a[2] + a[3]) / 4u;
        if (view == 1)
            bar = (a[4] + a[5] + a[6] + a[7] + a[8] + a[9]) / 6u;
        else if (view == 2)
            bar = (s[0] + s[1] + s[2] + s[3] + s[4]) / 5u;
        DrawStarBar(ctx, CPunto(125, 3), gSmallBlackStars, bar);
        return;
    }
    if (view == 2) {
        // Penalty, left and right free kick, left and right corner; the
        // record keeps the corners before the free kicks.
        const uint32_t values[5] = {s[0], s[3], s[4], s[1], s[2]};
        const int left[5] = {119, 146, 170, 193, 220};
        for (int i = 0; i < 5; ++i)
            Number(ctx, values[i], SizedRect(left[i], 1, 21, 16));
        return;
    }
    static constexpr Cell kGeneral[6] = {{116, 137}, {137, 158}, {157, 178}, {178, 199}, {200, 221}, {222, 243}};
    static constexpr Cell kSpecific[6] = {{116, 137}, {137, 158}, {158, 179}, {178, 199}, {200, 221}, {222, 243}};
    // Fitness and morale are shown as figures here but do not enter the mean behind the star bar.
    const uint32_t general[6] = {a[0], a[1], a[2], a[3], p.fitness, p.GetMorale()};
    const uint32_t specific[6] = {a[4], a[5], a[6], a[7], a[8], a[9]};
    // The two column tables differ only in the third cell, which lies one pixel further left in
    // the general view.
    const Cell* cells = view == 0 ? kGeneral : kSpecific;
    const uint32_t* values = view == 0 ? general : specific;
    for (int i = 0; i < 6; ++i)
        Number(ctx, values[i], CRectangulo(cells[i].left, kYouthRowsTop, cells[i].right, kYouthRowsBottom));
}

} // namespace

void DrawStarBar(CPxlDrawContext& ctx, CPunto at, CStarSet& stars, uint32_t value)
{
    CPxlSurface& star = stars.full;
    // The step is one star wide and level, so the stars follow each other to the right without a
    // gap.
    const CPunto step(star.Width(), 0);
    DrawValueBar(ctx, CRectangulo(at.x, at.y, at.x + star.Width(), at.y + star.Height()), &step, star, stars.fullMask,
                 stars.half, stars.halfMask, nullptr, value);
}

// ---- the youth list's row -------------------------------------------------------------------

void CYouthRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    PaintFace(ctx);
    const auto* p = reinterpret_cast<const CPlayer*>(Value());
    if (!p)
        return;
    Flag(ctx, *p, CPunto(5, 4));
    ctx.SetFont("helncb12");
    ctx.SetColorFG(trainingColour && p->trainingFlag ? kTrainingColour : kBlack);
    // Left alignment is for the name alone; it is removed again so that the figures after it keep
    // the row's own alignment.
    ctx.AddStyle(kAlignLeft);
    ctx.Text(p->firstName ? p->firstName : "", CRectangulo(23, kYouthRowsTop, 120, kYouthRowsBottom), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    // The coin lies over the right end of the name's box, which runs to 120, so it is blended
    // after the name is drawn.
    if ((p->clubOffers.count > 0 || p->approachTeam != 0) && coin && coinMask)
        BlendPicture(ctx, *coin, *coinMask, 99, 1);
    TabColumns(ctx, *p, viewGroup);
    Average(ctx, *p, SizedRect(243, 1, 20, 16));
    ctx.SetColorFG(kBlack);
    Role(ctx, *p, CPunto(266, 2));
    char text[64];
    ctx.Text(FormatMoneyMill(text, p->contract.yearlyWage), SizedRect(292, 1, 55, 16), 256, 0);
    Number(ctx, p->contract.years, SizedRect(347, 1, 15, 16));
    // With 1 year or none left the colour changes, after the contract's full length is drawn, so
    // only the years left stand out.
    if (p->contract.yearsLeft < 2)
        ctx.SetColorFG(kLastYearColour);
    Number(ctx, p->contract.yearsLeft, SizedRect(364, 1, 15, 16));
}

// ---- the scout's result row -----------------------------------------------------------------

void CYouthResultButton::PaintWindow(CPxlDrawContext& ctx)
{
    PaintFace(ctx);
    const auto* p = reinterpret_cast<const CPlayer*>(Value());
    if (!p)
        return;
    Role(ctx, *p, CPunto(152, 2));
    Flag(ctx, *p, CPunto(7, 3));
    ctx.SetFont("helncb12");
    // The average needs the font set just above, and the black set after it replaces the colour it
    // leaves behind.
    Average(ctx, *p, CRectangulo(127, kYouthRowsTop, 151, kYouthRowsBottom));
    ctx.SetColorFG(kBlack);
    char text[64];
    ctx.Text(FormatMoneyMill(text, p->contract.yearlyWage), CRectangulo(172, kYouthRowsTop, 241, kYouthRowsBottom), 256, 0);
    Number(ctx, p->GetAge(), CRectangulo(238, kYouthRowsTop, 264, kYouthRowsBottom));
    ctx.AddStyle(kAlignLeft);
    ctx.Text(p->firstName ? p->firstName : "", SizedRect(33, 1, 103, 16), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
}

// ---- a staff panel --------------------------------------------------------------------------

int CYouthStaffPanel::Create(CPxlWindow* parent, int32_t x, int32_t y, CEmployee* shown)
{
    const int made = CPxlWindow::Create(parent, SizedRect(x, y, 80, 130), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    // The employee is stored only if the window was made. The panel does not own him, so he must
    // outlive its painting; null is allowed and leaves the panel empty.
    if (made) {
        employee = shown;
        SetColorFG(kWhite);
    }
    return made;
}

void CYouthStaffPanel::PaintWindow(CPxlDrawContext& ctx)
{
    if (!employee)
        return;
    // The photo and its mask come from the control's image slot 0. Without a usable mask the photo
    // is drawn as a plain rectangle.
    if (CPxlSurface* photo = Image(0)) {
        CPxlSurface* mask = ImageMask(0);
        if (mask && mask->Created())
            BlendPicture(ctx, *photo, *mask, 13, 12);
        else
            Picture(ctx, CPunto(13, 12), *photo);
    }
    ctx.AddStyle(kAlignLeft);
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helncb12");
    ctx.Text(employee->name ? employee->name : "", CRectangulo(13, 57, 80, 70), 256, 0);
    ctx.Text("WAGE", CRectangulo(13, 85, 75, 98), 256, 0);
    char text[64];
    // The stored wage counts units of kStaffWageUnit; it is made a double before multiplying, so
    // the product is not worked out in integers.
    ctx.Text(FormatMoneyMill(text, double(employee->wage) * kStaffWageUnit), SizedRect(13, 97, 67, 13), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    // Ten points for each level bring it to the star bar's scale: level 7 is drawn as 70.
    DrawStarBar(ctx, CPunto(10, 70), gSmallWhiteStars, 10u * employee->level);
}
