// The game's window or its whole display taken away from outside: the game
// ends as EXIT ends it, its options written, and never hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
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

// What EXIT leaves behind: the options files and the match settings. The
// world folder may bring some; they go first so that only the game's own
// writing can bring them back.
const char* const kWrittenAtEnd[] = {"sip.ini", "sound.ini", "save/partido.dat"};

void ForgetWrittenFiles()
{
    for (const char* name : kWrittenAtEnd)
        std::filesystem::remove(name);
}

void ExpectWrittenFiles()
{
    for (const char* name : kWrittenAtEnd)
        EXPECT_TRUE(std::filesystem::exists(name)) << name << " was not written\n" << LogTail();
}

TEST(LostWindowXvfb, AWindowDestroyedFromOutsideEndsTheGameAsExitDoes)
{
    TempWorkDir dir;
    ChildProcess manager;
    ASSERT_TRUE(PutWorldHere());
    ForgetWrittenFiles();
    // SDL's own drawing, not Mesa's: Mesa's renderer, presenting a frame
    // between the window's destruction and the game's hearing of it, now and
    // then wrote into the gone window's memory on a loaded machine; the
    // game's end is what is tested here.
    const unsigned long id = StartWindowedGame(manager, {"SDL_RENDER_DRIVER=software"});
    ASSERT_NE(id, 0u) << LogTail();
    xvfb::Shell("xdotool windowclose " + std::to_string(id) + " 2>/dev/null");
    EXPECT_EQ(manager.Wait(30s), 0) << LogTail();
    ExpectWrittenFiles();
    EXPECT_EQ(TempWorkDir::Read("stderr.txt").find("LeakSanitizer"), std::string::npos) << LogTail();
    // The game's own end ran, once.
    EXPECT_NE(TempWorkDir::Read("run.log").find(", shutdowns 1\n"), std::string::npos) << LogTail();
}

// The game on an X server of its own, which is then stopped under it.
TEST(LostWindowXvfb, AStoppedXServerEndsTheGameAtOnce)
{
    TempWorkDir dir;
    const std::string pid = xvfb::Shell("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>display.txt "
                                        ">/dev/null 2>&1 & echo $!");
    ASSERT_GT(std::stoi("0" + pid), 0);
    std::string display;
    if (!WaitFor([&] { return (display = TempWorkDir::Read("display.txt")).find('\n') != std::string::npos; }, 10s)) {
        kill(std::stoi(pid), SIGTERM);
        FAIL() << "Xvfb did not start";
    }
    display.pop_back();
    ASSERT_TRUE(PutWorldHere());
    ForgetWrittenFiles();
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    ChildProcess manager;
    ASSERT_TRUE(manager.Start(ChildProcess::Beside("manager"), {"DISPLAY=:" + display, "PXL_HEADLESS_LOG=run.log"},
                              "/dev/null", "stderr.txt"));
    const bool menu = WaitFor([] { return LogHas("screen 20030"); }, 60s);
    kill(std::stoi(pid), SIGTERM);
    ASSERT_TRUE(menu) << LogTail();
    EXPECT_EQ(manager.Wait(10s), 0) << "still running 10 s after its display went\n" << LogTail();
    ExpectWrittenFiles();
    EXPECT_TRUE(LogHas("display lost")) << LogTail();
}

} // namespace
