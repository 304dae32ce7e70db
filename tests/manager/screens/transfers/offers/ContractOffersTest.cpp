// The card's contract pages: the terms they open with, their arrows and
// boxes, the checks of OFFER in their order, what a bid files and the
// choice of the players offered in exchange.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/Contract.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/MarketList.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/offers/ContractPages.h"
#include "manager/screens/transfers/offers/ExchangePlayerDialog.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

namespace {

// Tests the contract pages of the player card, from the terms they open with to what OFFER stores.
// Tests of the pages set up the player, club, league and money, open a card, press its controls
// and run OFFER through a script that answers the windows shown. A completed bid ends the card
// with 900 and leaves entries on the player and a thread at the club; a refusal shows one message
// and leaves the card open. Entries, threads and globals outlast a card, so a test that bids
// repeatedly clears them in between.
constexpr double kMillion = 1000000.0;

// Provides a player of another club with three years of his contract left and no clauses, and a
// club rich enough that money stops no bid until a test lowers it.
class ContractOffersTest : public CardFixture {
protected:
    static constexpr uint32_t kSeller = 303;

    void SetUp() override
    {
        CardFixture::SetUp();
        seller = gTeamTable.FindById(kSeller);
        ASSERT_NE(seller, nullptr);
        stranger = seller->squad.items[0];
        // The club is recorded both in the contract and on the player himself, so both are set to
        // the same id.
        stranger->contract.teamId = static_cast<uint16_t>(kSeller);
        stranger->contract.years = 4;
        stranger->contract.yearsLeft = 3;
        stranger->contract.clauseFlags = 0;
        stranger->teamId = static_cast<uint16_t>(kSeller);
        // Country 1 opens a fresh bid without the club fee clause; the cases below show that
        // country 22 adds it.
        club->country = 1;
        gTransferWindowClosed = false;
        // One billion in cash and in both budgets keeps the money checks out of tests about
        // something else.
        Money(1.0e9, 1.0e9, 1.0e9);
    }
    void TearDown() override
    {
        // Reopened here as well, because a test that stops halfway could leave the global window
        // closed for the next one.
        gTransferWindowClosed = false;
        CardFixture::TearDown();
    }

    // This week's cash and transfer budget, and the budget of week 0.
    void Money(double balance, double budget, double firstBudget)
    {
        club->GetFinanceWeek(gWeekCounter)->balance = balance;
        club->GetFinanceWeek(gWeekCounter)->transferBudget = static_cast<float>(budget);
        // In week 0 both budgets are the same record. Writing the first budget then would
        // overwrite the one just set for this week, so it is skipped.
        if (gWeekCounter != 0)
            club->GetFinanceWeek(0)->transferBudget = static_cast<float>(firstBudget);
    }

    // The card of another club's player, opened on the offer page as a
    // fresh bid (his contract unknown) or as a bid on known terms.
    CPlayerInfoScreen* OfferCard(CPlayer* p, bool fresh = true)
    {
        // The last argument tells the card whether the contract is known: 0 for a fresh bid, 1 for
        // known terms.
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p, 0, fresh ? 0 : 1);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The card may therefore be null, and most callers check it.
        EXPECT_TRUE(card && card->offerPage.Created());
        return card;
    }
    // The card of an own player on the renewal page, as the messages
    // window opens it.
    CPlayerInfoScreen* RenewalCard(CPlayer* p)
    {
        // The page travels through the global hand-over, so it must be set before the card is
        // opened.
        gPlayerInfoHandOver.page = 5;
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(p);
        EXPECT_TRUE(card && card->renewalPage.Created());
        return card;
    }

    // A click in the middle of a control (the arrows listen only inside
    // their client rectangle).
    static void Press(CPxlWindow& control)
    {
        const CPunto at(control.Width() / 2, control.Height() / 2);
        // The press and the release go to the same point, which together make a click.
        control.Pxl_OnLButtonDown(at, kMkLButton);
        control.Pxl_OnLButtonUp(at, kMkLButton);
    }
    static void Times(int n, CPxlWindow& control)
    {
        for (int i = 0; i < n; ++i)
            Press(control);
    }

