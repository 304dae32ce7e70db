/*
 * Builds two season-end screens around a ring of country flags, one with the finals of the cups
 * and one with the final league tables. In both, Setup makes the frame and the flags and then
 * shows a preferred country; a click on a flag checks that flag alone and shows the country held
 * in its value. The finals' panels are closed and filled anew from the registry at each change of
 * country. The table windows are obtained once in Setup, owned by the screen, and only closed and
 * created again when the country changes.
 */
#include "manager/screens/competitions/season/SeasonEndScreens.h"

#include <algorithm>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {


const CRectangulo kEndOfSeasonAbbreviations[CCountrySelector::kFlags] = {
    {630, 243, 664, 254}, {574, 184, 607, 194}, {610, 208, 644, 220}, {623, 286, 654, 295}, {579, 317, 613, 325},
};

struct CountryBackground {
    uint16_t country;
    const char* file;
};
constexpr CountryBackground kSeasonEndBackgrounds[] = {
    {kCountryGermany, "Graficos\\comps\\ganadores_comps\\fondo_result_compet_ale.jpg"},
    {kCountrySpain, "Graficos\\comps\\ganadores_comps\\fondo_result_compet_esp.jpg"},
    {kCountryFrance, "Graficos\\comps\\ganadores_comps\\fondo_result_compet_fra.jpg"},
    {kCountryEngland, "Graficos\\comps\\ganadores_comps\\fondo_result_compet_ing.jpg"},
    {kCountryItaly, "Graficos\\comps\\ganadores_comps\\fondo_result_compet_ita.jpg"},
};

// A final's box: its country (0: every country), competition, place and
// whether the final has two legs.
struct FinalPanel {
    uint16_t country;
    uint32_t competition;
    int x, y;
    bool twoLegged;
};
// A row's index is also the index of its panel in the national array, so the two must keep the
// same length and order. Countries can share the same places because one country's finals are
// shown at a time. England's rows, for example, are 6 to 8, and its third final stands below the
// first at y 465.
constexpr FinalPanel kNationalFinals[CChampionshipsScreen::kNationalPanels] = {
    {kCountryGermany, 3005, 40, 142, false}, {kCountryGermany, 4004, 283, 142, false},
    {kCountrySpain, 3000, 40, 142, false},   {kCountrySpain, 4000, 283, 142, true},
    {kCountryFrance, 3004, 40, 142, false},  {kCountryFrance, 4003, 283, 142, false},
    {kCountryEngland, 3001, 40, 142, false}, {kCountryEngland, 4001, 283, 142, false},
    {kCountryEngland, 3002, 40, 465, false}, {kCountryItaly, 3003, 40, 142, true},
    {kCountryItaly, 4002, 283, 142, false},
};
constexpr FinalPanel kInternationalFinals[CChampionshipsScreen::kInternationalPanels] = {
    {0, 5002, 40, 250, false}, {0, 6001, 40, 357, false}, {0, 5000, 283, 250, false}, {0, 5003, 283, 357, false}};

// A league's later groups share the third place, where their parts of one
// board compose; only the fourth tab's (England's) fourth league, a league of
// its own, stands beside the third.
const CPunto kTablePlaces[CEndOfSeasonScreen::kShownTables] = {{16, 72},  {16, 244}, {16, 416},
                                                               {16, 416}, {16, 416}, {16, 416}};
constexpr int kBesideTab = 3, kBesideEntry = 3;
const CPunto kBesideThird(296, 416);

// A missing competition and one without a type record both give 0, which the callers treat as no
// country.
uint16_t SeasonEndScreensCountryOf(const CCompetition* c)
{
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->country : 0;
}

// Answers 0 when there is no human manager, so callers can ask without testing the list first.
uint32_t FirstManagerTeam()
{
    const CHumanManager* first = gHumanManagers.Get(0);
    return first ? first->teamId : 0;
}

