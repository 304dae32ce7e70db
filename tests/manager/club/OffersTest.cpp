/*
 * Checks how offers for a single player are stored, described, changed and withdrawn, and how loan
 * approaches to him are received and answered. Offers reach him either directly or through the
 * bidding club, which also writes its thread of messages; the notices are read back from the
 * assistant inboxes of the two human clubs. A pending move waits on the player until it is applied
 * and replaces his contract. The fixture builds the global tables before a test and clears them
 * after it, once the player's negotiation data has been freed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ClubFixture.h"
#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

// Club 10 (human, manager 0) holds the player; 20 is a computer club, 30 a
// human club (manager 1) that bids.
class Offers : public ::testing::Test {
protected:
    // Belongs to club 10 by his ids alone: the fixture does not add him to its squad.
    CPlayer player;

    void SetUp() override
    {
        ResetGameConfig();
        gCurrentDate = CGameDate(3, 9, 2000);
        optInitialStaff = 0;
        FillTeamTable({{10, 30, 0}, {20, 30, 0}, {30, 22, 0}});
        gHumanManagers.Resize(2);
        gHumanManagers.entries.items[0].teamId = 10;
        gHumanManagers.entries.items[1].teamId = 30;
        Team(10).SetHumanManaged(0);
        Team(30).SetHumanManaged(1);
        std::vector<TemplateRow> rows;
        for (uint32_t id : {1016, 1020, 1023, 1044, 1101, 1128, 1129, 1130, 1131, 1155, 1418, 1489, 1491, 9009})
            rows.push_back({id, 8, 0, 1});
        LoadTemplates(rows);
        player.id = 900;
        // Playing club and contract club agree, so he does not count as being on loan.
        player.teamId = player.contract.teamId = 10;
        // The buy-out clause with this fee is the threshold for the notices: an offer of 50
        // million reaches it, one of 10 million does not.
        player.contract.clubFee = 50000000.0f;
        player.contract.clauseFlags = kClauseBuyOut;
    }
    void TearDown() override
    {
        // Offers and any pending move are freed while the clubs and managers still exist.
        player.FreeNegotiationData();
        Team(10).SetHumanManaged(kComputerManaged);
        Team(30).SetHumanManaged(kComputerManaged);
        gHumanManagers.Clear();
        gMessageTemplates.Free();
        ClearTeamTable();
        ResetGameConfig();
    }

    static CTeam& Team(uint32_t id) { return *gTeamTable.FindById(id); }
    static CInbox& Inbox(uint32_t team) { return Team(team).humanClub->inboxes[kAssistantCategory]; }
    // Gives 0 for an empty inbox, which none of the expected message ids equals.
    static uint32_t LastId(uint32_t team)
    {
        const CInbox& in = Inbox(team);
        return in.messages.count ? in.messages.items[in.messages.count - 1].id : 0;
    }
    // The club is left as 0. A test that adds the offer directly fills it in; MakeOffer enters the
    // bidding club itself.
    static CClubOffer Fee(float amount, uint32_t a = 0, uint32_t b = 0)
    {
        CClubOffer o = {};
        o.Set(0, amount, a, b);
        return o;
    }
    // Reset gives the other fields their starting values, so the terms differ just in wage and
    // length.
    static CContractTerms Terms(float wage, uint8_t years = 3)
    {
        CContractTerms t = {};
        t.Reset();
        t.yearlyWage = wage;
        t.years = years;
        return t;
    }
};

TEST_F(Offers, FeeIsKeptInWholeMillionsAboveAMillion)
{
    // Above a million the fraction is cut off, not rounded: 2.5 million is stored as 2 million. A
    // fee of exactly one million or less stays as given, even 999999.5.
    const struct { float given, stored; } cases[] = {
        {4000000.7f, 4000000.0f}, {999999.5f, 999999.5f}, {2500000.0f, 2000000.0f},
        {3000000.0f, 3000000.0f}, {1000000.0f, 1000000.0f}, {0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        CClubOffer o;
        o.Set(20, c.given, 1, 2);
        EXPECT_EQ(o.fee, c.stored) << c.given;
        // A new offer is valid and has no answer yet.
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.round, 0);
    }
}

TEST_F(Offers, FeeOfferNoticesTellTheHumanHolder)
{
    // A fee of 0 is reported like one that reaches the buy-out fee, with 1016. For a listed player
    // the same 50 million brings 1418 instead.
    const struct { float fee; bool listed; uint32_t message; } cases[] = {
        {10000000.0f, false, 1101}, // below the buy-out fee
        {50000000.0f, false, 1016}, // reaches it
        {50000000.0f, true, 1418},
        {0.0f, false, 1016},
    };
    for (const auto& c : cases) {
        player.SetTransferListed(c.listed);
        Inbox(10).Clear();
        // Takes away the offer of the previous pass; otherwise the next one would count as a
        // change to it and bring another message.
        player.RemovePlayerOffer(20);
        CClubOffer o = Fee(c.fee);
        o.teamId = 20;
        player.AddPlayerOffer(o);
        EXPECT_EQ(LastId(10), c.message) << c.fee;
    }
    player.SetTransferListed(false);
    CClubOffer o = Fee(70000000.0f);
    o.teamId = 20;
    player.AddPlayerOffer(o);
    // The offer of the loop's last pass is still there, so this one replaces it: the holder hears
    // of a changed offer, and the count stays at 1.
    EXPECT_EQ(LastId(10), 1155u);
    EXPECT_EQ(player.playerOffers.count, 1);
}

TEST_F(Offers, EntriesStayInTeamOrderAndReplaceTheirClubsOwn)
{
    // Added out of order to show that the list sorts itself by team id into 10, 20, 30.
    for (uint32_t team : {30, 10, 20}) {
        CContractTerms t = Terms(1000.0f * team);
        t.teamId = static_cast<uint16_t>(team);
        // Whatever round the caller passes in, the stored entry starts at 0, as checked below.
        t.round = 7;
        player.AddClubOffer(t);
    }
    CContractTerms again = Terms(5.0f);
    again.teamId = 20;
    player.AddClubOffer(again);
    ASSERT_EQ(player.clubOffers.count, 3);
    EXPECT_EQ(player.clubOffers.items[0].teamId, 10);
    // Club 20's second offer takes the place of its first, so the count stays at three.
    EXPECT_EQ(player.clubOffers.items[1].yearlyWage, 5.0f);
    EXPECT_EQ(player.clubOffers.items[2].round, 0);
    player.RemoveClubOffer(20);
    // Removing the offer of a club that has none changes nothing.
    player.RemoveClubOffer(21);
    EXPECT_EQ(player.clubOffers.count, 2);
    EXPECT_EQ(player.FindClubOffer(20), nullptr);
    EXPECT_EQ(player.FindClubOffer(30)->yearlyWage, 30000.0f);
}

TEST_F(Offers, MakeOfferResetsOnlyAChangedPartAndWritesTheThread)
{
    CContractTerms t = Terms(9000000.0f);
    CClubOffer f = Fee(20000000.0f, 77);
    // The last argument ends up as the flag of the thread that this first offer opens.
    Team(30).MakeOffer(player, &t, &f, 1);
    CContractTerms* entry = player.FindClubOffer(30);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->status, kTermsValid | kTermsClubConsent);
    CCorrespondence* thread = Team(30).FindThread(900);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->flag, 1);
    // One message for the terms, then one for the fee; the latter carries the exchange player's
    // id.
    ASSERT_EQ(thread->messages.Count(), 2);
    EXPECT_EQ(thread->messages.items.items[0].id, 1128u);
    EXPECT_EQ(thread->messages.items.items[1].id, 1130u);
    EXPECT_EQ(thread->messages.items.items[1].param1, 77u);

    // Plays the part of the answers: with the valid bit, both entries now read as agreed.
    entry->status |= kTermsAnswered | kTermsAccepted;
    player.FindPlayerOffer(30)->status |= 6;
    Team(30).MakeOffer(player, &t, &f, 1); // nothing differs
    EXPECT_EQ(player.FindClubOffer(30)->status, kTermsValid | kTermsAnswered | kTermsAccepted | kTermsClubConsent);
    EXPECT_EQ(player.FindPlayerOffer(30)->status, 7);

    t.europeanBonus = 1; // not a difference that counts
    // Fee and second exchange player differ, so the fee offer loses its answer and falls back to
    // 1, while the agreed terms keep theirs.
    f = Fee(25000000.0f, 77, 78);
    Team(30).MakeOffer(player, &t, &f, 1);
    EXPECT_EQ(player.FindClubOffer(30)->status, kTermsValid | kTermsAnswered | kTermsAccepted | kTermsClubConsent);
    EXPECT_EQ(player.FindPlayerOffer(30)->status, 1);
    // The message follows the number of exchange players: 1130 with one, 1131 with two, and 1129
    // with none, as the withdrawal test shows.
    EXPECT_EQ(thread->messages.Last()->id, 1131u);
}

TEST_F(Offers, WithdrawingWithNoticeTellsTheHolderAndClosesTheThread)
{
    CContractTerms t = Terms(9000000.0f);
    CClubOffer f = Fee(20000000.0f);
    Team(30).MakeOffer(player, &t, &f, 0);
    CManagerMessage about;
    // A message about player 900 and club 30, standing in the holder's inbox when the bidder
    // withdraws.
    about.Set(1020, 900, 30);
    Team(10).PostMessage(about);
    // Emptied so that what arrives during the withdrawal can be told apart.
    Inbox(30).Clear();
    Team(30).WithdrawOffers(player, true);
    EXPECT_EQ(player.clubOffers.count, 0);
    EXPECT_EQ(player.playerOffers.count, 0);
    EXPECT_EQ(Team(30).FindThread(900), nullptr);
    EXPECT_EQ(LastId(30), 1129u); // the thread's last message came home
    // 1101 (the fee offer) and 1020 concern club 30 and go; 9009 stays.
    ASSERT_EQ(Inbox(10).messages.count, 1);
    EXPECT_EQ(LastId(10), 9009u);
}

TEST_F(Offers, StatusSentenceOfBothParts)
{
    // A club with no entry on the player gets an empty sentence.
    EXPECT_STREQ(player.DescribeOfferStatus(20), "");
    CContractTerms t = Terms(1.0f);
    t.teamId = 20;
    player.AddClubOffer(t);
    // With terms but no fee offer, the sentence speaks of the player alone.
    EXPECT_STREQ(player.DescribeOfferStatus(20), "The player is yet to respond to the offer.");
    CClubOffer f = Fee(1.0f);
    f.teamId = 20;
    player.AddPlayerOffer(f);
    // Status bits add up: 1 is valid, 2 answered, 4 accepted. So 1 is open, 3 rejected, 7 agreed
    // and 0 invalid; the pair 3 and 7 means that the player refused and the team agreed.
    const struct { uint8_t terms, fee; const char* text; } cases[] = {
        {1, 1, "The player and team have yet to respond to the offer."},
        {3, 7, "The team have agreed terms but the player has rejected the offer."},
        {7, 3, "The player has agreed terms but the team have rejected the offer."},
        {0, 7, "The team have agreed terms but the offer to the player is invalid."},
        {7, 0, "The player has agreed terms but the offer to the team is invalid."},
        {3, 3, "The offer was rejected by both the team and player."},
        {0, 0, "The offer to both the player and the team are invalid."},
    };
    for (const auto& c : cases) {
        player.FindClubOffer(20)->status = c.terms;
        player.FindPlayerOffer(20)->status = c.fee;
        EXPECT_STREQ(player.DescribeOfferStatus(20), c.text) << int(c.terms) << " " << int(c.fee);
    }
}

TEST_F(Offers, OwnPlayersLeaveOutLoansAndPendingMoves)
{
    CPlayer squad[4];
    // The third player's contract is with club 30, so at club 20 he is on loan.
    const uint16_t contracts[] = {20, 20, 30, 20};
    for (int i = 0; i < 4; ++i) {
        squad[i].contract.teamId = contracts[i];
        Team(20).squad.Add(&squad[i]);
    }
    // A pending offer from his own club is a renewal, so he still counts.
    CTransferOffer* renewal = new CTransferOffer(squad[1].contract, nullptr);
    squad[1].SetPendingTransfer(renewal);
    CTransferOffer* move = new CTransferOffer(squad[3].contract, nullptr);
    move->contract.teamId = 10;
    squad[3].SetPendingTransfer(move);
    // The first player and the one with the renewal are left: the loan and the move to club 10
    // drop out.
    EXPECT_EQ(Team(20).CountOwnPlayers(), 2u);
    Team(20).partnerTeamId = 30;
    // Once club 30 is the partner, the player under its contract counts as the club's own.
    EXPECT_EQ(Team(20).CountOwnPlayers(), 3u);
    // The players are local to this test, so the squad has to let go of them before they go out of
    // scope.
    Team(20).squad.RemoveAll();
}

TEST_F(Offers, PendingOfferReplacesTheContract)
{
    player.contract.years = 2;
    player.contract.yearsLeft = 1;
    player.contract.matchesToRenewal = 20;
    player.contract.clauseFlags = 0x80 | kClauseBuyOut;
    CContractTerms t = Terms(3000000.0f, 4);
    t.teamId = 20;
    // Both sides carry a bit that must not cross over: 0x40 in the offer is dropped, while 0x80 in
    // the present contract survives.
    t.clauseFlags = 0x40 | kClauseHouseAndCar;
    t.status = kTermsValid;
    CClubOffer f = Fee(8000000.0f, 5, 6);
    player.SetPendingTransfer(new CTransferOffer(t, &f));
    // Setting the pending move already clears this, before the move is applied.
    EXPECT_EQ(player.contract.matchesToRenewal, 0);
    const CTransferOffer& pending = *player.pendingOffer;
    EXPECT_EQ(pending.fee, 8000000.0f);
    EXPECT_EQ(pending.exchangeB, 6u);
    EXPECT_EQ(pending.completesAtOnce, 0);
    EXPECT_EQ(pending.youth, 1);
    player.ApplyPendingTransfer();
    EXPECT_EQ(player.pendingOffer, nullptr);
    EXPECT_EQ(player.contract.teamId, 20);
    EXPECT_EQ(player.contract.years, 4);
    // The new contract starts in full: four years left, not the one year of the old contract.
    EXPECT_EQ(player.contract.yearsLeft, 4);
    EXPECT_EQ(player.contract.yearlyWage, 3000000.0f);
    EXPECT_EQ(player.contract.clauseFlags, 0x80 | kClauseHouseAndCar); // the record's bits stay
}

TEST_F(Offers, LoanApproachFromAStrongerClubWinsTheSlot)
{
    Team(10).clubLevel = 3;
    Team(20).clubLevel = 5;
    Team(30).clubLevel = 2;
    // A lower level number means a stronger club. The slot is empty, so club 20 gets it; the true
    // passed here shows up as flag 8.
    player.RegisterApproach(20, 10, true);
    EXPECT_EQ(player.approachTeam, 20);
    EXPECT_EQ(player.approachValue, 10);
    EXPECT_EQ(player.approachFlags, 8);
    EXPECT_EQ(LastId(10), 1489u);
    player.RegisterApproach(30, 6, false); // level 2 beats level 5: 20 loses out
    EXPECT_EQ(player.approachTeam, 30);
    EXPECT_EQ(player.approachFlags, 0);
    EXPECT_EQ(LastId(10), 1491u);
    Inbox(30).Clear();
    player.RegisterApproach(20, 6, false); // weaker newcomer is turned away
    EXPECT_EQ(player.approachTeam, 30);
    // The second parameter names the club that was turned away, not the one holding the slot.
    EXPECT_EQ(Inbox(10).messages.items[Inbox(10).messages.count - 1].param2, 20u);
    // Now the playing club differs from the contract club.
    player.teamId = 20; // on loan elsewhere: every approach is turned away
    player.RegisterApproach(30, 4, false);
    // The asking club is human here and is told of the refusal itself.
    EXPECT_EQ(LastId(30), 1023u);
    // The slot still holds the value of club 30's earlier approach, not the 4 just asked for.
    EXPECT_EQ(player.approachValue, 6);
}

TEST_F(Offers, ApproachAnswerByLevelsAndChance)
{
    for (int i = 0; i < 4; ++i)
        player.attributes[i] = 40; // quality level 9
    player.birthDate = CGameDate(1, 1, 1980);
    player.contract.yearsLeft = 3;
    Team(10).clubLevel = 3;
    Team(10).valueQ = 20;
    player.approachTeam = 20;
    player.approachValue = 4;
    player.approachFlags = 0;
    player.ResolveApproach();
    // Flag 2 is the mark of an accepted approach.
    EXPECT_EQ(player.approachFlags, 2); // a player of lower standing goes

    for (int i = 0; i < 4; ++i)
        player.attributes[i] = 99; // level 0: the gate and the levels decide
    player.approachValue = 0;      // a value outside the table: the chance is 100 %
    // The club's own level is 3. At the same level he goes with 9 of 20 matches and stays with 10;
    // for a club two levels weaker the line lies between 4 and 5, and three levels weaker is
    // refused even with none. The last row fails on the club's 7 matches before the levels matter.
    const struct { uint32_t askingLevel, matches, clubMatches; bool accepts; } cases[] = {
        {2, 20, 20, true},  // a stronger club
        {3, 9, 20, true},   // same level, p = 3
        {3, 10, 20, false}, // same level, p = 4
        {5, 4, 20, true},   // two levels weaker, p = 1
        {5, 5, 20, false},  // p = 2
        {6, 0, 20, false},  // three levels weaker
        {2, 0, 7, false},   // the club has not played enough
    };
    for (const auto& c : cases) {
        Team(20).clubLevel = c.askingLevel;
        Team(10).valueQ = c.clubMatches;
        player.seasonStats.counters[0] = c.matches;
        // Starts out as accepted, so a refusal has to take the mark away for the check to pass.
        player.approachFlags = 2;
        player.ResolveApproach();
        EXPECT_EQ(player.approachFlags == 2, c.accepts) << c.askingLevel << " " << c.matches;
    }
}

} // namespace
