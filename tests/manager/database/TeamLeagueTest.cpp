/*
 * Checks which competition and which club level AssignLeague gives a team. The fixture registers
 * three competitions in the global registry, a test builds a team with a squad of known quality,
 * and the outcome is read from the team's fields. The registry and the current date are shared by
 * the whole program, so both are put back after use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

// A league 1000 holding team 10, then an international cup 3000 holding 10
// and 20, then a national cup 2000 holding 30; the team under test gets a
// squad whose main attributes average `mean`.
class AssignLeagueTest : public ::testing::Test {
protected:
    // The squads hold pointers into this vector, so it must not be resized while a team is in use.
    std::vector<CPlayer> players = std::vector<CPlayer>(5);

    void SetUp() override
    {
        auto* league = new CTestCompetition(1000);
        league->type = {8, 16, 22, 1, 0, 1};
        league->teams = {10};
        auto* cup = new CTestCompetition(3000);
        cup->type = {8, 16, 0, 0, 1, 1};
        cup->teams = {10, 20};
        auto* national = new CTestCompetition(2000);
        national->type = {8, 16, 22, 0, 1, 1};
        national->teams = {30};
        // The order counts: 2000 goes in last, which makes it the last registered competition that
        // team 30 and the special teams are expected to get.
        gRegistry->Adopt(league);
        gRegistry->Adopt(cup);
        gRegistry->Adopt(national);
    }
    void TearDown() override { gRegistry->Clear(); }

    void GiveSquad(CTeam& team, uint8_t mean)
    {
        for (CPlayer& p : players) {
            for (int a = 0; a < 4; ++a)
                p.attributes[a] = mean;
            team.squad.Add(&p);
        }
    }
};

TEST_F(AssignLeagueTest, LeagueFallbackCupAndSpecialTeams)
{
    struct Case {
        uint32_t id;
        uint8_t mean;
        uint32_t league;
        uint8_t inLeague;
        uint32_t level;
    };
    const Case cases[] = {
        {10, 74, 1000, 1, 2},  // the league's own level of quality 74
        {20, 74, 3000, 0, 2},  // only the international cup: its id, level by quality
        {30, 50, 2000, 0, 9},  // a national cup is no fallback: the last registered competition
        {9950, 90, 2000, 0, 12},
        {9956, 90, 2000, 0, 12},
        {9900, 40, 2000, 0, 0},
    };
    // GiveSquad overwrites the same five players on each pass, which works because the previous
    // pass's team is already gone.
    for (const Case& c : cases) {
        CTeam team(c.id);
        GiveSquad(team, c.mean);
        team.AssignLeague();
        EXPECT_EQ(team.leagueId, c.league) << c.id;
        EXPECT_EQ(team.inLeague, c.inLeague) << c.id;
        EXPECT_EQ(team.clubLevel, c.level) << c.id;
    }
}

TEST_F(AssignLeagueTest, PreSeasonCompetitionHoldsTheSpecialTeams)
{
    auto* preSeason = new CTestCompetition(8000);
    preSeason->type = {8, 16, 0, 0, 1, 1};
    gRegistry->Adopt(preSeason);
    // With 5000 registered after it, 8000 is no longer the last one, so the special team must have
    // been given it for another reason than its place.
    gRegistry->Adopt(new CTestCompetition(5000));
    CTeam team(9950);
    GiveSquad(team, 60);
    team.AssignLeague();
    EXPECT_EQ(team.leagueId, 8000u);
}

TEST_F(AssignLeagueTest, FlagIFromTwoThousandAssessesAStayingTeamAtQuality99)
{
    const CGameDate saved = gCurrentDate;
    // Only the year differs between the two cases: a squad of mean 53 is level 8 in 1999, but
    // level 0 in 2000.
    const std::pair<int, uint32_t> cases[] = {{1999, 8}, {2000, 0}};
    for (const auto& [year, level] : cases) {
        gCurrentDate = CGameDate(1, 7, year);
        CTeam team(10);
        GiveSquad(team, 53);
        team.flagI = 1;
        team.previousLeagueId = 1000;
        team.AssignLeague();
        EXPECT_EQ(team.clubLevel, level) << year;
    }
    // The checks above are EXPECTs, which do not leave the test, so a failure still reaches this
    // line and later tests see the old date.
    gCurrentDate = saved;
}

} // namespace
