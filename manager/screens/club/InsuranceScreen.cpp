/*
 * Shows a squad in rows with age, monthly wage, insurance group and monthly premium, and lets the
 * manager change the group of a player who is not injured. A right click on a row's arrow steps
 * the group, a left click opens a modal dialog with the three groups and their prices; both write
 * to the CPlayer at once, with no confirm or cancel step. Rows, arrows and panels keep no figures
 * of their own: they reach the player through a pointer held in a window's value and work out wage
 * and premium at each paint, so a change needs only an invalidate.
 */
#include "manager/screens/club/InsuranceScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/player_card/PhysioInsurancePage.h"
#include "manager/screens/OverlayTitle.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// Strength of the group icons' masks on the information panel; the rows take their icons from
// LoadInsuranceIcons instead.
constexpr uint16_t kPanelMaskLevel = 135;

#define SEGURO "graficos\\seguro\\"
#define GENERAL "Graficos\\botones\\General\\"

// A missing player counts as not injured, so callers that go on to use the pointer test it for
// null first.
bool Injured(const CPlayer* player) { return player && player->injury.weeksLeft != 0; }

// Touches the control only on a real change, so Refresh can run over the rows without disturbing
// arrows that already have the right state.
void InsuranceScreenSetEnabled(CPxlWindow& control, bool enable)
{
    if (control.Enabled() != enable)
        control.Enable(enable, true);
}

// Takes each face next to its mask, whereas LoadGeneralButtonFaces wants both faces first and then
// both masks. All four parameters have the same type, so the compiler cannot catch a swapped pair.
void LoadButtons(CPxlSurface& on, CPxlSurface& onMask, CPxlSurface& off, CPxlSurface& offMask)
{
    LoadGeneralButtonFaces(on, off, onMask, offMask);
}

// Image slot 2 gets the on face and slot 0 the off face. The surfaces are members of the dialog or
// screen that owns the button and serve several buttons there; callers load them first.
void Dress(CPxlWindow& button, CPxlSurface& on, CPxlSurface& onMask, CPxlSurface& off, CPxlSurface& offMask)
{
    button.SetImage(on, onMask, 2, 0, 50, 0);
    button.SetImage(off, offMask, 0, 0, 50, 0);
    HearOverPlate(button, offMask);
}

void CreateTextButton(CLabelButton& button, CPxlWindow* parent, const CRectangulo& rect, const char* text,
                      uint32_t style, uint32_t id)
{
    button.Create(parent, rect, text, style, id, kWhite, kBlack);
    button.SetFont("helncb12");
}

} // namespace

uint32_t MonthlyPremium(const CPlayer& player, uint32_t group) { return InsurancePremium(group, MonthlyWage(player)); }

// ---- the rows -----------------------------------------------------------------------------

int CInsuranceRow::Create(CInsuranceScreen* parent, const CRectangulo& rect, uint32_t id, uint32_t index)
{
    const int made = CPxlControl::Create(parent, rect, "", 0x200800, id, CColor(kNoColour), CColor(kNoColour));
    // On failure screen stays null, and PaintWindow then draws no insurance columns.
    if (!made)
        return 0;
    // The links are set before the arrow exists as a window, since its painting and its mouse
    // handler go through them and do nothing while they are null.
    screen = parent;
    icon.row = this;
    // The id follows the row index, so row 4 gets 150 + 4 = 154, inside the range the screen's
    // message map listens to. The box is relative to the row and fits between the wage, which ends
    // at 466, and the group icon at 499.
    icon.Create(this, CRectangulo(466, 0, 466 + 24, 17), "", 0x200800, CInsuranceScreen::kFirstIconId + index,
                CColor(kNoColour), CColor(kNoColour));
    return made;
}

