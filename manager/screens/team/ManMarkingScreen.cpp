/*
 * Lets the user pair own starters with the opponents they mark during a match, and drag the two
 * marking lines across a small pitch. Setup finds the opposing team and builds the rows, cells and
 * markers; ShowPairings then fills them from the team's markingPairs, where the index is the own
 * row and the value the opponent's line-up slot, 0 for nobody. Clicks, the automatic pairing and
 * marker drops write straight to the team and bring the windows into line with it. A click on an
 * opponent has no effect until an own row is chosen.
 */
#include "manager/screens/team/ManMarkingScreen.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kDraggable = 0x400;
const CColor kGrey(215, 215, 215);
const CColor kManMarkingNumberColour(0, 52, 112);
// Row k stands for line-up slot k + 2, so the ten rows cover slots 2 to 11 and slot 1 has no row.
// The same offset converts between row indexes and the values in markingPairs.
constexpr uint8_t kFirstSlot = 2, kLastSlot = 11;
// Roles of the automatic pairing.
constexpr uint8_t kRightBack = 1, kLeftBack = 2, kLeftCentreBack = 4, kRightCentreBack = 5;
constexpr uint8_t kRightWinger = 11, kCentreForward = 8, kLeftWinger = 13;
// Roles from 1 up to this one count as defenders in OnAuto. Role 3 lies inside the range but
// matches none of the role pairs there, so such a player can be picked by the fallback alone.
constexpr uint8_t kLastDefenderRole = 5;
constexpr uint8_t kFirstForwardRole = 11, kLastForwardRole = 13;

#define EMPAREJAMIENTOS "Graficos\\Emparejamientos\\"

// Must hold before a stored slot is turned into a row index: for 0, the value of an own row that
// marks nobody, s - kFirstSlot would be -2 and point before opponentRows.
bool IsSlot(uint8_t s) { return s >= kFirstSlot && s <= kLastSlot; }

// Where a row or cell draws its player's values.
struct ManMarkingRowLayout {
    CRectangulo number;
    CPunto flag;
    CRectangulo name;
    uint32_t nameAlign;
    CPunto role;
    CRectangulo group;
};
constexpr ManMarkingRowLayout kRowLayout = {CRectangulo(0, 1, 23, 17), CPunto(24, 4), CRectangulo(42, 1, 151, 17), kAlignLeft,
                                  CPunto(154, 2), CRectangulo(183, 1, 220, 17)};
// The cell runs in the opposite direction to a row: number at the right edge, then flag, name,
// role and group going left, with the name right-aligned so that it ends beside the flag.
constexpr ManMarkingRowLayout kCellLayout = {CRectangulo(257, 1, 280, 17), CPunto(242, 4), CRectangulo(134, 1, 236, 17),
                                   kAlignRight, CPunto(101, 2), CRectangulo(59, 1, 96, 17)};

// Shared by all three kinds of row; the layout and the name's colour are the sole differences. The
// context's style is saved first and put back at the end, so the alignment bits added here don't
// leak into later drawing.
void PaintPlayer(CPxlDrawContext& ctx, const CPlayer& player, const ManMarkingRowLayout& at, CColor nameColour)
{
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kAlignTop);
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(player.shirtNumber));
    ctx.SetFont("helneb10");
    ctx.SetColorFG(kManMarkingNumberColour);
    ctx.Text(text, at.number, 256, 0);
    // A flag appears just for players who count as foreigners in the current competition. Without
    // a competition there is no rule to ask, so no flag is drawn.
    if (gCurrentCompetition && player.IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(player.nationality))
            rowpaint::Picture(ctx, at.flag, *flag);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(nameColour);
    // The alignment is added for the name and removed right after it, since the position group
    // drawn below uses the style without it.
    ctx.AddStyle(at.nameAlign);
    ctx.Text(player.firstName ? player.firstName : "", at.name, 256, 0);
    ctx.RemoveStyle(at.nameAlign);
    ctx.SetColorFG(kBlack);
    // Both table lookups are bounded first: a position or group outside its table leaves that
    // column blank instead of reading past the array.
    if (player.currentPosition < kRoleIcons)
        rowpaint::Picture(ctx, at.role, gRoleIcons[player.currentPosition]);
    if (player.positionGroup < 4)
        ctx.Text(kPositionGroupNames[player.positionGroup], at.group, 256, 0);
    ctx.SetStyle(style);
}

} // namespace

