/*
 * Ranks the clubs of a competition from a list of match records that the table points to but does
 * not own. Allocate sizes the arrays and Fill copies in ids, order keys and match pointers; both
 * come before any measure or sort. The measures go through Count, which walks the matches or,
 * during a sort, reads tallies that an OverallTallies object on the sort's stack has put on the
 * table. The comparisons chain those measures through FirstDifference, and the sorts write club
 * ids, best first, into the caller's array. The slot index and the remembered orders are shared by
 * all tables without locking, so sorts must run on one thread.
 */
#include "manager/competitions/engine/StandingsTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <typeinfo>
#include <vector>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"

namespace {

// +1 when a ranks first on this key, -1 when b does, 0 when level.
template <typename T> int More(T a, T b) { return a > b ? 1 : (a < b ? -1 : 0); }
// More with the sides swapped, for keys where the smaller value ranks first: Less(2, 5) is More(5,
// 2), which is 1.
template <typename T> int Less(T a, T b) { return More(b, a); }

// Walks keys lazily: the first non-zero decides.
template <typename... Keys> int FirstDifference(Keys... keys)
{
    // The comma fold runs left to right, and once result is non-zero the remaining keys are not
    // called, so costly measures belong late in the list. All keys level gives 0, which callers
    // testing for > 0 read as "not better".
    int result = 0;
    ((result == 0 ? (result = keys()) : 0), ...);
    return result;
}


// The name is borrowed from the team record, not copied, so it must not be kept longer than that
// record.
struct TeamSortInfo {
    const char* name;
    uint16_t valueB;
};

TeamSortInfo SortInfoOf(uint16_t team)
{
    // An id without a team record, or a record without a name, still gives a non-null name,
    // because CompareTeamNames and strlen read it unchecked.
    const CTeam* t = gTeamTable.FindById(team);
    if (!t)
        return {"", 0};
    return {t->name ? t->name : "", t->valueB};
}

// The lower value ranks first: 3 against 7 gives 1.
int ByValueB(uint16_t a, uint16_t b) { return Less(SortInfoOf(a).valueB, SortInfoOf(b).valueB); }
int ByName(uint16_t a, uint16_t b)
{
    // CompareTeamNames is negative when a comes first in the alphabet, while the ranking keys use
    // +1 for that, hence the flipped sign.
    const int c = CompareTeamNames(SortInfoOf(a).name, SortInfoOf(b).name);
    return c < 0 ? 1 : (c > 0 ? -1 : 0);
}

// One played match into a team's tally, from its side.
template <typename Tally> void AddResult(Tally& t, int own, int other)
{
    ++t.played;
    t.goalsFor += own;
    t.goalsAgainst += other;
    if (own > other)
        ++t.wins;
    else if (own == other)
        ++t.draws;
    else
        ++t.losses;
}

// Folds only a to z and leaves other bytes as they are. The signed result puts bytes from 0x80 up
// below every ASCII character, terminator included: 0xE9 becomes -23 and so comes before 'A',
// which is 65.
signed char NameKey(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    return static_cast<signed char>(c);
}

} // namespace