// The flag ring of a season-end screen; false when there is none to make
// (no league country, or the virtual competition).
bool MakeFlags(CCountrySelector& selector, CManagerScreen& screen, const CRectangulo* abbreviations)
{
    // The selector's widgets are created before the test for countries, so they exist even when
    // this answers false and no flags are made.
    CCountrySelector::Rules rules;
    rules.abbreviationPlaces = abbreviations;
    selector.CreateWidgets(screen, 0, 0, rules);
    const std::vector<uint16_t> countries = CCountrySelector::CollectCountries();
    if (countries.empty() || optVirtualMode)
        return false;
    selector.CreateFlags(CCountrySelector::RingOrder(countries));
    return true;
}

// Compares addresses, so the flag passed in must be one of the ring's own buttons; the others are
// all unchecked.
void CheckOnly(CCountrySelector& selector, CPxlWindow& flag)
{
    for (CCountryFlagButton* f : selector.flags)
        f->SetCheck(f == &flag);
}

void ShowFinal(CAwardTitleWindow& panel, CPxlWindow* parent, const FinalPanel& place)
{
    // Closing comes first, so the panel stays closed when the competition is not registered or the
    // panel cannot be created.
    panel.Close();
    CCompetition* c = RegisteredById(place.competition);
    if (!c || !panel.Create(parent, place.x, place.y, place.twoLegged, place.competition))
        return;
    // Both records start as null, so a leg that GetFinalRecords does not fill reaches the panel as
    // null.
    const CMatchRecord* first = nullptr;
    const CMatchRecord* second = nullptr;
    c->GetFinalRecords(first, second);
    panel.SetFinal(c->GetChampion() & 0xFFFFu, first, second);
    panel.Invalidate(false);
}

} // namespace

const CRectangulo kChampionshipsAbbreviations[CCountrySelector::kFlags] = {
    {630, 243, 664, 254}, {574, 186, 607, 196}, {610, 208, 644, 220}, {623, 286, 654, 295}, {579, 317, 613, 325},
};

// ---- THE CHAMPIONSHIPS ---------------------------------------------------------------

const PXLW_MSGENTRY CChampionshipsScreen::pxlwMsgEntry[] = {
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CChampionshipsScreen::OnContinue)},
    {kNcClick, CCountrySelector::kFlagId, CCountrySelector::kFlagId, PxlwOn(&CChampionshipsScreen::OnCountry)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CChampionshipsScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CChampionshipsScreen::pxlwMsgEntry};

bool CChampionshipsScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    helpPage = "ayuda\\las_competiciones.htm";
    SetTitle("THE CHAMPIONSHIPS");
    BuildTabs();
    return true;
}

// Chooses the first country in steps. England is the start, and with full leagues the first
// manager's team replaces it with its own country. A choice that is not among the collected
// countries drops to 0, and the country of the current competition, if it has one, overrides all
// of this. With full leagues, a Spanish team and a current competition without a country, the
// screen opens on Spain; if that competition is French, it opens on France.
void CChampionshipsScreen::BuildTabs()
{
    const std::vector<uint16_t> countries = CCountrySelector::CollectCountries();
    uint32_t preferred = kCountryEngland;
    if (gHumanManagers.Count() > 0) {
        managerTeam = FirstManagerTeam();
        const CTeam* team = !IsNoCountry(managerTeam) ? gTeamTable.FindById(managerTeam) : nullptr;
        if (team && optFullLeagues)
            preferred = team->country;
    }
    // From here on 0 means that no country has been settled yet; the block after the flags
    // resolves it.
    if (std::find(countries.begin(), countries.end(), preferred) == countries.end())
        preferred = 0;
    const uint16_t driven = SeasonEndScreensCountryOf(gCurrentCompetition);
    if (!IsNoCountry(driven))
        preferred = driven;

    // Without flags the country is 0, which matches no row of the national finals, so only the
    // international ones appear.
    if (!MakeFlags(selector, *this, kChampionshipsAbbreviations)) {
        ShowChampionships(0);
        return;
    }
    if (preferred == 0) {
        const uint32_t team = FirstManagerTeam();
        // The comparison with 0 tests the country just assigned, that of the league the manager's
        // team plays in.
        if (gHumanManagers.Count() == 0 || IsNoCountry(team))
            preferred = kCountryEngland;
        else if ((preferred = CCountrySelector::CountryOfTeamLeague(team)) == 0)
            return;
    }
    ShowChampionships(preferred);
    selector.CheckFlag(static_cast<uint16_t>(preferred));
}

