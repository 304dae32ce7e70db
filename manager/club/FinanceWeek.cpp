/*
 * Keeps a human club's weekly ledgers and moves the money of all teams. Each booking goes through
 * AddCash, which changes the team's cash and, for a human club, the balance of the current week; a
 * computer team has cash but no ledger. BookWeeklyFinances charges the running costs of one week,
 * and StartSeasonFinances carries the newest ledger into a new season. The totals are worked out
 * from the ledger lines on demand. SetHumanManaged creates or removes the human club that owns the
 * ledgers.
 */
#include "manager/club/FinanceWeek.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ListInsert.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Coach.h"
#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

uint32_t gWeekCounter = 0;

void AdvanceWeekCounter()
{
    // Wraps to 0 after the season's last week, so it remains a valid ledger index.
    gWeekCounter = (gWeekCounter + 1) % kWeeksPerSeason;
}

namespace {

// Television money from these two competitions is reported apart from the other television income.
constexpr uint32_t kEuropeanCups[] = {5000, 5002};

bool IsEuropeanCup(uint32_t id)
{
    return std::find(std::begin(kEuropeanCups), std::end(kEuropeanCups), id) != std::end(kEuropeanCups);
}

uint32_t IdOf(const CCompetitionIncome& c) { return c.competitionId; }

using IncomeLine = float CCompetitionIncome::*;

// One income line summed over the week's competitions that `keep` accepts.
template <class Keep>
double SumLine(const CLista<CCompetitionIncome>& competitions, IncomeLine line, Keep keep)
{
    // Added up in double, though the lines are floats, to lose less on long sums of large amounts.
    double total = 0;
    for (int i = 0; i < competitions.count; ++i)
        if (keep(competitions.items[i].competitionId))
            total += competitions.items[i].*line;
    return total;
}

bool AnyCompetition(uint32_t) { return true; }
bool NotEuropeanCup(uint32_t id) { return !IsEuropeanCup(id); }

double Sum(const float* values, uint32_t n)
{
    double total = 0;
    for (uint32_t i = 0; i < n; ++i)
        total += values[i];
    return total;
}

} // namespace

// ---- ledger ----

void CFinanceWeek::Clear()
{
    competitions.RemoveAll();
    *this = CFinanceWeek{};
}

void CFinanceWeek::CopyFrom(const CFinanceWeek& other)
{
    // A copy onto itself happens at the season start when the newest ledger is already the current
    // one.
    if (this != &other)
        *this = other;
}

// Adds only what was booked. Balance, transfer budget and loan principal are states, not flows, so
// they stay this week's own.
void CFinanceWeek::AddBookings(const CFinanceWeek& earlier)
{
    for (uint32_t s = 0; s < kLoanSlots; ++s) {
        loanRepayments[s] += earlier.loanRepayments[s];
        loanInterest[s] += earlier.loanInterest[s];
        loansReceived[s] += earlier.loansReceived[s];
    }
    for (uint32_t i = 0; i < kImprovementLines; ++i)
        groundImprovements[i] += earlier.groundImprovements[i];
    for (float CFinanceWeek::*line :
         {&CFinanceWeek::transferFeesPaid, &CFinanceWeek::compensation, &CFinanceWeek::transferFeesReceived,
          &CFinanceWeek::playerSalaries, &CFinanceWeek::salaryRefunds, &CFinanceWeek::playerBonuses,
          &CFinanceWeek::incentive, &CFinanceWeek::insurancePremiums, &CFinanceWeek::medicalExpenses,
          &CFinanceWeek::group2Payouts, &CFinanceWeek::group3Payouts, &CFinanceWeek::insurancePayouts,
          &CFinanceWeek::staffSalaries, &CFinanceWeek::fines, &CFinanceWeek::scoutExpenses,
          &CFinanceWeek::stadiumRunningCosts, &CFinanceWeek::tax, &CFinanceWeek::merchandiseCosts,
          &CFinanceWeek::merchandisingIncome, &CFinanceWeek::cateringExpenses, &CFinanceWeek::nationalization,
          &CFinanceWeek::cateringIncome})
        this->*line += earlier.*line;
    for (uint32_t i = 0; i < kFinanceCounters; ++i)
        counters[i] = static_cast<uint8_t>(std::min(255, counters[i] + earlier.counters[i]));
    // The kinds are bits, so they merge instead of adding up.
    fineKinds |= earlier.fineKinds;
    for (int i = 0; i < earlier.competitions.count; ++i) {
        const CCompetitionIncome& from = earlier.competitions.items[i];
        // Looked up anew for each entry, since an insertion can move the list and leave older
        // pointers stale.
        CCompetitionIncome* to = FindOrAddCompetition(from.competitionId);
        to->tickets += from.tickets;
        to->sponsorship += from.sponsorship;
        to->television += from.television;
        to->homeMatches = static_cast<uint8_t>(std::min(255, to->homeMatches + from.homeMatches));
    }
}

