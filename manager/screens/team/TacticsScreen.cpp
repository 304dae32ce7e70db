/*
 * Builds the tactics screen and turns its clicks, hovers and drops into direct changes of the
 * team's tactic slots, line-up and passing style. Setup must run first: it snapshots each slot for
 * CANCEL, then creates buttons, pitch and rows, and the message map afterwards routes control ids
 * to the handlers. Handlers change the current slot first and then call ShowTactic, which moves
 * the pitch markers and recolours the rows. The slot chosen by the team's currentTactic, the
 * selected row and the one-step undo record kept per slot are the state they share.
 */
#include "manager/screens/team/TacticsScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/TacticDialogs.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {


// A macro rather than a constant, because it is joined to the file names by literal concatenation,
// also inside snprintf formats.
#define TACTICAS "Graficos\\tacticas\\"

// A caption and the horizontal span it is drawn in, in header coordinates.
struct HeaderCaption {
    const char* text;
    int left, right;
};
constexpr HeaderCaption kFixedCaptions[] = {
    {"N.", 12, 30}, {"Player", 50, 144}, {"EN", 145, 165}, {"AV", 294, 314}, {"ROL.", 315, 528}, {"POS", 530, 570},
};
// One line per tab. The third has five captions, and its null entry ends the paint loop early.
constexpr const char* kTabCaptions[3][6] = {
    {"SP", "ST", "AG", "QU", "FI", "MO"},
    {"HA", "TA", "PA", "DR", "HE", "SH"},
    {"PEN", "LFK", "RFK", "LC", "RC", nullptr},
};
// Left edges of the six value captions, 21 apart; with a caption width of 20 this leaves one pixel
// between neighbours.
constexpr int kValueCaptionX[6] = {166, 187, 208, 229, 250, 271};
// The third tab's captions are unevenly spaced and have just five places, so the loop must stop at
// the null caption before it reads a sixth.
constexpr int kSetPieceCaptionX[5] = {166, 195, 217, 243, 265};

// The slot buttons' places and pictures: diagonally below the pitch's right edge.
struct SlotPlace {
    CRectangulo rect;
    // Index into the screen's boton and botonMask arrays, which Setup must have loaded before the
    // slot buttons are made.
    int boton;
};
constexpr SlotPlace kTacticsSlotPlaces[CTacticsScreen::kSlots] = {
    {CRectangulo(385, 483, 483, 500), 6},
    {CRectangulo(367, 503, 474, 520), 7},
    {CRectangulo(341, 523, 457, 540), 8},
    {CRectangulo(300, 543, 437, 560), 9},
};

} // namespace

// ---- the tab strip, the header and the rows ---------------------------------------------------

void CTacticsTabStrip::ApplyTab(bool)
{
    // Until Setup links the strip to its screen, or while the active tab is out of range, a tab
    // change does nothing here.
    if (screen && activeTab >= 0 && activeTab < kTabs)
        screen->OnTabChanged(static_cast<uint32_t>(activeTab));
}

void CTacticsHeader::PaintWindow(CPxlDrawContext& ctx)
{
    // The set-piece tab has its own bar picture, but both bars are drawn through mask 0. Without a
    // mask the bar is drawn plain, and without a picture the captions still appear.
    if (CPxlSurface* face = Image(tab == 2 ? 2 : 0); face && face->Created()) {
        CPxlSurface* mask = ImageMask(0);
        if (mask && mask->Created())
            ctx.DrawMix(CRectangulo(0, 0, face->Width(), face->Height()), *mask, CPunto(0, 0), *face, CPunto(0, 0));
        else
            ctx.DrawBitmap(CRectangulo(0, 0, face->Width(), face->Height()), *face, CPunto(0, 0));
    }
    // The context's style is kept here and put back at the end, so that the top alignment does not
    // leak into later painting.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kWhite);
    ctx.AddStyle(kAlignTop);
    for (const HeaderCaption& c : kFixedCaptions)
        ctx.Text(c.text, CRectangulo(c.left, 0, c.right, 16), 256, 0);
    // A tab number above 2 is treated as the third tab, which keeps the caption table in range.
    const uint32_t t = std::min<uint32_t>(tab, 2);
    for (int i = 0; i < 6 && kTabCaptions[t][i]; ++i) {
        const int x = t == 2 ? kSetPieceCaptionX[i] : kValueCaptionX[i];
        ctx.Text(kTabCaptions[t][i], CRectangulo(x, 0, x + 20, 16), 256, 0);
    }
    ctx.SetStyle(style);
}