    struct Pressed {
        uint32_t result = 0;     // the card's end; 1 when it was still open
        std::vector<std::string> boxes;
    };
    // The steps run on the card, then OFFER of the page; every box shown
    // is answered with 1 and noted.
    Pressed PressOffer(CPlayerInfoScreen& card, CContractPage& page,
                       std::vector<std::function<void(CPxlWindow&)>> before = {})
    {
        Pressed p;
        auto box = [&](CPxlWindow& modal) {
            // The step is given whichever window is modal at that moment. If that is the card
            // itself, no message is showing, and the card is ended with 1 to mark that it was
            // still open.
            if (&modal == &card) {
                card.EndModal(1);
                return;
            }
            p.boxes.push_back(BoxText(modal));
            modal.EndModal(1);
        };
        // The parameter is a copy, so adding steps leaves the caller's list alone. OFFER goes
        // behind the caller's own steps.
        before.push_back([&](CPxlWindow&) { Press(page.offerButton); });
        // The step is added twice: after a refusal the first answers the message and the second
        // finds the card again and ends it. A bid that ends the card itself, with 900, needs
        // neither.
        before.push_back(box);
        before.push_back(box);
        p.result = RunScript(card, before);
        return p;
    }

    CTeam* seller = nullptr;
    CPlayer* stranger = nullptr;
};

