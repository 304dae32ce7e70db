/*
 * Runs the first season of a career and checks day by day that the transfer log agrees with the
 * squads. A snapshot of player id to club is taken before the run. The day callback takes a new
 * one, derives the moves from the difference, and looks up among them each log line it has not met
 * before. It then makes the new snapshot the base for the next day, so a line must appear on the
 * day the player changes lists.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "manager/club/TransferLog.h"
#include "support/SeasonRun.h"

namespace {

// The club whose squad or youth list holds each player.
std::map<uint32_t, uint32_t> Holders()
{
    // Assignment overwrites, so a player found in two lists is reported under the team later in
    // the table.
    std::map<uint32_t, uint32_t> where;
    for (uint32_t t = 0; t < gTeamTable.count; ++t) {
        const CTeam& team = gTeamTable.records[t];
        for (const CLista<CPlayer*>* list : {&team.squad, &team.youthTeam})
            for (int i = 0; i < list->count; ++i)
                where[list->items[i]->id] = team.id;
    }
    return where;
}

class SeasonTransfers : public SeasonRun {};

// Every line of the latest-transfers log is a player who really went that day
// from the seller's lists to the buyer's, and over the season clubs trade.
TEST_F(SeasonTransfers, PlayersChangeClubsAsTheLogTellsIt)
{
    StartCareer(1999, 301);
    std::map<uint32_t, uint32_t> before = Holders();
    std::set<std::tuple<std::string, uint32_t, uint32_t, uint32_t>> seen;
    // Lines already in the log at the start go into the set first, so the daily check skips them.
    for (int i = 0; i < gTransferLog.entries.count; ++i) {
        const CTransferLogEntry& e = gTransferLog.entries.items[i];
        seen.emplace(e.playerName, e.sellerId, e.buyerId, e.date.GetDayNumber());
    }
    int clubToClub = 0;
    int logged = 0;
    int unmatched = 0;
    onDay = [&](const CGameDate&) {
        const std::map<uint32_t, uint32_t> now = Holders();
        std::vector<std::tuple<std::string, uint32_t, uint32_t>> moves;
        for (const auto& [id, to] : now) {
            const auto was = before.find(id);
            if (was == before.end() || was->second == to)
                continue;
            const CPlayer* p = gPlayerTable.FindById(id);
            moves.emplace_back(p && p->firstName ? p->firstName : "", was->second, to);
            if (was->second < kFirstNationalTeamId && to < kFirstNationalTeamId)
                ++clubToClub;
        }
        for (int i = 0; i < gTransferLog.entries.count; ++i) {
            const CTransferLogEntry& e = gTransferLog.entries.items[i];
            // emplace reports false for a known key, so the whole log can be rescanned daily
            // without counting a line twice.
            if (!seen.emplace(e.playerName, e.sellerId, e.buyerId, e.date.GetDayNumber()).second)
                continue;
            ++logged;
            const auto move = std::make_tuple(std::string(e.playerName), uint32_t(e.sellerId), uint32_t(e.buyerId));
            bool found = false;
            for (const auto& m : moves)
                found = found || m == move;
            if (!found)
                ++unmatched;
        }
        before = now;
    };
    RunFirstSeason();

    EXPECT_GT(clubToClub, 0);
    EXPECT_GT(logged, 0);
    EXPECT_EQ(unmatched, 0);
}

} // namespace
