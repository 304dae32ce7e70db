/*
 * Turns a competition's played matches into running rankings of scorers or goalkeepers, one table
 * for each completed matchday. Build collects the matchdays, counts the goals of each day together
 * with those before it, and sorts every table. Table, Series and Goals then read the stored days
 * and tables, so Build has to succeed first. Pages count from 1 and follow the collected
 * matchdays.
 */
#include "manager/screens/competitions/scorers/ScorerTables.h"

#include <algorithm>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/Lista.h"

namespace {

constexpr int32_t kShootOut = 5;

std::vector<CMatchRecord*> Matchday(CCompetition& competition, uint16_t group, int matchday)
{
    CLista<CMatchRecord*> list;
    competition.GetMatchdayMatches(group, list, matchday);
    return std::vector<CMatchRecord*>(list.items, list.items + list.count);
}

bool AllPlayed(const std::vector<CMatchRecord*>& matches)
{
    // An empty list passes as played, so callers test for that first. A null match counts as not
    // played.
    return std::all_of(matches.begin(), matches.end(), [](const CMatchRecord* m) { return m && m->played; });
}

// The player an event counts for in the kind's table; 0 when it counts for none.
uint32_t TallyPlayer(const CMatchEvent& e, CTallyKind kind)
{
    // Shoot-out goals count for nobody. An own goal is kept from the scorer but still counts
    // against the goalkeeper.
    if (e.period == kShootOut)
        return 0;
    if (kind == CTallyKind::kScorers)
        return e.ownGoal ? 0 : e.scorer;
    return e.opposingGoalkeeper;
}

// Unlike TallyPlayer it keeps own goals and shoot-out goals, so a player's list in Goals can be
// longer than his count in the table.
uint32_t ListedPlayer(const CMatchEvent& e, CTallyKind kind)
{
    return kind == CTallyKind::kScorers ? e.scorer : e.opposingGoalkeeper;
}

} // namespace

CMatchdayList CompletedMatchdays(CCompetition& competition, uint32_t group)
{
    const uint16_t g = static_cast<uint16_t>(group);
    return CompletedMatchdays(competition.GetMatchdayCount(g),
                              [&](int d) { return Matchday(competition, g, d); });
}

// Collects matchdays until the first one not fully played. An empty day is skipped when the day
// before it was played, so pages can differ from matchday numbers: played, empty, played gives two
// pages, and the third matchday is page 2.
CMatchdayList CompletedMatchdays(int count, const std::function<std::vector<CMatchRecord*>(int)>& fetch)
{
    CMatchdayList days;
    for (int d = 0; d < count; ++d) {
        std::vector<CMatchRecord*> matches = fetch(d);
        if (matches.empty()) {
            // An empty last day ends the list, as do two empty days in a row or an empty first
            // day, which is compared with itself.
            if (d == count - 1)
                break;
            const std::vector<CMatchRecord*> before = fetch(std::max(d - 1, 0));
            if (before.empty() || !AllPlayed(before))
                break;
            continue;
        }
        if (!AllPlayed(matches))
            break;
        days.push_back(std::move(matches));
    }
    return days;
}

// An insertion sort with a binary search for the place: scorers from most to fewest, goalkeepers
// from fewest to most. Scorer counts 3, 1, 2 become 3, 2, 1, the last one moving in at index 1.
void SortTally(CTally& tally, CTallyKind kind)
{
    const bool scorers = kind == CTallyKind::kScorers;
    for (size_t i = 1; i < tally.size(); ++i) {
        const int32_t count = tally[i].count;
        const bool moves = scorers ? count > tally[i - 1].count : !(count > tally[i - 1].count);
        if (!moves)
            continue;
        int lo = 0, hi = static_cast<int>(i) - 1;
        int p = (lo + hi + 1) / 2;
        bool equal = false;
        while (lo <= hi) {
            // An equal count ends the search and the entry goes in front of the one found, so ties
            // don't keep their order: A 2, B 1, C 2 becomes C, A, B.
            if (tally[p].count == count) {
                equal = true;
                break;
            }
            const bool greater = tally[p].count > count;
            if (scorers == greater)
                lo = p + 1;
            else
                hi = p - 1;
            p = (lo + hi + 1) / 2;
        }
        const int place = equal ? p : lo;
        // Copied before the erase, which would otherwise lose it. The place is never behind the
        // erased index, so it stays valid.
        const CPlayerCount entry = tally[i];
        tally.erase(tally.begin() + static_cast<std::ptrdiff_t>(i));
        tally.insert(tally.begin() + place, entry);
    }
}

