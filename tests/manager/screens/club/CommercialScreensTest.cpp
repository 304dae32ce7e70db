// The TV offers screen (956) and the commercial information screen (960)
// with its season selectors, for a sample-world club whose offers, deal,
// catering and merchandise figures the tests write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/club/Catering.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Merchandise.h"
#include "manager/club/TvDeal.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/club/CommercialInfoScreen.h"
#include "manager/screens/club/TvOffersScreen.h"
#include "support/ScreenShot.h"

namespace {

// Expected amounts go through FormatClubMoney too, so the tests compare figures and not a
// spelled-out money format. The returned string holds its own copy, so the local buffer may go out
// of scope.
std::string Money(double pesetas)
{
    char text[kFormatBufferSize];
    return FormatClubMoney(text, pesetas);
}
std::string Text(const CPxlWindow& w) { return w.GetText(); }

// Offer i carries rights 10 + i, which lets a test tell the offers apart after the club has taken
// them. Nothing here deletes an offer: the pointers are handed to the club, and the fixtures empty
// its list in TearDown.
void AddOffers(CTeam& club, int n)
{
    for (int i = 0; i < n; ++i) {
        auto* offer = new CTvDeal;
        offer->rights = 10 + static_cast<uint32_t>(i);
        offer->length = offer->yearsLeft = 2;
        // The remainder keeps the channel within 0 to 5: with eight offers, i = 6 and i = 7 come
        // back to channels 0 and 1.
        offer->channel = static_cast<uint8_t>(i % 6);
        club.AddTvOffer(offer);
    }
}

class TvOffersTest : public ClubScreenFixture<CTvOffersScreen> {
protected:
    // The offers go first, while the club pointer is still in use; the base fixture's own teardown
    // follows.
    void TearDown() override
    {
        club->ClearTvOffers();
        ClubScreenFixture::TearDown();
    }
};

TEST_F(TvOffersTest, TheStoredChoiceIsCheckedAndAClickStoresOrDropsIt)
{
    AddOffers(*club, 3);
    // The choice is stored before the screen opens, so row 2 can be checked below only if the
    // screen reads it from the club.
    club->SetTvOfferChoice(2);
    FromTheMenu([&](CTvOffersScreen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\ofertas_tv.htm");
        ASSERT_EQ(s.rowCount, 3);
        // Control ids are 100 plus the row index, and row tops lie 85 pixels apart from 65: row 2
        // has id 102 and top 65 + 2 * 85 = 235.
        EXPECT_EQ(s.rows[2].CtlId(), 102u);
        EXPECT_EQ(s.rows[0].rect.top, 65);
        EXPECT_EQ(s.rows[2].rect.top, 235);
        EXPECT_TRUE(s.rows[2].Checked());
        EXPECT_FALSE(s.rows[0].Checked());
        // A click on the checked row takes the choice back, and -1 stands for no choice; a click
        // on an unchecked row stores that row's index.
        ClickMiddle(s.rows[2]);
        EXPECT_EQ(club->GetTvOfferChoice(), -1);
        EXPECT_FALSE(s.rows[2].Checked());
        ClickMiddle(s.rows[0]);
        EXPECT_EQ(club->GetTvOfferChoice(), 0);
    });
    // The club's next match makes the chosen offer (the newest) its deal.
    const uint32_t newest = club->GetTvOffers()->rights;
    // The rights are copied before this call because it empties the offer list, as the last check
    // shows; reading them from the list afterwards would go through a null pointer.
    club->ProcessTvDeal();
    ASSERT_NE(club->GetTvDeal(), nullptr);
    EXPECT_EQ(club->GetTvDeal()->rights, newest);
    EXPECT_EQ(club->GetTvOffers(), nullptr);
}

TEST_F(TvOffersTest, NoMoreThanTheSixNewestOffersAreShown)
{
    // Two more than the screen has rows for, so the count has to stop at six.
    AddOffers(*club, 8);
    CTvOffersScreen& s = Open();
    EXPECT_EQ(s.rowCount, 6);
    EXPECT_EQ(s.rows[5].CtlId(), 105u);
    // The sixth row follows the same step: 65 + 5 * 85 = 490.
    EXPECT_EQ(s.rows[5].rect.top, 490);
    char icon[64];
    // The icon index counts from 0 but the file names count from 1, so 5 gives icotv_06.
    TvIconName(icon, sizeof icon, 5);
    EXPECT_STREQ(icon, "Graficos\\OfertasTV\\icotv_06.bmp");
}

// Six offers in a turn of a game of two managers: the sixth row (y 490 to
// 569, to x 675) keeps its place, and the frame's round Q, W and RESIGN
// buttons beside and under it show as on a screen without rows, its lit
// picture too, and a click anywhere on any of them (RESIGN's top under the
// row's bottom too) reaches the button.
TEST_F(TvOffersTest, TheSixthRowLeavesTheRoundButtonsShownAndAnswering)
{
    // The turn state is set before either screen opens, so the picture without rows and the one
    // with six rows are taken under the same conditions.
    gInManagerTurn = true;
    gHumanManagers.Resize(2);
    const auto buttons = [](CTvOffersScreen& s) {
        return std::vector<CFrameButton*>{&s.quitButton, &s.exitButton, &s.resignButton};
    };
    // Redraws the whole window, then collects the back buffer's pixels inside the three button
    // rectangles, in the fixed order quit, exit, resign. Two results are equal only if each button
    // pixel has the same colour; the mask drops the top byte, which is not part of it.
    const auto shown = [&](CTvOffersScreen& s) {
        s.Invalidate(false);
        main->UpdateAll();
        std::vector<uint32_t> pixels;
        for (const CFrameButton* b : buttons(s))
            for (int y = b->rect.top; y < b->rect.bottom; ++y)
                for (int x = b->rect.left; x < b->rect.right; ++x)
                    pixels.push_back(CPxlWindow::screenBack.GetPixel(x, y) & 0xFFFFFF);
        return pixels;
    };
    // The reference is taken while the club has no offers. It holds copied pixel values, so it
    // outlasts the second Open.
    const std::vector<uint32_t> bare = shown(Open());
    ASSERT_FALSE(bare.empty());
    AddOffers(*club, 6);
    CTvOffersScreen& s = Open();
    ASSERT_EQ(s.rowCount, 6);
    EXPECT_EQ(s.rows[5].rect, CRectangulo(4, 490, 675, 569));
    ASSERT_TRUE(s.resignButton.Created());
    // Guards the point of the test: if RESIGN no longer began above the row's bottom, the two
    // could not overlap there and the comparisons below would prove little.
    ASSERT_LT(s.resignButton.rect.top, s.rows[5].rect.bottom) << "RESIGN no longer under the sixth row";
    EXPECT_EQ(shown(s), bare);
    // A checked row is painted differently, so the buttons are compared again after it has been
    // lit.
    ClickMiddle(s.rows[5]);
    ASSERT_TRUE(s.rows[5].Checked());
    EXPECT_EQ(shown(s), bare) << "under the lit row";
    shots::Keep(CPxlWindow::screenBack, "956-six-offers");
    for (CFrameButton* b : buttons(s)) {
        ASSERT_TRUE(b->Created());
        const CRectangulo& r = b->rect;
        const int middle = (r.left + r.right) / 2;
        // Besides its centre, each button is tried two pixels below its top edge, which for RESIGN
        // is the strip shared with the sixth row.
        for (const CPunto at : {CPunto(middle, (r.top + r.bottom) / 2), CPunto(middle, r.top + 2)}) {
            // PointWindow gets a copy, so the failure message still prints the point that was
            // asked for.
            CPunto p = at;
            EXPECT_EQ(s.PointWindow(p), b) << b->CtlId() << " at " << at.x << "," << at.y;
        }
    }
}

// Tests write trades, production costs and season records straight into the human club, then open
// the screen, which works out its boxes from them. Figures changed after opening are followed by a
// new Open.
class CommercialInfoTest : public ClubScreenFixture<CCommercialInfoScreen> {
protected:
    void SetUp() override
    {
        ClubScreenFixture::SetUp();
        human = club->humanClub;
        ASSERT_NE(human, nullptr);
        // The selectors go back no further than season 99-00, so a 1999 date leaves no earlier
        // season; the tests about history set a later year.
        SetYear(1999);
    }
    // Undoes what the tests wrote into the merchandise lines and menu entries. An entry's season
    // records take a call of their own beside ClearHistory.
    void TearDown() override
    {
        for (CMerchandiseLine& line : human->merchandise.lines)
            line.Clear();
        for (CCateringProduct& p : human->catering.entries) {
            p.ClearHistory();
            p.seasonRecords.RemoveAll();
        }
        club->ClearTvOffers();
        ClubScreenFixture::TearDown();
    }
    // The screen takes the running season from the first ledger's date: with 2001 there, one step
    // back is labelled 00-01.
    void SetYear(uint16_t year) { club->GetFinanceWeek(0)->date = CGameDate(29, 8, year); }
    // A menu entry's purchase and sale.
    void Trade(uint32_t entry, uint32_t bought, uint32_t sold)
    {
        CCateringProduct& p = human->catering.entries[entry];
        // A unit costs 100 here and sells for 300 below, so Trade(e, 10, 4) adds 1,000 of expenses
        // and 1,200 of income.
        p.batches.Add(CCateringBatch{100.0f, 52, 0, bought, bought});
        p.sales.Add(CCateringSale{300.0f, sold, 0, 100.0f * static_cast<float>(sold)});
    }
    // The two leading figures are fixed because these tests look at costs and income alone.
    static CSalesSeasonRecord Record(uint32_t cost, uint32_t income) { return {10, 5, cost, income}; }

