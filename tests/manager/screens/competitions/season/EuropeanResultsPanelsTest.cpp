// The European results screen's panels scroll with their bars: a bar moved
// refills its own panel from its position and leaves the others.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/EuropeanResultsPanels.h"
#include "tools/world/Load.h"

namespace {

// The screen's panels filled as the screen fills them: six rows at the
// panel's place, a bar of id 2 carrying the panel's index when the lines
// outnumber the rows, then the first filling.
class PanelsScreen : public CEuropeanResultsPanels {
public:
    // Only the frame is created; rows and bars come from Fill, so each test decides which panels
    // have lines.
    bool Setup(CManagerMainWindow* main, CTeam*, uint32_t) override { return CreateFrame(main, kScreenId, nullptr) != 0; }

    void Fill(int panel, int lines)
    {
        Panel& p = panels[panel];
        for (int i = 0; i < lines; ++i) {
            CEuroResultRow& row = p.rows.emplace_back();
            std::snprintf(row.text, sizeof row.text, "PANEL %d LINE %d", panel, i);
            row.heading = 1;
        }
        // The panels stand in two columns: panel 1 is at x 318, y 130 and panel 3 at x 318, y 259,
        // the integer division giving the line.
        const int x = panel % 2 * 318, y = 130 + panel / 2 * 129;
        for (uint32_t k = 0; k < p.visibleRows; ++k) {
            p.windows.push_back(std::make_unique<CEuroResultRowWindow>());
            p.windows.back()->Create(this, x, y + 15 * static_cast<int>(k));
        }
        // The bar exists only when there are more lines than rows; six lines or fewer need none.
        if (p.rows.size() > p.visibleRows) {
            p.scrollBar.Create(this, CRectangulo(x + 295, y, x + 311, y + 89), kScrollBarId);
            // Range, page of 6, line step 1 and page step 5: twelve lines on six rows make
            // position 6 the last.
            p.scrollBar.SetRangeStep(lines, 6, 1, 5);
            // All bars share one id, so the value is what tells the handler which panel to refill.
            p.scrollBar.SetValue(static_cast<uintptr_t>(panel));
        }
        ShowPanelLines(panel, 0);
    }
    std::vector<std::string> Shown(int panel) const
    {
        std::vector<std::string> texts;
        // One text for each row window, so rows without a line appear as empty strings.
        for (const auto& w : panels[panel].windows)
            texts.emplace_back(w->text);
        return texts;
    }
};

// Both ends are included: Lines(3, 4, 9) is six lines, a full panel.
std::vector<std::string> Lines(int panel, int from, int to)
{
    std::vector<std::string> texts;
    for (int i = from; i <= to; ++i)
        texts.push_back("PANEL " + std::to_string(panel) + " LINE " + std::to_string(i));
    return texts;
}

void Press(CPxlScrollBarControl& bar, CPxlSBButton& button, int times)
{
    // Each press goes through the bar's own handling, so the position and the refilled rows are
    // tested together.
    for (int i = 0; i < times; ++i)
        bar.SBPressed(button);
}

class EuropeanResultsPanels : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        holder = std::make_unique<PanelsScreen>();
        ASSERT_TRUE(holder->Setup(main, nullptr, 0));
    }
    void TearDown() override
    {
        // The screen was created on the main window, so it goes before the base fixture takes the
        // frame down.
        holder.reset();
        ScreenFrameFixture::TearDown();
    }
    std::unique_ptr<PanelsScreen> holder;
};

