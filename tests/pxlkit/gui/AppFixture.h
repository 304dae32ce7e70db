/*
 * Starts the library without a real display, for tests of the application and its main window.
 * DisplayDevice plays the graphics device, appplugin offers it under the name of the plug-in
 * library, and AppFixture sets both up, starts the main window on request and puts the library's
 * statics back afterwards. ScriptedApp serves tests that run a whole application, with functions
 * in place of the window's own Initialize and Go.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/DisplayModes.h"
#include "platform/HostWindow.h"
#include "platform/Process.h"
#include "platform/SharedLibrary.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/AppWindow.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/WinApp.h"

// A memory device whose display the test configures: its modes, the
// desktop's format and gamma control.
class DisplayDevice : public CMemoryDevice {
public:
    DisplayDevice() { Standard(); }
    // The display both backends offer.
    void Standard() {
        // Emptied first, so that repeated calls do not pile up modes. A test that wants other
        // modes clears or extends the list before Start.
        modes.RemoveAll();
        gamma = false;
        for (const plat::DisplayMode& m : plat::kDisplayModes) Add(m.width, m.height, Desc2Depth(m.pixel));
        Depth2Desc(kDepth565, desktop.pixel);
    }
    void Add(int w, int h, uint32_t depth) {
        TModeInfo m;
        Depth2Desc(depth, m.pixel);
        m.width = w;
        m.height = h;
        modes.Add(m);
    }
    const CLista<TModeInfo>& GetModes() override { return modes; }
    // The comma copies the format and then returns true.
    bool GetDisplayFormat(TModeInfo* out) override { return *out = desktop, true; }
    bool CanSetGamma() override { return gamma; }
    // Without gamma control the && stops early: the result is false and ramp keeps its old value.
    bool SetGammaRamp(const TGammaRamp* r, bool) override { return gamma && (ramp = *r, true); }

    CLista<TModeInfo> modes;
    TModeInfo desktop;
    bool gamma = false;
    TGammaRamp ramp{};
};

// The one device of the "blitvane.dll" the library loads in these tests.
namespace appplugin {
// Must point to a device before the library calls Create, which hands out this pointer whatever
// index it gets.
inline DisplayDevice* next = nullptr;
inline CDevice* Create(int) { return next; }
inline int Count() { return 1; }
inline void Destroy(CDevice** d) { *d = nullptr; }  // the fixture owns it
inline const char* Describe(int) { return "display"; }
inline void Register(const char* name) {
    // The casts drop the signatures, so each function has to match the type the library calls it
    // with; the compiler cannot notice a difference.
    plat::RegisterInProcessLibrary(name, {{"CrearDevice", reinterpret_cast<void*>(&Create)},
                                          {"NumeroDispositivos", reinterpret_cast<void*>(&Count)},
                                          {"DestruirDevice", reinterpret_cast<void*>(&Destroy)},
                                          {"DescripcionDispositivo", reinterpret_cast<void*>(&Describe)}});
}
} // namespace appplugin

// Headless start-ups of the library on a configured display: the statics of
// the graphics go back to their start values after each test.
class AppFixture : public testing::Test {
protected:
    void SetUp() override {
        plat::headless::Reset();
        plat::UseVirtualClock(1000);
        device.Standard();
        // Set before the library is registered, so that a device is ready as soon as blitvane.dll
        // can be found.
        appplugin::next = &device;
        appplugin::Register("blitvane.dll");
        IdAPI_2D = kApiSoftwareMMX;
        CPxlWindow::EnableOpenModes(false);
        CPxlWindow::SetLanguage(1);
    }
    void TearDown() override {
        // The window and the graphics end first, while the device and its library still exist.
        // Only then is the library unregistered and are the statics reset; a static left out here
        // would carry its value into the next test.
        delete main;
        main = nullptr;
        CPxlMainWindow::PxlEnd();
        plat::UnregisterInProcessLibrary("blitvane.dll");
        CPxlWindow::ClearTimers();
        CPxlWindow::modalWindow = CPxlWindow::focusWindow = CPxlWindow::mouseWindow = nullptr;
        CPxlWindow::lastPointWindow = CPxlWindow::captureWindow = nullptr;
        CPxlWindow::EnableOpenModes(true);
        CPxlWindow::fullScreen = CPxlWindow::paused = CPxlMainWindow::wantFullScreen = true;
        CPxlWindow::startFull = false;
        CPxlMainWindow::intchg = false;
        CPxlMainWindow::m_bPrimerModo = true;
        CPxlMainWindow::m_depth16bits = CPxlMainWindow::m_maxDepth = 0;
        CPxlMainWindow::fullHideCursor = false;
        CPxlMainWindow::m_bCursorOn = true;
        IdAPI_2D = kApiSoftwareMMX;
        PxlSetDepth(16);
        plat::SetCommandLine(0, nullptr);
        plat::UseRealClock();
        plat::headless::Reset();
    }

    // The main window over its host window with the graphics started.
    bool Start(int w, int h, uint32_t depth) {
        // Size and depth are set before the window is created. TearDown deletes main, also when
        // the start failed, but a second Start in one test would lose the first window.
        PxlSetWidth(w);
        PxlSetHeight(h);
        PxlSetDepth(depth);
        main = new CPxlMainWindow;
        return main->CreateAppWindow() && CPxlMainWindow::PxlStarted();
    }
    HWND Host() const { return main->MFCWnd(); }
    plat::headless::MemoryPresentTarget* Target() const { return plat::headless::TargetOf(Host()); }
    static void Post(plat::EventKind kind) {
        plat::Event e;
        e.kind = kind;
        plat::headless::Post(e);
    }
    static void PostButton(plat::EventKind kind, int x, int y) {
        plat::Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        // The keys tell what is held after the event, so a release carries no left button.
        e.keys = kind == plat::EventKind::LButtonDown ? kMkLButton : 0;
        plat::headless::Post(e);
    }
    static void PumpAll() {
        plat::Event e;
        // Peeking first means that PumpEvent is not called on an empty queue; the loop also ends
        // when PumpEvent returns false.
        while (plat::PeekEvent(e) && plat::PumpEvent()) {}
    }

    DisplayDevice device;
    CPxlMainWindow* main = nullptr;
};

// An application whose main window runs a test's program in Go.
class ScriptedApp : public CPxlWinApp {
public:
    class Main : public CPxlMainWindow {
    public:
        // The window keeps a reference, so the application has to outlive it.
        explicit Main(ScriptedApp& app) : app_(app) {}
        int Initialize() override {
            // A script replaces the base method entirely and must call CPxlMainWindow::Initialize
            // itself if it needs that work done.
            if (app_.initialize) return app_.initialize(*this);
            return CPxlMainWindow::Initialize();
        }
        int Go() override {
            // Counted before the choice, so calls without a script count too.
            app_.goCalls++;
            if (app_.go) return app_.go(*this);
            return CPxlMainWindow::Go();
        }

    private:
        ScriptedApp& app_;
    };

    CPxlMainWindow* CreateMainWindow() override { return withMain ? new Main(*this) : nullptr; }
    int PxlBeginApplication() override {
        PxlSetWidth(800);
        PxlSetHeight(600);
        CPxlWindow::SetLanguage(1);
        // Keeps the API selected at this moment for the test to check; -1 means that this method
        // was not reached.
        idAtBegin = IdAPI_2D;
        return begin;
    }
    int PxlEndApplication() override { return endCode; }

    bool withMain = true;
    int begin = 1;
    int endCode = 0;
    int goCalls = 0;
    int idAtBegin = -1;
    std::function<int(Main&)> initialize;
    std::function<int(Main&)> go;
};