void CTacticsRow::PaintWindow(CPxlDrawContext& ctx)
{
    // The zone colour set by ColourRow has to be laid down first, as the inherited painting goes
    // on top of it.
    ctx.FillRect(CRectangulo(0, 0, Width(), Height()), ColorBG());
    CPlayerPositionPanel::PaintWindow(ctx);
}

// ---- the screen -----------------------------------------------------------------------------------

const PXLW_MSGENTRY CTacticsScreen::pxlwMsgEntry[] = {
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CTacticsScreen::OnCancel)},
    {kNcClick, kUndoId, kUndoId, PxlwOn(&CTacticsScreen::OnUndo)},
    {kNcClick, kPredefId, kPredefId, PxlwOn(&CTacticsScreen::OnPredefinedTactics)},
    {kNcClick, kParamId, kParamId, PxlwOn(&CTacticsScreen::OnShowParameters)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&CTacticsScreen::OnShowRating)},
    {kNcClick, kPassingId, kPassingId, PxlwOn(&CTacticsScreen::OnPassingStyle)},
    {kNcClick, 630, 634, PxlwOn(&CTacticsScreen::OnSelectTactic)},
    {kNcClick, 400, 411, PxlwOn(&CTacticsScreen::OnRowClicked)},
    {kNcClick, 4500, 4511, PxlwOn(&CTacticsScreen::OnBallClicked)},
    {kNcClick, 690, 701, PxlwOn(&CTacticsScreen::OnRoleClicked)},
    {kNcMouseIn, 400, 411, PxlwOn(&CTacticsScreen::OnRowMouseIn)},
    {kNcMouseOut, 400, 411, PxlwOn(&CTacticsScreen::OnRowMouseOut)},
    {kNcDragEnd, 460, 491, PxlwOn(&CTacticsScreen::OnMarkerDropped)},
    {kNcLDown, 460, 491, PxlwOn(&CTacticsScreen::OnMarkerPressed)},
    {0, 0, 0, nullptr},
};
// Messages without an entry above pass on to the map of CManagerScreen.
const PXLW_MSGMAP CTacticsScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CTacticsScreen::pxlwMsgEntry};

CManagerScreen* CreateTacticsScreen() { return NewOrThrow<CTacticsScreen>(); }

// Takes the smallest of the team's limit, the four places on the screen and the slots actually
// held. A limit of 6 with 3 tactics gives 3; a negative count is raised to 0 before the unsigned
// comparison, where it would otherwise become huge.
int CTacticsScreen::SlotCount() const
{
    if (!team)
        return 0;
    const uint32_t limit = std::min<uint32_t>(team->GetTacticSlotLimit(), kSlots);
    return static_cast<int>(std::min<uint32_t>(limit, static_cast<uint32_t>(std::max(team->tactics.count, 0))));
}

// Null when there is no team or currentTactic lies beyond the usable slots. A non-null result
// therefore also proves that currentTactic is a valid index into the arrays kept per slot.
CTactic* CTacticsScreen::CurrentSlot() const
{
    if (!team || team->currentTactic >= static_cast<uint32_t>(SlotCount()))
        return nullptr;
    return team->GetTactic(team->currentTactic);
}

