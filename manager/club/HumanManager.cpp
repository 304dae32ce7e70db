/*
 * Keeps the career's list of human managers, their confidence values and their season histories.
 * An entry and its club refer to each other, the entry by team id and the club by list index, so
 * code that removes entries must renumber the clubs behind them. At a season's end the list closes
 * the season for managers with a club: the club records are folded into the career's and a history
 * line is taken from the competition registry. A dismissal writes its history line while the
 * manager still has his club, then separates the two.
 */
#include "manager/club/HumanManager.h"

#include <algorithm>
#include <new>

#include "manager/club/ClubRecords.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ListInsert.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/IdSearch.h"
#include "pxlkit/core/PxlException.h"
#include "manager/database/Team.h"

CHumanManagerList gHumanManagers;

namespace {

// The sum is taken in 64 bits so that a negative delta cannot wrap the unsigned value: 20 with -30
// gives -10 and is held at 0, 95 with 10 is held at 100.
uint32_t Adjusted(uint32_t value, int32_t delta)
{
    return static_cast<uint32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + delta, 0, 100));
}

// Team id 65535 marks a manager without a club and gives null, so callers test the result before
// using it.
CTeam* TeamOf(const CHumanManager& m)
{
    return m.teamId == 65535 ? nullptr : gTeamTable.FindById(m.teamId);
}

} // namespace

// Takes over the other's history and records. As this entry's own are freed first, the swaps leave
// the other with an empty list and null pointers, and its destructor does not free what was moved.
CHumanManager& CHumanManager::operator=(CHumanManager&& other) noexcept
{
    // Without this test a self-move would delete the entry's own history.
    if (this == &other)
        return *this;
    FreeHistory();
    name = other.name;
    teamId = other.teamId;
    levelValue = other.levelValue;
    directorsConfidence = other.directorsConfidence;
    supportersConfidence = other.supportersConfidence;
    transferSpending = other.transferSpending;
    transferIncome = other.transferIncome;
    std::swap(history.items, other.history.items);
    std::swap(history.count, other.history.count);
    std::swap(seasonRecords, other.seasonRecords);
    std::swap(careerRecords, other.careerRecords);
    return *this;
}

// The list holds owning pointers, so the seasons are deleted before it is emptied. Nulling the
// record pointers lets this run again, as when Init is followed by the destructor.
void CHumanManager::FreeHistory()
{
    for (int i = 0; i < history.count; ++i)
        delete history.items[i];
    history.RemoveAll();
    delete seasonRecords;
    seasonRecords = nullptr;
    delete careerRecords;
    careerRecords = nullptr;
}

void CHumanManager::RecordSeason()
{
    CManagerSeason* season = new (std::nothrow) CManagerSeason;
    if (!season)
        throw CPxlException("", kPxlErrorOutOfMemory);
    // The history owns the season only once Add has succeeded; until then a throw must delete it
    // here.
    try {
        season->Record(*this);
        history.Add(season);
    } catch (...) {
        delete season;
        throw;
    }
}

void CHumanManager::RecordDismissal()
{
    RecordSeason();
    // RecordSeason has just appended the stint, so the last item is his; a dismissal counts as a
    // missed objective whatever Record found.
    history.items[history.count - 1]->objectiveMet = 0;
}

void CHumanManager::CloseSeason(CTeam& team)
{
    // The league season is closed before the fold, so that the career records receive the closing
    // figures too.
    if (seasonRecords) {
        seasonRecords->CloseLeagueSeason(team);
        if (careerRecords)
            careerRecords->Fold(*seasonRecords);
    }
    RecordSeason();
}

// The index is not checked: it must be below GetSeasonCount().
void CHumanManager::GetSeason(uint32_t index, CManagerSeason& out) const
{
    const CManagerSeason& in = *history.items[index];
    out.year = in.year;
    out.teamId = in.teamId;
    out.leagueId = in.leagueId;
    out.directorsConfidence = in.directorsConfidence;
    out.supportersConfidence = in.supportersConfidence;
    out.clubLevel = in.clubLevel;
    out.seasonStartPosition = in.seasonStartPosition;
    out.transferSpending = in.transferSpending;
    out.transferIncome = in.transferIncome;
    out.objectiveMet = in.objectiveMet;
    out.results = in.results;
}

