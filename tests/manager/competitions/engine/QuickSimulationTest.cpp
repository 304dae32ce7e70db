#include <gtest/gtest.h>

#include "ScriptedRand.h"

#include <cstring>
#include <functional>
#include <vector>

#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/Format.h"
#include "platform/Random.h"

namespace {

// Finds a generator state whose next draws satisfy the test's script.
void FillTeam(CViewerTeam& team, uint16_t id, uint8_t level)
{
    std::memset(&team, 0, sizeof(team));
    team.id = id;
    // Slot zones: keeper, four defenders, four midfielders, two forwards.
    const uint8_t zones[kViewerSlots] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    const uint8_t groups[kViewerSlots] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    const int codes[kViewerSlots] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 12, 13};
    for (int slot = 0; slot < kViewerSlots; ++slot) {
        CViewerPlayer& p = team.players[slot];
        p.id = static_cast<uint16_t>(id * 100 + slot + 1);
        p.speed = p.stamina = p.aggression = p.quality = p.m = level;
        for (uint8_t& a : p.attributes)
            a = level;
        p.fitness = 90;
        p.form = 60;
        p.group = groups[slot];
        p.zone = zones[slot];
        p.positionCodePlus1 = codes[slot] + 1;
    }
}

class QuickSimulation : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillTeam(viewer.teams[0], 1, 70);
        FillTeam(viewer.teams[1], 2, 70);
    }
    CMatchViewer viewer;
};

struct SplitCase {
    uint32_t r;
    int outcome; // 1 home win, 0 draw, 2 away win
};

class IdenticalLineups : public QuickSimulation, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(IdenticalLineups, SplitHomeDrawAway35_35_30)
{
    plat::SetRandState(StateWhere([&] { return Draws({{100, GetParam().r}}); }));
    const CHalfGoals g = viewer.DrawScore();
    const int home = g.home[0] + g.home[1];
    const int away = g.away[0] + g.away[1];
    const int outcome = home > away ? 1 : (home < away ? 2 : 0);
    EXPECT_EQ(outcome, GetParam().outcome) << home << "-" << away;
}

INSTANTIATE_TEST_SUITE_P(Draws, IdenticalLineups,
                         ::testing::Values(SplitCase{0, 1}, SplitCase{34, 1}, SplitCase{35, 0}, SplitCase{69, 0},
                                           SplitCase{70, 2}, SplitCase{99, 2}));

TEST_F(QuickSimulation, DrawOfSixIsThreeAllWithoutBonus)
{
    plat::SetRandState(StateWhere([] { return Draws({{100, 50}, {7, 6}, {100, 0}}); }));
    const CHalfGoals g = viewer.DrawScore();
    EXPECT_EQ(g.home[0] + g.home[1], 3);
    EXPECT_EQ(g.away[0] + g.away[1], 3);
}

TEST_F(QuickSimulation, HomeWinTakesTheMarginBonus)
{
    // Home win: away R(2) = 1, home = 1 + R(2) = 0 + 1; bonus draw 1 -> +3.
    plat::SetRandState(StateWhere([] { return Draws({{100, 10}, {2, 1}, {2, 0}, {100, 1}}); }));
    const CHalfGoals g = viewer.DrawScore();
    EXPECT_EQ(g.home[0] + g.home[1], 5);
    EXPECT_EQ(g.away[0] + g.away[1], 1);
}

TEST_F(QuickSimulation, SameSeedSameMatch)
{
    // Compared field by field: padding bytes carry no state.
    struct Outcome {
        CViewerTeam teams[2];
        std::vector<CViewerEvent> events;
        bool operator==(const Outcome&) const = default;
    };
    const auto run = [this](uint32_t seed) {
        CMatchViewer v;
        v.teams[0] = viewer.teams[0];
        v.teams[1] = viewer.teams[1];
        v.decidingMatch = true;
        v.extraTimeAllowed = true;
        plat::SRand(seed);
        v.SimulateMatch();
        Outcome o{{v.teams[0], v.teams[1]}, {}};
        o.events.assign(v.events.items, v.events.items + v.events.count);
        return o;
    };
    for (uint32_t seed : {1u, 77u, 123456u})
        EXPECT_TRUE(run(seed) == run(seed)) << seed;
    EXPECT_NE(run(1), run(2));
}

TEST_F(QuickSimulation, DecidingMatchesAlwaysEndWithAWinner)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        CMatchViewer v;
        v.teams[0] = viewer.teams[0];
        v.teams[1] = viewer.teams[1];
        v.decidingMatch = true;
        v.extraTimeAllowed = (seed % 2) == 0;
        plat::SRand(seed);
        v.SimulateMatch();
        ASSERT_NE(v.GetWinner(), 0) << seed;
        ASSERT_TRUE(v.played);
        if (v.shootoutTaken) {
            ASSERT_NE(v.ShootoutGoals(0), v.ShootoutGoals(1)) << seed;
        }
        if (!v.extraTimeAllowed) {
            ASSERT_FALSE(v.extraTimePlayed) << seed;
        }
    }
}

TEST_F(QuickSimulation, GoldenGoalEndsExtraTime)
{
    int decidedInExtraTime = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        CMatchViewer v;
        v.teams[0] = viewer.teams[0];
        v.teams[1] = viewer.teams[1];
        v.decidingMatch = true;
        v.extraTimeAllowed = true;
        v.goldenGoal = true;
        plat::SRand(seed);
        v.SimulateMatch();
        int extraTimeGoals = 0, secondHalfGoals = 0;
        for (int i = 0; i < v.events.count; ++i) {
            extraTimeGoals += v.events.items[i].period == 2 || v.events.items[i].period == 3;
            secondHalfGoals += v.events.items[i].period == 3;
        }
        ASSERT_LE(extraTimeGoals, 1) << seed;
        if (extraTimeGoals == 1) {
            ++decidedInExtraTime;
            EXPECT_FALSE(v.shootoutTaken) << seed;
        }
        (void)secondHalfGoals;
    }
    EXPECT_GT(decidedInExtraTime, 0);
}

