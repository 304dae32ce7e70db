#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"
#include "support/XvfbScreen.h"

namespace {

using namespace std::chrono_literals;

std::filesystem::path Pictures()
{
    const char* source = std::getenv("PXL_SOURCE_DIR");
    std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "build" / "e2e";
    std::filesystem::create_directories(folder);
    return folder;
}

int Count(const std::string& line)
{
    std::ifstream in("run.log");
    int n = 0;
    for (std::string l; std::getline(in, l);)
        n += l == line;
    return n;
}

bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::string Rgb(const std::filesystem::path& picture)
{
    return xvfb::Shell("convert '" + picture.string() + "' -depth 8 rgb:- 2>/dev/null");
}

// The window into the picture; false when it is not a whole 800 x 600 one.
bool Shoot(const std::string& window, const std::filesystem::path& picture)
{
    std::filesystem::remove(picture);
    xvfb::Shell("import -window " + window + " '" + picture.string() + "' 2>/dev/null");
    return Rgb(picture).size() == 800u * 600u * 3u;
}

void Do(const std::string& window, const std::string& what)
{
    xvfb::Shell("xdotool " + what + " 2>/dev/null");
    (void)window;
}

void Click(const std::string& window, int x, int y)
{
    Do(window, "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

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
    ASSERT_TRUE(PutWorldHere());
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    std::filesystem::create_directories("save");
    std::ofstream("save/slot02.sav", std::ios::binary) << "not a saved game";
    ChildProcess manager;
    ASSERT_TRUE(manager.Start(ChildProcess::Beside("manager"), {"PXL_HEADLESS_LOG=run.log"}, "/dev/null",
                              "stderr.txt"));
    unsigned long id = 0;
    ASSERT_TRUE(Until([&] { return (id = xvfb::WindowId("VALDORIA FOOTBALL")) != 0; }, 60s))
        << TempWorkDir::Read("stderr.txt");
    ASSERT_TRUE(Until([] { return Count("screen 20030") > 0; }, 60s));
    std::this_thread::sleep_for(2s);
    const std::string window = std::to_string(xvfb::WindowId("VALDORIA FOOTBALL"));
    const std::filesystem::path folder = Pictures();

    Click(window, 500, 488);
    ASSERT_TRUE(Until([] { return Count("screen 975") > 0; }, 120s));
    std::this_thread::sleep_for(1s);
    Do(window, "type --window " + window + " Alex");
    Click(window, 167, 429);
    std::this_thread::sleep_for(500ms);
    Click(window, 768, 579);
    for (const char* screen : {"screen 949", "screen 945", "screen 937"}) {
        ASSERT_TRUE(Until([screen] { return Count(screen) > 0; }, 180s)) << TempWorkDir::Read("stderr.txt");
        std::this_thread::sleep_for(2s);
        Do(window, "key --window " + window + " c");
    }
    ASSERT_TRUE(Until([] { return Count("screen 911") > 0; }, 180s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    const std::filesystem::path menu = folder / "save-manager-menu.png";
    ASSERT_TRUE(Shoot(window, menu));

    // SAVE GAME: the list over the menu.
    Click(window, 634, 330);
    ASSERT_TRUE(Until([] { return Count("slot list save") > 0; }, 30s));
    std::this_thread::sleep_for(1500ms);
    const std::filesystem::path saveList = folder / "slot-list-save.png";
    ASSERT_TRUE(Shoot(window, saveList));
    EXPECT_GT(Changed(Rgb(menu), Rgb(saveList)), 200u * 200u) << "the list does not show";

    // Slot 3, OK: the saved-game box.
    Click(window, 390, 226);
    std::this_thread::sleep_for(500ms);
    Click(window, 450, 447);
    ASSERT_TRUE(Until([] { return std::filesystem::exists("save/slot03.sav"); }, 60s));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(Shoot(window, folder / "saved-game-box.png"));
    Do(window, "key --window " + window + " Return");
    std::this_thread::sleep_for(1s);

    // QUIT, Yes: the main menu; LOAD.
    Click(window, 619, 563);
    std::this_thread::sleep_for(1s);
    Do(window, "key --window " + window + " y");
    ASSERT_TRUE(Until([] { return Count("screen 20030") == 2; }, 120s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    Click(window, 635, 522);
    ASSERT_TRUE(Until([] { return Count("slot list load") > 0; }, 30s));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(Shoot(window, folder / "slot-list-load.png"));
    // Escape leaves the list, EXIT the program.
    Do(window, "key --window " + window + " Escape");
    std::this_thread::sleep_for(1s);
    Click(window, 570, 590);
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
    std::ifstream log("run.log");
    for (std::string l; std::getline(log, l);)
        EXPECT_NE(l.rfind("cut ", 0), 0u) << l;
}

} // namespace
