/*
 * Lets the user give each squad player a shirt number, with player rows on the left and a grid of
 * number buttons, ten to a line, on the right. Setup builds both and disables the buttons of
 * numbers already worn. A row click sets selectedPlayer, and a number click then writes straight
 * to that player and updates the two buttons concerned. Rows and buttons read the screen's state
 * through their screen pointer when they paint, so a change to selectedPlayer has to be followed
 * by repainting what depends on it.
 */
#include "manager/screens/team/SquadNumbersScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/playerlist/PlayerListRows.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

const CColor kSquadNumbersNumberColour(0, 52, 112);
const CColor kQualityColour(0, 27, 132);
const char* const kSquadNumbersAvailable = "AVAILABLE NUMBERS";

#define DORSALES "Graficos\\Dorsales\\"

bool IsShirtNumber(uint32_t n) { return n >= 1 && n <= CSquadNumbersScreen::kNumbers; }

} // namespace

// ---- the number buttons and the rows ------------------------------------------------------

void CSquadNumberButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The value word set in Setup is the number drawn; the caption text is not used here.
    const uint32_t number = static_cast<uint32_t>(Value());
    // The style is kept and put back at the end, so the alignment added here does not carry over
    // into later painting.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helncb12");
    ctx.AddStyle(kAlignTop);
    if (!Enabled()) {
        // A disabled button is a worn number, and it gets the picture only when the selected
        // player is the wearer. If he wears 7, button 7 shows the picture, while a team-mate's 10
        // stays plain black digits.
        const CPlayer* selected = screen ? screen->selectedPlayer : nullptr;
        if (selected && selected->shirtNumber == number && screen)
            rowpaint::Picture(ctx, CPunto(0, 0), screen->numberTaken);
        ctx.SetColorFG(kBlack);
    } else if (state & kOver) {
        if (screen)
            rowpaint::Picture(ctx, CPunto(0, 0), screen->numberHover);
        ctx.SetColorFG(kWhite);
    } else {
        ctx.SetColorFG(ColorFG());
    }
    rowpaint::Number(ctx, number, CliRect());
    ctx.SetStyle(style);
}

void CSquadNumberRow::PaintWindow(CPxlDrawContext& ctx)
{
    // Hovered and checked rows share face 2, so the chosen player's row stays lit after the
    // pointer leaves it.
    rowpaint::Face(ctx, *this, (state & (kOver | kChecked)) ? 2 : 0, 0);
    const auto* player = reinterpret_cast<const CPlayer*>(Value());
    // A row without a player shows its bare face. Nothing in the context's style has changed yet,
    // so there is nothing to restore.
    if (!player)
        return;
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kAlignTop);
    // The mark goes down before the number, which is drawn over it. A byte outside the table draws
    // no mark.
    if (const uint8_t foot = player->extraByte; foot < kFootMarks)
        BlendPicture(ctx, gFootMarks[foot].picture, gFootMarks[foot].mask, 2, 1);
    ctx.SetFont("helneb10");
    ctx.SetColorFG(kSquadNumbersNumberColour);
    rowpaint::Number(ctx, player->shirtNumber, CRectangulo(4, 1, 29, 17));
    // Flags depend on the team's league: when Setup found no competition, the pointer is null and
    // no row shows a flag.
    if (screen && screen->leagueCompetition && player->IsForeignerFor(*screen->leagueCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(player->nationality))
            rowpaint::Picture(ctx, CPunto(33, 4), *flag);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.AddStyle(kAlignLeft);
    ctx.Text(player->firstName ? player->firstName : "", CRectangulo(50, 1, 144, 17), 256, 0);
    ctx.RemoveStyle(kAlignLeft);
    ctx.SetColorFG(kQualityColour);
    // Quality is the mean of four attributes, so a sum of 320 shows as 80.
    rowpaint::Number(ctx, player->SumFirstFourAttributes() / 4, CRectangulo(145, 1, 165, 17));
    ctx.SetColorFG(kBlack);
    if (player->currentPosition < kRoleIcons)
        rowpaint::Picture(ctx, CPunto(168, 1), gRoleIcons[player->currentPosition]);
    if (player->positionGroup < 4)
        ctx.Text(kPositionGroupNames[player->positionGroup], CRectangulo(192, 1, 222, 17), 256, 0);
    ctx.SetStyle(style);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CSquadNumbersScreen::pxlwMsgEntry[] = {
    {kNcClick, 300, 349, PxlwOn(&CSquadNumbersScreen::OnNumberClicked)},
    {kNcMouseIn, 300, 349, PxlwOn(&CSquadNumbersScreen::OnNumberMouseIn)},
    {kNcClick, 101, 125, PxlwOn(&CSquadNumbersScreen::OnPlayerClicked)},
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CPlayerListScreen::OnListScroll),
    {0, 0, 0, nullptr},
};
// The id ranges in the entries are literals that must match the header: 300 to 349 are the 50
// number buttons, 101 to 125 the 25 rows.
const PXLW_MSGMAP CSquadNumbersScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap,
                                                     CSquadNumbersScreen::pxlwMsgEntry};

