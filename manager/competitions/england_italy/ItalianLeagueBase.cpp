/*
 * Puts the Italian ranking rules on top of the shared round-robin engine. SortTable ranks
 * whichever matches it is handed, and the position queries fall back on the engine's table unless
 * the stored champion or runner-up settles the answer after the last matchday. GetFinalTable works
 * apart from that: it builds its own standings from the stored matches and hands the result to the
 * caller.
 */
#include "manager/competitions/england_italy/ItalianLeagueBase.h"

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/StandingsTable.h"

namespace {

const CLeagueStyle kItalianStyle = {
    "SERIEXBASE",
    6,
    "It is not possible to sign more than 6 non european players.",
    3,
    "It is not possible to play more than 3 non european players.",
    "Graficos\\copas\\med\\escudetto med.bmp",
    "Graficos\\copas\\mini\\escudetto mini.bmp",
    "Graficos\\copas\\big\\escudetto big.bmp",
    "Graficos\\copas\\calendario\\mini\\escudetto calendario.bmp",
    "Graficos\\copas\\calendario\\big\\escudetto calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_escudetto.bmp",
    "graficos\\ingles\\campeon\\scudetto_ING_fon.jpg",
    "Round",
    15,
    {5, 9, 12, 14},
};

} // namespace

CItalianLeagueBase::CItalianLeagueBase(const uint32_t& staticId, const char* swapPrefix)
    : CRoundRobinLeague(staticId, kItalianStyle, swapPrefix)
{
}

void CItalianLeagueBase::SortTable(uint16_t* out, CMatchRecord* const* counted, uint16_t matches, bool wholeSeason)
{
    // The parameter matches is a count and hides the member of that name, which GetFinalTable
    // walks as a list of matchdays.
    CFullCriteriaStandings standings(uint16_t(teams.count), matches);
    standings.Fill(teams.items, keys.items, counted);
    if (wholeSeason)
        standings.SortWithMiniLeagues(out);
    else
        standings.SortByFullCriteria(out);
}

bool CItalianLeagueBase::GetFinalTable(std::vector<uint16_t>& order, std::vector<int>& points)
{
    std::vector<CMatchRecord*> all;
    for (std::vector<CMatchRecord>& day : matches)
        for (CMatchRecord& r : day)
            all.push_back(&r);
    const size_t n = size_t(teamCount);
    // Team, key and match counts must agree before Fill reads the lists, and the match count is
    // narrowed to 16 bits below. Returning here leaves order and points untouched.
    if (n < 2 || size_t(teams.count) != n || size_t(keys.count) != n || all.size() != matchdayCount * perMatchday ||
        all.size() > 0xFFFF)
        return false;
    CFullCriteriaStandings standings(uint16_t(n), uint16_t(all.size()));
    standings.Fill(teams.items, keys.items, all.data());
    order.assign(n, 0);
    standings.SortWithMiniLeagues(order.data());
    points.assign(n, 0);
    // points[i] belongs to the club in order[i], not to the one in teams.items[i].
    for (size_t i = 0; i < n; ++i)
        points[i] = standings.GetPoints(order[i]);
    return true;
}

int CItalianLeagueBase::FinalPlace(uint16_t team) const
{
    // -1 means no fixed place, which sends both callers back to the table.
    if (!IsLastMatchdayPlayed() || matches.empty())
        return -1;
    if (team == champion)
        return 0;
    return team == runnerUp ? 1 : -1;
}

int CItalianLeagueBase::GetTeamPosition(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    const int place = FinalPlace(team);
    // A champion at table index 1 gets 0 here; a club that is neither champion nor runner-up keeps
    // its index.
    return place >= 0 ? place : GetTeamIndex(team);
}

int CItalianLeagueBase::GetTeamPositionAt(uint16_t team, int matchday)
{
    if (!TakesPart(team) || matchday < 0 || matchday >= int(matchdayCount))
        return -1;
    // Matchdays count from 0, so with 34 of them only index 33 can take the fixed places.
    if (matchday == int(matchdayCount) - 1) {
        const int place = FinalPlace(team);
        if (place >= 0)
            return place;
    }
    return CRoundRobinLeague::GetTeamPositionAt(team, matchday);
}

int CItalianLeagueBase::GetGroupTeamPosition(uint16_t group, uint16_t team)
{
    return group == 0 ? GetTeamPosition(team) : 0;
}
