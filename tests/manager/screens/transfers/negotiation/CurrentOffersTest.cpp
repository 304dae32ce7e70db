// The current offers screen (958) and its terms dialog: the club's threads
// as rows in their slots, the dated messages, the contract line as far as
// the club knows it, and what OFFER, TERMS and CANCEL do to the career.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/negotiation/CurrentOffersScreen.h"
#include "manager/screens/transfers/negotiation/OfferTermsDialog.h"

namespace {

// Runs the current offers screen and its terms dialog on live career data. Tests that open the
// screen first file offers through the club, which creates the correspondence threads, then open
// screen 958 on them, click or scroll, and compare the controls with the threads, the player's two
// offer lists and the clubs' inboxes. The first fixture moves the global date and makes the other
// club human managed, and puts both back afterwards. The second builds on it with longer dated
// threads and a dialog opened directly on a screen, a player and a thread.
class CurrentOffers : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // The date is a global, so it is kept here and put back in TearDown; otherwise the tests
        // run afterwards in the same process would start in July 1999.
        savedDate = gCurrentDate;
        gCurrentDate = CGameDate(3, 7, 1999);
        // The selling club is a human's too, so that its inbox shows what it is told.
        gHumanManagers.Resize(2);
        // Entry 1 exists only after the Resize above, and its index is the number given to
        // SetHumanManaged below; the two have to agree.
        gHumanManagers.entries.items[1].teamId = kOther;
        other = gTeamTable.FindById(kOther);
        other->SetHumanManaged(1);
    }
    void TearDown() override
    {
        // The club goes back to the computer and the date is restored before the base fixture
        // clears up, the reverse of the order in SetUp.
        other->SetHumanManaged(kComputerManaged);
        gCurrentDate = savedDate;
        CardFixture::TearDown();
    }

    // The index must lie within the other club's squad, as nothing here checks it.
    CPlayer& Theirs(int i) const { return *other->squad.items[i]; }

    // The club's terms for the player, as the card's offers page submits them.
    void Offer(CPlayer& p, uint8_t threadFlag, uint8_t clauses = 0)
    {
        CContractTerms terms;
        terms.Reset();
        terms.yearlyWage = 3000000.0f;
        terms.years = 3;
        terms.clauseFlags = clauses;
        // The null fee makes this an offer of personal terms alone: the player gets an entry that
        // FindClubOffer returns, but none for FindPlayerOffer. The thread flag is what the screen
        // later shows as contractKnown.
        club->MakeOffer(p, &terms, nullptr, threadFlag);
    }
    // Null stands for two cases, a club without any correspondence array and an empty slot, so
    // tests can compare the result without looking at the array first.
    CCorrespondence* Thread(int slot) const { return club->correspondence ? club->correspondence[slot] : nullptr; }

    // The text windows break their lines, while the expected strings are written on one line.
    // Turning breaks into spaces in a copy makes the two comparable.
    static std::string Words(const char* text)
    {
        std::string s = text;
        for (char& c : s)
            if (c == '\n')
                c = ' ';
        return s;
    }

    CTeam* other = nullptr;
    CGameDate savedDate;
};

TEST_F(CurrentOffers, TheMarketTabOpensTheScreenWithTheClubsThreads)
{
    Offer(Theirs(0), 1);
    bool shown = false;
    // The checks sit in a callback that would prove nothing if it were never called, so it also
    // sets a flag that is tested after the menu run.
    EXPECT_TRUE(FromTheMenu<CCurrentOffersScreen>(club, 2, [&](CCurrentOffersScreen& s) {
        shown = s.rows[0].Created() && s.rows[0].player == &Theirs(0);
        EXPECT_STREQ(s.offerButtons[0].GetText(), "OFFER");
    }));
    EXPECT_TRUE(shown);
}

