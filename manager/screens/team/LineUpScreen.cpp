/*
 * Builds the line-up screen and carries out every swap of two players' places on it. Setup sizes
 * the bench and reserves, creates the rows and remembers the opening line-up; from then on each
 * row carries its player as a pointer in its value. OnRowClicked takes two clicks as one swap,
 * asks CanSwap, exchanges the slots directly on the players and then updates the rows and lists.
 * In a live match the count of substitutions left is kept on the screen and reaches the match
 * record only through CommitToMatch, which must run before the screen is left. OnUndo goes back to
 * the state that Setup recorded.
 */
#include "manager/screens/team/LineUpScreen.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kStarterRowStyle = 0x200000;
constexpr uint32_t kSideRowStyle = 0x200800;
constexpr uint32_t kClickSound = 73;
// Slots count from 1, so the eleven hold 1 to 11 and the bench begins at 12; the reserves follow
// directly after the last bench slot.
constexpr uint8_t kFirstBenchSlot = 12;
// Where the position markers of a hovered starter stand.
constexpr int kMarkerLeft = 453, kMarkerTop = 214, kMarkerAreaW = 152, kMarkerAreaH = 94;

// A macro rather than a constant, because it is joined to the neighbouring string literals at
// compile time. It is undefined again at the end.
#define ALINEACION "Graficos\\alineacion\\"

// The hex escape ends at the "t" only because that is no hex digit. A letter from a to f straight
// after it would be read as part of the escape.
const char* const kSentOff = "You can\xB4t change a player that has been sent off.";
const char* const kNoGoalkeeper = "You can\xB4t play without a goalkeeper.";
const char* const kOnlyInTessaline = "This option is only available in Tessaline.";
const char* const kInjuredWarning = "Injured players selected will not participate in this match.";
const char* const kBannedWarning = "Players banned will not be available for the next match.";
const char* const kCallUpWarning = "Players that are with their national team will not be available for the next match.";

// The rectangle is the upright strip beside the rows, in screen coordinates: LINE-UP, for example,
// is 16 wide and 192 high.
struct SectionLabel {
    const char* text;
    CRectangulo at;
};
constexpr SectionLabel kSectionLabels[] = {
    {"LINE-UP", CRectangulo(15, 48, 31, 240)},
    {"SUBSTITUTES", CRectangulo(15, 268, 31, 363)},
    {"RESERVES", CRectangulo(15, 366, 31, 510)},
};

// Running out of memory is turned into the toolkit's own exception, so callers get a valid array
// and need no null test. The caller owns it; the destructor releases it with delete[].
CPlayerRowButton* NewRows(uint32_t n)
{
    auto* rows = new (std::nothrow) CPlayerRowButton[n];
    if (!rows)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return rows;
}

void Message(const char* text) { ShowMessage(kGameTitle, text, 1, 0, 0); }

// Compares pointers, so it finds the very same player object. A player entered twice does no harm
// here, as the first match ends the search.
bool Contains(const CLista<CPlayer*>& list, const CPlayer* player)
{
    for (int i = 0; i < list.count; ++i)
        if (list.items[i] == player)
            return true;
    return false;
}

// The ranges are half open: 400 to 429 counts as starters and 430 to 459 as bench. OnRowClicked
// takes any other row id for a reserve, so a new group of rows would need its own test.
bool IsStarterRow(uint32_t id) { return id >= CLineUpScreen::kFirstStarterRowId && id < CLineUpScreen::kFirstBenchRowId; }
bool IsBenchRow(uint32_t id) { return id >= CLineUpScreen::kFirstBenchRowId && id < CLineUpScreen::kFirstReserveRowId; }

void SetBallFaces(CPxlWindow& ball, CPxlSurface& off, CPxlSurface& on, CPxlSurface& mask)
{
    ball.SetImage(off, mask, 0, 0, 0, 0);
    ball.SetImage(on, mask, 1, 0, 0, 0);
    ball.SetImage(on, mask, 3, 0, 0, 0);
}

} // namespace

// ---- the team rating --------------------------------------------------------------------

int CTeamRatingPanel::Create(CPxlWindow* parent, const CRectangulo& rect, CTeam* shown)
{
    // When the window cannot be made, team keeps its old value, and PaintWindow draws no rating
    // while that is null.
    const int made = CPxlWindow::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    team = shown;
    SetFont("helneb10");
    SetValue(0);
    if (CPxlSurface* badge = shown ? shown->GetNanoBadge() : nullptr; badge && badge->Created())
        SetImage(*badge, 0, 0, 0, 0);
    return made;
}

