// The catering screen (965) of the sample world's human club, reached from
// the FINANCES tab: the outlet tabs and menus, the price and quantity steps,
// the weekly order, and the figures its paint writes.
#include <gtest/gtest.h>

#include <string>

#include "manager/club/Catering.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Team.h"
#include "manager/screens/club/CateringInfoScreen.h"
#include "manager/screens/club/CateringScreen.h"
#include "manager/screens/club/ClubScreenFixture.h"

namespace {

constexpr uint32_t kPizza = 10;

class CateringScreenTest : public ClubScreenFixture<CCateringScreen> {
protected:
    CCatering& Catering() { return club->humanClub->catering; }
    CCateringProduct& Entry(uint32_t i) { return Catering().entries[i]; }
};

TEST_F(CateringScreenTest, OpeningShowsTheCafeMenuAndTakesTheCateringNoticesOut)
{
    CManagerMessage notice;
    for (uint32_t id : {1200u, 1201u, 1202u, 1076u}) {
        notice.id = id;
        club->humanClub->inboxes[TemplateInbox(id)].Add(notice);
    }
    ASSERT_EQ(club->humanClub->inboxes.Count(), 4u);
    FromTheMenu([&](CCateringScreen& s) {
        EXPECT_TRUE(s.tabs[1].Checked());
        EXPECT_FALSE(s.tabs[0].Checked());
        EXPECT_EQ(s.kind, 2u);
        EXPECT_EQ(s.selected, &Entry(10));
        EXPECT_STREQ(s.selected->name, "REFRESHMENTS");
        for (int i = 0; i < CCateringScreen::kProducts; ++i)
            EXPECT_EQ(s.products[i].Enabled(), i < 12) << i;
        EXPECT_EQ(s.chartSelection, 0u);
    });
    // Only the unrelated notice stays.
    EXPECT_EQ(club->humanClub->inboxes.Count(), 1u);
}

TEST_F(CateringScreenTest, ThePriceStopsAtTheReferencePriceAndTheBaseCost)
{
    FromTheMenu([&](CCateringScreen& s) {
        CCateringProduct& p = *s.selected;
        p.referencePrice = 500;
        p.baseCost = 10;
        p.price = 490;
        Click(s.priceUp);
        EXPECT_FLOAT_EQ(p.price, 500);
        EXPECT_FALSE(s.priceUp.Enabled());
        p.price = 25;
        Click(s.priceDown);
        EXPECT_FLOAT_EQ(p.price, 10);
        EXPECT_FALSE(s.priceDown.Enabled());
        EXPECT_TRUE(s.priceUp.Enabled());
        // The bar menu's own price of the same product stays.
        EXPECT_NE(Entry(0).price, 10.0f);
    });
}

TEST_F(CateringScreenTest, TheQuantityLadder)
{
    const uint32_t up[][2] = {{190, 200}, {200, 250}, {950, 1000}, {1000, 2000}, {49000, 50000}, {50000, 50000}};
    const uint32_t down[][2] = {{2000, 1000}, {1000, 950}, {250, 200}, {200, 190}, {60, 50}, {40, 40}};
    FromTheMenu([&](CCateringScreen& s) {
        for (const auto& row : up) {
            s.selected->orderQuantity = row[0];
            Click(s.quantityUp);
            EXPECT_EQ(s.selected->orderQuantity, row[1]) << row[0];
        }
        for (const auto& row : down) {
            s.selected->orderQuantity = row[0];
            Click(s.quantityDown);
            EXPECT_EQ(s.selected->orderQuantity, row[1]) << row[0];
        }
    });
}

TEST_F(CateringScreenTest, AnOrderTakesTheOrderControlsAwayForThatProductOnly)
{
    FromTheMenu([&](CCateringScreen& s) {
        s.selected->orderQuantity = 300;
        ASSERT_TRUE(s.order.Created());
        Click(s.order);
        EXPECT_EQ(Entry(10).GetUnitsOrderedSince(gWeekCounter), 300u);
        EXPECT_FALSE(s.order.Created());
        EXPECT_FALSE(s.quantityUp.Created());
        EXPECT_FALSE(s.quantityDown.Created());
        ClickMiddle(s.products[1]);
        ASSERT_EQ(s.selected, &Entry(11));
        EXPECT_TRUE(s.order.Created());
        EXPECT_TRUE(s.quantityUp.Created());
        ClickMiddle(s.products[0]);
        ASSERT_EQ(s.selected, &Entry(10));
        EXPECT_FALSE(s.order.Created());
    });
}

TEST_F(CateringScreenTest, BarsAfterPizzaSelectsTheBarMenusFirstEntry)
{
    FromTheMenu([&](CCateringScreen& s) {
        ClickMiddle(s.products[kPizza]);
        ASSERT_EQ(s.selected, &Entry(10 + kPizza));
        ClickMiddle(s.tabs[0]);
        EXPECT_EQ(s.kind, 1u);
        EXPECT_EQ(s.selected, &Entry(0));
        EXPECT_TRUE(s.tabs[0].Checked());
        EXPECT_FALSE(s.tabs[1].Checked());
        for (int i = 0; i < CCateringScreen::kProducts; ++i)
            EXPECT_EQ(s.products[i].Enabled(), i < 10) << i;
        ClickMiddle(s.tabs[2]);
        EXPECT_EQ(s.selected, &Entry(22));
        for (int i = 0; i < CCateringScreen::kProducts; ++i)
            EXPECT_TRUE(s.products[i].Enabled()) << i;
    });
}

TEST_F(CateringScreenTest, TheChartSelectorEmphasisesASeriesAndASecondClickNone)
{
    FromTheMenu([&](CCateringScreen& s) {
        Click(s.chartButtons[1]);
        EXPECT_EQ(s.chartSelection, uint32_t{CCateringScreen::kIncomeId});
        Click(s.chartButtons[1]);
        EXPECT_EQ(s.chartSelection, 0u);
    });
}

TEST_F(CateringScreenTest, TheChartFollowsTheWeeksBeforeThisOneAndAPriceChange)
{
    CCateringScreen& first = Open();
    for (const auto& s : first.series)
        EXPECT_TRUE(s.empty());
    gWeekCounter = 3;
    club->humanClub->weeklyStanding[1] = 7;
    CCateringScreen& s = Open();
    for (const auto& one : s.series)
        EXPECT_EQ(one.size(), 3u);
    EXPECT_FLOAT_EQ(s.series[3][1], 7.0f);
    // The series are kept between paints: a repaint over a box still draws them.
    Painted once(s);
    EXPECT_EQ(s.series[1].size(), 3u);
}

TEST_F(CateringScreenTest, ARestaurantOnSiteThreeDrawsItsMarkerAndAnEmptySiteNone)
{
    ASSERT_NE(club->stadiumWorks, nullptr);
    CCateringScreen& s = Open();
    club->stadiumWorks->catering.BuildOutlet(3, 3, s.capacity, 0);
    ASSERT_EQ(club->stadiumWorks->catering.CheckSite(1, 3, s.capacity), 3);
    Painted painted(s);
    ASSERT_TRUE(s.markers[3].Created());
    const uint32_t marker = s.markers[3].GetPixel(3, 3) & 0xFFFFFF;
    EXPECT_EQ(painted.At(329 + 3, 261 + 3), marker);
    EXPECT_NE(painted.At(214 + 3, 288 + 3), marker);
}

} // namespace

namespace {

// The info screen (990), which only the factory builds: a panel per product
// with the summary of the moment it opened.
class CateringInfoScreenTest : public ClubScreenFixture<CCateringInfoScreen> {};

TEST_F(CateringInfoScreenTest, EachPanelHoldsItsProductsSummaryAtItsPlace)
{
    CCateringProduct& pizza = club->humanClub->catering.entries[22 + kPizza];
    pizza.Order(120);
    CCateringInfoScreen& s = Open();
    const CCateringInfoPanel& p = s.panels[kPizza];
    EXPECT_STREQ(p.GetText(), "PIZZA");
    EXPECT_EQ(p.product, kPizza);
    EXPECT_EQ(p.summary.unitsOrdered, club->humanClub->catering.GetProductSummary(kPizza).unitsOrdered);
    EXPECT_GE(p.summary.unitsOrdered, 120u);
    EXPECT_EQ(s.panels[2].rect.left, 432);
    EXPECT_EQ(s.panels[2].rect.top, 202);
    EXPECT_EQ(s.panels[15].rect.left, 0);
}

} // namespace
