// The league graph (968) over a headless career of the sample world: the
// positions drawn per matchday, the plotting geometry, the comparison slots
// and the way in from the competitions tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/app/ShellFixture.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/graphs/LeagueGraphScreen.h"
#include "support/Contrast.h"
#include "support/ScreenShot.h"

namespace {

constexpr uint32_t kGraph = CLeagueGraphScreen::kScreenId;

class LeagueGraph : public SeasonScreensFixture<CLeagueGraphScreen> {
protected:
    // The league the human club plays in, and its group.
    CCompetition* OwnLeague(int& group)
    {
        const CLista<uint32_t> leagues = [] {
            CLista<uint32_t> keys;
            const CCompetitionTypeRecord pattern = {65535, 65535, 65535, 1, 0, 0};
            gRegistry->SelectByType(keys, &pattern);
            return keys;
        }();
        const uint16_t club = static_cast<uint16_t>(run.HumanTeam()->id);
        for (int i = 0; i < leagues.count; ++i) {
            CCompetition* c = gRegistry->Find(leagues.items[i]);
            if (c->TakesPart(club)) {
                group = c->FindTeamGroup(club);
                return c;
            }
        }
        return nullptr;
    }
    // A started career whose own league has its first matchdays played: the
    // league (null when the club plays in none) and its group.
    CCompetition* StartAndPlay(int days, int& group)
    {
        StartFull();
        CCompetition* league = OwnLeague(group);
        if (league)
            PlayMatchdays(league, group, days);
        return league;
    }
    static void PlayMatchdays(CCompetition* league, int group, int days)
    {
        for (int d = 0; d < days; ++d) {
            CLista<CMatchRecord*> list;
            league->GetMatchdayMatches(static_cast<uint16_t>(group), list, d);
            for (int i = 0; i < list.count; ++i)
                list.items[i]->played = true;
        }
    }
    static std::vector<uint32_t> Listed(const CListRowButton& selector)
    {
        std::vector<uint32_t> out;
        for (int i = 0; i < selector.ItemCount(); ++i)
            out.push_back(selector.Item(i)->data);
        return out;
    }
};

TEST_F(LeagueGraph, PositionsFollowTheTableAfterEachCompleteMatchday)
{
    StartFull();
    int group = -1;
    CCompetition* league = OwnLeague(group);
    ASSERT_NE(league, nullptr);
    const uint16_t club = static_cast<uint16_t>(run.HumanTeam()->id);

    // Nothing complete: slot 0 holds the club but no line.
    CLeagueGraphScreen& before = OpenScreen(kGraph);
    EXPECT_EQ(before.slots[0].club, club);
    EXPECT_TRUE(before.positions[0].empty());
    EXPECT_STREQ(before.helpPage, "ayuda\\progreso_en_la_liga.htm");
    EXPECT_TRUE(before.graph.Created()) << before.geometry->picture;

    // One complete matchday: one dot, at the club's place in that table.
    PlayMatchdays(league, group, 1);
    CLista<uint16_t> first;
    league->GetGroupStandingsOrder(static_cast<uint16_t>(group), first, 0);
    const int place = static_cast<int>(std::find(first.items, first.items + first.count, club) - first.items);
    CLeagueGraphScreen& one = OpenScreen(kGraph);
    ASSERT_EQ(one.positions[0].size(), 1u);
    EXPECT_EQ(one.positions[0][0], place);
    // The dot is drawn in slot 0's black at its point.
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(800, 600, PxlGetDepth(), 0, kNoColorKey));
    ctx.FillRect(CRectangulo(0, 0, 800, 600), CColor(40, 60, 90));
    one.PaintWindow(ctx);
    const CPunto dot = one.PointOf(0, place);
    EXPECT_EQ(ctx.GetPixel(dot.x, dot.y) & 0xFFFFFF, 0u);

    // A half-played matchday stops the history there.
    PlayMatchdays(league, group, 3);
    CLista<CMatchRecord*> third;
    league->GetMatchdayMatches(static_cast<uint16_t>(group), third, 2);
    third.items[0]->played = false;
    CLeagueGraphScreen& two = OpenScreen(kGraph);
    EXPECT_EQ(two.positions[0].size(), 2u);
    EXPECT_EQ(two.matchdays, league->GetMatchdayCount(static_cast<uint16_t>(group)));
    EXPECT_EQ(two.clubs, league->GetGroupTeamCount(static_cast<uint16_t>(group)));
}

