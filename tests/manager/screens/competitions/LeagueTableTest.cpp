// The league table screen (921) and the English leagues' tables objects and
// legends, on a headless career of the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/leagues/EnglishLegends.h"
#include "manager/screens/competitions/leagues/EnglishTables.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "manager/screens/competitions/season/SortByCallbacks.h"

namespace {

// Runs a career without a display, opens the league table screen on it and compares rows, marks,
// selectors and legends with what the leagues themselves report. A test starts the career first,
// plays days if it needs results, and only then opens the screen, which reads the league as it
// stands. The league ids are registry keys, and the screen also carries them in the high 16 bits
// of its parameter. Places and shown days count from 1, while rows and the league's matchdays
// count from 0.
constexpr uint32_t kPremier = 1003, kFirst = 1004, kSecond = 1005, kThird = 1006;

// Each Open deletes the screen opened before it, so references taken from an earlier screen or its
// tables must not be used afterwards.
class LeagueTable : public LeagueTableFixture {
protected:
    // A career at a club, its first day entered; the main window's screens
    // are the real ones.
    void StartAt(uint32_t club)
    {
        ASSERT_TRUE(run.Start(7, club));
    }
    // Screen 921 for a club of the league (the sample world draws its
    // divisions, so the human club's league varies).
    CLeagueTableScreen& Open(uint32_t league = kPremier) { return LeagueTableFixture::Open(league); }
    // The screen holds its tables under a more general type, hence the cast. The reference lasts
    // only while the screen shows that league: ShowTables puts a new object in place, so fetch it
    // again after each change.
    static CDayTablesScreen& Tables(CLeagueTableScreen& s)
    {
        auto* tables = dynamic_cast<CDayTablesScreen*>(s.tables);
        EXPECT_NE(tables, nullptr);
        return *tables;
    }
    // Gives null for an id that is not one of the English leagues.
    static CEnglishLeagueBase* League(uint32_t id) { return dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(id)); }
    // The marks by place, "" for none.
    static std::vector<std::string> Marks(const CDayTablesScreen& t, int places)
    {
        std::vector<std::string> out;
        // MarkAt takes places from 1 and gives null where a place has no mark, so the mark of
        // place 5 ends up at index 4 of the result.
        for (int p = 1; p <= places; ++p) {
            const CPxlButtonControl* m = t.MarkAt(p);
            out.push_back(m ? m->GetText() : "");
        }
        return out;
    }
    static std::vector<uint32_t> Trends(const CDayTablesScreen& t)
    {
        // A trend is 0 for a club that rose, 1 for one that kept its place and 2 for one that
        // fell.
        std::vector<uint32_t> out;
        for (int k = 0; k < t.rules.rows; ++k)
            out.push_back(t.rows[k]->record.trend);
        return out;
    }
    // Days until the league's matchday `day` (from 0) is complete.
    void PlayUntilComplete(uint32_t id, int day)
    {
        // The last complete matchday is -1 until the first one ends. The limit of 120 days keeps a
        // league that never gets there from looping for ever.
        for (int n = 0; n < 120 && League(id)->GetLastCompleteMatchday() < day; ++n)
            run.RunDay();
        // Fails both when the limit ran out and when one day completed more than the wanted
        // matchday.
        ASSERT_EQ(League(id)->GetLastCompleteMatchday(), day);
    }
};