TEST_F(EuropeanResultsPanels, ABarMovedShowsItsPanelFromItsPositionAndLeavesTheOthers)
{
    holder->Fill(1, 9);
    holder->Fill(3, 12);
    EXPECT_EQ(holder->Shown(3), Lines(3, 0, 5));
    // Four line steps down: the bar stands at 4.
    CScrollBar& bar = holder->panels[3].scrollBar;
    Press(bar, bar.btnBR, 4);
    EXPECT_EQ(bar.Pos(), 4);
    EXPECT_EQ(holder->Shown(3), Lines(3, 4, 9));
    EXPECT_EQ(holder->Shown(1), Lines(1, 0, 5));
    // A page down stops on the last page; one line up from there.
    Press(bar, bar.btnIBR, 1);
    EXPECT_EQ(holder->Shown(3), Lines(3, 6, 11));
    Press(bar, bar.btnTL, 1);
    EXPECT_EQ(holder->Shown(3), Lines(3, 5, 10));
    EXPECT_EQ(holder->Shown(1), Lines(1, 0, 5));
}

TEST_F(EuropeanResultsPanels, ABarNamingNoPanelChangesNothing)
{
    holder->Fill(3, 12);
    CScrollBar& bar = holder->panels[3].scrollBar;
    // No panel has index 7. The presses still reach the handler, which must find nothing to
    // refill.
    bar.SetValue(7);
    Press(bar, bar.btnBR, 2);
    EXPECT_EQ(holder->Shown(3), Lines(3, 0, 5));
    // Scrolling a panel from a position its lines cannot fill shows its last page.
    holder->ShowPanelLines(3, 40);
    EXPECT_EQ(holder->Shown(3), Lines(3, 6, 11));
    // Indexes outside the panels, above and below, are ignored, and panel 3 keeps its last page.
    holder->ShowPanelLines(5, 0);
    holder->ShowPanelLines(-1, 0);
    EXPECT_EQ(holder->Shown(3), Lines(3, 6, 11));
}

TEST_F(EuropeanResultsPanels, APanelWithoutLinesReadsNoMatchesInItsFirstRow)
{
    holder->Fill(0, 0);
    holder->Fill(2, 3);
    const std::vector<std::string> shown = holder->Shown(0);
    // An empty panel still uses its first row, for the notice; the others are blank.
    EXPECT_EQ(shown, (std::vector<std::string>{"No matches", "", "", "", "", ""}));
    EXPECT_EQ(holder->panels[0].windows[0]->heading, 1u);
    EXPECT_EQ(holder->panels[0].windows[0]->filled, 0);
    EXPECT_FALSE(holder->panels[0].scrollBar.Created());
    EXPECT_FALSE(holder->panels[2].scrollBar.Created());
    EXPECT_EQ(holder->Shown(2), (std::vector<std::string>{"PANEL 2 LINE 0", "PANEL 2 LINE 1", "PANEL 2 LINE 2", "", "",
                                                         ""}));
}

TEST_F(EuropeanResultsPanels, AMatchRowWritesBothNamesAndTheScoreOnceFilledAndPlayed)
{
    // The row takes the team names from the global team table, so this must be loaded before any
    // text is asked for.
    world::LoadTables();
    CMatchRecord match;
    match.homeTeam = 301;
    match.awayTeam = 302;
    match.homeGoals = 3;
    match.awayGoals = 1;
    match.played = true;
    CEuroResultRowWindow row;
    row.match = &match;
    // The match was set by hand without Show, so the row counts as unfilled and gives only the two
    // names although the match is played.
    EXPECT_EQ(row.RowTexts().size(), 2u); // not filled: no score
    CEuroResultRow line;
    line.match = &match;
    row.Show(line);
    const std::vector<CPaintedText> texts = row.RowTexts();
    ASSERT_EQ(texts.size(), 3u);
    std::string home = gTeamTable.FindById(301)->name, away = gTeamTable.FindById(302)->name;
    for (char& c : home)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : away)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(std::string(texts[0].text), home);
    EXPECT_EQ(texts[0].style, 0x20u);
    EXPECT_EQ(std::string(texts[1].text), away);
    EXPECT_EQ(texts[1].style, 0x40u);
    EXPECT_STREQ(texts[2].text, "3 - 1");
    // Freed last, since the names compared above come from these tables.
    world::FreeTables();
}

} // namespace