TEST_F(ContractOffersTest, TheOpeningTerms)
{
    // Fixed ages keep the retirement rule out of these cases; it is tested on its own at the end.
    optFixedAges = 1;
    CPlayer* p = stranger;
    // A whole-number average of four attributes, rounded down, as the fee level takes it.
    const uint32_t quality = p->SumFirstFourAttributes() / 4;
    struct Case {
        const char* what;
        uint8_t country, years, yearsLeft;
        bool fresh;
        uint8_t wantYears, wantClauses, wantStatus;
        float wantFee, wantWage;
    };
    const float contractFee = 7000000.0f, contractWage = 3000000.0f;
    // The expected fee comes from the game's own ClubFee, so the test fixes which level, quality
    // and age go in, not the formula.
    const float levelFee = ClubFee(club->clubLevel, quality, p->GetAge());
    // A fresh bid ignores his contract and starts at one year and one million in wages. A known
    // one takes fee and wage from the contract and keeps four years, but turns nine into one.
    // Status bit 0x08 is present with two or three years left and missing with one.
    const Case cases[] = {
        {"fresh, club fee country", 22, 4, 3, true, 1, 0x20, 0x09, 1000000.0f, 1000000.0f},
        {"fresh, other country", 1, 4, 3, true, 1, 0x00, 0x09, levelFee, 1000000.0f},
        {"known, nine years", 1, 9, 1, false, 1, 0x00, 0x01, contractFee, contractWage},
        {"known, two years left elsewhere", 1, 4, 2, false, 4, 0x00, 0x09, contractFee, contractWage},
        {"known, one year left elsewhere", 22, 4, 1, false, 4, 0x20, 0x01, contractFee, contractWage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->country = c.country;
        p->contract.years = c.years;
        p->contract.yearsLeft = c.yearsLeft;
        p->contract.clubFee = contractFee;
        p->contract.yearlyWage = contractWage;
        CContractTerms terms;
        terms.Reset();
        BuildInitialTerms(terms, *p, *club, c.fresh);
        EXPECT_EQ(terms.teamId, club->id);
        EXPECT_EQ(terms.years, c.wantYears);
        // The mask limits the comparison to the lower six clause bits.
        EXPECT_EQ(terms.clauseFlags & 0x3F, c.wantClauses);
        EXPECT_EQ(terms.status, c.wantStatus);
        EXPECT_EQ(terms.clubFee, c.wantFee);
        EXPECT_EQ(terms.yearlyWage, c.wantWage);
    }

    // The club's stored entry comes whole, its status and round too.
    CContractTerms stored;
    stored.Reset();
    stored.teamId = static_cast<uint16_t>(club->id);
    stored.yearlyWage = 4000000.0f;
    stored.years = 3;
    stored.status = 0x07;
    stored.round = 5;
    p->AddClubOffer(stored);
    // Set again on the stored entry itself, so that the round expected below holds whatever
    // AddClubOffer puts there.
    p->FindClubOffer(club->id)->round = 5;
    CContractTerms terms;
    terms.Reset();
    // Asked for as a fresh bid, which would give one year and one million; the three years and
    // four million show that the stored entry wins.
    BuildInitialTerms(terms, *p, *club, true);
    EXPECT_EQ(terms.yearlyWage, 4000000.0f);
    EXPECT_EQ(terms.years, 3);
    EXPECT_EQ(terms.status, 0x07);
    EXPECT_EQ(terms.round, 5);

    // At his retirement age, ages not fixed, a known contract runs a year.
    optFixedAges = 0;
    // The stored entry would win again, so it has to go before the contract can decide.
    p->RemoveClubOffer(club->id);
    p->birthDate = CGameDate(1, 1, 1960);
    BuildInitialTerms(terms, *p, *club, false);
    // The last case left a contract of four years, and the terms still hold 3 from the stored
    // entry, so a 1 can come only from the retirement rule.
    EXPECT_EQ(terms.years, 1);
    EXPECT_FALSE(OffersIncorporationChoice(*p, false));
}

TEST_F(ContractOffersTest, YearsArrowsAndTheMatchesToRenewal)
{
    CPlayer* p = Own(0);
    p->contract.years = 1;
    p->contract.yearsLeft = 1;
    p->contract.matchesToRenewal = 0;
    optFixedAges = 1;
    CPlayerInfoScreen* card = RenewalCard(p);
    ASSERT_NE(card, nullptr);
    CContractPage& page = card->renewalPage;
    CClauseCheckBox& matchesBox = page.bonusBoxes[kBonusMatches];
    EXPECT_STREQ(page.yearsValue.GetText(), "1");
    // At one year the box may be ticked, but its panel stays disabled until it is.
    EXPECT_TRUE(matchesBox.Enabled());
    EXPECT_FALSE(page.bonusPanels[kBonusMatches].Enabled());
    EXPECT_STREQ(card->pageCaption.GetText(), "RENEW");
    // The renewal starts when his contract ends.
    EXPECT_STREQ(page.incorporationValue.GetText(), "At contract end");

    // Ticked at one year: 20 matches; more years untick, disable and zero it.
    Press(matchesBox);
    EXPECT_EQ(page.bonusPanels[kBonusMatches].Number(), 20);
    EXPECT_TRUE(page.bonusPanels[kBonusMatches].Enabled());
    Press(page.moreYearsArrow);
    EXPECT_STREQ(page.yearsValue.GetText(), "2");
    EXPECT_FALSE(matchesBox.Checked());
    EXPECT_FALSE(matchesBox.Enabled());
    EXPECT_EQ(page.bonusPanels[kBonusMatches].Number(), 0);
    // Six more presses from 2 would make 8; the arrow stops at 7. Seven presses back would make 0
    // and stop at 1.
    Times(6, page.moreYearsArrow);
    EXPECT_STREQ(page.yearsValue.GetText(), "7");
    Times(7, page.fewerYearsArrow);
    EXPECT_STREQ(page.yearsValue.GetText(), "1");
    EXPECT_TRUE(matchesBox.Enabled());
    // Back at one year the box can be used again, but the earlier tick is not restored.
    EXPECT_FALSE(matchesBox.Checked());

    // A 1-50 panel stops at its bounds.
    Press(matchesBox);
    CValuePanel& matches = page.bonusPanels[kBonusMatches];
    // From 20, 35 presses would give 55 and are held at 50; 60 presses down from there end at 1.
    Times(35, matches.right);
    EXPECT_EQ(matches.Number(), 50);
    Times(60, matches.left);
    EXPECT_EQ(matches.Number(), 1);

    // Typed counts: digits only, at most nine, held within 1-50.
    auto type = [&](const char* keys) {
        CValueSpinner& field = matches.spinner;
        EXPECT_TRUE(field.SetKeyboardFocus());
        field.SetText("", false);
        // The caret goes back to the start together with the emptied text, so that the keys are
        // typed from the first position.
        field.caret = 0;
        for (const char* c = keys; *c; ++c)
            field.PxlEvChar(static_cast<uint8_t>(*c), 1);
        EXPECT_LE(std::strlen(field.GetText()), 9u);
        // The value is read after the focus has left the field for the card, so it is the finished
        // entry and not one half typed.
        EXPECT_TRUE(card->SetKeyboardFocus());
        return field.value;
    };
    EXPECT_EQ(type("0"), 1);
    // The x is dropped and the digits around it join to 37. In the next case nine of the thirteen
    // digits stay, a number far above 50, which is then held at 50.
    EXPECT_EQ(type("3x7"), 37);
    EXPECT_EQ(type("1234567890123"), 50);

    // A money bonus starts at one million; unticked it shows 0.
    CClauseCheckBox& scoring = page.bonusBoxes[kBonusScoring];
    Press(scoring);
    EXPECT_EQ(page.bonusPanels[kBonusScoring].GetMoneyValue(), kMillion);
    Press(scoring);
    EXPECT_EQ(page.bonusPanels[kBonusScoring].Number(), 0);
    EXPECT_FALSE(page.bonusPanels[kBonusScoring].Enabled());

    // A contract of no years: the left arrow cannot change it, the right gives 1.
    p->contract.years = 0;
    // The page takes the years when it opens, so a changed contract needs a new card. The
    // references above belong to the earlier card, hence the way through the new one.
    card = RenewalCard(p);
    EXPECT_STREQ(card->renewalPage.yearsValue.GetText(), "0");
    Press(card->renewalPage.fewerYearsArrow);
    EXPECT_STREQ(card->renewalPage.yearsValue.GetText(), "0");
    Press(card->renewalPage.moreYearsArrow);
    EXPECT_STREQ(card->renewalPage.yearsValue.GetText(), "1");
}

TEST_F(ContractOffersTest, ARenewalIsFiledAndThePageStaysForARevisedOne)
{
    CPlayer* p = Own(1);
    p->contract.years = 1;
    p->contract.yearsLeft = 1;
    // Three million on the contract is 3 on the panel, which counts in millions.
    p->contract.goalBonus = 3000000.0f;
    optFixedAges = 1;
    CPlayerInfoScreen* card = RenewalCard(p);
    ASSERT_NE(card, nullptr);
    CContractPage& page = card->renewalPage;
    // A stored bonus opens ticked; unticked boxes submit 0.
    EXPECT_TRUE(page.bonusBoxes[kBonusScoring].Checked());
    EXPECT_EQ(page.bonusPanels[kBonusScoring].Number(), 3);
    // Three changes before OFFER: the goal bonus is taken out, the years go from 1 to 2, and the
    // second clause box is turned over.
    Press(page.bonusBoxes[kBonusScoring]);
    Press(page.moreYearsArrow);
    Press(page.clauseBoxes[1]);
    Pressed r = PressOffer(*card, page);
    EXPECT_EQ(r.result, 1u) << "the card stays open";
    EXPECT_EQ(r.boxes, std::vector<std::string>{"The offer has been made."});
    const CContractTerms* filed = p->FindClubOffer(club->id);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->years, 2);
    EXPECT_EQ(filed->goalBonus, 0.0f);
    EXPECT_EQ(filed->matchesToRenewal, 0);
    // The box turns over what the contract held, so the expected flags are the contract's with
    // that one bit flipped, whether it was set before or not. The mask leaves bit 0x20 and those
    // above it out.
    EXPECT_EQ(filed->clauseFlags & 0x1F, (p->contract.clauseFlags ^ kClauseHouseAndCar) & 0x1F);
    EXPECT_EQ(filed->status & kTermsValid, kTermsValid);
    // A renewal has no selling club to pay, so no fee entry is filed.
    EXPECT_EQ(p->FindPlayerOffer(club->id), nullptr);
    EXPECT_TRUE(page.Created());

    // Reopened, the page shows the stored renewal.
    card = RenewalCard(p);
    EXPECT_STREQ(card->renewalPage.yearsValue.GetText(), "2");
}

