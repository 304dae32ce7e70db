/*
 * Runs the youth team screen: it builds the two player lists, starts a new scout search, and
 * promotes or trains youngsters. List 0 is the youth team, with an action button beside each row;
 * list 1, the scout's finds, is made when the club's search has finished, and otherwise the status
 * panel takes its place. Rows and action buttons carry their CPlayer pointer as window value, and
 * the click handlers work from that pointer. Refresh sets the action buttons from the same
 * players, while Promote and ToggleTraining change the club and then bring the list or row up to
 * date.
 */
#include "manager/screens/transfers/search/YouthTeamScreen.h"

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kYouthTeamScreenRowStyle = 0x200800;
constexpr uint32_t kYouthTeamScreenPhotoFlags = 0x40; // the picture's "_alpha" file is its mask
constexpr uint32_t kYouthTeamPromotionMessage = 1213;
constexpr uint32_t kYouthTeamConfirmCloseMs = 3000;
constexpr uint32_t kYouthTeamScreenYes = 2;
const CColor kYouthTeamScreenYellow(255, 255, 0);
const CRectangulo kYouthScrollRect(510, 427, 524, 576);
const CRectangulo kResultScrollRect(389, 238, 403, 349);
const CRectangulo kStatusRect(109, 220, 109 + 278, 220 + 126);

// A macro and not a constant, because it relies on the joining of adjacent string literals:
// JUVENILES "bot.bmp" becomes one path at compile time.
#define JUVENILES "Graficos\\Juveniles\\"

const char* const kYouthTeamScreenNoScoutText = "You need to hire a scout\n\nto search for youth players.";
const char* const kYouthTeamScreenSelectText = "Select the capabilities that\n\nyou want and press SEARCH.";

// The window value of a row or action button is its player's address, or 0 when no player stands
// there, so callers test the result for null.
CPlayer* YouthTeamRowPlayer(const CPxlWindow& row) { return reinterpret_cast<CPlayer*>(row.Value()); }

} // namespace