// With no matchday complete the selector still stands on day 1, and both arrows are off because
// there is no other day to show.
TEST_F(LeagueTable, BeforeTheFirstMatchdayTheTableIsTheStoredOrderAndReturnLeavesWithNoLeague)
{
    StartAt(301);
    ASSERT_EQ(League(kPremier)->GetLastCompleteMatchday(), -1);
    CLeagueTableScreen& s = Open();
    CDayTablesScreen& t = Tables(s);
    EXPECT_EQ(t.GetShownDay(), 1u);
    EXPECT_STREQ(t.selector.value.GetText(), "7/8/1999");
    EXPECT_FALSE(t.selector.left.Enabled());
    EXPECT_FALSE(t.selector.right.Enabled());
    const CLista<uint16_t>& stored = League(kPremier)->teams;
    ASSERT_EQ(stored.count, 20);
    for (int k = 0; k < 20; ++k) {
        const CStandingsRowData& r = t.rows[k]->record;
        EXPECT_EQ(r.team, stored.items[k]);
        EXPECT_EQ(r.trend, 1u);
        // One sum stands for seven checks: as no figure is negative, it is 0 only when each of
        // them is.
        EXPECT_EQ(r.points + r.played + r.won + r.drawn + r.lost + r.goalsFor + r.goalsAgainst, 0);
    }
    // Nothing decided: the fixed places, the extra trophy place on 5th, the last three.
    const std::vector<std::string> marks = {"Euro. Cup", "Euro. Cup", "Euro. Cup", "Valdor. Tr.", "Valdor. Tr.",
                                            "", "", "", "", "", "", "", "", "", "", "", "",
                                            "RELEGATED", "RELEGATED", "RELEGATED"};
    EXPECT_EQ(Marks(t, 20), marks);
    // The league sits above the low 16 bits: 1003 << 16 is 65732608. Leaving through the return
    // button sets the parameter back to 0.
    EXPECT_EQ(s.nextScreenParam, kPremier << 16);
    EXPECT_EQ(RunWith(s, [&] { Click(s.returnButton); }), CManagerScreen::kReturnId);
    EXPECT_EQ(s.nextScreenParam, 0u);
}

// Shown day 2 is the league's matchday 1, so every query to the league below uses the day less
// one.
TEST_F(LeagueTable, AfterTwoMatchdaysTheViewOpensOnTheSecondWithTrendsAgainstTheFirst)
{
    StartAt(301);
    PlayUntilComplete(kPremier, 1);
    CEnglishLeagueBase* league = League(kPremier);
    CLeagueTableScreen& s = Open();
    CDayTablesScreen& t = Tables(s);
    EXPECT_EQ(t.GetShownDay(), 2u);
    EXPECT_STREQ(t.selector.value.GetText(), "11/8/1999");
    EXPECT_TRUE(t.selector.left.Enabled());
    EXPECT_FALSE(t.selector.right.Enabled());
    // Each club's trend compares its place with its place after day 1.
    std::vector<uint32_t> expected;
    bool up = false, same = false, down = false;
    for (int k = 0; k < 20; ++k) {
        const uint16_t team = t.rows[k]->record.team;
        EXPECT_EQ(league->GetPositionAtMatchday(team, 1), k);
        const int before = league->GetPositionAtMatchday(team, 0);
        // A smaller index is a better place: row 3 after row 5 gives 0, after row 3 gives 1, after
        // row 1 gives 2.
        expected.push_back(k < before ? 0u : k == before ? 1u : 2u);
        up |= k < before, same |= k == before, down |= k > before;
        // The table counts matches up to the shown day only. A club that has already played 3 must
        // show 2, and one that has played 1 shows 1.
        EXPECT_EQ(t.rows[k]->record.played, league->GetPlayed(team) < 2 ? league->GetPlayed(team) : 2);
    }
    // Makes sure this career holds a rise, a fall and an unchanged place; otherwise the comparison
    // of trends would leave a value untested.
    EXPECT_TRUE(up && same && down);
    EXPECT_EQ(Trends(t), expected);

    // The left arrow: day 1, every trend 1.
    Click(t.selector.left);
    EXPECT_EQ(t.GetShownDay(), 1u);
    EXPECT_STREQ(t.selector.value.GetText(), "7/8/1999");
    // Day 1 has no earlier table to compare with, so no club can have risen or fallen.
    EXPECT_EQ(Trends(t), std::vector<uint32_t>(20, 1u));
    // The day shown again writes no row; a day past the last complete one
    // is reported shown with that day's table.
    t.FillTableAt(2);
    const CStandingsRowData second = t.rows[0]->record;
    // The 99 is a marker: it survives the second call for day 2 only if that call leaves the rows
    // alone. The true record is then put back.
    t.rows[0]->record.points = 99;
    t.FillTableAt(2);
    EXPECT_EQ(t.rows[0]->record.points, 99);
    t.rows[0]->record = second;
    t.FillTableAt(9);
    // The day asked for is kept as it is, not lowered to 2, although the rows are those of day 2.
    EXPECT_EQ(t.GetShownDay(), 9u);
    EXPECT_EQ(t.rows[0]->record.team, second.team);
    EXPECT_EQ(t.rows[0]->record.points, second.points);
}

