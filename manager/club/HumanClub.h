#pragma once
#include <cstdint>

#include "manager/club/Catering.h"
#include "manager/club/Staff.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/Merchandise.h"
#include "manager/club/PlayerSearch.h"
#include "manager/club/ScoutEntry.h"
#include "manager/club/TrainingPlan.h"
#include "manager/club/SponsorBoards.h"
#include "manager/club/TvDeal.h"
#include "pxlkit/core/Lista.h"

class CTeam;

// Staff job kinds.
enum : uint32_t {
    kJobTacticalCoach,
    kJobTechnicalCoach,
    kJobFitnessCoach,
    kJobGoalkeepingCoach,
    kJobDoctor,
    kJobPsychologist,
    kJobChiefScout,
    kJobScout,
    kJobYouthManager,
    kJobYouthScout,
    kJobGroundsman,
    kJobKinds,
};

// The job kind behind a sender category; kJobKinds when no single job is.
uint32_t MessageCategoryToJob(uint32_t category);

struct CCompetitionCount {
    uint32_t competitionId;
    uint8_t count;
};

// Everything kept only for a club that a person runs.
class CHumanClub {
public:
    uint32_t managerIndex = 65535;
    CInboxSet inboxes;
    CLista<CScoutEntry> scoutList;
    CFinanceWeek ledgers[kWeeksPerSeason];
    uint8_t weeklyStanding[kWeeksPerSeason] = {};
    float loanPrincipal[kLoanSlots] = {};
    uint32_t loanTermLeft[kLoanSlots] = {};
    CTvDeal* tvDeal = nullptr;
    int32_t chosenTvOffer = -1;
    CTvDeal* tvOffers = nullptr;
    float lastTvPayment = 0;
    float seasonTvIncome = 0;
    CPlayerSearch* scoutSearch = nullptr;
    CPlayerSearch* youthSearch = nullptr;
    CEmployee* staff[kJobKinds] = {};
    uint32_t objectiveFailures = 0;
    uint32_t debtWeeks = 0;
    uint32_t adviceWeeks = 0;
    CLista<CCompetitionCount> competitionCounts;
    uint8_t lineUpVisited = 0;
    uint8_t spare = 0;
    CSponsorBoards* sponsorBoards = nullptr;
    CTrainingPlan* trainingPlan = nullptr;
    uint8_t homeMatchesThisWeek = 0;
    // Kept beside the club's record, not in it: the second overdraft counter
    // and the home match count that the season start clears.
    uint32_t overdraftCounter = 0;
    uint32_t homeMatchCount = 0;
    CMerchandise merchandise;
    CCatering catering;

    explicit CHumanClub(CTeam& team);
    ~CHumanClub();
    CHumanClub(const CHumanClub&) = delete;
    CHumanClub& operator=(const CHumanClub&) = delete;

    void Init(uint32_t manager, uint32_t clubLevel, double cash, uint32_t country);

    void SetEmployee(uint32_t job, CEmployee* employee);
    uint32_t CountEmployees() const;
    void FreeStaff();
    bool HasSenderStaff(uint32_t category) const;
    void SetScoutSearch(CPlayerSearch* search);
    void SetYouthSearch(CPlayerSearch* search);
    void FreeScoutList() { scoutList.RemoveAll(); }
    void ResizeScoutList(uint32_t n);
    void FreeTvOffers();
    // The chosen offer becomes the deal and pays its rights; the others are freed.
    void AcceptTvOffer(CTeam& team, uint32_t leagueId);

    void PostMessage(const CManagerMessage& message);
    void ClearLineUpNotices();

    void StartWeek(CTeam& team);
    void ProcessWeek(CTeam& team);
    void StartSeason(CTeam& team);

    CFinanceWeek& Week() { return ledgers[gWeekCounter % kWeeksPerSeason]; }
    const CFinanceWeek& Week() const { return ledgers[gWeekCounter % kWeeksPerSeason]; }
    CGameDate* GetWeekDateRef(uint32_t week) { return &ledgers[week % kWeeksPerSeason].date; }
    void SetWeekDate(const CGameDate& date) { Week().date = date; }
    double GetWeekBalance(uint32_t week) const { return ledgers[week % kWeeksPerSeason].balance; }
    float GetLoanPrincipal(uint32_t week, uint32_t slot) const;
    uint8_t GetLoanWeeks(uint32_t week, uint32_t slot) const;
    void SetLoanPrincipal(uint32_t slot, float amount);
    void ClearLoan(uint32_t slot);
    void SetLoanWeeks(uint32_t slot, uint8_t n);
    void SetLoanTerm(uint32_t slot, uint32_t n);

    CCompetitionCount* FindCompetitionCount(uint32_t competition);
    void CountCompetitionMatch(uint32_t competition);
    uint32_t GetCompetitionCount(uint32_t competition);
    void ClearCompetitionCounts() { competitionCounts.RemoveAll(); }

private:
    void HireInitialStaff(uint32_t clubLevel, uint32_t country);
    // The week opening's notices of c weeks in a row opened in debt.
    void PostDebtNotices(CTeam& team, uint32_t c, uint32_t week);
};

// Messages the line-up notices issue again each time.
constexpr uint32_t kLineUpNoticeIds[] = {1026, 1091, 1092, 1093, 1094, 1095, 1149, 1150, 1096, 1165, 1180};

// Told of every message a human club files, with the copy in its inbox (a hook
// for headless runs that log what managers are told); null by default.
using MessageFiledHook = void (*)(const CHumanClub& club, const CManagerMessage& filed, uint32_t inbox);
extern MessageFiledHook gMessageFiledHook;