// Integer division, so the fraction is dropped: a strength of 800 gives 72. The divisor stays 11
// however many starters there are.
uint32_t CTeamRatingPanel::Rating(const CTeam& team) { return team.StartersStrength() / 11; }

void CTeamRatingPanel::PaintWindow(CPxlDrawContext& ctx)
{
    if (CPxlSurface* badge = Image(0); badge && badge->Created()) {
        // Centres the badge vertically: in the 32 pixel high panel that Setup creates, a badge 20
        // high starts at y = 6.
        const int y = (Height() - badge->Height()) / 2;
        ctx.DrawBitmapEx(0x20, 0x55, 0xFF, CPunto(8, y), *badge, 256);
    }
    if (!team)
        return;
    // The style is kept here and put back at the end, because the alignment added below would
    // otherwise stay on the context for whatever is drawn next.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont(Font());
    ctx.SetColorFG(ColorFG());
    ctx.AddStyle(kAlignTop);
    ctx.Text("TEAM RATING", CRectangulo(38, 2, 153, 17), 256, 0);
    const uint32_t rating = Rating(*team);
    CPxlSurface& star = gSmallBlackStars.full;
    const CPunto step(star.Width(), 0);
    DrawValueBar(ctx, CRectangulo(34, 17, 34 + star.Width(), 17 + star.Height()), &step, gSmallBlackStars.full,
                 gSmallBlackStars.fullMask, gSmallBlackStars.half, gSmallBlackStars.halfMask, nullptr, rating);
    char text[16];
    std::snprintf(text, sizeof text, "%u%%", rating);
    ctx.SetFont("helneb14");
    ctx.Text(text, CRectangulo(100, 14, 160, 30), 256, 0);
    ctx.SetStyle(style);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CLineUpScreen::pxlwMsgEntry[] = {
    {kNcClick, 900, 900, PxlwOn(&CLineUpScreen::OnLeave)},
    {kNcClick, 920, 1000, PxlwOn(&CLineUpScreen::OnLeave)},
    // MANAGER MENU leaves for the match as any other link does.
    {kNcClick, 911, 911, PxlwOn(&CLineUpScreen::OnLeave)},
    {kNcClick, kParamId, kParamId, PxlwOn(&CLineUpScreen::OnShowParameters)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&CLineUpScreen::OnShowRating)},
    {kNcClick, 400, 411, PxlwOn(&CLineUpScreen::OnRowClicked)},
    {kNcClick, 430, 441, PxlwOn(&CLineUpScreen::OnRowClicked)},
    {kNcClick, 460, 471, PxlwOn(&CLineUpScreen::OnRowClicked)},
    {kNcClick, kUndoId, kUndoId, PxlwOn(&CLineUpScreen::OnUndo)},
    {kNcClick, 500, 511, PxlwOn(&CLineUpScreen::OnStarterCardClicked)},
    {kNcScrollBack, kScrollBarId, kScrollBarId, PxlwOn(&CLineUpScreen::OnScroll)},
    {kNcScrollForward, kScrollBarId, kScrollBarId, PxlwOn(&CLineUpScreen::OnScroll)},
    {kNcPageBack, kScrollBarId, kScrollBarId, PxlwOn(&CLineUpScreen::OnScroll)},
    {kNcPageForward, kScrollBarId, kScrollBarId, PxlwOn(&CLineUpScreen::OnScroll)},
    {kNcScrollDrag, kScrollBarId, kScrollBarId, PxlwOn(&CLineUpScreen::OnScroll)},
    {kNcMouseIn, 400, 471, PxlwOn(&CLineUpScreen::OnRowMouseIn)},
    {kNcMouseOut, 400, 471, PxlwOn(&CLineUpScreen::OnRowMouseOut)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLineUpScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CLineUpScreen::pxlwMsgEntry};

CManagerScreen* CreateLineUpScreen() { return NewOrThrow<CLineUpScreen>(); }

CLineUpScreen::~CLineUpScreen()
{
    // Either array is still null when its section had no rows, which delete[] accepts.
    delete[] benchRows;
    delete[] reserveRows;
    notEligible.RemoveAll();
}

// The value is written by SetValue with the player's address, and a starter row whose slot is
// empty holds 0, so the result can be null. Rows stay where they are; a swap exchanges only these
// values.
CPlayer* CLineUpScreen::RowPlayer(const CPxlWindow& row) const { return reinterpret_cast<CPlayer*>(row.Value()); }

bool CLineUpScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    // During the manager's turn the parameter is ignored and the screen works without any
    // substitution count, undo button or locked rows.
    liveMatch = gInManagerTurn ? 0 : param;
    const uint32_t squad = static_cast<uint32_t>(screenTeam->squad.count);
    const uint32_t beyondEleven = squad > kStarters ? squad - kStarters : 0;
    benchSize = 0;
    if (gCurrentMatch) {
        // The record's number is raised to 0 before the cast, since a negative one would become a
        // huge unsigned value. The bench is also no larger than the squad beyond the eleven, which
        // keeps the subtraction for reserveRowCount from wrapping.
        benchSize = std::min(static_cast<uint32_t>(std::max(gCurrentMatch->substitutes, 0)), beyondEleven);
        // The cap also protects openingLineUp, which has room for kMaxBench players after the
        // eleven.
        benchSize = std::min<uint32_t>(benchSize, kMaxBench);
        if (liveMatch) {
            const int32_t left = gCurrentMatch->SubstitutionsLeft(screenTeam->id == gCurrentMatch->homeTeam);
            // The opening count is kept separately because OnUndo hands it back whole, however
            // many swaps were made.
            substitutionsLeft = substitutionsAtOpen = static_cast<uint32_t>(std::max(left, 0));
        }
    }
    // Bench and reserves share eleven visible rows. With a squad of 25 and 5 substitutes, 14
    // players are beyond the eleven, the bench takes slots 12 to 16, and the reserves get min(6,
    // 9) = 6 rows for slots 17 to 22. A bench of eleven leaves no reserve rows at all.
    reserveRowCount = std::min(kStarters - benchSize, beyondEleven - benchSize);
    helpPage = optVirtualMode ? "ayuda\\alineacion.competicion.virtual.htm" : "ayuda\\alineacion.htm";
    selectedRow = nullptr;
    SetTitle("LINE-UP");

    LoadPicture(buttonOff, ALINEACION "bot_off.bmp");
    LoadMask(buttonOffMask, ALINEACION "bot_off_alpha.bmp");
    LoadPicture(buttonOn, ALINEACION "bot_on.bmp");
    LoadMask(buttonOnMask, ALINEACION "bot_on_alpha.bmp");
    const auto textButton = [&](CLabelButton& b, const CRectangulo& r, const char* text, uint32_t style, uint32_t id) {
        b.Create(this, r, text, style, id, CColor(255, 255, 255), CColor(0, 0, 0));
        b.SetImage(buttonOff, buttonOffMask, 0, 0, 0, 0);
        b.SetImage(buttonOn, buttonOnMask, 2, 0, 0, 0);
    };
    textButton(paramButton, CRectangulo(426, 71, 521, 105), "PARAM.", 0x30000, kParamId);
    textButton(ratingButton, CRectangulo(513, 71, 608, 105), "RATING", 0x20000, kRatingId);
    if (liveMatch) {
        textButton(undoButton, CRectangulo(460, 520, 555, 554), "UNDO", 0x200800, kUndoId);
        // There is nothing to undo yet; the first completed swap enables the button.
        undoButton.Enable(false, false);
    }
    (optListDisplay == 1 ? paramButton : ratingButton).SetCheck(true);

    CManagerPlate::CreateForMatch(matchPlate, this, screenTeam);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    ratingPanel.Create(this, CRectangulo(452, 144, 606, 176), screenTeam);

    AddTabStrip(216, 69);
    // Bench, reserves, line-up: the order of these three calls must agree with kBenchList,
    // kReserveList and kLineUpList, which are used as indices everywhere else.
    AddPlayerList(47, 304, 0, 3, 1);
    AddPlayerList(47, 330 + 18 * static_cast<int>(benchSize), 0, 3, 1);
    AddPlayerList(47, 80, 15, 3, 1);
    for (int32_t list : {kBenchList, kReserveList, kLineUpList})
        AttachTabStrip(list, 0);

    nameLabel.Create(this, CRectangulo(466, 198, 594, 213), "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    nameLabel.SetFont("helncb12");
    const char* const shapes[3] = {"up", "center", "down"};
    for (int s = 0; s < 3; ++s) {
        char off[96], on[96], mask[96], grey[96];
        std::snprintf(off, sizeof off, ALINEACION "linea_%s_a_off.bmp", shapes[s]);
        std::snprintf(on, sizeof on, ALINEACION "linea_%s_a_on.bmp", shapes[s]);
        std::snprintf(mask, sizeof mask, ALINEACION "linea_%s_a_alpha.bmp", shapes[s]);
        std::snprintf(grey, sizeof grey, "graficos\\tiradores\\linea_%s_gris.bmp", shapes[s]);
        // The faces and ball pictures have to be loaded before the rows are built, since the loops
        // below apply them to each row at once.
        faces[s].Load(off, on, mask, grey);
    }
    LoadPicture(lineBallOff, ALINEACION "bol_off.bmp");
    LoadPicture(lineBallOn, ALINEACION "bol_on.bmp");
    LoadMask(lineBallMask, ALINEACION "bol_alpha.bmp");

    char status[256];
    for (int i = 0; i < kStarters; ++i) {
        // Row 0 shows slot 1, the goalkeeper's place that OnLeave checks. The row is created even
        // for an empty slot, with a null player, and only a real player is added to the list.
        CPlayer* player = screenTeam->FindPlayerBySlot(static_cast<uint8_t>(i + 1));
        CPlayerRowButton& row = starterRows[i];
        const int y = 100 + 18 * i;
        row.Create(this, CRectangulo(48, y, 48 + 378, y + 17), "", kStarterRowStyle, kFirstStarterRowId + i,
                   CColor(128, 128, 128), CColor(kNoColour));
        row.SetFont("helneb9");
        row.SetValue(reinterpret_cast<uintptr_t>(player));
        if (player && player->GetStatus() != 0)
            row.SetText(player->FormatStatus(status, sizeof status), false);
        AddRowButton(&row, kLineUpList);
        if (player)
            AddPlayer(player, kLineUpList);
        row.AddStyle(0x800);
        faces[CRowFaces::Of(static_cast<uint32_t>(i), kStarters)].Apply(row, false);
        openingLineUp[i] = player;
        CIconButton& ball = starterBalls[i];
        // If the ball picture did not load, a size of 12 by 13 keeps the button usable.
        const int w = lineBallOff.Created() ? lineBallOff.Width() : 12;
        const int h = lineBallOff.Created() ? lineBallOff.Height() : 13;
        ball.Create(this, CRectangulo(33, 102 + 18 * i, 33 + w, 102 + 18 * i + h), "", 0x800, kFirstStarterBallId + i,
                    CColor(kNoColour), CColor(kNoColour));
        SetBallFaces(ball, lineBallOff, lineBallOn, lineBallMask);
    }

    if (benchSize > 0) {
        benchRows = NewRows(benchSize);
        BuildSideRows(benchRows, benchSize, kFirstBenchRowId, 324, kFirstBenchSlot, kFirstRowId, kBenchList, true);
    }
    const bool reserves = reserveRowCount > 0 && squad > kStarters + benchSize;
    if (reserves) {
        reserveRows = NewRows(reserveRowCount);
        BuildSideRows(reserveRows, reserveRowCount, kFirstReserveRowId, 350 + 18 * static_cast<int>(benchSize),
                      static_cast<uint8_t>(kFirstBenchSlot + benchSize), kFirstRowId + benchSize, kReserveList, false);
        // Players beyond the visible rows get no row of their own but still join the list, so that
        // scrolling can reach them. In the example of 25 players these are slots 23 to 25.
        for (uint32_t slot = kFirstBenchSlot + benchSize + reserveRowCount; slot <= squad; ++slot)
            if (CPlayer* player = screenTeam->FindPlayerBySlot(static_cast<uint8_t>(slot)))
                AddPlayer(player, kReserveList);
    }

    LoadPicture(arrowPicture, "Graficos\\botones\\Flechas2\\flecha_peq.bmp");
    LoadMask(arrowMask, "Graficos\\botones\\Flechas2\\flecha_peq_alpha.bmp");
    LoadPicture(markerBall, "Graficos\\botones\\Flechas2\\bola_peq_1.bmp");
    LoadMask(markerBallMask, "Graficos\\botones\\Flechas2\\bola_peq_alpha.bmp");
    legend.Create(this, 49, 550);

    if (reserves && squad > kStarters + benchSize + reserveRowCount) {
        const int top = 350 + 18 * static_cast<int>(benchSize);
        scrollBar.Create(this, CRectangulo(432, top, 446, top + 18 * static_cast<int>(reserveRowCount)),
                         kScrollBarId);
        // The range is the full number of reserves, so this must come after the last AddPlayer for
        // that list; the page is one screenful of rows.
        scrollBar.SetRangeStep(GetRowCount(kReserveList), reserveRowCount, 1, reserveRowCount);
        scrollBar.SetPos(0);
    }

    RefreshList(kBenchList);
    if (reserveRowCount && !liveMatch)
        RefreshList(kReserveList);
    DrawSectionLabels();
    return true;
}

void CLineUpScreen::BuildSideRows(CPlayerRowButton* rows, uint32_t count, uint32_t firstId, int top,
                                  uint8_t firstSlot, uint32_t firstBall, int32_t list, bool bench)
{
    for (uint32_t i = 0; i < count; ++i) {
        CPlayer* player = team->FindPlayerBySlot(static_cast<uint8_t>(firstSlot + i));
        // Recorded before the null test, so an empty bench slot is stored as null and OnUndo can
        // skip it.
        if (bench)
            openingLineUp[kStarters + i] = player;
        // No window is created for an empty slot, which is why the other methods test Created()
        // before they touch a side row.
        if (!player)
            continue;
        CPlayerRowButton& row = rows[i];
        const int y = top + 18 * static_cast<int>(i);
        const CColor fg = bench ? CColor(120, 120, 160) : CColor(100, 120, 140);
        const CColor bg = bench ? CColor(212, 223, 255) : CColor(kNoColour);
        if (!row.Create(this, CRectangulo(48, y, 48 + 378, y + 17), "", kSideRowStyle, firstId + i, fg, bg))
            continue;
        row.SetFont("helneb9");
        row.SetValue(reinterpret_cast<uintptr_t>(player));
        AddRowButton(&row, list);
        // Bench and reserves share one array of balls: the bench uses the indices from 0 and the
        // reserves go on from benchSize. The bound skips a ball that would not fit, while its row
        // still works.
        const uint32_t ballIndex = firstBall - kFirstRowId + i;
        if (ballIndex < std::size(sideBalls)) {
            CIconButton& ball = sideBalls[ballIndex];
            ball.Create(this, CRectangulo(35, y + 2, 47, y + 15), "", 0x800, firstBall + i, CColor(kNoColour),
                        CColor(kNoColour));
            SetBallFaces(ball, lineBallOff, lineBallOn, lineBallMask);
            AddRowWidget(&ball, list);
        }
        faces[CRowFaces::Of(i, count)].Apply(row, true);
        // On the bench of a live match, a player with any status, or with a nonzero first counter
        // in the match statistics, may not come on. Refresh reads this list to close his row.
        if (bench && liveMatch) {
            if (player->GetStatus() != 0)
                notEligible.Add(player);
            if (gCurrentMatch)
                if (const CPlayerMatchStats* entry = gCurrentMatch->FindPlayerStats(static_cast<uint16_t>(player->id));
                    entry && entry->counters[0] != 0)
                    notEligible.Add(player);
        }
        AddPlayer(player, list);
    }
}

// The labels go into the background picture itself, so this runs at the end of Setup, once the
// bench and reserve sizes are known.
void CLineUpScreen::DrawSectionLabels()
{
    if (!background.Created())
        return;
    const bool reserves = reserveRowCount != 0 && team &&
                          static_cast<uint32_t>(team->squad.count) > kStarters + benchSize;
    for (const SectionLabel& label : kSectionLabels) {
        // Compares the pointer with the table's own third entry, not the text, so RESERVES must
        // stay at index 2.
        if (label.text == kSectionLabels[2].text && !reserves)
            continue;
        // Turned on its side along the rows it names.
        OverlayTitle(background, "helneb10", label.text, label.at.TopLeft(), label.at.right - label.at.left,
                     label.at.bottom - label.at.top, kAlignTop, 1);
    }
}

void CLineUpScreen::CloseBench()
{
    for (uint32_t i = 0; i < benchSize; ++i)
        if (benchRows[i].Created())
            benchRows[i].EnableIfNecessary(false);
}

void CLineUpScreen::Refresh()
{
    // The selection is worked out anew from the check marks, and the first checked row wins, in
    // the order starters, bench, reserves. Reserves are left out in a live match because their
    // rows are closed below.
    selectedRow = nullptr;
    for (CPlayerRowButton& row : starterRows)
        if (!selectedRow && row.Created() && row.Checked())
            selectedRow = &row;
    for (uint32_t i = 0; !selectedRow && i < benchSize; ++i)
        if (benchRows[i].Created() && benchRows[i].Checked())
            selectedRow = &benchRows[i];
    for (uint32_t j = 0; !selectedRow && !liveMatch && reserveRows && j < reserveRowCount; ++j)
        if (reserveRows[j].Created() && reserveRows[j].Checked())
            selectedRow = &reserveRows[j];
    if (!liveMatch)
        return;
    for (uint32_t j = 0; reserveRows && j < reserveRowCount; ++j)
        if (reserveRows[j].Created())
            reserveRows[j].EnableIfNecessary(false);
    // A bench row closes when no substitutions are left or its player is in notEligible. This only
    // disables rows; enabling them again is left to the list, so OnUndo must redraw the list to
    // reopen them.
    for (uint32_t i = 0; i < benchSize; ++i) {
        CPlayerRowButton& row = benchRows[i];
        if (row.Created() && (substitutionsLeft == 0 || Contains(notEligible, RowPlayer(row))))
            row.EnableIfNecessary(false);
    }
}

// Swaps within the eleven, or between two players outside it, pass without further tests. Only a
// change between the two groups is checked, and a refusal shows its message from here, so the
// caller must not add another.
bool CLineUpScreen::CanSwap(CPlayer* first, CPlayer* second)
{
    if (!first || !second)
        return false;
    const bool firstStarts = first->lineupSlot >= 1 && first->lineupSlot <= kStarters;
    const bool secondStarts = second->lineupSlot >= 1 && second->lineupSlot <= kStarters;
    if (firstStarts == secondStarts)
        return true;
    const CPlayer* starter = firstStarts ? first : second;
    const CPlayer* other = firstStarts ? second : first;
    const uint8_t status = starter->GetStatus();
    // In a live match a starter may go off when he has no status, is injured or has a yellow card;
    // any other status keeps him from being exchanged.
    if (liveMatch && status != StatusNone && status != StatusInjured && status != StatusYellowCard) {
        Message(kSentOff);
        return false;
    }
    if (gCurrentCompetition && other->IsForeigner()) {
        // Counts the foreigners as if the starter had already left. With a limit of 3 and 3 on the
        // pitch, a foreigner for a local player is refused (3 >= 3), but a foreigner for a
        // foreigner passes (2 < 3).
        int32_t foreigners = static_cast<int32_t>(team->CountForeignStarters());
        if (starter->IsForeigner())
            --foreigners;
        if (foreigners >= gCurrentCompetition->GetNonEuPlayingLimit()) {
            Message(gCurrentCompetition->GetNonEuPlayingMessage());
            return false;
        }
    }
    return true;
}

int CLineUpScreen::OnRowClicked(CPxlWindow& control)
{
    auto& clicked = static_cast<CPlayerRowButton&>(control);
    clicked.SetCheck(!clicked.Checked());
    // The first click only marks a row and waits; the second one decides.
    if (!selectedRow) {
        selectedRow = &clicked;
        clicked.Invalidate(false);
        return 1;
    }
    CPlayerRowButton& first = *selectedRow;
    selectedRow = nullptr;
    CPlayer* a = RowPlayer(first);
    CPlayer* b = RowPlayer(clicked);
    // A second click on the same row cancels the selection, and a refused swap ends the same way:
    // both marks are cleared and no slot changes.
    if (&first == &clicked || !CanSwap(a, b)) {
        first.SetCheck(false);
        clicked.SetCheck(false);
        first.Invalidate(false);
        clicked.Invalidate(false);
        return 1;
    }
    first.SetCheck(false);
    clicked.SetCheck(false);
    // Must run before the slots are exchanged, because lineupSlot still tells who was in the
    // eleven. When a starter goes off for a bench player, this is what closes his new row there.
    notEligible.Add(a->lineupSlot >= 1 && a->lineupSlot <= kStarters ? a : b);
    std::swap(a->lineupSlot, b->lineupSlot);
    // Left alone in a live match. OnUndo, whose button exists only then, puts back lineupSlot
    // alone, so a change here would survive the undo.
    if (!liveMatch)
        std::swap(a->secondSlot, b->secondSlot);
    // The starter rows get their new player only through these values, as the line-up list is not
    // refreshed afterwards.
    first.SetValue(reinterpret_cast<uintptr_t>(b));
    clicked.SetValue(reinterpret_cast<uintptr_t>(a));
    first.Invalidate(false);
    clicked.Invalidate(false);
    ratingPanel.Invalidate(false);

    // The lists follow the players that changed sections.
    const uint32_t firstId = first.CtlId(), clickedId = clicked.CtlId();
    const bool firstStarter = IsStarterRow(firstId), clickedStarter = IsStarterRow(clickedId);
    const auto listOf = [](uint32_t id) { return IsBenchRow(id) ? kBenchList : kReserveList; };
    // Exactly one of the rows is in the eleven, so one side list changes. For rows 402 and 431
    // that is the bench list: the player of 431 is taken out and the former starter put in. A swap
    // inside one section skips both branches, since the list still holds the same players.
    if (firstStarter != clickedStarter) {
        // The side player came into the eleven, the starter went to his list.
        const int32_t list = listOf(firstStarter ? clickedId : firstId);
        CPlayer* cameOn = firstStarter ? b : a;
        CPlayer* wentOff = firstStarter ? a : b;
        RemovePlayer(list, cameOn);
        AddPlayer(wentOff, list);
        RefreshList(list);
    } else if (!firstStarter && IsBenchRow(firstId) != IsBenchRow(clickedId)) {
        RemovePlayer(listOf(firstId), a);
        RemovePlayer(listOf(clickedId), b);
        AddPlayer(a, listOf(clickedId));
        AddPlayer(b, listOf(firstId));
        RefreshList(kBenchList);
        RefreshList(kReserveList);
    }
    // Only a change between the eleven and the side rows costs a substitution; two starters
    // trading places is free. The list was refreshed above with the old count, so when the last
    // one is used the bench has to be closed here.
    if (liveMatch && firstStarter != clickedStarter && substitutionsLeft > 0) {
        if (--substitutionsLeft == 0)
            CloseBench();
    }
    if (undoButton.Created() && !undoButton.Enabled())
        undoButton.Enable(true, true);
    return 1;
}

int CLineUpScreen::OnUndo(CPxlWindow&)
{
    // Set before the bench list is refreshed below, since Refresh closes every bench row while
    // this is 0.
    substitutionsLeft = substitutionsAtOpen;
    for (uint32_t k = 0; k < kStarters + benchSize; ++k) {
        CPlayer* player = openingLineUp[k];
        if (!player)
            continue;
        // Index k stands for slot k + 1: entry 0 returns to slot 1, and entry 11, the first of the
        // bench, to slot 12.
        player->lineupSlot = static_cast<uint8_t>(k + 1);
        if (k < kStarters) {
            starterRows[k].SetValue(reinterpret_cast<uintptr_t>(player));
            starterRows[k].Invalidate(false);
            if (!starterRows[k].Enabled())
                starterRows[k].Enable(true, true);
        }
    }
    // The bench list is rebuilt from the opening order rather than reversed swap by swap. The
    // reserve list needs no such step, as its rows are closed in a live match.
    ClearList(kBenchList);
    for (uint32_t k = kStarters; k < kStarters + benchSize; ++k)
        if (openingLineUp[k])
            AddPlayer(openingLineUp[k], kBenchList);
    if (undoButton.Created() && undoButton.Enabled())
        undoButton.Enable(false, true);
    // The list hands its rows out enabled again; the refresh then closes
    // those of players who may not come on.
    RefreshList(kBenchList);
    ratingPanel.Invalidate(false);
    Invalidate(false);
    return 1;
}

void CLineUpScreen::CommitToMatch()
{
    if (!liveMatch || !gCurrentMatch || !team)
        return;
    // SubstitutionsLeft gives a reference to the home or away side's counter, so this assignment
    // writes into the match record. The players' slots need no commit, because each swap has
    // already changed them.
    gCurrentMatch->SubstitutionsLeft(team->id == gCurrentMatch->homeTeam) = static_cast<int32_t>(substitutionsLeft);
}

int CLineUpScreen::OnLeave(CPxlWindow& control)
{
    const uint32_t target = control.CtlId();
    // The link to the screen already open does nothing.
    if (target == CtlId())
        return 1;
    // These two targets, one of them the injuries screen, open without the goalkeeper check and
    // the warnings below, but not in virtual mode. The count is still committed first.
    if (target == 932 || target == 933) {
        if (optVirtualMode) {
            Message(kOnlyInTessaline);
            return 1;
        }
        CommitToMatch();
        EndModal(target);
        return 1;
    }
    const CPlayer* goalkeeper = team ? team->FindPlayerBySlot(1) : nullptr;
    const uint8_t status = goalkeeper ? goalkeeper->GetStatus() : uint8_t{StatusNone};
    // Stricter than CanSwap: an injured goalkeeper also blocks leaving, and only no status or a
    // yellow card lets the manager go on.
    if (!goalkeeper || (status != StatusNone && status != StatusYellowCard)) {
        Message(kNoGoalkeeper);
        return 1;
    }
    // At most one warning is shown, injuries before bans before call-ups, and none of them stops
    // the manager from leaving.
    if (team->HasInjuredStarter())
        Message(kInjuredWarning);
    else if (team->HasBannedStarter())
        Message(kBannedWarning);
    else if (team->HasStarterOnCallUp())
        Message(kCallUpWarning);
    CommitToMatch();
    EndModal(target);
    return 1;
}

int CLineUpScreen::OnShowParameters(CPxlWindow&)
{
    // The choice is stored in a global option, not in the screen, so Setup can check the matching
    // button the next time it opens.
    optListDisplay = 1;
    Invalidate(false);
    return 1;
}

int CLineUpScreen::OnShowRating(CPxlWindow&)
{
    optListDisplay = 0;
    Invalidate(false);
    return 1;
}

void CLineUpScreen::OpenPlayerCard(CPlayer* player)
{
    if (!player)
        return;
    // The substitutions made so far go to the match before the card screen.
    if (!optVirtualMode)
        CommitToMatch();
    ShowPlayerCard(*this, player);
}

int CLineUpScreen::OnStarterCardClicked(CPxlWindow& control)
{
    PlayMenuEffect(kClickSound);
    // The message map accepts ids up to 511, one more than there are starters, so index 11 has to
    // be refused here. An empty slot gives a null player, which OpenPlayerCard ignores.
    const uint32_t i = control.CtlId() - kFirstStarterBallId;
    if (i < kStarters)
        OpenPlayerCard(RowPlayer(starterRows[i]));
    return 1;
}

int CLineUpScreen::OnScroll(CPxlWindow&)
{
    ScrollList(scrollBar.Pos(), kReserveList, false);
    return 1;
}

int CLineUpScreen::OnRowMouseIn(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    const CPlayer* player = RowPlayer(control);
    // The mouse messages also come from the side rows, which have no place in the tactic. The
    // index of the current tactic is checked before it is used.
    if (!IsStarterRow(id) || !team || team->currentTactic >= static_cast<uint32_t>(team->tactics.count))
        return 1;
    // The position belongs to the row, not to the player: row 403 reads positions[3] whoever
    // stands in it.
    const CTacticPosition& position = team->GetTactic(team->currentTactic)->positions[id - kFirstStarterRowId];
    const int w = arrowPicture.Width(), h = arrowPicture.Height();
    const auto place = [&](CPxlWindow& marker, CPxlSurface& picture, CPxlSurface& mask, int ax, int ay) {
        // Scales the pitch coordinate to the area less the marker's own size, so that the far edge
        // still fits. With an arrow 10 wide, ax = kPitchWidth gives 453 + 142 = 595, and the
        // marker ends at 605, the right edge of the area. Multiplying before dividing keeps the
        // precision in integers.
        const int x = kMarkerLeft + (kMarkerAreaW - w) * ax / kPitchWidth;
        const int y = kMarkerTop + (kMarkerAreaH - h) * ay / kPitchHeight;
        // A marker still open from another row is closed first, because the same window object is
        // created again at the new place.
        if (marker.Created())
            marker.Close();
        if (marker.Create(this, CRectangulo(x, y, x + picture.Width(), y + picture.Height()), "", 0x800, 0,
                          CColor(kNoColour), CColor(kNoColour)))
            marker.SetImage(picture, mask, 0, 0, 0, 0);
    };
    place(arrowMarker, arrowPicture, arrowMask, position.attackAnchor.x, position.attackAnchor.y);
    place(ballMarker, markerBall, markerBallMask, position.defenceAnchor.x, position.defenceAnchor.y);
    nameLabel.SetText(player && player->firstName ? player->firstName : "", true);
    return 1;
}

int CLineUpScreen::OnRowMouseOut(CPxlWindow& control)
{
    if (!IsStarterRow(control.CtlId()))
        return 1;
    // The markers exist only while a starter is hovered, and may be missing if the tactic gave no
    // position, hence the tests.
    if (arrowMarker.Created())
        arrowMarker.Close();
    if (ballMarker.Created())
        ballMarker.Close();
    nameLabel.SetText("", true);
    nameLabel.Invalidate(false);
    return 1;
}

#undef ALINEACION