void CInsuranceRow::PaintWindow(CPxlDrawContext& ctx)
{
    CPlayerRowButton::PaintWindow(ctx);
    const CPlayer* player = Player();
    if (!player || !screen)
        return;
    char text[kFormatBufferSize];
    ctx.SetFont("helncb12");
    // One buffer serves all the columns, because each text is drawn before the next is formatted.
    ctx.Text(UIntToText(text, player->GetAge()), CRectangulo(373, 1, 410, 17), 256, 0);
    ctx.Text(FormatMoneyInt(text, static_cast<uint32_t>(MonthlyWage(*player))), CRectangulo(408, 1, 466, 17), 256,
             0);
    const uint8_t group = player->insuranceGroup;
    // Group 0 has neither icon nor cost, and a value above 3 would index past the three icons.
    // Group 2 uses icons[1].
    if (group == 0 || group > 3)
        return;
    BlendPicture(ctx, screen->icons[group - 1], screen->iconMasks[group - 1], 499, 1);
    ctx.Text(FormatMoneyNumber(text, MonthlyPremium(*player, group)), CRectangulo(523, 1, 593, 17), 256, 0);
}

// Changes the group on the player himself without the dialog. Injured players are refused here as
// well, the same rule as in OnIconClick.
void CInsuranceIconButton::PxlEvMouseRDown(CPunto, uint16_t)
{
    CPlayer* player = row ? row->Player() : nullptr;
    if (!player || Injured(player))
        return;
    // The remainder closes the cycle: 2 gives 3, and 3 gives 4 % 4 = 0, uninsured.
    player->SetInsuranceGroup(static_cast<uint8_t>((player->insuranceGroup + 1) % 4));
    // Arrow and row are separate windows. The arrow's picture depends on the group, and the row
    // paints the group icon and the premium, so both need repainting.
    Invalidate(false);
    row->Invalidate(false);
}

void CInsuranceIconButton::PaintWindow(CPxlDrawContext& ctx)
{
    if (!Enabled() || !row || !row->screen)
        return;
    CInsuranceScreen& s = *row->screen;
    const CPlayer* player = row->Player();
    // Capped at 3 because arrows has four pictures, with index 0 for no insurance; a row without a
    // player uses index 0 too.
    const uint32_t group = player ? std::min<uint32_t>(player->insuranceGroup, 3) : 0;
    const bool lit = State(kOver) != 0;
    // arrowMaskNone goes only with the unlit arrows[0]; the lit arrow is the same for every group
    // and uses the common mask.
    CPxlSurface& mask = lit || group != 0 ? s.arrowMask : s.arrowMaskNone;
    CPxlSurface& picture = lit ? s.arrowLit : s.arrows[group];
    BlendPicture(ctx, picture, mask, 3, 1);
}

// ---- the information panel ----------------------------------------------------------------

int CInsuranceInfoPanel::Create(CPxlWindow* parent, const CRectangulo& rect)
{
    const int made = CPxlWindow::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    // Files are numbered from 1 and the arrays from 0: g = 0 loads ico_segu_1.bmp and
    // ico_segu_1_alpha.bmp. The longest path has 36 characters, so it fits the 48 bytes.
    for (int g = 0; g < 3; ++g) {
        char name[48];
        std::snprintf(name, sizeof name, SEGURO "ico_segu_%d.bmp", g + 1);
        LoadPicture(icons[g], name);
        std::snprintf(name, sizeof name, SEGURO "ico_segu_%d_alpha.bmp", g + 1);
        if (LoadMask(masks[g], name))
            masks[g].DoFactor(kPanelMaskLevel);
    }
    return made;
}