const CCompetitionIncome* CFinanceWeek::FindCompetition(uint32_t id) const
{
    return IdSearchFind(competitions.items, competitions.count, id, IdOf);
}

CCompetitionIncome* CFinanceWeek::FindCompetition(uint32_t id)
{
    return IdSearchFind(competitions.items, competitions.count, id, IdOf);
}

CCompetitionIncome* CFinanceWeek::FindOrAddCompetition(uint32_t id)
{
    if (CCompetitionIncome* found = FindCompetition(id))
        return found;
    // Inserted at its sorted place, because FindCompetition searches by id order. The returned
    // pointer holds only until the next insertion.
    return &InsertAt(competitions, LowerBoundIndex(competitions, id, IdOf), CCompetitionIncome{id, 0, 0, 0, 0, 0, 0});
}

float CFinanceWeek::GetTickets(uint32_t id) const
{
    const CCompetitionIncome* c = FindCompetition(id);
    return c ? c->tickets : 0;
}

float CFinanceWeek::GetSponsorship(uint32_t id) const
{
    const CCompetitionIncome* c = FindCompetition(id);
    return c ? c->sponsorship : 0;
}

float CFinanceWeek::GetTelevision(uint32_t id) const
{
    const CCompetitionIncome* c = FindCompetition(id);
    return c ? c->television : 0;
}

double CFinanceWeek::GetTicketsTotal() const
{
    return SumLine(competitions, &CCompetitionIncome::tickets, AnyCompetition);
}

double CFinanceWeek::GetSponsorshipTotal() const
{
    return SumLine(competitions, &CCompetitionIncome::sponsorship, AnyCompetition);
}

double CFinanceWeek::GetTelevisionTotal() const
{
    // Leaves the European cups out; GetTotalIncome adds GetEuropeanCupIncome separately, so
    // nothing counts twice.
    return SumLine(competitions, &CCompetitionIncome::television, NotEuropeanCup);
}

double CFinanceWeek::GetEuropeanCupIncome() const
{
    return SumLine(competitions, &CCompetitionIncome::television, IsEuropeanCup);
}

double CFinanceWeek::GetLoanCosts() const { return Sum(loanRepayments, kLoanSlots) + Sum(loanInterest, kLoanSlots); }
double CFinanceWeek::GetLoansReceived() const { return Sum(loansReceived, kLoanSlots); }
double CFinanceWeek::GetGroundImprovements() const { return Sum(groundImprovements, kImprovementLines); }

double CFinanceWeek::GetMiscellaneous() const
{
    // GetTotalExpenses already holds each of these lines, so the two results must not be added
    // together.
    return double(scoutExpenses) + stadiumRunningCosts + tax + merchandiseCosts + cateringExpenses;
}

double CFinanceWeek::GetTotalIncome() const
{
    // Salary refunds and the payouts of groups 2 and 3 are missing here because GetTotalExpenses
    // deducts them from the costs they cover.
    return double(transferFeesReceived) + insurancePayouts + GetLoansReceived() + GetTicketsTotal() +
           GetSponsorshipTotal() + GetTelevisionTotal() + GetEuropeanCupIncome() + cateringIncome +
           merchandisingIncome;
}