void CChampionshipsScreen::ShowChampionships(uint32_t country)
{
    // ShowFinal closes only the panel it is about to fill, and each country uses other indexes.
    // Without this loop the finals of the country shown before would stay on the screen.
    for (CAwardTitleWindow& panel : national)
        panel.Close();
    selector.SetCountry(static_cast<uint16_t>(country));
    // A country without a row here, such as 0, leaves the background as it was.
    for (const CountryBackground& b : kSeasonEndBackgrounds)
        if (b.country == country) {
            background.Create(b.file, 0, kNoColorKey, PxlGetDepth());
            Invalidate(false);
        }
    for (int i = 0; i < kNationalPanels; ++i)
        if (kNationalFinals[i].country == country)
            ShowFinal(national[i], this, kNationalFinals[i]);
    for (int i = 0; i < kInternationalPanels; ++i)
        ShowFinal(international[i], this, kInternationalFinals[i]);
}

// National panels are searched before international ones. The test for a created panel matters
// because the national panels of the other countries are closed; they are skipped whatever
// competition number they hold.
CAwardTitleWindow* CChampionshipsScreen::PanelOf(uint32_t competition)
{
    for (CAwardTitleWindow& panel : national)
        if (panel.Created() && panel.competition == competition)
            return &panel;
    for (CAwardTitleWindow& panel : international)
        if (panel.Created() && panel.competition == competition)
            return &panel;
    return nullptr;
}