// Creation order matters: pictures are loaded before the buttons that use them, the slots are
// saved before anything can alter them, and the rows come last. Returns false when the frame
// cannot be made or no team is given.
bool CTacticsScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    SetNextScreenParam(param);
    selectedRow = nullptr;
    if (screenTeam->humanClub)
        screenTeam->humanClub->lineUpVisited = 1;
    SetTitle("TACTICS");
    helpPage = "ayuda\\tacticas.htm";
    // With a match in progress the match plate takes the place of the manager plate; just one of
    // the two is created.
    if (!gCurrentMatch)
        CManagerPlate::Create(managerPlate, this, screenTeam->id);
    else
        CManagerPlate::CreateForMatch(matchPlate, this, screenTeam);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);

    LoadPicture(ballOff, "Graficos\\alineacion\\bol_off.bmp");
    LoadPicture(ballOn, "Graficos\\alineacion\\bol_on.bmp");
    LoadMask(ballMask, "Graficos\\alineacion\\bol_alpha.bmp");
    LoadPicture(buttonOff, "Graficos\\alineacion\\bot_off.bmp");
    LoadMask(buttonOffMask, "Graficos\\alineacion\\bot_off_alpha.bmp");
    LoadPicture(buttonOn, "Graficos\\alineacion\\bot_on.bmp");
    LoadMask(buttonOnMask, "Graficos\\alineacion\\bot_on_alpha.bmp");
    const auto textButton = [&](CHotspotWindow& button, const CRectangulo& rect, const char* text, uint32_t style,
                                uint32_t id) {
        button.Create(this, rect, text, style, id, kBlack, kWhite);
        button.SetImage(buttonOff, buttonOffMask, 0, 0, 0, 0);
        button.SetImage(buttonOn, buttonOnMask, 2, 0, 0, 0);
        // The PARAM. and RATING rectangles overlap from y 321 to 327. With the outer ten pixels
        // taken off, RATING's active area starts at 331, below the bottom of PARAM., so one click
        // cannot fall to both.
        if (buttonOn.Created())
            button.SetHotBox(CRectangulo(10, 10, buttonOn.Width() - 10, buttonOn.Height() - 10) & button.CliRect());
    };
    textButton(paramButton, CRectangulo(498, 293, 593, 327), "PARAM.", 0x30800, kParamId);
    textButton(ratingButton, CRectangulo(498, 321, 593, 355), "RATING", 0x20800, kRatingId);
    (optListDisplay ? paramButton : ratingButton).SetCheck(true);

    char name[64];
    // Numbers 3 and 4 are not loaded, so those entries, like entry 0, stay empty and must not be
    // given to a button.
    for (int n : {1, 2, 5, 6, 7, 8, 9, 10}) {
        std::snprintf(name, sizeof name, TACTICAS "boton%01u_on.bmp", static_cast<unsigned>(n));
        LoadPicture(boton[n], name);
        std::snprintf(name, sizeof name, TACTICAS "boton%01u_on_alpha.bmp", static_cast<unsigned>(n));
        LoadMask(botonMask[n], name);
    }
    const auto botonButton = [&](CHotspotWindow& b, const CRectangulo& r, const char* text, uint32_t style,
                                 uint32_t id, int n) {
        b.Create(this, r, text, style, id, kBlack, kWhite);
        b.SetFont("helncb12");
        b.SetImage(boton[n], botonMask[n], 3, 0, 0, 0);
        b.SetImage(boton[n], botonMask[n], 2, 0, 0, 0);
    };
    botonButton(undoButton, CRectangulo(295, 319, 416, 336), "UNDO", 0x800, kUndoId, 1);
    botonButton(cancelButton, CRectangulo(338, 339, 436, 356), "CANCEL", 0x800, kCancelId, 2);
    botonButton(predefButton, CRectangulo(397, 461, 537, 478), "PREDEF. TACTICS.", 0x800, kPredefId, 5);
    // If the picture did not load, the button falls back to 100 by 17 pixels instead of having no
    // area.
    const int passingW = boton[10].Created() ? boton[10].Width() : 100;
    const int passingH = boton[10].Created() ? boton[10].Height() : 17;
    // Only the value 1 means passing; any other value shows as LONG BALL.
    const bool passing = screenTeam->passingStyle == 1;
    botonButton(passingButton, CRectangulo(403, 439, 403 + passingW, 439 + passingH), passing ? "PASSING" : "LONG BALL",
                0x10800, kPassingId, 10);
    passingButton.SetCheck(passing);

    const int slots = SlotCount();
    for (int s = 0; s < slots; ++s) {
        const CTactic* slot = screenTeam->GetTactic(static_cast<uint32_t>(s));
        botonButton(slotButtons[s], kTacticsSlotPlaces[s].rect, slot->name, s == 0 ? 0x30800 : 0x20800,
                    kFirstSlotId + static_cast<uint32_t>(s), kTacticsSlotPlaces[s].boton);
        undoPending[s] = 0;
        // The name is saved beside the tactic because OnCancel hands both to ShowTactic, which
        // writes the name back into the slot.
        std::snprintf(savedNames[s], sizeof savedNames[s], "%s", slot->name);
        savedTactics[s].CopyFrom(*slot);
    }
    const uint32_t current = screenTeam->currentTactic;
    if (CTactic* slot = CurrentSlot()) {
        undoButton.Enable(undoPending[current] != 0, false);
        slotButtons[current].SetCheck(true);
        // A copy is needed because ShowTactic writes the name into this same slot; passing the
        // slot's own name would make source and target one buffer.
        const CTactic copy = *slot;
        // Neither pitch nor rows exist yet, so this call does no more than set the name. The rows
        // get their colours at the end of Setup.
        ShowTactic(copy.name, copy);
    } else {
        undoButton.Enable(false, false);
    }

    // Set before the strip is created, so that a tab applied from then on finds its screen.
    tabStrip.screen = this;
    tabStrip.Create(this, 188, 63);
    pitch.Create(this, CPunto(74, 356), screenTeam, nullptr, 10);
    LoadPicture(headerPlain, "Graficos\\botones\\Barras\\barra_3.bmp");
    LoadPicture(headerSetPieces, "Graficos\\botones\\Barras\\barra_4.bmp");
    LoadMask(headerMask, "Graficos\\botones\\Barras\\barra_3alpha.bmp");
    // The bar's picture decides the header's size, with 568 by 17 as the fallback.
    const int headerW = headerPlain.Created() ? headerPlain.Width() : 568;
    const int headerH = headerPlain.Created() ? headerPlain.Height() : 17;
    header.Create(this, CRectangulo(23, 74, 23 + headerW, 74 + headerH), "", 0x800, 0, CColor(kNoColour),
                  CColor(kNoColour));
    header.SetImage(headerPlain, headerMask, 0, 0, 0, 0);
    header.SetImage(headerSetPieces, headerMask, 2, 0, 0, 0);
    header.tab = 0;

    faces[CRowFaces::kUp].Load(TACTICAS "linea_up_off.bmp", TACTICAS "linea_up_on.bmp", TACTICAS "linea_up_alpha.bmp",
                               nullptr);
    faces[CRowFaces::kCenter].Load(TACTICAS "linea_center_off.bmp", TACTICAS "linea_center_on.bmp", nullptr, nullptr);
    faces[CRowFaces::kDown].Load(TACTICAS "linea_down_off.bmp", TACTICAS "linea_down_on.bmp",
                                 TACTICAS "linea_down_alpha.bmp", nullptr);
    legend.Create(this, 32, 290);

    // Row i shows the player in line-up slot i + 1. Where no player holds that slot, neither row
    // nor ball is created, which is why later loops test Created().
    for (int i = 0; i < kRows; ++i) {
        CPlayer* player = screenTeam->FindPlayerBySlot(static_cast<uint8_t>(i + 1));
        if (!player)
            continue;
        CTacticsRow& row = rows[i];
        // Rows are 17 high at a step of 18, leaving a one-pixel gap: row 0 starts at 93 and row 10
        // at 273, ending at 290 where the legend begins.
        const int y = 93 + 18 * i;
        row.Create(this, CRectangulo(23, y, 591, y + 17), "", 0x200000, kFirstRowId + static_cast<uint32_t>(i),
                   kFirstFitId + static_cast<uint32_t>(i));
        row.AddStyle(0x800);
        faces[CRowFaces::Of(static_cast<uint32_t>(i), kRows)].Apply(row, false);
        row.SetFont("helneb9");
        CPlayerNameLabel::SetPlayer(row, player);
        row.page = 0;
        CLabelButton& ball = balls[i];
        ball.Create(this, CRectangulo(10, 94 + 18 * i, 22, 107 + 18 * i), "", 0x800,
                    kFirstBallId + static_cast<uint32_t>(i), kBlack, kWhite);
        ball.SetImage(ballOff, ballMask, 0, 0, 0, 0);
        ball.SetImage(ballOn, ballMask, 2, 0, 0, 0);
        // Has to follow the row's creation, since ColourRow skips rows that do not exist.
        ColourRow(static_cast<uint32_t>(i));
    }
    return true;
}