double CFinanceWeek::GetTotalExpenses() const
{
    // Wages and medical costs enter net of what insurance paid back, so those parts can turn
    // negative.
    return double(transferFeesPaid) + compensation + (double(playerSalaries) - salaryRefunds) + playerBonuses +
           incentive + insurancePremiums + (double(medicalExpenses) - group2Payouts - group3Payouts) +
           staffSalaries + GetGroundImprovements() + fines + scoutExpenses + stadiumRunningCosts + tax +
           merchandiseCosts + cateringExpenses + nationalization + GetLoanCosts();
}

// ---- insurance ----

uint32_t InsurancePremium(uint32_t group, float value)
{
    // The value must be non-negative and fit 32 bits. Group 3 with 20,000,000 gives 285,714,
    // rounded down to 285,000; below 14,000,000 its minimum of 200,000 applies.
    const uint32_t v = static_cast<uint32_t>(value);
    uint32_t p;
    switch (group) {
    case 1: p = std::max(v / 150, 40000u); break;
    case 2: p = std::max(v / 120, 100000u); break;
    case 3: p = std::max(v / 70, 200000u); break;
    default: return 0;
    }
    return p / 1000 * 1000;
}

int32_t InsuranceCoverPercent(uint8_t group)
{
    return group == 2 ? 50 : group == 3 ? 100 : 0;
}

uint32_t InsuranceWeeklyPayout(uint8_t group)
{
    // A value of 0 yields group 3's minimum premium, so the payout is fixed at 200,000 / 3 =
    // 66,666.
    return group == 3 ? InsurancePremium(3, 0) / 3 : 0;
}

// ---- the team's money ----

namespace {

CFinanceWeek* Ledger(const CTeam& team)
{
    // Null for a computer team; callers then skip the ledger but still move the cash.
    return team.humanClub ? &team.humanClub->Week() : nullptr;
}

// A line of this week's ledger: its amount grows and, where it has one, its counter.
void Book(CTeam& team, float CFinanceWeek::*line, float amount, bool income, int counter = -1)
{
    if (CFinanceWeek* week = Ledger(team)) {
        week->*line += amount;
        if (counter >= 0)
            ++week->counters[counter];
    }
    // The balance is left to AddCash; raising it here as well would count the amount twice.
    team.AddCash(income ? amount : -double(amount));
}

} // namespace

void CTeam::AddCash(double amount)
{
    if (amount == 0)
        return;
    // Cash and balance move by the same amount, which keeps them in step.
    if (CFinanceWeek* week = Ledger(*this))
        week->balance += amount;
    cash += amount;
}

void CTeam::SetCash(double amount)
{
    // Replaces both figures without booking a line, so the change shows in no income or expense
    // total.
    cash = amount;
    if (CFinanceWeek* week = Ledger(*this))
        week->balance = amount;
}

CFinanceWeek* CTeam::GetFinanceWeek(uint32_t week) const
{
    // Null for a computer team or a week beyond the season.
    return humanClub && week < kWeeksPerSeason ? &humanClub->ledgers[week] : nullptr;
}

double CTeam::GetWeekBalance(uint32_t week) const
{
    const CFinanceWeek* w = GetFinanceWeek(week);
    return w ? w->balance : 0;
}

void CTeam::BookLoanRepayment(uint32_t slot, float amount)
{
    // A slot out of range moves no cash either. The booking leaves the recorded principal as it
    // is.
    if (slot >= kLoanSlots)
        return;
    if (CFinanceWeek* week = Ledger(*this))
        week->loanRepayments[slot] += amount;
    AddCash(-double(amount));
}

void CTeam::BookLoanInterest(uint32_t slot, float amount)
{
    if (slot >= kLoanSlots)
        return;
    if (CFinanceWeek* week = Ledger(*this))
        week->loanInterest[slot] += amount;
    AddCash(-double(amount));
}

