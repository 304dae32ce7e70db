// The squad table (927): its filters, its scroll bar, the filter kept for a
// turn, and a row click in the virtual mode that shows the pop-up card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/MarketList.h"
#include "manager/screens/transfers/player_card/PlayerCardDialog.h"
#include "manager/screens/transfers/search/SquadScreen.h"

namespace {

// Opens the squad table on a fixture club, drives it with clicks and scroll messages, and checks
// the player list, the row windows and the captions against what the club holds. Filter and
// display settings live in globals such as gSquadFilterIndex, optFixedAges and optVirtualMode, so
// a test sets them first and then calls Squad() for a table that shows their effect. Rows() reads
// the list behind the table, while s.rows holds the row windows on view, and the two differ once
// the list outgrows the windows.
class SquadScreenTest : public CardFixture {
protected:
    CSquadScreen& Squad()
    {
        CSquadScreen* s = Open<CSquadScreen>(CSquadScreen::kScreenId);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // Walks the whole list in its own order, so a 25th player counts although only 24 rows fit on
    // the screen.
    static std::vector<CPlayer*> Rows(CSquadScreen& s)
    {
        std::vector<CPlayer*> out;
        CPlayerList& list = *s.lists.items[0];
        for (int32_t r = 0; r < list.RowCount(); ++r)
            out.push_back(list.RowPlayer(r));
        return out;
    }
    // The FILTER opened and its item clicked, as the manager chooses it.
    void Choose(CSquadScreen& s, uint32_t index)
    {
        Click(s.filterButton);
        CPopupItem* item = s.filterButton.Item(static_cast<int>(index));
        // A failed assertion here leaves only Choose; the calling test runs on to its own checks.
        ASSERT_NE(item, nullptr);
        Click(*item);
    }
};

TEST_F(SquadScreenTest, TwentyFourRowsNeedNoScrollBarAndTwentyFiveGetOneFromTheTop)
{
    SquadOf(24);
    club->listC.RemoveAll();
    EXPECT_FALSE(Squad().scrollBar.Created());

    SquadOf(25);
    CSquadScreen& s = Squad();
    ASSERT_TRUE(s.scrollBar.Created());
    // With 25 rows and a page of 24 the furthest position is 25 - 24 = 1, so the single step taken
    // below already reaches the end.
    EXPECT_EQ((std::vector<int32_t>{s.scrollBar.range, s.scrollBar.page, s.scrollBar.step, s.scrollBar.pageStep,
                                    s.scrollBar.pos}),
              (std::vector<int32_t>{25, 24, 1, 24, 0}));
    EXPECT_EQ(s.rows[0].CtlId(), 100u);
    EXPECT_EQ(s.rows[23].CtlId(), 123u);
    // The bar moved on a row shows the table from its second row.
    CPlayer* second = Rows(s)[1];
    // The bar is moved and its notification is then handed to the screen by hand. The expected
    // player was read from the list beforehand, and each row window carries its player's pointer
    // as its value.
    s.scrollBar.SetPos(1);
    s.CallMap(kNcScrollForward, s.scrollBar);
    EXPECT_EQ(reinterpret_cast<CPlayer*>(s.rows[0].Value()), second);
    // A filter of fewer players takes it away again.
    Own(0)->SetTransferListed(true);
    // Only one player is transfer listed, so this filter leaves one row, well within a page.
    Choose(s, 3);
    EXPECT_FALSE(s.scrollBar.Created());
    EXPECT_EQ(Rows(s), std::vector<CPlayer*>{Own(0)});
    Own(0)->SetTransferListed(false);
}

TEST_F(SquadScreenTest, NextSeasonsSquadDropsRelegationClausesOnlyInTheLastTwoPlaces)
{
    SquadOf(20);
    club->listC.RemoveAll();
    // A neutral start: with three years left, no clause and no offer, nobody drops out except the
    // two players altered below.
    for (int i = 0; i < club->squad.count; ++i) {
        CPlayer* p = Own(i);
        p->contract.yearsLeft = 3;
        p->contract.clauseFlags = 0;
        p->pendingOffer = nullptr;
    }
    CPlayer* clause = Own(4);
    clause->contract.clauseFlags = 1;
    CPlayer* lastYear = Own(5);
    lastYear->contract.yearsLeft = 1;
    struct Case {
        int position;
        bool kept;
    };
    // Positions count from zero. In both cases the last-year player goes, leaving 20 - 1 = 19; at
    // 18 the clause player goes too, leaving 18.
    for (const Case c : {Case{18, false}, Case{17, true}}) {
        SCOPED_TRACE(c.position);
        league->position = c.position; // 19th and 18th of 20
        gSquadFilterIndex = 15;
        const std::vector<CPlayer*> rows = Rows(Squad());
        EXPECT_EQ(std::count(rows.begin(), rows.end(), clause), c.kept ? 1 : 0);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), lastYear), 0);
        EXPECT_EQ(rows.size(), c.kept ? 19u : 18u);
    }
}

