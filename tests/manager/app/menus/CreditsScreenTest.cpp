#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/CreditsScreen.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

class CreditsScreen : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        SetScreenCreator(CCreditsScreen::kScreenId, nullptr);
        screen = static_cast<CCreditsScreen*>(main->CreateScreen(CCreditsScreen::kScreenId, nullptr, 0));
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        delete screen;
        // The pointer comes back with the key that ends the credits; a test
        // that never pressed one gives it back as that key would.
        CPxlMainWindow::PxlShowCursor(true);
        ScreenFrameFixture::TearDown();
    }
    CCreditsScreen* screen = nullptr;
};

TEST_F(CreditsScreen, TheTableHoldsTheKindsInTheirNumbersAndEveryPageFitsTheScreen)
{
    std::map<uint32_t, int> kinds;
    for (const CCreditsEntry& e : kCreditsTable) {
        ++kinds[e.kind];
        if (e.kind == kCreditsPhoto) {
            EXPECT_STRNE(e.picture, "") << e.name;
        }
        if (e.kind == kCreditsSmallLine) {
            EXPECT_STREQ(e.picture, "") << e.name;
        }
    }
    EXPECT_EQ(kinds, (std::map<uint32_t, int>{{0, 64}, {1, 29}, {2, 20}, {3, 12}, {4, 10}, {5, 47}, {6, 13}}));
    EXPECT_EQ(kCreditsTable[kCreditsEntries - 1].kind, kCreditsPageBreak);
    EXPECT_EQ(screen->pageCount, 12u);
    for (uint32_t p = 0; p < 12; ++p) {
        EXPECT_GT(screen->pageHeights[p], 0u);
        EXPECT_LE(screen->pageHeights[p], 600u - 46u) << p;
    }
    EXPECT_EQ(screen->pageHeights[12], 0u);
    EXPECT_TRUE(screen->photoMask.Created());
    EXPECT_TRUE(screen->titleBar.Created());
}

// Timers: entries every 200 ms, animation every 60 ms. The first entry comes
// at 200 ms; from then on one animation tick a 60 ms step.
TEST_F(CreditsScreen, ANewEntrySwingsOutToTheTurningPointAndBackAndSettlesAfter31Ticks)
{
    Advance(200);
    ASSERT_EQ(screen->items.count, 1);
    CCreditsItem& first = *screen->items.items[0];
    EXPECT_TRUE(first.heading);
    EXPECT_STREQ(first.text, kCreditsTable[0].name);
    std::vector<int32_t> offsets = {first.offset};
    while (first.state == CCreditsItem::kMovingIn && offsets.size() < 60) {
        Advance(60);
        offsets.push_back(first.offset);
    }
    std::vector<int32_t> expected = {240, 248};
    for (int32_t o = 240; o >= 8; o -= 8)
        expected.push_back(o);
    EXPECT_EQ(offsets, expected);
    EXPECT_EQ(first.state, CCreditsItem::kSettled);
    EXPECT_EQ(first.ticks, 31u);
    EXPECT_EQ(first.turns, 2u);
    Advance(600);
    EXPECT_EQ(first.offset, 8);
}

// One whole round of the credits: each page break waits for the page's last
// entry to settle, then the page stays 16 entry ticks; then its people leave
// and the next page starts; after the twelfth page the first comes again.
TEST_F(CreditsScreen, PagesWaitForTheirEntriesThenShowFor16TicksAndCycle)
{
    std::vector<uint32_t> pages;
    int breaksRetried = 0;
    int32_t itemsMost = 0;
    uint32_t lastEntry = screen->entry;
    bool wrapped = false;
    for (int tick = 0; tick < 2000 && !(wrapped && pages.size() > 12); ++tick) {
        const int32_t pauseBefore = screen->pause;
        const uint32_t entryBefore = screen->entry;
        Advance(200, 20);
        // Leaving entries finish as they are painted off the screen.
        main->UpdateAll();
        itemsMost = std::max(itemsMost, screen->items.count);
        if (pauseBefore == -1 && kCreditsTable[entryBefore].kind == kCreditsPageBreak) {
            bool moving = false;
            for (int32_t i = 0; i < screen->items.count; ++i)
                moving = moving || screen->items.items[i]->state == CCreditsItem::kMovingIn;
            if (screen->pause == -1) {
                ++breaksRetried;
                EXPECT_EQ(screen->entry, entryBefore);
            } else {
                EXPECT_EQ(screen->pause, 16);
                EXPECT_FALSE(moving);
                EXPECT_EQ(screen->penY, 0);
                pages.push_back(screen->page);
                // 16 ticks of the complete page (3.2 s), then its end.
                Advance(16 * 200, 20);
                EXPECT_EQ(screen->pause, 0);
                Advance(200, 20);
                EXPECT_EQ(screen->pause, -1);
                for (int32_t i = 0; i < screen->items.count; ++i) {
                    const CCreditsItem& item = *screen->items.items[i];
                    EXPECT_TRUE(item.heading ? item.state == CCreditsItem::kFinished
                                             : item.state == CCreditsItem::kLeaving || item.state == CCreditsItem::kFinished);
                }
            }
        }
        wrapped = wrapped || screen->entry < lastEntry;
        lastEntry = screen->entry;
    }
    ASSERT_GE(pages.size(), 13u);
    for (size_t k = 0; k < 13; ++k)
        EXPECT_EQ(pages[k], (k + 1) % 12) << k;
    EXPECT_GT(breaksRetried, 0);
    // Finished items are taken again: the list stays about one page long.
    EXPECT_LE(itemsMost, 40);
}

TEST_F(CreditsScreen, TheCodeWordInLowerCaseSwitchesToTheAliasesAndBackAndAnyOtherKeyLeaves)
{
    EXPECT_FALSE(CPxlMainWindow::CursorOn()) << "the pointer shows over the credits";
    for (char c : std::string("velq"))
        screen->PxlEvChar(static_cast<uint8_t>(c), 1);
    EXPECT_TRUE(screen->aliasMode);
    // An entry made now shows its alias where it has one.
    uint32_t withAlias = 0;
    while (!kCreditsTable[withAlias].alias[0])
        ++withAlias;
    screen->entry = withAlias;
    Advance(200);
    ASSERT_GT(screen->items.count, 0);
    EXPECT_STREQ(screen->items.items[screen->items.count - 1]->text, kCreditsTable[withAlias].alias);
    for (char c : std::string("vElQ"))
        screen->PxlEvChar(static_cast<uint8_t>(c), 1);
    EXPECT_FALSE(screen->aliasMode);
    // A wrong letter in the middle of the word leaves as any other key does.
    const uint32_t result = RunWith(*screen, [this] {
        screen->PxlEvChar('v', 1);
        screen->PxlEvChar('x', 1);
    });
    EXPECT_EQ(result, 0u);
    EXPECT_FALSE(screen->aliasMode);
    EXPECT_TRUE(CPxlMainWindow::CursorOn()) << "the credits left the pointer hidden";
}

} // namespace
