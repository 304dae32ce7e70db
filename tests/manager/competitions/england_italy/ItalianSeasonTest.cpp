/*
 * Runs one whole season through the career's day loop with the full Italian leagues, then the
 * single day that changes the season. A callback after each day compares the fixtures of Serie A,
 * Serie B and both Serie C1 groups with the date. Once the season is over the final places are
 * checked, and the clubs due to move are noted before the change so that their new leagues can be
 * checked after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/database/GameConfig.h"
#include "support/SeasonRun.h"

namespace {

class ItalianSeason : public SeasonRun {};

} // namespace

TEST_F(ItalianSeason, EveryMatchIsPlayedOnceOnItsDateAndNoClubTwiceADay)
{
    // The option has to be set for the career to hold the full league classes; another class under
    // one of these ids would make its cast below give null.
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    auto* serieA = dynamic_cast<CSerieA*>(gRegistry->Find(1007));
    auto* serieB = dynamic_cast<CSerieB*>(gRegistry->Find(1008));
    auto* serieC1 = dynamic_cast<CSerieC1*>(gRegistry->Find(1009));
    ASSERT_NE(serieA, nullptr);
    ASSERT_NE(serieB, nullptr);
    ASSERT_NE(serieC1, nullptr);
    CRoundRobinLeague* leagues[] = {serieA, serieB, serieC1->Group(0), serieC1->Group(1)};
    // Called with each day once it has been played. The counter is new each day and shared by the
    // four leagues, so a club entered in two of them would show two games.
    onDay = [&](const CGameDate& day) {
        std::map<uint16_t, int> games;
        for (CRoundRobinLeague* league : leagues)
            for (int m = 0; m < league->MatchdayCount(); ++m)
                for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
                    const CGameDate date = *league->MatchDate(m, k);
                    const CMatchRecord* r = league->Match(m, k);
                    // Played and due must agree in both directions: a match dated the 5th is still
                    // open on the 4th, played on the 5th and stays played.
                    ASSERT_EQ(r->played, !(day < date)) << league->GetNameText() << " " << m << " " << k;
                    if (date == day) {
                        ++games[r->homeTeam];
                        ++games[r->awayTeam];
                    }
                }
        for (const auto& [club, count] : games)
            EXPECT_EQ(count, 1) << club;
    };
    // The whole first season, and not a day of the next.
    RunFirstSeason();
    EXPECT_FALSE(career.InSeason());
    for (CRoundRobinLeague* league : leagues) {
        EXPECT_EQ(league->GetLastCompleteMatchday(), league->MatchdayCount() - 1) << league->GetNameText();
        // With an even number of clubs nobody sits out a matchday, so each club has as many
        // matches as there are matchdays: 34 or 38.
        for (int i = 0; i < league->GetTeamCount(); ++i)
            EXPECT_EQ(league->GetPlayed(league->GetTeam(uint32_t(i))), league->MatchdayCount());
    }
    // Every league's season end is played; Serie A's European places come
    // once the Italian Cup and the Valdoria Cup are over.
    EXPECT_TRUE(serieA->AreAllPlacesDecided());
    EXPECT_NE(serieA->GetChampion(), 0);
    EXPECT_EQ(serieA->europeanCupPlaces[0], serieA->GetChampion());
    auto* cup = dynamic_cast<CItalianCup*>(gRegistry->Find(3003));
    auto* supercup = gRegistry->Find(4002);
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(supercup, nullptr);
    EXPECT_EQ(cup->round, CItalianCup::kFinished);
    EXPECT_NE(cup->europeanPlace, 0);
    EXPECT_NE(supercup->GetChampion(), 0);
    EXPECT_TRUE(serieB->AreAllPlacesDecided());
    EXPECT_NE(serieB->GetChampion(), 0);
    // The promoted clubs are copied out now, because the season change replaces the leagues'
    // clubs.
    uint16_t promoted[2][2] = {};
    for (int g = 0; g < 2; ++g) {
        const CSerieC1Group& group = *serieC1->Group(g);
        EXPECT_EQ(group.GetPlayOffStage(), 3);
        EXPECT_NE(group.playOffWinner, 0);
        group.GetPromoted(&promoted[g][0], &promoted[g][1]);
    }
    // The season may end before a Sunday or Wednesday has brought Serie B's
    // relegated clubs to the groups: the change takes them all the same, two
    // for each group in the promoted clubs' places.
    const std::vector<uint16_t> down(serieB->relegated, serieB->relegated + 4);
    // The daily check belongs to the first season's fixtures, so it is taken off before the day
    // that exchanges the clubs.
    onDay = nullptr;
    RunDay();
    ASSERT_EQ(career.SeasonChanges(), 1);
    for (int g = 0; g < 2; ++g) {
        const CSerieC1Group& group = *serieC1->Group(g);
        // The relegated clubs are dealt out in pairs: group 0 takes entries 0 and 1, group 1
        // entries 2 and 3.
        EXPECT_TRUE(group.TakesPart(down[size_t(2 * g)])) << g;
        EXPECT_TRUE(group.TakesPart(down[size_t(2 * g + 1)])) << g;
        // A promoted club must have moved, not been copied: gone from its group and present in
        // Serie B.
        for (uint16_t club : promoted[g]) {
            EXPECT_FALSE(group.TakesPart(club)) << g;
            EXPECT_TRUE(serieB->TakesPart(club)) << g;
        }
    }
}