void CInsuranceInfoPanel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(82, 125, 173));
    ctx.Text("MONTHLY COST", CRectangulo(185, 22, 349, 34), 256, 0);
    ctx.SetColorFG(CColor(0, 49, 69));
    ctx.Text("MONTHLY WAGE", CRectangulo(8, 22, 169, 34), 256, 0);
    const CPlayer* player = Player();
    if (!player)
        return;
    char text[kFormatBufferSize];
    ctx.SetColorFG(CColor(118, 194, 190));
    // FormatAge builds one text from name and age; a null name is replaced by an empty one before
    // it gets there.
    ctx.Text(FormatAge(text, player->firstName ? player->firstName : "", static_cast<int32_t>(player->GetAge())), CRectangulo(8, 1, 169, 14),
             256, 0);
    const uint8_t group = player->insuranceGroup;
    // The same range rule as in the rows: anything outside 1 to 3 reads as uninsured and picks no
    // icon.
    if (group == 0 || group > 3) {
        ctx.Text("UNINSURED", CRectangulo(185, 1, 349, 14), 256, 0);
    } else {
        ctx.Text("Insurance group", CRectangulo(185, 1, 349, 14), 256, 0);
        BlendPicture(ctx, icons[group - 1], masks[group - 1], 335, 1);
    }
    ctx.SetColorFG(kBlack);
    ctx.Text(FormatMoneyValue(text, MonthlyWage(*player)), CRectangulo(8, 35, 169, 48), 256, 0);
    // The cost goes through MonthlyPremium, as in the rows and the dialog, so all of them agree on
    // the price.
    ctx.Text(FormatMoneyValue(text, MonthlyPremium(*player, group)), CRectangulo(185, 35, 349, 48), 256, 0);
}

// ---- the policy dialog --------------------------------------------------------------------

const PXLW_MSGENTRY CInsurancePolicyDialog::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CClubDialog::OnDialogOk)},
    {kNcClick, kNoneId, kNoneId + 3, PxlwOn(&CInsurancePolicyDialog::OnGroup)},
    {0, 0, 0, nullptr},
};
// NONE and the three group buttons have the consecutive ids 934 to 937 and share OnGroup, which
// reads the group from the id.
const PXLW_MSGMAP CInsurancePolicyDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap,
                                                         CInsurancePolicyDialog::pxlwMsgEntry};

namespace {

// One column of the dialog: where the name and the cost go, the left edge of the cover texts, and
// how many of the shared cover lines are listed, counted from the first.
struct GroupColumn {
    CColor colour;
    const char* name;
    CRectangulo nameBox, costBox;
    int left;
    int lines;
};
// The cover grows by 3 lines a group, each group repeating the lines of the one before. No line
// count may exceed the nine entries of kCoverTops.
const GroupColumn kColumns[3] = {
    {CColor(255, 150, 170), "GROUP 1", CRectangulo(57, 178, 124, 189), CRectangulo(48, 345, 141, 358), 45, 3},
    {CColor(220, 231, 255), "GROUP 2", CRectangulo(195, 178, 262, 189), CRectangulo(186, 345, 279, 358), 183, 6},
    {CColor(1, 229, 255), "GROUP 3", CRectangulo(333, 178, 400, 189), CRectangulo(322, 345, 415, 358), 319, 9},
};
// Tops of the cover lines: 15 pixels apart, with 17 between blocks of three, as from 227 to 244.
// The columns share them, so the same cover stands at the same height in each.
constexpr int kCoverTops[9] = {197, 212, 227, 244, 259, 274, 291, 306, 321};

} // namespace

