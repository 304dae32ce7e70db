/*
 * Builds the advanced tactics screen and routes its input to the pitch. Setup makes the controls,
 * and the message map then sends clicks, drags and presses to handlers that move markers, edit the
 * team's current tactic or start a follow-up or simulation. Three views choose which markers show;
 * the follow-ups and the simulation replace one another on top of a view. ResetZones ends whatever
 * is running and returns the markers to their anchors, so the handlers call it before starting
 * something new. The shared gPitchState carries view, zone and chain display to the painting code.
 */
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "manager/screens/team/TacticDialogs.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Window.h"

namespace {

constexpr uint32_t kToggle = 0x10000;
constexpr uint32_t kAdvancedTacticsRadio = 0x20000;
constexpr uint32_t kDependent = 0x10;
constexpr uint32_t kLitStyle = 0x200800;
const CColor kAdvancedTacticsGrey(0x80, 0x80, 0x80);
const CColor kShirtNumber(0, 52, 112);

#define AVANZADAS "graficos\\tacticas_avanzadas\\"
#define FLECHAS "Graficos\\botones\\Flechas2\\"

// The six mode buttons: x, picture stem and caption lines (all on one row:
// no y of their own).
struct ModeButton {
    // Left edge from which both the button and its captions are measured.
    int x;
    const char* picture;
    const char* caption1;
    // Null where the caption has one line; the second text control is then never created.
    const char* caption2;
};
// The order is fixed by the mode constants: an entry's index is the button's index and, added to
// kFirstModeId, its control id.
constexpr ModeButton ModeButtons[CAdvancedTacticsScreen::kModes] = {
    {34, "botsign1", "GENERAL", nullptr},     {137, "botsign2", "ATTACK", nullptr},
    {237, "botsign3", "DEFEND", nullptr},     {337, "botsign4", "FOLLOW-UP", "BY BALL"},
    {444, "botsign5", "FOLLOW-UP", "BY POSITION"}, {544, "botsign6", "TACTICAL", "SIMULATION"},
};

constexpr CPunto kAdvancedTacticsScreenSlotPlaces[CAdvancedTacticsScreen::kSlots] = {CPunto(51, 495), CPunto(39, 515), CPunto(23, 535),
                                                                 CPunto(0, 555)};
constexpr int kSlotWidth = 145, kSlotHeight = 19;
// Mix level of a slot's tab while it isn't checked; the checked one gets 256.
constexpr uint16_t kDimSlot = 72;
// Row 0 starts at y 162 and row 3 at 162 + 3 * 25 = 237.
constexpr int kAdvancedTacticsRowTop = 162, kAdvancedTacticsRowStep = 25;
constexpr CRectangulo kBallHitArea(1, 0, 13, 11);

// ---- player figures -----------------------------------------------------------------------

constexpr const char* kTabHeaders[3][6] = {
    {"SP", "ST", "AG", "QU", "FI", "MO"},
    {"HA", "EN", "PA", "ST", "HE", "SH"},
    {"PEN", "LFK", "RFK", "LC", "RC", nullptr},
};

void WriteNumber(CPxlDrawContext& ctx, uint32_t value, const CRectangulo& r)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    ctx.Text(text, r, 256, 0);
}

// Joins a column's left and right from the layout with a row's top and bottom from the caller.
CRectangulo Span(const CColumnSpan& s, int top, int bottom) { return CRectangulo(s.left, top, s.right, bottom); }

} // namespace

// The empty {0, 0} role text keeps the role's name out of this bar, which shows the role's icon
// only. The closing {0, 0} spans fill the place of the set-piece tab's absent sixth column. The
// false makes MO show the form figure.
const CPlayerValuesLayout kInfoBarLayout = {
    2, 15, 3, 16, 22, 33,
    {8, 35}, {8, 35}, {54, 140}, {53, 140}, {144, 167}, {144, 167},
    {293, 315}, {294, 316}, {316, 342}, {346, 372}, {346, 372},
    CPunto(33, 22), CPunto(317, 20),
    {0, 0},
    0x6E0000, 0x001B84, // EN dark red, AV dark blue
    false,
    {{{165, 188}, {189, 207}, {206, 231}, {230, 249}, {249, 274}, {273, 292}},
     {{167, 190}, {190, 208}, {207, 232}, {232, 248}, {249, 274}, {272, 291}},
     {{168, 194}, {196, 215}, {217, 244}, {244, 267}, {267, 292}, {0, 0}}},
    {{{166, 189}, {189, 207}, {207, 232}, {233, 249}, {248, 273}, {273, 292}},
     {{166, 189}, {189, 207}, {207, 232}, {232, 248}, {248, 273}, {273, 294}},
     {{168, 194}, {196, 215}, {217, 244}, {244, 267}, {269, 291}, {0, 0}}},
};

// The strip has room for the role's name at 370 to 520, and its true makes MO show morale instead
// of form.
const CPlayerValuesLayout kPlayerStripLayout = {
    12, 28, 12, 28, 32, 48,
    {43, 61}, {37, 55}, {79, 173}, {81, 175}, {175, 193}, {174, 192},
    {322, 340}, {320, 338}, {370, 520}, {561, 591}, {563, 593},
    CPunto(61, 34), CPunto(345, 32),
    {370, 520},
    0x001B84, 0x6E0000, // the info bar's two colours the other way round
    true,
    {{{194, 215}, {215, 236}, {236, 257}, {257, 278}, {278, 299}, {299, 319}},
     {{194, 215}, {215, 236}, {236, 257}, {257, 278}, {278, 299}, {299, 319}},
     {{193, 221}, {223, 242}, {243, 270}, {269, 296}, {295, 320}, {0, 0}}},
    {{{194, 215}, {215, 236}, {236, 257}, {257, 278}, {278, 299}, {299, 319}},
     {{194, 215}, {215, 236}, {236, 257}, {257, 278}, {278, 299}, {299, 319}},
     {{194, 222}, {223, 242}, {243, 270}, {270, 297}, {298, 320}, {0, 0}}},
};

// Must follow the column order of kTabHeaders, since headers and figures are painted by the same
// column number.
uint32_t TabFigure(const CPlayerValuesLayout& layout, const CPlayer& p, uint32_t tab, int column)
{
    // Set-piece skills are kept as penalty, left corner, right corner, left
    // free kick, right free kick; the columns read PEN, LFK, RFK, LC, RC.
    static constexpr int kSetPieceColumns[5] = {0, 3, 4, 1, 2};
    // Column 1, LFK, reads skill 3. A sixth column, which this tab lacks, gives 0.
    if (tab == 2)
        return column < 5 ? p.setPieceSkills[kSetPieceColumns[column]] : 0;
    // The second tab takes attributes 4 to 9; the first tab takes 0 to 3 and fills its last two
    // columns from fitness and morale or form.
    if (tab == 1)
        return p.attributes[4 + column];
    if (column < 4)
        return p.attributes[column];
    if (column == 4)
        return p.fitness;
    return layout.moraleInMO ? p.GetMorale() : p.GetForm();
}

