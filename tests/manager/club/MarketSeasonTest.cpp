#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "manager/club/MarketList.h"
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

// Computer clubs' cash, and the fees a human club has booked in the season's
// weekly ledgers.
double MoneyInFees()
{
    double total = 0;
    for (uint32_t t = 0; t < gTeamTable.count; ++t) {
        const CTeam& team = gTeamTable.records[t];
        if (team.id >= kFirstNationalTeamId)
            continue;
        if (!team.humanClub) {
            total += team.cash;
            continue;
        }
        for (const CFinanceWeek& week : team.humanClub->ledgers)
            total += week.transferFeesReceived - week.transferFeesPaid;
    }
    return total;
}

// Entries of the two market lists whose player is not flagged for that list,
// and flagged players missing from it.
int MarketListMismatches()
{
    int wrong = 0;
    for (const auto& [list, bit] : {std::pair{&gTransferList, 1}, std::pair{&gLoanList, 2}}) {
        for (uint32_t i = 0; i < list->Count(); ++i)
            wrong += !(list->GetPlayer(i)->marketFlags & bit);
        CLista<CPlayer*> all;
        gPlayerTable.CollectAll(all);
        for (int i = 0; i < all.count; ++i)
            wrong += (all.items[i]->marketFlags & bit) && !list->Contains(all.items[i]->id);
    }
    return wrong;
}

class MarketSeason : public SeasonRun {};

TEST_F(MarketSeason, PlayersChangeClubsOneSquadAtATimeAndFeesMoveBetweenClubs)
{
    StartCareer(1999, 301);
    int doubles = 0;
    std::map<uint32_t, uint32_t> where = Whereabouts(doubles);
    std::map<uint32_t, int> squadSize;
    std::set<std::pair<uint32_t, uint32_t>> approaches;
    int moves = 0;
    int paidTransfers = 0;
    int smallClubApproaches = 0;
    int salesBelowSixteen = 0;
    double money = MoneyInFees();

    const auto sizes = [&] {
        for (uint32_t t = 0; t < gTeamTable.count; ++t)
            squadSize[gTeamTable.records[t].id] = gTeamTable.records[t].squad.count;
    };
    sizes();
    onDay = [&](const CGameDate& day) {
        std::map<uint32_t, uint32_t> now = Whereabouts(doubles);
        for (const auto& [player, team] : now) {
            const auto before = where.find(player);
            moves += before != where.end() && before->second != team;
        }
        where = std::move(now);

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
            paidTransfers += e.fee > 0;
            const CTeam* seller = gTeamTable.FindById(e.sellerId);
            if (seller && seller->id < kFirstNationalTeamId && !seller->humanClub && seller->CountOwnPlayers() < 16)
                ++salesBelowSixteen;
        }

        // Between two days money only moves from club to club.
        const double after = MoneyInFees();
        if (std::fabs(after - money) > 1.0)
            ADD_FAILURE() << "money appeared or vanished on " << int(day.day) << "/" << int(day.month) << ": "
                          << after - money;
        money = after;
        sizes();
        if (const int wrong = MarketListMismatches())
            ADD_FAILURE() << wrong << " market list entries disagree with their flags on " << int(day.day) << "/"
                          << int(day.month);
    };
    RunFirstSeason();
    EXPECT_GT(gTransferList.Count() + gLoanList.Count(), 0u);

    // The next season's start (which sets the clubs' money anew) takes every
    // player off the lists; only the clubs' new listings are on them afterwards.
    int wrongAfterStart = -1;
    onDay = [&](const CGameDate&) { wrongAfterStart = MarketListMismatches(); };
    const CGameDate next = gCurrentDate;
    RunDay();
    EXPECT_EQ(career.SeasonStart(), next);
    EXPECT_EQ(wrongAfterStart, 0);

    EXPECT_GT(approaches.size(), 0u);
    EXPECT_GT(moves, 0);
    EXPECT_GT(paidTransfers, 0);
    EXPECT_EQ(doubles, 0);
    EXPECT_EQ(smallClubApproaches, 0);
    EXPECT_EQ(salesBelowSixteen, 0);
}

} // namespace
