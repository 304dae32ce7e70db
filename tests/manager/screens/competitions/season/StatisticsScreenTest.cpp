// The statistics table (943): its cells, its season and match modes, its
// layout by squad size, sorting and scrolling, and rows that open a card
// only for the manager's own club.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/playerlist/PlayerListRows.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/season/StatisticsScreen.h"
#include "manager/screens/transfers/CardFixture.h"

namespace {

// A competition that holds `played` matches of each club it lists and of
// each club it no longer lists (`left`), and `seasonEnd` more of a listed
// club after its last matchday; none of any other club.
class PlayedCompetition : public CTestCompetition {
public:
    PlayedCompetition(uint32_t id, int n, int end = 0) : CTestCompetition(id, "Cup"), played(n), seasonEnd(end) {}
    // A club in `left` still reports its matches here but gets 0 from GetSeasonEndPlayed, which
    // looks at the listed clubs alone. The totals test relies on that difference.
    int GetPlayed(uint16_t team) override { return TakesPart(team) || left.count(team) ? played : 0; }
    int GetSeasonEndPlayed(uint16_t team) override { return TakesPart(team) ? seasonEnd : 0; }
    int played;
    int seasonEnd;
    std::set<uint16_t> left;
};

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char above 127 can hold.
std::string AsciiUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Opens the statistics screen through the factory and reads it through its rows and headers. The
// screen under test sits in `screen`, so one is open at a time.
class StatisticsScreenTest : public CardFixture {
protected:
    // Deletes the screen of the previous call first, so pointers and references taken from it must
    // not be used after a new call. Setup has to succeed before OnShow runs. When it refuses, the
    // new screen is deleted, `screen` stays null and the caller gets nullptr.
    CStatisticsScreen* Stats(uint32_t param = 0, CTeam* team = nullptr)
    {
        delete screen;
        screen = nullptr;
        CManagerScreen* made = FindScreenCreator(CStatisticsScreen::kScreenId)();
        if (!made->Setup(main, team ? team : club, param)) {
            delete made;
            return nullptr;
        }
        made->OnShow();
        screen = made;
        return static_cast<CStatisticsScreen*>(made);
    }
    // Returns the players now on show, from top to bottom. A row's value is the player's pointer
    // kept as an integer. Rows that were not created are skipped, so the size of the result is the
    // number of visible rows.
    static std::vector<CPlayer*> Shown(CStatisticsScreen& s)
    {
        std::vector<CPlayer*> out;
        for (const CStatisticsRow& row : s.rows)
            if (row.Created())
                out.push_back(reinterpret_cast<CPlayer*>(row.Value()));
        return out;
    }
    // Finds a column header by its sort key in the screen's first list, or gives nullptr when no
    // created header has that key.
    static CPxlWindow* Header(CStatisticsScreen& s, uint32_t key)
    {
        for (CListHeaderButton& h : s.lists.items[0]->headers)
            if (h.Created() && h.Value() == key)
                return &h;
        return nullptr;
    }
    // The club's squad with no figures but those a test gives.
    void ClearSeason()
    {
        // Both sources of injuries have to be cleared, because the total adds the weeks in
        // injuryCounter to counter 15 of the season block.
        for (int i = 0; i < club->squad.count; ++i) {
            Own(i)->seasonStats = {};
            Own(i)->injuryCounter = 0;
        }
    }
    // A member and not a local, so gCurrentMatch can point to it for as long as the fixture lives.
    CMatchRecord match;
};

TEST(StatisticsCells, OneTableOverACounterBlock)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, uint32_t>> set; // counter, value
        uint32_t injuries;
        std::array<std::string, kStatColumns> cells;
    };
    // Counter 2 over counter 1 is the possession share: 135 of 270 gives 50%, while 300 of 270, or
    // 10 of no minutes, gives a dash. The pairs 5/6, 7/8 and 9/10 print the first counter over the
    // sum of both: 2 and 3 give 2/5, 0 and 4 give 0/4, 5 and 0 give 5/5. In the last case the
    // final cell is the injuries argument, 9, and the values of counters 15 and 16, 7 and 8,
    // appear in no cell.
    const Case cases[] = {
        {"all zero", {}, 0, {"-", "-", "-", "-", "-", "-/-", "-/-", "-/-", "-", "-", "-", "-", "-"}},
        {"half the minutes in possession",
         {{0, 3}, {1, 270}, {2, 135}, {5, 2}, {6, 3}},
         0,
         {"3", "270", "50%", "-", "-", "2/5", "-/-", "-/-", "-", "-", "-", "-", "-"}},
        {"possession beyond the minutes",
         {{1, 270}, {2, 300}, {7, 0}, {8, 4}},
         2,
         {"-", "270", "-", "-", "-", "-/-", "0/4", "-/-", "-", "-", "-", "-", "2"}},
        {"possession without minutes", {{2, 10}, {9, 5}, {10, 0}}, 0,
         {"-", "-", "-", "-", "-", "-/-", "-/-", "5/5", "-", "-", "-", "-", "-"}},
        {"the single columns in order",
         {{3, 1}, {4, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}, {15, 7}, {16, 8}},
         9,
         {"-", "-", "-", "1", "2", "-/-", "-/-", "-/-", "3", "4", "5", "6", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t counters[kStatCounters] = {};
        for (const auto& [k, v] : c.set)
            counters[k] = v;
        // Matches and minutes are passed beside the block because the total row supplies its own
        // figures for them. Here they are simply counters 0 and 1.
        EXPECT_EQ(StatisticsCellTexts(counters, counters[0], counters[1], c.injuries), c.cells);
    }
    const std::array<std::string, kStatColumns> none = {"-", "-", "-", "-", "-", "-/-", "-/-", "-/-",
                                                        "-", "-", "-", "-", "-"};
    // With no block at all, the matches, minutes and injuries passed in are ignored and the cells
    // are those of an empty row.
    EXPECT_EQ(StatisticsCellTexts(nullptr, 1, 90, 1), none);
}

TEST_F(StatisticsScreenTest, SeasonTotalsSumEverySquadPlayerAndTheTeamsMatchesAndMinutes)
{
    SquadOf(24);
    ClearSeason();
    // Together with the 300 of player 23 this makes 900, half of the 1800 minutes set on the club,
    // hence the 50% below. The players' own minutes are cleared, so the share can only come from
    // the club's matchMinutes.
    Own(0)->seasonStats.counters[2] = 600;
    Own(23)->seasonStats.counters[2] = 300; // beyond the 22 rows shown
    Own(23)->seasonStats.counters[4] = 3;
    Own(1)->seasonStats.counters[15] = 2;
    Own(1)->injuryCounter = 5;
    Own(2)->seasonStats.counters[16] = 4;
    club->matchMinutes = 1800;
    // The league (no matches) and a cup the club plays count, the cup's
    // play-off too; so does a cup the club has left after playing in it; a
    // cup of other clubs adds nothing.
    auto* cup = new PlayedCompetition(1100, 3, 1);
    cup->teams = {static_cast<uint16_t>(kClub)};
    registry.Adopt(cup);
    auto* other = new PlayedCompetition(1101, 4, 1);
    other->teams = {static_cast<uint16_t>(kOther)};
    registry.Adopt(other);
    auto* left = new PlayedCompetition(1102, 2, 1);
    left->teams = {static_cast<uint16_t>(kOther)};
    // The club is in `left` but not in `teams`, so this cup gives its 2 matches and not its 1 at
    // the season's end.
    left->left = {static_cast<uint16_t>(kClub)};
    registry.Adopt(left);
    league->teams.clear();

    CStatisticsScreen* s = Stats();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, 0u);
    EXPECT_EQ(s->lists.items[0]->view, 3);
    const CStatisticsTotalRow& total = s->totalRow;
    // 3 cup matches, 1 at that cup's season end and 2 from the cup the club has left make 6. The
    // cup of the other club would have added 4 and 1.
    EXPECT_EQ(total.matches, 6u);
    EXPECT_EQ(total.minutes, 1800u);
    EXPECT_EQ(total.totals[2], 900u);
    EXPECT_EQ(total.totals[4], 3u);
    // Match injuries and weeks injured together; the hidden counter summed.
    EXPECT_EQ(total.totals[15], 7u);
    EXPECT_EQ(total.totals[16], 4u);
    // Counter 15 of the totals already includes the weeks injured, so it goes in as the injuries
    // argument as it is.
    const auto cells = StatisticsCellTexts(total.totals, total.matches, total.minutes, total.totals[15]);
    EXPECT_EQ(cells[2], "50%");
    EXPECT_EQ(cells[12], "7");
    EXPECT_EQ(s->title.GetText(), AsciiUpper(std::string("STATISTICS FOR ") + club->name));
    EXPECT_STREQ(s->helpPage, "ayuda\\estadisticas.htm");
    optVirtualMode = 1;
    // The option is set before this call because the help page is read from a newly built screen.
    // The call deletes the old one, so `s` and `total` are dead from here on.
    EXPECT_STREQ(Stats()->helpPage, "ayuda\\estadisticas.competicion.virtual.htm");
}

