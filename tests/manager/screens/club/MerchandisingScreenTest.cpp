// The merchandising screen (957) of the sample world's human club, reached
// from the FINANCES tab: the product panel's price and quantity steps, the
// production order that the Saturday step makes, AUTO; and the line chart
// its sales graphs are drawn with.
#include <gtest/gtest.h>

#include <string>

#include "manager/club/HumanClub.h"
#include "manager/club/Merchandise.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "manager/screens/club/LineChart.h"
#include "manager/screens/club/MerchandisingScreen.h"
#include "platform/Random.h"

namespace {

// Drives the merchandising screen by clicking its controls, then compares what the widgets show
// with the club's own merchandise lines, which the price, order and AUTO clicks change. Shop
// level, stock, orders and prices are set before the screen opens, because the panel's controls
// depend on them. An order only becomes stock and costs when the weekly finances are booked, so
// that test leaves the screen and opens it again. The later tests draw line charts into off-screen
// contexts and check the chosen scale, the labels and single pixels.
constexpr uint32_t kKeyrings = 0, kCaps = 2;

class MerchandisingScreenTest : public ClubScreenFixture<CMerchandisingScreen> {
protected:
    void SetUp() override
    {
        ClubScreenFixture::SetUp();
        ASSERT_NE(club->stadiumWorks, nullptr);
        // Any test that uses the panel needs a shop: at level 0 the screen creates neither AUTO
        // nor the price and order controls.
        club->stadiumWorks->clubShop = 3;
    }

