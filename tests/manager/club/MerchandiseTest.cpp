/*
 * Checks the club shop from its cost and demand tables up to the weekly booking in the club's
 * finances. Sell first sells from stock, then takes in the open orders, and returns what their
 * production cost; BookWeek carries costs and revenue into the ledger and cash. Sales are filed
 * under the global week counter, so a test moves that counter to reach the next week. The shop's
 * level multiplies demand, and level 0 means there is no shop.
 */
#include <gtest/gtest.h>

#include "manager/club/Merchandise.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "tests/manager/club/ClubFixture.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

// Indexes into the shop's lines, used as product numbers by the cost and demand functions too.
constexpr uint32_t kKeyrings = 0, kTracksuits = 3, kShirts = 4;

class ShopClub : public ::testing::Test, public HumanTeamFixture {
public:
    ShopClub() { LoadTemplates({{1156, 8, 0, 0}, {1167, 8, 0, 0}}); }
    // Returns the club's own shop by reference, so what a test sets here is what the booking
    // functions work on.
    CMerchandise& shop() { return club().merchandise; }
};

} // namespace

TEST(MerchandiseTables, BulkDiscountsLowerTheUnitCost)
{
    // After the first, each quantity lies one above a threshold. The expected costs fall by a
    // fifteenth of the base at each step, with keyrings rounded up: 100 * 14 / 15 = 93.3 becomes
    // 94, while 6000 * 14 / 15 is exactly 5600.
    const uint32_t quantities[] = {1, 5001, 10001, 20001, 50001, 100001, 200001};
    const uint32_t keyrings[] = {100, 94, 87, 80, 74, 67, 60};
    const uint32_t tracksuits[] = {6000, 5600, 5200, 4800, 4400, 4000, 3600};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(MerchandiseUnitCost(0, kKeyrings, quantities[k]), keyrings[k]) << k;
        EXPECT_EQ(MerchandiseUnitCost(3, kTracksuits, quantities[k]), tracksuits[k]) << k;
    }
    EXPECT_EQ(MerchandiseUnitCost(0, kKeyrings, 5000), 100u); // the threshold itself is no step
    EXPECT_EQ(MerchandiseUnitCost(4, kKeyrings, 2501), 94u);  // halved from level 4
    EXPECT_EQ(MerchandiseUnitCost(4, kKeyrings, 2500), 100u);
    EXPECT_EQ(MerchandiseUnitCost(0, 12, 100), 1u);           // no such product: base cost 0
}

TEST(MerchandiseTables, DemandByLevelPositionAndPrice)
{
    struct Case {
        uint32_t level, shop, position, product, price, demand;
    };
    // In the notes u is the percentage of buyers lost. Demand is base times shop level times (100
    // - u) / 100 with the fraction dropped: shirts have a base of 140, so shop 3 gives 420, and 67
    // % of that is 281.4, or 281.
    const Case cases[] = {
        {0, 1, 0, kKeyrings, 100, 500},    // at base cost: everything
        {0, 2, 0, kKeyrings, 99, 50},      // below base cost: 5 %
        {5, 3, 7, kKeyrings, 0, 75},       // given away: 5 % whatever the position
        {0, 1, 0, kKeyrings, 500, 230},    // top price: u = 54
        {3, 1, 0, kKeyrings, 100, 320},    // c = 36
        {4, 1, 0, kKeyrings, 100, 500},    // c = 0 again from level 4
        {6, 1, 10, kKeyrings, 100, 165},   // c = 36, 7b = 31.5: u = 67
        {12, 1, 0, kKeyrings, 100, 25},    // c = 144: capped at 95
        {0, 3, 2, kShirts, 7000, 281},     // 6a = 27, 7b = 6.3: u = 33
    };
    for (const Case& c : cases)
        EXPECT_EQ(MerchandiseDemand(c.level, c.shop, c.position, c.product, c.price, MerchandiseBaseDemand(c.product)),
                  c.demand)
            << c.level << " " << c.price;
}

