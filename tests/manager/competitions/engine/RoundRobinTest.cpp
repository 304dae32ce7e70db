#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"

namespace {

using Day = std::vector<std::pair<int, int>>;

std::vector<Day> Schedule(uint16_t n, const std::vector<TeamPair>& first, bool singleRound = false)
{
    const uint32_t m = CountMatchesPerMatchday(n);
    const uint32_t days = CountMatchdays(n);
    std::vector<TeamPair> all(days * m, TeamPair{0, 0});
    EXPECT_TRUE(BuildRoundRobin(n, first.data(), all.data(), singleRound));
    std::vector<Day> out(days);
    for (uint32_t d = 0; d < days; ++d)
        for (uint32_t k = 0; k < m; ++k)
            out[d].push_back({all[d * m + k].home, all[d * m + k].away});
    return out;
}

std::vector<TeamPair> NaturalPairs(uint16_t n)
{
    std::vector<TeamPair> pairs;
    for (uint16_t t = 1; t <= n; t += 2)
        pairs.push_back({t, uint16_t(t + 1)});
    return pairs;
}

} // namespace

TEST(RoundRobin, CountsSizeTheMatchdays)
{
    struct Case { uint16_t n; uint32_t perDay, matches, days; };
    for (const Case& c : {Case{2, 1, 1, 2}, Case{4, 2, 6, 6}, Case{18, 9, 153, 34}, Case{20, 10, 190, 38},
                          Case{22, 11, 231, 42}}) {
        EXPECT_EQ(CountMatchesPerMatchday(c.n), c.perDay) << c.n;
        EXPECT_EQ(CountRoundRobinMatches(c.n), c.matches) << c.n;
        EXPECT_EQ(CountMatchdays(c.n), c.days) << c.n;
    }
}

TEST(RoundRobin, FourTeamsGiveTheKnownSeason)
{
    const std::vector<Day> expected = {
        {{1, 2}, {3, 4}}, {{3, 2}, {4, 1}}, {{2, 4}, {1, 3}},
        {{2, 1}, {4, 3}}, {{2, 3}, {1, 4}}, {{4, 2}, {3, 1}},
    };
    EXPECT_EQ(Schedule(4, NaturalPairs(4)), expected);
}

TEST(RoundRobin, SixTeamsGiveTheKnownFirstHalf)
{
    const std::vector<Day> expected = {
        {{1, 2}, {3, 4}, {5, 6}}, {{2, 5}, {4, 1}, {6, 3}}, {{2, 4}, {1, 6}, {5, 3}},
        {{5, 4}, {6, 2}, {3, 1}}, {{4, 6}, {2, 3}, {1, 5}},
    };
    std::vector<Day> all = Schedule(6, NaturalPairs(6));
    EXPECT_EQ(std::vector<Day>(all.begin(), all.begin() + 5), expected);
}

TEST(RoundRobin, TwoTeamsPlayTheReversedPairFirst)
{
    const std::vector<Day> expected = {{{8, 5}}, {{5, 8}}};
    EXPECT_EQ(Schedule(2, {{5, 8}}), expected);
}

TEST(RoundRobin, EveryPairMeetsOnceEachWayAndNobodyTwicePerMatchday)
{
    for (uint16_t n = 2; n <= 24; n += 2) {
        std::vector<Day> days = Schedule(n, NaturalPairs(n));
        std::set<std::pair<int, int>> fixtures;
        for (size_t d = 0; d < days.size(); ++d) {
            std::set<int> seen;
            for (auto [home, away] : days[d]) {
                EXPECT_TRUE(seen.insert(home).second) << "n=" << n << " day " << d << " team " << home;
                EXPECT_TRUE(seen.insert(away).second) << "n=" << n << " day " << d << " team " << away;
                EXPECT_TRUE(fixtures.insert({home, away}).second) << "n=" << n << " " << home << "-" << away;
            }
            EXPECT_EQ(seen.size(), size_t(n)) << "n=" << n << " day " << d;
        }
        EXPECT_EQ(fixtures.size(), size_t(n) * (n - 1)) << "n=" << n;
        const size_t half = days.size() / 2;
        for (size_t d = 0; d < half; ++d)
            for (size_t k = 0; k < days[d].size(); ++k)
                EXPECT_EQ(days[d + half][k], std::make_pair(days[d][k].second, days[d][k].first));
    }
}

TEST(RoundRobin, SingleRoundLeavesTheSecondHalfUntouched)
{
    const uint16_t n = 4;
    std::vector<TeamPair> all(12, TeamPair{77, 77});
    ASSERT_TRUE(BuildRoundRobin(n, NaturalPairs(n).data(), all.data(), true));
    EXPECT_EQ(all[5].home, 1);
    EXPECT_EQ(all[5].away, 3);
    for (size_t i = 6; i < all.size(); ++i) {
        EXPECT_EQ(all[i].home, 77) << i;
        EXPECT_EQ(all[i].away, 77) << i;
    }
}

TEST(RoundRobin, RefusesWhatCannotBeScheduled)
{
    std::vector<TeamPair> all(64, TeamPair{77, 77});
    auto pairs = NaturalPairs(6);
    EXPECT_FALSE(BuildRoundRobin(5, pairs.data(), all.data(), false));
    EXPECT_FALSE(BuildRoundRobin(0, pairs.data(), all.data(), false));
    EXPECT_FALSE(BuildRoundRobin(4, nullptr, all.data(), false));
    EXPECT_FALSE(BuildRoundRobin(4, pairs.data(), nullptr, false));
    for (const TeamPair& p : all)
        EXPECT_EQ(p.home, 77);
}

TEST(RoundRobin, RecordsGetTeamsVenueAndPlayedFlags)
{
    const uint16_t n = 4;
    std::vector<std::vector<CMatchRecord>> days(6, std::vector<CMatchRecord>(2));
    std::vector<CMatchRecord*> md;
    for (auto& day : days) {
        for (CMatchRecord& r : day)
            r.played = true;
        md.push_back(day.data());
    }
    CMatchRecord first[2];
    first[0].homeTeam = 7;
    first[0].awayTeam = 8;
    first[1].homeTeam = 9;
    first[1].awayTeam = 10;
    const uint16_t unused[4] = {0, 0, 0, 0};
    ASSERT_TRUE(GenerateRoundRobin(n, unused, md.data(), first, false));

    EXPECT_EQ(days[1][0].homeTeam, 9);
    EXPECT_EQ(days[1][0].awayTeam, 8);
    EXPECT_EQ(days[5][1].homeTeam, 9);
    EXPECT_EQ(days[5][1].awayTeam, 7);
    for (size_t d = 0; d < days.size(); ++d)
        for (const CMatchRecord& r : days[d]) {
            EXPECT_EQ(r.venue, r.homeTeam) << d;
            // Matchdays 1 and 2 are derived, not reset: their flags stay as they were.
            EXPECT_EQ(r.played, d == 1 || d == 2) << d;
        }

    EXPECT_FALSE(GenerateRoundRobin(n, nullptr, md.data(), first, false));
    EXPECT_FALSE(GenerateRoundRobin(n, unused, nullptr, first, false));
}
