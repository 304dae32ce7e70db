#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "ClubFixture.h"
#include "SquadFixture.h"
#include "manager/club/LineUp.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/PlayerSteps.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"

namespace {

// Only English players are at home here.
class CEnglishRule : public CTestCompetition {
public:
    CEnglishRule() : CTestCompetition(1000) {}
    bool IsForeignNationality(uint16_t country) const override { return country != 30; }
};

class ComputerLineUp : public ::testing::Test {
protected:
    CTeam team{10};
    SquadPlayers players;
    CEnglishRule rule;

    void SetUp() override
    {
        ResetGameConfig();
        gCurrentMatch = nullptr;
        gCurrentCompetition = &rule;
    }
    void TearDown() override { gCurrentCompetition = nullptr; }

    // A keeper in second slot 1 and ten outfielders whose second slots 2-11 match
    // the default line-up order (slot s wants position code s - 1).
    void MakeEleven()
    {
        players.Make(team, 1, 0, {0}, 1, 240);
        for (uint8_t s = 2; s <= 11; ++s)
            players.Make(team, s, s < 7 ? 1 : 2, {static_cast<uint8_t>(s - 1)}, s, 240);
    }
    static void Injure(CPlayer* p) { p->injury.weeksLeft = 3; }
};

TEST_F(ComputerLineUp, NoFitKeeperPutsTheBestHandsInGoalTheWeakerOnATie)
{
    MakeEleven();
    Injure(team.squad.items[0]);
    CPlayer* strong = players.Make(team, 20, 3, {11}, 14, 300);
    CPlayer* weak = players.Make(team, 21, 3, {12}, 15, 280);
    CPlayer* clumsy = players.Make(team, 22, 3, {13}, 16, 200);
    strong->attributes[5] = weak->attributes[5] = 60;
    clumsy->attributes[5] = 50;

    team.PrepareLineUp();

    EXPECT_EQ(weak->lineupSlot, 1);
    EXPECT_NE(team.squad.items[0]->lineupSlot, 1);
    for (uint8_t s = 2; s <= 11; ++s)
        EXPECT_EQ(team.squad.items[s - 1]->lineupSlot, s);
}

TEST_F(ComputerLineUp, FitKeeperWithTheLowestSecondSlotKeepsGoal)
{
    MakeEleven();
    CPlayer* reserve = players.Make(team, 30, 0, {0}, 17, 320);
    team.PrepareLineUp();
    EXPECT_EQ(team.squad.items[0]->lineupSlot, 1);
    // Slot 12 wants a defender; with none left the keepers' group gives its weakest.
    EXPECT_EQ(reserve->lineupSlot, 12);
}

TEST_F(ComputerLineUp, ForeignersBeyondTheLimitAreSkippedForStartersFilledByPosition)
{
    MakeEleven();
    // Slots 2-5 belong to foreigners; the fourth is over the limit of 3.
    for (int i = 1; i <= 4; ++i)
        team.squad.items[i]->nationality = 7;
    // Two candidates for position 5 (code 4): a stronger foreigner, an Englishman.
    CPlayer* foreign = players.Make(team, 40, 1, {4}, 20, 320);
    foreign->nationality = 7;
    CPlayer* local = players.Make(team, 41, 1, {4}, 21, 200);

    team.PrepareLineUp();

    EXPECT_EQ(team.squad.items[1]->lineupSlot, 2);
    EXPECT_EQ(team.squad.items[2]->lineupSlot, 3);
    EXPECT_EQ(team.squad.items[3]->lineupSlot, 4);
    EXPECT_GT(team.squad.items[4]->lineupSlot, 11);
    EXPECT_EQ(local->lineupSlot, 5);
    EXPECT_GT(foreign->lineupSlot, 11);
    EXPECT_EQ(team.CountForeignStarters(), 3u);
}

TEST_F(ComputerLineUp, GapIsFilledFromThePositionAlternativesInOrder)
{
    MakeEleven();
    Injure(team.squad.items[8]); // slot 9 wants the centre forward (code 8)
    // Alternatives of the centre forward: 12, 18, 13 ... (1-based). A player of
    // alternative 18 (code 17) is found before one of alternative 13.
    CPlayer* later = players.Make(team, 50, 2, {12}, 20, 320);
    CPlayer* inside = players.Make(team, 51, 2, {17}, 21, 200);
    team.PrepareLineUp();
    EXPECT_EQ(inside->lineupSlot, 9);
    EXPECT_NE(later->lineupSlot, 9);
}

TEST_F(ComputerLineUp, ASecondNationalityAtHomeMakesAForeignerCountAsHome)
{
    MakeEleven();
    // Slots 2-6 belong to foreigners; slot 3's also holds a home nationality,
    // slot 4's a second foreign one: four count, and slot 6's is over the limit.
    for (int i = 1; i <= 5; ++i)
        team.squad.items[i]->nationality = 7;
    team.squad.items[2]->secondNationality = 30;
    team.squad.items[3]->secondNationality = 9;
    CPlayer* local = players.Make(team, 41, 1, {5}, 21, 200);

    team.PrepareLineUp();

    for (uint8_t s = 2; s <= 5; ++s)
        EXPECT_EQ(team.squad.items[s - 1]->lineupSlot, s);
    EXPECT_EQ(local->lineupSlot, 6);
    EXPECT_GT(team.squad.items[5]->lineupSlot, 11);
    EXPECT_EQ(team.CountForeignStarters(), 3u);
}

// Slot 9 wants the centre forward (code 8), its first alternative code 11:
// the position itself at any place of a player's list comes before any
// alternative, and an earlier place before a fresher player.
TEST_F(ComputerLineUp, GapTakesThePositionAtItsEarliestPlaceBeforeAlternativesAndFreshness)
{
    constexpr uint8_t kNone = kPositionNone;
    struct Candidate {
        uint8_t first, second; // his first two positions
        uint32_t sum4;
    };
    struct Case {
        std::vector<Candidate> candidates;
        size_t chosen;
    };
    const Case cases[] = {
        {{{3, 8, 200}, {11, kNone, 320}}, 0},
        {{{8, kNone, 200}, {3, 8, 320}, {8, kNone, 240}}, 2},
        // Code 11 is the first alternative: its earliest place, then the freshest, the later on a tie.
        {{{3, 11, 320}, {11, kNone, 200}}, 1},
        {{{11, kNone, 240}, {11, kNone, 200}, {11, kNone, 240}}, 2},
    };
    uint32_t id = 50;
    for (const Case& c : cases) {
        team.squad.RemoveAll();
        MakeEleven();
        Injure(team.squad.items[8]);
        std::vector<CPlayer*> made;
        for (const Candidate& candidate : c.candidates) {
            CPlayer* p = players.Make(team, id++, 3, {candidate.first}, static_cast<uint8_t>(20 + made.size()),
                                      candidate.sum4);
            p->positions[1] = candidate.second;
            made.push_back(p);
        }
        team.PrepareLineUp();
        for (size_t i = 0; i < made.size(); ++i)
            EXPECT_EQ(made[i]->lineupSlot == 9, i == c.chosen) << "case " << &c - cases << " candidate " << i;
    }
}

TEST_F(ComputerLineUp, BenchGapWithoutAKeeperTakesTheWeakestForward)
{
    MakeEleven();
    // Bench slots 12-16 taken by the manager's order; slot 17 wants a keeper.
    for (uint8_t s = 12; s <= 16; ++s)
        players.Make(team, 60 + s, 2, {9}, s, 240);
    CPlayer* strongForward = players.Make(team, 80, 3, {12}, 30, 300);
    CPlayer* weakForward = players.Make(team, 81, 3, {15}, 31, 200);
    CMatchRecord match;
    match.substitutes = 7;
    gCurrentMatch = &match;
    team.PrepareLineUp();
    gCurrentMatch = nullptr;
    EXPECT_EQ(weakForward->lineupSlot, 17);
    EXPECT_EQ(strongForward->lineupSlot, 18);
}

TEST_F(ComputerLineUp, BenchPickWithAStatusIsPassedOver)
{
    MakeEleven();
    CPlayer* banned = players.Make(team, 90, 1, {1}, 30, 320);
    banned->status = StatusRedCard;
    CPlayer* fit = players.Make(team, 91, 1, {2}, 31, 200);
    team.PrepareLineUp();
    EXPECT_EQ(fit->lineupSlot, 12);
    EXPECT_EQ(banned->lineupSlot, 13); // the remaining slots take everyone left
}

TEST_F(ComputerLineUp, LastBenchSlotFollowsTheMatchSubstitutes)
{
    MakeEleven();
    std::vector<CPlayer*> bench;
    for (uint8_t s = 12; s <= 18; ++s)
        bench.push_back(players.Make(team, 100 + s, 2, {9}, s, 240));
    CMatchRecord match;
    match.substitutes = 3;
    gCurrentMatch = &match;
    team.PrepareLineUp();
    gCurrentMatch = nullptr;
    // Slots 12-14 by second slot; 15-18 only by the final filling, in squad order.
    for (size_t i = 0; i < bench.size(); ++i)
        EXPECT_EQ(bench[i]->lineupSlot, 12 + i);
}

TEST_F(ComputerLineUp, BenchSlotBeyondTheSquadSizeIsTradedForAFreeSlot)
{
    MakeEleven();
    // Fourteen players, five substitutes: a bench slot of his own past the
    // squad size holds only until the final filling.
    CPlayer* beyond = players.Make(team, 40, 2, {9}, 15, 240);
    CPlayer* picked = players.Make(team, 41, 1, {1}, 30, 240);
    CPlayer* own = players.Make(team, 42, 1, {2}, 12, 240);
    team.PrepareLineUp();
    EXPECT_EQ(own->lineupSlot, 12);
    EXPECT_EQ(picked->lineupSlot, 13);
    EXPECT_EQ(beyond->lineupSlot, 14);
}

TEST_F(ComputerLineUp, MatchLineUpWithFitnessEqualsTheLineUpThenTheSquadsFitness)
{
    // Two equal squads of twenty: starters, bench, the rest; an injured
    // starter, a banned reserve, low and high fitness.
    CTeam other{11};
    SquadPlayers otherPlayers;
    auto make = [](CTeam& t, SquadPlayers& ps) {
        for (uint8_t i = 1; i <= 20; ++i) {
            CPlayer* p = ps.Make(t, i, i == 1 ? 0 : 1 + i % 3, {static_cast<uint8_t>((i - 1) % 18)},
                                 static_cast<uint8_t>(i == 7 ? 40 : i), 200 + 5 * i);
            p->fitness = static_cast<uint8_t>(40 + 3 * i);
        }
        t.squad.items[3]->injury.weeksLeft = 2;
        t.squad.items[14]->status = StatusRedCard;
    };
    make(team, players);
    make(other, otherPlayers);
    team.PrepareLineUp();
    ApplySquadMatchFitness(team.squad);
    PrepareComputerLineUpForMatch(other);
    for (int i = 0; i < team.squad.count; ++i) {
        const CPlayer& a = *team.squad.items[i];
        const CPlayer& b = *other.squad.items[i];
        EXPECT_EQ(a.lineupSlot, b.lineupSlot) << i;
        EXPECT_EQ(a.fitness, b.fitness) << i;
        EXPECT_EQ(a.shirtNumber, b.shirtNumber) << i;
    }
}

TEST_F(ComputerLineUp, BestSubstituteIsTheStrongestFitAvailableBenchPlayer)
{
    MakeEleven();
    for (int i = 1; i <= 3; ++i)
        team.squad.items[i]->nationality = 7; // three foreigners on the pitch: the limit
    CPlayer* foreign = players.Make(team, 60, 3, {8}, 12, 320);
    foreign->nationality = 7;
    CPlayer* injured = players.Make(team, 61, 3, {8}, 13, 310);
    injured->injury.weeksLeft = 1;
    CPlayer* first = players.Make(team, 62, 3, {8}, 14, 300);
    players.Make(team, 63, 3, {8}, 15, 300);
    players.Make(team, 64, 3, {11}, 16, 330); // a winger fits the centre forward's place badly
    team.PrepareLineUp();
    EXPECT_EQ(team.BestSubstitute(8), first);
    EXPECT_EQ(team.BestSubstitute(0), nullptr);
}

TEST(HumanLineUp, ManagersOrderGivesADuplicateSecondSlotTheFirstFreeSlot)
{
    HumanTeamFixture fixture;
    SquadPlayers players;
    CPlayer* a = players.Make(fixture.team, 1, 0, {0}, 1, 240);
    CPlayer* b = players.Make(fixture.team, 2, 1, {1}, 1, 240);
    CPlayer* c = players.Make(fixture.team, 3, 1, {2}, 3, 240);
    fixture.team.PrepareLineUp();
    EXPECT_EQ(a->lineupSlot, 1);
    EXPECT_EQ(b->lineupSlot, 2);
    EXPECT_EQ(c->lineupSlot, 3);
    EXPECT_EQ(b->secondSlot, 2);
}

TEST(LineUpRules, PositionCovers)
{
    struct Case {
        uint32_t a, b;
        bool covers;
    };
    const Case cases[] = {
        {9, 9, true}, {9, 12, true}, {9, 17, true}, {9, 2, false}, {1, 19, true}, {1, 2, false}, {18, 13, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionCovers(c.a, c.b), c.covers) << c.a << " " << c.b;
}

TEST(LineUpRules, FindBestForPositionLooksAtFirstPositionsOnlyTheLaterOnATie)
{
    CTeam team{10};
    SquadPlayers players;
    players.Make(team, 1, 3, {11, 8}, 12, 300); // code 8 only as a second position
    CPlayer* first = players.Make(team, 2, 3, {11}, 13, 280);
    CPlayer* second = players.Make(team, 3, 3, {11}, 14, 280);
    // Centre forward (9): nobody has code 8 first; alternative 12 (code 11) decides.
    EXPECT_EQ(team.FindBestForPosition(9), team.squad.items[0]);
    team.squad.items[0]->positions[0] = 2;
    EXPECT_EQ(team.FindBestForPosition(9), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(team.FindBestForPosition(1), nullptr);  // a keeper has no alternatives
    EXPECT_EQ(team.FindBestForPosition(19), nullptr);
}

TEST(LineUpRules, FirstPositionsHeldCountsOnlyCodesOfPositions)
{
    CTeam team{10};
    SquadPlayers players;
    uint32_t id = 1;
    // 18 is past the last code, as are 32 and the no-position mark: none may
    // wrap onto a code's bit.
    for (uint8_t code : {uint8_t{0}, uint8_t{17}, uint8_t{18}, uint8_t{32}, uint8_t{50}, kPositionNone})
        players.Make(team, id++, 2, {code}, 12, 200);
    EXPECT_EQ(team.FirstPositionsHeld(), 1u | 1u << 17);
    EXPECT_EQ(CoveringPositionCode(team.FirstPositionsHeld(), 1), 0);
    EXPECT_EQ(CoveringPositionCode(team.FirstPositionsHeld(), 18), 17);
    EXPECT_EQ(CoveringPositionCode(team.FirstPositionsHeld(), 9), 17); // centre forward: his second alternative, 18
    EXPECT_EQ(CoveringPositionCode(team.FirstPositionsHeld(), 2), -1);
}

TEST(LineUpRules, CanBuyOnlyFromAnotherClubWithMoreThanSixteenPlayers)
{
    CTeam buyer{10}, seller{11};
    SquadPlayers players;
    for (uint32_t i = 0; i < 16; ++i)
        players.Make(seller, 100 + i, 2, {9}, static_cast<uint8_t>(i + 1), 240);
    EXPECT_FALSE(buyer.CanBuyFrom(&seller));
    players.Make(seller, 200, 2, {9}, 17, 240);
    EXPECT_TRUE(buyer.CanBuyFrom(&seller));
    EXPECT_FALSE(seller.CanBuyFrom(&seller));
    EXPECT_FALSE(buyer.CanBuyFrom(nullptr));
}

TEST(LineUpRules, FriendlyFitnessForStartersReservesAndInjured)
{
    // The keeper holds slot 1 as his own, or, as nobody's own, fills it by his
    // position after the walk: either way he plays as a starter.
    for (uint8_t keeperSlot : {1, 0}) {
        ResetGameConfig();
        gCurrentCompetition = nullptr;
        CTeam team{10};
        std::fill(std::begin(team.lineupOrder), std::end(team.lineupOrder), 0);
        team.lineupOrder[0] = 1;
        SquadPlayers players;
        CPlayer* keeper = players.Make(team, 1, 0, {0}, keeperSlot, 240);
        keeper->contract.matchesToRenewal = 3;
        CPlayer* reserve = players.Make(team, 2, 1, {1}, 12, 240);
        // Two injured players: no training injury is drawn; an injured player keeps no slot.
        CPlayer* injuredA = players.Make(team, 3, 1, {2}, 2, 240);
        CPlayer* injuredB = players.Make(team, 4, 1, {3}, 3, 240);
        injuredA->injury.weeksLeft = injuredB->injury.weeksLeft = 2;

        team.PlayFriendly();

        EXPECT_EQ(keeper->lineupSlot, 1) << int(keeperSlot);
        EXPECT_EQ(keeper->fitness, 83) << int(keeperSlot);
        EXPECT_EQ(keeper->seasonStats.counters[0], 1u) << int(keeperSlot);
        EXPECT_EQ(keeper->seasonStats.counters[1], 90u) << int(keeperSlot);
        EXPECT_EQ(keeper->contract.matchesCounted, 1) << int(keeperSlot);
        EXPECT_EQ(reserve->lineupSlot, 255);
        EXPECT_EQ(reserve->fitness, 81);
        EXPECT_EQ(reserve->seasonStats.counters[0], 0u);
        EXPECT_EQ(injuredA->lineupSlot, 255);
        EXPECT_EQ(injuredA->fitness, 78);
    }
}

TEST(LineUpRules, FriendlyCountsTowardsTheRenewalOfAOneYearContract)
{
    ResetGameConfig();
    gCurrentCompetition = nullptr;
    CTeam team{10};
    SquadPlayers players;
    CPlayer* keeper = players.Make(team, 1, 0, {0}, 1, 240);
    keeper->contract.years = keeper->contract.yearsLeft = 1;
    keeper->contract.matchesToRenewal = 2;
    team.PlayFriendly();
    EXPECT_EQ(keeper->contract.matchesCounted, 1);
    EXPECT_EQ(keeper->pendingOffer, nullptr);
    team.PlayFriendly();
    ASSERT_NE(keeper->pendingOffer, nullptr);
    EXPECT_EQ(keeper->pendingOffer->contract.teamId, 10);
    EXPECT_EQ(keeper->pendingOffer->contract.matchesToRenewal, 0);
    EXPECT_EQ(keeper->pendingOffer->completesAtOnce, 0);
    EXPECT_EQ(keeper->GetContractYearsLeft(), 2);
}

} // namespace
