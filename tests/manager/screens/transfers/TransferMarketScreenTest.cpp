// The transfer market (926): the two market lists, the scroll bar by the
// list's length, the view kept within a turn, and a row's click that hands
// another club's player to his card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardFixture.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/MarketList.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"
#include "support/InkContrast.h"
#include "support/ScreenShot.h"

namespace {

// Lists players or edits contracts, opens the market screen and reads back its rows, captions,
// scroll bar and the hand-over to a player's card. Clicks go through the fixture's helpers, and
// modal steps run as a script that is given the window on top at that moment. The two lists and
// the view number are globals that outlive a screen, so they are reset both before and after a
// test. Tests fill the lists first and open the screen afterwards.
class MarketScreen : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // Reset after the base set-up, so nothing that set-up puts on a list or in the view
        // reaches a test.
        gMarketView = 0;
        gTransferList.Clear();
        gLoanList.Clear();
    }
    void TearDown() override
    {
        gTransferList.Clear();
        gLoanList.Clear();
        gMarketView = 0;
        CardFixture::TearDown();
    }
    CTransferMarketScreen& Market()
    {
        CTransferMarketScreen* s = Open<CTransferMarketScreen>(CTransferMarketScreen::kScreenId);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The first n players of the world's clubs after 301 on the transfer list.
    std::vector<CPlayer*> ListOthers(int n, bool loan = false)
    {
        std::vector<CPlayer*> listed;
        // Walks the club ids upwards from kOther and takes players in squad order until n are
        // found; the first id without a club ends the walk. Two calls therefore start with the
        // same players.
        for (uint16_t id = kOther; static_cast<int>(listed.size()) < n; ++id) {
            CTeam* t = gTeamTable.FindById(id);
            if (!t)
                break;
            for (int i = 0; i < t->squad.count && static_cast<int>(listed.size()) < n; ++i) {
                CPlayer* p = t->squad.items[i];
                // Goes through the player's own setter; the global lists are not written here.
                loan ? p->SetLoanListed(true) : p->SetTransferListed(true);
                listed.push_back(p);
            }
        }
        // A world with too few players is reported here, not later as a puzzling row count.
        EXPECT_EQ(static_cast<int>(listed.size()), n);
        return listed;
    }
    void Choose(CTransferMarketScreen& s, int index)
    {
        // The button is clicked before its item is asked for. The ASSERT below leaves only this
        // helper, so the calling test goes on after a missing item.
        Click(s.filterButton);
        CPopupItem* item = s.filterButton.Item(index);
        ASSERT_NE(item, nullptr);
        Click(*item);
    }
};

TEST_F(MarketScreen, TheScrollBarComesWithTwentyTwoListedPlayers)
{
    struct Case {
        int listed;
        bool bar;
    };
    // The cases stand around the 22 rows: 21 gives no bar, 22 gives a bar with nothing to scroll
    // and so disabled, 30 gives a bar that works.
    for (const Case c : {Case{0, false}, Case{21, false}, Case{22, true}, Case{30, true}}) {
        SCOPED_TRACE(c.listed);
        // Empties the list left by the round before, so the count comes from this round's players
        // alone.
        gTransferList.Clear();
        ListOthers(c.listed);
        CTransferMarketScreen& s = Market();
        EXPECT_STREQ(s.viewCaption.GetText(), "AVAILABLE TO BUY");
        int enabled = 0;
        for (CMarketRowButton& row : s.rows)
            enabled += row.Enabled() ? 1 : 0;
        // The enabled rows stop at the screen's 22: 21 listed give 21, and 30 listed still give
        // 22.
        EXPECT_EQ(enabled, c.listed < 22 ? c.listed : 22);
        EXPECT_EQ(s.rows[21].CtlId(), 121u);
        // An ASSERT, so that the range, page and position are read only when the bar's state is as
        // expected.
        ASSERT_EQ(s.scrollBar.Created(), c.bar);
        if (c.bar) {
            EXPECT_EQ(s.scrollBar.range, c.listed);
            EXPECT_EQ(s.scrollBar.page, 22);
            EXPECT_EQ(s.scrollBar.pos, 0);
            EXPECT_EQ(s.scrollBar.Enabled(), c.listed > 22);
        }
    }
}

TEST_F(MarketScreen, TheLoanViewHoldsForTheTurnAndAShorterViewLosesTheBar)
{
    ListOthers(25);
    // ListOthers starts at the same club again, so these three are also the first three of the 25
    // above and stand on both lists.
    const std::vector<CPlayer*> loaned = ListOthers(3, true);
    CTransferMarketScreen& s = Market();
    // The bar has to be there first, or its absence after the change of view would prove nothing.
    ASSERT_TRUE(s.scrollBar.Created());
    Choose(s, 1);
    EXPECT_EQ(gMarketView, 1u);
    EXPECT_STREQ(s.viewCaption.GetText(), "AVAILABLE FOR LOAN");
    EXPECT_FALSE(s.scrollBar.Created());
    EXPECT_EQ(s.lists.items[0]->RowCount(), 3);
    EXPECT_TRUE(s.filterButton.Item(1)->flag);
    EXPECT_FALSE(s.filterButton.Item(0)->flag);

    // Back from the card within the turn: the loan view again.
    EXPECT_STREQ(Market().viewCaption.GetText(), "AVAILABLE FOR LOAN");

    // The next turn starts on the transfer list.
    EXPECT_EQ(ReadAtTurnStart<CTransferMarketScreen>(
                  CTransferMarketScreen::kScreenId,
                  [](CTransferMarketScreen& m) { return std::string(m.viewCaption.GetText()); }),
              "AVAILABLE TO BUY");
    // The stored view itself is back at 0 after the 1 that the choice left, not just the caption.
    EXPECT_EQ(gMarketView, 0u);
}

