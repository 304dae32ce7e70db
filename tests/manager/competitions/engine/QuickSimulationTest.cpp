/*
 * Checks the quick match simulation from single draws up to the finished record. Period statistics
 * are run beside a plain reference version from the same generator state, and must agree in both
 * results and draws taken. Score tests search for a generator state with chosen draws, while
 * whole-match tests run over many seeds and check rules that hold whatever the score. The last
 * tests fill the timeline and cards by hand and copy them into the record that gCurrentMatch
 * points to. The random generator and that pointer are global, so each has to be set before the
 * call that uses it.
 */
#include <gtest/gtest.h>

#include "ScriptedRand.h"

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/Format.h"
#include "platform/Random.h"

namespace {

// Finds a generator state whose next draws satisfy the test's script.
void FillTeam(CViewerTeam& team, uint16_t id, uint8_t level)
{
    // Cards, counters and unset fields start at zero. A player slot left wholly zeroed counts as
    // empty in these tests.
    std::memset(&team, 0, sizeof(team));
    team.id = id;
    // Slot zones: keeper, four defenders, four midfielders, two forwards.
    const uint8_t zones[kViewerSlots] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    const uint8_t groups[kViewerSlots] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    const int codes[kViewerSlots] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 12, 13};
    for (int slot = 0; slot < kViewerSlots; ++slot) {
        CViewerPlayer& p = team.players[slot];
        // Team 1 gets ids 101 to 111 and team 2 gets 201 to 211; later tests use these numbers
        // directly.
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

// The period statistics as a plain walk: every step of the action walk and
// every draw of a slot one after the other, as the game makes them.
int PlainR(int n)
{
    // A range of zero or less still takes one draw. Skipping it would shift the draws that follow
    // and break the comparison of generator states.
    if (n <= 0) {
        plat::Rand();
        return 0;
    }
    return static_cast<int>(RandomBelow(static_cast<uint32_t>(n)));
}

// Serves as the reference, so the order of its draws matters as much as its sums: team counters,
// action walk, player counters, shots to cover goals, then balancing rounds.
void PlainPeriodStatistics(CMatchViewer& v, int minutes, int homeGoals, int awayGoals)
{
    constexpr int kSteps = 1000, kRounds = 1000;
    for (CViewerTeam& team : v.teams)
        team.counter = static_cast<uint16_t>(team.counter + PlainR(minutes / 8) + minutes / 40);
    int actions[2][kViewerSlots] = {};
    int given = 0;
    // Sides alternate and the slot moves on every second step: step 0 is home slot 0, step 1 away
    // slot 0, step 2 home slot 1, and step 22 is home slot 0 again. The walk ends after one action
    // per minute, or at the step limit when too few players act. An empty slot uses up a step but
    // no draw.
    for (int step = 0; step < kSteps && given < minutes; ++step) {
        const CViewerPlayer& p = v.teams[step % 2].players[(step / 2) % kViewerSlots];
        if (!p.Present())
            continue;
        // With m at 70 an outfield player acts in 70 of 200 cases and a group 0 player in 35. From
        // 200 up an outfield player acts at each of his steps.
        if (PlainR(200) < (p.group == 0 ? p.m / 2 : p.m)) {
            ++actions[step % 2][(step / 2) % kViewerSlots];
            ++given;
        }
    }
    const int goals[2] = {homeGoals, awayGoals};
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < kViewerSlots; ++slot) {
            CViewerPlayer& p = v.teams[side].players[slot];
            if (!p.Present())
                continue;
            int32_t* c = p.counters;
            c[kStatActions] += actions[side][slot];
            c[kStatTookPart] = 0;
            // A dismissal fixes the minutes at the card's minute instead of adding the period, and
            // a second yellow takes precedence over a red. Without one, 45 so far and 45 more make
            // 90.
            c[kStatMinutes] = p.yellow2 ? p.yellow2Minute : (p.red ? p.redMinute : c[kStatMinutes] + minutes);
            c[kStatManOfMatch] = 0;
            // Recounted from the timeline rather than added, so running several periods does not
            // count a goal twice.
            c[kStatGoals] = v.CountPlayerGoals(p.id);
            if (slot > 0 && (p.group == 2 || p.group == 3))
                c[6] += PlainR(goals[side]) + PlainR(2);
            const int a = p.attributes[6];
            // Multiplying before dividing keeps the integer result: a draw of 7 with an attribute
            // of 70 gives 490 / 100 = 4.
            c[7] += PlainR(p.group == 2 ? 10 : 8) * a / 100;
            // An attribute above 99 makes this term negative, and the random teams go up to 255.
            // Division then rounds toward zero.
            c[8] += PlainR(p.group == 2 ? 25 : 15) * (99 - a) / 100;
            c[9] += PlainR(slot == 0 ? 2 : 5) * a / 100;
            c[10] += PlainR(slot == 0 ? 2 : 5);
            c[kStatYellowCards] = p.Yellows();
            c[kStatStraightRed] = p.red ? 1 : 0;
            // A player with two yellows and a red counts as two dismissals here.
            c[kStatDismissals] = (p.Yellows() > 1 ? 1 : 0) + (p.red ? 1 : 0);
            c[15] = 0;
        }
    }
    int shots[2][kViewerSlots] = {};
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < kViewerSlots; ++slot) {
            const CViewerPlayer& p = v.teams[side].players[slot];
            // A scorer needs at least as many shots as goals. With 2 goals, draws of 1, 0 and 2
            // end the loop at 3 shots; a player without goals costs no draw. The guard bounds a
            // long run of zeros.
            for (int guard = 0; p.Present() && shots[side][slot] < p.counters[kStatGoals] && guard < kRounds; ++guard)
                shots[side][slot] += PlainR(3);
        }
    int attackSum = 0, defenceSum = 0;
    // The two sums do not belong to the two sides: one gathers groups 2 and 3 of both teams and is
    // held against the home goals, the other gathers group 1 and is held against the away goals.
    // At 0-0 it is true at once and no round is played.
    const auto done = [&] {
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < kViewerSlots; ++slot) {
                const CViewerPlayer& p = v.teams[side].players[slot];
                if (p.Present() && shots[side][slot] < p.counters[kStatGoals])
                    return false;
            }
        return attackSum >= homeGoals && defenceSum >= awayGoals;
    };
    for (int round = 0; round < kRounds && !done(); ++round)
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < kViewerSlots; ++slot) {
                const CViewerPlayer& p = v.teams[side].players[slot];
                if (!p.Present())
                    continue;
                if (p.group == 2 || p.group == 3) {
                    shots[side][slot] += PlainR(2);
                    // Adds the player's running total, not just the new draw. A player on 3 shots
                    // who draws 0 still raises the sum by 3.
                    attackSum += shots[side][slot];
                } else if (p.group == 1 && (plat::Rand() & 1) == 0) {
                    shots[side][slot] += PlainR(2);
                    defenceSum += shots[side][slot];
                }
            }
    // Shots on the keeper: the other side's outfield shots (at least its
    // goals) but for its goals.
    int outfieldShots[2] = {0, 0};
    for (int i = 0; i < 2 * kViewerSlots; ++i) {
        CViewerPlayer& p = v.teams[i / kViewerSlots].players[i % kViewerSlots];
        // Slot 0 is left out, so shots given to the keeper reach neither his counter nor his
        // side's total.
        if (i % kViewerSlots == 0 || !p.Present())
            continue;
        p.counters[5] += shots[i / kViewerSlots][i % kViewerSlots];
        outfieldShots[i / kViewerSlots] += shots[i / kViewerSlots][i % kViewerSlots];
    }
    for (int side = 0; side < 2; ++side) {
        const int raw = outfieldShots[1 - side];
        // With 5 shots and 3 goals the keeper is credited 2. With 1 shot and 3 goals the total is
        // lifted to 4, which leaves 1 and keeps the result from going negative.
        const int against = raw < goals[1 - side] ? raw + goals[1 - side] : raw;
        if (v.teams[side].players[0].Present())
            v.teams[side].players[0].counters[11] += against - goals[1 - side];
    }
}

