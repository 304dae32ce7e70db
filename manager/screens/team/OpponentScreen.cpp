/*
 * Shows today's opponent of the club in as much detail as the chief scout's level allows. Setup
 * finds the opponent through gCurrentMatch, creates the parts that do not depend on the scout and
 * leaves the rest to BuildScoutPanel, which asks ScoutReportOfLevel what may be shown. Row buttons
 * carry their player as the window value, and the ball and mouse handlers read him back from
 * there. OnSign runs BuildScoutPanel a second time on the same screen, so that method first closes
 * the rows and balls of the last run.
 */
#include "manager/screens/team/OpponentScreen.h"

#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "manager/screens/transfers/staff/StaffTables.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kOpponentScreenRowStyle = 0x200000;
constexpr uint32_t kPhotoFlags = 0x40; // the picture's "_alpha" file is its mask
constexpr uint32_t kEndAtOnce = 1;     // ms

#define ALINEACION "Graficos\\alineacion\\"

// Reads back the pointer BuildScoutPanel stored with SetValue. A row without a player holds zero,
// so the result is null and callers have to test it.
CPlayer* RowPlayer(const CPxlWindow& row) { return reinterpret_cast<CPlayer*>(row.Value()); }

// The other side of today's match of the club; null without one.
CTeam* FindOpponent(const CTeam& club)
{
    if (!gCurrentMatch)
        return nullptr;
    // With home team 12 and away team 30, club 12 gets 30 and club 30 gets 12. An id the team
    // table does not know is handled by Setup like a day without a match.
    const uint16_t id = club.id == gCurrentMatch->homeTeam ? gCurrentMatch->awayTeam : gCurrentMatch->homeTeam;
    return gTeamTable.FindById(id);
}

} // namespace

// The three limits nest: level 0 gives nothing, level 4 the starters only, level 7 starters and
// formation, level 9 all three. BuildScoutPanel relies on this, as it looks at cards only for a
// row that got a player through starters.
ScoutReport ScoutReportOfLevel(uint32_t level) { return {level != 0, level > 4, level >= 9}; }

// ---- the chief scout's panel ------------------------------------------------------------------

void CScoutPhotoPanel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    ctx.SetColorFG(CColor(1, 0, 65));
    ctx.Text(kStaffJobTable[kJobChiefScout].longName, CRectangulo(68, 20, 218, 32), 256, 0);
    // Without a scout the panel keeps just the job's name drawn above. The level bar below
    // dereferences the pointer, so the return has to come before it.
    if (!scout)
        return;
    if (HaveImage(0))
        if (CPxlSurface *photo = Image(0), *mask = ImageMask(0); photo && mask)
            BlendPicture(ctx, *photo, *mask, 0, 0);
    DrawLevelBar(ctx, CRectangulo(60, 40, 210, 52), 138, *scout, gSmallBlackStars);
}

// ---- the screen -----------------------------------------------------------------------------

const PXLW_MSGENTRY COpponentScreen::pxlwMsgEntry[] = {
    {kNcClick, kParamId, kParamId, PxlwOn(&COpponentScreen::OnShowParameters)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&COpponentScreen::OnShowRating)},
    {kNcClick, kFirstBallId, kFirstBallId + 11, PxlwOn(&COpponentScreen::OnBallClicked)},
    {kNcMouseIn, kFirstRowId, kFirstRowId + 11, PxlwOn(&COpponentScreen::OnRowMouseIn)},
    {kNcMouseOut, kFirstRowId, kFirstRowId + 11, PxlwOn(&COpponentScreen::OnRowMouseOut)},
    {kNcClick, kSignId, kSignId, PxlwOn(&COpponentScreen::OnSign)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP COpponentScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, COpponentScreen::pxlwMsgEntry};

CManagerScreen* CreateOpponentScreen() { return NewOrThrow<COpponentScreen>(); }

