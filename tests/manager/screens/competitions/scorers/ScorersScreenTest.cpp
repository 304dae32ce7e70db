// The scorers (938) and keepers (996) screens over a headless career of the
// sample world: the country tabs on the right, the table's pages, rows and
// scroll bar, the graph and the player goals window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/leagues/MatchListWindow.h"
#include "manager/screens/competitions/scorers/ScorerTables.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "pxlkit/core/PxlException.h"
#include "support/ScreenShot.h"

namespace {

// Competition ids of the sample world. The screen's parameter carries the id in its high 16 bits
// and the group in its low 16, so kPrimera << 16 asks for competition 1000, group 0.
constexpr uint32_t kPremier = 1003, kPrimera = 1000, kSerieC1 = 1009;

// The tests write the match records first and open the screen afterwards, so the tables find the
// goals already in place when the screen chooses its page.
class Scorers : public SeasonScreensFixture<CScorersScreen> {
protected:
    // With param left at 0 no competition is named and the screen chooses one itself; the tab
    // tests rely on that.
    CScorersScreen& Open(uint32_t id, uint32_t param = 0, CTeam* club = nullptr) { return OpenScreen(id, param, club); }

    // Returns the registry's own records of group 0, not copies, so a change made through these
    // pointers is a change to the career. The matchday d counts from 0.
    static std::vector<CMatchRecord*> Matchday(uint32_t league, int d)
    {
        CLista<CMatchRecord*> list;
        gRegistry->Find(league)->GetMatchdayMatches(0, list, d);
        return std::vector<CMatchRecord*>(list.items, list.items + list.count);
    }
    // Plays the first `days` matchdays of the league; `goals` goals by
    // players 1, 2, ... against keeper 900 + n go into the first match.
    static void Play(uint32_t league, int days, int goals)
    {
        // A matchday gives a page only when it is complete, so every match of it is marked. With
        // days = 20 the tables have 20 pages.
        for (int d = 0; d < days; ++d)
            for (CMatchRecord* m : Matchday(league, d))
                m->played = true;
        for (int n = 0; n < goals; ++n) {
            // Goal n comes from player n + 1 against keeper 900 + n at minute 10 + n: twelve goals
            // give players 1 to 12 and keepers 900 to 911. The casts are needed because braces
            // refuse a narrowing int.
            const CMatchEvent e{static_cast<uint16_t>(n + 1), 0, static_cast<uint16_t>(900 + n), 1,
                                static_cast<uint8_t>(10 + n), false};
            // All goals go into the very first match, so they count from page 1 on, and each
            // scorer and each keeper has exactly one. Order within the table is therefore decided
            // by the tie rule alone.
            Matchday(league, 0)[0]->AppendEvents(&e, 1);
        }
    }
    // Gives one entry for each row window, not for each table entry: a row without a player adds a
    // 0.
    static std::vector<uint32_t> Shown(const CScorersScreen& s)
    {
        std::vector<uint32_t> players;
        for (const CGoalsTableRow& row : s.rows)
            players.push_back(row.player);
        return players;
    }
};

TEST_F(Scorers, TwentyCompleteMatchdaysOpenOnTheLastPageWithTheBarForTwelveEntries)
{
    StartFull();
    Play(kPrimera, 20, 12);
    CScorersScreen& s = Open(938, kPrimera << 16);
    EXPECT_EQ(s.competitionId, kPrimera);
    // Pages count from 1 and the screen opens on the last one, which is why only the previous
    // arrow is enabled.
    EXPECT_EQ(s.currentPage, 20);
    EXPECT_STREQ(s.pageLabel.GetText(), "Week 20");
    EXPECT_TRUE(s.previousArrow.Enabled());
    EXPECT_FALSE(s.nextArrow.Enabled());
    ASSERT_TRUE(s.scrollBar.Created());
    // The range is the number of entries and the page the number of rows. Twelve entries on eleven
    // rows leave positions 0 and 1, and the page step of 10 keeps one row in view when paging.
    EXPECT_EQ(s.scrollBar.range, 12);
    EXPECT_EQ(s.scrollBar.page, 11);
    EXPECT_EQ(s.scrollBar.step, 1);
    EXPECT_EQ(s.scrollBar.pageStep, 10);
    EXPECT_EQ(Shown(s), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    s.scrollBar.SetPos(1);
    // The screen's handler is called directly with the bar. At position 1 the rows start with the
    // second entry, so player 1 drops out and player 12 comes in.
    s.CallMap(14, s.scrollBar);
    EXPECT_EQ(Shown(s), (std::vector<uint32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The previous arrow steps back a page.
    s.CallMap(kNcClick, s.previousArrow);
    EXPECT_EQ(s.currentPage, 19);
    EXPECT_STREQ(s.pageLabel.GetText(), "Week 19");
    EXPECT_TRUE(s.nextArrow.Enabled());
    // Back leaves with the league shown.
    EXPECT_EQ(RunScript(s, {[&](CPxlWindow&) { Click(s.returnButton); }}), CManagerScreen::kReturnId);
    // The following screen gets the league in the same packed form as the opening parameter, here
    // with group 0.
    EXPECT_EQ(s.nextScreenParam, kPrimera << 16);
}

TEST_F(Scorers, FiveEntriesLeaveTheLastSixRowsEmptyAndDisabled)
{
    StartFull();
    Play(kPrimera, 1, 5);
    CScorersScreen& s = Open(938, kPrimera << 16);
    EXPECT_STREQ(s.pageLabel.GetText(), "Week 1");
    // Page 1 is both the first and the last, so neither arrow has a page to go to.
    EXPECT_FALSE(s.previousArrow.Enabled());
    EXPECT_FALSE(s.nextArrow.Enabled());
    // Five entries fit the eleven rows, so no bar is created at all; a test of its range would be
    // meaningless here.
    EXPECT_FALSE(s.scrollBar.Created());
    // Rows 0 to 4 hold players and rows 5 to 10 hold player 0. The row number is streamed so that
    // a failure names it.
    for (int i = 0; i < CScorersScreen::kRows; ++i) {
        EXPECT_EQ(s.rows[i].player != 0, i < 5) << i;
        EXPECT_EQ(s.rows[i].Enabled(), i < 5) << i;
    }
}

TEST_F(Scorers, KeepersKeepTheTitleAndShowTheKeepersLastPage)
{
    StartFull();
    Play(kPrimera, 3, 2);
    CScorersScreen& s = Open(938, kPrimera << 16);
    // The list has to be opened before its item can be clicked, and the null check stops the test
    // before the item is dereferenced.
    Click(s.tableChoice);
    ASSERT_NE(s.tableChoice.Item(1), nullptr);
    Click(*s.tableChoice.Item(1));
    EXPECT_FALSE(s.showScorers);
    // Changing the table lands on the last page of the new table, 3 for three complete matchdays.
    EXPECT_EQ(s.currentPage, 3);
    EXPECT_EQ(Shown(s)[0], 901u); // keepers ascending: the later of two equals first
    EXPECT_EQ(Shown(s)[1], 900u);
    // The switch changes the table but not the screen: it is still 938, so the scorers' help page
    // stays. Only opening 996 brings the keepers' own page.
    EXPECT_STREQ(s.helpPage, "ayuda\\goleadores.htm");

    CScorersScreen& k = Open(996, kPrimera << 16);
    EXPECT_EQ(k.Scale(), 2.0f);
    EXPECT_EQ(Shown(k)[0], 901u);
    EXPECT_STREQ(k.helpPage, "ayuda\\porteros.htm");
}

TEST_F(Scorers, NoCompleteMatchdayShowsNothing)
{
    StartFull();
    CScorersScreen& s = Open(938, kPrimera << 16);
    // Without a complete matchday there is no page, so there is nothing to step back to and no row
    // to fill.
    EXPECT_EQ(s.tables.PageCount(), 0);
    EXPECT_STREQ(s.pageLabel.GetText(), "");
    EXPECT_FALSE(s.previousArrow.Enabled());
    for (const CGoalsTableRow& row : s.rows)
        EXPECT_FALSE(row.Enabled());
}

TEST(GoalsGraph, PointsAndStrokes)
{
    // At scale 1 three goals stand at row 188 and one goal, below, at 198: five pixels for each
    // goal, upwards. At scale 2 the same three goals stand lower, at 193.
    EXPECT_EQ(CGoalsGraph::PointOf(2, 3, 1.0f), CPunto(33, 188));
    EXPECT_EQ(CGoalsGraph::PointOf(2, 3, 2.0f), CPunto(33, 193));
    // Leading zeros draw nothing. The first goal at index 2 has no earlier point to join, so its
    // stroke starts and ends on the same point and shows as a dot.
    const auto dot = CGoalsGraph::Strokes({0, 0, 1}, 1.0f);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].first, CPunto(33, 198));
    EXPECT_EQ(dot[0].second, CPunto(33, 198));
    // Three points with goals are joined by two strokes.
    EXPECT_EQ(CGoalsGraph::Strokes({1, 1, 2}, 1.0f).size(), 2u);
    // Values of 37 and 38 at scale 1 leave the list empty: not even a shortened stroke is drawn.
    EXPECT_TRUE(CGoalsGraph::Strokes({37, 38}, 1.0f).empty());
}

TEST_F(Scorers, ASlotTakesARowsPlayerAndWithoutOneTheGoalsWindowOpens)
{
    StartFull();
    Play(kPrimera, 3, 2);
    CScorersScreen& s = Open(938, kPrimera << 16);
    // A click on a slot selects it and a second click releases it (-1). The selection decides what
    // ShowPlayerGoals does: fill the slot, or open the modal window.
    s.CallMap(kNcClick, s.slotButtons[0]);
    EXPECT_EQ(s.selectedSlot, 0);
    s.ShowPlayerGoals(s.rows[0].player);
    // The series is a running total with one value for each page: player 1 scores on the first
    // matchday only, and the total stays 1 on pages 2 and 3.
    EXPECT_EQ(s.graph.series[0], (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(s.slotLabels[0].player, s.rows[0].player);
    s.CallMap(kNcClick, s.slotButtons[0]);
    EXPECT_EQ(s.selectedSlot, -1);

    uint32_t listed = 0;
    // ShowPlayerGoals returns only when its window's modal run ends, so the script step has to act
    // on the window from inside that run.
    RunScriptOver(s,
                  {[&](CPxlWindow& w) {
                      auto* window = dynamic_cast<CPlayerGoalsWindow*>(&w);
                      ASSERT_NE(window, nullptr);
                      // Read before the run is ended, because the window does not outlive the call
                      // that opened it.
                      listed = window->count;
                      window->EndModal(0);
                  }},
                  [&] {
                      s.ShowPlayerGoals(s.rows[0].player);
                      return 0u;
                  });
    EXPECT_EQ(listed, 1u);
}

// A played match in which the player's goals stand in the record against
// the clock (a half's goals are stored side by side, their minutes drawn in
// no order): the goals window lists them as the match went.
TEST_F(Scorers, APlayersGoalsInOneMatchListInMinuteOrder)
{
    StartFull();
    uint32_t league = 0, player = 0;
    const CMatchRecord* match = nullptr;
    // Days are simulated until a fitting match turns up, at most 200. Once match is set, the
    // conditions on it keep the remaining loops from replacing it.
    for (int day = 0; day < 200 && !match; ++day) {
        run.RunDay();
        for (uint32_t l : {kPrimera, kPremier})
            for (const std::vector<CMatchRecord*>& matchday : CompletedMatchdays(*gRegistry->Find(l), 0))
                for (const CMatchRecord* m : matchday)
                    for (int i = 0; i < m->GetEventCount() && !match; ++i)
                        for (int j = i + 1; j < m->GetEventCount() && !match; ++j) {
                            const CMatchEvent a = m->GetEvent(i), b = m->GetEvent(j);
                            // Looks for two goals of one player in one half where the later stored
                            // goal has the earlier minute, for example minute 30 stored ahead of
                            // minute 12.
                            if (a.scorer == b.scorer && a.period == b.period && b.minute < a.minute) {
                                league = l;
                                player = a.scorer;
                                match = m;
                            }
                        }
    }
    // Without such a match the order check would prove nothing, so the test stops here.
    ASSERT_NE(match, nullptr);
    int stored = 0;
    // Counts all the player's goals in the match, from both halves, not just the pair that was
    // found.
    for (int i = 0; i < match->GetEventCount(); ++i)
        stored += match->GetEvent(i).scorer == player;

    CScorersScreen& s = Open(938, league << 16);
    std::vector<int32_t> minutes;
    RunScriptOver(s,
                  {[&](CPxlWindow& w) {
                      auto* window = dynamic_cast<CPlayerGoalsWindow*>(&w);
                      ASSERT_NE(window, nullptr);
                      // matchList and minuteList run in parallel, and the window may also list
                      // goals from other matches, so entries are kept by comparing the record's
                      // address.
                      for (uint32_t i = 0; i < window->count; ++i)
                          if (window->matchList[i] == match)
                              minutes.push_back(window->minuteList[i]);
                      shots::KeepShown(w, "938-goals-in-minute-order");
                      window->EndModal(0);
                  }},
                  [&] {
                      s.ShowPlayerGoals(player);
                      return 0u;
                  });
    // The count is checked as well as the order, since an empty or one-element list always passes
    // as sorted.
    EXPECT_EQ(static_cast<int>(minutes.size()), stored);
    EXPECT_TRUE(std::is_sorted(minutes.begin(), minutes.end())) << ::testing::PrintToString(minutes);
}

// The goals window destroyed under its modal run: the run ends by the
// library's exception, and the window is freed on the way out (a sanitized
// build's leak check fails the program otherwise).
TEST_F(Scorers, TheGoalsWindowClosedUnderItsRunIsFreed)
{
    StartFull();
    Play(kPrimera, 3, 2);
    CScorersScreen& s = Open(938, kPrimera << 16);
    bool reached = false;
    bool thrown = false;
    RunScriptOver(s,
                  {[&](CPxlWindow& w) {
                      reached = dynamic_cast<CPlayerGoalsWindow*>(&w) != nullptr;
                      // Close destroys the window while its run is still waiting; EndModal would
                      // end the run in the normal way and throw nothing.
                      w.Close();
                  }},
                  [&] {
                      try {
                          s.ShowPlayerGoals(s.rows[0].player);
                      } catch (const CPxlException& e) {
                          // Caught inside the action, so the exception does not pass through the
                          // script runner. Another error code leaves thrown false and fails the
                          // test.
                          thrown = e.code == kPxlErrorModalDestroyed;
                      }
                      return 0u;
                  });
    EXPECT_TRUE(reached);
    EXPECT_TRUE(thrown);
}

TEST_F(Scorers, TabsFollowTheCountriesAndTheFirstHumanManagersClub)
{
    StartFull();
    CScorersScreen& s = Open(938);
    std::vector<uintptr_t> flags;
    for (CCountryFlagButton* f : s.selector.flags)
        flags.push_back(f->Value());
    // The flags are compared in ring order, not by number. England's 30 is at index 3, the flag
    // clicked further down.
    EXPECT_EQ(flags, (std::vector<uintptr_t>{2, 36, 22, 30, 24}));

    // Another club in turn (a second manager's) still opens on the first
    // manager's league.
    const uint16_t c1b = gRegistry->Find(kSerieC1)->GetGroupTeam(1, 0);
    const uint32_t firstLeague = run.HumanTeam()->leagueId;
    // If the manager's own league were Serie C1, the next check could not tell whose club had
    // decided the tab.
    ASSERT_NE(firstLeague, kSerieC1);
    EXPECT_EQ(Open(938, 0, gTeamTable.FindById(c1b)).competitionId, firstLeague);

    // The first manager at a club of Serie C1's second group: that tab,
    // whichever club is in turn.
    delete shown;
    // The screen goes before the career it shows, and clearing the pointer keeps the deleted
    // screen from being used again. Then the tables are loaded afresh for the second start.
    shown = nullptr;
    run.career.EndCareer();
    world::LoadTables();
    StartFull(c1b);
    CScorersScreen& italy = Open(938, 0, gTeamTable.FindById(301));
    EXPECT_EQ(italy.competitionId, kSerieC1);
    EXPECT_EQ(italy.group, 1u);
    // Tabs by tier, tier 0 last, then by group.
    std::vector<uintptr_t> tabs;
    for (CIconButton* t : italy.selector.tabs)
        tabs.push_back(t->Value());
    ASSERT_GE(tabs.size(), 4u);
    // Both groups of Serie C1 have a tab of their own, with the group in the low bits. The id is
    // widened before the shift so that it has the width of the tab's value.
    EXPECT_EQ(tabs[2], uintptr_t(kSerieC1) << 16);
    EXPECT_EQ(tabs[3], (uintptr_t(kSerieC1) << 16) | 1);
    // A flag click selects the country and shows its league.
    italy.CallMap(kNcClick, *italy.selector.flags[3]);
    EXPECT_EQ(italy.competitionId, kPremier);
}

TEST_F(Scorers, SimplifiedLeaguesGiveEnglandAloneAndTheVirtualModeNoTabs)
{
    ASSERT_TRUE(run.Start(7, 301));
    CScorersScreen& s = Open(938);
    ASSERT_EQ(s.selector.flags.size(), 5u);
    for (CCountryFlagButton* f : s.selector.flags) {
        // All five flags are still created; the four other countries are only disabled and
        // unchecked.
        EXPECT_EQ(f->Enabled(), f->Value() == 30u);
        EXPECT_EQ(f->Checked(), f->Value() == 30u);
    }
    // One country collected: England alone in the ring.
    EXPECT_EQ(CCountrySelector::RingOrder({24}), (std::vector<uint16_t>{30}));

    // The mode is global, so it is set just for the opening and put back before the checks, where
    // a failure could otherwise carry it into other tests.
    optVirtualMode = 1;
    CScorersScreen& v = Open(938);
    optVirtualMode = 0;
    EXPECT_TRUE(v.selector.flags.empty());
    EXPECT_TRUE(v.selector.tabs.empty());
}

} // namespace
