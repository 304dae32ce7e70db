/*
 * Drives the headless platform, which replaces window, events, clock, display, message boxes and
 * cursor with state a test can set and read. Window tests share a fixture: it resets that state,
 * starts a virtual clock at 1000 and opens an 800 by 600 window whose events go to a recording
 * sink. A typical test posts an event, pumps it and looks at what the sink holds; the drawing
 * tests read the present target instead. The state outlives a single test, so the fixture and
 * several other tests begin with Reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Cursors.h"
#include "platform/DisplayModes.h"
#include "platform/HostWindow.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "support/CursorFiles.h"
#include "support/TempDir.h"

namespace {

using plat::Event;
using plat::EventKind;

// Asks for the present target from inside OnCreate, so a target attached only after creation would
// show up as null here.
struct Recorder : plat::EventSink {
    void OnCreate(HWND window) override {
        created = window;
        targetAtCreate = plat::PresentTargetOf(window);
    }
    void OnEvent(const Event& e) override { seen.push_back(e); }
    HWND created = nullptr;
    plat::PresentTarget* targetAtCreate = nullptr;
    std::vector<Event> seen;
};

class HeadlessWindow : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::Reset();
        plat::UseVirtualClock(1000);
        window = plat::CreateHostWindow(plat::RECT{100, 50, 900, 650}, "Test", &sink);
    }
    void TearDown() override {
        // The window goes first, while the sink it reports to still exists and before the headless
        // state is reset.
        plat::DestroyHostWindow(window);
        plat::headless::Reset();
        plat::UseRealClock();
    }
    Event Make(EventKind kind) {
        Event e;
        e.kind = kind;
        return e;
    }
    Recorder sink;
    HWND window = nullptr;
};

TEST_F(HeadlessWindow, CreateRunsTheSinkWithThePresentTargetInPlace) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sink.created, window);
    EXPECT_NE(sink.targetAtCreate, nullptr);
    EXPECT_EQ(sink.targetAtCreate, plat::PresentTargetOf(window));
    // No frame is taken off the rectangle: 900 - 100 is 800 and 650 - 50 is 600.
    const plat::RECT client = plat::ClientRect(window);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    plat::POINT p{10, 20};
    // Converts in place by adding the window's corner: 10 + 100 and 20 + 50.
    plat::ClientToScreen(window, p);
    EXPECT_EQ(p.x, 110);
    EXPECT_EQ(p.y, 70);
    plat::ScreenToClient(window, p);
    EXPECT_EQ(p.x, 10);
}

TEST_F(HeadlessWindow, PeekKeepsTheEventAndPumpDeliversIt) {
    Event key = Make(EventKind::KeyDown);
    key.scanCode = 0x1F;
    plat::headless::Post(key);
    Event seen;
    ASSERT_TRUE(plat::PeekEvent(seen));
    // The second peek succeeds because the first left the event in the queue.
    ASSERT_TRUE(plat::PeekEvent(seen));
    EXPECT_EQ(seen.kind, EventKind::KeyDown);
    EXPECT_EQ(seen.time, 1000u);
    EXPECT_TRUE(sink.seen.empty());
    EXPECT_TRUE(plat::PumpEvent());
    ASSERT_EQ(sink.seen.size(), 1u);
    EXPECT_EQ(sink.seen[0].scanCode, 0x1F);
    EXPECT_FALSE(plat::PeekEvent(seen));
}

TEST_F(HeadlessWindow, MouseMovesOnlyUpdateTheKeyFlags) {
    Event move = Make(EventKind::MouseMove);
    move.keys = plat::kKeyLButton | plat::kKeyShift;
    plat::headless::Post(move);
    // The pump answers true for the move it took, even though the sink is not told of it.
    EXPECT_TRUE(plat::PumpEvent());
    EXPECT_TRUE(sink.seen.empty());
    EXPECT_EQ(plat::LastMouseKeys(), plat::kKeyLButton | plat::kKeyShift);
    EXPECT_FALSE(plat::RestartsIdle(move));
    EXPECT_TRUE(plat::RestartsIdle(Make(EventKind::KeyDown)));
}

TEST_F(HeadlessWindow, QuitComesLastAndStaysPosted) {
    plat::headless::Post(Make(EventKind::Char));
    plat::PostQuit();
    EXPECT_TRUE(plat::PumpEvent());   // the character first
    EXPECT_EQ(sink.seen.size(), 1u);
    // A pump does not use up the quit, so an outer loop that pumps after an inner one has ended
    // would end too.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(plat::PumpEvent());
        Event seen;
        ASSERT_TRUE(plat::PeekEvent(seen));
        EXPECT_EQ(seen.kind, EventKind::Quit);
    }
}

TEST_F(HeadlessWindow, EventsOfADestroyedWindowAreDropped) {
    Recorder other;
    HWND second = plat::CreateHostWindow(plat::RECT{0, 0, 10, 10}, "", &other);
    plat::headless::Post(Make(EventKind::Paint));   // to the newest: the second
    plat::DestroyHostWindow(second);
    Event seen;
    // False also shows that the paint did not pass on to the fixture's window, which is still
    // open.
    EXPECT_FALSE(plat::PeekEvent(seen));
    EXPECT_TRUE(other.seen.empty());
}

TEST_F(HeadlessWindow, IdleWaitMovesTheClockToTheNextTimerOrAFewMilliseconds) {
    plat::WaitIdle(2);
    EXPECT_EQ(plat::TimeGetTime(), 1002u);
    // The longest possible wait is cut to kIdleWaitMs, so a distant timer cannot make one wait
    // jump far ahead.
    plat::WaitIdle(0xFFFFFFFFu);
    EXPECT_EQ(plat::TimeGetTime(), 1002u + plat::kIdleWaitMs);
    plat::headless::Post(Make(EventKind::Paint));
    plat::WaitIdle(100);   // an event waits: no time passes
    EXPECT_EQ(plat::TimeGetTime(), 1002u + plat::kIdleWaitMs);
}

TEST_F(HeadlessWindow, PresentWithADirtyRectangleChangesOnlyThatRectangle) {
    auto* target = plat::headless::TargetOf(window);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->Configure(8, 4, plat::kPixel565, false));
    std::vector<uint16_t> frame(8 * 4, 0x1111);
    // The pitch is in bytes: 8 pixels of 2 bytes make 16. A null rectangle presents the whole
    // frame.
    ASSERT_TRUE(target->Present(frame.data(), 16, nullptr));
    std::fill(frame.begin(), frame.end(), 0xF800);
    // Right and bottom are exclusive: columns 2 to 4 and rows 1 to 2, so 6 of the 32 pixels change
    // although the whole source frame is new.
    const plat::RECT dirty{2, 1, 5, 3};
    ASSERT_TRUE(target->Present(frame.data(), 16, &dirty));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(target->PixelAt(x, y), inside ? 0xF800u : 0x1111u) << x << "," << y;
        }
    ASSERT_EQ(target->presented.size(), 2u);
    EXPECT_EQ(target->presented[1].left, 2);
    EXPECT_EQ(target->presented[1].bottom, 3);
}

// A long run presents without end: the record keeps the latest presents.
TEST_F(HeadlessWindow, ALongRunKeepsItsLatestPresentsNotAll) {
    auto* target = plat::headless::TargetOf(window);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->Configure(8, 4, plat::kPixel565, false));
    const std::vector<uint16_t> frame(8 * 4, 0x1111);
    constexpr size_t kKept = plat::headless::MemoryPresentTarget::kPresentsKept;
    constexpr int32_t kPresents = static_cast<int32_t>(5 * kKept);
    for (int32_t i = 0; i < kPresents; ++i) {
        // The width runs from 1 to 8 with i, so a kept present can be told from its neighbours: i
        // = 9 gives 2.
        const plat::RECT dirty{0, 0, 1 + i % 8, 1};
        ASSERT_TRUE(target->Present(frame.data(), 16, &dirty));
        // The record may grow to twice the kept number, which leaves room for dropping old entries
        // in batches.
        ASSERT_LE(target->presented.size(), 2 * kKept);
    }
    ASSERT_GE(target->presented.size(), kKept);
    EXPECT_EQ(target->presented.back().right, 1 + (kPresents - 1) % 8);
    EXPECT_EQ(target->presented[target->presented.size() - 2].right, 1 + (kPresents - 2) % 8);
}

TEST_F(HeadlessWindow, DisplayAnswersFollowTheDecisionAndAreSettable) {
    auto* target = plat::headless::TargetOf(window);
    ASSERT_EQ(target->ModeCount(), 3);
    EXPECT_EQ(target->Mode(1).width, 800);
    EXPECT_EQ(target->Mode(1).pixel.greenMask, 0x07E0u);
    EXPECT_EQ(target->DesktopMode().pixel.bits, 16);
    uint16_t ramp[3][256] = {};
    EXPECT_FALSE(target->CanSetGamma());
    EXPECT_FALSE(target->SetGammaRamp(ramp));
    target->gammaSupported = true;
    // Setting the last entry of the last channel shows that the table is taken over right to its
    // end.
    ramp[2][255] = 0xFFFF;
    EXPECT_TRUE(target->SetGammaRamp(ramp));
    EXPECT_EQ(target->gamma[2][255], 0xFFFF);
    target->surfacesReset = true;
    // Taking the flag clears it, so one reset is reported once.
    EXPECT_TRUE(target->TakeSurfacesReset());
    EXPECT_FALSE(target->TakeSurfacesReset());
}

TEST(HeadlessProcess, MessageBoxesAnswerFromTheQueueAndAreLogged) {
    plat::headless::Reset();
    // One answer is queued for three boxes; the later two fall back to the first button of their
    // style, Yes and OK.
    plat::headless::QueueAnswer(plat::kIdNo);
    EXPECT_EQ(plat::MessageBox(nullptr, "\x80 5", "Caption", plat::kMbYesNo | plat::kMbIconQuestion), plat::kIdNo);
    EXPECT_EQ(plat::MessageBox(nullptr, "Again", "", plat::kMbYesNo), plat::kIdYes);   // first button
    EXPECT_EQ(plat::MessageBox(nullptr, "Ok", "", plat::kMbOkCancel), plat::kIdOk);
    const auto& log = plat::headless::MessageBoxes();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "\x80 5");
    EXPECT_EQ(log[0].caption, "Caption");
    EXPECT_EQ(log[0].style, plat::kMbYesNo | plat::kMbIconQuestion);
    EXPECT_EQ(log[0].answer, plat::kIdNo);
    plat::headless::Reset();
}

TEST(HeadlessProcess, DesktopDepthNeverBelowEightAndCommandLineJoined) {
    plat::headless::Reset();
    EXPECT_EQ(plat::DesktopBitsPerPixel(), 16);
    plat::headless::SetDesktopBits(4);
    EXPECT_EQ(plat::DesktopBitsPerPixel(), 8);
    plat::headless::Reset();
    const char* argv[] = {"manager", "blitvane.dll", "x"};
    plat::SetCommandLine(3, argv);
    // The program name in argv[0] is left out and the rest is joined with a space, so a count of 1
    // gives an empty line.
    EXPECT_EQ(plat::CommandLine(), "blitvane.dll x");
    plat::SetCommandLine(1, argv);
    EXPECT_EQ(plat::CommandLine(), "");
    plat::SetProgramFolder("/opt/game");
    EXPECT_EQ(plat::ProgramFolder(), "/opt/game/");
    const int beeps = plat::headless::Beeps();
    plat::Beep();
    EXPECT_EQ(plat::headless::Beeps(), beeps + 1);
}

TEST(HeadlessCursor, DisplayCounterAndPointConfinementHideThePointer) {
    plat::headless::Reset();
    // The counter starts at 0 and the pointer shows while it is not negative: hiding gives -1,
    // showing again 0.
    EXPECT_EQ(plat::ShowCursor(false), -1);
    EXPECT_FALSE(plat::headless::PointerVisible());
    EXPECT_EQ(plat::ShowCursor(true), 0);
    EXPECT_TRUE(plat::headless::PointerVisible());
    // A rectangle one pixel wide and high hides the pointer although the counter is back at 0; the
    // 800 by 600 area below brings it back.
    const plat::RECT point{400, 300, 401, 301};
    plat::ClipCursor(&point);
    EXPECT_FALSE(plat::headless::PointerVisible());
    plat::RECT clip{};
    ASSERT_TRUE(plat::GetClipCursor(clip));
    EXPECT_EQ(clip.left, 400);
    const plat::RECT area{0, 0, 800, 600};
    plat::ClipCursor(&area);
    EXPECT_TRUE(plat::headless::PointerVisible());
    plat::ClipCursor(nullptr);
    // Without a confinement there is no rectangle to report, so the call answers false.
    EXPECT_FALSE(plat::GetClipCursor(clip));
    plat::SetCursorPos(12, 34);
    plat::POINT p{};
    ASSERT_TRUE(plat::GetCursorPos(p));
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
}

TEST(HeadlessCursor, FilesGiveTheirPictureAndBadOnesTheArrow) {
    TempWorkDir dir;
    TempWorkDir::Write("Cursores/hand.cur", cursorfiles::Cur(4, 3, 2, 1));
    TempWorkDir::Write("Cursores/busy.ani", cursorfiles::Ani(cursorfiles::Cur(3, 3, 1, 2)));
    std::string bad = cursorfiles::Cur(4, 3, 2, 1);
    bad.resize(bad.size() - 3);   // the mask's last row is cut
    TempWorkDir::Write("Cursores/bad.cur", bad);

    void* hand = plat::LoadCursorFromFile("Cursores\\hand.cur");
    // The same file under another spelling gives the same handle, so handles can be compared to
    // tell cursors apart.
    EXPECT_EQ(plat::LoadCursorFromFile("Cursores\\HAND.cur"), hand);
    const plat::CursorImage* picture = plat::headless::CursorPicture(hand);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 4);
    EXPECT_EQ(picture->hotX, 2);
    EXPECT_EQ(picture->hotY, 1);
    const plat::CursorImage* busy = plat::headless::CursorPicture(plat::LoadCursorFromFile("Cursores\\busy.ani"));
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->width, 3);
    EXPECT_EQ(busy->hotY, 2);
    // A damaged file gives the arrow but a name not on disk gives null, so a caller has to expect
    // both.
    EXPECT_EQ(plat::LoadCursorFromFile("Cursores\\bad.cur"), plat::LoadArrowCursor());
    EXPECT_EQ(plat::LoadCursorFromFile("Cursores\\none.cur"), nullptr);

    plat::SetCursor(hand);
    EXPECT_EQ(plat::headless::ShownCursor(), hand);
    EXPECT_EQ(plat::GetCursor(), hand);
}

} // namespace
