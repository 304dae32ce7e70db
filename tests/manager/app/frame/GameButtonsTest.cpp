/*
 * Sends the frame's buttons the mouse events of a pointer and checks the results: sound codes at
 * the director, clicks in the dialog's list and the rectangles of pop-up items. Clicks is the
 * parent of the buttons, and its message map turns their notifications into entries with id and
 * time. Run moves the virtual clock, on which repeated clicks and the closing of a pop-up depend.
 * PopupInk has a fixture of its own because it measures painted words and needs the sample world's
 * fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "manager/app/ShellFixture.h"
#include "manager/app/WorldShellFixture.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/PopupButtons.h"
#include "platform/Cursors.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/InkContrast.h"

namespace {

// A dialog whose map notes each click with its id and the time since `start`.
class Clicks : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    int OnClick(CPxlWindow& w)
    {
        heard.push_back({w.CtlId(), plat::TimeGetTime() - start});
        return 1;
    }
    struct Click {
        uint32_t id, at;
    };
    std::vector<Click> heard;
    // While this is 0 the noted times are plain clock times, which begin at 1000 in this fixture.
    // A test that compares times sets it just before the press.
    uint32_t start = 0;
};

// One row takes the clicks of the whole id range, so the buttons need no entries of their own. The
// row with the null handler ends the table.
const PXLW_MSGENTRY Clicks::pxlwMsgEntry[] = {
    {kNcClick, 0, 0xFFFF, PxlwOn(&Clicks::OnClick)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP Clicks::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, Clicks::pxlwMsgEntry};

class GameButtonsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        director = new CodeDirector(sound);
        main->soundDirector = director;  // the main window deletes it
        dialog.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
    }
    void TearDown() override
    {
        // A test may end with a button still pressed, and that button is gone once the test body
        // returns, so the static capture pointer is cleared first. The dialog then closes before
        // the base class deletes its parent, the main window.
        CPxlWindow::captureWindow = nullptr;
        dialog.Close();
        ShellFixture::TearDown();
    }
    // Time runs a millisecond at a time, as the modal loop steps the timers.
    static void Run(uint32_t ms)
    {
        // A single jump of the clock would step the timers once. Steps of 1 ms let each timer fire
        // at its own time, which the exact times expected below rely on.
        for (uint32_t i = 0; i < ms; ++i) {
            plat::AdvanceVirtualClock(1);
            CPxlWindow::StepTimers();
        }
    }
    // The pointer comes in, presses, releases and leaves.
    static void InDownUpOut(CPxlWindow& b)
    {
        // The coordinates are relative to the button, so (1, 1) is inside wherever it stands and
        // (-50, -50) is outside.
        b.Pxl_OnMouseMove(CPunto(1, 1), 0);
        b.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
        b.Pxl_OnLButtonUp(CPunto(1, 1), 0);
        b.Pxl_OnMouseMove(CPunto(-50, -50), 0);
    }

    CodeDirector* director = nullptr;
    Clicks dialog;
};

using Codes = std::vector<int32_t>;

} // namespace

TEST_F(GameButtonsTest, IconButtonsSoundByTheirArea)
{
    // The sizes lie on both sides of each limit: areas 2500 and 2525, 10000 and 10100, 22500 and
    // 22650. An area exactly at a limit still has the codes of the smaller class.
    struct Case {
        int w, h;
        int32_t down, in;
    } cases[] = {
        {100, 25, 74, 73},  {101, 25, 31, 25},  {100, 100, 31, 25},
        {101, 100, 33, 27}, {150, 150, 33, 27}, {151, 150, 35, 29},
    };
    for (const Case& c : cases) {
        CIconButton b;
        ASSERT_TRUE(b.Create(&dialog, CRectangulo(100, 100, 100 + c.w, 100 + c.h), "", 0, 1, CColor(0u), CColor(0u)));
        director->codes.clear();
        InDownUpOut(b);
        // In, down, up, out: only the first two events have codes.
        EXPECT_EQ(director->codes, (Codes{c.in, c.down, -1, -1})) << c.w << " x " << c.h;
        b.Close();
    }
}

TEST_F(GameButtonsTest, LabelButtonsSoundAlikeAndRepeatButtonsPressInSilence)
{
    CLabelButton label;
    CToggleButton toggle;
    CHotspotWindow hotspot;
    CRepeatButton repeat;
    CRepeatIconButton repeatIcon;
    struct Case {
        CIconButtonBase* button;
        Codes expected;
        // The check masks the style with 0x200800, so other bits may be set without failing it.
        uint32_t style;  // the bits the create adds
    } cases[] = {
        {&label, {73, 74, -1, -1}, 0x200000},    {&toggle, {73, 74, -1, -1}, 0x200800},
        {&hotspot, {73, 74, -1, -1}, 0x200800},  {&repeat, {73, -1}, 0x200000},
        {&repeatIcon, {29, -1}, 0},  // an icon button's codes by its area
    };
    for (const Case& c : cases) {
        // A big button: the label buttons' codes do not follow the area.
        ASSERT_TRUE(c.button->Create(&dialog, CRectangulo(0, 0, 300, 200), "", 0, 5, CColor(0u), CColor(0u)));
        EXPECT_EQ(c.button->Style() & 0x200800u, c.style) << &c - cases;
        director->codes.clear();
        InDownUpOut(*c.button);
        EXPECT_EQ(director->codes, c.expected) << &c - cases;
        c.button->Close();
    }
}

TEST_F(GameButtonsTest, AHeldRepeatButtonClicksNineteenTimesInASecond)
{
    CRepeatButton label;
    CRepeatIconButton icon;
    // The first click comes after 325 ms, then one each 50 ms up to 775 and one each 25 ms up to
    // 1000: 10 + 9 = 19. The press itself does not click.
    const std::vector<uint32_t> expected = {325, 375, 425, 475, 525, 575, 625, 675, 725, 775,
                                            800, 825, 850, 875, 900, 925, 950, 975, 1000};
    for (CPxlButtonControl* b : {static_cast<CPxlButtonControl*>(&label), static_cast<CPxlButtonControl*>(&icon)}) {
        ASSERT_TRUE(b->Create(&dialog, CRectangulo(10, 10, 40, 30), "", 0, 7, CColor(0u), CColor(0u)));
        dialog.heard.clear();
        dialog.start = plat::TimeGetTime();
        b->Pxl_OnMouseMove(CPunto(1, 1), 0);
        b->Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
        Run(1000);
        std::vector<uint32_t> times;
        for (const Clicks::Click& c : dialog.heard)
            times.push_back(c.at);
        EXPECT_EQ(times, expected);
        // The release clicks once more and stops the repeats.
        b->Pxl_OnLButtonUp(CPunto(1, 1), 0);
        // Repeats still running at 25 ms would add 20 clicks in this time.
        Run(500);
        EXPECT_EQ(dialog.heard.size(), expected.size() + 1);
        b->Close();
    }
}

TEST_F(GameButtonsTest, ARepeatButtonLeftByThePointerStopsRepeating)
{
    CRepeatButton b;
    ASSERT_TRUE(b.Create(&dialog, CRectangulo(10, 10, 40, 30), "", 0, 7, CColor(0u), CColor(0u)));
    b.Pxl_OnMouseMove(CPunto(1, 1), 0);
    b.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
    // Long enough for the clicks at 325 and 375 ms, with the next one due at 425.
    Run(400);
    ASSERT_EQ(dialog.heard.size(), 2u);
    b.Pxl_OnMouseMove(CPunto(-20, 1), kMkLButton);  // still captured, no longer pressed
    Run(400);
    EXPECT_EQ(dialog.heard.size(), 2u);
}

TEST_F(GameButtonsTest, ShapedButtonsHearOnlyTheirOpaquePixels)
{
    CPxlSurface picture, mask;
    ASSERT_TRUE(picture.Create(4, 1, 32, 0, kNoColorKey));
    ASSERT_TRUE(mask.Create(4, 1, 8, 0, kNoColorKey));
    ASSERT_TRUE(mask.Lock());
    // 254 stands next to 255 to show that a nearly opaque pixel does not hear the mouse either.
    const uint8_t bytes[4] = {255, 254, 0, 255};
    std::memcpy(mask.Bytes(), bytes, 4);
    mask.Unlock();
    CShapedButton b;
    ASSERT_TRUE(b.Create(&dialog, CRectangulo(10, 10, 18, 12), "", 0, 9, CColor(0u), CColor(0u)));
    b.SetImage(picture, mask, 0, 0, 0, 0);
    // Pixels 4 to 7 of the button lie beyond its picture.
    const bool expected[8] = {true, false, false, true, false, false, false, false};
    for (int x = 0; x < 8; ++x) {
        dialog.heard.clear();
        b.Pxl_OnMouseMove(CPunto(x, 0), 0);
        b.Pxl_OnLButtonDown(CPunto(x, 0), kMkLButton);
        b.Pxl_OnLButtonUp(CPunto(x, 0), 0);
        // Leaving after each pixel makes the next one start with a fresh entry, without a state
        // left over from its neighbour.
        b.Pxl_OnMouseMove(CPunto(-50, 0), 0);
        EXPECT_EQ(dialog.heard.size(), expected[x] ? 1u : 0u) << "x " << x;
    }
}

TEST_F(GameButtonsTest, APopupWithoutItemRectangleOpensUpwardsAndClosesAgain)
{
    CPopupButton popup;
    ASSERT_TRUE(popup.CreatePopup(&dialog, CRectangulo(100, 300, 180, 316), "CHOOSE", CRectangulo()));
    for (uint32_t id : {501u, 502u, 503u})
        popup.AddItem(id, "ITEM", id * 10, 0);
    director->codes.clear();
    popup.Clicked();
    ASSERT_TRUE(popup.IsOpen());
    dialog.DoUpdate();  // the button and its items paint
    for (int i = 0; i < 3; ++i) {
        const CPopupItem& item = *popup.Item(i);
        ASSERT_TRUE(item.Created());
        EXPECT_EQ(item.Parent(), &dialog);
        // The items take the button's left and right edges and stack upwards. Item 0 covers 287 to
        // 301, one pixel over the button's top at 300. Each further item lies 13 higher and is 14
        // high, so neighbours share one row of pixels.
        EXPECT_EQ(item.rect, CRectangulo(100, 287 - 13 * i, 180, 301 - 13 * i)) << i;
        EXPECT_EQ(item.Height(), 14);
        EXPECT_EQ(item.CtlId(), 501u + i);
    }
    popup.Clicked();
    EXPECT_FALSE(popup.IsOpen());
    // Closing destroys the item windows but keeps the list of items, as the count below shows.
    EXPECT_FALSE(popup.Item(0)->Created());
    EXPECT_EQ(popup.ItemCount(), 3);
    EXPECT_EQ(director->codes, (Codes{25, 26}));
}

// An item's small white words read 4.5:1 lit; at rest they stand on the
// item's own blue face, which every pop-up menu shares: 3.2:1, the floor the
// sweep keeps for them.
class PopupInk : public WorldShellFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates main, the dialog's parent.
        WorldShellFixture::SetUp();
        dialog.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
    }
    void TearDown() override
    {
        dialog.Close();
        WorldShellFixture::TearDown();
    }
    Clicks dialog;
};

TEST_F(PopupInk, APopupItemsWordsReadAtRestAndLit)
{
    CPopupButton popup;
    ASSERT_TRUE(popup.CreatePopup(&dialog, CRectangulo(100, 300, 180, 316), "MARKET", CRectangulo()));
    popup.AddItem(501, "LOAN PLAYER", 0, 0);
    popup.Clicked();
    ASSERT_TRUE(popup.IsOpen());
    CPopupItem& item = *popup.Item(0);
    // The item paints itself as the frame has it paint: in its own font.
    const auto measure = [&] {
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(item.Width(), item.Height(), PxlGetDepth(), 0, kNoColorKey));
        ctx.SetFont("Micro8");
        contrast::InkWatch watch;
        item.PaintWindow(ctx);
        double least = 0;
        for (const contrast::LaidInk& ink : watch.Laid())
            least = least == 0 ? ink.ratio : std::min(least, ink.ratio);
        return least;
    };
    EXPECT_GE(measure(), 3.15) << "at rest";
    item.Pxl_OnMouseMove(CPunto(1, 1), 0);
    // Without this check a move that had no effect would measure the resting colours a second
    // time.
    ASSERT_TRUE(item.State(CPxlControl::kOver));
    EXPECT_GE(measure(), 4.5) << "lit";
    popup.Clicked();
}

TEST_F(GameButtonsTest, AnOpenPopupClosesOnAChoiceOrWhenThePointerLeaves)
{
    CPopupButton popup;
    // Downwards: the item rectangle lies below the button's top.
    ASSERT_TRUE(popup.CreatePopup(&dialog, CRectangulo(165, 334, 185, 350), "", CRectangulo(19, 350, 245, 366)));
    popup.AddItem(200, "FIRST", 0, 1);
    popup.AddItem(201, "SECOND", 0, 0);
    popup.Clicked();
    // A given rectangle is the place of item 0. Item 1 follows directly below it, 16 pixels lower,
    // without the shared row of the upward menu.
    EXPECT_EQ(popup.Item(1)->rect, CRectangulo(19, 366, 245, 382));

    // The area runs from x 19 to 245 and from the button's top to y 382.
    struct Case {
        int x, y;
        bool stays;
    } cases[] = {{19, 334, true}, {244, 381, true}, {18, 340, false}, {100, 382, false}, {100, 333, false}};
    // The first two points are the first and last pixels of the area; the others lie one pixel
    // outside its left, bottom and top edges.
    for (const Case& c : cases) {
        // A point outside has closed the pop-up, so it is opened again. No time passes until the
        // cursor has moved, so the timers do not see the old position.
        if (!popup.IsOpen())
            popup.Clicked();
        plat::SetCursorPos(c.x, c.y);
        // Moving the cursor sends no mouse event to a window; the pop-up notices the position as
        // the timers run.
        Run(50);
        EXPECT_EQ(popup.IsOpen(), c.stays) << c.x << ", " << c.y;
    }

    if (!popup.IsOpen())
        popup.Clicked();
    // The cursor rests on the second item, inside the area, so the closing below comes from the
    // choice and not from leaving.
    plat::SetCursorPos(100, 370);
    dialog.heard.clear();
    CPopupItem& second = *popup.Item(1);
    second.Pxl_OnMouseMove(CPunto(1, 1), 0);
    second.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
    second.Pxl_OnLButtonUp(CPunto(1, 1), 0);
    ASSERT_EQ(dialog.heard.size(), 1u);
    EXPECT_EQ(dialog.heard[0].id, 201u);
    Run(50);
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(GameButtonsTest, RemovingAnIdThatItemsShareRemovesThemAll)
{
    CPopupButton popup;
    ASSERT_TRUE(popup.CreatePopup(&dialog, CRectangulo(100, 300, 180, 316), "", CRectangulo()));
    for (uint32_t id : {1u, 2u, 1u, 3u, 1u})
        popup.AddItem(id, "", 0, 0);
    // Set before the removal, to show that data and flag stay with their item when it moves from
    // index 3 to index 1.
    popup.SetItem(3, 77, 1);
    // The shared id stands at the start, in the middle and at the end of the list, so a removal
    // that stops at the first match or skips the item after it would leave one behind.
    popup.RemoveItem(1);
    ASSERT_EQ(popup.ItemCount(), 2);
    EXPECT_EQ(popup.Item(0)->itemId, 2u);
    EXPECT_EQ(popup.Item(1)->itemId, 3u);
    EXPECT_EQ(popup.Item(1)->data, 77u);
    EXPECT_EQ(popup.Item(1)->flag, 1);
}
