// The world-map team search: what it opens on, the badge strip's layout,
// the choosers and the map, its answers, and damaged map files.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "manager/database/Country.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "manager/screens/transfers/team_search/WorldRegions.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/StaffPictures.h"

namespace {

// A league whose groups have names of their own: "Liga 1", "Liga 2", ...
class NamedLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override
    {
        std::snprintf(buffer, size, "Liga %u", group + 1u);
        return buffer;
    }
};

class TeamSearchTest : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // Leagues of 10, 11 and 31 clubs, and one of two groups.
        AddLeague(2001, 22, 1, Range(1, 10));
        AddLeague(2002, 24, 1, Range(501, 11));
        AddLeague(2003, 2, 1, Range(401, 31));
        CTestCompetition* groups = AddLeague(2004, 36, 1, Range(201, 8));
        groups->groups = {Range(201, 4), Range(205, 4)};
        // A lower division of England.
        AddLeague(2005, 30, 2, Range(321, 12));
    }
    void TearDown() override
    {
        dialog.reset();
        CardFixture::TearDown();
    }

    static std::vector<uint16_t> Range(uint16_t first, int n)
    {
        std::vector<uint16_t> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(static_cast<uint16_t>(first + i));
        return ids;
    }
    CTestCompetition* AddLeague(uint32_t id, uint16_t country, uint8_t tier, std::vector<uint16_t> teams)
    {
        auto* league = new NamedLeague(id, "Liga");
        league->type = {8, 16, country, 1, 0, tier};
        league->teams = std::move(teams);
        registry.Adopt(league);
        return league;
    }

    CTeamSearchDialog& Open(const CLista<uint32_t>* disabled)
    {
        dialog = std::make_unique<CTeamSearchDialog>();
        EXPECT_TRUE(dialog->Create(main, disabled));
        return *dialog;
    }

    static void Press(CPxlWindow& control)
    {
        const CPunto at(control.Width() / 2, control.Height() / 2);
        control.Pxl_OnLButtonDown(at, kMkLButton);
        control.Pxl_OnLButtonUp(at, kMkLButton);
    }
    // Opens the chooser and presses its item with the data value.
    static void Choose(CMapChooserButton& chooser, uint32_t data)
    {
        if (!chooser.IsOpen())
            Press(chooser);
        for (int i = 0; i < chooser.ItemCount(); ++i)
            if (chooser.Item(i)->data == data) {
                Press(*chooser.Item(i));
                // The popup's timer closes the list once an item is chosen.
                chooser.PxlEvTimer(CPopupButton::kTimer, 1);
                return;
            }
        ADD_FAILURE() << "no item " << data;
    }

    struct Place {
        int x, y;
    };
    std::vector<Place> Badges() const
    {
        std::vector<Place> out;
        for (int i = 0; i < dialog->BadgeCount(); ++i)
            out.push_back({dialog->Badge(i)->rect.left, dialog->Badge(i)->rect.top});
        return out;
    }

    // A point of the map whose colour map gives the code, on the country's
    // land (mask 255) or on its rim (below 255).
    static bool FindOnMap(CRegionButton& map, uint32_t code, bool rim, CPunto& at)
    {
        for (int y = 0; y < map.Height(); ++y)
            for (int x = 0; x < map.Width(); ++x)
                if (map.CodeAt(CPunto(x, y)) == code && map.MaskOpaqueAt(CPunto(x, y)) != rim) {
                    at = CPunto(x, y);
                    return true;
                }
        return false;
    }

    std::unique_ptr<CTeamSearchDialog> dialog;
};

TEST_F(TeamSearchTest, OpensOnWesternEuropeAndEnglandsTopLeagueWithTheClubInTurnDisabled)
{
    CLista<uint32_t> disabled;
    disabled.Add(kClub);
    CTeamSearchDialog& d = Open(&disabled);
    EXPECT_EQ(d.Value(), 0u);
    EXPECT_STREQ(d.regionValue.GetText(), "WESTERN EUROPE");
    EXPECT_EQ(d.country, 30u);
    EXPECT_STREQ(d.countryValue.GetText(), gCountryTable.GetName(30));
    EXPECT_EQ(d.competition, kLeague);
    EXPECT_EQ(d.group, 0u);
    // Both English divisions, top tier first.
    ASSERT_EQ(d.divisionChooser.ItemCount(), 2);
    EXPECT_EQ(d.divisionChooser.Item(0)->data, kLeague << 16);
    EXPECT_EQ(d.divisionChooser.Item(1)->data, 2005u << 16);
    EXPECT_EQ(d.countryChooser.ItemCount(), static_cast<int>(kWorldRegions[0].countries.size()));
    EXPECT_EQ(d.regionChooser.ItemCount(), 8);

    // Twenty clubs: two lines of ten.
    const std::vector<Place> badges = Badges();
    ASSERT_EQ(badges.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(badges[i].y, i < 10 ? 245 : 277) << i;
        EXPECT_EQ(badges[i].x, badges[i % 10].x) << i;
    }
    for (int i = 0; i < d.BadgeCount(); ++i) {
        CPxlWindow& badge = *d.Badge(i);
        EXPECT_EQ(badge.Enabled(), badge.Value() != kClub) << badge.Value();
        EXPECT_EQ(std::string(badge.GetText()), [&] {
            std::string name = gTeamTable.GetTeamName(static_cast<uint32_t>(badge.Value()));
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return name;
        }());
    }
}

