/*
 * Lets the manager choose an ordered list of takers for each set-piece role. The lists live in
 * team->setPieceTakers, filled from the front with null after the last taker; the place windows
 * mirror the list of selectedRole. OnRoleSelected and OnAuto reload the places through
 * UpdateTakers, while assigning, removing and moving change places and list together. Refresh then
 * disables the squad rows whose players are already takers. At most one row and one place are
 * checked at a time, tracked by selectedRow and selectedTaker.
 */
#include "manager/screens/team/SetPiecesScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/playerlist/PlayerListRows.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {


#define TIRADORES "graficos\\tiradores\\"
#define FLECHAS "Graficos\\botones\\Flechas\\"

void SetFaces(CPxlWindow& button, CPxlSurface& off, CPxlSurface& on)
{
    button.SetImage(off, 0, 0, 0, 0);
    button.SetImage(on, 2, 0, 0, 0);
}

} // namespace

// The three role tables share one index, which is also the first index of setPieceTakers and the
// offset of a role button's id: 1 is the left free kick in each. A change of order has to be made
// in all of them, and saved lists would then belong to other roles.
const uint32_t CSetPiecesScreen::kRoleKeys[kRoles] = {kKeyPenalty, kKeyLeftFreeKick, kKeyRightFreeKick, kKeyLeftCorner,
                                                      kKeyRightCorner};
const char* const CSetPiecesScreen::kRoleButtonTexts[kRoles] = {"PENALTY", "L. FREE KICK", "R. FREE KICK", "L. CORNER",
                                                                "R. CORNER"};
const char* const CSetPiecesScreen::kRoleCaptions[kRoles] = {"PENALTY", "LEFT FREE KICK", "RIGHT FREE KICK",
                                                             "LEFT CORNER", "RIGHT CORNER"};

// ---- a taker's place ----------------------------------------------------------------------

void CTakerSlot::PaintWindow(CPxlDrawContext& ctx)
{
    // Being pointed at and being checked look the same. The level 192 matters for the shape
    // without a mask and equals kPlainMaskLevel, so plain middle places look as faded as the
    // masked first and last ones.
    const int look = (state & (kOver | kChecked)) ? 2 : 0;
    rowpaint::Face(ctx, *this, look, 0, look == 0 ? 192 : 256);
    const CPlayer* player = Player();
    if (!player)
        return;
    rowpaint::PlayerIdentity(ctx, *player, Height());
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CSetPiecesScreen::pxlwMsgEntry[] = {
    {kNcClick, 350, 355, PxlwOn(&CSetPiecesScreen::OnRoleSelected)},
    {kNcClick, 300, 325, PxlwOn(&CSetPiecesScreen::OnRowClicked)},
    {kNcClick, 340, 345, PxlwOn(&CSetPiecesScreen::OnTakerClicked)},
    {kNcClick, kAssignId, kAssignId, PxlwOn(&CSetPiecesScreen::OnAssign)},
    {kNcClick, kRemoveId, kRemoveId, PxlwOn(&CSetPiecesScreen::OnRemove)},
    {kNcClick, kUpId, kUpId, PxlwOn(&CSetPiecesScreen::OnMoveUp)},
    {kNcClick, kDownId, kDownId, PxlwOn(&CSetPiecesScreen::OnMoveDown)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&CSetPiecesScreen::OnShowRating)},
    {kNcClick, kParamId, kParamId, PxlwOn(&CSetPiecesScreen::OnShowParameters)},
    {kNcClick, kAutoId, kAutoId, PxlwOn(&CSetPiecesScreen::OnAuto)},
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CPlayerListScreen::OnListScroll),
    {0, 0, 0, nullptr},
};
// Chained to the player list's map. The scroll bar's entries above also name a handler of that
// base class, so this screen has no scrolling code of its own.
const PXLW_MSGMAP CSetPiecesScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CSetPiecesScreen::pxlwMsgEntry};

