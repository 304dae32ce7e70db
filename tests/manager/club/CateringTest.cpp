/*
 * Exercises the catering model from a single product, through the menus and totals of a club, up
 * to the table of outlet sites. Orders are stamped with the global gWeekCounter, while stock,
 * sales and notices take the week as an argument, so a test can order once and then ask about
 * other weeks. Tests on CateringClub add a human-managed team, whose inboxes and ratings show what
 * the weekly calls did. Weekly sales draw from the shared random generator, so it is seeded
 * wherever stock can sell. The menus share one array: bar 0 to 9, cafe 10 to 21, restaurant 22 to
 * 37.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "manager/club/Catering.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/Stadium.h"
#include "platform/Random.h"
#include "tests/manager/club/ClubFixture.h"

namespace {

// Positions within a menu, the same in all three outlets: tea is entry 3 of the bar, 10 + 3 of the
// cafe and 22 + 3 of the restaurant.
constexpr uint32_t kRefreshments = 0, kWater = 1, kCoffee = 2, kTea = 3, kSandwiches = 4;

// Hands out a reference into the catering's own array, so ordering, selling or repricing through
// it changes the object under test.
CCateringProduct& Bar(CCatering& c, uint32_t i) { return c.Menu(kOutletBar)[i]; }

class CateringClub : public ::testing::Test, public HumanTeamFixture {
public:
    CCatering catering;
    // Loads templates for the three notices that PostWeeklyNotices files: 1200 warns of a coming
    // expiry, 1201 reports sold-out products, 1202 gives the value that expired.
    CateringClub() { LoadTemplates({{1200, 8, 0, 0}, {1201, 8, 0, 0}, {1202, 8, 0, 0}}); }
    std::string Text1(uint32_t id)
    {
        const CManagerMessage* m = FindMessage(club(), id);
        return m && m->text1 ? m->text1 : "<none>";
    }
};

} // namespace

TEST(CateringProduct, UnitCostFallsWithTheOrderSize)
{
    CCatering c;
    const CCateringProduct& refreshments = Bar(c, kRefreshments);
    // The unit cost falls in a straight line from 110 at 50 units to 60.3 at 50,000 and stays
    // there. For 400 units that is 350 x 49.7 / 49,950 = 0.348 off the 110.
    EXPECT_FLOAT_EQ(refreshments.GetUnitCost(50), 110.0f);
    EXPECT_FLOAT_EQ(refreshments.GetUnitCost(400), 109.651756f); // about 109.65
    EXPECT_FLOAT_EQ(refreshments.GetUnitCost(50000), 60.3f);
    EXPECT_FLOAT_EQ(refreshments.GetUnitCost(200000), 60.3f);
    EXPECT_GT(refreshments.GetUnitCost(0), 110.0f); // slightly above below 50 units
    // Order returns the cost of the whole batch, here 50 x 110.
    EXPECT_FLOAT_EQ(Bar(c, kRefreshments).Order(50), 5500.0f);
}

TEST(CateringProduct, MenusCopyTheCatalogue)
{
    CCatering c;
    EXPECT_STREQ(c.entries[22].name, "REFRESHMENTS");
    EXPECT_STREQ(c.entries[37].name, "PASTA DISHES");
    EXPECT_STREQ(c.entries[9].name, "BURGERS");  // last of the bar
    EXPECT_STREQ(c.entries[21].name, "PIES");    // last of the cafe
    EXPECT_STREQ(c.entries[37].largePicture, "graficos\\catering\\cat_16_big.bmp");
    EXPECT_STREQ(c.entries[1].smallPicture, "graficos\\catering\\cat_09.bmp");
    // The starting cost is the next float above 60. EXPECT_EQ is needed here, because
    // EXPECT_FLOAT_EQ would accept 60 itself as well.
    EXPECT_EQ(c.entries[0].baseCost, std::nextafter(60.0f, 61.0f));
    EXPECT_EQ(c.entries[13].price, 125.0f);
}

TEST(CateringProduct, BatchSellsFromItsOrderWeekUntilItsExpiryWeek)
{
    CCatering c;
    CCateringProduct& s = Bar(c, kSandwiches); // shelf life 15
    // The batch takes its week from the counter at the moment of ordering. Setting the counter
    // back to 0 afterwards shows that the queries go by their argument alone, and leaves the
    // global as other tests expect it.
    gWeekCounter = 10;
    s.Order(100);
    gWeekCounter = 0;
    EXPECT_EQ(s.GetStock(9), 0u);
    EXPECT_EQ(s.GetStock(10), 100u);
    // Ordered in week 10 with a shelf life of 15, the batch expires in week 25: week 24 is the
    // last that can sell it, with one week to go, and past week 25 the count turns negative.
    EXPECT_EQ(s.GetStock(24), 100u);
    EXPECT_EQ(s.GetStock(25), 0u);
    EXPECT_EQ(s.GetWeeksToExpiry(24), 1);
    EXPECT_EQ(s.GetWeeksToExpiry(26), -1);
    EXPECT_EQ(s.Sell(25, 10, false), 0.0f);
}

TEST(CateringProduct, ShortSaleSellsWhatThereIsAndFlagsSoldOut)
{
    CCatering c;
    CCateringProduct& p = Bar(c, kSandwiches);
    EXPECT_EQ(p.Sell(0, 10, false), 0.0f); // nothing usable: no record, no flag
    EXPECT_EQ(p.sales.count, 0);
    EXPECT_EQ(p.flags, 0u);

    p.Order(40);
    p.Order(20);
    // Each order is priced by its own size, so 40 and 20 units cost more than one order of 60
    // would. The last argument of Sell, when true, takes the cost of the units sold off the
    // returned revenue.
    const float cost = 40 * p.GetUnitCost(40) + 20 * p.GetUnitCost(20);
    EXPECT_FLOAT_EQ(p.Sell(0, 100, true), 60 * 450.0f - cost);
    EXPECT_EQ(p.flags, kCateringSoldOut);
    EXPECT_EQ(p.GetUnitsSold(0), 60u);
    EXPECT_EQ(p.GetStock(0), 0u);
}

TEST(CateringProduct, PriceChangeWithinAWeekStartsASecondRecord)
{
    CCatering c;
    CCateringProduct& p = Bar(c, kCoffee);
    p.Order(100);
    // A sale joins the last record only while week and price agree. The 10 units at 125 stay apart
    // from the later 10 + 5 at 150, and GetPriceAt(3) answers with the first record of that week.
    EXPECT_FLOAT_EQ(p.Sell(3, 10, false), 1250.0f);
    p.price = 150;
    EXPECT_FLOAT_EQ(p.Sell(3, 10, false), 1500.0f);
    p.Sell(3, 5, false);
    ASSERT_EQ(p.sales.count, 2);
    EXPECT_EQ(p.sales.items[1].units, 15u);
    EXPECT_EQ(p.GetPriceAt(3), 125.0f);
    EXPECT_EQ(p.GetPriceAt(9), 150.0f); // none that late: the last record's
    EXPECT_FLOAT_EQ(p.GetRevenue(3), 1250.0f + 15 * 150.0f);
    EXPECT_FLOAT_EQ(p.GetRevenue(kCateringAllWeeks), 1250.0f + 15 * 150.0f);
    EXPECT_EQ(p.GetRevenue(4), 0.0f);
}

TEST(Catering, SelectorsFollowTheMenuLengths)
{
    CCatering c;
    // One unit of everything makes a cost of zero mean that the selector matched no product, not
    // that nothing was ordered.
    for (uint32_t i = 0; i < kCateringMenuEntries; ++i)
        c.entries[i].Order(1);
    // Index 10: the cafe's and the restaurant's pizza; index 12 only the restaurant's salads.
    EXPECT_FLOAT_EQ(c.GetPurchaseCost(0, kOutletNone, 10), 2 * c.entries[32].GetUnitCost(1));
    // The bar ends at index 9, so index 10 must not run on into the cafe's entries, which follow
    // it in the array.
    EXPECT_EQ(c.GetPurchaseCost(0, kOutletBar, 10), 0.0f);
    EXPECT_FLOAT_EQ(c.GetPurchaseCost(0, kOutletNone, 12), c.entries[34].GetUnitCost(1));
    // An outlet of 7 selects all outlets, and 16, one past the restaurant's last index, selects
    // all products. The orders were all placed in one week, so asking for that week or for all
    // weeks gives the same sum.
    EXPECT_FLOAT_EQ(c.GetPurchaseCost(kCateringAllWeeks, kOutletCafe, kCateringAllProducts),
                    c.GetPurchaseCost(0, 7, kCateringAllProducts) - c.GetPurchaseCost(0, kOutletBar, 16) -
                        c.GetPurchaseCost(0, kOutletRestaurant, 16));
}

TEST(Catering, ProductSummaryKeepsSixteenBitCounts)
{
    CCatering c;
    // The summary adds the tea of all three menus: 65,535 + 1 + 100 = 65,636, which is 100 more
    // than 16 bits can count.
    c.entries[22 + kTea].Order(65535);
    c.entries[10 + kTea].Order(1);
    c.entries[kTea].Order(100);
    EXPECT_EQ(c.entries[kTea].Sell(0, 30, false), 3750.0f);
    const CCateringSummary s = c.GetProductSummary(kTea);
    EXPECT_EQ(s.unitsOrdered, 100u); // 65,636 wraps
    EXPECT_EQ(s.unitsSold, 30u);
    EXPECT_EQ(s.revenue, 3750);
}

TEST(Catering, PriceIndex)
{
    CCatering c;
    EXPECT_EQ(c.GetPriceIndex(0, 3), 65u);
    EXPECT_EQ(c.GetPriceIndex(6, 3), 65u);
    // A first argument of 7 or a second of 0 gives a flat 50. That differs from the 0 below, which
    // is a real result for products that are free.
    EXPECT_EQ(c.GetPriceIndex(7, 3), 50u);
    EXPECT_EQ(c.GetPriceIndex(0, 0), 50u);
    for (CCateringProduct& p : c.entries)
        p.price = 0;
    EXPECT_EQ(c.GetPriceIndex(0, 3), 0u);
}

TEST(Catering, DemandFactor)
{
    EXPECT_EQ(CCatering::GetDemandFactor(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(CCatering::GetDemandFactor(1, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(CCatering::GetDemandFactor(0.5f, 1), 1.0f); // free: x to the power 0
    EXPECT_FLOAT_EQ(CCatering::GetDemandFactor(2.0f, -1.0f), 1.0f); // clamped to 1 and 0
    EXPECT_FLOAT_EQ(CCatering::GetDemandFactor(0.5f, 0), 1.0f / 9);
}

TEST(CateringTable, SiteChecks)
{
    CCateringTable t;
    t.Reset();
    struct Case {
        uint32_t kind;
        int32_t site;
        uint32_t capacity;
        int32_t result;
    };
    // A result of 0 means the site can be used. A negative multiple of 1,000 is the capacity the
    // site needs, -2 a site outside 0 to 21, and -1 a kind that cannot be built. Site 0 needs no
    // capacity at all.
    const Case cases[] = {
        {1, 12, 14999, -15000}, {1, 12, 15000, 0}, {3, 14, 29999, -30000}, {2, 21, 89999, -90000},
        {2, 21, 90000, 0},      {1, 22, 90000, -2}, {1, -1, 90000, -2},     {0, 3, 90000, -1},
        {4, 3, 90000, -1},      {1, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.CheckSite(c.kind, c.site, c.capacity), c.result) << c.kind << " " << c.site << " " << c.capacity;
}

TEST(CateringTable, BuildingAnOutlet)
{
    CCateringTable t;
    t.Reset();
    // The return value is the price, and the same whether the last argument asks for building time
    // (1: five weeks, not ready) or for an outlet that is ready at once (0).
    EXPECT_EQ(t.BuildOutlet(kOutletRestaurant, 12, 20000, 1), 5000000.0f);
    EXPECT_EQ(t.sites[12].ready, 0);
    EXPECT_EQ(t.sites[12].weeksLeft, 5u);
    EXPECT_EQ(t.sites[12].customers, 120u);
    // An occupied site answers with a positive number before the kind is looked at; on an empty
    // site kind 0 gives -1.
    EXPECT_EQ(t.CheckSite(0, 12, 20000), 3);
    EXPECT_EQ(t.BuildOutlet(kOutletRestaurant, 4, 0, 0), 5000000.0f);
    EXPECT_EQ(t.sites[4].ready, 1);
    // A refusal hands back the code of CheckSite as a float, so callers can tell it from a price
    // by its sign, and the site stays empty.
    EXPECT_EQ(t.BuildOutlet(kOutletBar, 13, 100, 0), -15000.0f);
    EXPECT_EQ(t.sites[13].kind, kOutletNone);
    // Kinds outside the tables, or none, build nothing.
    EXPECT_EQ(t.BuildOutlet(7, 5, 90000, 0), -1.0f);
    EXPECT_EQ(t.BuildOutlet(kOutletNone, 12, 90000, 0), -1.0f);
    EXPECT_EQ(t.sites[12].kind, kOutletRestaurant);
    EXPECT_EQ(t.sites[5].kind, kOutletNone);
}

TEST_F(CateringClub, SoldOutNoticeNamesUpToFiveProducts)
{
    struct Case {
        std::vector<uint32_t> flagged;
        const char* text;
    };
    // The verb follows the product when there is one name and is "are" from two on. Four names
    // already end in dots although none is left out; of seven, the last two are dropped.
    const Case cases[] = {
        {{kWater}, "Water is"},
        {{kRefreshments}, "Refreshments are"},
        {{kWater, kTea}, "Water, tea are"},
        {{0, 1, 2, 3}, "Refreshments, water, coffee, tea... are"},
        {{0, 1, 2, 3, 4, 5, 6}, "Refreshments, water, coffee, tea, sandwiches... are"},
    };
    for (const Case& c : cases) {
        // FindMessage returns the first message with an id, so the notice of the previous row has
        // to go before the next is filed.
        club().inboxes.Clear();
        for (uint32_t i : c.flagged)
            catering.entries[22 + i].flags = kCateringSoldOut;
        catering.PostWeeklyNotices(0, team);
        EXPECT_EQ(Text1(1201), c.text);
        // Posting clears the flags, which is why the second call after the loop, with no sale in
        // between, files nothing.
        for (const CCateringProduct& p : catering.entries)
            EXPECT_EQ(p.flags, 0u);
    }
    club().inboxes.Clear();
    catering.PostWeeklyNotices(0, team);
    EXPECT_EQ(club().inboxes.Count(), 0u);
}

TEST_F(CateringClub, ExpiryNoticesAndTheExpiredValue)
{
    gWeekCounter = 10;
    CCateringProduct& s = Bar(catering, kSandwiches);
    const float cost = s.Order(100);
    Bar(catering, kRefreshments).Order(10); // far from its expiry
    catering.entries[10 + kSandwiches].Order(0); // an empty batch still counts for the warning
    catering.PostWeeklyNotices(24, team);
    EXPECT_EQ(Text1(1200), "Sandwiches are");
    EXPECT_EQ(FindMessage(club(), 1202), nullptr);

    club().inboxes.Clear();
    // Selling 40 in the last usable week leaves 60 of the 100 units to expire in week 25, so the
    // notice reports 60 / 100 of what the batch cost, cut to a whole amount.
    EXPECT_FLOAT_EQ(s.Sell(24, 40, false), 40 * 450.0f);
    catering.PostWeeklyNotices(25, team);
    EXPECT_EQ(FindMessage(club(), 1200), nullptr);
    EXPECT_EQ(Text1(1202), "Sandwiches");
    char amount[64];
    FormatMoneySigned(amount, std::trunc(cost * 60 / 100));
    EXPECT_STREQ(FindMessage(club(), 1202)->text2, amount);
}

TEST_F(CateringClub, ClubWithoutStockSellsNothingAndRatesZero)
{
    CCateringTable sites;
    sites.Reset();
    sites.BuildOutlet(kOutletBar, 0, 30000, 0);
    sites.BuildOutlet(kOutletCafe, 10, 30000, 0);
    // A week without sales adds a sample of 0 to the running mean: (200 x 1 + 0) / 2 = 100, with
    // the count going up to 2.
    team.rating.values[13] = 200;
    team.rating.counts[13] = 1;
    const uint32_t state = plat::GetRandState();
    catering.ProcessWeeklySales(team, 4, 30000, sites, 3, 0);
    EXPECT_EQ(plat::GetRandState(), state); // no draws
    EXPECT_EQ(team.rating.values[13], 100);
    EXPECT_EQ(team.rating.counts[13], 2);
    EXPECT_EQ(catering.lastSalesWeek, 4u);
    EXPECT_EQ(catering.GetRevenue(4, 0, 16), 0.0f);
}

TEST_F(CateringClub, OuterSiteSellsTwiceOverToItsCustomers)
{
    CCateringTable sites;
    sites.Reset();
    sites.BuildOutlet(kOutletBar, 0, 30000, 0);
    CCateringProduct& p = Bar(catering, kRefreshments);
    p.Order(100000);
    // One of ten bar products in stock: a = 0.08, b = 300 / 480 x 0.33, so the
    // demand factor is about 0.01518 and 1000 customers over 7 days give 318 buyers:
    // a share of 5 x 318.
    plat::SRand(77);
    // Predicts the sale by taking the same draw first; seeding again with 77 then gives the sale
    // this very number. Any draw placed ahead of the bar's first product would break the match.
    const int r = plat::Rand() % 1590;
    const uint32_t q = static_cast<uint32_t>(r * 300 / 480);
    // With q at 0 the checks below would also hold if nothing were sold. The highest possible q is
    // 1589 x 300 / 480 = 993, so the stock of 100,000 never limits the sale.
    ASSERT_GT(q, 0u);
    plat::SRand(77);
    catering.ProcessWeeklySales(team, 0, 30000, sites, 3, 0);
    EXPECT_EQ(p.GetUnitsSold(0), 2 * q);
    EXPECT_EQ(p.GetStock(0), 100000 - 2 * q);
    EXPECT_FLOAT_EQ(catering.GetRevenue(0, 0, 16), 2 * q * 180.0f);
    // Water has the same share but nothing to sell.
    EXPECT_EQ(Bar(catering, kWater).sales.count, 0);
}

TEST_F(CateringClub, AutoOrderFillsUpToTheSitesTarget)
{
    CStadium ground{};
    ground.capacity = 40000;
    team.stadium = &ground;
    CCateringTable sites;
    sites.Reset();
    sites.BuildOutlet(kOutletBar, 2, 40000, 0);
    CCateringProduct& p = Bar(catering, kRefreshments);
    p.Order(2400);
    catering.AutoOrder(0, sites, team);
    EXPECT_EQ(p.batches.count, 1); // 2,400 is not below a tenth of 24,000
    EXPECT_EQ(Bar(catering, kWater).batches.items[0].unitsOrdered, 24000u);
    EXPECT_EQ(catering.entries[10].batches.count, 0); // no cafe
    // One unit less leaves 2,399, below the threshold of 2,400. The new batch is the full 24,000
    // and not the difference, so 26,399 are then in stock.
    p.Sell(0, 1, false);
    catering.AutoOrder(0, sites, team);
    ASSERT_EQ(p.batches.count, 2);
    EXPECT_EQ(p.batches.items[1].unitsOrdered, 24000u);
    // The stadium is a local and ends with this body, while the team lives on in the fixture, so
    // the pointer must not outlast it.
    team.stadium = nullptr;
}

TEST_F(CateringClub, SaturdayBooksTheWeeksOrdersAndTheSeasonClearsThem)
{
    team.stadiumWorks->catering.Reset(); // no outlet sells
    club().catering.entries[0].Order(50);
    team.BookWeeklyFinances();
    // The whole order of 50 x 110 is booked as an expense in the week it is placed, although none
    // of it has been sold.
    EXPECT_EQ(week().cateringExpenses, 5500.0f);
    EXPECT_EQ(week().cateringIncome, 0.0f);

    club().catering.entries[0].price = 999;
    // In virtual mode the new season keeps the batches; only the second call, with the mode off,
    // drops them.
    optVirtualMode = 1;
    club().StartSeason(team);
    EXPECT_EQ(club().catering.entries[0].batches.count, 1);
    optVirtualMode = 0;
    club().StartSeason(team);
    EXPECT_EQ(club().catering.entries[0].batches.count, 0);
    EXPECT_EQ(club().catering.entries[0].price, 999.0f); // prices stay
}

TEST_F(CateringClub, FreeProductsSellAtALoss)
{
    CCateringTable sites;
    sites.Reset();
    sites.BuildOutlet(kOutletBar, 0, 30000, 0);
    sites.BuildOutlet(kOutletBar, 10, 30000, 0);
    for (uint32_t i = 0; i < 10; ++i) {
        Bar(catering, i).Order(5000);
        Bar(catering, i).price = 0;
    }
    // Income of 0 against goods that cost money is a loss, so the week's sample is 0 and the mean
    // becomes (100 + 0) / 2 = 50.
    team.rating.values[13] = 100;
    team.rating.counts[13] = 1;
    plat::SRand(5);
    catering.ProcessWeeklySales(team, 0, 30000, sites, 3, 0);
    EXPECT_GT(catering.entries[0].GetUnitsSold(0), 0u);
    EXPECT_EQ(catering.GetRevenue(0, kOutletBar, kCateringAllProducts), 0.0f);
    EXPECT_EQ(team.rating.values[13], 50); // the sample of a loss is 0
}
