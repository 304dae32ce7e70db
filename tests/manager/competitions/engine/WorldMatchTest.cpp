/*
 * Plays matches between clubs of the generated world through CMatchRecord and checks what they
 * leave behind. A whole seeded round is turned into file bytes and compared between runs, goals
 * are held against the event list, a best eleven is picked from real squads, and cards are
 * followed into gCurrentCompetition. The random generator, the date and the current competition
 * are globals, so a test that depends on one sets it before its first Play.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "TestCompetition.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/WorldSuite.h"
#include "tools/world/Load.h"

namespace {

// Plays a round of matches between the clubs of the generated world.
class WorldMatches : public WorldSuite {
protected:

    // The file form of every record of a seeded round, end to end.
    static std::vector<uint8_t> PlayRound(uint32_t seed)
    {
        // Date and seed are set anew on every call, so neither carries over from an earlier round.
        gCurrentDate = CGameDate(21, 11, 1999);
        plat::SRand(seed);
        CMvWriteBinaryFile file;
        EXPECT_TRUE(file.OpenEx("unused", kMvTemporary));
        // At most 40 clubs are paired with their neighbour, which gives 20 matches; with an odd
        // count the last club sits out.
        const uint32_t n = gTeamTable.count < 40 ? gTeamTable.count : 40;
        for (uint32_t i = 0; i + 1 < n; i += 2) {
            CMatchRecord r;
            r.homeTeam = static_cast<uint16_t>(gTeamTable.records[i].id);
            r.awayTeam = static_cast<uint16_t>(gTeamTable.records[i + 1].id);
            r.venue = r.homeTeam;
            // i / 2 is the match number. Matches 0, 3, 6 and so on are deciding ones, and the
            // golden goal falls on 0, 6, 12, so it is only set where extra time is allowed.
            r.decidingMatch = (i / 2) % 3 == 0;
            r.extraTimeAllowed = r.decidingMatch;
            r.goldenGoal = (i / 2) % 6 == 0;
            r.viewing = true;
            r.Play(true, true);
            r.Play(false, false);
            EXPECT_TRUE(r.played);
            EXPECT_TRUE(r.Write(file));
        }
        // The length is taken from the write position, so Tell must come before the rewind. The
        // rewind is also what lets the same stream change from writing to reading.
        std::fflush(file.stream);
        std::vector<uint8_t> bytes(static_cast<size_t>(file.Tell()));
        std::rewind(file.stream);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.stream), bytes.size());
        return bytes;
    }
};

TEST_F(WorldMatches, SameSeedGivesTheSameRoundByteForByte)
{
    // With fewer than two clubs no match would be played and the comparisons would hold empty
    // rounds against each other.
    ASSERT_GE(gTeamTable.count, 2u);
    const std::vector<uint8_t> first = PlayRound(1999);
    const std::vector<uint8_t> again = PlayRound(1999);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, PlayRound(2000));
}

TEST_F(WorldMatches, EveryPlayedMatchHasItsGoalsInTheTimeline)
{
    plat::SRand(7);
    for (uint32_t i = 0; i + 1 < gTeamTable.count && i < 60; i += 2) {
        CMatchRecord r;
        r.homeTeam = static_cast<uint16_t>(gTeamTable.records[i].id);
        r.awayTeam = static_cast<uint16_t>(gTeamTable.records[i + 1].id);
        r.venue = r.homeTeam;
        r.decidingMatch = true;
        r.Play(false, false);
        ASSERT_TRUE(r.played);
        // Each shoot-out goal has an event of its own: a 1-1 match settled 4-3 on penalties needs
        // 2 + 7 = 9 events.
        EXPECT_EQ(r.GetEventCount(), r.homeGoals + r.awayGoals + r.shootoutHome + r.shootoutAway) << i;
        EXPECT_NE(r.GetWinner(), 0) << i;
    }
}

TEST_F(WorldMatches, BestElevenTakesOnePlayerPerPlaceFromTheGroupsClubs)
{
    // This league has played nothing, yet all eleven places must be filled.
    CTestCompetition league(1003);
    for (uint32_t i = 0; i < 6 && i < gTeamTable.count; ++i)
        league.teams.push_back(static_cast<uint16_t>(gTeamTable.records[i].id));
    league.ComputeBestEleven(0);
    // The position group expected at each place: one of group 0, four of group 1, four of group 2
    // and two of group 3.
    const uint8_t groups[11] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    for (int k = 0; k < 11; ++k) {
        const uint16_t id = league.GetBestElevenPlayer(0, static_cast<uint32_t>(k));
        const CPlayer* p = gPlayerTable.FindById(id);
        ASSERT_NE(p, nullptr) << k;
        EXPECT_EQ(p->positionGroup, groups[k]) << k;
        EXPECT_TRUE(league.TakesPart(p->teamId)) << k;
        for (int j = 0; j < k; ++j)
            EXPECT_NE(league.GetBestElevenPlayer(0, static_cast<uint32_t>(j)), id) << k;
    }

    CTestCompetition empty(1004);
    empty.ComputeBestEleven(0);
    for (uint32_t k = 0; k < 11; ++k)
        EXPECT_EQ(empty.GetBestElevenPlayer(0, k), 0) << k;
}

TEST_F(WorldMatches, CardsReachTheCompetitionBeingPlayed)
{
    CTestCompetition league(1003);
    // The global points at a local object, so it is cleared before the league goes out of scope.
    gCurrentCompetition = &league;
    plat::SRand(5);
    for (uint32_t i = 0; i + 1 < gTeamTable.count && i < 200; i += 2) {
        CMatchRecord r;
        r.homeTeam = static_cast<uint16_t>(gTeamTable.records[i].id);
        r.awayTeam = static_cast<uint16_t>(gTeamTable.records[i + 1].id);
        r.venue = r.homeTeam;
        r.Play(true, false);
    }
    gCurrentCompetition = nullptr;
    EXPECT_GT(league.booked, 0);
    EXPECT_GT(league.cardReports, 0);
    // One report per carded player, one notice per card.
    EXPECT_LE(league.cardReports, league.booked + league.directReds);
    // A player who is booked and then sent off directly adds to both totals but makes one report,
    // so the reports lie between the two bounds.
    EXPECT_GE(league.cardReports, league.booked);
}

} // namespace
