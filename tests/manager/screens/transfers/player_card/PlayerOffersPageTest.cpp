// The card's OFFERS page: the offers one at a time, the scroll bar over
// them, when ACCEPT and REFUSE are offered and what each answer stores and
// tells the offering club.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/club/Contract.h"
#include "manager/club/HumanClub.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/player_card/PlayerOffersPage.h"

namespace {

// Puts club offers and loan approaches on a player, opens his card on the offers page and compares
// the answers given there with the stored state and with the bidder's inbox. A bid lives in two
// lists, the terms for the player and the fee for his club, while a loan lives in the player's
// approach fields; the page joins them into one run of entries with the loan last. The panel
// points at what it shows, through terms for a bid or loanOf for a loan. Offers are read when the
// card opens, so the tests add them first and open a fresh card after each change. The two bits
// here are the answer part of a fee's status.
constexpr uint8_t kAnswered = 0x02, kAccepted = 0x04;

class PlayerOffersPageTest : public CardFixture {
protected:
    static constexpr uint32_t kBidder = 303;
    static constexpr uint32_t kLender = 304;

    void SetUp() override
    {
        CardFixture::SetUp();
        own = Own(0);
        // A club fee clause can take the answer buttons away, so the player starts without one.
        own->contract.clauseFlags = 0;
        own->contract.clubFee = 0;
        own->approachTeam = 0;
        own->approachFlags = 0;
        // The bidding club is a human's too, so that its inbox shows what it is told.
        gHumanManagers.Resize(2);
        // The list needs two entries before the second can be written.
        gHumanManagers.entries.items[1].teamId = kBidder;
        bidder = gTeamTable.FindById(kBidder);
        bidder->SetHumanManaged(1);
    }
    void TearDown() override
    {
        // Undone before the base class takes its set-up down, so that the bidder does not stay a
        // human's club.
        bidder->SetHumanManaged(kComputerManaged);
        CardFixture::TearDown();
    }

    // A club's offer for the player: terms for him (to join at once unless
    // said), the fee for his club and up to two players in exchange.
    static void Bid(CPlayer& p, uint32_t team, float fee, uint32_t exchangeA = 0, uint32_t exchangeB = 0,
                    uint8_t status = 0x09)
    {
        CContractTerms terms;
        // Reset comes first because the lines below fill in only some of the fields.
        terms.Reset();
        terms.teamId = static_cast<uint16_t>(team);
        terms.yearlyWage = 2000000.0f;
        terms.years = 3;
        // The default 0x09 differs from 0x01 by the bit 0x08. The row with 0x01 in
        // WhoMayAnswerAFee is the bid to join when the contract ends.
        terms.status = status;
        p.AddClubOffer(terms);
        CClubOffer offer = {};
        // The fee goes into a separate record under the same club id, so whoever removes a bid has
        // to remove it from both lists.
        offer.Set(team, fee, exchangeA, exchangeB);
        p.AddPlayerOffer(offer);
    }

    CPlayerInfoScreen* OffersCard(CPlayer* p)
    {
        // The page must be handed over before the card opens, as it decides which page the card
        // comes up with.
        gPlayerInfoHandOver.page = 6;
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
        EXPECT_TRUE(card && card->offersPage.Created());
        return card;
    }

    // The messages of a template in the bidder's inboxes about the player.
    int Told(uint32_t templateId, const CPlayer& p) const
    {
        int n = 0;
        for (const CInbox& inbox : bidder->humanClub->inboxes.inboxes)
            for (int i = 0; i < inbox.messages.count; ++i) {
                const CManagerMessage& m = inbox.messages.items[i];
                // The template alone is not enough: the message must also name this player and the
                // manager's club, so unrelated messages in the inboxes are not counted.
                if (m.id == templateId && m.param1 == p.id && m.param2 == kClub)
                    ++n;
            }
        return n;
    }

