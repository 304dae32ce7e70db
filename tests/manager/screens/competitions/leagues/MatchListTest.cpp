// The match list window behind a table's figures, in every league's table
// on the league table screen (921), and the player goals window, on a
// headless career of the sample world with the full national leagues.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/leagues/EnglishTables.h"
#include "manager/screens/competitions/leagues/LeagueIds.h"
#include "manager/screens/competitions/leagues/LeagueMatchLists.h"
#include "manager/screens/competitions/leagues/MatchListWindow.h"
#include "manager/screens/competitions/leagues/MatchdayTables.h"
#include "manager/screens/competitions/leagues/SpanishItalianTables.h"
#include "pxlkit/core/PxlException.h"

namespace {

// What a match list window showed while it ran.
struct Shown {
    // Stays false when no match list window came up, which is how a test tells a refused list from
    // an opened one: the script step that fills this struct never ran.
    bool opened = false;
    std::string team, title, data;
    long range = 0, page = 0, step = 0, pageStep = 0;
    bool barEnabled = false;
    // The full list handed to the window, in list order, as (printed number, record). The pointers
    // go to the league's own records, so tests can compare them by address.
    std::vector<std::pair<int32_t, const CMatchRecord*>> entries;
    std::vector<std::pair<int32_t, const CMatchRecord*>> lines; // the visible lines, null when empty
};

// Reads the window while it still runs and copies out texts, bar settings and lines, because the
// checks happen after it has closed.
Shown Capture(CMatchListWindow& w)
{
    Shown s;
    s.opened = true;
    s.team = w.teamName.GetText();
    s.title = w.title.GetText();
    s.data = w.dataLine.GetText();
    s.range = w.scrollBar.range;
    s.page = w.scrollBar.page;
    s.step = w.scrollBar.step;
    s.pageStep = w.scrollBar.pageStep;
    s.barEnabled = w.scrollBar.Enabled();
    // The window's two lists are parallel: number k belongs to match k, and count bounds both.
    for (uint32_t k = 0; k < w.count; ++k)
        s.entries.emplace_back(w.numberList[k], w.matchList[k]);
    for (const CMatchListRow& row : w.rows)
        s.lines.emplace_back(row.number, row.match);
    return s;
}

// Shared steps for the match list tests: start a career, bring up a league's table, run one list
// over it and set results on records.
class MatchList : public LeagueTableFixture {
protected:
    void StartFull() { ASSERT_TRUE(run.Start(7, 301, [] { optFullLeagues = 1; })); }