TEST_F(StatisticsScreenTest, MatchModeShowsTheSideAskedForWhenAMatchIsOn)
{
    CTeam* away = gTeamTable.FindById(kOther);
    // Two away players get an entry in the match and the third is left without one.
    ASSERT_GE(away->squad.count, 3);
    int32_t a[kMatchStatCounters] = {}, b[kMatchStatCounters] = {};
    a[1] = 90;
    a[4] = 1;
    b[1] = 120;
    b[4] = 2;
    b[15] = 1;
    match.homeTeam = static_cast<uint16_t>(kClub);
    match.awayTeam = static_cast<uint16_t>(kOther);
    match.AwayPlayerEntry(a, static_cast<uint16_t>(away->squad.items[0]->id));
    match.AwayPlayerEntry(b, static_cast<uint16_t>(away->squad.items[1]->id));

    // Without a match, either side asked for is the given team's season.
    for (uint32_t param : {1u, 2u}) {
        CStatisticsScreen* s = Stats(param);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mode, 0u);
        EXPECT_EQ(s->lists.items[0]->view, 3);
    }

    gCurrentMatch = &match;
    // The match has to be current before the screen is built, since the same parameter gave mode 0
    // in the loop above.
    CStatisticsScreen* s = Stats(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, 2u);
    EXPECT_EQ(s->lists.items[0]->view, 4);
    EXPECT_EQ(s->title.GetText(), AsciiUpper(std::string("STATISTICS FOR ") + away->name));
    EXPECT_EQ(s->totalRow.matches, 1u);
    // The side's minutes are 120, not the 210 that the two players' minutes add up to. The other
    // counters are summed, as 1 and 2 make 3 in counter 4.
    EXPECT_EQ(s->totalRow.minutes, 120u);
    EXPECT_EQ(s->totalRow.totals[4], 3u);
    EXPECT_EQ(s->totalRow.totals[15], 1u);
    EXPECT_EQ(s->lists.items[0]->RowCount(), away->squad.count);
    // A player without an entry shows nothing and is still listed.
    uint32_t counters[kStatCounters];
    // The array is not initialised, so its contents are read only after a call that returned true.
    EXPECT_FALSE(PlayerStatCounters(*away->squad.items[2], s->mode, counters));
    EXPECT_TRUE(PlayerStatCounters(*away->squad.items[1], s->mode, counters));
    EXPECT_EQ(counters[1], 120u);

    // A side missing from the team table: the given team's season.
    match.awayTeam = 9999;
    s = Stats(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, 0u);
    EXPECT_EQ(s->lists.items[0]->RowCount(), club->squad.count);
}