TEST_F(TeamSearchTest, TheBadgeStripSharesOutTheSpareWidth)
{
    CTeamSearchDialog& d = Open(nullptr);
    struct Case {
        uint32_t country;
        size_t clubs, firstLine;
        std::vector<int> xs; // the first badges of the first line
        int step;            // between the last two of the first line
    };
    const Case cases[] = {
        {22, 10, 10, {231, 270, 309}, 39},
        {24, 11, 6, {244, 309}, 65},
        {2, 31, 16, {225, 251, 277}, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Choose(d.countryChooser, c.country);
        ASSERT_EQ(d.country, c.country);
        const std::vector<Place> badges = Badges();
        ASSERT_EQ(badges.size(), c.clubs);
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_EQ(badges[i].x, c.xs[i]) << i;
        EXPECT_EQ(badges[c.firstLine - 1].x - badges[c.firstLine - 2].x, c.step);
        for (size_t i = 0; i < badges.size(); ++i)
            EXPECT_EQ(badges[i].y, i < c.firstLine ? 245 : 277) << i;
        // Every badge is enabled without a list.
        for (int i = 0; i < d.BadgeCount(); ++i)
            EXPECT_TRUE(d.Badge(i)->Enabled());
    }
    EXPECT_EQ(Badges().back().x, 225 + 26 * 14);
    // A league of ten clubs ends at 583.
    Choose(d.countryChooser, 22);
    EXPECT_EQ(Badges().back().x, 583);
}

TEST_F(TeamSearchTest, DivisionsRegionsAndCountriesChosenFromTheLists)
{
    CTeamSearchDialog& d = Open(nullptr);
    // One division item per group of a league of groups.
    Choose(d.countryChooser, 36);
    ASSERT_EQ(d.divisionChooser.ItemCount(), 2);
    EXPECT_EQ(d.divisionChooser.Item(1)->data, (2004u << 16) | 1);
    EXPECT_STREQ(d.divisionChooser.Item(1)->itemText, "LIGA 2");
    EXPECT_STREQ(d.divisionValue.GetText(), "LIGA 1");
    EXPECT_EQ(d.BadgeCount(), 4);
    Choose(d.divisionChooser, (2004u << 16) | 1);
    EXPECT_EQ(d.group, 1u);
    EXPECT_STREQ(d.divisionValue.GetText(), "LIGA 2");
    ASSERT_EQ(d.BadgeCount(), 4);
    EXPECT_EQ(d.Badge(0)->Value(), 205u);

    // England's second division, then a new region: the country, division
    // and badges stay, only the map and the country list change.
    Choose(d.countryChooser, 30);
    Choose(d.divisionChooser, 2005u << 16);
    EXPECT_EQ(d.competition, 2005u);
    ASSERT_EQ(d.BadgeCount(), 12);
    CPxlWindow* first = d.Badge(0);
    Choose(d.regionChooser, 1);
    EXPECT_EQ(d.region, 1u);
    EXPECT_STREQ(d.regionValue.GetText(), "EASTERN EUROPE");
    EXPECT_EQ(d.country, 30u);
    EXPECT_EQ(d.competition, 2005u);
    EXPECT_EQ(d.Badge(0), first);
    EXPECT_EQ(d.countryChooser.ItemCount(), static_cast<int>(kWorldRegions[1].countries.size()));
    EXPECT_EQ(d.map.rect.top, kWorldRegions[1].top);

    // A country without a league lists its clubs and has no divisions.
    Choose(d.countryChooser, 1);
    EXPECT_EQ(d.competition, CTeamSearchDialog::kNoCompetition);
    EXPECT_FALSE(d.divisionChooser.Enabled());
    EXPECT_STREQ(d.divisionValue.GetText(), "");
    EXPECT_EQ(d.BadgeCount(), gTeamTable.CountCountryClubs(1));
}

TEST_F(TeamSearchTest, TheMapShowsTheHoveredCountryAndAClickOnItsLandSelectsIt)
{
    CTeamSearchDialog& d = Open(nullptr);
    CRegionButton& map = d.map;
    ASSERT_GT(map.Width(), 0);
    EXPECT_EQ(map.rect.top, 90);

    CPunto land, rim;
    ASSERT_TRUE(FindOnMap(map, 2, false, land));
    ASSERT_TRUE(FindOnMap(map, 2, true, rim));
    // Hovering: the name and the waving flag.
    EXPECT_TRUE(map.HitTest(land));
    EXPECT_STREQ(d.hoveredCountry.GetText(), gCountryTable.GetName(2));
    ASSERT_TRUE(d.flagWindow.Created());
    EXPECT_EQ(d.flagWindow.Value(), 2u);
    // The rim answers the pointer, but a click there does nothing.
    map.Pxl_OnLButtonDown(rim, kMkLButton);
    map.Pxl_OnLButtonUp(rim, kMkLButton);
    EXPECT_EQ(d.country, 30u);
    // Sea: nothing under the pointer, no flag.
    CPunto sea(0, 0);
    EXPECT_EQ(map.CodeAt(sea), 0u);
    EXPECT_FALSE(map.HitTest(sea));
    EXPECT_STREQ(d.hoveredCountry.GetText(), "");
    EXPECT_FALSE(d.flagWindow.Created());
    map.Pxl_OnLButtonDown(sea, kMkLButton);
    EXPECT_EQ(d.country, 30u);
    // A country without a flag file shows its name only.
    CPunto noFlag;
    ASSERT_TRUE(FindOnMap(map, 75, false, noFlag));
    EXPECT_TRUE(map.HitTest(noFlag));
    EXPECT_STREQ(d.hoveredCountry.GetText(), gCountryTable.GetName(75));
    EXPECT_FALSE(d.flagWindow.Created());

    // A click on the land selects the country, and never the region.
    map.Pxl_OnLButtonDown(land, kMkLButton);
    map.Pxl_OnLButtonUp(land, kMkLButton);
    EXPECT_EQ(d.country, 2u);
    EXPECT_EQ(d.competition, 2003u);
    EXPECT_EQ(d.BadgeCount(), 31);
    EXPECT_EQ(d.region, 0u);
}

TEST_F(TeamSearchTest, ABadgeAnswersItsClubTheCrossZero)
{
    CLista<uint32_t> disabled;
    disabled.Add(kClub);
    CTeamSearchDialog& d = Open(&disabled);
    CPxlWindow* own = d.Badge(0);
    CPxlWindow* other = d.Badge(3);
    ASSERT_EQ(own->Value(), kClub);
    // The disabled badge is not heard; the cross ends with 0.
    EXPECT_EQ(RunScript(d, {[&](CPxlWindow&) { Press(*own); }, [&](CPxlWindow&) { Press(d.cross); }}), 0u);
    EXPECT_EQ(d.Value(), 0u);
    dialog.reset();

    CTeamSearchDialog& again = Open(&disabled);
    other = again.Badge(3);
    const uint32_t id = static_cast<uint32_t>(other->Value());
    EXPECT_EQ(RunScript(again, {[&](CPxlWindow&) { Press(*other); }}), id);
    EXPECT_EQ(again.Value(), id);
}

TEST_F(TeamSearchTest, DamagedMapFilesTurnTheMapOffWithoutACrash)
{
    // Africa's colour map of another size, its mask missing; Oceania's
    // highlight of its one country unreadable.
    const world::pic::Bytes broken = {'B', 'M', 0, 1};
    ASSERT_TRUE(world::WriteShellFile("Graficos\\mapamundi\\region\\africa_colores.bmp",
                                      world::pic::Bmp(10, 10, 8, std::vector<uint32_t>(100, 66), world::staff::Greys())));
    ASSERT_TRUE(world::WriteShellFile("Graficos\\mapamundi\\region\\oceania_alpha.bmp", broken));
    ASSERT_TRUE(world::WriteShellFile("Graficos\\mapamundi\\region\\map004.bmp", broken));
    CTeamSearchDialog& d = Open(nullptr);
    Choose(d.regionChooser, 7);
    CRegionButton& map = d.map;
    for (int y = 0; y < map.Height(); y += 3)
        for (int x = 0; x < map.Width(); x += 3)
            ASSERT_EQ(map.CodeAt(CPunto(x, y)), 0u);
    EXPECT_FALSE(map.HitTest(CPunto(map.Width() / 2, map.Height() / 2)));

    Choose(d.regionChooser, 6);
    CPunto land;
    ASSERT_TRUE(FindOnMap(map, 4, true, land)); // no mask: nothing is land
    EXPECT_TRUE(map.HitTest(land));
    // Painted over the plain picture; a click without a mask selects nothing.
    map.Invalidate(true);
    map.Pxl_OnLButtonDown(land, kMkLButton);
    EXPECT_EQ(d.country, 30u);
    // A flag file that will not load shows no flag.
    ASSERT_TRUE(world::WriteShellFile("dbdat\\aniband\\ba0005.gif", broken));
    Choose(d.regionChooser, 0);
    CPunto belgium;
    ASSERT_TRUE(FindOnMap(map, 5, false, belgium));
    EXPECT_TRUE(map.HitTest(belgium));
    EXPECT_STREQ(d.hoveredCountry.GetText(), gCountryTable.GetName(5));
    EXPECT_FALSE(d.flagWindow.Created());
    // Outside the picture nothing is read.
    EXPECT_EQ(map.CodeAt(CPunto(-1, 5)), 0u);
    EXPECT_EQ(map.CodeAt(CPunto(map.Width(), 5)), 0u);
    EXPECT_FALSE(map.HitTest(CPunto(5, map.Height() + 4)));
}

} // namespace
