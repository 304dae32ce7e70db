// The world operations of the career cycle: what the career loop calls at
// fixed points of each day, week and season, over every team of the table.
#include "manager/club/CareerCycle.h"

#include <algorithm>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/PressPool.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/MarketList.h"
#include "manager/club/Staff.h"
#include "manager/club/TeamSteps.h"
#include "manager/club/TransferLog.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerStatsStore.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Memory.h"

namespace {

// The value of saturdayCursor while no round of manager turns is under way.
constexpr uint32_t kNoCursor = 65535;
constexpr unsigned long kLowMemoryBytes = 67108864; // 64 MB

bool RunsAHumanClub(const CTeamTable& table, uint32_t teamId, uint32_t firstExcluded)
{
    // Id 0 stands for no team, and the caller decides from which id on teams stop counting. The
    // team must also exist and have its humanClub data.
    if (teamId == 0 || teamId >= firstExcluded)
        return false;
    const CTeam* team = table.FindById(teamId);
    return team && team->humanClub;
}

// The squad (players under the club's contract) followed by its players out
// on loan: one of them with at most a year left keeps the renewals notice.
bool HasContractEnding(const CTeam& team)
{
    CLista<CPlayer*> own;
    team.CollectPlayers(own);
    for (int i = 0; i < own.count; ++i)
        if (own.items[i]->GetContractYearsLeft() <= 1)
            return true;
    return false;
}

bool IsFirstOfApril(const CGameDate& date) { return date.day == 1 && date.month == 4; }

} // namespace

// ---- queries ----

uint32_t CTeamTable::CountHumanTeams() const
{
    // This counts manager entries, not distinct teams, so two entries with the same team count
    // twice.
    uint32_t n = 0;
    for (uint32_t i = 0; i < gHumanManagers.Count(); ++i)
        if (RunsAHumanClub(*this, gHumanManagers.entries.items[i].teamId, kFirstNationalTeamId))
            ++n;
    return n;
}

uint32_t CTeamTable::GetHumanTeamId(uint32_t n) const
{
    // n counts from 0 over the managers who pass the test. With n = 1 and managers at teams 0, 12
    // and 40, the first is skipped, 12 uses up n, and 40 is returned if both run human clubs.
    // Running out of managers gives 0.
    for (uint32_t i = 0; i < gHumanManagers.Count(); ++i) {
        const uint32_t teamId = gHumanManagers.entries.items[i].teamId;
        if (!RunsAHumanClub(*this, teamId, kComputerManaged))
            continue;
        if (n == 0)
            return teamId;
        --n;
    }
    return 0;
}

void CTeamTable::PostToHumanClubs(const CManagerMessage& message) const
{
    const uint32_t n = CountHumanTeams();
    for (uint32_t i = 0; i < n; ++i)
        if (CTeam* team = FindById(GetHumanTeamId(i)))
            team->PostMessage(message);
}

int32_t CTeamTable::FindFirstNationalTeam() const
{
    const CTeam* team = FindById(kFirstNationalTeamId);
    // Subtracting the start of the table turns the record's address into its index.
    return team ? static_cast<int32_t>(team - records) : -1;
}

CTeam* CTeamTable::GetClubByIndex(uint32_t index) const
{
    // Clubs are the records standing before the first national team, so this relies on the table's
    // order. Without a national team the whole table counts as clubs.
    const int32_t national = FindFirstNationalTeam();
    const uint32_t limit = national < 0 ? count : static_cast<uint32_t>(national);
    return index < limit ? &records[index] : nullptr;
}

// ---- match-day cache ----

CMatchDayCacheEntry* CTeamTable::FindMatchDayEntry(uint32_t competition)
{
    return IdSearchFind(matchDays.items, matchDays.count, competition,
                        [](const CMatchDayCacheEntry& e) { return e.competitionId; });
}

void CTeamTable::ResizeMatchDayCache(int32_t n)
{
    // Entries that survive keep their contents. New ones get the largest possible id, so they can
    // stand at the end without breaking the ascending order.
    const int32_t old = matchDays.count;
    matchDays.SetSize(n < 0 ? 0 : n);
    for (int32_t i = old; i < matchDays.count; ++i)
        matchDays.items[i] = CMatchDayCacheEntry{0xFFFFFFFFu, 0, CGameDate()};
}