// Paints both the info bar and the player strip; the layout alone holds their differences.
void PaintPlayerValues(CPxlDrawContext& ctx, const CPlayerValuesLayout& l, const CPlayer* player, uint32_t tab)
{
    // The tab indexes tables of three rows, so anything higher is read as the last one.
    const uint32_t t = std::min<uint32_t>(tab, 2);
    // Kept so that each switch to left alignment can be undone; otherwise the centred figures
    // after it would shift.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kWhite);
    ctx.Text("N.", Span(l.numberHeader, l.fixedHeaderTop, l.fixedHeaderBottom), 256, 0);
    ctx.AddStyle(kAlignLeft);
    ctx.Text("PLAYER", Span(l.nameHeader, l.fixedHeaderTop, l.fixedHeaderBottom), 256, 0);
    ctx.SetStyle(style);
    const int ht = l.headerTop, hb = l.headerBottom;
    ctx.Text("EN", Span(l.energyHeader, ht, hb), 256, 0);
    ctx.Text("AV", Span(l.averageHeader, ht, hb), 256, 0);
    ctx.Text("ROL.", Span(l.roleHeader, ht, hb), 256, 0);
    ctx.Text("POS", Span(l.positionHeader, ht, hb), 256, 0);
    // The set-piece tab ends at its null header after five columns, and the figures below stop at
    // the same place.
    for (int c = 0; c < 6 && kTabHeaders[t][c]; ++c)
        ctx.Text(kTabHeaders[t][c], Span(l.tabHeaders[t][c], ht, hb), 256, 0);
    // Without a player the headers are still painted, so an empty bar keeps its captions.
    if (!player)
        return;

    const CPlayer& p = *player;
    const int vt = l.valueTop, vb = l.valueBottom;
    ctx.SetFont("helneb10");
    ctx.SetColorFG(kShirtNumber);
    WriteNumber(ctx, p.shirtNumber, Span(l.numberValue, vt, vb));
    // The flag appears only when there is a current competition and the player counts as a
    // foreigner in it.
    if (gCurrentCompetition && p.IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(p.nationality); flag && flag->Created())
            ctx.DrawBitmap(CRectangulo(l.flag.x, l.flag.y, l.flag.x + flag->Width(), l.flag.y + flag->Height()), *flag,
                           CPunto(0, 0));
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.AddStyle(kAlignLeft);
    ctx.Text(p.firstName ? p.firstName : "", Span(l.nameValue, vt, vb), 256, 0);
    ctx.SetStyle(style);
    ctx.SetColorFG(CColor(l.energyColour));
    WriteNumber(ctx, p.byteC, Span(l.energyValue, vt, vb));
    ctx.SetColorFG(CColor(l.averageColour));
    // Whole-number average of four attributes: 70, 71, 72 and 74 add up to 287 and show as 71.
    WriteNumber(ctx, p.SumFirstFourAttributes() / 4, Span(l.averageValue, vt, vb));
    // The position is checked against the icon table before it is used as an index, as it is
    // against the position table below.
    if (p.currentPosition < kRoleIcons && gRoleIcons[p.currentPosition].Created()) {
        CPxlSurface& icon = gRoleIcons[p.currentPosition];
        ctx.DrawBitmap(CRectangulo(l.rolePicture.x, l.rolePicture.y, l.rolePicture.x + icon.Width(),
                                   l.rolePicture.y + icon.Height()),
                       icon, CPunto(0, 0));
    }
    ctx.SetColorFG(kBlack);
    if (l.roleText.left < l.roleText.right && p.currentPosition < kPositionCount)
        ctx.Text(kPositions[p.currentPosition].shortName, Span(l.roleText, vt, vb), 256, 0);
    // The mask keeps the group index between 0 and 3.
    ctx.Text(kPositionGroupNames[p.positionGroup & 3], Span(l.positionValue, vt, vb), 256, 0);
    for (int c = 0; c < 6 && kTabHeaders[t][c]; ++c)
        WriteNumber(ctx, TabFigure(l, p, t, c), Span(l.tabValues[t][c], vt, vb));
    ctx.SetStyle(style);
}

// ---- widgets --------------------------------------------------------------------------------

int CTacticModeButton::Create(CPxlWindow* parent, uint32_t buttonIndex, uint32_t buttonStyle)
{
    const ModeButton& m = ModeButtons[buttonIndex % CAdvancedTacticsScreen::kModes];
    index = buttonIndex % CAdvancedTacticsScreen::kModes;
    const int x = m.x;
    // The window reaches two pixels left of x and is 36 by 40: the first button, at x 34, covers
    // 32 to 68.
    const int made = CPxlButtonControl::Create(parent, CRectangulo(x - 2, 73, x + 34, 113), "",
                                               buttonStyle | kLitStyle, CAdvancedTacticsScreen::kFirstModeId + index,
                                               CColor(200, 220, 240), CColor(75, 109, 172));
    if (!made)
        return made;
    SetFont("helneb9");
    // The checked, unchecked and mask pictures share one stem: botsign1 loads botsign1_on.bmp,
    // botsign1_off.bmp and botsign1_alpha.bmp.
    const std::string stem = std::string(AVANZADAS) + m.picture;
    LoadPicture(on, (stem + "_on.bmp").c_str());
    LoadPicture(off, (stem + "_off.bmp").c_str());
    LoadMask(mask, (stem + "_alpha.bmp").c_str());
    const struct {
        const char* text;
        CRectangulo rect;
    } lines[2] = {{m.caption1, CRectangulo(x - 40, 115, x + 80, 130)}, {m.caption2, CRectangulo(x - 46, 130, x + 86, 145)}};
    for (int i = 0; i < 2; ++i) {
        if (!lines[i].text)
            continue;
        // The captions belong to the screen and not to the button, because they lie below the
        // button's rectangle and are wider than it.
        captions[i].Create(parent, lines[i].rect, lines[i].text, kWsTransparent, 0, kWhite, CColor(kNoColour));
        captions[i].SetFont("helneb9");
    }
    return made;
}

void CTacticModeButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The 2,5 offset sets the sign inside the larger window, leaving the hover picture the full
    // area from 0,0.
    BlendPicture(ctx, Checked() ? on : off, mask, 2, 5);
    if (State(kOver))
        if (CPxlSurface *h = Image(0), *hm = ImageMask(0); h && hm)
            BlendPicture(ctx, *h, *hm, 0, 0);
}

void CPlayerRowArrow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* picture = Image(0);
    CPxlSurface* mask = ImageMask(0);
    if (!picture || !mask || !picture->Created() || !mask->Created())
        return;
    // The arrow is mixed at 80 while pointed at, held or checked, and at 128 otherwise.
    const uint16_t level = State(kOver | kHeld | kChecked) ? 80 : 128;
    ctx.DrawMix(CRectangulo(0, 0, picture->Width(), picture->Height()), *mask, CPunto(0, 0), *picture, CPunto(0, 0),
                level);
}

void CTacticSlotButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The other slots show their tab dimmed: their dark names stay readable
    // on any background.
    if (CPxlSurface *face = Image(0), *mask = ImageMask(0); face && mask && face->Created() && mask->Created())
        ctx.DrawMix(CRectangulo(0, 0, face->Width(), face->Height()), *mask, CPunto(0, 0), *face, CPunto(0, 0),
                    Checked() ? 256 : kDimSlot);
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kAlignRight);
    // The name is right-aligned and stops 20 pixels short of the edge: a 145 wide slot ends its
    // text at 125.
    ctx.Text(GetText(), CRectangulo(0, 1, Width() - 20, Height()), 256, 0);
    ctx.SetStyle(style);
}

// The point is where the tick starts, not the control's corner: the caption grows leftwards from
// it, so the tick stays put whatever the text's length.
int CShowNamesCheck::Create(CPxlWindow* parent, CPunto right, const char* caption, uint32_t id)
{
    const int made = CPxlButtonControl::Create(parent, CRectangulo(right.x, right.y, right.x + 1, right.y + 1), caption,
                                               0x10820, id, kWhite, CColor(kNoColour));
    if (!made)
        return made;
    SetFont("Micro8");
    // The font must be set before measuring. A 50 pixel caption gives tickX 60, so with right.x at
    // 100 the control spans 40 to 121.
    tickX = static_cast<int32_t>(TextWidth(caption)) + 10;
    Move(CRectangulo(right.x - tickX, right.y, right.x + 21, right.y + 19), 0);
    LoadPicture(tick, AVANZADAS "crunom.bmp");
    LoadMask(tickMask, AVANZADAS "crunom_alpha.bmp");
    SetImage(tick, tickMask, 0, 0, 0, 0);
    return made;
}

void CShowNamesCheck::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetColorFG(Enabled() ? kWhite : kAdvancedTacticsGrey);
    if (Checked())
        BlendPicture(ctx, tick, tickMask, tickX, 0);
    ctx.Text(GetText(), CRectangulo(0, 0, Width() - 20, Height()), 256, 0);
}

void CAdvancedPitch::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    // Stored before the base class handles the press, because OnPitchPressed and
    // OnPitchRightPressed read the point from here and not from their argument.
    pressPoint = point;
    CPxlWindow::PxlEvMouseLDown(point, keys);
}

void CAdvancedPitch::PxlEvMouseRDown(CPunto point, uint16_t keys)
{
    pressPoint = point;
    CPxlWindow::PxlEvMouseRDown(point, keys);
}

void CAdvancedPitch::PaintWindow(CPxlDrawContext& ctx)
{
    // Outside chain display the markers paint themselves and the pitch has nothing to add.
    if (!gPitchState.chainDisplay || !screen)
        return;
    // Within a row the defence path is painted first, so the attack path lies over it. A row
    // without a player has markers with no position, and these paint nothing.
    for (int i = 0; i < CAdvancedTacticsScreen::kRows; ++i) {
        screen->defenceMarkers[i].PaintFollowUp(ctx, screen->chainZones, screen->chainLength);
        screen->attackMarkers[i].PaintFollowUp(ctx, screen->chainZones, screen->chainLength);
    }
}

void CTacticBall::MoveTo(int32_t x, int32_t y)
{
    // Keeps the requested corner beside the window's own rectangle; OnBallDragged reads the
    // rectangle instead.
    px = x;
    py = y;
    Move(CRectangulo(x, y, x + Width(), y + Height()), 1);
}

void CTacticBall::PaintWindow(CPxlDrawContext& ctx)
{
    // Disabling the ball is how the screen hides it.
    if (!Enabled())
        return;
    if (CPxlSurface *face = Image(0), *mask = ImageMask(0); face && mask)
        BlendPicture(ctx, *face, *mask, 0, 0);
}

int CPlayerInfoBar::Create(CPxlWindow* parent, CPunto at)
{
    const int made =
        CPxlControl::Create(parent, CRectangulo(at.x, at.y, at.x + 1, at.y + 1), "", 0, 0, CColor(kNoColour),
                            CColor(kNoColour));
    if (!made)
        return made;
    LoadPicture(bar, "Graficos\\botones\\Barras\\barra_1.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\barra_alpha.bmp");
    LoadPicture(line, AVANZADAS "linea.bmp");
    LoadMask(lineMask, AVANZADAS "linea_alpha.bmp");
    LoadPicture(setPiecesBar, "Graficos\\botones\\Barras\\barra_2.bmp");
    // The bar's width comes from its picture, so the control is made one pixel wide and resized
    // after loading; without the picture it stays one pixel wide.
    Move(CRectangulo(at.x, at.y, at.x + (bar.Created() ? bar.Width() : 1), at.y + 36), 0);
    tab = 0;
    return made;
}

void CPlayerInfoBar::SetPlayer(CPlayer* player)
{
    // The player travels as the control's value, a plain pointer. Null is allowed and paints the
    // headers alone.
    SetValue(reinterpret_cast<uintptr_t>(player));
    Invalidate(false);
}

void CPlayerInfoBar::PaintWindow(CPxlDrawContext& ctx)
{
    // The set-piece tab has five columns where the others have six, so it gets a bar picture of
    // its own under the same mask.
    BlendPicture(ctx, tab == 2 ? setPiecesBar : bar, barMask, 0, 0);
    BlendPicture(ctx, line, lineMask, 0, 19);
    PaintPlayerValues(ctx, kInfoBarLayout, Player(), tab);
}

// A negative active tab is taken as the first, since the value becomes unsigned and later an
// index.
void CInfoBarTabStrip::ApplyTab(bool) { OnTabChanged(static_cast<uint32_t>(std::max(activeTab, 0))); }

void CInfoBarTabStrip::OnTabChanged(uint32_t newTab)
{
    // Until a bar is attached, tab changes are dropped.
    if (!bar)
        return;
    bar->tab = newTab;
    bar->Invalidate(false);
}

void CPlayerStripTabStrip::ApplyTab(bool) { OnTabChanged(static_cast<uint32_t>(std::max(activeTab, 0))); }

void CPlayerStripTabStrip::OnTabChanged(uint32_t newTab)
{
    if (!strip)
        return;
    strip->tab = newTab;
    strip->Invalidate(false);
}