TEST_F(MarketScreen, AnotherClubsPlayerGoesToHisCardAndAnOwnOneStays)
{
    const std::vector<CPlayer*> others = ListOthers(1);
    // An own player and another club's are listed together, so one opening of the screen offers
    // both kinds of row.
    CPlayer* own = Own(0);
    own->SetTransferListed(true);
    CTransferMarketScreen& s = Market();
    CMarketRowButton* otherRow = nullptr;
    CMarketRowButton* ownRow = nullptr;
    for (CMarketRowButton& row : s.rows) {
        // A row's value is its player's address as an integer, which is how the two rows are found
        // whatever their order.
        const auto* p = reinterpret_cast<CPlayer*>(row.Value());
        if (p == others[0])
            otherRow = &row;
        if (p == own)
            ownRow = &row;
    }
    ASSERT_NE(otherRow, nullptr);
    ASSERT_NE(ownRow, nullptr);

    std::vector<std::string> boxes;
    // Three steps, one for each modal window in turn: the market, the message box over it, then
    // the market again. Only the click on the other club's player ends the run, with 955 as its
    // answer.
    EXPECT_EQ(RunScript(s, {[&](CPxlWindow&) { Click(*ownRow); },
                            [&](CPxlWindow& box) {
                                boxes.push_back(BoxText(box));
                                int buttons = 0;
                                for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
                                    buttons += w->GetWndType() == kWndButton ? 1 : 0;
                                EXPECT_EQ(buttons, 1);
                                // The box must be closed here, or the market would not be on top
                                // for the third step.
                                box.EndModal(1);
                            },
                            [&](CPxlWindow& modal) {
                                EXPECT_EQ(&modal, &s); // the market stays
                                Click(*otherRow);
                            }}),
              955u);
    EXPECT_EQ(boxes, std::vector<std::string>{"This player is now in your squad."});
    EXPECT_EQ(gPlayerInfoHandOver.player, others[0]);
    EXPECT_EQ((std::vector<int>{gPlayerInfoHandOver.flags[0], gPlayerInfoHandOver.flags[1],
                                gPlayerInfoHandOver.flags[2]}),
              (std::vector<int>{1, 1, 0}));

    // Hovering fills the strip, leaving empties it.
    s.CallMap(kNcMouseIn, *ownRow);
    EXPECT_EQ(s.strip.player, own);
    s.CallMap(kNcMouseOut, *ownRow);
    EXPECT_EQ(s.strip.player, nullptr);
}

TEST_F(MarketScreen, TheContractYearsAndTheColourOfTheYearsLeft)
{
    struct Case {
        uint8_t years, left;
        const char* shownYears;
        const char* shownLeft;
        uint32_t colour;
    };
    const Case cases[] = {
        {15, 3, "-", "-", 0x000000},
        {4, 1, "4", "1", 0xFF1C00},
        {4, 2, "4", "2", 0x293CAD},
    };
    CPlayer* p = Own(0);
    for (const Case& c : cases) {
        // With the offer cleared each round, the contract's two numbers are all that differs
        // between the cases. Years of 15 show a dash in both columns, although 3 are left.
        p->pendingOffer = nullptr;
        p->contract.years = c.years;
        p->contract.yearsLeft = c.left;
        const MarketYears shown = FormatMarketYears(*p);
        EXPECT_STREQ(shown.years, c.shownYears);
        EXPECT_STREQ(shown.left, c.shownLeft);
        // The mask drops the top byte, so only the lower 24 bits of the colour are compared.
        EXPECT_EQ(shown.leftColour.Value() & 0xFFFFFF, c.colour) << int(c.years) << " " << int(c.left);
    }
}

// A contract with under two years left shows its years in red on a dark
// plate, read 4.5:1 (the row's light gradient alone gives it 1.7 to 2.2).
TEST_F(MarketScreen, AShortContractsYearsLeftReadOnTheirPlate)
{
    std::vector<CPlayer*> listed = ListOthers(3);
    for (CPlayer* p : listed) {
        p->contract.years = 4;
        p->contract.yearsLeft = 1;
    }
    // Set up before the screen opens, so that the ink laid while it is drawn is recorded.
    contrast::InkWatch watch;
    ReadAtTurnStart<CTransferMarketScreen>(CTransferMarketScreen::kScreenId, [](CTransferMarketScreen& s) {
        shots::KeepShown(s, "926-market-short-contracts");
        // The text returned is not used; this call is made for the drawing alone.
        return std::string();
    });
    int red = 0;
    for (const contrast::LaidInk& ink : watch.Laid())
        if (ink.colour == 0xFF1C00u) {
            ++red;
            EXPECT_GE(ink.ratio, 4.5) << ink.text;
        }
    // One red figure at least for each of the three players; without this count the loop would
    // pass when no red was drawn at all.
    EXPECT_GE(red, 3);
}

} // namespace