CManagerScreen* CreateSquadNumbersScreen() { return NewOrThrow<CSquadNumbersScreen>(); }

CSquadNumberButton* CSquadNumbersScreen::NumberButton(uint32_t number)
{
    // Number 1 is at index 0 and 50 at index 49. Callers test for null because a player's byte may
    // hold 0 or a value above 50.
    return IsShirtNumber(number) ? &numbers[number - 1] : nullptr;
}

bool CSquadNumbersScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // Everything after this line uses the team without testing it again.
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    selectedPlayer = nullptr;
    SetTitle("SQUAD NUMBERS");
    helpPage = "ayuda\\dorsales.htm";
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    // May stay null, which the rows allow for when painting.
    leagueCompetition = gRegistry ? gRegistry->Find(screenTeam->leagueId) : nullptr;

    caption.Create(this, CRectangulo(316, 131, 316 + 296, 131 + 14), kSquadNumbersAvailable, 0x800, 0, CColor(152, 212, 237),
                   CColor(kNoColour));
    caption.SetFont("helneb11");

    faces[CRowFaces::kUp].Load(DORSALES "linea_up_off.bmp", DORSALES "linea_up_on.bmp", DORSALES "linea_up_alpha.bmp",
                               nullptr);
    faces[CRowFaces::kCenter].Load(DORSALES "linea_center_off.bmp", DORSALES "linea_center_on.bmp", nullptr, nullptr);
    faces[CRowFaces::kDown].Load(DORSALES "linea_down_off.bmp", DORSALES "linea_down_on.bmp",
                                 DORSALES "linea_down_alpha.bmp", nullptr);
    LoadPicture(numberHover, DORSALES "rectan_mouse.bmp");
    LoadPicture(numberTaken, DORSALES "rectan_on.bmp");

    // A negative count becomes 0. A squad of 30 gets 25 rows, and the other players are reached by
    // scrolling.
    const int squad = std::max(screenTeam->squad.count, 0);
    rowCount = std::min(squad, kMaxRows);
    AddPlayerList(23, 78, 6, 3, 1);
    for (int i = 0; i < rowCount; ++i) {
        CSquadNumberRow& row = rows[i];
        const int y = 97 + 18 * i;
        row.screen = this;
        row.Create(this, CRectangulo(23, y, 23 + 229, y + 17), "", 0x260000, kFirstRowId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        row.AddStyle(0x800);
        faces[CRowFaces::Of(static_cast<uint32_t>(i), static_cast<uint32_t>(rowCount))].Apply(row, false);
        AddRowButton(&row, 0);
    }
    for (int n = 1; n <= kNumbers; ++n) {
        const int left = 307 + 31 * ((n - 1) % 10), top = 149 + 31 * ((n - 1) / 10);
        char text[8];
        std::snprintf(text, sizeof text, "%d", n);
        CSquadNumberButton& button = numbers[n - 1];
        button.screen = this;
        button.Create(this, CRectangulo(left, top, left + 31, top + 31), text, 0x200800,
                      kFirstNumberId + static_cast<uint32_t>(n - 1), CColor(kNoColour), CColor(kNoColour));
        // OnNumberClicked reads the number back from this value word.
        button.SetValue(static_cast<uintptr_t>(n));
    }
    // Runs over the whole squad, not just rowCount, so players below the visible rows also have
    // their numbers disabled.
    for (int i = 0; i < squad; ++i) {
        CPlayer* player = screenTeam->GetPlayer(i);
        if (!player)
            continue;
        AddPlayer(player, 0);
        // Two players may wear one number: it is disabled once.
        if (CSquadNumberButton* taken = NumberButton(player->shirtNumber); taken && taken->Enabled())
            taken->Enable(false, false);
    }
    legend.Create(this, 23, 97 + 18 * rowCount);
    ShowListFromTop(scrollBar, CRectangulo(257, 97, 271, 102 + 18 * rowCount), kScrollBarId, squad, rowCount);
    return true;
}

