// The game in its window plays its sound through SDL to the card; SDL's disk
// driver stands in for the card and writes what it would play into a file
// (kept in build/e2e/). The first start, as installed, plays the main menu
// and a new career to its first manager menu: each music's level against a
// button's click, SOUND FX off and back to ALL under each, and 10 s of each
// kept as WAV files. Another start plays the main menu at the loudest
// effects: its jingle, a hover, a fast pass over its buttons and MUSIC OFF.
// Two more go up to the main menu with MUSIC OFF, and with MUSIC OFF and the
// effects off; a last has no card at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DiskAudio.h"
#include "support/GameFolder.h"
#include "support/Loudness.h"
#include "support/TempDir.h"
#include "support/XvfbGame.h"

namespace {

using namespace std::chrono_literals;
using namespace xgame;
using diskaudio::DiskCard;
using diskaudio::kSilence;

constexpr size_t kSecond = 44100;

struct SoundRun {
    double menu = 0;    // the main menu's music: 10 s once it has settled
    double hover = 0;   // the loudest 50 ms after the pointer came onto OPTIONS
    double click = 0;   // that effect alone: its power less the music's under it
    double career = 0;  // the career's music: 10 s on the first manager menu
    uint32_t menuGap = 0;     // the longest silence in the 10 s and around
    uint32_t careerGap = 0;   // SOUND FX off and back to ALL, in ms
    size_t clipped = 0;       // samples at full scale in the whole output
    int peak = 0;             // the largest sample there
};

// SOUND FX off, a second on back to ALL, OK, in the options dialog that the
// button at (x, y) opens (h high: 366 on the main menu, 571 in a career):
// the longest silence from half a second before the first click to 1.5 s
// after the second (the radio's handler waits half a second).
uint32_t EffectsOffAndBackToAll(const std::string& window, const DiskCard& card, int x, int y, int h)
{
    const int opened = LogCount("sound options open");
    const int closed = LogCount("sound options closed");
    Click(window, x, y);
    if (!WaitFor([&] { return LogCount("sound options open") > opened; }, 60s)) {
        ADD_FAILURE() << "the options did not open\n" << LogTail();
        return 0;
    }
    // The line comes before the dialog's opening effect, which takes no
    // clicks and on a loaded machine has outlasted a second.
    std::this_thread::sleep_for(3s);
    const int left = 208, top = (600 - h) / 2;
    const size_t from = card.Now() - kSecond / 2;
    Click(window, left + 127, top + 203);   // OFF
    std::this_thread::sleep_for(1s);
    Click(window, left + 70, top + 203);    // ALL
    std::this_thread::sleep_for(1500ms);
    const size_t to = card.Now();
    Click(window, left + 329, top + h - 21);   // OK
    EXPECT_TRUE(WaitFor([&] { return LogCount("sound options closed") > closed; }, 60s)) << LogTail();
    std::this_thread::sleep_for(1s);
    return loudness::LongestQuietMs(card.Samples(from, to - from));
}

// 10 s of music with the pointer moved to a place where no button sounds:
// its level and longest silence, kept as a WAV file in build/e2e/.
void RecordMusic(const DiskCard& card, const std::string& window, const char* pointer, const char* wave,
                 double& level, uint32_t& gap)
{
    xvfb::Shell("xdotool mousemove --window " + window + " " + pointer + " 2>/dev/null");
    std::this_thread::sleep_for(500ms);
    const size_t from = card.Now();
    const std::vector<int16_t> music = card.Samples(from, 10 * kSecond);
    level = loudness::Rms(music);
    gap = loudness::LongestQuietMs(music);
    card.KeepAsWave(PictureFolder() / wave, from, 10 * kSecond);
}

// The main menu's music and a click over it; SOUND FX off and back to ALL;
// NEW CAREER to the first manager menu, its music, and the same options.
void PlayMenuAndCareer(SoundRun& run, const DiskCard& card, const std::string& window)
{
    // The pointer may rest on OPTIONS from the start before: off it first.
    RecordMusic(card, window, "20 20", "menu-music.wav", run.menu, run.menuGap);
    // The click as the pointer comes onto OPTIONS: the music plays on under it.
    const size_t at = card.Now();
    const double under = card.Level(at - kSecond, kSecond);
    xvfb::Shell("xdotool mousemove --window " + window + " 740 476 2>/dev/null");
    run.hover = card.Peak(at, 1000);
    run.click = std::sqrt(std::max(0.0, run.hover * run.hover - under * under));
    run.menuGap = std::max(run.menuGap, EffectsOffAndBackToAll(window, card, 740, 476, 366));

    OpenNewCareer(window);
    if (testing::Test::HasFatalFailure())
        return;
    ChooseFirstClub(window, nullptr);
    PassSeasonStart(0, window);
    if (testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << LogTail();
    std::this_thread::sleep_for(2s);
    // The pointer out of the window.
    RecordMusic(card, window, "900 700", "career-music.wav", run.career, run.careerGap);
    run.careerGap = std::max(run.careerGap, EffectsOffAndBackToAll(window, card, 719, 493, 571));
}

// The game up to its main menu with the options file given (none: as
// installed), the output in build/e2e/<name>.raw. With `career` it goes on
// as PlayMenuAndCareer says and quits from the manager menu; else EXIT ends
// it on the main menu.
SoundRun PlayMainMenu(const char* name, const char* soundIni, const char* driver = "disk", bool career = false)
{
    TempWorkDir dir;
    SoundRun run;
    const std::filesystem::path raw = PictureFolder() / (std::string(name) + ".raw");
    ChildProcess manager;
    unsigned long id = LaunchWithSoundTo(manager, raw, soundIni, driver);
    if (id == 0) {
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
    DiskCard output(raw);
    if (card && career) {
        PlayMenuAndCareer(run, output, window);
        if (!testing::Test::HasFatalFailure())
            QuitToWindows(manager, id, window);
        const std::vector<int16_t> whole = output.Samples(0, output.Now());
        run.clipped = loudness::Clipped(whole);
        run.peak = loudness::Peak(whole);
    } else {
        if (card) {
            xvfb::Shell("xdotool mousemove --window " + window + " 20 20 2>/dev/null");
            std::this_thread::sleep_for(500ms);
            run.menu = output.Level(output.Now(), kSecond);
            const size_t at = output.Now();
            xvfb::Shell("xdotool mousemove --window " + window + " 740 476 2>/dev/null");
            run.hover = output.Peak(at, 1000);
        }
        Click(window, 570, 590);
        EXPECT_EQ(manager.Wait(60s), 0) << name << ": " << TempWorkDir::Read("stderr.txt");
    }
    // The effects' channels are let go as they finish, not kept to the end.
    const std::string log = TempWorkDir::Read("run.log");
    const size_t line = log.find("sound channels at exit ");
    EXPECT_NE(line, std::string::npos) << LogTail();
    if (line != std::string::npos) {
        EXPECT_LT(std::stoi(log.substr(line + 23)), 10) << LogTail();
    }
    return run;
}

// Decibels of a level against another.
double Db(double level, double against) { return 20 * std::log10(std::max(level, 1e-3) / std::max(against, 1e-3)); }

TEST(SoundXvfb, TheMusicIsHeardAsLoudAsTheButtonsAndPlaysOnThroughTheOptions)
{
    const SoundRun installed = PlayMainMenu("sound-installed", nullptr, "disk", true);
    std::printf("click %.0f, menu music %.0f (%+.1f dB), career music %.0f (%+.1f dB), longest silence %u ms on "
                "the menu and %u ms in the career, peak %d, %zu samples clipped\n",
                installed.click, installed.menu, Db(installed.menu, installed.click), installed.career,
                Db(installed.career, installed.click), installed.menuGap, installed.careerGap, installed.peak,
                installed.clipped);
    EXPECT_GT(installed.click, 300) << "the button's click is not heard";
    EXPECT_LE(std::fabs(Db(installed.menu, installed.click)), 10) << "the menu's music against a click";
    EXPECT_LE(std::fabs(Db(installed.career, installed.click)), 10) << "the career's music against a click";
    EXPECT_LE(installed.menuGap, 50u) << "the menu's music stops";
    EXPECT_LE(installed.careerGap, 50u) << "the career's music stops";
    EXPECT_EQ(installed.clipped, 0u);
}

// Points on each of the main menu's six buttons that no other button covers:
// OPTIONS, CREDITS, LOAD, REPLAYS, EXIT and the game mode.
constexpr int kMenuButtons[][2] = {{770, 480}, {735, 540}, {690, 560}, {650, 578}, {600, 592}, {450, 490}};

// The pointer over the six buttons and back, 25 ms a move, `moves` times in
// one xdotool run: each move onto a button is a hover.
void FastPass(const std::string& window, int moves)
{
    std::string command = "xdotool";
    for (int m = 0; m < moves; ++m) {
        const int b = m / 5 % 2 == 0 ? m % 6 : 5 - m % 6;
        command += " mousemove --window " + window + " " + std::to_string(kMenuButtons[b][0]) + " " +
                   std::to_string(kMenuButtons[b][1]) + " sleep 0.025";
    }
    xvfb::Shell(command + " 2>/dev/null");
}

// The main menu as it opens with SOUND FX at its loudest: the jingle, a
// hover, a fast pass over the six buttons (about 90 hovers in 2.2 s) with no
// sample clipped, then MUSIC OFF in the options, after which the song is
// digital silence from 1.3 s on. Each kept as a WAV file in build/e2e/.
TEST(SoundXvfb, TheMainMenuAtTheLoudestEffectsNeverClipsAndMusicOffIsSilence)
{
    TempWorkDir dir;
    const std::filesystem::path raw = PictureFolder() / "sound-main-menu.raw";
    ChildProcess manager;
    unsigned long id = LaunchWithSoundTo(manager, raw, "SOUND VOLUME: 100\r\n");
    ASSERT_NE(id, 0u) << "no main menu\n" << LogTail();
    const DiskCard card(raw);
    const size_t opened = card.Now();
    // The jingle comes first: heard in the menu's first two seconds.
    const std::vector<int16_t> jingle = card.Samples(opened, 2 * kSecond);
    card.KeepAsWave(PictureFolder() / "menu-jingle.wav", opened, 4 * kSecond);
    EXPECT_GT(loudness::Rms(jingle), 300) << "no jingle";
    std::this_thread::sleep_for(3s);
    id = xvfb::WindowId("VALDORIA FOOTBALL");
    const std::string window = std::to_string(id);

    // One hover over the music.
    xvfb::Shell("xdotool mousemove --window " + window + " 20 20 2>/dev/null");
    std::this_thread::sleep_for(500ms);
    const size_t at = card.Now();
    const double music = card.Level(at - kSecond / 2, kSecond / 2);
    xvfb::Shell("xdotool mousemove --window " + window + " 770 480 2>/dev/null");
    const double hover = card.Peak(at, 1000);
    card.KeepAsWave(PictureFolder() / "menu-hover.wav", at, kSecond);
    // The effect alone: its power less the music's under it.
    const auto alone = [music](double level) { return std::sqrt(std::max(0.0, level * level - music * music)); };
    EXPECT_GT(alone(hover), 300) << "the hover is not heard";

    // The fast pass, and a second and a half after it.
    xvfb::Shell("xdotool mousemove --window " + window + " 20 20 2>/dev/null");
    std::this_thread::sleep_for(1500ms);
    const size_t from = card.Now();
    FastPass(window, 90);
    std::this_thread::sleep_for(1500ms);
    const std::vector<int16_t> pass = card.Samples(from, card.Now() - from);
    const double loudest = card.Peak(from, static_cast<uint32_t>(pass.size() / 2 * 1000 / kSecond));
    card.KeepAsWave(PictureFolder() / "menu-fast-pass.wav", from, pass.size() / 2);
    std::printf("music %.0f, hover %.0f, fast pass over %.1f s: loudest 50 ms %.0f, peak %d, %zu samples clipped\n",
                music, hover, static_cast<double>(pass.size() / 2) / kSecond, loudest, loudness::Peak(pass),
                loudness::Clipped(pass));
    EXPECT_GT(alone(loudest), 300) << "the pass is not heard";
    EXPECT_EQ(loudness::Clipped(pass), 0u);

    // MUSIC OFF in the options (366 high on the main menu), then OK.
    const int left = 208, top = (600 - 366) / 2;
    const int opens = LogCount("sound options open");
    Click(window, 740, 476);
    ASSERT_TRUE(WaitFor([&] { return LogCount("sound options open") > opens; }, 60s)) << LogTail();
    std::this_thread::sleep_for(3s);
    const size_t off = card.Now();
    Click(window, left + 257, top + 137);
    const std::vector<int16_t> after = card.Samples(off + 13 * kSecond / 10, 2 * kSecond);
    card.KeepAsWave(PictureFolder() / "menu-music-off.wav", off - kSecond / 2, 4 * kSecond);
    std::printf("MUSIC OFF: %.0f before, peak %d from 1.3 s after the click\n",
                card.Level(off - kSecond / 2, kSecond / 2), loudness::Peak(after));
    EXPECT_GT(card.Level(off - kSecond / 2, kSecond / 2), kSilence) << "no music before MUSIC OFF";
    EXPECT_EQ(loudness::Peak(after), 0) << "the song still sounds after MUSIC OFF";
    Click(window, left + 329, top + 366 - 21);
    std::this_thread::sleep_for(1s);
    Click(window, 570, 590);
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
}

TEST(SoundXvfb, TheOptionsSilenceTheMusicAndTheButtons)
{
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
