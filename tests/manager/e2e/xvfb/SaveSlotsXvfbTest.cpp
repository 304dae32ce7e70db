#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "support/XvfbGame.h"

namespace {

using namespace std::chrono_literals;
using namespace xgame;

// Pixels that differ between two pictures of the same size.
size_t Changed(const std::string& a, const std::string& b)
{
    size_t n = 0;
    for (size_t i = 0; i + 3 <= a.size() && i + 3 <= b.size(); i += 3)
        n += a.compare(i, 3, b, i, 3) != 0;
    return n;
}

// A new career's first manager menu: SAVE GAME opens the slot list (a
// damaged file in slot 2), slot 3 and OK save and the box says so; QUIT to
// the main menu, where LOAD shows the list with the new game in it.
TEST(SaveSlotsXvfb, TheSlotListsAndTheSavedBoxAsTheyShow)
{
    TempWorkDir dir;
    std::filesystem::create_directories("save");
    std::ofstream("save/slot02.sav", std::ios::binary) << "not a saved game";
    ChildProcess manager;
    const std::string window = FirstManagerMenu(manager);
    ASSERT_FALSE(window.empty()) << LogTail();
    const std::filesystem::path folder = PictureFolder();
    const std::filesystem::path menu = folder / "save-manager-menu.png";
    ASSERT_TRUE(Shoot(window, menu));

    // SAVE GAME: the list over the menu.
    Click(window, 634, 330);
    ASSERT_TRUE(WaitFor([] { return LogCount("slot list save") > 0; }, 30s));
    std::this_thread::sleep_for(1500ms);
    const std::filesystem::path saveList = folder / "slot-list-save.png";
    ASSERT_TRUE(Shoot(window, saveList));
    EXPECT_GT(Changed(Rgb(menu), Rgb(saveList)), 200u * 200u) << "the list does not show";

    // Slot 3, OK: the saved-game box.
    Click(window, 390, 226);
    std::this_thread::sleep_for(500ms);
    Click(window, 450, 447);
    ASSERT_TRUE(WaitFor([] { return std::filesystem::exists("save/slot03.sav"); }, 60s));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(Shoot(window, folder / "saved-game-box.png"));
    Key(window, "Return");
    std::this_thread::sleep_for(1s);

    // QUIT, Yes: the main menu; LOAD.
    QuitToMainMenu(window);
    ASSERT_FALSE(HasFatalFailure());
    Click(window, 635, 522);
    ASSERT_TRUE(WaitFor([] { return LogCount("slot list load") > 0; }, 30s));
    std::this_thread::sleep_for(1500ms);
    const std::filesystem::path loadList = folder / "slot-list-load.png";
    ASSERT_TRUE(Shoot(window, loadList));
    // The free slot 1: no row stays chosen and OK greys; OK then loads
    // nothing and the list stays as it was.
    Click(window, 390, 190);
    std::this_thread::sleep_for(800ms);
    const std::filesystem::path freeRow = folder / "slot-list-load-free-row.png";
    ASSERT_TRUE(Shoot(window, freeRow));
    EXPECT_GT(Changed(Rgb(loadList), Rgb(freeRow)), 200u) << "the chosen row and OK look the same";
    Click(window, 450, 447);
    std::this_thread::sleep_for(1500ms);
    const std::filesystem::path afterOk = folder / "slot-list-load-free-row-ok.png";
    ASSERT_TRUE(Shoot(window, afterOk));
    EXPECT_LT(Changed(Rgb(freeRow), Rgb(afterOk)), 100u) << "OK did something";
    // Escape leaves the list, EXIT the program.
    Key(window, "Escape");
    std::this_thread::sleep_for(1s);
    Click(window, 570, 590);
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
    ExpectNothingCutOrMissing();
}

} // namespace
