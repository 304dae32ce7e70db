#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CompetitionWidgetsFixture.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/screens/competitions/widgets/LeagueViews.h"
#include "manager/screens/competitions/widgets/SelectorBars.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

// League views that keep the guard of the real owners: a value already
// shown ends the exchange; every rebuild and every list asked for is noted.
class Owner : public CLeagueMenuView, public CLeagueTablesView {
public:
    explicit Owner(CCompetition* c = nullptr) : competition(c) {}
    CCompetition* GetCompetition() override { return competition; }
    void SetRound(uint32_t n) override { Show(n, [&] { menuRound->SetRound(n); }); }
    CGameDate GetWeekDate(uint32_t n) override { return CGameDate(static_cast<int>(n), 9, 1999); }
    void SetWeek(uint32_t n) override { Show(n, [&] { week->SetWeek(n); }); }
    void ShowTableAt(uint32_t n) override { Show(n, [&] { tableRound->SetRound(n); }); }
    CGameDate GetDayDate(uint32_t n) override { return CGameDate(static_cast<int>(n), 9, 1999); }
    void ShowTableAtDay(uint32_t n) override { Show(n, [&] { day->SetDay(n); }); }
    void ShowMatchList(uint16_t team, int32_t kind) override { lists.emplace_back(team, kind); }

    template <typename F>
    void Show(uint32_t n, F callBack)
    {
        if (n == shown)
            return;
        shown = n;
        ++rebuilds;
        callBack();
    }

    CCompetition* competition;
    uint32_t shown = 0;
    int rebuilds = 0;
    std::vector<std::pair<uint16_t, int32_t>> lists;
    CRoundSelectorBar* menuRound = nullptr;
    CWeekSelector* week = nullptr;
    CTableRoundSelector* tableRound = nullptr;
    CTableDaySelector* day = nullptr;
};

class LeagueWidgets : public CompetitionWidgetsFixture {
protected:
    static CStandingsRowData Record(uint16_t team, uint16_t goalsAgainst)
    {
        CStandingsRowData d;
        d.team = team;
        d.played = 7;
        d.won = 3;
        d.goalsFor = 9;
        d.goalsAgainst = goalsAgainst;
        d.points = 10;
        return d;
    }
    // Both arrows in step, and never disabled twice over.
    static void ExpectArrows(CSelectorBar& bar, bool leftOn, bool rightOn)
    {
        EXPECT_EQ(bar.left.Enabled(), leftOn);
        EXPECT_EQ(bar.right.Enabled(), rightOn);
        EXPECT_LE(bar.left.disableCount, 1);
        EXPECT_LE(bar.right.disableCount, 1);
    }
};

// The row grows its rectangle by a pixel, keeps the caller's inside.
TEST_F(LeagueWidgets, AStandingsRowGrowsAroundItsRectangle)
{
    CStandingsRow row(EStandingsLayout::Standard);
    CRectangulo rect(91, 18, 402, 32);
    ASSERT_TRUE(row.Create(host, rect, 1, 0, 5));
    EXPECT_EQ(rect, CRectangulo(90, 17, 403, 33));
    EXPECT_EQ(row.rect, rect);
    EXPECT_EQ(row.clientRect, CRectangulo(1, 1, 312, 15));
}

// A press over a figure that is not 0 asks for its matches, by the column
// ranges of the layout (goals against even where the points box covers it);
// none at the row's top and bottom two pixels, on a 0, or without listener.
TEST_F(LeagueWidgets, APressOverAFigureAsksForItsMatches)
{
    Owner owner;
    CStandingsRow row(EStandingsLayout::English);
    CRectangulo rect(91, 18, 402, 32);
    ASSERT_TRUE(row.Create(host, rect, 4, 0, 0));
    row.listener = &owner;
    const uint16_t team = ClubId(0);
    struct Case {
        int x, y;
        uint16_t goalsAgainst;
        int kind; // -1: nothing
    };
    const Case cases[] = {
        {280, 8, 2, 5}, {280, 8, 0, -1}, {151, 8, 2, 0}, {240, 8, 2, 4}, {100, 8, 2, -1}, {290, 8, 2, -1},
        {280, 0, 2, -1}, {280, 1, 2, -1}, {280, 14, 2, -1}, {280, 15, 2, -1}, {280, 13, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " against " << c.goalsAgainst);
        row.SetRow(Record(team, c.goalsAgainst));
        owner.lists.clear();
        row.PxlEvMouseIn(CPunto(c.x, c.y), 0);
        row.PxlEvMouseLDown(CPunto(c.x, c.y), kMkLButton);
        if (c.kind < 0)
            EXPECT_TRUE(owner.lists.empty());
        else
            EXPECT_EQ(owner.lists, (std::vector<std::pair<uint16_t, int32_t>>{{team, c.kind}}));
    }
    row.listener = nullptr;
    row.PxlEvMouseLDown(CPunto(280, 8), kMkLButton);
    EXPECT_FALSE(row.Selected());
}

