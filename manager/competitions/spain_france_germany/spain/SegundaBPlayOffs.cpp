// The Segunda Division B's play-offs, its promoted clubs and its season change.
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr int kPlayOffGate = 100;
constexpr uint32_t kPlayOffBits = 0x5C;
constexpr int kShuffleSwaps = 100;
constexpr int kPlayOffClubs = CSegundaDivisionB::kGroups * 4;

// Gives null both for an absent competition and for one of another type, so callers need a single
// check.
template <class T> T* Registered(uint32_t id)
{
    return gRegistry ? dynamic_cast<T*>(gRegistry->Find(id)) : nullptr;
}

} // namespace

// Returns true only on a play-off day. The draw is made on the first call that is not before group
// 0's last date, which stands for all groups. On other days the promotion is tried, and
// DecidePromotion itself checks whether it is due.
bool CSegundaDivisionB::PlayPlayOffs(const CGameDate& date, bool prepareOnly)
{
    if (!playoffMatches || date < Group(0).CRoundRobinLeague::GetLastDate())
        return false;
    if (!playoffsDrawn)
        DrawPlayOffs();
    const int day = PlayOffDay(date);
    if (day >= 0) {
        PlayPlayOffDay(day, prepareOnly);
        return true;
    }
    DecidePromotion(date);
    return false;
}

void CSegundaDivisionB::DrawPlayOffs()
{
    const int n = Group(0).GetTeamCount();
    uint16_t top[kGroups][4] = {};
    for (int g = 0; g < kGroups; ++g) {
        std::vector<uint16_t> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            order[size_t(i)] = Group(g).GetTeam(uint32_t(i));
        // The array must already hold the group's clubs, as it is put into final order in place.
        Group(g).ComputeStandingsOrder(order.data(), Group(g).MatchdayCount() - 1);
        for (int k = 0; k < 4 && k < n; ++k)
            top[g][k] = order[size_t(k)];
    }
    // Play-off group p: the winner of group p, the runner-up of the group
    // before it, the third of the one before that and the fourth of the next.
    for (int p = 0; p < kGroups; ++p)
        for (int k = 0; k < 4; ++k)
            playoffGroups[p][k] = top[(p - k + kGroups) % kGroups][k];
    // Swaps random neighbours, the last with the first, which reorders a group without changing
    // its members. The order matters because the fixtures are generated from it.
    for (uint16_t(&group)[4] : playoffGroups)
        for (int i = 0; i < kShuffleSwaps; ++i) {
            const int a = plat::Rand() % 4;
            std::swap(group[a], group[(a + 1) % 4]);
        }
    uint16_t clubs[kPlayOffClubs];
    for (int p = 0; p < kGroups; ++p)
        for (int k = 0; k < 4; ++k)
            clubs[p * 4 + k] = playoffGroups[p][k];
    const uint32_t end =
        RunDrawScreen({kSegundaBId, kPlayOffClubs, nullptr, nullptr, clubs, "2ND DIVISION B", "PLAY-OFFS", false});
    // Leaving the screen throws before playoffsDrawn is set, so the draw does not count as made.
    // The exception carries the flow code.
    if (end == kFlowQuit || end == kFlowExit)
        throw CPxlException("", int32_t(end));
    for (int p = 0; p < kGroups; ++p) {
        CMatchRecord* days[kPlayOffDays];
        // Collects the first record of each day for GenerateRoundRobin, which writes the pairings
        // of the group's four clubs.
        for (int d = 0; d < kPlayOffDays; ++d)
            days[d] = PlayOffMatch(p, d, 0);
        GenerateRoundRobin(4, playoffGroups[p], days, nullptr, false);
    }
    playoffsDrawn = 1;
}

bool CSegundaDivisionB::PlayPlayOffDay(int day, bool prepareOnly)
{
    for (int p = 0; p < kGroups; ++p)
        for (int k = 0; k < kPlayOffMatches; ++k) {
            CMatchRecord* record = PlayOffMatch(p, day, k);
            // Matches already played are skipped, so the same day can be run again, for instance
            // first to prepare and then to play.
            if (!record || record->played)
                continue;
            if (prepareOnly) {
                // Gate and match context are set in the prepare pass, before Play. The bits are
                // added to the context and leave the others as they are.
                record->ComputeGate(kPlayOffGate, -1, -1, -1);
                gMatchContext |= kPlayOffBits;
            }
            record->Play(true, prepareOnly);
        }
    return true;
}