    // Reuses the open screen and opens one on the Premier League only if there is none, then
    // switches it to the league and group. The result refers to whatever tables the screen holds
    // now, so take it again after another Show. The checks are EXPECT because a gtest ASSERT can't
    // return from a function with a result.
    CLeagueTablesView& Show(uint32_t league, int group = 0)
    {
        CLeagueTableScreen& s = screen ? *screen : Open(kPremier);
        EXPECT_TRUE(s.ShowTables(league, group));
        auto* view = dynamic_cast<CLeagueTablesView*>(s.tables);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The view's list of a kind over screen 921, closed with RETURN.
    Shown List(CLeagueTablesView& view, uint16_t team, int32_t kind)
    {
        // ShowMatchList runs the window modally, so the script step does its work inside that
        // call: it captures the window and clicks RETURN, which lets the call come back. If the
        // view opens nothing, the step doesn't run and the default Shown is returned, with opened
        // false.
        Shown shown;
        // Remembered to prove that the modal window after the list is the same one as before it.
        CPxlWindow* before = CPxlWindow::ModalWindow();
        RunScriptOver(
            *screen,
            {[&](CPxlWindow& w) {
                auto* window = dynamic_cast<CMatchListWindow*>(&w);
                ASSERT_NE(window, nullptr);
                shown = Capture(*window);
                Click(window->returnButton);
            }},
            [&] {
                view.ShowMatchList(team, kind);
                return 0u;
            });
        EXPECT_EQ(CPxlWindow::ModalWindow(), before);
        return shown;
    }
    // Keeps the printed numbers and drops the records, so a test can compare a whole list with one
    // literal.
    static std::vector<int32_t> Numbers(const Shown& s)
    {
        std::vector<int32_t> out;
        for (const auto& e : s.entries)
            out.push_back(e.first);
        return out;
    }

    // The team's result as (its goals, the opponent's) on the record.
    static void Result(CMatchRecord& m, uint16_t team, int own, int other)
    {
        // A team that isn't the home side is taken as the away side without a check, so the caller
        // must pass one of the match's two clubs. Result(m, m.awayTeam, 2, 1) stores 1-2 on the
        // record.
        const bool home = m.homeTeam == team;
        m.homeGoals = static_cast<uint8_t>(home ? own : other);
        m.awayGoals = static_cast<uint8_t>(home ? other : own);
        m.played = true;
    }
};

// The club's first six matches in list order: 2-1, 0-0, 1-3, 2-2 (its
// goals first), the fifth left unplayed, the sixth played after the cut-off.
template <class Records> void PlaySix(Records& matches, uint16_t team)
{
    // Each pair is the team's goals, then the opponent's. The loop turns a pair round when the
    // team plays away, so 1-3 is a defeat on either ground.
    static constexpr int kResults[4][2] = {{2, 1}, {0, 0}, {1, 3}, {2, 2}};
    // Indexes up to 5 are written below. A failed ASSERT here leaves PlaySix but not the test that
    // called it.
    ASSERT_GE(matches.size(), 6u);
    for (int k = 0; k < 4; ++k) {
        CMatchRecord& m = *matches[size_t(k)];
        const bool home = m.homeTeam == team;
        m.homeGoals = uint8_t(home ? kResults[k][0] : kResults[k][1]);
        m.awayGoals = uint8_t(home ? kResults[k][1] : kResults[k][0]);
        m.played = true;
    }
    // Set outright, so that the match on the cut-off itself shows that an unplayed match is left
    // out even when its date or round is reached.
    matches[4]->played = false;
    // Played but beyond the cut-off. A list that ignored the cut-off would show it, and kind 0
    // would then have five lines instead of four.
    matches[5]->homeGoals = 4;
    matches[5]->played = true;
}

// Goes through the rounds in order, so for a club with one match a round, entry k is its match of
// round k + 1. The pointers go into the league's own vectors and hold as long as those aren't
// changed.
std::vector<CMatchRecord*> TeamMatches(CRoundRobinLeague& league, uint16_t team)
{
    std::vector<CMatchRecord*> out;
    for (auto& round : league.matches)
        for (CMatchRecord& m : round)
            if (m.homeTeam == team || m.awayTeam == team)
                out.push_back(&m);
    return out;
}

// One table over the designs: kinds 0 to 5 list 4, 1, 2, 1, 3 and 3 lines;
// kinds 6 and -1 open nothing.
TEST_F(MatchList, EveryDesignListsTheClubsMatchesOfEachKindUpToTheCutOff)
{
    StartFull();
    // Made once, before the loop, from the first eight Division 1 clubs. The test hands it to the
    // registry through Adopt and doesn't delete it.
    auto* virtualLeague = new CVirtualLeague;
    {
        auto* d1 = dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(kDivision1));
        std::vector<uint16_t> clubs(d1->teams.items, d1->teams.items + 8);
        ASSERT_TRUE(virtualLeague->SetTeams(8, clubs.data(), 0));
        ASSERT_TRUE(virtualLeague->SwapIn());
        gRegistry->Adopt(virtualLeague);
    }
    struct Design {
        const char* name;
        uint32_t league; // 0: the virtual league, shown at once
    };
    const Design designs[] = {{"English", kPremier}, {"Spanish", kPrimera}, {"Italian", kSerieA},
                              {"French", kDivision1}, {"virtual", 0}};
    // Each design plays the six matches first and then shows the table at the fifth match's day or
    // round, so four played matches lie within the cut-off and one beyond it.
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        uint16_t team = 0;
        int32_t shownUnit = 0;
        CLeagueTablesView* view = nullptr;
        if (d.league == kPremier) {
            // The English league keeps its matches in one flat array with the dates in a parallel
            // one, not in rounds, so the club's matches are picked by scanning the whole array.
            auto* league = dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(kPremier));
            team = league->matches.items[0].homeTeam;
            std::vector<CMatchRecord*> own;
            for (int i = 0; i < league->matches.count; ++i)
                if (league->matches.items[i].homeTeam == team || league->matches.items[i].awayTeam == team)
                    own.push_back(&league->matches.items[i]);
            PlaySix(own, team);
            // The day of the fifth match shown: on it the cut-off.
            const int fifth = int(own[4] - league->matches.items);
            // The index of the fifth match in the flat array also finds its date.
            // GetMatchdayOfDate counts from 0 and the table's days from 1, hence the + 1.
            shownUnit = league->GetMatchdayOfDate(league->matchDates.items[fifth]) + 1;
            view = &Show(kPremier);
            // The English table is moved with FillTableAt of the day tables class, the other
            // designs with ShowTableAt of the common view.
            dynamic_cast<CDayTablesScreen*>(view)->FillTableAt(uint32_t(shownUnit));
        } else {
            CRoundRobinLeague* league = d.league ? dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(d.league))
                                                 : virtualLeague;
            team = league->teams.items[0];
            std::vector<CMatchRecord*> own = TeamMatches(*league, team);
            PlaySix(own, team);
            // With one match a round, the club's fifth match lies in round 5.
            shownUnit = 5;
            if (d.league) {
                view = &Show(d.league);
            } else {
                // The virtual league isn't picked by id: a new screen shows it by itself once it
                // is swapped in, so the old screen is thrown away and built again. The pointer is
                // null in between, so that nothing can reach the deleted screen.
                delete screen;
                screen = nullptr;
                screen = static_cast<CLeagueTableScreen*>(FindScreenCreator(CLeagueTableScreen::kScreenId)());
                ASSERT_TRUE(screen->Setup(main, gTeamTable.FindById(301), 0));
                screen->OnShow();
                view = dynamic_cast<CLeagueTablesView*>(screen->tables);
                ASSERT_NE(view, nullptr);
                // Makes sure the new screen really came up with the virtual league, or the lists
                // below would be checked against another league's table.
                ASSERT_EQ(view->GetCompetition(), virtualLeague);
            }
            view->ShowTableAt(uint32_t(shownUnit));
        }
        // Traced from 2-1, 0-0, 1-3, 2-2: four played, one won (2-1), two drawn (0-0 and 2-2), one
        // lost (1-3). Kinds 4 and 5 give three each, since the team both scored and conceded in
        // all but the 0-0.
        const size_t expected[6] = {4, 1, 2, 1, 3, 3};
        for (int32_t kind = 0; kind < 6; ++kind) {
            const Shown s = List(*view, team, kind);
            ASSERT_TRUE(s.opened) << kind;
            EXPECT_EQ(s.entries.size(), expected[kind]) << kind;
            EXPECT_EQ(s.title, MatchListTitle(uint32_t(kind)));
            for (const auto& e : s.entries)
                EXPECT_TRUE(e.second->played && (e.second->homeTeam == team || e.second->awayTeam == team));
        }
        for (int32_t kind : {6, -1})
            EXPECT_FALSE(List(*view, team, kind).opened) << kind;
    }
}

