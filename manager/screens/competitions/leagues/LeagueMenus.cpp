/*
 * Runs the results-screen menu of a league: the week menu of the English leagues and, for leagues
 * with play-offs, the button that swaps the league view for the play-off view. CLeagueMenuScreen
 * owns the button and the swap, and calls OpenLeagueView and CloseLeagueView, which the derived
 * menu supplies. Without play-offs Show opens the selector and the first week directly; with them
 * it records the parent and leaves the opening to SetPlayOffView. The shown number is set to 0
 * before a view is opened, so that SetWeek does not take its first week for a repeat.
 */
#include "manager/screens/competitions/leagues/LeagueMenus.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/competitions/cups/FinalPieces.h"
#include "manager/screens/competitions/cups/PlayOffScreens.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kLeagueMenusBackground = "Graficos\\comps\\fondo_001.jpg";

// Each caption names the view a click leads to, so the league view's button reads "Play-Offs" and
// the play-off view's reads "LEAGUE".
const CPlayOffButtonRules kBot = {
    {kGeneralButtonOff, kGeneralButtonOffMask, kGeneralButtonOn, kGeneralButtonOnMask},
    "Play-Offs",
    "LEAGUE",
    false,
};

} // namespace

// The pictures are passed one by one because an array member cannot be initialised from another
// array. The final true keeps the league's logo on the screen during the play-off view.
const CPlayOffButtonRules kFirstDivisionButton = {
    {kBot.pictures[0], kBot.pictures[1], kBot.pictures[2], kBot.pictures[3]}, "Play-Offs", "LEAGUE", true};
const CPlayOffButtonRules kSecondDivisionButton = {
    {kBot.pictures[0], kBot.pictures[1], kBot.pictures[2], kBot.pictures[3]}, "Play-Offs", "League", false};
const CPlayOffButtonRules kThirdDivisionButton = kBot;
const CPlayOffButtonRules kSerieC1Button = kBot;
const CPlayOffButtonRules kSegundaBButton = {
    {"Graficos\\botones\\general\\bot03_off.bmp", "Graficos\\botones\\general\\bot03_off_alpha.bmp",
     "Graficos\\botones\\general\\bot03_on.bmp", "Graficos\\botones\\general\\bot03_on_alpha.bmp"},
    "Play-offs",
    "League Results",
    false,
};

// A null button means no play-offs: HasPlayOffs is then false and Show skips the view panel.
const CWeekMenuRules kPremierMenu = {1003, "PREMIER LEAGUE", nullptr};
const CWeekMenuRules kFirstDivisionMenu = {1004, "FIRST DIVISION", &kFirstDivisionButton};
const CWeekMenuRules kSecondDivisionMenu = {1005, "SECOND DIVISION", &kSecondDivisionButton};
const CWeekMenuRules kThirdDivisionMenu = {1006, "THIRD DIVISION", &kThirdDivisionButton};

const CResultLineColours CLeagueMenuScreen::kLineColours = {{
    CColor(0, 0, 0),
    CColor(38, 32, 90),
    CColor(40, 40, 80),
    CColor(0, 0, 0),
    CColor(38, 32, 90),
    CColor(0, 0, 0),
    CColor(38, 32, 90),
    CColor(60, 60, 100),
    CColor(255, 255, 85),
    CColor(38, 32, 90),
    CColor(180, 200, 220),
    CColor(140, 160, 180),
    CColor(40, 40, 80),
}};

// ---- the view button's panel ------------------------------------------------------------

