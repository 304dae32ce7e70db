/*
 * Checks how one player's match becomes a summary and how summaries add up to a statistics line.
 * The fixture publishes a match through global state, and Fill combines it with the player and his
 * counter entry. The StatLine tests skip Fill: they build summaries by hand, put them in a list
 * and feed them to a line, or add two lines together. The match pointer and competition id outlive
 * a test, so the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerMatchSummary.h"

namespace {

// Minute 15 still belongs to period 0 and 16 opens period 1; 91 and 120 share period 6, so extra
// time is not divided further. Minute 0 falls in period 0 as well.
TEST(GoalPeriod, QuarterHoursThenAfterNinety)
{
    struct Case {
        int minute, period;
    };
    for (const Case c : {Case{0, 0}, {1, 0}, {15, 0}, {16, 1}, {45, 2}, {46, 3}, {90, 5}, {91, 6}, {120, 6}})
        EXPECT_EQ(GoalPeriod(c.minute), c.period) << c.minute;
}

class SummaryFill : public ::testing::Test {
protected:
    CMatchRecord match;
    CPlayer player;
    CPlayerMatchStats entry = {};
    uint32_t savedId = 0;

    void SetUp() override
    {
        match.homeTeam = 3;
        match.awayTeam = 4;
        match.homeGoals = 3;
        match.awayGoals = 1;
        match.substitutes = 5;
        match.contextBits = kContextLeague | kContextFinal;
        // Player 7 has three goal events here, at 12, 55 and 88, while his counters give him two
        // goals. That difference shows which of the two sources limits the stored minutes.
        const CMatchEvent events[] = {
            {7, 4, 0, 1, 12, true}, // his own goal comes first in the timeline
            {9, 3, 0, 1, 30, false},
            {7, 3, 0, 2, 55, false},
            {7, 3, 0, 2, 88, false},
        };
        match.SetEvents(events, 4);
        // Fill takes no match argument, so the match and the competition id must be in place here
        // before a test calls it.
        gCurrentMatch = &match;
        savedId = *gCurrentCompetitionId;
        *gCurrentCompetitionId = 1000;

        player.id = 7;
        player.teamId = 3;
        player.lineupSlot = 13;
        player.status = 2;
        player.injury.weeksLeft = 1;
        player.formA = player.formB = 80;
        player.happinessBase = player.happiness = 80;

        const int32_t counters[kMatchStatCounters] = {1, 90, 300, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0, 1, 2};
        std::copy(std::begin(counters), std::end(counters), entry.counters);
        entry.playerId = 7;
    }
    void TearDown() override
    {
        // The match is a member of the fixture, so the global pointer would dangle once the
        // fixture is destroyed.
        gCurrentMatch = nullptr;
        *gCurrentCompetitionId = savedId;
    }
};

TEST_F(SummaryFill, HomeFinalWinnerGetsEveryFlagFromCountersAndMatch)
{
    CPlayerMatchSummary s;
    s.Fill(player, entry, 4);
    EXPECT_EQ(s.flags, 0x05FF);
    EXPECT_EQ(s.competition, 1000);
    EXPECT_EQ(s.team, 3);
    EXPECT_EQ(s.opponent, 4);
    EXPECT_EQ(s.minutes, 90);
    // The summary keeps this counter in one byte, so 300 is stored as 300 - 256 = 44.
    EXPECT_EQ(s.actions, 300 & 0xFF);
    EXPECT_EQ(std::vector<uint8_t>(s.counters, s.counters + 8), (std::vector<uint8_t>{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(s.morale, player.GetMorale());
    EXPECT_EQ(s.leagueStanding, 4);
    EXPECT_EQ(s.goalsFor, 3);
    EXPECT_EQ(s.goalsAgainst, 1);
}

TEST_F(SummaryFill, GoalMinutesFollowTheTimelineOwnGoalsIncludedUpToTheGoalCount)
{
    CPlayerMatchSummary s;
    s.Fill(player, entry, 0);
    ASSERT_EQ(s.goalCount, 2);
    // The own goal at 12 takes the first place and 55 the second. The goal at 30 is player 9's,
    // and 88 is dropped because the count of 2 is already reached.
    EXPECT_EQ(s.goalMinutes[0], 12);
    EXPECT_EQ(s.goalMinutes[1], 55);
}

TEST_F(SummaryFill, AwayPlayerOfALostFinalIsNeitherHomeNorFinalWinner)
{
    player.teamId = 4;
    player.lineupSlot = 16; // beyond the five substitutes
    // With a count of zero no minutes array is made, although the timeline still holds events for
    // player 7.
    entry.counters[kStatGoals] = 0;
    CPlayerMatchSummary s;
    s.Fill(player, entry, 0);
    EXPECT_EQ(s.flags & (kSummaryHome | kSummaryFinalWon | kSummarySubstitute), 0);
    EXPECT_EQ(s.opponent, 3);
    // Goals are told from the player's side, so the 3-1 home win reads as 1 for and 3 against.
    EXPECT_EQ(s.goalsFor, 1);
    EXPECT_EQ(s.goalsAgainst, 3);
    EXPECT_EQ(s.goalCount, 0);
    EXPECT_EQ(s.goalMinutes, nullptr);
}

struct S {
    uint16_t team;
    uint16_t flags;
    uint8_t goalsFor, goalsAgainst, morale;
    std::vector<uint8_t> minutes;
};

// Owns the summaries it builds: the list holds plain pointers, and the destructor deletes them.
// The object must therefore outlive each use of its list.
class SummaryList {
public:
    explicit SummaryList(const std::vector<S>& rows)
    {
        for (const S& r : rows) {
            auto* s = new CPlayerMatchSummary;
            s->team = r.team;
            s->flags = r.flags;
            s->goalsFor = r.goalsFor;
            s->goalsAgainst = r.goalsAgainst;
            s->morale = r.morale;
            s->goalCount = static_cast<uint8_t>(r.minutes.size());
            if (!r.minutes.empty()) {
                s->goalMinutes = new uint8_t[r.minutes.size()];
                std::copy(r.minutes.begin(), r.minutes.end(), s->goalMinutes);
            }
            list.Add(s);
        }
    }
    ~SummaryList()
    {
        for (int i = 0; i < list.count; ++i)
            delete list.items[i];
    }
    CLista<CPlayerMatchSummary*> list;
};

constexpr uint16_t P = kSummaryPlayed;
constexpr uint16_t H = kSummaryHome;
constexpr uint16_t L = kSummaryLeague;

// The row of team 5 is left out, which leaves five matches. The home wins 2-0 and 3-1 both have a
// margin of 2, so the first one stays. The away draw 1-1 is no defeat, so that margin remains 0.
TEST(StatLine, BuildKeepsTheEarlierOfEqualWinsAndOnlyDefeatsInDefeatFields)
{
    SummaryList s({{3, P | H | L, 2, 0, 60, {90, 91}},
                   {3, P | H | L, 3, 1, 70, {}},
                   {3, P | H, 0, 1, 80, {}},
                   {3, P, 1, 1, 50, {}},
                   {3, P, 4, 0, 40, {15}},
                   {5, P | H, 9, 0, 99, {1, 2, 3}}});
    CPlayerStatLine line;
    line.BuildFromSummaries(s.list, 3, 2);
    EXPECT_EQ(line.team, 3);
    EXPECT_EQ(line.matches, 5);
    EXPECT_EQ(line.goals, 3);
    EXPECT_EQ(std::vector<uint8_t>(line.goalsByPeriod, line.goalsByPeriod + 7),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(line.biggestHomeWin.first, 2);
    EXPECT_EQ(line.biggestHomeWin.second, 0);
    EXPECT_EQ(line.biggestHomeDefeat.first, 0);
    EXPECT_EQ(line.biggestHomeDefeat.second, 1);
    EXPECT_EQ(line.biggestAwayWin.first, 4);
    EXPECT_EQ(line.biggestAwayDefeat.GetMargin(), 0);
    // These two count the player's own goals, from the minutes lists: 90 and 91 at home, 15 away.
    // The team's goals are summed apart, 2 + 3 + 0 + 1 + 4 = 10.
    EXPECT_EQ(line.goalsHome, 2);
    EXPECT_EQ(line.goalsAway, 1);
    EXPECT_EQ(line.goalsAgainstHome, 2);
    EXPECT_EQ(line.goalsAgainstAway, 1);
    EXPECT_EQ(line.teamGoalsFor, 10);
    EXPECT_EQ(line.teamGoalsAgainst, 3);
    EXPECT_EQ(line.morale, (60 + 70 + 80 + 50 + 40) / 5);
}

// Mode 0 takes league matches, 1 the others and 2 both. An unknown mode such as 3 matches nothing
// and leaves an empty line.
TEST(StatLine, ModeChoosesLeagueOtherAllOrNone)
{
    SummaryList s({{3, P | L, 0, 0, 50, {}}, {3, P | L, 0, 0, 50, {}}, {3, P, 0, 0, 50, {}}});
    struct Case {
        int mode, matches;
    };
    for (const Case c : {Case{0, 2}, {1, 1}, {2, 3}, {3, 0}}) {
        CPlayerStatLine line;
        line.BuildFromSummaries(s.list, 3, c.mode);
        EXPECT_EQ(line.matches, c.matches) << c.mode;
    }
}

TEST(StatLine, AddKeepsTheIdentityOfTheLineAddedToAndTakesLargerMargins)
{
    CPlayerStatLine a;
    a.season = 1999;
    a.team = 3;
    a.league = 1000;
    a.leaguePosition = 4;
    a.minutes = 10;
    a.goalsByPeriod[1] = 1;
    a.biggestHomeWin.Set(2, 0);
    a.morale = 60;
    CPlayerStatLine b;
    b.season = 2000;
    b.team = 5;
    b.league = 1003;
    b.leaguePosition = 1;
    b.minutes = 20;
    b.goalsByPeriod[1] = 2;
    b.biggestHomeWin.Set(3, 1);
    b.biggestAwayWin.Set(1, 0);
    b.morale = 81;
    b.titles = 1;
    a.Add(b);
    EXPECT_EQ(a.season, 1999);
    EXPECT_EQ(a.team, 3);
    EXPECT_EQ(a.league, 1000);
    EXPECT_EQ(a.leaguePosition, 4);
    EXPECT_EQ(a.minutes, 30);
    EXPECT_EQ(a.goalsByPeriod[1], 3);
    // Both home wins have a margin of 2, and a tie keeps the score of the line added to.
    EXPECT_EQ(a.biggestHomeWin.first, 2);
    EXPECT_EQ(a.biggestAwayWin.first, 1);
    // Morale is the plain mean of the two lines, rounded down: (60 + 81) / 2 gives 70.
    EXPECT_EQ(a.morale, 70);
    EXPECT_EQ(a.titles, 1);
}

// Unlike BuildFromSummaries, AddMatch does not filter by team: the line is for team 3 and the
// summary for team 9, yet it counts.
TEST(StatLine, AddMatchCountsAFinalWonAsATitleWhateverTheTeam)
{
    SummaryList s({{9, P | kSummaryFinalWon, 2, 1, 80, {91}}});
    CPlayerStatLine line;
    line.team = 3;
    line.morale = 40;
    line.AddMatch(*s.list.items[0]);
    EXPECT_EQ(line.titles, 1);
    EXPECT_EQ(line.matches, 1);
    EXPECT_EQ(line.goalsByPeriod[6], 1);
    EXPECT_EQ(line.goalsAway, 1);
    EXPECT_EQ(line.morale, 60);
    // AddMatch leaves the biggest results alone, so even this 2-1 away win sets no margin.
    EXPECT_EQ(line.biggestAwayWin.GetMargin(), 0);
}

} // namespace