// ---- rows, cells and markers --------------------------------------------------------------

void COwnMarkingRow::PaintWindow(CPxlDrawContext& ctx)
{
    if (!Player())
        return;
    // The checked state lights the row as well as the mouse, so the chosen own row stays visible
    // while the user moves down to pick an opponent.
    if (state & (kOver | kChecked))
        rowpaint::Face(ctx, *this, 0, 0);
    PaintPlayer(ctx, *Player(), kRowLayout, kBlack);
}

void COpponentMarkingRow::PaintWindow(CPxlDrawContext& ctx)
{
    if (!Player())
        return;
    if (state & kOver)
        rowpaint::Face(ctx, *this, 0, 0);
    // Enabled doubles as "not marked yet": ShowPairings and the click handlers switch it, and the
    // grey name is how the user sees it.
    PaintPlayer(ctx, *Player(), kRowLayout, Enabled() ? kBlack : kGrey);
}

void CMarkingPairCell::PaintWindow(CPxlDrawContext& ctx)
{
    // The pairing arrow (picture 1) is drawn even for an empty cell. The bar (picture 0) needs
    // both a player and the mouse over the cell, and starts at 59, to the right of the arrow.
    rowpaint::Face(ctx, *this, 1, 3);
    if (!Player())
        return;
    if (state & kOver)
        rowpaint::Face(ctx, *this, 0, 59);
    PaintPlayer(ctx, *Player(), kCellLayout, kBlack);
}

void CMarkingLineMarker::PaintWindow(CPxlDrawContext& ctx)
{
    rowpaint::Face(ctx, *this, 0, 0);
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(ColorFG());
    // One class serves both markers, and the id decides the letter and its end. The letter boxes,
    // 0 to 20 and 96 to 116, lie on the same ends as the hot boxes given in Setup.
    if (CtlId() == CManMarkingScreen::kDefensiveMarkerId)
        ctx.Text("D", CRectangulo(0, 0, 25, 20), 256, 0);
    else
        ctx.Text("M", CRectangulo(0, 96, 25, 116), 256, 0);
    ctx.SetStyle(style);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CManMarkingScreen::pxlwMsgEntry[] = {
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CManMarkingScreen::OnDelete)},
    {kNcClick, kAutoId, kAutoId, PxlwOn(&CManMarkingScreen::OnAuto)},
    {kNcClick, 100, 109, PxlwOn(&CManMarkingScreen::OnOwnRowClicked)},
    {kNcClick, 140, 149, PxlwOn(&CManMarkingScreen::OnPairCellClicked)},
    {kNcClick, 120, 129, PxlwOn(&CManMarkingScreen::OnOpponentClicked)},
    {kNcMouseIn, 100, 109, PxlwOn(&CManMarkingScreen::OnOwnRowMouseIn)},
    {kNcMouseIn, 120, 129, PxlwOn(&CManMarkingScreen::OnOtherRowMouseIn)},
    {kNcMouseIn, 140, 149, PxlwOn(&CManMarkingScreen::OnOtherRowMouseIn)},
    {kNcMouseOut, 100, 109, PxlwOn(&CManMarkingScreen::OnRowMouseOut)},
    {kNcMouseOut, 120, 129, PxlwOn(&CManMarkingScreen::OnRowMouseOut)},
    {kNcMouseOut, 140, 149, PxlwOn(&CManMarkingScreen::OnRowMouseOut)},
    {kNcDragEnd, kDefensiveMarkerId, kDefensiveMarkerId, PxlwOn(&CManMarkingScreen::OnDefensiveLineDropped)},
    {kNcDragEnd, kMidfieldMarkerId, kMidfieldMarkerId, PxlwOn(&CManMarkingScreen::OnMidfieldLineDropped)},
    {0, 0, 0, nullptr},
};
// Links to the base screen's map, so the frame's own messages are still handled. The entries above
// spell out the id ranges as numbers; they have to follow kRows and the kFirst...Id constants if
// those change.
const PXLW_MSGMAP CManMarkingScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CManMarkingScreen::pxlwMsgEntry};