CManagerScreen* CreateSetPiecesScreen() { return NewOrThrow<CSetPiecesScreen>(); }

// Points into the team's own array, so a write through it changes the team at once. The pointer
// belongs to the role selected at the time of the call and must be fetched again after
// selectedRole changes.
CPlayer** CSetPiecesScreen::Takers() { return team->setPieceTakers[selectedRole]; }

bool CSetPiecesScreen::HasEmptyPlace()
{
    CPlayer** takers = Takers();
    return std::find(takers, takers + kPlaces, nullptr) != takers + kPlaces;
}

bool CSetPiecesScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    helpPage = "ayuda\\tiradores.htm";
    SetTitle("SET PIECES");
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);

    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    const auto textButton = [&](CLabelButton& b, const CRectangulo& r, const char* text, uint32_t style, uint32_t id) {
        b.Create(this, r, text, style, id, kWhite, kBlack);
        b.SetImage(buttonOn, buttonOnMask, 2, 0, 0, 0);
        b.SetImage(buttonOff, buttonOffMask, 0, 0, 0, 0);
        HearOverPlate(b, buttonOffMask);
        b.SetFont("helncb12");
    };
    for (int k = 0; k < kRoles; ++k)
        textButton(roleButtons[k], CRectangulo(476, 291 + 34 * k, 476 + 95, 325 + 34 * k), kRoleButtonTexts[k],
                   0x20800, kFirstRoleId + static_cast<uint32_t>(k));
    roleButtons[0].SetCheck(true);
    // Role 0 has to agree with the button checked just above and with the caption created further
    // down from kRoleCaptions[0].
    selectedRole = 0;

    // In the order of CRowFaces::Shape, because the result of CRowFaces::Of is used as an index
    // into the faces loaded here.
    const char* const shapes[3] = {"up", "center", "down"};
    for (int s = 0; s < 3; ++s) {
        char off[96], on[96], mask[96], grey[96];
        std::snprintf(off, sizeof off, TIRADORES "linea_%s_a_off.bmp", shapes[s]);
        std::snprintf(on, sizeof on, TIRADORES "linea_%s_a_on.bmp", shapes[s]);
        std::snprintf(mask, sizeof mask, TIRADORES "linea_%s_a_alpha.bmp", shapes[s]);
        std::snprintf(grey, sizeof grey, TIRADORES "linea_%s_gris.bmp", shapes[s]);
        // The middle shape passes no mask name, so its faces are later set without a mask.
        rowFaces[s].Load(off, on, s == CRowFaces::kCenter ? nullptr : mask, grey);
    }
    const int squad = std::max(screenTeam->squad.count, 0);
    // There are as many row windows as players, up to kMaxRows; a larger squad is reached through
    // the scroll bar. A negative count is taken as an empty squad.
    rowCount = std::min(squad, kMaxRows);
    AddTabStrip(185, 66);
    AddPlayerList(22, 77, 0, 3, 1);
    AttachTabStrip(0, 0);
    for (int r = 0; r < rowCount; ++r) {
        CPlayerRowButton& row = rows[r];
        const int y = 98 + 18 * r;
        row.Create(this, CRectangulo(24, y, 24 + 378, y + 17), "", 0x260000, kFirstRowId + static_cast<uint32_t>(r),
                   CColor(kNoColour), CColor(kNoColour));
        row.AddStyle(0x800);
        row.SetFont("helneb9");
        // A single row counts as the first, since Of tests index 0 before the last index, and so
        // gets the upper shape.
        rowFaces[CRowFaces::Of(static_cast<uint32_t>(r), static_cast<uint32_t>(rowCount))].Apply(row, true);
        AddRowButton(&row, 0);
        CLabelButton& ball = balls[r];
        // The ball takes its id from the base class's range, so a click on it does not depend on
        // the row entry of this screen's map.
        ball.Create(this, CRectangulo(10, 100 + 18 * r, 22, 113 + 18 * r), "", 0x800,
                    CPlayerListScreen::kFirstRowId + static_cast<uint32_t>(r), CColor(kNoColour), CColor(kNoColour));
        ball.SetImage(ballOff, ballMask, 0, 0, 0, 0);
        ball.SetImage(ballOn, ballMask, 2, 0, 0, 0);
        AddRowWidget(&ball, 0);
    }
    RefreshList(0);
    legend.Create(this, 24, 98 + 18 * rowCount);
    // Created only when players do not fit, which is why the later uses test Created first.
    if (squad > kMaxRows)
        scrollBar.Create(this, CRectangulo(407, 98, 421, 98 + 18 * rowCount), kScrollBarId);

    roleCaption.Create(this, CRectangulo(487, 144, 487 + 132, 144 + 13), kRoleCaptions[0], 0x800, 0,
                       CColor(152, 212, 237), CColor(kNoColour));
    roleCaption.SetFont("helneb11");
    LoadPicture(assignOn, FLECHAS "fle_der_on.bmp");
    LoadPicture(assignOff, FLECHAS "fle_der_off.bmp");
    LoadPicture(removeOn, TIRADORES "cruz_on.bmp");
    LoadPicture(removeOff, TIRADORES "cruz_off.bmp");
    LoadPicture(upOn, FLECHAS "fle_up_on.bmp");
    LoadPicture(upOff, FLECHAS "fle_up_off.bmp");
    LoadPicture(downOn, FLECHAS "fle_down_on.bmp");
    LoadPicture(downOff, FLECHAS "fle_down_off.bmp");
    const auto pictureButton = [&](CLabelButton& b, const CRectangulo& r, uint32_t id, CPxlSurface& off,
                                   CPxlSurface& on) {
        b.Create(this, r, "", 0x800, id, CColor(kNoColour), CColor(kNoColour));
        SetFaces(b, off, on);
    };
    pictureButton(assignButton, CRectangulo(449, 135, 480, 166), kAssignId, assignOff, assignOn);
    pictureButton(removeButton, CRectangulo(501, 253, 529, 277), kRemoveId, removeOff, removeOn);
    pictureButton(upButton, CRectangulo(547, 251, 577, 277), kUpId, upOff, upOn);
    pictureButton(downButton, CRectangulo(575, 251, 605, 277), kDownId, downOff, downOn);
    downButton.Enable(false, false);

    for (int s = 0; s < 3; ++s) {
        char off[96], on[96], mask[96];
        std::snprintf(off, sizeof off, TIRADORES "linea_%s_b_off.bmp", shapes[s]);
        std::snprintf(on, sizeof on, TIRADORES "linea_%s_b_on.bmp", shapes[s]);
        std::snprintf(mask, sizeof mask, TIRADORES "linea_%s_b_alpha.bmp", shapes[s]);
        placeFaces[s].Load(off, on, s == CRowFaces::kCenter ? nullptr : mask, nullptr);
    }
    for (int k = 0; k < kPlaces; ++k) {
        CTakerSlot& place = places[k];
        const int y = 160 + 18 * k;
        place.Create(this, CRectangulo(482, y, 482 + 149, y + 17), "", 0x260800,
                     kFirstPlaceId + static_cast<uint32_t>(k), CColor(kNoColour), CColor(kNoColour));
        // The place faces were loaded without a grey picture, so image row 4 is left unset here,
        // unlike for the squad rows.
        placeFaces[CRowFaces::Of(static_cast<uint32_t>(k), kPlaces)].Apply(place, false);
    }
    textButton(autoButton, CRectangulo(572, 291, 572 + 95, 325), "AUTO", 0x800, kAutoId);
    textButton(paramButton, CRectangulo(423, 481, 423 + 95, 515), "PARAM.", 0x30800, kParamId);
    textButton(ratingButton, CRectangulo(423, 515, 423 + 95, 549), "RATING", 0x20800, kRatingId);
    (optListDisplay ? paramButton : ratingButton).SetCheck(true);

    // Empty squad slots are skipped, so the list can end up shorter than squad.
    for (int i = 0; i < squad; ++i)
        if (CPlayer* player = screenTeam->GetPlayer(i))
            AddPlayer(player, 0);
    // The range therefore comes from the list's own row count, and a page is the number of visible
    // rows.
    if (scrollBar.Created())
        scrollBar.SetRangeStep(GetRowCount(0), rowCount, 1, rowCount);
    ScrollList(0, 0, true);
    if (scrollBar.Created())
        scrollBar.SetPos(0);
    // Runs after the list has given the rows their players, because the Refresh inside it compares
    // those players with the takers.
    UpdateTakers();
    return true;
}

