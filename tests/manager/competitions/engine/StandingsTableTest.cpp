#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/StandingsTable.h"

namespace {

// Played matches of a small league; the records outlive the tables built on them.
class League {
public:
    CMatchRecord& Play(uint16_t home, uint16_t away, int hg, int ag, bool played = true)
    {
        CMatchRecord& r = m_records.emplace_back();
        r.homeTeam = home;
        r.awayTeam = away;
        r.venue = home;
        r.homeGoals = static_cast<uint8_t>(hg);
        r.awayGoals = static_cast<uint8_t>(ag);
        r.played = played;
        return r;
    }

    template <typename Table> void Fill(Table& table, const std::vector<uint16_t>& teams)
    {
        m_pointers.clear();
        for (CMatchRecord& r : m_records)
            m_pointers.push_back(&r);
        const std::vector<uint16_t> keys(teams.size(), 0);
        table.Allocate(static_cast<uint16_t>(teams.size()), static_cast<uint16_t>(m_pointers.size()));
        table.Fill(teams.data(), keys.data(), m_pointers.data());
    }

    uint16_t MatchCount() const { return static_cast<uint16_t>(m_records.size()); }

private:
    std::deque<CMatchRecord> m_records;
    std::vector<CMatchRecord*> m_pointers;
};

template <typename Table> std::vector<uint16_t> Sorted(Table& table)
{
    std::vector<uint16_t> out(table.GetTeamCount(), 0);
    EXPECT_TRUE(table.Sort(out.data()));
    return out;
}

TEST(Standings, PointsAreThreeOneNothingAndUnplayedMatchesDoNotCount)
{
    League league;
    league.Play(1, 2, 2, 0);
    league.Play(3, 1, 1, 1);
    league.Play(1, 4, 0, 3);
    league.Play(1, 2, 9, 0, false);
    CStandingsTable table(4, league.MatchCount());
    league.Fill(table, {1, 2, 3, 4});
    EXPECT_EQ(table.GetPoints(1), 4);
    EXPECT_EQ(table.GetPlayed(1), 3);
    EXPECT_EQ(table.GetWins(1), 1);
    EXPECT_EQ(table.GetDraws(1), 1);
    EXPECT_EQ(table.GetLosses(1), 1);
    EXPECT_EQ(table.GetGoalsFor(1), 3);
    EXPECT_EQ(table.GetGoalsAgainst(1), 4);
    EXPECT_EQ(table.GetGoalDifference(1), -1);
    EXPECT_EQ(table.GetPoints(4), 3);
    EXPECT_EQ(table.GetHeadToHeadPoints(1, 2), 3);
    EXPECT_EQ(table.GetAwayGoalsAt(1, 3), 1);
}

TEST(Standings, TableWithoutMatchesNeverSorts)
{
    CLeagueStandings table(3, 0);
    const uint16_t teams[3] = {1, 2, 3}, keys[3] = {};
    table.Fill(teams, keys, nullptr);
    EXPECT_FALSE(table.IsFilled());
    uint16_t out[3] = {7, 7, 7};
    EXPECT_FALSE(table.Sort(out));
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(table.GetPoints(1), 0);
    EXPECT_EQ(table.IndexOf(2), 0);

    League league;
    league.Play(1, 2, 1, 0);
    CStandingsTable filled(2, 1);
    league.Fill(filled, {1, 2});
    EXPECT_FALSE(filled.Sort(nullptr));
}

TEST(Standings, LevelTeamsKeepTheirOrderAndCompareAsFirst)
{
    League league;
    league.Play(5, 6, 1, 1);
    league.Play(6, 5, 1, 1);
    CLeagueStandings table(2, league.MatchCount());
    league.Fill(table, {6, 5});
    EXPECT_FALSE(table.IsBetter(5, 6));
    EXPECT_FALSE(table.IsBetter(6, 5));
    EXPECT_EQ(table.CompareOverall(5, 6, -1, -1), 1);
    EXPECT_EQ(table.CompareOverall(6, 5, -1, -1), 1);
    EXPECT_EQ(table.CompareTeams(6, 5), 1);
    EXPECT_EQ(Sorted(static_cast<CStandingsTable&>(table)), (std::vector<uint16_t>{6, 5}));
}

// Z = 1, Y = 2, X = 3 level on 9 points, each pair met twice; W = 4 lost to all.
// Overall order: X (+4), Z (+3), Y (0). Among the three, Y beat Z on goals.
void ThreeLevelTeams(League& league)
{
    league.Play(3, 2, 3, 0);
    league.Play(2, 3, 1, 0);
    league.Play(3, 1, 2, 0);
    league.Play(1, 3, 1, 0);
    league.Play(2, 1, 2, 0);
    league.Play(1, 2, 1, 0);
    league.Play(3, 4, 1, 0);
    league.Play(2, 4, 1, 0);
    league.Play(1, 4, 5, 0);
}

TEST(Standings, HeadToHeadRanksThreeLevelTeamsByTheirMiniLeague)
{
    League league;
    ThreeLevelTeams(league);
    CHeadToHeadStandings headToHead(4, league.MatchCount());
    league.Fill(headToHead, {1, 2, 3, 4});
    EXPECT_EQ(Sorted(headToHead), (std::vector<uint16_t>{3, 2, 1, 4}));

    CLeagueStandings overall(4, league.MatchCount());
    league.Fill(overall, {1, 2, 3, 4});
    EXPECT_EQ(Sorted(overall), (std::vector<uint16_t>{3, 1, 2, 4}));
}

TEST(Standings, HeadToHeadNeedsTwoMeetings)
{
    League league;
    league.Play(1, 2, 2, 1); // 1 beat 2 in their only meeting
    league.Play(2, 3, 5, 0);
    league.Play(3, 1, 1, 0);
    // 1 and 2 on 3 points each; 2 has the better goal difference.
    CHeadToHeadStandings once(3, league.MatchCount());
    league.Fill(once, {1, 2, 3});
    EXPECT_EQ(Sorted(once), (std::vector<uint16_t>{2, 1, 3}));

    league.Play(2, 1, 1, 1); // now they have met twice: 1 leads on head-to-head goals
    CHeadToHeadStandings twice(3, league.MatchCount());
    league.Fill(twice, {2, 1, 3});
    EXPECT_EQ(Sorted(twice), (std::vector<uint16_t>{1, 2, 3}));
}

// A sort keeps tallies only while it runs: the same table sorted again after
// a match is replayed or annulled ranks as a table built afresh.
TEST(Standings, ASortAfterAReplayOrAnnulmentCountsTheMatchAnew)
{
    League league;
    league.Play(1, 2, 2, 1);
    league.Play(2, 3, 5, 0);
    league.Play(3, 1, 1, 0);
    CMatchRecord& rematch = league.Play(2, 1, 1, 1);
    CHeadToHeadStandings table(3, league.MatchCount());
    league.Fill(table, {2, 1, 3});
    EXPECT_EQ(Sorted(table), (std::vector<uint16_t>{1, 2, 3}));

    const auto fresh = [&league] {
        CHeadToHeadStandings built(3, league.MatchCount());
        league.Fill(built, {2, 1, 3});
        return Sorted(built);
    };
    rematch.homeGoals = 3; // replayed: 2 wins it
    EXPECT_EQ(Sorted(table), (std::vector<uint16_t>{2, 1, 3}));
    EXPECT_EQ(Sorted(table), fresh());
    rematch.ClearResult(); // annulled
    const std::vector<uint16_t> annulled = Sorted(table);
    EXPECT_EQ(annulled, fresh());
    EXPECT_NE(annulled, (std::vector<uint16_t>{2, 1, 3}));
}

// A remembered order serves only the very same inputs: a replay, an
// annulment, another slot order or another kind of table sorts afresh.
TEST(Standings, ARememberedOrderIsTheFreshSortOfTheSameInputs)
{
    League league;
    ThreeLevelTeams(league);
    CMatchRecord& last = league.Play(1, 4, 0, 0, false);
    const auto remembered = [&league](auto&& table, const std::vector<uint16_t>& teams) {
        league.Fill(table, teams);
        std::vector<uint16_t> out(teams.size(), 0);
        EXPECT_TRUE(table.SortRemembered(out.data()));
        return out;
    };
    const auto fresh = [&league](auto&& table, const std::vector<uint16_t>& teams) {
        league.Fill(table, teams);
        return Sorted(table);
    };
    const std::vector<uint16_t> teams = {1, 2, 3, 4};
    const uint16_t n = league.MatchCount();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(remembered(CHeadToHeadStandings(4, n), teams), (std::vector<uint16_t>{3, 2, 1, 4}));
        EXPECT_EQ(remembered(CLeagueStandings(4, n), teams), (std::vector<uint16_t>{3, 1, 2, 4}));
    }
    last.homeGoals = 0;
    last.awayGoals = 7;
    last.played = true; // played at last: 1 falls below 2 on goal difference
    EXPECT_EQ(remembered(CHeadToHeadStandings(4, n), teams), fresh(CHeadToHeadStandings(4, n), teams));
    EXPECT_EQ(remembered(CLeagueStandings(4, n), teams), fresh(CLeagueStandings(4, n), teams));
    EXPECT_EQ(remembered(CLeagueStandings(4, n), teams), (std::vector<uint16_t>{3, 2, 1, 4}));
    last.homeGoals = 7;
    last.awayGoals = 0; // replayed: 1 on top on goal difference
    EXPECT_EQ(remembered(CLeagueStandings(4, n), teams), (std::vector<uint16_t>{1, 3, 2, 4}));
    last.ClearResult(); // annulled
    EXPECT_EQ(remembered(CLeagueStandings(4, n), teams), (std::vector<uint16_t>{3, 1, 2, 4}));
    const std::vector<uint16_t> turned = {4, 3, 2, 1};
    EXPECT_EQ(remembered(CLeagueStandings(4, n), turned), fresh(CLeagueStandings(4, n), turned));