// Copies only the name into the current slot. The markers follow the given tactic, while the row
// colours are read from the slot, so callers must bring the slot's positions up to date before the
// call.
void CTacticsScreen::ShowTactic(const char* name, const CTactic& tactic)
{
    CTactic* slot = CurrentSlot();
    if (!slot)
        return;
    slot->SetName(name);
    // At the opening the pitch comes later and places its markers itself.
    for (int i = 0; i < kRows; ++i) {
        if (pitch.Created())
            pitch.PlaceMarker(i, tactic.positions[i]);
        ColourRow(static_cast<uint32_t>(i));
    }
    if (pitch.Created())
        pitch.Invalidate(false);
}

// The colour belongs to the position in the formation, not to the player, so swapping two players
// leaves the row colours as they are. Bad indices, a missing slot and rows not created are
// ignored.
void CTacticsScreen::ColourRow(uint32_t i)
{
    const CTactic* slot = CurrentSlot();
    if (i >= static_cast<uint32_t>(kRows) || !slot || !rows[i].Created())
        return;
    const CTacticPosition& p = slot->positions[i];
    // The order of the tests decides the zone: index 0 is the goalkeeper wherever he stands, then
    // a defence anchor short of its limit makes a defender, and only the rest are split by the
    // attack anchor.
    const uint32_t colour = i == 0                                     ? kGoalkeeperColour
                            : p.defenceAnchor.x < kDefenceAnchorLimit ? kDefenceColour
                            : p.attackAnchor.x < kAttackAnchorLimit   ? kMidfieldColour
                                                                      : kAttackColour;
    // Splits the packed colour into bytes, red first: 0xDEFBD6 becomes DE, FB and D6.
    rows[i].SetColorBG(CColor(static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                              static_cast<uint8_t>(colour)));
    rows[i].Invalidate(false);
}