// Copies the role's list into the places and forgets both selections. It only clears the pointers
// and unchecks nothing, so callers with something selected run DropSelections first; a row left
// checked would be picked up again as the selection by Refresh.
void CSetPiecesScreen::UpdateTakers()
{
    selectedRow = nullptr;
    selectedTaker = nullptr;
    CPlayer** takers = Takers();
    for (int k = 0; k < kPlaces; ++k) {
        places[k].SetPlayer(takers[k]);
        places[k].EnableIfNecessary(takers[k] != nullptr);
        places[k].Invalidate(false);
    }
    for (CLabelButton* b : {&assignButton, &upButton, &downButton, &removeButton})
        b->EnableIfNecessary(false);
    Refresh();
}

// Brings the squad rows in line with the role's list. A player who already has a place gets a
// disabled row and so cannot be assigned twice to one role, though he can serve in several, as
// only the selected role is searched. selectedRow is found anew from the check marks;
// selectedTaker is left alone.
void CSetPiecesScreen::Refresh()
{
    if (!team)
        return;
    selectedRow = nullptr;
    CPlayer** takers = Takers();
    for (int r = 0; r < rowCount; ++r) {
        auto* player = reinterpret_cast<CPlayer*>(rows[r].Value());
        rows[r].EnableIfNecessary(std::find(takers, takers + kPlaces, player) == takers + kPlaces);
        if (rows[r].Checked())
            selectedRow = &rows[r];
    }
    if (!selectedRow && assignButton.Created())
        assignButton.EnableIfNecessary(false);
}

