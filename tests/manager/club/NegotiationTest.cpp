/*
 * Runs transfer and loan negotiations between four small clubs and checks who ends up with the
 * player, which messages a human club receives and where the money goes. The fixture creates
 * players at a club and puts a bidder's terms and fee offer on the current target, so a test that
 * repoints the target redirects both. A test then calls the negotiation itself, a signing, or a
 * weekly or Sunday step, and reads back offers, pending move, squads and cash. Clubs, managers,
 * templates and options are global state, so set-up builds them in order and tear-down has to undo
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ClubFixture.h"
#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "manager/club/MarketList.h"
#include "manager/club/Negotiation.h"
#include "manager/club/TransferLog.h"
#include "manager/database/PlayerTable.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

// Computer clubs: 10 holds the player and `own` others, 20 and 30 bid; 40 is
// human (manager 0) and bids in the counter-proposal tests.
class Negotiation : public ::testing::Test {
protected:
    // Owns the players that the squads point to. Holding them by unique_ptr keeps their addresses
    // stable while the vector grows, so target and the squad entries remain valid.
    std::vector<std::unique_ptr<CPlayer>> players;
    // Bid and Fee write to this player. A test that wants offers on somebody else has to repoint
    // it first.
    CPlayer* target = nullptr;

    void SetUp() override
    {
        ResetGameConfig();
        gCurrentDate = CGameDate(6, 9, 2000);
        gWeekCounter = 1;
        optInitialStaff = 0;
        // The clubs must exist before Team() is used, because it dereferences the lookup result.
        FillTeamTable({{10, 30, 0}, {20, 30, 0}, {30, 30, 0}, {40, 30, 0}});
        for (uint32_t id : {10, 20, 30, 40})
            Team(id).clubLevel = 3;
        gHumanManagers.Resize(1);
        // The manager entry names its club before club 40 is tied to manager 0.
        gHumanManagers.entries.items[0].teamId = 40;
        Team(40).SetHumanManaged(0);
        std::vector<TemplateRow> rows;
        for (uint32_t id = 1000; id < 1500; ++id)
            rows.push_back({id, 8, 0, 1});
        for (uint32_t id : {6001, 6014, 6015, 6017, 9009})
            rows.push_back({id, 8, 0, 1});
        LoadTemplates(rows);
        // The first player made, so his id is 1001.
        target = &Squad(10, 1);
    }
    void TearDown() override
    {
        // The squads hold plain pointers, so they are emptied while the players still exist;
        // players.clear() destroys them further down.
        for (uint32_t id : {10, 20, 30, 40}) {
            Team(id).squad.RemoveAll();
            Team(id).youthTeam.RemoveAll();
        }
        Team(40).SetHumanManaged(kComputerManaged);
        players.clear();
        gTransferLog.Clear();
        // One test closes the window; without this reset the tests after it would run with it
        // closed.
        gTransferWindowClosed = false;
        gHumanManagers.Clear();
        gMessageTemplates.Free();
        ClearTeamTable();
        ResetGameConfig();
    }

    // The id must be in the team table, as the result is not checked for null.
    static CTeam& Team(uint32_t id) { return *gTeamTable.FindById(id); }

    // Adds n players of quality 70, aged 25, under the club's contract.
    CPlayer& Squad(uint32_t team, int n)
    {
        // The first of the new players is returned, so n has to be at least 1; with 0 there would
        // be nothing to dereference.
        CPlayer* first = nullptr;
        for (int i = 0; i < n; ++i) {
            players.push_back(std::make_unique<CPlayer>());
            CPlayer& p = *players.back();
            // The size is read after the push, and ids run on across clubs: the first player gets
            // 1001, the eighteenth 1018.
            p.id = 1000 + static_cast<uint32_t>(players.size());
            for (int a = 0; a < 4; ++a)
                p.attributes[a] = 70;
            p.birthDate = CGameDate(1, 1, 1975);
            p.happinessBase = p.happiness = 70;
            p.positions[0] = 8;
            p.contract.Generate(static_cast<uint16_t>(team), 3, 30, 70, 25, 9);
            // Set after Generate, so that whatever clauses and length it chose give way to no
            // clauses and three years with three left.
            p.contract.clauseFlags = 0;
            p.contract.years = p.contract.yearsLeft = 3;
            p.teamId = static_cast<uint16_t>(team);
            Team(team).squad.Add(&p);
            if (!first)
                first = &p;
        }
        return *first;
    }

    // Terms of the club for the target; the answered and accepted bits as given.
    CContractTerms& Bid(uint32_t team, uint8_t status, float wageFactor = 3.0f)
    {
        // Starting from the present contract means that a bid differs from it just in club, wage
        // and status, unless the test changes more.
        CContractTerms t(target->contract);
        t.teamId = static_cast<uint16_t>(team);
        t.yearlyWage *= wageFactor;
        t.status = static_cast<uint8_t>(status | kTermsValid | kTermsClubConsent);
        target->AddClubOffer(t);
        // Returns the stored entry and not the local terms. Adding an offer sets its round to 0,
        // so tests set a later round through this reference.
        return *target->FindClubOffer(team);
    }
    CClubOffer& Fee(uint32_t team, float amount, uint8_t status)
    {
        CClubOffer f;
        f.Set(team, amount, 0, 0);
        // Or-ed in, because Set has already put the valid bit in the status.
        f.status |= status;
        target->AddPlayerOffer(f);
        return *target->FindPlayerOffer(team);
    }
    static const CManagerMessage* LastInThread(uint32_t team, uint32_t player)
    {
        // A club without a thread about the player gives null, so callers assert on the result
        // before reading it.
        const CCorrespondence* thread = Team(team).FindThread(player);
        return thread ? thread->messages.Last() : nullptr;
    }
};

// An offer that has been answered with yes. For fee offers the same two bits are used.
constexpr uint8_t kAgreed = kTermsAnswered | kTermsAccepted;

TEST_F(Negotiation, TransferNeverConcludesInItsFirstRoundRenewalCan)
{
    // Together with the target this makes eighteen, the count passed to the negotiation below.
    Squad(10, 17);
    Bid(20, kAgreed);
    Fee(20, 50000000.0f, kAgreed);
    // Both sides have agreed already, yet the first call only counts the round; the same offers go
    // through on the second.
    EXPECT_FALSE(NegotiateTransfer(*target, Team(10), 18));
    EXPECT_EQ(target->pendingOffer, nullptr);
    EXPECT_TRUE(NegotiateTransfer(*target, Team(10), 18));
    ASSERT_NE(target->pendingOffer, nullptr);
    EXPECT_EQ(target->pendingOffer->contract.teamId, 20);
    EXPECT_EQ(target->pendingOffer->fee, 50000000.0f);
    EXPECT_EQ(target->FindClubOffer(20), nullptr); // the buyer withdrew its approaches
    EXPECT_EQ(Team(20).listN.count, 0);

    CPlayer& own = Squad(10, 1);
    // Bid works on target, so the new player has to take that place before the renewal terms are
    // added.
    target = &own;
    Bid(10, kAgreed, 1.5f);
    EXPECT_FALSE(NegotiateTransfer(own, Team(10), 18)); // a renewal is no transfer...
    ASSERT_NE(own.pendingOffer, nullptr);              // ...but it concludes at once
    EXPECT_EQ(own.pendingOffer->contract.teamId, 10);
    EXPECT_EQ(own.clubOffers.count, 0);
}

TEST_F(Negotiation, HolderWithSixteenOwnPlayersRefusesSeventeenNegotiates)
{
    CInbox& inbox = Team(40).humanClub->inboxes[kAssistantCategory];
    // The squad is the same in both passes and just the count passed in changes, so the limit
    // rests on that argument: 16 is refused, 17 goes through.
    for (uint32_t own : {16u, 17u}) {
        target->FreeNegotiationData();
        inbox.Clear();
        // Round 1 on both entries gets past the rule that a transfer cannot conclude in its first
        // round.
        Bid(40, kAgreed).round = 1;
        Fee(40, 50000000.0f, kAgreed).round = 1;
        const bool moved = NegotiateTransfer(*target, Team(10), own);
        EXPECT_EQ(moved, own == 17) << own;
        // The refusal must be the single message in the inbox, which is why the inbox is cleared
        // at the top of the pass.
        const bool refused = inbox.messages.count == 1 && inbox.messages.items[0].id == 1169;
        EXPECT_EQ(refused, own == 16) << own;
        if (own == 16) {
            // A refusal leaves both entries in place and takes away their valid bit.
            EXPECT_EQ(target->FindClubOffer(40)->status & kTermsValid, 0);
            EXPECT_EQ(target->FindPlayerOffer(40)->status & 1, 0);
        }
        // The pass with 17 ends in a pending move, which would otherwise outlive the test's loop.
        target->DropPendingTransfer();
    }
}

TEST_F(Negotiation, ValidityFailuresAndTheirMessages)
{
    // Ages are counted at the fixture's date in 2000: born in 1964 gives 36, 1965 gives 35 and
    // 1967 gives 33. The last two rows share an age but differ in bidder and years left; for the
    // renewal, 33 plus the one year left is 34, and the terms fail.
    const struct { uint8_t group; int birthYear; uint8_t fixedAges; uint32_t bidder; uint8_t yearsLeft; bool valid; }
        cases[] = {
            {0, 1964, 0, 20, 3, false}, // a goalkeeper of 36
            {0, 1965, 0, 20, 3, true},  // 35
            {0, 1964, 1, 20, 3, true},  // ages fixed
            {1, 1967, 0, 20, 3, true},  // an outfielder of 33
            {1, 1967, 0, 10, 1, false}, // renewal: the year left makes 34
        };
    Squad(10, 17);
    for (const auto& c : cases) {
        target->FreeNegotiationData();
        target->positionGroup = c.group;
        target->birthDate = CGameDate(1, 1, c.birthYear);
        target->contract.yearsLeft = c.yearsLeft;
        optFixedAges = c.fixedAges;
        Bid(c.bidder, 0);
        NegotiateTransfer(*target, Team(10), 18);
        const CContractTerms* t = target->FindClubOffer(c.bidder);
        // An entry that has been removed counts as not valid, the same as one that lost its bit.
        EXPECT_EQ(t != nullptr && (t->status & kTermsValid), c.valid) << int(c.group) << " " << c.birthYear;
        target->DropPendingTransfer();
    }
}

TEST_F(Negotiation, ComputerClubAnswersAlwaysFromTheThirdRound)
{
    Squad(10, 17);
    target->contract.clauseFlags = 0;
    // The expected answer is not written into the table but worked out below from the club's own
    // valuation: an offer is accepted from 95 % of it upwards.
    for (float offered : {60000000.0f, 1000.0f}) {
        target->FreeNegotiationData();
        // Rounds count from 0, so 2 stands for the third. It is set on the terms; the fee offer
        // itself starts at 0 and is still answered in this call.
        Bid(20, 0).round = 2;
        CClubOffer& f = Fee(20, offered, 0);
        // Taken before the negotiation, which may move the player and so change what the club
        // would say.
        const float v = Team(10).ValuePlayer(*target);
        NegotiateTransfer(*target, Team(10), 18);
        const CClubOffer* after = target->FindPlayerOffer(20);
        if (!after) { // concluded: the offer was accepted
            EXPECT_GE(offered, 0.95f * v);
            continue;
        }
        // One call adds one round to the fee offer. In its status, bit 2 means answered and bit 4
        // accepted.
        EXPECT_EQ(after->round, 1);
        EXPECT_EQ(after->status & 2, 2) << offered;
        EXPECT_EQ((after->status & 4) != 0, offered >= 0.95f * v) << offered;
        (void)f;
    }
}

TEST_F(Negotiation, EqualTermsTheEarlierEntryWins)
{
    Squad(10, 17);
    // Club 30 is added first on purpose. Entries are kept in order of team id, so club 20 stands
    // earlier in the list and wins, whatever the order of arrival.
    for (uint32_t bidder : {30u, 20u}) {
        Bid(bidder, kAgreed).round = 1;
        Fee(bidder, 50000000.0f, kAgreed).round = 1;
    }
    EXPECT_TRUE(NegotiateTransfer(*target, Team(10), 18));
    EXPECT_EQ(target->pendingOffer->contract.teamId, 20);
    // The losing terms stay on the player but are no longer valid.
    EXPECT_EQ(target->FindClubOffer(30)->status & kTermsValid, 0); // outbid
}

// A free player weighs an entry at the level of the club whose terms he
// answered last: the first bidder's at the free players' level, the second's
// at the first bidder's. Weighed at its own bidder's level, the second
// entry's larger wage would win.
TEST_F(Negotiation, FreePlayerWeighsAnEntryAtTheLevelHeAnsweredBefore)
{
    Team(10).clubLevel = 9; // the free players' club
    Team(20).clubLevel = 0;
    Team(30).clubLevel = 9;
    // The contract's club id marks him as a free player although he sits in club 10's squad. No
    // fee offers are placed: terms alone are enough to sign him.
    target->contract.teamId = kFreeTransferTeamId;
    Bid(20, 0, 3.0f).round = 3; // both are answered for sure
    Bid(30, 0, 6.7f).round = 3;
    EXPECT_TRUE(NegotiateTransfer(*target, Team(10), kSmallestSellingSquad));
    ASSERT_NE(target->pendingOffer, nullptr);
    EXPECT_EQ(target->pendingOffer->contract.teamId, 20);
}

TEST_F(Negotiation, CounterProposalForAHumanBuyer)
{
    Squad(10, 17);
    // The player proposes a length one year from the one offered: 1 year becomes 2 under message
    // 1454, and 7 years become 6 under 1457.
    const struct { uint8_t years; float wageFactor; uint32_t message, counterYears; } cases[] = {
        {1, 1.15f, 1454, 2}, // a longer contract reaches what he wants
        {7, 1.1f, 1457, 6},  // a shorter one does
    };
    for (const auto& c : cases) {
        target->FreeNegotiationData();
        // Drops the thread of the previous pass, so that the last message read below comes from
        // this one.
        Team(40).FreeCorrespondence();
        // The bid is put straight on the player and not made through MakeOffer, which would open
        // the thread, so it is opened here for the answer to land in.
        Team(40).OpenThread(target->id, 0);
        CContractTerms& t = Bid(40, 0, c.wageFactor);
        t.years = c.years;
        t.round = 2; // the player answers for sure
        NegotiateTransfer(*target, Team(10), 18);
        const CManagerMessage* m = LastInThread(40, target->id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->id, c.message) << int(c.years);
        // The third parameter of the message carries the proposed number of years.
        EXPECT_EQ(m->param3, c.counterYears);
    }
}

TEST_F(Negotiation, SigningMovesTheFeeAndThePlayer)
{
    Squad(10, 17);
    // With a fee of 50 million the seller goes from 10 to 60 million and the buyer from 300 to 250
    // million.
    Team(10).cash = 10000000.0;
    Team(20).cash = 300000000.0;
    Bid(20, kAgreed).round = 1;
    Fee(20, 50000000.0f, kAgreed).round = 1;
    target->SetTransferListed(true);
    ASSERT_TRUE(NegotiateTransfer(*target, Team(10), 18));
    // Agreeing the move already takes him off the transfer list, before he changes squads.
    EXPECT_FALSE(gTransferList.Contains(target->id));
    // The steps of the move are made by hand here: he leaves the seller's squad, then the buyer
    // signs him, which books the fee and replaces his contract.
    Team(10).RemovePlayer(target->id);
    Team(20).SignPlayer(*target);
    EXPECT_EQ(Team(10).cash, 60000000.0);
    EXPECT_EQ(Team(20).cash, 250000000.0);
    EXPECT_TRUE(Team(20).SquadHasPlayer(target));
    EXPECT_FALSE(Team(10).SquadHasPlayer(target));
    // The contract's club and the club he plays for are separate fields. A transfer changes both,
    // while a loan leaves the contract where it was.
    EXPECT_EQ(target->contract.teamId, 20);
    EXPECT_EQ(target->teamId, 20);
    EXPECT_EQ(target->pendingOffer, nullptr);
    ASSERT_EQ(gTransferLog.entries.count, 1);
    EXPECT_EQ(gTransferLog.entries.items[0].buyerId, 20);
    EXPECT_EQ(gTransferLog.entries.items[0].sellerId, 10);
    EXPECT_EQ(gTransferLog.entries.items[0].fee, 50000000.0f);
}

TEST_F(Negotiation, WeeklyStepCompletesAtOnceMovesAndClosedWindowDropsConsentBids)
{
    Squad(10, 17);
    Team(10).cash = 0;
    CContractTerms& t = Bid(20, kAgreed);
    t.round = 1;
    Fee(20, 40000000.0f, kAgreed).round = 1;
    // One weekly step does the whole move, from the agreed offers to the new squad and the paid
    // fee, with no separate signing call.
    Team(10).ProcessNegotiations(false);
    EXPECT_TRUE(Team(20).SquadHasPlayer(target));
    EXPECT_EQ(Team(10).cash, 40000000.0);

    CPlayer& other = Squad(10, 1);
    target = &other;
    // An unanswered bid, valid and with the club's consent, since Bid sets both bits.
    Bid(30, 0);
    gTransferWindowClosed = true;
    Team(10).ProcessNegotiations(false);
    // With the window closed the bid is removed altogether, not just marked invalid.
    EXPECT_EQ(other.clubOffers.count, 0);
}

TEST_F(Negotiation, WeekRatesTheSquadNearItsQualityAsTheWeeksSalesLeftIt)
{
    // Seventeen of quality 70 (the target among them), two of 40 far below.
    Squad(10, 16);
    // Two separate calls, so these are two different players, bringing the squad to nineteen.
    for (CPlayer* p : {&Squad(10, 1), &Squad(10, 1)})
        for (int a = 0; a < 4; ++a)
            p->attributes[a] = 40;
    CTeam& holder = Team(10);
    holder.rating.Reset();
    holder.ProcessWeek();
    // Integer division: 255 * 17 is 4335, and a nineteenth of that is 228.
    EXPECT_EQ(holder.rating.values[2], 255 * 17 / 19);

    Bid(20, kAgreed).round = 1;
    Fee(20, 40000000.0f, kAgreed).round = 1;
    // Starts the rating afresh, so that the second figure does not build on the first.
    holder.rating.Reset();
    holder.ProcessWeek();
    ASSERT_TRUE(Team(20).SquadHasPlayer(target));
    // The target was sold in the same step, leaving 16 of 18: 4080 / 18 gives 226. Rating the
    // squad before the sale would give 228 again.
    EXPECT_EQ(holder.rating.values[2], 255 * 16 / 18);
}

TEST_F(Negotiation, ComputerClubLendsAYoungPlayerWhoAgrees)
{
    Squad(10, 17);
    // Enough matches played for the club to let him go; with 7, in the later loan test, it keeps
    // its player.
    Team(10).valueQ = 20;
    Team(10).leagueCountry = 30; // no loan fee
    target->birthDate = CGameDate(1, 1, 1980);
    for (int a = 0; a < 4; ++a)
        target->attributes[a] = 40; // below the club's standing: he goes
    // The loan request is written straight into the player's approach slot, without the notices
    // that come with registering one.
    target->approachTeam = 30;
    target->approachValue = 12;
    Team(10).ProcessNegotiations(false);
    EXPECT_TRUE(Team(30).SquadHasPlayer(target));
    // The value of the approach becomes the countdown of the loan, and the slot is free again.
    EXPECT_EQ(target->transferCountdown, 12);
    EXPECT_EQ(target->approachTeam, 0);
    ASSERT_EQ(Team(10).listC.count, 1);
    EXPECT_EQ(Team(10).listC.items[0], target->id);
    // He plays for club 30 but his contract stays with club 10, which is what makes this a loan.
    EXPECT_EQ(target->contract.teamId, 10);
}

TEST_F(Negotiation, HumanSellerBooksTheFeeAndItsConfidenceFollowsTheBracket)
{
    // The directors gain and the supporters lose confidence, and both changes grow with the
    // bracket: 50 million gives +5 and -3, 100 million +8 and -4, and 1000 million +10 and -5.
    const struct { float fee; int32_t directors, supporters; } cases[] = {
        {50000000.0f, 5, -3},
        {100000000.0f, 8, -4}, // a bound belongs to the higher bracket
        {999000000.0f, 8, -4},
        {1000000000.0f, 10, -5},
    };
    CHumanManager& manager = gHumanManagers.entries.items[0];
    for (const auto& c : cases) {
        CPlayer& p = Squad(40, 1);
        // He is out of the squad before club 20 signs him, so the seller is not found by squad
        // membership.
        Team(40).RemovePlayer(p.id);
        CContractTerms t(p.contract);
        t.teamId = 20;
        CClubOffer f;
        // The fees are whole millions, which Set stores unchanged, so the exact comparisons below
        // hold.
        f.Set(20, c.fee, 0, 0);
        p.SetPendingTransfer(new CTransferOffer(t, &f));
        // Back to 50 in each pass, so that the changes of one sale do not add up with the next.
        manager.directorsConfidence = manager.supportersConfidence = 50;
        CFinanceWeek& week = Team(40).humanClub->Week();
        week.transferFeesReceived = 0;
        // Club 40's cash grows from pass to pass, so it is compared with its value just before the
        // signing.
        const double cash = Team(40).cash;
        Team(20).SignPlayer(p);
        EXPECT_EQ(week.transferFeesReceived, c.fee);
        EXPECT_EQ(week.lastPlayerSold, p.id);
        EXPECT_EQ(Team(40).cash, cash + c.fee);
        EXPECT_EQ(static_cast<int32_t>(manager.directorsConfidence), 50 + c.directors) << c.fee;
        EXPECT_EQ(static_cast<int32_t>(manager.supportersConfidence), 50 + c.supporters) << c.fee;
    }
}

TEST_F(Negotiation, ExchangePlayersWhoCannotMoveInvalidateTheFeeOffer)
{
    Squad(10, 17);
    CPlayer& elsewhere = Squad(30, 1); // not the bidder's own player
    CPlayer& committed = Squad(20, 1);
    // The pending offer is on his present terms with club 20, so having one at all is enough to
    // rule him out.
    committed.SetPendingTransfer(new CTransferOffer(committed.contract, nullptr));
    CPlayer& willing = Squad(20, 1);
    willing.happinessBase = willing.happiness = 0; // an unhappy player moves on his present terms
    // Adding to the player table can move its next id, which is global, so it is put back at the
    // end.
    const uint32_t nextId = gPlayerTable.nextId;
    for (CPlayer* e : {&elsewhere, &committed, &willing})
        gPlayerTable.Add(e);
    const struct { CPlayer* exchange; bool valid; } cases[] = {
        {&elsewhere, false}, {&committed, false}, {&willing, true}};
    for (const auto& c : cases) {
        CClubOffer f;
        // The offer names the exchange player by id, which is why the three players are entered in
        // the player table.
        f.Set(20, 10000000.0f, c.exchange->id, 0);
        // A valid exchange adds the player's worth to the fee, so the total exceeds 10 million; an
        // invalid one leaves the bare fee.
        const float total = f.ValueExchangePlayers(Team(10), *target);
        EXPECT_EQ((f.status & kTermsValid) != 0, c.valid) << c.exchange->id;
        if (c.valid)
            EXPECT_GT(total, 10000000.0f);
        else
            EXPECT_EQ(total, 10000000.0f);
    }
    // Buckets go by the low eight bits of the id: 1019, 1020 and 1021 fall into 251, 252 and 253.
    // Emptying them keeps the table from pointing at players destroyed in tear-down.
    for (CPlayer* e : {&elsewhere, &committed, &willing})
        gPlayerTable.buckets[e->id & 255].RemoveAll(); // the fixture owns them
    gPlayerTable.nextId = nextId;
}

TEST_F(Negotiation, SundayClosesThreadsAboutPlayersWhoAreGone)
{
    Team(40).OpenThread(target->id, 0);
    // No player has this id, so the Sunday step finds nobody for the thread and closes it.
    Team(40).OpenThread(777777, 0);
    const uint32_t nextId = gPlayerTable.nextId;
    // The thread about the target survives because he can be found in the player table; being in a
    // squad is not what this test relies on.
    gPlayerTable.Add(target);
    Team(40).ProcessSunday();
    EXPECT_NE(Team(40).FindThread(target->id), nullptr);
    EXPECT_EQ(Team(40).FindThread(777777), nullptr);
    gPlayerTable.buckets[target->id & 255].RemoveAll();
    gPlayerTable.nextId = nextId;
}

TEST_F(Negotiation, LoanFeeOutsideEnglandAndARefusedRequest)
{
    Squad(10, 17);
    Team(10).valueQ = 20;
    // The country decides about the fee: in the loan test above, 30 made the loan free, while 22
    // charges one.
    Team(10).leagueCountry = 22;
    // Both clubs start at zero, so their balances afterwards show the fee itself.
    Team(10).cash = 0;
    Team(30).cash = 0;
    target->birthDate = CGameDate(1, 1, 1980);
    for (int a = 0; a < 4; ++a)
        target->attributes[a] = 40;
    // Asked before the loan takes place, while he is still in club 10's squad.
    const float fee = Team(10).GetLoanFee(*target);
    ASSERT_GT(fee, 0.0f);
    target->approachTeam = 30;
    target->approachValue = 10;
    Team(10).ProcessNegotiations(false);
    ASSERT_TRUE(Team(30).SquadHasPlayer(target));
    EXPECT_EQ(Team(10).cash, fee);
    // The borrower goes below zero: a lack of cash does not stop the loan.
    EXPECT_EQ(Team(30).cash, -fee);

    CPlayer& other = Squad(10, 1);
    other.birthDate = CGameDate(1, 1, 1980);
    for (int a = 0; a < 4; ++a)
        other.attributes[a] = 40;
    Team(10).valueQ = 7; // too few matches played: the club keeps him
    // Club 40 is human, so the refusal arrives as a message in its inbox.
    other.approachTeam = 40;
    other.approachValue = 10;
    Team(10).ProcessNegotiations(false);
    EXPECT_TRUE(Team(10).SquadHasPlayer(&other));
    // A refusal frees the approach slot as well, so another club can ask.
    EXPECT_EQ(other.approachTeam, 0);
    const CInbox& inbox = Team(40).humanClub->inboxes[kAssistantCategory];
    ASSERT_EQ(inbox.messages.count, 1);
    EXPECT_EQ(inbox.messages.items[0].id, 1024u);
}

} // namespace
