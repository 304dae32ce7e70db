// The game in its window plays its sound through SDL to the card; SDL's disk
// driver stands in for the card and writes what it would play into a file
// (kept in build/e2e/). Three starts up to the main menu: as installed, with
// MUSIC OFF, and with MUSIC OFF and the effects off; a fourth start has no
// card at all.
#include <gtest/gtest.h>

#include <cstdio>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/DiskAudio.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"
#include "support/XvfbGame.h"

namespace {

using namespace std::chrono_literals;
using namespace xgame;
using diskaudio::DiskCard;
using diskaudio::kSilence;

struct SoundRun {
    double menu = 0;    // the main menu's second after it settled
    double hover = 0;   // the loudest 50 ms after the pointer came onto OPTIONS
};

// The game up to its main menu with the options file given (none: as
// installed), the output in build/e2e/<name>.raw; EXIT ends it.
SoundRun PlayMainMenu(const char* name, const char* soundIni, const char* driver = "disk")
{
    TempWorkDir dir;
    SoundRun run;
    EXPECT_TRUE(PutWorldHere());
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    if (soundIni)
        TempWorkDir::Write("sound.ini", soundIni);
    const std::filesystem::path raw = PictureFolder() / (std::string(name) + ".raw");
    std::filesystem::remove(raw);
    ChildProcess manager;
    unsigned long id = LaunchGameWindow(manager, {"PXL_HEADLESS_LOG=run.log", std::string("SDL_AUDIODRIVER=") + driver,
                                                  "SDL_DISKAUDIOFILE=" + raw.string()});
    if (id == 0 || !WaitFor([] { return LogHas("screen 20030"); }, 60s)) {
        ADD_FAILURE() << name << ": no main menu\n" << LogTail();
        return run;
    }
    // Without a card the game goes on silent and says why.
    const bool card = std::string(driver) == "disk";
    EXPECT_EQ(TempWorkDir::Read("run.log").find("sound off: ") != std::string::npos, !card) << LogTail();
    // The jingle, then the menu's music fading in over two seconds.
    std::this_thread::sleep_for(4s);
    id = xvfb::WindowId("VALDORIA FOOTBALL");
    const std::string window = std::to_string(id);
    if (card) {
        // The pointer may rest on OPTIONS from the start before: off it first.
        xvfb::Shell("xdotool mousemove --window " + window + " 20 20 2>/dev/null");
        std::this_thread::sleep_for(500ms);
        DiskCard output(raw);
        run.menu = output.Level(output.Now(), 44100);
        const size_t at = output.Now();
        xvfb::Shell("xdotool mousemove --window " + window + " 740 476 2>/dev/null");
        run.hover = output.Peak(at, 1000);
    }
    Click(window, 570, 590);
    EXPECT_EQ(manager.Wait(60s), 0) << name << ": " << TempWorkDir::Read("stderr.txt");
    // The effects' channels are let go as they finish, not kept to the end.
    const std::string log = TempWorkDir::Read("run.log");
    const size_t line = log.find("sound channels at exit ");
    EXPECT_NE(line, std::string::npos) << LogTail();
    if (line != std::string::npos) {
        EXPECT_LT(std::stoi(log.substr(line + 23)), 10) << LogTail();
    }
    return run;
}

TEST(SoundXvfb, TheMenuMusicAndTheButtonsAreHeardAndTheOptionsSilenceThem)
{
    const SoundRun installed = PlayMainMenu("sound-installed", nullptr);
    EXPECT_GT(installed.menu, 30) << "the main menu's music is not heard";

    const SoundRun noMusic = PlayMainMenu("sound-no-music", "MUSIC: OFF\r\n");
    EXPECT_LT(noMusic.menu, kSilence) << "MUSIC OFF leaves music playing";
    EXPECT_GT(noMusic.hover, 300) << "the button's effect is not heard";

    const SoundRun nothing = PlayMainMenu("sound-off", "MUSIC: OFF\r\nSOUND: 0\r\n");
    EXPECT_LT(nothing.menu, kSilence);
    EXPECT_LT(nothing.hover, kSilence) << "the effects are off but a button sounds";

    // A driver that cannot open: the game starts and ends as well.
    PlayMainMenu("sound-no-card", nullptr, "nosuchdriver");
}

} // namespace
