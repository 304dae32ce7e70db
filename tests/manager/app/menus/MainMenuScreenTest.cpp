/*
 * Tests the main menu as the screen factory builds it: its version label, the animated mark on one
 * mode button, and the codes its buttons end it with. Most tests take a menu from the fixture's
 * Open, work on it directly or through a modal run, and delete it themselves. The replays test
 * goes through main->RunMainMenu instead and clicks from a timer while that call blocks. The
 * program version is global, so the fixture saves it before a test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/menus/OptionsDialog.h"
#include "pxlkit/core/PxlException.h"

namespace {

class MainMenuScreen : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The factory's own main menu, not the scripted one.
        SetScreenCreator(20030, nullptr);
        saved = gProgramVersion;
    }
    void TearDown() override
    {
        // Runs even when an ASSERT has left the test early, so a changed version never reaches the
        // next test.
        gProgramVersion = saved;
        ScreenFrameFixture::TearDown();
    }
    // The caller owns the screen. The cast is unchecked but keeps a null pointer null, so callers
    // test the result before using it.
    CMainMenuScreen* Open()
    {
        return static_cast<CMainMenuScreen*>(main->CreateScreen(kScreenMainMenu, nullptr, 0));
    }
    CProgramVersion saved{};
};

TEST_F(MainMenuScreen, TheVersionLabelShowsTheLastTwoNumbers)
{
    // Set before Open, because the label is read straight after creation. Of 8, 0, 2, 8 only the
    // closing 2 and 8 appear, as "F2.8".
    gProgramVersion = {8, 0, 2, 8};
    CMainMenuScreen* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->framed);
    EXPECT_STREQ(menu->versionLabel.GetText(), "F2.8");
    EXPECT_EQ(menu->versionLabel.rect, CRectangulo(770, 0, 800, 20));
    EXPECT_EQ(menu->background.Width(), 800);
    delete menu;
}

// The mark plays its frames once, 66 ms apart, and rests on the last; leaving
// shows the last frame, coming back starts again from the first.
TEST_F(MainMenuScreen, TheModeButtonsMarkPlaysOnceAndRestsOnItsLastFrame)
{
    CMainMenuScreen* menu = Open();
    ASSERT_NE(menu, nullptr);
    CModeButton& mode = menu->modeButtons[5];
    ASSERT_TRUE(mode.Created());
    EXPECT_EQ(mode.CtlId(), 20022u);
    EXPECT_EQ(mode.rect, CRectangulo(378, 454, 638, 523));
    const uint32_t n = mode.frameCount;
    // The second hover below expects frame 2 after two steps, so at least three frames are needed.
    ASSERT_GT(n, 2u);
    mode.PxlEvMouseIn(CPunto(10, 20), 0);
    std::vector<uint32_t> shown = {mode.frame};
    // One sample at the mouse-in and n + 2 more make n + 3. With n = 10 that is 13 samples: 0 to
    // 9, then 9 three times.
    for (uint32_t k = 1; k <= n + 2; ++k) {
        Advance(66, 66);
        shown.push_back(mode.frame);
    }
    std::vector<uint32_t> expected;
    for (uint32_t k = 0; k < n; ++k)
        expected.push_back(k);
    expected.insert(expected.end(), {n - 1, n - 1, n - 1});
    EXPECT_EQ(shown, expected);
    // No mouse-out was sent: the flag has to drop by itself once the frames have run out.
    EXPECT_FALSE(mode.hovering);

    mode.PxlEvMouseIn(CPunto(10, 20), 0);
    // Two steps of 66 ms take the mark from frame 0 to frame 2.
    Advance(132, 66);
    EXPECT_EQ(mode.frame, 2u);
    mode.PxlEvMouseOut(CPunto(-1, -1), 0);
    EXPECT_EQ(mode.frame, n - 1);
    Advance(132, 66);
    EXPECT_EQ(mode.frame, n - 1);
    mode.PxlEvMouseIn(CPunto(10, 20), 0);
    EXPECT_EQ(mode.frame, 0u);
    delete menu;
}

TEST_F(MainMenuScreen, ItsButtonsEndTheMenuWithTheirIdsAndExitAsksNothing)
{
    struct Case {
        // A pointer to member, not to a button, because each case opens a menu of its own.
        CFrameButton CMainMenuScreen::*button;
        uint32_t result;
    };
    const Case cases[] = {
        {&CMainMenuScreen::quitButton, 20027},
        {&CMainMenuScreen::creditsButton, 995},
        {&CMainMenuScreen::replaysButton, 986},
    };
    for (const Case& c : cases) {
        CMainMenuScreen* menu = Open();
        ASSERT_NE(menu, nullptr);
        CFrameButton& button = menu->*c.button;
        // Load opens the slot list (SaveSlotDialogTest).
        EXPECT_EQ(RunWith(*menu, [&] { Click(button); }), c.result);
        delete menu;
    }
}

TEST_F(MainMenuScreen, ReplaysShowTheMenuAgainAndExitLeavesTheProgram)
{
    Helper clicker;
    int runs = 0;
    // Each time a menu runs, the first click is replays, the second exit.
    clicker.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
    clicker.action = [&] {
        auto* menu = dynamic_cast<CMainMenuScreen*>(CPxlWindow::ModalWindow());
        // runs counts clicks on a menu, not timer ticks: a tick that finds another window, or
        // none, only sets the timer again.
        if (menu)
            Click(++runs == 1 ? menu->replaysButton : menu->quitButton);
        clicker.SetTimer(1, 50);
    };
    clicker.SetTimer(1, 50);
    try {
        main->RunMainMenu();
        ADD_FAILURE() << "the exit did not end the program";
    } catch (CPxlException& e) {
        // The exit arrives as an exception carrying the quit button's id; a normal return is the
        // failure.
        EXPECT_EQ(e.code, 20027);
    }
    EXPECT_EQ(runs, 2);
    // The action holds runs by reference, and runs, declared after clicker, is destroyed before
    // it, so the window closes first.
    clicker.Close();
}

TEST_F(MainMenuScreen, OptionsOpenTheSmallDialogAndOkReturnsToTheMenu)
{
    CMainMenuScreen* menu = Open();
    ASSERT_NE(menu, nullptr);
    std::vector<uint32_t> modals;
    bool small = false;
    // Options, OK in the dialog, then exit from the menu.
    EXPECT_EQ(RunScript(*menu, {[&](CPxlWindow& modal) {
                                    modals.push_back(modal.CtlId());
                                    Click(menu->configurationButton);
                                },
                                [&](CPxlWindow& modal) {
                                    auto* dialog = dynamic_cast<COptionsDialog*>(&modal);
                                    // A failure here leaves only this step's lambda; the test
                                    // itself goes on.
                                    ASSERT_NE(dialog, nullptr);
                                    small = dialog->mini;
                                    Click(dialog->okButton);
                                },
                                [&](CPxlWindow& modal) {
                                    modals.push_back(modal.CtlId());
                                    Click(menu->quitButton);
                                }}),
              20027u);
    // The second 20030 is recorded after the dialog's OK and shows that the menu is modal again.
    EXPECT_EQ(modals, (std::vector<uint32_t>{20030, 20030}));
    EXPECT_TRUE(small);
    delete menu;
}

} // namespace
