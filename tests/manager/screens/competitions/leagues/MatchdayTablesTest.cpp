// The French, German and virtual leagues' tables on the league table screen
// (921), and the French and German season-end legends, on a headless career
// of the sample world with the full national leagues.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/leagues/LeagueIds.h"
#include "manager/screens/competitions/leagues/MatchdayLegends.h"
#include "manager/screens/competitions/leagues/MatchdayTables.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/Load.h"

namespace {

// Helpers for the tables that go by matchday: reopen the screen at the current date, play a
// matchday with fixed results and read the marks beside the places.
class MatchdayTables : public LeagueTableFixture {
protected:
    void StartFull() { ASSERT_TRUE(run.Start(7, 301, [] { optFullLeagues = 1; })); }
    // Null when the id isn't registered or belongs to a competition that isn't a round robin
    // league.
    static CRoundRobinLeague* League(uint32_t id) { return dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(id)); }

    // Screen 921 for a club (0: the English club of the career), showing the league.
    CLeagueTableScreen& Open(uint32_t league, uint16_t club = 301)
    {
        // Hides the fixture's Open of the same name. The old screen is deleted on each call, so
        // pointers to its tables and rows are dead afterwards and the tests fetch them again.
        // gCurrentCompetition is cleared so that no earlier choice is carried over.
        delete screen;
        gCurrentCompetition = nullptr;
        screen = static_cast<CLeagueTableScreen*>(FindScreenCreator(CLeagueTableScreen::kScreenId)());
        EXPECT_TRUE(screen->Setup(main, gTeamTable.FindById(club), 0));
        screen->OnShow();
        // With league 0 the screen keeps the table it comes up with by itself, which the virtual
        // league test relies on.
        if (league) {
            EXPECT_TRUE(screen->ShowTables(league, 0));
        }
        return *screen;
    }
    static CMatchdayTablesScreen& Tables(CLeagueTableScreen& s)
    {
        auto* tables = dynamic_cast<CMatchdayTablesScreen*>(s.tables);
        EXPECT_NE(tables, nullptr);
        return *tables;
    }
    // Places count from 1 in MarkAt. A place without a mark gives null, which becomes an empty
    // string so that the whole table can be compared with Expected.
    static std::vector<std::string> Marks(const CMatchdayTablesScreen& t)
    {
        std::vector<std::string> out;
        for (int p = 1; p <= t.rowCount; ++p) {
            const char* m = t.MarkAt(p);
            out.push_back(m ? m : "");
        }
        return out;
    }
    // Marks by runs of places: {first, last, text}.
    static std::vector<std::string> Expected(int places, const std::vector<std::tuple<int, int, std::string>>& runs)
    {
        // Places no run covers stay empty. Runs are written in order and a later one replaces an
        // earlier one: {16, 18, "RELEGATED"} followed by {17, 17, "Euro. Cup"} leaves relegation
        // at 16 and 18.
        std::vector<std::string> out(static_cast<size_t>(places));
        for (const auto& [first, last, text] : runs)
            for (int p = first; p <= last; ++p)
                out[static_cast<size_t>(p - 1)] = text;
        return out;
    }
    // Every match of matchday m (from 0) played: 2-0, 1-1 and 0-1 in turn.
    static void PlayMatchday(CRoundRobinLeague* league, int m)
    {
        // With nine matches, numbers 0, 3 and 6 end 2-0, 1, 4 and 7 end 1-1, and 2, 5 and 8 end
        // 0-1. The results are fixed, so the tests can work out points beforehand.
        for (int k = 0; k < league->MatchesPerMatchday(); ++k) {
            CMatchRecord* r = league->Match(m, k);
            r->homeGoals = static_cast<uint8_t>(k % 3 == 0 ? 2 : k % 3 == 1 ? 1 : 0);
            r->awayGoals = static_cast<uint8_t>(k % 3 == 0 ? 0 : 1);
            r->played = true;
        }
    }
    // The day of the matchday's last match.
    static CGameDate LastDay(CRoundRobinLeague* league, int m)
    {
        // The league's end date is the day after the last match, so it is taken back by one.
        CGameDate end = league->GetMatchdayEndDate(m);
        end.PreviousDay();
        return end;
    }
};

