/*
 * Checks the team table's rival query and its lists of clubs by country on small tables filled by
 * hand. A row given to FillTeamTable is the club's id, its country and its rival. The country
 * lists are made when asked for and then kept by the global country table, so what a query answers
 * depends on the queries before it. The teardown clears the tables for the next test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TeamTableFill.h"

namespace {

class TeamQueries : public ::testing::Test {
protected:
    void TearDown() override { ClearTeamTable(); }

    static std::vector<uint32_t> CountryClubs(uint8_t country)
    {
        std::vector<uint32_t> clubs;
        // The count sets the range of valid indexes, 0 to n - 1, for the calls below.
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
    // Seven of the rows have country 22; 8800, 8801, 9900 and 9950 are left out, while 8900, which
    // lies between them, counts as a club.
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
    // Neither club belongs to country 24 and they are not in id order, so getting 7, 4 back proves
    // that the stored list was used and no scan was made.
    gCountryTable.SetTeamList(24, held);
    EXPECT_EQ(CountryClubs(24), (std::vector<uint32_t>{7, 4}));
    EXPECT_EQ(CountryClubs(22), (std::vector<uint32_t>{4}));
    EXPECT_EQ(CountryClubs(5), (std::vector<uint32_t>{}));

    // Record 0 is club 4. Country 22 still lists it from the kept list, while country 5, whose
    // list was empty, is scanned again and finds it, so the club now stands in both.
    gTeamTable.records[0].country = 5;
    EXPECT_EQ(CountryClubs(22), (std::vector<uint32_t>{4}));
    EXPECT_EQ(CountryClubs(5), (std::vector<uint32_t>{4}));
}
