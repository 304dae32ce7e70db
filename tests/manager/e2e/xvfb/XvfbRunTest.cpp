#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"
#include "support/XvfbScreen.h"

namespace {

using namespace std::chrono_literals;

// Pictures for a person to open: build/e2e/ of the checkout.
std::filesystem::path PictureFolder()
{
    const char* source = std::getenv("PXL_SOURCE_DIR");
    std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "build" / "e2e";
    std::filesystem::create_directories(folder);
    return folder;
}

int LogCount(const std::string& line)
{
    std::ifstream in("run.log");
    int n = 0;
    for (std::string l; std::getline(in, l);)
        n += l == line;
    return n;
}

bool LogHas(const std::string& line) { return LogCount(line) > 0; }

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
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

std::string Size(const std::filesystem::path& picture)
{
    return xvfb::Shell("identify -format '%wx%h' '" + picture.string() + "' 2>/dev/null");
}

// A picture of one colour (or nearly) shows nothing of a screen.
size_t PixelsUnlikeTheFirst(const std::string& rgb)
{
    size_t n = 0;
    for (size_t i = 3; i + 3 <= rgb.size(); i += 3)
        n += rgb.compare(i, 3, rgb, 0, 3) != 0;
    return n;
}

void Xdotool(unsigned long window, const std::string& command)
{
    xvfb::Shell("xdotool " + command + " 2>/dev/null");
    (void)window;
}

// The game in a real SDL window on the private Xvfb: the main menu as the
// X server shows it and as the game's own screenshot writes it, then a new
// career through the new game screen to the first manager menu, a player's
// card from the squad, and the match report at half time of the club's first
// match.
TEST(ManagerXvfb, TheMainMenuShowsInTheWindowAndACareerReachesTheManagerMenuAndTheMatchReport)
{
    TempWorkDir dir;
    ASSERT_TRUE(PutWorldHere());
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    ChildProcess manager;
    ASSERT_TRUE(manager.Start(ChildProcess::Beside("manager"), {"PXL_HEADLESS_LOG=run.log"}, "/dev/null",
                              "stderr.txt"));

    unsigned long id = 0;
    ASSERT_TRUE(WaitFor([&] { return (id = xvfb::WindowId("VALDORIA FOOTBALL")) != 0; }, 60s))
        << "the window did not show: " << TempWorkDir::Read("stderr.txt");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 20030"); }, 60s));
    // The opening transition plays out.
    std::this_thread::sleep_for(2s);
    id = xvfb::WindowId("VALDORIA FOOTBALL");
    const std::string window = std::to_string(id);

    const std::filesystem::path folder = PictureFolder();
    const std::filesystem::path menu = folder / "main-menu.png", own = folder / "screen00.bmp";
    std::filesystem::remove(menu);
    std::filesystem::remove(own);
    xvfb::Shell("import -window " + window + " '" + menu.string() + "' 2>/dev/null");
    Xdotool(id, "key --window " + window + " ctrl+shift+Insert");
    ASSERT_TRUE(WaitFor([] { return std::filesystem::exists("screen00.bmp"); }, 20s));
    std::this_thread::sleep_for(300ms);
    std::filesystem::copy_file("screen00.bmp", own, std::filesystem::copy_options::overwrite_existing);

    EXPECT_EQ(Size(menu), "800x600");
    EXPECT_EQ(Size(own), "800x600");
    const std::string x = Rgb(menu), game = Rgb(own);
    ASSERT_EQ(x.size(), 800u * 600u * 3u);
    ASSERT_EQ(game.size(), x.size());
    int bad = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::abs(static_cast<uint8_t>(x[i]) - static_cast<uint8_t>(game[i])) > (i % 3 == 1 ? 4 : 8))
            ++bad;
    EXPECT_EQ(bad, 0);
    EXPECT_GT(PixelsUnlikeTheFirst(x), 800u * 600u / 10u) << "the main menu is nearly one colour";