TEST_F(StatisticsScreenTest, RowsTotalAndLegendFollowTheSquadSize)
{
    // Rows are 18 apart, so the total row starts at 128 + 18 * rows: 22 rows give 524, one gives
    // 146 and none gives 128. The legend starts 20 below that. The scroll bar appears from the
    // 23rd player on, when the rows no longer hold the squad.
    struct Case {
        int squad;
        int rows;
        int totalTop, legendTop;
        bool scroll;
    };
    // Largest first: a squad cut short loses its players.
    for (const Case c : {Case{23, 22, 524, 544, true}, Case{22, 22, 524, 544, false}, Case{1, 1, 146, 166, false},
                         Case{0, 0, 128, 148, false}}) {
        SCOPED_TRACE(c.squad);
        SquadOf(c.squad);
        CStatisticsScreen* s = Stats();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(static_cast<int>(Shown(*s).size()), c.rows);
        EXPECT_EQ(s->totalRow.rect, CRectangulo(5, c.totalTop, 595, c.totalTop + 18));
        EXPECT_EQ(s->legend.rect.TopLeft(), CPunto(5, c.legendTop));
        EXPECT_EQ(s->scrollBar.Created(), c.scroll);
        if (c.rows > 0) {
            EXPECT_EQ(s->rows[0].CtlId(), 4500u);
            // For 22 rows this is 115 + 18 * 21 = 493. A row is 17 high, which leaves one pixel
            // before the next.
            const int bottom = 115 + 18 * (c.rows - 1);
            EXPECT_EQ(s->rows[c.rows - 1].rect, CRectangulo(5, bottom, 595, bottom + 17));
            EXPECT_EQ(s->rows[c.rows - 1].CtlId(), 4500u + static_cast<uint32_t>(c.rows) - 1);
            // The first row carries the up images and the last row the down images.
            EXPECT_EQ(s->rows[0].Image(0), &s->upOff);
            EXPECT_EQ(s->rows[0].ImageMask(0), &s->upMaskDim);
            EXPECT_EQ(s->rows[0].ImageMask(2), &s->upMask);
        }
        // With a single row the first is also the last, and it keeps the up images checked above.
        // Row 1 is a middle row here, because the one case with more than one row on show has 22.
        if (c.rows > 1) {
            EXPECT_EQ(s->rows[c.rows - 1].Image(0), &s->downOff);
            EXPECT_EQ(s->rows[c.rows - 1].ImageMask(0), &s->downMaskDim);
            EXPECT_EQ(s->rows[c.rows - 1].ImageMask(2), &s->downMask);
            EXPECT_EQ(s->rows[1].ImageMask(0), nullptr);
        }
    }
}

