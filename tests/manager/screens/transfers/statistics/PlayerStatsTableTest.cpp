// The statistics table: its columns' texts, its scroll bar and its filters,
// as the card's history page shows it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HistoryFixture.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/statistics/PlayerStatsTable.h"

namespace {

// Checks the statistics table on two levels: the text of single cells, and the rows, totals and
// scroll bar of a live table. Cell looks a column up by title and formats it without a window,
// from a match record or a summed line. OpenPage goes through the card's FOLLOW-UP menu and yields
// the page whose table is then scrolled or filtered. Expected totals come from AddMatch, so that
// row texts and summed values are held against each other.
class PlayerStatsTableTest : public HistoryFixture {
protected:
    // The text of the titled column of a kind for a match row, a season line's
    // row or the totals; "(none)" when the row draws nothing there.
    static std::string Cell(int kind, const char* title, const CPlayerMatchSummary* match, const CPlayerStatLine* line,
                            bool totals = false, int number = 1)
    {
        int count = 0;
        const CStatsColumn* columns = StatsColumns(kind, count);
        // The mode selects titles and spans: 0 for match rows, 1 for season lines. Totals are
        // asked for with a null match and therefore use mode 1 here.
        const int mode = match ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            // Titles are not unique, as several match columns are headed "--"; the first column
            // that fits is taken.
            if (std::strcmp(columns[i].title[mode], title) != 0)
                continue;
            const CStatsSpan span = totals ? columns[i].totals[mode] : columns[i].row[mode];
            // An empty span means that the column draws nothing in this kind of row. It is tested
            // before any text is made, so it does not depend on the values.
            if (span.Empty())
                return "(none)";
            char text[128];
            StatsCellText(columns[i], match, line, number, totals, text, sizeof text);
            return text;
        }
        return "(no column)";
    }

    // The card of the player opened on its history page, as a manager with
    // HISTORY in FOLLOW-UP opens it.
    CPlayerHistoryPage& OpenPage(CPlayer* player)
    {
        card = OpenCard<CPlayerInfoScreen>(player);
        EXPECT_NE(card, nullptr);
        Click(card->followUpMenu);
        // The first click opened the menu; its items are searched by id, so the test does not
        // depend on where HISTORY stands in the list.
        for (int i = 0; i < card->followUpMenu.ItemCount(); ++i)
            if (card->followUpMenu.Item(i)->itemId == kItemHistory)
                Click(*card->followUpMenu.Item(i));
        EXPECT_TRUE(card->historyPage.Created());
        return card->historyPage;
    }

    CPlayerInfoScreen* card = nullptr;
};

TEST_F(PlayerStatsTableTest, MatchRowsCountGoalsByPeriodAsTheTotalsDo)
{
    // The minutes sit on the period limits. 15 still belongs to the first period and 16 to the
    // second, 90 to the last regular one and 91 to the extra one; minute 0 joins 15 in the first,
    // which makes 2.
    CPlayerMatchSummary* m = Record(Own(0), kSummaryPlayed | kSummaryHome, {15, 16, 90, 91, 0});
    const struct {
        const char* title;
        const char* shown;
    } cases[] = {{"TOTAL", "5"}, {"G(H)", "5"}, {"G(A)", "0"}, {"1-15'", "2"}, {"15-30'", "1"},
                 {"30-45'", "0"}, {"75-90'", "1"}, {"+ 90'", "1"}};
    CPlayerStatLine totals;
    // AddMatch sorts the goals into periods on its own path, so the same expected text checks both
    // the row and the sum.
    totals.AddMatch(*m);
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(2, c.title, m, nullptr), c.shown) << c.title;
        // The minute-0 goal counts in period 0 in the row as in the totals.
        EXPECT_EQ(Cell(2, c.title, nullptr, &totals, true), c.shown) << c.title << " totals";
    }
}

