/*
 * Tests the frame around the manager's screens: which buttons, tabs, background and title a screen
 * id gets, what the tab menus list, and what the round buttons do. The frame is decided during
 * Setup from process-wide game state, so each case sets the flags first, then builds a screen and
 * reads its controls back. Modal behaviour is run by scripts on a timer, because RunModal blocks
 * the test. Tests that need clubs prepare a career, which TearDown ends before the base fixture
 * resets the flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/HelpWindow.h"
#include "manager/app/menus/OptionsDialog.h"
#include "manager/club/TvDeal.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "platform/HostWindow.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "platform/RunLog.h"
#include "platform/Text.h"
#include "support/TempDir.h"

namespace {

class ScreenFrame : public ScreenFrameFixture {
protected:
    void TearDown() override
    {
        // Tests that never prepared a career skip this part. The registry and the current
        // competition are cleared in either case, since a test may add a competition without a
        // career.
        if (main->career.IsPrepared()) {
            main->career.EndCareer();
            gCountryTable.Free();
        }
        gRegistry->Clear();
        *gCurrentCompetitionId = kNoCompetition;
        ScreenFrameFixture::TearDown();
    }
    // A career's database and competitions; its human managers take the
    // first clubs of the first league as the new game screen hands them
    // over. Gives the last manager's club.
    CTeam* StartCareer(uint32_t managers)
    {
        // EXPECT is used throughout because GoogleTest's ASSERT macros need a function that
        // returns void; a missing league is answered with null instead, which callers must check.
        EXPECT_TRUE(gCountryTable.Load());
        optFullLeagues = 0;
        main->career.PrepareCareer();
        CCompetition* league = gRegistry->Count() ? gRegistry->items.items[0] : nullptr;
        EXPECT_TRUE(league && league->GetGroupTeamCount(0) >= static_cast<int>(managers));
        if (!league)
            return nullptr;
        gHumanManagers.Resize(managers);
        CTeam* team = nullptr;
        // Counts down without letting the unsigned index wrap: for three managers i is 2, 1, 0.
        // The first club met is therefore the last manager's, and it is the one returned.
        for (uint32_t i = managers; i-- > 0;) {
            CTeam* club = gTeamTable.FindById(league->GetGroupTeam(0, i));
            EXPECT_NE(club, nullptr);
            // The link is kept on both sides, the manager holding the club's id and the club the
            // manager's index, and the two must agree.
            gHumanManagers.Get(i)->teamId = club->id;
            club->SetHumanManaged(i);
            if (!team)
                team = club;
        }
        return team;
    }

    // Answers what runs over the screen, the options dialog or the help
    // window with OK, a message box with the key; gives which window it was
    // or what the box asked ("title: text").
    static std::string Answer(CPxlWindow& modal, uint16_t key)
    {
        // The type of the modal window decides the answer. The two dialogs ignore the key and are
        // closed by their OK button; anything else is taken to be a message box.
        if (auto* options = dynamic_cast<COptionsDialog*>(&modal)) {
            const std::string seen = options->mini ? "small options" : "options";
            Click(options->okButton);
            return seen;
        }
        if (auto* help = dynamic_cast<CHelpWindow*>(&modal)) {
            Click(help->OkButton());
            return "help";
        }
        // Title and question are copied into a string before the key is sent, since the key may
        // end the box. Only the first static text is read.
        std::string asked = modal.GetText();
        for (CPxlWindow* w = modal.FirstChild(); w; w = w->NextWnd())
            if (dynamic_cast<CPxlStaticControl*>(w)) {
                asked = asked + ": " + w->GetText();
                break;
            }
        // Questions may be broken over lines; with spaces instead, the expected strings do not
        // depend on where the break falls.
        std::replace(asked.begin(), asked.end(), '\n', ' ');
        modal.PxlEvChar(key, 1);
        return asked;
    }
};

// The frame's controls as bits: the eight round buttons in their member
// order, then the four tabs.
enum : uint32_t {
    // Bit i stands for NavigationButton(i), so these values must follow the order of that
    // accessor; bits 8 to 11 stand for Tab(0) to Tab(3).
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

uint32_t ControlsOf(CManagerScreen& s)
{
    // Reports which controls were created, whatever their state. A frame with just HELP and the
    // MARKET tab gives 2 + 1024 = 1026.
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
    // The number is padded to two digits, so 6 loads fondo06.jpg. The picture is loaded at the
    // current screen depth, as its pixel could not be compared with the screen's otherwise.
    std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02d.jpg", number);
    CPxlSurface expected;
    if (!expected.Create(name, 0, kNoColorKey, PxlGetDepth()) || !background.Created())
        return false;
    // Size and a single pixel stand for the whole picture, so two backgrounds that agree in both
    // would not be told apart.
    return background.Width() == expected.Width() && background.Height() == expected.Height() &&
           background.GetPixel(40, 40) == expected.GetPixel(40, 40);
}

TEST_F(ScreenFrame, EachScreenIdGetsTheFrameOfItsProfileAndTheGameState)
{
    CMatchRecord match;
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
    // Neighbouring rows differ in one thing to show what it adds. For screen 924 a second manager
    // brings RESIGN, a current match brings OPTIONS, and browsing takes away QUIT, RESIGN, OPTIONS
    // and the tabs other than FOLLOW-UP. Screen 995 has a background but no frame.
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
        // The state has to be complete before Setup, which picks the controls while it creates the
        // frame; changing a flag later would not alter them.
        gInManagerTurn = c.inTurn;
        gHumanManagers.Resize(c.managers);
        gCompetitionBrowse = c.browse;
        gCurrentMatch = c.currentMatch ? &match : nullptr;
        FramedScreen screen(c.id);
        ASSERT_TRUE(screen.Setup(main, nullptr, 0));
        EXPECT_EQ(screen.CtlId(), c.id);
        EXPECT_EQ(screen.framed, c.framed);
        EXPECT_EQ(ControlsOf(screen), c.controls);
        // A 0 in the table means that no picture may have been loaded at all, not that the picture
        // goes unchecked.
        if (c.background)
            EXPECT_TRUE(ShowsBackground(screen.background, c.background));
        else
            EXPECT_FALSE(screen.background.Created());
        EXPECT_EQ(screen.flagPicture != nullptr, c.flag);
        // The title and the tooltip line belong to the frame, so they exist exactly when the
        // screen is framed.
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
    // Two opposite corners and the middle: a background that was shifted, or had frame parts drawn
    // over it there, would differ from its source at one of them.
    for (const CPunto p : {CPunto(0, 0), CPunto(400, 300), CPunto(799, 599)})
        EXPECT_EQ(CPxlWindow::screenBack.GetPixel(p.x, p.y), screen.background.GetPixel(p.x, p.y));
}

TEST_F(ScreenFrame, ATitleTooWideEndsAt800AndANarrowOneIsCentredInItsSpan)
{
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    const char* wide = "A TITLE FAR TOO WIDE FOR THE WINDOW";
    const int w = static_cast<int>(screen.title.TextWidth(wide)), h = static_cast<int>(screen.title.TextHeight(wide));
    // Guards the case itself: the text with its 20 of margin must exceed the 266 between 534 and
    // 800, or the title would be centred and the test would check nothing.
    ASSERT_GT(w + 20, 800 - 534);
    screen.SetTitle(wide);
    // The title is centred on the height between 6 and 27, but never starts above the window: a
    // text 21 high starts at 6, one 40 high would start at -3 and is held at 0.
    const int top = (6 + 27 - h) / 2 > 0 ? (6 + 27 - h) / 2 : 0;
    EXPECT_EQ(screen.title.rect, CRectangulo(780 - w, top, 800, top + h));
    EXPECT_EQ(screen.title.titleSurface.Width(), w);

    FramedScreen other(924);
    ASSERT_TRUE(other.Setup(main, nullptr, 0));
    const int n = static_cast<int>(other.title.TextWidth("SQUAD"));
    other.SetTitle("SQUAD");
    // The text and its 20 of margin are centred in the 266, and the whole rectangle shifts by that
    // amount. For a text 100 wide d is 73, giving a left edge of 607 and a right edge of 873, past
    // the window's 800.
    const int d = (266 - n - 20) / 2;
    EXPECT_EQ(other.title.rect.left, 534 + d);
    EXPECT_EQ(other.title.rect.right, 800 + d);
}

// The titles that come broken in two stand on one line in the top bar, clear
// of its top edge and of the manager's plate (which ends at x 394); so does
// PRE-SEASON with the name of every club of the world.
TEST_F(ScreenFrame, BrokenTitlesStandOnOneLineInTheTopBar)
{
    // The team table walked at the end is filled by loading the countries and preparing the
    // career.
    ASSERT_TRUE(gCountryTable.Load());
    main->career.PrepareCareer();
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    const int line = static_cast<int>(screen.title.TextHeight("X"));
    const auto check = [&](const std::string& text) {
        // SetTitle moves the title's rectangle, so it is put back to its starting place before
        // each text; otherwise a title would be placed from where the one before it ended.
        screen.title.Move(CRectangulo(534, 6, 800, 27), 0);
        screen.SetTitle(text.c_str());
        const CRectangulo r = screen.title.rect;
        // A surface one line high shows that the line break was not drawn as a break.
        EXPECT_EQ(screen.title.titleSurface.Height(), line) << text;
        EXPECT_GE(r.top, 4) << text;
        EXPECT_GT(r.left, 394) << text;
        EXPECT_LE(r.left + screen.title.titleSurface.Width(), 780) << text;
    };
    for (const char* title : {"MANAGER\nHISTORY", "LEAGUE\nHISTORY", "COMMERCIAL\nINFORMATION", "ENTER NAME\nAND TEAM",
                              "TEAMS IN\nCHAMPIONSHIPS", "LEAGUE\nPROGRESS"})
        check(title);
    // Without this an empty table would let the loop below pass without trying a single club.
    ASSERT_GT(gTeamTable.count, 0u);
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        std::string title = std::string("PRE-SEASON\n") + (gTeamTable.records[i].name ? gTeamTable.records[i].name : "");
        // Works in place on the string's own buffer, as the text keeps its length.
        plat::CharUpperText(title.data());
        check(title);
    }
}

// Every 10 s the title blurs from 3 up to 20 and back, a level each 25 ms.
TEST_F(ScreenFrame, TheTitleBlursEveryTenSecondsUpToTwentyAndBack)
{
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    screen.SetTitle("TACTICS");
    // The screen is made the modal one by hand, because the test moves the clock itself instead of
    // entering RunModal.
    CPxlWindow::modalWindow = &screen;
    std::vector<std::pair<uint32_t, int32_t>> changes; // ms after creation, level
    int32_t level = screen.title.blurLevel;
    EXPECT_EQ(level, 3);
    // The level is sampled every 5 ms, finer than the 25 ms between changes, so none is missed.
    // The end at 20860 lies after the second rise begins at 20850 and before its next level would
    // be due at 20875.
    for (uint32_t t = 5; t <= 20860; t += 5) {
        Advance(5);
        if (screen.title.blurLevel != level) {
            level = screen.title.blurLevel;
            changes.emplace_back(t, level);
        }
    }
    // Cleared before the fatal assertions: one of them could return early and leave the pointer
    // aimed at a destroyed screen.
    CPxlWindow::modalWindow = nullptr;
    // 4..20 rising, 19..3 falling, then the next rise.
    ASSERT_EQ(changes.size(), 17u + 17u + 1u);
    // The times follow from 25 ms a level: 4 comes at 10000, 20 comes 16 steps later at 10400, and
    // 3 is back after 17 more at 10825.
    EXPECT_EQ(changes[0], std::make_pair(10000u, 4));
    EXPECT_EQ(changes[16], std::make_pair(10400u, 20));
    EXPECT_EQ(changes[17], std::make_pair(10425u, 19));
    EXPECT_EQ(changes[33], std::make_pair(10825u, 3));
    EXPECT_EQ(changes[34], std::make_pair(20850u, 4));
    // The step is shared by all title windows; 1 shows that the title is on its way up again.
    EXPECT_EQ(CTitleWindow::titleBlurStep, 1);
}

// ---- tab menus ---------------------------------------------------------------------

struct Entry {
    std::string text;
    uint32_t id;
    int row; // -1: the slot left empty
    bool enabled;
};

std::vector<Entry> MenuOf(CManagerScreen& s)
{
    std::vector<Entry> entries;
    for (uint32_t i = 0; i < s.tabMenuCount; ++i) {
        CTabMenuEntry& e = s.tabMenu[i];
        // Empty slots are kept as entries of their own, because they take up a row and set the
        // last entry apart from the rest.
        if (!e.Created()) {
            entries.push_back({"", 0, -1, false});
            continue;
        }
        // Rows are 16 apart starting at y 151, so an entry with its top at 247 is in row 6. The
        // entry itself is 14 high, leaving 2 between neighbours.
        entries.push_back({e.GetText(), e.CtlId(), (e.rect.top - 151) / 16, e.Enabled()});
        EXPECT_EQ(e.rect.bottom - e.rect.top, 14);
    }
    return entries;
}

// Lets whole menus be compared as vectors.
bool operator==(const Entry& a, const Entry& b)
{
    return a.text == b.text && a.id == b.id && a.row == b.row && a.enabled == b.enabled;
}
// GoogleTest finds this by its name and prints entries with it when a comparison fails.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.text << " " << e.id << " row " << e.row << " " << e.enabled; }

TEST_F(ScreenFrame, TheTeamMenuDuringASimulatedMatchEndsWithTheMatchMenu)
{
    CMatchRecord match;
    gInManagerTurn = true;
    // The screen is set up before the simulation flag is raised and the menu is then rebuilt by
    // hand, so the lists below come from BuildTeamMenu alone.
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    gInSimulation = true;
    gCurrentMatch = &match;
    screen.BuildTeamMenu();
    // Seven slots, counting the empty one, start at row (19 - 7) / 2 = 6. The entry of the screen
    // itself, 924, is listed but disabled.
    const std::vector<Entry> withMatch = {
        {"Line-up", 923, 6, true},        {"Tactics", 924, 7, false},
        {"Advanced tact.", 967, 8, true}, {"Set pieces", 979, 9, true},
        {"Man-to-man marking", 940, 10, true}, {"", 0, -1, false},
        {"Match menu", 942, 12, true},
    };
    EXPECT_EQ(MenuOf(screen), withMatch);

    // Six entries: the first row is (19 - 6) / 2.
    gCurrentMatch = nullptr;
    // Rebuilding on the same screen also shows that the earlier entries are replaced, not added
    // to.
    screen.BuildTeamMenu();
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
    // The fixture leaves the group at -1 between tests, so the 0 was set by this screen, whose id
    // belongs to the TRAINER tab.
    EXPECT_EQ(lastTabGroup, 0);
    EXPECT_TRUE(screen.trainerTab.Checked());
    CTabMenuEntry* tactics = nullptr;
    CTabMenuEntry* training = nullptr;
    for (uint32_t i = 0; i < screen.tabMenuCount; ++i) {
        if (screen.tabMenu[i].CtlId() == 924)
            tactics = &screen.tabMenu[i];
        if (screen.tabMenu[i].CtlId() == 932)
            training = &screen.tabMenu[i];
    }
    // Both entries must be found before the script runs, as it uses the pointers from inside the
    // modal loop.
    ASSERT_TRUE(tactics && training);
    EXPECT_FALSE(tactics->Enabled());
    // The click on the disabled entry comes first and must do nothing; the run then ends with the
    // id of the enabled one, which is how a screen names the next to be shown.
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
    // The test looks at frame 2 and expects the caption still to be running there.
    ASSERT_GT(frames, 2);
    // Reads the levels afresh on each call, so the same lambda serves before, during and after the
    // caption.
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
    // The menu fades as the caption plays: at frame 2 of 10 the level would be 8 * 256 / 10 = 204,
    // rounded down. The same integer arithmetic is used here so that the values match exactly.
    EXPECT_EQ(levels(), std::vector<uint32_t>(screen.tabMenuCount, (frames - 2) * 256u / frames));
    screen.trainerTab.PxlEvMouseOut(CPunto(-1, -1), 0);
    EXPECT_EQ(screen.hoveredTab, -1);
    EXPECT_EQ(levels(), full);
    // Time goes on after the pointer has left, to show that the caption no longer dims the
    // entries.
    Advance(100, 50);
    EXPECT_EQ(levels(), full);

    // Played to its end the caption hides the menu.
    screen.trainerTab.PxlEvMouseIn(CPunto(1, 1), 0);
    // One step more than there are frames, so the caption has surely finished; it then stays on
    // its last frame.
    Advance(50u * static_cast<uint32_t>(frames + 1), 50);
    EXPECT_EQ(levels(), std::vector<uint32_t>(screen.tabMenuCount, 0));
    EXPECT_EQ(caption->NumActualFrame(), frames - 1);
}

TEST_F(ScreenFrame, AClickedTabShowsItsMenuAndIsRememberedByTheNextScreen)
{
    gInManagerTurn = true;
    {
        FramedScreen screen(911);
        ASSERT_TRUE(screen.Setup(main, nullptr, 0));
        // The handler is called directly with the tab as sender, so the result does not depend on
        // where the tab hears the mouse.
        screen.BtnClicked(screen.marketTab);
        // The remembered group is process-wide, not part of the screen, which is why it survives
        // the end of this block and decides the menu of the next screen.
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

// ---- the round buttons -------------------------------------------------------------

// QUIT, EXIT TO WINDOWS and RESIGN ask first; only a yes ends the screen, and
// RESIGN without a team does nothing. CONFIGURATION shows the full options
// and HELP the help window over a framed screen, which stays. The yes to
// EXIT hides the game's window at once, before the program winds down.
TEST_F(ScreenFrame, TheRoundButtonsAskFirstAndEndTheScreenOnlyOnYes)
{
    struct Case {
        // A pointer to member lets one script serve each of the buttons, on a new screen every
        // time.
        CFrameButton CManagerScreen::*button;
        uint16_t key;
        const char* asked;
        uint32_t result;
    };
    // Results tell the paths apart: 20030 and 20027 come from a yes, while 900 comes from the
    // RETURN click of the last step and so means that the screen was still running. RESIGN gives
    // 900 even on a yes because these screens have no team.
    const Case cases[] = {
        {&CManagerScreen::quitButton, 'y', "VALDORIA FOOTBALL: Do you want to quit the game?", 20030},
        {&CManagerScreen::quitButton, 'n', "VALDORIA FOOTBALL: Do you want to quit the game?", 900},
        {&CManagerScreen::exitButton, 'y', "VALDORIA FOOTBALL: Do you want to return to windows?", 20027},
        {&CManagerScreen::exitButton, 'n', "VALDORIA FOOTBALL: Do you want to return to windows?", 900},
        {&CManagerScreen::resignButton, 'y', "VALDORIA FOOTBALL: Do you want to leave the championship?", 900},
        {&CManagerScreen::configurationButton, 0, "options", 900},
        {&CManagerScreen::helpButton, 0, "help", 900},
    };
    gInManagerTurn = true;
    // With a single manager the frame has no RESIGN button to click.
    gHumanManagers.Resize(2);
    // The game's window on the headless system.
    main->hostWindow = plat::CreateHostWindow(plat::RECT{0, 0, 800, 600}, "", nullptr);
    const plat::headless::MemoryPresentTarget* window = plat::headless::TargetOf(main->MFCWnd());
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        FramedScreen screen(924);
        ASSERT_TRUE(screen.Setup(main, nullptr, 0));
        // The yes to EXIT hides the window, so it is shown again for each case and the check at
        // the end speaks for that case alone.
        plat::ShowHostWindow(main->MFCWnd(), true);
        std::string asked;
        // The button, the answer, then RETURN should the screen still run.
        EXPECT_EQ(RunScript(screen, {[&](CPxlWindow&) { Click(screen.*c.button); },
                                     [&](CPxlWindow& modal) { asked = Answer(modal, c.key); },
                                     [&](CPxlWindow& modal) {
                                         // The modal window must be the screen again, which proves
                                         // that the box or dialog has closed. When a yes ended the
                                         // run this step is never reached.
                                         EXPECT_EQ(&modal, &screen);
                                         Click(screen.returnButton);
                                     }}),
                  c.result);
        EXPECT_EQ(asked, c.asked);
        // Only the yes to EXIT, with its result 20027, may hide the window.
        EXPECT_EQ(window->shown, c.result != 20027);
    }
    // The main window outlives this test body, so its pointer is reset once the host window is
    // gone.
    plat::DestroyHostWindow(main->MFCWnd());
    main->hostWindow = nullptr;
    // The yes to RESIGN without a team must not have removed a manager.
    EXPECT_EQ(gHumanManagers.Count(), 2u);
}

// The options dialog a career's screen opens writes each of its captions
// inside its box: the run log names no text cut while the dialog paints.
TEST_F(ScreenFrame, TheOptionsDialogWritesNoCaptionPastItsBox)
{
    gInManagerTurn = true;
    FramedScreen screen(924);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    const std::string logPath = "options-cuts.log";
    // Set only inside the script, so it also proves that the step with the dialog ran; without it
    // an empty log could pass for a clean paint.
    bool full = false;
    RunScript(screen, {[&](CPxlWindow&) { Click(screen.configurationButton); },
                       [&](CPxlWindow& modal) {
                           auto* options = dynamic_cast<COptionsDialog*>(&modal);
                           ASSERT_NE(options, nullptr);
                           full = !options->mini;
                           // The log is open just around the repaint, so that text cut elsewhere
                           // in the run cannot fail the test.
                           ASSERT_TRUE(plat::OpenRunLog(logPath.c_str()));
                           options->Invalidate(true);
                           plat::CloseRunLog();
                           Click(options->okButton);
                       },
                       [&](CPxlWindow&) { Click(screen.returnButton); }});
    EXPECT_TRUE(full);
    const std::string log = TempWorkDir::Read(logPath);
    EXPECT_EQ(log.find("cut "), std::string::npos) << log;
}

// A manager who resigns leaves the list, his club is handed back and the
// turn goes on; a no keeps him.
TEST_F(ScreenFrame, ResigningHandsTheClubBackAndContinues)
{
    // With three managers the last one is used, whose index is 2.
    CTeam* second = StartCareer(3);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetManagerIndex(), 2u);
    gInManagerTurn = true;
    // The no comes first because it leaves the career as it was, so the yes can run on the same
    // one.
    for (const uint16_t key : {'n', 'y'}) {
        FramedScreen screen(924);
        ASSERT_TRUE(screen.Setup(main, second, 0));
        ASSERT_TRUE(screen.resignButton.Created());
        // A no falls through to the RETURN click and gives 900. A yes ends the screen with 915
        // before the third step is reached.
        EXPECT_EQ(RunScript(screen, {[&](CPxlWindow&) { Click(screen.resignButton); },
                                     [&](CPxlWindow& modal) { Answer(modal, key); },
                                     [&](CPxlWindow&) { Click(screen.returnButton); }}),
                  key == 'y' ? 915u : 900u);
    }
    ASSERT_EQ(gHumanManagers.Count(), 2u);
    EXPECT_FALSE(second->IsHumanManaged());
    // Managers and clubs must still point at each other after the removal: manager 0's club
    // answers 0 and manager 1's answers 1, and neither is the club given back.
    for (uint32_t i = 0; i < 2; ++i) {
        CTeam* club = gTeamTable.FindById(gHumanManagers.Get(i)->teamId);
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(club->GetManagerIndex(), i);
        EXPECT_NE(club, second);
    }
}

// ---- the club, transfers and competitions menus ------------------------------------

// The drawn entries' ids that are main entries.
std::vector<uint32_t> MainEntriesOf(CManagerScreen& s)
{
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < s.tabMenuCount; ++i)
        if (s.tabMenu[i].Created() && s.tabMenu[i].ColorFG() == CColor(0, 255, 255))
            ids.push_back(s.tabMenu[i].CtlId());
    return ids;
}

// The club's menu counts the team and its TV offers; the transfers menu the
// team; with the market assistant on neither is built nor are their tabs.
TEST_F(ScreenFrame, TheClubAndTransfersMenusFollowTheTeamAndItsOffers)
{
    CTeam* team = StartCareer(1);
    ASSERT_NE(team, nullptr);
    gInManagerTurn = true;
    // The first row shows the number of slots again: 10 or 11 slots start at row 4, and the 12
    // with TV offers at row 3. Without a team MERCHANDISING is missing from the club's list, as
    // YOUTH TEAM is from the transfers list.
    const std::vector<Entry> clubWithoutTeam = {
        {"Finance", 929, 4, false},  {"Insurance", 934, 5, true},  {"Board", 944, 6, true},
        {"History", 935, 7, true},   {"Manager records", 985, 8, true}, {"Catering", 965, 9, true},
        {"Commercial info", 960, 10, true}, {"Ground", 931, 11, true}, {"", 0, -1, false},
        {"Manager menu", 911, 13, true},
    };
    const std::vector<Entry> clubWithTeam = {
        {"Finance", 929, 4, false},  {"Insurance", 934, 5, true},  {"Board", 944, 6, true},
        {"History", 935, 7, true},   {"Manager records", 985, 8, true}, {"Merchandising", 957, 9, true},
        {"Catering", 965, 10, true}, {"Commercial info", 960, 11, true}, {"Ground", 931, 12, true},
        {"", 0, -1, false},          {"Manager menu", 911, 14, true},
    };
    const std::vector<Entry> clubWithOffers = {
        {"Finance", 929, 3, false},  {"Insurance", 934, 4, true},  {"Board", 944, 5, true},
        {"History", 935, 6, true},   {"Manager records", 985, 7, true}, {"Tv offers", 956, 8, true},
        {"Merchandising", 957, 9, true}, {"Catering", 965, 10, true}, {"Commercial info", 960, 11, true},
        {"Ground", 931, 12, true},   {"", 0, -1, false},           {"Manager menu", 911, 14, true},
    };
    const std::vector<Entry> transfersWithoutTeam = {
        {"Transfers", 926, 4, false}, {"Briefcase", 959, 5, true}, {"Current offers", 958, 6, true},
        {"Scout", 939, 7, true},      {"Offers", 950, 8, true},    {"Latest transfers", 987, 9, true},
        {"Staff", 928, 10, true},     {"Squad", 927, 11, true},    {"", 0, -1, false},
        {"Manager menu", 911, 13, true},
    };
    const std::vector<Entry> transfersWithTeam = {
        {"Transfers", 926, 4, false}, {"Briefcase", 959, 5, true}, {"Current offers", 958, 6, true},
        {"Scout", 939, 7, true},      {"Offers", 950, 8, true},    {"Latest transfers", 987, 9, true},
        {"Staff", 928, 10, true},     {"Squad", 927, 11, true},    {"Youth team", 941, 12, true},
        {"", 0, -1, false},           {"Manager menu", 911, 14, true},
    };
    // Neither the team nor its offers change which entries are main ones, so one list for each
    // menu serves its cases.
    const std::vector<uint32_t> clubMain = {929, 944, 931, 911}, transfersMain = {926, 939, 928, 927, 911};

    struct Case {
        uint32_t screen;
        bool withTeam, offers, assistMarket;
        const std::vector<Entry>* menu;
        const std::vector<uint32_t>* mainEntries;
    };
    const std::vector<Entry> none;
    const std::vector<uint32_t> noMain;
    const Case cases[] = {
        {929, false, false, false, &clubWithoutTeam, &clubMain},
        {929, true, false, false, &clubWithTeam, &clubMain},
        {929, true, true, false, &clubWithOffers, &clubMain},
        {929, true, true, true, &none, &noMain},
        {926, false, false, false, &transfersWithoutTeam, &transfersMain},
        {926, true, false, false, &transfersWithTeam, &transfersMain},
        {926, true, false, true, &none, &noMain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " team " << c.withTeam << " offers " << c.offers
                                        << " assistant " << c.assistMarket);
        // The cases share one team, so an offer is added or cleared only when the team's present
        // state differs from what the case asks for.
        if (c.offers && !team->GetTvOffers())
            team->AddTvOffer(new CTvDeal);
        if (!c.offers && team->GetTvOffers())
            team->ClearTvOffers();
        optAssistMarket = c.assistMarket;
        FramedScreen screen(c.screen);
        // Without the team the screen must behave as if there were none, although the career still
        // has it.
        ASSERT_TRUE(screen.Setup(main, c.withTeam ? team : nullptr, 0));
        EXPECT_EQ(MenuOf(screen), *c.menu);
        EXPECT_EQ(MainEntriesOf(screen), *c.mainEntries);
        EXPECT_EQ(screen.financesTab.Created(), !c.assistMarket);
        EXPECT_EQ(screen.marketTab.Created(), !c.assistMarket);
    }
}

// A view that shows nothing.
class EmptyView : public CCompetitionScreen {
public:
    // The menu needs only to know that a view exists, so reporting success without drawing is
    // enough.
    bool Show(CPxlDialog*, CCompetition*, uint16_t, uint16_t) override { return true; }
    CCompetition* GetCompetition() override { return nullptr; }
};

class EmptyTables : public CLeagueTablesScreen {
public:
    bool ShowStandings(CPxlDialog*, CCompetition*, uint16_t, uint16_t) override { return true; }
    CCompetition* GetCompetition() override { return nullptr; }
};

// A competition whose groups the test chooses, with or without a round view
// and tables of its own.
class BrowsedLeague : public CStubGroupLeague {
public:
    BrowsedLeague() : CStubGroupLeague(1002, 4) {}
    // Answers from the lists the test fills in; a group number out of range is simply "no", so the
    // arrays are never read past their end.
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override
    {
        if (group >= groupCount)
            return false;
        for (int i = 0; i < groupTeams[group].count; ++i)
            if (groupTeams[group].items[i] == team)
                return true;
        return false;
    }
    // Null says that the group has no round view, and the menu then leaves out RESULTS. The test
    // on 4 guards the flag array.
    CCompetitionScreen* CreateScreen(uint32_t group) override
    {
        return group < 4 && rounds[group] ? new EmptyView : nullptr;
    }
    CLeagueTablesScreen* CreateTablesScreen(uint32_t group) override
    {
        return group < 4 && tables[group] ? new EmptyTables : nullptr;
    }
    // Read together, the two arrays cover the four combinations: group 0 has both, 1 rounds only,
    // 2 tables only, 3 neither.
    bool rounds[4] = {true, true, false, false};
    bool tables[4] = {true, false, true, false};
};

// Browsing a competition the menu offers what the team's group has, then
// CHAMPIONS with no empty row; outside the competition there is none.
TEST_F(ScreenFrame, TheBrowsedCompetitionsMenuOffersWhatTheTeamsGroupHas)
{
    // Handed to the registry, which TearDown clears, so the test does not delete it.
    auto* league = new BrowsedLeague;
    gRegistry->Adopt(league);
    *gCurrentCompetitionId = 1002;
    // One team in each group, 100 to 103, so that a team's id picks the combination of views.
    for (uint16_t g = 0; g < 4; ++g)
        league->groupTeams[g].Add(static_cast<uint16_t>(100 + g));
    gCompetitionBrowse = true;
    struct Case {
        uint32_t teamId;
        std::vector<Entry> menu;
    };
    // The empty slot still counts when the menu is centred: four slots start at row 7, three at
    // row 8 and two at row 8 as well, by integer division. Team 104 is in no group and gets no
    // entries.
    const Case cases[] = {
        {100, {{"Results", 920, 7, true}, {"League table", 921, 8, true}, {"Champions", 966, 9, false}, {"", 0, -1, false}}},
        {101, {{"Results", 920, 8, true}, {"Champions", 966, 9, false}, {"", 0, -1, false}}},
        {102, {{"League table", 921, 8, true}, {"Champions", 966, 9, false}, {"", 0, -1, false}}},
        {103, {{"Champions", 966, 8, false}, {"", 0, -1, false}}},
        {104, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamId);
        CTeam team(c.teamId);
        FramedScreen screen(966);
        ASSERT_TRUE(screen.Setup(main, &team, 0));
        // The frame does not depend on the team: even with an empty menu FOLLOW-UP is there and
        // checked.
        EXPECT_EQ(ControlsOf(screen), kContinue | kExit | kConfig | kFollowUp);
        EXPECT_TRUE(screen.followUpTab.Checked());
        EXPECT_EQ(MenuOf(screen), c.menu);
    }
    // Without a team, or without the competition, no menu.
    FramedScreen noTeam(966);
    ASSERT_TRUE(noTeam.Setup(main, nullptr, 0));
    EXPECT_EQ(noTeam.tabMenuCount, 0u);
    *gCurrentCompetitionId = 1003;
    // Team 100 had a full menu above, so the missing one here is due to the competition id alone.
    CTeam team(100);
    FramedScreen elsewhere(966);
    ASSERT_TRUE(elsewhere.Setup(main, &team, 0));
    EXPECT_EQ(elsewhere.tabMenuCount, 0u);
}

// Outside browsing the competitions menu shrinks for competition 6005 and in
// the virtual mode; with the extra teams there is none and no FOLLOW-UP.
TEST_F(ScreenFrame, TheCompetitionsMenuFollowsTheCompetitionAndTheOptions)
{
    gInManagerTurn = true;
    struct Case {
        uint32_t competition;
        bool virtualMode, extraTeams;
        std::vector<Entry> menu;
    };
    // Virtual mode drops the graphs, SCORERS and VIEW MATCH; competition 6005 drops the league
    // table, graphs and SCORERS. With both, only RESULTS and FIXTURES remain above the way back to
    // the manager menu.
    const Case cases[] = {
        {1000,
         false,
         false,
         {{"Results", 920, 5, false},
          {"League table", 921, 6, true},
          {"League graph.", 968, 7, true},
          {"Season graph.", 969, 8, true},
          {"Scorers", 938, 9, true},
          {"Fixtures", 922, 10, true},
          {"View match", 961, 11, true},
          {"", 0, -1, false},
          {"Manager menu", 911, 13, true}}},
        {1000,
         true,
         false,
         {{"Results", 920, 7, false},
          {"League table", 921, 8, true},
          {"Fixtures", 922, 9, true},
          {"", 0, -1, false},
          {"Manager menu", 911, 11, true}}},
        {6005,
         false,
         false,
         {{"Results", 920, 7, false},
          {"Fixtures", 922, 8, true},
          {"View match", 961, 9, true},
          {"", 0, -1, false},
          {"Manager menu", 911, 11, true}}},
        {6005, true, false, {{"Results", 920, 7, false}, {"Fixtures", 922, 8, true}, {"", 0, -1, false}, {"Manager menu", 911, 10, true}}},
        {1000, false, true, {}},
    };
    // Runs parallel to the cases by index, so a case added above needs its list here at the same
    // place.
    const std::vector<uint32_t> mainEntries[] = {{920, 921, 922, 911}, {920, 921, 922, 911}, {920, 922, 911},
                                                 {920, 922, 911}, {}};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(testing::Message() << c.competition << " virtual " << c.virtualMode << " extra " << c.extraTeams);
        *gCurrentCompetitionId = c.competition;
        optVirtualMode = c.virtualMode;
        optExtraTeams = c.extraTeams;
        FramedScreen screen(920);
        ASSERT_TRUE(screen.Setup(main, nullptr, 0));
        EXPECT_EQ(MenuOf(screen), c.menu);
        EXPECT_EQ(MainEntriesOf(screen), mainEntries[k]);
        EXPECT_EQ(screen.followUpTab.Created(), !c.extraTeams);
    }
}

} // namespace