// The player's road: a press on the first row's played figure opens the
// window over screen 921, RETURN closes it and the screen runs on.
TEST_F(MatchList, APressOnAFigureOpensTheListAndReturnGoesBackToTheTable)
{
    StartFull();
    auto* league = dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(kFirst));
    // Dates are given as day, month, year, so this is 7 August. Each home side of that day wins
    // 2-1, which gives every club of the day one match and puts a home winner in the first row.
    for (int i = 0; i < league->matches.count; ++i)
        if (league->matchDates.items[i] == CGameDate(7, 8, 1999))
            Result(league->matches.items[i], league->matches.items[i].homeTeam, 2, 1);
    auto& tables = dynamic_cast<CDayTablesScreen&>(Show(kFirst));
    ASSERT_EQ(tables.GetShownDay(), 1u);
    CStandingsRow& row = *tables.rows[0];
    ASSERT_EQ(row.record.played, 1);
    Shown shown;
    bool screenAgain = false;
    // The three steps are run in turn: the first gets the table screen, the second the list
    // window, the third the screen again.
    const uint32_t result = RunScript(
        *screen, {[&](CPxlWindow&) {
                      const int y = row.Height() / 2;
                      // The pointer is moved into the row before the press, as a real mouse would
                      // do.
                      row.PxlEvMouseIn(CPunto(1, y), 0);
                      // Searches the row's middle line for the first pixel that belongs to figure
                      // 0, the matches played, so the test doesn't depend on column positions. The
                      // break keeps it to one press.
                      for (int x = 0; x < row.Width(); ++x)
                          if (row.FigureAt(x, y) == 0) {
                              row.PxlEvMouseLDown(CPunto(x, y), kMkLButton);
                              break;
                          }
                  },
                  [&](CPxlWindow& w) {
                      auto* window = dynamic_cast<CMatchListWindow*>(&w);
                      ASSERT_NE(window, nullptr);
                      shown = Capture(*window);
                      Click(window->returnButton);
                  },
                  [&](CPxlWindow& w) {
                      // Compares addresses: it must be the same screen object that runs on, not a
                      // new one. The code 915 given here has to come back from RunScript, which
                      // shows that this last step ended the run.
                      screenAgain = &w == screen;
                      w.EndModal(915);
                  }});
    EXPECT_EQ(result, 915u);
    EXPECT_TRUE(screenAgain);
    EXPECT_EQ(shown.title, "MATCHES PLAYED");
    ASSERT_EQ(shown.entries.size(), 1u);
    // The leader won at home on the day, so its single listed match must have it as the home team.
    EXPECT_EQ(shown.entries[0].second->homeTeam, row.record.team);
    EXPECT_EQ(shown.data, "Data up to DATE 7/8/1999");
    EXPECT_EQ(tables.rows[0]->record.played, 1);
}