TEST_F(ContractOffersTest, AFreshTransferBidFilesTermsAndFeeWithAnExchangePlayerAndEndsTheCard)
{
    CPlayerInfoScreen* card = OfferCard(stranger);
    ASSERT_NE(card, nullptr);
    CTransferOfferPage& page = card->offerPage;
    EXPECT_STREQ(card->pageCaption.GetText(), "PLAYER OFFER");
    EXPECT_STREQ(page.titleLabel.GetText(), "TEAM OFFER");
    EXPECT_EQ(page.feePanel.Number(), 1);
    EXPECT_STREQ(page.incorporationValue.GetText(), "Immediate");
    EXPECT_FALSE(page.immediateArrow.Created()) << "three years left: no choice";
    // Four presses from 1 give 5, which is filed as a fee of 5,000,000.
    Times(4, page.feePanel.right);

    CPlayer* chosen = nullptr;
    Pressed r = PressOffer(*card, page,
                           {[&](CPxlWindow&) { Press(page.exchangeButtons[0]); },
                            [&](CPxlWindow& dialog) {
                                auto& d = static_cast<CExchangePlayerDialog&>(dialog);
                                // A row carries its player's address as its value. It is read
                                // before the press, because choosing a row closes the dialog.
                                chosen = reinterpret_cast<CPlayer*>(d.rows[2].Value());
                                Press(d.rows[2]);
                            }});
    EXPECT_EQ(r.result, 900u);
    EXPECT_TRUE(r.boxes.empty());
    ASSERT_NE(chosen, nullptr);
    const CContractTerms* terms = stranger->FindClubOffer(club->id);
    ASSERT_NE(terms, nullptr);
    // An immediate transfer sets the club consent bit beside the valid bit; a bid for the
    // contract's end leaves it clear, as the next test shows.
    EXPECT_EQ(terms->status & (kTermsValid | kTermsClubConsent), kTermsValid | kTermsClubConsent);
    EXPECT_EQ(terms->yearlyWage, 1000000.0f);
    EXPECT_EQ(terms->years, 1);
    const CClubOffer* fee = stranger->FindPlayerOffer(club->id);
    ASSERT_NE(fee, nullptr);
    EXPECT_EQ(fee->fee, 5000000.0f);
    EXPECT_EQ(fee->exchangeA, chosen->id);
    // Zero stands for an unused exchange slot.
    EXPECT_EQ(fee->exchangeB, 0u);
    EXPECT_NE(club->FindThread(stranger->id), nullptr);
}