// Makes the strip that opens over a player's row. The player is only pointed to and must outlive
// the strip.
int CPlayerStrip::Create(CPxlWindow* parent, const CRectangulo& r, CPlayer* shown)
{
    const int made = CPxlControl::Create(parent, r, "", 0, kId, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return made;
    player = shown;
    LoadPicture(bar, "Graficos\\botones\\Barras\\barra_3.bmp");
    LoadPicture(setPiecesBar, "Graficos\\botones\\Barras\\barra_4.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\barra_3alpha.bmp");
    LoadPicture(line, AVANZADAS "linea2.bmp");
    LoadMask(lineMask, AVANZADAS "linea2_alpha.bmp");
    LoadPicture(arrow, AVANZADAS "botfle_on.bmp");
    LoadMask(arrowMask, AVANZADAS "botfle_on_Alpha.bmp");
    LoadPicture(back, AVANZADAS "flechaizq.bmp");
    LoadMask(backMask, AVANZADAS "flechaizq_alpha.bmp");
    closeArrow.Create(this, CRectangulo(1, 20, 23, 34), "", 0, kCloseId, kWhite, kBlack);
    closeArrow.SetImage(back, backMask, 0, 0, 0, 0);
    closeArrow.SetImage(back, backMask, 2, 0, 0, 0);
    fit.Create(this, CPunto(520, 30), 0x200000, kId);
    fit.SetFit(0);
    // Set before the tabs are created, because OnTabChanged ignores any change while it has no
    // strip.
    tabs.strip = this;
    tabs.Create(this, 200, 1);
    tab = 0;
    return made;
}

void CPlayerStrip::PaintWindow(CPxlDrawContext& ctx)
{
    // The fit is worked out at every paint, so it follows a change of the player's role. If the
    // team isn't found, the last fit stays.
    if (player)
        if (const CTeam* team = gTeamTable.FindById(player->teamId))
            fit.SetFit(static_cast<int32_t>(player->GetPositionMisfit(*team)));
    // Offset 19 matters: OnOpenPlayerStrip starts the strip 19 pixels above the row's arrow, so
    // this arrow lands on top of that one.
    BlendPicture(ctx, arrow, arrowMask, 0, 19);
    BlendPicture(ctx, tab == 2 ? setPiecesBar : bar, barMask, 28, 12);
    BlendPicture(ctx, line, lineMask, 28, 31);
    PaintPlayerValues(ctx, kPlayerStripLayout, player, tab);
}

void CPlayerStrip::PxlEvChar(uint16_t character, uint16_t repeat)
{
    // Escape closes the strip and goes no further; other characters go on to the base class.
    if (character == kPxlKeyEscape)
        EndModal(0);
    else
        CPxlControl::PxlEvChar(character, repeat);
}

void CPlayerStrip::PxlEvPressOutside(CPxlWindow& pressed)
{
    constexpr uint32_t kBackId = 900;
    // Back lies outside the modal strip. A press on it closes the strip, but only if it belongs to
    // the same screen, as other windows may use the same id.
    if (pressed.CtlId() == kBackId && pressed.Parent() == Parent())
        EndModal(0);
}

void CPlayerStrip::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey)
{
    // The running strip gets the keys, so it passes them to its dialog for the screenshot key. The
    // type test must come before the cast. The base class still gets the key afterwards.
    if (parent && parent->GetWndType() == kWndDialog)
        static_cast<CPxlDialog*>(parent)->TakeScreenshotKey(key);
    CPxlControl::PxlEvKeyDown(key, repeat, virtualKey);
}

// ---- the screen -----------------------------------------------------------------------------

const PXLW_MSGENTRY CAdvancedTacticsScreen::pxlwMsgEntry[] = {
    {kNcClick, 11000, 11000, PxlwOn(&CAdvancedTacticsScreen::OnRoleClicked)},
    {kNcLDown, kPitchId, kPitchId, PxlwOn(&CAdvancedTacticsScreen::OnPitchPressed)},
    {kNcRDown, kPitchId, kPitchId, PxlwOn(&CAdvancedTacticsScreen::OnPitchRightPressed)},
    {kNcClick, 11004, 11015, PxlwOn(&CAdvancedTacticsScreen::OnOpenPlayerStrip)},
    {kNcClick, 11019, 11019, PxlwOn(&CAdvancedTacticsScreen::OnClosePlayerStrip)},
    {kNcClick, 11020, 11026, PxlwOn(&CAdvancedTacticsScreen::OnModeClicked)},
    {kNcDragEnd, 11040, 11051, PxlwOn(&CAdvancedTacticsScreen::OnMarkerDropped)},
    {kNcDragEnd, 11060, 11071, PxlwOn(&CAdvancedTacticsScreen::OnMarkerDropped)},
    {kNcDragStep, 11040, 11051, PxlwOn(&CAdvancedTacticsScreen::OnMarkerDragged)},
    {kNcDragStep, 11060, 11071, PxlwOn(&CAdvancedTacticsScreen::OnMarkerDragged)},
    {kNcLDown, 11040, 11051, PxlwOn(&CAdvancedTacticsScreen::OnMarkerPressed)},
    {kNcLDown, 11060, 11071, PxlwOn(&CAdvancedTacticsScreen::OnMarkerPressed)},
    {kNcClick, kShowNamesId, kShowNamesId, PxlwOn(&CAdvancedTacticsScreen::OnShowNames)},
    {kNcDragStep, kBallId, kBallId, PxlwOn(&CAdvancedTacticsScreen::OnBallDragged)},
    {kNcClick, 11030, 11034, PxlwOn(&CAdvancedTacticsScreen::OnSelectTactic)},
    {kNcClick, 900, 900, PxlwOn(&CAdvancedTacticsScreen::OnBack)},
    {kNcClick, 11200, 11207, PxlwOn(&CAdvancedTacticsScreen::OnSimulationChosen)},
    {0, 0, 0, nullptr},
};
// Links this table to the base screen's. Entry ranges can be wider than the controls made, such as
// seven ids for six mode buttons, so handlers check their index again.
const PXLW_MSGMAP CAdvancedTacticsScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                        CAdvancedTacticsScreen::pxlwMsgEntry};

CManagerScreen* CreateAdvancedTacticsScreen() { return NewOrThrow<CAdvancedTacticsScreen>(); }

CAdvancedTacticsScreen::CAdvancedTacticsScreen() = default;
CAdvancedTacticsScreen::~CAdvancedTacticsScreen() = default;

