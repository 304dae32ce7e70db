// A staff member's messages on the manager menu as a player meets them in the
// game's window, the sound on SDL's disk driver with the music off: STAFF
// SPEECH on in GAME OPTIONS, the board's messages opened and read out, a
// click on the president in the window closes it at once, and the assistant
// opened next reads his message out (after a 750 ms fade of the
// president's line). The output is kept in build/e2e/staff-speech.wav.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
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

// A staff member's figure on the menu (24 x 40 from his area's corner less
// (2, 3)): the president's and the assistant's.
constexpr int kBoard[2] = {401, 91}, kAssistant[2] = {465, 169};
// The staff member in the messages window: his 48 x 80 figure at (290, 0)
// of the window, which stands at (0, 240) of the menu.
constexpr int kInWindow[2] = {314, 280};

TEST(StaffSpeechXvfb, AClickOnTheStaffMemberClosesHisWindowAndTheNextOneSpeaks)
{
    TempWorkDir dir;
    const std::filesystem::path raw = PictureFolder() / "staff-speech.raw";
    ChildProcess manager;
    const unsigned long id = LaunchWithSoundTo(manager, raw, "MUSIC: OFF\r\n");
    ASSERT_NE(id, 0u) << "no main menu\n" << LogTail();
    std::this_thread::sleep_for(2s);
    const std::string window = std::to_string(xvfb::WindowId("VALDORIA FOOTBALL"));
    StartCareer(id, window, nullptr);
    PassSeasonStart(id, window);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << LogTail();
    std::this_thread::sleep_for(2s);
    // GAME OPTIONS (its opening effect takes no clicks), STAFF SPEECH, CONTINUE.
    Click(window, 742, 466);
    ASSERT_TRUE(WaitFor([] { return LogHas("options open"); }, 30s)) << LogTail();
    std::this_thread::sleep_for(3s);
    Click(window, 389, 329);
    std::this_thread::sleep_for(800ms);
    Click(window, 640, 455);
    ASSERT_TRUE(WaitFor([] { return LogHas("options closed"); }, 30s)) << LogTail();
    std::this_thread::sleep_for(1s);
    const DiskCard card(raw);

    // The board's messages: the president reads the first out.
    size_t at = card.Now();
    Click(window, kBoard[0], kBoard[1]);
    ASSERT_TRUE(WaitFor([] { return LogHas("messages open 3"); }, 10s)) << LogTail();
    EXPECT_GT(card.Peak(at, 2000), 300) << "the president's line is not heard";

    // A click on him: the window is gone at once, not after his line or its
    // 750 ms fade. The time counts xdotool's start and the log's polling too,
    // which a loaded machine stretches past 0.2 s: 0.5 s still tells the two.
    std::this_thread::sleep_for(1s);
    xvfb::Shell("xdotool mousemove --window " + window + " " + std::to_string(kInWindow[0]) + " " +
                std::to_string(kInWindow[1]) + " 2>/dev/null");
    std::this_thread::sleep_for(300ms);
    const auto clicked = std::chrono::steady_clock::now();
    xvfb::Shell("xdotool click 1 2>/dev/null");
    EXPECT_TRUE(WaitFor([] { return LogHas("messages closed 3"); }, 5s)) << "the window stays open\n" << LogTail();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - clicked);
    std::printf("the window went %lld ms after the click\n", static_cast<long long>(took.count()));
    EXPECT_LT(took, 500ms);

    // The assistant next: his line is heard within 2 s.
    std::this_thread::sleep_for(500ms);
    at = card.Now();
    Click(window, kAssistant[0], kAssistant[1]);
    ASSERT_TRUE(WaitFor([] { return LogHas("messages open 8"); }, 10s)) << LogTail();
    const double heard = card.Peak(at, 2000);
    std::printf("the assistant's line: loudest 50 ms within 2 s of the click %.0f\n", heard);
    EXPECT_GT(heard, 300) << "the assistant's line is not heard within 2 s";
    card.KeepAsWave(PictureFolder() / "staff-speech.wav");
    QuitToWindows(manager, id, window);
}

} // namespace
