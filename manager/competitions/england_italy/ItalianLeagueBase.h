#pragma once
#include <cstdint>
#include <vector>

#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

// The base of Serie A, Serie B and the two Serie C1 groups: the league engine
// of France and Germany with the Italian table (full criteria, the clubs level
// on points of the final table ordered by a mini-league), limits, pictures and
// card rule. Once the last match is played the champion and the runner-up
// stand first and second whatever the table says.
class CItalianLeagueBase : public CRoundRobinLeague {
public:
    CItalianLeagueBase(const uint32_t& staticId, const char* swapPrefix);

    int GetTeamPosition(uint16_t team) override;
    int GetTeamPositionAt(uint16_t team, int matchday) override;
    int GetGroupTeamPosition(uint16_t group, uint16_t team) override;

    // The final table over every match of the season, best first, with each
    // club's points; false (nothing filled) when the lists are not whole.
    bool GetFinalTable(std::vector<uint16_t>& order, std::vector<int>& points);

protected:
    void SortTable(uint16_t* out, CMatchRecord* const* counted, uint16_t matches, bool wholeSeason) override;

private:
    // 0 for the champion and 1 for the runner-up once the last match is played.
    int FinalPlace(uint16_t team) const;
};