bool CAdvancedTacticsScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // No team means no screen: everything below reads the line-up and tactics.
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    helpPage = optVirtualMode ? "ayuda\\tacticas_avanzadas.competicion.virtual.htm" : "ayuda\\tacticas_avanzadas.htm";
    SetTitle("ADVANCED TACTICS");
    chainActive = 0;
    // The chain display switch is a program-wide value that outlives a screen, so a new screen has
    // to clear it.
    SetChainDisplay(0);
    lastChainZone = kNoZone;

    LoadPicture(hover, AVANZADAS "botsign_mouse.bmp");
    LoadMask(hoverMask, AVANZADAS "botsign_mouse_alpha.bmp");
    for (uint32_t i = kGeneral; i <= kFollowPosition; ++i) {
        modeButtons[i].Create(this, i, kToggle);
        modeButtons[i].SetImage(hover, hoverMask, 0, 0, 0, 0);
    }
    // Lies on the simulation button's spot: 542 to 574 within that button's 542 to 578. Its popup
    // holds the plays.
    playsButton.CreatePopup(this, CRectangulo(542, 73, 574, 111), "", CRectangulo(542, 108, 662, 127));
    playsButton.AddStyle(kWsTransparent);
    modeButtons[kSimulation].Create(this, kSimulation, kToggle | kDependent);
    modeButtons[kSimulation].SetImage(hover, hoverMask, 0, 0, 0, 0);
    // Matches the ShowGeneral call at the end of the set-up.
    modeButtons[kGeneral].SetCheck(true);
    for (uint32_t i = 0; i < kSimulationPlays; ++i)
        playsButton.AddItem(kFirstPlayId + i, SimulationPlays[i].name, 0, 0);

    infoBar.Create(this, CPunto(224, 467));
    infoBar.SetFont("helneb9");

    LoadPicture(rowArrow, AVANZADAS "botfle_on.bmp");
    LoadMask(rowArrowMask, AVANZADAS "botfle_on_alpha.bmp");
    char text[16];
    for (int i = 0; i < kRows; ++i) {
        // An empty line-up slot has no row, markers or label.
        CPlayer* player = screenTeam->FindPlayerBySlot(static_cast<uint8_t>(i + 1));
        // Line-up slots count from one and rows from zero, so row 0 looks for slot 1.
        if (!player)
            continue;
        const int y = kAdvancedTacticsRowTop + kAdvancedTacticsRowStep * i;
        rowArrows[i].Create(this, CRectangulo(153, y, 181, y + 16), "", kLitStyle, kFirstArrowId + static_cast<uint32_t>(i),
                            CColor(kNoColour), CColor(kNoColour));
        rowArrows[i].SetFont("helneb9");
        // The arrow keeps its player as its value. The marker loop below and OnOpenPlayerStrip
        // both read it back.
        rowArrows[i].SetValue(reinterpret_cast<uintptr_t>(player));
        rowArrows[i].SetImage(rowArrow, rowArrowMask, 0, 0, 0, 0);
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(player->shirtNumber));
        numbers[i].Create(this, CRectangulo(3, y, 33, y + 16), text, 0x820, 0, kShirtNumber, CColor(kNoColour));
        numbers[i].SetFont("helneb9");
        names[i].Create(this, CRectangulo(30, y, 150, y + 16), player->firstName ? player->firstName : "", 0x820, 0,
                        kBlack, CColor(kNoColour));
        names[i].SetFont("helneb9");
    }

    // The pitch reads the chain and the markers through this pointer when it paints.
    pitch.screen = this;
    pitch.Create(this, CRectangulo(202, 172, 202 + kAdvancedPitchWidth, 172 + kAdvancedPitchHeight), "", kLitStyle,
                 kPitchId, CColor(kNoColour), CColor(kNoColour));
    for (int c = 0; c < 4; ++c) {
        std::snprintf(text, sizeof text, "esquina_%01u.bmp", static_cast<unsigned>(c + 1));
        LoadPicture(corners[c], (std::string(AVANZADAS) + text).c_str());
        // Each corner's picture file is loaded a second time as its own mask.
        LoadMask(cornerMasks[c], (std::string(AVANZADAS) + text).c_str());
    }
    for (uint32_t z = 0; z < kPitchZones; ++z) {
        zones[z].Create(&pitch, z);
        zones[z].selected = 0;
        // With the zones disabled, a press reaches the pitch, and OnPitchPressed works out the
        // zone from the point.
        zones[z].Enable(false, false);
        for (int c = 0; c < 4; ++c)
            zones[z].SetImage(corners[c], cornerMasks[c], c, 0, 0, 0);
    }

    LoadPicture(arrowOff, FLECHAS "flecha_gran_off.bmp");
    LoadMask(arrowMask, FLECHAS "flecha_gran_alpha.bmp");
    LoadPicture(arrowOn, FLECHAS "flecha_gran_on.bmp");
    LoadPicture(ballOff, FLECHAS "bola_gran2_off.bmp");
    LoadMask(ballMask, FLECHAS "bola_gran_alpha.bmp");
    LoadPicture(ballOn, FLECHAS "bola_gran2_on.bmp");
    for (int i = 0; i < kRows; ++i) {
        // An existing row arrow is the sign of a filled slot. Attack and defence markers are
        // therefore made in pairs, and other methods test only the attack marker for both.
        CPlayer* player = rowArrows[i].Created() ? reinterpret_cast<CPlayer*>(rowArrows[i].Value()) : nullptr;
        if (!player)
            continue;
        // Markers read their mask as image 1 and their highlighted face as image 2, so all three
        // go in as plain images.
        const auto make = [&](CPlayerMarker& m, uint32_t id, CPxlSurface& off, CPxlSurface& mask, CPxlSurface& on) {
            m.Create(&pitch, player, id);
            m.SetImage(off, 0, 0, 0, 0);
            m.SetImage(mask, 1, 0, 0, 0);
            m.SetImage(on, 2, 0, 0, 0);
        };
        make(attackMarkers[i], CPlayerMarker::kFirstAttackId + static_cast<uint32_t>(i), arrowOff, arrowMask, arrowOn);
        make(defenceMarkers[i], CPlayerMarker::kFirstDefenceId + static_cast<uint32_t>(i), ballOff, ballMask, ballOn);
    }

    LoadPicture(ballPicture, AVANZADAS "BALON.bmp");
    LoadMask(ballPictureMask, AVANZADAS "BALON_alpha.bmp");
    ball.Create(&pitch, CRectangulo(200, 100, 215, 114), "", 0x200C00, kBallId, CColor(kNoColour), CColor(kNoColour));
    ball.SetImage(ballPicture, ballPictureMask, 0, 0, 0, 0);
    // The ball starts hidden; selecting a zone, following the ball or running a play brings it
    // out.
    ball.Enable(false, false);
    ball.SetHotBox(kBallHitArea);
    ball.SetDragBox(kBallHitArea);
    simulationPath.reset();

    showNames.Create(this, CPunto(100, 455), "Show names", kShowNamesId);

    // A negative count is read as none, and tactics beyond kSlots get no button. OnSelectTactic
    // applies the same limit.
    const int slots = std::min(kSlots, std::max(screenTeam->tactics.count, 0));
    for (int s = 0; s < slots; ++s) {
        std::snprintf(text, sizeof text, "bon%d.bmp", s + 1);
        LoadPicture(slotPictures[s], (std::string(AVANZADAS) + text).c_str());
        std::snprintf(text, sizeof text, "bon%d_alpha.bmp", s + 1);
        LoadMask(slotMasks[s], (std::string(AVANZADAS) + text).c_str());
        const CPunto at = kAdvancedTacticsScreenSlotPlaces[s];
        slotButtons[s].Create(this, CRectangulo(at.x, at.y, at.x + kSlotWidth, at.y + kSlotHeight),
                              screenTeam->GetTactic(static_cast<uint32_t>(s))->name, kAdvancedTacticsRadio | kWsTransparent,
                              kFirstSlotId + static_cast<uint32_t>(s), kBlack, CColor(kNoColour));
        slotButtons[s].SetFont("helneb9");
        slotButtons[s].SetImage(slotPictures[s], slotMasks[s], 0, 0, 0, 0);
    }
    // A current tactic without a button leaves all slots unchecked.
    if (screenTeam->currentTactic < static_cast<uint32_t>(slots))
        slotButtons[screenTeam->currentTactic].SetCheck(true);

    CManagerPlate::CreateForMatch(matchPlate, this, screenTeam);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);

    // Needs the markers and the ball, so it comes after they are made. It puts the markers on
    // their anchors, and ShowGeneral then enables both sides.
    ResetZones();
    ShowGeneral();
    // The bar is attached before the strip is created so that an early tab change isn't lost.
    tabStrip.bar = &infoBar;
    tabStrip.Create(this, 390, 456);
    return true;
}