    CLeagueStandings empty(4, 0);
    uint16_t out[4] = {7, 7, 7, 7};
    EXPECT_FALSE(empty.SortRemembered(out));
    EXPECT_EQ(out[0], 7);
}

// A sort looks its clubs up by id while it runs; the next table, of other
// clubs, counts only its own, even against the clubs sorted before.
TEST(Standings, ATableAfterAnotherCountsOnlyItsOwnClubs)
{
    League first;
    ThreeLevelTeams(first);
    CHeadToHeadStandings before(4, first.MatchCount());
    first.Fill(before, {1, 2, 3, 4});
    EXPECT_EQ(Sorted(before), (std::vector<uint16_t>{3, 2, 1, 4}));

    // 5 and 6 level on points; 5 ahead on their meetings, 6 on goal
    // difference, as 5 lost twice to 1, who is not in this table.
    League second;
    second.Play(6, 5, 1, 0);
    second.Play(5, 6, 2, 0);
    second.Play(1, 5, 3, 0);
    second.Play(5, 1, 0, 1);
    CHeadToHeadStandings after(2, second.MatchCount());
    second.Fill(after, {6, 5});
    EXPECT_EQ(Sorted(after), (std::vector<uint16_t>{5, 6}));
    CLeagueStandings overall(2, second.MatchCount());
    second.Fill(overall, {5, 6});
    EXPECT_EQ(Sorted(overall), (std::vector<uint16_t>{6, 5}));
}