CManagerScreen* CreateManMarkingScreen() { return NewOrThrow<CManMarkingScreen>(); }

// Returns false if the frame can't be created or there is no team. A missing opponent is not a
// failure: the screen then returns true with none of its own windows built, which is why
// PaintWindow tests opponent again.
bool CManMarkingScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    helpPage = "ayuda\\man_to_man.html";
    opponent = nullptr;
    // The opponent is whichever side of the current match is not this team: with this team at home
    // the away id is looked up, otherwise the home id.
    if (gCurrentMatch)
        opponent = gTeamTable.FindById(gCurrentMatch->homeTeam == screenTeam->id ? gCurrentMatch->awayTeam
                                                                                   : gCurrentMatch->homeTeam);
    if (!opponent) {
        // Nothing to mark: back to the manager's menu as soon as the screen runs.
        modalResult = kMenuScreen;
        SetTimer(kTimerEndModal, 1);
        return true;
    }
    LoadPicture(pairArrow, EMPAREJAMIENTOS "flecha_emparejamiento.bmp");
    LoadMask(pairArrowMask, EMPAREJAMIENTOS "flecha_emparejamiento_alpha.bmp");
    SetTitle("MAN-TO-MAN MARKING");

    // Both lines are stored in pitch units and placed in pixels. With 149 and 298 units, d is 49
    // and m is 99.
    const int d = ToPixels(screenTeam->defensiveMarkingLine), m = ToPixels(screenTeam->midfieldMarkingLine);
    // Each marker is a child of a range window whose inner edge follows the other marker. This one
    // ends at m plus a marker's width, so a defensive marker at its right end sits exactly on the
    // midfield one.
    defensiveRange.Create(this, CRectangulo(kLineLeft, 388, kLineLeft + m + kMarkerW, 504), "", 0x800, 0,
                          CColor(kNoColour), CColor(kNoColour));
    // Starts at the defensive line and ends at 482, which is 304 + 152 + 26: the last line
    // position plus the marker's width.
    midfieldRange.Create(this, CRectangulo(kLineLeft + d, 404, 482, 520), "", 0x800, 0, CColor(kNoColour),
                         CColor(kNoColour));
    LoadPicture(markerDown, EMPAREJAMIENTOS "flecha_abajo.bmp");
    LoadPicture(markerUp, EMPAREJAMIENTOS "flecha_arriba.bmp");
    defensiveMarker.Create(&defensiveRange, CRectangulo(d, 0, d + kMarkerW, kMarkerH), "", 0x800 | kDraggable,
                           kDefensiveMarkerId, kBlack, CColor(kNoColour));
    defensiveMarker.SetHotBox(CRectangulo(0, 0, kMarkerW, 20));
    defensiveMarker.SetImage(markerDown, 0, 0, 0, 0);
    // The position is relative to midfieldRange, which already starts d pixels in, hence m - d.
    // With d = 49 and m = 99 the marker sits at 50 in its range and at 304 + 49 + 50 = 403 on the
    // screen.
    midfieldMarker.Create(&midfieldRange, CRectangulo(m - d, 0, m - d + kMarkerW, kMarkerH), "", 0x800 | kDraggable,
                          kMidfieldMarkerId, kBlack, CColor(kNoColour));
    // Limits the mouse to the lettered end. The two markers can overlap, and their full-height
    // windows would otherwise compete for the same clicks.
    midfieldMarker.SetHotBox(CRectangulo(0, 96, kMarkerW, kMarkerH));
    midfieldMarker.SetImage(markerUp, 0, 0, 0, 0);

    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    for (auto [button, top, text, id] : {std::tuple{&deleteButton, 262, "DELETE", kDeleteId},
                                         std::tuple{&autoButton, 297, "AUTO", kAutoId}}) {
        button->Create(this, CRectangulo(545, top, 545 + 95, top + 34), text, 0, id, kWhite, kBlack);
        button->SetImage(buttonOn, buttonOnMask, 2, 0, 0, 0);
        button->SetImage(buttonOff, buttonOffMask, 0, 0, 0, 0);
        HearOverPlate(*button, buttonOffMask);
        button->SetFont("helncb12");
    }

    const auto loadColumn = [](CPxlSurface* faces, CPxlSurface* masks, const char* stem) {
        char name[96];
        const char* const parts[3] = {"top", "med", "down"};
        for (int s = 0; s < 3; ++s) {
            std::snprintf(name, sizeof name, EMPAREJAMIENTOS "%s%s.bmp", stem, parts[s]);
            LoadPicture(faces[s], name);
            // The middle piece has no mask file. Its surface stays uncreated, and the face helper
            // below relies on that to choose the call without a mask.
            if (s != 1) {
                std::snprintf(name, sizeof name, EMPAREJAMIENTOS "%s%s_alpha.bmp", stem, parts[s]);
                LoadMask(masks[s], name);
            }
        }
    };
    const auto face = [](CPxlWindow& w, CPxlSurface* faces, CPxlSurface* masks, int k) {
        // The first row gets the top piece, the last the bottom piece and the eight between them
        // the middle one, so the column looks like a single panel.
        const int s = k == 0 ? 0 : k == kRows - 1 ? 2 : 1;
        if (masks[s].Created())
            w.SetImage(faces[s], masks[s], 0, 0, 0, 0);
        else
            w.SetImage(faces[s], 0, 0, 0, 0);
    };
    loadColumn(opponentFaces, opponentMasks, "barra2_");
    loadColumn(cellFaces, cellMasks, "barra_der_");
    for (int k = 0; k < kRows; ++k) {
        COpponentMarkingRow& row = opponentRows[k];
        const int y = 367 + 18 * k;
        row.Create(this, CRectangulo(32, y, 32 + 219, y + 17), "", 0x200800, kFirstOpponentId + static_cast<uint32_t>(k),
                   CColor(kNoColour), CColor(kNoColour));
        // The player may be null when nobody holds the slot; the row then paints nothing, and the
        // other methods test for it.
        row.SetPlayer(opponent->FindPlayerBySlot(static_cast<uint8_t>(k + kFirstSlot)));
        row.SetFont("helneb9");
        face(row, opponentFaces, opponentMasks, k);
        CMarkingPairCell& cell = cells[k];
        const int cy = 142 + 18 * k;
        cell.Create(this, CRectangulo(252, cy, 252 + 280, cy + 17), "", 0x200800, kFirstCellId + static_cast<uint32_t>(k),
                    CColor(kNoColour), CColor(kNoColour));
        cell.SetImage(pairArrow, pairArrowMask, 1, 0, 0, 0);
        face(cell, cellFaces, cellMasks, k);
        // Leaves the leftmost 60 pixels, where the arrow is drawn, out of the clickable area.
        cell.SetHotBox(CRectangulo(60, 0, 280, 17));
    }
    loadColumn(ownFaces, ownMasks, "barra_izq_");
    for (int k = 0; k < kRows; ++k) {
        COwnMarkingRow& row = ownRows[k];
        const int y = 142 + 18 * k;
        row.Create(this, CRectangulo(32, y, 32 + 220, y + 17), "", 0x260800, kFirstOwnId + static_cast<uint32_t>(k),
                   CColor(kNoColour), CColor(kNoColour));
        row.SetPlayer(screenTeam->FindPlayerBySlot(static_cast<uint8_t>(k + kFirstSlot)));
        face(row, ownFaces, ownMasks, k);
    }
    selectedOwnRow = nullptr;
    // Has to come after the loops above: it takes the cells' players from opponentRows and changes
    // the enabled state of windows that must already exist.
    ShowPairings();

    competitionCaption.Create(this, screenTeam->id);
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    LoadPicture(arrow, "Graficos\\botones\\Flechas2\\flecha_peq.bmp");
    LoadMask(arrowMask, "Graficos\\botones\\Flechas2\\flecha_peq_alpha.bmp");
    LoadPicture(mirroredArrow, "Graficos\\botones\\Flechas2\\flecha_peq.bmp");
    LoadMask(mirroredArrowMask, "Graficos\\botones\\Flechas2\\flecha_peq_alpha.bmp");
    // The mirrored arrow is a second load of the same bitmap flipped in place, so the first copy
    // keeps its direction. A picture that failed to load is not flipped.
    if (mirroredArrow.Created())
        mirroredArrow.FlipX();
    if (mirroredArrowMask.Created())
        mirroredArrowMask.FlipX();
    LoadPicture(ball, "Graficos\\botones\\Flechas2\\bola_peq_1.bmp");
    LoadMask(ballMask, "Graficos\\botones\\Flechas2\\bola_peq_alpha.bmp");
    return true;
}