TEST_F(MatchdayTables, AMatchdayBecomesSelectableTheDayAfterItsLastMatch)
{
    StartFull();
    CRoundRobinLeague* d1 = League(kDivision1);
    ASSERT_NE(d1, nullptr);
    // -1 stands for no complete matchday, as matchdays count from 0 in the league; the table
    // counts them from 1.
    ASSERT_EQ(d1->GetLastCompleteMatchday(), -1);

    // Nothing played: matchday 1 in the league's own order, every figure 0.
    CMatchdayTablesScreen* t = &Tables(Open(kDivision1));
    EXPECT_EQ(t->GetMatchday(), 1u);
    EXPECT_EQ(t->selector.last, 1u);
    EXPECT_STREQ(t->selector.value.GetText(), "1");
    ASSERT_EQ(t->rowCount, 18);
    for (int i = 0; i < 18; ++i) {
        const CStandingsRowData& r = t->rows[i]->record;
        EXPECT_EQ(r.team, d1->teams.items[i]);
        // Trend 1 is level; further down 0 is a rise and 2 a fall.
        EXPECT_EQ(r.trend, 1u);
        // One sum covers all seven figures of the row.
        EXPECT_EQ(r.points + r.played + r.won + r.drawn + r.lost + r.goalsFor + r.goalsAgainst, 0);
    }

    // The day matchday 1 completes: still matchday 1 with figures 0, the
    // clubs already in its order (the 2-0 home winners first).
    PlayMatchday(d1, 0);
    // The date is set before the screen is opened again, because the table takes its last matchday
    // from the current date. Each later step does the same.
    gCurrentDate = LastDay(d1, 0);
    t = &Tables(Open(kDivision1));
    EXPECT_EQ(t->selector.last, 1u);
    // Compared as sets: the three 2-0 winners share the top three places, and their order among
    // themselves isn't what is tested.
    std::set<uint16_t> winners, top;
    for (int k = 0; k < 9; k += 3)
        winners.insert(d1->Match(0, k)->homeTeam);
    for (int i = 0; i < 3; ++i) {
        top.insert(t->rows[i]->record.team);
        EXPECT_EQ(t->rows[i]->record.points, 0);
        EXPECT_EQ(t->rows[i]->record.trend, 1u);
    }
    EXPECT_EQ(top, winners);

    // The next day its figures.
    gCurrentDate.NextDay();
    // A 2-0 home winner leads with 3 points and 2 goals. The last row belongs to one of the beaten
    // clubs and has no points.
    t = &Tables(Open(kDivision1));
    EXPECT_EQ(t->selector.last, 1u);
    EXPECT_EQ(t->rows[0]->record.points, 3);
    EXPECT_EQ(t->rows[0]->record.goalsFor, 2);
    EXPECT_EQ(t->rows[0]->record.played, 1);
    EXPECT_EQ(t->rows[17]->record.points, 0);

    // Matchday 2 on its last day: 1 is still the last; the next day 2, with
    // trends against matchday 1.
    PlayMatchday(d1, 1);
    gCurrentDate = LastDay(d1, 1);
    t = &Tables(Open(kDivision1));
    EXPECT_EQ(t->selector.last, 1u);
    EXPECT_EQ(t->rows[0]->record.played, 1);
    gCurrentDate.NextDay();
    t = &Tables(Open(kDivision1));
    EXPECT_EQ(t->selector.last, 2u);
    EXPECT_EQ(t->GetMatchday(), 2u);
    EXPECT_EQ(t->rows[0]->record.played, 2);
    // The order after the first matchday, index 0 in the league, against which the table of
    // matchday 2 sets its trends.
    CLista<uint16_t> after1;
    d1->GetTeamsAtMatchday(&after1, 0);
    bool moved = false;
    for (int p = 0; p < 18; ++p) {
        // The club's place one matchday earlier, counted from 0. A club now at p = 2 that was at q
        // = 5 has risen, so its trend must be 0.
        const int q = static_cast<int>(std::find(after1.items, after1.items + 18, t->rows[p]->record.team) - after1.items);
        EXPECT_EQ(t->rows[p]->record.trend, p < q ? 0u : p == q ? 1u : 2u);
        // At least one club must have changed places, or the check above would have met nothing
        // but level trends.
        moved |= p != q;
    }
    EXPECT_TRUE(moved);

    // The arrow back: matchday 1, every trend level; 0, the matchday shown
    // and one past the count change nothing.
    Click(t->selector.left);
    EXPECT_EQ(t->GetMatchday(), 1u);
    for (int p = 0; p < 18; ++p)
        EXPECT_EQ(t->rows[p]->record.trend, 1u);
    // A false figure planted in the first row. Filling the table again would overwrite it, so 99
    // still standing afterwards shows that the calls returned without touching the rows.
    t->rows[0]->record.points = 99;
    // Eighteen clubs play 2 x 17 = 34 matchdays, so 35 is the first number out of range; 1 is the
    // matchday already shown.
    for (uint32_t r : {0u, 1u, 35u})
        t->FillTableAt(r);
    EXPECT_EQ(t->rows[0]->record.points, 99);
    EXPECT_EQ(t->GetMatchday(), 1u);
}