TEST_F(StatisticsScreenTest, TheScrollBarPagesTheSortedRowsAndAHeaderClickSortsAgain)
{
    SquadOf(23);
    // Numbers run against the squad order: player 0 wears 23 and player 22 wears 1. Sorted by
    // number, the 22 visible rows therefore go from player 22 to player 1, and player 0 is left
    // below them.
    for (int i = 0; i < club->squad.count; ++i)
        Own(i)->shirtNumber = static_cast<uint8_t>(23 - i);
    CStatisticsScreen* s = Stats();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->scrollBar.Created());
    // The bar is as high as the 22 rows: 22 * 18 = 396, from 115 to 511.
    EXPECT_EQ(s->scrollBar.rect, CRectangulo(600, 115, 614, 511));
    EXPECT_EQ((std::vector<int32_t>{s->scrollBar.range, s->scrollBar.page, s->scrollBar.step, s->scrollBar.pageStep,
                                    s->scrollBar.pos}),
              (std::vector<int32_t>{23, 22, 1, 22, 0}));
    // Squad-number order first.
    EXPECT_EQ(Shown(*s).front(), Own(22));
    EXPECT_EQ(Shown(*s).back(), Own(1));

    // The test sends the scroll notification itself after moving the bar. One step drops number 1
    // from the top and brings in number 23, player 0.
    s->scrollBar.SetPos(1);
    s->CallMap(kNcScrollForward, s->scrollBar);
    EXPECT_EQ(Shown(*s).front(), Own(21));
    EXPECT_EQ(Shown(*s).back(), Own(0));

    CPxlWindow* name = Header(*s, kKeyName);
    ASSERT_NE(name, nullptr);
    Click(*name);
    EXPECT_EQ(s->lists.items[0]->GetSortKey(), static_cast<uint32_t>(kKeyName));
    // The names are read from the list, not from the visible rows, so all 23 players are checked
    // and not just the 22 on show.
    std::vector<std::string> names;
    for (int32_t r = 0; r < s->lists.items[0]->RowCount(); ++r)
        names.push_back(s->lists.items[0]->RowPlayer(r)->firstName);
    // Either direction passes, because the test is about the sort key and not about which way the
    // first click sorts.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()) || std::is_sorted(names.rbegin(), names.rend()));
}

TEST_F(StatisticsScreenTest, OnlyTheManagersOwnRowsOpenAPlayersCard)
{
    CStatisticsScreen* s = Stats();
    ASSERT_NE(s, nullptr);
    CPlayer* first = reinterpret_cast<CPlayer*>(s->rows[0].Value());
    ASSERT_NE(first, nullptr);
    // The click ends the screen with the id of the player screen as its result, and the player
    // himself travels in gPlayerInfoHandOver.
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->rows[0]); }}), CPlayerListScreen::kPlayerInfoScreen);
    EXPECT_EQ(gPlayerInfoHandOver.player, first);

    // Cleared so that a null player at the end proves the second click handed nothing over.
    gPlayerInfoHandOver = {};
    CTeam* other = gTeamTable.FindById(kOther);
    s = Stats(0, other);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(static_cast<bool>(s->rows[0].HotBox()));
    // The result 7 comes from the second step, so the click before it did not end the screen.
    EXPECT_EQ(RunScript(*s, {[&](CPxlWindow&) { Click(s->rows[0]); },
                             [&](CPxlWindow& modal) { modal.EndModal(7); }}),
              7u);
    EXPECT_EQ(gPlayerInfoHandOver.player, nullptr);
}

} // namespace