CPlayerMarker* CAdvancedTacticsScreen::MarkerOf(uint32_t id)
{
    // Unsigned subtraction makes one test do for both ends: an id below the first, such as 11039
    // less 11040, wraps to a huge number and fails it. A marker never created gives null.
    uint32_t index = id - CPlayerMarker::kFirstAttackId;
    if (index < static_cast<uint32_t>(kRows))
        return attackMarkers[index].Created() ? &attackMarkers[index] : nullptr;
    index = id - CPlayerMarker::kFirstDefenceId;
    if (index < static_cast<uint32_t>(kRows))
        return defenceMarkers[index].Created() ? &defenceMarkers[index] : nullptr;
    return nullptr;
}

// Ends zone selection, chain and simulation together. The mode buttons are left as they are, so
// OnModeClicked can still read the clicked button's state afterwards.
void CAdvancedTacticsScreen::ResetZones()
{
    SetChainDisplay(0);
    for (CPitchZone& z : zones)
        z.selected = z.marked = 0;
    SetSelectedZone(kNoZone);
    chainLength = 0;
    if (ball.Enabled())
        ball.Enable(false, true);
    ball.SetDragBox();
    // Recomputing the anchors takes in any zone positions edited since, and dragging returns
    // because a chain or a simulation turns it off.
    ForEachMarker([](CPlayerMarker& m) {
        m.RecomputeAnchor();
        m.ClearHighlight();
        m.SetDraggable(true);
    });
    lastChainZone = kNoZone;
    chainActive = 0;
    if (simulationRunning) {
        // The timer stops before the path is released, so no further ticks are asked for.
        KillTimer(CSimulationPath::kTimer);
        simulationRunning = 0;
    }
    simulationPath.reset();
    pitch.Invalidate(false);
}

// Keeps at most one zone selected. Selecting shows every marker at its place for that zone;
// pressing the zone again goes back to the anchors.
void CAdvancedTacticsScreen::ToggleZone(uint32_t z)
{
    z %= kPitchZones;
    CPitchZone& zone = zones[z];
    if (!zone.selected) {
        for (CPitchZone& other : zones)
            other.selected = 0;
        zone.selected = 1;
        if (!ball.Enabled())
            ball.Enable(true, true);
        const CPunto centre = ZoneCentre(z);
        // The 6,5 offset puts the ball's middle on the point: zone 4 has its centre at 26,96, so
        // the ball goes to 20,91.
        ball.MoveTo(centre.x - 6, centre.y - 5);
        // From here on a dropped marker is stored for this zone alone and no longer moves the
        // anchor.
        SetSelectedZone(z);
        ForEachMarker([z](CPlayerMarker& m) { m.ShowZone(z); });
    } else {
        zone.selected = 0;
        SetSelectedZone(kNoZone);
        if (ball.Enabled())
            ball.Enable(false, true);
        ApplyCheckedView();
        // The twenty positions may have changed while the zone was selected, so the anchors are
        // worked out again before the markers return to them.
        ForEachMarker([](CPlayerMarker& m) { m.RecomputeAnchor(); });
    }
    pitch.Invalidate(false);
}

void CAdvancedTacticsScreen::SetMarkersEnabled(bool attack, bool defence)
{
    for (int i = 0; i < kRows; ++i) {
        if (!attackMarkers[i].Created())
            continue;
        attackMarkers[i].SetEnabled(attack);
        defenceMarkers[i].SetEnabled(defence);
        // Passes on the current switch unchanged. The call is made for its side effect: labels
        // don't move while names are off, and this places them.
        if (attack)
            attackMarkers[i].ShowName(gPitchState.showNames);
        if (defence)
            defenceMarkers[i].ShowName(gPitchState.showNames);
    }
}

void CAdvancedTacticsScreen::ShowGeneral()
{
    // Starts after the general button, leaving its own check alone, and clears the follow-ups and
    // the simulation too.
    for (int i = kAttack; i < kModes; ++i)
        modeButtons[i].SetCheck(false);
    SetMarkersEnabled(true, true);
    SetPitchMode(0);
    pitch.Invalidate(false);
}

void CAdvancedTacticsScreen::ShowAttack()
{
    for (int i = 0; i < kModes; ++i)
        if (i != kAttack)
            modeButtons[i].SetCheck(false);
    SetMarkersEnabled(true, false);
    // Needed as well as the enabling above: labels don't look at their marker's state and go by
    // this mode alone.
    SetPitchMode(1);
    pitch.Invalidate(false);
}

void CAdvancedTacticsScreen::ShowDefence()
{
    for (int i = 0; i < kModes; ++i)
        if (i != kDefend)
            modeButtons[i].SetCheck(false);
    SetMarkersEnabled(false, true);
    SetPitchMode(2);
    pitch.Invalidate(false);
}

// Returns to the view whose button is checked; with neither attack nor defence checked, the
// general view applies.
void CAdvancedTacticsScreen::ApplyCheckedView()
{
    if (modeButtons[kAttack].Checked())
        ShowAttack();
    else if (modeButtons[kDefend].Checked())
        ShowDefence();
    else
        ShowGeneral();
}

void CAdvancedTacticsScreen::SetHitAreas(bool followUp)
{
    // Exactly one kind takes the mouse: in a follow-up the markers get an empty hit area and the
    // ball its full one, otherwise the reverse.
    ForEachMarker([followUp](CPlayerMarker& m) { m.SetHotBox(followUp ? CRectangulo() : m.CliRect()); });
    ball.SetHotBox(followUp ? ball.CliRect() : CRectangulo());
    pitch.Invalidate(false);
}