// Keeps one position per slot, so a new drop overwrites the previous one. It copies what the slot
// holds now and so must run before the change it is to take back. With remember false it just
// drops the pending undo and disables the button.
void CTacticsScreen::RememberPosition(bool remember, uint32_t index)
{
    const uint32_t current = team->currentTactic;
    if (current >= static_cast<uint32_t>(SlotCount()))
        return;
    undoPending[current] = remember ? 1 : 0;
    if (remember && index < static_cast<uint32_t>(kRows)) {
        undoIndex[current] = index;
        undoPosition[current].CopyFrom(CurrentSlot()->positions[index]);
    }
    undoButton.EnableIfNecessary(remember);
}

void CTacticsScreen::DropSelection()
{
    if (!selectedRow)
        return;
    CTacticsRow* row = selectedRow;
    selectedRow = nullptr;
    row->Invalidate(false);
}

void CTacticsScreen::PxlEvMouseRDown(CPunto point, uint16_t keys)
{
    // A right click gives up a half-finished swap, and the base class still receives the event.
    DropSelection();
    CManagerScreen::PxlEvMouseRDown(point, keys);
}

int CTacticsScreen::OnCancel(CPxlWindow&)
{
    DropSelection();
    const uint32_t current = team->currentTactic;
    CTactic* slot = CurrentSlot();
    if (!slot)
        return 1;
    // The slot is restored before ShowTactic because the row colours are taken from the slot.
    slot->CopyFrom(savedTactics[current]);
    ShowTactic(savedNames[current], savedTactics[current]);
    return 1;
}

int CTacticsScreen::OnUndo(CPxlWindow&)
{
    DropSelection();
    const uint32_t current = team->currentTactic;
    CTactic* slot = CurrentSlot();
    if (!slot || !undoPending[current])
        return 1;
    // Undo works once per drop: with the flag cleared, a second press returns early until another
    // marker is dropped in this slot.
    undoPending[current] = 0;
    undoButton.EnableIfNecessary(false);
    // Only the one remembered position goes back; the other positions of the slot keep their
    // changes.
    slot->positions[undoIndex[current]].CopyFrom(undoPosition[current]);
    const CTactic copy = *slot;
    ShowTactic(copy.name, copy);
    return 1;
}

