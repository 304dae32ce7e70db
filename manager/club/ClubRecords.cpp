/*
 * Fills a club's book of records and merges one season's book into another. The table
 * kClubRecordSlots drives both Reset and Fold, so a record left out of it would be neither cleared
 * nor carried over. Match figures come from the global current match, money from the team's
 * finance weeks, fees from a player's pending offer, and points and runs at the top from the
 * registered league. Several values are running totals or latest figures that later calls
 * overwrite; the comparison with another season's book happens in Fold. The best eleven is kept by
 * name, in parallel arrays indexed by slot minus 1.
 */
#include "manager/club/ClubRecords.h"

#include <algorithm>
#include <cfloat>
#include <initializer_list>

#include "manager/club/FinanceWeek.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

// Starting values for the two records where lower is better; a start of 0 could never be undercut.
constexpr uint32_t kLowestAttendanceStart = 100000000;
constexpr uint32_t kLeastPointsStart = 200;

// Best-eleven slot of each position code 0-17.
constexpr uint8_t kSlotOfPosition[kPositionCount] = {1, 2, 3, 4, 5, 4, 8, 8, 9, 6, 7, 11, 10, 11, 6, 10, 10, 7};

// Per slot, the position codes plus 1 that fit it; 0 marks an empty place.
constexpr uint8_t kSlotFit[kBestElevenSlots][5] = {
    {1, 0, 0, 0, 0},   {6, 7, 8, 0, 0},     {5, 11, 18, 0, 0},  {4, 2, 15, 10, 0},
    {4, 3, 15, 10, 0}, {10, 8, 18, 0, 0},   {3, 15, 10, 0, 0},  {2, 15, 10, 0, 0},
    {16, 17, 11, 7, 0}, {12, 14, 11, 7, 0}, {9, 16, 17, 11, 7},
};

uint32_t MeanOfFour(const CPlayer& p)
{
    return p.GetQuality();
}

// The name as a record keeps it: at most 31 characters.
bool SameName(const char* stored, const char* name)
{
    // Only 31 characters count because Place cuts names there; a longer name would otherwise never
    // match its own stored copy. A null name compares as an empty one.
    return std::strncmp(stored, name ? name : "", kBestElevenNameSize - 1) == 0;
}

// A score record is beaten by a larger margin, or by the same margin with
// more goals on the side that breaks the tie.
bool Beats(const CScore& now, const CClubRecordEntry& record, bool tieOnFirst)
{
    const CScore old = record.GetScore();
    if (now.GetMargin() != old.GetMargin())
        return now.GetMargin() > old.GetMargin();
    // With 3:1 stored and the tie on the first side, 4:2 has the same margin and replaces it,
    // while 2:0 does not.
    return tieOnFirst ? now.first > old.first : now.second > old.second;
}

} // namespace

// Without a registry the season is 0.
int16_t RecordSeason()
{
    return gRegistry ? gRegistry->GetEarliestStartDate().year : 0;
}

namespace {

// A pending offer whose fee beats the record takes it; the record's own club
// is the buyer or the seller.
void TakeFeeRecord(CClubRecordEntry& record, const CPlayer& player, bool ownClubBuys)
{
    if (!player.pendingOffer)
        return;
    const float fee = player.pendingOffer->fee;
    // Strictly more is needed, so an equal fee leaves the earlier record, and a free transfer
    // never enters an empty book, whose amount is 0.
    if (!(fee > record.GetAmount()))
        return;
    const auto buyer = player.pendingOffer->contract.teamId;
    const auto seller = player.teamId;
    record.SetAmount(fee);
    record.team = gTeamTable.FindById(ownClubBuys ? buyer : seller);
    record.opponent = gTeamTable.FindById(ownClubBuys ? seller : buyer);
    record.season = RecordSeason();
}

} // namespace

// The special starting values must follow the loop, which zeroes every listed entry. homeMatches
// and homeAttendanceTotal keep their values here; InitFromTeam clears them.
void CClubRecords::Reset()
{
    for (const CClubRecordSlot& slot : kClubRecordSlots)
        this->*slot.entry = CClubRecordEntry();
    lowestHomeAttendance.value = kLowestAttendanceStart;
    balance.SetAmount(-FLT_MAX);
    leastLeaguePoints.value = kLeastPointsStart;
    std::memset(bestNames, 0, sizeof bestNames);
    std::memset(bestMeans, 0, sizeof bestMeans);
    std::memset(bestPositionGroups, 0, sizeof bestPositionGroups);
    std::memset(bestNationalities, 0, sizeof bestNationalities);
    std::memset(bestExtraBytes, 0, sizeof bestExtraBytes);
}

