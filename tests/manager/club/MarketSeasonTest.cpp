#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "manager/club/TransferLog.h"
#include "support/SeasonRun.h"

namespace {

// Where every player of the world is: the team whose squad or youth list holds him.
std::map<uint32_t, uint32_t> Whereabouts(int& doubles)
{
    std::map<uint32_t, uint32_t> where;
    for (uint32_t t = 0; t < gTeamTable.count; ++t) {
        const CTeam& team = gTeamTable.records[t];
        for (const CLista<CPlayer*>* list : {&team.squad, &team.youthTeam})
            for (int i = 0; i < list->count; ++i)
                if (!where.emplace(list->items[i]->id, team.id).second)
                    ++doubles;
    }
    return where;
}

// Computer clubs' cash, and the fees a human club has booked this week.
double MoneyInFees()
{
    double total = 0;
    for (uint32_t t = 0; t < gTeamTable.count; ++t) {
        const CTeam& team = gTeamTable.records[t];
        if (team.id >= kFirstNationalTeamId)
            continue;
        if (!team.humanClub) {
            total += team.cash;
        } else if (const CFinanceWeek* week = team.GetFinanceWeek(gWeekCounter)) {
            total += week->transferFeesReceived - week->transferFeesPaid;
        }
    }
    return total;
}

class MarketSeason : public SeasonRun {};

TEST_F(MarketSeason, ClubsApproachPlayersWithoutTouchingSmallSquadsOrLosingMoney)
{
    StartCareer(1999, 301);
    int doubles = 0;
    Whereabouts(doubles);
    std::map<uint32_t, int> squadSize;
    std::set<std::pair<uint32_t, uint32_t>> approaches;
    int smallClubApproaches = 0;
    int salesBelowSixteen = 0;
    int lostMoney = 0;
    uint32_t week = gWeekCounter;
    double money = MoneyInFees();

    const auto sizes = [&] {
        for (uint32_t t = 0; t < gTeamTable.count; ++t)
            squadSize[gTeamTable.records[t].id] = gTeamTable.records[t].squad.count;
    };
    sizes();
    onDay = [&](const CGameDate& day) {
        Whereabouts(doubles);

        // New approaches: terms from another club, or a loan request.
        CLista<CPlayer*> all;
        gPlayerTable.CollectAll(all);
        for (int i = 0; i < all.count; ++i) {
            const CPlayer& p = *all.items[i];
            auto check = [&](uint32_t club) {
                if (club == p.contract.teamId || p.teamId >= kFirstNationalTeamId ||
                    !approaches.emplace(p.id, club).second)
                    return;
                if (squadSize[p.teamId] <= 16)
                    ++smallClubApproaches;
            };
            for (int k = 0; k < p.clubOffers.count; ++k)
                check(p.clubOffers.items[k].teamId);
            if (p.approachTeam)
                check(p.approachTeam);
        }

        for (int i = 0; i < gTransferLog.entries.count; ++i) {
            const CTransferLogEntry& e = gTransferLog.entries.items[i];
            if (!(e.date == day))
                continue;
            const CTeam* seller = gTeamTable.FindById(e.sellerId);
            if (seller && seller->id < kFirstNationalTeamId && !seller->humanClub && seller->CountOwnPlayers() < 16)
                ++salesBelowSixteen;
        }

        // Between two days money only moves from club to club (the weekly fee
        // lines of a human club start again with a new week).
        if (gWeekCounter == week && std::fabs(MoneyInFees() - money) > 1.0)
            ++lostMoney;
        week = gWeekCounter;
        money = MoneyInFees();
        sizes();
    };
    RunFirstSeason();

    EXPECT_GT(approaches.size(), 0u);
    EXPECT_EQ(doubles, 0);
    EXPECT_EQ(smallClubApproaches, 0);
    EXPECT_EQ(salesBelowSixteen, 0);
    EXPECT_EQ(lostMoney, 0);
}

} // namespace
