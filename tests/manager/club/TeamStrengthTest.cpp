// The strength the virtual set-up weighs clubs by.
#include <gtest/gtest.h>

#include <vector>

#include "manager/club/TeamStrength.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

TEST(TeamStrength, TheMeanOfTheFourBaseAttributesOverTheBestFourFifthsInEngland)
{
    // Players whose four base attributes sum to 400, 300, 200, 100 and 40.
    std::vector<CPlayer> players(5);
    const uint8_t each[] = {100, 75, 50, 25, 10};
    CTeam team(1);
    for (size_t i = 0; i < players.size(); ++i) {
        for (int a = 0; a < 4; ++a)
            players[i].attributes[a] = each[i];
        players[i].attributes[4] = 99; // not a base attribute
        team.squad.Add(&players[i]);
    }
    struct Case {
        uint8_t leagueCountry;
        uint32_t strength;
    };
    // England: the best 4 of 5, 1000 / 16; elsewhere all 5, 1040 / 20.
    for (const Case& c : {Case{30, 62}, Case{22, 52}, Case{36, 52}}) {
        team.leagueCountry = c.leagueCountry;
        EXPECT_EQ(AverageStrength(team), c.strength) << int(c.leagueCountry);
    }
    team.squad.RemoveAll();
    EXPECT_EQ(AverageStrength(team), 0u);
}