TEST(Standings, MiniLeagueReordersTheLevelRun)
{
    League league;
    ThreeLevelTeams(league);
    CFullCriteriaStandings table(3, league.MatchCount());
    league.Fill(table, {1, 2, 3});
    std::vector<uint16_t> out(3);
    ASSERT_TRUE(table.SortWithMiniLeagues(out.data()));
    EXPECT_EQ(out, (std::vector<uint16_t>{3, 2, 1}));
}

TEST(Standings, HomeAwayAverageMeasuresAgainstWinAtHomeDrawAway)
{
    League league;
    league.Play(1, 2, 0, 0); // draw at home: -2
    league.Play(3, 1, 0, 1); // win away: +2
    league.Play(4, 1, 2, 2); // draw away: 0
    league.Play(1, 5, 0, 1); // defeat at home: -3
    CFullCriteriaStandings table(5, league.MatchCount());
    league.Fill(table, {1, 2, 3, 4, 5});
    EXPECT_EQ(table.GetHomeAwayAverage(1), -3);
    const uint16_t rivals[2] = {2, 3};
    EXPECT_EQ(table.GetHomeAwayAverageAgainst(1, rivals, 2), 0);
}

TEST(Standings, FairPlayPutsTheCleanerTeamFirst)
{
    League league;
    CMatchRecord& r = league.Play(1, 2, 1, 1);
    CPlayerMatchStats dirty = {};
    dirty.counters[kStatYellowCards] = 2;
    dirty.playerId = 99;
    r.homeStats.Add(dirty);
    CFairPlayStandings table(2, league.MatchCount());
    league.Fill(table, {1, 2});
    EXPECT_EQ(table.GetDisciplinaryScore(1), 2 * table.yellowCardWeight);
    EXPECT_EQ(Sorted(table), (std::vector<uint16_t>{2, 1}));
}

struct NameCase {
    const char* a;
    const char* b;
    int sign;
};

class NameOrder : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameOrder, ComparesFoldedSignedBytes)
{
    const int c = CompareTeamNames(GetParam().a, GetParam().b);
    EXPECT_EQ((c > 0) - (c < 0), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameOrder,
    ::testing::Values(NameCase{"Real Oviedo", "REAL OVIEDO", 0}, NameCase{"Real", "Real Madrid", -1},
                      NameCase{"Ab\xE9", "Abc", -1}, NameCase{"Ab\xE9", "Ab", -1}, NameCase{"Abc", "Ab\xE9", 1},
                      NameCase{"Zaragoza", "betis", 1}, NameCase{"[", "a", 1}));

} // namespace
