/*
 * Checks the four English leagues, 1003 to 1006, from the building of their fixtures to tables,
 * bans, awards and objectives. A test either plays days through PlayDay or writes goals,
 * goalkeepers and events straight into the league's match records, then asks the league for the
 * figures it derives from them. Tables come in two kinds, by week and by matchday, and the league
 * keeps an order of each. Clubs and players are reached through gTeamTable and not owned by the
 * league, so tests that alter them set the values back by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "EnglishWorld.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

class EnglishLeague : public EnglishWorld {};

// What a newly built league must show. Fixtures are teams * (teams - 1), as each pair meets twice:
// 20 * 19 = 380 and 24 * 23 = 552.
struct ScheduleCase {
    uint32_t id;
    int teams;
    int fixtures;
    int matchdays;
    int weeks;
    CGameDate first;
    CGameDate last;
    // A week starts on a Saturday and is closed by the next one. A last match on Saturday 6 May
    // therefore belongs to the week that ends on 13 May, and one on Sunday 14 May to the week that
    // ends on the 20th.
    CGameDate lastWeekEnd;
};

TEST_F(EnglishLeague, ConstructionCopiesTheFixtureListAndBuildsWeeksAndMatchdays)
{
    const ScheduleCase cases[] = {
        {1003, 20, 380, 38, 41, {7, 8, 1999}, {14, 5, 2000}, {20, 5, 2000}},
        {1004, 24, 552, 72, 40, {7, 8, 1999}, {7, 5, 2000}, {13, 5, 2000}},
        {1005, 24, 552, 46, 40, {7, 8, 1999}, {6, 5, 2000}, {13, 5, 2000}},
        {1006, 24, 552, 47, 40, {7, 8, 1999}, {6, 5, 2000}, {13, 5, 2000}},
    };
    for (const ScheduleCase& c : cases) {
        // The league comes from the factory by id, and the cast then checks that the id gives one
        // of the English leagues.
        std::unique_ptr<CCompetition> made(CreateCompetition(c.id));
        auto* league = dynamic_cast<CEnglishLeagueBase*>(made.get());
        ASSERT_NE(league, nullptr) << c.id;
        EXPECT_TRUE(league->AreTeamsSet());
        EXPECT_EQ(league->GetTeamCount(), c.teams) << c.id;
        EXPECT_EQ(league->GetMatchCount(), c.fixtures) << c.id;
        EXPECT_EQ(league->GetRoundDateCount(), c.fixtures) << c.id;
        EXPECT_EQ(league->GetMatchdayCount(), c.matchdays) << c.id;
        EXPECT_EQ(league->GetWeekCount(), c.weeks) << c.id;
        EXPECT_EQ(league->GetFirstDate(), c.first) << c.id;
        EXPECT_EQ(league->GetLastDate(), c.last) << c.id;
        EXPECT_EQ(league->GetWeekEndDate(0), CGameDate(14, 8, 1999)) << c.id;
        EXPECT_EQ(league->GetWeekEndDate(c.weeks - 1), c.lastWeekEnd) << c.id;
        EXPECT_EQ(league->GetChampion(), 0) << c.id;
        EXPECT_FALSE(league->IsSeasonComplete()) << c.id;
        // Every club plays every other once at home and once away.
        std::set<std::pair<uint16_t, uint16_t>> pairs;
        for (int i = 0; i < league->matches.count; ++i) {
            const CMatchRecord& r = league->matches.items[i];
            EXPECT_TRUE(league->TakesPart(r.homeTeam) && league->TakesPart(r.awayTeam));
            EXPECT_EQ(r.venue, r.homeTeam);
            EXPECT_FALSE(r.played);
            // Home and away are kept in order, so A at home to B and B at home to A are two
            // entries. A repeated fixture would leave the set smaller than the fixture count.
            pairs.insert({r.homeTeam, r.awayTeam});
        }
        EXPECT_EQ(pairs.size(), static_cast<size_t>(c.fixtures)) << c.id;
    }
}

TEST_F(EnglishLeague, FixtureListsPlaceTheirFirstAndSplitDays)
{
    // The records keep the order of the fixture list, so index 0 is the opening match and 379 the
    // last of 380.
    CPremierLeague premier;
    EXPECT_EQ(premier.matches.items[0].homeTeam, 311);
    EXPECT_EQ(premier.matches.items[0].awayTeam, 310);
    EXPECT_EQ(premier.matches.items[0].venue, 311);
    EXPECT_EQ(premier.matches.items[379].homeTeam, 317);
    EXPECT_EQ(premier.matches.items[379].awayTeam, 314);

    CFirstDivision first;
    CSecondDivision second;
    // A division may spread a round over the weekend: the first division also plays on Sunday 8
    // August, the second does not.
    EXPECT_TRUE(first.IsMatchDate(CGameDate(8, 8, 1999)));
    EXPECT_FALSE(second.IsMatchDate(CGameDate(8, 8, 1999)));

    CThirdDivision third;
    const CGameDate sunday(12, 9, 1999);
    std::set<uint16_t> playing;
    for (int i = 0; i < third.GetTeamCount(); ++i) {
        const uint16_t team = third.GetTeam(static_cast<uint32_t>(i));
        if (third.PlaysOnDate(&sunday, team))
            playing.insert(team);
    }
    // Just two clubs play on this Sunday, so the day holds a single fixture apart from the rest of
    // its round.
    EXPECT_EQ(playing, (std::set<uint16_t>{393, 362}));
}

TEST_F(EnglishLeague, TeamListIsAlphabeticalAndDrawKeysAreDistinct)
{
    CFirstDivision league;
    std::set<uint16_t> keys;
    for (int i = 0; i < league.drawKeys.count; ++i) {
        // The set below can reach 24 only if no two clubs share a key.
        EXPECT_LE(league.drawKeys.items[i], 10000);
        keys.insert(league.drawKeys.items[i]);
    }
    EXPECT_EQ(keys.size(), 24u);
    for (int i = 1; i < league.GetTeamCount(); ++i) {
        std::string a = gTeamTable.FindById(league.GetTeam(i - 1))->name;
        std::string b = gTeamTable.FindById(league.GetTeam(i))->name;
        // The order ignores case, so both names are raised to capitals before they are compared;
        // the cast to unsigned char is needed for letters outside ASCII.
        for (char& ch : a)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (char& ch : b)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_LT(a, b);
    }
    // Index 24 is one past the last club, and the league answers 0 for it.
    EXPECT_EQ(league.GetTeam(24), 0);
}

TEST_F(EnglishLeague, SetTeamsRefusesFewerThanTwoClubsAndReleasesTheSeason)
{
    CPremierLeague league;
    const uint16_t one[] = {301};
    // The league already had a full season from its constructor. The refused call must clear that
    // season and not leave the old clubs and matches in place.
    EXPECT_FALSE(league.SetTeams(1, one));
    EXPECT_FALSE(league.AreTeamsSet());
    EXPECT_EQ(league.GetTeamCount(), 0);
    EXPECT_EQ(league.GetMatchCount(), 0);
    EXPECT_EQ(league.matches.count, 0);
    // A valid count does not help when there is no list to read the clubs from.
    EXPECT_FALSE(league.SetTeams(20, nullptr));
    EXPECT_EQ(league.GetTeam(0), 0);
}

TEST_F(EnglishLeague, RoundNamesAreTheWeeksOfFixtureDates)
{
    CPremierLeague league;
    char buffer[32];
    // The 11th lies in the week that began on 7 August, the 14th opens the next week, and the 12th
    // has no fixture and so no round name.
    const CGameDate wednesday(11, 8, 1999), saturday(14, 8, 1999), free(12, 8, 1999);
    EXPECT_EQ(league.GetWeekOfDate(wednesday), 0);
    EXPECT_STREQ(league.GetRoundName(0, &wednesday, buffer, sizeof buffer), "Week 1");
    EXPECT_STREQ(league.GetRoundName(0, &saturday, buffer, sizeof buffer), "Week 2");
    EXPECT_EQ(league.GetRoundName(0, &free, buffer, sizeof buffer), nullptr);
    // No room for the terminator.
    EXPECT_EQ(league.GetRoundName(0, &saturday, buffer, 6), nullptr);
    // "Week 2" has six characters, so seven is the smallest size that works.
    EXPECT_NE(league.GetRoundName(0, &saturday, buffer, 7), nullptr);

    CMatchRecord* match = nullptr;
    EXPECT_TRUE(league.FindTeamMatch(&match, &saturday, 308, buffer, sizeof buffer));
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->homeTeam, 308);
    EXPECT_EQ(match->awayTeam, 311);
    // A fixture whose name does not fit gives no record.
    EXPECT_FALSE(league.FindTeamMatch(&match, &saturday, 308, buffer, 3));
    EXPECT_EQ(match, nullptr);
}

TEST_F(EnglishLeague, NamesLabelsAndObjectiveBands)
{
    CPremierLeague premier;
    CFirstDivision first;
    CSecondDivision second;
    CThirdDivision third;
    char buffer[32];
    // "Premier League" has 14 characters: a size of 14 leaves no room for the terminator and 15
    // just fits.
    EXPECT_EQ(premier.GetName(buffer, 14), nullptr);
    EXPECT_STREQ(premier.GetName(buffer, 15), "Premier League");
    EXPECT_STREQ(third.GetShortNameText(), "3rd Div.");
    // Positions count from 0 and are held within the league's size, so -3 reads as first place and
    // 25 as last of 20.
    EXPECT_STREQ(premier.GetStatusText(-3), "POS 1");
    EXPECT_STREQ(premier.GetStatusText(19), "POS 20");
    EXPECT_STREQ(premier.GetStatusText(25), "POS 20");
    EXPECT_STREQ(first.GetStatusText(23), "POS 24");
    EXPECT_STREQ(first.GetStatusText(40), "POS 24");

    struct Band {
        const CCompetition& league;
        int rating;
        int band;
    };
    // The bands run on through the divisions: 0 to 3 for the Premier League, 4 to 6, 7 to 9 and 10
    // to 12 for those below. The ratings sit at the edges: in the first division 64 gives 4, 63
    // and 60 give 5, and 59 gives 6.
    const Band bands[] = {
        {premier, 80, 0}, {premier, 79, 1}, {premier, 72, 2}, {premier, 71, 3}, {first, 64, 4},
        {first, 63, 5},   {first, 60, 5},   {first, 59, 6},   {second, 54, 7},  {second, 53, 8},
        {second, 52, 8},  {second, 51, 9},  {third, 50, 10},  {third, 49, 11},  {third, 48, 11},
        {third, 47, 12},
    };
    for (const Band& b : bands)
        EXPECT_EQ(b.league.GetClubLevel(b.rating), b.band) << b.league.GetId() << " " << b.rating;
    EXPECT_STREQ(premier.GetBandText(1), "Europe");
    EXPECT_EQ(third.GetNonEuSigningLimit(), 5);
    EXPECT_STREQ(third.GetNonEuSigningMessage(), "It is not possible to sign more than 5 non european players.");
    EXPECT_EQ(third.GetNonEuPlayingLimit(), 4);
    EXPECT_STREQ(third.GetBandText(12), "Avoid Relegation");
}

TEST_F(EnglishLeague, PreparingPassSetsTheGateLevelByTheStageOfTheSeason)
{
    CPremierLeague league;
    struct GateCase {
        CGameDate date;
        int32_t level;
    };
    // The level rises in steps as the season goes on: still 75 on 5 February, 85 a week later, and
    // 95 on the last day.
    const GateCase cases[] = {
        {{7, 8, 1999}, 75}, {{5, 2, 2000}, 75}, {{12, 2, 2000}, 85}, {{6, 5, 2000}, 85}, {{14, 5, 2000}, 95},
    };
    for (const GateCase& c : cases) {
        gCurrentCompetition = &league;
        // The preparing pass answers true on a match date; the global is set only for the length
        // of the call.
        EXPECT_TRUE(league.PlayDay(&c.date, true));
        gCurrentCompetition = nullptr;
        int prepared = 0;
        for (int i = 0; i < league.matches.count; ++i) {
            // matchDates runs beside matches, with the date of match i at index i.
            if (!(league.matchDates.items[i] == c.date))
                continue;
            const CMatchRecord& r = league.matches.items[i];
            EXPECT_EQ(r.gateParameter1, c.level) << int(c.date.day) << "/" << int(c.date.month);
            EXPECT_EQ(r.contextBits & 0x50u, 0x50u);
            EXPECT_EQ(r.substitutes, 5);
            EXPECT_FALSE(r.played);
            ++prepared;
        }
        // All 20 clubs play on each of these dates, and the count also proves that the checks in
        // the loop were reached.
        EXPECT_EQ(prepared, 10);
    }
    // The preparing pass leaves the tables and the playing state alone.
    EXPECT_EQ(league.playingNow, 0);
    EXPECT_EQ(league.tableOrder.count, 20);
    // Twenty ids of two bytes are 40 bytes. Before any result the table is simply the list of
    // clubs.
    EXPECT_EQ(std::memcmp(league.tableOrder.items, league.teams.items, 40), 0);
    const CGameDate free(9, 8, 1999);
    EXPECT_FALSE(league.PlayDay(&free, true));
}

TEST_F(EnglishLeague, TablesFollowTheCompleteWeeksAndMatchdays)
{
    CPremierLeague league;
    // -1 stands for no complete week or matchday; 0 is the first one.
    EXPECT_EQ(league.GetLastCompleteWeek(), -1);
    EXPECT_EQ(league.GetLastCompleteMatchday(), -1);
    CLista<uint16_t> points;
    league.GetPointsTable(&points);
    ASSERT_EQ(points.count, 20);
    for (int i = 0; i < points.count; ++i)
        EXPECT_EQ(points.items[i], 0);
    CLista<uint16_t> order;
    // Asking for a week far ahead is allowed, and with nothing played it gives the clubs in list
    // order.
    league.GetStandingsAtWeek(&order, 30);
    EXPECT_EQ(std::memcmp(order.items, league.teams.items, 40), 0);

    PlayDay(league, CGameDate(7, 8, 1999));
    // Week 0 is not complete until the fixtures of 11 August are played.
    EXPECT_EQ(league.GetLastCompleteWeek(), -1);
    EXPECT_EQ(league.GetLastCompleteMatchday(), 0);
    // After the first day only the matchday table has moved. The week table still shows the clubs
    // in list order, as week 0 is open.
    EXPECT_EQ(std::memcmp(league.tableOrder.items, league.teams.items, 40), 0);
    league.GetStandingsAsOf(&order, CGameDate(8, 8, 1999));
    ASSERT_EQ(league.matchdayTableOrder.count, 20);
    EXPECT_EQ(std::memcmp(league.matchdayTableOrder.items, order.items, 40), 0);
    EXPECT_NE(std::memcmp(order.items, league.teams.items, 40), 0);
    // Neighbours may be level on points, but no club may stand below one with fewer.
    for (int i = 1; i < order.count; ++i)
        EXPECT_GE(league.GetPointsAtMatchday(order.items[i - 1], 0), league.GetPointsAtMatchday(order.items[i], 0));
    EXPECT_EQ(league.GetPlayed(311), 1);

    // The week table moves on Saturdays only.
    PlayDay(league, CGameDate(11, 8, 1999));
    EXPECT_EQ(league.GetLastCompleteWeek(), 0);
    // Week 0 is complete now, but the 11th is a Wednesday, so the kept table must not have changed
    // yet.
    EXPECT_EQ(std::memcmp(league.tableOrder.items, league.teams.items, 40), 0);
    PlayDay(league, CGameDate(14, 8, 1999));
    // The status names the matchday of the day's last match: its home club's
    // played fixtures, this one included.
    EXPECT_EQ(league.currentMatchday, uint32_t(league.GetPlayed(uint16_t(league.currentHome))));
    EXPECT_GE(league.currentMatchday, 2u);
    EXPECT_EQ(league.GetLastCompleteWeek(), 1);
    league.GetStandingsAtWeek(&order, 1);
    EXPECT_EQ(std::memcmp(league.tableOrder.items, order.items, 40), 0);
    // Positions count from 0, so the leader is at 0 and the last of 20 clubs at 19.
    EXPECT_EQ(league.GetPositionAtWeek(order.items[0], 1), 0);
    EXPECT_EQ(league.GetTeamPosition(order.items[19]), 19);
    int total = 0;
    for (int i = 0; i < league.GetTeamCount(); ++i) {
        const uint16_t team = league.GetTeam(static_cast<uint32_t>(i));
        // A week of 1999 counts a year on: every fixture played so far.
        const int p = league.GetPointsAtWeek(team, 0);
        EXPECT_EQ(p, 3 * league.GetWon(team) + league.GetDrawn(team)) << team;
        total += p;
    }
    // Without this the sums above would also agree if no result had been counted at all.
    EXPECT_GT(total, 0);
}

// The day keeps the week's table (on Saturdays) and the matchday's; when
// both count the same records one order serves both. Either is the table
// worked out afresh, day after day.
TEST_F(EnglishLeague, EachDaysTablesAreTheFreshTablesOfTheirWeekAndMatchday)
{
    CPremierLeague league;
    int saturdays = 0, shared = 0;
    CLista<uint16_t> week, matchday;
    // Runs over every day up to 31 October, days without a fixture included, so a table changed on
    // a free day would show as well.
    for (CGameDate d = league.GetFirstDate(); d < CGameDate(1, 11, 1999); d.NextDay()) {
        PlayDay(league, d);
        league.GetStandingsAtWeek(&week, league.GetLastCompleteWeek());
        league.GetStandingsAtMatchday(&matchday, league.GetLastCompleteMatchday());
        // The kept week table is refreshed on Saturdays only, so on other days it may rightly
        // differ from the fresh one.
        if (d.IsSaturday() && league.GetLastCompleteWeek() >= 0) {
            ++saturdays;
            ASSERT_EQ(league.tableOrder.count, week.count);
            EXPECT_EQ(std::memcmp(league.tableOrder.items, week.items, size_t(week.count) * 2), 0) << d.day;
        }
        if (league.GetLastCompleteMatchday() >= 0 && league.matchdayTableOrder.count > 0) {
            ASSERT_EQ(league.matchdayTableOrder.count, matchday.count);
            EXPECT_EQ(std::memcmp(league.matchdayTableOrder.items, matchday.items, size_t(matchday.count) * 2), 0)
                << d.day << "/" << int(d.month);
            // Counts the days on which both orders agree, to make sure the shared case really
            // comes up in this stretch.
            shared += std::memcmp(week.items, matchday.items, size_t(week.count) * 2) == 0 ? 1 : 0;
        }
    }
    // There are thirteen Saturdays from 7 August to 30 October, and on the first no week is
    // complete. More than eight must have been compared.
    EXPECT_GT(saturdays, 8);
    EXPECT_GT(shared, 0);
}

TEST_F(EnglishLeague, LevelClubsGoByOrderingNumberThenByName)
{
    CPremierLeague league;
    // 311 v 310 and 309 v 320 both 1-1: four clubs on one point, goal
    // difference 0 and one goal each, the others on nothing.
    for (int i : {0, 1}) {
        // The results are written straight into the first two records, so the points are known and
        // no random match is played.
        CMatchRecord& r = league.matches.items[i];
        r.homeGoals = r.awayGoals = 1;
        r.played = true;
    }
    const uint16_t level[] = {311, 310, 309, 320};
    // The lower number goes first: 309 with 20 leads and 311 with 40 comes last, while 310 and 320
    // share 30 and are parted by name.
    const uint16_t orderNumbers[] = {40, 30, 20, 30};
    for (int k = 0; k < 4; ++k)
        gTeamTable.FindById(level[k])->valueB = orderNumbers[k];
    CLista<uint16_t> order;
    league.GetStandingsAsOf(&order, CGameDate(8, 8, 1999));
    // The names come from the loaded world, so the expected order is worked out here and not
    // fixed.
    const bool byName = std::string(gTeamTable.FindById(310)->name) < gTeamTable.FindById(320)->name;
    EXPECT_EQ(order.items[0], 309);
    EXPECT_EQ(order.items[1], byName ? 310 : 320);
    EXPECT_EQ(order.items[2], byName ? 320 : 310);
    EXPECT_EQ(order.items[3], 311);
    // The numbers sit in the team table's records and would outlast this league.
    for (uint16_t team : level)
        gTeamTable.FindById(team)->valueB = 0;
}

TEST_F(EnglishLeague, DisciplinaryPointsBanAtEachTenFrom21)
{
    CPremierLeague league;
    CPlayer* player = gTeamTable.FindById(311)->squad.items[3];
    struct CardCase {
        uint8_t before;
        int yellow, red;
        int banMatches; // 0: no ban
    };
    // A yellow card adds 3 points and a red 5, and a ban falls when the total reaches 21, 31 or
    // 41. 18 + 3 = 21 gives one match, 28 + 5 = 33 gives two and 38 + 3 = 41 gives three, while 21
    // + 5 = 26 passes no new limit and gives none.
    const CardCase cases[] = {{18, 1, 0, 1}, {21, 0, 1, 0}, {21, 1, 0, 0}, {28, 0, 1, 2}, {38, 1, 0, 3}};
    for (const CardCase& c : cases) {
        // An entry left over from the case before would be taken for a new ban.
        player->weeklyBans.RemoveAll();
        player->SetBanCount(1003, c.before);
        league.OnCardsAfterMatch(player, c.yellow, c.red);
        EXPECT_EQ(player->GetBanCount(1003), c.before + 3 * c.yellow + 5 * c.red);
        int found = 0;
        for (int i = 0; i < player->weeklyBans.count; ++i) {
            const CWeeklyBanEntry& e = player->weeklyBans.items[i];
            // Only a ban of this competition with status 8 counts, and its value is the number of
            // matches.
            if (e.competitionId == 1003 && e.status == 8)
                found = e.value;
        }
        EXPECT_EQ(found, c.banMatches) << int(c.before);
    }
    player->weeklyBans.RemoveAll();
    player->SetBanCount(1003, 0);
}

TEST_F(EnglishLeague, ClubJudgementsFollowTheirTables)
{
    CPremierLeague league;
    CMatchRecord lost;
    lost.homeTeam = 311;
    lost.awayTeam = 310;
    lost.awayGoals = 1;
    lost.played = true;
    // RateResult takes no result as an argument but reads it from the current match, here a home
    // defeat of 311 by 310.
    gCurrentMatch = &lost;
    struct ConfidenceCase {
        int homeBand, awayBand;
        uint16_t team;
        int change;
    };
    // The change depends on both bands and on the side asked about. Home band 0 losing to band 3
    // costs 24 and gives the visitors 20; between two clubs of band 1 the home side loses 10.
    const ConfidenceCase confidence[] = {
        {0, 3, 311, -24}, {12, 3, 311, 0}, {0, 3, 310, 20}, {1, 1, 311, -10}, {0, 12, 311, -10}, {0, 12, 310, 0},
    };
    for (const ConfidenceCase& c : confidence)
        EXPECT_EQ(league.RateResult(c.homeBand, c.awayBand, c.team), c.change)
            << c.homeBand << " v " << c.awayBand << " for " << c.team;
    gCurrentMatch = nullptr;

    gCurrentDate = CGameDate(6, 8, 1999);
    EXPECT_EQ(league.GetWeeklyRating(league.teams.items[16], 0), 99); // before the season
    gCurrentDate = CGameDate(7, 8, 1999);
    struct SatisfactionCase {
        int position;
        int band;
        int value;
    };
    // The same place is judged by what the band expects: place 16 gives a band 0 club 10, while
    // even the last place still gives 50 in band 3.
    const SatisfactionCase satisfaction[] = {
        {16, 0, 10}, {0, 0, 99}, {3, 0, 70}, {14, 1, 20}, {15, 2, 30}, {19, 3, 50}, {19, 10, 99},
    };
    for (const SatisfactionCase& c : satisfaction)
        EXPECT_EQ(league.GetWeeklyRating(league.tableOrder.items[c.position], c.band), c.value)
            << c.position << " band " << c.band;
    EXPECT_EQ(league.GetWeeklyRating(301, 0), 99);
}

TEST_F(EnglishLeague, GoalkeeperWithFewMatchesNeverMovesAhead)
{
    CPremierLeague league;
    const uint16_t regular = 9001, occasional = 9002, scorer = 9003;
    // The regular keeper has 25 matches in goal and concedes 3, the
    // occasional one 5 matches and 1 goal.
    for (int i = 0; i < 25; ++i)
        league.matches.items[i].homeGoalkeeper = regular;
    // Matches in goal are counted for home and away keepers alike; these five are away.
    for (int i = 25; i < 30; ++i)
        league.matches.items[i].awayGoalkeeper = occasional;
    const CMatchEvent againstRegular = {scorer, 310, regular, 1, 10, false};
    const CMatchEvent againstOccasional = {scorer, 310, occasional, 2, 60, false};
    // The fourth value sets the kind of event, and 5 marks a shoot-out kick, which counts neither
    // for the scorer nor against the keeper.
    const CMatchEvent shootOut = {scorer, 310, occasional, 5, 120, false};
    const CMatchEvent three[] = {againstRegular, againstRegular, againstRegular};
    league.matches.items[0].SetEvents(three, 3);
    const CMatchEvent one[] = {againstOccasional, shootOut, shootOut};
    league.matches.items[26].SetEvents(one, 3);
    int32_t goals = -1;
    // One goal in five matches would look better than three in 25, but a keeper with fewer than
    // twenty matches cannot overtake the leader.
    EXPECT_EQ(league.GetBestGoalkeeper(&goals), regular);
    EXPECT_EQ(goals, 3);
    // Five goals for the scorer: the shoot-out kicks do not count.
    EXPECT_EQ(league.GetTopScorer(&goals), scorer);
    // Three goals against the regular keeper and one against the other make 4; the two shoot-out
    // kicks are left out.
    EXPECT_EQ(goals, 4);

    // With 20 matches of his own, the occasional keeper goes ahead.
    for (int i = 30; i < 45; ++i)
        league.matches.items[i].awayGoalkeeper = occasional;
    EXPECT_EQ(league.GetBestGoalkeeper(&goals), occasional);
    EXPECT_EQ(goals, 1);
}

// A goal let in with no keeper in goal counts for nobody: the first goal of
// the season, before any keeper has twenty matches, leaves the award to the
// keepers who let goals in.
TEST_F(EnglishLeague, AGoalWithNoKeeperInGoalCountsForNoKeeper)
{
    CPremierLeague league;
    const uint16_t keeper = 9001, scorer = 9003;
    league.matches.items[0].awayGoalkeeper = keeper;
    // A keeper id of 0 marks a goal scored with nobody in goal.
    const CMatchEvent emptyGoal = {scorer, 310, 0, 2, 80, false};
    const CMatchEvent againstKeeper = {scorer, 310, keeper, 1, 10, false};
    const CMatchEvent first[] = {emptyGoal};
    league.matches.items[0].SetEvents(first, 1);
    const CMatchEvent second[] = {againstKeeper, againstKeeper};
    league.matches.items[1].SetEvents(second, 2);
    int32_t goals = -1;
    EXPECT_EQ(league.GetBestGoalkeeper(&goals), keeper);
    EXPECT_EQ(goals, 2);
    // Now neither match has a goal against a named keeper, so nobody qualifies and both the answer
    // and the count are 0.
    league.matches.items[1].SetEvents(first, 1);
    EXPECT_EQ(league.GetBestGoalkeeper(&goals), 0);
    EXPECT_EQ(goals, 0);
}

TEST_F(EnglishLeague, ObjectivesDuringTheSeasonFollowThePosition)
{
    CPremierLeague premier;
    CFirstDivision first;
    CThirdDivision third;
    struct ObjectiveCase {
        CEnglishLeagueBase& league;
        uint32_t band;
        int position;
        bool met, acceptable;
    };
    // Positions count from 0. In band 1 place 4 meets the aim, 5 to 8 are only acceptable and 9 is
    // neither. Band 5 belongs to the division below, so in the Premier League even the leader
    // fails it.
    const ObjectiveCase cases[] = {
        {premier, 1, 4, true, true},  {premier, 1, 5, false, true}, {premier, 1, 8, false, true},
        {premier, 1, 9, false, false}, {premier, 3, 19, false, true}, {premier, 0, 0, true, true},
        {first, 4, 2, true, true},    {first, 4, 3, false, true},   {first, 4, 8, false, false},
        {third, 10, 3, true, true},   {third, 10, 4, false, true},  {third, 12, 23, true, true},
        {premier, 5, 0, false, false},
    };
    for (const ObjectiveCase& c : cases) {
        CTeam* team = gTeamTable.FindById(c.league.tableOrder.items[c.position]);
        // The band is read from the club's own record, so it is changed for one case and put back
        // before the next.
        const uint32_t level = team->clubLevel;
        team->clubLevel = c.band;
        EXPECT_EQ(c.league.IsObjectiveMet(static_cast<uint16_t>(team->id)), c.met)
            << c.league.GetId() << " band " << c.band << " position " << c.position;
        EXPECT_EQ(c.league.IsObjectiveAcceptable(static_cast<uint16_t>(team->id)), c.acceptable)
            << c.league.GetId() << " band " << c.band << " position " << c.position;
        team->clubLevel = level;
    }
    EXPECT_FALSE(premier.IsObjectiveMet(301));
}

TEST_F(EnglishLeague, DivisionRoundNamesAndDatesCountTheirPlayOffs)
{
    CThirdDivision league;
    EXPECT_EQ(league.GetPlayOffStage(), 0);
    // The play-offs are set up by hand here, dates first and clubs later, to follow how the stage
    // and the last date move on.
    league.playOffsSet = 1;
    league.firstLegDate = CGameDate(13, 5, 2000);
    league.secondLegDate = CGameDate(17, 5, 2000);
    league.finalDate = CGameDate(27, 5, 2000);
    league.semiFirstLegs.items[1].homeTeam = 370;
    league.semiFirstLegs.items[1].awayTeam = 385;
    EXPECT_EQ(league.GetPlayOffStage(), 1);
    // The final has a date but no clubs yet, so the season still ends with the second legs.
    EXPECT_EQ(league.GetLastDate(), CGameDate(17, 5, 2000));
    char buffer[16];
    EXPECT_STREQ(league.GetRoundName(0, &league.firstLegDate, buffer, sizeof buffer), "Play-off");
    EXPECT_TRUE(league.PlaysOnDate(&league.firstLegDate, 385));
    // Only the first leg has been given its sides, so the club has no match on the second date.
    EXPECT_FALSE(league.PlaysOnDate(&league.secondLegDate, 385));
    CMatchRecord* match = nullptr;
    EXPECT_TRUE(league.FindTeamMatch(&match, &league.firstLegDate, 370, buffer, sizeof buffer));
    // The answer points into the league's own list of first legs and is not a copy.
    EXPECT_EQ(match, &league.semiFirstLegs.items[1]);
    league.playOffFinal.items[0].homeTeam = 370;
    league.playOffFinal.items[0].awayTeam = 374;
    // Naming the two finalists is enough to move to stage 2, and the last date then becomes the
    // final's.
    EXPECT_EQ(league.GetPlayOffStage(), 2);
    EXPECT_EQ(league.GetLastDate(), CGameDate(27, 5, 2000));
}

} // namespace