TEST_F(CurrentOffers, ThreadsInSlotsZeroAndTwoLeaveAGapAt198)
{
    Offer(Theirs(0), 1);
    Offer(Theirs(1), 1);
    Offer(Theirs(2), 0);
    // The three offers took slots 0, 1 and 2. Withdrawing the middle one empties its slot without
    // moving the thread in slot 2 up.
    club->WithdrawOffers(Theirs(1), false);
    ASSERT_EQ(Thread(1), nullptr);
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->rows[0].Created());
    EXPECT_EQ(s->rows[0].rect.top, 96);
    EXPECT_FALSE(s->rows[1].Created());
    for (CLabelButton* b : {&s->offerButtons[1], &s->termsButtons[1], &s->cancelButtons[1]})
        EXPECT_FALSE(b->Created());
    EXPECT_TRUE(s->rows[2].Created());
    // Rows are 102 apart, counted by slot and not by thread: 96 + 2 * 102 = 300. The empty slot 1
    // keeps its place at 198.
    EXPECT_EQ(s->rows[2].rect.top, 300);
    // The buttons follow the same step: 95 for the first row, 204 for two rows down and 68 for
    // CANCEL's place within the row, 367 in all.
    EXPECT_EQ(s->cancelButtons[2].rect.top, 95 + 204 + 68);
    EXPECT_FALSE(s->rows[3].Created());
    // The flag the thread was opened with decides whether the contract shows.
    EXPECT_TRUE(s->rows[0].contractKnown);
    EXPECT_FALSE(s->rows[2].contractKnown);
}

TEST_F(CurrentOffers, TheContractLineShowsWhatTheClubKnows)
{
    struct Case {
        uint8_t clauses, years, left;
        bool known;
        const char *fee, *years_, *left_;
    };
    // Clause bit 0x20 changes the label of the fee. Seven years is still printed as a number,
    // while 8 and 9 turn into a dash.
    const Case cases[] = {
        {0x00, 3, 2, true, "PRICE ", "3", "2"},
        {0x20, 7, 7, true, "CLUB FEE ", "7", "7"},
        {0x00, 8, 9, true, "PRICE ", "-", "-"},
    };
    for (const Case& c : cases) {
        CContract contract = Theirs(0).contract;
        contract.clauseFlags = c.clauses;
        contract.years = c.years;
        contract.yearsLeft = c.left;
        const ContractLine line = FormatContractLine(contract, c.known);
        // rfind with position 0 can match at the start alone, so this tests the prefix and leaves
        // the amount behind it open.
        EXPECT_EQ(std::string(line.fee).rfind(c.fee, 0), 0u) << line.fee;
        EXPECT_EQ(std::string(line.wage).rfind("WAGE ", 0), 0u) << line.wage;
        EXPECT_STREQ(line.years, c.years_);
        EXPECT_STREQ(line.yearsLeft, c.left_);
    }
    EXPECT_FALSE(FormatContractLine(Theirs(0).contract, false).known);
    EXPECT_STREQ(kContractUnknown, "Contract information not available.");
}

TEST_F(CurrentOffers, EightMessagesOpenOnTheNewestAndScrollBackToTheOldest)
{
    Offer(Theirs(0), 1); // files its terms message on 3 July
    CCorrespondence* thread = Thread(0);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(thread->messages.Count(), 1);
    // Days 4 to 10 add seven messages to the one from 3 July. The date is moved before a message
    // is built and added, so that each carries its own day.
    for (int day = 4; day <= 10; ++day) {
        gCurrentDate = CGameDate(day, 7, 1999);
        CManagerMessage m;
        m.Set(1103, Theirs(0).id, 0);
        thread->AddMessage(m);
    }
    ASSERT_EQ(thread->messages.Count(), 8);
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    COfferRow& row = s->rows[0];
    ASSERT_TRUE(row.scrollBar.Created());
    EXPECT_EQ(row.scrollBar.Range(), 8);
    // The bar has one position per message, 0 to 7, and starts on the last, which is the newest.
    EXPECT_EQ(row.scrollBar.Pos(), 7);
    char text[512];
    // The expected words come from the same templates the game uses; the date in brackets is what
    // the row puts in front of them.
    gMessageTemplates.FormatMessage(text, sizeof text, thread->messages.items.items[7]);
    EXPECT_EQ(Words(row.textWindow.GetText()), "(10-07-1999) " + std::string(text));
    row.scrollBar.SetPos(0);
    // The bar was moved in code, so the handler is called by hand, in place of a scroll with the
    // mouse.
    row.OnScroll(row.scrollBar);
    gMessageTemplates.FormatMessage(text, sizeof text, thread->messages.items.items[0]);
    EXPECT_EQ(Words(row.textWindow.GetText()), "(03-07-1999) " + std::string(text));
}

