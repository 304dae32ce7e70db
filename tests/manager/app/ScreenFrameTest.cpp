/*
 * Builds framed manager screens under different game states and checks what the common frame gives
 * them: background, flag, title, navigation buttons, tabs and tab menus. The tests set the globals
 * the frame reads before they call Setup or rebuild a menu, then look at the controls that exist.
 * ControlsOf and MenuOf turn a screen into plain values, so that one assertion compares a whole
 * set of controls or a whole menu. The title blur and the tab captions depend on time, so those
 * tests move the clock with Advance and read the state between steps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ScreenFrameFixture.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

class ScreenFrame : public ScreenFrameFixture {};

// The frame's controls as bits: the eight round buttons in their member
// order, then the four tabs.
enum : uint32_t {
    // ControlsOf derives its bits from the indices of NavigationButton and Tab, so these values
    // have to keep that order. A swapped pair would make the table below expect the wrong button.
    kConfig = 1 << 0,
    kHelp = 1 << 1,
    kOptions = 1 << 2,
    kQuit = 1 << 3,
    kResign = 1 << 4,
    kExit = 1 << 5,
    kReturn = 1 << 6,
    kContinue = 1 << 7,
    kTrainer = 1 << 8,
    kFinances = 1 << 9,
    kMarket = 1 << 10,
    kFollowUp = 1 << 11,
    kAllTabs = kTrainer | kFinances | kMarket | kFollowUp,
};

// Navigation button i sets bit i and tab i sets bit 8 + i. A screen with just the help and quit
// buttons gives 2 + 8 = 10. Created() alone decides, so a disabled control counts as well.
uint32_t ControlsOf(CManagerScreen& s)
{
    uint32_t bits = 0;
    for (int i = 0; i < 8; ++i)
        if (s.NavigationButton(i).Created())
            bits |= 1u << i;
    for (int i = 0; i < CManagerScreen::kTabs; ++i)
        if (s.Tab(i).Created())
            bits |= 1u << (8 + i);
    return bits;
}

// Whether the screen's background is the numbered picture.
bool ShowsBackground(CPxlSurface& background, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02d.jpg", number);
    // The picture is loaded again at the present depth, so that both surfaces hold comparable
    // pixel values. Its size and the one pixel at (40, 40) identify it; a new background has to
    // differ from the others in one of these to be told apart.
    CPxlSurface expected;
    // A picture that cannot be loaded counts as a mismatch, so a missing file fails the check.
    if (!expected.Create(name, 0, kNoColorKey, PxlGetDepth()) || !background.Created())
        return false;
    return background.Width() == expected.Width() && background.Height() == expected.Height() &&
           background.GetPixel(40, 40) == expected.GetPixel(40, 40);
}

TEST_F(ScreenFrame, EachScreenIdGetsTheFrameOfItsProfileAndTheGameState)
{
    CMatchRecord match;
    // The state to set before Setup and the frame expected after it. The field framed also stands
    // for the title and the tooltip line. It is independent of the background: 995 has a picture
    // and no frame, 986 a frame and no picture.
    struct Case {
        uint32_t id;
        bool inTurn;
        uint32_t managers;
        bool browse;
        bool currentMatch;
        int background; // 0: none
        bool framed;
        bool flag;
        uint32_t controls;
    };
    // The four rows of 924 change one condition at a time: a second manager adds kResign, a
    // current match adds kOptions, and browsing removes quit, resign, options and the tabs other
    // than kFollowUp.
    const Case cases[] = {
        // Not in the table: the message screens' frame.
        {905, false, 1, false, false, 1, true, true, kQuit | kHelp | kExit | kConfig},
        {20030, true, 2, false, true, 0, false, false, 0},
        {916, true, 2, false, true, 0, false, false, 0},
        {995, true, 2, false, true, 50, false, false, 0},
        {986, false, 1, false, false, 0, true, false, kReturn | kHelp | kExit | kConfig},
        {986, true, 1, false, false, 0, true, false, kQuit | kReturn | kHelp | kExit | kConfig | kAllTabs},
        {924, true, 1, false, false, 6, true, true, kQuit | kReturn | kHelp | kExit | kConfig | kAllTabs},
        {924, true, 2, false, false, 6, true, true, kQuit | kResign | kReturn | kHelp | kExit | kConfig | kAllTabs},
        {924, true, 2, false, true, 6, true, true,
         kQuit | kResign | kOptions | kReturn | kHelp | kExit | kConfig | kAllTabs},
        {924, true, 2, true, true, 6, true, true, kReturn | kHelp | kExit | kConfig | kFollowUp},
        {975, false, 2, true, true, 41, true, false, kContinue | kHelp | kExit | kConfig | kFollowUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.id << " turn " << c.inTurn << " managers " << c.managers
                                        << " browse " << c.browse);
        // The state comes before the screen is built, because the controls checked below are those
        // that exist when Setup returns.
        gInManagerTurn = c.inTurn;
        gHumanManagers.Resize(c.managers);
        gCompetitionBrowse = c.browse;
        gCurrentMatch = c.currentMatch ? &match : nullptr;
        FramedScreen screen(c.id);
        ASSERT_TRUE(screen.Setup(main, nullptr, 0));
        EXPECT_EQ(screen.CtlId(), c.id);
        EXPECT_EQ(screen.framed, c.framed);
        EXPECT_EQ(ControlsOf(screen), c.controls);
        if (c.background)
            EXPECT_TRUE(ShowsBackground(screen.background, c.background));
        else
            EXPECT_FALSE(screen.background.Created());
        EXPECT_EQ(screen.flagPicture != nullptr, c.flag);
        EXPECT_EQ(screen.title.Created(), c.framed);
        EXPECT_EQ(screen.tooltipLine.Created(), c.framed);
    }
}

TEST_F(ScreenFrame, TheCreditsBackgroundIsAllThatIsDrawnAtTheScreensCorner)
{
    FramedScreen screen(995);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    ASSERT_EQ(screen.background.Width(), 800);
    screen.Invalidate(false);
    main->DoUpdate();
    // The first and last pixels of an 800 x 600 screen and its centre, to notice a picture that is
    // shifted or covered.
    for (const CPunto p : {CPunto(0, 0), CPunto(400, 300), CPunto(799, 599)})
        EXPECT_EQ(CPxlWindow::screenBack.GetPixel(p.x, p.y), screen.background.GetPixel(p.x, p.y));
}

TEST_F(ScreenFrame, ATitleTooWideEndsAt800AndANarrowOneIsCentredInItsSpan)
{
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    const char* wide = "A TITLE FAR TOO WIDE FOR THE WINDOW";
    const int w = static_cast<int>(screen.title.TextWidth(wide)), h = static_cast<int>(screen.title.TextHeight(wide));
    // Precondition of the wide case: the text and its 20 pixels of margin must exceed the 266
    // pixels between 534 and 800, or the title would be centred like the second one.
    ASSERT_GT(w + 20, 800 - 534);
    screen.SetTitle(wide);
    // The text is centred in 33 pixels of height, but not above the window's top: a height of 15
    // gives 9, while a height of 40 gives -3 and so 0.
    const int top = (6 + 27 - h) / 2 > 0 ? (6 + 27 - h) / 2 : 0;
    EXPECT_EQ(screen.title.rect, CRectangulo(780 - w, top, 800, top + h));
    EXPECT_EQ(screen.title.titleSurface.Width(), w);

    FramedScreen other(924);
    ASSERT_TRUE(other.Setup(main, nullptr, 0));
    const int n = static_cast<int>(other.title.TextWidth("SQUAD"));
    other.SetTitle("SQUAD");
    // Half of the spare width. A text 100 wide gives (266 - 100 - 20) / 2 = 73 and a rectangle
    // from 607 to 873: both edges move by d, so the width stays 266.
    const int d = (266 - n - 20) / 2;
    EXPECT_EQ(other.title.rect.left, 534 + d);
    EXPECT_EQ(other.title.rect.right, 800 + d);
}

// Every 10 s the title blurs from 3 up to 20 and back, a level each 25 ms.
TEST_F(ScreenFrame, TheTitleBlursEveryTenSecondsUpToTwentyAndBack)
{
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    screen.SetTitle("TACTICS");
    CPxlWindow::modalWindow = &screen;
    std::vector<std::pair<uint32_t, int32_t>> changes; // ms after creation, level
    int32_t level = screen.title.blurLevel;
    EXPECT_EQ(level, 3);
    // Steps of 5 ms are finer than the 25 ms of a level, so each change is noted at its exact
    // time. The end at 20860 lies after the second rise's first level at 20850 and before its next
    // at 20875.
    for (uint32_t t = 5; t <= 20860; t += 5) {
        Advance(5);
        if (screen.title.blurLevel != level) {
            level = screen.title.blurLevel;
            changes.emplace_back(t, level);
        }
    }
    // The pointer is static and the screen is local, so it is cleared before the first ASSERT that
    // could leave the test.
    CPxlWindow::modalWindow = nullptr;
    // 4..20 rising, 19..3 falling, then the next rise.
    ASSERT_EQ(changes.size(), 17u + 17u + 1u);
    // Rising, change i brings level 4 + i at 10000 + 25 * i, so i = 16 gives 20 at 10400.
    // Seventeen falling steps later, at 10825, the level is 3 again.
    EXPECT_EQ(changes[0], std::make_pair(10000u, 4));
    EXPECT_EQ(changes[16], std::make_pair(10400u, 20));
    EXPECT_EQ(changes[17], std::make_pair(10425u, 19));
    EXPECT_EQ(changes[33], std::make_pair(10825u, 3));
    EXPECT_EQ(changes[34], std::make_pair(20850u, 4));
    // The step is positive again because the second rise has begun.
    EXPECT_EQ(CTitleWindow::titleBlurStep, 1);
}

// ---- tab menus ---------------------------------------------------------------------

struct Entry {
    std::string text;
    uint32_t id;
    int row; // -1: the slot left empty
    bool enabled;
};

// Empty slots are kept, so the comparison covers the gaps too. Rows lie 16 pixels apart from y
// 151: a top of 247 gives (247 - 151) / 16 = row 6.
std::vector<Entry> MenuOf(CManagerScreen& s)
{
    std::vector<Entry> entries;
    for (uint32_t i = 0; i < s.tabMenuCount; ++i) {
        CTabMenuEntry& e = s.tabMenu[i];
        if (!e.Created()) {
            entries.push_back({"", 0, -1, false});
            continue;
        }
        entries.push_back({e.GetText(), e.CtlId(), (e.rect.top - 151) / 16, e.Enabled()});
        EXPECT_EQ(e.rect.bottom - e.rect.top, 14);
    }
    return entries;
}

bool operator==(const Entry& a, const Entry& b)
{
    return a.text == b.text && a.id == b.id && a.row == b.row && a.enabled == b.enabled;
}
// gtest finds this function through the namespace of Entry and uses it to print a failed
// comparison in readable form.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.text << " " << e.id << " row " << e.row << " " << e.enabled; }

TEST_F(ScreenFrame, TheTeamMenuDuringASimulatedMatchEndsWithTheMatchMenu)
{
    CMatchRecord match;
    gInManagerTurn = true;
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    gInSimulation = true;
    gCurrentMatch = &match;
    screen.BuildTeamMenu();
    // Seven slots, the empty one included, begin at row (19 - 7) / 2 = 6. The gap takes row 11 and
    // puts the last entry on row 12. Tactics is disabled because 924 is the running screen.
    const std::vector<Entry> withMatch = {
        {"Line-up", 923, 6, true},        {"Tactics", 924, 7, false},
        {"Advanced tact.", 967, 8, true}, {"Set pieces", 979, 9, true},
        {"Man-to-man marking", 940, 10, true}, {"", 0, -1, false},
        {"Match menu", 942, 12, true},
    };
    EXPECT_EQ(MenuOf(screen), withMatch);

    // Six entries: the first row is (19 - 6) / 2.
    gCurrentMatch = nullptr;
    screen.BuildTeamMenu();
    // Without a current match Line-up drops out. The integer division still gives 6 as the first
    // row, so the remaining entries move up by one.
    const std::vector<Entry> withoutMatch = {
        {"Tactics", 924, 6, false}, {"Advanced tact.", 967, 7, true}, {"Set pieces", 979, 8, true},
        {"Man-to-man marking", 940, 9, true}, {"", 0, -1, false},   {"Match menu", 942, 11, true},
    };
    EXPECT_EQ(MenuOf(screen), withoutMatch);
}

TEST_F(ScreenFrame, TheRunningScreensEntryIsDisabledAndAnotherEntryEndsTheScreen)
{
    gInManagerTurn = true;
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    EXPECT_EQ(lastTabGroup, 0);
    EXPECT_TRUE(screen.trainerTab.Checked());
    // The entries are looked up by id, because their slots depend on the state of the game.
    CTabMenuEntry* tactics = nullptr;
    CTabMenuEntry* training = nullptr;
    for (uint32_t i = 0; i < screen.tabMenuCount; ++i) {
        if (screen.tabMenu[i].CtlId() == 924)
            tactics = &screen.tabMenu[i];
        if (screen.tabMenu[i].CtlId() == 932)
            training = &screen.tabMenu[i];
    }
    ASSERT_TRUE(tactics && training);
    EXPECT_FALSE(tactics->Enabled());
    // The disabled entry is clicked first, so the result 932 shows that its click did not end the
    // screen and that the second click did.
    EXPECT_EQ(RunWith(screen, [&] {
                  Click(*tactics);
                  Click(*training);
              }),
              932u);
}

TEST_F(ScreenFrame, LeavingATabDuringItsCaptionRestoresEveryEntryAtOnce)
{
    gInManagerTurn = true;
    FramedScreen screen(911);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    ASSERT_GT(screen.tabMenuCount, 0u);
    CPxl2DAnimation* caption = TabCaption(0);
    ASSERT_NE(caption, nullptr);
    const int frames = caption->NumFrames();
    // Frame 2 is examined below while the caption is still playing, which takes at least three
    // frames.
    ASSERT_GT(frames, 2);
    auto levels = [&] {
        std::vector<uint32_t> all;
        for (uint32_t i = 0; i < screen.tabMenuCount; ++i)
            all.push_back(screen.tabMenu[i].level);
        return all;
    };
    const std::vector<uint32_t> full(screen.tabMenuCount, 256);
    screen.trainerTab.PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(screen.hoveredTab, 0);
    Advance(100, 50);
    EXPECT_EQ(caption->NumActualFrame(), 2);
    // The entries fade in proportion to the frames left: with 10 frames, frame 2 gives 8 * 256 /
    // 10 = 204.
    EXPECT_EQ(levels(), std::vector<uint32_t>(screen.tabMenuCount, (frames - 2) * 256u / frames));
    screen.trainerTab.PxlEvMouseOut(CPunto(-1, -1), 0);
    EXPECT_EQ(screen.hoveredTab, -1);
    EXPECT_EQ(levels(), full);
    // More time passes to show that the abandoned caption no longer changes the entries.
    Advance(100, 50);
    EXPECT_EQ(levels(), full);

    // Played to its end the caption hides the menu.
    screen.trainerTab.PxlEvMouseIn(CPunto(1, 1), 0);
    // One frame time more than the caption has, so that it runs out. It rests on its last frame,
    // where the fading formula would still give 256 / frames; the expected 0 is therefore a
    // separate end state.
    Advance(50u * static_cast<uint32_t>(frames + 1), 50);
    EXPECT_EQ(levels(), std::vector<uint32_t>(screen.tabMenuCount, 0));
    EXPECT_EQ(caption->NumActualFrame(), frames - 1);
}

TEST_F(ScreenFrame, AClickedTabShowsItsMenuAndIsRememberedByTheNextScreen)
{
    gInManagerTurn = true;
    {
        // The first screen is destroyed before the next one is built, so the group can reach it
        // through lastTabGroup and not through a living screen.
        FramedScreen screen(911);
        ASSERT_TRUE(screen.Setup(main, nullptr, 0));
        screen.BtnClicked(screen.marketTab);
        EXPECT_EQ(lastTabGroup, 2);
        ASSERT_GT(screen.tabMenuCount, 0u);
        EXPECT_STREQ(screen.tabMenu[0].GetText(), "Transfers");
    }
    // A screen of no group shows the last group's menu.
    FramedScreen next(986);
    ASSERT_TRUE(next.Setup(main, nullptr, 0));
    EXPECT_EQ(lastTabGroup, 2);
    EXPECT_TRUE(next.marketTab.Checked());
    EXPECT_STREQ(next.tabMenu[0].GetText(), "Transfers");
}

} // namespace
