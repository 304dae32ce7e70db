#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"
#include "support/XvfbScreen.h"

// The built game in a real SDL window on the private Xvfb, driven by
// xdotool as a player drives it; its scripted-run log ("run.log") says which
// screen shows, and ImageMagick keeps and reads the window's pictures.
namespace xgame {

using namespace std::chrono_literals;

// Pictures for a person to open: build/e2e/ of the checkout.
inline std::filesystem::path PictureFolder()
{
    const char* source = std::getenv("PXL_SOURCE_DIR");
    std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "build" / "e2e";
    std::filesystem::create_directories(folder);
    return folder;
}

inline int LogCount(const std::string& line)
{
    std::ifstream in("run.log");
    int n = 0;
    for (std::string l; std::getline(in, l);)
        n += l == line;
    return n;
}

inline bool LogHas(const std::string& line) { return LogCount(line) > 0; }

// The run log's last lines: where a career stopped when a wait ran out.
inline std::string LogTail(size_t lines = 30)
{
    std::ifstream in("run.log");
    std::vector<std::string> all;
    for (std::string l; std::getline(in, l);)
        all.push_back(l);
    std::string out = "run.log ends:\n";
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        out += all[i] + "\n";
    return out + TempWorkDir::Read("stderr.txt");
}

// Every text inside its box, every picture there.
inline void ExpectNothingCutOrMissing()
{
    std::ifstream log("run.log");
    for (std::string line; std::getline(log, line);)
        EXPECT_TRUE(line.rfind("cut ", 0) != 0 && line.rfind("missing graficos", 0) != 0) << line;
}

inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

inline std::string Rgb(const std::filesystem::path& picture)
{
    return xvfb::Shell("convert '" + picture.string() + "' -depth 8 rgb:- 2>/dev/null");
}

inline std::string Size(const std::filesystem::path& picture)
{
    return xvfb::Shell("identify -format '%wx%h' '" + picture.string() + "' 2>/dev/null");
}

// The window into the picture; false when it is not a whole 800 x 600 one.
inline bool Shoot(const std::string& window, const std::filesystem::path& picture)
{
    std::filesystem::remove(picture);
    xvfb::Shell("import -window " + window + " '" + picture.string() + "' 2>/dev/null");
    return Rgb(picture).size() == 800u * 600u * 3u;
}

// A picture of one colour (or nearly) shows nothing of a screen.
inline size_t PixelsUnlikeTheFirst(const std::string& rgb)
{
    size_t n = 0;
    for (size_t i = 3; i + 3 <= rgb.size(); i += 3)
        n += rgb.compare(i, 3, rgb, 0, 3) != 0;
    return n;
}

inline void Xdotool(unsigned long window, const std::string& command)
{
    xvfb::Shell("xdotool " + command + " 2>/dev/null");
    (void)window;
}

// A click at a point of the window (client coordinates).
inline void Click(const std::string& window, int x, int y)
{
    xvfb::Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                " click 1 2>/dev/null");
}

inline void Key(const std::string& window, const std::string& key)
{
    xvfb::Shell("xdotool key --window " + window + " " + key + " 2>/dev/null");
}

// The first day's screens, TEAMS IN CHAMPIONSHIPS, START OF SEASON and
// PRE-SEASON, each ended by C; each is captured into the folder when one is
// given.
inline void PassSeasonStart(unsigned long id, const std::string& window, const std::filesystem::path& folder = {})
{
    (void)id;
    // Counted, so that a second career in the same run waits for its own.
    const int careers = LogCount("screen 975");
    for (const char* screen : {"949", "945", "937"}) {
        ASSERT_TRUE(WaitFor([&] { return LogCount(std::string("screen ") + screen) == careers; }, 180s))
            << TempWorkDir::Read("stderr.txt");
        std::this_thread::sleep_for(2s);
        if (!folder.empty())
            xvfb::Shell("import -window " + window + " '" + (folder / (std::string("screen-") + screen + ".png")).string() +
                        "' 2>/dev/null");
        Key(window, "c");
    }
}

// At a manager menu: GAME OPTIONS, the team assistant on, OK: later turns'
// line-ups are his. Each click waits for the dialog to show or to close: a
// loaded machine can take seconds to open it, and a click before it shows
// lands on the menu.
inline void AssistTeam(unsigned long id, const std::string& window)
{
    (void)id;
    const int opened = LogCount("options open");
    const int closed = LogCount("options closed");
    Click(window, 742, 466);
    ASSERT_TRUE(WaitFor([&] { return LogCount("options open") > opened; }, 60s)) << LogTail();
    // The line comes before the dialog's opening effect, which takes no
    // clicks and on a loaded machine has outlasted a second.
    std::this_thread::sleep_for(3s);
    Click(window, 109, 263);
    std::this_thread::sleep_for(500ms);
    Click(window, 640, 455);
    ASSERT_TRUE(WaitFor([&] { return LogCount("options closed") > closed; }, 60s)) << LogTail();
    std::this_thread::sleep_for(1s);
}

// Starts the built game with this environment and waits for its window: the
// window's id, or 0. A game that ended first has what it said printed.
inline unsigned long LaunchGameWindow(ChildProcess& manager, const std::vector<std::string>& env)
{
    unsigned long id = 0;
    if (!manager.Start(ChildProcess::Beside("manager"), env, "/dev/null", "stderr.txt"))
        return 0;
    WaitFor([&] { return (id = xvfb::WindowId("VALDORIA FOOTBALL")) != 0 || !manager.Running(); }, 60s);
    if (id == 0 && !manager.Running())
        std::fprintf(stderr, "the game ended before its window came:\n%s\n", TempWorkDir::Read("stderr.txt").c_str());
    return id;
}