// Rebuilds the view from markingPairs alone, so it can be called after any change to the array. An
// opponent row is enabled when no own row holds its slot.
void CManMarkingScreen::ShowPairings()
{
    for (int k = 0; k < kRows; ++k) {
        bool marked = false;
        for (int i = 0; i < kRows; ++i)
            marked = marked || team->markingPairs[i] == k + kFirstSlot;
        opponentRows[k].EnableIfNecessary(!marked);
        opponentRows[k].Invalidate(false);
    }
    for (int k = 0; k < kRows; ++k) {
        const uint8_t s = team->markingPairs[k];
        // Slot 5, for example, shows the player of opponentRows[3]. A value outside 2 to 11
        // empties the cell.
        cells[k].SetPlayer(IsSlot(s) ? opponentRows[s - kFirstSlot].Player() : nullptr);
        cells[k].Invalidate(false);
    }
}

void CManMarkingScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    if (!opponent)
        return;
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kWhite);
    ctx.Text("DEFENSIVE MARKING LINE", CRectangulo(307, 373, 473, 388), 256, 0);
    ctx.Text("MIDFIELD MARKING LINE", CRectangulo(290, 518, 486, 533), 256, 0);
    ctx.SetColorFG(kBlack);
    ctx.Text(opponent->name ? opponent->name : "", CRectangulo(52, 343, 232, 359), 256, 0);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kWhite);
    struct Header {
        const char* text;
        int left, right;
    };
    for (const Header& h : {Header{"N.", 38, 66}, Header{"PLAYER", 74, 170}, Header{"ROL.", 180, 212},
                            Header{"POS", 214, 248}, Header{"POS", 311, 345}, Header{"ROL.", 349, 381},
                            Header{"PLAYER", 388, 484}, Header{"N.", 494, 522}})
        ctx.Text(h.text, CRectangulo(h.left, 120, h.right, 137), 256, 0);
    // Centres the badge in a 48 by 48 box at (257, 344): one 40 pixels wide starts at 257 + 4 =
    // 261.
    if (CPxlSurface* badge = opponent->GetNanoBadge(); badge && badge->Created())
        ctx.DrawBitmapEx(16, 33, 132,
                         CPunto(257 + (48 - badge->Width()) / 2, 344 + (48 - badge->Height()) / 2), *badge, 256);
    ctx.SetStyle(style);
}

