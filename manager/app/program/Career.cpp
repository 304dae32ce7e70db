#include "manager/app/program/Career.h"

#include <new>
#include <string>
#include <utility>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/menus/StaffCharacters.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/MarketList.h"
#include "manager/club/PressPool.h"
#include "manager/club/Staff.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/competitions/spain_france_germany/spain/SpanishSeasonChange.h"
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "pxlkit/core/PxlException.h"

namespace {

CCareer* gRunningCareer = nullptr;

constexpr uint32_t kReplaysEntry = 986;
constexpr uint32_t kFirstGameMode = 20022;
constexpr uint32_t kLastGameMode = 20025;

// Each club's league of the season that ends, with its final position (1 for
// the champion) in the third byte, for the next season start to compare.
void RecordLeagueFinishes()
{
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        CTeam& team = gTeamTable.records[i];
        CCompetition* league = team.leagueId != kNoLeague ? gRegistry->Find(team.leagueId) : nullptr;
        if (!league)
            continue;
        const int position = league->GetTeamPosition(static_cast<uint16_t>(team.id)) + 1;
        const uint32_t place = static_cast<uint32_t>(position < 0 ? 0 : position > 255 ? 255 : position);
        team.listD.Add((team.leagueId & 0xFFFF) | place << 16);
    }
}


void ThrowFlow(uint32_t result) { throw CPxlException("", static_cast<int32_t>(result)); }

void ClearCurrentCompetition()
{
    gCurrentCompetition = nullptr;
    *gCurrentCompetitionId = 0;
}

// Players of no team (team id 0) take no part in a career.
void RemovePlayersWithoutTeam()
{
    for (CLista<CPlayerSlot>& bucket : gPlayerTable.buckets) {
        int kept = 0;
        for (int i = 0; i < bucket.count; ++i) {
            CPlayer* player = bucket.items[i].player;
            if (player && player->teamId == 0) {
                delete player;
                continue;
            }
            bucket.items[kept++] = bucket.items[i];
        }
        if (kept != bucket.count)
            bucket.SetSize(kept);
    }
    gPlayerTable.IndexAll();
}

} // namespace

void LoadStartUpTables()
{
    gCountryTable.Load().ThrowIfFailed();
    gMessageTemplates.Load().ThrowIfFailed();
}

void FreeStartUpTables()
{
    gMessageTemplates.Free();
    gCountryTable.Free();
}

CCareer::CCareer(CCareerScreens& screens) : m_screens(screens) { gCareerScreens = &screens; }

CCareer::~CCareer()
{
    if (m_prepared)
        EndCareer();
    if (gCareerScreens == &m_screens)
        gCareerScreens = nullptr;
}

uint32_t CCareer::RunMainMenu()
{
    for (;;) {
        uint32_t result = kFlowExit;
        uint32_t answer = 0;
        if (m_screens.RunScreen(kScreenMainMenu, answer))
            result = answer;
        if (IsFlowOut(result))
            ThrowFlow(result);
        if (result >= kFirstGameMode && result <= kLastGameMode) {
            ResetGameConfig();
            return result;
        }
        if (result == kScreenCredits) {
            uint32_t credits = 0;
            if (m_screens.RunScreen(kScreenCredits, credits) && IsFlowOut(credits))
                ThrowFlow(credits);
            continue;
        }
        if (result == kReplaysEntry) {
            gCurrentMatch = nullptr;
            // The gallery's play (0), RETURN and any other end come back here.
            uint32_t replays = 0;
            if (m_screens.RunScreen(kReplaysEntry, replays) && IsFlowOut(replays))
                ThrowFlow(replays);
            continue;
        }
        return result;
    }
}

CCareer* CCareer::Running() { return gRunningCareer; }

CCareer::RunningScope::RunningScope(CCareer* career) : m_previous(gRunningCareer) { gRunningCareer = career; }
CCareer::RunningScope::~RunningScope() { gRunningCareer = m_previous; }

void CCareer::RunCareer()
{
    RunDaysGuarded([this] {
        PrepareCareer();
        if (RunSetupScreen(kScreenNewGame) != kFlowContinue)
            return false;
        EnterFirstDay();
        return true;
    });
}

void CCareer::RunLoadedCareer()
{
    RunDaysGuarded([] { return true; });
}

void CCareer::RunDaysGuarded(const std::function<bool()>& begin)
{
    RunningScope running(this);
    try {
        if (!begin()) {
            EndCareer();
            return;
        }
        for (;;)
            Step();
    } catch (CPxlException& e) {
        EndCareer();
        if (e.code != static_cast<int32_t>(kFlowQuit))
            throw;
    }
}