    // A reference to the club's live line, so a test can set it before opening and read the
    // screen's changes after a click.
    CMerchandiseLine& Line(uint32_t product) { return club->humanClub->merchandise.lines[product]; }
    static std::string Text(const CPxlWindow& w) { return w.GetText(); }
    // Formats with the game's own routine, so expected texts follow its money format. The returned
    // string copies the local buffer before it goes out of scope.
    static std::string Cost(uint32_t pesetas)
    {
        char text[kFormatBufferSize];
        return FormatMoneyPlain(text, pesetas);
    }
};

TEST_F(MerchandisingScreenTest, CapsPriceStepsUpByItsStepUntilPastTheTopPrice)
{
    Line(kCaps).price = 1500;
    FromTheMenu([&](CMerchandisingScreen& s) {
        EXPECT_EQ(s.selected, kKeyrings);
        EXPECT_TRUE(s.products[0].Checked());
        EXPECT_STREQ(s.hoverCaption, " ");
        Click(s.products[kCaps]);
        ASSERT_EQ(s.selected, kCaps);
        EXPECT_TRUE(s.products[kCaps].Checked());
        EXPECT_FALSE(s.products[0].Checked());
        // Five steps of 200 lead from 1500 to 2500. The button is still enabled at 2300 and goes
        // off only after the click that reaches 2500.
        for (uint32_t expected : {1700u, 1900u, 2100u, 2300u, 2500u}) {
            ASSERT_TRUE(s.panel.priceUp.Enabled()) << expected;
            Click(s.panel.priceUp);
            EXPECT_EQ(Line(kCaps).price, expected);
        }
        // The last step leaves the price one step above the top price.
        EXPECT_FALSE(s.panel.priceUp.Enabled());
        EXPECT_TRUE(s.panel.priceDown.Enabled());
        Click(s.panel.priceDown);
        EXPECT_EQ(Line(kCaps).price, 2300u);
        EXPECT_TRUE(s.panel.priceUp.Enabled());
    });
}

TEST_F(MerchandisingScreenTest, AnOrderIsMadeAndPaidBySaturdaysStepAndTheControlsComeBack)
{
    club->clubLevel = 3;
    // With no stock beforehand, stock and sales after the booking add up to exactly the order;
    // with no order pending, the panel opens with its quantity controls.
    Line(kKeyrings).stock = 0;
    Line(kKeyrings).order = 0;
    FromTheMenu([&](CMerchandisingScreen& s) {
        CMerchandisePanel& p = s.panel;
        EXPECT_EQ(Text(p.quantity), "5000");
        EXPECT_EQ(Text(p.unitCost), Cost(101));
        EXPECT_FALSE(p.quantityDown.Enabled());
        Click(p.quantityUp);
        EXPECT_EQ(Text(p.quantity), "10000");
        EXPECT_EQ(Text(p.unitCost), Cost(94));
        // Four steps separate 10000 from 200000, as the clicks down show, so the last two of these
        // six meet the disabled button and must change nothing.
        for (int i = 0; i < 6; ++i)
            Click(p.quantityUp);
        EXPECT_EQ(Text(p.quantity), "200000");
        EXPECT_FALSE(p.quantityUp.Enabled());
        for (int i = 0; i < 4; ++i)
            Click(p.quantityDown);
        EXPECT_EQ(Text(p.quantity), "10000");
        Click(p.ok);
        EXPECT_EQ(Line(kKeyrings).order, 10000u);
        // Confirming replaces the controls with the MAKING text: they are destroyed, not just
        // disabled, hence the checks on Created.
        EXPECT_TRUE(p.making.Created());
        EXPECT_EQ(Text(p.making), "MAKING");
        EXPECT_FALSE(p.ok.Created());
        EXPECT_FALSE(p.quantityUp.Created());
        EXPECT_FALSE(p.quantity.Created());
        // A second visit to the product keeps it in production.
        Click(s.products[1]);
        Click(s.products[kKeyrings]);
        EXPECT_TRUE(s.panel.making.Created());
        EXPECT_FALSE(s.panel.ok.Created());
    });
    // Taken before the booking so that only the difference is tested, whatever the week already
    // holds.
    const float costsBefore = club->humanClub->Week().merchandiseCosts;
    club->BookWeeklyFinances();
    EXPECT_EQ(Line(kKeyrings).order, 0u);
    // 10000 units at the 94 quoted for that quantity.
    EXPECT_EQ(Line(kKeyrings).productionCosts, 940000u);
    // The same step may already sell part of the new stock, so only the sum is fixed.
    EXPECT_EQ(Line(kKeyrings).stock + Line(kKeyrings).unitsSold[0], 10000u);
    EXPECT_FLOAT_EQ(club->humanClub->Week().merchandiseCosts - costsBefore, 940000.0f);
    FromTheMenu([&](CMerchandisingScreen& s) {
        EXPECT_FALSE(s.panel.making.Created());
        EXPECT_TRUE(s.panel.ok.Created());
        EXPECT_EQ(Text(s.panel.quantity), "5000");
    });
}

TEST_F(MerchandisingScreenTest, AutoPricesHalfWayAndOrdersFifteenDrawsReplacingAnyOrder)
{
    // Larger than any order AUTO can make here, so adding to it instead of replacing it would
    // show.
    Line(kCaps).order = 123456;
    plat::SRand(77);
    // Repeats AUTO's draws in the same order, fifteen for one product before the next; another
    // order would give other sums from the same seed.
    uint32_t expected[kMerchandiseProducts] = {};
    for (uint32_t k = 0; k < kMerchandiseProducts; ++k)
        for (int d = 0; d < 15; ++d)
            expected[k] += RandomBelow(MerchandiseStockLimit(k) / 10);
    FromTheMenu([&](CMerchandisingScreen& s) {
        ASSERT_TRUE(s.autoButton.Created());
        // Seeded again once the screen is open, so that numbers drawn while opening it cannot
        // shift the sequence.
        plat::SRand(77);
        Click(s.autoButton);
    });
    EXPECT_EQ(Line(kCaps).price, 1500u);
    EXPECT_EQ(Line(kKeyrings).price, 300u);
    EXPECT_EQ(Line(3).price, 10000u);
    // Fifteen draws of at most 699 give no more than 10485.
    EXPECT_LE(Line(kCaps).order, 15u * 699u);
    for (uint32_t k = 0; k < kMerchandiseProducts; ++k)
        EXPECT_EQ(Line(k).order, expected[k]) << k;
}

TEST_F(MerchandisingScreenTest, WithoutAClubShopThereIsNoAutoAndAnEmptyPanel)
{
    club->stadiumWorks->clubShop = 0;
    FromTheMenu([&](CMerchandisingScreen& s) {
        EXPECT_FALSE(s.autoButton.Created());
        EXPECT_FALSE(s.panel.ok.Created());
        EXPECT_FALSE(s.panel.priceUp.Created());
        EXPECT_FALSE(s.panel.chart.Created());
    });
}

TEST_F(MerchandisingScreenTest, TheShopsFigureOfEachShopLevel)
{
    // Pairs of shop level and figure. The figure does not rise steadily: level 3 gives 10, level 4
    // only 4.
    const uint32_t shops[5][2] = {{0, 0}, {1, 1}, {2, 5}, {3, 10}, {4, 4}};
    for (const auto& row : shops)
        EXPECT_EQ(CMerchandisingScreen::ShopsOfLevel(row[0]), row[1]) << row[0];
}

TEST_F(MerchandisingScreenTest, HoveringAProductNamesItAndLeavingClearsTheCaption)
{
    CMerchandisingScreen& s = Open();
    // The handlers are called directly, without a click, so the selection plays no part in the
    // caption.
    s.BtnMouseIn(s.products[9]);
    EXPECT_STREQ(s.hoverCaption, "FOOTBALLS");
    s.BtnMouseOut(s.products[9]);
    EXPECT_STREQ(s.hoverCaption, " ");
}

TEST_F(MerchandisingScreenTest, TheChartButtonsEmphasiseOneGraphAndTheSecondClickNone)
{
    FromTheMenu([&](CMerchandisingScreen& s) {
        CMerchandiseChart& c = s.panel.chart;
        EXPECT_EQ(c.selected, uint32_t{CMerchandiseChart::kNone});
        Click(c.buttons[3]);
        EXPECT_EQ(c.selected, uint32_t{CMerchandiseChart::kIncome});
        Click(c.buttons[3]);
        EXPECT_EQ(c.selected, 5u);
    });
}

// ---- the line chart -----------------------------------------------------------------------

struct ScaleCase {
    float values[3];
    // The divisions asked for; the chart may settle on another number, which divisionsDrawn holds.
    uint32_t count, divisions;
    float step, top;
    uint32_t divisionsDrawn;
    const char* firstLabel;
    const char* secondLabel;
    const char* tag;
};

TEST_F(MerchandisingScreenTest, TheLineChartChoosesARoundedScale)
{
    // A label times the tag gives the value: in the first case "4." with "x10" is the top, 40. In
    // the last, 0.25 is 2.5 tenths, cut to "2.".
    const ScaleCase cases[] = {
        {{0, 20, 37}, 3, 4, 10, 40, 4, "4.", "1.", "x10"},
        // Up to step 20 (too few divisions) and back: 4 divisions of 10.
        {{0, 20, 37}, 3, 3, 10, 40, 4, "4.", "1.", "x10"},
        // All zeros: step 1, labels counting in tens, tag of a tenth.
        {{0, 0, 0}, 3, 4, 1, 0, 4, "40.", "10.", "x0.1"},
        // A step of 0.25 writes truncated labels.
        {{0, 0.4f, 0.9f}, 3, 4, 0.25f, 1, 4, "10.", "2.", "x0.1"},
    };
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(300, 200, 32, 0, kNoColorKey));
    for (const ScaleCase& c : cases) {
        CLineChart chart;
        chart.Draw(CColor(255, 100, 100), ctx, c.count, 53, c.values, c.divisions, 2, 1, CRectangulo(15, 0, 276, 155),
                   0, 0);
        EXPECT_FLOAT_EQ(chart.step, c.step) << c.values[2];
        EXPECT_FLOAT_EQ(chart.top, c.top) << c.values[2];
        EXPECT_EQ(chart.divisions, c.divisionsDrawn) << c.values[2];
        EXPECT_EQ(chart.Label(chart.walkFirst), c.firstLabel) << c.values[2];
        EXPECT_EQ(chart.Label(1), c.secondLabel) << c.values[2];
        EXPECT_EQ(chart.Label(0), "0.");
        EXPECT_EQ(chart.Tag(), c.tag);
    }
}

