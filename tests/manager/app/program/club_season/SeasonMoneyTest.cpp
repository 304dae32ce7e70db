#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "manager/database/Tactic.h"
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
    RunLeagueSeason();
    EXPECT_GT(daysChecked, 250);
    EXPECT_EQ(weeksChecked, 48); // the Saturdays 19 June 1999 to 20 May 2000 but the first
    // The home matches' gates are part of it.
    EXPECT_GE(weeksWithGate, 18);
}

// The season start sets the budget and each Saturday carries it into the next
// week (never above that week's balance); Sunday's opening of the week keeps it,
// so the board's cap on a bid has a budget to read all season.
TEST_F(SeasonMoney, TheTransferBudgetOutlivesEverySundaysOpening)
{
    StartCareer(1999, 301);
    const CHumanClub& club = *HumanTeam()->humanClub;
    int turnsChecked = 0;
    screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
        const uint32_t week = gWeekCounter;
        if (week == 0 || week > 50)
            return;
        const CFinanceWeek& previous = club.ledgers[week - 1];
        const float carried = previous.transferBudget < previous.balance ? previous.transferBudget
                                                                          : static_cast<float>(previous.balance);
        EXPECT_FLOAT_EQ(club.ledgers[week].transferBudget, carried) << "week " << week;
        turnsChecked += club.ledgers[week].transferBudget > 0;
    };
    RunDays(10 * 7);
    // From the season start on, in the first days of the career, a budget to bid with.
    EXPECT_GE(turnsChecked, 8);
}

} // namespace

namespace {

class NewHumanClub : public SeasonRun {};

TEST_F(NewHumanClub, StaffCarryNamesOfTheClubsCountry)
{
    StartCareer(1999, 301);
    const CHumanClub& club = *HumanTeam()->humanClub;
    uint32_t hired = 0;
    for (const CEmployee* e : club.staff) {
        if (!e)
            continue;
        ++hired;
        ASSERT_NE(e->name, nullptr);
        EXPECT_GT(std::strlen(e->name), 3u) << int(e->kind);
        EXPECT_NE(std::strstr(e->name, ". "), nullptr) << e->name;
    }
    EXPECT_GE(hired, 8u);
}

TEST_F(NewHumanClub, HasFourTacticSlotsTheLastThreeFromPresetsInARow)
{
    StartCareer(1999, 301);
    const CTeam& team = *HumanTeam();
    ASSERT_EQ(team.tactics.count, 4);
    const int k = (301 + 1) % 7;
    for (int slot = 1; slot <= 3; ++slot) {
        CTactic preset;
        ASSERT_TRUE(LoadTacticPreset(k + slot - 1, preset));
        EXPECT_EQ(std::memcmp(team.tactics.items[slot].positions, preset.positions, sizeof preset.positions), 0)
            << slot;
    }
}

} // namespace