// A click may also uncheck the row, and then the selection is dropped, so a later click on an
// opponent does nothing.
int CManMarkingScreen::OnOwnRowClicked(CPxlWindow& control)
{
    auto* row = static_cast<COwnMarkingRow*>(&control);
    selectedOwnRow = row->Checked() ? row : nullptr;
    return 1;
}

// Pairs the chosen own row with the clicked opponent. The own row stays selected, so another click
// on an opponent moves its pairing.
int CManMarkingScreen::OnOpponentClicked(CPxlWindow& control)
{
    if (!selectedOwnRow)
        return 1;
    // The pointer difference gives the row's index, which holds because selectedOwnRow is either
    // null or an element of ownRows.
    const int i = static_cast<int>(selectedOwnRow - ownRows);
    const int j = static_cast<int>(control.CtlId() - kFirstOpponentId);
    // The previous opponent is released before the new one is disabled. If the user clicks the
    // same man again, his row is enabled here and disabled again just below; in the other order he
    // would end up enabled while still marked.
    if (const uint8_t old = team->markingPairs[i]; IsSlot(old) && !opponentRows[old - kFirstSlot].Enabled()) {
        opponentRows[old - kFirstSlot].Enable(true, false);
        opponentRows[old - kFirstSlot].Invalidate(false);
    }
    if (control.Enabled())
        control.Enable(false, false);
    control.Invalidate(false);
    cells[i].SetPlayer(opponentRows[j].Player());
    cells[i].Invalidate(false);
    team->markingPairs[i] = static_cast<uint8_t>(j + kFirstSlot);
    return 1;
}