// Unchecks the windows but keeps the pointers, which UpdateTakers resets right after in both
// callers.
void CSetPiecesScreen::DropSelections()
{
    if (selectedTaker)
        selectedTaker->SetCheck(false);
    if (selectedRow)
        selectedRow->SetCheck(false);
}

// The opposite direction of UpdateTakers: the places are the source and the team's list is
// overwritten. The move handlers swap only the places and depend on this call to store the new
// order.
void CSetPiecesScreen::WriteBack()
{
    CPlayer** takers = Takers();
    for (int k = 0; k < kPlaces; ++k) {
        takers[k] = places[k].Player();
        places[k].Invalidate(false);
    }
}

int CSetPiecesScreen::OnRoleSelected(CPxlWindow& control)
{
    // The first role button gives 0. The map entry accepts a fixed range of ids, so the index is
    // tested before it reaches the arrays; an id below the first one turns negative in the cast
    // and is refused too.
    const int role = static_cast<int>(control.CtlId() - kFirstRoleId);
    if (role < 0 || role >= kRoles)
        return 1;
    selectedRole = role;
    roleCaption.SetText(kRoleCaptions[role], true);
    DropSelections();
    UpdateTakers();
    return 1;
}

// A second click on the selected row takes the selection back; a click on another row moves it.
// The cast holds as long as only row buttons have ids in the range of this handler's map entry.
int CSetPiecesScreen::OnRowClicked(CPxlWindow& control)
{
    auto* row = static_cast<CPlayerRowButton*>(&control);
    if (row == selectedRow) {
        row->SetCheck(false);
        selectedRow = nullptr;
        assignButton.EnableIfNecessary(false);
        return 1;
    }
    if (selectedRow)
        selectedRow->SetCheck(false);
    selectedRow = row;
    row->SetCheck(true);
    // Assigning needs a free place as well as a row, so with a full list the row can be selected
    // while the button stays disabled.
    assignButton.EnableIfNecessary(HasEmptyPlace());
    return 1;
}