void CTeam::BookTransferFeePaid(float a) { Book(*this, &CFinanceWeek::transferFeesPaid, a, false, kCountTransferFeesPaid); }
void CTeam::BookCompensation(float a) { Book(*this, &CFinanceWeek::compensation, a, false, kCountCompensation); }
void CTeam::BookTransferFeeReceived(float a)
{
    Book(*this, &CFinanceWeek::transferFeesReceived, a, true, kCountTransferFeesReceived);
}
void CTeam::BookPlayerSalary(float a) { Book(*this, &CFinanceWeek::playerSalaries, a, false, kCountPlayerSalaries); }
// Raises cash although the line reduces an expense.
void CTeam::BookSalaryRefund(float a) { Book(*this, &CFinanceWeek::salaryRefunds, a, true, kCountSalaryRefunds); }
void CTeam::BookPlayerBonus(float a) { Book(*this, &CFinanceWeek::playerBonuses, a, false, kCountPlayerBonuses); }
void CTeam::BookIncentive(float a) { Book(*this, &CFinanceWeek::incentive, a, false, kCountIncentive); }
void CTeam::BookInsurancePremium(float a)
{
    Book(*this, &CFinanceWeek::insurancePremiums, a, false, kCountInsurancePremiums);
}
void CTeam::BookMedicalExpenses(float a) { Book(*this, &CFinanceWeek::medicalExpenses, a, false); }
void CTeam::BookGroup2Payout(float a) { Book(*this, &CFinanceWeek::group2Payouts, a, true); }
void CTeam::BookGroup3Payout(float a) { Book(*this, &CFinanceWeek::group3Payouts, a, true); }
void CTeam::BookInsurancePayout(float a)
{
    Book(*this, &CFinanceWeek::insurancePayouts, a, true, kCountInsurancePayouts);
}
void CTeam::BookStaffSalary(float a) { Book(*this, &CFinanceWeek::staffSalaries, a, false, kCountStaffSalaries); }
void CTeam::BookFine(float a) { Book(*this, &CFinanceWeek::fines, a, false, kCountFines); }
void CTeam::BookCateringExpenses(float a) { Book(*this, &CFinanceWeek::cateringExpenses, a, false); }
void CTeam::BookNationalization(float a) { Book(*this, &CFinanceWeek::nationalization, a, false); }
void CTeam::BookCateringIncome(float a) { Book(*this, &CFinanceWeek::cateringIncome, a, true); }
void CTeam::BookMerchandiseCosts(float a) { Book(*this, &CFinanceWeek::merchandiseCosts, a, false); }
void CTeam::BookMerchandisingIncome(float a) { Book(*this, &CFinanceWeek::merchandisingIncome, a, true); }

void CTeam::BookTickets(uint32_t competition, float amount)
{
    if (CFinanceWeek* week = Ledger(*this)) {
        CCompetitionIncome* entry = week->FindOrAddCompetition(competition);
        entry->tickets += amount;
        // Counts one home match per booking, so a match's tickets must be booked in a single call.
        ++entry->homeMatches;
    }
    AddCash(amount);
}

void CTeam::BookSponsorship(uint32_t competition, float amount)
{
    if (CFinanceWeek* week = Ledger(*this))
        week->FindOrAddCompetition(competition)->sponsorship += amount;
    AddCash(amount);
}

void CTeam::BookTelevision(uint32_t competition, float amount)
{
    if (CFinanceWeek* week = Ledger(*this))
        week->FindOrAddCompetition(competition)->television += amount;
    AddCash(amount);
}

void CTeam::SetTransferBudget(float amount)
{
    CFinanceWeek* week = Ledger(*this);
    if (!week)
        return;
    // Negative wishes become zero, and the balance is the upper limit: with a balance of 50
    // million, a wish for 80 million sets 50.
    if (amount < 0)
        week->transferBudget = 0;
    else
        week->transferBudget = amount < week->balance ? amount : static_cast<float>(week->balance);
}

// ---- loans ----