int CAdvancedTacticsScreen::OnModeClicked(CPxlWindow& control)
{
    const uint32_t i = control.CtlId() - kFirstModeId;
    if (i >= static_cast<uint32_t>(kModes))
        return 1;
    // Comes first because the cases below build on a clean state; called later, it would hide the
    // ball again and end the new mode.
    ResetZones();
    CTacticModeButton& button = modeButtons[i];
    bool followUp = false;
    if (button.Checked()) {
        switch (i) {
        case kGeneral: ShowGeneral(); break;
        case kAttack: ShowAttack(); break;
        case kDefend: ShowDefence(); break;
        case kFollowBall: StartBallFollowUp(), followUp = true; break;
        case kFollowPosition: StartPositionFollowUp(), followUp = true; break;
        // The simulation button starts nothing here; a play begins when OnSimulationChosen gets it
        // from the popup.
        default: break;
        }
    } else if (i <= kDefend) {
        // A view cannot be switched off.
        button.SetCheck(true);
    } else {
        // A follow-up was switched off, so the view beneath it comes back.
        ApplyCheckedView();
    }
    SetHitAreas(followUp);
    return 1;
}

// Places each marker at the weighted sum of its positions in the zones the blend names. Weights
// 0.25 and 0.75 on x 100 and 200 give 175. Only the windows move; the tactic is not written.
void CAdvancedTacticsScreen::FollowBall(uint32_t zone, CPunto at)
{
    const CZoneBlend blend = BlendZones(zone, at);
    ForEachMarker([&blend](CPlayerMarker& m) {
        float x = 0.0f, y = 0.0f;
        for (int k = 0; k < blend.count; ++k) {
            const CPunto g = m.GetZonePoint(blend.zones[k]);
            x += blend.weights[k] * static_cast<float>(g.x);
            y += blend.weights[k] * static_cast<float>(g.y);
        }
        // Adding a half before rounding down gives the nearest pixel: 174.6 becomes 175, where a
        // plain cast would give 174.
        m.MoveTo(static_cast<int32_t>(std::floor(x + 0.5f)), static_cast<int32_t>(std::floor(y + 0.5f)));
    });
}

void CAdvancedTacticsScreen::StartBallFollowUp()
{
    // ResetZones has just taken the drag box away, so the ball needs it back.
    ball.SetDragBox(kBallHitArea);
    // The ball's corner goes to 428 / 2 - 5 = 209 and 260 / 2 - 4 = 126, a point in zone 6.
    const CPunto c(kAdvancedPitchWidth / 2 - 5, kAdvancedPitchHeight / 2 - 4);
    const uint32_t z = ZoneOfPoint(c);
    modeButtons[kFollowPosition].SetCheck(false);
    modeButtons[kSimulation].SetCheck(false);
    if (!ball.Enabled())
        ball.Enable(true, true);
    ball.MoveTo(c.x, c.y);
    FollowBall(z, c);
    pitch.Invalidate(false);
}

// Nothing moves yet: the chain begins with the first press on the pitch, through ChainZone.
void CAdvancedTacticsScreen::StartPositionFollowUp()
{
    modeButtons[kFollowBall].SetCheck(false);
    modeButtons[kSimulation].SetCheck(false);
}

void CAdvancedTacticsScreen::BallFollowUpPress(CPunto at)
{
    for (CPitchZone& z : zones)
        z.selected = 0;
    if (!ball.Enabled())
        ball.Enable(true, true);
    // The ball is centred on the press, while the blend uses the press point itself.
    ball.MoveTo(at.x - 6, at.y - 5);
    FollowBall(ZoneOfPoint(at), at);
}

int CAdvancedTacticsScreen::OnBallDragged(CPxlWindow&)
{
    // Undoes the 6,5 offset, so a dragged ball and a pressed point are measured at the same spot.
    const CPunto at(ball.rect.left + 6, ball.rect.top + 5);
    FollowBall(ZoneOfPoint(at), at);
    pitch.Invalidate(false);
    return 1;
}

void CAdvancedTacticsScreen::StartChain(uint32_t z)
{
    // Must come first, as it clears the chain fields that the lines below fill.
    ResetZones();
    chainActive = 1;
    ForEachMarker([z](CPlayerMarker& m) {
        m.ShowZone(z);
        m.SetDraggable(false);
    });
    zones[z].GetNeighbours(chainNeighbours);
    SetSelectedZone(z);
    chainZones[0] = z;
    // One zone has no path, so chain display stays off and the markers show themselves at this
    // zone. ChainZone turns it on with the second.
    chainLength = 1;
    lastChainZone = z;
    for (CPitchZone& other : zones)
        other.marked = 0;
    zones[z].marked = 1;
}

// Adds the pressed zone if it borders the last one; otherwise it starts a new chain there. No zone
// is its own neighbour, so pressing the last one again also starts over.
void CAdvancedTacticsScreen::ChainZone(uint32_t z)
{
    z %= kPitchZones;
    const bool next = chainActive && std::find(std::begin(chainNeighbours), std::end(chainNeighbours), z) !=
                                         std::end(chainNeighbours);
    if (!next) {
        StartChain(z);
        pitch.Invalidate(false);
        return;
    }
    lastChainZone = z;
    zones[z].marked = 1;
    SetChainDisplay(1);
    if (chainLength == kMaxChain) {
        // The oldest zone drops out; a zone still in the chain keeps its marks.
        const uint32_t oldest = chainZones[0];
        // The copy moves entries one place towards the front, which std::copy allows on
        // overlapping ranges in that direction.
        std::copy(chainZones + 1, chainZones + kMaxChain, chainZones);
        --chainLength;
        // The new zone isn't in the array yet, so it is compared separately; without that, a zone
        // dropping out and coming straight back would lose its marks.
        if (std::find(chainZones, chainZones + chainLength, oldest) == chainZones + chainLength && oldest != z)
            zones[oldest].marked = 0;
    }
    chainZones[chainLength++] = z;
    zones[z].GetNeighbours(chainNeighbours);
    pitch.Invalidate(false);
}

int CAdvancedTacticsScreen::OnPitchPressed(CPxlWindow&)
{
    // Any press on the pitch stops a running play and is then handled as a normal press.
    if (simulationRunning)
        ResetZones();
    const CPunto at = pitch.pressPoint;
    const uint32_t z = ZoneOfPoint(at);
    if (modeButtons[kFollowBall].Checked())
        BallFollowUpPress(at);
    else if (modeButtons[kFollowPosition].Checked())
        ChainZone(z);
    else
        ToggleZone(z);
    return 1;
}