int CInsurancePolicyDialog::Create(CPxlWindow* parent, CPlayer* insured)
{
    // Tested before the window is made, because the steps below read the player's group.
    if (!insured)
        return 0;
    // The position centres the dialog in 800 by 600: 171 + 458 + 171 = 800 and 112 + 376 + 112 =
    // 600.
    const int made = CPxlDialog::Create(parent, CRectangulo(171, 112, 171 + 458, 112 + 376), "", 0x402, 0, kWhite,
                                        CColor(kNoColour));
    if (!made)
        return 0;
    player = insured;
    SetOpenMode(11);
    LoadPicture(background, SEGURO "venta_segu_fondo.jpg");
    SetFont("helneb14");
    // The title is laid over the background picture, so the picture has to be loaded first;
    // PaintWindow draws no title of its own.
    OverlayTitle(background, "helneb14", "INSURANCE POLICY", CPunto(82, 12), 300, 15, 0);

    LoadButtons(buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    CreateTextButton(ok, this, CRectangulo(41, 130, 41 + 95, 130 + 34), "OK", 0x800, kOkId);
    // OK is the dialog's only way out: Enter's and Escape's.
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kOkId);
    Dress(ok, buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    CreateTextButton(none, this, CRectangulo(314, 130, 314 + 95, 130 + 34), "NONE", 0x20800, kNoneId);
    Dress(none, buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    LoadPicture(smallOn, GENERAL "bot05_on.bmp");
    LoadMask(smallOnMask, GENERAL "bot05_on_alpha.bmp");
    LoadPicture(smallOff, GENERAL "bot05_off.bmp");
    LoadMask(smallOffMask, GENERAL "bot05_off_alpha.bmp");
    for (int g = 0; g < 3; ++g) {
        // Gives 167, 208 and 249. The buttons are 45 wide, so neighbours overlap by 4 pixels.
        const int left = 167 + 41 * g;
        // One digit and its terminator: g = 1 gives "2". The id below follows the same order, here
        // 936, from which OnGroup gets 2 again.
        const char text[2] = {static_cast<char>('1' + g), 0};
        CreateTextButton(groups[g], this, CRectangulo(left, 128, left + 45, 128 + 37), text, 0x20800,
                         kNoneId + 1 + static_cast<uint32_t>(g));
        Dress(groups[g], smallOn, smallOnMask, smallOff, smallOffMask);
    }
    // Starts with the player's present group checked; a value above 3 leaves all four buttons
    // unchecked.
    const uint8_t group = player->insuranceGroup;
    if (group == 0)
        none.SetCheck(true);
    else if (group <= 3)
        groups[group - 1].SetCheck(true);

    panel.Create(this, CRectangulo(50, 36, 402, 85));
    panel.SetValue(reinterpret_cast<uintptr_t>(player));
    return made;
}

void CInsurancePolicyDialog::PaintWindow(CPxlDrawContext& ctx)
{
    DrawPictureAtOrigin(ctx, background);
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb10");
    ctx.Text("SELECT GROUP:", CRectangulo(155, 104, 305, 115), 256, 0);
    if (!player)
        return;
    ctx.SetFont("Quillon8");
    char text[kFormatBufferSize];
    for (uint32_t g = 0; g < 3; ++g) {
        const GroupColumn& c = kColumns[g];
        ctx.SetColorFG(c.colour);
        ctx.Text(c.name, c.nameBox, 256, 0);
        // Each price is for the column's own group, not for the chosen one, so the columns stay
        // right when the choice changes.
        ctx.Text(FormatMoneyValue(text, MonthlyPremium(*player, g + 1)), c.costBox, 256, 0);
    }
    ctx.SetColorFG(kBlack);
    // Added only now, so that the names and costs above keep the alignment they had.
    ctx.AddStyle(kAlignLeft);
    for (const GroupColumn& c : kColumns)
        for (int line = 0; line < c.lines; ++line)
            ctx.Text(kInsuranceCoverLines[line],
                     CRectangulo(c.left, kCoverTops[line], c.left + 95, kCoverTops[line] + 13), 256, 0);
}

int CInsurancePolicyDialog::OnGroup(CPxlWindow& button)
{
    if (!player)
        return 1;
    // The group is the distance from NONE's id: 934 gives 0 and 936 gives 2. It is stored at once,
    // so the old group comes back only by choosing it again.
    player->SetInsuranceGroup(static_cast<uint8_t>(button.CtlId() - kNoneId));
    // Of what the dialog paints, only the panel depends on the chosen group.
    panel.Invalidate(true);
    return 1;
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CInsuranceScreen::pxlwMsgEntry[] = {
    {kNcClick, kParamId, kParamId, PxlwOn(&CInsuranceScreen::OnShowParameters)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&CInsuranceScreen::OnShowRating)},
    {kNcClick, kFirstIconId, kFirstIconId + kRows, PxlwOn(&CInsuranceScreen::OnIconClick)},
    {kNcMouseIn, kFirstIconId, kFirstIconId + kRows, PxlwOn(&CInsuranceScreen::OnIconMouseIn)},
    {kNcMouseOut, kFirstIconId, kFirstIconId + kRows, PxlwOn(&CInsuranceScreen::OnMouseOut)},
    {kNcMouseIn, kFirstRowId, kFirstRowId + kRows, PxlwOn(&CInsuranceScreen::OnRowMouseIn)},
    {kNcMouseOut, kFirstRowId, kFirstRowId + kRows, PxlwOn(&CInsuranceScreen::OnMouseOut)},
    PXLW_SCROLL_ENTRIES(kScrollId, &CPlayerListScreen::OnListScroll),
    {0, 0, 0, nullptr},
};
// A left click on an arrow arrives here as a notice to the screen, while a right click is dealt
// with in the arrow itself.
const PXLW_MSGMAP CInsuranceScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CInsuranceScreen::pxlwMsgEntry};

CManagerScreen* CreateInsuranceScreen() { return NewOrThrow<CInsuranceScreen>(); }

bool CInsuranceScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetTitle("INSURANCE");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    competitionCaption.Create(this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    helpPage = "ayuda\\seguros.htm";
    AddTabStrip(170, 64);
    AddPlayerList(5, 76, 0, 0, 1);
    AttachTabStrip(0, 0);

    LoadInsuranceIcons(icons, iconMasks);
    const char* const arrowNames[4] = {SEGURO "flec_segu_off.bmp", SEGURO "flec_segu_1.bmp", SEGURO "flec_segu_2.bmp",
                                       SEGURO "flec_segu_3.bmp"};
    // The index is the insurance group, so the order of arrowNames must stay none, 1, 2, 3.
    for (int g = 0; g < 4; ++g)
        LoadPicture(arrows[g], arrowNames[g]);
    LoadPicture(arrowLit, SEGURO "flec_segu_on.bmp");
    LoadMask(arrowMask, SEGURO "flec_segu_alpha.bmp");
    LoadMask(arrowMaskNone, SEGURO "flec_segu_off_alpha.bmp");
    faces[CRowFaces::kUp].Load(SEGURO "linea_up_off.bmp", SEGURO "linea_up_on.bmp", SEGURO "linea_up_alpha.bmp",
                               nullptr);
    faces[CRowFaces::kCenter].Load(SEGURO "linea_center_off.bmp", SEGURO "linea_center_on.bmp", nullptr, nullptr);
    faces[CRowFaces::kDown].Load(SEGURO "linea_down_off.bmp", SEGURO "linea_down_on.bmp", SEGURO "linea_down_alpha.bmp",
                                 nullptr);
    LoadButtons(buttonOn, buttonOnMask, buttonOff, buttonOffMask);

    // A negative count is treated as an empty squad. A squad of 30 gets 22 rows, and the scroll
    // bar covers all 30.
    const int squad = std::max(screenTeam->squad.count, 0);
    rowCount = std::min(squad, kRows);
    for (int i = 0; i < rowCount; ++i) {
        CInsuranceRow& row = rows[i];
        // Each row takes 18 pixels and paints 17: the last possible one, index 21, runs from 473
        // to 490, and the legend below it starts at 491.
        const int top = 95 + 18 * i;
        row.Create(this, CRectangulo(7, top, 597, top + 17), kFirstRowId + static_cast<uint32_t>(i),
                   static_cast<uint32_t>(i));
        row.viewGroup = 0;
        // The face depends on the row's place among the rows made, so rowCount must be final
        // before this loop.
        faces[CRowFaces::Of(static_cast<uint32_t>(i), static_cast<uint32_t>(rowCount))].Apply(row, false);
        AddRowButton(&row, 0);
    }
    legend.Create(this, 7, 95 + 18 * rowCount);

    CreateTextButton(paramButton, this, CRectangulo(370, 527, 370 + 95, 527 + 34), "PARAM.", 0x30000, kParamId);
    Dress(paramButton, buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    CreateTextButton(ratingButton, this, CRectangulo(458, 527, 458 + 95, 527 + 34), "RATING", 0x20000, kRatingId);
    Dress(ratingButton, buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    (optListDisplay ? paramButton : ratingButton).SetCheck(true);

    // Goes over the whole squad, not just the rows on screen; empty places are skipped.
    for (int i = 0; i < squad; ++i)
        if (CPlayer* player = screenTeam->GetPlayer(i))
            AddPlayer(player, 0);
    ShowListFromTop(scrollBar, CRectangulo(602, 93, 616, 494), kScrollId, squad, kRows);
    infoPanel.Create(this, CRectangulo(5, 520, 357, 569));
    return true;
}

void CInsuranceScreen::Refresh()
{
    // The state follows the player now held by the row, so it must be set again when rows get
    // other players. An empty row counts as not injured and its arrow stays enabled; the click
    // handlers then find no player and return.
    for (int i = 0; i < rowCount; ++i)
        if (rows[i].icon.Created())
            InsuranceScreenSetEnabled(rows[i].icon, !Injured(rows[i].Player()));
}

void CInsuranceScreen::InvalidateRows()
{
    for (int i = 0; i < rowCount; ++i)
        rows[i].Invalidate(false);
}

int CInsuranceScreen::OnShowParameters(CPxlWindow&)
{
    // Non-zero stands for PARAM. and 0 for RATING; Setup reads the same variable to check the
    // matching button.
    optListDisplay = 1;
    InvalidateRows();
    return 1;
}

int CInsuranceScreen::OnShowRating(CPxlWindow&)
{
    optListDisplay = 0;
    InvalidateRows();
    return 1;
}

int CInsuranceScreen::OnIconClick(CPxlWindow& icon)
{
    const auto* button = dynamic_cast<CInsuranceIconButton*>(&icon);
    CPlayer* player = button && button->row ? button->row->Player() : nullptr;
    if (!player || Injured(player))
        return 1;
    auto dialog = NewOwned<CInsurancePolicyDialog>();
    if (dialog->Create(this, player)) {
        dialog->RunModal(0);
        dialog->Close();
    }
    dialog.reset();
    // The dialog may have changed the group, which row, arrow and panel all show, so the whole
    // parent is repainted.
    if (CPxlWindow* parent = Parent())
        parent->Invalidate(false);
    return 1;
}

// The arrow is a window of its own and carries no player, so the panel takes the player from the
// row it belongs to.
int CInsuranceScreen::OnIconMouseIn(CPxlWindow& icon)
{
    const auto* button = dynamic_cast<CInsuranceIconButton*>(&icon);
    if (!button || !button->row)
        return 1;
    infoPanel.SetValue(reinterpret_cast<uintptr_t>(button->row->Player()));
    infoPanel.Invalidate(false);
    return 1;
}

int CInsuranceScreen::OnRowMouseIn(CPxlWindow& row)
{
    // Equal values mean the same player is already shown, which saves a repaint.
    if (infoPanel.Value() == row.Value())
        return 1;
    infoPanel.SetValue(row.Value());
    infoPanel.Invalidate(true);
    return 1;
}

// Serves rows and arrows alike; a value of 0 leaves the panel without a player.
int CInsuranceScreen::OnMouseOut(CPxlWindow&)
{
    if (infoPanel.Value() == 0)
        return 1;
    infoPanel.SetValue(0);
    infoPanel.Invalidate(true);
    return 1;
}

#undef SEGURO
#undef GENERAL