void RebuildMatchDayCache(CTeamTable& table)
{
    // Without a registry the cache is simply emptied, and GetLeagueMatchDay then answers 0 for
    // every competition.
    const int n = gRegistry ? gRegistry->Count() : 0;
    table.ResizeMatchDayCache(n);
    for (int i = 0; i < n; ++i)
        table.matchDays.items[i] = CMatchDayCacheEntry{gRegistry->items.items[i]->id, 0, CGameDate()};
    // Equal ids keep their registry order.
    std::stable_sort(table.matchDays.items, table.matchDays.items + n,
                     [](const CMatchDayCacheEntry& a, const CMatchDayCacheEntry& b) {
                         return a.competitionId < b.competitionId;
                     });
}

int32_t CTeamTable::GetLeagueMatchDay(uint32_t competition)
{
    // Each entry remembers its answer together with the day it was worked out, so the competition
    // is asked once a day however often teams call this.
    CMatchDayCacheEntry* entry = FindMatchDayEntry(competition);
    if (!entry)
        return 0;
    if (entry->date == gCurrentDate)
        return entry->matchDay;
    int32_t matchDay = 0;
    if (CCompetition* c = gRegistry ? gRegistry->GetAt(competition) : nullptr) {
        // The competition answers the last match day strictly before a date;
        // asked for tomorrow it gives the last one on or before today.
        CGameDate tomorrow = gCurrentDate;
        tomorrow.NextDay();
        matchDay = c->GetLastMatchdayBefore(0, &tomorrow);
    }
    // A negative answer, meaning no match day yet, is kept as 0. The result is stored even when
    // the competition was not found, so the lookup is not repeated that day.
    entry->matchDay = matchDay < 0 ? 0 : matchDay;
    entry->date = gCurrentDate;
    return entry->matchDay;
}

int32_t CTeam::GetLeagueMatchDay() const { return gTeamTable.GetLeagueMatchDay(leagueId); }

// ---- world operations ----

void CTeamTable::StartCareer()
{
    for (uint32_t i = 0; i < count; ++i)
        records[i].StartCareer();
}

void RunContractsDown()
{
    CLista<CPlayer*> players;
    gPlayerTable.CollectAll(players);
    for (int i = 0; i < players.count; ++i)
        players.items[i]->contract.RunDownAYear();
}

void CTeamTable::StartSeason()
{
    // Drops any position left over from a round of off-season turns, so the next round starts with
    // the first manager.
    saturdayCursor = kNoCursor;
    RebuildMatchDayCache(*this);
    // Catering orders and sales are stamped with this counter, so their week numbers start again
    // from 0 here.
    gWeekCounter = 0;
    // Once a season has gone by every contract is a year shorter, before the
    // clubs deal with those that have run out.
    if (gCurrentDate.year >= 2000)
        RunContractsDown();
    for (uint32_t i = 0; i < count; ++i)
        records[i].StartSeason();
}

void CTeamTable::ProcessSunday()
{
    // The pass object lives as long as the loop, so its destructor runs only after the last team
    // is done.
    const club_steps::CSundayPass pass;
    for (uint32_t i = 0; i < count; ++i)
        records[i].ProcessSunday();
}

void PostTransferWindowNotices(CTeamTable& table, const CGameDate& today, bool (*isClosedOn)(const CGameDate&))
{
    // Comparing two neighbouring days finds the day on which the closing begins. If the window is
    // first closed on 1 February, 25 January sees day 7 closed and day 6 open and posts the
    // one-week notice; 18 January sees the same at 14 and 13. On other days before that closing
    // nothing is posted.
    const auto closedAfter = [&](int days) {
        CGameDate d = today;
        d.AddDays(days);
        return isClosedOn(d);
    };
    CManagerMessage notice;
    if (closedAfter(7) && !closedAfter(6))
        notice.Set(1002, 1, "", nullptr);
    else if (closedAfter(14) && !closedAfter(13))
        notice.Set(1002, 2, "s", nullptr);
    else
        return;
    table.PostToHumanClubs(notice);
}