void CCareer::PrepareCareer()
{
    m_prepared = true;
    m_inSeason = false;
    turnlog::SetPending({});
    m_seasonsStarted = 0;
    m_seasonChanges = 0;
    ResetSeasonDates();
    ClearCurrentCompetition();
    plat::SRand(m_fixedSeed ? m_seed : plat::StartSeed());
    gCurrentDate = CGameDate(1, 1, 1999);
    gWeekCounter = 0;
    // The market lists count what was ever listed: a new career counts from nothing.
    gTransferList.Clear();
    gLoanList.Clear();
    gTransferList.additions = 0;
    gLoanList.additions = 0;
    LoadDatabase();
    RemovePlayersWithoutTeam();
    m_screens.ShowStatus("PREPARING COMPETITIONS");
    gRegistry->CreateForNewGame();
    if (afterCompetitionsCreated)
        afterCompetitionsCreated();
    UpdateTransferWindow(gCurrentDate);
    gTeamTable.StartCareer();
    ReadyForPlay();
}

void CCareer::ReadyForPlay()
{
    // The match-day cache came with the team table: no match is current.
    gCurrentMatch = nullptr;
    InstallClubMatchHooks();
    LoadStaffMenuPictures();
    LoadStaffMonitorPictures();
    gInManagerTurn = false;
}

void CCareer::LoadDatabase()
{
    // A failed load throws; the thread's cache must not outlive the attempt.
    struct CacheScope {
        CacheScope() { CArchiveCache::CreateForThread(); }
        ~CacheScope() { CArchiveCache::DropForThread(); }
    } cache;
    m_screens.ShowStatus("LOADING STADIA");
    gStadiumTable.Load().ThrowIfFailed();
    m_screens.ShowStatus("LOADING MANAGERS");
    gCoachTable.Load().ThrowIfFailed();
    m_screens.ShowStatus("LOADING PLAYERS");
    gPlayerTable.Load().ThrowIfFailed();
    m_screens.ShowStatus("LOADING TEAMS");
    gTeamTable.Load().ThrowIfFailed();
    CheckTacticPresets().ThrowIfFailed();
}

uint32_t CCareer::RunSetupScreen(uint32_t screenId)
{
    uint32_t result = 0;
    if (!m_screens.RunScreen(screenId, result))
        return 0;
    if (IsFlowOut(result))
        ThrowFlow(result);
    return result;
}

void CCareer::BeginCareer()
{
    gRegistry->SwapInAll();
    gStaffMarket.Refresh();
    CreatePressPool();
    if (optCallUps)
        gCallUpCalendar.Load().ThrowIfFailed();
}

void CCareer::EnterFirstDay()
{
    BeginCareer();
    // A world whose competitions know no dates keeps 1 January 1999 rather
    // than an invalid date.
    const CGameDate first = gRegistry->GetEarliestStartDate();
    if (first.IsValid())
        gCurrentDate = first;
    m_firstSeasonEarliest = first;
    gCurrentMatch = nullptr;
}

void CCareer::StartSeason()
{
    if (m_seasonsStarted > 0)
        ChangeSeason();
    ++m_seasonsStarted;
    m_inSeason = true;
    m_seasonStart = gCurrentDate;
    gTeamTable.StartSeason();
    if (gCurrentDate.year >= 2000 && (optKeepDismissedManagers || m_screens.AsksSeasonChange())) {
        m_screens.RunSeasonChange();
        gHumanManagers.SeasonChange();
    }
    gHumanManagers.StartSeason();
}

bool CCareer::IsVirtualCareer()
{
    return optVirtualMode || dynamic_cast<CVirtualLeague*>(gRegistry->Find(kVirtualLeagueId)) ||
           dynamic_cast<CVirtualRounds*>(gRegistry->Find(kVirtualRoundsId));
}

void CCareer::ChangeSeason()
{
    // The virtual competition has one season, whichever way it was set up;
    // a world with no human club left has nobody to play the next one,
    // whatever the keep option.
    if (IsVirtualCareer() || gTeamTable.CountHumanTeams() == 0)
        ThrowFlow(kFlowQuit);
    // The managers' histories and records take the season while its
    // competitions still hold it.
    gHumanManagers.CloseSeason();
    RecordLeagueFinishes();
    const int season = CurrentSeasonIndex() + 1;
    // The Spanish leagues move no club themselves: the change does it in
    // their records between the two phases.
    gRegistry->betweenExchangePhases = [] { MoveSpanishClubs(*gRegistry); };
    gRegistry->ChangeSeason(season, NextSeasonOffset(m_firstSeasonEarliest, gCurrentDate), gCurrentDate);
    gRegistry->betweenExchangePhases = nullptr;
    ClearCurrentCompetition();
    ++m_seasonChanges;
    // A season with no match ahead would end on its first day, and so would
    // each after it: the career ends, as after the virtual competition,
    // rather than turning the days without a turn.
    if (gRegistry->AllEnded(&gCurrentDate)) {
        m_screens.ShowNotice("No competition is left to play: the game is over.");
        ThrowFlow(kFlowQuit);
    }
}

