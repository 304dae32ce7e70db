/*
 * Builds the screen around one tables object at a time. Setup either shows the fixed competition
 * 6004 straight away, when the registry holds it, or builds the country selector, whose show
 * callback leads to ShowTables. ShowTables swaps the tables object only once the new one is on
 * show, and then stores league and group as the next screen's parameter. The scorers and graph
 * buttons replace that parameter with the checked ball's value before leaving, and the return
 * button clears it.
 */
#include "manager/screens/competitions/season/LeagueTableScreen.h"

#include <algorithm>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kLeagueTableScreenVirtualLeague = 6004;
constexpr uint32_t kScorersId = 938, kLeagueGraphId = 968;

// The league table's own places of the country abbreviations and the ball labels.
const CRectangulo kCountryLabelRects[CCountrySelector::kFlags] = {
    {631, 243, 665, 255}, {574, 186, 607, 194}, {610, 208, 638, 219}, {623, 286, 654, 295}, {579, 317, 613, 325},
};
const CRectangulo kLeagueLabelRects[CCountrySelector::kTabs] = {
    {483, 177, 547, 188}, {463, 196, 524, 207}, {446, 222, 514, 233},
    {451, 250, 517, 261}, {478, 275, 530, 286}, {496, 299, 548, 310},
};

// A null competition and a missing type record both give 0, which the caller reads as no country.
uint16_t LeagueTableCountryOf(const CCompetition* c)
{
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->country : 0;
}

bool LeagueTableScreenIsNoCountry(uint16_t country) { return country == 0 || country == 65535; }

} // namespace

const PXLW_MSGENTRY CLeagueTableScreen::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CLeagueTableScreen::OnReturnResetParam)},
    {kNcClick, kBallId, kBallId, PxlwOn(&CLeagueTableScreen::OnLeagueBall)},
    {kNcClick, kFlagId, kFlagId, PxlwOn(&CLeagueTableScreen::OnCountryFlag)},
    {kNcClick, kScorersId, kScorersId, PxlwOn(&CLeagueTableScreen::OnScorers)},
    {kNcClick, kLeagueGraphId, kLeagueGraphId, PxlwOn(&CLeagueTableScreen::OnLeagueGraph)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLeagueTableScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CLeagueTableScreen::pxlwMsgEntry};

CManagerScreen* CreateLeagueTableScreen() { return NewOrThrow<CLeagueTableScreen>(); }

// Releases the tables object still on show; ShowTables has already released the earlier ones.
CLeagueTableScreen::~CLeagueTableScreen() { CLeagueTablesScreen::Release(tables); }

bool CLeagueTableScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    const bool virtualLeague = gRegistry && gRegistry->Exists(kLeagueTableScreenVirtualLeague);
    helpPage = virtualLeague ? "ayuda\\clasificacion.competicion.virtual.htm" : "ayuda\\clasificacion.htm";
    SetFont("Dock8");
    background.Create("Graficos\\comps\\fondo_001.jpg", 0, kNoColorKey, PxlGetDepth());
    teamId = screenTeam ? static_cast<uint16_t>(screenTeam->id) : 0;
    CManagerPlate::Create(managerPlate, this, teamId);
    competitionCaption.Create(this, teamId);
    CDateCaption::Create(dateCaption, this);
    SetTitle("LEAGUE TABLE");
    // The fixed league has no choice to offer: group 0 is shown and neither flags nor balls are
    // built.
    if (virtualLeague)
        ShowTables(kLeagueTableScreenVirtualLeague, 0);
    else
        BuildCountrySelector();
    Invalidate(false);
    return true;
}