// The English design: the footer names the shown day's date, the week
// numbers come from the week list, a later match is not listed.
TEST_F(MatchList, TheEnglishTableOnDayTwoListsBothMatchesOfWeekOneUpToItsDate)
{
    StartFull();
    auto* league = dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(kPremier));
    const uint16_t team = 310; // away on 7/8, at home on 11/8 and 14/8
    // Three days are played, but the table will stand on the second, so the matches of 14/8 are
    // there to be left out.
    for (int i = 0; i < league->matches.count; ++i) {
        CMatchRecord& m = league->matches.items[i];
        const CGameDate& date = league->matchDates.items[i];
        if (date == CGameDate(7, 8, 1999) || date == CGameDate(11, 8, 1999) || date == CGameDate(14, 8, 1999))
            Result(m, m.homeTeam, 1, 0);
    }
    CLeagueTablesView& view = Show(kPremier);
    auto& tables = dynamic_cast<CDayTablesScreen&>(view);
    tables.FillTableAt(2);
    const Shown s = List(view, team, 0);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.data, "Data up to DATE 11/8/1999");
    // Two different match days, 7/8 and 11/8, both carry number 1: the number is the week's and
    // not the table day's.
    EXPECT_EQ(Numbers(s), (std::vector<int32_t>{1, 1}));
    ASSERT_EQ(s.entries.size(), 2u);
    EXPECT_EQ(s.entries[0].second->awayTeam, team);
    EXPECT_EQ(s.entries[1].second->homeTeam, team);
    std::string name = gTeamTable.FindById(team)->name;
    // The window shows the club's name in capitals. The cast to unsigned char is needed because
    // toupper is undefined for negative char values, which accented letters can have.
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(s.team, name);
    // Won on 11/8 and 14/8, lost on 7/8: one victory up to day 2.
    EXPECT_EQ(List(view, team, 1).entries.size(), 1u);
}

// The Spanish design numbers by round; the footer names the round.
TEST_F(MatchList, TheSpanishTableOfRoundThreeListsRoundsOneToThree)
{
    StartFull();
    auto* league = dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(kPrimera));
    const uint16_t team = league->teams.items[3];
    // Home goals run 0, 1, 2, 0, 1 over the five rounds against one away goal: home defeat, draw,
    // home win, defeat, draw. Rounds 4 and 5 are played too, so a list that stops at 3 does so
    // because of the cut-off.
    for (int r = 0; r < 5; ++r)
        for (CMatchRecord& m : league->matches[size_t(r)])
            Result(m, m.homeTeam, r % 3, 1);
    CLeagueTablesView& view = Show(kPrimera);
    view.ShowTableAt(3);
    const Shown s = List(view, team, 0);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.data, "Data up 3");
    EXPECT_EQ(Numbers(s), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(s.title, "MATCHES PLAYED");
    // The leading space belongs to the title's text and is compared with it.
    EXPECT_EQ(List(view, team, 1).title, " LEAGUE VICTORIES");
}

