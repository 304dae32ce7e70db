/*
 * Ties the country selector to a screen. CreateCountryTabs works out an opening country,
 * competition and group from the given competition or the focus club, builds the selector and lets
 * it show the result. Both that first choice and later tab clicks arrive at the derived screen's
 * ShowCompetition through the `show` callback, while flag clicks rebuild the tabs first.
 */
#include "manager/screens/competitions/widgets/CountrySelectorScreen.h"

#include <algorithm>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"

// ---- the country-tab screen base -------------------------------------------------------

const PXLW_MSGENTRY CCountrySelectorScreen::pxlwMsgEntry[] = {
    {kNcClick, CCountrySelector::kFlagId, CCountrySelector::kFlagId, PxlwOn(&CCountrySelectorScreen::OnCountryButton)},
    {kNcClick, CCountrySelector::kTabId, CCountrySelector::kTabId, PxlwOn(&CCountrySelectorScreen::OnCompetitionTab)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CCountrySelectorScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                        CCountrySelectorScreen::pxlwMsgEntry};

bool CCountrySelectorScreen::Refresh(uint16_t* key1, uint16_t key2)
{
    // ShowCompetition takes its competition by reference, so it gets a local copy; a change it
    // makes there does not reach the caller's key.
    uint32_t competition = key1 ? *key1 : CCountrySelector::kNone;
    return ShowCompetition(competition, key2);
}

void CCountrySelectorScreen::CreateCountryTabs(int x, int y, uint32_t preferred, int preferredGroup)
{
    // Set before anything is selected, because SelectCountry already calls it while the tabs are
    // being built.
    selector.show = [this](uint32_t id, uint32_t g) { return ShowCompetition(id, g); };
    selector.CreateWidgets(*this, x, y, {});
    const std::vector<uint16_t> countries = CCountrySelector::CollectCountries();
    // Every visit opens on the first human manager's club, whoever is in
    // turn; the derived screen's club serves a game without managers.
    if (CHumanManager* first = gHumanManagers.Get(0))
        focusTeam = first->teamId;
    selector.focusTeam = focusTeam;

    uint16_t country = kCountryEngland;
    int group = -1;
    const CTeam* team = focusTeam != 0 && focusTeam != CCountrySelector::kNone ? gTeamTable.FindById(focusTeam)
                                                                                 : nullptr;
    if (team) {
        country = optFullLeagues ? team->country : kCountryEngland;
        // 0 marks the country as undecided; it is settled further down, after the given
        // competition has had its say.
        if (std::find(countries.begin(), countries.end(), country) == countries.end())
            country = 0;
        if (CCompetition* league = RegisteredById(team->leagueId)) {
            const int g = league->FindTeamGroup(static_cast<uint16_t>(team->id));
            // A club found in no group of its league opens on group 0.
            group = g < 0 ? 0 : g;
        }
    }
    // A screen opened on a competition group opens on it.
    if (CCompetition* given = RegisteredById(preferred)) {
        const uint16_t c = given->GetTypeRecord() ? given->GetTypeRecord()->country : 0;
        if (std::find(countries.begin(), countries.end(), c) != countries.end()) {
            country = c;
            group = preferredGroup;
        } else {
            // The given competition's country has no registered league, so the request is dropped
            // and the club's country and group stand.
            preferred = CCountrySelector::kNone;
        }
    }
    if (countries.empty() || optVirtualMode) {
        // No flag ring is built here; country 0 is still selected so that the big flag and caption
        // are updated.
        selector.SelectCountry(0, CCountrySelector::kNone, -1);
        return;
    }
    selector.CreateFlags(CCountrySelector::RingOrder(countries));
    if (country == 0) {
        CHumanManager* first = gHumanManagers.Get(0);
        if (!first || first->teamId == 0 || first->teamId == CCountrySelector::kNone)
            country = kCountryEngland;
        else if ((country = CCountrySelector::CountryOfTeamLeague(first->teamId)) == 0)
            return;
    }
    selector.SelectCountry(country, preferred, group);
    // Needs the ring from CreateFlags, since it looks the flag up there.
    selector.CheckFlag(country);
}

int CCountrySelectorScreen::OnCountryButton(CPxlWindow& flag)
{
    selector.OnFlag(flag);
    return 1;
}

int CCountrySelectorScreen::OnCompetitionTab(CPxlWindow& tab)
{
    selector.OnTab(tab);
    return 1;
}