    CHumanClub* human = nullptr;
};

TEST_F(CommercialInfoTest, EntryShowsRefreshmentsAndAClickShowsTheProductsOwnFigures)
{
    // WATER (catering product 1) is sold at all three outlet kinds.
    Trade(22 + 1, 10, 4);
    // The same product sits at entries 23, 11 and 1, one for each outlet kind. This one buys
    // without selling, so its stock must count in the units bought and leave the units sold alone.
    Trade(10 + 1, 5, 0);
    Trade(1, 2, 1);
    FromTheMenu([&](CCommercialInfoScreen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\info_tv.htm");
        EXPECT_TRUE(s.products[0].Checked());
        EXPECT_EQ(Text(s.boxes[1]), "REFRESHMENTS");
        for (const CSeasonSelector& selector : s.selectors)
            EXPECT_EQ(Text(selector.label), "CURRENT SEASON");
        // Buttons count from 0 and the picture files from 1, so index 8 shows ico_cat09.
        ClickMiddle(s.products[8]);
        EXPECT_EQ(Text(s.boxes[1]), "WATER");
        EXPECT_STREQ(s.productPicture, "graficos\\tvmerchan\\ico_cat09_center.bmp");
        EXPECT_EQ(Text(s.boxes[2]), "U. BOUGHT");
        // Bought is 10 + 5 + 2 = 17 and sold is 4 + 0 + 1 = 5.
        EXPECT_EQ(Text(s.boxes[12]), "17");
        EXPECT_EQ(Text(s.boxes[13]), "5");
        // Expenses are 17 * 100 = 1,700 and income is 5 * 300 = 1,500. The result of -200 appears
        // as plain 200, so the dark red checked below is what marks it as a loss.
        EXPECT_EQ(Text(s.boxes[9]), Money(1700));
        EXPECT_EQ(Text(s.boxes[10]), Money(1500));
        EXPECT_EQ(Text(s.boxes[11]), Money(200));
        EXPECT_EQ(s.boxes[11].ColorFG().Value() & 0xFFFFFF, CColor(110, 0, 0).Value() & 0xFFFFFF);
        ClickMiddle(s.products[16]);
        EXPECT_EQ(Text(s.boxes[1]), "KEYRINGS");
        EXPECT_EQ(Text(s.boxes[2]), "UNITS MADE");
    });
}

// The product picture covers its whole box, 188 x 133, as drawn: no band of
// the box is left without it, for a catering product and a merchandise one.
TEST_F(CommercialInfoTest, TheProductPictureFillsItsBox)
{
    FromTheMenu([&](CCommercialInfoScreen& s) {
        for (const int k : {8, 16}) {
            ClickMiddle(s.products[k]);
            s.Invalidate(false);
            main->UpdateAll();
            shots::Keep(CPxlWindow::screenBack, "960-product-" + std::to_string(k + 1));
            // The back buffer is addressed in screen coordinates and the product surface from its
            // own corner, hence the absolute rectangle as offset.
            const CRectangulo box = s.boxes[0].AbsRect();
            const int w = box.right - box.left, h = box.bottom - box.top;
            ASSERT_EQ(w, 188);
            ASSERT_EQ(h, 133);
            // The sizes must match before the pixel loop, which uses one pair of coordinates for
            // both surfaces and would otherwise run past the smaller one.
            ASSERT_EQ(s.productSurface.Width(), w) << k;
            ASSERT_EQ(s.productSurface.Height(), h) << k;
            // Differences are counted so that a bad picture gives one failure and not up to 188 *
            // 133 = 25,004.
            int differing = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    differing += shots::Rgb(CPxlWindow::screenBack, box.left + x, box.top + y) !=
                                 shots::Rgb(s.productSurface, x, y);
            EXPECT_EQ(differing, 0) << "product " << k + 1;
        }
    });
}

TEST_F(CommercialInfoTest, AProductSumsOnlyTheOutletsThatSellIt)
{
    struct Case {
        int button; // k - 1
        std::vector<uint32_t> counted, others; // menu entries
    };
    // PIES (product 11): the restaurant and cafe entries; SALADS (product 12):
    // the restaurant entry only. The others belong to other products.
    const Case cases[] = {{13, {22 + 11, 10 + 11}, {11, 1}}, {6, {22 + 12}, {22, 12}}};
    // The others include slots that the plain offsets would reach: for SALADS, 10 + 12 = 22 and 12
    // itself. They trade 50 units against 3, so counting one by mistake shows at once.
    for (const Case& c : cases) {
        // The entries outlive the screen, so the trades of the previous case have to go before the
        // next one is written.
        for (CCateringProduct& p : human->catering.entries)
            p.ClearHistory();
        for (uint32_t e : c.counted)
            Trade(e, 3, 1);
        for (uint32_t e : c.others)
            Trade(e, 50, 20);
        CCommercialInfoScreen& s = Open();
        ClickMiddle(s.products[c.button]);
        // Each counted entry buys 3 and sells 1, which makes 6 and 2 for PIES and 3 and 1 for
        // SALADS.
        EXPECT_EQ(Text(s.boxes[12]), std::to_string(3 * c.counted.size())) << c.button;
        EXPECT_EQ(Text(s.boxes[13]), std::to_string(c.counted.size())) << c.button;
    }
}

TEST_F(CommercialInfoTest, LargeAmountsSwitchFormatAndALossIsShownRedWithoutItsSign)
{
    struct Case {
        uint32_t costs;
        std::string expenses;
    };
    char text[kFormatBufferSize];
    // The two cases sit on either side of the switch: 200,000,000 already takes the short form and
    // one peseta less does not. Both may share the buffer because each result is copied into its
    // string before the next is formatted.
    const Case cases[] = {{200000000, FormatMoney(text, 200000000.0)},
                          {199999999, FormatMoneyValue(text, 199999999.0)}};
    for (const Case& c : cases) {
        human->merchandise.lines[0].Clear();
        human->merchandise.lines[0].productionCosts = c.costs;
        CCommercialInfoScreen& s = Open();
        ClickMiddle(s.products[16]);
        EXPECT_EQ(Text(s.boxes[9]), c.expenses);
        EXPECT_EQ(Text(s.boxes[3]), c.expenses);
    }
    human->merchandise.lines[0].productionCosts = 2000000;
    CCommercialInfoScreen& s = Open();
    EXPECT_EQ(Text(s.boxes[5]), Money(2000000));
    EXPECT_EQ(s.boxes[5].ColorFG().Value() & 0xFFFFFF, CColor(110, 0, 0).Value() & 0xFFFFFF);
}

TEST_F(CommercialInfoTest, TheSelectorsStepThroughTheRecordedSeasonsDownTo1999)
{
    // The current season is then 01-02, which leaves 00-01 and 99-00 to go back to, although five
    // records are written.
    SetYear(2001);
    for (int i = 0; i < 5; ++i)
        human->merchandise.lines[1].seasonRecords.Add(Record(1000000u * static_cast<uint32_t>(i + 1), 0));
    // Record 0 is the season just before the current one, so this belongs to 00-01, as does the
    // merchandise cost of 1,000,000; the 2,000,000 belongs to 99-00.
    human->catering.entries[22].seasonRecords.Add(Record(7000000, 9000000));
    CCommercialInfoScreen& s = Open();
    CSeasonSelector& shop = s.selectors[CCommercialInfoScreen::kMerchandiseSelector];
    EXPECT_FALSE(shop.newer.Enabled());
    ClickMiddle(shop.older);
    EXPECT_EQ(Text(shop.label), "SEASON 00-01");
    // Only the merchandise totals follow this selector; line 0 has no records.
    EXPECT_EQ(Text(s.boxes[3]), Money(1000000));
    EXPECT_EQ(Text(s.boxes[6]), Money(0));
    ClickMiddle(shop.older);
    EXPECT_EQ(Text(shop.label), "SEASON 99-00");
    EXPECT_FALSE(shop.older.Enabled());
    EXPECT_EQ(Text(s.boxes[3]), Money(2000000));
    // A further click on the disabled arrow must leave the selector two seasons back.
    ClickMiddle(shop.older);
    EXPECT_EQ(shop.seasonsBack, 2u);

    CSeasonSelector& food = s.selectors[CCommercialInfoScreen::kCateringSelector];
    // Catering moves to 00-01 while merchandise stays at 99-00, so box 3 has to keep its
    // 2,000,000. The catering result is 9,000,000 - 7,000,000.
    ClickMiddle(food.older);
    EXPECT_EQ(Text(s.boxes[6]), Money(7000000));
    EXPECT_EQ(Text(s.boxes[7]), Money(9000000));
    EXPECT_EQ(Text(s.boxes[8]), Money(2000000));
    EXPECT_EQ(Text(s.boxes[3]), Money(2000000));
}

TEST_F(CommercialInfoTest, OneRecordOffersOneSeasonBackAndNoneOffersNone)
{
    // The year alone would allow four steps back, so the stop after one comes from the number of
    // records.
    SetYear(2003);
    // The record holds zeros and belongs to a merchandise line, not to the refreshments shown on
    // entry, yet it opens a season to the product selector: what counts is that a record exists.
    human->merchandise.lines[1].seasonRecords.Add(Record(0, 0));
    CCommercialInfoScreen& s = Open();
    CSeasonSelector& product = s.selectors[CCommercialInfoScreen::kProductSelector];
    EXPECT_TRUE(product.older.Enabled());
    ClickMiddle(product.older);
    EXPECT_EQ(Text(product.label), "SEASON 02-03");
    EXPECT_FALSE(product.older.Enabled());
    EXPECT_TRUE(product.newer.Enabled());
    ClickMiddle(product.newer);
    EXPECT_EQ(Text(product.label), "CURRENT SEASON");
    EXPECT_FALSE(product.newer.Enabled());
    EXPECT_TRUE(product.older.Enabled());

    human->merchandise.lines[1].seasonRecords.RemoveAll();
    CCommercialInfoScreen& none = Open();
    for (const CSeasonSelector& selector : none.selectors) {
        EXPECT_FALSE(selector.older.Enabled());
        EXPECT_FALSE(selector.newer.Enabled());
    }
}

TEST_F(CommercialInfoTest, TheDealBoxShowsTheDealOrSaysThereIsNone)
{
    CCommercialInfoScreen& none = Open();
    // A position of 0 means the text begins with this sentence; the second sentence may stand
    // anywhere after it.
    EXPECT_EQ(Text(none.dealBox).find("You have no TV deal at present."), 0u);
    EXPECT_NE(Text(none.dealBox).find("Wait to receive some Contract offers."), std::string::npos);
    EXPECT_FALSE(none.dealBox.Enabled());
    EXPECT_EQ(none.dealBox.Image(1), nullptr);

    AddOffers(*club, 1);
    // A deal comes about as in play: an offer is chosen, then processed.
    club->SetTvOfferChoice(0);
    club->ProcessTvDeal();
    ASSERT_NE(club->GetTvDeal(), nullptr);
    CCommercialInfoScreen& dealt = Open();
    char clause[1024];
    club->GetTvDeal()->Describe(clause, sizeof clause, club->leagueCountry);
    std::string shown = Text(dealt.dealBox);
    // Line breaks become spaces in both texts, so the comparison is about the words and not about
    // where the box or the clause breaks its lines.
    for (char& c : shown)
        if (c == '\n')
            c = ' ';
    std::string expected = clause;
    for (char& c : expected)
        if (c == '\n')
            c = ' ';
    EXPECT_EQ(shown, expected);
    EXPECT_NE(dealt.dealBox.Image(1), nullptr);
}

} // namespace
