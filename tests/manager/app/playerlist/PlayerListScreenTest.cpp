#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "tools/world/Load.h"

namespace {

constexpr int kRows = 10;
constexpr int kAgeHeader = 12; // in view 0, layout mode 0

// The squad screen as the list screens build theirs: a tab strip over one
// list with ten row buttons, filled with the club's squad and refreshed.
class SquadScreen : public CPlayerListScreen {
public:
    explicit SquadScreen(int32_t view) : view_(view) {}
    bool Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t) override
    {
        if (!CreateFrame(main, 927, screenTeam))
            return false;
        AddTabStrip(10, 40);
        AddPlayerList(10, 60, view_, 0, 1);
        AttachTabStrip(0, 0);
        for (int k = 0; k < kRows; ++k) {
            rows[k].Create(this, CRectangulo(10, 80 + 17 * k, 388, 97 + 17 * k), "", 0x20000, kFirstRowId + k,
                           CColor(0u), CColor(0u));
            AddRowButton(&rows[k], 0);
        }
        AddPlayers(screenTeam->squad.items, static_cast<uint32_t>(screenTeam->squad.count), 0);
        RefreshList(0);
        return true;
    }
    void Refresh() override { ++refreshes; }

    CPlayerList& List() { return *lists.items[0]; }
    CListTabStrip& Strip() { return *tabStrips.items[0]; }

    CPlayerRowButton rows[kRows];
    int refreshes = 0;

private:
    int32_t view_;
};

class PlayerListScreenTest : public ScreenFrameFixture {
protected:
    // Fonts asked for before their files existed stay registered empty.
    static void SetUpTestSuite()
    {
        PxlFreeFontCursor();
        ScreenFrameFixture::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        ScreenFrameFixture::TearDownTestSuite();
        PxlFreeFontCursor();
    }
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The badges and flags a card draws go with the tables, before the
        // window they were made for.
        world::LoadTables();
        LoadSharedPictures();
        director = new CodeDirector(sound);
        main->soundDirector = director; // the main window deletes it
    }
    void TearDown() override
    {
        delete screen;
        FreeSharedPictures();
        world::FreeTables();
        gPlayerInfoHandOver = {};
        ScreenFrameFixture::TearDown();
    }
    SquadScreen& Open(int32_t view)
    {
        screen = new SquadScreen(view);
        EXPECT_TRUE(screen->Setup(main, &Club(), 0));
        return *screen;
    }
    static CTeam& Club() { return *gTeamTable.FindById(301); }
    static CPlayer* Shown(const CPxlWindow& row) { return reinterpret_cast<CPlayer*>(row.Value()); }
    static std::vector<CPlayer*> Rows(CPlayerList& list)
    {
        std::vector<CPlayer*> players;
        for (int32_t r = 0; r < list.RowCount(); ++r)
            players.push_back(list.RowPlayer(r));
        return players;
    }
    static std::vector<uint32_t> Ages(CPlayerList& list)
    {
        std::vector<uint32_t> ages;
        for (CPlayer* p : Rows(list))
            ages.push_back(p->GetAge());
        return ages;
    }
    // The strip clicked in the middle of tab t.
    static void ClickTab(CListTabStrip& strip, int t)
    {
        const int w = strip.tabPictures[0].Width() / CListTabStrip::kTabs;
        strip.Pxl_OnLButtonDown(CPunto(w * t + w / 2, 5), kMkLButton);
        strip.Pxl_OnLButtonUp(CPunto(w * t + w / 2, 5), kMkLButton);
    }

    CodeDirector* director = nullptr;
    SquadScreen* screen = nullptr;
};

TEST_F(PlayerListScreenTest, TheScreenFillsItsListAndHandsTheRowsToTheButtons)
{
    SquadScreen& s = Open(0);
    const int32_t squad = Club().squad.count;
    ASSERT_GT(squad, kRows);
    EXPECT_EQ(s.GetRowCount(0), squad);
    EXPECT_EQ(s.refreshes, 1);
    CPlayer* third = s.List().RowPlayer(2);
    s.ScrollList(2, 0, false);
    EXPECT_EQ(Shown(s.rows[0]), third);
    EXPECT_EQ(s.refreshes, 2);
    // The list first, the player second.
    s.RemovePlayer(0, third);
    EXPECT_EQ(s.GetRowCount(0), squad - 1);
    s.ClearList(0);
    EXPECT_EQ(s.GetRowCount(0), 0);
    s.RefreshList(0);
    EXPECT_FALSE(s.rows[0].Enabled());
}