TEST_F(SquadScreenTest, WithFixedAgesNobodyIsSetToRetire)
{
    for (int i = 0; i < club->squad.count; ++i) {
        Own(i)->birthDate = CGameDate(1, 1, 1960);
        Own(i)->contract.yearsLeft = 1;
    }
    // The second round is the control: the same players fill the list once ages run, so the empty
    // list of the first round comes from the option.
    for (const uint8_t fixed : {1, 0}) {
        optFixedAges = fixed;
        gSquadFilterIndex = 13;
        EXPECT_EQ(Rows(Squad()).size(), fixed ? 0u : static_cast<size_t>(club->squad.count)) << int(fixed);
    }
}

TEST_F(SquadScreenTest, AFilterHoldsForTheTurnAndTheNextTurnOpensOnThePresentSquad)
{
    CSquadScreen& first = Squad();
    EXPECT_STREQ(first.filterText.GetText(), "PRESENT SQUAD");
    Choose(first, 9);
    // The choice is kept outside the screen, which is how the table opened next in the same turn
    // can show it.
    EXPECT_EQ(gSquadFilterIndex, 9u);
    EXPECT_STREQ(Squad().filterText.GetText(), "FINAL YEAR OF CONTRACT");

    // The next turn: the loop builds the table again.
    EXPECT_EQ(ReadAtTurnStart<CSquadScreen>(CSquadScreen::kScreenId,
                                            [](CSquadScreen& s) { return std::string(s.filterText.GetText()); }),
              "PRESENT SQUAD");
}

// PARAM. and RATING set the switch every player list reads.
TEST_F(SquadScreenTest, ParamAndRatingSwitchTheListsBetweenFiguresAndStars)
{
    // 1 stands for figures and 0 for stars; the two buttons must show the opposite of each other.
    optListDisplay = 1;
    CSquadScreen& s = Squad();
    EXPECT_TRUE(s.paramButton.Checked());
    EXPECT_FALSE(s.ratingButton.Checked());
    Click(s.ratingButton);
    EXPECT_EQ(optListDisplay, 0);
    EXPECT_TRUE(s.ratingButton.Checked());
    Click(s.paramButton);
    EXPECT_EQ(optListDisplay, 1);
    EXPECT_FALSE(s.ratingButton.Checked());
}

TEST_F(SquadScreenTest, InTheVirtualModeARowShowsThePopUpCardAndTheTableStays)
{
    optVirtualMode = 1;
    CSquadScreen& s = Squad();
    CPlayer* shown = reinterpret_cast<CPlayer*>(s.rows[0].Value());
    ASSERT_NE(shown, nullptr);
    // Set by the second step and compared only with null after the run, since the card has ended
    // by then.
    CPlayerCardDialog* card = nullptr;
    // Each step gets the window that is modal at that moment: the table, then the card its row
    // opened, then the table again. The 7 passed to EndModal comes back as the result, which shows
    // that the last step ended the table.
    const uint32_t result = RunScript(s, {[&](CPxlWindow&) { Click(s.rows[0]); },
                                          [&](CPxlWindow& modal) {
                                              card = dynamic_cast<CPlayerCardDialog*>(&modal);
                                              ASSERT_NE(card, nullptr);
                                              EXPECT_EQ(card->rect, CRectangulo(222, 129, 578, 471));
                                              // The button is centred on the card's background
                                              // picture.
                                              const int x = (card->background.Width() - card->okButton.Width()) / 2;
                                              EXPECT_EQ(card->okButton.rect.left, x);
                                              EXPECT_EQ(card->okButton.rect.top, 306);
                                              EXPECT_EQ(card->detailsPanel.player, shown);
                                              EXPECT_STREQ(card->nameText.GetText(), shown->secondName);
                                              Click(card->okButton);
                                          },
                                          [&](CPxlWindow& modal) {
                                              // The card has ended: the table runs on.
                                              EXPECT_EQ(&modal, &s);
                                              s.EndModal(7);
                                          }});
    EXPECT_EQ(result, 7u);
    EXPECT_NE(card, nullptr);
    // The card got its player through its own details panel, and the hand-over stays empty.
    EXPECT_EQ(gPlayerInfoHandOver.player, nullptr);
}

} // namespace