TEST_F(MerchandisingScreenTest, TheUnitTagIsBlackOnALightColourAndWhiteOnADarkOne)
{
    for (const auto& [colour, text] : {std::pair{CColor(255, 100, 100), CColor(0, 0, 0)},
                                       std::pair{CColor(0, 0, 255), CColor(255, 255, 255)}}) {
        CPxlDrawContext ctx;
        ASSERT_TRUE(ctx.Create(300, 200, 32, 0, kNoColorKey));
        // A grey that is neither of the tag's fill colours nor its black or white text, so the
        // background adds nothing to either count.
        ctx.FillRect(CRectangulo(0, 0, 300, 200), CColor(20, 20, 20));
        const float values[2] = {0, 37};
        DrawLineChart(colour, ctx, 2, 53, values, 4, 2, 1, CRectangulo(15, 0, 276, 155), 0, 0);
        // The tag's font, needed to measure the area to scan; values up to 37 give the tag "x10".
        ctx.SetFont("Micro8");
        const plat::SIZE size = ctx.TextSize("x10");
        ASSERT_GT(size.cx, 0);
        int fill = 0, ink = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 15; x < 15 + size.cx + 4; ++x) {
                // The mask drops the top byte, leaving the colour channels to compare.
                const uint32_t p = ctx.GetPixel(x, y) & 0xFFFFFF;
                fill += p == (colour.Value() & 0xFFFFFF);
                ink += p == (text.Value() & 0xFFFFFF);
            }
        EXPECT_GT(fill, 0);
        EXPECT_GT(ink, 0) << int(colour.B());
    }
}

