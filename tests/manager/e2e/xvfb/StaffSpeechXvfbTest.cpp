// A staff member's messages on the manager menu as a player meets them in the
// game's window, the sound on SDL's disk driver with the music off: STAFF
// SPEECH on in GAME OPTIONS, the board's messages opened and read out, a
// click on the president in the window closes it at once, and the assistant
// opened next reads his message out (after the text's 750 ms fade of the
// president's line). The output is kept in build/e2e/staff-speech.wav.
#include <gtest/gtest.h>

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

// A staff area's middle on the menu: the board's and the assistant's.
constexpr int kBoard[2] = {424, 109}, kAssistant[2] = {488, 187};
// The staff member in the messages window: his 48 x 80 figure at (290, 0)
// of the window, which stands at (0, 240) of the menu.
constexpr int kInWindow[2] = {314, 280};

TEST(StaffSpeechXvfb, AClickOnTheStaffMemberClosesHisWindowAndTheNextOneSpeaks)
{
    TempWorkDir dir;
    ASSERT_TRUE(PutWorldHere());
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    TempWorkDir::Write("sound.ini", "MUSIC: OFF\r\n");
    const std::filesystem::path raw = PictureFolder() / "staff-speech.raw";
    std::filesystem::remove(raw);
    ChildProcess manager;
    const unsigned long id = LaunchGameWindow(
        manager, {"PXL_HEADLESS_LOG=run.log", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 20030"); }, 60s)) << LogTail();
    std::this_thread::sleep_for(2s);
    const std::string window = std::to_string(xvfb::WindowId("VALDORIA FOOTBALL"));
    StartCareer(id, window, nullptr);
    PassSeasonStart(id, window);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << LogTail();
    std::this_thread::sleep_for(2s);
    // GAME OPTIONS, STAFF SPEECH, CONTINUE.
    for (const char* at : {"742 466", "389 329", "640 455"}) {
        xvfb::Shell("xdotool mousemove --window " + window + " " + at + " click 1 2>/dev/null");
        std::this_thread::sleep_for(800ms);
    }
    const DiskCard card(raw);

    // The board's messages: the president reads the first out.
    size_t at = card.Now();
    Click(window, kBoard[0], kBoard[1]);
    ASSERT_TRUE(WaitFor([] { return LogHas("messages open 3"); }, 10s)) << LogTail();
    EXPECT_GT(card.Peak(at, 2000), 300) << "the president's line is not heard";

    // A click on him: the window is gone within 0.2 s.
    std::this_thread::sleep_for(1s);
    xvfb::Shell("xdotool mousemove --window " + window + " " + std::to_string(kInWindow[0]) + " " +
                std::to_string(kInWindow[1]) + " 2>/dev/null");
    std::this_thread::sleep_for(300ms);
    const auto clicked = std::chrono::steady_clock::now();
    xvfb::Shell("xdotool click 1 2>/dev/null");
    EXPECT_TRUE(WaitFor([] { return LogHas("messages closed 3"); }, 5s)) << "the window stays open\n" << LogTail();
    const auto took = std::chrono::steady_clock::now() - clicked;
    EXPECT_LT(took, 200ms) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";

    // The assistant next: his line is heard within 2 s.
    std::this_thread::sleep_for(500ms);
    at = card.Now();
    Click(window, kAssistant[0], kAssistant[1]);
    ASSERT_TRUE(WaitFor([] { return LogHas("messages open 8"); }, 10s)) << LogTail();
    EXPECT_GT(card.Peak(at, 2000), 300) << "the assistant's line is not heard within 2 s";
    card.KeepAsWave(PictureFolder() / "staff-speech.wav");
    QuitToWindows(manager, id, window);
}

} // namespace