// The game in a window over the sample world (put in the current folder)
// with the sound options given (none: as installed), the moment its main
// menu shows: the X window's id, 0 when it did not come. `env` adds to the
// game's environment.
inline unsigned long LaunchToMainMenu(ChildProcess& manager, std::vector<std::string> env, const char* soundIni = nullptr)
{
    if (!PutWorldHere())
        return 0;
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    if (soundIni)
        TempWorkDir::Write("sound.ini", soundIni);
    env.push_back("PXL_HEADLESS_LOG=run.log");
    const unsigned long id = LaunchGameWindow(manager, env);
    return id != 0 && WaitFor([] { return LogHas("screen 20030"); }, 60s) ? id : 0;
}

// As LaunchToMainMenu, the game's sound on SDL's `driver` written as the
// disk driver writes it into `raw` (the file of a run before removed).
inline unsigned long LaunchWithSoundTo(ChildProcess& manager, const std::filesystem::path& raw, const char* soundIni,
                                       const std::string& driver = "disk")
{
    std::filesystem::remove(raw);
    return LaunchToMainMenu(manager, {"SDL_AUDIODRIVER=" + driver, "SDL_DISKAUDIOFILE=" + raw.string()}, soundIni);
}

// The game in a window over the sample world (put in the current folder),
// up to its main menu: the X window's id, 0 when it did not come. `env`
// adds to the game's environment.
inline unsigned long StartWindowedGame(ChildProcess& manager, std::vector<std::string> env = {})
{
    if (LaunchToMainMenu(manager, std::move(env)) == 0)
        return 0;
    std::this_thread::sleep_for(2s);
    return xvfb::WindowId("VALDORIA FOOTBALL");
}

// NEW CAREER on the main menu, up to ENTER NAME AND TEAM.
inline void OpenNewCareer(const std::string& window)
{
    const int shown = LogCount("screen 975");
    Click(window, 500, 488);
    ASSERT_TRUE(WaitFor([&] { return LogCount("screen 975") > shown; }, 120s));
    std::this_thread::sleep_for(1s);
}

// On ENTER NAME AND TEAM: a name, the division at the point given (none:
// the first one), its first club, CONTINUE.
inline void ChooseFirstClub(const std::string& window, const char* divisionClick)
{
    xvfb::Shell("xdotool type --window " + window + " Alex 2>/dev/null");
    if (divisionClick) {
        xvfb::Shell("xdotool mousemove --window " + window + " " + divisionClick + " click 1 2>/dev/null");
        std::this_thread::sleep_for(500ms);
    }
    Click(window, 167, 429);
    std::this_thread::sleep_for(500ms);
    Click(window, 768, 579);
}

// The game mode, a name, the division at the point given (none: the first
// one), its first club, CONTINUE.
inline void StartCareer(unsigned long id, const std::string& window, const char* divisionClick)
{
    (void)id;
    OpenNewCareer(window);
    if (testing::Test::HasFatalFailure())
        return;
    ChooseFirstClub(window, divisionClick);
}

// A new game at the first English club in a window, up to its first manager
// menu: the X window's id as text, empty when it never came.
inline std::string FirstManagerMenu(ChildProcess& manager)
{
    const unsigned long id = StartWindowedGame(manager);
    if (id == 0)
        return "";
    const std::string window = std::to_string(id);
    StartCareer(id, window, nullptr);
    PassSeasonStart(id, window);
    if (!WaitFor([] { return LogHas("screen 911"); }, 180s))
        return "";
    std::this_thread::sleep_for(2s);
    return window;
}

// Y to the quit box: the main menu once more. A box still playing its
// opening effect takes no key (a scaled full screen on a loaded machine
// can take seconds): Y again if the menu has not come.
inline void AnswerYes(const std::string& window)
{
    const int menus = LogCount("screen 20030");
    Key(window, "y");
    if (!WaitFor([&] { return LogCount("screen 20030") > menus; }, 15s))
        Key(window, "y");
    ASSERT_TRUE(WaitFor([&] { return LogCount("screen 20030") > menus; }, 60s)) << LogTail();
    std::this_thread::sleep_for(1s);
}

// C at a manager menu: true when the turn goes on to the screen logged as
// `next` (within 60 s), false when the line-up check refuses it: in some
// careers (another PXL_SEED) a starter is hurt before the first match, and
// the team assistant picks the side only from the next turn. Return closes
// the refusal's box, which the log then names.
inline bool EndTurn(const std::string& window, const std::string& next)
{
    const std::string refusal = "game box The initial line-up is not correct. = 1";
    const int refused = LogCount(refusal);
    Key(window, "c");
    if (WaitFor([&] { return LogHas(next); }, 60s))
        return true;
    Key(window, "Return");
    return !WaitFor([&] { return LogCount(refusal) > refused; }, 10s);
}

// QUIT and Yes: the main menu once more.
inline void QuitToMainMenu(const std::string& window)
{
    Click(window, 619, 563);
    std::this_thread::sleep_for(800ms);
    AnswerYes(window);
}

// QUIT and Yes to the main menu, then EXIT: the program ends well.
inline void QuitToWindows(ChildProcess& manager, unsigned long id, const std::string& window)
{
    (void)id;
    QuitToMainMenu(window);
    if (testing::Test::HasFatalFailure())
        return;
    Click(window, 570, 590);
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
}

} // namespace xgame