void CTeam::SetLoan(uint32_t slot, float amount)
{
    // Sets the slot's principal instead of adding to it, and pays the amount out. The ledger and
    // the human club each hold a copy, which must agree; an amount of 0 clears both.
    if (slot >= kLoanSlots)
        return;
    if (CFinanceWeek* week = Ledger(*this)) {
        week->loansReceived[slot] += amount;
        week->loanPrincipal[slot] = amount;
        humanClub->loanPrincipal[slot] = amount;
    }
    AddCash(amount);
}

void CTeam::SetLoanTerm(uint32_t slot, uint32_t weeks)
{
    if (humanClub)
        humanClub->SetLoanTerm(slot, weeks);
}

void CTeam::TakeLoan(uint32_t slot, float amount, uint32_t weeks)
{
    // The board likes a loan no better than the rating does.
    constexpr int32_t kBoardSupportPenalty = -7;
    constexpr int kLoanRatingComponent = 11;
    SetLoan(slot, amount);
    SetLoanTerm(slot, weeks);
    // Only a human manager has a confidence figure to lose; the rating sample below counts for
    // computer teams too.
    if (CHumanManager* manager = GetHumanManager())
        manager->AdjustDirectorsConfidence(kBoardSupportPenalty);
    rating.AddSample(kLoanRatingComponent, 0);
}

void CTeam::RepayLoan(uint32_t slot)
{
    const CFinanceWeek* week = Ledger(*this);
    if (!week || slot >= kLoanSlots)
        return;
    // Copied before SetLoan clears the slot. The whole recorded principal is due at once, plus
    // interest on it: at 12 %, 100 million costs 112 million.
    const float p = week->loanPrincipal[slot];
    if (p != 0) {
        BookLoanRepayment(slot, p);
        BookLoanInterest(slot, static_cast<float>(p * kLoanInterestRate));
    }
    SetLoan(slot, 0);
    SetLoanTerm(slot, 0);
}

float CTeam::GetCurrentLoan(uint32_t slot) const
{
    return humanClub && slot < kLoanSlots ? humanClub->loanPrincipal[slot] : 0;
}

uint32_t CTeam::GetLoanTermLeft(uint32_t slot) const
{
    return humanClub && slot < kLoanSlots ? humanClub->loanTermLeft[slot] : 0;
}

// ---- the week and the season ----

void CTeam::StartLedgerWeek()
{
    // Nothing happens when the ledger already carries today's date, so a started week is not
    // started again.
    if (humanClub && !(humanClub->Week().date == gCurrentDate))
        humanClub->StartWeek(*this);
}