void CHumanManager::Init()
{
    FreeHistory();
    seasonRecords = new (std::nothrow) CClubRecords;
    careerRecords = new (std::nothrow) CClubRecords;
    if (!seasonRecords || !careerRecords)
        throw CPxlException("", kPxlErrorOutOfMemory);
    name = "";
    teamId = 65535;
    levelValue = 0;
    directorsConfidence = supportersConfidence = 50;
    transferSpending = transferIncome = 0;
}

void CHumanManager::AdjustDirectorsConfidence(int32_t delta)
{
    directorsConfidence = Adjusted(directorsConfidence, delta);
}

void CHumanManager::AdjustSupportersConfidence(int32_t delta)
{
    supportersConfidence = Adjusted(supportersConfidence, delta);
}

// 0 gives 12, 5 gives 7 and 12 gives 0; anything above 12 gives 12 again instead of wrapping below
// zero.
uint32_t RemainingOfTwelve(uint32_t n)
{
    return n <= 12 ? 12 - n : 12;
}

void CHumanManagerList::Resize(uint32_t n)
{
    const uint32_t old = Count();
    entries.SetSize(static_cast<int>(n));
    // Only entries added by growth are initialised, which gives them their record objects;
    // existing managers keep their state.
    for (uint32_t i = old; i < n; ++i)
        entries.items[i].Init();
}

void CHumanManagerList::Erase(uint32_t index)
{
    RemoveAt(entries, static_cast<int>(index));
}

// Drops managers without a club, or whose club names another index, and closes the gaps. k is the
// index before the pass and n the one after it: with three managers and the second clubless, the
// third is met at k = 2, n = 1, and his club is renumbered from 2 to 1.
void CHumanManagerList::StartSeason()
{
    uint32_t n = 0;
    const uint32_t before = Count();
    for (uint32_t k = 0; k < before; ++k) {
        CHumanManager& entry = entries.items[n];
        CTeam* team = TeamOf(entry);
        if (!team || team->GetManagerIndex() != k) {
            // Erasing moves the next entry into place n, so n stays while k goes on.
            Erase(n);
            continue;
        }
        if (n != k)
            team->SetManagerIndex(n);
        ++n;
    }
}

void CHumanManagerList::SeasonChange()
{
    for (uint32_t k = 0; k < Count(); ++k) {
        CTeam* team = TeamOf(entries.items[k]);
        // A club that already has a training plan is passed over, so its season is not started
        // twice.
        if (team && team->GetManagerIndex() == k && team->humanClub && !team->humanClub->trainingPlan)
            team->humanClub->StartSeason(*team);
    }
}

void CHumanManagerList::CloseSeason()
{
    for (uint32_t k = 0; k < Count(); ++k) {
        CTeam* team = TeamOf(entries.items[k]);
        if (team && team->GetManagerIndex() == k && team->humanClub)
            entries.items[k].CloseSeason(*team);
    }
}

void CHumanManagerList::Remove(uint32_t index)
{
    if (index >= Count())
        return;
    // The club is released before the erase, while the entry still holds its team id.
    if (CTeam* team = TeamOf(entries.items[index]))
        team->SetHumanManaged(65535);
    Erase(index);
    // Entries behind the gap have moved down by one, and their clubs must store the new index.
    for (uint32_t i = index; i < Count(); ++i)
        if (CTeam* team = TeamOf(entries.items[i]))
            team->SetManagerIndex(i);
}

// ---- history records ----