TEST_F(ContractOffersTest, AnAtContractEndBidWithdrawsTheClubsFeeOffer)
{
    // With one year left the page offers the choice between joining at once and at the contract's
    // end; with three it has no such arrows.
    stranger->contract.yearsLeft = 1;
    optFixedAges = 1;
    CClubOffer earlier = {};
    earlier.Set(club->id, 2000000.0f, 0, 0);
    // A fee offered earlier for an immediate move. The bid for the contract's end pays no fee, so
    // it has to take this entry away.
    stranger->AddPlayerOffer(earlier);
    CPlayerInfoScreen* card = OfferCard(stranger);
    ASSERT_NE(card, nullptr);
    CTransferOfferPage& page = card->offerPage;
    ASSERT_TRUE(page.atEndArrow.Created());
    Press(page.atEndArrow);
    EXPECT_STREQ(page.incorporationValue.GetText(), "At contract end");
    EXPECT_FALSE(page.atEndArrow.Enabled());
    Pressed r = PressOffer(*card, page);
    EXPECT_EQ(r.result, 900u);
    EXPECT_EQ(stranger->FindPlayerOffer(club->id), nullptr);
    ASSERT_NE(stranger->FindClubOffer(club->id), nullptr);
    EXPECT_EQ(stranger->FindClubOffer(club->id)->status & kTermsClubConsent, 0);
}

