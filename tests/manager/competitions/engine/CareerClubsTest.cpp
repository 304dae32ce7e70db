/*
 * Checks the lookups that rest on the global team table: which clubs a country has, which of them
 * a European draw takes, and which clubs are affiliates of a club in a higher Spanish division.
 * Each fixture fills the table first and clears it afterwards. The affiliate tests also need
 * leagues in the registry, since a club's division is read from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IdList.h"
#include "TestCompetition.h"
#include "manager/competitions/engine/ClubDirectory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/EuropeanEntrants.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

// Country 5 has clubs 4 and 9, country 1 has club 7.
class CareerClubsTest : public ::testing::Test {
protected:
    // Team 9950 belongs to country 5 and CountryOf says so, but it is not counted or drawn as one
    // of that country's clubs.
    void SetUp() override { FillTeamTable({{4, 5, 0}, {7, 1, 0}, {9, 5, 0}, {9950, 5, 0}}); }
    void TearDown() override { ClearTeamTable(); }
};

} // namespace

TEST_F(CareerClubsTest, DirectoryAnswersFromTheTeamTable)
{
    const CClubDirectory& clubs = CareerClubs();
    EXPECT_EQ(clubs.CountCountryClubs(5), 2);
    EXPECT_EQ(clubs.GetCountryClub(5, 0), 4);
    EXPECT_EQ(clubs.GetCountryClub(5, 1), 9);
    EXPECT_EQ(clubs.CountCountryClubs(3), 0);
    EXPECT_EQ(clubs.CountryOf(7), 1);
    EXPECT_EQ(clubs.CountryOf(9950), 5);
    EXPECT_EQ(clubs.CountryOf(8), 0);
    EXPECT_EQ(clubs.CountryOf(0), 0);
}

TEST_F(CareerClubsTest, DrawsTakeTheCareerClubsByDefault)
{
    CTeamSet set;
    set.AddCountryClubs(List({5, 1}), 0, CTeamSet());
    EXPECT_EQ(std::vector<uint16_t>(set.Ids().items, set.Ids().items + set.Count()),
              (std::vector<uint16_t>{4, 9, 7}));

    // Country 5 has two Valdoria Cup places: both its clubs, then nothing
    // from it or the fallback countries, which have no clubs here.
    plat::SRand(3);
    CEuropeanEntrants entrants;
    // The third value starts at 77 to show that a failed draw writes 0 and does not leave the old
    // value.
    uint16_t first = 0, second = 0, third = 77;
    ASSERT_TRUE(entrants.DrawTeam(0, 5, first));
    ASSERT_TRUE(entrants.DrawTeam(0, 5, second));
    // The order is random, so the sum is checked: 13 needs both clubs, while a repeated one would
    // give 8 or 18.
    EXPECT_EQ(first + second, 4 + 9);
    EXPECT_FALSE(entrants.DrawTeam(0, 5, third));
    EXPECT_EQ(third, 0);
}

class SpanishAffiliates : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRegistry->DestroyAll();
        Add(1000, {1, 2, 3});
        Add(1001, {11, 12, 13, 14});
        Add(1002, {21, 22, 23, 24});
        Add(1003, {31});
        // Each row is a club, its country and the club it is linked with, 0 for none. A link
        // counts from either side: club 12 names nobody, but club 2 of the Primera names it. Club
        // 41 names a Primera club yet plays in none of the leagues, so it is no affiliate.
        FillTeamTable({{1, 22, 0},   {2, 22, 12},  {3, 22, 0},   {11, 22, 1},  {12, 22, 0},
                       {13, 22, 31}, {14, 22, 0},  {21, 22, 3},  {22, 22, 14}, {23, 22, 24},
                       {24, 22, 0},  {31, 30, 0},  {41, 22, 1}});
    }
    void TearDown() override
    {
        gRegistry->DestroyAll();
        ClearTeamTable();
    }
    static void Add(uint32_t id, std::vector<uint16_t> teams)
    {
        auto* league = new CTestCompetition(id);
        league->teams = std::move(teams);
        gRegistry->Adopt(league);
    }
};

TEST_F(SpanishAffiliates, LinkedWithAClubOfAHigherSpanishDivision)
{
    struct Case {
        uint16_t team;
        bool affiliate;
        const char* what;
    };
    const Case cases[] = {
        {11, true, "Segunda club naming a Primera club"},
        {12, true, "Segunda club named by a Primera club"},
        {13, false, "Segunda club linked with a foreign club"},
        {14, false, "Segunda club linked only with a Segunda B club"},
        {21, true, "Segunda B club linked with the Primera"},
        {22, true, "Segunda B club linked with the Segunda"},
        {23, false, "Segunda B clubs linked with each other"},
        {1, false, "the Primera club itself"},
        {41, false, "a club of no Spanish league"},
        {0, false, "no team"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAffiliateOfHigherSpanishClub(c.team), c.affiliate) << c.what;
}

TEST_F(SpanishAffiliates, AnUnregisteredDivisionLinksNobody)
{
    // The table keeps its links and only league 1000 is gone. Clubs 11 and 21 are linked with
    // clubs that now have no division, while 22 still has its link to 14 in league 1001.
    gRegistry->DestroyAll();
    Add(1001, {11, 14});
    Add(1002, {21, 22});
    EXPECT_FALSE(IsAffiliateOfHigherSpanishClub(11));
    EXPECT_FALSE(IsAffiliateOfHigherSpanishClub(21));
    EXPECT_TRUE(IsAffiliateOfHigherSpanishClub(22));
}