void CManagerSeasonResult::Fill(CCompetition& competition, uint16_t team)
{
    *this = CManagerSeasonResult{};
    competitionId = static_cast<uint16_t>(competition.GetId());
    if (!competition.TakesPart(team))
        return;
    // Only the low 16 bits of the champion's value are compared, matching the 16-bit team id.
    stage = (competition.GetChampion() & 0xFFFF) == team ? 2 : 1;
    played = static_cast<uint8_t>(competition.GetPlayed(team));
    won = static_cast<uint8_t>(competition.GetWon(team));
    drawn = static_cast<uint8_t>(competition.GetDrawn(team));
    goalsFor = static_cast<uint8_t>(competition.GetGoalsFor(team));
    goalsAgainst = static_cast<uint8_t>(competition.GetGoalsAgainst(team));
    status = static_cast<uint8_t>(competition.GetTeamStatus(team));
}

void CManagerSeason::Clear()
{
    results.RemoveAll();
    *this = CManagerSeason{};
}

void CManagerSeason::Record(const CHumanManager& manager)
{
    const CTeam* team = TeamOf(manager);
    teamId = static_cast<uint16_t>(manager.teamId);
    year = static_cast<uint16_t>(gCurrentDate.year);
    objectiveMet = 0;
    if (team) {
        leagueId = static_cast<uint16_t>(team->leagueId);
        clubLevel = static_cast<uint8_t>(team->clubLevel);
        seasonStartPosition = static_cast<uint8_t>(team->valueE);
        if (team->humanClub) {
            CCompetition* league = gRegistry ? gRegistry->Find(team->leagueId) : nullptr;
            // Only a team with a human club can meet the objective; if its league is not found, it
            // counts as met.
            objectiveMet = !league || league->IsObjectiveMet(teamId);
        }
    }
    directorsConfidence = static_cast<uint16_t>(manager.directorsConfidence);
    supportersConfidence = static_cast<uint16_t>(manager.supportersConfidence);
    transferSpending = manager.transferSpending;
    transferIncome = manager.transferIncome;
    results.RemoveAll();
    if (!gRegistry)
        return;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->GetAt(static_cast<uint32_t>(i));
        if (!c || !c->TakesPart(teamId))
            continue;
        // Inserting at the lower bound keeps the results ordered by competition id, the order
        // FindCompetition searches by.
        const int at = LowerBoundIndex(results, c->GetId(), [](const CManagerSeasonResult& r) { return r.competitionId; });
        InsertAt(results, at, CManagerSeasonResult{}).Fill(*c, teamId);
        const int firstYear = c->GetFirstDate().year;
        // The season takes the earliest starting year among the team's competitions: closed in
        // 2001 with a league begun in 2000, it is filed under 2000.
        if (firstYear < year)
            year = static_cast<uint16_t>(firstYear);
    }
}

CManagerSeasonResult* CManagerSeason::FindCompetition(uint32_t competition)
{
    return IdSearchFind(results.items, results.count, competition,
                        [](const CManagerSeasonResult& r) { return uint32_t(r.competitionId); });
}

// Gives the stored team status, or 0 when the season has no such competition.
uint8_t CManagerSeason::GetCompetitionResult(uint32_t competition)
{
    const CManagerSeasonResult* r = FindCompetition(competition);
    return r ? r->status : 0;
}

void CHumanManagerList::Dismiss(uint32_t index)
{
    // Without the option the manager leaves the list altogether; with it his entry stays, and the
    // other managers keep their indices.
    if (!optKeepDismissedManagers) {
        Remove(index);
        return;
    }
    CHumanManager* entry = Get(index);
    if (!entry)
        return;
    // Must come before the club is released and the team id cleared, since Record reads the club
    // through that id.
    entry->RecordDismissal();
    // The stint's records join the career's before the club is handed back.
    if (entry->seasonRecords && entry->careerRecords)
        entry->careerRecords->Fold(*entry->seasonRecords);
    // The level is unsigned, so the test keeps 0 from wrapping.
    if (entry->levelValue > 0)
        --entry->levelValue;
    if (CTeam* team = TeamOf(*entry))
        team->SetHumanManaged(65535);
    entry->teamId = 65535;
}