bool CCareer::PlayDay()
{
    if (gTeamTable.saturdayCursor == 65535) {
        // A virtual competition set up during a turn takes over before the day.
        ApplyPendingVirtualCompetition();
        if (gRegistry->AnyStartedBy(gCurrentDate))
            gTeamTable.dayContinue = 1;
        if (gCurrentDate.IsSunday())
            gTeamTable.ProcessSunday();
        gTeamTable.ProcessDay();
        gRegistry->PrepareDay(&gCurrentDate);
        gRegistry->PlayDay(&gCurrentDate);
        gTeamTable.ApplyTraining();
        gCurrentMatch = nullptr;
        ClearCurrentCompetition();
    }
    if (!optKeepDismissedManagers && gTeamTable.CountHumanTeams() == 0)
        ThrowFlow(kFlowQuit);
    if (gCurrentDate.IsSaturday()) {
        gTeamTable.RunOffSeasonTurns();
        gTeamTable.ProcessWeek();
        // The week's animations go; the stills stay for the next turn.
        if (optAnimatedStaff) {
            FreeStaffMenuPictures(false);
            FreeStaffMonitorPictures(false);
        }
    }
    // A competition that never reports its end (one waiting for a screen that
    // no manager sees) must not hold the career in one season for ever.
    CGameDate limit = m_seasonStart;
    limit.AddDays(kLongestSeasonDays);
    const bool inProgress = !gRegistry->AllEnded(&gCurrentDate) && gCurrentDate < limit;
    gTeamTable.dayContinue = inProgress ? 1 : 0;
    // A scripted run's log marks the last day of each season.
    if (!inProgress)
        RunLogToday("season", "ended");
    gCurrentDate.NextDay();
    return inProgress;
}

void CCareer::EndSeason()
{
    m_inSeason = false;
    if (gCurrentDate.IsSunday())
        gTeamTable.ProcessSunday();
}

bool CCareer::MayGiveTurnToday() const
{
    if (gCurrentDate.IsSaturday())
        return true;
    for (uint32_t i = 0; i < gHumanManagers.Count(); ++i) {
        const uint32_t team = gHumanManagers.entries.items[i].teamId;
        if (team > 0xFFFF)
            continue;
        const auto id = static_cast<uint16_t>(team);
        if (gRegistry->IsTeamBusy(&gCurrentDate, id))
            return true;
        // A cup matchday played over two days is busy on its listed day
        // alone: the club's match of the day decides for the other.
        CMatchRecord* match = nullptr;
        std::string round;
        if (gRegistry->TeamMatchOn(gCurrentDate, id, match, round) && match)
            return true;
    }
    return false;
}

void CCareer::Step()
{
    // Yesterday's snapshot is of no more use: its memory takes today's.
    if (!m_dayStartSave.empty())
        m_saveRoom.swap(m_dayStartSave);
    m_dayStartSave.clear();
    m_dayStartSaveFailed = false;
    turnlog::BeginDay();
    if (keepDayStartSave && MayGiveTurnToday()) {
        // A career that cannot be written still plays: only SAVE GAME says no today.
        try {
            m_dayStartSave = SaveCareerToBytes(*this, std::move(m_saveRoom));
            m_saveRoom.clear();
        } catch (const CSaveError&) {
            m_dayStartSaveFailed = true;
        } catch (const std::bad_alloc&) {
            m_dayStartSaveFailed = true;
        }
    }
    struct DayScope {
        explicit DayScope(bool& flag) : inDay(flag) { inDay = true; }
        ~DayScope() { inDay = false; }
        bool& inDay;
    } day(m_inDay);
    if (!m_inSeason)
        StartSeason();
    if (!PlayDay())
        EndSeason();
}

void CCareer::EndCareer()
{
    if (!m_prepared)
        return;
    m_prepared = false;
    m_inSeason = false;
    FreeStaffMenuPictures(true);
    FreeStaffMonitorPictures(true);
    // The table does not free a team's human club: every club is handed back first.
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        if (gTeamTable.records[i].humanClub)
            gTeamTable.records[i].SetHumanManaged(kComputerManaged);
    gHumanManagers.Clear();
    gTeamTable.ResizeMatchDayCache(0);
    gTeamTable.Free();
    gPlayerTable.Free();
    gCoachTable.Free();
    gStadiumTable.Free();
    FreePressPool();
    gStaffMarket.Free();
    gCallUpCalendar.Free();
    gRegistry->Clear();
    DropPendingVirtualCompetition();
    ResetSeasonDates();
    gCurrentMatch = nullptr;
    ClearCurrentCompetition();
}
