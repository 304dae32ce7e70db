#include <gtest/gtest.h>

#include <map>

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
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    auto* serieA = dynamic_cast<CSerieA*>(gRegistry->Find(1007));
    auto* serieB = dynamic_cast<CSerieB*>(gRegistry->Find(1008));
    auto* serieC1 = dynamic_cast<CSerieC1*>(gRegistry->Find(1009));
    ASSERT_NE(serieA, nullptr);
    ASSERT_NE(serieB, nullptr);
    ASSERT_NE(serieC1, nullptr);
    CRoundRobinLeague* leagues[] = {serieA, serieB, serieC1->Group(0), serieC1->Group(1)};
    onDay = [&](const CGameDate& day) {
        std::map<uint16_t, int> games;
        for (CRoundRobinLeague* league : leagues)
            for (int m = 0; m < league->MatchdayCount(); ++m)
                for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
                    const CGameDate date = *league->MatchDate(m, k);
                    const CMatchRecord* r = league->Match(m, k);
                    ASSERT_EQ(r->played, !(day < date)) << league->GetNameText() << " " << m << " " << k;
                    if (date == day) {
                        ++games[r->homeTeam];
                        ++games[r->awayTeam];
                    }
                }
        for (const auto& [club, count] : games)
            EXPECT_EQ(count, 1) << club;
    };
    while (!(CGameDate(14, 6, 2000) < gCurrentDate))
        RunDay();
    for (CRoundRobinLeague* league : leagues) {
        EXPECT_EQ(league->GetLastCompleteMatchday(), league->MatchdayCount() - 1) << league->GetNameText();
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
    for (int g = 0; g < 2; ++g) {
        const CSerieC1Group& group = *serieC1->Group(g);
        EXPECT_EQ(group.GetPlayOffStage(), 3);
        EXPECT_NE(group.playOffWinner, 0);
        EXPECT_EQ(group.incomingTeams[0], serieB->relegated[2 * g]);
        EXPECT_NE(group.incomingTeams[1], 0);
    }
}