// Call it once per match, while gCurrentMatch still points to it: the gate totals and league goals
// are added up, so a second call would count the match twice.
void CClubRecords::UpdateAfterMatch(CTeam& team)
{
    const CMatchRecord* m = gCurrentMatch;
    if (!m)
        return;
    const int32_t season = RecordSeason();
    const bool homeSide = m->homeTeam == team.id;
    // The venue decides whether the gate counts and whether a result is a home or an away one; the
    // home team decides the opponent and whose goals are whose.
    const bool ownGround = m->venue == team.id;
    CTeam* other = gTeamTable.FindById(homeSide ? m->awayTeam : m->homeTeam);

    if (ownGround) {
        ++homeMatches;
        // Multiplying before dividing keeps the percentage in whole numbers: a capacity of 30000
        // at 85 gives 25500.
        const int32_t a = m->capacity * m->occupancy / 100;
        homeAttendanceTotal += static_cast<uint32_t>(a);
        if (static_cast<int64_t>(a) > highestHomeAttendance.value) {
            highestHomeAttendance = {static_cast<uint32_t>(a), &team, other, season};
        }
        if (static_cast<int64_t>(a) < lowestHomeAttendance.value) {
            lowestHomeAttendance = {static_cast<uint32_t>(a), &team, other, season};
        }
        // The count was raised above, so the divisor is at least 1 unless it wraps. The division
        // drops the fraction.
        averageHomeAttendance.value = homeAttendanceTotal / homeMatches;
        averageHomeAttendance.SetTeamAndSeason(&team, season);
    }

    // The score stays in home:away order, so tieOnFirst names the winner's side: first for a home
    // side's victory, second for a visitor's. A draw selects no record.
    const CScore score(m->homeGoals, m->awayGoals);
    CClubRecordEntry* record = nullptr;
    CTeam* opponent = other;
    bool tieOnFirst = true;
    if (ownGround && m->homeGoals > m->awayGoals) {
        record = &biggestHomeWin;
        opponent = gTeamTable.FindById(m->awayTeam);
    } else if (ownGround && m->awayGoals > m->homeGoals) {
        record = &biggestHomeDefeat;
        opponent = gTeamTable.FindById(m->awayTeam);
        tieOnFirst = false;
    } else if (!ownGround && m->awayGoals > m->homeGoals) {
        record = &biggestAwayWin;
        tieOnFirst = false;
    } else if (!ownGround && m->homeGoals > m->awayGoals) {
        record = &biggestAwayDefeat;
    }
    if (record && Beats(score, *record, tieOnFirst)) {
        record->SetScore(score);
        record->team = &team;
        record->opponent = opponent;
        record->season = season;
    }

    if (gCurrentCompetitionId && *gCurrentCompetitionId == team.leagueId) {
        leagueGoalsFor.value += homeSide ? m->homeGoals : m->awayGoals;
        leagueGoalsAgainst.value += homeSide ? m->awayGoals : m->homeGoals;
        leagueGoalsFor.SetTeamAndSeason(&team, season);
        leagueGoalsAgainst.SetTeamAndSeason(&team, season);
    }

    float in = 0;
    float out = 0;
    // Sums the weeks before the current one afresh on each call, so nothing is counted twice;
    // weeks without a finance record are skipped.
    for (uint32_t w = 0; w < gWeekCounter; ++w)
        if (const CFinanceWeek* week = team.GetFinanceWeek(w)) {
            in += static_cast<float>(week->GetTotalIncome());
            out += static_cast<float>(week->GetTotalExpenses());
        }
    income.SetAmount(in);
    expenses.SetAmount(out);
    balance.SetAmount(in - out);
    for (CClubRecordEntry* e : {&income, &expenses, &balance})
        e->SetTeamAndSeason(&team, season);

    // A league that is not registered leaves the result counts as they are.
    CCompetition* league = gRegistry ? gRegistry->Find(team.leagueId) : nullptr;
    if (!league)
        return;
    const uint16_t id = static_cast<uint16_t>(team.id);
    leagueWins.SetInt(league->GetWon(id));
    leagueLosses.SetInt(league->GetLost(id));
    leagueDraws.SetInt(league->GetDrawn(id));
    for (CClubRecordEntry* e : {&leagueWins, &leagueLosses, &leagueDraws})
        e->SetTeamAndSeason(&team, season);
}