TEST_F(PlayerStatsTableTest, SeasonRecordsReadHomeTeamFirst)
{
    CPlayerStatLine line;
    line.biggestHomeWin.Set(3, 1);
    // Set takes the player's side first, 3 for and 1 against. Away from home the column turns this
    // round to 1-3, and the 0-2 defeat to 2-0.
    line.biggestAwayWin.Set(3, 1);
    line.biggestAwayDefeat.Set(0, 2);
    line.league = 8000;
    EXPECT_EQ(Cell(1, "RVH", nullptr, &line), "3-1");
    EXPECT_EQ(Cell(1, "RVA", nullptr, &line), "1-3");
    // This record was never set and reads 0-0, not dashes.
    EXPECT_EQ(Cell(1, "RDH", nullptr, &line), "0-0");
    EXPECT_EQ(Cell(1, "RDA", nullptr, &line), "2-0");
    EXPECT_EQ(Cell(1, "DIV", nullptr, &line), "--");
    // LP has no span in a season row, so "(none)" comes from the layout and not from the league
    // value.
    EXPECT_EQ(Cell(1, "LP", nullptr, &line), "(none)");
    line.season = 1999;
    EXPECT_EQ(Cell(0, "Sea", nullptr, &line), "1999");
}

TEST_F(PlayerStatsTableTest, MatchRowsOfTheMatchesTableAndTheirTotals)
{
    CPlayerMatchSummary* m = Record(Own(0), kSummaryPlayed | kSummaryManOfMatch, {}, 75);
    m->goalsFor = 2;
    m->goalsAgainst = 1;
    m->leagueStanding = 3;
    EXPECT_EQ(Cell(1, "MATCH", m, nullptr, false, 4), "4");
    EXPECT_EQ(Cell(1, "P", m, nullptr), "1");
    EXPECT_EQ(Cell(1, "Result", m, nullptr), "2-1");
    // The standing is stored from 0 and shown from 1, so 3 reads as 4.
    EXPECT_EQ(Cell(1, "LP", m, nullptr), "4");
    // CLUB names the opponent of the match, not the player's own team.
    EXPECT_EQ(Cell(1, "CLUB", m, nullptr), gTeamTable.GetTeamName(kOther));
    int count = 0;
    const CStatsColumn* columns = StatsColumns(1, count);
    std::vector<std::string> dashes, totalled;
    CPlayerStatLine totals;
    totals.AddMatch(*m);
    // Walks all columns of the matches table once and collects two lists of titles: those whose
    // text for this match is dashes and those that have a place in the totals row.
    for (int i = 0; i < count; ++i) {
        char text[64];
        StatsCellText(columns[i], m, nullptr, 1, false, text, sizeof text);
        if (std::strcmp(text, "--") == 0)
            dashes.push_back(columns[i].title[0]);
        if (!columns[i].totals[0].Empty())
            totalled.push_back(columns[i].title[0]);
    }
    // The three columns that show dashes are the three headed "--"; a column with a real title
    // must have a real text for a match.
    EXPECT_EQ(dashes, (std::vector<std::string>{"--", "--", "--"}));
    EXPECT_EQ(totalled, (std::vector<std::string>{"P", "MiP", "MO", "MM", "TG"}));
    EXPECT_EQ(Cell(1, "MiP", nullptr, &totals, true), "75");
}

TEST_F(PlayerStatsTableTest, InjuredInTheMatchIsTheInjuriesColumn)
{
    // Two different flags: the column counts the injury marked by kSummaryCounter15 and ignores
    // kSummaryInjured, which alone leaves it at 0.
    CPlayerMatchSummary* hurt = Record(Own(0), kSummaryPlayed | kSummaryCounter15);
    CPlayerMatchSummary* carried = Record(Own(0), kSummaryPlayed | kSummaryInjured);
    EXPECT_EQ(Cell(0, "INJ", hurt, nullptr), "1");
    EXPECT_EQ(Cell(0, "INJ", carried, nullptr), "0");
}

