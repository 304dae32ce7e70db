/*
 * Plays a 1999 season with club 301 and, after each simulated day, looks up that club's league
 * match. On a home match the day callback checks the match record against the stadium works and
 * against the club's ledger for that week. Counts gathered by the callback are judged after
 * RunLeagueSeason returns, so a season with nothing to compare fails too.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "support/SeasonRun.h"

namespace {

class GateSeason : public SeasonRun {};

constexpr uint32_t kLeague = 1004; // club 301's First Division

// Every home league match of the human club sells tickets by class at its
// ground in stands, and the club's share of the receipts is on its ledger
// (weeks in which season tickets were sold as well are not compared).
TEST_F(GateSeason, HumanHomeLeagueMatchesBookTheirReceipts)
{
    StartCareer(1999, 301);
    CTeam* team = HumanTeam();
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->stadiumWorks, nullptr);
    const CStadiumWorks& works = *team->stadiumWorks;
    uint32_t shares[kSeatCategories];
    // A copy, while works stays a live reference: their difference shows what changed since the
    // last callback.
    std::memcpy(shares, works.seasonTicketShares, sizeof shares);
    int homeMatches = 0, compared = 0;
    bool sectionsFilled = false;
    onDay = [&](const CGameDate& day) {
        CMatchRecord* match = nullptr;
        CGameDate date = day;
        char round[32];
        // Test and refresh both come before the early return, so a share that changed on a day
        // without a home match does not exclude a later one.
        const bool seasonTickets = std::memcmp(shares, works.seasonTicketShares, sizeof shares) != 0;
        std::memcpy(shares, works.seasonTicketShares, sizeof shares);
        if (!gRegistry->Find(kLeague)->FindTeamMatch(&match, &date, 301, round, sizeof round) || match->homeTeam != 301)
            return;
        ++homeMatches;
        EXPECT_TRUE(match->played);
        EXPECT_GT(match->receipts, 0) << int(day.day) << "/" << int(day.month);
        EXPECT_GT(match->occupancy, 0);
        EXPECT_EQ(match->capacity, static_cast<int32_t>(works.capacity + works.additionalCapacity));
        EXPECT_EQ(match->homeShare, 100);
        for (const CStadiumStand& stand : works.stands)
            for (const CStadiumSection& section : stand.sections)
                sectionsFilled |= section.occupancy != 0;
        // Saturday's step has moved the counter on, so the receipts lie one week back: counter 5
        // gives week 4, and counter 0 wraps to the last week.
        const uint32_t week = day.IsSaturday() ? (gWeekCounter + kWeeksPerSeason - 1) % kWeeksPerSeason
                                               : gWeekCounter;
        const CCompetitionIncome* entry = team->humanClub->ledgers[week].FindCompetition(kLeague);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->homeTeamId, 301);
        if (!seasonTickets) {
            ++compared;
            EXPECT_FLOAT_EQ(entry->tickets, static_cast<float>(match->receipts));
        }
    };
    RunLeagueSeason();
    EXPECT_EQ(homeMatches, 23);
    EXPECT_GE(compared, 10);
    EXPECT_TRUE(sectionsFilled);
}

} // namespace