// The checks in their order, each stopping the bid with its message.
TEST_F(ContractOffersTest, TheChecksOfABidInTheirOrder)
{
    // Every bid opens a new card, so a fee or a tick from the bid before is not carried over on
    // the page.
    auto bid = [&](double feeMillions, bool houseAndCar) {
        CPlayerInfoScreen* card = OfferCard(stranger);
        CTransferOfferPage& page = card->offerPage;
        page.feePanel.SetShown(feeMillions);
        if (houseAndCar)
            Press(page.clauseBoxes[1]);
        return PressOffer(*card, page);
    };
    auto refused = [&](const Pressed& r, const std::string& text) {
        EXPECT_EQ(r.result, 1u);
        EXPECT_EQ(r.boxes, std::vector<std::string>{text});
        // Entries left on the player would become the opening terms of the next bid, so both lists
        // are cleared after each refusal.
        stranger->RemoveClubOffer(club->id);
        stranger->RemovePlayerOffer(club->id);
    };

    // A full squad comes first, before the closed window.
    SquadOf(30);
    gTransferWindowClosed = true;
    refused(bid(1, false), "The board have vetoed the transfer due to the size of the squad at present.");
    SquadOf(25);
    refused(bid(1, false), "The transfer market is closed. You cannot sign anyone until next season.");
    gTransferWindowClosed = false;

    // An agreed move to the club answers every bid.
    stranger->SetPendingTransfer(new CTransferOffer(CContract{}, nullptr));
    // The pending move must name this club, since the message expected speaks of a contract signed
    // for it.
    stranger->pendingOffer->contract.teamId = static_cast<uint16_t>(club->id);
    stranger->pendingOffer->completesAtOnce = 1;
    refused(bid(1, false), "The player has now signed the contract for your team.");
    stranger->DropPendingTransfer();

    // House and car counts against the cash, not the board.
    Money(250000000.0, 1.0e9, 1.0e9);
    refused(bid(100, true), "You do not have enough money to make this offer.");

    // A fixed club fee caps the bid at it plus 50 million.
    stranger->contract.clauseFlags = kClauseBuyOut;
    stranger->contract.clubFee = 20000000.0f;
    // Half a billion in budget is far above the bids, so the limit of 20 + 50 = 70 million
    // decides: 71 is refused and 70 goes through.
    Money(1.0e9, 500000000.0, 500000000.0);
    refused(bid(71, false), "The board have vetoed the transfer due to the cost.");
    EXPECT_EQ(bid(70, false).result, 900u);
    // This bid succeeded, so the clearing in refused did not run. Its thread has to be closed too,
    // or it would count among the four negotiations below.
    stranger->RemoveClubOffer(club->id);
    stranger->RemovePlayerOffer(club->id);
    club->CloseThread(stranger->id);

    // Four negotiations and none for him; a revised bid passes.
    for (int i = 1; i <= 4; ++i)
        club->OpenThread(seller->squad.items[i]->id, 1);
    refused(bid(1, false), "The Directors will only let you make 4 offers to sign a player.");
    // One thread is swapped for his, so the count is four again. The bid now passes because he is
    // already among them.
    club->CloseThread(seller->squad.items[4]->id);
    club->OpenThread(stranger->id, 1);
    EXPECT_EQ(bid(1, false).result, 900u);
}

TEST_F(ContractOffersTest, ForeignersAtTheLimitStopATransferButNotARenewal)
{
    CPlayer* own = Own(0);
    own->nationality = 77;
    stranger->nationality = 77;
    league->foreignCountry = 77;
    // The limit is set to the foreigners the club already has, one, so a second from abroad would
    // exceed it while renewing the first adds nobody.
    league->limit = static_cast<int>(club->CountForeignPlayers(*league));
    // Makes sure that the own player is the single foreigner counted; with others in the squad the
    // number would not show what is meant.
    ASSERT_EQ(league->limit, 1);
    CPlayerInfoScreen* card = OfferCard(stranger);
    Pressed r = PressOffer(*card, card->offerPage);
    EXPECT_EQ(r.boxes, std::vector<std::string>{"Too many foreigners."});
    EXPECT_EQ(stranger->FindClubOffer(club->id), nullptr);

    card = RenewalCard(own);
    r = PressOffer(*card, card->renewalPage);
    EXPECT_EQ(r.boxes, std::vector<std::string>{"The offer has been made."});
}