int CSetPiecesScreen::OnTakerClicked(CPxlWindow& control)
{
    auto* place = static_cast<CTakerSlot*>(&control);
    if (place == selectedTaker) {
        place->SetCheck(false);
        selectedTaker = nullptr;
        for (CLabelButton* b : {&upButton, &downButton, &removeButton})
            b->EnableIfNecessary(false);
        return 1;
    }
    if (selectedTaker)
        selectedTaker->SetCheck(false);
    selectedTaker = place;
    place->SetCheck(true);
    const int k = PlaceIndex(place);
    upButton.EnableIfNecessary(k != 0);
    removeButton.EnableIfNecessary(true);
    // The test for the last place comes first and keeps k + 1 inside the array. The taker who is
    // last in a partly filled list cannot move down either, which would open a gap.
    downButton.EnableIfNecessary(k != kPlaces - 1 && places[k + 1].Player() != nullptr);
    return 1;
}

int CSetPiecesScreen::OnAssign(CPxlWindow&)
{
    if (!selectedRow)
        return 1;
    CPlayer** takers = Takers();
    // The list has no gaps, so the first null is the end: with two takers the new one goes to
    // index 2. If find reaches the end, the list is full and nothing changes.
    const int k = static_cast<int>(std::find(takers, takers + kPlaces, nullptr) - takers);
    if (k == kPlaces)
        return 1;
    // Refresh sets selectedRow again from the check marks, so the row is kept here for the uncheck
    // at the end.
    CPlayerRowButton* row = selectedRow;
    auto* player = reinterpret_cast<CPlayer*>(row->Value());
    places[k].SetPlayer(player);
    places[k].EnableIfNecessary(true);
    places[k].Invalidate(false);
    takers[k] = player;
    Refresh();
    // A selected taker who was last now has someone below him: with the second of two selected,
    // adding a third makes moving down possible.
    if (const int j = PlaceIndex(selectedTaker); j >= 0 && j < kPlaces - 1 && places[j + 1].Player())
        downButton.EnableIfNecessary(true);
    assignButton.EnableIfNecessary(false);
    row->SetCheck(false);
    selectedRow = nullptr;
    return 1;
}

int CSetPiecesScreen::OnRemove(CPxlWindow&)
{
    if (!selectedTaker)
        return 1;
    selectedTaker->SetCheck(false);
    // The index is taken before selectedTaker is cleared, as it is worked out from that pointer.
    const int removed = PlaceIndex(selectedTaker);
    places[removed].SetPlayer(nullptr);
    selectedTaker = nullptr;
    CPlayer** takers = Takers();
    takers[removed] = nullptr;
    // The gap closes from the first empty place on.
    int j = 0;
    // With A, B, C, D and B removed, the search stops at index 1; C then moves to 1 and D to 2,
    // and the nulls behind follow. Places and list are shifted together so that both stay without
    // gaps.
    while (j < kPlaces && places[j].Player())
        ++j;
    for (; j < kPlaces - 1; ++j) {
        places[j].SetPlayer(places[j + 1].Player());
        takers[j] = places[j].Player();
    }
    // The loop copies the last place upwards but does not empty it; without these two lines a list
    // that had been full would hold its last taker twice.
    places[kPlaces - 1].SetPlayer(nullptr);
    takers[kPlaces - 1] = nullptr;
    // Needs the finished list: it enables the removed player's row again and settles selectedRow,
    // which the assign button below depends on.
    Refresh();
    for (CLabelButton* b : {&upButton, &downButton, &removeButton})
        b->EnableIfNecessary(false);
    assignButton.EnableIfNecessary(HasEmptyPlace() && selectedRow);
    // Repeats the copy for the enabled state: closing the gap leaves one place fewer in use, and
    // that one must stop taking clicks.
    for (int k = 0; k < kPlaces; ++k) {
        places[k].SetPlayer(takers[k]);
        places[k].EnableIfNecessary(takers[k] != nullptr);
        places[k].Invalidate(false);
    }
    return 1;
}