TEST_F(LeagueGraph, PointsSpreadOverThePlottingAreaOfTheClubCount)
{
    CLeagueGraphScreen s;
    s.clubs = 20;
    s.matchdays = 38;
    s.geometry = &LeagueGraphGeometryFor(20);
    EXPECT_EQ(s.PointOf(0, 0), CPunto(89, 211));
    EXPECT_EQ(s.PointOf(1, 19), CPunto(101, 515));

    struct Case {
        int clubs;
        const char* picture;
        CPunto place;
        int top, left;
    };
    const Case cases[] = {
        {18, "graficos\\progreso_en_liga\\pro_liga_graf18.bmp", CPunto(72, 163), 216, 109},
        {20, "graficos\\progreso_en_liga\\pro_liga_graf20.bmp", CPunto(45, 150), 203, 83},
        {22, "graficos\\progreso_en_liga\\pro_liga_graf22.bmp", CPunto(25, 130), 183, 62},
        {19, "graficos\\progreso_en_liga\\pro_liga_graf24.bmp", CPunto(2, 127), 179, 38},
        {24, "graficos\\progreso_en_liga\\pro_liga_graf24.bmp", CPunto(2, 127), 179, 38},
    };
    for (const Case& c : cases) {
        const LeagueGraphGeometry& g = LeagueGraphGeometryFor(c.clubs);
        EXPECT_STREQ(g.picture, c.picture) << c.clubs;
        EXPECT_EQ(g.place, c.place) << c.clubs;
        EXPECT_EQ(g.top, c.top) << c.clubs;
        EXPECT_EQ(g.left, c.left) << c.clubs;
    }
}

namespace {

// The bright pixels of a box of the painted screen: a scale's ink on the
// graph's dark panel. Columns and rows that hold any, and the best contrast
// of one against the darkest pixel of the box.
struct Ink {
    std::vector<int> columns, rows;
    double contrast = 1;
};

Ink InkIn(CPxlDrawContext& ctx, int left, int top, int right, int bottom)
{
    Ink ink;
    uint32_t darkest = 0xFFFFFF;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t c = ctx.GetPixel(x, y) & 0xFFFFFF;
            if (contrast::Luminance(c) < contrast::Luminance(darkest))
                darkest = c;
        }
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t c = ctx.GetPixel(x, y) & 0xFFFFFF;
            if (contrast::Luminance(c) < 0.6)
                continue;
            ink.contrast = std::max(ink.contrast, contrast::Ratio(c, darkest));
            if (std::find(ink.columns.begin(), ink.columns.end(), x) == ink.columns.end())
                ink.columns.push_back(x);
            if (std::find(ink.rows.begin(), ink.rows.end(), y) == ink.rows.end())
                ink.rows.push_back(y);
        }
    std::sort(ink.columns.begin(), ink.columns.end());
    std::sort(ink.rows.begin(), ink.rows.end());
    return ink;
}

// Runs of neighbouring columns: the figures of a number.
int Runs(const std::vector<int>& columns)
{
    int runs = 0;
    for (size_t i = 0; i < columns.size(); ++i)
        runs += i == 0 || columns[i] != columns[i - 1] + 1;
    return runs;
}

} // namespace

