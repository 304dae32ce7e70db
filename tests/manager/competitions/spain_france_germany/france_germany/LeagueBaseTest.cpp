/*
 * Tests the ranking, dates, texts, play passes, ratings, bans, objectives and awards of the French
 * and German leagues. Each test builds fresh leagues, fills their match records by hand or through
 * PlayDay, and then asks for a table or a value. Order and Place turn the lists a league fills
 * into something that can be compared. Clubs come from the shared gTeamTable, and tests that
 * change it, or the global date and match, put the old values back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "support/WorldSuite.h"

namespace {

class LeagueBase : public WorldSuite {
protected:
    // Restarts the random sequence before each test, so values drawn from it do not depend on
    // which tests ran earlier.
    void SetUp() override { plat::SRand(7); }

    // Writes a score straight into the match record, without PlayDay. An ordered pair occurs once
    // in a season, so the first hit is the match; a pair that is not in the fixture list fails the
    // test instead of being ignored.
    static void Result(CRoundRobinLeague& league, uint16_t home, uint16_t away, int homeGoals, int awayGoals)
    {
        for (int m = 0; m < league.MatchdayCount(); ++m)
            for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
                CMatchRecord* r = league.Match(m, k);
                if (r->homeTeam == home && r->awayTeam == away) {
                    r->homeGoals = uint8_t(homeGoals);
                    r->awayGoals = uint8_t(awayGoals);
                    r->played = true;
                    return;
                }
            }
        ADD_FAILURE() << home << " v " << away << " is no fixture";
    }
    static std::vector<uint16_t> Order(const CLista<uint16_t>& list)
    {
        return std::vector<uint16_t>(list.items, list.items + list.count);
    }
    // Returns the index from the top, so smaller is better. A team missing from the list gets the
    // list's length and so places below everyone.
    static int Place(const CLista<uint16_t>& list, uint16_t team)
    {
        const std::vector<uint16_t> order = Order(list);
        return int(std::find(order.begin(), order.end(), team) - order.begin());
    }
};

} // namespace

TEST_F(LeagueBase, KeysAreDistinctAndTeamsFollowTheUpperCasedNames)
{
    CDivision2 league;
    std::set<uint16_t> keys;
    for (int i = 0; i < league.keys.count; ++i) {
        EXPECT_LE(league.keys.items[i], 10000);
        keys.insert(league.keys.items[i]);
    }
    // The keys settle ties that nothing else can, so two equal ones among the 20 clubs would leave
    // an order open.
    EXPECT_EQ(keys.size(), 20u);
    const auto upper = [](uint16_t id) {
        // Works on a copy of the name, because CharUpperText changes the text in place.
        std::string name = gTeamTable.FindById(id)->name;
        plat::CharUpperText(name.data());
        return name;
    };
    for (int i = 1; i < league.GetTeamCount(); ++i)
        EXPECT_LT(plat::CompareText(upper(league.GetTeam(uint32_t(i - 1))).c_str(),
                                    upper(league.GetTeam(uint32_t(i))).c_str()),
                  0)
            << i;
    // The index one past the last club gives 0 and not a club id.
    EXPECT_EQ(league.GetTeam(20), 0);
}

TEST_F(LeagueBase, MoreGoalsScoredRanksAboveABetterGoalDifference)
{
    CDivision1 league;
    // Both winners have 3 points. 503 has 4 goals and a difference of +1, 510 has 2 goals and +2,
    // so placing 503 first shows that goals scored are compared before the difference.
    Result(league, 503, 521, 4, 3);
    Result(league, 510, 513, 2, 0);
    CLista<uint16_t> table;
    league.GetTableAsOf(&table, CGameDate(1, 8, 1999));
    EXPECT_LT(Place(table, 503), Place(table, 510));
}

TEST_F(LeagueBase, LevelOnPointsAndGoalsTheMatchesAgainstTheGroupDecide)
{
    // 503 and 521 end on 3 points and 1 goal each; 503 won their match but
    // has the worse goal difference overall.
    CDivision1 league;
    // 503 ends with goals of 1-2 and 521 with 1-1. The goalless draw helps put 510 on 4 points,
    // which keeps it out of the tie, and the 1-0 between the two clubs then places 503 higher.
    Result(league, 503, 521, 1, 0);
    Result(league, 510, 513, 0, 0);
    Result(league, 510, 503, 2, 0);
    Result(league, 558, 521, 0, 1);
    CLista<uint16_t> table;
    league.GetTableAsOf(&table, CGameDate(7, 8, 1999));
    EXPECT_LT(Place(table, 503), Place(table, 521));
}

TEST_F(LeagueBase, LevelOnEverythingTheLargerKeyRanksHigher)
{
    CDivision1 league;
    // Nine 1-1 draws give all 18 clubs one point, one goal and a difference of zero, so only the
    // keys are left to order them.
    for (int k = 0; k < 9; ++k)
        Result(league, league.Match(0, k)->homeTeam, league.Match(0, k)->awayTeam, 1, 1);
    CLista<uint16_t> table;
    league.GetTeamsAtMatchday(&table, 0);
    for (int i = 1; i < table.count; ++i) {
        // The keys run parallel to the teams: the key at index t belongs to the team at index t.
        const auto key = [&](uint16_t team) {
            for (int t = 0; t < league.teams.count; ++t)
                if (league.teams.items[t] == team)
                    return league.keys.items[t];
            return uint16_t(0);
        };
        EXPECT_GT(key(table.items[i - 1]), key(table.items[i])) << i;
    }
}

TEST_F(LeagueBase, BeforeAnyCompleteMatchdayTheTableIsTheTeamListAndPointsAreZero)
{
    CDivision1 league;
    // One result out of nine does not complete matchday 0, so this win counts neither in the table
    // nor in the points.
    Result(league, 503, 521, 2, 0);
    CLista<uint16_t> table;
    league.GetTeamsAtMatchday(&table, 5);
    EXPECT_EQ(Order(table), Order(league.teams));
    CLista<uint16_t> points;
    league.GetPointsList(points);
    ASSERT_EQ(points.count, 18);
    for (int i = 0; i < points.count; ++i)
        EXPECT_EQ(points.items[i], 0);
    EXPECT_EQ(league.GetTeamPositionAt(521, 0), 2);
    EXPECT_EQ(league.GetLastCompleteMatchday(), -1);
    EXPECT_EQ(league.GetPointsAfter(503, 0), 0);
}

TEST_F(LeagueBase, DatesTextsAndBands)
{
    CDivision1 d1;
    CBundesliga1 b1;
    CDivision2 d2;
    // The round dates are the 306 match dates followed by the season end. Index 305 is therefore
    // the last match and 306 the season end; larger indexes stay at the season end, and a negative
    // one gives null.
    EXPECT_EQ(d1.GetRoundDateCount(), 307);
    EXPECT_EQ(*d1.GetRoundDate(306), CGameDate(26, 5, 1999));
    EXPECT_EQ(*d1.GetRoundDate(1000), CGameDate(26, 5, 1999));
    EXPECT_EQ(*d1.GetRoundDate(305), CGameDate(20, 5, 2000));
    EXPECT_EQ(d1.GetRoundDate(-1), nullptr);
    EXPECT_EQ(*b1.GetRoundDate(306), CGameDate(31, 5, 1999));
    EXPECT_EQ(*d2.GetRoundDate(380), CGameDate(26, 5, 1999));
    // Positions count from 0 and the texts from 1. Values outside the range are held at its
    // nearest end, so -1 reads as the first place and 40 as the last of 18.
    EXPECT_STREQ(d1.GetStatusText(-1), "POS 1");
    EXPECT_STREQ(d1.GetStatusText(17), "POS 18");
    EXPECT_STREQ(d1.GetStatusText(40), "POS 18");
    EXPECT_STREQ(d2.GetStatusText(25), "POS 20");
    CBundesliga2 b2;
    EXPECT_STREQ(b2.GetStatusText(19), "POS 20");

    // A club's quality picks a level code, 0 to 3 in the first levels and 4 to 6 in Division 2.
    // The limits differ by league: 75 gives code 1 in Division 1 but code 2 in Bundesliga 1.
    struct Band { const CCompetition* league; int quality, code; };
    const Band bands[] = {{&d1, 76, 0}, {&d1, 75, 1}, {&d1, 68, 2}, {&d1, 67, 3}, {&b1, 80, 0}, {&b1, 75, 2},
                          {&b1, 67, 3}, {&d2, 64, 4}, {&d2, 63, 5}, {&d2, 60, 5}, {&d2, 59, 6}};
    for (const Band& b : bands)
        EXPECT_EQ(b.league->GetClubLevel(b.quality), b.code) << b.league->GetId() << " " << b.quality;
    EXPECT_STREQ(d1.GetBandText(1), "Europe");
    EXPECT_STREQ(b1.GetBandText(1), "Europe.");
    EXPECT_STREQ(d2.GetBandText(6), "Avoid Relegation");
    // Code 3 belongs to the first levels, so Division 2 has no text for it.
    EXPECT_EQ(d2.GetBandText(3), nullptr);

    char name[16];
    const CGameDate first(31, 7, 1999);
    EXPECT_STREQ(d1.GetRoundName(0, &first, name, sizeof name), "Week 1");
    // No Division 1 match falls on this day, so there is no week to name.
    const CGameDate none(1, 8, 1999);
    EXPECT_EQ(d1.GetRoundName(0, &none, name, sizeof name), nullptr);
    // A date after the last match still maps to the last matchday, index 33.
    EXPECT_EQ(d1.GetMatchdayOfDate(CGameDate(1, 6, 2000)), 33);
    EXPECT_EQ(d1.GetMatchdayOfDate(first), 0);
    EXPECT_EQ(d1.GetNonEuSigningLimit(), 6);
    EXPECT_EQ(b1.GetNonEuSigningLimit(), 65535);
    EXPECT_EQ(b1.GetNonEuPlayingLimit(), 4);
}

// A matchday ends the day after its latest date, as NextDay has it, at the
// ends of months and years and for dates out of the calendar too; the first
// and last dates are the earliest of the first matchday and the latest of
// the last.
TEST_F(LeagueBase, AMatchdayEndsTheDayAfterItsLatestDate)
{
    CDivision2 league;
    const CGameDate plain(1, 1, 1999);
    // The cases stand around the leap day, at the ends of months and years, and on days or months
    // that do not exist. The last one lies before plain, which swaps the roles of earliest and
    // latest date.
    const CGameDate cases[] = {CGameDate(27, 2, 2000), CGameDate(28, 2, 2000), CGameDate(29, 2, 2000),
                               CGameDate(28, 2, 1999), CGameDate(30, 4, 2000), CGameDate(31, 12, 1999),
                               CGameDate(27, 13, 2000), CGameDate(40, 5, 2000), CGameDate(3, 0, 2000),
                               CGameDate(31, 12, 1998)};
    const int last = league.MatchdayCount() - 1;
    for (const CGameDate& c : cases) {
        // Each case overwrites the same three matchdays, so one league serves them all. The case
        // date sits in slot 3 alone, so looking only at the first or last match of a day would
        // miss it.
        for (int m : {0, 1, last})
            for (int k = 0; k < league.MatchesPerMatchday(); ++k)
                *league.MatchDate(m, k) = k == 3 ? c : plain;
        // For 31 December 1998 the latest date is plain, so the matchday ends on 2 January 1999;
        // for the later cases the case date decides.
        CGameDate end = plain < c ? c : plain;
        end.NextDay();
        EXPECT_EQ(league.GetMatchdayEndDate(1), end) << int(c.day) << "/" << int(c.month) << "/" << c.year;
        EXPECT_EQ(league.GetFirstDate(), c < plain ? c : plain);
        EXPECT_EQ(league.GetLastDate(), plain < c ? c : plain);
        // One day before the end, matchday 0 is still the current one. On the end date itself
        // matchdays 0 and 1, which carry the same dates, are both over, hence a result above 1.
        CGameDate before = end;
        before.PreviousDay();
        EXPECT_EQ(league.GetMatchdayOfDate(before), 0) << int(c.day) << "/" << int(c.month);
        EXPECT_GT(league.GetMatchdayOfDate(end), 1) << int(c.day) << "/" << int(c.month);
    }
}

TEST_F(LeagueBase, EachMatchIsPlayedOnItsOwnDateAndTheTableWaitsForTheLastOfItsMatchday)
{
    CDivision2 league;
    for (const CGameDate& day : {CGameDate(31, 7, 1999), CGameDate(6, 8, 1999)}) {
        // A day is run in two passes, the preparing one with true and then the playing one with
        // false.
        ASSERT_TRUE(league.PlayDay(&day, true));
        ASSERT_TRUE(league.PlayDay(&day, false));
    }
    for (int k = 0; k < 9; ++k)
        EXPECT_TRUE(league.Match(1, k)->played) << k;
    // This match, 524 v 527, is dated 7 August, so the matchday is still incomplete and the table
    // stays that of matchday 0.
    EXPECT_FALSE(league.Match(1, 9)->played);
    CLista<uint16_t> afterFirst;
    league.GetTeamsAtMatchday(&afterFirst, 0);
    EXPECT_EQ(Order(league.table), Order(afterFirst));
    EXPECT_EQ(league.GetLastCompleteMatchday(), 0);

    const CGameDate late(7, 8, 1999);
    league.PlayDay(&late, true);
    league.PlayDay(&late, false);
    EXPECT_TRUE(league.Match(1, 9)->played);
    char status[64] = "";
    league.AppendStatus(status, 0, 0); // Division 2 marks the end of its day
    EXPECT_STREQ(status, " JORNADA = -1");
    CLista<uint16_t> afterSecond;
    league.GetTeamsAtMatchday(&afterSecond, 1);
    EXPECT_EQ(Order(league.table), Order(afterSecond));
    EXPECT_EQ(league.GetPlayed(524), 2);
    EXPECT_NE(league.Match(1, 9)->homeGoalkeeper, 0);
    // 524 is the home side here, so the recorded keeper must be the player in that club's slot 1.
    EXPECT_EQ(league.Match(1, 9)->homeGoalkeeper, gTeamTable.FindById(524)->FindPlayerBySlot(1)->id);
}

TEST_F(LeagueBase, ThePreparingPassSetsTheGateBySeasonStageAndTheLeagueBits)
{
    // 34 matchdays: 75 up to matchday index 21, 85 from 22, 95 on the last.
    struct Case { int matchday, gate; };
    // The cases stand on both sides of each step, 21 to 22 and 32 to 33, so a limit that is off by
    // one shows up.
    for (const Case c : {Case{21, 75}, Case{22, 85}, Case{32, 85}, Case{33, 95}}) {
        CBundesliga1 league;
        const CGameDate day = *league.MatchDate(c.matchday, 0);
        ASSERT_TRUE(league.PlayDay(&day, true));
        EXPECT_EQ(league.Match(c.matchday, 0)->gateParameter1, c.gate) << c.matchday;
        // Both bits of 0x50 must be set; testing for non-zero would accept either one alone.
        EXPECT_EQ(league.Match(c.matchday, 0)->contextBits & 0x50u, 0x50u);
        EXPECT_FALSE(league.Match(c.matchday, 0)->played);
    }
    CBundesliga1 league;
    const CGameDate last = *league.MatchDate(33, 0);
    // The playing pass alone is enough to bring the end mark, and the text says 34 for matchday
    // index 33.
    league.PlayDay(&last, false);
    char status[64] = "";
    league.AppendStatus(status, 0, 0);
    EXPECT_STREQ(status, " JORFIN = 34");
}

TEST_F(LeagueBase, WeeklyRatingAndResultScoresFollowTheTables)
{
    CDivision1 league;
    const CGameDate saved = gCurrentDate;
    // Before the first refresh the table is the team list: 538 is 16th, 502 17th.
    gCurrentDate = CGameDate(1, 8, 1999);
    EXPECT_EQ(league.GetWeeklyRating(538, 0), 30);
    EXPECT_EQ(league.GetWeeklyRating(502, 0), 10);
    EXPECT_EQ(league.GetWeeklyRating(503, 3), 99);
    // On the day before the first match the position does not count yet: 502 gets 99 here and 10
    // on 1 August.
    gCurrentDate = CGameDate(30, 7, 1999);
    EXPECT_EQ(league.GetWeeklyRating(502, 0), 99);
    gCurrentDate = saved;

    CMatchRecord match;
    match.homeTeam = 503;
    match.awayTeam = 521;
    match.homeGoals = 0;
    match.awayGoals = 2;
    CMatchRecord* previous = gCurrentMatch;
    // The match is not an argument of RateResult, so the score is supplied through this global.
    // The record is local, which is why the old pointer must be back before the test returns.
    gCurrentMatch = &match;
    EXPECT_EQ(league.RateResult(0, 3, 503), -24);
    EXPECT_EQ(league.RateResult(0, 3, 521), 20);
    // Raising only the first argument from 0 to 12 takes the same 0-2 defeat from -24 to 0.
    EXPECT_EQ(league.RateResult(12, 3, 503), 0);
    match.awayGoals = 0;
    EXPECT_EQ(league.RateResult(4, 6, 503), -5);
    gCurrentMatch = previous;
}

TEST_F(LeagueBase, CautionsBanAtTheFourthEighthEleventhThirteenthAndFromTheFifteenthOn)
{
    CBundesliga2 league;
    CPlayer player;
    // The steps between bans shrink from 4 to 4, 3, 2 and 2 cautions, and after the fifteenth the
    // next one bans again.
    const std::set<int> bans = {4, 8, 11, 13, 15, 16};
    for (int match = 1; match <= 16; ++match) {
        // Clears the previous ban, so a status found below comes from this match. The card count
        // is held apart from the statuses and keeps running.
        player.statuses.RemoveAll();
        league.OnCardsAfterMatch(&player, 1, 0);
        const bool banned = player.statuses.count == 1 && player.statuses.items[0].status == 4 &&
                            player.statuses.items[0].count == 2 && player.statuses.items[0].competitionId == 1013;
        EXPECT_EQ(banned, bans.count(match) == 1) << match;
        EXPECT_EQ(player.GetCardCount(1013), match);
    }
    player.statuses.RemoveAll();
    // With no caution and a 1 in the last argument, neither a status nor a card is added. The
    // direct sending-off below brings its own status, 2 instead of 4.
    league.OnCardsAfterMatch(&player, 0, 1);
    EXPECT_EQ(player.statuses.count, 0);
    EXPECT_EQ(player.GetCardCount(1013), 16);
    league.OnSentOffDirect(&player);
    EXPECT_EQ(player.statuses.items[0].status, 2);
    EXPECT_EQ(player.statuses.items[0].count, 2);
}

TEST_F(LeagueBase, ObjectivesBeforeTheSeasonIsDecided)
{
    // Before the first refresh the table is the team list: 508 is 12th.
    CDivision1 d1;
    // An objective can be missed and still be acceptable. With code 2, 508 in 12th place meets it,
    // 538 in 16th is only acceptable, and 502 in 17th is neither.
    struct Case { uint16_t team; uint32_t code; bool met, acceptable; };
    const Case cases[] = {{508, 2, true, true},   {509, 2, false, true},  {538, 2, false, true},
                          {502, 2, false, false}, {503, 0, true, true},   {510, 0, false, true},
                          {535, 1, false, true},  {513, 3, false, true},  {504, 3, true, true}};
    for (const Case& c : cases) {
        CTeam* team = gTeamTable.FindById(c.team);
        // The club belongs to the shared table, so its level is put back before the next case.
        const uint32_t saved = team->clubLevel;
        team->clubLevel = c.code;
        EXPECT_EQ(d1.IsObjectiveMet(c.team), c.met) << c.team;
        EXPECT_EQ(d1.IsObjectiveAcceptable(c.team), c.acceptable) << c.team;
        team->clubLevel = saved;
    }
    // 401 is a Bundesliga 1 club, and a club from outside the league meets no objective in it.
    EXPECT_FALSE(d1.IsObjectiveMet(401));

    CDivision2 d2; // 530 is 7th, 523 8th, 539 13th, 536 19th
    // The code alone can change the answer: 536 in 19th place fails code 5 and meets code 6. Code
    // 3, a first-level code, gives false for both questions here.
    const Case second[] = {{530, 4, false, true},  {523, 4, false, false}, {519, 4, true, true}, {539, 5, true, true},
                           {536, 5, false, false}, {536, 6, true, true}, {536, 3, false, false}};
    for (const Case& c : second) {
        CTeam* team = gTeamTable.FindById(c.team);
        const uint32_t saved = team->clubLevel;
        team->clubLevel = c.code;
        EXPECT_EQ(d2.IsObjectiveMet(c.team), c.met) << c.team << " " << c.code;
        EXPECT_EQ(d2.IsObjectiveAcceptable(c.team), c.acceptable) << c.team << " " << c.code;
        team->clubLevel = saved;
    }
}

TEST_F(LeagueBase, TopScorerAndBestKeeperFollowTheirInsertionOrders)
{
    CDivision1 league;
    const auto goal = [](uint16_t scorer, uint16_t keeper) {
        CMatchEvent e{};
        e.scorer = scorer;
        e.opposingGoalkeeper = keeper;
        e.period = 1;
        return e;
    };
    // Scorers 7, 8, 9 with 2, 1, 2 goals: 9 moves past 8 and stops at 7,
    // going in at its place. A shoot-out goal and an own goal count for nobody.
    const CMatchEvent first[] = {goal(7, 50), goal(8, 50), goal(7, 60), goal(9, 60), goal(9, 60)};
    league.Match(0, 0)->SetEvents(first, 5);
    // Counting either goal would bring 8 level on 2, and counting both would put him first with 3.
    CMatchEvent shootout = goal(8, 60), own = goal(8, 60);
    shootout.period = 5;
    own.ownGoal = true;
    const CMatchEvent extra[] = {shootout, own};
    league.Match(0, 1)->SetEvents(extra, 2);
    int goals = -1;
    EXPECT_EQ(league.GetTopScorer(goals), 9);
    EXPECT_EQ(goals, 2);

    // Keeper 50 conceded 2 in 1 match, keeper 60 3 in 25: 50 stays first.
    for (int m = 0; m < 25; ++m)
        league.Match(m, 2)->homeGoalkeeper = 60;
    int conceded = -1;
    EXPECT_EQ(league.GetBestKeeper(conceded), 50);
    EXPECT_EQ(conceded, 2);
    // A keeper of 20 matches with fewer goals passes him.
    for (int m = 0; m < 20; ++m)
        league.Match(m, 3)->awayGoalkeeper = 70;
    // Keeper 70 concedes this one goal in his 20 matches, against 2 for keeper 50.
    const CMatchEvent later[] = {goal(7, 70)};
    league.Match(3, 3)->SetEvents(later, 1);
    EXPECT_EQ(league.GetBestKeeper(conceded), 70);
    EXPECT_EQ(conceded, 1);

    CDivision1 empty;
    // With no goals at all, the count is still written: it becomes 0 and does not keep the 2 from
    // above.
    EXPECT_EQ(empty.GetTopScorer(goals), 0);
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(empty.GetMonthlyAwardTeam(0, 8, 1999), 0);
}
