// Screen 992 reached from the TRAINER tab: the squad rows, the check mark on
// the player shown, the choosers and the backgrounds.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/transfers/statistics/HistoryChoices.h"
#include "manager/screens/transfers/statistics/PlayerHistoryScreen.h"

namespace {

// Checks the history screen as a whole: the squad list on one side, the table or chart of the
// chosen player on the other. Visit reaches the screen through the menu and hands it to a lambda,
// in which clicks change the screen and its state is read back. A click on a row sets the current
// player and passes him to whichever view is open. The table restarts with its defaults for a new
// player, while the chart keeps period and filter. Each view has its own background picture, which
// the tests recognise by sample pixels.
class PlayerHistoryScreenTest : public HistoryFixture {
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        optPlayerHistory = 1;
    }
    // The screen from the manager menu's TRAINER tab, then `onScreen`.
    void Visit(const std::function<void(CPlayerHistoryScreen&)>& onScreen)
    {
        // A failed ASSERT inside onScreen leaves that lambda alone; the test goes on after Visit.
        EXPECT_TRUE(FromTheMenu<CPlayerHistoryScreen>(club, 0, onScreen));
    }
    // Returns the index of the checked visible row, or -1 if none is checked. The loop runs on
    // after a hit so that a second check mark is reported.
    static int CheckedRow(CPlayerHistoryScreen& s)
    {
        int checked = -1;
        for (uint32_t i = 0; i < s.rowCount; ++i)
            if (s.rows[i].Checked()) {
                EXPECT_EQ(checked, -1) << "two rows checked";
                checked = static_cast<int>(i);
            }
        return checked;
    }
    // Loads the named picture afresh and compares two sample pixels with the screen's background.
    // A picture that fails to load gives false before its pixels are read.
    static bool ShowsBackground(CPlayerHistoryScreen& s, const char* name)
    {
        CPxlSurface expected;
        LoadPicture(expected, name);
        return expected.Created() && s.background.GetPixel(300, 200) == expected.GetPixel(300, 200) &&
               s.background.GetPixel(400, 300) == expected.GetPixel(400, 300);
    }
    // A row's value carries the player's pointer. Rows are reused while scrolling, so the same
    // index names another player afterwards.
    static CPlayer* RowPlayer(CPlayerHistoryScreen& s, int i) { return reinterpret_cast<CPlayer*>(s.rows[i].Value()); }
};

TEST_F(PlayerHistoryScreenTest, BigSquadScrollsAndTheCheckFollowsThePlayerShown)
{
    // One player more than the 25 rows, the smallest squad here that needs the scroll bar and lets
    // it move by one step.
    SquadOf(26);
    Visit([&](CPlayerHistoryScreen& s) {
        EXPECT_EQ(s.rowCount, 25u);
        ASSERT_TRUE(s.scrollBar.Created());
        EXPECT_EQ(s.scrollBar.range, 26);
        EXPECT_EQ(s.scrollBar.page, 25);
        EXPECT_EQ(s.scrollBar.step, 1);
        EXPECT_EQ(s.scrollBar.pageStep, 25);
        EXPECT_EQ(s.current, RowPlayer(s, 0));
        EXPECT_EQ(CheckedRow(s), 0);

        Click(s.rows[5]);
        CPlayer* chosen = RowPlayer(s, 5);
        EXPECT_EQ(s.current, chosen);
        EXPECT_EQ(s.table.player, chosen);
        EXPECT_EQ(CheckedRow(s), 5);
        Click(s.scrollBar.BtnBR());
        // Scrolled down by one, the player from row 5 stands in row 4, and the check mark must
        // move with him.
        EXPECT_EQ(RowPlayer(s, 4), chosen);
        EXPECT_EQ(CheckedRow(s), 4);

        Click(s.rows[0]);
        Click(s.scrollBar.BtnTL());
        CPlayer* first = RowPlayer(s, 0);
        Click(s.rows[0]);
        Click(s.scrollBar.BtnBR());
        EXPECT_NE(RowPlayer(s, 0), first);
        // The player shown has scrolled out above the first row. No visible row may be checked,
        // least of all row 0, which now holds somebody else.
        EXPECT_EQ(CheckedRow(s), -1);
    });
}

