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

TEST_F(LeagueGraph, SlotsNeverListAClubAnotherSlotShows)
{
    StartFull();
    int group = -1;
    CCompetition* league = OwnLeague(group);
    ASSERT_NE(league, nullptr);
    PlayMatchdays(league, group, 2);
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