TEST_F(ShopClub, OrdersArriveAfterTheSaleAndSellFromNextWeek)
{
    CMerchandiseLine& keyrings = shop().lines[kKeyrings];
    EXPECT_EQ(keyrings.price, 100u);
    keyrings.order = 10000;
    // An order of 10000 is past the 5000 threshold but not past its own, so each unit costs 94 and
    // the whole 940,000. The stock was still empty at the sale, hence no units sold.
    EXPECT_EQ(shop().Sell(team, 1, 0), 940000.0f);
    EXPECT_EQ(keyrings.unitsSold[0], 0u);
    EXPECT_EQ(keyrings.stock, 10000u);
    EXPECT_EQ(keyrings.productionCosts, 940000u);
    EXPECT_EQ(keyrings.unitsProduced, 10000u);

    gWeekCounter = 1;
    // The order was used up last week, so there is no production cost this time. At base cost the
    // full demand of 500 sells, leaving 9500 and bringing in 500 * 100 = 50,000.
    EXPECT_EQ(shop().Sell(team, 1, 0), 0.0f);
    EXPECT_EQ(keyrings.unitsSold[1], 500u);
    EXPECT_EQ(keyrings.prices[1], 100u);
    EXPECT_EQ(keyrings.stock, 9500u);
    EXPECT_EQ(shop().GetWeekRevenue(1), 50000u);
    EXPECT_EQ(shop().GetLineProfit(kKeyrings), 50000 - 940000);
    EXPECT_EQ(shop().GetTotalProfit(), 50000 - 940000);
    EXPECT_TRUE(shop().HasLineOnSale());
}

TEST_F(ShopClub, StockNotices)
{
    // Demand is 500, so the 300 in stock all go.
    shop().lines[kKeyrings].stock = 300;  // sells out
    shop().lines[1].stock = 1049;         // 50 gloves sold leave 999: no notice
    shop().lines[2].stock = 900;          // 100 caps sold leave 800: no notice
    // Caps at 800 and scarves at 799 stand on either side of the limit for the low stock notice.
    shop().lines[6].stock = 949;          // 150 scarves sold leave 799
    shop().lines[7].stock = 10;           // mugs sell out, but an order is on its way
    shop().lines[7].order = 100;
    shop().Sell(team, 1, 0);
    const CManagerMessage* soldOut = FindMessage(club(), 1156);
    ASSERT_NE(soldOut, nullptr);
    EXPECT_STREQ(soldOut->text1, "keyrings");
    EXPECT_EQ(soldOut->param3, kKeyrings);
    const CManagerMessage* low = FindMessage(club(), 1167);
    ASSERT_NE(low, nullptr);
    EXPECT_STREQ(low->text1, "scarves");
    EXPECT_STREQ(low->text2, "799");
    // Exactly two notices, so gloves, caps and mugs have filed none.
    EXPECT_EQ(club().inboxes.Count(), 2u);
}

TEST_F(ShopClub, MatchDaySaleChangesNothing)
{
    shop().lines[kKeyrings].stock = 300;
    shop().lines[kKeyrings].order = 50;
    // The last argument marks the match day sale. Even with stock, an order and a level 3 shop,
    // nothing is sold, produced or rated.
    EXPECT_EQ(shop().Sell(team, 3, 1), 0.0f);
    EXPECT_EQ(shop().lines[kKeyrings].stock, 300u);
    EXPECT_EQ(shop().lines[kKeyrings].order, 50u);
    EXPECT_EQ(team.rating.counts[12], 0);
}

TEST_F(ShopClub, GivingAwayStockRatesTheShopAtTheTop)
{
    shop().lines[kKeyrings].stock = 1000;
    shop().lines[kKeyrings].price = 0;
    EXPECT_EQ(shop().Sell(team, 1, 0), 0.0f);
    // Giving goods away reaches 5 % of the demand of 500, which is 25 units, and 25 units at price
    // 0 bring no revenue.
    EXPECT_EQ(shop().lines[kKeyrings].unitsSold[0], 25u);
    EXPECT_EQ(team.rating.values[12], 255);
    EXPECT_EQ(shop().GetWeekRevenue(0), 0u);
}

