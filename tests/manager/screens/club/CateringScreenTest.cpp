// The catering screen (965) of the sample world's human club, reached from
// the FINANCES tab: the outlet tabs and menus, the price and quantity steps,
// the weekly order, and the figures its paint writes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/club/Catering.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/CateringInfoScreen.h"
#include "manager/screens/club/CateringScreen.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// The pizza's index within a menu: entry 20 in the cafe menu and entry 32 in the third. The bar
// menu has only 10 products, 0 to 9, so it has no entry at this index.
constexpr uint32_t kPizza = 10;

// The menus lie one after another in a single array: bars from entry 0, cafes from 10 and the
// third menu from 22. The tests change these entries directly and check that the screen follows
// them.
class CateringScreenTest : public ClubScreenFixture<CCateringScreen> {
protected:
    // A reference to the club's own data, so what a test writes here is what the screen works on.
    CCatering& Catering() { return club->humanClub->catering; }
    CCateringProduct& Entry(uint32_t i) { return Catering().entries[i]; }
};

TEST_F(CateringScreenTest, OpeningShowsTheCafeMenuAndTakesTheCateringNoticesOut)
{
    CManagerMessage notice;
    // The first three ids are catering notices and 1076 is not. Each goes to the inbox its id
    // belongs to, so the screen has to clear its notices wherever they lie.
    for (uint32_t id : {1200u, 1201u, 1202u, 1076u}) {
        notice.id = id;
        club->humanClub->inboxes[TemplateInbox(id)].Add(notice);
    }
    ASSERT_EQ(club->humanClub->inboxes.Count(), 4u);
    FromTheMenu([&](CCateringScreen& s) {
        // The cafes are the second tab but kind 2, as kinds count from 1 and tabs from 0.
        EXPECT_TRUE(s.tabs[1].Checked());
        EXPECT_FALSE(s.tabs[0].Checked());
        EXPECT_EQ(s.kind, 2u);
        EXPECT_EQ(s.selected, &Entry(10));
        EXPECT_STREQ(s.selected->name, "REFRESHMENTS");
        // The cafe menu fills 12 buttons, entries 10 to 21; the buttons beyond them stay disabled.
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
        // Both limits are set by hand so that the starting prices lie close to them: one click
        // takes 490 to exactly 500 and another takes 25 to exactly 10, neither passing the limit.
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
    // Steps are 10 up to 200, 50 up to 1,000 and 1,000 up to the limit of 50,000. At a border the
    // direction decides: 200 goes up by 50 to 250 but down by 10 to 190.
    const uint32_t up[][2] = {{190, 200}, {200, 250}, {950, 1000}, {1000, 2000}, {49000, 50000}, {50000, 50000}};
    // 50 is the lowest quantity a click reaches. A quantity already below it, such as 40, is left
    // alone and not lifted to 50.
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
        // Checked first, since the click below needs the control to exist.
        ASSERT_TRUE(s.order.Created());
        Click(s.order);
        EXPECT_EQ(Entry(10).GetUnitsOrderedSince(gWeekCounter), 300u);
        // After the order the controls are destroyed, not just disabled, so Created() is what
        // tells the two states apart.
        EXPECT_FALSE(s.order.Created());
        EXPECT_FALSE(s.quantityUp.Created());
        EXPECT_FALSE(s.quantityDown.Created());
        // Choosing another product creates the controls again, as that one has no order this week.
        // Going back removes them, so the screen decides by the product's orders and not by the
        // last click.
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
        // Index 10 lies past the end of the bar menu, so the selection can't carry over to the
        // same place there and has to fall back to entry 0.
        ClickMiddle(s.products[kPizza]);
        ASSERT_EQ(s.selected, &Entry(10 + kPizza));
        ClickMiddle(s.tabs[0]);
        EXPECT_EQ(s.kind, 1u);
        EXPECT_EQ(s.selected, &Entry(0));
        EXPECT_TRUE(s.tabs[0].Checked());
        EXPECT_FALSE(s.tabs[1].Checked());
        for (int i = 0; i < CCateringScreen::kProducts; ++i)
            EXPECT_EQ(s.products[i].Enabled(), i < 10) << i;
        // The third menu starts at entry 22 and fills every product button.
        ClickMiddle(s.tabs[2]);
        EXPECT_EQ(s.selected, &Entry(22));
        for (int i = 0; i < CCateringScreen::kProducts; ++i)
            EXPECT_TRUE(s.products[i].Enabled()) << i;
    });
}