    // The game mode, a name, the first English club, CONTINUE: the days run
    // to the first manager menu.
    Xdotool(id, "mousemove --window " + window + " 500 488 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 975"); }, 120s));
    std::this_thread::sleep_for(1s);
    Xdotool(id, "type --window " + window + " Alex");
    Xdotool(id, "mousemove --window " + window + " 167 429 click 1");
    std::this_thread::sleep_for(500ms);
    xvfb::Shell("import -window " + window + " '" + (folder / "new-game.png").string() + "' 2>/dev/null");
    Xdotool(id, "mousemove --window " + window + " 768 579 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << TempWorkDir::Read("stderr.txt");
    // The screen's opening transition plays out.
    std::this_thread::sleep_for(2s);
    const std::filesystem::path turn = folder / "manager-menu.png";
    std::filesystem::remove(turn);
    xvfb::Shell("import -window " + window + " '" + turn.string() + "' 2>/dev/null");
    EXPECT_EQ(Size(turn), "800x600");
    const std::string hub = Rgb(turn);
    ASSERT_EQ(hub.size(), 800u * 600u * 3u);
    EXPECT_NE(hub, x) << "the manager menu looks like the main menu";
    EXPECT_GT(PixelsUnlikeTheFirst(hub), 800u * 600u / 10u) << "the manager menu is nearly one colour";

    // MARKET, SQUAD, the first row: the card of one of the club's players.
    Xdotool(id, "mousemove --window " + window + " 751 150 click 1");
    std::this_thread::sleep_for(500ms);
    Xdotool(id, "mousemove --window " + window + " 720 333 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 927"); }, 60s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    Xdotool(id, "mousemove --window " + window + " 100 127 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 955"); }, 60s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    const std::filesystem::path card = folder / "player-card.png";
    std::filesystem::remove(card);
    xvfb::Shell("import -window " + window + " '" + card.string() + "' 2>/dev/null");
    EXPECT_EQ(Size(card), "800x600");
    const std::string cardPixels = Rgb(card);
    ASSERT_EQ(cardPixels.size(), 800u * 600u * 3u);
    EXPECT_GT(PixelsUnlikeTheFirst(cardPixels), 800u * 600u / 10u) << "the player card is nearly one colour";
    // RETURN to the squad table, RETURN to the manager menu.
    Xdotool(id, "mousemove --window " + window + " 717 579 click 1");
    ASSERT_TRUE(WaitFor([] { return LogCount("screen 927") == 2; }, 60s));
    std::this_thread::sleep_for(1s);
    Xdotool(id, "mousemove --window " + window + " 717 579 click 1");
    ASSERT_TRUE(WaitFor([] { return LogCount("screen 911") == 2; }, 60s));
    std::this_thread::sleep_for(2s);

    // C ends the turn: the club's first match stops at half time for the
    // match report.
    Xdotool(id, "key --window " + window + " c");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 942"); }, 180s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    const std::filesystem::path report = folder / "match-report.png";
    std::filesystem::remove(report);
    xvfb::Shell("import -window " + window + " '" + report.string() + "' 2>/dev/null");
    EXPECT_EQ(Size(report), "800x600");
    const std::string half = Rgb(report);
    ASSERT_EQ(half.size(), 800u * 600u * 3u);
    EXPECT_NE(half, hub) << "the match report looks like the manager menu";
    EXPECT_GT(PixelsUnlikeTheFirst(half), 800u * 600u / 10u) << "the match report is nearly one colour";

    // EXIT TO WINDOWS and Yes end the program from inside the match.
    Xdotool(id, "mousemove --window " + window + " 648 547 click 1");
    std::this_thread::sleep_for(800ms);
    Xdotool(id, "key --window " + window + " y");
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
    for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
    EXPECT_EQ(LogCount("end exit code 1, shutdowns 1"), 1);
    std::ifstream in("run.log");
    for (std::string l; std::getline(in, l);)
        EXPECT_NE(l.rfind("box ", 0), 0u) << l;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY")) {
        std::puts("skipped: no X display");
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