// The Italian design counts a match by its date. A round-4 match moved past
// round 10's last match day leaves the lists of rounds 5 to 10 (round 4's
// own period stretches to it); a round-12 match brought forward to round
// 10's last day is listed from round 10 on, numbered 10, in its round-12 place.
TEST_F(MatchList, AnItalianMatchIsListedAndNumberedByItsDate)
{
    StartFull();
    auto* league = dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(kSerieA));
    const uint16_t team = league->teams.items[0];
    // Every match of the first twelve rounds is a 1-1 draw, so the list of kind 2, the draws,
    // holds each of the club's matches that the dates let in.
    for (int r = 0; r < 12; ++r)
        for (CMatchRecord& m : league->matches[size_t(r)])
            Result(m, m.homeTeam, 1, 1);
    // Finds the place of the club's match within a round counted from 0, or -1 if it has none
    // there.
    auto ownIndex = [&](int round) {
        for (int i = 0; i < league->MatchesPerMatchday(); ++i)
            if (league->Match(round, i)->homeTeam == team || league->Match(round, i)->awayTeam == team)
                return i;
        return -1;
    };
    // Rounds count from 0 here: 3 is the round-4 match that will be put off, 11 the round-12 match
    // that will be brought forward.
    const int later = ownIndex(3), earlier = ownIndex(11);
    ASSERT_GE(later, 0);
    ASSERT_GE(earlier, 0);
    // The end date is the day after the round's last match, so one day back is the last day that
    // still belongs to round 10.
    CGameDate roundTenLast = league->GetMatchdayEndDate(9);
    roundTenLast.PreviousDay();
    *league->MatchDate(11, earlier) = roundTenLast;
    CLeagueTablesView& view = Show(kSerieA);
    view.ShowTableAt(10);
    const Shown ten = List(view, team, 2);
    // Ten matches from rounds 1 to 10, then the round-12 match with the number of the round its
    // date falls in. Round 11's match is missing because its date comes later.
    EXPECT_EQ(Numbers(ten), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(ten.entries.back().second, league->Match(11, earlier));

    *league->MatchDate(3, later) = league->GetMatchdayEndDate(9);
    // The club's round-4 match now lies on the first day after round 10, so each table here is one
    // match short: round 5 lists rounds 1, 2, 3 and 5, which is four.
    for (uint32_t r = 5; r <= 9; ++r) {
        view.ShowTableAt(r);
        const Shown s = List(view, team, 2);
        EXPECT_EQ(s.entries.size(), r - 1) << r;
        EXPECT_EQ(s.data, "Data up " + std::to_string(r));
    }
    // At round 11 both moved matches count: rounds 1 to 11 and the one from round 12 make twelve.
    // The postponed match is back in fourth place, so the order follows the rounds while the dates
    // decide what is listed.
    view.ShowTableAt(11);
    const Shown eleven = List(view, team, 2);
    ASSERT_EQ(eleven.entries.size(), 12u);
    EXPECT_EQ(eleven.entries[3].second, league->Match(3, later));
}

// The group leagues list the group shown: a club of another group lists
// nothing there.
TEST_F(MatchList, SegundaBAndSerieC1GroupsListTheirGroupsMatchesOnly)
{
    StartFull();
    struct Case {
        uint32_t league;
        int group, other;
    };
    for (const Case& c : {Case{kSegundaB, 2, 0}, Case{kSerieC1, 1, 0}}) {
        SCOPED_TRACE(c.league);
        CCompetition* competition = gRegistry->Find(c.league);
        // Hides the difference between the two competitions: one hands out its group by reference,
        // the other by pointer.
        auto group = [&](int g) -> CRoundRobinLeague& {
            if (auto* b = dynamic_cast<CSegundaDivisionB*>(competition))
                return b->Group(g);
            return *dynamic_cast<CSerieC1*>(competition)->Group(g);
        };
        // Both groups play their first round, so the stranger has a played match of its own and
        // its empty list can't come from a lack of matches.
        for (int g : {c.group, c.other})
            for (CMatchRecord& m : group(g).matches[0])
                Result(m, m.homeTeam, 2, 0);
        const uint16_t own = group(c.group).teams.items[0], stranger = group(c.other).teams.items[0];
        CLeagueTablesView& view = Show(c.league, c.group);
        view.ShowTableAt(1);
        const Shown s = List(view, own, 0);
        ASSERT_EQ(s.entries.size(), 1u);
        const std::vector<CMatchRecord>& first = group(c.group).matches[0];
        // Tests by address that the listed record lies inside the shown group's first round; equal
        // team ids or goals alone wouldn't prove which group it came from.
        EXPECT_TRUE(s.entries[0].second >= first.data() && s.entries[0].second < first.data() + first.size());
        // A list with no entries opens no window at all.
        EXPECT_FALSE(List(view, stranger, 0).opened);
    }
}