const PXLW_MSGENTRY CLeaguePanelDialog::pxlwMsgEntry[] = {
    {kNcClick, kViewButtonId, kViewButtonId, PxlwOn(&CLeaguePanelDialog::OnViewButton)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLeaguePanelDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CLeaguePanelDialog::pxlwMsgEntry};

int CLeaguePanelDialog::OnViewButton(CPxlWindow&)
{
    // The owner is null until ShowWithViewButton sets it. The argument is the opposite of the
    // present view, so each click toggles.
    if (owner)
        owner->SetPlayOffView(owner->playOffView == 0);
    return 1;
}

// ---- the frame of every menu ------------------------------------------------------------

CLeagueMenuScreen::CLeagueMenuScreen(const CPlayOffButtonRules* rules) : playOffRules(rules) {}

CLeagueMenuScreen::~CLeagueMenuScreen()
{
    CloseShownGroup();
    delete playOffScreen;
    playOffScreen = nullptr;
    // The button borrows the panel's pictures.
    viewPanel.viewButton.Close();
    viewPanel.Close();
}

void CLeagueMenuScreen::RecordParent(CPxlDialog* host, uint16_t group)
{
    parent = host;
    controlGroup = group;
    SetShownIn(host, group);
}

void CLeagueMenuScreen::LoadBackground()
{
    if (parent)
        SetHostBackground(parent, kLeagueMenusBackground);
}

bool CLeagueMenuScreen::ShowWithViewButton()
{
    CLeaguePanelDialog& panel = viewPanel;
    // The pictures are loaded before the panel is made because the panel takes its size from the
    // first one.
    panel.picture.Create(playOffRules->pictures[0], 0, kUnsetColour, PxlGetDepth());
    panel.pictureMask.CreateAlpha(playOffRules->pictures[1], 0, kUnsetColour);
    panel.lit.Create(playOffRules->pictures[2], 0, kUnsetColour, PxlGetDepth());
    panel.litMask.CreateAlpha(playOffRules->pictures[3], 0, kUnsetColour);
    const plat::SIZE size = panel.picture.Size();
    panel.Create(parent, CRectangulo(kPanelX, kPanelY, kPanelX + size.cx, kPanelY + size.cy), "", kWsTransparent, 0,
                 CColor(kUnsetColour), CColor(kUnsetColour));
    panel.owner = this;
    // The button is a child of the panel and fills it, so its rectangle starts at 0, 0 and not at
    // the panel's place on the screen.
    panel.viewButton.Create(&panel, CRectangulo(0, 0, size.cx, size.cy), "", kWsTransparent,
                            CLeaguePanelDialog::kViewButtonId, CColor(kUnsetColour), CColor(kUnsetColour));
    panel.viewButton.SetFont("helcb11");
    panel.viewButton.SetImage(panel.picture, panel.pictureMask, 0, 0, 50, 0);
    // Compared by content, since equal string literals need not share an address.
    if (std::strcmp(playOffRules->pictures[0], kGeneralButtonOff) == 0)
        HearOverPlate(panel.viewButton, panel.pictureMask);
    panel.viewButton.SetImage(panel.lit, panel.litMask, 1, 0, 50, 0);
    // playOffView is still 0 on this first call, so CloseLeagueView runs before anything was
    // opened; the widgets' Close has to accept that.
    SetPlayOffView(false);
    return true;
}

void CLeagueMenuScreen::ProbePlayOffs()
{
    delete playOffScreen;
    playOffScreen = nullptr;
    // A temporary screen is made just to ask whether there is anything to show, then deleted; it
    // is never shown. A null result counts as not available, and deleting it does nothing.
    CCompetitionScreen* probe = CreatePlayOffScreen(competition);
    const bool available = probe && probe->IsAvailable(reinterpret_cast<uintptr_t>(parent), competition);
    delete probe;
    viewPanel.viewButton.EnableIfNecessary(available);
}

void CLeagueMenuScreen::SetPlayOffView(bool view)
{
    if (!playOffRules)
        return;
    // This must test the old view, before playOffView is overwritten below. A league that keeps
    // its logo passes false, so only the selector and the results close.
    if (playOffView == 0)
        CloseLeagueView(!playOffRules->keepsLogo);
    delete playOffScreen;
    playOffScreen = nullptr;
    playOffView = view ? 1 : 0;
    if (!view) {
        OpenLeagueView();
        ProbePlayOffs();
        viewPanel.viewButton.SetText(playOffRules->leagueCaption, false);
        return;
    }
    CCompetitionScreen* made = CreatePlayOffScreen(competition);
    if (made && made->IsAvailable(reinterpret_cast<uintptr_t>(parent), competition)) {
        playOffScreen = made;
        // The play-off screen gets the next control group, for example 4 when the menu uses 3,
        // which keeps its windows apart from the menu's own.
        playOffScreen->Show(parent, competition, static_cast<uint16_t>(controlGroup + 1), teamId);
        SetMainWindowOpenMode(kPlayOffOpenMode);
    } else {
        // playOffView is already 1 here, so the next click goes back to the league view even
        // though no play-off screen was opened.
        delete made;
    }
    viewPanel.viewButton.SetText(playOffRules->playOffCaption, false);
}

// ---- the week menus ---------------------------------------------------------------------

CWeekMenuScreen::CWeekMenuScreen(const CWeekMenuRules& leagueRules)
    : CLeagueMenuScreen(leagueRules.playOffs), rules(leagueRules)
{
}

CWeekMenuScreen::~CWeekMenuScreen()
{
    // The selector and the results are members of this class and are gone by the time the base
    // destructor runs, so they have to be closed here. The logo is closed too, whatever the
    // play-off rules say about keeping it.
    CloseShownGroup();
    CloseLeagueWidgets(selector, results, true);
}

CEnglishLeagueBase* CWeekMenuScreen::League() const { return dynamic_cast<CEnglishLeagueBase*>(competition); }

bool CWeekMenuScreen::Show(CPxlDialog* host, CCompetition* league, uint16_t group, uint16_t team)
{
    competition = league;
    teamId = team;
    if (!League() || !host)
        return false;
    if (HasPlayOffs()) {
        // The parent has to be recorded first, because both the view panel and OpenLeagueView
        // create their windows in it.
        RecordParent(host, group);
        return ShowWithViewButton();
    }
    // The upper limit is at least 1, so a league without match days still gives the selector a
    // valid range.
    if (!selector.Create(host, CPunto(kSelectorX, kSelectorY), this, 1,
                         static_cast<uint32_t>(std::max(League()->GetMatchdayCount(), 1)), rules.title))
        return false;
    RecordParent(host, group);
    // shownNumber starts at 1; without the reset, opening on week 1 would look like a repeat and
    // the results would never be drawn.
    shownNumber = 0;
    SetWeek(FirstWeek());
    return true;
}

uint32_t CWeekMenuScreen::FirstWeek() const
{
    CEnglishLeagueBase* league = League();
    // The last complete match day counts from 0: index 11 gives week 12, and -1 gives 0, which is
    // raised to 1.
    return league ? static_cast<uint32_t>(std::max(league->GetLastCompleteMatchday() + 1, 1)) : 1;
}

CGameDate CWeekMenuScreen::GetWeekDate(uint32_t week)
{
    CEnglishLeagueBase* league = League();
    return league ? league->GetMatchdayDate(static_cast<int>(week) - 1) : CGameDate();
}

void CWeekMenuScreen::SetWeek(uint32_t week)
{
    const uint32_t old = shownNumber;
    // Recorded before the checks, so GetWeek reports the new week even when it has no matches and
    // the panel is left alone.
    shownNumber = week;
    CEnglishLeagueBase* league = League();
    if (week == old || !league || !parent)
        return;
    const CGameDate date = league->GetMatchdayDate(static_cast<int>(week) - 1);
    std::vector<CMatchRecord*> shown;
    for (int i = 0; i < league->matches.count && i < league->matchDates.count; ++i)
        if (league->matchDates.items[i] == date)
            shown.push_back(&league->matches.items[i]);
    // A week without matches leaves the panel as it was.
    if (shown.empty())
        return;
    LoadBackground();
    // The panel is made anew for each week because it is created with that week's own list and
    // number of matches.
    results.Close();
    results.Create(parent, nullptr, 0, teamId, &kLineColours, shown.data(), static_cast<uint32_t>(shown.size()), 0);
    // The flag is true up to the last complete week: with index 11, weeks 1 to 12 have it and week
    // 13 does not.
    results.SetMatches(shown.data(), static_cast<int>(week) <= league->GetLastCompleteMatchday() + 1);
    selector.SetWeek(week);
}

void CWeekMenuScreen::OpenLeagueView()
{
    CEnglishLeagueBase* league = League();
    if (!league || !parent)
        return;
    if (!selector.Create(parent, CPunto(kSelectorX, kSelectorY), this, 1,
                         static_cast<uint32_t>(std::max(league->GetMatchdayCount(), 1)), rules.title))
        return;
    // Returning from the play-off view opens on FirstWeek and not on the week that was left; the
    // zero forces a redraw even when the two are the same.
    shownNumber = 0;
    SetWeek(FirstWeek());
}

void CWeekMenuScreen::CloseLeagueView(bool closeLogo) { CloseLeagueWidgets(selector, results, closeLogo); }