// A player reads a line against the scale: the places 1 to N stand in the
// column left of the plotting area, each centred on the row the screen plots
// that place at, and every matchday's column is marked under the area, the
// first and every fifth numbered; all of it readable on the panel. One league
// of each club count that has its own picture.
TEST_F(LeagueGraph, EachPictureWritesThePlacesAtTheirRowsAndMarksTheMatchdays)
{
    StartFull();
    CLista<uint32_t> leagues;
    const CCompetitionTypeRecord pattern = {65535, 65535, 65535, 1, 0, 0};
    gRegistry->SelectByType(leagues, &pattern);
    std::vector<int> seen;
    for (int i = 0; i < leagues.count; ++i) {
        CCompetition* league = gRegistry->Find(leagues.items[i]);
        const int n = league->GetGroupTeamCount(0);
        if ((n != 18 && n != 20 && n != 22 && n != 24) || std::count(seen.begin(), seen.end(), n))
            continue;
        seen.push_back(n);
        CLeagueGraphScreen& s = OpenScreen(kGraph, leagues.items[i] << 16);
        ASSERT_EQ(s.clubs, n);
        SCOPED_TRACE(std::string(league->GetNameText()) + ": " + std::to_string(s.matchdays) + " matchdays");
        ASSERT_TRUE(s.graph.Created()) << n;
        CPxlDrawContext ctx;
        ASSERT_TRUE(ctx.Create(800, 600, PxlGetDepth(), 0, kNoColorKey));
        s.PaintWindow(ctx);
        shots::Keep(ctx, "968-league-graph-" + std::to_string(n));
        const LeagueGraphGeometry& g = *s.geometry;
        const int band = g.height / n;
        for (int q = 0; q < n; ++q) {
            const int y = s.PointOf(0, q).y;
            const Ink ink = InkIn(ctx, g.place.x + 2, y - band / 2 + 1, g.left - 1, y + band / 2);
            ASSERT_FALSE(ink.rows.empty()) << n << " clubs: no place " << q + 1;
            EXPECT_LE(std::abs(ink.rows.front() + ink.rows.back() - 2 * y), 2) << n << " clubs, place " << q + 1;
            EXPECT_EQ(Runs(ink.columns), q < 9 ? 1 : 2) << n << " clubs, place " << q + 1;
            EXPECT_GE(ink.contrast, 4.5) << n << " clubs, place " << q + 1;
        }
        const int foot = g.top + g.height;
        for (int m = 0; m < s.matchdays; ++m) {
            const int x = s.PointOf(m, 0).x;
            const Ink tick = InkIn(ctx, x - 1, foot, x + 2, foot + 3);
            EXPECT_EQ(tick.columns, std::vector<int>{x}) << n << " clubs, matchday " << m + 1;
            const Ink figures = InkIn(ctx, x - 8, foot + 4, x + 9, foot + 15);
            if (m == 0 || (m + 1) % 5 == 0) {
                ASSERT_FALSE(figures.columns.empty()) << n << " clubs, matchday " << m + 1;
                EXPECT_LE(std::abs(figures.columns.front() + figures.columns.back() - 2 * x), 2) << m + 1;
                EXPECT_EQ(Runs(figures.columns), m < 9 ? 1 : 2) << n << " clubs, matchday " << m + 1;
            }
        }
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{18, 20, 22, 24}));
}

TEST_F(LeagueGraph, SlotsNeverListAClubAnotherSlotShows)
{
    int group = -1;
    CCompetition* league = StartAndPlay(2, group);
    ASSERT_NE(league, nullptr);
    CLeagueGraphScreen& s = OpenScreen(kGraph);
    const uint16_t own = s.slots[0].club;
    const int n = league->GetGroupTeamCount(static_cast<uint16_t>(group));
    EXPECT_EQ(s.slots[1].selector.ItemCount(), n - 1);
    EXPECT_STREQ(s.slots[1].name.GetText(), "Compare");

    // Slot 1 takes the first club its selector offers.
    Click(s.slots[1].selector);
    ASSERT_TRUE(s.slots[1].selector.IsOpen());
    const uint16_t chosen = static_cast<uint16_t>(s.slots[1].selector.Item(0)->data);
    Click(*s.slots[1].selector.Item(0));
    EXPECT_EQ(s.slots[1].club, chosen);
    EXPECT_EQ(s.positions[1].size(), 2u);
    EXPECT_STREQ(s.slots[1].name.GetText(), gTeamTable.FindById(chosen)->name);
    for (int k = 0; k < CLeagueGraphScreen::kSlots; ++k) {
        const std::vector<uint32_t> listed = Listed(s.slots[k].selector);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), chosen), 0) << k;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), own), 0) << k;
        EXPECT_EQ(static_cast<int>(listed.size()), n - 2) << k;
    }

    // Slot 0's name button sends nothing; slot 1's empties its slot.
    Click(s.slots[0].name);
    EXPECT_EQ(s.slots[0].club, own);
    Click(s.slots[1].name);
    EXPECT_EQ(s.slots[1].club, 0);
    EXPECT_TRUE(s.positions[1].empty());
    EXPECT_EQ(s.slots[2].selector.ItemCount(), n - 1);

    // Slot 0's selector replaces the manager's club.
    Click(s.slots[0].selector);
    const uint16_t other = static_cast<uint16_t>(s.slots[0].selector.Item(0)->data);
    Click(*s.slots[0].selector.Item(0));
    EXPECT_EQ(s.slots[0].club, other);
    EXPECT_EQ(s.slots[3].selector.ItemCount(), n - 1);
}

