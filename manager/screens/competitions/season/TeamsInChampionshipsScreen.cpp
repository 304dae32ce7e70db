/*
 * Lists, for one chosen country, the clubs that take part in each of six competitions. BuildTabs
 * picks the opening country and makes the flags, and a click on a flag leads through OnCountry to
 * the same ShowCountry. That method works through kPanelPlaces in order, and ShowPanel replaces
 * each panel and its picture or leaves the slot empty. The order matters, because a later panel
 * may take the place of an earlier one that turned out empty.
 */
#include "manager/screens/competitions/season/TeamsInChampionshipsScreen.h"

#include <algorithm>
#include <vector>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/SeasonEndScreens.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kNoCompetitionId = 0;
constexpr uint32_t kSuperTrophy = 5003, kShield = 6001;

// The panels in the order they are made: the competition (0: the country's
// supercup), its column, anchor and picture centre, and the panel whose
// emptiness moves it up to that panel's place (-1 none).
struct TeamsInChampionshipsPanelPlace {
    uint32_t competition;
    bool left;
    CPunto anchor, centre;
    int movesIntoEmpty;
};
// The last field is an index into this same table. It must name an earlier entry, since
// ShowCountry knows only the panels it has already handled, and one in the same column, since a
// moved panel keeps its own column flag.
const TeamsInChampionshipsPanelPlace kPanelPlaces[CTeamsInChampionshipsScreen::kPanels] = {
    {5002, true, {297, 140}, {30, 120}, -1},
    {kSuperTrophy, true, {297, 290}, {30, 270}, -1},
    {5000, false, {316, 140}, {320, 120}, -1},
    {kNoCompetitionId, true, {297, 440}, {30, 420}, 1},
    {kShield, false, {316, 290}, {320, 270}, -1},
    {5001, false, {316, 440}, {320, 420}, 4},
};

uint32_t NationalSupercup(uint32_t country)
{
    CLista<uint32_t> ids;
    const CCompetitionTypeRecord pattern = {0xFFFF, 0xFFFF, static_cast<uint16_t>(country), 0, 0, 0};
    if (gRegistry)
        gRegistry->SelectByType(ids, &pattern);
    // If several competitions match, the first one the registry gives is used. With no registry or
    // no match the list stays empty and the answer is 0.
    return ids.count > 0 ? ids.items[0] : kNoCompetitionId;
}

} // namespace

const PXLW_MSGENTRY CTeamsInChampionshipsScreen::pxlwMsgEntry[] = {
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CTeamsInChampionshipsScreen::OnContinue)},
    {kNcClick, CCountrySelector::kFlagId, CCountrySelector::kFlagId, PxlwOn(&CTeamsInChampionshipsScreen::OnCountry)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTeamsInChampionshipsScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                             CTeamsInChampionshipsScreen::pxlwMsgEntry};

bool CTeamsInChampionshipsScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    SetTitle("TEAMS IN\nCHAMPIONSHIPS");
    helpPage = "ayuda\\equipos_en_competiciones.htm";
    BuildTabs();
    return true;
}

void CTeamsInChampionshipsScreen::BuildTabs()
{
    CCountrySelector::Rules rules;
    rules.abbreviationPlaces = kChampionshipsAbbreviations;
    selector.CreateWidgets(*this, 0, 0, rules);
    const std::vector<uint16_t> countries = CCountrySelector::CollectCountries();
    const CHumanManager* first = gHumanManagers.Get(0);
    // The opening country follows the first human manager's team; without such a manager, or if
    // his team is not found, England stays.
    const uint32_t focus = first ? first->teamId : 0;
    uint32_t country = kCountryEngland;
    if (const CTeam* team = !IsNoCountry(focus) ? gTeamTable.FindById(focus) : nullptr) {
        // Without full leagues the team's own country is passed over for England. A country that
        // has no flag in the ring becomes 0, which from here on means undecided.
        country = optFullLeagues ? team->country : kCountryEngland;
        if (std::find(countries.begin(), countries.end(), country) == countries.end())
            country = 0;
        // The competition whose day is played names its own country.
        const CCompetitionTypeRecord* type = gCurrentCompetition ? gCurrentCompetition->GetTypeRecord() : nullptr;
        if (type && !IsNoCountry(type->country))
            country = type->country;
    }
    // With no countries to choose from, or in virtual mode, the panels are filled for country 0
    // and no flags are made.
    if (countries.empty() || optVirtualMode) {
        ShowCountry(0);
        return;
    }
    selector.CreateFlags(CCountrySelector::RingOrder(countries));
    // Still undecided, so the country of the league the team plays in is tried. If that gives 0
    // too, the flags stay without a choice and no panel is made until one is clicked.
    if (country == 0) {
        if (IsNoCountry(focus))
            country = kCountryEngland;
        else if ((country = CCountrySelector::CountryOfTeamLeague(focus)) == 0)
            return;
    }
    ShowCountry(country);
    selector.CheckFlag(static_cast<uint16_t>(country));
}

