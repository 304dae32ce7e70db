// VIEW REPLAYS over goal files in "goles\": the monitors and rows each view
// lays out, the scroll bar, and the road from the main menu with a player's
// clicks on the view buttons, a row, locate, delete and play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "pxlkit/core/PxlException.h"

namespace {

using Step = std::function<void(CPxlWindow&)>;

class ReplayGallery : public GalleryFixture {
protected:
    // The first heading of what each monitor shows ("" when empty).
    static std::vector<std::string> Monitors(CReplayGalleryScreen& s)
    {
        std::vector<std::string> shown;
        for (const CGoalMonitor& m : s.monitors)
            shown.push_back(m.Created() && m.goal ? m.goal->firstHeading : "");
        return shown;
    }
    // Whether each monitor's three buttons are enabled.
    static std::vector<bool> ButtonsOn(CReplayGalleryScreen& s)
    {
        std::vector<bool> on;
        for (const CGoalMonitor& m : s.monitors)
            on.push_back(m.playButton.Enabled() && m.deleteButton.Enabled() && m.locateButton.Enabled());
        return on;
    }
    static int Positions(CReplayGalleryScreen& s)
    {
        return s.scrollBar.Created() ? s.scrollBar.range - s.scrollBar.page + 1 : 0;
    }
    // The box's texts run together, its lines broken where the text breaks
    // them or where they fill the box, as blanks.
    static std::string BoxText(CPxlWindow& box)
    {
        std::string text;
        for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
            if (w->GetWndType() != kWndButton)
                text += w->GetText();
        return Unbroken(text);
    }
    static std::string Unbroken(std::string text)
    {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    // A step on a message box: its title and text noted, then the button.
    Step Answer(uint32_t button)
    {
        return [this, button](CPxlWindow& box) {
            boxes.push_back(std::string(box.GetText()) + "|" + BoxText(box));
            CPxlWindow* pressed = box.WindowById(button);
            ASSERT_NE(pressed, nullptr);
            Click(*pressed);
        };
    }
    // A step on the gallery.
    static Step OnGallery(const std::function<void(CReplayGalleryScreen&)>& action)
    {
        return [action](CPxlWindow& modal) {
            auto* gallery = dynamic_cast<CReplayGalleryScreen*>(&modal);
            ASSERT_NE(gallery, nullptr);
            action(*gallery);
        };
    }
    static Step OnMenu(CFrameButton CMainMenuScreen::*button)
    {
        return [button](CPxlWindow& modal) {
            auto* menu = dynamic_cast<CMainMenuScreen*>(&modal);
            ASSERT_NE(menu, nullptr);
            Click(menu->*button);
        };
    }
    // The main menu's run with the steps; the code it was left with.
    uint32_t FromTheMainMenu(const std::vector<Step>& steps)
    {
        return RunScriptOver(*main, steps, [this] {
            try {
                main->RunMainMenu();
            } catch (const CPxlException& e) {
                return static_cast<uint32_t>(e.code);
            }
            return 0u;
        });
    }

    std::vector<std::string> boxes;
};

TEST_F(ReplayGallery, ThePhotoViewShowsThreeGoalsAndScrollsPastThem)
{
    struct Case {
        int goals;
        int positions;
        std::vector<std::string> shown;
        std::vector<bool> buttons;
    } cases[] = {
        {0, 0, {"", "", ""}, {false, false, false}},
        {2, 0, {"GOAL 0", "GOAL 1", ""}, {true, true, false}},
        {3, 0, {"GOAL 0", "GOAL 1", "GOAL 2"}, {true, true, true}},
        {4, 2, {"GOAL 0", "GOAL 1", "GOAL 2"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all("goles");
        ASSERT_TRUE(goalfiles::MakeFolder());
        WriteGoals(c.goals);
        CReplayGalleryScreen* s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->goals.count, c.goals);
        EXPECT_EQ(Positions(*s), c.positions) << c.goals;
        EXPECT_EQ(Monitors(*s), c.shown) << c.goals;
        EXPECT_EQ(ButtonsOn(*s), c.buttons) << c.goals;
        EXPECT_EQ(s->monitors[2].rect, CRectangulo(12, 389, 505, 535));
        delete s;
    }
    // At position 1 the monitors show the second to the fourth goal.
    CReplayGalleryScreen* s = Open();
    Click(s->scrollBar.BtnBR());
    EXPECT_EQ(s->scrollBar.Pos(), 1);
    EXPECT_EQ(Monitors(*s), (std::vector<std::string>{"GOAL 1", "GOAL 2", "GOAL 3"}));
    EXPECT_STREQ(s->helpPage, "ayuda\\view_replays.html");
    delete s;
}

TEST_F(ReplayGallery, TheListViewHasFourteenRowsAndOneMonitor)
{
    for (const int goals : {14, 15}) {
        std::filesystem::remove_all("goles");
        ASSERT_TRUE(goalfiles::MakeFolder());
        WriteGoals(goals);
        CReplayGalleryScreen* s = Open();
        ASSERT_NE(s, nullptr);
        Click(s->listButton);
        EXPECT_EQ(s->view, CReplayGalleryScreen::EView::kList);
        EXPECT_TRUE(s->listButton.Checked());
        EXPECT_FALSE(s->photosButton.Checked());
        EXPECT_EQ(Positions(*s), goals == 14 ? 0 : 2);
        EXPECT_FALSE(s->monitors[1].Created());
        EXPECT_EQ(s->monitors[0].rect, CRectangulo(12, 389, 505, 535));
        EXPECT_EQ(s->rows[13].rect, CRectangulo(19, 357, 502, 374));
        for (const CGoalListRow& row : s->rows)
            EXPECT_TRUE(row.Enabled() && row.goal);
        EXPECT_STREQ(s->rows[13].goal->firstHeading, "GOAL 13");
        delete s;
    }
}

TEST_F(ReplayGallery, ARowShowsItsGoalAndAScrollClearsTheChoice)
{
    WriteGoals(15);
    CReplayGalleryScreen* s = Open();
    Click(s->listButton);
    CGoalMonitor& monitor = s->monitors[0];
    Click(s->rows[2]);
    EXPECT_EQ(s->selected, &s->rows[2]);
    ASSERT_NE(monitor.goal, nullptr);
    EXPECT_STREQ(monitor.goal->firstHeading, "GOAL 2");
    EXPECT_TRUE(monitor.playButton.Enabled());
    // The chosen row again: nothing chosen, the monitor empty.
    Click(s->rows[2]);
    EXPECT_EQ(s->selected, nullptr);
    EXPECT_EQ(monitor.goal, nullptr);
    EXPECT_FALSE(monitor.playButton.Enabled());

    Click(s->rows[2]);
    Click(s->scrollBar.BtnBR());
    EXPECT_STREQ(s->rows[2].goal->firstHeading, "GOAL 3");
    EXPECT_EQ(s->selected, nullptr);
    EXPECT_FALSE(s->rows[2].Checked());
    EXPECT_EQ(monitor.goal, nullptr);
    // So the row's next click shows its new goal.
    Click(s->rows[2]);
    ASSERT_NE(monitor.goal, nullptr);
    EXPECT_STREQ(monitor.goal->firstHeading, "GOAL 3");
    delete s;
}

// From the main menu: REPLAYS, LIST, a row, locate, delete answered No then
// Yes, the photos again; then play leaves for the main menu.
TEST_F(ReplayGallery, FromTheMainMenuAPlayerSwitchesViewsLocatesAndDeletes)
{
    WriteGoals(4);
    std::string chosen;
    int listed = -1;
    const uint32_t left = FromTheMainMenu({
        OnMenu(&CMainMenuScreen::replaysButton),
        OnGallery([](CReplayGalleryScreen& s) {
            Click(s.listButton);
            Click(s.rows[1]);
            Click(s.monitors[0].locateButton);
        }),
        Answer(2),
        OnGallery([](CReplayGalleryScreen& s) { Click(s.monitors[0].deleteButton); }),
        Answer(4),
        OnGallery([&](CReplayGalleryScreen& s) {
            EXPECT_TRUE(OnDisk(1));
            EXPECT_EQ(s.goals.count, 4);
            Click(s.monitors[0].deleteButton);
        }),
        Answer(2),
        OnGallery([&](CReplayGalleryScreen& s) {
            listed = s.goals.count;
            EXPECT_EQ(s.selected, nullptr);
            EXPECT_EQ(s.monitors[0].goal, nullptr);
            EXPECT_STREQ(s.rows[1].goal->firstHeading, "GOAL 2");
            EXPECT_FALSE(s.rows[3].Enabled());
            Click(s.photosButton);
            EXPECT_EQ(Monitors(s), (std::vector<std::string>{"GOAL 0", "GOAL 2", "GOAL 3"}));
            Click(s.monitors[1].playButton);
            chosen = s.chosenReplay;
        }),
        OnMenu(&CMainMenuScreen::quitButton),
    });
    EXPECT_EQ(left, 20027u);
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(chosen, "goles\\goal02.gol");
    EXPECT_TRUE(OnDisk(0) && !OnDisk(1) && OnDisk(2) && OnDisk(3));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], Unbroken("Copying...|\tYou can access, via Windows Explorer, the file for this goal.\nIn this "
                                 "way, you can share goals with your friends using a diskette, e-mail or whichever "
                                 "medium you like.\n \tThe file for this goal will be located in a directory where "
                                 "the game is installed:\n\ngoles\\goal01.gol"));
    EXPECT_EQ(boxes[1], Unbroken("Deleting...|\tDo you really want to delete this file?: \ngoles\\goal01.gol?"));
    EXPECT_EQ(boxes[2], boxes[1]);
}

// A file gone from under the gallery: the goal stays listed and a box says so.
TEST_F(ReplayGallery, AFailedDeleteKeepsTheGoalAndSaysSo)
{
    WriteGoals(2);
    CReplayGalleryScreen* s = Open();
    ASSERT_NE(s, nullptr);
    std::filesystem::remove("goles/goal00.gol");
    RunScript(*s, {
                      [](CPxlWindow& w) { Click(static_cast<CReplayGalleryScreen&>(w).monitors[0].deleteButton); },
                      Answer(2),
                      Answer(1),
                      [](CPxlWindow& w) { w.EndModal(900); },
                  });
    EXPECT_EQ(s->goals.count, 2);
    EXPECT_STREQ(s->monitors[0].goal->firstHeading, "GOAL 0");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].rfind("Deleting...|The file could not be deleted:", 0), 0u) << boxes[1];
    delete s;
}

} // namespace