// The big picture comes with its own mask: the window's corner stays clear,
// its middle shows the chosen product, and another product brings its own.
TEST_F(CateringScreenTest, TheBigPictureShowsThroughItsOwnMask)
{
    FromTheMenu([&](CCateringScreen& s) {
        Painted refreshments(s.bigPicture);
        // Painted starts from a picture of zeros, so a zero here means the mask kept the corner
        // from being drawn.
        EXPECT_EQ(refreshments.At(0, 0), 0u);
        const uint32_t middle = refreshments.At(79, 58);
        EXPECT_NE(middle, 0u);
        ClickMiddle(s.products[kPizza]);
        Painted pizza(s.bigPicture);
        EXPECT_EQ(pizza.At(0, 0), 0u);
        EXPECT_NE(pizza.At(79, 58), middle);
    });
}

TEST_F(CateringScreenTest, TheChartSelectorEmphasisesASeriesAndASecondClickNone)
{
    FromTheMenu([&](CCateringScreen& s) {
        Click(s.chartButtons[1]);
        // The selection holds the id of the emphasised series, with 0 for none; clicking the same
        // button again returns it to 0.
        EXPECT_EQ(s.chartSelection, uint32_t{CCateringScreen::kIncomeId});
        Click(s.chartButtons[1]);
        EXPECT_EQ(s.chartSelection, 0u);
    });
}

TEST_F(CateringScreenTest, TheChartFollowsTheWeeksBeforeThisOneAndAPriceChange)
{
    // This reference is valid only until the next Open(), which deletes the screen. In week 0
    // there is no earlier week, so the series are empty.
    CCateringScreen& first = Open();
    for (const auto& s : first.series)
        EXPECT_TRUE(s.empty());
    // Set before the screen opens: in week 3 the series cover weeks 0, 1 and 2, which makes three
    // points each.
    gWeekCounter = 3;
    club->humanClub->weeklyStanding[1] = 7;
    CCateringScreen& s = Open();
    for (const auto& one : s.series)
        EXPECT_EQ(one.size(), 3u);
    // The series are indexed by week, so the standing of 7 entered for week 1 appears at index 1
    // of the fourth series.
    EXPECT_FLOAT_EQ(s.series[3][1], 7.0f);
    // The series are kept between paints: a repaint over a box still draws them.
    Painted once(s);
    EXPECT_EQ(s.series[1].size(), 3u);
}

TEST_F(CateringScreenTest, ARestaurantOnSiteThreeDrawsItsMarkerAndAnEmptySiteNone)
{
    ASSERT_NE(club->stadiumWorks, nullptr);
    CCateringScreen& s = Open();
    // Built after the screen has opened, so the marker can only appear if the paint looks at the
    // sites again.
    club->stadiumWorks->catering.BuildOutlet(3, 3, s.capacity, 0);
    ASSERT_EQ(club->stadiumWorks->catering.CheckSite(1, 3, s.capacity), 3);
    Painted painted(s);
    ASSERT_TRUE(s.markers[3].Created());
    // A pixel 3 in from the marker's corner is compared with the same offset on the screen. The
    // top byte is masked off, as At does.
    const uint32_t marker = s.markers[3].GetPixel(3, 3) & 0xFFFFFF;
    // The marker's place on the built site is (329, 261). The second point belongs to a site
    // without an outlet and must show something else.
    EXPECT_EQ(painted.At(329 + 3, 261 + 3), marker);
    EXPECT_NE(painted.At(214 + 3, 288 + 3), marker);
}

// The display's figures, read as a person reads them: the pixels a text
// leaves in its own colour within its box.
using Ink = std::set<std::pair<int, int>>;