int CChampionshipsScreen::OnContinue(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

int CChampionshipsScreen::OnCountry(CPxlWindow& flag)
{
    CheckOnly(selector, flag);
    ShowChampionships(static_cast<uint32_t>(flag.Value()));
    return 1;
}

// ---- END OF SEASON -------------------------------------------------------------------

const PXLW_MSGENTRY CEndOfSeasonScreen::pxlwMsgEntry[] = {
    {kNcClick, CCountrySelector::kFlagId, CCountrySelector::kFlagId, PxlwOn(&CEndOfSeasonScreen::OnCountry)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CEndOfSeasonScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CEndOfSeasonScreen::pxlwMsgEntry};

CEndOfSeasonScreen::~CEndOfSeasonScreen() { ReleaseTables(); }

// Gives back each window and then drops the lists, so no entry with a null window remains for
// ShowCountry to meet. Setup calls it before it fills the lists, and the destructor calls it at
// the end.
void CEndOfSeasonScreen::ReleaseTables()
{
    for (std::vector<Table>& list : tables)
        for (Table& t : list) {
            CTableLegendWindow::Release(t.window);
            t.window = nullptr;
        }
    tables.clear();
}

// Collects the leagues, makes the flags, sorts each league's tables into the list of its country's
// flag and then shows one country. The tables are made here once for all flags; later clicks only
// pick among them.
bool CEndOfSeasonScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    background.Create("Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 0, kNoColorKey, PxlGetDepth());
    SetTitle("END OF SEASON");
    helpPage = "ayuda\\final_de_liga.htm";
    CLista<uint32_t> leagues;
    const CCompetitionTypeRecord pattern = {0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0};
    if (gRegistry)
        gRegistry->SelectByType(leagues, &pattern);
    // The flags must exist before the lists are sized and filled, since there is one list for each
    // flag and a league finds its list by the flag's value.
    BuildTabs();

    uint32_t preferred = kCountryEngland;
    const uint32_t managerTeam = FirstManagerTeam();
    const CTeam* team = gHumanManagers.Count() > 0 && !IsNoCountry(managerTeam) ? gTeamTable.FindById(managerTeam)
                                                                                : nullptr;
    // Former windows are released before the lists are resized, so a repeated Setup starts with
    // empty lists and loses no window.
    ReleaseTables();
    tables.resize(selector.flags.size());
    for (int i = 0; i < leagues.count; ++i) {
        const uint32_t id = leagues.items[i];
        CCompetition* league = RegisteredById(id);
        const uint16_t country = SeasonEndScreensCountryOf(league);
        // Finds the flag whose value is the league's country. If none matches, button ends equal
        // to the number of flags and the league is left out; with no flags at all, every league
        // is.
        size_t button = 0;
        while (button < selector.flags.size() && selector.flags[button]->Value() != country)
            ++button;
        if (!league || button == selector.flags.size())
            continue;
        // The manager's team decides the opening country through the leagues it plays in. If
        // several match, the last one wins; if none does, England stays.
        if (team && league->TakesPart(static_cast<uint16_t>(team->id)) && !IsNoCountry(country))
            preferred = country;
        // Each table's key packs the competition into the high half and the group into the low
        // half. Group 2 of competition 1003 gives (1003 << 16) | 2 = 65732610, and ShowCountry
        // shifts it right by 16 to get 1003 back.
        for (int g = 0; g < league->GetGroupCount(); ++g) {
            // gRegistry needs no null test here, because the league ids in this loop were selected
            // through it.
            if (!league->HasLegend(static_cast<uint32_t>(g)) || !gRegistry->IsValidGroup(id, g))
                continue;
            // A table the league cannot make yet is left out.
            if (CTableLegendWindow* window = league->CreateLegendScreen(static_cast<uint32_t>(g)))
                tables[button].push_back({(id << 16) | static_cast<uint32_t>(g), window});
        }
    }
    ShowCountry(preferred);
    selector.CheckFlag(static_cast<uint16_t>(preferred));
    return true;
}

void CEndOfSeasonScreen::BuildTabs() { MakeFlags(selector, *this, kEndOfSeasonAbbreviations); }

// The place beside the third table is used only for n 3 on tab 3. On that tab n 2 and n 4 both
// give (16, 416), and so does an n outside the table of places.
CPunto CEndOfSeasonScreen::TablePlace(int n, int tab)
{
    if (n == kBesideEntry && tab == kBesideTab)
        return kBesideThird;
    return n >= 0 && n < kShownTables ? kTablePlaces[n] : CPunto(16, 416);
}

// Closes the windows of every country, not just those of the last one shown, and then creates the
// chosen country's windows as children of this screen. Closing does not give up ownership; the
// windows stay in the lists for the next click.
void CEndOfSeasonScreen::ShowCountry(uint32_t country)
{
    for (std::vector<Table>& list : tables)
        for (Table& t : list)
            t.window->Close();
    selector.SetCountry(static_cast<uint16_t>(country));
    for (size_t b = 0; b < selector.flags.size() && b < tables.size(); ++b) {
        if (selector.flags[b]->Value() != country)
            continue;
        const std::vector<Table>& list = tables[b];
        // Tables beyond the sixth stay closed. The order in which Setup added them, by league and
        // then by group, decides which place each one gets.
        for (size_t n = 0; n < list.size() && n < static_cast<size_t>(kShownTables); ++n) {
            // The index of the flag serves as the tab number, so the special place for the fourth
            // tab depends on the order of the ring.
            const CPunto at = TablePlace(static_cast<int>(n), static_cast<int>(b));
            list[n].window->Create(this, at.x, at.y, RegisteredById(list[n].key >> 16));
        }
    }
    Invalidate(false);
}

int CEndOfSeasonScreen::OnCountry(CPxlWindow& flag)
{
    CheckOnly(selector, flag);
    ShowCountry(static_cast<uint32_t>(flag.Value()));
    return 1;
}