int CTacticsScreen::OnPredefinedTactics(CPxlWindow&)
{
    DropSelection();
    // Starting from the cancel id makes a dialog that could not be created behave like a cancelled
    // one.
    uint32_t result = CPredefinedTacticsDialog::kCancelId;
    {
        // The inner block destroys the dialog before the preset is loaded and the screen is
        // updated.
        std::unique_ptr<CPredefinedTacticsDialog> dialog(NewOrThrow<CPredefinedTacticsDialog>());
        if (dialog->Create(this))
            result = dialog->RunModal(0);
    }
    CTactic* slot = CurrentSlot();
    // The cancel id 902 is sorted out here by the range test, along with a missing slot.
    if (result >= static_cast<uint32_t>(kTacticPresets) || !slot)
        return 1;
    // A missing or short preset file leaves the slot as it was.
    if (!LoadTacticPreset(static_cast<int>(result), *slot))
        return 1;
    const char* name = TacticPresetName(static_cast<int>(result));
    slot->SetName(name);
    // The button holds its own caption, so renaming the slot alone would leave the old name on it.
    slotButtons[team->currentTactic].SetText(name, true);
    const CTactic copy = *slot;
    ShowTactic(copy.name, copy);
    return 1;
}

int CTacticsScreen::OnShowParameters(CPxlWindow&)
{
    // Setup reads this same value to decide whether PARAM. or RATING starts checked.
    optListDisplay = 1;
    for (CTacticsRow& row : rows)
        if (row.Created())
            row.Invalidate(false);
    return 1;
}

int CTacticsScreen::OnShowRating(CPxlWindow&)
{
    optListDisplay = 0;
    for (CTacticsRow& row : rows)
        if (row.Created())
            row.Invalidate(false);
    return 1;
}

int CTacticsScreen::OnPassingStyle(CPxlWindow&)
{
    // The button's checked state is the source here; caption and team value are both derived from
    // it.
    const bool passing = passingButton.Checked();
    passingButton.SetText(passing ? "PASSING" : "LONG BALL", true);
    team->passingStyle = passing ? 1 : 0;
    return 1;
}

int CTacticsScreen::OnSelectTactic(CPxlWindow& control)
{
    // An id below the first slot wraps to a large number and fails the test. The map also accepts
    // 634, which gives 4 and is refused because there are at most four slots.
    const uint32_t slot = control.CtlId() - kFirstSlotId;
    if (slot >= static_cast<uint32_t>(SlotCount()))
        return 1;
    // Must precede ShowTactic, which writes the name into whichever slot is current; in the other
    // order the old slot would be renamed.
    team->currentTactic = slot;
    const CTactic copy = *team->GetTactic(slot);
    ShowTactic(copy.name, copy);
    // Each slot has its own undo record, so the button has to follow the newly chosen slot.
    undoButton.EnableIfNecessary(undoPending[slot] != 0);
    return 1;
}

CTacticsRow* CTacticsScreen::RowOf(CPlayer* player)
{
    for (CTacticsRow& row : rows)
        if (row.Created() && row.player == player)
            return &row;
    return nullptr;
}

