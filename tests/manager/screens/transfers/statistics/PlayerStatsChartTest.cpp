// The statistics chart, read off its plot's pixels.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "manager/screens/transfers/statistics/PlayerStatsChart.h"
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"

namespace {

// Draws the chart directly on the main window, without card or screen, and judges it by pixel
// colours. Matches stand as columns of stacked squares growing up from the foot of the plot, with
// four series drawn over them as coloured lines. Square knows the geometry of the columns, and
// SeriesHeight gives a line's distance from the top for a value and its maximum. The tests of
// scaling and summing call SeriesHeight and SeriesValues without drawing anything.
class PlayerStatsChartTest : public HistoryFixture {
protected:
    void TearDown() override
    {
        // Some tests never draw and one closes the chart itself, so it is closed here only if it
        // still exists, ahead of the base tear-down.
        if (chart.Created())
            chart.Close();
        HistoryFixture::TearDown();
    }
    // The chart of the player in the page layout (on the page's grid), per match.
    CPlayerStatsChart& Draw(CPlayer* player, uint32_t filter = 0)
    {
        EXPECT_TRUE(chart.Create(main, 0, 0, player, filter, 1));
        return chart;
    }
    // A square of a column: (i, j) at the unit height, in its colour.
    bool Square(int i, int j, int unit, uint32_t colour)
    {
        // For i 2, j 1 and unit 5 this is x 18, y 146. A second point one pixel further in guards
        // against a match on a stray pixel.
        const int x = 8 + 5 * i, y = 151 - j * unit;
        return Colour(chart.plot, x, y) == colour && Colour(chart.plot, x + 1, y + 1) == colour;
    }

    // The chart is constructed with the table, so the table is declared first: members are built
    // in this order and destroyed in reverse.
    CPlayerStatsTable table;
    CPlayerStatsChart chart{table};
};

TEST_F(PlayerStatsChartTest, ThreeMatchesStackOneTwoThreeSquaresUnderTheirLines)
{
    RecordMany(Own(0), 3, kSummaryPlayed);
    Draw(Own(0));
    const uint32_t black = Rgb(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= i; ++j)
            EXPECT_TRUE(Square(i, j, 5, black)) << i << "," << j;
        // The point lies where the next square up would be, so the column ends after i + 1
        // squares. For i 0 it is (9, 147).
        EXPECT_NE(Colour(chart.plot, 8 + 5 * i + 1, 151 - 5 * (i + 1) + 1), black) << i;
    }
    // "Minutes played" 90, 180, 270 as line 1 (yellow) through y 105, 57, 8,
    // drawn over "Matches played" a pixel above it.
    EXPECT_EQ(Colour(chart.plot, 10, 105), Rgb(255, 255, 0));
    EXPECT_EQ(Colour(chart.plot, 15, 57), Rgb(255, 255, 0));
    EXPECT_EQ(Colour(chart.plot, 19, 9), Rgb(255, 255, 0));
    EXPECT_EQ(SeriesHeight(270, 270, false) + 1 + 7, 8);
    // "Matches played" 1, 2, 3 as line 0 (white) through y 104, 56, 7, once
    // line 1 shows "Morale" (70: y 53) instead.
    Choose(chart.selectors[1], 253);
    ASSERT_EQ(chart.series[1], 2);
    EXPECT_EQ(Colour(chart.plot, 10, 104), Rgb(255, 255, 255));
    EXPECT_EQ(Colour(chart.plot, 15, 56), Rgb(255, 255, 255));
    EXPECT_EQ(Colour(chart.plot, 19, 8), Rgb(255, 255, 255));
    EXPECT_EQ(Colour(chart.plot, 12, 53), Rgb(255, 255, 0));
    EXPECT_EQ(SeriesHeight(3, 3, false) + 7, 7);
}