TEST_F(CurrentOffers, OfferHandsTheThreadsFlagAndTheRivalClauseToTheCardsOffersPage)
{
    // The two threads differ in both respects: the first has thread flag 0 and clause bit 0x40,
    // the second flag 1 and no clause. In the hand-over, flags[1] must follow the thread and
    // flags[2] the clause.
    Offer(Theirs(0), 0, 0x40);
    Offer(Theirs(1), 1);
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->offerButtons[0]); }}), 955u);
    EXPECT_EQ(gPlayerInfoHandOver.player, &Theirs(0));
    EXPECT_EQ(gPlayerInfoHandOver.page, 6u);
    EXPECT_EQ(gPlayerInfoHandOver.flags[0], 1);
    EXPECT_EQ(gPlayerInfoHandOver.flags[1], 0);
    EXPECT_EQ(gPlayerInfoHandOver.flags[2], 1);
    // Cleared so that values left by the first click cannot satisfy the checks of the second.
    gPlayerInfoHandOver = {};
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->offerButtons[1]); }}), 955u);
    EXPECT_EQ(gPlayerInfoHandOver.flags[1], 1);
    EXPECT_EQ(gPlayerInfoHandOver.flags[2], 0);

    // Without the club's terms on him (only a fee offered), OFFER does nothing.
    Theirs(1).RemoveClubOffer(kClub);
    gPlayerInfoHandOver = {};
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->offerButtons[1]); }}), 1u);
    EXPECT_EQ(gPlayerInfoHandOver.player, nullptr);
}

TEST_F(CurrentOffers, CancelWithdrawsTheOfferTellsTheClubAndFreesTheSlot)
{
    Offer(Theirs(0), 1);
    CClubOffer fee = {};
    fee.Set(kClub, 5000000.0f, 0, 0);
    // A fee without terms, the opposite of what Offer does. It is stored in the list
    // FindPlayerOffer reads, so the player now holds both parts and CANCEL has to remove both.
    club->MakeOffer(Theirs(0), nullptr, &fee, 1);
    ASSERT_NE(Theirs(0).FindPlayerOffer(kClub), nullptr);
    // Copied by value, because the thread that holds the message is gone after the cancel.
    const CManagerMessage newest = *Thread(0)->messages.Last();
    const uint32_t inboxBefore = club->humanClub->inboxes.Count();
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    Click(s->cancelButtons[0]);

    EXPECT_EQ(Theirs(0).FindClubOffer(kClub), nullptr);
    EXPECT_EQ(Theirs(0).FindPlayerOffer(kClub), nullptr);
    EXPECT_EQ(Thread(0), nullptr);
    EXPECT_EQ(club->humanClub->inboxes.Count(), inboxBefore + 1);
    bool filed = false;
    // Which inbox takes the message is left open, so the search goes through every one.
    for (const CInbox& inbox : club->humanClub->inboxes.inboxes)
        for (int i = 0; i < inbox.messages.count; ++i)
            filed = filed || inbox.messages.items[i] == newest;
    EXPECT_TRUE(filed);
    bool told = false;
    for (const CInbox& inbox : other->humanClub->inboxes.inboxes)
        for (int i = 0; i < inbox.messages.count; ++i) {
            const CManagerMessage& m = inbox.messages.items[i];
            told = told || (m.id == 9009 && m.param1 == Theirs(0).id && m.param2 == kClub);
        }
    EXPECT_TRUE(told);
    // The open screen keeps the row as an object but empties and disables it; a screen opened
    // afterwards does not create the row at all.
    EXPECT_EQ(s->rows[0].player, nullptr);
    EXPECT_FALSE(s->rows[0].Enabled());
    EXPECT_FALSE(s->offerButtons[0].Created());

    CCurrentOffersScreen* again = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->rows[0].Created());
}

// ---- the terms dialog ---------------------------------------------------------------------------

class OfferTerms : public CurrentOffers {
protected:
    // The thread of slot 0 with n messages, the first of them the terms.
    CCorrespondence& ThreadOf(int n)
    {
        Offer(Theirs(0), 1);
        CCorrespondence& t = *Thread(0);
        // Offer has already filed the first message, so the loop starts at 1. Message k is dated 3
        // + k July: with n = 8 the last, k = 7, falls on the 10th.
        for (int k = 1; k < n; ++k) {
            gCurrentDate = CGameDate(3 + k, 7, 1999);
            CManagerMessage m;
            m.Set(1103, Theirs(0).id, 0);
            t.AddMessage(m);
        }
        return t;
    }
    void TearDown() override
    {
        // The dialog was created on a screen and a thread of the base fixture, so it has to go
        // before that fixture is torn down.
        dialog.reset();
        CurrentOffers::TearDown();
    }
    COfferTermsDialog& OpenTerms(CCurrentOffersScreen& s)
    {
        // A second call replaces the earlier dialog, which ends the life of the reference returned
        // for it.
        dialog = std::make_unique<COfferTermsDialog>();
        EXPECT_TRUE(dialog->Create(&s, s.faces, &Theirs(0), Thread(0), kClub));
        return *dialog;
    }
    // A line with neither date nor text reads as a lone "|".
    std::string Line(int k) { return std::string(dialog->dateCells[k].GetText()) + "|" + dialog->textCells[k].GetText(); }