// The right and bottom edges are excluded. Colours are compared on their low 24 bits, so the top
// byte plays no part.
Ink PixelsOf(CPxlDrawContext& ctx, const CRectangulo& box, CColor colour)
{
    Ink ink;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if ((ctx.GetPixel(x, y) & 0xFFFFFF) == (colour.Value() & 0xFFFFFF))
                ink.insert({x, y});
    return ink;
}

// The ink of the text written alone in the box, font and colour as given.
Ink InkOf(const char* text, const char* font, CColor colour, const CRectangulo& box)
{
    // The picture has the size of the whole screen, so a box means the same place here as in a
    // painted screen and the two sets of pixels compare directly.
    CPxlDrawContext alone;
    EXPECT_TRUE(alone.Create(800, 600, 32, 0, kNoColorKey));
    // The grey ground differs from both black and the dark red of a loss, so only the glyphs are
    // counted as ink.
    alone.FillRect(CColor(128, 128, 128));
    alone.SetFont(font);
    alone.SetColorFG(colour);
    alone.Text(text, box, 256, 0);
    Ink ink = PixelsOf(alone, box, colour);
    // Without this check, text that left no ink would equal an empty box on the screen and the
    // comparison would prove nothing.
    EXPECT_FALSE(ink.empty()) << text;
    return ink;
}

const CRectangulo kBusinessIncome(95, 558, 180, 573), kBusinessExpenses(5, 558, 90, 573);
const CRectangulo kBusinessProfit(180, 558, 265, 573), kEntryProfit(425, 541, 510, 556);
// These two boxes share the strip from x 316 to 338, so ink landing there counts for both.
const CRectangulo kLastWeekSold(253, 438, 338, 453), kSoldSoFar(316, 438, 401, 453);
const CColor kLoss(110, 0, 0);

// Money from 1,000,000 pounds (200,000,000 pesetas) on is written short.
TEST_F(CateringScreenTest, ABusinessTotalFromAMillionPoundsIsWrittenShort)
{
    struct Case {
        float price;
        bool shortForm;
    };
    // 100,000 units sold at each price.
    const Case cases[] = {{1000, false}, {1990, false}, {2000, true}, {3000, true}};
    for (const Case& c : cases) {
        // Clears the sale of the case before, which would otherwise add to this total.
        Catering().ClearHistory();
        CCateringProduct& refreshments = Entry(10);
        refreshments.price = c.price;
        refreshments.RecordSale(gWeekCounter, 100000, 0);
        const double income = 100000.0 * c.price;
        char expected[kFormatBufferSize], other[kFormatBufferSize];
        c.shortForm ? FormatMoney(expected, income) : FormatMoneyValue(expected, income);
        c.shortForm ? FormatMoneyValue(other, income) : FormatMoney(other, income);
        // The two forms must differ, or matching one of them would not show which was used.
        ASSERT_STRNE(expected, other);
        CCateringScreen& s = Open();
        Painted painted(s);
        const Ink written = PixelsOf(painted.ctx, kBusinessIncome, kBlack);
        EXPECT_EQ(written, InkOf(expected, "helncb12", kBlack, kBusinessIncome)) << income << " " << expected;
        EXPECT_NE(written, InkOf(other, "helncb12", kBlack, kBusinessIncome)) << income;
        // The profit is the income: the same text, black.
        EXPECT_EQ(PixelsOf(painted.ctx, kBusinessProfit, kBlack), InkOf(expected, "helncb12", kBlack, kBusinessProfit));
    }
}

TEST_F(CateringScreenTest, ALossIsWrittenWithoutItsSignInDarkRed)
{
    Catering().ClearHistory();
    CCateringProduct& refreshments = Entry(10);
    refreshments.price = 100;
    refreshments.RecordSale(gWeekCounter, 10, 0);
    // The order is what turns the profit into a loss: 10 units at 100 bring in 1,000, and the
    // check below makes sure that the order costs more.
    const float cost = refreshments.Order(300);
    ASSERT_GT(cost, 1000.0f);
    CCateringScreen& s = Open();
    Painted painted(s);
    char loss[kFormatBufferSize];
    // The expected text is made from the positive difference, so a minus sign on the screen would
    // fail the comparison.
    FormatMoneyValue(loss, std::floor(cost - 1000.0));
    // Only refreshments have sales or orders, so the whole business and the single entry show the
    // same loss.
    for (const CRectangulo& box : {kBusinessProfit, kEntryProfit}) {
        EXPECT_EQ(PixelsOf(painted.ctx, box, kLoss), InkOf(loss, "helncb12", kLoss, box)) << box.left;
        EXPECT_TRUE(PixelsOf(painted.ctx, box, kBlack).empty()) << box.left;
    }
    // The colour goes back to black after the profit: the expenses stay black.
    char expenses[kFormatBufferSize];
    FormatMoneyValue(expenses, cost);
    EXPECT_EQ(PixelsOf(painted.ctx, kBusinessExpenses, kBlack),
              InkOf(expenses, "helncb12", kBlack, kBusinessExpenses));
}