// The first click on AGE orders the list oldest first, a second youngest
// first; each click posts 73 and 74 and redraws the screen.
TEST_F(PlayerListScreenTest, AHeaderClickSortsByItsColumnAndASecondInverts)
{
    SquadScreen& s = Open(0);
    director->codes.clear();
    CListHeaderButton& age = s.List().headers[kAgeHeader];
    ASSERT_STREQ(age.GetText(), "AGE");
    ASSERT_EQ(s.GetSortKey(0), static_cast<uint32_t>(kKeySquadNumber));
    Click(age);
    EXPECT_EQ(s.GetSortKey(0), static_cast<uint32_t>(kKeyAge));
    EXPECT_TRUE(s.List().sortReverse);
    std::vector<uint32_t> ages = Ages(s.List());
    EXPECT_TRUE(std::is_sorted(ages.rbegin(), ages.rend()));
    EXPECT_NE(ages.front(), ages.back());
    EXPECT_EQ(Shown(s.rows[0]), s.List().RowPlayer(0));
    EXPECT_EQ(director->codes, (std::vector<int32_t>{73, 74}));
    EXPECT_EQ(s.refreshes, 2);

    Click(age);
    EXPECT_FALSE(s.List().sortReverse);
    ages = Ages(s.List());
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end()));
    EXPECT_EQ(s.refreshes, 3);
}

// "Specific" moves a full view to view 1, sorted again by its default key
// and redrawn; a compact view to 16 as it stands.
TEST_F(PlayerListScreenTest, TheSpecificTabSortsAFullViewAndLeavesACompactOneAsItIs)
{
    struct Case {
        int32_t view, expected;
        bool resorted;
    };
    for (const Case c : {Case{0, 1, true}, Case{15, 16, false}}) {
        SCOPED_TRACE(c.view);
        SquadScreen& s = Open(c.view);
        const std::vector<CPlayer*> byNumber = Rows(s.List());
        s.List().SortByColumn(kKeyAge);
        const std::vector<CPlayer*> byAge = Rows(s.List());
        const int refreshes = s.refreshes;
        director->codes.clear();
        ClickTab(s.Strip(), 1);
        EXPECT_EQ(s.Strip().activeTab, 1);
        EXPECT_EQ(s.List().view, c.expected);
        EXPECT_EQ(s.rows[0].viewGroup, 1);
        EXPECT_EQ(s.GetSortKey(0), static_cast<uint32_t>(kKeySquadNumber));
        EXPECT_EQ(director->codes, std::vector<int32_t>{31});
        if (c.resorted) {
            EXPECT_EQ(Rows(s.List()), byNumber);
            EXPECT_EQ(s.refreshes, refreshes + 1);
        } else {
            EXPECT_EQ(Rows(s.List()), byAge);
            EXPECT_NE(byAge, byNumber);
            EXPECT_EQ(s.refreshes, refreshes);
        }
        delete screen;
        screen = nullptr;
    }
}

// A click picks the tab by thirds of the strip's 138 pixels, whatever caption
// lies under it; each tab puts the list in its view.
TEST_F(PlayerListScreenTest, AClickPicksTheThirdOfTheStripItFallsIn)
{
    SquadScreen& s = Open(0);
    CListTabStrip& strip = s.Strip();
    ASSERT_EQ(strip.Width(), 138);
    const std::pair<int, int> cases[] = {{0, 0}, {45, 0}, {46, 1}, {90, 1}, {91, 1}, {92, 2}, {100, 2}, {137, 2}};
    for (const auto& [x, tab] : cases) {
        SCOPED_TRACE(x);
        strip.Pxl_OnLButtonDown(CPunto(x, 6), kMkLButton);
        strip.Pxl_OnLButtonUp(CPunto(x, 6), kMkLButton);
        EXPECT_EQ(strip.activeTab, tab);
        EXPECT_EQ(s.List().view, tab);
        EXPECT_EQ(s.rows[0].viewGroup, tab);
    }
}

// A list attached to a strip on "Set pieces" takes view 2 (or 17) at once,
// without a sort or a redraw.
TEST_F(PlayerListScreenTest, AListAttachedToAStripOnItsThirdTabSwitchesAtOnce)
{
    SquadScreen& s = Open(0);
    ClickTab(s.Strip(), 2);
    ASSERT_EQ(s.List().view, 2);
    for (const auto& [view, expected] : {std::pair{0, 2}, std::pair{15, 17}}) {
        s.AddPlayerList(10, 400, view, 0, 1);
        const int32_t index = s.lists.count - 1;
        s.AddPlayers(Club().squad.items, 3, index);
        const std::vector<CPlayer*> before = Rows(*s.lists.items[index]);
        const int refreshes = s.refreshes;
        s.AttachTabStrip(index, 0);
        EXPECT_EQ(s.lists.items[index]->view, expected);
        EXPECT_EQ(Rows(*s.lists.items[index]), before);
        EXPECT_EQ(s.refreshes, refreshes);
    }
}

