#pragma once
#include <cstdint>

#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

// Indexes a human club's 52 weekly ledgers and its other per-week arrays:
// 0 when a career is prepared and at every season start, advanced every Saturday.
constexpr uint32_t kWeeksPerSeason = 52;
extern uint32_t gWeekCounter;
void AdvanceWeekCounter();

constexpr uint32_t kLoanSlots = 4;
constexpr double kLoanInterestRate = 0.12;

// One competition's money in one week.
struct CCompetitionIncome {
    uint32_t competitionId;
    float tickets;
    float sponsorship;
    float television;
    uint16_t homeTeamId;
    uint16_t awayTeamId;
    uint8_t homeMatches;
};

// Booking counters of a week, in their order.
enum EFinanceCounter : uint32_t {
    kCountTransferFeesPaid,
    kCountCompensation,
    kCountTransferFeesReceived,
    kCountPlayerSalaries,
    kCountSalaryRefunds,
    kCountPlayerBonuses,
    kCountIncentive,
    kCountInsurancePremiums,
    kCountStaffSalaries,
    kCountFines,
    kCountInsurancePayouts,
    kFinanceCounters,
};

// Ground improvement lines.
enum : uint32_t { kImproveSeating, kImproveParking, kImproveFacilities, kImproveExtras, kImprovementLines };

// One week's ledger of a human club.
class CFinanceWeek {
public:
    double balance = 0;
    float loanPrincipal[kLoanSlots] = {};
    float loanRepayments[kLoanSlots] = {};
    float loanInterest[kLoanSlots] = {};
    float loansReceived[kLoanSlots] = {};
    float transferFeesPaid = 0;
    float compensation = 0;
    float transferFeesReceived = 0;
    float playerSalaries = 0;
    float salaryRefunds = 0;
    float playerBonuses = 0;
    float incentive = 0;
    float insurancePremiums = 0;
    float medicalExpenses = 0;
    float group2Payouts = 0;
    float group3Payouts = 0;
    float insurancePayouts = 0;
    float staffSalaries = 0;
    float groundImprovements[kImprovementLines] = {};
    float fines = 0;
    float scoutExpenses = 0;
    float stadiumRunningCosts = 0;
    float tax = 0;
    float merchandiseCosts = 0;
    float merchandisingIncome = 0;
    float cateringExpenses = 0;
    float nationalization = 0;
    float cateringIncome = 0;
    float transferBudget = 0;
    uint32_t homeSpectators = 0;
    uint16_t lastPlayerBought = 0;
    uint16_t lastPlayerReleased = 0;
    uint16_t lastPlayerSold = 0;
    uint16_t incentiveHome = 0;
    uint16_t incentiveAway = 0;
    uint16_t fineKinds = 0;
    uint16_t lastInsuredPlayer = 0;
    uint8_t loanWeeks[kLoanSlots] = {};
    uint8_t counters[kFinanceCounters] = {};
    CGameDate date;
    CLista<CCompetitionIncome> competitions;

    void Clear();
    // Everything, the competition entries included.
    void CopyFrom(const CFinanceWeek& other);
    // The money lines, counters and competition money of an earlier week
    // added to this one's; the balance, the loans' state, the budget, the
    // date and the week's names stay this week's.
    void AddBookings(const CFinanceWeek& earlier);

    CCompetitionIncome* FindCompetition(uint32_t id);
    const CCompetitionIncome* FindCompetition(uint32_t id) const;
    CCompetitionIncome* FindOrAddCompetition(uint32_t id);
    float GetTickets(uint32_t id) const;
    float GetSponsorship(uint32_t id) const;
    float GetTelevision(uint32_t id) const;
    void AddTelevision(uint32_t id, float amount) { FindOrAddCompetition(id)->television += amount; }

    double GetTotalIncome() const;
    double GetTotalExpenses() const;
    double GetLoanCosts() const;
    double GetLoansReceived() const;
    double GetGroundImprovements() const;
    double GetTicketsTotal() const;
    double GetSponsorshipTotal() const;
    double GetTelevisionTotal() const; // all but the European cups
    double GetEuropeanCupIncome() const;
    double GetMiscellaneous() const;
};

// The insurance formulas of the weekly finances and the insurance screens.
uint32_t InsurancePremium(uint32_t group, float value);
int32_t InsuranceCoverPercent(uint8_t group);
uint32_t InsuranceWeeklyPayout(uint8_t group);
