#pragma once
#include <cstdint>
#include <memory>

#include "manager/database/GameDate.h"

class CMatchRecord;
class CPxlWindow;
class CEnglishLeagueBase;
class CRoundRobinLeague;

// The matches behind a figure of a standings row, as every league's tables
// object gathers them for the match list window. Kinds: 0 played, 1 won,
// 2 drawn, 3 lost, 4 when the team scored, 5 when it conceded; any other
// kind lists nothing.

inline constexpr uint32_t kMatchListKinds = 6;

// The window's title of a kind; null for any other kind.
const char* MatchListTitle(uint32_t kind);
// A played match of the team that the kind admits.
bool IsListedUnder(const CMatchRecord& match, uint16_t team, uint32_t kind);

// The two parallel lists, each of exactly `count` entries: the league's own
// records (borrowed) and the number shown beside each. Freed in reverse
// order: the numbers, then the matches.
struct CLeagueMatchList {
    std::unique_ptr<CMatchRecord*[]> matches;
    std::unique_ptr<int32_t[]> numbers;
    uint32_t count = 0;
};

// English leagues: the played matches dated on or before the cut-off, in
// the league's match order, each numbered with its week (from 1).
CLeagueMatchList ListByDay(CEnglishLeagueBase& league, uint16_t team, uint32_t kind, const CGameDate& cutOff);
// Rounds 1 to `rounds`, round by round, each match numbered with the round
// it is filed under (Spanish leagues, the virtual league).
CLeagueMatchList ListByRound(CRoundRobinLeague& league, uint16_t team, uint32_t kind, uint32_t rounds);
// Every round's matches dated strictly before the cut-off, whatever round
// holds them, each numbered with the round of its date (Italian, French and
// German leagues).
CLeagueMatchList ListByDate(CRoundRobinLeague& league, uint16_t team, uint32_t kind, const CGameDate& cutOff);

// The match list window over the parent with the lists, run modally until
// RETURN; nothing opens for an empty list. The window and the lists are
// freed on every way out, an exception of the run included.
void ShowLeagueMatchList(CPxlWindow* parent, uint16_t team, uint32_t kind, int32_t number, const CGameDate& date,
                         CLeagueMatchList lists);