// Returns false only without a club or when the frame cannot be created. A missing opponent still
// counts as success: the result is set to kBack and a 1 ms timer ends the screen after Setup has
// returned, so none of the windows below exist in that case.
bool COpponentScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t param)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    SetNextScreenParam(param);
    opponent = FindOpponent(*club);
    helpPage = "ayuda\\ver_rival.htm";
    SetTitle("OPPONENT");
    if (!opponent) {
        // No match today or no such club: back to the menu, the turn goes on.
        modalResult = kBack;
        SetTimer(kTimerEndModal, kEndAtOnce);
        return true;
    }

    LoadPicture(buttonOff, ALINEACION "bot_off.bmp");
    LoadMask(buttonOffMask, ALINEACION "bot_off_alpha.bmp");
    LoadPicture(buttonOn, ALINEACION "bot_on.bmp");
    LoadMask(buttonOnMask, ALINEACION "bot_on_alpha.bmp");
    LoadPicture(ballOffPicture, ALINEACION "bol_off.bmp");
    LoadPicture(ballOnPicture, ALINEACION "bol_on.bmp");
    LoadMask(ballPictureMask, ALINEACION "bol_alpha.bmp");
    struct Choice {
        CHotspotWindow& button;
        int left;
        const char* text;
        uint32_t style, id;
    };
    // Both buttons are 95 wide, so the first spans 422 to 517 and the second, starting at 510,
    // overlaps it by 7 pixels.
    for (const Choice& c : {Choice{paramButton, 422, "PARAM.", 0x30000, kParamId},
                            Choice{ratingButton, 510, "RATING", 0x20000, kRatingId}}) {
        c.button.Create(this, CRectangulo(c.left, 70, c.left + 95, 104), c.text, c.style, c.id, kBlack, kWhite);
        c.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        c.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        c.button.SetFont("helncb12");
    }
    (optListDisplay ? paramButton : ratingButton).SetCheck(true);

    CManagerPlate::CreateForMatch(matchPlate, this, club);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, opponent->id);
    nameLabel.Create(this, CRectangulo(440, 111, 590, 133), opponent->name ? opponent->name : "", 0x800, 0, kBlack,
                     kWhite);
    nameLabel.SetFont("helncb12");
    // Only a club run by a human is asked for its manager; other clubs, and a human club that
    // returns none, show COMPUTER.
    const CHumanManager* manager = opponent->humanClub ? opponent->GetHumanManager() : nullptr;
    managerLabel.Create(this, CRectangulo(440, 170, 590, 186), manager ? static_cast<const char*>(manager->name) : "COMPUTER", 0x800, 0,
                        CColor(0, 0, 132), CColor(28, 34, 34));
    managerLabel.SetFont("helncb12");

    AddTabStrip(188, 60);
    // This list has to exist before BuildScoutPanel runs, which puts its row buttons, balls and
    // players into list 0.
    AddPlayerList(23, 71, 15, 3, 1);
    AttachTabStrip(0, 0);
    faces[CRowFaces::kUp].Load(ALINEACION "linea_up_a_off.bmp", ALINEACION "linea_up_a_on.bmp",
                               ALINEACION "linea_up_a_alpha.bmp", nullptr);
    faces[CRowFaces::kCenter].Load(ALINEACION "linea_center_a_off.bmp", ALINEACION "linea_center_a_on.bmp", nullptr,
                                   nullptr);
    faces[CRowFaces::kDown].Load(ALINEACION "linea_down_a_off.bmp", ALINEACION "linea_down_a_on.bmp",
                                 ALINEACION "linea_down_a_alpha.bmp", nullptr);
    legend.Create(this, 22, 288);
    // Comes last because it uses the opponent, the button and ball pictures, the row faces and the
    // list prepared above.
    BuildScoutPanel();
    return true;
}

// Undoes the row part of BuildScoutPanel. On the first run nothing is created yet, which the
// Created tests allow for; the balls need the test later too, since they exist only for a scout
// whose report includes cards.
void COpponentScreen::CloseScoutWindows()
{
    for (CPlayerRowButton& row : rows)
        if (row.Created())
            row.Close();
    for (CIconButton& ball : balls)
        if (ball.Created())
            ball.Close();
    // The list keeps pointers to the row buttons and balls. Without emptying both collections, a
    // second build would enter the same windows twice.
    if (lists.count > 0) {
        lists.items[0]->rowButtons.RemoveAll();
        lists.items[0]->rowWidgets.RemoveAll();
    }
    ClearList(0);
}

