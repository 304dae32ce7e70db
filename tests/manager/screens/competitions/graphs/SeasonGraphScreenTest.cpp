// The season graph (969) over a headless career of the sample world: the
// clubs' league histories on the country's stacked scale, the season columns
// and the arrows over more than ten seasons.
#include <gtest/gtest.h>

#include <string>

#include "manager/app/ShellFixture.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/graphs/SeasonGraphScreen.h"

namespace {

constexpr uint32_t kSeasonGraph = CSeasonGraphScreen::kScreenId;

class SeasonGraph : public SeasonScreensFixture<CSeasonGraphScreen> {
protected:
    // The human club's history: `seasons` entries of its own league at the place.
    CTeam& WithHistory(int seasons, uint32_t league, uint32_t place)
    {
        CTeam& team = *run.HumanTeam();
        team.listD.RemoveAll();
        for (int i = 0; i < seasons; ++i)
            team.listD.Add((league & 0xFFFF) | place << 16);
        return team;
    }
    uint32_t OwnLeague() const { return run.HumanTeam()->leagueId; }
};

TEST_F(SeasonGraph, FifteenSeasonsOpenOnTheLastTenAndTheLeftArrowWalksBackToTheOldest)
{
    StartFull();
    WithHistory(15, OwnLeague(), 3);
    CSeasonGraphScreen& s = OpenScreen(kSeasonGraph);
    EXPECT_STREQ(s.helpPage, "ayuda\\progreso_en_temporadas.htm");
    EXPECT_TRUE(s.graph.Created()) << s.geometry->picture;
    ASSERT_EQ(s.SeasonCount(), 15);
    EXPECT_EQ(s.firstVisible, 5);
    EXPECT_TRUE(s.olderArrow.Enabled());
    EXPECT_FALSE(s.newerArrow.Enabled());
    for (int i = 0; i < 5; ++i)
        Click(s.olderArrow);
    EXPECT_EQ(s.firstVisible, 0);
    EXPECT_FALSE(s.olderArrow.Enabled());
    EXPECT_TRUE(s.newerArrow.Enabled());
    Click(s.newerArrow);
    EXPECT_EQ(s.firstVisible, 1);
    EXPECT_TRUE(s.olderArrow.Enabled());
}

TEST_F(SeasonGraph, TenSeasonsOrFewerLeaveBothArrowsDisabled)
{
    StartFull();
    for (int seasons : {0, 1, 10}) {
        WithHistory(seasons, OwnLeague(), 1);
        CSeasonGraphScreen& s = OpenScreen(kSeasonGraph);
        EXPECT_EQ(s.firstVisible, 0) << seasons;
        EXPECT_FALSE(s.olderArrow.Enabled()) << seasons;
        EXPECT_FALSE(s.newerArrow.Enabled()) << seasons;
    }
}

TEST_F(SeasonGraph, ColumnsNameTheirSeasonAndTheCenturyWhereItTurns)
{
    struct Case {
        int year, column;
        const char* label;
        const char* century;
    };
    const Case cases[] = {
        {1999, 3, "99-00", "2000"}, {1999, 0, "99-00", "2000"}, {1998, 0, "98-99", ""},
        {2003, 0, "03-04", "2000"}, {2003, 4, "03-04", ""},     {2099, 7, "99-00", "2100"},
    };
    for (const Case& c : cases) {
        std::string label, century;
        SeasonColumnTexts(c.year, c.column, label, century);
        EXPECT_EQ(label, c.label) << c.year;
        EXPECT_EQ(century, c.century) << c.year << " column " << c.column;
    }
}

TEST_F(SeasonGraph, ARelegatedClubCrossesIntoTheSecondBand)
{
    StartFull();
    CSeasonGraphScreen& probe = OpenScreen(kSeasonGraph);
    ASSERT_GE(probe.countryLeagues.size(), 2u);
    const uint32_t top = probe.countryLeagues[0], second = probe.countryLeagues[1];
    const int topClubs = probe.maxClubs[0];
    CTeam& team = WithHistory(0, 0, 0);
    // Last of the top division (places counted from 1), then 4th below it,
    // then a season abroad.
    team.listD.Add(top | static_cast<uint32_t>(topClubs) << 16);
    team.listD.Add(second | 4u << 16);
    team.listD.Add(9999u | 1u << 16);
    CSeasonGraphScreen& s = OpenScreen(kSeasonGraph);
    ASSERT_EQ(s.rows[0].size(), 3u);
    EXPECT_EQ(s.rows[0][0], topClubs - 1);
    EXPECT_EQ(s.rows[0][1], topClubs + 3);
    EXPECT_EQ(s.rows[0][2], -1);
    EXPECT_EQ(s.leagues[0][1], 1);
    EXPECT_EQ(s.leagues[0][2], static_cast<int>(s.countryLeagues.size()));
    // The band below starts lower on the scale; the line leaves the first
    // column at the last row of the top band, in slot 0's black.
    EXPECT_LT(s.RowY(s.rows[0][0]), s.RowY(s.rows[0][1]));
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(800, 600, PxlGetDepth(), 0, kNoColorKey));
    ctx.FillRect(CRectangulo(0, 0, 800, 600), CColor(40, 60, 90));
    s.PaintWindow(ctx);
    EXPECT_EQ(ctx.GetPixel(75 + 33 / 2, s.RowY(topClubs - 1)) & 0xFFFFFF, 0u);
    // A place beyond the league's size stays on its last row.
    team.listD.RemoveAll();
    team.listD.Add(top | 200u << 16);
    EXPECT_EQ(OpenScreen(kSeasonGraph).rows[0][0], topClubs - 1);
}

TEST_F(SeasonGraph, AComparedClubBringsItsHistoryAndItsNameButtonEmptiesTheSlot)
{
    StartFull();
    WithHistory(2, OwnLeague(), 1);
    CSeasonGraphScreen& s = OpenScreen(kSeasonGraph);
    Click(s.slots[2].selector);
    ASSERT_GT(s.slots[2].selector.ItemCount(), 0);
    const uint16_t chosen = static_cast<uint16_t>(s.slots[2].selector.Item(0)->data);
    gTeamTable.FindById(chosen)->listD.RemoveAll();
    gTeamTable.FindById(chosen)->listD.Add((OwnLeague() & 0xFFFF) | 5u << 16);
    Click(*s.slots[2].selector.Item(0));
    EXPECT_EQ(s.slots[2].club, chosen);
    ASSERT_EQ(s.rows[2].size(), 1u);
    EXPECT_EQ(s.rows[2][0] % 100, s.rows[2][0]);
    for (int k : {0, 1, 3})
        for (int i = 0; i < s.slots[k].selector.ItemCount(); ++i)
            EXPECT_NE(s.slots[k].selector.Item(i)->data, chosen) << k;
    Click(s.slots[2].name);
    EXPECT_EQ(s.slots[2].club, 0);
    Click(s.slots[0].name);
    EXPECT_EQ(s.slots[0].club, run.HumanTeam()->id);
}

TEST_F(SeasonGraph, TheCompetitionsTabOpensIt)
{
    StartFull();
    script::UnplugAll(); // the real screens, not the career's scripted ones
    EXPECT_TRUE(FromTheMenu<CSeasonGraphScreen>(run.HumanTeam(), 3, [&](CSeasonGraphScreen& s) {
        EXPECT_EQ(s.slots[0].club, run.HumanTeam()->id);
        EXPECT_FALSE(s.countryLeagues.empty());
    }));
}

} // namespace
