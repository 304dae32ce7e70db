// The Inter Club Cup and the World Challenge Shield played by a headless
// career on the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "support/SeasonRun.h"

namespace {

class SummerCups : public SeasonRun {
protected:
    // Plays every day up to and including `last`: the loop stops only once gCurrentDate has moved
    // past it, so a date already passed plays nothing.
    void RunUntil(const CGameDate& last)
    {
        while (!(last < gCurrentDate))
            RunDay();
    }
    int Filed(uint32_t id, uint32_t team) const
    {
        int n = 0;
        for (const FiledMessage& m : filed)
            n += m.id == id && m.teamId == team;
        return n;
    }
    // T must be the class registered under the id: the cast gives null for any other, and the
    // reference needs an object.
    template <class T> T& Find(uint32_t id) { return *dynamic_cast<T*>(gRegistry->Find(id)); }
};

TEST_F(SummerCups, TheCareerOpensWithTheInterClubCupWhoseFinalWinnersHearOfIt)
{
    // 202 enters the first season's third round.
    StartCareer(1999, 202);
    EXPECT_EQ(gCurrentDate, CGameDate(19, 6, 1999));
    CInterClubCup& cup = Find<CInterClubCup>(kInterClubCupId);
    EXPECT_TRUE(cup.TakesPart(202));

    RunUntil(CGameDate(3, 7, 1999));
    EXPECT_EQ(cup.GetStage(), 1);
    EXPECT_TRUE(cup.stageMatches[1].items[15].played);
    EXPECT_EQ(cup.stageMatches[1].items[15].homeTeam, 758);
    EXPECT_EQ(cup.stageMatches[1].items[15].awayTeam, 904);

    RunUntil(CGameDate(24, 8, 1999));
    ASSERT_EQ(cup.GetStage(), kInterClubFinished);
    // The result hangs on the played matches, so the expected message count is worked out from the
    // winners: one if 202 is among them, none if it went out.
    const bool won = std::count(std::begin(cup.finalWinners), std::end(cup.finalWinners), 202) == 1;
    EXPECT_EQ(Filed(1192, 202), won ? 1 : 0);
    // Two matches for each round reached: a club that got to round 3 has played six, whether or
    // not it won that last tie.
    EXPECT_EQ(cup.GetPlayed(202), 2 * cup.GetRoundReached(202));
    for (uint16_t winner : cup.finalWinners)
        EXPECT_NE(winner, 0);
}

TEST_F(SummerCups, TheShieldIsPlayedOnItsDayAndItsLoserHearsOfIt)
{
    StartCareer(5, 303);
    CWorldChallengeShield& shield = Find<CWorldChallengeShield>(kWorldChallengeShieldId);
    // Stopping on the eve and then on the day itself pins the match to 30 November: a shield
    // played early fails the first check, one played late the second.
    RunUntil(CGameDate(29, 11, 1999));
    EXPECT_FALSE(shield.Match()->played);
    RunUntil(CGameDate(30, 11, 1999));
    const CMatchRecord& final = *shield.Match();
    ASSERT_TRUE(final.played);
    EXPECT_EQ(final.homeTeam, 303);
    EXPECT_EQ(final.awayTeam, 2802);
    EXPECT_EQ(final.venue, 9900);
    EXPECT_TRUE(shield.GetChampion() == 303 || shield.GetChampion() == 2802);
    EXPECT_EQ(Filed(1188, 303), shield.GetRunnerUp() == 303 ? 1 : 0);
    EXPECT_EQ(shield.GetPlayed(303), 1);
}

} // namespace
