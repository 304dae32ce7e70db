/*
 * Checks the fixture lists of the four French and German leagues against compact rules that
 * rebuild each matchday as a set of home-away pairs. CircleRule generates the first half, Swapped
 * turns it into return matches, and DayOf reads a league's matchday in the same form, so the order
 * of matches inside a day is ignored. Where that order matters, PairAt compares one slot with
 * another. The remaining tests count the ordered pairs, spot-check dates and re-apply the season
 * dates over stored results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"

namespace {

using Pair = std::pair<uint16_t, uint16_t>;
using Matchday = std::set<Pair>;

// The circle method: the fixed club meets labels[j] on matchday j, and the
// labels j + k and j - k meet for k = 1 .. (n - 1) / 2.
struct CircleRule {
    uint16_t fixed;
    std::vector<uint16_t> labels;
    std::function<bool(int j)> fixedAtHome;
    // Says whether the plus side hosts the pair at distance k. It takes j as well because one
    // Bundesliga 1 matchday departs from the pattern.
    std::function<bool(int j, int k)> plusAtHome;

    std::vector<Matchday> FirstHalf() const
    {
        // The label count must be odd: then the fixed club's match and the n / 2 pairs use each
        // label once a day. With 17 labels that is 1 + 8 = 9 matches, with 19 it is 1 + 9 = 10.
        const int n = int(labels.size());
        std::vector<Matchday> days;
        for (int j = 0; j < n; ++j) {
            Matchday day;
            day.insert(fixedAtHome(j) ? Pair{fixed, labels[j]} : Pair{labels[j], fixed});
            for (int k = 1; k <= n / 2; ++k) {
                // Adding n before the remainder keeps the index from going negative. For Division
                // 1 with j = 0 and k = 1 the labels are at 1 and 16, so 510 hosts 513.
                const uint16_t plus = labels[(j + k) % n], minus = labels[(j - k + n) % n];
                day.insert(plusAtHome(j, k) ? Pair{plus, minus} : Pair{minus, plus});
            }
            days.push_back(day);
        }
        return days;
    }
};

// The set sorts the turned pairs again, so the result can be compared directly with what DayOf
// returns.
Matchday Swapped(const Matchday& day)
{
    Matchday out;
    for (const Pair& p : day)
        out.insert({p.second, p.first});
    return out;
}

Matchday DayOf(CRoundRobinLeague& league, int m)
{
    Matchday day;
    for (int k = 0; k < league.MatchesPerMatchday(); ++k)
        day.insert({league.Match(m, k)->homeTeam, league.Match(m, k)->awayTeam});
    return day;
}

// Keeps the slot k, which DayOf loses.
Pair PairAt(CRoundRobinLeague& league, int m, int k) { return {league.Match(m, k)->homeTeam, league.Match(m, k)->awayTeam}; }

// 503 is at home on even matchdays up to 14 and away on 16, so it hosts eight of its 17 first-half
// matches.
const CircleRule kDivision1Rule = {
    503,
    {521, 510, 558, 502, 515, 506, 535, 508, 504, 507, 517, 505, 509, 501, 538, 520, 513},
    [](int j) { return j % 2 == 0 && j <= 14; },
    [](int, int k) { return k % 2 == 1; }};

// The last lambda turns one match round: at j = 14, k = 1 the plus side hosts, giving 415 v 409,
// while on the other days the minus side hosts at k = 1.
const CircleRule kBundesliga1Rule = {
    422,
    {429, 405, 419, 411, 406, 401, 412, 410, 408, 418, 421, 403, 404, 409, 420, 415, 436},
    [](int j) { return (j % 2 == 0 && j <= 12) || j == 15; },
    [](int j, int k) { return (k % 2 == 0) != (j == 14 && k == 1); }};

// On matchday 1 with k = 2 the labels are at 3 and 18, and the even k makes the minus side host:
// 524 v 527.
const CircleRule kDivision2Rule = {
    547,
    {533, 512, 528, 527, 519, 511, 516, 514, 539, 541, 529, 522, 526, 530, 536, 523, 518, 540, 524},
    [](int j) { return j % 2 == 0; },
    [](int, int k) { return k % 2 == 1; }};

} // namespace

TEST(FrenchGermanFixtures, Division1FollowsItsCircleRuleInBothHalves)
{
    CDivision1 league;
    const std::vector<Matchday> first = kDivision1Rule.FirstHalf();
    for (int j = 0; j < 17; ++j)
        EXPECT_EQ(DayOf(league, j), first[size_t(j)]) << j;
    // The return half starts with the second matchday: matchday 17 swaps 1, matchday 32 swaps 16,
    // and the swap of matchday 0 is kept for the end.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(DayOf(league, 16 + i), Swapped(first[size_t(i)])) << i;
    EXPECT_EQ(DayOf(league, 33), Swapped(first[0]));
}

TEST(FrenchGermanFixtures, Bundesliga1FollowsItsCircleRuleAndRepeatsItInTheSecondHalf)
{
    CBundesliga1 league;
    const std::vector<Matchday> first = kBundesliga1Rule.FirstHalf();
    for (int j = 0; j < 17; ++j) {
        EXPECT_EQ(DayOf(league, j), first[size_t(j)]) << j;
        // Compared slot by slot, so the return match must stand at the same k, 17 matchdays later.
        for (int k = 0; k < 9; ++k) {
            const Pair a = PairAt(league, j, k), b = PairAt(league, 17 + j, k);
            EXPECT_EQ(a, Pair(b.second, b.first)) << j << " " << k;
        }
    }
}

TEST(FrenchGermanFixtures, Division2FollowsItsCircleRuleAndEndsOnMatchdayOneSwappedFromItsThirdPairing)
{
    CDivision2 league;
    const std::vector<Matchday> first = kDivision2Rule.FirstHalf();
    for (int j = 0; j < 19; ++j)
        EXPECT_EQ(DayOf(league, j), first[size_t(j)]) << j;
    for (int t = 1; t <= 18; ++t)
        EXPECT_EQ(DayOf(league, 18 + t), Swapped(first[size_t(t)])) << t;
    // The last matchday holds the return matches of the first, rotated by two slots: slot 0 is 524
    // v 512, the swap of slot 2 on matchday 0, and slot 8 wraps round to slot 0.
    for (int k = 0; k < 10; ++k) {
        const Pair a = PairAt(league, 0, (k + 2) % 10), b = PairAt(league, 37, k);
        EXPECT_EQ(a, Pair(b.second, b.first)) << k;
    }
}

TEST(FrenchGermanFixtures, Bundesliga2IsACircleAround426WithItsSecondHalfSwapped)
{
    CBundesliga2 league;
    std::set<Pair> met;
    for (int j = 0; j < 17; ++j) {
        bool fixedPlays = false;
        for (int k = 0; k < 9; ++k) {
            const Pair a = PairAt(league, j, k), b = PairAt(league, 17 + j, k);
            fixedPlays = fixedPlays || a.first == 426 || a.second == 426;
            // Putting the smaller id first makes both directions of a pair the same entry, so a
            // failed insert means two clubs met twice in the first half.
            EXPECT_TRUE(met.insert({std::min(a.first, a.second), std::max(a.first, a.second)}).second);
            EXPECT_EQ(a, Pair(b.second, b.first));
        }
        EXPECT_TRUE(fixedPlays) << j;
    }
    // 18 clubs form 18 * 17 / 2 = 153 pairs, so with no repeats this count means that every pair
    // has met.
    EXPECT_EQ(met.size(), 153u);
}

TEST(FrenchGermanFixtures, EveryOrderedPairMeetsOnceAndEachMatchIsAtItsHomeGround)
{
    std::vector<std::unique_ptr<CRoundRobinLeague>> leagues;
    leagues.emplace_back(new CDivision1);
    leagues.emplace_back(new CDivision2);
    leagues.emplace_back(new CBundesliga1);
    leagues.emplace_back(new CBundesliga2);
    for (auto& league : leagues) {
        const int n = league->GetTeamCount();
        std::set<Pair> pairs;
        for (int m = 0; m < league->MatchdayCount(); ++m)
            for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
                const CMatchRecord* r = league->Match(m, k);
                EXPECT_TRUE(league->TakesPart(r->homeTeam) && league->TakesPart(r->awayTeam));
                EXPECT_EQ(r->venue, r->homeTeam);
                EXPECT_FALSE(r->played);
                pairs.insert({r->homeTeam, r->awayTeam});
            }
        // Duplicates vanish in the set, so both this count and the number of slots must be n * (n
        // - 1), 306 for 18 clubs and 380 for 20, to prove that each ordered pair occurs exactly
        // once.
        EXPECT_EQ(int(pairs.size()), n * (n - 1)) << league->GetId();
        EXPECT_EQ(league->MatchdayCount() * league->MatchesPerMatchday(), n * (n - 1)) << league->GetId();
    }
}

TEST(FrenchGermanFixtures, TellingRowsAndDates)
{
    CDivision1 d1;
    EXPECT_EQ(*d1.MatchDate(0, 0), CGameDate(31, 7, 1999));
    EXPECT_EQ(DayOf(d1, 0).count({503, 521}), 1u);
    EXPECT_EQ(DayOf(d1, 0).count({510, 513}), 1u);
    EXPECT_EQ(*d1.MatchDate(33, 8), CGameDate(20, 5, 2000));

    CBundesliga1 b1;
    EXPECT_EQ(*b1.MatchDate(0, 4), CGameDate(14, 8, 1999));
    EXPECT_EQ(DayOf(b1, 0).count({422, 429}), 1u);
    EXPECT_EQ(*b1.MatchDate(17, 0), CGameDate(5, 2, 2000));
    EXPECT_EQ(DayOf(b1, 17), Swapped(DayOf(b1, 0)));
    EXPECT_EQ(b1.GetLastDate(), CGameDate(20, 5, 2000));

    CDivision2 d2;
    EXPECT_EQ(PairAt(d2, 0, 0), Pair(540, 528));
    EXPECT_EQ(PairAt(d2, 0, 1), Pair(547, 533));
    EXPECT_EQ(PairAt(d2, 0, 2), Pair(512, 524));
    EXPECT_EQ(PairAt(d2, 1, 9), Pair(524, 527));
    // Dates belong to single matches, not to matchdays: the tenth match here is a day later than
    // the other nine.
    EXPECT_EQ(*d2.MatchDate(1, 9), CGameDate(7, 8, 1999));
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(*d2.MatchDate(1, k), CGameDate(6, 8, 1999)) << k;
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(*d2.MatchDate(29, k), CGameDate(24, 3, 2000));
        EXPECT_EQ(*d2.MatchDate(30, k), CGameDate(24, 3, 2000));
    }

    CBundesliga2 b2;
    EXPECT_EQ(PairAt(b2, 0, 0), Pair(442, 402));
    EXPECT_EQ(PairAt(b2, 0, 1), Pair(416, 427));
    EXPECT_EQ(PairAt(b2, 0, 2), Pair(428, 439));
    EXPECT_EQ(*b2.MatchDate(0, 0), CGameDate(13, 8, 1999));
    EXPECT_EQ(*b2.MatchDate(17, 0), CGameDate(13, 2, 2000));
    EXPECT_EQ(b2.GetLastDate(), CGameDate(25, 5, 2000));
}

TEST(FrenchGermanFixtures, SeasonDatesRunAgainOverTheRecordsWithoutTouchingResults)
{
    CDivision1 league;
    // The result and the blanked date sit on the same match, which shows that the dates are
    // rewritten while the goals and the played flag stay.
    league.Match(0, 0)->homeGoals = 3;
    league.Match(0, 0)->played = true;
    *league.MatchDate(0, 0) = CGameDate();
    league.seasonEnd = CGameDate();
    league.ApplySeasonDates();
    EXPECT_EQ(*league.MatchDate(0, 0), CGameDate(31, 7, 1999));
    EXPECT_EQ(league.seasonEnd, CGameDate(26, 5, 1999));
    EXPECT_TRUE(league.Match(0, 0)->played);
    EXPECT_EQ(league.Match(0, 0)->homeGoals, 3);
}
