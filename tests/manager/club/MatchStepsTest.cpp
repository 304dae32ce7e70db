/*
 * Feeds scripted match results and league tables to the human club, team 77, and checks what
 * changes in confidence, cash, the week's ledger, the inbox and the players. PlayAt fills the
 * shared match record, points the global current match and competition at it and then calls
 * AfterMatch, which takes no arguments. CheckObjective reads its positions and points from a
 * league whose answers the test writes. Cash and ledger are compared as differences, so a booking
 * that reached only one of them would show.
 */
#include <gtest/gtest.h>

#include <map>

#include "ClubFixture.h"
#include "manager/club/StadiumWorks.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "tests/manager/competitions/engine/TestCompetition.h"
#include "support/TeamTableFill.h"

namespace {

// A league whose table the test writes: positions and points by match day.
class ObjectiveLeague : public CTestCompetition {
public:
    explicit ObjectiveLeague(uint32_t id) : CTestCompetition(id, "Premier") {}
    std::map<int, int> position;          // match day -> the team's position
    std::map<uint16_t, int> pointsBefore; // points at the match day before
    // The one team listed in the standings, against whose points the title race is measured.
    uint16_t leader = 0;

    // Positions count from 0, so 0 is first place and 19 the last of twenty. A match day the test
    // has not written also answers 0; asking count first keeps the lookup from adding an entry.
    int GetTeamPositionAt(uint16_t, int md) override { return position.count(md) ? position[md] : 0; }
    int FindTeamGroup(uint16_t) const override { return 0; }
    void GetGroupStandingsOrder(uint16_t, CLista<uint16_t>& list, int) override
    {
        list.RemoveAll();
        list.Add(leader);
    }
    // The group and match day are ignored: a team has one points figure, or 0 if none was written.
    int GetGroupTeamPointsAt(uint16_t, uint16_t team, int) override
    {
        return pointsBefore.count(team) ? pointsBefore[team] : 0;
    }
};

class MatchStepsTest : public HumanTeamFixture, public ::testing::Test {
protected:
    // Owned by the registry after Adopt; DestroyAll in TearDown ends its life.
    ObjectiveLeague* league = nullptr;
    // PlayAt rewrites only the teams, venue, goals and played flag. Context bits, receipts and
    // player entries are left to the test that sets them.
    CMatchRecord match;

    void SetUp() override
    {
        LoadTemplates({{1013, 3, 0, 1}, {1034, 8, 0, 1}, {1068, 3, 0, 1}, {1069, 3, 0, 1}, {1070, 3, 0, 1},
                       {1071, 3, 0, 1}, {1072, 3, 0, 1}, {1135, 3, 0, 1}, {1146, 3, 0, 1}, {1147, 3, 0, 1},
                       {1148, 3, 0, 1}, {2001, 0, 0, 1}});
        league = new ObjectiveLeague(1000);
        // Teams 1 to 19 and then 77 make a league of twenty, which gives the bottom positions 17,
        // 18 and 19 their meaning.
        for (uint16_t t = 1; t <= 20; ++t)
            league->teams.push_back(t == 20 ? 77 : t);
        gRegistry->Adopt(league);
        team.inLeague = 1;
        team.leagueId = 1000;
        team.leagueCountry = 30;
        // Team 5 serves as the leader in the title race and 88 as the opponent in PlayAt. Team 77
        // is the fixture's own object and is not filled in here.
        FillTeamTable({{5, 30, 0}, {88, 30, 0}});
    }
    void TearDown() override
    {
        // These globals point at a member of this fixture and at a league about to be destroyed,
        // so they are reset before either goes away.
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        *gCurrentCompetitionId = kNoCompetition;
        gRegistry->DestroyAll();
        ClearTeamTable();
    }