TEST_F(PlayerStatsTableTest, ScrollBarComesWithOneItemMoreThanRows)
{
    // Seven matches fill the seven rows exactly and leave the bar disabled; the eighth match of
    // the other player enables it.
    RecordMany(Own(0), 7, kSummaryPlayed);
    RecordMany(Own(1), 8, kSummaryPlayed);

    CPlayerStatsTable& seven = OpenPage(Own(0)).table;
    EXPECT_EQ(seven.itemCount, 7);
    EXPECT_FALSE(seven.scrollBar.Enabled());

    CPlayerStatsTable& table = OpenPage(Own(1)).table;
    ASSERT_TRUE(table.scrollBar.Enabled());
    EXPECT_EQ(table.scrollBar.range, 8);
    EXPECT_EQ(table.scrollBar.page, 7);
    EXPECT_EQ(table.scrollBar.step, 1);
    EXPECT_EQ(table.scrollBar.pageStep, 7);
    EXPECT_EQ(table.scrollBar.Pos(), 0);
    EXPECT_EQ(table.rows[0].number, 1);

    Click(table.scrollBar.BtnBR());
    EXPECT_EQ(table.scrollBar.Pos(), 1);
    EXPECT_EQ(table.firstShown, 1);
    // Numbers belong to the items and not to the rows: after one step the first row shows item 2
    // and the seventh shows items[7], the last.
    EXPECT_EQ(table.rows[0].number, 2);
    EXPECT_EQ(table.rows[0].match, table.matches.items[1]);
    EXPECT_EQ(table.rows[6].match, table.matches.items[7]);
}

TEST_F(PlayerStatsTableTest, CupsListOnlyMatchesOutsideTheLeagueNumberedFromOne)
{
    // A match without kSummaryLeague counts as a cup match. League matches are mixed in between,
    // so the numbers 1 to 3 must come from the filtered list and not from the store's positions.
    const CPlayerMatchSummary* cups[3];
    Record(Own(0), kSummaryPlayed | kSummaryLeague);
    cups[0] = Record(Own(0), kSummaryPlayed);
    Record(Own(0), kSummaryPlayed | kSummaryLeague);
    cups[1] = Record(Own(0), kSummaryPlayed, {30});
    cups[2] = Record(Own(0), kSummaryPlayed);

    CPlayerHistoryPage& page = OpenPage(Own(0));
    // Choosing item 1845 sets the table's filter to 1, the cups.
    Choose(page.competitionSelector, 1845);
    CPlayerStatsTable& table = page.table;
    EXPECT_EQ(table.competitionFilter, 1);
    ASSERT_EQ(table.itemCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.rows[i].match, cups[i]);
        EXPECT_EQ(table.rows[i].number, i + 1);
    }
    // Rows beyond the last item must lose the match they held under the former filter; five
    // matches were listed before.
    EXPECT_EQ(table.rows[3].match, nullptr);
    // The totals are summed over the filtered matches: one goal in three matches, not in five.
    EXPECT_EQ(table.totals.line->goals, 1);
    EXPECT_EQ(table.totals.line->matches, 3);
}

TEST_F(PlayerStatsTableTest, PlayerWithoutRecordsShowsAnEmptyTable)
{
    CPlayerStatsTable table;
    ASSERT_TRUE(table.Create(main, 0, 0, Own(2), 0));
    EXPECT_EQ(table.itemCount, 0);
    EXPECT_EQ(table.rows[0].match, nullptr);
    // The totals line exists even without a single record and holds zeros, so the totals row has
    // something to read.
    ASSERT_NE(table.totals.line, nullptr);
    EXPECT_EQ(table.totals.line->matches, 0);
    EXPECT_TRUE(table.header.Created());
    // The table is a local created on the main window, so it is closed before it goes out of scope
    // and before the fixture is torn down.
    table.Close();
}

} // namespace