void CTeamsInChampionshipsScreen::CollectCountryTeams(CLista<uint32_t>& out, const uint32_t& competition,
                                                      uint32_t country)
{
    // Emptied before the lookup, so an unregistered competition leaves no clubs from an earlier
    // call in the list.
    out.RemoveAll();
    CCompetition* c = RegisteredById(competition);
    if (!c)
        return;
    const uint8_t code = static_cast<uint8_t>(country);
    const int32_t n = gTeamTable.CountCountryClubs(code);
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t club = gTeamTable.GetCountryClub(code, static_cast<uint32_t>(i));
        if (c->TakesPart(static_cast<uint16_t>(club)))
            out.Add(club);
    }
}

void CTeamsInChampionshipsScreen::ShowCountry(uint32_t country)
{
    selector.SetCountry(static_cast<uint16_t>(country));
    bool shown[kPanels] = {};
    for (int i = 0; i < kPanels; ++i) {
        const TeamsInChampionshipsPanelPlace& place = kPanelPlaces[i];
        const uint32_t id = place.competition != kNoCompetitionId ? place.competition : NationalSupercup(country);
        // If the panel for 5003 stays empty, the national supercup's panel goes up from anchor
        // height 440 to 290; if the one for 6001 does, 5001 moves up in the same way in the other
        // column.
        const bool moves = place.movesIntoEmpty >= 0 && !shown[place.movesIntoEmpty];
        const TeamsInChampionshipsPanelPlace& at = moves ? kPanelPlaces[place.movesIntoEmpty] : place;
        ShowPanel(i, id, country, at.anchor, at.centre, place.left);
        // Read back from the panel, because ShowPanel leaves it closed when the competition is not
        // registered or has no clubs of this country.
        shown[i] = panels[i].Created();
    }
    Invalidate(false);
}

void CTeamsInChampionshipsScreen::ShowPanel(int index, uint32_t competition, uint32_t country, CPunto anchor,
                                            CPunto centre, bool left)
{
    CAwardLabel& panel = panels[index];
    CPxlWindow& picture = pictures[index];
    // Both are closed before any early return, so a slot with nothing to show does not keep the
    // last country's clubs or picture.
    panel.Close();
    picture.Close();
    CLista<uint32_t> clubs;
    CollectCountryTeams(clubs, competition, country);
    CCompetition* c = RegisteredById(competition);
    if (!c || clubs.count == 0)
        return;
    char name[256] = "";
    c->GetName(name, sizeof name);
    panel.CreatePanel(this, anchor.x, anchor.y, name, left, clubs);
    const char* path = c->GetBadgeMiniPath(0);
    // The panel is already made at this point, so a competition without a picture file still lists
    // its clubs and still holds its place.
    if (!CMvFile::AskedFileExists(path))
        return;
    // Loaded only to learn the size, which the picture's rectangle needs before the window can be
    // made.
    CPxlSurface size;
    size.Create(path, 0, kNoColorKey, PxlGetDepth());
    const int w = size.Width(), h = size.Height();
    // Placed by its centre: a picture 60 wide and 40 high around (30, 120) starts at (0, 100).
    const int x = centre.x - w / 2, y = centre.y - h / 2;
    if (!picture.Create(this, CRectangulo(x, y, x + w, y + h), "", kWsTransparent, 0, CColor(kUnsetColour),
                        CColor(kUnsetColour)))
        return;
    picture.SetImage(path, 0, 64, 50, 0);
    picture.SetStepShadow(32);
    picture.SetMaxShadow(128);
}

int CTeamsInChampionshipsScreen::OnContinue(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

int CTeamsInChampionshipsScreen::OnCountry(CPxlWindow& flag)
{
    // The check goes to the flag that was clicked and comes off the others, so clicking the chosen
    // flag again leaves it checked.
    for (CCountryFlagButton* f : selector.flags)
        f->SetCheck(f == &flag);
    // The flag carries its country in its value word.
    ShowCountry(static_cast<uint32_t>(flag.Value()));
    return 1;
}