// Books the week for a human club only. The next week's transfer budget is fixed first, so it is
// capped by the balance before these costs.
void CTeam::BookWeeklyFinances()
{
    if (!humanClub)
        return;
    CFinanceWeek& week = humanClub->Week();
    // 1. The transfer budget carried into next week.
    if (gWeekCounter <= 50)
        humanClub->ledgers[gWeekCounter + 1].transferBudget =
            week.transferBudget < week.balance ? week.transferBudget : static_cast<float>(week.balance);
    // 2. Loans: a constant share of the principal and 12 % of it as interest.
    for (uint32_t s = 0; s < kLoanSlots; ++s) {
        const float p = week.loanPrincipal[s];
        const uint32_t n = week.loanWeeks[s];
        // Without weeks left there is nothing to charge, and the divisions below would be by zero.
        if (p <= 0 || n == 0)
            continue;
        // With 52 million over 52 weeks, each week costs 120,000 interest and 1 million repayment.
        BookLoanInterest(s, static_cast<float>(p * kLoanInterestRate / n));
        BookLoanRepayment(s, std::min(p / static_cast<float>(n), p));
    }
    // 3-7. Stadium works, pitch upkeep and the groundsman.
    BookStadiumWorksWeek();
    // 8. Staff.
    for (uint32_t job = 0; job < kJobKinds; ++job)
        if (const CEmployee* e = humanClub->staff[job])
            BookStaffSalary(static_cast<float>(uint64_t(e->wage) * 1000000 / 5 / 52));
    // 9. Squad players: wages, insurance, injuries.
    constexpr float kWeekShare = 0.01923077f;
    for (int i = 0; i < squad.count; ++i) {
        const CPlayer* player = squad.items[i];
        if (!player)
            continue;
        // The share is 1/52, so a yearly wage of 52 million costs 1 million a week.
        const float weekly = player->contract.yearlyWage * kWeekShare;
        BookPlayerSalary(weekly);
        const uint8_t group = player->insuranceGroup;
        const bool insured = group >= 1 && group <= 3;
        // The premium is worked out on a twelfth of the yearly wage and spread over 52 weeks.
        // Group 2 with a wage of 120 million: 10 million / 120 is under the minimum, so 100,000 x
        // 12 / 52 = 23,076.
        if (insured)
            BookInsurancePremium(static_cast<float>(
                uint64_t(InsurancePremium(group, player->contract.yearlyWage * (1.0f / 12))) * 12 / 52));
        // Also keeps the division by weeksLeft below from being by zero.
        if (player->injury.weeksLeft == 0)
            continue;
        const float medical = static_cast<float>(player->injury.GetCost()) / player->injury.weeksLeft;
        BookMedicalExpenses(medical);
        if (!insured)
            continue;
        // Insurance of any group refunds the wage of an injured player; medical costs come back by
        // half in group 2 and in full in group 3.
        BookSalaryRefund(weekly);
        if (group == 2)
            BookGroup2Payout(medical * InsuranceCoverPercent(group) / 100);
        if (group == 3) {
            BookGroup3Payout(medical * InsuranceCoverPercent(group) / 100);
            // Comes on top of the refund: at a weekly wage of 1 million, group 3 pays 1,066,666
            // here.
            BookInsurancePayout(static_cast<float>(InsuranceWeeklyPayout(group)) + weekly);
            humanClub->Week().lastInsuredPlayer = static_cast<uint16_t>(player->id);
        }
    }
    // 10. The youth team.
    for (int i = 0; i < youthTeam.count; ++i)
        if (const CPlayer* player = youthTeam.items[i])
            BookPlayerSalary(player->contract.yearlyWage * kWeekShare);
    // 11. Catering; outlets stand on the stadium works' sites, none without them.
    static const CCateringTable kNoSites;
    // Without stadium works the capacity comes from the team itself, and the empty table gives
    // catering no sites.
    humanClub->catering.BookWeek(*this, stadiumWorks ? stadiumWorks->capacity : GetStadiumCapacity(),
                                 stadiumWorks ? stadiumWorks->catering : kNoSites);
    // 12. Merchandising, for a club with a shop.
    if (stadiumWorks)
        humanClub->merchandise.BookWeek(*this, stadiumWorks->GetClubShopLevel());
}

void CTeam::StartSeasonFinances()
{
    const int year = gCurrentDate.year;
    if (humanClub) {
        CHumanClub& club = *humanClub;
        if (year == 1999) {
            SetCash(GetBudget());
        } else {
            uint32_t latest = 0;
            // A tie goes to the later week, since only a strictly earlier date is passed over.
            for (uint32_t w = 1; w < kWeeksPerSeason; ++w)
                if (!(club.ledgers[w].date < club.ledgers[latest].date))
                    latest = w;
            // The copy comes before the clearing, as the newest ledger may be one of those cleared
            // below. Lines and balance both carry over.
            club.Week().CopyFrom(club.ledgers[latest]);
            for (uint32_t w = gWeekCounter + 1; w < kWeeksPerSeason; ++w)
                club.ledgers[w].Clear();
            // A deal pays its rights for every season it still runs; one run
            // out ends, and the club is offered deals again.
            // The season's television counts from nothing: the rights booked
            // now, then each home match's payment.
            club.seasonTvIncome = 0;
            // The pointer is cleared with the deal, because the next test uses it to decide
            // whether rights are paid.
            if (club.tvDeal && !club.tvDeal->RunDownAYear()) {
                delete club.tvDeal;
                club.tvDeal = nullptr;
                club.lastTvPayment = 0;
            }
            if (club.tvDeal) {
                const float rights = static_cast<float>(double(club.tvDeal->rights) * 1000000.0);
                // Booked under the league's id, so the rights count as ordinary television income.
                BookTelevision(leagueId, rights);
                club.seasonTvIncome = rights;
            }
        }
    } else {
        // After the first season a computer team's cash is reset to the mean of its tier's budget
        // and its own, whatever it had left.
        cash = year == 1999 ? GetBudget() : (double(GetTierBudget()) + GetBudget()) * 0.5;
    }
    if (stadiumWorks) {
        // The works keep their own copy of the club level, brought up to date here; season ticket
        // shares start again at zero.
        stadiumWorks->clubLevel = static_cast<uint8_t>(clubLevel);
        for (uint32_t g = 0; g < kSeatCategories; ++g)
            stadiumWorks->SetSeasonTicketShare(g, 0);
    }
    valueK = 1500;
    winBonus = 0;
}