// Restarts the average gate and offers the present squad to the best eleven; the other records
// stay untouched.
void CClubRecords::InitFromTeam(const CTeam& team)
{
    homeMatches = 0;
    homeAttendanceTotal = 0;
    UpdateBestEleven(team);
}

int CClubRecords::SlotOfPosition(uint32_t code)
{
    // The table holds only slots 1 to 11, so 0 can mean no slot. Check for it before subtracting 1
    // for an array index.
    return code < kPositionCount ? kSlotOfPosition[code] : 0;
}

// The table stores codes plus 1 so that code 0 differs from an empty place: code 0 is looked up as
// 1 and fits slot 1 alone. One fitting position among the player's is enough.
bool CClubRecords::FitsSlot(const CPlayer& player, int slot)
{
    if (slot < 1 || slot > kBestElevenSlots)
        return false;
    for (uint8_t code : player.positions) {
        if (code >= kPositionCount)
            continue;
        for (uint8_t fit : kSlotFit[slot - 1])
            if (fit != 0 && fit == code + 1)
                return true;
    }
    return false;
}

// Identity rests on the name alone, so two players with the same first 31 characters count as one.
// A player without a name matches any empty slot and counts as placed while one remains.
bool CClubRecords::IsPlaced(const CPlayer& player) const
{
    for (const char* name : bestNames)
        if (SameName(name, player.firstName))
            return true;
    return false;
}

// Overwrites the slot without comparing, and expects a slot from 1 to 11. Whoever held it is no
// longer placed and can be considered again.
void CClubRecords::Place(int slot, const CPlayer& player)
{
    const int i = slot - 1;
    bestMeans[i] = MeanOfFour(player);
    // Clearing first keeps the text terminated, since strncpy adds no zero when the name fills all
    // 31 characters.
    std::memset(bestNames[i], 0, kBestElevenNameSize);
    if (player.firstName)
        std::strncpy(bestNames[i], player.firstName, kBestElevenNameSize - 1);
    bestPositionGroups[i] = player.positionGroup;
    bestNationalities[i] = player.nationality;
    bestExtraBytes[i] = player.extraByte;
}

// Leaves the slot empty when no unplaced player of the squad fits it.
void CClubRecords::FillSlot(int slot, const CTeam& team)
{
    const CPlayer* chosen = nullptr;
    for (int i = 0; i < team.squad.count; ++i) {
        const CPlayer* p = team.squad.items[i];
        if (!p || IsPlaced(*p) || !FitsSlot(*p, slot))
            continue;
        if (!chosen || MeanOfFour(*p) > bestMeans[slot - 1])
            chosen = p;
    }
    if (chosen)
        Place(slot, *chosen);
}

void CClubRecords::UpdateBestEleven(const CTeam& team)
{
    // Everyone's first listed position is tried before anyone's second. Players already placed are
    // skipped, so their stored quality stays that of the day they were placed.
    for (int k = 0; k < kPlayerPositions; ++k) {
        for (int i = 0; i < team.squad.count; ++i) {
            const CPlayer* p = team.squad.items[i];
            if (!p || IsPlaced(*p) || p->positions[k] >= kPositionCount)
                continue;
            const uint8_t code = p->positions[k];
            const int s = SlotOfPosition(code);
            const uint32_t q = MeanOfFour(*p);
            if (q > bestMeans[s - 1])
                Place(s, *p);
            else if (code == 6 && q > bestMeans[6 - 1])
                Place(6, *p);
        }
    }
    // Only slots still without a name are filled by the wider fit table, after the direct position
    // match has had its turn.
    for (int s = 1; s <= kBestElevenSlots; ++s)
        if (bestNames[s - 1][0] == 0)
            FillSlot(s, team);
}

