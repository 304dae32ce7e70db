#include <gtest/gtest.h>

#include "support/SdlWindowMain.h"

#if defined(PXL_HAVE_SDL2) && defined(PXL_HAVE_X11)
#include <string>
#include <vector>

#include "platform/HostWindow.h"
#include "platform/Process.h"
#include "platform/Cursors.h"
#include "pxlkit/gui/WindowFixture.h"
#include "support/XvfbScreen.h"

// The window core's modal loop on the SDL backend: the pointer is polled from
// the real server and measured from the host window, and the quit ends it.
namespace {

constexpr const char* kTitle = "pxlkit window core xvfb check";

struct Sink : plat::EventSink {
    void OnCreate(HWND) override {}
    void OnEvent(const plat::Event&) override {}
};

class Hovered : public CPxlWindow {
public:
    void PxlEvMouseMove(CPunto p, uint16_t) override { moves.push_back(p); }
    std::vector<CPunto> moves;
};

class Timed : public CPxlDialog {
public:
    void PxlEvTimer(uint32_t, long) override { EndModal(7); }
};

class XvfbWindowCore : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        plat::UseRealClock();  // SDL's events come in real time
        host = plat::CreateHostWindow(plat::RECT{40, 30, 840, 630}, kTitle, &sink);
        ASSERT_NE(host, nullptr);
        main->hostWindow = host;
    }
    void TearDown() override {
        main->hostWindow = nullptr;
        plat::DestroyHostWindow(host);
        WindowFixture::TearDown();
    }
    Sink sink;
    HWND host = nullptr;
};

} // namespace

TEST_F(XvfbWindowCore, ThePolledPointerFindsTheWindowUnderItAndTheQuitEndsTheRun) {
    Timed dialog;
    dialog.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
    Hovered w;
    w.Create(&dialog, CRectangulo(100, 100, 200, 200), "", 0, 0, CColor(0u), CColor(0u));
    dialog.SetTimer(1, 300);
    EXPECT_EQ(dialog.RunModal(0), 7u);  // lets the window show
    ASSERT_NE(xvfb::WindowId(kTitle), 0u) << "the window was not found";
    plat::POINT at{150, 160};
    plat::ClientToScreen(host, at);
    xvfb::Shell("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y));
    dialog.KillTimer(1);  // a fresh phase: the run must last
    dialog.SetTimer(1, 300);
    EXPECT_EQ(dialog.RunModal(0), 7u);
    ASSERT_FALSE(w.moves.empty());
    EXPECT_EQ(w.moves.back(), CPunto(50, 60));

    plat::PostQuit();
    EXPECT_THROW(dialog.RunModal(0), CPxlModalQuit);
    plat::Event waiting;
    ASSERT_TRUE(plat::PeekEvent(waiting));
    EXPECT_EQ(waiting.kind, plat::EventKind::Quit);
    dialog.KillTimers();
}

#endif

int main(int argc, char** argv) { return SdlWindowTestMain(argc, argv); }
