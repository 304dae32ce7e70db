/*
 * Checks the match record in memory, without any file. The first half sets goals, first-leg scores
 * and rule flags directly and asks for the winner, where 1 is the home side, 2 the away side and 0
 * undecided. The second half covers what copying and assignment carry over, the event timeline,
 * the player statistics and bookings, and records held in a list. Where a faster path exists, it
 * is compared with the one-entry-at-a-time path on the same input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"

namespace {

// One row of the winner table. Record() turns it into a match record, and expected is the return
// value of GetWinner.
struct WinnerCase {
    const char* name;
    bool deciding;
    uint8_t firstHome, firstAway; // first-leg goals of this record's home and away sides
    int g, h;                     // goals of this match
    bool shootout;
    int p, q;
    bool noAwayGoals;
    int expected;
};

// Fields without a column, such as extra time, the second pair and the goal limit, keep their
// defaults; separate tests below set them.
CMatchRecord Record(const WinnerCase& c)
{
    CMatchRecord r;
    r.decidingMatch = c.deciding;
    r.firstLegHome = c.firstHome;
    r.firstLegAway = c.firstAway;
    r.homeGoals = static_cast<uint8_t>(c.g);
    r.awayGoals = static_cast<uint8_t>(c.h);
    r.shootoutTaken = c.shootout;
    r.shootoutHome = static_cast<uint8_t>(c.p);
    r.shootoutAway = static_cast<uint8_t>(c.q);
    r.noAwayGoals = c.noAwayGoals;
    return r;
}

// Marks a match without a first leg, which differs from a first leg with 0 goals.
constexpr uint8_t N = kNoFirstLeg;

// In SecondLegAwayGoalsDecide the aggregate is 0 + 2 against 1 + 1, level at 2. The home side
// scored 0 away in the first leg and the visitors 1 here, so the answer is 2. With noAwayGoals set
// the same score stays undecided until a shoot-out. In the last row the away goals are level too,
// 1 each, so the 2-4 shoot-out decides.
const WinnerCase kWinnerCases[] = {
    {"FreshRecordHasNoWinner", false, N, N, 0, 0, false, 0, 0, false, 0},
    {"LeagueHomeWin", false, N, N, 1, 0, false, 0, 0, false, 1},
    {"LeagueAwayWin", false, N, N, 0, 2, false, 0, 0, false, 2},
    {"LeagueDrawIgnoresShootout", false, N, N, 2, 2, true, 5, 4, false, 0},
    {"DecidingSingleMatchShootoutDecides", true, N, N, 2, 2, true, 4, 3, false, 1},
    {"DecidingSingleMatchLevelShootoutUndecided", true, N, N, 2, 2, true, 3, 3, false, 0},
    {"DecidingSingleMatchLevelWithoutShootout", true, N, N, 1, 1, false, 0, 0, false, 0},
    {"DecidingSingleMatchAwayWin", true, N, N, 0, 1, false, 0, 0, false, 2},
    // First leg 1-0 to X at X's ground; this second leg is Y (home) against X.
    {"SecondLegAwayGoalsDecide", true, 0, 1, 2, 1, false, 0, 0, false, 2},
    {"SecondLegWithoutAwayGoalsRuleIsUndecided", true, 0, 1, 2, 1, false, 0, 0, true, 0},
    {"SecondLegWithoutAwayGoalsRuleShootoutDecides", true, 0, 1, 2, 1, true, 5, 4, true, 1},
    {"AggregateWinsWhateverTheAwayGoals", true, 0, 2, 1, 1, false, 0, 0, false, 2},
    {"LevelAggregateAndAwayGoalsGoToShootout", true, 1, 1, 1, 1, true, 2, 4, false, 2},
};

// Once instantiated this suite is named Cases/WinnerRule, so the plain WinnerRule tests below form
// a suite of their own.
class WinnerRule : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(WinnerRule, GivesTheExpectedSide)
{
    const CMatchRecord r = Record(GetParam());
    EXPECT_EQ(r.GetWinner(), GetParam().expected);
}

// The row's name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WinnerRule, ::testing::ValuesIn(kWinnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Permission for extra time is not enough to switch pairs. With the first leg 0-0 the aggregate is
// 0 against 1 and the away side wins; once extra time is played the pair 2-0 counts instead,
// giving 2 against 1 for the home side.
TEST(WinnerRule, SecondPairReplacesFirstLegOnlyAfterExtraTime)
{
    CMatchRecord r;
    r.decidingMatch = true;
    r.firstLegHome = 0;
    r.firstLegAway = 0;
    r.secondLegPairHome = 2;
    r.secondLegPairAway = 0;
    r.homeGoals = 0;
    r.awayGoals = 1;
    r.extraTimeAllowed = true;
    EXPECT_EQ(r.GetWinner(), 2);
    r.extraTimePlayed = true;
    EXPECT_EQ(r.GetWinner(), 1);
}

// With the flag set, a lead alone does not win: 3-1 gives the home side at limit 2 but nobody at
// limit 3. A two-legged tie level at 2-2 can return 3, so a non-zero result does not always name a
// side.
TEST(WinnerRule, GoalLimitBranches)
{
    CMatchRecord single;
    single.decidingMatch = true;
    single.goalLimitFlag = true;
    single.homeGoals = 3;
    single.awayGoals = 1;
    single.goalLimit = 2;
    EXPECT_EQ(single.GetWinner(), 1);
    single.goalLimit = 3;
    EXPECT_EQ(single.GetWinner(), 0);

    CMatchRecord tie;
    tie.decidingMatch = true;
    tie.goalLimitFlag = true;
    tie.firstLegHome = 1;
    tie.firstLegAway = 1;
    tie.homeGoals = 1;
    tie.awayGoals = 1;
    tie.goalLimit = 3;
    EXPECT_EQ(tie.GetWinner(), 3);
    tie.goalLimit = 2;
    EXPECT_EQ(tie.GetWinner(), 0);
}

// The second and third values are fixed fillers; the tests using this helper look at scorer,
// period, minute and own goal.
CMatchEvent Goal(uint16_t scorer, int period, uint8_t minute, bool ownGoal = false)
{
    return CMatchEvent{scorer, 7, 90, period, minute, ownGoal};
}

// A copy must own its lists. If it shared storage with the original, emptying the copy would take
// the original's events and bookings with it.
TEST(MatchRecord, ClearingTheCopysEventsLeavesTheOriginal)
{
    CMatchRecord original;
    const CMatchEvent goals[2] = {Goal(10, 1, 12), Goal(11, 2, 80)};
    ASSERT_TRUE(original.SetEvents(goals, 2));
    original.bookings.Add(CMatchIncident{1, 30, 7, 10});

    CMatchRecord copy(original);
    EXPECT_TRUE(copy.ClearEvents());
    copy.bookings.RemoveAll();

    ASSERT_EQ(original.GetEventCount(), 2);
    EXPECT_EQ(original.GetEvent(1).scorer, 11);
    EXPECT_EQ(original.bookings.count, 1);
    EXPECT_EQ(copy.GetEventCount(), 0);
}

// Assignment carries over homeTeam and snow but leaves the target's goalkeeper, substitutes,
// pitch, goal limit and engine value as they were. Copy construction is not the same operation:
// from a source with 3 substitutes it gives 5, neither the source's number nor the fresh record's
// 7.
TEST(MatchRecord, AssignmentKeepsTheTargetsOwnFields)
{
    CMatchRecord source;
    source.homeGoalkeeper = 5;
    source.substitutes = 3;
    source.pitch = 4;
    source.goalLimit = 9;
    source.homeEngineValue = 77;
    source.homeTeam = 12;
    source.snow = 100;

    CMatchRecord target;
    target = source;
    EXPECT_EQ(target.homeTeam, 12);
    EXPECT_EQ(target.snow, 100);
    EXPECT_EQ(target.homeGoalkeeper, 0);
    EXPECT_EQ(target.substitutes, 7);
    EXPECT_EQ(target.pitch, 1);
    EXPECT_EQ(target.goalLimit, 0);
    EXPECT_EQ(target.homeEngineValue, 0);

    const CMatchRecord copied(source);
    EXPECT_EQ(copied.substitutes, 5);
}

// A call that would change nothing reports false: setting zero events, appending from null,
// clearing an empty timeline. Appending keeps the order of what was there before.
TEST(MatchRecord, EventListOperations)
{
    CMatchRecord r;
    const CMatchEvent one = Goal(3, 1, 5);
    EXPECT_FALSE(r.SetEvents(&one, 0));
    EXPECT_FALSE(r.AppendEvents(nullptr, 1));
    EXPECT_FALSE(r.ClearEvents());
    EXPECT_TRUE(r.AppendEvents(&one, 1));
    const CMatchEvent two[2] = {Goal(4, 2, 50), Goal(5, 2, 60, true)};
    EXPECT_TRUE(r.AppendEvents(two, 2));
    ASSERT_EQ(r.GetEventCount(), 3);
    EXPECT_EQ(r.GetEvent(0).scorer, 3);
    EXPECT_TRUE(r.GetEvent(2).ownGoal);
    // An index past the end or below zero yields a zeroed event rather than an error, so callers
    // must check the count to tell it from a real one.
    const CMatchEvent outside = r.GetEvent(3);
    EXPECT_EQ(outside.scorer, 0);
    EXPECT_EQ(outside.period, 0);
    EXPECT_EQ(r.GetEvent(-1).minute, 0);
}

// A second entry for the same player on the same side replaces the first, giving 3 goals and not 2
// + 3. The other side keeps its own entry for that id, and the lookup prefers the home one.
TEST(MatchRecord, PlayerEntriesAreFoundOrAppended)
{
    CMatchRecord r;
    int32_t counters[kMatchStatCounters] = {};
    counters[kStatGoals] = 2;
    r.HomePlayerEntry(counters, 40);
    counters[kStatGoals] = 1;
    r.AwayPlayerEntry(counters, 40);
    counters[kStatGoals] = 3;
    r.HomePlayerEntry(counters, 40);

    ASSERT_EQ(r.homeStats.count, 1);
    EXPECT_EQ(r.homeStats.items[0].counters[kStatGoals], 3);
    ASSERT_NE(r.FindPlayerStats(40), nullptr);
    EXPECT_EQ(r.FindPlayerStats(40), &r.homeStats.items[0]);
    EXPECT_EQ(r.FindPlayerStats(41), nullptr);
}

// A batch sets what the same entries one at a time set, a player met twice
// included; the lookup answers as FindPlayerStats, in the table and past it.
TEST(MatchRecord, BatchEntriesAndLookupMatchOneAtATime)
{
    for (const int players : {5, 40}) {
        CMatchRecord single, batch;
        std::vector<CPlayerMatchStats> given;
        for (int k = 0; k < players; ++k) {
            CPlayerMatchStats e{};
            e.counters[kStatGoals] = k;
            // With five players the ids are 100, 101, 100, 103, 104, so player 100 ends with the
            // later value, 2.
            e.playerId = static_cast<uint16_t>(k % 3 == 2 ? 100 + k - 2 : 100 + k); // every third repeats
            given.push_back(e);
        }
        // Gives both records an existing entry for player 101, so the batch has to update as well
        // as append.
        single.HomePlayerEntry(given[1].counters, given[1].playerId);
        batch.HomePlayerEntry(given[1].counters, given[1].playerId);
        for (const CPlayerMatchStats& e : given) {
            single.HomePlayerEntry(e.counters, e.playerId);
            // Shifting the away ids by one makes some ids occur on both sides, such as 101, where
            // the lookup must choose as FindPlayerStats does.
            single.AwayPlayerEntry(e.counters, static_cast<uint16_t>(e.playerId + 1));
        }
        batch.SetPlayerEntries(true, given.data(), players);
        // The ids are changed in place, so the home batch has to be stored before this loop.
        for (CPlayerMatchStats& e : given)
            ++e.playerId;
        batch.SetPlayerEntries(false, given.data(), players);

        for (const auto& [a, b] : {std::pair{&single.homeStats, &batch.homeStats},
                                   std::pair{&single.awayStats, &batch.awayStats}}) {
            ASSERT_EQ(a->count, b->count);
            for (int i = 0; i < a->count; ++i) {
                EXPECT_EQ(a->items[i].playerId, b->items[i].playerId);
                EXPECT_EQ(std::memcmp(a->items[i].counters, b->items[i].counters, sizeof(a->items[i].counters)), 0);
            }
        }
        // Built after both lists are filled. The comparison is of addresses, so Find must return
        // the entry inside the record's list, and null for ids on neither side.
        const CPlayerStatsLookup lookup(batch.homeStats, batch.awayStats);
        for (uint16_t id = 0; id < 200; ++id)
            EXPECT_EQ(lookup.Find(id), batch.FindPlayerStats(id)) << players << " players, id " << id;
    }
}

// The first argument is a side, not a team id: 1 counts the home team and 0 the away team. The
// flag picks kind 2 when true and kind 1 when false.
TEST(MatchRecord, CountBookingsBySideAndColour)
{
    CMatchRecord r;
    r.homeTeam = 1;
    r.awayTeam = 2;
    r.bookings.Add(CMatchIncident{1, 10, 1, 100});
    r.bookings.Add(CMatchIncident{1, 20, 1, 101});
    r.bookings.Add(CMatchIncident{2, 30, 1, 100});
    r.bookings.Add(CMatchIncident{1, 40, 2, 200});
    EXPECT_EQ(r.CountBookings(1, false), 2);
    EXPECT_EQ(r.CountBookings(1, true), 1);
    EXPECT_EQ(r.CountBookings(0, false), 1);
    EXPECT_EQ(r.CountBookings(2, true), 0);
}

// A list made from a count must construct its records; zeroed memory would give 0 substitutes and
// snow 0 instead of 7 and -1. A zero or negative count gives an empty list.
TEST(MatchRecord, ListFromACountHoldsDefaultRecords)
{
    CLista<CMatchRecord> round(3);
    ASSERT_EQ(round.count, 3);
    for (int i = 0; i < round.count; ++i) {
        EXPECT_EQ(round.items[i].substitutes, 7);
        EXPECT_EQ(round.items[i].snow, -1);
        EXPECT_EQ(round.items[i].firstLegHome, kNoFirstLeg);
        EXPECT_EQ(round.items[i].nightOverride, 0xff);
    }
    const CMatchEvent goal = Goal(3, 1, 5);
    round.items[1].SetEvents(&goal, 1);
    round.SetSize(5); // storage moves; the records keep their timelines
    EXPECT_EQ(round.items[1].GetEvent(0).scorer, 3);
    EXPECT_EQ(CLista<CMatchRecord>(0).count, 0);
    EXPECT_EQ(CLista<CMatchRecord>(-2).items, nullptr);
}

} // namespace