// A side of assorted players: some slots empty, match values over the whole
// byte (a step can act always or never), any group, cards, counters so far.
void RandomTeam(CViewerTeam& team, uint16_t id, std::mt19937& gen, int emptyPercent, int maxValue)
{
    // Teams come from a separate generator, so building them leaves the simulation's random state
    // alone. A plain remainder gives the same teams with any standard library, which the library's
    // distributions do not promise.
    const auto below = [&gen](int n) { return static_cast<int>(gen() % static_cast<uint32_t>(n)); };
    std::memset(&team, 0, sizeof(team));
    team.id = id;
    team.counter = static_cast<uint16_t>(below(60000));
    for (int slot = 0; slot < kViewerSlots; ++slot) {
        CViewerPlayer& p = team.players[slot];
        if (below(100) < emptyPercent)
            continue;
        p.id = static_cast<uint16_t>(id * 100 + slot + 1);
        p.m = static_cast<uint8_t>(below(maxValue + 1));
        // About one player in ten gets a group from 4 to 6, which matches none of the group
        // branches, so the fallback ranges are exercised too.
        p.group = static_cast<uint8_t>(below(10) == 0 ? 4 + below(3) : (slot == 0 ? 0 : 1 + below(3)));
        p.attributes[6] = static_cast<uint8_t>(below(256));
        p.yellow1 = below(5) == 0;
        // A second yellow implies a first and never comes earlier. Minutes are drawn even without
        // the card, so code reading one without checking its flag would show a difference.
        p.yellow2 = p.yellow1 && below(3) == 0;
        p.red = below(12) == 0;
        p.yellow1Minute = below(90);
        p.yellow2Minute = p.yellow1Minute + below(30);
        p.redMinute = below(120);
        for (int32_t& c : p.counters)
            c = below(4);
    }
}