    // The team at its own ground against team 88, or away at 88's.
    void PlayAt(bool ownGround, int ownGoals, int otherGoals)
    {
        match.homeTeam = ownGround ? 77 : 88;
        match.awayTeam = ownGround ? 88 : 77;
        match.venue = match.homeTeam;
        // Goals are stored by home and away side, so the club's own goals change places when it
        // plays away.
        match.homeGoals = static_cast<uint8_t>(ownGround ? ownGoals : otherGoals);
        match.awayGoals = static_cast<uint8_t>(ownGround ? otherGoals : ownGoals);
        match.played = true;
        gCurrentMatch = &match;
        gCurrentCompetition = league;
        *gCurrentCompetitionId = 1000;
        team.AfterMatch();
    }
};

// One row of the objective table. The position counts from 0, and pointsBehind is the gap to the
// leader.
struct ObjectiveCase {
    uint32_t level;
    uint8_t country;
    int position;
    int pointsBehind;
    bool failing;
};

TEST_F(MatchStepsTest, CheckObjective_FailsByLevelThresholdAndTitleRace)
{
    // Level 0 is judged by the title race: off the top, 7 points behind fails and 6 does not, in
    // countries 30, 22 and 2, while country 40 passes even at 20. Other levels are judged by
    // position: level 1 fails at 9 but not at 8, and level 4 fails at 4 while level 10 passes at
    // 3. Levels 3 and 6 pass even in last place, 19.
    const ObjectiveCase cases[] = {
        {0, 30, 1, 8, true},   {0, 30, 1, 7, true},  {0, 30, 1, 6, false}, {0, 30, 0, 9, false},
        {0, 22, 1, 7, true},   {0, 2, 1, 7, true},   {0, 40, 1, 20, false}, {1, 30, 9, 0, true},
        {1, 30, 8, 0, false},  {4, 30, 4, 0, true},  {10, 30, 3, 0, false}, {5, 30, 14, 0, true},
        {11, 30, 13, 0, false}, {2, 30, 16, 0, true}, {12, 30, 15, 0, false}, {3, 30, 19, 0, false},
        {6, 30, 19, 0, false},
    };
    for (const ObjectiveCase& c : cases) {
        team.clubLevel = c.level;
        team.leagueCountry = c.country;
        league->position[10] = c.position;
        league->leader = 5;
        league->pointsBefore[5] = 20;
        // The leader is fixed at 20 points, so a gap of 7 gives the club 13 and the largest gap,
        // 20, gives it 0.
        league->pointsBefore[77] = 20 - c.pointsBehind;
        EXPECT_EQ(team.CheckObjective(10), c.failing)
            << "level " << c.level << " country " << int(c.country) << " position " << c.position;
    }
}

TEST_F(MatchStepsTest, CheckObjective_NeverFailsOutsideMatchDaysNineToFortyOne)
{
    team.clubLevel = 1;
    // Level 1 already fails at position 9, so last place would fail on any day that is judged.
    // These days lie outside the range, and days 9 and 41 below are its two ends.
    for (int md : {0, 3, 8, 42}) {
        league->position[md] = 19;
        EXPECT_FALSE(team.CheckObjective(md)) << md;
    }
    league->position[9] = 19;
    league->position[41] = 19;
    EXPECT_TRUE(team.CheckObjective(9));
    EXPECT_TRUE(team.CheckObjective(41));
}

TEST_F(MatchStepsTest, CheckObjective_PostsTopAndBottomNoticesFromMatchDayThree)
{
    struct Case {
        int md;
        int position;
        uint32_t notice;
    };
    // A notice of 0 means none is expected: it equals none of the four ids, so each of their
    // counts must be 0. Position 0 brings 1135, and 19, 18 and 17 bring 1146, 1147 and 1148. Days
    // 2 and 0 stay silent even at the top and the bottom.
    const Case cases[] = {{3, 0, 1135}, {5, 19, 1146}, {5, 18, 1147}, {5, 17, 1148}, {2, 0, 0}, {5, 10, 0},
                          {0, 19, 0}};
    for (const Case& c : cases) {
        // Notices of the case before would otherwise be counted again.
        club().inboxes.Clear();
        league->position[c.md] = c.position;
        team.CheckObjective(c.md);
        for (uint32_t id : {1135u, 1146u, 1147u, 1148u})
            EXPECT_EQ(CountFiled(club(), id), id == c.notice ? 1u : 0u) << c.md << " " << c.position << " " << id;
    }
}

TEST_F(MatchStepsTest, AfterMatch_ResultMovesSupportersConfidence)
{
    struct Case {
        bool ownGround;
        int own, other;
        uint32_t opponentLevel, ownLevel;
        int change;
    };
    // With equal levels a draw costs 2 at home and gains 1 away. The last two rows set unequal
    // levels: a one-goal home win gains 7 where the two-goal win between equals gained 5, and a
    // one-goal away defeat costs 6 where the three-goal one cost 4.
    const Case cases[] = {
        {true, 1, 1, 0, 0, -2},  {false, 1, 1, 0, 0, 1},  {true, 3, 1, 0, 0, 5},   {false, 2, 0, 0, 0, 3},
        {true, 0, 2, 0, 0, -7},  {false, 0, 3, 0, 0, -4}, {true, 1, 0, 2, 5, 7},   {false, 0, 1, 5, 2, -6},
    };
    for (const Case& c : cases) {
        // AfterMatch works on the same manager each time, so every case starts again from 50.
        manager().supportersConfidence = 50;
        gTeamTable.FindById(88)->clubLevel = c.opponentLevel;
        team.clubLevel = c.ownLevel;
        PlayAt(c.ownGround, c.own, c.other);
        EXPECT_EQ(int(manager().supportersConfidence), 50 + c.change)
            << c.ownGround << " " << c.own << "-" << c.other << " levels " << c.ownLevel << "/" << c.opponentLevel;
    }
}

TEST_F(MatchStepsTest, AfterMatch_ContextBitsFiveAndFourteenToSixteenLeaveConfidenceAlone)
{
    for (uint32_t bit : {5u, 14u, 15u, 16u}) {
        manager().supportersConfidence = 50;
        // Each bit is tried alone with a 0-4 home defeat. A plain 0-2 at home costs 7, so an
        // unchanged 50 shows that the result was not counted.
        match.contextBits = 1u << bit;
        PlayAt(true, 0, 4);
        EXPECT_EQ(manager().supportersConfidence, 50u) << bit;
    }
}

TEST_F(MatchStepsTest, AfterMatch_GateIncentiveAndBonusesMoveCashAndLedgerTogether)
{
    CPlayer scorer;
    scorer.id = 501;
    scorer.contract.goalBonus = 10000;
    scorer.contract.cupBonus = 250000;
    scorer.contract.europeanBonus = 400000;
    // He has a cup bonus but gets no entry in the match record, so nothing may be paid for him.
    CPlayer benched;
    benched.id = 502;
    benched.contract.cupBonus = 250000;
    team.squad.Add(&scorer);
    team.squad.Add(&benched);
    int32_t played[kMatchStatCounters] = {};
    played[kStatTookPart] = 1;
    played[kStatMinutes] = 90;
    played[kStatGoals] = 2;
    match.HomePlayerEntry(played, 501);
    match.receipts = 1000000;
    match.homeShare = 80;
    // A final with bit 18 set pays the cup bonus. The European bonus needs bit 19 as well, as the
    // next test shows.
    match.contextBits = kContextFinal | (1u << 18);
    team.winBonus = 50000;

    const double cashBefore = team.cash;
    const double balanceBefore = week().balance;
    PlayAt(true, 2, 1);

    // The home share is 80 % of 1,000,000. From it go the 50,000 incentive, two goals at 10,000
    // and one cup bonus of 250,000, which leaves 480,000. The ledger's player bonuses hold the
    // last two items, 270,000, with the incentive booked apart.
    const double expected = 800000.0 - 50000.0 - 2 * 10000.0 - 250000.0;
    EXPECT_DOUBLE_EQ(team.cash - cashBefore, expected);
    EXPECT_DOUBLE_EQ(week().balance - balanceBefore, expected);
    EXPECT_FLOAT_EQ(week().GetTickets(1000), 800000.0f);
    EXPECT_FLOAT_EQ(week().incentive, 50000.0f);
    EXPECT_FLOAT_EQ(week().playerBonuses, 270000.0f);
    EXPECT_EQ(week().incentiveHome, 77);
    EXPECT_EQ(week().incentiveAway, 88);
    EXPECT_EQ(week().FindCompetition(1000)->awayTeamId, 88);
    // The incentive is used up by the match it was promised for, so it cannot be paid a second
    // time.
    EXPECT_EQ(team.winBonus, 0u);
    EXPECT_EQ(scorer.contract.zero, 2);
    EXPECT_EQ(club().homeMatchesThisWeek, 1);
    EXPECT_EQ(club().GetCompetitionCount(1000), 1u);
    EXPECT_EQ(team.valueQ, 1u);
    // The players are locals of this test, so the squad must let go of their addresses before they
    // are destroyed.
    team.squad.RemoveAll();
}

TEST_F(MatchStepsTest, AfterMatch_EuropeanFinalPaysEuropeanBonusAndLossPaysNothing)
{
    CPlayer p;
    p.id = 601;
    p.contract.cupBonus = 250000;
    p.contract.europeanBonus = 400000;
    team.squad.Add(&p);
    int32_t played[kMatchStatCounters] = {};
    played[kStatTookPart] = 1;
    match.HomePlayerEntry(played, 601);
    // With bits 18 and 19 both set only the 400,000 European bonus is paid, neither the cup bonus
    // nor the sum of the two.
    match.contextBits = kContextFinal | (1u << 18) | (1u << 19);
    PlayAt(true, 1, 0);
    EXPECT_FLOAT_EQ(week().playerBonuses, 400000.0f);

    // The ledger adds up over the week, so it is zeroed to show the lost match by itself.
    week().playerBonuses = 0;
    match.HomePlayerEntry(played, 601);
    PlayAt(true, 0, 1);
    EXPECT_FLOAT_EQ(week().playerBonuses, 0.0f);
    team.squad.RemoveAll();
}

// A player's entry in the home list answers before one in the away list, and
// a player with no entry in the next match is left out of it: each match
// answers with its own entries, for the human club and a computer club alike.
TEST_F(MatchStepsTest, AfterMatch_EachMatchAnswersWithItsOwnEntries)
{
    for (CTeam* club : {&team, gTeamTable.FindById(88)}) {
        CPlayer p;
        p.id = 701;
        p.teamId = static_cast<uint16_t>(club->id);
        p.lineupSlot = 5;
        p.positionGroup = 1;
        p.fitness = 70;
        p.happiness = 60;
        club->squad.Add(&p);
        int32_t played[kMatchStatCounters] = {};
        played[kStatTookPart] = 1;
        played[kStatMinutes] = 90;
        CMatchRecord first;
        first.homeTeam = 77;
        first.awayTeam = 88;
        const int32_t benched[kMatchStatCounters] = {};
        // The empty away entry is added first, so the home entry cannot win merely by its place in
        // the order of adding. Team 88 plays away here, yet its player is still answered from the
        // home list.
        first.AwayPlayerEntry(benched, 701);
        first.HomePlayerEntry(played, 701);
        gCurrentMatch = &first;
        gCurrentCompetition = league;
        *gCurrentCompetitionId = 1000;
        club->AfterMatch();
        // Happiness rises from 60 to 99 only if the entry with 90 minutes is the one read; the
        // empty one says he did not take part.
        EXPECT_EQ(p.happiness, 99) << club->id;

        CMatchRecord next;
        // This record has no player entries. His happiness must now fall, which it would not do if
        // the entry of the first match were still in use.
        next.homeTeam = 77;
        next.awayTeam = 88;
        gCurrentMatch = &next;
        club->AfterMatch();
        EXPECT_LT(p.happiness, 99) << club->id;
        club->squad.RemoveAll();
    }
}

TEST_F(MatchStepsTest, PromotionFines_ChargeEachFacilityBelowTheTerms)
{
    *gCurrentCompetitionId = 1000;
    // floodlights 1 (needs 2), changing rooms 1 (needs 1), access 0, scoreboard 1, sickroom 0 (need 1 each)
    const uint32_t levels[kFineFacilities] = {1, 1, 0, 1, 0};
    const double cashBefore = team.cash;
    ChargePromotionFines(team, 1000, levels);
    // Floodlights cost 5,000,000, access and sickroom 10,000,000 each. Changing rooms and
    // scoreboard stand exactly at their terms and cost nothing.
    EXPECT_DOUBLE_EQ(cashBefore - team.cash, 5000000.0 + 10000000.0 + 10000000.0);
    EXPECT_FLOAT_EQ(week().fines, 25000000.0f);
    // One bit for each facility charged, but not in the order of the levels array, where indexes
    // 0, 2 and 4 would give 1, 4 and 16.
    EXPECT_EQ(week().fineKinds, 1 | 8 | 16);
    EXPECT_EQ(CountFiled(club(), 1068), 1u);
    EXPECT_EQ(CountFiled(club(), 1069), 0u);
    EXPECT_EQ(CountFiled(club(), 1070), 1u);
    EXPECT_EQ(CountFiled(club(), 1071), 0u);
    EXPECT_EQ(CountFiled(club(), 1072), 1u);

    const uint32_t enough[kFineFacilities] = {2, 1, 1, 1, 1};
    ChargePromotionFines(team, 1000, enough);
    // With every term met the week's total stays at 25,000,000, so the second call has added
    // nothing.
    EXPECT_FLOAT_EQ(week().fines, 25000000.0f);
}

TEST(FineTerms, TablesByCompetition)
{
    struct Case {
        uint32_t competition;
        uint32_t countA;
        float amountA;
        uint32_t countC;
        float amountC;
    };
    const Case cases[] = {{1003, 2, 5e6f, 1, 10e6f}, {3004, 1, 3e6f, 0, 0}, {6001, 2, 10e6f, 1, 15e6f},
                          {1001, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        *gCurrentCompetitionId = c.competition;
        // Start values no row expects, so that a competition without terms, such as 1001, passes
        // only if zeros are really written. The second call starts from the first one's answers:
        // for 3004 it has to replace 1 and 3,000,000 with zeros.
        uint32_t count = 99;
        float amount = -1;
        GetFineTermsA(c.competition, count, amount);
        EXPECT_EQ(count, c.countA) << c.competition;
        EXPECT_FLOAT_EQ(amount, c.amountA) << c.competition;
        GetFineTermsC(c.competition, count, amount);
        EXPECT_EQ(count, c.countC) << c.competition;
        EXPECT_FLOAT_EQ(amount, c.amountC) << c.competition;
    }
    *gCurrentCompetitionId = kNoCompetition;
}

TEST(ClubMatchHooks, InstalledIntoMatchPlay)
{
    const CMatchPlayHooks saved = gMatchPlayHooks;
    // Emptied first, so that a hook found set afterwards can only come from the install call. The
    // saved hooks go back at the end because the structure is global.
    gMatchPlayHooks = CMatchPlayHooks();
    InstallClubMatchHooks();
    EXPECT_NE(gMatchPlayHooks.prepareMatch, nullptr);
    EXPECT_NE(gMatchPlayHooks.afterMatch, nullptr);
    gMatchPlayHooks = saved;
}

TEST(PlayerMatchFitness, ByStatusAndSlot)
{
    struct Case {
        uint8_t status, slot, fitness, expected;
    };
    // With status 0 the slot decides: 5 and 11 gain 3, 12 to 16 gain 1, and 17 and 255 lose 1.
    // With the other statuses tried, slot 5 no longer brings the gain: status 2 loses 2, 6 loses 1
    // and 11 stays level.
    const Case cases[] = {{0, 5, 80, 83},  {0, 11, 80, 83}, {0, 12, 80, 81}, {0, 14, 80, 81}, {0, 16, 80, 81},
                          {0, 17, 80, 79}, {0, 255, 80, 79}, {2, 5, 80, 78},  {11, 5, 80, 80}, {6, 5, 60, 59}};
    for (const Case& c : cases) {
        CPlayer p;
        p.status = c.status;
        p.lineupSlot = c.slot;
        p.fitness = c.fitness;
        p.ApplyMatchFitness();
        EXPECT_EQ(p.fitness, c.expected) << int(c.status) << " " << int(c.slot);
    }
}

} // namespace

TEST_F(MatchStepsTest, AfterMatch_HomeMatchBooksNoMerchandiseRevenueAgain)
{
    ASSERT_NE(team.stadiumWorks, nullptr);
    team.stadiumWorks->clubShop = 2;
    // Had the match booked this sale, 100 units at 300 would add 30,000 to income and cash. The
    // match sets no receipts or bonuses, so cash must stay exactly equal.
    club().merchandise.lines[0].unitsSold[0] = 100; // a sale of this week's index
    club().merchandise.lines[0].prices[0] = 300;
    club().merchandise.lines[0].stock = 500;
    const double cash = team.cash;
    PlayAt(true, 1, 0);
    EXPECT_EQ(week().merchandisingIncome, 0.0f);
    EXPECT_EQ(week().merchandiseCosts, 0.0f);
    EXPECT_EQ(club().merchandise.lines[0].stock, 500u);
    EXPECT_EQ(team.cash, cash);
}

TEST_F(MatchStepsTest, AfterMatch_CateringPricesMoveTheConfidencesAtHome)
{
    ASSERT_NE(team.stadiumWorks, nullptr);
    // Without an outlet the prices would have nothing to act on and the cases below would prove
    // nothing.
    ASSERT_GT(team.stadiumWorks->GetCateringOutletCount(), 0);
    struct Case {
        float priceShare; // of the reference prices
        uint32_t level;
        int supporters;
    };
    const Case cases[] = {
        {1.0f, 0, -1},  // index 100 above 89
        {0.95f, 0, -1}, // 95 above 89
        {0.89f, 0, 0},  // 89
        {0.65f, 0, 0},  // the catalogue's 65
        {0.65f, 3, 0},  // between 59 - 9 and 89 - 9
        {0.9f, 3, -1},  // above 89 - 9
        {0.5f, 0, 1},   // 50 below 59
        {0.5f, 7, 0},   // level 7 always reads 50, not below 38
    };
    for (const Case& c : cases) {
        for (CCateringProduct& p : club().catering.entries)
            p.price = p.referencePrice * c.priceShare;
        team.clubLevel = c.level;
        // Both clubs get the same level, so the level changes the price limits but not the effect
        // of the draw.
        gTeamTable.FindById(88)->clubLevel = c.level;
        manager().supportersConfidence = 50;
        manager().directorsConfidence = 50;
        PlayAt(true, 1, 1); // a home draw: supporters -2
        EXPECT_EQ(int(manager().supportersConfidence), 48 + c.supporters) << c.priceShare << " " << c.level;
        // The directors move against the supporters, and the draw itself leaves them at 50. At
        // full price supporters end at 47 and directors at 51; at half price and level 0 both end
        // at 49.
        EXPECT_EQ(int(manager().directorsConfidence), 50 - c.supporters) << c.priceShare << " " << c.level;
    }
}
