/*
 * Chooses the countries and divisions that the award screens work with. BuildAwardSelector fills
 * the flag ring and decides which country is shown first, from the running competition, the human
 * managers' clubs or England. AwardDivisions turns a country into a flat list of its leagues'
 * groups, which the screens use both to test eligibility and to lay out their boxes.
 * AnyManagerCountryPasses applies such a test to the managers' countries, and the remaining
 * functions name a division and spot one league's September case.
 */
#include "manager/screens/competitions/awards/AwardCountries.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/SeasonEndScreens.h"
#include "platform/Text.h"

namespace {

constexpr uint32_t kAwardCountriesNone = 0xFFFF;
constexpr uint32_t kSerieC1 = 1009;
constexpr int kSeptember = 9;

// Both 0 and 0xFFFF mark a missing club, so callers test for the two together.
bool IsNoTeam(uint32_t team) { return team == 0 || team == kAwardCountriesNone; }

// Answers 0 for a null competition or one without a type record, which callers read as no country.
uint16_t CountryOf(const CCompetition* c)
{
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->country : 0;
}

} // namespace

std::vector<uint16_t> AwardRingOrder(std::vector<uint16_t> countries)
{
    if (countries.size() == 1)
        return countries;
    return CCountrySelector::RingOrder(std::move(countries));
}

// The later sources win: the last manager's club gives a first preference, the running
// competition's country replaces it, and the first manager's league is asked when neither gave
// one.
uint16_t BuildAwardSelector(CCountrySelector& selector, CManagerScreen& screen, uint16_t& humanTeam)
{
    CCountrySelector::Rules rules;
    rules.abbreviationPlaces = kChampionshipsAbbreviations;
    selector.CreateWidgets(screen, 0, 0, rules);
    const std::vector<uint16_t> countries = CCountrySelector::CollectCountries();

    // Each pass overwrites the one before, so the last manager's club stays. Without managers
    // humanTeam keeps the caller's value.
    for (uint32_t i = 0; i < gHumanManagers.Count(); ++i)
        humanTeam = static_cast<uint16_t>(gHumanManagers.Get(i)->teamId);
    uint16_t preferred = 0;
    if (!IsNoTeam(humanTeam)) {
        const CTeam* team = gTeamTable.FindById(humanTeam);
        // Without the full leagues England is preferred whatever the club's country. A country not
        // among those collected is dropped to 0, which leads to the fallback below.
        preferred = optFullLeagues ? (team ? static_cast<uint16_t>(team->country) : 0) : kCountryEngland;
        if (std::find(countries.begin(), countries.end(), preferred) == countries.end())
            preferred = 0;
    }
    const uint16_t driven = CountryOf(gCurrentCompetition);
    if (driven != 0 && driven != kAwardCountriesNone)
        preferred = driven;

    // No flags are created on this path, so a caller that walks selector.flags finds none.
    if (countries.empty() || optVirtualMode) {
        selector.SetCountry(0);
        screen.Invalidate(false);
        return 0;
    }
    selector.CreateFlags(AwardRingOrder(countries));
    uint16_t shown = preferred;
    if (shown == 0) {
        const CHumanManager* first = gHumanManagers.Get(0);
        // The assignment inside the condition is meant: a league country of 0 returns before
        // SetCountry and CheckFlag are reached.
        if (!first || IsNoTeam(first->teamId))
            shown = kCountryEngland;
        else if ((shown = CCountrySelector::CountryOfTeamLeague(first->teamId)) == 0)
            return 0;
    }
    selector.SetCountry(shown);
    screen.Invalidate(false);
    selector.CheckFlag(shown);
    return shown;
}

std::vector<CAwardDivision> AwardDivisions(uint16_t country, bool validOnly)
{
    std::vector<CAwardDivision> out;
    const CLista<uint32_t> leagues = NationalLeagues(country);
    for (int i = 0; i < leagues.count; ++i) {
        const uint32_t id = leagues.items[i];
        CCompetition* league = RegisteredById(id);
        // An id with no registered competition ends the loop at once and adds nothing. A league
        // with three groups adds three entries, groups 0, 1 and 2.
        for (int g = 0; league && g < league->GetGroupCount(); ++g)
            if (!validOnly || gRegistry->IsValidGroup(id, g))
                out.push_back({league, id, g});
    }
    return out;
}

bool AnyManagerCountryPasses(const std::function<bool(uint16_t country)>& passes)
{
    for (uint32_t i = 0; i < gHumanManagers.Count(); ++i) {
        const uint32_t teamId = gHumanManagers.Get(i)->teamId;
        // Skips managers without a club marked 0xFFFF; other ids must find a team before the test
        // is called. The first pass ends the search.
        if (teamId >= kAwardCountriesNone)
            continue;
        const CTeam* team = gTeamTable.FindById(teamId);
        if (team && passes(static_cast<uint16_t>(team->country)))
            return true;
    }
    return false;
}

void AwardDivisionName(CCompetition& league, int group, char* out, size_t size)
{
    // Gives CharUpperText a terminated text even if no name is written, so size must be at least
    // 1.
    out[0] = 0;
    if (league.GetGroupCount() <= 1)
        league.GetName(out, static_cast<uint32_t>(size));
    else
        league.GetGroupName(static_cast<uint16_t>(group), out, static_cast<uint32_t>(size));
    plat::CharUpperText(out);
}

bool SerieC1InSeptember()
{
    const CHumanManager* first = gHumanManagers.Get(0);
    if (!first || IsNoTeam(first->teamId))
        return false;
    // The club's own leagueId decides, not the competition being run.
    const CTeam* team = gTeamTable.FindById(first->teamId);
    return team && team->leagueId == kSerieC1 && gCurrentDate.month == kSeptember;
}