struct PeriodCase {
    int minutes, homeGoals, awayGoals;
    int emptyPercent, maxValue;
};

class PeriodStatistics : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodStatistics, MatchThePlainWalkDrawForDraw)
{
    const PeriodCase c = GetParam();
    // The seed comes from the case, so a failing round can be repeated exactly.
    std::mt19937 gen(static_cast<uint32_t>(c.minutes * 131 + c.homeGoals * 17 + c.awayGoals * 5 + c.emptyPercent));
    for (int round = 0; round < 60; ++round) {
        CMatchViewer fast, plain;
        RandomTeam(fast.teams[0], 1, gen, c.emptyPercent, c.maxValue);
        RandomTeam(fast.teams[1], 2, gen, c.emptyPercent, c.maxValue);
        plain.teams[0] = fast.teams[0];
        plain.teams[1] = fast.teams[1];
        // Goals of either side so far, own goals and a shoot-out kick among them.
        for (int i = 0, n = static_cast<int>(gen() % 6); i < n; ++i) {
            const int side = static_cast<int>(gen() % 2);
            const int slot = static_cast<int>(gen() % kViewerSlots);
            const int period = static_cast<int>(gen() % 5);
            const uint8_t own = gen() % 7 == 0 ? 1 : 0;
            for (CMatchViewer* v : {&fast, &plain})
                v->AddEvent(period, 3, own, v->teams[side].id, v->teams[side].players[slot].id, 0);
        }
        // Both versions start from this seed. Comparing the generator states afterwards catches an
        // extra or missing draw even when the statistics happen to agree.
        const uint32_t seed = static_cast<uint32_t>(gen());
        plat::SetRandState(seed);
        fast.PlayPeriodStatistics(c.minutes, c.homeGoals, c.awayGoals);
        const uint32_t fastState = plat::GetRandState();
        plat::SetRandState(seed);
        PlainPeriodStatistics(plain, c.minutes, c.homeGoals, c.awayGoals);
        ASSERT_EQ(fastState, plat::GetRandState()) << round;
        for (int side = 0; side < 2; ++side)
            ASSERT_TRUE(fast.teams[side] == plain.teams[side]) << round << " side " << side;
    }
}