TEST_F(PlayerHistoryScreenTest, ChoosingAPlayerInTheTableStartsItAfreshWithItsBackground)
{
    RecordMany(Own(0), 2, kSummaryPlayed);
    Visit([&](CPlayerHistoryScreen& s) {
        EXPECT_TRUE(ShowsBackground(s, "Graficos\\HistorialJ\\histo_jug_t1_fondo.jpg"));
        Choose(s.kindChooser, kHistoryMatchesTable);
        EXPECT_STREQ(s.kindLabel.GetText(), "MATCHES TABLE");
        // The numbers in the picture names do not follow the order of the choices: matches has t3,
        // goals has t2.
        EXPECT_TRUE(ShowsBackground(s, "Graficos\\HistorialJ\\histo_jug_t3_fondo.jpg"));
        Choose(s.kindChooser, kHistoryGoalsTable);
        EXPECT_TRUE(ShowsBackground(s, "Graficos\\HistorialJ\\histo_jug_t2_fondo.jpg"));
        // With the goals table already chosen, period and filter are moved off their defaults too,
        // so the click on another player has three settings to reset.
        Choose(s.periodChooser, kHistoryCareer);
        Choose(s.filterChooser, kHistoryCups);
        EXPECT_STREQ(s.periodLabel.GetText(), "CAREER");
        EXPECT_STREQ(s.filterLabel.GetText(), "CUPS");

        Click(s.rows[1]);
        EXPECT_EQ(s.table.perSeason, 0);
        EXPECT_EQ(s.table.competitionFilter, 0);
        EXPECT_EQ(s.table.tableKind, 0);
        EXPECT_STREQ(s.periodLabel.GetText(), "SEASON");
        EXPECT_STREQ(s.filterLabel.GetText(), "ALL");
        EXPECT_STREQ(s.kindLabel.GetText(), "GENERAL TABLE");
        EXPECT_TRUE(ShowsBackground(s, "Graficos\\HistorialJ\\histo_jug_t1_fondo.jpg"));
    });
}

TEST_F(PlayerHistoryScreenTest, TheGraphKeepsPeriodAndFilterAcrossPlayersAndTheTableComesBackFresh)
{
    RecordMany(Own(1), 3, kSummaryPlayed | kSummaryLeague);
    Visit([&](CPlayerHistoryScreen& s) {
        Choose(s.filterChooser, kHistoryLeague);
        Click(s.viewButton);
        ASSERT_TRUE(s.chart.Created());
        EXPECT_FALSE(s.kindChooser.Created());
        EXPECT_STREQ(s.viewButton.GetText(), "GENERAL TABLE");
        EXPECT_TRUE(ShowsBackground(s, "Graficos\\HistorialJ\\histo_jug_grafica_fondo.jpg"));
        // The order of the rows need not be that of Own, so the row is found by its player; the
        // ASSERT below stops the test if he was not listed.
        for (uint32_t i = 0; i < s.rowCount; ++i)
            if (RowPlayer(s, static_cast<int>(i)) == Own(1))
                Click(s.rows[i]);
        ASSERT_EQ(s.current, Own(1));
        EXPECT_EQ(s.chart.player, Own(1));
        EXPECT_EQ(s.chart.competitionFilter, 2u);
        EXPECT_STREQ(s.filterLabel.GetText(), "LEAGUE");
        // The third column is filled because all three of this player's matches pass the league
        // filter that was chosen before he was.
        EXPECT_EQ(Colour(s.chart.plot, 18, 151), Rgb(0, 0, 0));

        Click(s.viewButton);
        EXPECT_FALSE(s.chart.Created());
        EXPECT_EQ(s.table.itemCount, 3);
        // The filter kept from player to player in the chart is dropped on the way back to the
        // table, though the player stays the same.
        EXPECT_STREQ(s.filterLabel.GetText(), "ALL");
        EXPECT_STREQ(s.viewButton.GetText(), "GRAPH");
        EXPECT_TRUE(ShowsBackground(s, "Graficos\\HistorialJ\\histo_jug_t1_fondo.jpg"));
    });
}

TEST_F(PlayerHistoryScreenTest, EmptySquadShowsNothing)
{
    SquadOf(0);
    auto* s = Open<CPlayerHistoryScreen>(992);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rowCount, 0u);
    EXPECT_EQ(s->current, nullptr);
    EXPECT_EQ(s->table.itemCount, 0);
    // The chart has to open even with no current player; its plot then equals the bare grid at the
    // sampled point.
    Click(s->viewButton);
    ASSERT_TRUE(s->chart.Created());
    EXPECT_EQ(s->chart.plot.GetPixel(20, 150), s->chart.grid.GetPixel(20, 150));
}

} // namespace
