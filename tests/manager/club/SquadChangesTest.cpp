/*
 * Covers what happens to a player, his club and its finances when he joins, leaves, is promoted or
 * comes back from a loan. The SquadChanges tests work on computer clubs in a small team table,
 * while the HumanSquadChanges tests use a managed club to reach the manager's income, records and
 * confidences. Players come from SquadPlayers, which places them in a squad or leaves them outside
 * for the call under test to add. Teams hold plain pointers to them, so the player holder must
 * last as long as the squads are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ClubFixture.h"
#include "SquadFixture.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/TrainingPlan.h"
#include "manager/club/FinanceWeek.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/PlayerTable.h"
#include "support/TeamTableFill.h"

namespace {

// A computer club 10 with the free players 9950 and the youth players 9956 beside it.
class SquadChanges : public ::testing::Test {
protected:
    // Destroyed after TearDown has cleared the team table, so no listed team is left pointing at
    // freed players.
    SquadPlayers players;

    void SetUp() override
    {
        ResetGameConfig();
        gCurrentCompetition = nullptr;
        gWeekCounter = 0;
        gCurrentDate = CGameDate(1, 8, 1999);
        // Releases move players to the free-transfer or youth team, so both must be in the table
        // beside clubs 10 and 11. The helpers below dereference the lookup without a check.
        FillTeamTable({{10, 30, 0}, {11, 30, 0}, {kFreeTransferTeamId, 30, 0}, {kYouthTeamId, 30, 0}});
        club().cash = 0;
    }
    void TearDown() override
    {
        gWeekCounter = 0;
        ClearTeamTable();
    }
    static CTeam& club() { return *gTeamTable.FindById(10); }
    static CTeam& free() { return *gTeamTable.FindById(kFreeTransferTeamId); }
};

// Three years left in week 0 give y = 2: 1 + 2 * (90.9 - 20) / 100 = 2.418 wages. Twelve years are
// held at y = 9, giving 1 + 9 * 0.9 / 100 = 1.081; with y = 11 the second term would turn
// negative. No years left still cost one full wage.
TEST_F(SquadChanges, ReleaseCompensationByYearsLeftAndWeek)
{
    struct Case {
        uint8_t yearsLeft;
        uint32_t week;
        double cost;
    };
    // wage x ((52 - week) / 52 + y (90.9 - 10 y) / 100), y = min(years - 1, 9)
    const Case cases[] = {
        {3, 0, 24180000.0}, // the wage x (1 + 2 x 0.709)
        {1, 26, 5000000.0},
        {0, 0, 10000000.0},
        {12, 0, 10810000.0},
    };
    for (const Case& c : cases) {
        CPlayer* p = players.Make(club(), 1000 + c.yearsLeft, 2, {9}, 5, 240);
        p->contract.yearlyWage = 10000000.0f;
        p->contract.years = p->contract.yearsLeft = c.yearsLeft;
        gWeekCounter = c.week;
        // Cash starts again from zero, so the comparison sees the cost of this case alone.
        club().cash = 0;
        club().ReleasePlayer(p->id);
        EXPECT_DOUBLE_EQ(club().cash, -c.cost) << int(c.yearsLeft);
        EXPECT_FALSE(club().SquadHasPlayer(p));
        EXPECT_TRUE(free().SquadHasPlayer(p));
        EXPECT_EQ(p->teamId, kFreeTransferTeamId);
        EXPECT_EQ(p->contract.teamId, kFreeTransferTeamId);
        EXPECT_EQ(p->contract.years, 255);
        EXPECT_EQ(p->contract.yearsLeft, 255);
        EXPECT_EQ(p->contract.clubFee, 0.0f);
    }
}

TEST_F(SquadChanges, ReleasedYouthPlayerJoinsTheYouthTeamWithAFreshContract)
{
    CPlayer* p = players.Make(club(), 500, 2, {9}, 255, 160, false);
    club().AddYouthPlayer(p);
    // Starting from no wage, a positive wage afterwards must have come from the release.
    p->contract.yearlyWage = 0;
    club().ReleasePlayer(500);
    EXPECT_FALSE(club().YouthTeamHasPlayer(p));
    CTeam& youth = *gTeamTable.FindById(kYouthTeamId);
    EXPECT_TRUE(youth.SquadHasPlayer(p));
    EXPECT_EQ(p->contract.teamId, kYouthTeamId);
    EXPECT_EQ(p->contract.years, 255);
    EXPECT_GT(p->contract.yearlyWage, 0.0f);
}

TEST_F(SquadChanges, ReleaseOfAnUnknownPlayerChangesNothing)
{
    players.Make(club(), 1, 2, {9}, 1, 240);
    // No player has id 99, so neither the squad nor the cash may move.
    club().ReleasePlayer(99);
    EXPECT_EQ(club().squad.count, 1);
    EXPECT_EQ(club().cash, 0.0);
}

TEST_F(SquadChanges, ShirtNumberOfANewcomer)
{
    struct Case {
        uint8_t group;
        uint8_t number;
        std::vector<uint8_t> used;
        uint8_t expected;
    };
    const Case cases[] = {
        {3, 60, {}, 9},            // above 50: always replaced
        {3, 7, {7}, 9},            // taken
        {3, 60, {9, 10}, 11},      // the first free from 9
        {0, 60, {}, 1},            // keepers count from 1
        {1, 51, {2}, 3},           // the others from 2
        {2, 12, {7}, 12},          // free and not above 50: kept
        {2, 50, {}, 50},
    };
    for (const Case& c : cases) {
        // A new team per case keeps the shirt numbers of one case from counting as taken in the
        // next.
        CTeam team{10};
        SquadPlayers squad;
        uint32_t id = 1;
        for (uint8_t n : c.used)
            squad.Make(team, id++, 2, {9}, 1, 240)->shirtNumber = n;
        // The newcomer stays outside the squad, so the taken numbers are exactly those in the
        // case's list.
        CPlayer* p = squad.Make(team, 100, c.group, {9}, 1, 240, false);
        p->shirtNumber = c.number;
        // Giving a shirt number is also expected to clear the treatment, hence a value other than
        // zero beforehand.
        p->injury.treatment = 4;
        team.AssignShirtNumber(p);
        EXPECT_EQ(p->shirtNumber, c.expected) << int(c.group) << " " << int(c.number);
        EXPECT_EQ(p->injury.treatment, 0);
    }
}

TEST_F(SquadChanges, NewKeeperAsGoodAsTheFirstChoiceTakesHisPlaceAWeakerOneGoesLast)
{
    CPlayer* keeper = players.Make(club(), 1, 0, {0}, 1, 280);
    // Fills slots 2 to 16 behind the keeper, which makes 17 the next slot for a displaced or added
    // player.
    for (uint8_t s = 2; s <= 16; ++s)
        players.Make(club(), s, 2, {9}, s, 240);

    // Equal strength is enough: both keepers have 70 in each main attribute. His own slot 20 is
    // overwritten by the one he takes over.
    CPlayer* equal = players.Make(club(), 100, 0, {0}, 20, 280, false);
    club().AddPlayer(equal);
    EXPECT_EQ(equal->lineupSlot, 1);
    EXPECT_EQ(equal->secondSlot, 1);
    EXPECT_EQ(keeper->lineupSlot, 17);
    EXPECT_EQ(keeper->secondSlot, 17);
    EXPECT_EQ(equal->teamId, 10);

    CPlayer* weaker = players.Make(club(), 101, 0, {0}, 20, 200, false);
    club().AddPlayer(weaker);
    EXPECT_EQ(weaker->lineupSlot, 18);
    EXPECT_EQ(club().squad.count, 18);
    // Adding a player who is already there must not list him twice; the count stays at 16 + 2.
    club().AddPlayer(weaker);
    EXPECT_EQ(club().squad.count, 18);
}

TEST_F(SquadChanges, NewcomerTakesTheClubsLeagueCountryAndClearsHisContractFlags)
{
    club().leagueCountry = 22;
    CPlayer* p = players.Make(club(), 100, 2, {9}, 20, 240, false);
    // Both values differ from the expected ones, so the test fails if AddPlayer leaves either
    // untouched.
    p->leagueCountry = 30;
    p->contractFlags = 0x80;
    club().AddPlayer(p);
    EXPECT_EQ(p->leagueCountry, 22);
    EXPECT_EQ(p->contractFlags, 0);
}

TEST_F(SquadChanges, RemovedPlayerLeavesTheSlotsAndTheSetPieceTakers)
{
    CPlayer* a = players.Make(club(), 1, 0, {0}, 1, 240);
    CPlayer* b = players.Make(club(), 2, 1, {1}, 2, 240);
    CPlayer* c = players.Make(club(), 3, 1, {2}, 3, 240);
    // The high skill gives the ranking a reason to choose this player, so the later search has
    // something to find if removal forgets the takers.
    b->setPieceSkills[0] = 90;
    club().RankSetPieceTakers(false);
    EXPECT_EQ(club().RemovePlayer(2), b);
    // A second removal finds nobody and returns null.
    EXPECT_EQ(club().RemovePlayer(2), nullptr);
    EXPECT_EQ(a->lineupSlot, 1);
    // The player behind the gap moves up from slot 3 to 2.
    EXPECT_EQ(c->lineupSlot, 2);
    for (auto& row : club().setPieceTakers)
        for (CPlayer* taker : row)
            EXPECT_NE(taker, b);
}

TEST_F(SquadChanges, SquadReactionByQualityContractAndWage)
{
    struct Case {
        uint32_t qSum4;     // the squad player's four-attribute sum (newcomer: 240)
        bool underContract;
        bool sameCode;      // else same group only
        float qWage;        // newcomer earns 10,000,000
        uint8_t joining;
    };
    const Case cases[] = {
        {240, true, true, 20000000, 59},  // within 2, cheaper: -40
        {240, true, true, 5000000, 39},   // within 2, dearer: -60
        {240, true, false, 20000000, 69}, // same group, cheaper: -30
        {200, true, true, 20000000, 69},  // he is weaker, cheaper: -30
        {200, false, false, 0, 79},       // weaker, not ours, same group: -20
        {300, true, true, 0, 49},         // stronger, same code: -50
        {300, false, false, 0, 64},       // stronger, same group: -35
    };
    for (const Case& c : cases) {
        CTeam team{10};
        SquadPlayers squad;
        // Code 6 differs from the newcomer's 9 but the group is 2 for both, which separates the
        // reaction to a direct rival from that to a player of the same group.
        CPlayer* q = squad.Make(team, 1, 2, {c.sameCode ? uint8_t(9) : uint8_t(6)}, 5, c.qSum4);
        q->contract.teamId = c.underContract ? 10 : 11;
        q->contract.yearlyWage = c.qWage;
        // The reaction is taken from form B, so 99 makes the first case 99 - 40 = 59.
        q->formB = 99;
        CPlayer* p = squad.Make(team, 2, 2, {9}, 6, 240, false);
        p->contract.yearlyWage = 10000000;
        team.SquadReaction(p, true);
        EXPECT_EQ(q->happinessBase, c.joining) << c.qSum4 << " " << c.sameCode;
        // Form B drops to 50 to leave room for the rise: 50 + 40 = 90 in the first case. In the
        // second, 50 + 60 = 110 is held at 99.
        q->formB = 50;
        team.SquadReaction(p, false);
        // Leaving raises it by as much: form B - delta, at most 99.
        EXPECT_EQ(q->happinessBase, std::min(99, 50 + 99 - c.joining)) << c.qSum4;
    }
}

TEST_F(SquadChanges, OtherPositionGroupDoesNotReact)
{
    // Groups 1 and 3 do not compete, so the value set here must survive the arrival.
    CPlayer* q = players.Make(club(), 1, 1, {2}, 5, 240);
    q->happinessBase = 77;
    CPlayer* p = players.Make(club(), 2, 3, {11}, 6, 240, false);
    club().SquadReaction(p, true);
    EXPECT_EQ(q->happinessBase, 77);
}

TEST_F(SquadChanges, PromotedYouthPlayerJoinsTheSquadHappyAndUnderContract)
{
    CPlayer* p = players.Make(club(), 700, 2, {9}, 255, 200, false);
    p->contract.teamId = kYouthTeamId;
    // Low starting values show that promotion itself sets the 99s.
    p->formA = p->formB = p->happiness = p->happinessBase = 10;
    p->shirtNumber = 77;
    club().AddYouthPlayer(p);
    club().PromoteYouthPlayer(700);
    EXPECT_FALSE(club().YouthTeamHasPlayer(p));
    EXPECT_TRUE(club().SquadHasPlayer(p));
    EXPECT_EQ(p->contract.teamId, 10);
    EXPECT_EQ(p->formA, 99);
    EXPECT_EQ(p->happinessBase, 99);
    // Shirt 77 is above 50 and so is replaced; an empty squad gives an outfield player the first
    // number, 2.
    EXPECT_EQ(p->shirtNumber, 2);
}

TEST_F(SquadChanges, LoanReturnBringsThePlayerBackAndClearsTheEntry)
{
    CTeam& borrower = *gTeamTable.FindById(11);
    CPlayer* p = players.Make(borrower, 800, 2, {9}, 3, 240);
    // He plays for club 11 while his contract names club 10, which is what makes him a loan.
    p->contract.teamId = 10;
    // The fixture must give him up before the table takes him, or both would delete the same
    // player.
    players.owned.back().release(); // the player table owns him now
    gPlayerTable.Add(p);
    club().listC.Add(800);
    club().CompleteLoanReturn(800);
    EXPECT_TRUE(club().SquadHasPlayer(p));
    EXPECT_FALSE(borrower.SquadHasPlayer(p));
    EXPECT_EQ(club().listC.count, 0);
    EXPECT_EQ(club().CountLoanedInPlayers(), 0u);
    gPlayerTable.Free();
}

} // namespace

namespace {

TEST(HumanSquadChanges, SaleRecordsTheFeeAndDropsTheSetPieceTakerAndTrainee)
{
    HumanTeamFixture fixture;
    SquadPlayers players;
    CPlayer* sold = players.Make(fixture.team, 1, 2, {9}, 2, 240);
    CPlayer* kept = players.Make(fixture.team, 2, 2, {9}, 3, 240);
    // The sold player stands first, so removal has to close the gap by moving the other one up and
    // leaving null behind him.
    fixture.team.setPieceTakers[0][0] = sold; // the manager's own order
    fixture.team.setPieceTakers[0][1] = kept;
    // The pending offer carries the fee that RemovePlayer books as income and enters in the season
    // records.
    sold->pendingOffer = new CTransferOffer{};
    sold->pendingOffer->fee = 30000000.0f;
    sold->pendingOffer->contract.teamId = 88;

    fixture.club().trainingPlan = new CTrainingPlan(fixture.team); // the club's season start makes it
    fixture.club().trainingPlan->AssignPlayer(sold, 0, 1);
    // Checked before the sale, since the later check would also pass if he had never been a
    // trainee.
    ASSERT_TRUE(fixture.club().trainingPlan->HasPlayer(sold, 0));

    EXPECT_EQ(fixture.team.RemovePlayer(1), sold);

    EXPECT_FALSE(fixture.club().trainingPlan->HasPlayer(sold, 0));

    EXPECT_EQ(fixture.manager().transferIncome, 30000000.0f);
    EXPECT_EQ(fixture.manager().seasonRecords->recordFeeReceived.GetAmount(), 30000000.0f);
    // The manager's own order keeps the takers; the one who left is not among them.
    EXPECT_EQ(fixture.team.setPieceTakers[0][0], kept);
    EXPECT_EQ(fixture.team.setPieceTakers[0][1], nullptr);
    EXPECT_EQ(kept->lineupSlot, 2);
}

TEST(HumanSquadChanges, ReleaseCostsTheManagerFivePointsOfEachConfidence)
{
    HumanTeamFixture fixture;
    SquadPlayers players;
    players.Make(fixture.team, 1, 2, {9}, 2, 240);
    fixture.team.ReleasePlayer(1);
    // The expected 45 is a start of 50 less the five points.
    EXPECT_EQ(fixture.manager().directorsConfidence, 45u);
    EXPECT_EQ(fixture.manager().supportersConfidence, 45u);
    EXPECT_EQ(fixture.team.squad.count, 0);
}

} // namespace
