// The game's window in window mode: it opens where "manager.ini" says, and
// the place it has at the end, moved there by the player, is written back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"
#include "support/XvfbGame.h"
#include "support/XvfbScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace xgame;

// The X window's place on the screen, as "x,y".
std::string WindowPlace(unsigned long id)
{
    const std::string geometry = xvfb::Shell("xdotool getwindowgeometry " + std::to_string(id) + " 2>/dev/null");
    const size_t at = geometry.find("Position: ");
    if (at == std::string::npos)
        return "";
    const size_t from = at + 10;
    return geometry.substr(from, geometry.find(' ', from) - from);
}

TEST(WindowPlaceXvfb, TheWindowOpensAtTheScreenPositionAndItsLastPlaceIsWrittenBack)
{
    TempWorkDir dir;
    ASSERT_TRUE(PutWorldHere());
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\nSCREEN POSITION: 100, 50\r\n");
    ChildProcess manager;
    ASSERT_NE(LaunchGameWindow(manager, {"PXL_HEADLESS_LOG=run.log"}), 0u) << LogTail();
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 20030"); }, 60s)) << LogTail();
    // The renderer may make the window anew: the one the menu is drawn in.
    std::this_thread::sleep_for(2s);
    const unsigned long id = xvfb::WindowId("VALDORIA FOOTBALL");
    ASSERT_NE(id, 0u) << LogTail();
    EXPECT_EQ(WindowPlace(id), "100,50");

    // The player moves the window; the game keeps where it went.
    xvfb::Shell("xdotool windowmove " + std::to_string(id) + " 160 90 2>/dev/null");
    EXPECT_TRUE(WaitFor([&] { return WindowPlace(id) == "160,90"; }, 10s)) << WindowPlace(id);
    std::this_thread::sleep_for(1s);
    // EXIT, as a player ends the game: destroying the window from outside
    // races the software GL driver's own threads on the drawable.
    Click(std::to_string(id), 570, 590);
    EXPECT_EQ(manager.Wait(30s), 0) << LogTail();
    EXPECT_NE(TempWorkDir::Read("manager.ini").find("SCREEN POSITION: 160, 90\r\n"), std::string::npos)
        << TempWorkDir::Read("manager.ini");
}

} // namespace
