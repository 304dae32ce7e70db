/*
 * Gathers the league matches behind a figure of the standings and shows them in a modal window.
 * The three listing functions differ only in how they walk the league's records and number them;
 * each hands its walk to Collect, which filters with IsListedUnder and fills the two parallel
 * arrays. ShowLeagueMatchList takes over those arrays and keeps them alive while the window runs.
 * The records still belong to the league, so it must outlive the list.
 */
#include "manager/screens/competitions/leagues/LeagueMatchLists.h"

#include <new>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"
#include "manager/screens/competitions/leagues/MatchListWindow.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"

namespace {

// Indexed by kind, so the order must follow the cases of IsListedUnder.
constexpr const char* kTitles[kMatchListKinds] = {
    "MATCHES PLAYED", " LEAGUE VICTORIES", "LEAGUE DRAWS", "LEAGUE DEFEATS", "WHEN THE TEAM SCORED",
    "WHEN THE TEAM CONCEDED",
};

// A failed allocation is reported as CPxlException instead of std::bad_alloc. Pointers and
// integers are left uninitialised here, so only entries that were written may be read.
template <class T> std::unique_ptr<T[]> NewArrayOrThrow(uint32_t n)
{
    T* items = new (std::nothrow) T[n];
    if (!items)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return std::unique_ptr<T[]>(items);
}

// The two passes over one walk: count what qualifies, allocate both lists
// at that size, then fill them in the same order. The walk calls its
// visitor with each candidate record and a callable giving its number.
template <class Walk> CLeagueMatchList Collect(Walk walk, uint16_t team, uint32_t kind)
{
    CLeagueMatchList list;
    if (kind >= kMatchListKinds)
        return list;
    uint32_t n = 0;
    // The numbering callable is ignored in this pass, so its date lookups run only for matches
    // that are really listed.
    walk([&](CMatchRecord& match, auto) {
        if (IsListedUnder(match, team, kind))
            ++n;
    });
    if (n == 0)
        return list;
    list.matches = NewArrayOrThrow<CMatchRecord*>(n);
    list.numbers = NewArrayOrThrow<int32_t>(n);
    walk([&](CMatchRecord& match, auto number) {
        // The count is tested first so that the second pass can never write beyond the size found
        // by the first.
        if (list.count < n && IsListedUnder(match, team, kind)) {
            list.matches[list.count] = &match;
            // The increment belongs to the second write, so a match and its number land at the
            // same index.
            list.numbers[list.count++] = number();
        }
    });
    return list;
}

} // namespace

const char* MatchListTitle(uint32_t kind) { return kind < kMatchListKinds ? kTitles[kind] : nullptr; }

bool IsListedUnder(const CMatchRecord& match, uint16_t team, uint32_t kind)
{
    if (!match.played || (match.homeTeam != team && match.awayTeam != team))
        return false;
    // Goals are turned to the team's side: an away team in a 1-2 match has own 2 and other 1, and
    // is listed under kinds 0, 1, 4 and 5.
    const bool home = match.homeTeam == team;
    const uint8_t own = home ? match.homeGoals : match.awayGoals;
    const uint8_t other = home ? match.awayGoals : match.homeGoals;
    switch (kind) {
    case 0: return true;
    case 1: return own > other;
    case 2: return own == other;
    case 3: return own < other;
    case 4: return own > 0;
    case 5: return other > 0;
    default: return false;
    }
}

CLeagueMatchList ListByDay(CEnglishLeagueBase& league, uint16_t team, uint32_t kind, const CGameDate& cutOff)
{
    const int count = league.GetMatchCount();
    return Collect(
        [&](auto visit) {
            for (int i = 0; i < count && i < league.matches.count && i < league.matchDates.count; ++i) {
                const CGameDate& date = league.matchDates.items[i];
                // Matches on the cut-off day count here, unlike in ListByDate. The number callable
                // holds `date` by reference, which is sound because Collect calls it before the
                // visit returns.
                if (!(cutOff < date))
                    visit(league.matches.items[i], [&] { return int32_t(league.GetWeekOfDate(date) + 1); });
            }
        },
        team, kind);
}

CLeagueMatchList ListByRound(CRoundRobinLeague& league, uint16_t team, uint32_t kind, uint32_t rounds)
{
    const int perRound = league.MatchesPerMatchday();
    return Collect(
        [&](auto visit) {
            // Rounds are stored from 0 and numbered from 1; asking for more rounds than the league
            // holds stops at the last one.
            for (uint32_t j = 0; j < rounds && j < league.matches.size(); ++j)
                for (int m = 0; m < perRound; ++m)
                    if (CMatchRecord* match = league.Match(int(j), m))
                        visit(*match, [j] { return int32_t(j + 1); });
        },
        team, kind);
}

CLeagueMatchList ListByDate(CRoundRobinLeague& league, uint16_t team, uint32_t kind, const CGameDate& cutOff)
{
    const int rounds = league.MatchdayCount(), perRound = league.MatchesPerMatchday();
    return Collect(
        [&](auto visit) {
            // All rounds are walked because a match's date may belong to another round than the
            // one it is filed under: filed at index 4 but dated in round index 9, it is numbered
            // 10.
            for (int d = 0; d < rounds; ++d)
                for (int i = 0; i < perRound; ++i) {
                    CMatchRecord* match = league.Match(d, i);
                    const CGameDate* date = league.MatchDate(d, i);
                    if (match && date && *date < cutOff)
                        visit(*match, [&] { return int32_t(league.GetMatchdayOfDate(*date) + 1); });
                }
        },
        team, kind);
}

void ShowLeagueMatchList(CPxlWindow* parent, uint16_t team, uint32_t kind, int32_t number, const CGameDate& date,
                         CLeagueMatchList lists)
{
    if (lists.count == 0 || !parent)
        return;
    auto window = NewOwned<CMatchListWindow>();
    // A window that cannot be made is not run: its run could never end.
    if (!window->Create(parent, team, MatchListTitle(kind), number, date))
        return;
    // The window gets raw pointers, so `lists` must stay owned by this function until the modal
    // run has ended.
    window->SetMatches(lists.matches.get(), lists.numbers.get(), lists.count);
    window->SetOpenMode(11);
    window->RunModal(0);
}