// The five scroll notifications of a bar share one handler, which reads the bar's position instead
// of telling the kinds of movement apart. The row ranges end at first id + rows - 1, so they
// follow the row counts.
const PXLW_MSGENTRY CYouthTeamScreen::pxlwMsgEntry[] = {
    {kNcClick, CYouthSearchDialog::kSearchId, CYouthSearchDialog::kSearchId, PxlwOn(&CYouthTeamScreen::OnSearch)},
    {kNcClick, kParamId, kParamId, PxlwOn(&CYouthTeamScreen::OnParamView)},
    {kNcClick, kRatingId, kRatingId, PxlwOn(&CYouthTeamScreen::OnRatingView)},
    {kNcClick, kFirstYouthId, kFirstYouthId + kYouthRows - 1, PxlwOn(&CYouthTeamScreen::OnYouthRow)},
    {kNcClick, kFirstActionId, kFirstActionId + kYouthRows - 1, PxlwOn(&CYouthTeamScreen::OnYouthAction)},
    {kNcScrollBack, kYouthScrollId, kYouthScrollId, PxlwOn(&CYouthTeamScreen::OnYouthScroll)},
    {kNcScrollForward, kYouthScrollId, kYouthScrollId, PxlwOn(&CYouthTeamScreen::OnYouthScroll)},
    {kNcPageBack, kYouthScrollId, kYouthScrollId, PxlwOn(&CYouthTeamScreen::OnYouthScroll)},
    {kNcPageForward, kYouthScrollId, kYouthScrollId, PxlwOn(&CYouthTeamScreen::OnYouthScroll)},
    {kNcScrollDrag, kYouthScrollId, kYouthScrollId, PxlwOn(&CYouthTeamScreen::OnYouthScroll)},
    {kNcClick, kFirstResultId, kFirstResultId + kResultRows - 1, PxlwOn(&CYouthTeamScreen::OnResultRow)},
    {kNcScrollBack, kResultScrollId, kResultScrollId, PxlwOn(&CYouthTeamScreen::OnResultScroll)},
    {kNcScrollForward, kResultScrollId, kResultScrollId, PxlwOn(&CYouthTeamScreen::OnResultScroll)},
    {kNcPageBack, kResultScrollId, kResultScrollId, PxlwOn(&CYouthTeamScreen::OnResultScroll)},
    {kNcPageForward, kResultScrollId, kResultScrollId, PxlwOn(&CYouthTeamScreen::OnResultScroll)},
    {kNcScrollDrag, kResultScrollId, kResultScrollId, PxlwOn(&CYouthTeamScreen::OnResultScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CYouthTeamScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CYouthTeamScreen::pxlwMsgEntry};

CManagerScreen* CreateYouthTeamScreen() { return NewOrThrow<CYouthTeamScreen>(); }

bool CYouthTeamScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t)
{
    if (!club || !CreateFrame(main, kScreenId, club))
        return false;
    // The rows read this global when they paint, so it is set before they are built. It becomes
    // null when there is no registry.
    YouthScreenLeague = gRegistry ? gRegistry->Find(club->leagueId) : nullptr;
    // Stays null for a club without a human manager and for one that has not searched yet; the
    // code below treats both alike.
    currentSearch = club->humanClub ? static_cast<CYouthSearch*>(club->humanClub->youthSearch) : nullptr;
    helpPage = "ayuda\\jovenes_promesas.htm";
    SetTitle("YOUTH TEAM");
    CManagerPlate::Create(managerPlate, this, club->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, club->id);

    displaySwitch.Create(this, paramButton, ratingButton, 0, 497, 527, kParamId, kRatingId);

    scoutPanel.Create(this, 6, 55, club->GetEmployee(kJobYouthScout));
    scoutPanel.SetImage("Graficos\\Empleados\\6\\foto_normal.bmp", 0, kYouthTeamScreenPhotoFlags, 50, 0);
    managerPanel.Create(this, 5, 332, club->GetEmployee(kJobYouthManager));
    managerPanel.SetImage("Graficos\\Empleados\\5\\foto_normal.bmp", 0, kYouthTeamScreenPhotoFlags, 50, 0);

    LoadPicture(coin, "Graficos\\Fichar\\ico_din.bmp");
    LoadMask(coinMask, "Graficos\\Fichar\\ico_din_alpha.bmp");
    CreateYouthList();
    CreateLegend();

    // Must come before the choice below. Its Create purges the found players of the club's search,
    // which ShowResults then lists, and it sets `scout`, which decides the text of the status
    // panel.
    searchPanel.Create(this, club);
    // No weeks left means the scout is back, so his finds are listed. With a search still running
    // the panel is made as well, but it paints the searching text in place of the one passed here.
    if (currentSearch && currentSearch->weeksLeft == 0)
        ShowResults();
    else
        ShowStatusPanel(searchPanel.scout ? kYouthTeamScreenSelectText : kYouthTeamScreenNoScoutText);
    return true;
}

// Makes list 0. Row i and action button i stand on the same line and are tied together by their
// index: ids 120 + i and 140 + i, 18 pixels from one line to the next. ToggleTraining relies on
// that pairing to find the row of a button.
void CYouthTeamScreen::CreateYouthList()
{
    youthFaces[CRowFaces::kUp].Load(JUVENILES "linea2_off.bmp", JUVENILES "linea2_on.bmp", JUVENILES "linea2_up_alpha.bmp",
                                    nullptr);
    youthFaces[CRowFaces::kCenter].Load(JUVENILES "linea2_off.bmp", JUVENILES "linea2_on.bmp",
                                        JUVENILES "linea2_center_alpha.bmp", nullptr);
    youthFaces[CRowFaces::kDown].Load(JUVENILES "linea2_off.bmp", JUVENILES "linea2_on.bmp",
                                      JUVENILES "linea2_down_alpha.bmp", nullptr);
    LoadPicture(actionPicture, JUVENILES "bot.bmp");
    LoadMask(actionMask, JUVENILES "bot_alpha.bmp");
    AddTabStrip(242, 400);
    AddPlayerList(119, 410, 0, 2, 1);
    AttachTabStrip(0, 0);
    for (int i = 0; i < kYouthRows; ++i) {
        CYouthRowButton& row = youthRows[i];
        const int y = 430 + 18 * i;
        row.Create(this, SizedRect(119, y, 387, 17), "", kYouthTeamScreenRowStyle, kFirstYouthId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        row.viewGroup = 0;
        row.trainingColour = 1;
        row.dimWhenDisabled = 1;
        // The row keeps the address of the screen's own surface, so the surface must live as long
        // as the row does; both are members of the screen.
        row.coin = &coin;
        row.coinMask = &coinMask;
        youthFaces[CRowFaces::Of(static_cast<uint32_t>(i), kYouthRows)].ApplyDimmed(row);
        CPxlButtonControl& action = actionButtons[i];
        action.Create(this, SizedRect(95, 431 + 18 * i, 20, 17), "", 0x800, kFirstActionId + static_cast<uint32_t>(i), kWhite,
                      CColor(kNoColour));
        action.SetImage(actionPicture, actionMask, 0, 0, 50, 0);
        // The checked colour carries a meaning here: Refresh checks the button of a youngster who
        // could train but does not, which turns his "T" yellow.
        action.SetColorCheckedTx(kYouthTeamScreenYellow, CColor(kNoColour));
        action.SetFont("helneb9");
        AddRowButton(&row, 0);
        AddRowWidget(&action, 0);
    }
    // Kept apart from the list because Promote counts it down to decide whether the scroll bar is
    // still needed.
    youthCount = static_cast<uint32_t>(team->youthTeam.count);
    for (uint32_t i = 0; i < youthCount; ++i)
        AddPlayer(team->GetYouthPlayer(static_cast<int>(i)), 0);
    ShowListFromTop(youthScrollBar, kYouthScrollRect, kYouthScrollId, static_cast<int32_t>(youthCount), kYouthRows);
}

void CYouthTeamScreen::CreateLegend()
{
    struct Line {
        const char* text;
        CRectangulo rect;
        uint32_t style;
        CColor colour;
        bool picture;
    };
    // The first three entries are the words and the last three the sample buttons beside them, on
    // the same heights. The sample colours have to match what Refresh produces: yellow "T" for not
    // training, white "T" for training.
    const Line lines[6] = {
        {"Promote", SizedRect(553, 431, 100, 17), 0x820, CColor(kNoColour), false},
        {"Not Training", SizedRect(553, 449, 110, 17), 0x820, CColor(kNoColour), false},
        {"Training", SizedRect(553, 467, 90, 17), 0x820, CColor(kNoColour), false},
        {"P", SizedRect(534, 431, 20, 17), 0x800, kWhite, true},
        {"T", SizedRect(534, 449, 20, 17), 0x800, kYouthTeamScreenYellow, true},
        {"T", SizedRect(534, 467, 20, 17), 0x800, kWhite, true},
    };
    for (int i = 0; i < 6; ++i) {
        legend[i].Create(this, lines[i].rect, lines[i].text, lines[i].style, 0, lines[i].colour, CColor(kNoColour));
        legend[i].SetFont("helneb9");
        if (lines[i].picture)
            legend[i].SetImage(actionPicture, actionMask, 0, 0, 50, 0);
    }
}

// Needs a non-null `currentSearch`; Setup checks that before the call. It makes list 1, so it has
// to run after CreateYouthList has made list 0, as the rows and players are added under the fixed
// number 1.
void CYouthTeamScreen::ShowResults()
{
    resultFaces[CRowFaces::kUp].Load(JUVENILES "linea1_up_off.bmp", JUVENILES "linea1_up_on.bmp",
                                     JUVENILES "linea1_up_alpha.bmp", nullptr);
    resultFaces[CRowFaces::kCenter].Load(JUVENILES "linea1_center_off.bmp", JUVENILES "linea1_center_on.bmp",
                                         nullptr, nullptr);
    resultFaces[CRowFaces::kDown].Load(JUVENILES "linea1_down_off.bmp", JUVENILES "linea1_down_on.bmp",
                                       JUVENILES "linea1_down_alpha.bmp", nullptr);
    AddPlayerList(107, 220, 13, 3, 1);
    for (int i = 0; i < kResultRows; ++i) {
        CYouthResultButton& row = resultRows[i];
        row.Create(this, SizedRect(109, 240 + 18 * i, 276, 17), "", kYouthTeamScreenRowStyle, kFirstResultId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        row.dimWhenDisabled = 1;
        resultFaces[CRowFaces::Of(static_cast<uint32_t>(i), kResultRows)].ApplyDimmed(row);
        AddRowButton(&row, 1);
    }
    // Found players who have joined the youth team since are left out; the
    // bar ranges over the players listed.
    int32_t listed = 0;
    const int n = currentSearch->found.count;
    for (int k = 0; k < n; ++k) {
        // An entry may yield no player; it is skipped and not counted.
        CPlayer* p = currentSearch->GetFoundPlayer(k);
        if (p && !team->YouthTeamHasPlayer(p)) {
            AddPlayer(p, 1);
            ++listed;
        }
    }
    // With 9 found and 2 of them already in the youth team, 7 are listed, one more than the 6
    // rows, so a bar is made. With 6 or fewer the bar is never created, which is why OnSearch asks
    // Created() before closing it.
    if (listed > kResultRows) {
        resultScrollBar.Create(this, kResultScrollRect, kResultScrollId);
        resultScrollBar.SetPos(0);
        resultScrollBar.SetRangeStep(listed, kResultRows, 1, kResultRows);
        ScrollList(0, 1, true);
    } else {
        RefreshList(1);
    }
}

// Used at setup when there are no results to show, and by OnSearch when the results are taken
// down. The search pointer may be null, and then `text` is what the panel paints.
void CYouthTeamScreen::ShowStatusPanel(const char* text)
{
    statusPanel.Create(this, kStatusRect, text, 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    statusPanel.SetValue(reinterpret_cast<uintptr_t>(currentSearch));
    statusPanel.SetImage(JUVENILES "recuadro.bmp", 0, 0, 50, 0);
}

void CYouthTeamScreen::PaintWindow(CPxlDrawContext& ctx)
{
    // The base paints first, so the two headings land on top of it.
    CPlayerListScreen::PaintWindow(ctx);
    ctx.SetFont("helneb10");
    ctx.SetColorFG(CColor(152, 212, 237));
    ctx.Text("SEARCH CAPABILITY", SizedRect(355, 39, 194, 15), 256, 0);
    ctx.Text("YOUTH TEAM", SizedRect(295, 317, 254, 15), 256, 0);
}

// Gives an action button one of four states: blank and disabled without a player, "P" for one who
// is ready, "T" for one who is not while the club has a youth manager, and blank and disabled for
// one who is not ready when there is no such manager.
void CYouthTeamScreen::Refresh()
{
    if (!team)
        return;
    const bool youthManager = team->GetEmployee(kJobYouthManager) != nullptr;
    for (CPxlButtonControl& button : actionButtons) {
        if (!button.Created())
            continue;
        // The button holds the same kind of player pointer as its row, so it follows the list when
        // that scrolls.
        const CPlayer* p = YouthTeamRowPlayer(button);
        if (!p) {
            button.SetText("", true);
            button.EnableIfNecessary(false);
            continue;
        }
        // Not the club's (yet): left as it stands.
        if (p->teamId != team->id)
            continue;
        // Readiness comes first: a ready youngster can be promoted even when the club has no youth
        // manager.
        const bool ready = p->IsNearInitialForm();
        const bool train = !ready && youthManager;
        button.SetText(ready ? "P" : train ? "T" : "", true);
        button.EnableIfNecessary(ready || train);
        // A yellow "T" (checked) stands for one not in training.
        button.SetCheck(train && !p->trainingFlag);
    }
}

// Replaces the club's search with a new one made from the dialog's working copy. The question
// comes before anything is changed, so an answer other than yes leaves both the screen and the old
// search as they were.
int CYouthTeamScreen::OnSearch(CPxlWindow&)
{
    // Asked when the club has a search, running or finished; a first search starts without a
    // question.
    if (team->humanClub && team->humanClub->youthSearch &&
        ShowMessage(kGameTitle, kSearchAgainText, 6, 0, 0) != kYouthTeamScreenYes)
        return 1;
    // The results shown give way to the status panel.
    if (resultRows[0].Created()) {
        if (resultScrollBar.Created())
            resultScrollBar.Close();
        for (CYouthResultButton& row : resultRows)
            row.Close();
        // The result list is there only if ShowResults ran. List 0 stays untouched.
        if (lists.count > 1)
            CloseList(1);
        // The empty text is a placeholder, as the panel gets the new search as its value further
        // down.
        ShowStatusPanel("");
    }
    // Allocated here and owned by this method until it goes to the human club; without one it is
    // deleted.
    auto* search = NewOrThrow<CYouthSearch>();
    search->teamId = static_cast<uint16_t>(team->id);
    const CYouthSearch& working = searchPanel.working;
    search->CopyStateFrom(working);
    for (int i = 0; i < kYouthCapabilities; ++i)
        search->capabilities[i] = working.capabilities[i];
    const uint32_t level = searchPanel.scout ? searchPanel.scout->level : 0;
    // A better scout is quicker, in steps of two levels. Level 5 gives 20 - 2 * 3 = 14, plus 0 to
    // 5 by chance, so 14 to 19 weeks; level 6 gives the same, and no scout 20 to 25. The result
    // must not be 0 here, since 0 weeks left stands for a finished search.
    search->weeksLeft = static_cast<uint8_t>(RandomBelow(6) + 20 - 2 * ((level + 1) / 2));
    if (team->humanClub)
        team->humanClub->SetYouthSearch(search);
    else
        delete search;
    // Both the member and the panel's value must move to the new search, because the panel paints
    // from the pointer it holds and not from `currentSearch`.
    currentSearch = team->humanClub ? search : nullptr;
    statusPanel.SetValue(reinterpret_cast<uintptr_t>(currentSearch));
    statusPanel.Invalidate(true);
    return 1;
}

int CYouthTeamScreen::OnParamView(CPxlWindow&)
{
    // Both views show the same players, so the rows are repainted and the list is not filled
    // again.
    optListDisplay = 1;
    for (CYouthRowButton& row : youthRows)
        row.Invalidate(true);
    return 1;
}

int CYouthTeamScreen::OnRatingView(CPxlWindow&)
{
    optListDisplay = 0;
    for (CYouthRowButton& row : youthRows)
        row.Invalidate(true);
    return 1;
}

int CYouthTeamScreen::OnYouthRow(CPxlWindow& row)
{
    CPlayer* p = YouthTeamRowPlayer(row);
    if (!p)
        return 1;
    // The player screen takes its input from this global, so it is filled in before EndModal
    // leaves for that screen.
    gPlayerInfoHandOver.player = p;
    gPlayerInfoHandOver.flags[0] = 1; // offers shown
    gPlayerInfoHandOver.flags[1] = 1; // contract known
    EndModal(kPlayerInfoScreen);
    return 1;
}

int CYouthTeamScreen::OnResultRow(CPxlWindow& row)
{
    CPlayer* p = YouthTeamRowPlayer(row);
    if (!p)
        return 1;
    gPlayerInfoHandOver.player = p;
    gPlayerInfoHandOver.flags[0] = 0; // no offers
    // The scout has seen his contract, as the scout's results have.
    gPlayerInfoHandOver.flags[1] = 1;
    gPlayerInfoHandOver.flags[2] = 1;
    EndModal(kPlayerInfoScreen);
    return 1;
}

int CYouthTeamScreen::OnYouthScroll(CPxlWindow&)
{
    ScrollList(static_cast<int32_t>(youthScrollBar.Pos()), 0, false);
    return 1;
}

int CYouthTeamScreen::OnResultScroll(CPxlWindow&)
{
    ScrollList(static_cast<int32_t>(resultScrollBar.Pos()), 1, false);
    return 1;
}

int CYouthTeamScreen::OnYouthAction(CPxlWindow& button)
{
    CPlayer* p = YouthTeamRowPlayer(button);
    // The same test as in Refresh, which leaves the button of a player from another club as it
    // stands; a click on such a button does nothing.
    if (!p || p->teamId != team->id)
        return 1;
    // The player's form decides here, not the letter on the button, by the same test that Refresh
    // uses to choose "P".
    if (p->IsNearInitialForm())
        Promote(*p);
    else if (auto* action = dynamic_cast<CPxlButtonControl*>(&button))
        ToggleTraining(*p, *action);
    return 1;
}

// Checks the league's limit, moves the youngster into the squad, reports it and then takes him off
// list 0. A refusal returns before anything has changed.
void CYouthTeamScreen::Promote(CPlayer& p)
{
    CCompetition* league = gRegistry ? gRegistry->Find(team->leagueId) : nullptr;
    // Only a foreigner is held to the limit. With a limit of 3, a club that has 2 may promote him
    // and one that has 3 may not. Without a league the check is skipped.
    if (league && p.IsForeignerFor(*league) &&
        static_cast<int>(team->CountForeignPlayers(*league)) >= league->GetNonEuSigningLimit()) {
        ShowMessage(kGameTitle, league->GetNonEuSigningMessage(), 1, 0, 0);
        return;
    }
    turnlog::PromoteYouth(*team, p.id, true);
    CManagerMessage message;
    message.Set(kYouthTeamPromotionMessage, p.id, team->id);
    char text[kMessageTextSize];
    gMessageTemplates.FormatMessage(text, sizeof text, message);
    ShowMessage(kGameTitle, text, 1, kYouthTeamConfirmCloseMs, 1);
    RemovePlayer(0, &p);
    if (youthCount > 0)
        --youthCount;
    // Going from 9 to 8 youngsters, they fit the 8 rows, so the bar is closed and the list filled
    // again without it. Going from 10 to 9, the bar stays with its range cut to 9 and the list
    // returns to the top.
    if (youthCount <= static_cast<uint32_t>(kYouthRows)) {
        if (youthScrollBar.Created())
            youthScrollBar.Close();
        RefreshList(0);
        return;
    }
    youthScrollBar.SetRangeStep(static_cast<long>(youthCount), kYouthRows, 1, kYouthRows);
    youthScrollBar.SetPos(0);
    ScrollList(0, 0, true);
}

void CYouthTeamScreen::ToggleTraining(CPlayer& p, CPxlButtonControl& button)
{
    if (!team->GetEmployee(kJobYouthManager))
        return;
    // The limit stops a start but not an end: with an effect of 4 and 4 in training a fifth is
    // refused, yet any of the 4 can still be taken out.
    if (!p.trainingFlag && team->CountYouthInTraining() >= team->GetYouthManagerEffect()) {
        ShowMessage(kGameTitle, "You can\xB4t train any more players.", 1, 0, 0);
        return;
    }
    // The check is the opposite of the flag, since a checked (yellow) "T" means not in training.
    // Flipping both together keeps them opposite, as Refresh sets them.
    p.trainingFlag = p.trainingFlag ? 0 : 1;
    button.SetCheck(!button.Checked());
    // Button id 143 gives index 3, the row on the same line. That row needs a repaint because the
    // colour of the name depends on the training flag.
    const uint32_t i = button.CtlId() - kFirstActionId;
    if (i < static_cast<uint32_t>(kYouthRows))
        youthRows[i].Invalidate(true);
}

#undef JUVENILES