// The buyer becomes the record's club and the seller its opponent; the offer must still be
// pending, or nothing is recorded.
void CClubRecords::UpdateRecordFeePaid(const CPlayer& player) { TakeFeeRecord(recordFeePaid, player, true); }

void CClubRecords::UpdateRecordFeeReceived(const CPlayer& player)
{
    TakeFeeRecord(recordFeeReceived, player, false);
}

void CClubRecords::CloseLeagueSeason(CTeam& team)
{
    CCompetition* league = gRegistry ? gRegistry->Find(team.leagueId) : nullptr;
    if (!league)
        return;
    const int32_t season = RecordSeason();
    const uint16_t id = static_cast<uint16_t>(team.id);
    const int found = league->FindTeamGroup(id);
    // A team found in no group is looked up in group 0.
    const uint16_t group = static_cast<uint16_t>(found < 0 ? 0 : found);
    const int days = league->GetMatchdayCount(group);
    // Matchdays count from 0, so the final table is at days - 1; with no matchdays, index 0 is
    // asked for.
    const int points = league->GetGroupTeamPointsAt(group, id, days > 0 ? days - 1 : 0);
    mostLeaguePoints = {static_cast<uint32_t>(points), &team, nullptr, season};
    leastLeaguePoints = mostLeaguePoints;
    uint32_t run = 0;
    uint32_t longest = 0;
    // Stops at the first unplayed matchday. Leading on two days, losing the lead and regaining it
    // gives runs of 1, 2, 0, 1, so the longest is 2.
    for (int m = 0; m < days && league->IsMatchdayPlayed(group, m); ++m) {
        CLista<uint16_t> order;
        league->GetGroupStandingsOrder(group, order, m);
        run = order.count > 0 && order.items[0] == id ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    longestRunAsLeader = {longest, &team, nullptr, season};
}

namespace {

// Equal values keep the career's, the earlier.
bool SeasonBeats(const CClubRecordEntry& season, const CClubRecordEntry& career, FoldRule rule)
{
    switch (rule) {
    case FoldRule::Higher: return season.value > career.value;
    case FoldRule::Lower: return season.value < career.value;
    // Amounts must be compared as floats: as raw 32-bit values, a negative balance would rank
    // above a positive one because of its sign bit.
    case FoldRule::HigherAmount: return season.GetAmount() > career.GetAmount();
    case FoldRule::ScoreOnFirst: return Beats(season.GetScore(), career, true);
    case FoldRule::ScoreOnSecond: return Beats(season.GetScore(), career, false);
    }
    return false;
}

} // namespace

void CClubRecords::Fold(const CClubRecords& season)
{
    // A record nobody wrote has no club; one that was written has.
    for (const CClubRecordSlot& slot : kClubRecordSlots) {
        const CClubRecordEntry& from = season.*slot.entry;
        CClubRecordEntry& to = this->*slot.entry;
        // An empty career entry accepts any written one, even a value of 0 that would not win the
        // comparison, such as a season without a league win.
        if (from.team && (!to.team || SeasonBeats(from, to, slot.rule)))
            to = from;
    }
    // Each place keeps the better average; a player keeps one place, so one
    // who must wait for his old place to be taken goes in on a later pass.
    for (bool changed = true; changed;) {
        // The passes end because a place changes at most once: after the copy both averages are
        // equal and the place is skipped.
        changed = false;
        for (int i = 0; i < kBestElevenSlots; ++i) {
            const char* name = season.bestNames[i];
            if (name[0] == 0 || (bestNames[i][0] != 0 && season.bestMeans[i] <= bestMeans[i]))
                continue;
            // Suppose the career has A in place 4, and the season has A in place 1 and a better B
            // in place 4. The first pass skips A and puts B in place 4; the second puts A in place
            // 1.
            bool elsewhere = false;
            for (int k = 0; k < kBestElevenSlots && !elsewhere; ++k)
                elsewhere = k != i && SameName(bestNames[k], name);
            if (elsewhere)
                continue;
            std::memcpy(bestNames[i], name, kBestElevenNameSize);
            bestMeans[i] = season.bestMeans[i];
            bestPositionGroups[i] = season.bestPositionGroups[i];
            bestNationalities[i] = season.bestNationalities[i];
            bestExtraBytes[i] = season.bestExtraBytes[i];
            changed = true;
        }
    }
}
