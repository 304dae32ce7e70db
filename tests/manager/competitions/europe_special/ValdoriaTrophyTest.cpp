/*
 * Tests the Valdoria Trophy's rules from the first-season list to the final: who enters round one,
 * how ties are paired, how two legs are settled, and how the later draws keep their limits. Early
 * rounds go through the calendar with Play, which sets the current date and runs both passes of a
 * day. Later draws are called directly after ReadyStage has put a stage into the state just before
 * its draw. Random draws are repeated a thousand times, so that the forbidden results never appear
 * and the permitted ones do. In stage s, list s holds the clubs and stageMatches[s] the records,
 * with first legs in the first half and return legs in the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/WorldSuite.h"

namespace {

// Draw screens that answer a scripted code and remember their captions.
struct TrophyScreens : CCompetitionScreens {
    uint32_t result = kDrawScreenNotShown;
    std::vector<std::string> captions;
    std::vector<uint16_t> homes;
    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override
    {
        // The caption is copied into a string, so it stays readable after the request is gone.
        captions.emplace_back(request.caption);
        return result;
    }
    void ShowCompetitionHome(uint32_t, uint16_t team) override { homes.push_back(team); }
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
};

// Sixteen Valdoria Cup drop-outs and more, all clubs of the sample world.
const std::vector<uint16_t> kDropOuts = {1459, 401, 312, 1003, 215, 1201, 25,  506,  902,
                                         205,  606, 1302, 7,   421, 804,  751, 1153, 1108};

// Installs the recording screens and a fixed seed before Start, and clears the global pointer
// afterwards because the screens object belongs to the fixture.
class ValdoriaTrophyTest : public WorldSuite {
protected:
    void SetUp() override
    {
        gCompetitionScreens = &screens;
        plat::SRand(5);
        ASSERT_TRUE(trophy.Start());
    }
    void TearDown() override { gCompetitionScreens = nullptr; }

    // Hands over the first clubs of kDropOuts, so the count may not exceed its 18 entries, and
    // then the winners in the order given, which decides their places.
    void HandOver(size_t dropOuts, std::vector<uint16_t> winners)
    {
        CLista<uint16_t> list;
        for (size_t i = 0; i < dropOuts; ++i)
            list.Add(kDropOuts[i]);
        trophy.AddCupDropOuts(list);
        for (uint16_t w : winners)
            trophy.AddInterClubWinner(w);
    }

    // Both passes of a day.
    void Play(const CGameDate& day)
    {
        // The global date is set first, since lookups compare against it and not against the day
        // passed in.
        gCurrentDate = day;
        trophy.PlayDay(&day, true);
        trophy.PlayDay(&day, false);
    }

    // A stage about to be drawn with its list given, its records fresh. The
    // log of drawn ties is emptied too, or a thousand draws fill it up and
    // each entry added copies all the ones before it.
    void ReadyStage(int s, std::initializer_list<uint16_t> teams)
    {
        trophy.matchLog.Clear();
        // The stage is set to the one before s, because a draw happens while the previous round is
        // still the current stage.
        trophy.stage = uint32_t(s - 1);
        int i = 0;
        for (uint16_t t : teams)
            trophy.stageTeams[s].items[i++] = t;
        // Fresh records matter: a stage whose records already hold clubs is taken as drawn and
        // would not be drawn again.
        for (int r = 0; r < trophy.stageMatches[s].count; ++r)
            trophy.stageMatches[s].items[r] = CMatchRecord();
    }

    TrophyScreens screens;
    CValdoriaTrophy trophy;
};

TEST_F(ValdoriaTrophyTest, TheFirstSeasonListFillsPlacesThreeToSeventyNine)
{
    EXPECT_EQ(trophy.GetStage(), kTrophyNotStarted);
    const CLista<uint16_t>& first = trophy.stageTeams[0];
    ASSERT_EQ(first.count, 96);
    EXPECT_EQ(first.items[3], 851);
    EXPECT_EQ(first.items[4], 1653);
    EXPECT_EQ(first.items[79], 1207);
    // The list covers places 3-79, which is 77 clubs. Places 0-2 wait for the inter-club winners
    // and 80-95 for the sixteen cup drop-outs.
    for (int place : {0, 1, 2, 80, 95})
        EXPECT_EQ(first.items[place], 0) << place;
    for (uint16_t id : kTrophyFirstRound)
        EXPECT_TRUE(trophy.TakesPart(id)) << id;
    EXPECT_FALSE(trophy.TakesPart(303));
    for (int s = 1; s < kTrophyStages; ++s)
        EXPECT_EQ(trophy.stageMatches[s].count, kTrophyStageTeams[s]);

    EXPECT_EQ(trophy.GetFirstDate(), CGameDate(16, 9, 1999));
    EXPECT_EQ(trophy.GetLastDate(), CGameDate(17, 5, 2000));
    // Six rounds of two legs and a single final give 2 × 6 + 1 = 13 dates, in order of play.
    const CGameDate dates[13] = {{16, 9, 1999}, {30, 9, 1999}, {21, 10, 1999}, {4, 11, 1999}, {25, 11, 1999},
                                 {9, 12, 1999}, {2, 3, 2000},  {9, 3, 2000},   {16, 3, 2000}, {23, 3, 2000},
                                 {6, 4, 2000},  {20, 4, 2000}, {17, 5, 2000}};
    EXPECT_EQ(trophy.GetRoundDateCount(), 13);
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(trophy.GetRoundDate(i), nullptr);
        EXPECT_EQ(*trophy.GetRoundDate(i), dates[i]) << i;
        EXPECT_TRUE(trophy.IsMatchDate(dates[i]));
    }
    EXPECT_EQ(trophy.GetRoundDate(13), nullptr);
    EXPECT_EQ(trophy.GetRoundDate(-1), nullptr);
    // 13 September is the draw day and not a match day; an unset date is no match day either.
    EXPECT_FALSE(trophy.IsMatchDate(CGameDate(13, 9, 1999)));
    EXPECT_FALSE(trophy.IsMatchDate(CGameDate()));

    // Team count kept at 110; the teams are the Valdoria Cup's drop-outs.
    EXPECT_EQ(trophy.GetTeamCount(), 110);
    EXPECT_EQ(trophy.GetTeam(0), 0);
    HandOver(2, {});
    EXPECT_EQ(trophy.GetTeam(1), 401);
    // GetTeam reads the drop-out list, so with two clubs handed over index 2 is already past the
    // end and gives 0.
    EXPECT_EQ(trophy.GetTeam(2), 0);
    EXPECT_TRUE(trophy.TakesPart(401));
}

TEST_F(ValdoriaTrophyTest, RoundOneIsComposedOnThirteenSeptemberAndPairedInPlaceOrder)
{
    // Eighteen drop-outs are offered for sixteen places; the last two must be left out.
    HandOver(18, {1, 4, 201});
    const CGameDate before(12, 9, 1999);
    EXPECT_FALSE(trophy.PlayDay(&before, true));
    EXPECT_EQ(trophy.stageTeams[0].items[80], 0);

    const CGameDate drawDay(13, 9, 1999);
    // False means that no match is played, although the day composes and pairs the round.
    EXPECT_FALSE(trophy.PlayDay(&drawDay, true));
    EXPECT_EQ(trophy.GetStage(), kTrophyNotStarted);
    const CLista<uint16_t>& places = trophy.stageTeams[0];
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(places.items[80 + i], kDropOuts[i]) << i;
    EXPECT_EQ(places.items[0], 1);
    EXPECT_EQ(places.items[2], 201);
    EXPECT_TRUE(trophy.TakesPart(4));
    const CLista<CMatchRecord>& m = trophy.stageMatches[0];
    for (int i = 0; i < 48; ++i) {
        // Record i is the first leg of place i against place 48 + i, and record 48 + i is the
        // return at the other club's ground. Place 0 (club 1) thus meets place 48 at home first
        // and away second.
        EXPECT_EQ(m.items[i].homeTeam, places.items[i]) << i;
        EXPECT_EQ(m.items[i].awayTeam, places.items[48 + i]) << i;
        EXPECT_EQ(m.items[48 + i].homeTeam, places.items[48 + i]) << i;
        EXPECT_EQ(m.items[48 + i].venue, places.items[48 + i]) << i;
    }
    EXPECT_TRUE(screens.captions.empty());
    // Before round one only its clubs play on its dates.
    const CGameDate first(16, 9, 1999), second(30, 9, 1999);
    EXPECT_TRUE(trophy.PlaysOnDate(&first, 851));
    EXPECT_TRUE(trophy.PlaysOnDate(&second, 1));
    EXPECT_FALSE(trophy.PlaysOnDate(&first, 303));
    EXPECT_FALSE(trophy.PlaysOnDate(&drawDay, 851));

    // The log answers today's and future matches from the draw.
    gCurrentDate = drawDay;
    CMatchRecord* match = nullptr;
    char name[32] = "";
    // Place 50 belongs to tie 50 - 48 = 2, so it is at home in the second leg, against place 2
    // (club 201).
    ASSERT_TRUE(trophy.FindTeamMatch(&match, &second, places.items[50], name, sizeof name));
    EXPECT_STREQ(name, "1st Round 2nd Leg");
    // An unplayed match is answered through the trophy's own lookupMatch, so the pointer does not
    // lead to the stored record of the tie.
    EXPECT_EQ(match, &trophy.lookupMatch);
    EXPECT_EQ(match->homeTeam, places.items[50]);
    EXPECT_EQ(match->awayTeam, places.items[2]);
    EXPECT_FALSE(trophy.FindTeamMatch(&match, &second, 303, name, sizeof name));
    // A failed lookup also clears the pointer, so the match found before does not linger in it.
    EXPECT_EQ(match, nullptr);

    const CGameDate dayBefore(15, 9, 1999);
    trophy.PlayDay(&dayBefore, true);
    EXPECT_EQ(trophy.GetStage(), kTrophyNotStarted);
    gCurrentDate = first;
    // The stage becomes 0 in the first pass of the first match day, before anything has been
    // counted.
    EXPECT_TRUE(trophy.PlayDay(&first, true));
    EXPECT_EQ(trophy.GetStage(), 0u);
}

TEST_F(ValdoriaTrophyTest, ASecondLegTakesTheFirstLegsGoalsFromItsOwnSide)
{
    HandOver(16, {1, 4, 201});
    Play(CGameDate(13, 9, 1999));
    Play(CGameDate(16, 9, 1999));
    const CLista<CMatchRecord>& m = trophy.stageMatches[0];
    for (int i = 0; i < 48; ++i)
        ASSERT_TRUE(m.items[i].played) << i;
    // A first leg counts on its day, before the round's return legs.
    EXPECT_EQ(trophy.GetPlayed(m.items[0].homeTeam), 1);

    const CGameDate second(30, 9, 1999);
    gCurrentDate = second;
    EXPECT_TRUE(trophy.PlayDay(&second, true));
    // The sides are exchanged: after a first leg of 2-1 the return leg stores firstLegHome 1 and
    // firstLegAway 2, because its home side was the visitor before. A mix-up here would send the
    // wrong club through.
    for (int i = 0; i < 48; ++i) {
        const CMatchRecord& leg = m.items[48 + i];
        EXPECT_EQ(leg.firstLegHome, m.items[i].awayGoals) << i;
        EXPECT_EQ(leg.firstLegAway, m.items[i].homeGoals) << i;
        EXPECT_TRUE(leg.decidingMatch);
    }
    EXPECT_TRUE(trophy.PlayDay(&second, false));
    EXPECT_EQ(trophy.statusRound, 64u);
    // AppendStatus adds to the text already there, so the buffer must start as an empty string.
    char status[64] = "";
    trophy.AppendStatus(status, 0, 0);
    EXPECT_STREQ(status, " RONDA = 1");

    // Tie i's winner goes to place i of round two.
    for (int i = 0; i < 48; ++i) {
        const CMatchRecord& leg = m.items[48 + i];
        const uint16_t winner = leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam;
        EXPECT_EQ(trophy.stageTeams[1].items[i], winner) << i;
        const uint16_t loser = winner == leg.homeTeam ? leg.awayTeam : leg.homeTeam;
        // Status 6 is the text "1st Round", the round in which the loser went out.
        EXPECT_EQ(trophy.GetTeamStatus(loser), 6);
        // The second leg counts the tie; the first leg its own result.
        const int firstLeg = m.items[i].GetWinner();
        const bool winnerAtHomeFirst = m.items[i].homeTeam == winner;
        // A club that wins the first leg and the tie has 2 won, and its rival 2 lost. One that
        // loses the first leg but wins the tie has 1 won and 1 lost. A drawn first leg gives the
        // winner 1 won and 1 drawn.
        const int firstWon = firstLeg == (winnerAtHomeFirst ? 1 : 2);
        const int firstLost = firstLeg == (winnerAtHomeFirst ? 2 : 1);
        EXPECT_EQ(trophy.GetPlayed(winner), 2);
        EXPECT_EQ(trophy.GetWon(winner), 1 + firstWon) << i;
        EXPECT_EQ(trophy.GetLost(winner), firstLost) << i;
        EXPECT_EQ(trophy.GetDrawn(winner), firstLeg == 0) << i;
        EXPECT_EQ(trophy.GetLost(loser), 1 + firstWon) << i;
    }
    const CMatchRecord& tie = m.items[48];
    // The home side of record 48 was the visitor in record 0, so its goals are the home goals here
    // plus the away goals there.
    EXPECT_EQ(trophy.GetGoalsFor(tie.homeTeam), tie.homeGoals + m.items[0].awayGoals);
    EXPECT_EQ(trophy.GetGoalsAgainst(tie.homeTeam), tie.awayGoals + m.items[0].homeGoals);

    // A past date answers with the played record.
    gCurrentDate = CGameDate(1, 10, 1999);
    CMatchRecord* match = nullptr;
    char name[32] = "";
    const CGameDate first(16, 9, 1999);
    // The away side of the return leg was at home in the first leg, so this finds record 0.
    ASSERT_TRUE(trophy.FindTeamMatch(&match, &first, tie.awayTeam, name, sizeof name));
    EXPECT_EQ(match, &m.items[0]);
    EXPECT_TRUE(match->played);
    EXPECT_STREQ(name, "1st Round 1st Leg");

    // Round two is drawn two days after the second legs, with the intake
    // lists used up.
    Play(CGameDate(2, 10, 1999));
    EXPECT_EQ(trophy.cupDropOuts.count, 0);
    EXPECT_EQ(trophy.stageMatches[1].items[0].homeTeam, trophy.stageTeams[1].items[0]);
    // Round two has 48 clubs in 24 ties, so place 0 meets place 0 + 24.
    EXPECT_EQ(trophy.stageMatches[1].items[0].awayTeam, trophy.stageTeams[1].items[24]);
    // The draw leaves the stage at 0, as round two has not begun.
    EXPECT_EQ(trophy.GetStage(), 0u);
}

TEST_F(ValdoriaTrophyTest, ShortIntakeListsLeavePlacesEmptyAndTheirRivalsGoThrough)
{
    // Fourteen drop-outs fill places 80-93 and leave 94 and 95 empty; one winner fills place 0 and
    // leaves 1 and 2 empty.
    HandOver(14, {1});
    Play(CGameDate(13, 9, 1999));
    const CLista<uint16_t>& places = trophy.stageTeams[0];
    EXPECT_EQ(places.items[0], 1);
    for (int place : {1, 2, 94, 95})
        EXPECT_EQ(places.items[place], 0) << place;
    // Empty places hold 0, and 0 must still not count as a club taking part.
    EXPECT_FALSE(trophy.TakesPart(0));
    Play(CGameDate(16, 9, 1999));
    Play(CGameDate(30, 9, 1999));
    const CLista<CMatchRecord>& m = trophy.stageMatches[0];
    // Places 1, 2, 94 and 95 had nobody: ties 1, 2, 46 and 47 are not played
    // and the club with a rival-less tie goes through in its tie's place.
    for (int t : {1, 2, 46, 47}) {
        EXPECT_FALSE(m.items[t].played) << t;
        // Ties 1 and 2 lack the club from the lower half, so place 48 + t goes through; ties 46
        // and 47 lack the one from the upper half, so place t does. The clubs left over advance
        // without a match.
        EXPECT_EQ(trophy.stageTeams[1].items[t], t < 3 ? places.items[48 + t] : places.items[t]) << t;
    }
    EXPECT_TRUE(m.items[0].played);
}

TEST_F(ValdoriaTrophyTest, ALaterSeasonsWinnersTakeThePoolPlacesAndThePoolClubsLeave)
{
    // A later season's round one: pool clubs in places 0-64, the rest empty.
    CLista<uint16_t>& places = trophy.stageTeams[0];
    // The 65 pool clubs occupy places 0-64, so the drop-outs now begin at place 65 and not at 80
    // as in the first season.
    for (int i = 0; i < 96; ++i)
        places.items[i] = i < 65 ? kTrophyFirstRound[i] : 0;
    HandOver(16, {1, 4});
    for (uint16_t id : {uint16_t(2), uint16_t(7), uint16_t(420)})
        trophy.leagueEntrants.Add(id);
    // Sixteen drop-outs take places 65-80, which leaves exactly 15, places 81-95, for league
    // entrants. Three are too few, so none of them is placed.
    trophy.FillRoundOne();
    EXPECT_EQ(places.items[65], kDropOuts[0]);
    EXPECT_EQ(places.items[80], kDropOuts[15]);
    // Fewer than 15 league entrants: places 81-95 stay as they are.
    EXPECT_EQ(places.items[81], 0);
    EXPECT_EQ(places.items[0], 1);
    EXPECT_EQ(places.items[1], 4);
    // Only two winners: the third pool club keeps its place.
    EXPECT_EQ(places.items[2], kTrophyFirstRound[2]);
    // The two winners overwrite places 0 and 1, so the pool clubs that stood there are no longer
    // in the competition.
    EXPECT_FALSE(trophy.TakesPart(kTrophyFirstRound[0]));
    EXPECT_FALSE(trophy.TakesPart(kTrophyFirstRound[1]));
    EXPECT_TRUE(trophy.TakesPart(kTrophyFirstRound[2]));
    EXPECT_TRUE(trophy.TakesPart(1));

    // Twelve more entrants join the three already listed, which makes the 15 that are needed.
    for (uint16_t id : {uint16_t(9900), uint16_t(9950), uint16_t(201), uint16_t(204), uint16_t(401), uint16_t(406),
                        uint16_t(501), uint16_t(508), uint16_t(3), uint16_t(5), uint16_t(6), uint16_t(8)})
        trophy.leagueEntrants.Add(id);
    // Emptying these places puts the list back as it was before the first call, since FillRoundOne
    // is about to run on it again.
    for (int i = 65; i < 96; ++i)
        places.items[i] = 0;
    trophy.FillRoundOne();
    // The entrants keep their list order: club 2, added first, takes place 81, and club 8, added
    // last, takes place 95.
    EXPECT_EQ(places.items[81], 2);
    EXPECT_EQ(places.items[95], 8);
}

TEST_F(ValdoriaTrophyTest, TheLastEightKeepPlacesSevenAndEightApartAndAtHome)
{
    const uint16_t clubs[8] = {1, 4, 201, 204, 401, 406, 501, 508};
    std::set<std::pair<uint16_t, uint16_t>> pairings;
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        plat::SRand(seed);
        ReadyStage(4, {1, 4, 201, 204, 401, 406, 501, 508});
        trophy.DrawFifthRound(CGameDate(16, 3, 2000));
        ASSERT_EQ(trophy.GetStage(), 4u);
        const CLista<CMatchRecord>& m = trophy.stageMatches[4];
        std::multiset<uint16_t> seen;
        for (int t = 0; t < 4; ++t) {
            const CMatchRecord& tie = m.items[t];
            seen.insert(tie.homeTeam);
            seen.insert(tie.awayTeam);
            // Places 6 and 7, counted from zero, are never the visitors in a first leg. Both are
            // therefore at home in it, and so they cannot meet.
            EXPECT_NE(tie.awayTeam, clubs[6]) << seed;
            EXPECT_NE(tie.awayTeam, clubs[7]) << seed;
            EXPECT_EQ(tie.venue, tie.homeTeam);
            EXPECT_EQ(m.items[4 + t].homeTeam, tie.awayTeam);
            EXPECT_EQ(m.items[4 + t].awayTeam, tie.homeTeam);
            // The pair is ordered by id, so a tie counts once whichever club is at home.
            pairings.insert(std::minmax(tie.homeTeam, tie.awayTeam));
        }
        // A multiset would keep a club drawn twice, so equality proves that the eight clubs appear
        // exactly once.
        EXPECT_EQ(seen, std::multiset<uint16_t>(clubs, clubs + 8)) << seed;
    }
    EXPECT_EQ(pairings.count(std::minmax(clubs[6], clubs[7])), 0u);
    // Eight clubs allow 8 × 7 / 2 = 28 pairings; without the one between 501 and 508 there are 27,
    // and the thousand draws must reach them all.
    EXPECT_EQ(pairings.size(), 27u);
    EXPECT_EQ(screens.captions.back(), "QTR. FINALS");
    // The draw goes into the log under both sides of every leg.
    bool found = false;
    char name[32] = "";
    // On the return date clubs[6] is the visitor, as it was at home first, so this checks the away
    // side's entry.
    trophy.matchLog.Find(CGameDate(23, 3, 2000), clubs[6], name, sizeof name, found);
    EXPECT_TRUE(found);
    EXPECT_STREQ(name, "Round 5 2nd");
    // Drawn once: the next day changes nothing.
    const CMatchRecord before = trophy.stageMatches[4].items[0];
    // The stage goes back but the records stay filled, without ReadyStage. The repeated call must
    // therefore leave the pairing alone and not advance the stage.
    trophy.stage = 3;
    trophy.DrawFifthRound(CGameDate(16, 3, 2000));
    EXPECT_EQ(trophy.stageMatches[4].items[0].homeTeam, before.homeTeam);
    EXPECT_EQ(trophy.GetStage(), 3u);
}

TEST_F(ValdoriaTrophyTest, NoSemiFinalClubIsInTwoTies)
{
    std::set<std::pair<uint16_t, uint16_t>> ties;
    // Seeded once outside the loop: the thousand draws follow one another in a single random
    // sequence.
    plat::SRand(54);
    for (uint32_t draw = 0; draw < 1000; ++draw) {
        ReadyStage(5, {1, 201, 401, 501});
        // The call on 23 March, the day of the fifth round's return legs, must do nothing; the
        // draw belongs to the 24th.
        trophy.DrawSemiFinals(CGameDate(23, 3, 2000));
        ASSERT_EQ(trophy.GetStage(), 4u);
        trophy.DrawSemiFinals(CGameDate(24, 3, 2000));
        ASSERT_EQ(trophy.GetStage(), 5u);
        const CLista<CMatchRecord>& m = trophy.stageMatches[5];
        std::set<uint16_t> seen;
        for (int t = 0; t < 2; ++t) {
            seen.insert(m.items[t].homeTeam);
            seen.insert(m.items[t].awayTeam);
            // Stored as home and away without sorting, so the order counts: 4 × 3 = 12 different
            // first legs are possible, and all must turn up.
            ties.insert({m.items[t].homeTeam, m.items[t].awayTeam});
            EXPECT_EQ(m.items[2 + t].homeTeam, m.items[t].awayTeam);
        }
        EXPECT_EQ(seen, (std::set<uint16_t>{1, 201, 401, 501})) << draw;
    }
    EXPECT_EQ(ties.size(), 12u);
    EXPECT_EQ(screens.captions.back(), "SEMIFINALS");
}

TEST_F(ValdoriaTrophyTest, TheFinalsGroundIsNeutralAndHoldsSixtyThousand)
{
    std::set<uint16_t> grounds;
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        plat::SRand(seed);
        // The finalists are clubs whose own grounds would qualify.
        ReadyStage(6, {1, 401});
        // The call on 20 April, the day of the semi-final return legs, leaves the stage at 5; the
        // final is set up on the next day.
        trophy.SetUpFinal(CGameDate(20, 4, 2000));
        EXPECT_EQ(trophy.GetStage(), 5u);
        trophy.SetUpFinal(CGameDate(21, 4, 2000));
        ASSERT_EQ(trophy.GetStage(), 6u);
        const CMatchRecord& final = trophy.stageMatches[6].items[0];
        // Compared as a set because either finalist may be named as the home side.
        EXPECT_EQ(std::set<uint16_t>({final.homeTeam, final.awayTeam}), (std::set<uint16_t>{1, 401}));
        EXPECT_NE(final.venue, 1);
        EXPECT_NE(final.venue, 401);
        const CTeam* ground = gTeamTable.FindById(final.venue);
        ASSERT_NE(ground, nullptr);
        EXPECT_GE(ground->GetStadiumCapacity(), 60000u);
        EXPECT_TRUE(IsCountryInGroupB(ground->country));
        grounds.insert(final.venue);
    }
    // More than two different grounds over the thousand seeds show that the venue is really drawn
    // and not fixed.
    EXPECT_GT(grounds.size(), 2u);
    EXPECT_TRUE(screens.captions.empty());
}

TEST_F(ValdoriaTrophyTest, RoundNamesAndStatusTexts)
{
    const struct {
        CGameDate date;
        const char* name;
    } cases[] = {{{16, 9, 1999}, "1st Round 1st Leg"}, {{23, 3, 2000}, "Round 5 2nd"},
                 {{16, 3, 2000}, "5th Round 1st Leg"}, {{17, 5, 2000}, "Final"},
                 {{20, 4, 2000}, "Semifinals 2nd Leg"}, {{1, 1, 2000}, nullptr}};
    for (const auto& c : cases) {
        char buffer[32] = "";
        // A date without a round, such as 1 January 2000, gives null, and so does a first argument
        // other than 0 even on a valid date.
        const char* name = trophy.GetRoundName(0, &c.date, buffer, sizeof buffer);
        if (c.name)
            EXPECT_STREQ(name, c.name);
        else
            EXPECT_EQ(name, nullptr);
        EXPECT_EQ(trophy.GetRoundName(1, &c.date, buffer, sizeof buffer), nullptr);
    }
    char tiny[6] = "";
    const CGameDate final(17, 5, 2000);
    EXPECT_EQ(trophy.GetRoundName(0, &final, tiny, 5), nullptr);
    // Six bytes hold "Final" with its terminator, and the name is returned in the caller's own
    // buffer; with five the call is refused.
    EXPECT_EQ(trophy.GetRoundName(0, &final, tiny, 6), tiny);

    const char* texts[] = {"Champion", "Runner-up", "Semifinalist", "Qtr. Finals", "5th Round", "2nd Round",
                           "1st Round"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(trophy.GetStatusText(i), texts[i]);
    EXPECT_EQ(trophy.GetStatusText(7), nullptr);

    // Furthest stage list: 0 → 6, 1-3 → 5, 4 → 3 (never "5th Round"), 5 → 2,
    // 6 → 1; the champion of a finished cup 0.
    trophy.stage = kTrophyFinished;
    // Clubs are written straight into the stage lists, so the furthest list in which a club
    // appears can be checked without playing.
    trophy.stageTeams[0].items[0] = 12;
    trophy.stageTeams[2].items[0] = 15;
    trophy.stageTeams[4].items[0] = 2;
    trophy.stageTeams[5].items[0] = 7;
    trophy.stageTeams[6].items[0] = 420;
    trophy.stageTeams[6].items[1] = 505;
    trophy.champion = 505;
    // Club 303 is in no list yet gets 0 once the cup is finished, the same answer as the champion,
    // so 0 alone does not prove a title.
    const std::pair<uint16_t, int> statuses[] = {{851, 6}, {12, 6}, {15, 5}, {2, 3}, {7, 2}, {420, 1}, {505, 0},
                                                 {303, 0}};
    for (const auto& [team, status] : statuses)
        EXPECT_EQ(trophy.GetTeamStatus(team), status) << team;
    // The champion's round reached is 1, that of a finalist: unlike the status, it takes no
    // account of winning.
    EXPECT_EQ(trophy.GetRoundReached(505), 1);
    trophy.stage = 2;
    EXPECT_EQ(trophy.GetTeamStatus(303), 5); // as if in round four
}

} // namespace