// Works in two clicks: the first selects a row, a second on the same row releases it, and a second
// on another row swaps the two players at once. After a swap no row is selected, but the first
// player stays marked on the pitch.
int CTacticsScreen::OnRowClicked(CPxlWindow& control)
{
    auto& clicked = static_cast<CTacticsRow&>(control);
    if (selectedRow == &clicked) {
        selectedRow = nullptr;
        pitch.SelectPlayer(nullptr, 0, 1);
        clicked.SetCheck(false);
        clicked.Invalidate(false);
        return 1;
    }
    if (!selectedRow) {
        selectedRow = &clicked;
        clicked.SetCheck(true);
        pitch.SelectPlayer(clicked.player, 1, 1);
        clicked.Invalidate(false);
        return 1;
    }
    CTacticsRow& first = *selectedRow;
    CPlayer* a = first.player;
    CPlayer* b = clicked.player;
    if (!a || !b)
        return 1;
    // Read before the swap, while the slot still names the old place: slot 4 gives index 3. If he
    // is swapped with the player in row 8, he gets slot 9, and the other player gets slot 4 and
    // the markers at index 3.
    const uint32_t firstIndex = static_cast<uint32_t>(a->lineupSlot) - 1;
    const uint32_t clickedIndex = clicked.CtlId() - kFirstRowId;
    std::swap(a->lineupSlot, b->lineupSlot);
    // The second slot is exchanged only when nextScreenParam is zero; otherwise the swap is
    // limited to lineupSlot.
    if (nextScreenParam == 0)
        std::swap(a->secondSlot, b->secondSlot);
    CPlayerNameLabel::SetPlayer(first, b);
    CPlayerNameLabel::SetPlayer(clicked, a);
    char number[8];
    const auto label = [&](uint32_t index, CPlayer* player) {
        if (index >= static_cast<uint32_t>(kRows))
            return;
        std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(player->shirtNumber));
        // Both markers of a position carry the player as their value as well as his shirt number,
        // so they must change together. The value is set even on a marker not yet created, the
        // text only on a created one.
        for (CPxlButtonControl* marker : {&pitch.defenceMarkers[index], &pitch.attackMarkers[index]}) {
            marker->SetValue(reinterpret_cast<uintptr_t>(player));
            if (marker->Created())
                marker->SetText(number, true);
        }
    };
    label(firstIndex, b);
    label(clickedIndex, a);
    first.SetCheck(false);
    clicked.SetCheck(false);
    first.Invalidate(false);
    selectedRow = nullptr;
    pitch.SelectPlayer(a, 1, 1);
    clicked.Invalidate(false);
    return 1;
}

int CTacticsScreen::OnBallClicked(CPxlWindow& control)
{
    const uint32_t i = control.CtlId() - kFirstBallId;
    CPlayer* player = i < static_cast<uint32_t>(kRows) && rows[i].Created() ? rows[i].player : nullptr;
    ShowPlayerCard(*this, player);
    return 1;
}

int CTacticsScreen::OnRoleClicked(CPxlWindow& control)
{
    // The clicked control is a child of the row, so the row is found through its parent; a parent
    // of another type is ignored.
    auto* row = dynamic_cast<CTacticsRow*>(control.Parent());
    if (!row || !row->player)
        return 1;
    {
        CRolesDialog dialog;
        // The result of RunModal is not needed, since the dialog stores the chosen role in the
        // player itself. The row is repainted afterwards in either case.
        if (dialog.Create(this, CPunto(220, 87), row->player)) {
            dialog.RunModal(0);
            dialog.Close();
        }
    }
    row->Invalidate(false);
    return 1;
}

int CTacticsScreen::OnRowMouseIn(CPxlWindow& control)
{
    // Hovering marks a player on the pitch only while no row is selected, so that the selected
    // player's mark is not replaced.
    if (!selectedRow)
        pitch.SelectPlayer(static_cast<CTacticsRow&>(control).player, 0, 0);
    return 1;
}

int CTacticsScreen::OnRowMouseOut(CPxlWindow&)
{
    if (!selectedRow)
        pitch.SelectPlayer(nullptr, 0, 0);
    return 1;
}

int CTacticsScreen::OnMarkerDropped(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    // Attack ids lie above the defence ids, and both ranges reduce to the same zero-based
    // position, so either marker of a player leads to his row.
    const uint32_t index = id >= CTacticPitch::kFirstAttackId ? id - CTacticPitch::kFirstAttackId
                                                              : id - CTacticPitch::kFirstDefenceId;
    // Saves the position as it was before the drop; after DropMarker the old place could no longer
    // be read from the slot.
    RememberPosition(true, index);
    pitch.DropMarker(id, CPunto(control.rect.left, control.rect.top));
    // The drop may have carried an anchor across a zone limit, so the row's colour is worked out
    // again.
    ColourRow(index);
    return 1;
}

int CTacticsScreen::OnMarkerPressed(CPxlWindow&) { return 1; }

void CTacticsScreen::OnTabChanged(uint32_t tab)
{
    // The header and each existing row keep their own copy of the tab number; both must be set, or
    // captions and columns would disagree.
    header.tab = tab;
    header.Invalidate(false);
    for (CTacticsRow& row : rows) {
        if (!row.Created())
            continue;
        row.page = static_cast<uint8_t>(tab);
        row.Invalidate(false);
    }
}

#undef TACTICAS
