/*
 * Runs modal loops on the headless platform and checks that queued keys reach the sink and a
 * watching input device, that a quit ends the loop, and that the polled pointer arrives in client
 * coordinates. SetUp resets the platform before it creates the host window and attaches it to
 * main. TearDown detaches it before destroying it, so main does not keep a dead handle. Sink and
 * Tracked only record what they are given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "platform/Cursors.h"
#include "platform/HostWindow.h"
#include "platform/headless/Headless.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/InputDevice.h"

// The window core on the headless platform: events come from its queue, the
// pointer from its cursor and screen positions through the main window's host
// window.
namespace {

class Sink : public plat::EventSink {
public:
    void OnCreate(HWND) override {}
    void OnEvent(const plat::Event& e) override { kinds.push_back(e.kind); }
    std::vector<plat::EventKind> kinds;
};

// Records the mouse moves the modal loop's cursor poll hands it.
class Tracked : public CPxlDialog {
public:
    void PxlEvMouseMove(CPunto p, uint16_t) override { moves.push_back(p); }
    std::vector<CPunto> moves;
};

class HostBridgeTest : public WindowFixture {
protected:
    void SetUp() override {
        plat::headless::Reset();
        WindowFixture::SetUp();
        host = plat::CreateHostWindow(plat::RECT{50, 40, 850, 640}, "host", &sink);
        ASSERT_NE(host, nullptr);
        main->hostWindow = host;
    }
    void TearDown() override {
        main->hostWindow = nullptr;
        plat::DestroyHostWindow(host);
        WindowFixture::TearDown();
        plat::headless::Reset();
    }
    plat::Event Key(plat::EventKind kind) {
        plat::Event e;
        e.kind = kind;
        e.window = host;
        e.virtualKey = 'A';
        e.scanCode = 0x1E;
        return e;
    }

    Sink sink;
    HWND host = nullptr;
};

} // namespace

TEST_F(HostBridgeTest, EventsReachTheHostWindowAndTheQuitEndsTheRunAndStays) {
    pxlInputDevices.Add(CInputDevice(host, IDT_KEYBOARD, 16));
    // The mapped scan code is the one Key puts into its events, so the device recognises both.
    pxlInputDevices[0].MapKey(IDB_BUTTON1, 0x1E);
    plat::headless::Post(Key(plat::EventKind::KeyDown));
    plat::headless::Post(Key(plat::EventKind::KeyUp));
    // Queued behind the two keys, so both are delivered before the loop ends.
    plat::PostQuit();
    CPxlDialog d;
    d.Create(main, CRectangulo(0, 0, 100, 100), "", 0, 0, CColor(0u), CColor(0u));
    EXPECT_THROW(d.RunModal(0), CPxlModalQuit);
    EXPECT_EQ(sink.kinds, (std::vector<plat::EventKind>{plat::EventKind::KeyDown, plat::EventKind::KeyUp}));
    EXPECT_EQ(pxlInputDevices[0].EventCount(), 2);  // the device watched both
    plat::Event waiting;
    // The quit is still in the queue after the throw, where an outer loop can find it too.
    ASSERT_TRUE(plat::PeekEvent(waiting));
    EXPECT_EQ(waiting.kind, plat::EventKind::Quit);
    // The device list is global and its entry refers to this host window, so it is emptied before
    // the window is destroyed.
    pxlInputDevices.RemoveAll();
}

TEST_F(HostBridgeTest, ThePolledPointerIsMeasuredFromTheHostWindow) {
    Tracked d;
    d.Create(main, CRectangulo(100, 100, 300, 200), "", 0, 0, CColor(0u), CColor(0u));
    // Host origin, dialog origin and client point add up: 50 + 100 + 30 = 180 and 40 + 100 + 20 =
    // 160.
    plat::SetCursorPos(50 + 130, 40 + 120);
    CPunto p(30, 20);
    d.CliToAbs(p);
    EXPECT_EQ(p, CPunto(50 + 130, 40 + 120));
    d.RunModal(2);
    ASSERT_FALSE(d.moves.empty());
    EXPECT_EQ(d.moves.front(), CPunto(30, 20));
}