// The cup holder takes a Euro. Cup mark wherever it stands, and the marks around it shift to suit.
TEST_F(LeagueTable, PremierMarksFollowTheValdoriaCupHolderAndTheTrophyPlaces)
{
    StartAt(301);
    auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    ASSERT_NE(cup, nullptr);
    const CLista<uint16_t>& order = League(kPremier)->teams;
    struct Case {
        int holderPlace; // 0: the cup unfinished
        std::vector<std::pair<int, std::string>> marks;
    };
    // A holder in 5th already sits on the extra trophy place, so that mark passes to 6th. A holder
    // in 19th loses its RELEGATED mark to the Euro. Cup one, while 18th and 20th keep theirs and
    // 5th keeps the trophy.
    const Case cases[] = {
        {5, {{4, "Valdor. Tr."}, {5, "Euro. Cup"}, {6, "Valdor. Tr."}, {7, ""}, {18, "RELEGATED"}}},
        {19, {{5, "Valdor. Tr."}, {18, "RELEGATED"}, {19, "Euro. Cup"}, {20, "RELEGATED"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderPlace);
        // The cup's result is written straight into the competition, and it has to be there before
        // Open builds the marks. No matchday is complete, so the club in place n is simply item n
        // - 1 of the stored order.
        cup->stage = kValdoriaFinished;
        cup->champion = order.items[c.holderPlace - 1];
        CLeagueTableScreen& s = Open();
        const CDayTablesScreen& t = Tables(s);
        for (const auto& [place, text] : c.marks) {
            const CPxlButtonControl* m = t.MarkAt(place);
            EXPECT_EQ(m ? std::string(m->GetText()) : "", text) << place;
        }
    }
    // Undoes the written result, so the cup is not left with a champion it never played for.
    cup->stage = kValdoriaNotStarted;
    cup->champion = 0;
}

// One screen goes through all three divisions, which also tests replacing one tables object with
// another.
TEST_F(LeagueTable, TheDivisionsShowTheirFixedMarks)
{
    StartAt(301);
    CLeagueTableScreen& s = Open();
    struct Case {
        uint32_t league;
        // Both ends are included and count from 1: {3, 6} fills indexes 2 to 5 of the expected
        // list.
        std::vector<std::pair<int, int>> runs; // first place, last place of each mark
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {kFirst, {{1, 2}, {3, 6}, {22, 24}}, {"PROMOTION", "PLAY-OFFS", "RELEGATED"}},
        {kSecond, {{1, 2}, {3, 6}, {21, 24}}, {"PROMOTION", "PLAY-OFFS", "RELEGATED"}},
        {kThird, {{1, 3}, {4, 7}}, {"PROMOTION", "PLAY-OFFS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        ASSERT_TRUE(s.ShowTables(c.league, 0));
        const CDayTablesScreen& t = Tables(s);
        std::vector<std::string> expected(24);
        for (size_t r = 0; r < c.runs.size(); ++r)
            for (int p = c.runs[r].first; p <= c.runs[r].second; ++p)
                expected[static_cast<size_t>(p - 1)] = c.texts[r];
        EXPECT_EQ(Marks(t, 24), expected);
        const CPxlButtonControl* m = t.MarkAt(c.runs[0].second);
        ASSERT_NE(m, nullptr);
        CPunto at(0, 0);
        // Turns the mark's own origin into its position within the parent. Marks step 17 pixels
        // per place, so place 2 lies at y 34 and place 3 at y 51. At 18 pixels high, a mark shares
        // one pixel row with the next.
        m->CliToRel(at);
        EXPECT_EQ(at.x, 5);
        EXPECT_EQ(at.y, 17 * c.runs[0].second);
        EXPECT_EQ(m->Width(), 81);
        EXPECT_EQ(m->Height(), 18);
        EXPECT_EQ(m->Style(0xFFFF), 0x920u);
        // The released object's windows went with it; the new ones stay whole.
        EXPECT_TRUE(t.rows[23]->Created());
        EXPECT_EQ(s.nextScreenParam, c.league << 16);
    }
}

// Opens the screen for a club of the Second Division and follows the selector: flags first, then
// the balls that change the league, then the way out to the scorers.
TEST_F(LeagueTable, TheFlagsAndTheBallsOfASecondDivisionManager)
{
    StartAt(301);
    gCurrentCompetition = nullptr;
    CLeagueTableScreen& s = Open(kSecond);

    // Both lists follow the order of the selector's flags, so the country and the position at one
    // index belong together.
    const std::vector<uint16_t> countries = {2, 36, 22, 30, 24};
    const CPunto places[] = {{634, 217}, {579, 160}, {611, 182}, {625, 260}, {581, 291}};
    ASSERT_EQ(s.selector.flags.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.selector.flags[i]->Value(), countries[i]);
        CPunto at(0, 0);
        s.selector.flags[i]->CliToRel(at);
        EXPECT_EQ(at.x, places[i].x);
        EXPECT_EQ(at.y, places[i].y);
        // Full leagues off: England's flag alone.
        EXPECT_EQ(s.selector.flags[i]->Enabled(), countries[i] == 30);
        EXPECT_EQ(s.selector.flags[i]->Checked(), countries[i] == 30);
    }
    std::vector<std::string> labels;
    // Labels are matched to tabs by index, and the number of tabs decides how many are read.
    for (size_t i = 0; i < s.selector.tabs.size(); ++i)
        labels.push_back(s.selector.labels[i].GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"PREMIER", "1ST DIV.", "2ND DIV.", "3RD DIV."}));
    ASSERT_NE(s.CheckedBall(), nullptr);
    EXPECT_EQ(s.CheckedBall(), s.selector.tabs[2]);
    EXPECT_EQ(s.tables->GetCompetition()->GetId(), kSecond);

    // The ball of the Third Division shows it; SCORERS leaves with it.
    s.CallMap(kNcClick, *s.selector.tabs[3]);
    EXPECT_EQ(s.tables->GetCompetition()->GetId(), kThird);
    EXPECT_EQ(s.nextScreenParam, (kThird << 16) | 0u);
    CPxlButtonControl scorers;
    // The button's id, 938, is also the code the screen ends with, which is how the next screen is
    // chosen.
    scorers.Create(&s, CRectangulo(0, 0, 10, 10), "", 0, 938, CColor(0u), CColor(0u));
    EXPECT_EQ(RunWith(s, [&] { s.CallMap(kNcClick, scorers); }), 938u);
    // With no ball checked SCORERS stays.
    for (CIconButton* b : s.selector.tabs)
        b->SetCheck(false);
    // The click must not end the screen, so the EndModal(1) after it does. A result of 1 shows
    // that 938 did not get in first.
    EXPECT_EQ(RunWith(s,
                      [&] {
                          s.CallMap(kNcClick, scorers);
                          s.EndModal(1);
                      }),
              1u);
    // The button is a local whose parent is the screen, so it is closed here while both still
    // exist; the screen itself is deleted later, in TearDown.
    scorers.Close();
}

// The legends wait for each league's final places, then show them over
// their own pictures at their own sizes.
TEST_F(LeagueTable, TheSeasonEndLegendsComeWithTheFinalPlaces)
{
    StartAt(301);
    const uint32_t leagues[] = {kPremier, kFirst, kSecond, kThird};
    bool complete[4] = {};
    // Leagues end on different days, so each is checked daily: until its own season is complete it
    // must give no legend. The limit of 420 days stops a season that never ends.
    for (int n = 0; n < 420 && !(complete[0] && complete[1] && complete[2] && complete[3]); ++n) {
        for (int i = 0; i < 4; ++i) {
            complete[i] = League(leagues[i])->IsSeasonComplete();
            if (!complete[i]) {
                EXPECT_EQ(gRegistry->Find(leagues[i])->CreateLegendScreen(0), nullptr) << leagues[i];
            }
        }
        // Tested again so that no further day runs once the last league has finished; the legends
        // are then read in that same state.
        if (!(complete[0] && complete[1] && complete[2] && complete[3]))
            run.RunDay();
    }
    ASSERT_TRUE(complete[0] && complete[1] && complete[2] && complete[3]);
    CLeagueTableScreen& s = Open();
    struct Case {
        uint32_t league;
        int width, height, picture;
    };
    const Case cases[] = {{kPremier, 570, 145, -1}, {kFirst, 423, 144, 0}, {kSecond, 423, 144, 2}, {kThird, 300, 144, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        auto* legend = dynamic_cast<CEnglishLegend*>(gRegistry->Find(c.league)->CreateLegendScreen(0));
        ASSERT_NE(legend, nullptr);
        ASSERT_TRUE(legend->Create(&s, 10, 20, gRegistry->Find(c.league)));
        EXPECT_EQ(legend->Width(), c.width);
        EXPECT_EQ(legend->Height(), c.height);
        EXPECT_EQ(legend->PictureIndex(), c.picture);
        // The rectangle is only 1 by 1 pixel: the legend takes its top-left corner and keeps its
        // own size.
        legend->Move(CRectangulo(40, 50, 41, 51), 0);
        CPunto at(0, 0);
        legend->CliToRel(at);
        EXPECT_EQ(at.x, 40);
        EXPECT_EQ(at.y, 50);
        EXPECT_EQ(legend->Width(), c.width);
        EXPECT_EQ(legend->Height(), c.height);
        const std::vector<CLegendText> texts = legend->Texts();
        // The named clubs' lines, by their boxes' top-left corners.
        auto nameAt = [&](int x, int y) {
            // Boxes are matched by their exact corner. With no text there the result is empty, so
            // a missing or shifted line fails the comparison with a club's name.
            for (const CLegendText& t : texts)
                if (t.box.left == x && t.box.top == y)
                    return t.text;
            return std::string();
        };
        auto name = [](uint16_t id) { return std::string(gTeamTable.FindById(id)->name); };
        if (c.league == kPremier) {
            auto* premier = dynamic_cast<CPremierLeague*>(gRegistry->Find(kPremier));
            uint16_t relegated[3] = {};
            premier->GetRelegatedTeams(relegated[0], relegated[1], relegated[2]);
            EXPECT_EQ(premier->GetTeamPosition(relegated[0]), 19);
            // The first relegated club is written 18 pixels below its heading, at y 44 against 26.
            EXPECT_EQ(nameAt(269, 44), name(relegated[0]));
            EXPECT_EQ(nameAt(269, 26), "RELEGATED");
        }
        if (c.league == kThird) {
            auto* third = dynamic_cast<CEnglishDivision*>(gRegistry->Find(kThird));
            for (int i = 0; i < 4; ++i) {
                // An id of 0 means the place is not filled, and it has to be ruled out before the
                // name is looked up. The four names stand at y 44, 62, 80 and 98.
                ASSERT_NE(third->promotedTeams[i], 0);
                EXPECT_EQ(nameAt(73, 44 + 18 * i), name(third->promotedTeams[i]));
            }
        }
        // Each legend is released before the next league's is created on the same screen.
        CTableLegendWindow::Release(legend);
    }
}

// Both tests look at the tens only, so 10 and 11 count as equal although they are different items.
bool Before(const int* a, const int* b) { return *a / 10 < *b / 10; }
bool Same(const int* a, const int* b) { return *a / 10 == *b / 10; }

TEST(SortByCallbacks, SortsByTheTestsAndLeavesShortListsUntouched)
{
    // 0 or 1 items: the tests are never called and nothing is read.
    SortByCallbacks<int>(nullptr, 0, nullptr, nullptr);
    int one = 5;
    // The null tests prove the point: calling either of them would crash.
    SortByCallbacks<int>(&one, 1, nullptr, nullptr);
    EXPECT_EQ(one, 5);
    // Holds one pair of equals, 10 and 11, and its smallest item at the end.
    int items[] = {30, 10, 20, 11, 40, 0};
    SortByCallbacks(items, 6, &Before, &Same);
    for (int i = 1; i < 6; ++i)
        EXPECT_LE(items[i - 1] / 10, items[i] / 10);
    // The loop above accepts 10 and 11 in either order and would not notice an item lost or copied
    // twice. Sorting a copy fully and comparing all six values does.
    std::vector<int> all(items, items + 6);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 10, 11, 20, 30, 40}));
}

} // namespace
