/*
 * Plays the 1999/2000 season day by day and checks that the matches of the four leagues are played
 * on their own dates. RunDay moves the calendar on, and the onDay callback compares the day it is
 * given with every match date. When all league dates have passed, the closing loop checks the
 * final state of each league.
 */
#include <gtest/gtest.h>

#include <map>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"
#include "manager/database/GameConfig.h"
#include "support/SeasonRun.h"

namespace {

class FrenchGermanSeason : public SeasonRun {};

constexpr uint32_t kLeagues[] = {1010, 1011, 1012, 1013};

// The cast gives null when the competition found is not a round-robin league; the test rules that
// out before it uses the pointer.
CRoundRobinLeague* League(uint32_t id) { return dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(id)); }

} // namespace

TEST_F(FrenchGermanSeason, EveryFixtureIsPlayedOnceOnItsDateAndNoClubTwiceADay)
{
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    for (uint32_t id : kLeagues)
        ASSERT_NE(League(id), nullptr) << id;
    int doubleDays = 0;
    onDay = [&](const CGameDate& day) {
        std::map<uint16_t, int> games;
        for (uint32_t id : kLeagues) {
            CRoundRobinLeague* league = League(id);
            for (int m = 0; m < league->MatchdayCount(); ++m)
                for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
                    const CGameDate date = *league->MatchDate(m, k);
                    const CMatchRecord* r = league->Match(m, k);
                    // Earlier matches are not looked at again, since they were checked on their
                    // own date. A failed ASSERT leaves only this callback, not the whole test.
                    if (day < date) {
                        ASSERT_FALSE(r->played) << id << " " << m << " " << k;
                    } else if (date == day) {
                        ASSERT_TRUE(r->played) << id << " " << m << " " << k;
                        ++games[r->homeTeam];
                        ++games[r->awayTeam];
                    }
                }
        }
        for (const auto& [club, count] : games) {
            // Division 2 plays two matchdays on 24 March 2000.
            const bool doubleDay = day == CGameDate(24, 3, 2000) && League(1011)->TakesPart(club);
            EXPECT_EQ(count, doubleDay ? 2 : 1) << club;
            doubleDays += doubleDay;
        }
    };
    while (!(CGameDate(26, 5, 2000) < gCurrentDate))
        RunDay();
    // The 20 clubs of Division 2 have one double day each.
    EXPECT_EQ(doubleDays, 20);
    for (uint32_t id : kLeagues) {
        CRoundRobinLeague* league = League(id);
        EXPECT_TRUE(league->IsLastMatchdayPlayed()) << id;
        EXPECT_EQ(league->GetLastCompleteMatchday(), league->MatchdayCount() - 1) << id;
        // A club plays once per matchday, so its total must be 34 in the leagues of 18 and 38 in
        // Division 2.
        for (int i = 0; i < league->GetTeamCount(); ++i)
            EXPECT_EQ(league->GetPlayed(league->GetTeam(uint32_t(i))), league->MatchdayCount()) << id;
        // The first levels wait for the European cups, which this season
        // does not hold: their places are not decided.
        if (id == 1010 || id == 1012) {
            EXPECT_FALSE(league->AreAllPlacesDecided()) << id;
            EXPECT_FALSE(league->IsAfterEnd(&gCurrentDate)) << id;
        }
    }
}