// Each chosen club's line in its own slot's colour on the game's 5-6-5
// screen: the manager's black, the next cyan, red and white, not a red that
// loses its low bits and shows black like the manager's own.
TEST_F(LeagueGraph, EachSlotDrawsInItsOwnColourOnTheDisplay)
{
    int group = -1;
    CCompetition* league = StartAndPlay(1, group);
    ASSERT_NE(league, nullptr);
    CLeagueGraphScreen& s = OpenScreen(kGraph);
    for (int k = 1; k < CLeagueGraphScreen::kSlots; ++k) {
        Click(s.slots[k].selector);
        ASSERT_TRUE(s.slots[k].selector.IsOpen()) << k;
        Click(*s.slots[k].selector.Item(0));
        ASSERT_EQ(s.positions[k].size(), 1u) << k;
    }
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(800, 600, kDepth565, 0, kNoColorKey));
    ctx.FillRect(CRectangulo(0, 0, 800, 600), CColor(40, 60, 90));
    s.PaintWindow(ctx);
    const CColor colours[CLeagueGraphScreen::kSlots] = {CColor(0, 0, 0), CColor(0, 255, 255), CColor(255, 0, 0),
                                                         CColor(255, 255, 255)};
    for (int k = 0; k < CLeagueGraphScreen::kSlots; ++k) {
        ctx.FillRect(CRectangulo(0, 0, 1, 1), colours[k]);
        const uint32_t expected = ctx.GetPixel(0, 0) & 0xFFFFFF;
        const CPunto dot = s.PointOf(0, s.positions[k][0]);
        EXPECT_EQ(ctx.GetPixel(dot.x, dot.y) & 0xFFFFFF, expected) << "slot " << k;
    }
}

TEST_F(LeagueGraph, AClubOutsideTheGroupShownLeavesSlotZeroEmpty)
{
    StartFull();
    int group = -1;
    CCompetition* own = OwnLeague(group);
    ASSERT_NE(own, nullptr);
    CLista<uint32_t> leagues;
    const CCompetitionTypeRecord pattern = {65535, 65535, 65535, 1, 0, 0};
    gRegistry->SelectByType(leagues, &pattern);
    uint32_t other = 0;
    for (int i = 0; i < leagues.count && !other; ++i)
        if (gRegistry->Find(leagues.items[i]) != own)
            other = leagues.items[i];
    ASSERT_NE(other, 0u);
    CLeagueGraphScreen& s = OpenScreen(kGraph, other << 16);
    EXPECT_EQ(s.competition, other);
    EXPECT_EQ(s.slots[0].club, 0);
    EXPECT_EQ(s.nextScreenParam, other << 16);
    // A group the league does not have shows no club at all.
    CLeagueGraphScreen& none = OpenScreen(kGraph, (other << 16) | 0x7FFF);
    EXPECT_EQ(none.group, -1);
    EXPECT_EQ(none.slots[1].selector.ItemCount(), 0);
}

TEST_F(LeagueGraph, TheCompetitionsTabOpensIt)
{
    StartFull();
    script::UnplugAll(); // the real screens, not the career's scripted ones
    bool drawn = false;
    EXPECT_TRUE(FromTheMenu<CLeagueGraphScreen>(run.HumanTeam(), 3, [&](CLeagueGraphScreen& s) {
        drawn = s.slots[0].club == run.HumanTeam()->id && s.geometry != nullptr;
    }));
    EXPECT_TRUE(drawn);
}

} // namespace