// Besides ordinary halves, the cases reach the limits: values up to 3 out of 200 rarely give 45
// actions in 1000 steps, 100 percent empty leaves nobody to act, and -1 goals gives a negative
// range. Periods under 8 minutes make the first range zero.
INSTANTIATE_TEST_SUITE_P(Periods, PeriodStatistics,
                         ::testing::Values(PeriodCase{45, 2, 1, 10, 255}, PeriodCase{45, 0, 0, 0, 99},
                                           PeriodCase{45, 5, 3, 30, 255}, PeriodCase{15, 0, 0, 10, 255},
                                           PeriodCase{7, 1, 0, 0, 255}, PeriodCase{1, 1, 1, 50, 255},
                                           PeriodCase{0, 0, 0, 10, 255}, PeriodCase{45, 1, 2, 10, 3},
                                           PeriodCase{45, 0, 0, 100, 255}, PeriodCase{45, -1, 2, 95, 255}));

// Two teams with equal values, so neither side has an advantage through its players. The fixture
// is built anew for each test, and changes to the viewer do not carry over.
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
    // Only the first draw is fixed, to r out of 100. The goals depend on further free draws, which
    // is why the test checks the outcome and not the score.
    plat::SetRandState(StateWhere([&] { return Draws({{100, GetParam().r}}); }));
    const CHalfGoals g = viewer.DrawScore();
    const int home = g.home[0] + g.home[1];
    const int away = g.away[0] + g.away[1];
    const int outcome = home > away ? 1 : (home < away ? 2 : 0);
    EXPECT_EQ(outcome, GetParam().outcome) << home << "-" << away;
}

// The values sit on both edges of each band: 0 to 34 is a home win, 35 to 69 a draw, 70 to 99 an
// away win.
INSTANTIATE_TEST_SUITE_P(Draws, IdenticalLineups,
                         ::testing::Values(SplitCase{0, 1}, SplitCase{34, 1}, SplitCase{35, 0}, SplitCase{69, 0},
                                           SplitCase{70, 2}, SplitCase{99, 2}));

TEST_F(QuickSimulation, DrawOfSixIsThreeAllWithoutBonus)
{
    // The 50 selects a draw, and the 6 out of 7 is shared as 3 goals each. The last scripted
    // value, 0, adds nothing to either side.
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
    // The home side has 2 goals before the bonus and 5 after it. Sums are compared because the
    // split between the halves is not scripted.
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
        // The simulation changes the teams it plays with, so each run starts from fresh copies of
        // the fixture's.
        CMatchViewer v;
        v.teams[0] = viewer.teams[0];
        v.teams[1] = viewer.teams[1];
        v.decidingMatch = true;
        v.extraTimeAllowed = true;
        plat::SRand(seed);
        v.SimulateMatch();
        Outcome o{{v.teams[0], v.teams[1]}, {}};
        // Copies the events out, because the viewer and its list end with this call.
        o.events.assign(v.events.items, v.events.items + v.events.count);
        return o;
    };
    for (uint32_t seed : {1u, 77u, 123456u})
        EXPECT_TRUE(run(seed) == run(seed)) << seed;
    // Without this, a simulation that ignored its seed would pass the checks above.
    EXPECT_NE(run(1), run(2));
}