// Copies the markers' places from the selected zone to the one pressed, then selects that one.
// Without a selected zone, or with no other zone under the pointer, it acts like a left press.
int CAdvancedTacticsScreen::OnPitchRightPressed(CPxlWindow& control)
{
    const CPunto at = pitch.pressPoint;
    uint32_t s = kNoZone, t = kNoZone;
    for (uint32_t z = 0; z < kPitchZones; ++z)
        if (zones[z].selected)
            s = z;
    if (s != kNoZone)
        for (uint32_t z = 0; z < kPitchZones; ++z)
            if (zones[z].Contains(at) && !zones[z].selected)
                t = z;
    if (s == kNoZone || t == kNoZone)
        return OnPitchPressed(control);
    // Drop writes to the shared selected zone, so the target must be set before the copying
    // starts.
    SetSelectedZone(t);
    zones[t].Invalidate(false);
    zones[s].Invalidate(false);
    ForEachMarker([s](CPlayerMarker& m) {
        // Only enabled markers are copied: in the attack view the target zone keeps its defence
        // positions.
        if (m.Enabled())
            m.Drop(m.GetZonePoint(s));
    });
    // The target isn't selected yet, so this call selects it, clears the source and shows the
    // markers at their new places.
    ToggleZone(t);
    return 1;
}

int CAdvancedTacticsScreen::OnMarkerPressed(CPxlWindow& control)
{
    CPlayerMarker* marker = MarkerOf(control.CtlId());
    if (!marker || marker->player == selectedPlayer)
        return 1;
    selectedPlayer = marker->player;
    ForEachMarker([](CPlayerMarker& m) {
        m.ClearHighlight();
        m.Invalidate(false);
    });
    // Both sides share the slot index, so the player's arrow and ball light up together.
    attackMarkers[marker->index].highlighted = 1;
    defenceMarkers[marker->index].highlighted = 1;
    infoBar.SetPlayer(selectedPlayer);
    return 1;
}

int CAdvancedTacticsScreen::OnMarkerDragged(CPxlWindow& control)
{
    // Moving the marker to where it already stands looks idle, but MoveTo also takes the name
    // label along.
    if (CPlayerMarker* marker = MarkerOf(control.CtlId()))
        marker->MoveTo(marker->rect.left, marker->rect.top);
    return 1;
}

int CAdvancedTacticsScreen::OnMarkerDropped(CPxlWindow& control)
{
    if (CPlayerMarker* marker = MarkerOf(control.CtlId()))
        marker->Drop(CPunto(marker->rect.left, marker->rect.top));
    return 1;
}

int CAdvancedTacticsScreen::OnShowNames(CPxlWindow&)
{
    const uint8_t on = showNames.Checked() ? 1 : 0;
    ForEachMarker([on](CPlayerMarker& m) {
        // Disabled markers are left out; their labels catch up when SetMarkersEnabled turns that
        // side on.
        if (m.Enabled())
            m.ShowName(on);
    });
    pitch.Invalidate(false);
    return 1;
}

int CAdvancedTacticsScreen::OnSelectTactic(CPxlWindow& control)
{
    const uint32_t slot = control.CtlId() - kFirstSlotId;
    if (slot >= static_cast<uint32_t>(std::min(kSlots, std::max(team->tactics.count, 0))))
        return 1;
    team->currentTactic = slot;
    for (int i = 0; i < kRows; ++i) {
        if (!attackMarkers[i].Created())
            continue;
        // The markers point into the former tactic until they are placed again, so this precedes
        // the recomputing, which writes through those pointers.
        attackMarkers[i].PlaceFromTactic(static_cast<uint32_t>(i), 0);
        defenceMarkers[i].PlaceFromTactic(static_cast<uint32_t>(i), 1);
        attackMarkers[i].RecomputeAnchor();
        defenceMarkers[i].RecomputeAnchor();
    }
    ResetZones();
    return 1;
}

int CAdvancedTacticsScreen::OnBack(CPxlWindow&)
{
    simulationPath.reset();
    // Leaves the tactic with anchors that agree with its zone positions before the screen closes.
    ForEachMarker([](CPlayerMarker& m) { m.RecomputeAnchor(); });
    EndModal(kReturnId);
    return 1;
}

int CAdvancedTacticsScreen::OnSimulationChosen(CPxlWindow& control)
{
    const uint32_t play = control.CtlId() - kFirstPlayId;
    if (play >= static_cast<uint32_t>(kSimulationPlays))
        return 1;
    // With both follow-ups unchecked, a press during the play ends it and toggles a zone.
    modeButtons[kFollowBall].SetCheck(false);
    modeButtons[kFollowPosition].SetCheck(false);
    // Stops the timer and releases the path of a play still running, so it must come before the
    // new path is made.
    ResetZones();
    simulationPath.reset(NewOrThrow<CSimulationPath>(play));
    simulationRunning = 1;
    if (!ball.Enabled())
        ball.Enable(true, true);
    SetTimer(CSimulationPath::kTimer, CSimulationPath::kPeriod);
    // The play moves the markers, so a drag in the meantime must not store a position.
    ForEachMarker([](CPlayerMarker& m) { m.SetDraggable(false); });
    return 1;
}

void CAdvancedTacticsScreen::PxlEvTimer(uint32_t id, long count)
{
    // While the player strip or the role dialog runs, the ticks are dropped.
    if (CPxlWindow::ModalWindow() != this)
        return;
    // Other timers belong to the base screen and are passed on.
    if (id != CSimulationPath::kTimer)
        return CManagerScreen::PxlEvTimer(id, count);
    if (simulationPath)
        simulationPath->OnTick(*this);
    pitch.Invalidate(false);
}

int CAdvancedTacticsScreen::OnOpenPlayerStrip(CPxlWindow& control)
{
    auto* player = reinterpret_cast<CPlayer*>(control.Value());
    if (!player)
        return 1;
    std::unique_ptr<CPlayerStrip> strip(NewOrThrow<CPlayerStrip>());
    const int arrowWidth = rowArrow.Created() ? rowArrow.Width() : control.Width();
    // With a 28 pixel arrow at 153,162 the strip covers 153,143 to 782,190, which puts its own
    // arrow exactly over the row's.
    const CRectangulo r(control.rect.right - arrowWidth, control.rect.top - 19, control.rect.right + 601,
                        control.rect.top + 28);
    if (strip->Create(this, r, player)) {
        // Set only while the strip runs. OnRoleClicked and OnClosePlayerStrip use it to find the
        // strip and do nothing when it is null.
        openStrip = strip.get();
        strip->RunModal(0);
        openStrip = nullptr;
        strip->Close();
    }
    // The role can be changed while the strip is open, so the bar is painted again.
    infoBar.Invalidate(false);
    return 1;
}

int CAdvancedTacticsScreen::OnClosePlayerStrip(CPxlWindow&)
{
    if (openStrip)
        openStrip->EndModal(0);
    return 1;
}

int CAdvancedTacticsScreen::OnRoleClicked(CPxlWindow&)
{
    if (!openStrip)
        return 1;
    // Asks the strip to close, but this handler runs within the strip's modal loop, so the strip
    // still exists when its player is read below.
    openStrip->EndModal(0);
    std::unique_ptr<CRolesDialog> dialog(NewOrThrow<CRolesDialog>());
    if (dialog->Create(this, CPunto(220, 140), openStrip->player)) {
        dialog->RunModal(0);
        dialog->Close();
    }
    return 1;
}

#undef AVANZADAS
#undef FLECHAS