TEST_F(ContractOffersTest, TheExchangeDialogLeavesOutTheOtherSlotAndKeepsOrClearsTheChoice)
{
    CPlayerInfoScreen* card = OfferCard(stranger);
    ASSERT_NE(card, nullptr);
    CTransferOfferPage& page = card->offerPage;
    const uint32_t first = Own(0)->id;
    page.SetExchange(0, first);
    EXPECT_STREQ(page.exchangeNames[0].GetText(), Own(0)->firstName);

    // The second slot's dialog: the first slot's player is not listed; CANCEL keeps 0.
    bool listed = true;
    int rows = 0;
    // Opens the dialog of one slot and hands it to the given action. Two closing steps follow: the
    // first ends the card when the action has closed the dialog, the second is there in case the
    // dialog was still open. The page is still read after the card's modal run has ended.
    auto inDialog = [&](uint32_t button, std::function<void(CExchangePlayerDialog&)> act) {
        RunScript(*card, {[&](CPxlWindow&) { Press(page.exchangeButtons[button]); },
                          [&](CPxlWindow& modal) { act(static_cast<CExchangePlayerDialog&>(modal)); },
                          [&](CPxlWindow& modal) { modal.EndModal(1); }, [&](CPxlWindow& modal) { modal.EndModal(1); }});
    };
    inDialog(1, [&](CExchangePlayerDialog& d) {
        CPlayerList& list = *d.lists.items[0];
        rows = list.RowCount();
        listed = false;
        for (int i = 0; i < list.RowCount(); ++i)
            listed = listed || list.RowPlayer(i)->id == first;
        Press(d.cancelButton);
    });
    EXPECT_FALSE(listed);
    // The list is the whole squad less the one player already chosen in the other slot.
    EXPECT_EQ(rows, club->squad.count - 1);
    EXPECT_EQ(page.ExchangeId(1), 0u);
    // Any row chooses, the second and the fifth too (not CANCEL or DELETE).
    uint32_t fifth = 0;
    inDialog(1, [&](CExchangePlayerDialog& d) {
        // The id is taken before the press, as the row belongs to a dialog that closes with the
        // choice.
        fifth = reinterpret_cast<CPlayer*>(d.rows[4].Value())->id;
        Press(d.rows[4]);
    });
    EXPECT_EQ(page.ExchangeId(1), fifth);
    inDialog(1, [&](CExchangePlayerDialog& d) { Press(d.rows[1]); });
    EXPECT_NE(page.ExchangeId(1), 0u);
    EXPECT_NE(page.ExchangeId(1), first);
    inDialog(0, [&](CExchangePlayerDialog& d) { Press(d.cancelButton); });
    // CANCEL gives back the player chosen before, while DELETE below sets the slot to 0 and
    // empties its name.
    EXPECT_EQ(page.ExchangeId(0), first);
    inDialog(0, [&](CExchangePlayerDialog& d) { Press(d.deleteButton); });
    EXPECT_EQ(page.ExchangeId(0), 0u);
    EXPECT_STREQ(page.exchangeNames[0].GetText(), "");

    // The selling league full of foreigners refuses a foreign exchange player.
    seller->leagueId = kLeague;
    league->foreignCountry = 77;
    league->limit = 0;
    std::vector<std::string> boxes;
    RunScript(*card, {[&](CPxlWindow&) { Press(page.exchangeButtons[0]); },
                      [&](CPxlWindow& modal) {
                          auto& d = static_cast<CExchangePlayerDialog&>(modal);
                          CPlayer* foreigner = reinterpret_cast<CPlayer*>(d.rows[0].Value());
                          ASSERT_NE(foreigner, nullptr);
                          // He becomes a foreigner after the dialog has listed him, so the refusal
                          // has to come from the press on his row. The second nationality is
                          // cleared so that it cannot count in his favour.
                          foreigner->nationality = 77;
                          foreigner->secondNationality = 0;
                          Press(d.rows[0]);
                      },
                      [&](CPxlWindow& modal) {
                          boxes.push_back(BoxText(modal));
                          modal.EndModal(1);
                      },
                      [&](CPxlWindow& modal) {
                          EXPECT_NE(dynamic_cast<CExchangePlayerDialog*>(&modal), nullptr) << "the dialog stays";
                          // The dialog's end value becomes the slot's player id. Ending it with 7,
                          // a number unlike the refused choice, shows below that the refused press
                          // itself stored nothing.
                          modal.EndModal(7);
                      },
                      [&](CPxlWindow& modal) { modal.EndModal(1); }});
    EXPECT_EQ(boxes, std::vector<std::string>{"You can not offer foreigner players to this team."});
    EXPECT_EQ(page.ExchangeId(0), 7u);
}

} // namespace