TEST_F(QuickSimulation, EmptySlotsAreNeverBookedSentOffOrScorers)
{
    CViewerTeam& home = viewer.teams[0];
    std::memset(&home.players[3], 0, sizeof(CViewerPlayer));
    viewer.BookPlayer(0, 3, 10);
    viewer.SendOff(0, 3, 10);
    viewer.BookPlayer(0, 11, 10);
    viewer.SendOff(2, 1, 10);
    EXPECT_EQ(home.yellows, 0);
    EXPECT_EQ(home.reds, 0);

    for (int slot = 1; slot < kViewerSlots; ++slot)
        std::memset(&home.players[slot], 0, sizeof(CViewerPlayer));
    plat::SRand(5);
    viewer.ScoreGoal(0, 0, 10);
    EXPECT_EQ(viewer.events.count, 0);
}

TEST_F(QuickSimulation, BookingsFollowTheCardRules)
{
    CViewerTeam& away = viewer.teams[1];
    viewer.BookPlayer(1, 4, 30);
    viewer.BookPlayer(1, 4, 20); // earlier than the first: does not count
    EXPECT_FALSE(away.players[4].yellow2);
    viewer.BookPlayer(1, 4, 60);
    EXPECT_TRUE(away.players[4].yellow2);
    EXPECT_EQ(away.players[4].yellow2Minute, 60);
    viewer.BookPlayer(1, 4, 70);
    viewer.SendOff(1, 4, 75); // already off with two yellows
    EXPECT_EQ(away.yellows, 2);
    EXPECT_EQ(away.reds, 0);

    viewer.SendOff(1, 5, 40);
    viewer.BookPlayer(1, 5, 41);
    EXPECT_EQ(away.reds, 1);
    EXPECT_EQ(away.yellows, 2);
    EXPECT_EQ(away.players[5].redMinute, 40);
}

TEST_F(QuickSimulation, GoalsAndWinnerComeFromTheTimeline)
{
    viewer.AddEvent(0, 10, 0, 1, 101, 201);
    viewer.AddEvent(1, 5, 1, 2, 205, 101);  // an away player's own goal
    viewer.AddEvent(2, 3, 0, 2, 210, 101);
    viewer.AddEvent(4, 0, 0, 2, 210, 0);
    EXPECT_EQ(viewer.events.items[1].minute, 50);
    EXPECT_EQ(viewer.events.items[2].minute, 93);
    EXPECT_EQ(viewer.TeamGoals(0), 2);
    EXPECT_EQ(viewer.TeamGoals(1), 1);
    EXPECT_EQ(viewer.ShootoutGoals(1), 1);
    EXPECT_EQ(viewer.CountPlayerGoals(210), 1);
    EXPECT_EQ(viewer.CountPlayerGoals(205), 0);
    EXPECT_EQ(viewer.GetWinner(), 1);
}

// A long shoot-out outgrows the timeline's first room: every kick stays, in order.
TEST_F(QuickSimulation, ALongTimelineKeepsEveryEventInOrder)
{
    for (int i = 0; i < 40; ++i)
        viewer.AddEvent(4, 0, 0, i % 3 == 0 ? 1 : 2, static_cast<uint16_t>(300 + i), 0);
    ASSERT_EQ(viewer.events.count, 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(viewer.events.items[i].scorer, 300 + i);
    EXPECT_EQ(viewer.ShootoutGoals(0), 14);
    EXPECT_EQ(viewer.ShootoutGoals(1), 26);
    viewer.events.RemoveAll();
    viewer.AddEvent(0, 7, 0, 1, 101, 201);
    EXPECT_EQ(viewer.TeamGoals(0), 1);
    EXPECT_EQ(viewer.events.items[0].minute, 7);
}

TEST_F(QuickSimulation, ResultsReachTheRecord)
{
    CMatchRecord record;
    record.homeTeam = 1;
    record.awayTeam = 2;
    record.bookings.Add(CMatchIncident{1, 5, 1, 103}); // an old booking, replaced
    gCurrentMatch = &record;
    viewer.AddEvent(0, 10, 0, 1, 101, 201);
    viewer.AddEvent(2, 3, 1, 1, 104, 201); // a home own goal in extra time
    viewer.AddEvent(4, 0, 0, 1, 110, 0);
    viewer.BookPlayer(0, 2, 33);
    viewer.played = true;
    viewer.CopyResultsToRecord();
    gCurrentMatch = nullptr;

    EXPECT_EQ(record.homeGoals, 1);
    EXPECT_EQ(record.awayGoals, 1);
    EXPECT_EQ(record.extraTimeAway, 1);
    EXPECT_EQ(record.shootoutHome, 1);
    EXPECT_TRUE(record.played);
    ASSERT_EQ(record.GetEventCount(), 3);
    EXPECT_EQ(record.GetEvent(1).period, 3);
    EXPECT_EQ(record.GetEvent(1).minute, 93);
    EXPECT_TRUE(record.GetEvent(1).ownGoal);
    EXPECT_EQ(record.homeStats.count, 11);
    EXPECT_EQ(record.awayStats.count, 11);
    EXPECT_EQ(record.homeStats.items[0].counters[kStatTookPart], 1);
    ASSERT_EQ(record.bookings.count, 1);
    EXPECT_EQ(record.bookings.items[0].player, 103);
    EXPECT_EQ(record.bookings.items[0].minute, 33);
}

} // namespace