// Undoes a single pairing: a click on a filled cell clears it and makes the opponent's row
// available again.
int CManMarkingScreen::OnPairCellClicked(CPxlWindow& control)
{
    const int k = static_cast<int>(control.CtlId() - kFirstCellId);
    if (!cells[k].Player())
        return 1;
    // The slot is read before the entry is cleared, because it is still needed to find the row to
    // enable.
    const uint8_t s = team->markingPairs[k];
    team->markingPairs[k] = 0;
    if (IsSlot(s) && !opponentRows[s - kFirstSlot].Enabled()) {
        opponentRows[s - kFirstSlot].Enable(true, false);
        opponentRows[s - kFirstSlot].Invalidate(false);
    }
    cells[k].SetPlayer(nullptr);
    cells[k].Invalidate(false);
    return 1;
}

int CManMarkingScreen::OnDelete(CPxlWindow&)
{
    for (int k = 0; k < kRows; ++k) {
        team->markingPairs[k] = 0;
        opponentRows[k].EnableIfNecessary(true);
        opponentRows[k].Invalidate(false);
        cells[k].SetPlayer(nullptr);
        cells[k].Invalidate(false);
    }
    return 1;
}

// Gives wingers and centre forwards whom nobody marks yet to defenders by role, then uses a simple
// fallback if there is still no pairing at all. The work is done on markingPairs; the windows
// follow in ShowPairings at the end.
int CManMarkingScreen::OnAuto(CPxlWindow&)
{
    bool candidate[kRows] = {};
    for (int k = 0; k < kRows; ++k)
        if (const CPlayer* p = ownRows[k].Player(); p && p->currentPosition >= 1 && p->currentPosition <= kLastDefenderRole)
            candidate[k] = true;
    // Assigns the target to the first remaining candidate in row order with either role. Clearing
    // the candidate flag keeps one defender from being given two targets in the same run; if no
    // one fits, nothing changes.
    const auto take = [&](int target, uint8_t roleA, uint8_t roleB) {
        for (int a = 0; a < kRows; ++a)
            if (candidate[a] && (ownRows[a].Player()->currentPosition == roleA ||
                                 ownRows[a].Player()->currentPosition == roleB)) {
                team->markingPairs[a] = static_cast<uint8_t>(target + kFirstSlot);
                candidate[a] = false;
                return;
            }
    };
    for (int b = 0; b < kRows; ++b) {
        const CPlayer* target = opponentRows[b].Player();
        if (!target)
            continue;
        bool marked = false;
        // The cells still show the pairings from before this click, since they are not refreshed
        // until the end.
        for (const CMarkingPairCell& cell : cells)
            marked = marked || cell.Player() == target;
        if (marked)
            continue;
        // Sides are crossed because the teams face each other: a left winger (13) runs at the
        // right back (1), a right winger (11) at the left back (2).
        switch (target->currentPosition) {
        case kLeftWinger: take(b, kRightBack, kRightBack); break;
        case kRightWinger: take(b, kLeftBack, kLeftBack); break;
        case kCentreForward: take(b, kLeftCentreBack, kRightCentreBack); break;
        default: break;
        }
    }
    // Reached with no pairing when, say, no role matched. The first defender then takes the first
    // opponent with a role from 11 to 13: own row 2 and opponent row 8 give markingPairs[2] = 10.
    if (std::none_of(team->markingPairs, team->markingPairs + kRows, IsSlot)) {
        int own = -1, other = -1;
        for (int k = 0; k < kRows; ++k) {
            const CPlayer* p = ownRows[k].Player();
            if (own < 0 && p && p->currentPosition >= 1 && p->currentPosition <= kLastDefenderRole)
                own = k;
            const CPlayer* q = opponentRows[k].Player();
            if (other < 0 && q && q->currentPosition >= kFirstForwardRole && q->currentPosition <= kLastForwardRole)
                other = k;
        }
        if (own >= 0 && other >= 0)
            team->markingPairs[own] = static_cast<uint8_t>(other + kFirstSlot);
    }
    ShowPairings();
    return 1;
}