TEST_F(ShopClub, SaturdayBooksProductionCostsAndTheWeeksRevenue)
{
    shop().lines[kShirts].stock = 1000;
    shop().lines[kShirts].price = 5000;
    shop().lines[kTracksuits].order = 1000;
    // Without a shop the tracksuit order must stay open, since the next call is expected to pay
    // for it.
    shop().BookWeek(team, 0); // no club shop
    EXPECT_EQ(week().merchandiseCosts, 0.0f);
    EXPECT_EQ(shop().lines[kShirts].stock, 1000u);

    const double cash = team.cash;
    shop().BookWeek(team, 1);
    // A thousand tracksuits are below the first discount, so they cost the full 6000 each. The
    // shirts sell their base demand of 140, and cash falls by 6,000,000 - 700,000 = 5,300,000.
    EXPECT_EQ(week().merchandiseCosts, 6000000.0f);
    EXPECT_EQ(week().merchandisingIncome, 140 * 5000.0f);
    EXPECT_EQ(team.cash, cash - 6000000 + 140 * 5000);
}

TEST_F(ShopClub, SaturdayFinancesRunTheShopOfTheGround)
{
    ASSERT_NE(team.stadiumWorks, nullptr);
    shop().lines[kShirts].stock = 1000;
    shop().lines[kShirts].price = 5000;
    // With no shop the first booking leaves the shirts in stock, so the second can still sell them
    // in the same week. Level 2 doubles the base demand of 140 to 280.
    team.stadiumWorks->clubShop = 0;
    team.BookWeeklyFinances();
    EXPECT_EQ(week().merchandisingIncome, 0.0f);
    team.stadiumWorks->clubShop = 2;
    team.BookWeeklyFinances();
    EXPECT_EQ(week().merchandisingIncome, 280 * 5000.0f);
}

namespace {

class NumberedLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    // Can be switched between cases; with fixed squad numbers the notice about an empty shop is
    // not sent.
    bool fixedNumbers = false;
    bool HasFixedSquadNumbers() const override { return fixedNumbers; }
};

} // namespace

TEST_F(ShopClub, EmptyShopNoticeEveryTenWeeks)
{
    LoadTemplates({{1157, 8, 0, 0}});
    auto* league = new NumberedLeague(1000);
    league->teams = {77};
    gRegistry->Adopt(league);
    team.leagueId = 1000;
    team.inLeague = 1;
    ASSERT_NE(team.stadiumWorks, nullptr);
    team.stadiumWorks->clubShop = 1;
    struct Case {
        uint32_t week;
        uint32_t shop;
        uint32_t stock;
        bool fixedNumbers;
        bool notice;
    };
    // The notice comes in weeks 9 and 19 but not in week 10. Each of the last three rows keeps
    // week 9 and breaks one condition: no shop, 5 tracksuits in stock, or fixed squad numbers.
    const Case cases[] = {
        {9, 1, 0, false, true},  {19, 3, 0, false, true}, {10, 1, 0, false, false},
        {9, 0, 0, false, false}, {9, 1, 5, false, false}, {9, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        // A notice left from an earlier case would make the cases that expect none fail.
        club().inboxes.Clear();
        gWeekCounter = c.week;
        team.stadiumWorks->clubShop = c.shop;
        shop().lines[kTracksuits].stock = c.stock;
        league->fixedNumbers = c.fixedNumbers;
        club().StartWeek(team);
        EXPECT_EQ(FindMessage(club(), 1157) != nullptr, c.notice) << c.week << " " << c.shop << " " << c.stock;
    }
    gRegistry->DestroyAll();
}