// The row's texts: place, name (left-aligned, blue for a human club),
// points, figures (goals for blue, the one under the pointer white) and the
// Italian average with its sign; a trend outside 0-2 keeps the icon.
TEST_F(LeagueWidgets, AStandingsRowWritesItsFiguresAndKeepsItsIcon)
{
    CStandingsRow italian(EStandingsLayout::Italian);
    CRectangulo rect(91, 18, 424, 32);
    ASSERT_TRUE(italian.CreateAlt(host, rect, 12, 1, 1));
    HumanManaged human(Club(3));
    CStandingsRowData data = Record(ClubId(3), 4);
    data.homeAwayAverage = -3;
    data.trend = 0;
    italian.SetRow(data);
    const CStandingsRow::Texts t = italian.RowTexts(2);
    EXPECT_STREQ(t[0].text, "12");
    EXPECT_STREQ(t[1].text, Club(3).name);
    EXPECT_EQ(t[1].box, CRectangulo(56, 0, 150, 18));
    EXPECT_EQ(t[1].style & 0x20u, 0x20u);
    EXPECT_EQ(t[1].colour.Value(), CColor(3, 30, 133).Value());
    EXPECT_STREQ(t[2].text, "10");
    EXPECT_EQ(t[3 + 2].colour.Value(), CColor(255, 255, 255).Value());
    EXPECT_EQ(t[3 + 4].colour.Value(), CColor(3, 30, 133).Value());
    EXPECT_EQ(t[3 + 5].colour.Value(), CColor(0, 0, 0).Value());
    EXPECT_STREQ(t[9].text, "-3");

    const uint32_t risen = italian.trendIcon.GetPixel(5, 5);
    data.trend = 7;
    italian.SetRow(data);
    EXPECT_EQ(italian.trendIcon.GetPixel(5, 5), risen);
    data.trend = 2;
    italian.SetRow(data);
    EXPECT_NE(italian.trendIcon.GetPixel(5, 5), risen);
}

// Only a pointer move whitens the figure under it: what the screen shows
// after a move over a figure differs from a move over the name.
TEST_F(LeagueWidgets, APointerMoveWhitensTheFigureUnderIt)
{
    CStandingsRow row(EStandingsLayout::Standard);
    CRectangulo rect(91, 18, 402, 32);
    ASSERT_TRUE(row.Create(host, rect, 1, 0, 0));
    row.SetRow(Record(ClubId(0), 2));
    CPxlDialog* screen = row.SurfOwner();
    ASSERT_TRUE(screen && screen->buffer);
    screen->DoUpdate();
    auto shownAfterMove = [&](CPunto at) {
        row.PxlEvMouseIn(at, 0);
        row.PxlEvMouseMove(at, 0);
        EXPECT_EQ(row.pointerX, -1);
        CPxlDrawContext& back = *screen->buffer;
        uint32_t sum = 0;
        const CRectangulo abs = row.AbsRect();
        for (int y = abs.top; y < abs.bottom; ++y)
            for (int x = abs.left; x < abs.right; ++x)
                sum = sum * 31 + (back.GetPixel(x, y) & 0xFFFFFF);
        return sum;
    };
    const uint32_t overName = shownAfterMove(CPunto(60, 8));
    const uint32_t overPlayed = shownAfterMove(CPunto(180, 8));
    EXPECT_NE(overPlayed, overName);
    EXPECT_EQ(shownAfterMove(CPunto(60, 8)), overName);
}

