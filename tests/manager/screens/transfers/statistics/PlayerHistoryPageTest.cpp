// The card's history page: its selectors, its view button and the chart in
// place of the table.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/statistics/HistoryChoices.h"

namespace {

// Drives the player card's history page by clicks and reads back its captions, its table and the
// chart that takes the table's place. A test records matches in the statistics store, opens the
// card straight on the page, then uses the selectors and the view button. The page object is a
// member of the card, so one reference serves across the switches between table and chart. What
// the tests pin down is which choices survive a switch: the chart takes the filter over, the table
// comes back with its defaults.
class PlayerHistoryPageTest : public HistoryFixture {
protected:
    // The card opened on the history page, as hand-over page 4 asks.
    CPlayerHistoryPage& OpenOnHistory(CPlayer* player)
    {
        // The hand-over is global state, so the page number has to be in place before OpenCard
        // builds the card.
        gPlayerInfoHandOver.page = 4;
        card = OpenCard<CPlayerInfoScreen>(player);
        EXPECT_NE(card, nullptr);
        EXPECT_TRUE(card->historyPage.Created());
        return card->historyPage;
    }
    // A null kind means that the kind caption must not exist at all, which is the state while the
    // chart is shown.
    static void ExpectCaptions(CPlayerHistoryPage& page, const char* season, const char* filter, const char* kind,
                               const char* button)
    {
        EXPECT_STREQ(page.seasonCaption.GetText(), season);
        EXPECT_STREQ(page.competitionCaption.GetText(), filter);
        if (kind)
            EXPECT_STREQ(page.kindCaption.GetText(), kind);
        else
            EXPECT_FALSE(page.kindCaption.Created());
        EXPECT_STREQ(page.viewButton.GetText(), button);
    }

    CPlayerInfoScreen* card = nullptr;
};

TEST_F(PlayerHistoryPageTest, OpensOnTheSeasonsMatchesOfAllCompetitions)
{
    RecordMany(Own(0), 2, kSummaryPlayed);
    CPlayerHistoryPage& page = OpenOnHistory(Own(0));
    ExpectCaptions(page, "SEASON", "ALL", "General Table", "GRAPH");
    EXPECT_STREQ(card->pageCaption.GetText(), "PLAYER HISTORY");
    EXPECT_EQ(page.table.itemCount, 2);
    EXPECT_EQ(page.table.rows[0].number, 1);
    // The row points at the store's own record, in the order of recording, while the shown numbers
    // start at 1.
    EXPECT_EQ(page.table.rows[1].match, Own(0)->GetMatchStatsList()->items[1]);
}

TEST_F(PlayerHistoryPageTest, ChoosingTheShownPeriodAgainChangesNothing)
{
    RecordMany(Own(0), 1, kSummaryPlayed);
    // Eight closed stints give eight career lines, one more than the table's seven rows, so the
    // list can scroll by one.
    for (int season = 0; season < 8; ++season)
        gPlayerStatsStore.CloseStint(Own(0));
    CPlayerHistoryPage& page = OpenOnHistory(Own(0));
    Choose(page.seasonSelector, kHistoryCareer);
    EXPECT_STREQ(page.seasonCaption.GetText(), "CAREER");
    ASSERT_EQ(page.table.itemCount, 8);
    Click(page.table.scrollBar.BtnBR());
    ASSERT_EQ(page.table.firstShown, 1);
    // A refresh would show the lines from the first again.
    Choose(page.seasonSelector, kHistoryCareer);
    EXPECT_EQ(page.table.firstShown, 1);
    Choose(page.seasonSelector, kHistorySeason);
    EXPECT_EQ(page.table.firstShown, 0);
    // Closing the stints has also taken the match out of the running season, so the season view is
    // empty.
    EXPECT_EQ(page.table.itemCount, 0);
}

TEST_F(PlayerHistoryPageTest, TheChartFollowsTheFilterAndLeavesForTheFreshTable)
{
    Record(Own(0), kSummaryPlayed);
    RecordMany(Own(0), 3, kSummaryPlayed | kSummaryLeague);
    CPlayerHistoryPage& page = OpenOnHistory(Own(0));
    Choose(page.competitionSelector, kHistoryCups);
    // A kind other than the default is chosen so that "General Table" after the chart shows a
    // reset and not a kept choice.
    Choose(page.kindSelector, kHistoryGoalsTable);
    Click(page.viewButton);
    ASSERT_TRUE(page.chart.Created());
    EXPECT_FALSE(page.table.Created());
    ExpectCaptions(page, "SEASON", "CUPS", nullptr, "GENERAL TABLE");
    EXPECT_EQ(page.chart.competitionFilter, 1u);
    // One cup match: no third column; three league matches: a third column.
    const uint32_t black = Rgb(0, 0, 0);
    // Column i starts at x = 8 + 5 * i with its lowest square at y 151, so x 18 belongs to the
    // third match.
    EXPECT_NE(Colour(page.chart.plot, 18, 151), black);
    Choose(page.competitionSelector, kHistoryLeague);
    EXPECT_EQ(page.chart.competitionFilter, 2u);
    EXPECT_EQ(Colour(page.chart.plot, 18, 151), black);

    Click(page.viewButton);
    EXPECT_FALSE(page.chart.Created());
    ASSERT_TRUE(page.table.Created());
    ExpectCaptions(page, "SEASON", "ALL", "General Table", "GRAPH");
    // One cup and three league matches: all 4 are back, so the chart's league filter was not
    // handed to the table.
    EXPECT_EQ(page.table.itemCount, 4);
}

TEST_F(PlayerHistoryPageTest, ReopenedAfterTheChartTheTableShows)
{
    RecordMany(Own(0), 2, kSummaryPlayed);
    CPlayerHistoryPage& page = OpenOnHistory(Own(0));
    Click(page.viewButton);
    ASSERT_TRUE(page.chart.Created());
    // Opening the page again while the chart is up must close the chart first, without a click on
    // the view button.
    card->OpenHistoryPage(card->followUpMenu);
    EXPECT_FALSE(page.chart.Created());
    EXPECT_TRUE(page.table.Created());
    ExpectCaptions(page, "SEASON", "ALL", "General Table", "GRAPH");
}

} // namespace