// Returns null at each step that can fail, and the hover handlers then show nothing new. Line-up
// slots count from 1 while positions counts from 0, hence the - 1 at the end.
const CTacticPosition* CManMarkingScreen::PositionOf(const CPlayer* player)
{
    if (!player || player->lineupSlot < 1 || player->lineupSlot > kTacticSlots)
        return nullptr;
    const CTeam* owner = gTeamTable.FindById(player->teamId);
    // A negative count is raised to 0 before the unsigned cast; otherwise it would become a huge
    // number and let any tactic index through.
    if (!owner || owner->currentTactic >= static_cast<uint32_t>(std::max(owner->tactics.count, 0)))
        return nullptr;
    const CTactic* tactic = owner->GetTactic(owner->currentTactic);
    return tactic ? &tactic->positions[player->lineupSlot - 1] : nullptr;
}

void CManMarkingScreen::ShowHover(int arrowX, int arrowY, int ballX, int ballY, bool mirrored)
{
    // A marker left from an earlier row is closed before it is created again at its new place,
    // with the picture's own size. If the picture did not load, the marker stays closed.
    const auto show = [this](CPxlStaticControl& marker, CPxlSurface& picture, CPxlSurface& mask, int x, int y) {
        if (marker.Created())
            marker.Close();
        if (!picture.Created())
            return;
        if (marker.Create(this, CRectangulo(x, y, x + picture.Width(), y + picture.Height()), "", 0x800, 0,
                          CColor(kNoColour), CColor(kNoColour)))
            marker.SetImage(picture, mask, 0, 0, 0, 0);
    };
    if (mirrored) {
        show(hoverBall, ball, ballMask, ballX, ballY);
        show(hoverArrow, mirroredArrow, mirroredArrowMask, arrowX, arrowY);
    } else {
        show(hoverArrow, arrow, arrowMask, arrowX, arrowY);
        show(hoverBall, ball, ballMask, ballX, ballY);
    }
}