// Both strings must be non-null and terminated. "Ab" against "ABC" is level for two characters,
// then 0 against 67 gives -1, so the shorter name comes first.
int CompareTeamNames(const char* a, const char* b)
{
    for (size_t i = 0;; ++i) {
        const signed char ca = NameKey(static_cast<unsigned char>(a[i]));
        const signed char cb = NameKey(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // The two keys are equal here, so a zero means both names ended together.
        if (ca == 0)
            return 0;
    }
}

// --- life -------------------------------------------------------------------

CStandingsTable::CStandingsTable(uint16_t teams, uint16_t matchesCount) { Allocate(teams, matchesCount); }

CStandingsTable::~CStandingsTable() { FreeArrays(); }

// Frees the array of match pointers but not the records behind them. Resetting the pointers to
// null lets Allocate and the destructor both call this, in any order and more than once.
void CStandingsTable::FreeArrays()
{
    delete[] matches;
    delete[] teamIds;
    delete[] orderKeys;
    matches = nullptr;
    teamIds = nullptr;
    orderKeys = nullptr;
}

bool CStandingsTable::Allocate(uint16_t teams, uint16_t matchesCount)
{
    FreeArrays();
    teamCount = teams;
    matchCount = matchesCount;
    // The former contents are gone at this point, so the table counts as unfilled until Fill runs
    // again.
    filled = 0;
    // Without teams or matches no array is made; the pointers stay null, and a later Fill returns
    // at its first check.
    if (teams == 0 || matchesCount == 0)
        return IsFilled();
    teamIds = CheckAllocation(new (std::nothrow) uint16_t[teams]());
    orderKeys = CheckAllocation(new (std::nothrow) uint16_t[teams]());
    // Left unset: Fill writes every entry, and nothing reads it before.
    matches = CheckAllocation(new (std::nothrow) CMatchRecord*[matchesCount]);
    return IsFilled();
}

// The lists must hold at least teamCount ids and keys and matchCount pointers, the counts given to
// Allocate. Ids and keys are copied, but for matches only the pointers are, so the records have to
// outlive the table's use of them. Null match pointers are allowed, as the walks skip them.
void CStandingsTable::Fill(const uint16_t* ids, const uint16_t* keys, CMatchRecord* const* matchList)
{
    if (!teamIds || !orderKeys || !matches)
        return;
    for (int i = 0; i < teamCount; ++i) {
        teamIds[i] = ids[i];
        orderKeys[i] = keys[i];
    }
    for (int i = 0; i < matchCount; ++i)
        matches[i] = matchList[i];
    // Set last, after every entry has been written.
    filled = 1;
}

// Gives the first slot of a repeated id. An id that is not in the table gives 0, the same answer
// as for the first slot, so callers should pass ids taken from the table.
int CStandingsTable::IndexOf(uint16_t team) const
{
    if (!IsFilled())
        return 0;
    for (int i = 0; i < teamCount; ++i)
        if (teamIds[i] == team)
            return i;
    return 0;
}

// --- measures ---------------------------------------------------------------

namespace {

// A played match into the tally of team against opponent (0 = any), when it
// is one of theirs; a side playing itself counts once, as the home side.
template <typename Tally> void CountMatch(Tally& t, const CMatchRecord* m, uint16_t team, uint16_t opponent)
{
    if (!m || !m->played)
        return;
    int own, other;
    uint16_t opposing;
    if (m->homeTeam == team) {
        own = m->homeGoals;
        other = m->awayGoals;
        opposing = m->awayTeam;
    } else if (m->awayTeam == team) {
        own = m->awayGoals;
        other = m->homeGoals;
        opposing = m->homeTeam;
    } else {
        return;
    }
    // The opponent can only be checked once it is known which side the team is on, since the
    // opposing id depends on it.
    if (opponent != 0 && opposing != opponent)
        return;
    AddResult(t, own, other);
}

} // namespace

// The uncached count, one walk over all matches. Count falls back on it when no sort is running or
// when the club has no slot in the sorted table.
CStandingsTable::Tally CStandingsTable::CountMatches(uint16_t team, uint16_t opponent) const
{
    Tally t;
    if (!IsFilled())
        return t;
    for (int i = 0; i < matchCount; ++i)
        CountMatch(t, matches[i], team, opponent);
    return t;
}

// Losses carry a weight too, so a competition can reward or punish them. With weights of 3, 1 and
// 0, five wins, two draws and three losses give 15 + 2 + 0 = 17. The sum is made in int and then
// narrowed to 16 bits.
int16_t CStandingsTable::PointsOf(const Tally& t, bool headToHead) const
{
    if (headToHead)
        return static_cast<int16_t>(t.wins * headToHeadWinPoints + t.draws * headToHeadDrawPoints +
                                    t.losses * headToHeadLossPoints);
    return static_cast<int16_t>(t.wins * winPoints + t.draws * drawPoints + t.losses * lossPoints);
}

// In this and the getters below, opponent 0 means any opponent. Outside a sort each call walks all
// matches again; inside one it reads the tally already counted.
int CStandingsTable::GetPlayed(uint16_t team) const { return Count(team, 0).played; }
int CStandingsTable::GetWins(uint16_t team) const { return Count(team, 0).wins; }
int CStandingsTable::GetDraws(uint16_t team) const { return Count(team, 0).draws; }
int CStandingsTable::GetLosses(uint16_t team) const { return Count(team, 0).losses; }
int16_t CStandingsTable::GetPoints(uint16_t team) const { return PointsOf(Count(team, 0), false); }
uint16_t CStandingsTable::GetGoalsFor(uint16_t team) const
{
    return static_cast<uint16_t>(Count(team, 0).goalsFor);
}
uint16_t CStandingsTable::GetGoalsAgainst(uint16_t team) const
{
    return static_cast<uint16_t>(Count(team, 0).goalsAgainst);
}
int16_t CStandingsTable::GetGoalDifference(uint16_t team) const
{
    const Tally t = Count(team, 0);
    return static_cast<int16_t>(t.goalsFor - t.goalsAgainst);
}
// Seen from a's side and with the head-to-head weights, so the arguments are not interchangeable:
// swapping them gives b's points from the same matches.
int16_t CStandingsTable::GetHeadToHeadPoints(uint16_t a, uint16_t b) const { return PointsOf(Count(a, b), true); }
uint16_t CStandingsTable::GetGoalsScoredAgainst(uint16_t a, uint16_t b) const
{
    return static_cast<uint16_t>(Count(a, b).goalsFor);
}
uint16_t CStandingsTable::GetGoalsConcededAgainst(uint16_t a, uint16_t b) const
{
    return static_cast<uint16_t>(Count(a, b).goalsAgainst);
}

// Goals a scored as the visiting side in matches where b is the home side. The home and away ids
// decide this, not the venue.
uint16_t CStandingsTable::GetAwayGoalsAt(uint16_t a, uint16_t b) const
{
    if (!IsFilled())
        return 0;
    int goals = 0;
    for (int i = 0; i < matchCount; ++i) {
        const CMatchRecord* m = matches[i];
        if (m && m->played && m->homeTeam == b && m->awayTeam == a)
            goals += m->awayGoals;
    }
    return static_cast<uint16_t>(goals);
}

bool CStandingsTable::InList(uint16_t team, const uint16_t* list, uint16_t n) const
{
    for (int i = 0; i < n; ++i)
        if (list[i] == team)
            return true;
    return false;
}

// Uses the league weights, not the head-to-head ones. The list may contain the team itself, which
// adds nothing unless it has a match against itself. An id of 0 in the list would mean any
// opponent, and a repeated id is counted twice.
int16_t CStandingsTable::GetPointsAgainst(uint16_t team, const uint16_t* list, uint16_t n) const
{
    int points = 0;
    for (int i = 0; i < n; ++i)
        points += PointsOf(Count(team, list[i]), false);
    return static_cast<int16_t>(points);
}

uint16_t CStandingsTable::GetGoalsScoredAgainstList(uint16_t team, const uint16_t* list, uint16_t n) const
{
    int goals = 0;
    for (int i = 0; i < n; ++i)
        goals += GetGoalsScoredAgainst(team, list[i]);
    return static_cast<uint16_t>(goals);
}

uint16_t CStandingsTable::GetGoalsConcededAgainstList(uint16_t team, const uint16_t* list, uint16_t n) const
{
    int goals = 0;
    for (int i = 0; i < n; ++i)
        goals += GetGoalsConcededAgainst(team, list[i]);
    return static_cast<uint16_t>(goals);
}

namespace {

// A win at home and a draw away are par; the rest count against or for.
int32_t HomeAwayValue(const CMatchRecord& m, uint16_t team)
{
    // The home and away ids pick which goals are the team's own; the venue, tested next, decides
    // whether the match counts as played at home.
    const bool isHome = m.homeTeam == team;
    const int x = isHome ? m.homeGoals : m.awayGoals;
    const int y = isHome ? m.awayGoals : m.homeGoals;
    // At the team's own venue a win gives 0, a draw -2 and a defeat -3; elsewhere a win gives 2, a
    // draw 0 and a defeat -1. A 1-1 at home therefore costs 2, and a 2-1 away win earns it back.
    if (m.venue == team) {
        if (x == y)
            return -2;
        return x < y ? -3 : 0;
    }
    if (x > y)
        return 2;
    return x < y ? -1 : 0;
}

} // namespace

// The result is the sum of the match values, not divided by the number of matches: an away win, a
// home draw and an away defeat give 2 - 2 - 1 = -1.
int32_t CStandingsTable::GetHomeAwayAverage(uint16_t team) const
{
    if (!IsFilled())
        return 0;
    int32_t sum = 0;
    for (int i = 0; i < matchCount; ++i) {
        const CMatchRecord* m = matches[i];
        if (m && (m->homeTeam == team || m->awayTeam == team))
            sum += HomeAwayValue(*m, team);
    }
    return sum;
}

int32_t CStandingsTable::GetHomeAwayAverageAgainst(uint16_t team, const uint16_t* list, uint16_t n) const
{
    if (!IsFilled())
        return 0;
    int32_t sum = 0;
    for (int i = 0; i < matchCount; ++i) {
        const CMatchRecord* m = matches[i];
        if (!m)
            continue;
        // Only matches whose other side is in the list count. Ids are compared exactly here, so 0
        // has no special meaning as it does in Count.
        if ((m->homeTeam == team && InList(m->awayTeam, list, n)) ||
            (m->awayTeam == team && InList(m->homeTeam, list, n)))
            sum += HomeAwayValue(*m, team);
    }
    return sum;
}

int32_t CStandingsTable::GetDisciplinaryScore(uint16_t team) const
{
    if (!IsFilled())
        return 0;
    int32_t score = 0;
    for (int i = 0; i < matchCount; ++i) {
        const CMatchRecord* m = matches[i];
        if (!m || (m->homeTeam != team && m->awayTeam != team))
            continue;
        // Cards come from the team's own side of the match, home being tested first. With weights
        // of 3 for a red and 1 for a yellow, a player with one red and two yellows adds 5.
        const CLista<CPlayerMatchStats>& side = m->homeTeam == team ? m->homeStats : m->awayStats;
        for (int k = 0; k < side.count; ++k)
            score += redCardWeight * side.items[k].counters[kStatStraightRed] +
                     yellowCardWeight * side.items[k].counters[kStatYellowCards];
    }
    return score;
}

// Either club may be the home side, and unplayed matches count as well, so this tells how often
// the clubs are drawn together, not how often they have played.
int CStandingsTable::CountMeetings(uint16_t a, uint16_t b) const
{
    int n = 0;
    for (int i = 0; i < matchCount; ++i) {
        const CMatchRecord* m = matches[i];
        if (m && ((m->homeTeam == a && m->awayTeam == b) || (m->homeTeam == b && m->awayTeam == a)))
            ++n;
    }
    return n;
}

// --- sorting ----------------------------------------------------------------

// Named rather than anonymous: the sort's class below holds a pointer to it.
namespace standings_sort {

// Each club id's first slot in the table of the sort that holds this, -1 for
// every other id: the sort's lookups by id are one load. The holder sets its
// clubs' entries and clears them when it ends; a sort that finds it held
// counts without it.
struct SlotsById {
    // There is an entry for every 16-bit id, 128 KB in all. It is filled with -1 just once; each
    // holder then resets only the entries it set, so a sort never pays for clearing the whole
    // array.
    SlotsById() { std::fill(std::begin(slot), std::end(slot), int16_t(-1)); }
    int16_t slot[65536];
    bool held = false;
};

// Built at the first call and kept for the life of the program, too large to set up afresh for
// each sort.
SlotsById& SharedSlots()
{
    static SlotsById slots;
    return slots;
}

} // namespace standings_sort

// A scope guard for one sort. The constructor counts every club's overall tally and hangs the
// result on the table, and the destructor takes it off again, whichever way the sort ends. Sorts
// can nest: an inner guard finds the outer one's tallies in place and counts nothing itself. The
// table's ids and matches must not change while a guard lives.
class CStandingsTable::OverallTallies {
public:
    explicit OverallTallies(const CStandingsTable& table)
        : table(table), outer(table.overall), outerSorting(table.sorting)
    {
        // Only the outermost guard registers itself, so slots, pair tallies and overall tallies
        // all come from the same object.
        if (!outerSorting && table.IsFilled())
            table.sorting = this;
        if (outer || !table.IsFilled())
            return;
        // One walk over the matches rather than one per team; a slot whose
        // id repeats gets the same tally, and a side playing itself counts
        // once, as the home side, as Count() does.
        tallies.resize(table.teamCount);
        // Each id's first slot, so a match finds its sides without a walk of
        // the table; a repeated id's slots take the first one's tally at the
        // end.
        standings_sort::SlotsById& shared = standings_sort::SharedSlots();
        // The slots are held when another table's sort is still running. They store int16_t, so a
        // table of more than 32767 clubs cannot be indexed through them either.
        if (shared.held || table.teamCount > INT16_MAX) {
            CountByWalk();
            return;
        }
        shared.held = true;
        held = &shared;
        int16_t* const first = shared.slot;
        // The test for a negative entry keeps the first slot of a repeated id: ids 5, 9, 5 give
        // slot 0 for 5 and slot 1 for 9.
        for (int k = 0; k < table.teamCount; ++k)
            if (first[table.teamIds[k]] < 0)
                first[table.teamIds[k]] = static_cast<int16_t>(k);
        const auto addTo = [&](uint16_t team, int own, int other) {
            // A side that is not in the table has -1 here and is left out.
            const int slot = first[team];
            if (slot >= 0)
                AddResult(tallies[size_t(slot)], own, other);
        };
        for (int i = 0; i < table.matchCount; ++i) {
            const CMatchRecord* m = table.matches[i];
            if (!m || !m->played)
                continue;
            addTo(m->homeTeam, m->homeGoals, m->awayGoals);
            if (m->awayTeam != m->homeTeam)
                addTo(m->awayTeam, m->awayGoals, m->homeGoals);
        }
        for (int k = 0; k < table.teamCount; ++k) {
            // Only first slots were counted above. With ids 5, 9, 5 the third slot now takes the
            // tally of slot 0.
            const int slot = first[table.teamIds[k]];
            if (slot != k)
                tallies[size_t(k)] = tallies[size_t(slot)];
        }
        // Published only when complete, since Count trusts whatever overall points at.
        table.overall = tallies.data();
    }
    // Puts back what the constructor found, so nested guards unwind in reverse order. Clearing
    // goes through teamIds, which must still hold the ids set at the start, or stale slots would
    // mislead the next sort.
    ~OverallTallies()
    {
        table.overall = outer;
        table.sorting = outerSorting;
        if (held) {
            for (int k = 0; k < table.teamCount; ++k)
                held->slot[table.teamIds[k]] = -1;
            held->held = false;
        }
    }
    // A copy would release the shared slots a second time, and the table holds a pointer to this
    // very object.
    OverallTallies(const OverallTallies&) = delete;
    OverallTallies& operator=(const OverallTallies&) = delete;

    // The first slot of a team's id in the table, -1 when it has none.
    int SlotOf(uint16_t team) const
    {
        // Both ways give the same slot; the scan serves a sort that could not take the shared
        // slots.
        if (held)
            return held->slot[team];
        for (int k = 0; k < table.teamCount; ++k)
            if (table.teamIds[k] == team)
                return k;
        return -1;
    }

    // A team's tally against one opponent (not 0): counted by a walk at the
    // first asking, then kept while the table has room.
    Tally Against(uint16_t team, uint16_t opponent)
    {
        // The order of the ids matters, since each side has its own tally: team 3 against 7 has
        // key 3 * 65536 + 7 = 196615, while 7 against 3 has another.
        const uint32_t key = uint32_t(team) << 16 | opponent;
        // The top six bits of the 32-bit product give a starting slot from 0 to 63; a collision
        // moves on to the next slot and wraps at the end.
        uint32_t b = (key * 2654435761u) >> (32 - kPairBits);
        for (int probes = 0; probes < kPairSlots; ++probes, b = (b + 1) & (kPairSlots - 1)) {
            Tally t;
            if (pairKeys[b] == key) {
                // The tallies lie in a raw byte buffer, so they are copied in and out as bytes.
                // That needs Tally to stay trivially copyable.
                std::memcpy(&t, pairTallies + b * sizeof(Tally), sizeof(Tally));
                return t;
            }
            if (pairKeys[b] == 0) {
                t = CountAgainst(team, opponent);
                // At most 32 of the 64 slots are taken. Later pairs are still answered but counted
                // afresh each time, and the free half guarantees that a probe meets either its key
                // or an empty slot.
                if (pairsKept * 2 < kPairSlots) {
                    ++pairsKept;
                    pairKeys[b] = key;
                    std::memcpy(pairTallies + b * sizeof(Tally), &t, sizeof(Tally));
                }
                return t;
            }
        }
        return CountAgainst(team, opponent);
    }

private:
    // The tally over the team's own played matches, listed at the first
    // asking: a sort asks for a handful of pairs, and a team plays a small
    // part of the table's matches. A team outside the table is counted by a
    // walk over them all.
    Tally CountAgainst(uint16_t team, uint16_t opponent)
    {
        const int slot = held ? held->slot[team] : -1;
        // Without the shared slots, or for a club outside the table, no match list exists and the
        // full walk gives the same tally.
        if (slot < 0)
            return table.CountMatches(team, opponent);
        // Once built, listStart has teamCount + 1 entries, so empty can only mean "not listed
        // yet".
        if (listStart.empty())
            ListMatches();
        Tally t;
        for (int i = listStart[size_t(slot)]; i < listStart[size_t(slot) + 1]; ++i)
            CountMatch(t, table.matches[listed[size_t(i)]], team, opponent);
        return t;
    }

    // Each first slot's played matches, in match order, from the walk's
    // counts: the matches the walk added to that slot.
    void ListMatches()
    {
        const size_t n = table.teamCount;
        listStart.assign(n + 1, 0);
        // The played count of a first slot is exactly the length of its list, and repeated slots
        // get none. For ids 5, 9, 5 with 2 and 3 matches played, listStart becomes 0, 2, 5, 5.
        for (size_t k = 0; k < n; ++k)
            listStart[k + 1] = listStart[k] + (held->slot[table.teamIds[k]] == int(k) ? tallies[k].played : 0);
        listed.resize(size_t(listStart[n]));
        // Separate write positions, so that listStart keeps marking where each club's range
        // begins.
        std::vector<int> next(listStart.begin(), listStart.end() - 1);
        const auto list = [&](uint16_t team, int i) {
            const int slot = held->slot[team];
            if (slot >= 0)
                listed[size_t(next[size_t(slot)]++)] = i;
        };
        for (int i = 0; i < table.matchCount; ++i) {
            const CMatchRecord* m = table.matches[i];
            // The matches skipped here, and the single entry for a side playing itself, must agree
            // with the constructor's walk. Otherwise a write position would run into the next
            // club's range.
            if (!m || !m->played)
                continue;
            list(m->homeTeam, i);
            if (m->awayTeam != m->homeTeam)
                list(m->awayTeam, i);
        }
    }

    static constexpr int kPairBits = 6;
    static constexpr int kPairSlots = 1 << kPairBits;

    // Every slot against every match, while another sort holds the shared
    // slots (or for a table beyond them).
    void CountByWalk()
    {
        for (int i = 0; i < table.matchCount; ++i) {
            const CMatchRecord* m = table.matches[i];
            if (!m || !m->played)
                continue;
            // Each slot compares its own id, so repeated ids are counted in full and need no
            // copying afterwards. The cost is clubs times matches.
            for (int k = 0; k < table.teamCount; ++k) {
                const uint16_t team = table.teamIds[k];
                if (team == m->homeTeam)
                    AddResult(tallies[size_t(k)], m->homeGoals, m->awayGoals);
                else if (team == m->awayTeam)
                    AddResult(tallies[size_t(k)], m->awayGoals, m->homeGoals);
            }
        }
        table.overall = tallies.data();
    }

    const CStandingsTable& table;
    // What the table pointed at when this guard was made; null for the outermost one.
    const Tally* outer;
    OverallTallies* outerSorting;
    std::vector<Tally> tallies;
    standings_sort::SlotsById* held = nullptr; // the shared slots, while this sort holds them
    std::vector<int> listStart; // per slot, into listed; empty until first asked
    std::vector<int> listed;
    // Key 0 marks a free slot: an opponent is never 0 here.
    uint32_t pairKeys[kPairSlots] = {};
    alignas(Tally) unsigned char pairTallies[kPairSlots * sizeof(Tally)]; // filled as keys are taken
    int pairsKept = 0;
};

// Chooses the cheapest source for a tally: the overall tallies for opponent 0, the kept pairs for
// a given opponent, or a plain walk. All give the same numbers, so a comparison works the same
// inside a sort and outside.
CStandingsTable::Tally CStandingsTable::Count(uint16_t team, uint16_t opponent) const
{
    Tally t;
    if (!IsFilled())
        return t;
    if (overall && opponent == 0) {
        const int k = sorting ? sorting->SlotOf(team) : -1;
        // A club that is not in the table has no slot and falls through to the walk at the end.
        if (k >= 0)
            return overall[k];
        if (!sorting)
            for (int slot = 0; slot < teamCount; ++slot)
                if (teamIds[slot] == team)
                    return overall[slot];
    }
    // Opponent 0 must not reach Against, because key 0 marks a free slot there.
    if (sorting && opponent != 0)
        return sorting->Against(team, opponent);
    return CountMatches(team, opponent);
}

// Puts each club before the first placed one it beats. A club that beats none stays behind them,
// so table order settles full ties. The out array needs room for teamCount ids.
template <typename Beats> bool CStandingsTable::InsertionSort(uint16_t* out, Beats beats) const
{
    if (!IsFilled() || !out)
        return false;
    // Must stand before the first comparison: while it lives, the getters called by beats read
    // counted tallies instead of walking the matches.
    const OverallTallies tallies(*this);
    for (int placed = 0; placed < teamCount; ++placed) {
        const uint16_t team = teamIds[placed];
        int at = placed;
        // The scan from the top is part of the result. Head-to-head keys need not be transitive (A
        // over B, B over C, C over A), so std::sort, which requires a consistent ordering, cannot
        // simply replace this loop.
        for (int p = 0; p < placed; ++p) {
            if (beats(team, out[p])) {
                at = p;
                break;
            }
        }
        // Shifts from the bottom up, so that no id is overwritten before it has moved.
        for (int p = placed; p > at; --p)
            out[p] = out[p - 1];
        out[at] = team;
    }
    return true;
}

// Both s and e are inclusive. Each pass runs upwards and carries the best remaining club to place
// t, with beats getting the lower club first. Strengths 1, 3, 2 become 3, 1, 2 after the first
// pass and 3, 2, 1 after the second. Clubs that are level are not swapped, so their earlier order
// stays.
template <typename Beats> void CStandingsTable::BubbleRun(uint16_t* out, int s, int e, Beats beats)
{
    for (int t = s; t < e; ++t) {
        for (int k = e; k > t; --k) {
            if (beats(out[k], out[k - 1])) {
                const uint16_t x = out[k];
                out[k] = out[k - 1];
                out[k - 1] = x;
            }
        }
    }
}

bool CStandingsTable::Sort(uint16_t* out)
{
    return InsertionSort(out, [this](uint16_t a, uint16_t b) { return IsBetter(a, b); });
}

// Goals scored are compared before goal difference here. The order key comes last, the higher one
// first; if that is level too, neither club is better and table order stands.
bool CStandingsTable::IsBetter(uint16_t a, uint16_t b)
{
    const auto key = [this](uint16_t t) { return orderKeys ? orderKeys[IndexOf(t)] : 0; };
    return FirstDifference([&] { return More(GetPoints(a), GetPoints(b)); },
                           [&] { return More(GetHeadToHeadPoints(a, b), GetHeadToHeadPoints(b, a)); },
                           [&] { return More(GetGoalsFor(a), GetGoalsFor(b)); },
                           [&] { return More(GetGoalDifference(a), GetGoalDifference(b)); },
                           [&] { return More(GetAwayGoalsAt(a, b), GetAwayGoalsAt(b, a)); },
                           [&] { return More(key(a), key(b)); }) > 0;
}

// --- the ranked orders --------------------------------------------------------

bool CRankedStandings::IsBetterOverall(uint16_t a, uint16_t b, int32_t pa, int32_t pb)
{
    // -1 means "not given". A true total of -1 is simply worked out again, with the same result,
    // as the sort passes in values it got from GetPoints.
    const int32_t pointsA = pa != -1 ? pa : GetPoints(a);
    const int32_t pointsB = pb != -1 ? pb : GetPoints(b);
    return FirstDifference([&] { return More(pointsA, pointsB); },
                           [&] { return More(GetGoalDifference(a), GetGoalDifference(b)); },
                           [&] { return More(GetGoalsFor(a), GetGoalsFor(b)); }, [&] { return ByValueB(a, b); },
                           [&] { return ByName(a, b); }) > 0;
}

// Answers 1 for a and 2 for b, never a tie: when goals scored are level as well, the first
// argument wins, so the order of the arguments can matter.
int CRankedStandings::CompareOverall(uint16_t a, uint16_t b, int32_t pa, int32_t pb)
{
    const int32_t pointsA = pa != -1 ? pa : GetPoints(a);
    const int32_t pointsB = pb != -1 ? pb : GetPoints(b);
    const int c = FirstDifference([&] { return More(pointsA, pointsB); },
                                  [&] { return More(GetGoalDifference(a), GetGoalDifference(b)); });
    if (c != 0)
        return c > 0 ? 1 : 2;
    return GetGoalsFor(a) >= GetGoalsFor(b) ? 1 : 2;
}

namespace {
int HeadToHeadDifference(const CStandingsTable& t, uint16_t a, uint16_t b)
{
    // The goals are unsigned but subtracted as int, so a negative difference is kept. If a beat b
    // 3-1 and lost 0-1, da is 3 - 2 = 1 and db is -1, so a ranks first.
    const int da = t.GetGoalsScoredAgainst(a, b) - t.GetGoalsConcededAgainst(a, b);
    const int db = t.GetGoalsScoredAgainst(b, a) - t.GetGoalsConcededAgainst(b, a);
    return More(da, db);
}
} // namespace

bool CRankedStandings::IsBetterHeadToHead(uint16_t a, uint16_t b)
{
    const int c = FirstDifference([&] { return More(GetPoints(a), GetPoints(b)); },
                                  [&] { return HeadToHeadDifference(*this, a, b); });
    if (c != 0)
        return c > 0;
    // Points are level by now, so in effect this goes on with overall goal difference, goals
    // scored, valueB and name.
    return IsBetterOverall(a, b, -1, -1);
}

// The same first keys as IsBetterHeadToHead, but with a 1 or 2 answer and CompareOverall's rule
// that a full tie goes to a.
int CRankedStandings::CompareTeams(uint16_t a, uint16_t b)
{
    const int c = FirstDifference([&] { return More(GetPoints(a), GetPoints(b)); },
                                  [&] { return HeadToHeadDifference(*this, a, b); });
    if (c != 0)
        return c > 0 ? 1 : 2;
    return CompareOverall(a, b, -1, -1);
}

// Total points are not compared, so this is meant for clubs already level on them. Points against
// the list come first, then the goals between just these two clubs, then the overall goal
// difference.
bool CRankedStandings::IsBetterInMiniLeague(uint16_t a, uint16_t b, const uint16_t* list, uint16_t n)
{
    return FirstDifference([&] { return More(GetPointsAgainst(a, list, n), GetPointsAgainst(b, list, n)); },
                           [&] { return HeadToHeadDifference(*this, a, b); },
                           [&] { return More(GetGoalDifference(a), GetGoalDifference(b)); },
                           [&] { return ByValueB(a, b); }, [&] { return ByName(a, b); }) > 0;
}

bool CRankedStandings::IsBetterByAverage(uint16_t a, uint16_t b)
{
    return FirstDifference([&] { return More(GetPoints(a), GetPoints(b)); },
                           [&] { return More(GetGoalDifference(a), GetGoalDifference(b)); },
                           [&] { return More(GetGoalsFor(a), GetGoalsFor(b)); },
                           [&] { return More(GetHomeAwayAverage(a), GetHomeAwayAverage(b)); },
                           [&] { return ByName(a, b); }) > 0;
}

bool CRankedStandings::IsBetterInMiniLeagueByAverage(uint16_t a, uint16_t b, const uint16_t* list, uint16_t n)
{
    const auto listDifference = [&](uint16_t t) {
        // Subtracted as int, so a club that conceded more than it scored against the list gets a
        // negative difference.
        return GetGoalsScoredAgainstList(t, list, n) - GetGoalsConcededAgainstList(t, list, n);
    };
    return FirstDifference(
               [&] { return More(GetPointsAgainst(a, list, n), GetPointsAgainst(b, list, n)); },
               [&] { return More(listDifference(a), listDifference(b)); },
               [&] { return More(GetGoalsScoredAgainstList(a, list, n), GetGoalsScoredAgainstList(b, list, n)); },
               [&] {
                   return More(GetHomeAwayAverageAgainst(a, list, n), GetHomeAwayAverageAgainst(b, list, n));
               },
               [&] { return ByName(a, b); }) > 0;
}

namespace {

// The ranked orders lately worked out, each with every input it read, in
// full: what a table sorts is compared whole before an order is reused, so a
// changed result, club or weight is never answered from here.
class RecentOrders {
public:
    // The pointer leads into the store and holds only until a later Keep overwrites that entry, so
    // the caller copies the order at once.
    const std::vector<uint16_t>* Find(const std::vector<uint16_t>& inputs) const
    {
        for (const Entry& e : m_entries)
            if (e.inputs == inputs)
                return &e.order;
        return nullptr;
    }
    void Keep(std::vector<uint16_t>&& inputs, const uint16_t* order, int n)
    {
        // The entries are reused in turn: the ninth order kept replaces the first.
        Entry& e = m_entries[m_next];
        m_next = (m_next + 1) % kKept;
        e.inputs = std::move(inputs);
        e.order.assign(order, order + n);
    }

private:
    struct Entry {
        std::vector<uint16_t> inputs;
        std::vector<uint16_t> order;
    };
    static constexpr size_t kKept = 8;
    Entry m_entries[kKept];
    size_t m_next = 0;
};

// One store for all ranked tables; the class in the inputs keeps the orders of different rankings
// apart.
RecentOrders& Recent()
{
    static RecentOrders recent;
    return recent;
}

// Tables of more clubs are sorted every time.
constexpr int kMaxRemembered = 64;

} // namespace

bool CRankedStandings::SortRemembered(uint16_t* out)
{
    if (!IsFilled() || !out || teamCount > kMaxRemembered)
        return Sort(out);
    // Everything the ranked comparisons read: the class, the weights, the
    // slots and keys, each club's last tie-breaks and each match (its sides
    // count even unplayed, as meetings).
    TeamSortInfo clubs[kMaxRemembered];
    // Must match the writes below exactly, as they are not bounds-checked: 4 units for the class,
    // 8 weights and 2 counts make 14, each club takes 4 plus its name, each match 5. With 20 clubs
    // and 380 matches that is 14 + 80 + 1900 = 1994, plus the names. A new input to a comparison
    // needs a place both here and below.
    size_t size = 14 + 4 * size_t(teamCount) + 5 * size_t(matchCount);
    for (int i = 0; i < teamCount; ++i) {
        clubs[i] = SortInfoOf(teamIds[i]);
        size += std::strlen(clubs[i].name);
    }
    std::vector<uint16_t> inputs(size);
    uint16_t* at = inputs.data();
    const uint64_t kind = typeid(*this).hash_code();
    // The 64-bit hash is split into four 16-bit units.
    for (int shift = 0; shift < 64; shift += 16)
        *at++ = uint16_t(kind >> shift);
    for (int16_t w : {winPoints, drawPoints, lossPoints, yellowCardWeight, redCardWeight, headToHeadWinPoints,
                      headToHeadDrawPoints, headToHeadLossPoints})
        *at++ = uint16_t(w);
    *at++ = teamCount;
    *at++ = matchCount;
    for (int i = 0; i < teamCount; ++i) {
        *at++ = teamIds[i];
        *at++ = orderKeys[i];
        *at++ = clubs[i].valueB;
        // Name units are single bytes, at most 0xFF, so the 0xFFFF that follows is an unmistakable
        // end mark. It keeps a name from running into the next club's entries.
        for (const char* c = clubs[i].name; *c; ++c)
            *at++ = uint8_t(*c);
        *at++ = 0xFFFF;
    }
    for (int i = 0; i < matchCount; ++i) {
        const CMatchRecord* m = matches[i];
        if (!m) {
            // A null match also takes five units, so that the size above holds and later matches
            // keep their positions.
            for (int k = 0; k < 5; ++k)
                *at++ = 0xFFFF;
            continue;
        }
        *at++ = m->homeTeam;
        *at++ = m->awayTeam;
        *at++ = uint16_t(m->homeGoals << 8 | m->awayGoals);
        *at++ = m->played;
        *at++ = m->venue;
    }
    // The club count is among the inputs, so a stored order that matches has exactly teamCount
    // ids.
    if (const std::vector<uint16_t>* order = Recent().Find(inputs)) {
        std::copy(order->begin(), order->end(), out);
        return true;
    }
    if (!Sort(out))
        return false;
    // Reached only after a successful sort, so a failed one is never remembered.
    Recent().Keep(std::move(inputs), out, teamCount);
    return true;
}

// The same placing as InsertionSort, but each club's points are worked out once and tied is asked
// only when they are equal. With 10, 12 and 10 points, the second club goes above the first
// without a call, and the third calls tied only against the first.
template <typename Tied> bool CStandingsTable::InsertionSortOnPoints(uint16_t* out, Tied tied) const
{
    if (!IsFilled() || !out)
        return false;
    const OverallTallies tallies(*this);
    const std::unique_ptr<int32_t[]> byTeam(CheckAllocation(new (std::nothrow) int32_t[teamCount]));
    const std::unique_ptr<int32_t[]> byPlace(CheckAllocation(new (std::nothrow) int32_t[teamCount]));
    for (int i = 0; i < teamCount; ++i)
        byTeam[i] = GetPoints(teamIds[i]);
    for (int placed = 0; placed < teamCount; ++placed) {
        const uint16_t team = teamIds[placed];
        const int32_t points = byTeam[placed];
        int at = placed;
        for (int p = 0; p < placed; ++p) {
            // tied also gets both totals, so a comparison such as IsBetterOverall need not look
            // them up again.
            const bool beats = points != byPlace[p] ? points > byPlace[p] : tied(team, out[p], points, byPlace[p]);
            if (beats) {
                at = p;
                break;
            }
        }
        // byPlace moves in step with out; otherwise later clubs would be compared with another
        // club's points.
        for (int p = placed; p > at; --p) {
            out[p] = out[p - 1];
            byPlace[p] = byPlace[p - 1];
        }
        out[at] = team;
        byPlace[at] = points;
    }
    return true;
}

bool CLeagueStandings::Sort(uint16_t* out)
{
    return InsertionSortOnPoints(out, [this](uint16_t a, uint16_t b, int32_t pa, int32_t pb) {
        return IsBetterOverall(a, b, pa, pb);
    });
}

// Calls reorder(s, e) for every run out[s..e] of two or more places level on points.
template <typename Reorder> void CStandingsTable::ForEachLevelRun(uint16_t* out, Reorder reorder) const
{
    // Level clubs are sought only among neighbours, so out must already be in order of points.
    // Totals of 30, 28, 28, 28, 25 give one call, reorder(1, 3).
    const OverallTallies tallies(*this);
    int s = 0;
    while (s < teamCount) {
        int e = s;
        const int16_t points = GetPoints(out[s]);
        while (e + 1 < teamCount && GetPoints(out[e + 1]) == points)
            ++e;
        if (e > s)
            reorder(s, e);
        // reorder may only move clubs within s..e, which leaves this next start valid.
        s = e + 1;
    }
}

namespace {

// How often each pair of clubs meets over a table's matches (played or not),
// counted in one walk at the first asking: a sort's level runs ask it for
// every pair they compare, and the matches cannot change meanwhile.
class MeetingCounts {
public:
    MeetingCounts(CMatchRecord* const* matches, int count) : m_matches(matches), m_count(count) {}
    MeetingCounts(const MeetingCounts&) = delete;
    MeetingCounts& operator=(const MeetingCounts&) = delete;

    // -1 when the pair is not kept here (a club 0, or too many pairs).
    int Of(uint16_t a, uint16_t b)
    {
        // Key 0 marks a free slot, and a club 0 is left out of the counts, so the caller has to
        // count such a pair itself.
        if (a == 0 || b == 0)
            return -1;
        if (!m_built)
            Build();
        if (!m_ok)
            return -1;
        const uint32_t key = Key(a, b);
        // The loop needs no limit: at most 512 of the 1024 slots are taken, so it always reaches
        // the key or a free slot.
        for (uint32_t slot = Hash(key);; slot = (slot + 1) & (kSlots - 1)) {
            if (m_keys[slot] == key)
                return m_counts[slot];
            if (m_keys[slot] == 0)
                return 0;
        }
    }

private:
    // The smaller id goes into the high half, so 3 and 7 give 196615 whichever club is at home.
    static uint32_t Key(uint16_t a, uint16_t b) { return a < b ? uint32_t(a) << 16 | b : uint32_t(b) << 16 | a; }
    static uint32_t Hash(uint32_t key) { return (key * 2654435761u) >> (32 - kBits); }

    void Build()
    {
        m_built = true;
        // Cleared here and not on construction, so a sort without level clubs never pays for it.
        // m_counts needs no clearing, as each count is set to 0 when its key is first stored.
        std::fill(std::begin(m_keys), std::end(m_keys), 0u);
        int kept = 0;
        for (int i = 0; i < m_count; ++i) {
            const CMatchRecord* m = m_matches[i];
            if (!m || m->homeTeam == 0 || m->awayTeam == 0)
                continue;
            const uint32_t key = Key(m->homeTeam, m->awayTeam);
            uint32_t slot = Hash(key);
            while (m_keys[slot] != 0 && m_keys[slot] != key)
                slot = (slot + 1) & (kSlots - 1);
            if (m_keys[slot] == 0) {
                // 512 different pairs fit; the 513th gives 1026 > 1024 and the whole count is
                // given up. m_built stays true, so it is not tried again, and Of answers -1 from
                // then on.
                if (++kept * 2 > int(kSlots)) {
                    m_ok = false;
                    return;
                }
                m_keys[slot] = key;
                m_counts[slot] = 0;
            }
            ++m_counts[slot];
        }
    }

    static constexpr int kBits = 10;
    static constexpr uint32_t kSlots = 1u << kBits;
    CMatchRecord* const* m_matches;
    int m_count;
    bool m_built = false;
    bool m_ok = true;
    uint32_t m_keys[kSlots]; // 0 marks a free slot: no club is 0 here
    int m_counts[kSlots];
};

} // namespace

bool CHeadToHeadStandings::Sort(uint16_t* out)
{
    // Both passes count the same matches: once for the whole sort.
    const OverallTallies tallies(*this);
    // The first pass orders by points alone: tied always says no, so level clubs stay in table
    // order for the second pass to settle.
    if (!InsertionSortOnPoints(out, [](uint16_t, uint16_t, int32_t, int32_t) { return false; }))
        return false;
    MeetingCounts meetings(matches, matchCount);
    const auto met = [this, &meetings](uint16_t a, uint16_t b) {
        const int n = meetings.Of(a, b);
        // A negative answer means the pair is not kept in meetings, not that the clubs never meet,
        // so it is counted by a walk.
        return n >= 0 ? n : CountMeetings(a, b);
    };
    ForEachLevelRun(out, [this, out, &met](int s, int e) {
        // One pair in the run with fewer than two meetings rules out the mini-league for the whole
        // run. Meetings still to be played count too.
        bool allMetTwice = true;
        for (int i = s; i <= e && allMetTwice; ++i)
            for (int j = i + 1; j <= e && allMetTwice; ++j)
                allMetTwice = met(out[i], out[j]) >= 2;
        // run points into out, which BubbleRun is rearranging. Swaps change the order of the ids
        // but not which ids are in the run, so the mini-league measures stay the same throughout.
        uint16_t* run = out + s;
        const uint16_t runLength = static_cast<uint16_t>(e - s + 1);
        if (runLength >= 3 && allMetTwice) {
            BubbleRun(out, s, e, [this, run, runLength](uint16_t lower, uint16_t upper) {
                return IsBetterInMiniLeague(lower, upper, run, runLength);
            });
            return;
        }
        // Two clubs alone, or a run where some pair has not met twice, are settled pair by pair:
        // head to head if these two meet at least twice, otherwise by the overall keys.
        BubbleRun(out, s, e, [this, &met](uint16_t lower, uint16_t upper) {
            return met(lower, upper) >= 2 ? IsBetterHeadToHead(lower, upper) : IsBetterOverall(lower, upper, -1, -1);
        });
    });
    return true;
}

bool CFullCriteriaStandings::SortByFullCriteria(uint16_t* out)
{
    // The totals passed in are ignored; IsBetterByAverage reads the points itself and finds them
    // level.
    return InsertionSortOnPoints(out,
                                 [this](uint16_t a, uint16_t b, int32_t, int32_t) { return IsBetterByAverage(a, b); });
}

bool CFullCriteriaStandings::SortWithMiniLeagues(uint16_t* out)
{
    // Both passes count the same matches: once for the whole sort.
    const OverallTallies tallies(*this);
    if (!SortByFullCriteria(out))
        return false;
    // Rearranges only clubs level on points, by their results against each other. The
    // full-criteria order survives between two clubs only if they are level on every mini-league
    // key, name included.
    ForEachLevelRun(out, [this, out](int s, int e) {
        uint16_t* run = out + s;
        const uint16_t runLength = static_cast<uint16_t>(e - s + 1);
        BubbleRun(out, s, e, [this, run, runLength](uint16_t lower, uint16_t upper) {
            return IsBetterInMiniLeagueByAverage(lower, upper, run, runLength);
        });
    });
    return true;
}

// --- fair play ----------------------------------------------------------------

bool CFairPlayStandings::Sort(uint16_t* out)
{
    return InsertionSortOnPoints(out, [this](uint16_t a, uint16_t b, int32_t, int32_t) { return IsBetter(a, b); });
}

bool CFairPlayStandings::IsBetter(uint16_t a, uint16_t b)
{
    // Goal difference of team against other, plus that against every other club level with a on
    // points and goals scored. The group is always taken from a, even in the call with the sides
    // swapped; that works because this key is asked only once a and b are level on both.
    const auto miniLeagueDifference = [&](uint16_t team, uint16_t other) {
        const int16_t pointsA = GetPoints(a);
        const uint16_t goalsA = GetGoalsFor(a);
        int difference = GetGoalsScoredAgainst(team, other) - GetGoalsConcededAgainst(team, other);
        for (int i = 0; i < teamCount; ++i) {
            const uint16_t t = teamIds[i];
            // a and b are skipped because their own meetings are already in the starting value.
            if (t == a || t == b || GetPoints(t) != pointsA || GetGoalsFor(t) != goalsA)
                continue;
            difference += GetGoalsScoredAgainst(team, t) - GetGoalsConcededAgainst(team, t);
        }
        return difference;
    };
    const auto key = [this](uint16_t t) { return orderKeys ? orderKeys[IndexOf(t)] : 0; };
    return FirstDifference(
               [&] { return More(GetPoints(a), GetPoints(b)); }, [&] { return More(GetGoalsFor(a), GetGoalsFor(b)); },
               [&] { return More(miniLeagueDifference(a, b), miniLeagueDifference(b, a)); },
               [&] {
                   // The lower card score ranks first; both are narrowed to 16 bits before they
                   // are compared.
                   return Less(static_cast<uint16_t>(GetDisciplinaryScore(a)),
                               static_cast<uint16_t>(GetDisciplinaryScore(b)));
               },
               [&] { return More(key(a), key(b)); }) > 0;
}