// On the game's 5-6-5 screen the emphasised series' line is in the colour
// of its own scale tag (the line's level of 255 may take one step off a
// channel): each of the four series' colours.
TEST_F(MerchandisingScreenTest, TheLineIsInTheColourOfItsScaleTagOnTheDisplay)
{
    for (const CColor colour :
         {CColor(255, 100, 100), CColor(100, 255, 100), CColor(255, 223, 100), CColor(0, 255, 255)}) {
        CPxlDrawContext ctx;
        ASSERT_TRUE(ctx.Create(300, 200, kDepth565, 0, kNoColorKey));
        ctx.FillRect(CRectangulo(0, 0, 300, 200), CColor(20, 20, 20));
        // Equal values make a level line, so its height is known at every point.
        const float values[3] = {37, 37, 37};
        CLineChart chart;
        chart.Draw(colour, ctx, 3, 53, values, 4, 2, CLineChart::kEmphasised, CRectangulo(15, 0, 276, 155), 0, 0);
        // One pixel inside the tag's left edge, where its fill shows.
        const CColor tag(16, ctx.GetPixel(16, 1) & 0xFFFF);
        // The height of the value 37, cut to a whole pixel; x below is the second point, one step
        // right of the first.
        const int y = static_cast<int>(static_cast<float>(chart.origin) - 37 * chart.yScale);
        const int x = chart.firstX + static_cast<int>(chart.xStep);
        const CColor line(16, ctx.GetPixel(x, y) & 0xFFFF);
        // 8 is one step of a five-bit channel on the 0 to 255 scale (256 / 32).
        EXPECT_TRUE(line.CloseTo(tag, 8)) << std::hex << colour.Value() << ": line " << line.Value() << ", tag "
                                          << tag.Value();
    }
}

TEST_F(MerchandisingScreenTest, ALeaguePositionRunsDownwardsFromTheTop)
{
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(300, 200, 32, 0, kNoColorKey));
    const float positions[2] = {1, 20};
    CLineChart chart;
    chart.Draw(CColor(0, 255, 255), ctx, 2, 53, positions, 4, CLineChart::kDownwards, 3, CRectangulo(15, 0, 276, 155),
               20, 1);
    EXPECT_EQ(chart.bottom, 0);
    // The formula is the one used for a rising series. Since y grows downwards, position 20 can
    // only lie below position 1 if yScale is negative.
    const int first = static_cast<int>(static_cast<float>(chart.origin) - 1 * chart.yScale);
    const int last = static_cast<int>(static_cast<float>(chart.origin) - 20 * chart.yScale);
    EXPECT_LT(first, 40);
    EXPECT_GT(last, 120);
}

} // namespace