bool CScorerTables::Build(CCompetition* competition, uint32_t group, CTallyKind tallyKind)
{
    // Cleared first, so a null competition or one without a completed matchday leaves no matchdays
    // from an earlier Build.
    matchdays.clear();
    if (!competition)
        return false;
    matchdays = CompletedMatchdays(*competition, group);
    if (matchdays.empty())
        return false;
    kind = tallyKind;
    tables = BuildTallies(matchdays, kind);
    return true;
}

std::vector<CTally> BuildTallies(const CMatchdayList& matchdays, CTallyKind kind)
{
    std::vector<CTally> tables;
    for (size_t k = 0; k < matchdays.size(); ++k) {
        CTally tally;
        // Each table is counted again from the first matchday. A player with one goal on day 1 and
        // two on day 2 has 1 in the first table and 3 in the second.
        for (size_t j = 0; j <= k; ++j)
            for (CMatchRecord* match : matchdays[j])
                for (int e = 0; e < match->GetEventCount(); ++e) {
                    const uint32_t player = TallyPlayer(match->GetEvent(e), kind);
                    if (player == 0)
                        continue;
                    auto it = std::find_if(tally.begin(), tally.end(),
                                           [player](const CPlayerCount& c) { return c.player == player; });
                    if (it != tally.end())
                        ++it->count;
                    else
                        tally.push_back({player, 1});
                }
        SortTally(tally, kind);
        tables.push_back(std::move(tally));
    }
    return tables;
}

const CTally* CScorerTables::Table(int32_t page) const
{
    // The page is checked against the tables as well as the page count, so the index below stays
    // in range.
    if (page < 1 || page > PageCount() || static_cast<size_t>(page) > tables.size())
        return nullptr;
    return &tables[static_cast<size_t>(page - 1)];
}

// The player's running count on each page up to the given one, 0 where he isn't listed or the page
// doesn't exist. Goals on pages 2 and 4 give 0, 1, 1, 2; a page below 1 gives an empty list.
std::vector<int32_t> CScorerTables::Series(uint32_t player, int32_t page) const
{
    std::vector<int32_t> values;
    for (int32_t m = 1; m <= page; ++m) {
        const CTally* table = Table(m);
        int32_t value = 0;
        if (table)
            for (const CPlayerCount& c : *table)
                if (c.player == player) {
                    value = c.count;
                    break;
                }
        values.push_back(value);
    }
    return values;
}

std::vector<CScorerTables::Goal> CScorerTables::Goals(uint32_t player) const
{
    std::vector<Goal> goals;
    for (size_t j = 0; j < matchdays.size(); ++j)
        for (CMatchRecord* match : matchdays[j]) {
            // A match's timeline holds each half's goals side by side, their
            // minutes drawn in no order; the list reads as the match went,
            // period by period (the shoot-out's minute 0 last), then by minute.
            std::vector<CMatchEvent> own;
            for (int e = 0; e < match->GetEventCount(); ++e) {
                const CMatchEvent event = match->GetEvent(e);
                if (ListedPlayer(event, kind) == player)
                    own.push_back(event);
            }
            // The sort is stable, so goals of the same period and minute keep their timeline
            // order.
            std::stable_sort(own.begin(), own.end(), [](const CMatchEvent& a, const CMatchEvent& b) {
                return a.period != b.period ? a.period < b.period : a.minute < b.minute;
            });
            // The number stored is the page, j + 1, not the competition's own matchday index,
            // which skipped empty days can push ahead.
            for (const CMatchEvent& event : own)
                goals.push_back({match, static_cast<int32_t>(j + 1), event.minute});
        }
    return goals;
}
