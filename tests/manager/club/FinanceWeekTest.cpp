/*
 * Checks the money side of a club: the weekly ledgers, loans, debt notices, insurance and the
 * start of a season. Bookings change the team's cash and, for a human club, also a line in the
 * ledger of the current week, so the two must agree after each step. A week is closed with
 * BookWeeklyFinances, then the week counter and the date move on, and StartLedgerWeek opens the
 * next ledger. Computer clubs have no ledger and only their cash changes.
 */
#include <gtest/gtest.h>

#include "ClubFixture.h"

namespace {

class Finances : public ::testing::Test, public HumanTeamFixture {
protected:
    // Saturday, then the next Sunday's opening.
    void NextWeek()
    {
        team.BookWeeklyFinances();
        AdvanceWeekCounter();
        gCurrentDate = gCurrentDate.AddDays(7);
        team.StartLedgerWeek();
    }
};

TEST_F(Finances, LoanOverFiftyTwoWeeksRepaysAConstantShareWithInterest)
{
    // 5,200,000 over 52 weeks is 100,000 a week. Interest is 12 percent of that share, 12,000, and
    // not of the debt still open, so each week costs the same 112,000.
    const float p = 5200000;
    team.SetLoan(0, p);
    team.SetLoanTerm(0, 52);
    EXPECT_EQ(team.cash, 1000000.0 + p);
    for (int w = 0; w < 52; ++w) {
        const double before = team.cash;
        team.BookWeeklyFinances();
        EXPECT_NEAR(week().loanRepayments[0], p / 52, 0.5) << w;
        EXPECT_NEAR(week().loanInterest[0], 0.12 * p / 52, 0.05) << w;
        EXPECT_NEAR(before - team.cash, 1.12 * p / 52, 0.5) << w;
        AdvanceWeekCounter();
        gCurrentDate = gCurrentDate.AddDays(7);
        team.StartLedgerWeek();
    }
    // After the week in which one week was left the slot is empty.
    EXPECT_EQ(week().loanPrincipal[0], 0.0f);
    EXPECT_EQ(week().loanWeeks[0], 0);
    EXPECT_EQ(team.GetCurrentLoan(0), 0.0f);
    // After 52 advances the counter is back where it began, so this booking lands in the ledger
    // that held the first instalment. It must show 0 and not the old 100,000.
    team.BookWeeklyFinances();
    EXPECT_EQ(week().loanRepayments[0], 0.0f);
}

TEST_F(Finances, EarlyRepaymentBooksPrincipalAndTwelvePercent)
{
    team.SetLoan(2, 1000000);
    team.SetLoanTerm(2, 20);
    // One of the twenty weeks is paid first: 1,000,000 / 20 = 50,000, which leaves 950,000 to
    // repay early.
    NextWeek();
    const float p = week().loanPrincipal[2];
    EXPECT_EQ(p, 950000.0f);
    const double before = team.cash;
    // The interest is charged on the whole remainder, 0.12 x 950,000 = 114,000, so cash falls by
    // 1,064,000 and the slot is then empty.
    team.RepayLoan(2);
    EXPECT_EQ(week().loanRepayments[2], p);
    EXPECT_FLOAT_EQ(week().loanInterest[2], 0.12f * p);
    EXPECT_NEAR(before - team.cash, 1.12 * p, 0.01);
    EXPECT_EQ(week().loanPrincipal[2], 0.0f);
    EXPECT_EQ(team.GetLoanTermLeft(2), 0u);
}

TEST_F(Finances, ThreeNegativeOpeningsBringNoticesInSeasonAndConfidenceFallsAlways)
{
    LoadTemplates({{1011, 3, 0, 0}, {1114, 3, 0, 0}, {5000, 3, 0, 0}, {5001, 3, 0, 0}});
    struct Mode {
        uint8_t dayContinue;
        uint8_t offSeasonTurns;
        bool notices;
    };
    // Either setting alone is enough to bring the notices. With both at 0 no message may be filed,
    // though the confidence still falls.
    const Mode modes[] = {{1, 0, true}, {0, 1, true}, {0, 0, false}};
    struct Step {
        uint32_t notice;
        uint32_t directors;
    };
    // The loss grows with each negative opening in a row: 50 - 5 = 45, then - 10 = 35, then - 15 =
    // 20, each with its own notice.
    const Step steps[] = {{1114, 45}, {1011, 35}, {5001, 20}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(testing::Message() << int(mode.dayContinue) << int(mode.offSeasonTurns));
        gTeamTable.dayContinue = mode.dayContinue;
        optOffSeasonTurns = mode.offSeasonTurns;
        manager().directorsConfidence = 50;
        club().debtWeeks = 0;
        team.SetCash(-100);
        for (const Step& s : steps) {
            // The inboxes are emptied before each week so that a notice from an earlier step can't
            // be taken for this one.
            club().inboxes.Clear();
            NextWeek();
            EXPECT_EQ(manager().directorsConfidence, s.directors);
            const CInbox& board = club().inboxes[3];
            bool found = false;
            for (int i = 0; i < board.messages.count; ++i)
                found = found || board.messages.items[i].id == s.notice;
            EXPECT_EQ(found, mode.notices) << s.notice;
            if (s.notice == 1011 && mode.notices) {
                EXPECT_EQ(board.messages.items[0].param3, 2u);
            }
        }
        if (!mode.notices) {
            EXPECT_EQ(club().inboxes.Count(), 0u);
        }
        // A single opening with cash above zero ends the run, so the count of debt weeks starts
        // again from 0.
        team.SetCash(10);
        NextWeek();
        EXPECT_EQ(club().debtWeeks, 0u);
    }
    gTeamTable.dayContinue = 0;
}

TEST_F(Finances, LedgerLinesAddUpToTheChangeInCash)
{
    const double start = team.cash;
    team.BookTickets(1003, 500000);
    team.BookTelevision(5000, 200000);
    team.BookSponsorship(3001, 70000);
    team.BookPlayerSalary(123456);
    team.BookSalaryRefund(1000);
    team.BookMedicalExpenses(90000);
    team.BookGroup3Payout(90000);
    team.BookFine(5000);
    team.BookTransferFeeReceived(3000000);
    team.BookTransferFeePaid(2500000);
    team.BookMerchandisingIncome(4000);
    team.BookCateringExpenses(700);
    team.SetLoan(1, 800000);
    team.BookLoanInterest(1, 1000);
    const CFinanceWeek& w = week();
    // This holds only if each booking changes cash and a ledger line by the same amount. The loan
    // has to count as income too, because SetLoan pays its 800,000 into cash.
    EXPECT_NEAR(w.GetTotalIncome() - w.GetTotalExpenses(), team.cash - start, 0.01);
    EXPECT_EQ(w.balance, team.cash);
    EXPECT_EQ(w.counters[kCountPlayerSalaries], 1);
    // The 200,000 of television money was booked under competition 5000, so it counts as European
    // cup income and is left out of the television total. Otherwise it would be added twice.
    EXPECT_EQ(w.GetEuropeanCupIncome(), 200000.0);
    EXPECT_EQ(w.GetTelevisionTotal(), 0.0);
    EXPECT_EQ(w.GetTicketsTotal(), 500000.0);
    EXPECT_EQ(w.GetSponsorshipTotal(), 70000.0);
    // The bookings came as 1003, 5000, 3001, but the list is kept in order of id, so 5000 stands
    // last. Asking for an id that isn't listed gives 0 and no error.
    ASSERT_EQ(w.competitions.count, 3);
    EXPECT_EQ(w.competitions.items[0].competitionId, 1003u);
    EXPECT_EQ(w.competitions.items[2].competitionId, 5000u);
    EXPECT_EQ(w.GetTickets(9999), 0.0f);
}

TEST_F(Finances, ComputerClubOnlyMovesItsCash)
{
    CTeam computer(5);
    computer.cash = 0;
    computer.BookPlayerSalary(100);
    computer.BookTickets(1003, 50);
    // 0 - 100 + 50: cash may go below zero, and the bookings must work without a ledger.
    EXPECT_EQ(computer.cash, -50.0);
    EXPECT_EQ(computer.GetFinanceWeek(0), nullptr);
}

TEST_F(Finances, TransferBudgetIsCappedByTheBalanceAndCarriedUntilWeekFifty)
{
    // The club has 1,000,000, so a wish for 5,000,000 is cut to that; a negative one becomes 0.
    team.SetTransferBudget(5e6f);
    EXPECT_EQ(week().transferBudget, 1e6f);
    team.SetTransferBudget(-1);
    EXPECT_EQ(week().transferBudget, 0.0f);
    team.SetTransferBudget(4e5f);
    team.BookWeeklyFinances();
    EXPECT_EQ(club().ledgers[1].transferBudget, 4e5f);
    // From week 51 the next ledger would be number 0. Its 7 must survive, which shows that the
    // budget isn't carried over the wrap.
    gWeekCounter = 51;
    club().ledgers[0].transferBudget = 7;
    team.BookWeeklyFinances();
    EXPECT_EQ(club().ledgers[0].transferBudget, 7.0f);
}

TEST(WeekCounter, WrapsToZeroAfterFiftyTwoSaturdays)
{
    gWeekCounter = 0;
    for (int i = 0; i < 51; ++i)
        AdvanceWeekCounter();
    EXPECT_EQ(gWeekCounter, 51u);
    AdvanceWeekCounter();
    EXPECT_EQ(gWeekCounter, 0u);
}

TEST(Insurance, PremiumsPayoutsAndCover)
{
    struct Case {
        uint32_t group;
        float value;
        uint32_t premium;
    };
    // A low value meets the minimum of its group: 3,000,000 in group 1 costs 40,000, and a value
    // of 0 in group 3 still costs 200,000. Above the minimum the premium rises with the value, as
    // 9,000,000 in group 1 gives 60,000. Groups 0 and 4 pay nothing.
    const Case cases[] = {{1, 3e6f, 40000},  {1, 9e6f, 60000}, {2, 18e6f, 150000}, {3, 0, 200000},
                          {3, 20e6f, 285000}, {0, 9e6f, 0},     {4, 9e6f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(InsurancePremium(c.group, c.value), c.premium) << c.group << " " << c.value;
    EXPECT_EQ(InsuranceWeeklyPayout(3), 66666u);
    EXPECT_EQ(InsuranceWeeklyPayout(2), 0u);
    EXPECT_EQ(InsuranceCoverPercent(1), 0);
    EXPECT_EQ(InsuranceCoverPercent(2), 50);
    EXPECT_EQ(InsuranceCoverPercent(3), 100);
}

} // namespace

namespace {

TEST(SeasonFinances, LaterSeasonStartsFromTheLatestLedger)
{
    HumanTeamFixture f;
    f.club().ledgers[0].date = CGameDate(1, 8, 1999);
    f.club().ledgers[30].date = CGameDate(2, 7, 2000);
    f.club().ledgers[30].balance = 777;
    f.club().ledgers[30].FindOrAddCompetition(1003)->tickets = 5;
    // The latest date decides which ledger the new season continues from, and on equal dates the
    // higher index wins: 888 is taken, not 777. Ledger 40 has a balance but no date, so it can't
    // be chosen.
    f.club().ledgers[31].date = CGameDate(2, 7, 2000); // a tie: the higher week
    f.club().ledgers[31].balance = 888;
    f.club().ledgers[40].balance = 1;
    gCurrentDate = CGameDate(1, 8, 2000);
    gWeekCounter = 0;
    f.team.StartSeasonFinances();
    EXPECT_EQ(f.week().balance, 888.0);
    EXPECT_EQ(f.week().date, CGameDate(2, 7, 2000));
    EXPECT_EQ(f.club().ledgers[40].balance, 0.0);
    // The chosen ledger is itself among those cleared, so its balance and date have to be taken
    // over into week 0 before it is wiped.
    EXPECT_EQ(f.club().ledgers[31].balance, 0.0);
    EXPECT_EQ(f.team.valueK, 1500u);
}

TEST(SeasonFinances, ComputerClubTakesHalfOfTierAndBudget)
{
    CTeam computer(5);
    computer.clubLevel = 8;
    computer.cashCopy = 1e8f;
    gCurrentDate = CGameDate(1, 8, 2000);
    computer.StartSeasonFinances();
    // Half of 200,000,000 for level 8 plus the 100,000,000 in cashCopy makes 150,000,000. A start
    // in August 1999 gives 100,000,000 instead.
    EXPECT_EQ(computer.cash, (2e8 + 1e8) * 0.5);
    gCurrentDate = CGameDate(1, 8, 1999);
    computer.StartSeasonFinances();
    EXPECT_EQ(computer.cash, 1e8);
}

} // namespace

#include "manager/database/Player.h"

namespace {

TEST(WeeklyFinances, InjuredPlayersByInsuranceGroup)
{
    struct Case {
        uint8_t group;
        float premium;
        float refund;
        float offset; // group payouts
        float payout;
    };
    const float wage = 5.2e6f; // 100,000 a week
    // Premiums are cut to whole numbers: 100,000 x 12 / 52 is 23,076.9 and is booked as 23,076.
    // Treatment costs 600,000 in each case, and the group decides how much comes back: nothing in
    // groups 0 and 1, half in group 2, all of it in group 3. The wage is refunded in groups 1 to
    // 3.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {1, 9230, 100000, 0, 0},            // the 40,000 floor x 12 / 52
        {2, 23076, 100000, 300000, 0},      // the 100,000 floor x 12 / 52; half of 600,000
        {3, 46153, 100000, 600000, 166666}, // the 200,000 floor x 12 / 52
    };
    for (const Case& c : cases) {
        HumanTeamFixture f;
        CPlayer player;
        player.contract.yearlyWage = wage;
        player.SetInsuranceGroup(c.group);
        player.injury.weeksTotal = 4;
        player.injury.weeksLeft = 2;
        player.id = 321;
        f.team.squad.Add(&player);
        const double before = f.team.cash;
        f.team.BookWeeklyFinances();
        const CFinanceWeek& w = f.week();
        EXPECT_NEAR(w.playerSalaries, 100000, 1) << int(c.group);
        EXPECT_EQ(w.medicalExpenses, 600000.0f);
        EXPECT_EQ(w.insurancePremiums, c.premium) << int(c.group);
        EXPECT_NEAR(w.salaryRefunds, c.refund, 1) << int(c.group);
        EXPECT_EQ(w.group2Payouts + w.group3Payouts, c.offset) << int(c.group);
        EXPECT_NEAR(w.insurancePayouts, c.payout, 1) << int(c.group);
        // For group 3 the lines above give 866,666 in and 746,153 out, so the club ends 120,513
        // better off; without insurance it is 700,000 down.
        EXPECT_NEAR(w.GetTotalIncome() - w.GetTotalExpenses(), f.team.cash - before, 0.5);
        // The squad points to the local player, which is destroyed before the fixture, so it has
        // to be taken out first.
        f.team.squad.RemoveAll();
    }
}

} // namespace
