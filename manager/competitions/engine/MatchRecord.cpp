/*
 * Keeps one match's result, timeline, bookings and player statistics, and decides who won.
 * GetWinner hands the stored goals and flags to DecideWinner, which works on those values alone
 * and changes nothing. The timeline is an owned array with a 16-bit count, replaced or extended as
 * a whole block. Player statistics sit in a home and an away list, where one placement routine
 * finds or adds a player's entry. CPlayerStatsLookup indexes both lists by pointer, so it holds
 * only while their storage stays put.
 */
#include "manager/competitions/engine/MatchRecord.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/PlayerIdBits.h"

CMatchRecord* gCurrentMatch = nullptr;
uint32_t gMatchContext = 0;

CMatchRecord::CMatchRecord() = default;

// CopyFrom leaves the substitutes alone, so the new record builds its own here. CopyFrom also
// reads the target's events and eventCount, which must already have their initial values when it
// runs.
CMatchRecord::CMatchRecord(const CMatchRecord& other) : substitutes(5) { CopyFrom(other); }

CMatchRecord& CMatchRecord::operator=(const CMatchRecord& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CMatchRecord::~CMatchRecord()
{
    delete[] events;
    bookings.RemoveAll();
    homeStats.RemoveAll();
    awayStats.RemoveAll();
}

// Goalkeepers, the engine flag and values, the gate parameters, the
// substitutes, the goal limit and the pitch stay the target's own.
void CMatchRecord::CopyFrom(const CMatchRecord& o)
{
    contextBits = o.contextBits;
    viewing = o.viewing;
    matchParameters[0] = o.matchParameters[0];
    matchParameters[1] = o.matchParameters[1];
    matchParameters[2] = o.matchParameters[2];
    matchParameters[3] = o.matchParameters[3];
    noAwayGoals = o.noAwayGoals;
    firstLegHome = o.firstLegHome;
    firstLegAway = o.firstLegAway;
    secondLegPairHome = o.secondLegPairHome;
    secondLegPairAway = o.secondLegPairAway;
    homeTeam = o.homeTeam;
    awayTeam = o.awayTeam;
    homeGoals = o.homeGoals;
    awayGoals = o.awayGoals;
    played = o.played;
    venue = o.venue;
    extraTimePlayed = o.extraTimePlayed;
    extraTimeHome = o.extraTimeHome;
    extraTimeAway = o.extraTimeAway;
    shootoutTaken = o.shootoutTaken;
    shootoutHome = o.shootoutHome;
    shootoutAway = o.shootoutAway;
    extraTimeAllowed = o.extraTimeAllowed;
    decidingMatch = o.decidingMatch;
    goldenGoal = o.goldenGoal;
    goalLimitFlag = o.goalLimitFlag;
    // Copies the timeline into an array of the target's own; sharing the pointer would make both
    // destructors delete the same block. An empty source clears the target's timeline.
    ReplaceEvents(o.events, o.eventCount);
    capacity = o.capacity;
    occupancy = o.occupancy;
    ticketPrice = o.ticketPrice;
    homeShare = o.homeShare;
    awayShare = o.awayShare;
    receipts = o.receipts;
    bookings = o.bookings;
    homeStats = o.homeStats;
    awayStats = o.awayStats;
    manOfTheMatch = o.manOfTheMatch;
    secondPick = o.secondPick;
    thirdPick = o.thirdPick;
    snow = o.snow;
    rain = o.rain;
    temperature = o.temperature;
    nightOverride = o.nightOverride;
    night = o.night;
}

namespace {

// Gives 0 both when no shootout was taken and when its score is level.
int DecideByShootout(bool taken, int p, int q)
{
    if (!taken)
        return 0;
    return p > q ? 1 : (p < q ? 2 : 0);
}

} // namespace

// Returns 1 for the home side, 2 for the away side and 0 while nothing is decided; one two-leg
// case under the goal limit returns 3. The order of the tests is the order of precedence: goals or
// aggregate first, then away goals, then the shootout.
int DecideWinner(const CWinnerInputs& in)
{
    // The second pair replaces the first-leg goals only when both its numbers are set and extra
    // time was allowed and played.
    const bool secondPairUsable = in.secondPairHome != kNoFirstLeg && in.secondPairAway != kNoFirstLeg &&
                                  in.extraTimeAllowed && in.extraTimePlayed;
    const int a = secondPairUsable ? in.secondPairHome : in.firstLegHome;
    const int b = secondPairUsable ? in.secondPairAway : in.firstLegAway;
    const int g = in.homeGoals;
    const int h = in.awayGoals;
    const int shootout = DecideByShootout(in.shootoutTaken, in.shootoutHome, in.shootoutAway);

    // Outside a deciding match only this match's goals count; earlier legs and a shootout are
    // ignored.
    if (!in.decidingMatch)
        return g > h ? 1 : (g < h ? 2 : 0);

    // Without earlier-leg goals the match stands alone and no aggregate is formed.
    if (a == kNoFirstLeg && b == kNoFirstLeg) {
        if (g != h && (!in.goalLimitFlag || in.shootoutTaken))
            return g > h ? 1 : 2;
        // Under the goal limit a lead is not enough: the leader must have more goals than the
        // limit. With a limit of 2, 3-1 gives 1, but 2-0 gives 0. Once a shootout is taken the
        // limit no longer applies, and unequal goals have already been settled above.
        if (in.goalLimitFlag && !in.shootoutTaken) {
            if (g > h && g > in.goalLimit)
                return 1;
            if (h > g && h > in.goalLimit)
                return 2;
            return 0;
        }
        return shootout;
    }

    // Both pairs are seen from this match's sides: a belongs to today's home team, b to today's
    // away team. With a 1, b 2 and a 1-0 score now, the aggregate is 2-2, and the away goals test
    // below gives 1 because a is 1 and h is 0.
    const int homeAggregate = a + g;
    const int awayAggregate = b + h;
    const bool awayGoalsStillCount = !in.noAwayGoals || (in.extraTimeAllowed && in.extraTimePlayed &&
                                                         in.secondPairHome != kNoFirstLeg);
    if (homeAggregate != awayAggregate)
        return homeAggregate > awayAggregate ? 1 : 2;
    if (!awayGoalsStillCount)
        return shootout;
    // The aggregates are level here, so the home one stands for both. At 2-2 a limit of 3 gives 3
    // and a limit of 2 gives 0. Away goals are reached under the limit flag only after a shootout,
    // and then come before its score.
    if (in.goalLimitFlag && !in.shootoutTaken)
        return in.goalLimit > homeAggregate ? 3 : 0;
    // Away goals: the home side scored a away in the first leg, the away side h here.
    if (a != h)
        return a > h ? 1 : 2;
    return shootout;
}

int CMatchRecord::GetWinner() const
{
    // The values go in by position, so their order must match the fields of CWinnerInputs;
    // swapping two neighbours of the same type would still compile.
    return DecideWinner({decidingMatch, goalLimitFlag, goalLimit, shootoutTaken, noAwayGoals, extraTimeAllowed,
                         extraTimePlayed, firstLegHome, firstLegAway, secondLegPairHome, secondLegPairAway,
                         homeGoals, awayGoals, shootoutHome, shootoutAway});
}

// --- timeline ---------------------------------------------------------------

CMatchEvent CMatchRecord::GetEvent(int index) const
{
    // An index outside the timeline gives a default event instead of reading past the array. The
    // event is returned by value, so it outlives later changes to the timeline.
    if (index < 0 || index >= eventCount)
        return CMatchEvent{};
    return events[index];
}

// Empty input clears the timeline and returns false, unlike SetEvents, which then leaves it as it
// was.
bool CMatchRecord::ReplaceEvents(const CMatchEvent* source, int n)
{
    if (n <= 0 || !source) {
        ClearEvents();
        return false;
    }
    // With an equal count the block is reused. Otherwise the old block is released before the
    // copy, so a source of another length must not lie inside it.
    if (n != eventCount) {
        CMatchEvent* block = CheckAllocation(new (std::nothrow) CMatchEvent[n]);
        delete[] events;
        events = block;
        eventCount = static_cast<uint16_t>(n);
    }
    // With the block reused, the source may be this very array or overlap it, which memmove allows
    // and memcpy does not.
    std::memmove(events, source, sizeof(CMatchEvent) * static_cast<size_t>(n));
    return true;
}

bool CMatchRecord::SetEvents(const CMatchEvent* source, int n)
{
    if (n <= 0 || n > 65535 || !source)
        return false;
    return ReplaceEvents(source, n);
}

bool CMatchRecord::AppendEvents(const CMatchEvent* source, int n)
{
    if (n <= 0 || !source)
        return false;
    if (eventCount == 0)
        return SetEvents(source, n);
    // Input that would pass the 16-bit count is refused whole. 65000 events plus 600 make 65600,
    // which would be stored as 64.
    const int total = eventCount + n;
    if (total > 65535)
        return false; // the count is stored in 16 bits
    CMatchEvent* block = CheckAllocation(new (std::nothrow) CMatchEvent[total]);
    std::memcpy(block, events, sizeof(CMatchEvent) * eventCount);
    std::memcpy(block + eventCount, source, sizeof(CMatchEvent) * static_cast<size_t>(n));
    // Released only after both copies, so the source may be part of the present timeline.
    delete[] events;
    events = block;
    eventCount = static_cast<uint16_t>(total);
    return true;
}

bool CMatchRecord::ClearEvents()
{
    const bool had = events != nullptr;
    delete[] events;
    events = nullptr;
    eventCount = 0;
    return had;
}

// --- statistics and bookings ------------------------------------------------

namespace {

// Sizes the arrays on the stack in SetEntries and is the largest n that PlacePlayerEntries takes.
constexpr int kPlaceBatch = 32;

// The places of the given players' entries, as setting each in turn puts
// them: an entry of the same player (the first one) is taken, a new player's
// entry goes at the end, zero-filled; the list grows once. At most
// kPlaceBatch players.
void PlaceEntries(CLista<CPlayerMatchStats>& list, const uint16_t* ids, int n, int* target)
{
    const int old = list.count;
    // An empty list takes the given ids in order when they differ from each
    // other; a list set before from the same players in the same order has
    // the k-th one at k.
    if (old == 0) {
        CPlayerIdBits given;
        for (int k = 0; k < n; ++k)
            given.Put(ids[k]);
        if (given.Distinct()) {
            list.SetSize(n); // grown storage comes zero-filled
            for (int k = 0; k < n; ++k) {
                list.items[k].playerId = ids[k];
                target[k] = k;
            }
            return;
        }
    } else if (n <= old) {
        CPlayerIdBits given;
        bool same = true;
        for (int k = 0; k < n; ++k) {
            same = same && list.items[k].playerId == ids[k];
            given.Put(ids[k]);
        }
        // The given ids must differ as well: with 7, 7 in both the list and the input, each 7 has
        // to go to the first entry, not to its own place.
        if (same && given.Distinct()) {
            for (int k = 0; k < n; ++k)
                target[k] = k;
            return;
        }
    }
    // The list's ids, and whether their low bytes already tell them apart:
    // then each id is there once at most, and a list set before from the
    // same players in the same order has the k-th one at k.
    CPlayerIdBits oldIds;
    for (int i = 0; i < old; ++i)
        oldIds.Put(list.items[i].playerId);
    const bool oldDistinct = oldIds.Distinct();
    CPlayerIdBits addedIds;
    int added = 0;
    for (int k = 0; k < n; ++k) {
        const uint16_t id = ids[k];
        int at = -1;
        // MayHold can only rule an id out; when it says yes, the ids themselves are still
        // compared.
        if (oldIds.MayHold(id)) {
            if (oldDistinct && k < old && list.items[k].playerId == id)
                at = k;
            for (int i = 0; i < old && at < 0; ++i)
                if (list.items[i].playerId == id)
                    at = i;
        }
        // New entries are not in the list until it grows below, so a repeated new id is looked up
        // among the targets already given. With 4, 9 in the list and 9, 5, 5 given, the targets
        // are 1, 2, 2 and the list grows by one.
        if (at < 0 && addedIds.MayHold(id))
            for (int j = 0; j < k && at < 0; ++j)
                if (target[j] >= old && ids[j] == id)
                    at = target[j];
        if (at < 0) {
            at = old + added++;
            addedIds.Put(id);
        }
        target[k] = at;
    }
    if (added > 0) {
        list.SetSize(old + added); // grown storage comes zero-filled
        // Existing entries just get their own id again; their counters are not touched.
        for (int k = 0; k < n; ++k)
            list.items[target[k]].playerId = ids[k];
    }
}

// Sets each given entry in turn: an entry of the same player is overwritten,
// a new player's entry goes at the end.
void SetEntries(CLista<CPlayerMatchStats>& list, const CPlayerMatchStats* given, int n)
{
    // Seventy entries go in batches of 32, 32 and 6. A player repeated in a later batch is found
    // because the earlier one is already in the list; within a batch the copies run in order, so
    // the last entry given wins.
    for (; n > 0; given += kPlaceBatch, n -= kPlaceBatch) {
        const int batch = n < kPlaceBatch ? n : kPlaceBatch;
        uint16_t ids[kPlaceBatch];
        int target[kPlaceBatch];
        for (int k = 0; k < batch; ++k)
            ids[k] = given[k].playerId;
        PlaceEntries(list, ids, batch, target);
        for (int k = 0; k < batch; ++k) {
            CPlayerMatchStats& entry = list.items[target[k]];
            std::memcpy(entry.counters, given[k].counters, sizeof(entry.counters));
            entry.playerId = given[k].playerId;
        }
    }
}

// The counters must point to at least as many values as an entry holds, since the whole array is
// copied.
CPlayerMatchStats Entry(const int32_t* counters, uint16_t playerId)
{
    CPlayerMatchStats entry;
    std::memcpy(entry.counters, counters, sizeof(entry.counters));
    entry.playerId = playerId;
    return entry;
}

} // namespace

void CMatchRecord::HomePlayerEntry(const int32_t* counters, uint16_t playerId)
{
    const CPlayerMatchStats entry = Entry(counters, playerId);
    SetEntries(homeStats, &entry, 1);
}

void CMatchRecord::AwayPlayerEntry(const int32_t* counters, uint16_t playerId)
{
    const CPlayerMatchStats entry = Entry(counters, playerId);
    SetEntries(awayStats, &entry, 1);
}

void CMatchRecord::SetPlayerEntries(bool home, const CPlayerMatchStats* given, int n)
{
    if (given && n > 0)
        SetEntries(home ? homeStats : awayStats, given, n);
}

// Fills at with the index of each player's entry and returns the list's storage for the caller to
// write to. New entries start at zero, found ones keep their counters. With null ids or n outside
// 1 to 32 nothing is placed and at stays unset, though the pointer still comes back. Take a fresh
// pointer after the list grows again.
CPlayerMatchStats* CMatchRecord::PlacePlayerEntries(bool home, const uint16_t* ids, int n, int* at)
{
    CLista<CPlayerMatchStats>& list = home ? homeStats : awayStats;
    if (ids && n > 0 && n <= kPlaceBatch)
        PlaceEntries(list, ids, n, at);
    return list.items;
}

// Searches the home list first, so a player present in both gets the home entry.
CPlayerMatchStats* CMatchRecord::FindPlayerStats(uint16_t playerId)
{
    for (int i = 0; i < homeStats.count; ++i)
        if (homeStats.items[i].playerId == playerId)
            return &homeStats.items[i];
    for (int i = 0; i < awayStats.count; ++i)
        if (awayStats.items[i].playerId == playerId)
            return &awayStats.items[i];
    return nullptr;
}

CPlayerStatsLookup::CPlayerStatsLookup(CLista<CPlayerMatchStats>& home, CLista<CPlayerMatchStats>& away)
{
    // The table is used only while it is at most half full. That leaves empty slots, which end the
    // probing both here and in Find. Larger lists are kept by pointer and searched in turn, and a
    // set lists[0] marks that mode.
    if (home.count + away.count > kSlots / 2) {
        lists[0] = &home;
        lists[1] = &away;
        return;
    }
    for (CLista<CPlayerMatchStats>* list : {&home, &away}) {
        for (int i = 0; i < list->count; ++i) {
            const uint16_t id = list->items[i].playerId;
            int slot = Home(id);
            // A taken slot sends the search to the next one, and the mask wraps it from the last
            // slot to the first, which needs kSlots to be a power of two. A slot is empty when its
            // entry pointer is null, so the id value itself needs no reserved number.
            while (entries[slot] && ids[slot] != id)
                slot = (slot + 1) & (kSlots - 1);
            if (!entries[slot]) { // the first entry of a player answers
                ids[slot] = id;
                entries[slot] = &list->items[i];
            }
        }
    }
}

CPlayerMatchStats* CPlayerStatsLookup::Find(uint16_t playerId) const
{
    if (lists[0]) {
        for (CLista<CPlayerMatchStats>* list : lists)
            for (int i = 0; i < list->count; ++i)
                if (list->items[i].playerId == playerId)
                    return &list->items[i];
        return nullptr;
    }
    // Follows the same path as the filling, so an empty slot proves the player absent. Home
    // entries went in first, which gives the same answer as FindPlayerStats.
    for (int slot = Home(playerId); entries[slot]; slot = (slot + 1) & (kSlots - 1))
        if (ids[slot] == playerId)
            return entries[slot];
    return nullptr;
}

// Side 1 is the home team; any other value counts for the away team.
int CMatchRecord::CountBookings(int side, bool red) const
{
    const uint16_t team = side == 1 ? homeTeam : awayTeam;
    const int32_t kind = red ? 2 : 1;
    int n = 0;
    for (int i = 0; i < bookings.count; ++i)
        if (bookings.items[i].team == team && bookings.items[i].kind == kind)
            ++n;
    return n;
}

// Only what playing produced is reset here; the teams, first-leg goals, match rules, gate and
// weather values stay.
void CMatchRecord::ClearResult()
{
    homeGoals = awayGoals = 0;
    extraTimeHome = extraTimeAway = 0;
    shootoutHome = shootoutAway = 0;
    played = false;
    extraTimePlayed = false;
    shootoutTaken = false;
    bookings.RemoveAll();
    ClearEvents();
    homeStats.RemoveAll();
    awayStats.RemoveAll();
}

void RenewMatchRecord(std::unique_ptr<CMatchRecord>& record)
{
    // The old record is destroyed before the new one is allocated, so the two never exist
    // together. Raw pointers to the old record are not updated here and must be set again.
    record.reset();
    record.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
}