    CPlayer* own = nullptr;
    CTeam* bidder = nullptr;
};

TEST_F(PlayerOffersPageTest, TheEntriesAndTheScrollBar)
{
    // No offer: only the grid, no scroll bar.
    CPlayerInfoScreen* card = OffersCard(own);
    ASSERT_NE(card, nullptr);
    EXPECT_STREQ(card->pageCaption.GetText(), "PLAYER OFFERS");
    EXPECT_FALSE(card->offersPage.scrollBar.Created());
    EXPECT_EQ(card->offersPage.panel.terms, nullptr);
    EXPECT_EQ(card->offersPage.panel.loanOf, nullptr);
    EXPECT_FALSE(card->offersPage.panel.acceptButton.Created());

    // The loan offer alone is entry 0, still without a bar.
    own->approachTeam = static_cast<uint16_t>(kLender);
    card = OffersCard(own);
    EXPECT_FALSE(card->offersPage.scrollBar.Created());
    // For a loan the panel points at the player himself, as the approach is stored in him and not
    // in a list.
    EXPECT_EQ(card->offersPage.panel.loanOf, own);
    EXPECT_STREQ(card->offersPage.panel.labels[COfferPanel::kLoanTitle].GetText(), "LOAN PLAYER");

    // Two clubs and the loan: three entries, the loan last.
    Bid(*own, kBidder, 3000000.0f);
    Bid(*own, kOther, 2000000.0f);
    card = OffersCard(own);
    CPlayerOffersPage& page = card->offersPage;
    ASSERT_TRUE(page.scrollBar.Created());
    // Two bids and the loan make 3 entries, and with a page of 1 the positions run from 0 to 2.
    EXPECT_EQ(page.scrollBar.range, 3);
    EXPECT_EQ(page.scrollBar.page, 1);
    EXPECT_EQ(page.scrollBar.step, 1);
    EXPECT_EQ(page.scrollBar.pageStep, 1);
    EXPECT_EQ(page.panel.terms, &own->clubOffers.items[0]);
    // The other club comes first although the bidder bid before it. In
    // AnEntryShowsItsOwnExchangePlayersOnly it bids first and is first again, so the list follows
    // neither the order of arrival nor its reverse.
    EXPECT_EQ(page.panel.terms->teamId, kOther);
    // Two clicks move the bar from 0 over 1 to 2, the loan entry.
    RunScript(*card, {[&](CPxlWindow&) { Click(page.scrollBar.BtnBR()); },
                      [&](CPxlWindow&) { Click(page.scrollBar.BtnBR()); }});
    EXPECT_EQ(page.scrollBar.Pos(), 2);
    EXPECT_EQ(page.panel.loanOf, own);
    // Going from a bid to the loan has to clear terms, so that the panel does not hold both kinds
    // at once.
    EXPECT_EQ(page.panel.terms, nullptr);
    // Scrolling answered nothing: the bar shares REFUSE's id.
    for (int i = 0; i < own->playerOffers.count; ++i)
        EXPECT_EQ(own->playerOffers.items[i].status & (kAnswered | kAccepted), 0) << i;
    EXPECT_EQ(own->approachFlags, 0);
}

TEST_F(PlayerOffersPageTest, AcceptTellsTheBidderOnceRefuseOfAnAcceptedFeeTellsItBack)
{
    Bid(*own, kBidder, 3000000.0f);
    CClubOffer* offer = own->FindPlayerOffer(kBidder);
    CManagerMessage earlier;
    // Puts a 1021 about this player in the inbox beforehand, so that ACCEPT can be seen to take it
    // out again.
    earlier.Set(1021, own->id, kClub);
    bidder->PostMessage(earlier);
    CPlayerInfoScreen* card = OffersCard(own);
    ASSERT_NE(card, nullptr);
    COfferPanel& panel = card->offersPage.panel;
    ASSERT_TRUE(panel.acceptButton.Created());
    EXPECT_EQ(panel.acceptButton.CtlId(), kAcceptClubOfferId);
    EXPECT_EQ(panel.refuseButton.CtlId(), kRefuseClubOfferId);

    // The second click finds the fee already accepted and must not send another message; the count
    // below stays at 1.
    RunScript(*card, {[&](CPxlWindow&) { Click(panel.acceptButton); }, [&](CPxlWindow&) { Click(panel.acceptButton); }});
    EXPECT_EQ(offer->status & (kAnswered | kAccepted), kAnswered | kAccepted);
    EXPECT_EQ(Told(1098, *own), 1);
    EXPECT_EQ(Told(1021, *own), 0);

    RunScript(*card, {[&](CPxlWindow&) { Click(panel.refuseButton); }});
    // REFUSE clears the accepted bit and keeps the answered one: the two bits go from 0x06 to
    // 0x02.
    EXPECT_EQ(offer->status & (kAnswered | kAccepted), kAnswered);
    // The two templates replace each other: the 1098 sent by ACCEPT is withdrawn when the 1021
    // goes out.
    EXPECT_EQ(Told(1098, *own), 0);
    EXPECT_EQ(Told(1021, *own), 1);

    // A fee never accepted: REFUSE marks it answered and tells nothing.
    CPlayer* second = Own(1);
    Bid(*second, kBidder, 3000000.0f);
    card = OffersCard(second);
    RunScript(*card, {[&](CPxlWindow&) { Click(card->offersPage.panel.refuseButton); }});
    EXPECT_EQ(second->FindPlayerOffer(kBidder)->status & (kAnswered | kAccepted), kAnswered);
    EXPECT_EQ(Told(1021, *second), 0);
    EXPECT_EQ(Told(1098, *second), 0);
    // Shown again, the answer is checked.
    card = OffersCard(second);
    // This card was opened after the answer, so the checked state comes from the stored status and
    // not from the click.
    EXPECT_TRUE(card->offersPage.panel.refuseButton.Checked());
    EXPECT_FALSE(card->offersPage.panel.acceptButton.Checked());
}

TEST_F(PlayerOffersPageTest, WhoMayAnswerAFee)
{
    struct Case {
        const char* what;
        bool clubFeeClause;
        float clubFee, fee;
        uint8_t status;
        bool buttons;
    };
    // With the clause set, a fee that reaches the club fee leaves the manager nothing to answer:
    // 50 against 50 million has no buttons, 49 against 50 has them. The first row offers 60
    // million, but without the clause the stored club fee does not count.
    const Case cases[] = {
        {"no club fee", false, 50000000.0f, 60000000.0f, 0x09, true},
        {"a club fee of 50 million, an offer of 50 million", true, 50000000.0f, 50000000.0f, 0x09, false},
        {"a club fee above the offer", true, 50000000.0f, 49000000.0f, 0x09, true},
        {"to join when his contract ends", false, 0.0f, 1000000.0f, 0x01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bid fills both lists, so both are emptied before the next row puts its own bid there.
        own->RemoveClubOffer(kBidder);
        own->RemovePlayerOffer(kBidder);
        // 0x20 is the bit that puts clubFee into force.
        own->contract.clauseFlags = c.clubFeeClause ? 0x20 : 0;
        own->contract.clubFee = c.clubFee;
        Bid(*own, kBidder, c.fee, 0, 0, c.status);
        CPlayerInfoScreen* card = OffersCard(own);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->offersPage.panel.acceptButton.Created(), c.buttons);
        EXPECT_EQ(card->offersPage.panel.refuseButton.Created(), c.buttons);
    }

    // The manager's own bid for another club's player is shown, not answered.
    CPlayer* stranger = gTeamTable.FindById(kOther)->squad.items[0];
    Bid(*stranger, kClub, 1000000.0f);
    // Page 0 is handed over here and not 6, so the offers page comes up through the two extra
    // arguments of OpenCard.
    gPlayerInfoHandOver.page = 0;
    CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(stranger, 1, 1);
    ASSERT_TRUE(card && card->offersPage.Created());
    EXPECT_EQ(card->offersPage.panel.terms->teamId, kClub);
    EXPECT_FALSE(card->offersPage.panel.acceptButton.Created());
}

TEST_F(PlayerOffersPageTest, TheLoanAnswers)
{
    own->approachTeam = static_cast<uint16_t>(kLender);
    own->approachValue = 6;
    // The agreed bit is there from the start and has to survive the answers, so the expectations
    // below compare the whole field.
    own->approachFlags = kApproachAgreed;
    CPlayerInfoScreen* card = OffersCard(own);
    ASSERT_NE(card, nullptr);
    COfferPanel& panel = card->offersPage.panel;
    ASSERT_TRUE(panel.acceptButton.Created());
    // A loan's buttons have ids of their own, different from those of a club's fee, though they
    // sit in the same panel.
    EXPECT_EQ(panel.acceptButton.CtlId(), kAcceptLoanOfferId);
    RunScript(*card, {[&](CPxlWindow&) { Click(panel.refuseButton); }});
    EXPECT_EQ(own->approachFlags, kApproachAgreed | kApproachAnswered);
    RunScript(*card, {[&](CPxlWindow&) { Click(panel.acceptButton); }});
    // ACCEPT may follow a refusal: it adds the accepted bit to the answered one already set.
    EXPECT_EQ(own->approachFlags, kApproachAgreed | kApproachAnswered | kApproachAccepted);
    // Accepted, ACCEPT again changes nothing; REFUSE takes it back.
    RunScript(*card, {[&](CPxlWindow&) { Click(panel.acceptButton); }});
    EXPECT_EQ(own->approachFlags, kApproachAgreed | kApproachAnswered | kApproachAccepted);
    RunScript(*card, {[&](CPxlWindow&) { Click(panel.refuseButton); }});
    EXPECT_EQ(own->approachFlags, kApproachAgreed | kApproachAnswered);
}

TEST_F(PlayerOffersPageTest, AnEntryShowsItsOwnExchangePlayersOnly)
{
    CTeam* other = gTeamTable.FindById(kOther);
    CPlayer* a = other->squad.items[1];
    CPlayer* b = other->squad.items[2];
    Bid(*own, kOther, 1000000.0f, a->id, b->id);
    Bid(*own, kBidder, 2000000.0f);
    CPlayerInfoScreen* card = OffersCard(own);
    ASSERT_NE(card, nullptr);
    COfferPanel& panel = card->offersPage.panel;
    // Each exchange player has four labels in a row: his first name comes first, his average next
    // and his position group last. The second player therefore starts at first + 4.
    const int first = COfferPanel::kFirstExchange;
    EXPECT_STREQ(panel.labels[first].GetText(), a->firstName);
    EXPECT_STREQ(panel.labels[first + 4].GetText(), b->firstName);
    // The average is an integer division, so a sum of 250 would show as 62.
    EXPECT_EQ(std::string(panel.labels[first + 1].GetText()), std::to_string(a->SumFirstFourAttributes() / 4));
    EXPECT_STREQ(panel.labels[first + 3].GetText(), kPositionGroupNames[a->positionGroup & 3]);
    RunScript(*card, {[&](CPxlWindow&) { Click(card->offersPage.scrollBar.BtnBR()); }});
    EXPECT_EQ(panel.terms->teamId, kBidder);
    // The entry shown before had filled these labels; had they stayed, the second bid would seem
    // to offer the first one's players.
    for (int k = first; k < COfferPanel::kLabels; ++k)
        EXPECT_FALSE(panel.labels[k].Created()) << k;
    EXPECT_STREQ(panel.labels[COfferPanel::kOfferTitle].GetText(), "CLUB OFFER");
}

} // namespace
