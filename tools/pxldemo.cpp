// A small program on the library: a dialog with three buttons and a label.
// The button clicked ends it and gives the exit code 11, 12 or 13.
//   pxldemo [--headless] [--click X,Y]... [--timing] [plug-in file name]
// Without --headless it opens an SDL window when a display is there. Clicks
// (client coordinates) are posted to the headless window once it shows;
// --timing prints the time from the entry to the first presented frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Process.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/WinApp.h"

namespace {

using Clock = std::chrono::steady_clock;
// Set as main's first statement, so both timings include the argument parsing and the start of
// SDL.
Clock::time_point gEntry;
bool gTiming = false;
std::vector<plat::POINT> gClicks;

// The three buttons take consecutive ids from here, 101 to 103. The message map's range and the
// exit code arithmetic both depend on that.
constexpr uint32_t kFirstButton = 101;
constexpr uint32_t kTimerFirstFrame = 1;

class DemoDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    // Turns the id of the clicked control into the dialog's result: the third button gives 103 -
    // 101 + 11 = 13.
    int OnButton(CPxlWindow& w) {
        EndModal(w.CtlId() - kFirstButton + 11);
        return 1;
    }
    // The first timer pass comes after the first frame was presented.
    void PxlEvTimer(uint32_t id, long) override {
        if (id != kTimerFirstFrame) return;
        // The timer is stopped on its first pass, so the time is printed once and not at every
        // tick.
        KillTimer(id);
        if (gTiming) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - gEntry).count();
            std::fprintf(stderr, "first frame after %.1f ms\n", ms);
        }
    }
};

const PXLW_MSGENTRY DemoDialog::pxlwMsgEntry[] = {
    {kNcClick, kFirstButton, kFirstButton + 2, PxlwOn(&DemoDialog::OnButton)},
    {0, 0, 0, nullptr},
};
// Names the base dialog's map as the parent, which keeps its handlers reachable beside the button
// range added here.
const PXLW_MSGMAP DemoDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, DemoDialog::pxlwMsgEntry};

class DemoWindow : public CPxlMainWindow {
public:
    DemoWindow() { text = "pxlkit demo"; }
    int Go() override {
        DemoDialog dialog;
        // The dialog covers the window from 0,0, so positions inside it equal the client
        // coordinates that --click takes.
        dialog.Create(this, CRectangulo(0, 0, Width(), Height()), "", 0, 0, CColor(0u), CColor(0x204060u));
        CPxlStaticControl label;
        label.Create(&dialog, CRectangulo(220, 120, 580, 160), "Choose a button", 0, 0, CColor(0xFFFFFFu),
                     CColor(0x204060u));
        CPxlButtonControl buttons[3];
        const char* names[3] = {"One", "Two", "Three"};
        // Each button is 100 wide and starts 130 after the one before. The third spans x 480 to
        // 580 and y 260 to 300, so a click at 530,280 hits it.
        for (int i = 0; i < 3; ++i)
            buttons[i].Create(&dialog, CRectangulo(220 + 130 * i, 260, 320 + 130 * i, 300), names[i], 0,
                              kFirstButton + static_cast<uint32_t>(i), CColor(0u), CColor(0xC0C0C0u));
        dialog.SetTimer(kTimerFirstFrame, 1);
        // Each click is a press and a release at the same point, in command line order. They are
        // posted before RunModal, so the dialog and its buttons exist by the time its loop handles
        // them.
        for (const plat::POINT& p : gClicks) {
            plat::Event e;
            e.kind = plat::EventKind::LButtonDown;
            e.x = p.x;
            e.y = p.y;
            e.keys = 1;
            plat::headless::Post(e);
            e.kind = plat::EventKind::LButtonUp;
            e.keys = 0;
            plat::headless::Post(e);
        }
        // Holds the code passed to EndModal. It is kept in a member because Go itself returns 1
        // whichever button was clicked.
        result = dialog.RunModal(0);
        return 1;
    }
    uint32_t result = 0;
};

class DemoApp : public CPxlWinApp {
public:
    CPxlMainWindow* CreateMainWindow() override { return window = new DemoWindow; }
    int PxlBeginApplication() override {
        PxlSetWidth(800);
        PxlSetHeight(600);
        CPxlWindow::SetLanguage(1);
        return 1;
    }
    int PxlEndApplication() override { return static_cast<int>(code); }
    int InitInstance() override {
        const int r = CPxlWinApp::InitInstance();
        // The window is read only while it is still the registered main window. Otherwise the
        // pointer is not followed and the code stays 0.
        if (window && CPxlMainWindow::MainWnd() == window) code = window->result;
        return r;
    }
    DemoWindow* window = nullptr;
    uint32_t code = 0;
};

} // namespace

int main(int argc, char** argv) {
    gEntry = Clock::now();
    bool headless = false;
    // Collects what is handed on to the library: the program name, then each argument not consumed
    // below.
    std::vector<const char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        int x = 0, y = 0;
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--timing") == 0) {
            gTiming = true;
        } else if (std::strcmp(argv[i], "--click") == 0 && i + 1 < argc && std::sscanf(argv[i + 1], "%d,%d", &x, &y) == 2) {
            gClicks.push_back(plat::POINT{x, y});
            ++i;
        } else {
            // The plug-in name arrives here, and so does a --click whose value is missing or does
            // not start with two numbers like 530,280.
            args.push_back(argv[i]);
        }
    }
    // A failed SDL start is reported but does not end the program, which goes on headless.
    if (!headless && std::getenv("DISPLAY")) {
        if (!plat::UseSdlBackend()) std::fprintf(stderr, "pxldemo: no SDL window, running headless\n");
        else if (gTiming)
            std::fprintf(stderr, "SDL ready after %.1f ms\n",
                         std::chrono::duration<double, std::milli>(Clock::now() - gEntry).count());
    }
    DemoApp app;
    return PxlRunApplication(app, static_cast<int>(args.size()), args.data());
}