void CLeagueTableScreen::BuildCountrySelector()
{
    CCountrySelector::Rules rules;
    rules.offered = [](uint32_t id, int g) { return HasLeagueTable(id, g); };
    // Offered for the default choice; the other balls are there to click.
    rules.available = [](uint32_t id, int g) { return IsLeagueTableOffered(id, g); };
    rules.abbreviationPlaces = kCountryLabelRects;
    rules.labelPlaces = kLeagueLabelRects;
    rules.showFirstOnly = true;
    rules.disableShownCountry = false;
    rules.captionFont = nullptr;
    // Capturing this is sound because the selector is a member and dies with the screen. The
    // callback's result tells the selector whether the tables were shown.
    selector.show = [this](uint32_t id, uint32_t g) { return ShowTables(id, static_cast<int>(g)); };
    selector.focusTeam = teamId;
    selector.CreateWidgets(*this, 0, 0, rules);

    std::vector<uint16_t> countries = CCountrySelector::CollectCountries();
    // Country 0 and group -1 mean "not chosen yet"; the steps below fill them from the team, then
    // from the current competition.
    uint16_t country = 0;
    int group = -1;
    if (CTeam* t = teamId ? gTeamTable.FindById(teamId) : nullptr) {
        // Without the full leagues option the team's own country is ignored and England taken.
        // Either one falls back to 0 when no flag could be made for it.
        country = optFullLeagues ? t->country : kCountryEngland;
        if (std::find(countries.begin(), countries.end(), country) == countries.end())
            country = 0;
        // The competition being played outranks the team's country, but only if its table is
        // offered. The candidate stays group 0 when the team doesn't take part or has no group
        // there.
        if (CCompetition* playing = gCurrentCompetition) {
            int candidate = 0;
            if (playing->TakesPart(teamId)) {
                const int g = playing->FindTeamGroup(teamId);
                if (g != -1)
                    candidate = g;
            }
            if (IsLeagueTableOffered(playing->GetId(), candidate)) {
                group = candidate;
                // A competition without a country still sets the group, while the country found
                // from the team stays.
                if (!LeagueTableScreenIsNoCountry(LeagueTableCountryOf(playing)))
                    country = LeagueTableCountryOf(playing);
            }
        }
    }
    if (countries.empty() || optVirtualMode) {
        selector.SelectCountry(0, CCountrySelector::kNone, -1);
        return;
    }
    // A lone country keeps its own flag.
    if (countries.size() > 1)
        countries = CCountrySelector::RingOrder(countries);
    selector.CreateFlags(countries);
    // Last resort: the country of the first human manager's league. If that is 0 too, the flags
    // are there but no country is selected.
    if (country == 0) {
        const CHumanManager* first = gHumanManagers.Get(0);
        country = CCountrySelector::CountryOfTeamLeague(first ? first->teamId : 0);
    }
    if (country == 0)
        return;
    selector.SelectCountry(country, CCountrySelector::kNone, group);
    selector.CheckFlag(country);
}

bool CLeagueTableScreen::ShowTables(uint32_t competition, int group)
{
    CCompetition* league = RegisteredById(competition);
    // Each failing path returns before the members change, so the tables on show and the stored
    // parameter stay as they were.
    if (!league || group < 0 || group >= league->GetGroupCount())
        return false;
    CLeagueTablesScreen* made = league->CreateTablesScreen(static_cast<uint32_t>(group));
    if (!made)
        return false;
    // The new object is held only by this local until it is shown, so a failure must release it
    // here.
    if (!made->ShowStandings(this, league, 0, teamId)) {
        CLeagueTablesScreen::Release(made);
        return false;
    }
    CLeagueTablesScreen::Release(tables);
    tables = made;
    // Competition 5 with group 2 gives 0x00050002. The group has to stay below 65536, or it would
    // run into the competition's bits.
    SetNextScreenParam((competition << 16) | static_cast<uint32_t>(group));
    return true;
}

int CLeagueTableScreen::OnReturnResetParam(CPxlWindow&)
{
    // Must come before EndModal: ShowTables has left a packed league here, which would otherwise
    // go back to the caller.
    SetNextScreenParam(0);
    EndModal(kReturnId);
    return 1;
}

int CLeagueTableScreen::OnCountryFlag(CPxlWindow& flag)
{
    selector.OnFlag(flag);
    return 1;
}

int CLeagueTableScreen::OnLeagueBall(CPxlWindow& ball)
{
    selector.OnTab(ball);
    return 1;
}

CIconButton* CLeagueTableScreen::CheckedBall() const
{
    for (CIconButton* b : selector.tabs)
        if (b->Checked())
            return b;
    return nullptr;
}

// Takes the ball's own value, not the parameter stored by ShowTables. Both outcomes return 1, so
// the click counts as handled even when the screen stays.
int CLeagueTableScreen::LeaveWithCheckedLeague(uint32_t screenId)
{
    if (CIconButton* ball = CheckedBall()) {
        SetNextScreenParam(static_cast<uint32_t>(ball->Value()));
        EndModal(screenId);
    }
    return 1;
}

// The button's id doubles as the id of the screen to go to.
int CLeagueTableScreen::OnScorers(CPxlWindow&) { return LeaveWithCheckedLeague(kScorersId); }
int CLeagueTableScreen::OnLeagueGraph(CPxlWindow&) { return LeaveWithCheckedLeague(kLeagueGraphId); }
