/*
 * Draws clubs for three cups, kinds 0 to 2, from quotas per country, and checks that the draw
 * moves to a fixed list of fallback countries once a country has no place or no club left.
 * FakeClubs feeds the drawing object and numbers its clubs so that team / 100 gives the country
 * back, which is how the tests tell where a club came from. The random generator is shared state,
 * so tests that name an exact club must seed it first. The last test covers a separate table of
 * qualified teams, read by country and slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "manager/competitions/engine/ClubDirectory.h"
#include "manager/competitions/engine/EuropeanEntrants.h"
#include "platform/Random.h"

namespace {

// Every country c has `perCountry` clubs, numbered c * 100 + 1 onwards.
class FakeClubs : public CClubDirectory {
public:
    explicit FakeClubs(int perCountry) : m_perCountry(perCountry) {}
    int32_t CountCountryClubs(uint8_t country) const override
    {
        // An override of 0 is a real answer, so the lookup asks whether the key is there, not
        // whether the value is nonzero.
        auto it = m_override.find(country);
        return it != m_override.end() ? it->second : m_perCountry;
    }
    // n counts from 0. Counts must stay at 99 or below: n = 99 would give country * 100 + 100,
    // which CountryOf reads as the next country.
    uint16_t GetCountryClub(uint8_t country, uint32_t n) const override { return uint16_t(country * 100 + 1 + n); }
    uint8_t CountryOf(uint16_t team) const override { return uint8_t(team / 100); }
    void SetCount(uint8_t country, int n) { m_override[country] = n; }

private:
    int m_perCountry;
    std::map<uint8_t, int> m_override;
};

} // namespace

TEST(EuropeanEntrants, EachCupTakesItsQuotaThenTheFirstFallbackCountry)
{
    struct Case { uint32_t kind; uint16_t country; int quota; };
    const Case cases[] = {
        {0, 12, 6}, {1, 12, 7}, {2, 12, 8}, {0, 27, 6}, {1, 27, 10}, {2, 27, 7}, {0, 18, 3}, {1, 23, 1},
        {0, 75, 0}, {1, 75, 1}, {0, 77, 0}, {2, 114, 2}, {7, 47, 8}, // any other kind counts as 2
        {0, 22, 0}, {1, 30, 0}, {0, 3, 0},                           // no row: no places
    };
    FakeClubs clubs(60);
    for (const Case& c : cases) {
        // A new object for each row, so that places used up by one row can't move the point where
        // the next row's quota ends.
        CEuropeanEntrants entrants(clubs);
        plat::SRand(3);
        // One draw more than the quota: {0, 18, 3} gives country 18 for i = 0, 1 and 2, then 26
        // for i = 3. With a quota of 0 the very first draw goes to 26.
        for (int i = 0; i <= c.quota; ++i) {
            uint16_t team = 0;
            ASSERT_TRUE(entrants.DrawTeam(c.kind, c.country, team));
            const int expectedCountry = i < c.quota ? c.country : 26;
            EXPECT_EQ(team / 100, expectedCountry) << "kind " << c.kind << " country " << c.country << " draw " << i;
        }
    }
}

TEST(EuropeanEntrants, FallbacksAreTakenInOrderUntilNoneHasRoom)
{
    // Only country 1 (one place in kind 0) and the fallbacks have clubs.
    FakeClubs clubs(0);
    clubs.SetCount(1, 5);
    // Listed in the order the draw must use them, with their places in kind 0: 2 + 5 + 6 + 2 + 6 =
    // 21, so 22 draws succeed counting country 1's. Fifty clubs each make the places run out
    // before the clubs do.
    const int fallbackPlaces[][2] = {{26, 2}, {47, 5}, {12, 6}, {31, 2}, {27, 6}};
    for (auto [country, places] : fallbackPlaces)
        clubs.SetCount(uint8_t(country), 50);

    CEuropeanEntrants entrants(clubs);
    plat::SRand(1);
    std::vector<int> countries;
    uint16_t team = 99;
    while (entrants.DrawTeam(0, 1, team))
        countries.push_back(team / 100);
    // The refused draw has overwritten the last club drawn with 0.
    EXPECT_EQ(team, 0);
    std::vector<int> expected = {1};
    for (auto [country, places] : fallbackPlaces)
        expected.insert(expected.end(), size_t(places), country);
    EXPECT_EQ(countries, expected);
}

TEST(EuropeanEntrants, ClubIsDrawnOnceAcrossAllCups)
{
    // Three clubs in country 1: the Valdoria Cup takes one, the Trophy the other
    // two, and the Inter Club Cup falls back to country 26.
    FakeClubs clubs(0);
    clubs.SetCount(1, 3);
    clubs.SetCount(26, 10);
    CEuropeanEntrants entrants(clubs);
    plat::SRand(5);
    std::vector<uint16_t> all;
    uint16_t team = 0;
    ASSERT_TRUE(entrants.DrawTeam(0, 1, team));
    all.push_back(team);
    // Kind 0 has taken one of the three clubs, so these two draws must find exactly the two that
    // are left.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(entrants.DrawTeam(1, 1, team));
        all.push_back(team);
    }
    for (uint16_t t : all)
        EXPECT_EQ(t / 100, 1);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<uint16_t>{101, 102, 103}));
    // A club drawn for one kind is gone for the others too, so country 1 has nobody left to offer
    // here.
    ASSERT_TRUE(entrants.DrawTeam(2, 1, team));
    EXPECT_EQ(team / 100, 26);
    EXPECT_TRUE(entrants.IsDrawnInAny(102));
    EXPECT_FALSE(entrants.IsDrawnInAny(104));
}

TEST(EuropeanEntrants, PicksAmongTheFirst39UndrawnClubs)
{
    // 41 (seed 1) x 39 >> 15 = 0; 18467 x 39 >> 15 = 21.
    FakeClubs clubs(60);
    CEuropeanEntrants entrants(clubs);
    plat::SRand(1);
    uint16_t team = 0;
    ASSERT_TRUE(entrants.DrawTeam(1, 12, team));
    EXPECT_EQ(team, 1201);
    // The drawn club leaves the candidates before the pick: 1202 + 21 = 1223, where a list still
    // starting at 1201 would give 1222.
    ASSERT_TRUE(entrants.DrawTeam(1, 12, team));
    EXPECT_EQ(team, 1223); // candidates now start at 1202
}

TEST(EuropeanEntrants, ExtraEntrantTakesNoPlaceFromItsCountry)
{
    FakeClubs clubs(20);
    CEuropeanEntrants entrants(clubs);
    // 1805 counts as drawn from here on, yet country 18 keeps its three places in kind 0, so the
    // fallback comes on the fourth draw and not on the third.
    entrants.AddExtraEntrant(1805);
    plat::SRand(9);
    uint16_t team = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(entrants.DrawTeam(0, 18, team));
        EXPECT_EQ(team / 100, 18);
        EXPECT_NE(team, 1805);
    }
    ASSERT_TRUE(entrants.DrawTeam(0, 18, team));
    EXPECT_EQ(team / 100, 26);
}

TEST(EuropeanEntrants, DrawRoundPassesOverTheListUntilFull)
{
    FakeClubs clubs(30);
    CEuropeanEntrants entrants(clubs);
    plat::SRand(2);
    // Country 23 has one Trophy place: the second pass falls back to 26.
    const uint16_t countries[] = {23, 12};
    // The 7s show which slots are written: out[4] lies past the four places asked for and must
    // keep its value.
    uint16_t out[5] = {7, 7, 7, 7, 7};
    entrants.DrawRound(1, 4, 2, countries, out);
    EXPECT_EQ(out[0] / 100, 23);
    EXPECT_EQ(out[1] / 100, 12);
    EXPECT_EQ(out[2] / 100, 26);
    EXPECT_EQ(out[3] / 100, 12);
    EXPECT_EQ(out[4], 7);
    EXPECT_EQ(entrants.Drawn(1).count, 4);

    // With no places asked for, neither the output nor the number of clubs drawn may change.
    uint16_t none[1] = {7};
    entrants.DrawRound(1, 0, 2, countries, none);
    EXPECT_EQ(none[0], 7);
    EXPECT_EQ(entrants.Drawn(1).count, 4);
}

TEST(EuropeanEntrants, ClearThenInitRestoresQuotasAndForgetsDraws)
{
    FakeClubs clubs(20);
    CEuropeanEntrants entrants(clubs);
    uint16_t team = 0;
    entrants.AddExtraEntrant(1801);
    ASSERT_TRUE(entrants.DrawTeam(2, 5, team));
    // Clear empties the quota lists as well as the draws, so Init has to follow before the quotas
    // can be read again.
    entrants.Clear();
    EXPECT_EQ(entrants.Quotas(0).count, 0);
    entrants.Init();
    EXPECT_FALSE(entrants.IsDrawnInAny(1801));
    EXPECT_FALSE(entrants.IsDrawnInAny(team));
    for (uint32_t kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(entrants.Quotas(kind).count, 44);
        EXPECT_EQ(entrants.Drawn(kind).count, 0);
    }
    for (int i = 0; i < entrants.Quotas(0).count; ++i) {
        if (entrants.Quotas(0).items[i].country == 18) {
            EXPECT_EQ(entrants.Quotas(0).items[i].quota, 3u);
        }
    }
}

TEST(QualifiedTeams, DefaultsSetAndGet)
{
    CQualifiedTeams teams;
    struct Case { uint16_t country; uint32_t slot; uint16_t team; };
    // The last two rows read places without an entry, country 7 and slot 9 of country 22, and get
    // 0.
    const Case cases[] = {
        {30, 0, 303}, {2, 9, 413}, {2, 4, 406}, {36, 8, 213}, {24, 6, 508}, {22, 2, 25}, {22, 8, 3},
        {7, 0, 0},    {22, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(teams.Get(c.country, c.slot), c.team) << c.country << "/" << c.slot;

    CLista<uint16_t> spain;
    spain.Add(9);
    spain.Add(8);
    // Set replaces the whole list: slot 2 held 25 and reads 0 afterwards, because the new list has
    // two clubs. Country 7 had no entry, and setting it leaves it without one.
    teams.Set(22, spain);
    teams.Set(7, spain);
    EXPECT_EQ(teams.Get(22, 1), 8);
    EXPECT_EQ(teams.Get(22, 2), 0);
    EXPECT_EQ(teams.Get(7, 0), 0);
    EXPECT_EQ(teams.Get(30, 0), 303);
}
