/*
 * Checks how sets of clubs are built for cup draws, and two questions about international cups.
 * The set tests use a fixed directory of clubs by country and cover order, repeats, filters,
 * exclusions and random draws. The cup questions take their answers from the global registry,
 * which their fixture empties before and after each test and fills with small test competitions.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "IdList.h"
#include "TestCompetition.h"
#include "manager/competitions/engine/ClubDirectory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "platform/Random.h"

namespace {

// Country c has the clubs listed for it.
class ListedClubs : public CClubDirectory {
public:
    explicit ListedClubs(std::map<uint8_t, std::vector<uint16_t>> clubs) : m_clubs(std::move(clubs)) {}
    int32_t CountCountryClubs(uint8_t country) const override
    {
        // A country that is not listed counts as 0 clubs, the same as one listed with none.
        auto it = m_clubs.find(country);
        return it == m_clubs.end() ? 0 : int32_t(it->second.size());
    }
    // Needs a listed country and n below CountCountryClubs: at() throws for an unknown country,
    // and the index into its clubs is not checked.
    uint16_t GetCountryClub(uint8_t country, uint32_t n) const override { return m_clubs.at(country)[n]; }
    uint8_t CountryOf(uint16_t team) const override
    {
        for (const auto& [country, clubs] : m_clubs)
            for (uint16_t c : clubs)
                if (c == team)
                    return country;
        // 0 stands for a club that no country lists.
        return 0;
    }

private:
    std::map<uint8_t, std::vector<uint16_t>> m_clubs;
};

std::vector<uint16_t> Members(const CTeamSet& set)
{
    return std::vector<uint16_t>(set.Ids().items, set.Ids().items + set.Count());
}

// The first digit of a club is its country, 31 to 33 belonging to country 3. Country 6 is listed
// but empty.
const ListedClubs kClubs({{3, {31, 32, 33}}, {4, {41}}, {5, {51, 52}}, {6, {}}});

} // namespace

TEST(TeamSet, AddKeepsInsertionOrderWithoutRepeatsAndRemoveKeepsTheRest)
{
    // The filter accepts ids below 100: 150 gets in through Add, 160 is turned away by
    // AddFiltered, and the second 5 and 7 change nothing.
    CTeamSet set([](uint16_t id) { return id < 100; });
    set.Add(5);
    set.Add(150); // Add does not ask the filter
    set.AddFiltered(160);
    set.AddFiltered(7);
    set.Add(5);
    set.AddFiltered(7);
    EXPECT_EQ(Members(set), (std::vector<uint16_t>{5, 150, 7}));
    set.Remove(150);
    EXPECT_EQ(Members(set), (std::vector<uint16_t>{5, 7}));
}

TEST(TeamSet, CountryClubsSkipMembersExclusionsAndFilteredClubs)
{
    CTeamSet set([](uint16_t id) { return id != 33; });
    set.Add(41);
    CTeamSet exclusion;
    exclusion.Add(51);
    // Countries are taken in the order given: 5 yields 52 as 51 is excluded, 3 yields 31 and 32 as
    // the filter drops 33, 4 yields nothing as 41 is already a member, and 6 has no clubs.
    set.AddCountryClubs(List({5, 3, 4, 6}), 0, exclusion, kClubs);
    EXPECT_EQ(Members(set), (std::vector<uint16_t>{41, 52, 31, 32}));
}

TEST(TeamSet, DrawFromCountriesTakesOneClubPerCountry)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        plat::SRand(seed);
        CTeamSet set;
        // Three clubs from three countries leave no choice of country, so whichever clubs the seed
        // picks, each country must appear once.
        set.DrawFromCountries(List({3, 4, 5}), 3, 0, CTeamSet(), kClubs);
        ASSERT_EQ(set.Count(), 3) << seed;
        std::set<int> countries;
        for (uint16_t club : Members(set))
            countries.insert(kClubs.CountryOf(club));
        EXPECT_EQ(countries, (std::set<int>{3, 4, 5})) << seed;
    }
}

TEST(TeamSet, DrawFromCountriesDrawsNothingWithoutEnoughCountries)
{
    struct Case { const char* what; CLista<uint16_t> countries; int n; };
    CTeamSet exclusion;
    exclusion.Add(41);
    // In each case fewer than n different countries have a club to offer. Asking for 2 from {3, 4}
    // fails because 41, the one club of country 4, is excluded; {3, 3} counts as one country.
    Case cases[] = {
        {"more than the countries", List({3, 4, 5}), 4},
        {"a country without clubs", List({3, 6}), 2},
        {"only excluded clubs", List({3, 4}), 2},
        {"a country named twice", List({3, 3}), 2},
    };
    for (Case& c : cases) {
        CTeamSet set;
        plat::SRand(1);
        set.DrawFromCountries(c.countries, c.n, 0, exclusion, kClubs);
        EXPECT_EQ(set.Count(), 0) << c.what;
        // 41 is the first number after seeding with 1. Any draw made by the set would have used it
        // up and a later number would come here.
        EXPECT_EQ(plat::Rand(), 41) << c.what; // and drew no random number
    }
}

class InternationalQuestions : public ::testing::Test {
protected:
    void SetUp() override { gRegistry->DestroyAll(); }
    void TearDown() override { gRegistry->DestroyAll(); }
    // Sets the type and clubs before the registry takes the competition over. The returned pointer
    // stays valid until TearDown destroys the registry's contents.
    CTestCompetition* Add(uint32_t id, CCompetitionTypeRecord type, std::vector<uint16_t> teams)
    {
        auto* c = new CTestCompetition(id);
        c->type = type;
        c->teams = std::move(teams);
        gRegistry->Adopt(c);
        return c;
    }
};

TEST_F(InternationalQuestions, OnlyCupsOpenToEveryCountryCount)
{
    Add(3001, {8, 16, 30, 0, 1, 1}, {7});          // a national cup
    Add(5001, {8 | 2, 65535, 65535, 0, 1, 3}, {8}); // a flag that rules it out
    Add(5002, {8, 65535, 65535, 0, 1, 1}, {9});
    // Club 9 is in the one cup that counts. Clubs 7 and 8 do play in registered competitions, but
    // in ones whose type record rules them out.
    EXPECT_TRUE(IsTeamInInternationalCompetition(9));
    EXPECT_FALSE(IsTeamInInternationalCompetition(7));
    EXPECT_FALSE(IsTeamInInternationalCompetition(8));
}

TEST_F(InternationalQuestions, StartedWhenEveryInternationalCupHasStarted)
{
    // With no international cup registered there is nothing to wait for, so the answer is true.
    EXPECT_TRUE(AreInternationalCompetitionsStarted());
    CTestCompetition* cup = Add(5002, {8, 65535, 65535, 0, 1, 1}, {9});
    Add(3001, {8, 16, 30, 0, 1, 1}, {7});
    // Being registered is not enough: the cup counts as started only after StartAll has run it.
    EXPECT_FALSE(AreInternationalCompetitionsStarted());
    cup->startRule = [] { return true; };
    ASSERT_TRUE(gRegistry->StartAll());
    EXPECT_TRUE(AreInternationalCompetitionsStarted());
}