TEST_F(PlayerStatsChartTest, UnitHeightShrinksWithTheNumberOfItemsAndZeroSeriesLieFlat)
{
    // The counts lie on both sides of the two limits: up to 25 items the unit is 5, up to 50 it is
    // 2, beyond that 1.
    const struct {
        int items, unit;
    } cases[] = {{25, 5}, {26, 2}, {50, 2}, {51, 1}};
    const uint32_t substitute = Rgb(0, 51, 51);
    for (const auto& c : cases) {
        // The rounds share one player, so the store is emptied first; otherwise the second round
        // would count 25 + 26 items.
        gPlayerStatsStore.Reset();
        // Never played: every chosen series stays 0.
        for (int i = 0; i < c.items; ++i)
            Record(Own(0), kSummarySubstitute, {}, 0);
        Draw(Own(0));
        EXPECT_TRUE(Square(1, 1, c.unit, substitute)) << c.items;
        // One pixel above the second square, whose top is at 151 - unit. A larger unit would still
        // cover this point.
        EXPECT_NE(Colour(chart.plot, 13, 150 - c.unit), substitute) << c.items;
        EXPECT_EQ(Colour(chart.plot, 10, 152), Rgb(255, 255, 255)) << c.items;
        EXPECT_EQ(Colour(chart.plot, 10, 153), Rgb(255, 255, 0)) << c.items;
        EXPECT_EQ(Colour(chart.plot, 10, 154), Rgb(0, 255, 255)) << c.items;
        EXPECT_EQ(Colour(chart.plot, 10, 155), Rgb(255, 102, 0)) << c.items;
        chart.Close();
    }
}

TEST_F(PlayerStatsChartTest, LeaguePositionIsDrawnUpsideDownAndHomeGoalsOnlyAtHome)
{
    EXPECT_EQ(SeriesHeight(0, 24, true), 0);
    EXPECT_EQ(SeriesHeight(24, 24, true), 145);
    // Position 0 is the best place and belongs at the top, even when the maximum is 0 as well.
    EXPECT_EQ(SeriesHeight(0, 0, true), 0);
    CLista<const CPlayerMatchSummary*> matches;
    matches.Add(Record(Own(0), kSummaryPlayed | kSummaryHome, {10}));
    matches.Add(Record(Own(0), kSummaryPlayed, {20, 30}));
    matches.Add(Record(Own(0), kSummaryPlayed | kSummaryHome, {40}));
    CLista<int32_t> values;
    // Series 12 is a running sum over home matches. The away match adds no value at all, so three
    // matches give two values: 1 and 1 + 1 = 2.
    SeriesValues(12, matches, values);
    ASSERT_EQ(values.count, 2);
    EXPECT_EQ(values.items[0], 1);
    EXPECT_EQ(values.items[1], 2);
    // Series 6 sums the goals of all matches: 1, 3, 4. The list is refilled, not extended, hence a
    // count of 3 and not 5.
    SeriesValues(6, matches, values);
    ASSERT_EQ(values.count, 3);
    EXPECT_EQ(values.items[2], 4);
}

TEST_F(PlayerStatsChartTest, ChosenSeriesLeavesEveryListAndTheOldOneReturnsToItsSelector)
{
    RecordMany(Own(0), 2, kSummaryPlayed);
    Draw(Own(0));
    auto has = [](CListRowButton& s, uint32_t id) {
        for (int i = 0; i < s.ItemCount(); ++i)
            if (s.Item(i)->itemId == id)
                return true;
        return false;
    };
    Choose(chart.selectors[0], 253);
    EXPECT_EQ(chart.series[0], 2);
    EXPECT_STREQ(chart.labels[4].GetText(), "Morale");
    for (CListRowButton& s : chart.selectors) {
        EXPECT_FALSE(has(s, 253));
        EXPECT_FALSE(s.IsOpen());
    }
    // The replaced series goes back to the selector that gave it up and to no other. Selector 1
    // loses 253 and gains nothing, which leaves it 5 items.
    EXPECT_TRUE(has(chart.selectors[0], 251));
    EXPECT_FALSE(has(chart.selectors[1], 251));
    EXPECT_EQ(chart.selectors[1].ItemCount(), 5);
}

TEST_F(PlayerStatsChartTest, PlayerWithoutRecordsDrawsTheBareGrid)
{
    Draw(Own(3));
    for (int x = 0; x < CPlayerStatsChart::kPlotWidth; x += 7)
        for (int y = 0; y < CPlayerStatsChart::kPlotHeight; y += 7)
            ASSERT_EQ(chart.plot.GetPixel(x, y), chart.grid.GetPixel(x, y));
}

} // namespace