int CManMarkingScreen::OnOwnRowMouseIn(CPxlWindow& control)
{
    const CTacticPosition* p = PositionOf(static_cast<CMarkingRowBase&>(control).Player());
    if (!p)
        return 1;
    // Scales the pitch of 454 by 275 units down to the small picture. An anchor at (227, 100)
    // lands at 316 + 75 = 391 across and 405 + 34 = 439 down. The arrow takes the attack anchor
    // and the ball the defence anchor.
    const auto x = [](int v) { return 316 + static_cast<int>(v * (151.0 / 454)); };
    const auto y = [](int v) { return 405 + static_cast<int>(v * (96.0 / 275)); };
    ShowHover(x(p->attackAnchor.x), y(p->attackAnchor.y), x(p->defenceAnchor.x), y(p->defenceAnchor.y), false);
    return 1;
}

int CManMarkingScreen::OnOtherRowMouseIn(CPxlWindow& control)
{
    const CTacticPosition* p = PositionOf(static_cast<CMarkingRowBase&>(control).Player());
    if (!p)
        return 1;
    // Subtracts where the own rows add, which turns the opponent's formation by half a circle so
    // that it faces the own team. The anchor (227, 100) lands at 451 - 75 = 376 and 485 - 34 =
    // 451.
    const auto x = [](int v) { return 451 - static_cast<int>(v * (151.0 / 454)); };
    const auto y = [](int v) { return 485 - static_cast<int>(v * (96.0 / 275)); };
    ShowHover(x(p->attackAnchor.x), y(p->attackAnchor.y), x(p->defenceAnchor.x), y(p->defenceAnchor.y), true);
    return 1;
}

int CManMarkingScreen::OnRowMouseOut(CPxlWindow&)
{
    if (hoverBall.Created())
        hoverBall.Close();
    if (hoverArrow.Created())
        hoverArrow.Close();
    return 1;
}

int CManMarkingScreen::OnDefensiveLineDropped(CPxlWindow& control)
{
    // The marker's left edge counts from the range's left edge, which is the pitch position in
    // pixels. It is raised to at least 0 before the cast, since a negative value would wrap. Pixel
    // 50 gives 50 * 454 / 152 = 149 units.
    team->defensiveMarkingLine = static_cast<uint32_t>(std::max(control.rect.left, 0)) * 454 / kLinePixels;
    const int d = ToPixels(team->defensiveMarkingLine), m = ToPixels(team->midfieldMarkingLine);
    midfieldRange.Move(CRectangulo(kLineLeft + d, 404, 482, 520), 0);
    // The midfield marker is placed relative to its range, so when the range's left edge moves,
    // the marker has to be moved the other way to keep its place on the screen.
    midfieldMarker.Move(CRectangulo(m - d, 0, m - d + kMarkerW, kMarkerH), 0);
    midfieldRange.Invalidate(false);
    midfieldMarker.Invalidate(false);
    return 1;
}

int CManMarkingScreen::OnMidfieldLineDropped(CPxlWindow& control)
{
    const int d = ToPixels(team->defensiveMarkingLine);
    // The drop position is relative to the defensive line, so d is added back. The extra 1 makes
    // up for rounding down twice: with d = 49 and left = 50, 100 * 454 / 152 = 298 units, which
    // converts back to pixel 99.
    team->midfieldMarkingLine = static_cast<uint32_t>(std::max(d + control.rect.left + 1, 0)) * 454 / kLinePixels;
    const int m = ToPixels(team->midfieldMarkingLine);
    // Just the right edge changes here. The range's left edge stays at kLineLeft, so the defensive
    // marker inside it needs no move.
    defensiveRange.Move(CRectangulo(kLineLeft, 388, kLineLeft + m + kMarkerW, 504), 0);
    defensiveRange.Invalidate(false);
    return 1;
}

#undef EMPAREJAMIENTOS