TEST_F(MatchdayTables, TheFirstLevelsMarksFollowTheCupHolderAndTheTrophyQualifiers)
{
    StartFull();
    auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    ASSERT_NE(cup, nullptr);
    auto* bl1 = dynamic_cast<CBundesliga1*>(gRegistry->Find(kBundesliga1));
    ASSERT_NE(bl1, nullptr);
    // Before any matchday the marks follow the competition's team list.
    auto at = [](uint32_t league, int place) { return League(league)->GetTeam(static_cast<uint32_t>(place - 1)); };
    struct Case {
        uint32_t league;
        // A place counted from 1, turned into a club id through the lambda above.
        int holderPlace;                // 0: the cup unfinished
        std::vector<int> qualifiers;    // Bundesliga 1's recorded places
        std::vector<std::tuple<int, int, std::string>> marks;
    };
    // A holder within or just below the cup places moves the trophy places down by one: holder 4
    // gives cup 1 to 4 and trophy 5 to 6. A holder at 17 takes its own mark over relegation and
    // moves nothing. Recorded qualifiers replace places 5 and 6; the one at place 2 keeps its cup
    // mark, and at place 9 the holder's mark wins over the qualifier's.
    const Case cases[] = {
        {kDivision1, 0, {}, {{1, 3, "Euro. Cup"}, {4, 5, "Valdor. Tr."}, {16, 18, "RELEGATED"}}},
        {kDivision1, 4, {}, {{1, 4, "Euro. Cup"}, {5, 6, "Valdor. Tr."}, {16, 18, "RELEGATED"}}},
        {kDivision1, 17, {}, {{1, 3, "Euro. Cup"}, {4, 5, "Valdor. Tr."}, {16, 18, "RELEGATED"}, {17, 17, "Euro. Cup"}}},
        {kBundesliga1, 0, {}, {{1, 4, "Euro. Cup"}, {5, 6, "Valdor. Tr."}, {16, 18, "RELEGATED"}}},
        {kBundesliga1, 0, {9, 2, 17}, {{1, 4, "Euro. Cup"}, {9, 9, "Valdor. Tr."}, {16, 18, "RELEGATED"}, {17, 17, "Valdor. Tr."}}},
        {kBundesliga1, 9, {7, 9, 12}, {{1, 4, "Euro. Cup"}, {7, 7, "Valdor. Tr."}, {9, 9, "Euro. Cup"}, {12, 12, "Valdor. Tr."}, {16, 18, "RELEGATED"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.league << " holder " << c.holderPlace << " qualifiers " << c.qualifiers.size());
        // Stage and champion are set together, so that the holder comes from a finished cup. All
        // of it must be in place before the screen is opened and reads it.
        cup->stage = c.holderPlace ? kValdoriaFinished : kValdoriaNotStarted;
        cup->champion = c.holderPlace ? at(c.league, c.holderPlace) : 0;
        // Unused slots are filled with 0, which also clears what the case before left there.
        for (int i = 0; i < 3; ++i)
            bl1->european[i] = i < static_cast<int>(c.qualifiers.size()) ? at(kBundesliga1, c.qualifiers[size_t(i)]) : 0;
        const CMatchdayTablesScreen& t = Tables(Open(c.league));
        EXPECT_EQ(Marks(t), Expected(18, c.marks));
    }
    // Put back so that the cases above don't influence the table without a registry entry below.
    cup->stage = kValdoriaNotStarted;
    cup->champion = 0;
    for (uint16_t& e : bl1->european)
        e = 0;

    // Without a Valdoria Cup in the registry nothing fails: no holder.
    CLeagueTableScreen& s = Open(0);
    // The screen was opened with the full registry still in place; the empty one is swapped in
    // just for the table itself.
    CCompetitionRegistry none;
    CCompetitionRegistry* saved = gRegistry;
    gRegistry = &none;
    CMatchdayTablesScreen tables(kDivision1Tables);
    // The league comes from the saved registry, because the global one is empty at this point.
    const bool shown = tables.ShowStandings(&s, saved->Find(kDivision1), 7, 0);
    // Restored before the fatal check: a failing ASSERT leaves the test at once, and the global
    // would then point to a local object that no longer exists.
    gRegistry = saved;
    ASSERT_TRUE(shown);
    EXPECT_EQ(Marks(tables), Expected(18, {{1, 3, "Euro. Cup"}, {4, 5, "Valdor. Tr."}, {16, 18, "RELEGATED"}}));
}

TEST_F(MatchdayTables, TheSecondLevelsShowPromotionBesideTheFirstThreeAndTheOwnClubIsHighlighted)
{
    StartFull();
    CRoundRobinLeague* d1 = League(kDivision1);
    // The fifth club of the league's list, which stands in row 4 while no matchday has been
    // played.
    const uint16_t club = d1->teams.items[4];
    CLeagueTableScreen& s = Open(kDivision1, club);
    CMatchdayTablesScreen* t = &Tables(s);
    for (int p = 0; p < 18; ++p)
        EXPECT_EQ(t->rows[p]->ownTeam, t->rows[p]->record.team == club ? 1 : 0) << p;
    EXPECT_EQ(t->rows[4]->ownTeam, 1);

    struct Case {
        uint32_t league;
        int rows, lastTop;
    };
    // The last row's top in whole numbers: 373 * 19 / 22 is 322, so 340 for twenty rows, and 339 *
    // 17 / 20 is 288, so 306 for eighteen.
    for (const Case& c : {Case{kDivision2, 20, 18 + 373 * 19 / 22}, Case{kBundesliga2, 18, 18 + 339 * 17 / 20}}) {
        SCOPED_TRACE(c.league);
        ASSERT_TRUE(s.ShowTables(c.league, 0));
        t = &Tables(s);
        EXPECT_EQ(Marks(*t), Expected(c.rows, {{1, 3, "PROMOTION"}}));
        ASSERT_EQ(t->rowCount, c.rows);
        // The rows grow a pixel each way.
        CPunto corner(0, 0);
        // Gives the row's top left corner relative to its parent. One is taken off the computed
        // top because of the extra pixel, so 339 and 305 are expected.
        t->rows[c.rows - 1]->CliToRel(corner);
        EXPECT_EQ(corner.y, c.lastTop - 1);
        CPunto panel(0, 0);
        t->panel.CliToRel(panel);
        EXPECT_EQ(panel.x, 8);
        EXPECT_EQ(panel.y, 147);
        EXPECT_EQ(t->panel.Width(), 414);
        EXPECT_EQ(t->panel.Height(), 389);
        // A club not in the league: every row plain.
        for (int p = 0; p < c.rows; ++p)
            EXPECT_EQ(t->rows[p]->ownTeam, 0) << p;
    }

    // A row whose club changes with the arrows gains or loses the highlight.
    PlayMatchday(d1, 0);
    // The day after the last match, the first on which this table shows the matchday's order with
    // its figures.
    gCurrentDate = LastDay(d1, 0);
    gCurrentDate.NextDay();
    // Shown again so that the rows are filled for the new date; the tables pointer is fetched anew
    // with it.
    ASSERT_TRUE(s.ShowTables(kDivision1, 0));
    t = &Tables(s);
    int atOne = -1;
    for (int p = 0; p < 18; ++p)
        if (t->rows[p]->record.team == club)
            atOne = p;
    // The club has to have left row 4, or the two highlight checks after it would prove nothing.
    ASSERT_NE(atOne, 4);
    EXPECT_EQ(t->rows[atOne]->ownTeam, 1);
    EXPECT_EQ(t->rows[4]->ownTeam, 0);
}

TEST_F(MatchdayTables, TheVirtualLeagueShowsAtOnceWithoutFlagsAndOffersACompleteMatchdayTheSameDay)
{
    StartFull();
    // Built from the first eight Division 1 clubs, so one matchday has four matches.
    auto* league = new CVirtualLeague;
    std::vector<uint16_t> clubs;
    for (int i = 0; i < 8; ++i)
        clubs.push_back(League(kDivision1)->teams.items[i]);
    ASSERT_TRUE(league->SetTeams(8, clubs.data(), 0));
    ASSERT_TRUE(league->SwapIn());
    gRegistry->Adopt(league);
    PlayMatchday(league, 0);
    PlayMatchday(league, 1);
    // The last match day itself, without the extra day the national leagues need. Matchday 2 is
    // expected to be on offer already.
    gCurrentDate = LastDay(league, 1);

    CLeagueTableScreen& s = Open(0);
    EXPECT_TRUE(s.selector.flags.empty());
    EXPECT_TRUE(s.selector.tabs.empty());
    EXPECT_FALSE(s.selector.bigFlag.Created());
    EXPECT_EQ(s.helpPage, std::string("ayuda\\clasificacion.competicion.virtual.htm"));
    CMatchdayTablesScreen& t = Tables(s);
    EXPECT_EQ(t.GetCompetition(), league);
    EXPECT_EQ(t.selector.last, 2u);
    EXPECT_EQ(t.GetMatchday(), 2u);
    // Eight empty strings: no place in this league carries a mark.
    EXPECT_TRUE(Marks(t) == std::vector<std::string>(8));
    EXPECT_EQ(t.panel.Width(), 414);
    EXPECT_EQ(t.panel.Height(), 162);
    ASSERT_EQ(t.rowCount, 8);
    // The row array has room for more than eight clubs, and the unused places stay null.
    EXPECT_EQ(t.rows[8], nullptr);
    CPunto second(0, 0), last(0, 0);
    t.rows[1]->CliToRel(second);
    t.rows[7]->CliToRel(last);
    EXPECT_EQ(second.y, 36 - 1);
    EXPECT_EQ(last.y, 149 - 1);
    int points = 0;
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(t.rows[p]->record.played, 2);
        points += t.rows[p]->record.points;
    }
    // Per matchday a home win, a draw, an away win and a home win.
    EXPECT_EQ(points, 2 * (3 + 2 + 3 + 3));
    Click(t.selector.left);
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(t.rows[p]->record.trend, 1u);
}

// The legends wait for each league's final places, then show them at their
// own sizes over their own pictures.
TEST_F(MatchdayTables, TheSeasonEndLegendsComeWithTheFinalPlaces)
{
    StartFull();
    const uint32_t leagues[] = {kDivision1, kDivision2, kBundesliga1, kBundesliga2};
    // The legends of a league are tied to this condition, so it drives both the day loop and the
    // checks within it.
    auto decided = [&](int i) { return League(leagues[i])->AreAllPlacesDecided(); };
    // The number of days is capped so that a league that doesn't finish can't keep the loop
    // running; the ASSERT after it tells the two endings apart.
    for (int n = 0; n < 420 && !(decided(0) && decided(1) && decided(2) && decided(3)); ++n) {
        for (int i = 0; i < 4; ++i)
            if (!decided(i)) {
                // Asked again on each simulated day: as long as the places are open, the league
                // must hand out no legend.
                EXPECT_EQ(gRegistry->Find(leagues[i])->CreateLegendScreen(0), nullptr) << leagues[i];
            }
        run.RunDay();
    }
    ASSERT_TRUE(decided(0) && decided(1) && decided(2) && decided(3));
    CLeagueTableScreen& s = Open(0);
    struct Case {
        uint32_t league;
        int width, height, picture, titleLeft;
    };
    // The first levels share one size and have picture index -1. The second levels are narrower
    // and have index 1, which the loop below also uses to tell the two kinds apart.
    const Case cases[] = {{kDivision1, 570, 145, -1, 102},
                          {kDivision2, 423, 144, 1, 34},
                          {kBundesliga1, 570, 145, -1, 102},
                          {kBundesliga2, 423, 144, 1, 31}};
    auto name = [](uint16_t id) { return std::string(gTeamTable.FindById(id)->name); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        CCompetition* league = gRegistry->Find(c.league);
        auto* legend = dynamic_cast<CMatchdayLegend*>(league->CreateLegendScreen(0));
        ASSERT_NE(legend, nullptr);
        ASSERT_TRUE(legend->Create(&s, 10, 20, league));
        EXPECT_EQ(legend->Width(), c.width);
        EXPECT_EQ(legend->Height(), c.height);
        EXPECT_EQ(legend->PictureIndex(), c.picture);
        const std::vector<CLegendText> texts = legend->Texts();
        // Finds a text by the top left corner of its box and gives an empty string if none starts
        // there, so a missing name shows up as a failed comparison.
        auto textAt = [&](int x, int y) {
            for (const CLegendText& t : texts)
                if (t.box.left == x && t.box.top == y)
                    return t.text;
            return std::string();
        };
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].box.left, c.titleLeft);
        // The title box is 184 wide in all four legends and differs in its left edge alone.
        EXPECT_EQ(texts[0].box.right, c.titleLeft + 184);
        if (c.picture >= 0) {
            // The French and German second levels are separate template classes, so at most one of
            // the casts succeeds and its list of promoted clubs is used.
            auto* second = dynamic_cast<CSecondLevelLeague<CFrenchLeagueBase>*>(league);
            auto* german = dynamic_cast<CSecondLevelLeague<CGermanLeagueBase>*>(league);
            const uint16_t* promoted = second ? second->promoted : german->promoted;
            for (int k = 0; k < 3; ++k) {
                // Checked first because name() follows the pointer that FindById returns.
                ASSERT_NE(promoted[k], 0);
                EXPECT_EQ(textAt(73, 44 + 18 * k), name(promoted[k]));
            }
            EXPECT_EQ(textAt(74, 26), "PROMOTED");
            EXPECT_EQ(textAt(270, 20), name(league->GetChampion()));
        } else {
            EXPECT_EQ(textAt(415, 20), name(league->GetChampion()));
            EXPECT_EQ(textAt(378, 83), name(league->GetRunnerUp()));
            // Division 1 lists three cup places and Bundesliga 1 four, which also moves the
            // holder's line below them.
            const int places = c.league == kDivision1 ? 3 : 4;
            // A generic lambda, as the same checks run on a Division 1 and on a Bundesliga 1
            // pointer.
            auto europe = [&](auto* first) {
                for (int i = 0; i < places; ++i)
                    EXPECT_EQ(textAt(5, 44 + 18 * i), name(first->valdoriaCup[i])) << i;
                // The holder stands one line of 18 below the last cup place: at 44 + 54 = 98 for
                // three places, at 116 for four. Without a holder the text there must be empty.
                EXPECT_EQ(textAt(5, 44 + 18 * places), first->holder ? name(first->holder) : "");
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(textAt(138, 44 + 18 * i), name(first->GetEuropeanPlace(i))) << i;
                    EXPECT_EQ(textAt(269, 44 + 18 * i), name(first->relegated[i])) << i;
                }
                EXPECT_EQ(first->GetTeamPosition(first->relegated[0]), 17);
            };
            if (auto* d1 = dynamic_cast<CDivision1*>(league))
                europe(d1);
            else
                europe(dynamic_cast<CBundesliga1*>(league));
        }
        // Each legend is given up through Release before the next league's is made on the same
        // screen.
        CTableLegendWindow::Release(legend);
    }
}

} // namespace