void COpponentScreen::BuildScoutPanel()
{
    CloseScoutWindows();
    scout = team ? team->GetEmployee(kJobChiefScout) : nullptr;
    scoutPanel.Create(this, CRectangulo(396, 320, 396 + 222, 320 + 54), "", 0x808, 0, CColor(kNoColour),
                      CColor(kNoColour));
    scoutPanel.FreeImage(0, -1);
    scoutPanel.SetImage("Graficos\\Empleados\\9\\foto_normal.bmp", 0, kPhotoFlags, 50, 0);
    scoutPanel.SetFont("Quillon10");
    scoutPanel.scout = scout;
    // Stays 0 without a scout, so the report is then empty. A scout of level 0 gives the same
    // empty report, but the SIGN button is left out because the job is filled.
    uint32_t level = 0;
    if (scout) {
        level = scout->level;
        // The button exists here only when the screen was opened without a scout and one has been
        // signed since.
        if (signButton.Created())
            signButton.Close();
        if (level != 0)
            ratingPanel.Create(this, CRectangulo(440, 133, 592, 165), opponent);
    } else {
        // The plate's own size is used; 95 by 34 stands in when the picture did not load.
        const int w = buttonOn.Created() ? buttonOn.Width() : 95;
        const int h = buttonOn.Created() ? buttonOn.Height() : 34;
        signButton.Create(this, CRectangulo(460, 420, 460 + w, 420 + h), "SIGN", 0x200800, kSignId, kBlack, kWhite);
        signButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        signButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    }
    const ScoutReport report = ScoutReportOfLevel(level);
    for (int i = 0; i < kStarters; ++i) {
        CPlayerRowButton& row = rows[i];
        // Rows are 17 high at a step of 18: row 0 spans 90 to 107 and row 10 spans 270 to 287,
        // just above the legend at 288.
        const int y = 90 + 18 * i;
        row.Create(this, CRectangulo(22, y, 22 + 378, y + 17), "", kOpponentScreenRowStyle, kFirstRowId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        row.AddStyle(0x800);
        row.viewGroup = 0;
        faces[CRowFaces::Of(static_cast<uint32_t>(i), kStarters)].Apply(row, false);
        AddRowButton(&row, 0);
        // Slots count from 1, so row 0 asks for slot 1 and row 10 for slot 11. When the report
        // withholds the starters, the rows are still created but stay empty.
        CPlayer* player = report.starters ? opponent->FindPlayerBySlot(static_cast<uint8_t>(i + 1)) : nullptr;
        // Stored even when null and before the continue, because RowPlayer reads this value for
        // the enabling loop below and in the handlers.
        row.SetValue(reinterpret_cast<uintptr_t>(player));
        if (!player)
            continue;
        AddPlayer(player, 0);
        if (report.cards) {
            CIconButton& ball = balls[i];
            const int w = ballOffPicture.Created() ? ballOffPicture.Width() : 12;
            const int h = ballOffPicture.Created() ? ballOffPicture.Height() : 13;
            ball.Create(this, CRectangulo(9, y, 9 + w, y + h), "", 0x800, kFirstBallId + static_cast<uint32_t>(i),
                        kWhite, kWhite);
            ball.SetImage(ballOffPicture, ballPictureMask, 0, 0, 50, 0);
            ball.SetImage(ballOnPicture, ballPictureMask, 1, 0, 50, 0);
            ball.SetImage(ballOnPicture, ballPictureMask, 3, 0, 50, 0);
            AddRowWidget(&ball, 0);
        }
    }
    // Below the formation's level the starters are only read, not pointed
    // at, and an empty row takes no mouse; the list enables the rows it
    // fills, so this comes after it.
    for (CPlayerRowButton& row : rows)
        row.EnableIfNecessary(RowPlayer(row) && report.formation);
    // The pitch gets the scout's level itself, not the report worked out from it.
    pitch.Create(this, CPunto(75, 355), opponent, team, static_cast<int32_t>(level));
    pitch.EnableOnly(CTacticPitch::kNoSlot);
    Invalidate(true);
}

void COpponentScreen::RedrawRows()
{
    for (CPlayerRowButton& row : rows)
        if (row.Created())
            row.Invalidate(true);
}

int COpponentScreen::OnShowParameters(CPxlWindow&)
{
    // The setting lives outside this screen and is not reset here; Setup reads it to check the
    // matching button, so the choice holds when a screen is opened again.
    optListDisplay = 1;
    RedrawRows();
    return 1;
}

int COpponentScreen::OnShowRating(CPxlWindow&)
{
    optListDisplay = 0;
    RedrawRows();
    return 1;
}

int COpponentScreen::OnBallClicked(CPxlWindow& control)
{
    // Ball and row share the index: the fourth ball has id 423, which gives 3 and so rows[3]. The
    // subtraction is unsigned, so an id below kFirstBallId wraps to a huge number and fails the
    // range test.
    const uint32_t i = control.CtlId() - kFirstBallId;
    CPlayer* player = i < static_cast<uint32_t>(kStarters) ? RowPlayer(rows[i]) : nullptr;
    if (!player)
        return 1;
    // With both options off, the player is handed over in the global record and this screen ends
    // in favour of the player info screen, so the record must be filled before EndModal. With
    // either option on, a card dialog opens over this screen, which stays.
    if (!optVirtualMode && !optAssistMarket) {
        gPlayerInfoHandOver.player = player;
        gPlayerInfoHandOver.flags[0] = 0; // no offers for a rival's player here
        gPlayerInfoHandOver.flags[1] = 0; // his contract is not known
        gPlayerInfoHandOver.flags[2] = 0;
        EndModal(kPlayerInfoScreen);
        return 1;
    }
    ShowPlayerCardDialog(this, player, opponent);
    return 1;
}

int COpponentScreen::OnRowMouseIn(CPxlWindow& control)
{
    // The control is the row itself, so its value gives the player to mark on the pitch;
    // OnRowMouseOut clears the mark by passing null.
    pitch.SelectPlayer(RowPlayer(control), 0, 1);
    return 1;
}

int COpponentScreen::OnRowMouseOut(CPxlWindow&)
{
    pitch.SelectPlayer(nullptr, 0, 0);
    return 1;
}

int COpponentScreen::OnSign(CPxlWindow&)
{
    // The outcome is read from the team, not from the call: if the job is still empty afterwards,
    // the screen stays as it was with its SIGN button.
    RunStaffSigning(this, team, kJobChiefScout);
    if (team && team->GetEmployee(kJobChiefScout))
        BuildScoutPanel();
    return 1;
}

#undef ALINEACION
