#include <gtest/gtest.h>

#include <cmath>

#include "support/SeasonRun.h"

namespace {

class SeasonMoney : public SeasonRun {};

// Every peseta a human club moves goes through its cash and this week's
// ledger together: after every day the cash is this week's balance, and each
// closed week's balance moved by exactly its income less its expenses.
TEST_F(SeasonMoney, EveryWeekBalanceMovesByItsLedgerLines)
{
    StartCareer(1999, 301);
    int daysChecked = 0;
    int weeksChecked = 0;
    int weeksWithGate = 0;
    onDay = [&](const CGameDate& day) {
        const CTeam* team = HumanTeam();
        ASSERT_NE(team, nullptr);
        const CHumanClub& club = *team->humanClub;
        // Saturday's step has already moved the counter on to the next week.
        const uint32_t week = day.IsSaturday() ? (gWeekCounter + kWeeksPerSeason - 1) % kWeeksPerSeason
                                               : gWeekCounter;
        EXPECT_DOUBLE_EQ(team->cash, club.ledgers[week].balance) << "day " << int(day.day) << "/" << int(day.month);
        ++daysChecked;
        if (!day.IsSaturday() || week == 0)
            return;
        const CFinanceWeek& w = club.ledgers[week];
        const double moved = w.balance - club.ledgers[week - 1].balance;
        const double lines = w.GetTotalIncome() - w.GetTotalExpenses();
        EXPECT_NEAR(moved, lines, 1.0 + std::fabs(lines) * 1e-6) << "week " << week;
        ++weeksChecked;
        if (w.GetTicketsTotal() > 0)
            ++weeksWithGate;
    };
    RunFirstSeason();
    EXPECT_GT(daysChecked, 250);
    EXPECT_EQ(weeksChecked, 37);
    // The home matches' gates are part of it.
    EXPECT_GE(weeksWithGate, 18);
}

} // namespace
