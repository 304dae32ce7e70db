/*
 * Checks what the Italian leagues have as soon as they are constructed (clubs, fixtures, dates)
 * and the rules applied on top: table positions, bans, keeper ranking, result ratings and shirt
 * numbers. Most tests build a league on the stack, write a few results or fields and query it.
 * Matchdays and match slots count from zero throughout, so matchday 17 is the first of the second
 * half for 18 clubs. The rating and shirt number tests replace globals for their duration and put
 * the saved values back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ItalianWorld.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

class ItalianLeague : public ItalianWorld {};

// Compares each matchday from half onwards with the one half matchdays earlier, slot by slot: with
// half 17, slot 3 of matchday 20 must be the return of slot 3 of matchday 3. It relies on both
// halves listing their matches in the same order, and on the second half being played at the home
// club's ground.
void ExpectMirrored(CRoundRobinLeague& league, int half)
{
    for (int m = half; m < league.MatchdayCount(); ++m)
        for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
            EXPECT_EQ(league.Match(m, k)->homeTeam, league.Match(m - half, k)->awayTeam) << m << " " << k;
            EXPECT_EQ(league.Match(m, k)->awayTeam, league.Match(m - half, k)->homeTeam) << m << " " << k;
            EXPECT_EQ(league.Match(m, k)->venue, league.Match(m, k)->homeTeam);
        }
}

} // namespace

TEST_F(ItalianLeague, SchedulesPlayTheFirstHalfAgainWithTheSidesExchanged)
{
    CSerieA a;
    ASSERT_EQ(a.MatchdayCount(), 34);
    ASSERT_EQ(a.MatchesPerMatchday(), 9);
    EXPECT_EQ(a.Match(17, 0)->homeTeam, 208);
    EXPECT_EQ(a.Match(17, 0)->awayTeam, 236);
    EXPECT_EQ(a.Match(17, 0)->venue, 208);
    EXPECT_EQ(*a.MatchDate(17, 0), CGameDate(23, 1, 2000));
    ExpectMirrored(a, 17);
    // 34 matchdays of 9 matches give 306 dates, and the season end follows as one more, at index
    // 306.
    EXPECT_EQ(a.GetRoundDateCount(), 307);
    EXPECT_EQ(a.GetRoundDate(306), &a.seasonEnd);
    EXPECT_EQ(a.seasonEnd, CGameDate(30, 5, 1999));
    EXPECT_EQ(a.GetRoundDate(-1), nullptr);

    CSerieB b;
    ASSERT_EQ(b.MatchdayCount(), 38);
    // Twenty clubs give ten matches a matchday, so slot 9 is the last match of the first return
    // matchday.
    EXPECT_EQ(*b.MatchDate(19, 9), CGameDate(23, 1, 2000));
    EXPECT_EQ(*b.MatchDate(37, 0), CGameDate(11, 6, 2000));
    ExpectMirrored(b, 19);
    EXPECT_EQ(b.GetRoundDate(b.GetRoundDateCount() - 1), &b.seasonEnd);
    EXPECT_EQ(b.seasonEnd, CGameDate(20, 6, 1999));

    CSerieC1 c1;
    CSerieC1Group& groupA = *c1.Group(0);
    EXPECT_EQ(groupA.Match(17, 0)->homeTeam, 283);
    EXPECT_EQ(groupA.Match(17, 0)->awayTeam, 242);
    EXPECT_EQ(groupA.Match(17, 1)->homeTeam, 256);
    EXPECT_EQ(groupA.Match(17, 1)->awayTeam, 278);
    EXPECT_EQ(*groupA.MatchDate(17, 8), CGameDate(9, 1, 2000));
    ExpectMirrored(groupA, 17);
    ExpectMirrored(*c1.Group(1), 17);
    EXPECT_EQ(c1.GetTeamCount(), 36);
    EXPECT_EQ(groupA.GetLastDate(), CGameDate(14, 5, 2000));
    // A group lists only its 34 * 9 match dates; unlike Serie A and Serie B it has no season end
    // among them.
    EXPECT_EQ(groupA.GetRoundDateCount(), 306);
}

TEST_F(ItalianLeague, FixedDatesCanBeAppliedAgainLeavingTheResults)
{
    CSerieB b;
    // A result is entered and the dates are spoilt, so that applying the calendar again must
    // repair the second and leave the first alone.
    b.Match(20, 3)->homeGoals = 4;
    b.Match(20, 3)->played = true;
    *b.MatchDate(20, 3) = CGameDate(1, 1, 2001);
    b.seasonEnd = CGameDate();
    b.ApplySeasonDates();
    EXPECT_EQ(*b.MatchDate(20, 3), CGameDate(30, 1, 2000));
    EXPECT_EQ(b.seasonEnd, CGameDate(20, 6, 1999));
    EXPECT_EQ(b.Match(20, 3)->homeGoals, 4);
    EXPECT_TRUE(b.Match(20, 3)->played);

    CSerieC1 c1;
    CSerieC1Group& groupB = *c1.Group(1);
    // The two spoilt dates lie near either end of the calendar, so a calendar applied only in part
    // would show.
    groupB.Match(0, 2)->played = true;
    *groupB.MatchDate(0, 2) = CGameDate(1, 1, 2001);
    *groupB.MatchDate(30, 8) = CGameDate(1, 1, 2001);
    groupB.ApplySeasonDates();
    EXPECT_EQ(*groupB.MatchDate(0, 2), CGameDate(5, 9, 1999));
    EXPECT_EQ(*groupB.MatchDate(30, 8), CGameDate(22, 4, 2000)); // a Saturday
    EXPECT_TRUE(groupB.Match(0, 2)->played);
}

TEST_F(ItalianLeague, TheBaseSizesEighteenClubsAndEndsAMatchdayTheDayAfterItsLastMatch)
{
    CSerieA a;
    EXPECT_FALSE(a.SetTeams(1, a.teams.items));
    EXPECT_FALSE(a.SetTeams(18, nullptr));
    // The refused calls must leave the club list whole, as its 18 ids are read here. The copy
    // keeps both the argument and the expected order apart from the league's own storage.
    const std::vector<uint16_t> ids(a.teams.items, a.teams.items + 18);
    ASSERT_TRUE(a.SetTeams(18, ids.data()));
    EXPECT_EQ(a.MatchdayCount(), 34);
    EXPECT_EQ(a.MatchesPerMatchday(), 9);
    EXPECT_EQ(std::vector<uint16_t>(a.table.items, a.table.items + 18), ids);
    // A set drops duplicates, so 18 entries mean 18 different keys, and its last element is the
    // largest of them.
    std::set<uint16_t> keys(a.keys.items, a.keys.items + 18);
    EXPECT_EQ(keys.size(), 18u);
    EXPECT_LE(*keys.rbegin(), 10000);

    CSerieA b;
    *b.MatchDate(0, 4) = CGameDate(30, 8, 1999);
    // Slot 4 was moved to 30 August, so the end must follow the latest date of the matchday and
    // not that of slot 0.
    EXPECT_EQ(b.GetMatchdayEndDate(0), CGameDate(31, 8, 1999));
    char name[16];
    EXPECT_STREQ(b.GetRoundName(0, b.MatchDate(0, 0), name, sizeof name), "Week 1");
    const CGameDate noMatch(30, 9, 1999);
    EXPECT_EQ(b.GetRoundName(0, &noMatch, name, sizeof name), nullptr);
    EXPECT_STREQ(b.GetRoundUnitPluralName(0), "Round");
    EXPECT_EQ(b.GetNonEuSigningLimit(), 6);
    EXPECT_STREQ(b.GetNonEuSigningMessage(), "It is not possible to sign more than 6 non european players.");
    // The position counts from zero and is held within the table: -1 reads as the first place and
    // 25 as the eighteenth.
    EXPECT_STREQ(b.GetStatusText(-1), "POS 1");
    EXPECT_STREQ(b.GetStatusText(25), "POS 18");
    // The ratings stand on both sides of two edges, 76 against 75 and 72 against 71. A higher
    // rating gives a lower band number.
    struct Band { int rating, band; };
    for (const Band c : {Band{80, 0}, Band{76, 1}, Band{75, 2}, Band{72, 2}, Band{71, 3}})
        EXPECT_EQ(b.GetClubLevel(c.rating), c.band) << c.rating;
}

TEST_F(ItalianLeague, ChampionAndRunnerUpStandFirstOnlyOnceTheLastMatchIsPlayed)
{
    CSerieA a;
    // Before any match the table is the entry order.
    CLista<uint16_t> table;
    a.GetTableAsOf(&table, CGameDate(1, 8, 1999));
    EXPECT_EQ(std::vector<uint16_t>(table.items, table.items + 18),
              std::vector<uint16_t>(a.teams.items, a.teams.items + 18));
    // The deciding club of the season end stands apart from the table.
    a.champion = 246;
    // The two clubs chosen stand at the bottom of the ranked results, so a first or second place
    // can only come from these two fields.
    a.runnerUp = 238;
    RankedResults(a, Ranking(18, {}), 33);
    EXPECT_EQ(a.GetTeamPosition(246), 17);
    RankedResults(a, Ranking(18, {}), 34);
    // The stored table is brought up to matchday index 33, the last, before positions are asked
    // for.
    a.GetTeamsAtMatchday(&a.table, 33);
    EXPECT_EQ(a.GetTeamPosition(246), 0);
    EXPECT_EQ(a.GetTeamPosition(238), 1);
    // The champion's place is answered from its field while others are looked up in the table
    // without being moved down. Club 201, first on points, therefore also answers 0.
    EXPECT_EQ(a.GetTeamPosition(201), 0);
    EXPECT_EQ(a.GetTeamPositionAt(246, 33), 0);
    // For an earlier matchday the champion field does not count, even though the season is over by
    // now.
    EXPECT_EQ(a.GetTeamPositionAt(246, 32), 17);
    EXPECT_EQ(a.GetTeamPosition(401), -1);
}

TEST_F(ItalianLeague, CautionsKeepersAndJudgementsFollowTheItalianRules)
{
    CSerieB league;
    CPlayer player;
    // The gaps between bans shrink from four cards to three, two and one; from the fourteenth card
    // each further one brings a ban.
    const std::set<int> bans = {5, 9, 12, 14, 15, 16};
    for (int card = 1; card <= 16; ++card) {
        // Only the statuses are emptied. The cards add up from call to call, so the fifth pass is
        // the player's fifth card.
        player.statuses.RemoveAll();
        league.OnCardsAfterMatch(&player, 1, 0);
        const bool banned = player.statuses.count == 1 && player.statuses.items[0].status == 4 &&
                            player.statuses.items[0].count == 2;
        EXPECT_EQ(banned, bans.count(card) == 1) << card;
    }

    // Keeper 50 conceded 2, keeper 60, tallied after him, 1: with 14 matches
    // 60 stays behind, with 15 he moves up.
    const auto goal = [](uint16_t keeper) {
        CMatchEvent e{};
        e.scorer = 7;
        e.opposingGoalkeeper = keeper;
        e.period = 1;
        return e;
    };
    // The order of the events matters: keeper 50 has to be tallied before keeper 60.
    const CMatchEvent goals[] = {goal(50), goal(50), goal(60)};
    for (int matches : {14, 15}) {
        CSerieB keepers;
        keepers.Match(0, 0)->SetEvents(goals, 3);
        // Keeper 60 gets his appearances in slot 1, because slot 0 of the first matchday holds the
        // goals.
        for (int m = 0; m < matches; ++m)
            keepers.Match(m, 1)->homeGoalkeeper = 60;
        int conceded = -1;
        EXPECT_EQ(keepers.GetBestKeeper(conceded), matches < 15 ? 50 : 60) << matches;
        EXPECT_EQ(conceded, matches < 15 ? 2 : 1);
    }

    CMatchRecord match;
    match.homeTeam = 250;
    match.awayTeam = 223;
    match.awayGoals = 1;
    // RateResult works on gCurrentMatch. The old pointer is kept because match is a local and must
    // not stay reachable after the test.
    CMatchRecord* previous = gCurrentMatch;
    gCurrentMatch = &match;
    // The match stands at 0-1, so 250 lost at home. With everything else equal, a first argument
    // of 12 in place of 0 lifts its rating from -24 to 0.
    EXPECT_EQ(league.RateResult(0, 3, 250), -24);
    EXPECT_EQ(league.RateResult(12, 3, 250), 0);
    EXPECT_EQ(league.RateResult(12, 0, 223), 15); // away, against a club of no band
    gCurrentMatch = previous;
}

// A Serie A club keeps its squad numbers through a match; before a Serie B
// match every player's number becomes his line-up slot.
TEST_F(ItalianLeague, SerieAClubsKeepTheirSquadNumbersSerieBClubsWearTheirLineUpSlots)
{
    auto* serieA = new CSerieA;
    auto* serieB = new CSerieB;
    gRegistry->Adopt(serieA);
    gRegistry->Adopt(serieB);
    const CMatchPlayHooks saved = gMatchPlayHooks;
    InstallClubMatchHooks();
    for (CRoundRobinLeague* league : {static_cast<CRoundRobinLeague*>(serieA), static_cast<CRoundRobinLeague*>(serieB)}) {
        const bool fixed = league == serieA;
        const CMatchRecord& first = *league->Match(0, 0);
        CTeam* clubs[] = {gTeamTable.FindById(first.homeTeam), gTeamTable.FindById(first.awayTeam)};
        for (CTeam* club : clubs) {
            ASSERT_NE(club, nullptr);
            // The club finds its league by itself, which works only because both leagues are
            // already in the registry; the next line makes sure it found the right one.
            club->AssignLeague();
            ASSERT_EQ(club->leagueId, league->GetId());
            // Numbers from 60 upwards make a change visible: the third player wears 62, and a
            // line-up slot written over it will differ.
            for (int i = 0; i < club->squad.count; ++i)
                club->squad.items[i]->shirtNumber = static_cast<uint8_t>(60 + i);
        }
        PlayDay(*league, *league->MatchDate(0, 0));
        ASSERT_TRUE(first.played);
        for (CTeam* club : clubs) {
            int renumbered = 0;
            for (int i = 0; i < club->squad.count; ++i) {
                const CPlayer& p = *club->squad.items[i];
                EXPECT_EQ(p.shirtNumber, fixed ? 60 + i : p.lineupSlot) << league->GetNameText() << " " << i;
                renumbered += p.shirtNumber != 60 + i;
            }
            // At least one number must have changed in Serie B, so the comparison with the slots
            // cannot pass on untouched players.
            EXPECT_EQ(renumbered > 0, !fixed) << league->GetNameText();
        }
    }
    gMatchPlayHooks = saved;
}
