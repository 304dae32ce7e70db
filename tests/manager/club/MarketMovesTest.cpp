/*
 * Sets up a buyer and a seller in the global team table, runs the buyer's market steps and reads
 * the result from the offers left on the listed forward and from the buyer's count of threads.
 * MarketMoves makes the approaches and ReviewOwnOffers withdraws them or closes their threads. The
 * tables, date, window flag and random generator are global, so SetUp puts them in a known state
 * before each test and TearDown empties the tables and lists. Tests that compare two runs restore
 * the random state in between, so only the changed condition can alter the outcome.
 */
#include <gtest/gtest.h>

#include "SquadFixture.h"
#include "manager/club/Contract.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/PlayerTable.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

// Buyer 10 in league 1000 lacks a centre forward (second slot 11, position 9);
// club 11 has one on its transfer list.
class MarketMoves : public ::testing::Test {
protected:
    SquadPlayers players;
    // Borrowed pointer: the player table owns the object once SetUp has run, so a test must not
    // delete it.
    CPlayer* forward = nullptr;

    void SetUp() override
    {
        ResetGameConfig();
        gCurrentCompetition = nullptr;
        gCurrentDate = CGameDate(1, 10, 1999);
        gTransferWindowClosed = false;
        plat::SRand(11);
        gRegistry->Adopt(new CTestCompetition(1000));
        FillTeamTable({{10, 30, 0}, {11, 30, 0}});
        CTeam& buyer = team(10);
        buyer.inLeague = 1;
        buyer.leagueId = 1000;
        buyer.leagueCountry = 24;
        buyer.cash = 1e10;
        // The line-up order counts positions from 1 while a player's current position counts from
        // 0, so this 9 asks for the forward's 8.
        buyer.lineupOrder[10] = 9;
        // Codes 6 and 7 appear twice and 8 not at all, which leaves the centre forward's place
        // uncovered.
        const uint8_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 7};
        for (uint8_t s = 1; s <= 10; ++s)
            players.Make(buyer, s, s == 1 ? 0 : 2, {codes[s - 1]}, s, 240);

        CTeam& seller = team(11);
        // Fifteen players here and the forward make 16, the size at which the seller is still left
        // alone. Tests that want an approach add a seventeenth.
        for (uint8_t s = 1; s <= 15; ++s)
            players.Make(seller, 100 + s, 2, {9}, s, 240);
        forward = players.Make(seller, 200, 3, {8}, 16, 240);
        // Must follow directly on his creation, while he is still the last entry of the owned
        // pointers. With two owners he would be deleted twice.
        players.owned.back().release(); // the player table owns him
        gPlayerTable.Add(forward);
        forward->contract.teamId = 11;
        forward->contract.years = forward->contract.yearsLeft = 3;
        forward->contract.clubFee = 5000000.0f;
        forward->contract.yearlyWage = 10000000.0f;
        forward->SetTransferListed(true);
    }
    void TearDown() override
    {
        gTransferList.Clear();
        gLoanList.Clear();
        // Both clubs are looked up by id, so this has to come before the team table is cleared.
        team(10).FreeCorrespondence();
        team(11).FreeCorrespondence();
        ClearTeamTable();
        gPlayerTable.Free();
        gRegistry->DestroyAll();
    }
    static CTeam& team(uint32_t id) { return *gTeamTable.FindById(id); }
};

TEST_F(MarketMoves, ClubWithSixteenPlayersIsNotApproachedWithSeventeenItIs)
{
    team(10).MarketMoves();
    EXPECT_EQ(forward->FindClubOffer(10), nullptr);
    EXPECT_EQ(team(10).CountThreads(), 0u);

    // The seventeenth player is the only change between the two calls.
    players.Make(team(11), 300, 2, {9}, 17, 240);
    team(10).MarketMoves();
    const CContractTerms* terms = forward->FindClubOffer(10);
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(terms->status & kTermsClubConsent);
    // Three years is also the length of his present contract, and the fee below may not exceed
    // that contract's club fee.
    EXPECT_GE(terms->years, 3);
    const CClubOffer* fee = forward->FindPlayerOffer(10);
    ASSERT_NE(fee, nullptr);
    EXPECT_LE(fee->fee, 5000000.0f);
    EXPECT_EQ(team(10).CountThreads(), 1u);
}

// A league where every nationality but 30 is foreign, with a signing limit.
class ForeignRuleLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    int limit = 2;
    bool IsForeignNationality(uint16_t country) const override { return country != 30; }
    int GetNonEuSigningLimit() const override { return limit; }
};