// The match list window over records of a league: the scroll bar, the
// empty lines and the lines at a position.
class MatchListWindow : public MatchList {
protected:
    // Takes the first match of each of the first twelve Primera rounds, one more than the eleven
    // lines of a window, with numbers 1 to 12. The base SetUp and the career must come first,
    // since the records belong to its league. The screen is opened as the parent for the windows.
    void SetUp() override
    {
        MatchList::SetUp();
        StartFull();
        auto* league = dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(kPrimera));
        for (int r = 0; r < 12; ++r) {
            records.push_back(&league->matches[size_t(r)][0]);
            numbers.push_back(r + 1);
        }
        Open(kPremier);
    }
    // Parallel to numbers: entry i of both describes one line, and number i is i + 1.
    std::vector<CMatchRecord*> records;
    std::vector<int32_t> numbers;
};

TEST_F(MatchListWindow, TheBarScrollsTwelveEntriesAndStaysDisabledForElevenOrFewer)
{
    struct Case {
        uint32_t count;
        bool enabled;
        int emptyLines;
    };
    // Eleven lines fit. Twelve entries need the bar, eleven fill the window exactly, and five
    // leave 11 - 5 = 6 lines empty.
    for (const Case& c : {Case{12, true, 0}, Case{11, false, 0}, Case{5, false, 6}}) {
        SCOPED_TRACE(c.count);
        CMatchListWindow window;
        // The default date means no date, so the data line falls back to the number 7.
        ASSERT_TRUE(window.Create(screen, 301, "MATCHES PLAYED", 7, CGameDate()));
        window.SetMatches(records.data(), numbers.data(), c.count);
        EXPECT_EQ(window.scrollBar.Enabled(), c.enabled);
        EXPECT_EQ(window.scrollBar.range, long(c.count));
        EXPECT_EQ(window.scrollBar.page, 11);
        EXPECT_EQ(window.scrollBar.step, 1);
        // One less than the page, so a page step keeps one line of the previous page in view.
        EXPECT_EQ(window.scrollBar.pageStep, 10);
        int empty = 0;
        for (int i = 0; i < 11; ++i) {
            if (!window.rows[i].match)
                ++empty;
            else
                EXPECT_EQ(window.rows[i].number, i + 1);
        }
        EXPECT_EQ(empty, c.emptyLines);
        EXPECT_STREQ(window.dataLine.GetText(), "Data up 7");
        if (c.count == 12) {
            // The bar's down arrow: position 1 shows entries 1 to 11.
            Click(window.scrollBar.BtnBR());
            // Twelve entries less eleven lines leave 1 as the last position, where line i shows
            // entry i + 1.
            EXPECT_EQ(window.scrollBar.Pos(), 1);
            for (int i = 0; i < 11; ++i)
                EXPECT_EQ(window.rows[i].match, records[size_t(i + 1)]);
        }
    }
}

TEST_F(MatchListWindow, TeamZeroMakesNothingAndADateMakesTheDateLine)
{
    CMatchListWindow refused;
    EXPECT_FALSE(refused.Create(screen, 0, "MATCHES PLAYED", 7, CGameDate()));
    EXPECT_FALSE(refused.Created());
    char data[64];
    // With a real date the number 3 is ignored; with the default date below, the number 12 is
    // printed.
    FormatMatchListData(data, sizeof data, 3, CGameDate(14, 5, 2000));
    EXPECT_STREQ(data, "Data up to DATE 14/5/2000");
    FormatMatchListData(data, sizeof data, 12, CGameDate());
    EXPECT_STREQ(data, "Data up 12");
}

