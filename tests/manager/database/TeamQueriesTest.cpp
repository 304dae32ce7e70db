#include <gtest/gtest.h>

#include <vector>

#include "manager/database/Player.h"
#include "support/TeamTableFill.h"

namespace {

class TeamQueries : public ::testing::Test {
protected:
    void TearDown() override { ClearTeamTable(); }

    static std::vector<uint32_t> CountryClubs(uint8_t country)
    {
        std::vector<uint32_t> clubs;
        const int32_t n = gTeamTable.CountCountryClubs(country);
        for (int32_t i = 0; i < n; ++i)
            clubs.push_back(gTeamTable.GetCountryClub(country, uint32_t(i)));
        return clubs;
    }
};

} // namespace

TEST_F(TeamQueries, RivalsWhenEitherNamesTheOther)
{
    FillTeamTable({{10, 30, 20}, {20, 30, 0}, {30, 30, 40}, {40, 30, 30}, {70, 30, 99}, {80, 30, 99},
                   {90, 30, 5}, {99, 30, 0}});
    struct Case {
        uint32_t a, b;
        bool rivals;
    };
    const Case cases[] = {
        {10, 20, true},  {20, 10, true},  // one side names the other, either order
        {30, 40, true},  {70, 99, true},  {99, 70, true},
        {70, 80, false}, // both name the same third club
        {10, 30, false}, {10, 10, false},
        {0, 10, false},  {10, 0, false},  {20, 0, false}, // 20's rival field is 0
        {0, 0, false},
        {90, 5, false},  {5, 90, false},  // 5 is not in the table
        {5, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gTeamTable.AreRivals(c.a, c.b), c.rivals) << c.a << " " << c.b;
}

TEST_F(TeamQueries, CountryClubsScanTheClubsInIdOrderLeavingOutTheSpecialTeams)
{
    FillTeamTable({{4, 22, 0}, {7, 30, 0}, {9, 22, 0}, {8800, 22, 0}, {8801, 22, 0}, {8900, 22, 0},
                   {9900, 22, 0}, {9950, 22, 0}});
    EXPECT_EQ(CountryClubs(22), (std::vector<uint32_t>{4, 9, 8900}));
    EXPECT_EQ(CountryClubs(30), (std::vector<uint32_t>{7}));
    EXPECT_EQ(CountryClubs(5), (std::vector<uint32_t>{}));
    EXPECT_EQ(gCountryTable.GetTeamCount(22), 3u); // kept by the country table
}

TEST_F(TeamQueries, ACountryListOnceMadeIsKeptButAnEmptyOneIsScannedAgain)
{
    FillTeamTable({{4, 22, 0}, {7, 30, 0}});
    CLista<uint32_t> held;
    held.Add(7);
    held.Add(4);
    gCountryTable.SetTeamList(24, held);
    EXPECT_EQ(CountryClubs(24), (std::vector<uint32_t>{7, 4}));
    EXPECT_EQ(CountryClubs(22), (std::vector<uint32_t>{4}));
    EXPECT_EQ(CountryClubs(5), (std::vector<uint32_t>{}));

    gTeamTable.records[0].country = 5;
    EXPECT_EQ(CountryClubs(22), (std::vector<uint32_t>{4}));
    EXPECT_EQ(CountryClubs(5), (std::vector<uint32_t>{4}));
}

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
        EXPECT_EQ(team.AverageStrength(), c.strength) << int(c.leagueCountry);
    }
    team.squad.RemoveAll();
    EXPECT_EQ(team.AverageStrength(), 0u);
}