TEST_F(MarketMoves, ClubAtItsForeignSigningLimitPassesOverAForeignPlayer)
{
    // SetUp has already adopted a league with id 1000, so it has to go before another takes the
    // same id.
    gRegistry->DestroyAll();
    gRegistry->Adopt(new ForeignRuleLeague(1000));
    players.Make(team(11), 300, 2, {9}, 17, 240);
    forward->nationality = 7;
    CTeam& buyer = team(10);
    // Nationalities 7 and 8 are both foreign to this league, so the buyer stands at the limit of 2
    // before the forward, also a 7, is considered.
    buyer.squad.items[1]->nationality = 7;
    buyer.squad.items[2]->nationality = 8;
    const uint32_t state = plat::GetRandState();
    buyer.MarketMoves();
    EXPECT_EQ(forward->FindClubOffer(10), nullptr);

    // One foreigner fewer in the squad: the same draws end in an approach.
    buyer.squad.items[2]->nationality = 30;
    plat::SetRandState(state);
    buyer.MarketMoves();
    EXPECT_NE(forward->FindClubOffer(10), nullptr);
}

// The listed player is looked at by the position he plays now, against the
// position the buyer lacks, one outside the alternatives' table included.
TEST_F(MarketMoves, ListedPlayerIsApproachedOnlyWhenHisPositionCoversTheNeed)
{
    players.Make(team(11), 300, 2, {9}, 17, 240);
    // A need of 9 is met by position 8, since 9 - 1 = 8, and not by 3. Positions 39 and 199 show
    // the exact match still working beyond the table: 40 - 1 = 39 and 200 - 1 = 199.
    const struct {
        uint8_t needed;  // 1-based, the buyer's line-up order of slot 11
        uint8_t current; // 0-based, the forward's current position
        bool approached;
    } cases[] = {{9, 8, true}, {9, 3, false}, {9, 39, false}, {40, 39, true}, {40, 8, false}, {200, 199, true}};
    const uint32_t state = plat::GetRandState();
    for (const auto& c : cases) {
        // Offers and threads from the case before would otherwise be found again and hide a
        // missing approach.
        forward->RemoveClubOffer(10);
        forward->RemovePlayerOffer(10);
        team(10).FreeCorrespondence();
        team(10).lineupOrder[10] = c.needed;
        forward->currentPosition = c.current;
        plat::SetRandState(state);
        team(10).MarketMoves();
        EXPECT_EQ(forward->FindClubOffer(10) != nullptr, c.approached) << int(c.needed) << " " << int(c.current);
    }
}

TEST_F(MarketMoves, NoShoppingWhileTheWindowIsClosedOrMessagesAreRestricted)
{
    players.Make(team(11), 300, 2, {9}, 17, 240);
    // The two blocks are tried one at a time, first the closed window, then the option. One check
    // at the end serves both, because neither call may leave an offer.
    gTransferWindowClosed = true;
    team(10).MarketMoves();
    gTransferWindowClosed = false;
    optAssistMarket = 1;
    team(10).MarketMoves();
    EXPECT_EQ(forward->FindClubOffer(10), nullptr);
}

TEST_F(MarketMoves, EnglishTopClubShopsBelowThirtyFivePlayers)
{
    // A squad of 35 stops before any draw; one of 34 draws below its size.
    CTeam& buyer = team(10);
    buyer.leagueCountry = 30;
    buyer.leagueId = 1003;
    // SetUp gave the buyer ten players, so these 25 bring the squad to exactly 35.
    for (uint32_t i = 11; i <= 35; ++i)
        players.Make(buyer, 1000 + i, 2, {9}, static_cast<uint8_t>(i), 240);
    const uint32_t state = plat::GetRandState();
    buyer.MarketMoves();
    EXPECT_EQ(plat::GetRandState(), state);
    buyer.squad.SetSize(34);
    buyer.MarketMoves();
    EXPECT_NE(plat::GetRandState(), state);
}

TEST_F(MarketMoves, UnansweredApproachIsWithdrawnOnceThePlayerLosesPatience)
{
    players.Make(team(11), 300, 2, {9}, 17, 240);
    team(10).MarketMoves();
    ASSERT_NE(forward->FindClubOffer(10), nullptr);
    // Patience: his quality attribute (60) / 15 = 4 rounds.
    forward->FindClubOffer(10)->round = 4;
    forward->FindPlayerOffer(10)->round = 4;
    team(10).ReviewOwnOffers();
    ASSERT_NE(forward->FindClubOffer(10), nullptr);
    EXPECT_NE(forward->FindPlayerOffer(10), nullptr);

    // Only the club offer goes past the 4 rounds; the fee offer stays at 4. Both are still
    // withdrawn together, and the thread closes with them.
    forward->FindClubOffer(10)->round = 5;
    team(10).ReviewOwnOffers();
    EXPECT_EQ(forward->FindClubOffer(10), nullptr);
    EXPECT_EQ(forward->FindPlayerOffer(10), nullptr);
    EXPECT_EQ(team(10).CountThreads(), 0u);
}

TEST_F(MarketMoves, ThreadAboutAVanishedPlayerIsClosed)
{
    // The forward, id 200, is the one player SetUp adds to the player table, so 9999 finds nobody.
    team(10).OpenThread(9999, 0);
    EXPECT_EQ(team(10).CountThreads(), 1u);
    team(10).ReviewOwnOffers();
    EXPECT_EQ(team(10).CountThreads(), 0u);
}

} // namespace