int CSetPiecesScreen::OnMoveUp(CPxlWindow&)
{
    const int k = PlaceIndex(selectedTaker);
    // Turns away the first place as well as a call without a valid selection.
    if (k <= 0)
        return 1;
    CPlayer* above = places[k - 1].Player();
    places[k - 1].SetPlayer(places[k].Player());
    places[k].SetPlayer(above);
    places[k].SetCheck(false);
    // The selection follows the player, not the place, so repeated clicks carry the same taker
    // further up.
    selectedTaker = &places[k - 1];
    selectedTaker->SetCheck(true);
    if (k - 1 == 0)
        upButton.EnableIfNecessary(false);
    // No test is needed, since the taker he changed places with now stands directly below him.
    downButton.EnableIfNecessary(true);
    WriteBack();
    return 1;
}

int CSetPiecesScreen::OnMoveDown(CPxlWindow&)
{
    const int k = PlaceIndex(selectedTaker);
    // Moving into an empty place is refused, because it would leave a null in the middle of the
    // list, where OnAssign would take it for the end.
    if (k < 0 || k >= kPlaces - 1 || !places[k + 1].Player())
        return 1;
    CPlayer* below = places[k + 1].Player();
    places[k + 1].SetPlayer(places[k].Player());
    places[k].SetPlayer(below);
    places[k].SetCheck(false);
    selectedTaker = &places[k + 1];
    selectedTaker->SetCheck(true);
    // The new position is k + 1, so the place below it is k + 2; testing for the last place first
    // keeps that index in range.
    if (k + 1 == kPlaces - 1 || !places[k + 2].Player())
        downButton.EnableIfNecessary(false);
    if (k == 0)
        upButton.EnableIfNecessary(true);
    WriteBack();
    return 1;
}

int CSetPiecesScreen::OnShowRating(CPxlWindow&)
{
    // Changes only what the rows display; the takers and the selections stay as they are. Rows
    // have to be redrawn because the setting is read from outside them.
    optListDisplay = 0;
    for (int r = 0; r < rowCount; ++r)
        rows[r].Invalidate(false);
    return 1;
}

int CSetPiecesScreen::OnShowParameters(CPxlWindow&)
{
    optListDisplay = 1;
    for (int r = 0; r < rowCount; ++r)
        rows[r].Invalidate(false);
    return 1;
}

int CSetPiecesScreen::OnAuto(CPxlWindow&)
{
    // The player list's own order and insertion: equal skills keep the
    // order that insertion gives, as in the lists.
    CLista<CPlayerListRow> ranked;
    // Goes through the whole squad and not just the visible rows, so players out of view are
    // ranked as well.
    for (int i = 0; i < team->squad.count; ++i) {
        CPlayerListRow row;
        row.player = team->GetPlayer(i);
        row.reverse = true;
        // The selected role decides the skill to sort by; the other roles' lists are not touched.
        row.sortKey = kRoleKeys[selectedRole];
        ranked.Add(row);
    }
    InsertionSort(ranked, &CPlayerListRow::Precedes, &CPlayerListRow::Differs);
    CPlayer** takers = Takers();
    // Replaces the whole list, including choices made by hand. Three ranked players fill indexes 0
    // to 2 and the remaining places become null, which also keeps the list free of gaps.
    for (int k = 0; k < kPlaces; ++k)
        takers[k] = k < ranked.count ? ranked.items[k].player : nullptr;
    // Has to come before UpdateTakers, which clears the pointers this call needs to find the
    // checked windows.
    DropSelections();
    UpdateTakers();
    ranked.RemoveAll();
    return 1;
}

#undef TIRADORES
#undef FLECHAS