// Tells whether promotion would put the club in the Segunda Division together with a rival. Rivals
// are looked for among the clubs that may come down from the Primera Division and those that stay
// in the Segunda.
bool CSegundaDivisionB::IsBarred(uint16_t club) const
{
    auto* primera = Registered<CPrimeraDivision>(1000);
    auto* segunda = Registered<CSegundaDivision>(1001);
    if (!primera || !segunda)
        return false;
    uint16_t coming[4] = {};
    primera->GetRelegated(coming[0], coming[1]);
    primera->GetPlayOffPair(coming[2], coming[3]);
    // Undecided entries are 0 and are skipped.
    for (uint16_t other : coming)
        if (other != 0 && gTeamTable.AreRivals(club, other))
            return true;
    uint16_t leaving[8] = {};
    segunda->GetPromotedPair(leaving[0], leaving[1]);
    segunda->GetThirdAndPlayOff(leaving[2], leaving[3]);
    segunda->GetRelegatedFour(leaving[4], leaving[5], leaving[6], leaving[7]);
    for (int i = 0; i < segunda->GetTeamCount(); ++i) {
        const uint16_t other = segunda->GetTeam(uint32_t(i));
        // Only clubs not listed as leaving can bar. The third and play-off clubs count as leaving
        // too.
        if (std::find(std::begin(leaving), std::end(leaving), other) == std::end(leaving) &&
            gTeamTable.AreRivals(club, other))
            return true;
    }
    return false;
}

void CSegundaDivisionB::DecidePromotion(const CGameDate& date)
{
    auto* primera = Registered<CPrimeraDivision>(1000);
    auto* segunda = Registered<CSegundaDivision>(1001);
    // IsBarred reads the relegated and promoted clubs of both divisions, so the decision waits
    // until these are complete; earlier it would work on zeros.
    if (!primera || !segunda || !playoffsDrawn || date < playoffDates[kPlayOffDays - 1] ||
        !primera->AreAllPlacesDecided() || !segunda->IsSeasonResultComplete())
        return;
    constexpr uint16_t kNoKeys[4] = {};
    for (int p = 0; p < kGroups; ++p) {
        CMatchRecord* records[kPlayOffDays * kPlayOffMatches];
        // Turns a flat index into day and match: with two matches a day, index 5 is day 2, match
        // 1.
        for (int i = 0; i < kPlayOffDays * kPlayOffMatches; ++i)
            records[i] = PlayOffMatch(p, i / kPlayOffMatches, i % kPlayOffMatches);
        CHeadToHeadStandings table(4, kPlayOffDays * kPlayOffMatches);
        table.Fill(playoffGroups[p], kNoKeys, records);
        uint16_t order[4] = {};
        table.Sort(order);
        // When the first three are all barred, the fourth goes up.
        int up = 0;
        // With the first barred and the second not, up stops at 1 and the runner-up is promoted.
        while (up < 3 && IsBarred(order[up]))
            ++up;
        promoted[p] = order[up];
    }
}

bool CSegundaDivisionB::ArePromotedKnown() const
{
    // Zero marks an open place, so a single undecided group makes the answer false.
    return std::count(std::begin(promoted), std::end(promoted), uint16_t(0)) == 0;
}

bool CSegundaDivisionB::IsPromoted(uint16_t team) const
{
    // Team 0 would otherwise match the places still open.
    return team != 0 && std::find(std::begin(promoted), std::end(promoted), team) != std::end(promoted);
}

// --- the change of season ------------------------------------------------------------------

bool CSegundaDivisionB::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // Collect hands out an array of final tables, which belongs to the caller's token until apply
    // frees it. On failure token stays null, and apply then returns false.
    if (collect) {
        *token = nullptr;
        // The record holds four final tables of 20.
        if (!Registered<CSegundaDivision>(1001) || Group(0).GetTeamCount() != kTeamsPerGroup)
            return false;
        // One block with a row of 20 clubs per group, so group 2 starts at index 40. The size
        // check above keeps the rows from overrunning or staying partly unfilled.
        auto* tables = CheckAllocation(new (std::nothrow) uint16_t[kGroups * kTeamsPerGroup]);
        for (int g = 0; g < kGroups; ++g) {
            uint16_t* out = tables + g * kTeamsPerGroup;
            for (int i = 0; i < kTeamsPerGroup; ++i)
                out[i] = Group(g).GetTeam(uint32_t(i));
            Group(g).ComputeStandingsOrder(out, Group(g).MatchdayCount() - 1);
        }
        *token = tables;
        return true;
    }
    auto* tables = static_cast<uint16_t*>(*token);
    if (!tables)
        return false;
    // The old rounds, play-off groups and promoted clubs go before the new lists are set up, so
    // the new season starts with no draw and no promoted clubs.
    AllocateRounds(true);
    for (uint16_t(&group)[4] : playoffGroups)
        std::fill(std::begin(group), std::end(group), uint16_t(0));
    std::fill(std::begin(promoted), std::end(promoted), uint16_t(0));
    playoffsDrawn = 0;
    // The swap-file number stays: it tells this competition's file apart.
    const uint16_t* const lists[kGroups] = {tables, tables + kTeamsPerGroup, tables + 2 * kTeamsPerGroup,
                                            tables + 3 * kTeamsPerGroup};
    // The lists point into tables, so the block may be freed only after this call.
    const bool installed = SetUpGroups(kTeamsPerGroup, lists);
    delete[] tables;
    *token = nullptr;
    return installed;
}