TEST_F(QuickSimulation, DecidingMatchesAlwaysEndWithAWinner)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        CMatchViewer v;
        v.teams[0] = viewer.teams[0];
        v.teams[1] = viewer.teams[1];
        v.decidingMatch = true;
        // Even seeds allow extra time and odd ones do not, so both ways to a winner are covered.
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
            // Periods 2 and 3 are the two halves of extra time. The first goal in either must end
            // the match, so one goal is the most both can hold together.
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
    // Makes sure some seed really was decided in extra time; otherwise the shoot-out check inside
    // the loop might never have run.
    EXPECT_GT(decidedInExtraTime, 0);
}

// Slot 3 is zeroed, slot 11 lies past the last one and side 2 past the second team. Such calls
// must be ignored without touching the card totals.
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
    // With just the keeper left there is nobody to score, so no event may be added.
    viewer.ScoreGoal(0, 0, 10);
    EXPECT_EQ(viewer.events.count, 0);
}

// A second yellow counts only if it is later than the first: 30 then 20 leaves one, and 60 makes
// two. After that neither a booking at 70 nor a red at 75 changes the totals. A player sent off
// directly at 40 likewise takes no booking at 41.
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

// Minutes are stored from kick-off: minute 5 of period 1 becomes 50 and minute 3 of period 2
// becomes 93. The own goal by player 205 counts for the home side and not for him. The period 4
// kick goes to the shoot-out alone, so the match ends 2-1 and player 210 has one goal.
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
    // Kicks 0, 3, 6 and so on to 39 belong to team 1, which makes 14; the other 26 are team 2's.
    EXPECT_EQ(viewer.ShootoutGoals(0), 14);
    EXPECT_EQ(viewer.ShootoutGoals(1), 26);
    // An emptied timeline must be usable again, with the new event at index 0 and no old kick
    // counted.
    viewer.events.RemoveAll();
    viewer.AddEvent(0, 7, 0, 1, 101, 201);
    EXPECT_EQ(viewer.TeamGoals(0), 1);
    EXPECT_EQ(viewer.events.items[0].minute, 7);
}

// Viewer periods count from 0 and record periods from 1, so extra time period 2 arrives as 3 while
// minute 93 stays. The home own goal counts in awayGoals and again in extraTimeAway, but the
// shoot-out kick stays out of the score.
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
    // The pointer refers to a local record, so it is cleared before that record goes out of scope.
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
    // One booking shows that the list was rebuilt: the old entry at minute 5 is gone and the
    // viewer's, at minute 33, has taken its place.
    ASSERT_EQ(record.bookings.count, 1);
    EXPECT_EQ(record.bookings.items[0].player, 103);
    EXPECT_EQ(record.bookings.items[0].minute, 33);
}

// A player on both sides reaches the record with the bookings of his away
// slot alone; a player whose id only shares its low byte keeps his own.
TEST_F(QuickSimulation, APlayerOnBothSidesKeepsTheBookingsOfHisLastSlot)
{
    CMatchRecord record;
    record.homeTeam = 1;
    record.awayTeam = 2;
    gCurrentMatch = &record;
    viewer.teams[1].players[3].id = 102;       // also in the home slot 1
    // Player 361 shares the low byte of 105, so a comparison of ids cut to one byte would mix up
    // their bookings.
    viewer.teams[1].players[6].id = 105 + 256; // the low byte of the home slot 4's
    viewer.BookPlayer(0, 1, 10);
    viewer.BookPlayer(0, 4, 30);
    viewer.BookPlayer(1, 3, 20);
    viewer.BookPlayer(1, 6, 40);
    viewer.CopyResultsToRecord();
    gCurrentMatch = nullptr;

    ASSERT_EQ(record.bookings.count, 3);
    // The order follows sides and slots, not minutes or the order of the calls: home slot 4 first,
    // then away slots 3 and 6. The booking of player 102 at minute 10 is missing because his away
    // slot replaces it with minute 20.
    const uint16_t players[] = {105, 102, 105 + 256};
    const uint8_t minutes[] = {30, 20, 40};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record.bookings.items[i].player, players[i]) << i;
        EXPECT_EQ(record.bookings.items[i].minute, minutes[i]) << i;
    }
}

} // namespace