void CTeamTable::ProcessDay()
{
    // This runs before UpdateTransferWindow, so the flag still holds the state of the last update
    // and the notices go out only while the window was open.
    if (!optAssistMarket && !gTransferWindowClosed)
        PostTransferWindowNotices(*this, gCurrentDate, IsTransferWindowClosed);
    UpdateTransferWindow(gCurrentDate);

    if (IsFirstOfApril(gCurrentDate) && !optVirtualMode) {
        const uint32_t n = CountHumanTeams();
        for (uint32_t i = 0; i < n; ++i) {
            CTeam* team = FindById(GetHumanTeamId(i));
            if (!team)
                continue;
            // With assisted contracts the squad is not searched and the club gets message 1003
            // whatever its contracts say.
            const bool ending = !optAssistContracts && HasContractEnding(*team);
            team->PostMessage(CManagerMessage(ending ? 1004 : 1003));
        }
    }

    if (optCallUps && gCallUpCalendar.IsDue(gCurrentDate))
        gCallUpCalendar.CheckDay();
}

void CTeamTable::ApplyTraining()
{
    const uint32_t n = CountHumanTeams();
    for (uint32_t i = 0; i < n; ++i) {
        CTeam* team = FindById(GetHumanTeamId(i));
        // A human club without a training plan is left out, since there is nothing to apply.
        if (!team || !team->humanClub || !team->humanClub->trainingPlan)
            continue;
        // The training screen shows the week from Sunday: row 0 trains on Sunday.
        team->humanClub->trainingPlan->ApplyDay(static_cast<uint32_t>(gCurrentDate.GetWeekdaySundayFirst()), *team);
    }
}

void CTeamTable::RunOffSeasonTurns()
{
    if (!optOffSeasonTurns || gCurrentDate.year < 2000)
        return;
    gCurrentMatch = nullptr;
    // The position is a member rather than a local, so a round that was broken off goes on with
    // the manager it had reached; only the no-round value starts it at 0.
    if (saturdayCursor == kNoCursor)
        saturdayCursor = 0;
    while (saturdayCursor < gHumanManagers.Count()) {
        const uint32_t teamId = gHumanManagers.entries.items[saturdayCursor].teamId;
        CTeam* team = teamId < kComputerManaged ? FindById(teamId) : nullptr;
        if (team && team->humanClub) {
            SetCurrentCompetitionId(gCurrentCompetitionId, static_cast<int>(team->leagueId));
            // The current competition is set up before the turn and cleared after it, so each
            // manager plays his turn under his own league.
            gCurrentCompetition = gRegistry ? gRegistry->Find(team->leagueId) : nullptr;
            if (gCurrentCompetition) {
                const CGameDate first = gCurrentCompetition->GetFirstDate();
                const CGameDate last = gCurrentCompetition->GetLastDate();
                // A turn is given only outside the league's own span. With a league from 20 August
                // to 15 May, 1 June qualifies, while both end dates and the days between do not.
                if (gCurrentDate < first || last < gCurrentDate) {
                    RunManagerTurn(team, 900, 0);
                    // The manager may have left the club during his turn.
                    if (team->humanClub)
                        team->humanClub->inboxes.Clear();
                }
            }
        }
        *gCurrentCompetitionId = 0;
        gCurrentCompetition = nullptr;
        // The position moves on only after the turn, so during it the cursor still names the
        // manager whose turn it is.
        ++saturdayCursor;
    }
    saturdayCursor = kNoCursor;
}

void CTeamTable::ProcessWeek()
{
    const bool lowMemory = GetTotalPhysMem() <= kLowMemoryBytes;
    {
        // The inner block ends the pass before the staff market, the press and the transfer log
        // have their weekly steps.
        const club_steps::CWeekPass pass;
        for (uint32_t i = 0; i < count; ++i) {
            records[i].ProcessWeek();
            // Only computer-run clubs give up their badges on a small machine; human clubs keep
            // theirs loaded.
            if (lowMemory && !records[i].humanClub)
                records[i].FreeBadges();
        }
    }
    gStaffMarket.Refresh();
    if (optPlayerHistory)
        gPlayerStatsStore.FlushWeekly();
    if (gPressPool)
        gPressPool->WeekPassed();
    gTransferLog.TrimWeekly();
    // The counter advances last, so the steps above still work with the number of the week that is
    // ending.
    AdvanceWeekCounter();
}