// A row click leaves for the player information screen with the player
// handed over; in the virtual mode the card opens over the list instead,
// and a card that cannot be made leaves the screen as it was.
TEST_F(PlayerListScreenTest, ARowClickOpensThePlayer)
{
    for (const bool virtualMode : {false, true}) {
        SCOPED_TRACE(virtualMode);
        gPlayerInfoHandOver = {};
        SquadScreen& s = Open(0);
        optVirtualMode = virtualMode;
        CPlayer* third = Shown(s.rows[2]);
        ASSERT_NE(third, nullptr);
        std::vector<int32_t> heard;
        bool cardShown = false;
        // In the virtual mode the row's card runs over the screen until its OK.
        EXPECT_EQ(RunScript(s, {[&](CPxlWindow&) {
                                    director->codes.clear();
                                    Click(s.rows[2]);
                                    heard = director->codes;
                                },
                                [&](CPxlWindow& modal) {
                                    cardShown = &modal != &s;
                                    if (cardShown)
                                        modal.EndModal(900);
                                },
                                [&](CPxlWindow&) { Click(s.returnButton); }}),
                  virtualMode ? 900u : 955u);
        EXPECT_EQ(cardShown, virtualMode);
        EXPECT_EQ(heard, (std::vector<int32_t>{73, 74}));
        EXPECT_EQ(gPlayerInfoHandOver.player, virtualMode ? nullptr : third);
        const std::vector<uint8_t> flags(gPlayerInfoHandOver.flags, gPlayerInfoHandOver.flags + 3);
        EXPECT_EQ(flags, (virtualMode ? std::vector<uint8_t>{0, 0, 0} : std::vector<uint8_t>{1, 1, 0}));
        delete screen;
        screen = nullptr;
    }
}

// Indexes the screen never made stop a debug build and do nothing otherwise.
TEST_F(PlayerListScreenTest, IndexesTheScreenDidNotMakeAreRefused)
{
    SquadScreen& s = Open(0);
    CPlayer* player = Club().squad.items[0];
    EXPECT_DEBUG_DEATH(s.AddPlayer(player, 1), "did not add");
    EXPECT_DEBUG_DEATH(s.RemovePlayer(-1, player), "did not add");
    EXPECT_DEBUG_DEATH(s.AttachTabStrip(0, 1), "did not add");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(s.GetRowCount(7), 0), "did not add");
    EXPECT_EQ(s.GetRowCount(0), Club().squad.count);
}

// The strip shows the active tab's picture; the legend its picture from (2, 1).
TEST_F(PlayerListScreenTest, TheStripShowsItsActiveTabAndTheLegendItsMarks)
{
    SquadScreen& s = Open(0);
    CListTabStrip& strip = s.Strip();
    EXPECT_EQ(strip.Width(), strip.tabPictures[0].Width());
    EXPECT_EQ(strip.Height(), strip.tabPictures[0].Height());
    // Between the first two captions, inside the pictures' border.
    const int x = 45, y = strip.Height() - 2;
    for (int t = 0; t < CListTabStrip::kTabs; ++t) {
        ClickTab(strip, t);
        CPxlDrawContext ctx;
        ASSERT_TRUE(ctx.Create(strip.Width(), strip.Height(), PxlGetDepth(), 0, kNoColorKey));
        ctx.SetFont(strip.Font());
        strip.PaintWindow(ctx);
        EXPECT_EQ(ctx.GetPixel(x, y) & 0xFFFFFF, strip.tabPictures[t].GetPixel(x, y) & 0xFFFFFF);
    }
    ASSERT_NE(strip.tabPictures[0].GetPixel(x, y), strip.tabPictures[1].GetPixel(x, y));

    CListLegend legend;
    ASSERT_TRUE(legend.Create(&s, 400, 40));
    EXPECT_EQ(legend.rect, CRectangulo(400, 40, 590, 54));
    CPxlDrawContext ctx;
    ASSERT_TRUE(ctx.Create(legend.Width(), legend.Height(), PxlGetDepth(), 0, kNoColorKey));
    ctx.SetFont(legend.Font());
    legend.PaintWindow(ctx);
    EXPECT_EQ(ctx.GetPixel(5, 7) & 0xFFFFFF, legend.picture.GetPixel(3, 6) & 0xFFFFFF); // inside the first mark
    legend.Close();
}

} // namespace
