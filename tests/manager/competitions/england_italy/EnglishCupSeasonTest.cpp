// The English cups played by a headless career on the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/england_italy/EnglishSupercup.h"
#include "support/SeasonRun.h"

namespace {

// A Supercup finalist in both cups, managed by the player.
constexpr uint16_t kHumanClub = 309;

// Adds to the career run the lookups these tests share: a competition by id, days up to a date,
// and counts of the messages and home screens gathered so far.
class EnglishCupSeason : public SeasonRun {
protected:
    template <class T>
    static T& Registered(uint32_t id)
    {
        // T must be the class registered under the id, as the result of the cast is dereferenced
        // at once.
        return *dynamic_cast<T*>(gRegistry->Find(id));
    }
    void RunUntil(const CGameDate& last)
    {
        // The last day is played too: the loop ends only when the current date has passed it, and
        // does nothing if it already has.
        while (!(last < gCurrentDate))
            RunDay();
    }
    int Filed(uint32_t id) const
    {
        return int(std::count_if(filed.begin(), filed.end(), [id](const FiledMessage& m) { return m.id == id; }));
    }
    int HomeScreens(uint32_t competition) const
    {
        return int(std::count(screens.homeCompetitions.begin(), screens.homeCompetitions.end(), competition));
    }
};

TEST_F(EnglishCupSeason, TheSupercupTheTrophyAndTheCupPlayTheirFirstSeason)
{
    StartCareer(7, kHumanClub);
    CEnglishSupercup& supercup = Registered<CEnglishSupercup>(kEnglishSupercupId);
    CEnglishLeagueTrophy& trophy = Registered<CEnglishLeagueTrophy>(kEnglishLeagueTrophyId);
    CEnglishCup& cup = Registered<CEnglishCup>(kEnglishCupId);
    // Both drawn on the career's first day.
    RunDay();
    EXPECT_EQ(trophy.currentRound, 0);
    EXPECT_EQ(cup.currentRound, 0);

    RunUntil(CGameDate(1, 8, 1999));
    ASSERT_TRUE(supercup.Match()->played);
    // The two finalists are fixed but the winner depends on the seed, so they are compared as a
    // set, without order.
    EXPECT_EQ(std::set<uint16_t>({supercup.GetChampion(), supercup.GetRunnerUp()}), (std::set<uint16_t>{303, 309}));
    // Message 1186 is filed only when the player's club loses the final, so the expected count
    // follows from the result.
    EXPECT_EQ(Filed(1186), supercup.GetRunnerUp() == kHumanClub ? 1 : 0);
    EXPECT_EQ(HomeScreens(kEnglishSupercupId), 1);

    RunUntil(CGameDate(22, 5, 2000));
    EXPECT_EQ(trophy.currentRound, 7);
    EXPECT_NE(trophy.GetChampion(), 0);
    EXPECT_EQ(HomeScreens(kEnglishLeagueTrophyId), 1);
    // The Premier League's places known, the cup settles its European place.
    EXPECT_EQ(cup.currentRound, kEnglishCupSettled);
    EXPECT_NE(cup.europeanPlace, 0);
    ASSERT_NE(cup.GetChampion(), 0);
    EXPECT_EQ(HomeScreens(kEnglishCupId), 1);
    // Round 7 is the final, and its two entrants must be the champion and the runner-up in either
    // order.
    EXPECT_EQ(std::set<uint16_t>({cup.GetChampion(), cup.GetRunnerUp()}),
              std::set<uint16_t>({cup.roundTeams[7].items[0], cup.roundTeams[7].items[1]}));
    // The club's record adds up over the matches it played in each cup.
    for (CCompetition* c : {static_cast<CCompetition*>(&trophy), static_cast<CCompetition*>(&cup)}) {
        // A club knocked out early has few matches, so the totals are checked against each other
        // and not against a fixed number.
        const int played = c->GetPlayed(kHumanClub);
        EXPECT_GT(played, 0);
        EXPECT_EQ(c->GetWon(kHumanClub) + c->GetDrawn(kHumanClub) + c->GetLost(kHumanClub), played);
    }
}

} // namespace

namespace {

TEST_F(EnglishCupSeason, AHumanClubThatLosesTheSupercupIsToldSo)
{
    // The result cannot be chosen, so seeds 1 to 20 are tried until the club loses. Each seed
    // where it wins checks the opposite case, that no message is filed.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        StartCareer(seed, kHumanClub);
        RunUntil(CGameDate(1, 8, 1999));
        CEnglishSupercup& supercup = Registered<CEnglishSupercup>(kEnglishSupercupId);
        ASSERT_TRUE(supercup.Match()->played);
        if (supercup.GetRunnerUp() == kHumanClub) {
            EXPECT_EQ(Filed(1186), 1);
            return;
        }
        EXPECT_EQ(Filed(1186), 0);
        // The next seed needs a fresh start: the career is ended, the tables are loaded again and
        // the messages gathered so far are dropped.
        career.EndCareer();
        world::LoadTables();
        filed.clear();
    }
    // Reached only when the club won under all twenty seeds, which would leave the message
    // untested.
    FAIL() << "no seed made the club the runner-up";
}

} // namespace
