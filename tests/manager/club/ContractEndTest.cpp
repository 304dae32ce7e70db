/*
 * Follows contracts that have run out through the season start, where SeasonStartContract decides
 * whether a player is renewed, released or replaced by a young one. The outcome is read from the
 * player's pending offer: his own club's id stands for a renewal, kFreeTransferTeamId for a
 * release. The first fixture builds one club with one player and can hand it to a human manager;
 * the second uses the loaded world, because a replacement changes the global player table.
 * Options, date and managers are global, so the fixtures set and reset them around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SquadFixture.h"
#include "manager/club/Contract.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/PlayerTable.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

// Club 10 (level 5) with one player whose contract has run out; optionally run
// by a human manager.
class ContractEnd : public ::testing::Test {
protected:
    SquadPlayers players;
    CPlayer* player = nullptr;

    void SetUp() override
    {
        ResetGameConfig();
        gCurrentCompetition = nullptr;
        gCurrentDate = CGameDate(1, 7, 2000);
        // A fixed seed makes the terms that are generated at random the same in each run.
        plat::SRand(7);
        FillTeamTable({{10, 30, 0}, {11, 30, 0}});
        club().clubLevel = 5;
        player = players.Make(club(), 100, 2, {9}, 5, 240);
        player->birthDate = CGameDate(1, 1, 1975); // 25
        player->contract.years = 2;
        // No years left is what makes the contract count as expired; the tests that need a running
        // contract raise this value themselves.
        player->contract.yearsLeft = 0;
        player->contract.yearlyWage = 80000000.0f;
        player->fitness = 40;
    }
    void TearDown() override
    {
        // Only some tests make the club human. It goes back to the computer while its manager
        // entry and the team table still exist, so the order of these steps matters.
        if (club().humanClub) {
            club().SetHumanManaged(kComputerManaged);
            gHumanManagers.Clear();
        }
        ClearTeamTable();
        ResetGameConfig();
    }
    static CTeam& club() { return *gTeamTable.FindById(10); }
    static void MakeHuman()
    {
        // The entry has to exist and name club 10 before the club is tied to it, because
        // SetHumanManaged is given the entry's index.
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = 10;
        club().SetHumanManaged(0);
    }
};

TEST_F(ContractEnd, RenewalOfferedUnlessABigSquadCanDoWithout)
{
    struct Case {
        const char* what;
        uint32_t own;
        bool human;
        bool autoRenewals;
        uint32_t average; // the squad's mean quality (the player's is 60)
        uint8_t group;
        uint8_t fitness;
        float wage;
        bool renewed;
    };
    // A computer club renews anyone at 15 own players. At 20, good fitness is enough; at 26 a fit
    // player must also be cheap, a keeper or not below the average. A human club renews up to 16
    // and refuses at 17, keeper or not, unless automatic renewals are on.
    const Case cases[] = {
        {"15 own players: always", 15, false, false, 70, 2, 40, 80e6f, true},
        {"human with 15", 15, true, false, 70, 2, 40, 80e6f, true},
        // A human club keeps the board's 16 of its own players.
        {"human with 16", 16, true, false, 70, 2, 40, 80e6f, true},
        {"human with 17", 17, true, false, 70, 2, 40, 80e6f, false},
        {"human with 17, a keeper", 17, true, false, 70, 0, 60, 80e6f, false},
        {"human, automatic renewals", 17, true, true, 70, 2, 40, 80e6f, true},
        {"20, weak, unfit, dear", 20, false, false, 70, 2, 40, 80e6f, false},
        {"20, fit", 20, false, false, 70, 2, 60, 80e6f, true},
        {"26, cheap", 26, false, false, 70, 2, 60, 70e6f, true},
        {"26, dear", 26, false, false, 70, 2, 60, 80e6f, false},
        {"26, keeper", 26, false, false, 70, 0, 60, 80e6f, true},
        {"26, not below the average", 26, false, false, 60, 2, 60, 80e6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.human)
            MakeHuman();
        optAssistContracts = c.autoRenewals;
        // The previous row has rewritten the contract and left an offer behind, so the player is
        // set up anew each time. With the old offer still pending, the null check below would
        // prove nothing.
        player->positionGroup = c.group;
        player->fitness = c.fitness;
        player->contract.teamId = 10;
        player->contract.years = 2;
        player->contract.yearsLeft = 0;
        player->contract.yearlyWage = c.wage;
        player->DropPendingTransfer();

        // The last three arguments say whether the club was relegated, was promoted and plays in
        // Europe; they matter only for contracts with a release clause.
        const bool stays = player->SeasonStartContract(c.human, c.own, c.average, false, false, false);

        EXPECT_EQ(stays, c.renewed);
        ASSERT_NE(player->pendingOffer, nullptr);
        // Both outcomes leave a pending offer that completes at once with its full term still to
        // run. Only the club in it tells a renewal from a release.
        EXPECT_EQ(player->pendingOffer->contract.teamId, c.renewed ? 10u : kFreeTransferTeamId);
        EXPECT_EQ(player->pendingOffer->completesAtOnce, 1);
        EXPECT_EQ(player->pendingOffer->contract.yearsLeft, player->pendingOffer->contract.years);
        EXPECT_EQ(player->clubOffers.count, 0);
        // The next row may need a computer club, and MakeHuman expects to start from one.
        if (c.human) {
            club().SetHumanManaged(kComputerManaged);
            gHumanManagers.Clear();
        }
    }
}

TEST_F(ContractEnd, ExpiredPlayerWithoutOffersGoesToTheFreePlayers)
{
    // The same figures as the dear and weak player of a big squad: 26 own players, a quality of 60
    // against 70 and a fitness of 40.
    const bool stays = player->SeasonStartContract(false, 26, 70, false, false, false);
    EXPECT_FALSE(stays);
    ASSERT_NE(player->pendingOffer, nullptr);
    EXPECT_EQ(player->pendingOffer->contract.teamId, kFreeTransferTeamId);
    EXPECT_EQ(player->pendingOffer->contract.clubFee, 0.0f);
    EXPECT_EQ(player->pendingOffer->contract.years, 255);
    EXPECT_EQ(player->pendingOffer->contract.matchesToRenewal, 0);
}

TEST_F(ContractEnd, PlayerWithYearsLeftStaysUntouched)
{
    player->contract.yearsLeft = 1;
    // These arguments would release the player if his contract had expired; one year left is
    // enough to skip the decision, and no offer is made.
    EXPECT_TRUE(player->SeasonStartContract(false, 26, 70, false, false, false));
    EXPECT_EQ(player->pendingOffer, nullptr);
    EXPECT_EQ(player->clubOffers.count, 0);
}

TEST_F(ContractEnd, LoanedInPlayerGetsNoRenewalFromTheBorrower)
{
    player->fitness = 60; // his own club would renew him
    // He stands in the squad of club 10 while his contract names club 11, which is what marks him
    // as a loan.
    player->contract.teamId = 11;
    EXPECT_FALSE(player->SeasonStartContract(false, 26, 70, false, false, false));
    ASSERT_NE(player->pendingOffer, nullptr);
    EXPECT_EQ(player->pendingOffer->contract.teamId, kFreeTransferTeamId);
}

TEST_F(ContractEnd, ReleaseClauseOfAHumanClubEndsTheContract)
{
    struct Case {
        uint8_t clause;
        bool relegated, promoted, inEurope;
        bool fires;
    };
    // Each row sets the other two outcomes so that only the clause under test can fire. The
    // non-promotion and non-European clauses fire when the event did not happen.
    const Case cases[] = {
        {kClauseFreeIfRelegated, true, false, true, true},
        {kClauseFreeIfRelegated, false, false, true, false},
        {kClauseNonPromotion, false, false, true, true},
        {kClauseNonPromotion, false, true, true, false},
        {kClauseNonEuropean, false, true, false, true},
        {kClauseNonEuropean, false, true, true, false},
    };
    MakeHuman();
    for (const Case& c : cases) {
        player->DropPendingTransfer();
        player->contract.teamId = 10;
        player->contract.clauseFlags = c.clause;
        player->contract.years = 3;
        // With two years left the player would normally stay untouched, so an offer can only come
        // from the clause, which sets the remaining years to 0 and lets the usual decision follow.
        player->contract.yearsLeft = 2;
        player->SeasonStartContract(true, 20, 70, c.relegated, c.promoted, c.inEurope);
        // The cast prints the flag as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(player->contract.yearsLeft == 0, c.fires) << int(c.clause);
        EXPECT_EQ(player->pendingOffer != nullptr, c.fires) << int(c.clause);
    }
}

TEST_F(ContractEnd, BestOfferAfterARenewalWinsAndTheOthersLoseTheirValidity)
{
    // Two outside offers at a club of 20 own players: the better one is taken.
    CContractTerms poor;
    poor.Generate(11, 5, 30, 60, 25, 10);
    poor.yearlyWage = 1000000.0f;
    // Copying the first terms leaves club and wage as the only differences, so nothing else can
    // decide the choice.
    CContractTerms rich = poor;
    rich.teamId = 10; // a renewal at three times the wage
    rich.yearlyWage = 240000000.0f;
    player->clubOffers.Add(poor);
    player->clubOffers.Add(rich);
    CContractTerms* best = player->ChooseTermsAtContractEnd(&club(), 20);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->teamId, 10);
    // The winner is marked as accepted. The losing terms stay in the list and merely lose their
    // valid flag, so code that walks the list has to check it.
    EXPECT_TRUE(best->status & kTermsAccepted);
    EXPECT_FALSE(player->clubOffers.items[0].status & kTermsValid);
}

TEST_F(ContractEnd, HouseAndCarOfARenewalIsPaidByAHumanClub)
{
    MakeHuman();
    // Starting from 0 shows the full price of the house and car, 50,000,000, and that the payment
    // goes through even when it takes the club below zero.
    club().cash = 0;
    CContract renewed = player->contract;
    renewed.clauseFlags = kClauseHouseAndCar;
    // ApplyRenewal takes the new terms from the pending offer, so the offer has to be set first;
    // it is gone once the renewal is done.
    player->SetPendingTransfer(new CTransferOffer(renewed, nullptr));
    club().ApplyRenewal(player);
    EXPECT_EQ(club().cash, -50000000.0);
    EXPECT_EQ(player->pendingOffer, nullptr);
    EXPECT_EQ(player->contract.clauseFlags & kClauseHouseAndCar, kClauseHouseAndCar);
}

} // namespace

#include "support/WorldSuite.h"

namespace {

// Works on a real club of the loaded world, since the test needs other players filed in the same
// bucket of the player table.
class Retirement : public WorldSuite {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        gCurrentCompetition = nullptr;
        optFixedAges = 0;
        gCurrentDate = CGameDate(1, 7, 2000);
    }
    void TearDown() override { ResetGameConfig(); }

    // An outfield player of a club whose contract has just run out, aged 34.
    static CPlayer* Veteran(CTeam*& club)
    {
        club = gTeamTable.FindById(305);
        for (int i = 0; i < club->squad.count; ++i) {
            CPlayer* p = club->squad.items[i];
            // Keepers are passed over, and so are players who already have an offer, because the
            // tests read the result from that very field.
            if (p->positionGroup == 0 || p->pendingOffer)
                continue;
            p->birthDate = CGameDate(1, 1, 1966);
            // Naming the club in the contract rules out a loan, which would get no renewal from
            // this club.
            p->contract.teamId = static_cast<uint16_t>(club->id);
            p->contract.years = 2;
            p->contract.yearsLeft = 0;
            return p;
        }
        return nullptr;
    }
};

TEST_F(Retirement, VeteranIsReplacedByANewYoungPlayerUnderANewId)
{
    CTeam* club = nullptr;
    CPlayer* p = Veteran(club);
    ASSERT_NE(p, nullptr);
    const uint32_t oldId = p->id;
    // The retiring player's object is reused for the young one, so his id and name have to be
    // copied before the call changes them.
    const std::string oldName = p->secondName;
    // The low value and the higher ceiling are set apart on purpose: the new player is expected to
    // start at the ceiling, 70, and not to inherit the 10.
    p->attributes[0] = 10;
    p->ceilings[0] = 70;
    // The players filed after him in his old bucket move down when he leaves it.
    std::vector<std::pair<uint32_t, CPlayer*>> neighbours;
    // Players are filed by the low eight bits of their id, so ids 256 apart share a bucket.
    const CLista<CPlayerSlot>& bucket = gPlayerTable.buckets[oldId & 255];
    for (int i = 0; i < bucket.count; ++i)
        if (bucket.items[i].id > oldId)
            neighbours.emplace_back(bucket.items[i].id, bucket.items[i].player);
    // Without a neighbour the lookups after the call would check nothing and still pass.
    ASSERT_FALSE(neighbours.empty());

    // The result is false although the club keeps a player: the veteran himself does not stay, and
    // his successor gets a contract of his own.
    EXPECT_FALSE(p->SeasonStartContract(false, 20, 99, false, false, false));

    EXPECT_GE(p->id, kFirstGeneratedPlayerId);
    EXPECT_EQ(gPlayerTable.FindById(p->id), p);
    EXPECT_EQ(gPlayerTable.FindById(oldId), nullptr);
    for (const auto& [id, player] : neighbours)
        EXPECT_EQ(gPlayerTable.FindById(id), player) << id;
    // On 1 July 2000 these birth years make the newcomer 21 to 24 years old.
    EXPECT_GE(p->birthDate.year, 1976);
    EXPECT_LE(p->birthDate.year, 1978);
    EXPECT_EQ(p->attributes[0], 70);
    EXPECT_NE(oldName, p->secondName);
    ASSERT_NE(p->pendingOffer, nullptr); // his contract with the club, signed at once
    EXPECT_EQ(p->pendingOffer->contract.teamId, club->id);
    EXPECT_TRUE(club->SquadHasPlayer(p));
}

TEST_F(Retirement, FixedAgesKeepTheVeteran)
{
    // Has to come after SetUp, which switches the option off.
    optFixedAges = 1;
    CTeam* club = nullptr;
    CPlayer* p = Veteran(club);
    ASSERT_NE(p, nullptr);
    const uint32_t oldId = p->id;
    // With 15 own players a renewal is certain, so an offer from the club under the old id shows
    // that only the retirement was skipped.
    p->SeasonStartContract(false, 15, 99, false, false, false);
    EXPECT_EQ(p->id, oldId);
    ASSERT_NE(p->pendingOffer, nullptr);
    EXPECT_EQ(p->pendingOffer->contract.teamId, club->id); // renewed
}

} // namespace