// A quit raised while the window runs leaves ShowStats with the window
// deleted and the lists freed (the sanitizer build would report a leak).
TEST_F(MatchListWindow, AQuitInsideTheRunDeletesTheWindowAndFreesTheLists)
{
    auto* league = dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(kPrimera));
    // The first round is played so that the list has an entry. With an empty one no window would
    // open and the throwing step would have nothing to run in.
    for (CMatchRecord& m : league->matches[0])
        Result(m, m.homeTeam, 1, 0);
    CLeagueTablesView& view = Show(kPrimera);
    view.ShowTableAt(1);
    CPxlWindow* before = CPxlWindow::ModalWindow();
    int32_t code = 0;
    bool sawWindow = false;
    try {
        // The exception starts in the script step, inside the window's modal run, and has to
        // travel out through ShowMatchList and the script runner to the catch below.
        RunScriptOver(
            *screen,
            {[&](CPxlWindow& w) {
                // Recorded before the throw, because nothing after it in this step runs.
                sawWindow = dynamic_cast<CMatchListWindow*>(&w) != nullptr;
                throw CPxlException("", 20030);
            }},
            [&] {
                view.ShowMatchList(league->matches[0][0].homeTeam, 0);
                return 0u;
            });
    } catch (const CPxlException& e) {
        code = e.code;
    }
    // All three are needed: the window did run, the exception arrived with its code unchanged (0
    // would mean none came), and the modal window is the one from before.
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(code, 20030);
    EXPECT_EQ(CPxlWindow::ModalWindow(), before);
}

// The player goals window: no window for team 0, the bar only past eleven
// goals, the minute mark and the round unit's data line.
TEST_F(MatchListWindow, ThePlayerGoalsWindowMakesItsBarOnlyPastElevenGoals)
{
    CPlayerGoalsWindow refused;
    const uint32_t key = kPremier;
    EXPECT_FALSE(refused.Create(screen, 0, "SMITH", 12, &key, 0));
    EXPECT_FALSE(refused.Created());

    std::vector<int32_t> minutes(12, 63);
    // The two counts on either side of the limit: eleven goals fill the lines, twelve need the
    // bar.
    for (uint32_t count : {11u, 12u}) {
        CPlayerGoalsWindow window;
        ASSERT_TRUE(window.Create(screen, 301, "SMITH", 12, &key, 0));
        window.SetGoals(records.data(), numbers.data(), minutes.data(), count);
        // Unlike the match list window, which keeps a disabled bar, this one doesn't create a bar
        // for eleven goals or fewer.
        EXPECT_EQ(window.scrollBar.Created(), count == 12);
        if (count == 12) {
            CPunto topLeft(0, 0);
            // Turns the bar's own origin into a position relative to its parent, so the point read
            // here is the bar's top left corner in the window.
            window.scrollBar.CliToRel(topLeft);
            EXPECT_EQ(topLeft.x, 405);
            EXPECT_EQ(topLeft.y, 45);
            EXPECT_EQ(window.scrollBar.Width(), 18);
            EXPECT_EQ(window.scrollBar.Height(), 202);
            EXPECT_EQ(window.scrollBar.range, 12);
            EXPECT_EQ(window.scrollBar.page, 11);
            EXPECT_EQ(window.scrollBar.step, 1);
            // A whole page of eleven, where the match list window steps by ten.
            EXPECT_EQ(window.scrollBar.pageStep, 11);
        }
        EXPECT_EQ(window.rows[10].match, records[10]);
        EXPECT_EQ(window.rows[10].minute, 63);
        EXPECT_EQ(window.DataText(), "Data up the Week 12");
    }
    char minute[16];
    FormatGoalMinute(minute, sizeof minute, 63);
    // The literal is split because a hex escape takes in all hex digits that follow; in one piece,
    // the 6 and 3 would become part of the escape.
    EXPECT_STREQ(minute, "\xB4" "63");
    // With no such competition there is no data line.
    const uint32_t missing = 0x7FFFFFF0u;
    CPlayerGoalsWindow window;
    // An unknown competition doesn't stop the window from being made; it only leaves the data line
    // empty.
    ASSERT_TRUE(window.Create(screen, 301, "SMITH", 12, &missing, 0));
    EXPECT_EQ(window.DataText(), "");
}

} // namespace