void CSquadNumbersScreen::Refresh()
{
    for (int i = 0; i < rowCount; ++i) {
        // The test for a chosen player matters: an empty row's value is 0 and would otherwise
        // match a null selectedPlayer and be checked.
        const bool mine = selectedPlayer && reinterpret_cast<CPlayer*>(rows[i].Value()) == selectedPlayer;
        if (rows[i].Checked() != mine)
            rows[i].SetCheck(mine);
    }
}

// Clicking the chosen player again clears the choice; clicking another moves it. Going from the
// wearer of 7 to the wearer of 10 repaints buttons 7 and 10, since the picture on them depends on
// selectedPlayer.
int CSquadNumbersScreen::OnPlayerClicked(CPxlWindow& control)
{
    auto* player = reinterpret_cast<CPlayer*>(control.Value());
    if (!player)
        return 1;
    if (player == selectedPlayer) {
        caption.SetText(kSquadNumbersAvailable, true);
        selectedPlayer = nullptr;
        if (CSquadNumberButton* b = NumberButton(player->shirtNumber))
            b->Invalidate(false);
    } else {
        // Done before selectedPlayer is overwritten, as the previous player's number is reached
        // only through it.
        if (selectedPlayer)
            if (CSquadNumberButton* b = NumberButton(selectedPlayer->shirtNumber))
                b->Invalidate(false);
        selectedPlayer = player;
        std::string text = std::string("SELECT NUMBER FOR ") + (player->firstName ? player->firstName : "");
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which accented letters may have in a plain char.
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        caption.SetText(text.c_str(), true);
        if (CSquadNumberButton* b = NumberButton(player->shirtNumber))
            b->Invalidate(false);
    }
    Refresh();
    return 1;
}

// Moves the chosen player to the clicked number, and he stays chosen afterwards. Going from 7 to
// 10 enables button 7 and disables button 10.
int CSquadNumbersScreen::OnNumberClicked(CPxlWindow& control)
{
    if (!selectedPlayer)
        return 1;
    const uint32_t number = static_cast<uint32_t>(control.Value());
    // Read before the write below, or the button to free would be lost.
    const uint32_t old = selectedPlayer->shirtNumber;
    selectedPlayer->shirtNumber = static_cast<uint8_t>(number);
    if (CSquadNumberButton* freed = NumberButton(old); freed && !freed->Enabled())
        freed->Enable(true, true);
    if (control.Enabled())
        control.Enable(false, true);
    // The row is found by its player, because scrolling and sorting change which row shows him. If
    // he is out of view, no row is repainted.
    for (int i = 0; i < rowCount; ++i)
        if (reinterpret_cast<CPlayer*>(rows[i].Value()) == selectedPlayer)
            rows[i].Invalidate(false);
    // A new number can change the order only when the list is sorted by it.
    if (GetSortKey(0) == kKeySquadNumber)
        RefreshList(0);
    return 1;
}

int CSquadNumbersScreen::OnNumberMouseIn(CPxlWindow& control)
{
    control.MoveToTop(true);
    return 1;
}

#undef DORSALES