// With one value both arrows are off; stepping right from round 3 of 38
// shows 4, rebuilds the owner once and asks for opening effect 4; stepping
// left from 1 does nothing.
TEST_F(LeagueWidgets, TheRoundBarStepsThroughTheRounds)
{
    Owner single;
    CRoundSelectorBar one;
    single.menuRound = &one;
    ASSERT_TRUE(one.Create(host, CPunto(14, 125), &single, 1, 1, "PREMIER LEAGUE"));
    ExpectArrows(one, false, false);
    EXPECT_EQ(one.rect, CRectangulo(4, 111, 596, 130));

    Owner owner;
    CRoundSelectorBar bar;
    owner.menuRound = &bar;
    ASSERT_TRUE(bar.Create(host, CPunto(14, 125), &owner, 3, 38, "PREMIER LEAGUE"));
    EXPECT_STREQ(bar.value.GetText(), "3");
    owner.rebuilds = 0;
    CPxlWindow::EnableOpenModes(true);
    main->SetOpenMode(0);
    Click(bar.right);
    EXPECT_EQ(main->OpenMode(), 4);
    main->SetOpenMode(0);
    CPxlWindow::EnableOpenModes(false);
    EXPECT_STREQ(bar.value.GetText(), "4");
    EXPECT_EQ(bar.current, 4u);
    EXPECT_EQ(owner.rebuilds, 1);
    ExpectArrows(bar, true, true);

    bar.SetRound(1);
    owner.rebuilds = 0;
    CPxlWindow::EnableOpenModes(true);
    Click(bar.left);
    EXPECT_EQ(main->OpenMode(), 0);
    CPxlWindow::EnableOpenModes(false);
    EXPECT_EQ(bar.current, 1u);
    EXPECT_EQ(owner.rebuilds, 0);
    ExpectArrows(bar, false, true);
}

// Lowering the last round below the one shown shows it first, then turns
// the right arrow off; the arrows follow any sequence of setters.
TEST_F(LeagueWidgets, TheTableBarFollowsItsLastRound)
{
    Owner owner;
    CTableRoundSelector bar;
    owner.tableRound = &bar;
    ASSERT_TRUE(bar.Create(host, CPunto(98, 118), "TABLE", &owner, 5, 9));
    EXPECT_EQ(bar.rect, CRectangulo(98, 118, 431, 137));
    ExpectArrows(bar, true, true);
    bar.SetLastRound(2);
    EXPECT_STREQ(bar.value.GetText(), "2");
    EXPECT_EQ(owner.shown, 2u);
    ExpectArrows(bar, true, false);
    for (uint32_t n : {2u, 1u, 1u, 2u, 2u, 1u}) {
        bar.SetRound(n);
        ExpectArrows(bar, n != 1, n != 2);
    }
}

// Dates show unpadded; an Italian league's table bar sits 8 pixels right.
TEST_F(LeagueWidgets, DateBarsAndTheItalianShift)
{
    Owner owner;
    CTableDaySelector day;
    owner.day = &day;
    ASSERT_TRUE(day.Create(host, CPunto(98, 118), "TABLE", &owner, 5, 40));
    EXPECT_STREQ(day.value.GetText(), "5/9/1999");
    EXPECT_STREQ(day.caption.GetText(), "Day");

    Owner weekOwner;
    CWeekSelector week;
    weekOwner.week = &week;
    ASSERT_TRUE(week.Create(host, CPunto(14, 125), &weekOwner, 12, 40, "WEEK"));
    EXPECT_STREQ(week.value.GetText(), "12/9/1999");
    EXPECT_FALSE(week.caption.Created());

    CStubLeague english(1003), italian(1007);
    Owner englishOwner(&english), italianOwner(&italian);
    CTableRoundSelector englishBar, italianBar;
    englishOwner.tableRound = &englishBar;
    italianOwner.tableRound = &italianBar;
    ASSERT_TRUE(englishBar.Create(host, CPunto(98, 118), "TABLE", &englishOwner, 1, 38));
    ASSERT_TRUE(italianBar.Create(host, CPunto(98, 118), "TABLE", &italianOwner, 1, 34));
    EXPECT_EQ(italianBar.rect.left - englishBar.rect.left, 8);
}

} // namespace