// ---- human management ----

void CTeam::PostMessage(const CManagerMessage& message)
{
    // A computer team has no inbox, so its messages are dropped.
    if (humanClub)
        humanClub->PostMessage(message);
}

uint32_t CTeam::GetManagerIndex() const
{
    return humanClub ? humanClub->managerIndex : kComputerManaged;
}

void CTeam::SetManagerIndex(uint32_t index)
{
    if (humanClub)
        humanClub->managerIndex = index;
}

CHumanManager* CTeam::GetHumanManager() const
{
    // Null for a computer team, so callers test the result and skip the confidence changes.
    return humanClub ? gHumanManagers.Get(humanClub->managerIndex) : nullptr;
}

// The name typed for the career's manager; the coach's for a computer team.
const char* CTeam::GetManagerName() const
{
    if (const CHumanManager* m = GetHumanManager())
        return m->name;
    return coach && coach->name ? coach->name : "";
}

void CTeam::ManagerRecordA(int32_t delta)
{
    if (CHumanManager* m = GetHumanManager())
        m->AdjustDirectorsConfidence(delta);
}

void CTeam::ManagerRecordB(int32_t delta)
{
    if (CHumanManager* m = GetHumanManager())
        m->AdjustSupportersConfidence(delta);
}

void CTeam::SetHumanManaged(uint32_t manager)
{
    // Tops the cash up to the budget but never lowers it; this applies in both directions of the
    // change.
    cash = std::max<double>(cash, GetBudget());
    if (manager == kComputerManaged) {
        delete humanClub;
        humanClub = nullptr;
        // A computer team has one tactic, so the current index must return to 0 or it could point
        // past the end.
        ResizeTactics(1);
        currentTactic = 0;
        return;
    }
    if (!humanClub) {
        humanClub = new (std::nothrow) CHumanClub(*this);
        if (!humanClub)
            throw CPxlException("", kPxlErrorOutOfMemory);
    } else {
        // A club passing from one human manager to another is reused, so the old deal, television
        // sums and scout list are removed before Init.
        delete humanClub->tvDeal;
        humanClub->tvDeal = nullptr;
        // The new manager's club has no television money yet.
        humanClub->lastTvPayment = humanClub->seasonTvIncome = 0;
        humanClub->FreeScoutList();
    }
    humanClub->Init(manager, clubLevel, cash, country);
    // Follows Init so that the new club's current ledger shows the same balance as the cash.
    SetCash(cash);
    AttachStadiumWorks();
    // A human club has four tactic slots; slots 1-3 start from three presets in a row.
    if (tactics.count < 4)
        ResizeTactics(4);
    // The team's id picks the start: id 12 gives k = 6 and presets 6, 7 and 8 for slots 1 to 3, as
    // far as presets exist.
    const uint32_t k = (id + 1) % 7;
    for (uint32_t i = 0; i < 3 && k + i < static_cast<uint32_t>(kTacticPresets); ++i)
        LoadPresetTactic(k + i, 1 + i);
    // The old boards go before new ones take their place, so each human manager starts with fresh
    // ones.
    delete humanClub->sponsorBoards;
    humanClub->sponsorBoards = new CSponsorBoards;
}