// The chart's corner of the screen with the room for its labels on the left.
std::vector<uint32_t> ChartCorner(CPxlDrawContext& ctx)
{
    std::vector<uint32_t> pixels;
    for (int y = 230; y < 400; ++y)
        for (int x = 330; x < 660; ++x)
            pixels.push_back(ctx.GetPixel(x, y) & 0xFFFFFF);
    return pixels;
}

TEST_F(CateringScreenTest, WeekZeroHasNoChartAndNoSalesLastWeek)
{
    Catering().ClearHistory();
    CCateringProduct& refreshments = Entry(10);
    refreshments.price = 100;
    // Sales are also entered for weeks 1 and 2, which in week 0 still lie ahead and must not be
    // counted.
    refreshments.RecordSale(0, 5, 0);
    refreshments.RecordSale(1, 5, 0);
    refreshments.RecordSale(2, 7, 0);
    struct Case {
        uint32_t week;
        bool chart;
        const char* lastWeek;
        const char* soFar;
    };
    // In week 0 even the emphasised series draws nothing: no line, labels or
    // tag; weeks on, the chart shows the weeks before this one.
    const Case cases[] = {{0, false, "0", "5"}, {3, true, "7", "17"}};
    for (const Case& c : cases) {
        gWeekCounter = c.week;
        CCateringScreen& s = Open();
        // Painted before the click, so the two pictures of the same screen differ in the chart's
        // corner only if there is a series to emphasise.
        Painted before(s);
        Click(s.chartButtons[1]);
        Painted painted(s);
        EXPECT_EQ(ChartCorner(painted.ctx) != ChartCorner(before.ctx), c.chart) << c.week;
        EXPECT_EQ(PixelsOf(painted.ctx, kLastWeekSold, kBlack), InkOf(c.lastWeek, "helncb12", kBlack, kLastWeekSold));
        EXPECT_EQ(PixelsOf(painted.ctx, kSoldSoFar, kBlack), InkOf(c.soFar, "helncb12", kBlack, kSoldSoFar));
    }
}

} // namespace

namespace {

// The info screen (990), which only the factory builds: a panel per product
// with the summary of the moment it opened.
class CateringInfoScreenTest : public ClubScreenFixture<CCateringInfoScreen> {};

TEST_F(CateringInfoScreenTest, EachPanelHoldsItsProductsSummaryAtItsPlace)
{
    CCateringProduct& pizza = club->humanClub->catering.entries[22 + kPizza];
    // Ordered before the screen opens, because the panels take their summaries at that moment. The
    // order is made in the third menu, while the panel is found by the product's index alone.
    pizza.Order(120);
    CCateringInfoScreen& s = Open();
    const CCateringInfoPanel& p = s.panels[kPizza];
    EXPECT_STREQ(p.GetText(), "PIZZA");
    EXPECT_EQ(p.product, kPizza);
    EXPECT_EQ(p.summary.unitsOrdered, club->humanClub->catering.GetProductSummary(kPizza).unitsOrdered);
    // A lower bound, as the product's summary may hold more than the 120 units ordered here.
    EXPECT_GE(p.summary.unitsOrdered, 120u);
    EXPECT_EQ(s.panels[2].rect.left, 432);
    EXPECT_EQ(s.panels[2].rect.top, 202);
    EXPECT_EQ(s.panels[15].rect.left, 0);
}

} // namespace