    std::unique_ptr<COfferTermsDialog> dialog;
};

TEST_F(OfferTerms, ThreeMessagesFillTheFirstThreeLinesAndTheBarKeepsToZero)
{
    ThreadOf(3);
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    // The small letter shows that the caption puts the name in capitals, as the check below
    // expects an X.
    Theirs(0).firstName[0] = 'x';
    // It opens at once, without an opening effect.
    CPxlWindow::EnableOpenModes(true);
    COfferTermsDialog& d = OpenTerms(*s);
    CPxlWindow::EnableOpenModes(false);
    EXPECT_EQ(d.OpenMode(), 0);
    EXPECT_EQ(std::string(d.GetText()).rfind("TERMS OF THE OFFER TO X", 0), 0u) << d.GetText();
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(Line(k), "|") << k;
    EXPECT_EQ(std::string(d.dateCells[0].GetText()), "03-07-1999");
    EXPECT_EQ(Line(3), "|");
    EXPECT_EQ(Line(4), "|");
    d.scrollBar.SetPos(2);
    // The dialog has five lines, so three messages leave nothing to scroll and position 2 is
    // pulled back to 0.
    EXPECT_EQ(d.scrollBar.Pos(), 0);
}

TEST_F(OfferTerms, EightMessagesScrollToPositionThreeWhichShowsTheLastFive)
{
    CCorrespondence& t = ThreadOf(8);
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    COfferTermsDialog& d = OpenTerms(*s);
    d.scrollBar.SetPos(9);
    // Eight messages less five lines leave 3 as the last position, so 9 is held there.
    EXPECT_EQ(d.scrollBar.Pos(), 3);
    d.OnScroll(d.scrollBar);
    // At position 3 the first line shows message 3, dated 3 + 3 = 6 July, and the fifth shows
    // message 7, dated the 10th.
    EXPECT_STREQ(d.dateCells[0].GetText(), "06-07-1999");
    EXPECT_STREQ(d.dateCells[4].GetText(), "10-07-1999");
    // A message without a template leaves its line empty, the later ones filled.
    t.messages.items.items[5].Clear();
    d.FillLines(3);
    EXPECT_EQ(Line(2), "|");
    EXPECT_STREQ(d.dateCells[3].GetText(), "09-07-1999");
}

TEST_F(OfferTerms, TheSentenceSaysWhereTheNegotiationStandsAndNothingChanges)
{
    ThreadOf(1);
    CClubOffer fee = {};
    fee.Set(kClub, 5000000.0f, 0, 0);
    club->MakeOffer(Theirs(0), nullptr, &fee, 1);
    Theirs(0).FindClubOffer(kClub)->status = 0x07;
    Theirs(0).FindPlayerOffer(kClub)->status = 0x07;
    CCurrentOffersScreen* s = Open<CCurrentOffersScreen>(958);
    ASSERT_NE(s, nullptr);
    const int messages = Thread(0)->messages.Count();
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->termsButtons[0]); },
                             [&](CPxlWindow& modal) {
                                 // The cast to a reference throws if the modal window is another
                                 // one, so a wrong window cannot be used as the dialog.
                                 auto& d = dynamic_cast<COfferTermsDialog&>(modal);
                                 EXPECT_EQ(Words(d.statusText.GetText()), "The player and team have agreed terms.");
                                 Click(d.returnButton);
                             }}),
              1u);
    // Reading the terms must not file a message or alter the state of the offer.
    EXPECT_EQ(Thread(0)->messages.Count(), messages);
    EXPECT_EQ(Theirs(0).FindClubOffer(kClub)->status, 0x07);

    // Neither part: no sentence.
    Theirs(0).RemoveClubOffer(kClub);
    Theirs(0).RemovePlayerOffer(kClub);
    COfferTermsDialog& d = OpenTerms(*s);
    EXPECT_STREQ(d.statusText.GetText(), "");
}

} // namespace
