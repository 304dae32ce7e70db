#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/AppFixture.h"

namespace {

using Mode = std::vector<uint32_t>;  // depth codes of 800 x 600 modes

class MainWindowTest : public AppFixture {
protected:
    void Display(const Mode& depths, uint32_t desktop = kDepth565) {
        device.modes.RemoveAll();
        for (uint32_t d : depths) device.Add(800, 600, d);
        Depth2Desc(desktop, device.desktop.pixel);
    }
    void StartAndInitialise(uint32_t depth) {
        ASSERT_TRUE(Start(800, 600, depth));
        ASSERT_EQ(main->Initialize(), 1);
    }
};

TEST_F(MainWindowTest, TheRequestedDepthResolvesAgainstTheDevicesModes) {
    struct Case {
        Mode modes;
        uint32_t request;
        uint32_t resolved;
    } cases[] = {
        {{kDepth565, kDepth32}, 33, kDepth32},
        {{kDepth8, kDepth555, kDepth565}, 33, kDepth555},  // the first 16-bit code listed
        {{kDepth565, kDepth24}, 33, kDepth24},
        {{kDepth8, kDepth565}, 24, kDepth565},            // Start lowers 24 to 16
    };
    for (const Case& c : cases) {
        Display(c.modes);
        StartAndInitialise(c.request);
        EXPECT_EQ(PxlGetDepth(), c.resolved) << "request " << c.request;
        TearDown();
        SetUp();
    }
}

TEST_F(MainWindowTest, AnyOf16BitsWithoutAny16BitModeResolvesToNothing) {
    Display({kDepth32});
    StartAndInitialise(33);
    EXPECT_EQ(PxlGetDepth(), static_cast<uint32_t>(kDepth32));
    PxlSetDepth(34);
    main->SetMode(-1, 800, 600, 0);
    EXPECT_EQ(PxlGetDepth(), 0u);
}

TEST_F(MainWindowTest, ADepthOtherThanTheDesktopsRunsFullScreenTheDefaultDisplayAWindow) {
    Display({kDepth565, kDepth32});
    StartAndInitialise(33);  // 32 bits on a 16-bit desktop
    EXPECT_TRUE(CPxlWindow::FullScreen());
    EXPECT_TRUE(plat::IsFullScreen(Host()));
    EXPECT_FALSE(CPxlWindow::Paused());
    TearDown();
    SetUp();

    StartAndInitialise(33);  // the standard display: 5-6-5 everywhere
    EXPECT_EQ(PxlGetDepth(), static_cast<uint32_t>(kDepth565));
    EXPECT_FALSE(CPxlWindow::FullScreen());
    EXPECT_FALSE(plat::IsFullScreen(Host()));
    EXPECT_EQ(CPxlWindow::screenBack.Width(), 800);
    EXPECT_EQ(main->buffer, &CPxlWindow::screenBack);
}

TEST_F(MainWindowTest, NoDeviceOfferingTheModeFailsTheStartAndFreesThePlugin) {
    IdAPI_2D = kApiSoftware;
    appplugin::Register("softvane.dll");
    EXPECT_FALSE(Start(1280, 1024, 33));
    EXPECT_EQ(IdAPI_2D, kApiSoftwareMMX);
    EXPECT_EQ(plat::InProcessLoadCount("softvane.dll"), 0);
    EXPECT_EQ(CPxlMainWindow::NumAPIs(), 0);
    plat::UnregisterInProcessLibrary("softvane.dll");
}

TEST_F(MainWindowTest, AMissingSelectedPluginFallsBackToTheShippedOne) {
    IdAPI_2D = kApiSoftware;  // "softvane.dll" is not built
    ASSERT_TRUE(Start(800, 600, 33));
    EXPECT_EQ(IdAPI_2D, kApiSoftwareMMX);
    EXPECT_STREQ(CPxlMainWindow::GetAPI2D()->GetDescripcion(), "blitvane.dll");
}

TEST_F(MainWindowTest, TheSecondMainWindowThrowsAndTheGraphicsEndOnce) {
    ASSERT_TRUE(Start(800, 600, 33));
    try {
        CPxlMainWindow second;
        FAIL() << "a second main window was made";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, kPxlErrorGeneral);
        EXPECT_STREQ(e.text, "Se han creado dos ventanas principales.");
    }
    EXPECT_EQ(CPxlMainWindow::MainWnd(), main);
    EXPECT_TRUE(CPxlMainWindow::PxlStart());  // already started: nothing loads
    EXPECT_EQ(plat::InProcessLoadCount("blitvane.dll"), 1);
    CPxlMainWindow::PxlEnd();
    CPxlMainWindow::PxlEnd();
    EXPECT_FALSE(CPxlMainWindow::PxlStarted());
    EXPECT_EQ(plat::InProcessLoadCount("blitvane.dll"), 0);
}

// ---- routing -------------------------------------------------------------------------------

class Recorder : public CPxlMainWindow {
public:
    void EvFullScreen(bool windowed) override { events.push_back(windowed); }
    std::vector<bool> events;
};

TEST_F(MainWindowTest, AltEnterTogglesFullScreenAtTheDesktopsDepthAndOnlyBeepsAtAnother) {
    PxlSetWidth(800);
    PxlSetHeight(600);
    PxlSetDepth(33);
    auto* recorder = new Recorder;
    main = recorder;
    ASSERT_TRUE(main->CreateAppWindow());
    ASSERT_EQ(main->Initialize(), 1);
    ASSERT_FALSE(plat::IsFullScreen(Host()));

    Post(plat::EventKind::AltEnter);
    PumpAll();
    EXPECT_TRUE(CPxlWindow::FullScreen());
    EXPECT_TRUE(plat::IsFullScreen(Host()));
    Post(plat::EventKind::Close);  // full screen: closing does nothing
    Post(plat::EventKind::AltEnter);
    PumpAll();
    EXPECT_TRUE(main->Created());
    EXPECT_FALSE(plat::IsFullScreen(Host()));
    EXPECT_EQ(recorder->events, (std::vector<bool>{false, true}));
    EXPECT_EQ(plat::headless::Beeps(), 0);

    PxlSetDepth(kDepth32);  // a depth the desktop does not have
    Post(plat::EventKind::AltEnter);
    PumpAll();
    EXPECT_EQ(plat::headless::Beeps(), 1);
    EXPECT_FALSE(plat::IsFullScreen(Host()));
    EXPECT_EQ(recorder->events.size(), 2u);
}

class Keys : public CPxlDialog {
public:
    void PxlEvKeyDown(uint16_t key, uint16_t, uint16_t) override { keys.push_back(key); }
    void PxlEvTimer(uint32_t, long) override {
        if (step++ == 0) {
            plat::Event e;
            e.kind = plat::EventKind::KeyDown;
            e.scanCode = 30;
            plat::headless::Post(e);
        } else {
            EndModal(5);
        }
    }
    std::vector<uint16_t> keys;
    int step = 0;
};

TEST_F(MainWindowTest, AKeyWithoutFocusGoesToTheModalDialogAndLosingFocusReleasesEveryKey) {
    StartAndInitialise(33);
    Keys dialog;
    dialog.Create(main, CRectangulo(0, 0, 200, 100), "", 0, 0, CColor(0u), CColor(0u));
    dialog.SetTimer(1, 50);
    CPxlWindow::focusWindow = nullptr;  // the dialog took the focus on creation
    EXPECT_EQ(dialog.RunModal(0), 5u);
    EXPECT_EQ(dialog.keys, std::vector<uint16_t>{30});
    EXPECT_EQ(CPxlWindow::KeyPressed(30), 1);

    plat::Event e;
    e.kind = plat::EventKind::KeyDown;
    e.scanCode = 0x11C;  // keypad Enter, an extended key
    plat::headless::Post(e);
    PumpAll();
    EXPECT_EQ(CPxlWindow::KeyPressed(0x11C), 1);
    Post(plat::EventKind::KillFocus);
    PumpAll();
    for (int k = 0; k < 512; ++k) ASSERT_EQ(CPxlWindow::KeyPressed(k), 0) << k;
    dialog.Close();
}

class Clicks : public CPxlWindow {
public:
    void PxlEvMouseLDown(CPunto p, uint16_t) override { downs.push_back(p); }
    std::vector<CPunto> downs;
};

TEST_F(MainWindowTest, WithTheCursorOffNoButtonReachesAWindow) {
    StartAndInitialise(33);
    Clicks w;
    w.Create(main, CRectangulo(100, 100, 200, 200), "", 0, 0, CColor(0u), CColor(0u));
    PostButton(plat::EventKind::LButtonDown, 150, 120);
    PostButton(plat::EventKind::LButtonUp, 150, 120);
    PumpAll();
    ASSERT_EQ(w.downs, std::vector<CPunto>{CPunto(50, 20)});
    EXPECT_EQ(main->LastMouseDown(), CPunto(150 + main->WindowedOrigin().x, 120 + main->WindowedOrigin().y));

    CPxlMainWindow::PxlShowCursor(false);
    PostButton(plat::EventKind::LButtonDown, 150, 120);
    PostButton(plat::EventKind::LButtonUp, 150, 120);
    PumpAll();
    EXPECT_EQ(w.downs.size(), 1u);
    w.Close();
}

TEST_F(MainWindowTest, MinimisingPausesAndPaintsBlackActivatingResetsTheMode) {
    StartAndInitialise(33);
    plat::MinimiseWindow(Host());
    Post(plat::EventKind::MoveSize);
    Post(plat::EventKind::Paint);
    PumpAll();
    EXPECT_TRUE(CPxlWindow::Paused());
    EXPECT_EQ(Target()->blackFills, 1);

    const int inits = device.initCalls;
    plat::ShowHostWindow(Host(), true);
    plat::Event e;
    e.kind = plat::EventKind::Activate;
    e.active = true;
    plat::headless::Post(e);
    PumpAll();
    EXPECT_FALSE(CPxlWindow::Paused());
    EXPECT_FALSE(CPxlWindow::FullScreen());
    EXPECT_EQ(device.initCalls, inits);  // the same device: only told the mode again
    EXPECT_EQ(main->updateRect, CRectangulo(0, 0, 800, 600));
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgramWithoutABox) {
    ScriptedApp app;
    app.go = [](ScriptedApp::Main& m) {
        Post(plat::EventKind::Close);
        return m.CPxlMainWindow::Go();
    };
    EXPECT_EQ(PxlRunApplication(app, 0, nullptr), 0);
    EXPECT_EQ(app.goCalls, 1);
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
    EXPECT_EQ(CPxlMainWindow::MainWnd(), nullptr);
    EXPECT_FALSE(CPxlMainWindow::PxlStarted());
}

// ---- brightness, language, 3D --------------------------------------------------------------

TEST_F(MainWindowTest, BrightnessRampsOnATargetWithGamma) {
    device.gamma = true;
    Display({kDepth565, kDepth32});
    device.gamma = true;
    StartAndInitialise(33);  // full screen: the ramp is set at 50
    EXPECT_EQ(main->BrilloActual(), 50u);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(device.ramp.red[i], 256 * i) << i;
    EXPECT_EQ(device.ramp.green[128], 256 * 128);
    EXPECT_EQ(device.ramp.blue[255], 65280);

    EXPECT_TRUE(main->PonBrillo(200));
    EXPECT_EQ(main->BrilloActual(), 100u);
    const double g = std::pow(10.0, -0.5);
    EXPECT_NEAR(device.ramp.red[64], std::pow(64 / 255.0, g) * 65280, 2.0);
    EXPECT_EQ(device.ramp.red[255], 65280);

    device.gamma = false;
    EXPECT_FALSE(main->PonBrillo(10));
    EXPECT_EQ(main->BrilloActual(), 100u);
}

TEST_F(MainWindowTest, TheLanguageSetsTheNumberSeparators) {
    struct Case {
        int language;
        char thousands, decimal;
    } cases[] = {{1, ',', '.'}, {4, ',', '.'}, {0, '.', ','}, {7, '.', ','}, {5, '.', ','}, {1, ',', '.'}};
    for (const Case& c : cases) {
        CPxlWindow::SetLanguage(c.language);
        EXPECT_EQ(CPxlWindow::Language(), c.language);
        CStr<32> s;
        s.FormatNumber(1234567.5, 1);
        const std::string want = std::string("1") + c.thousands + "234" + c.thousands + "567" + c.decimal + "5";
        EXPECT_STREQ(s, want.c_str()) << c.language;
    }
}

TEST_F(MainWindowTest, TheRenderingSurfaceIsEvenWideAndLandsAtItsPoint) {
    StartAndInitialise(33);
    CPxlSurface* s = CPxlMainWindow::SetRenderingSurface(plat::SIZE{321, 40});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Width(), 323);
    EXPECT_EQ(s->Depth(), static_cast<uint32_t>(kDepth565));
    TSurfDesc desc;
    ASSERT_NE(device.GetSurfaceDesc(&desc, s->Handle()), nullptr);
    EXPECT_EQ(desc.colorKey, 0xF81Fu);  // magenta, 0xFF00FF, in 5-6-5
    EXPECT_EQ(CPxlMainWindow::SetRenderingSurface(plat::SIZE{320, 40})->Width(), 320);

    CPxlMainWindow::SetRenderingSurface(plat::SIZE{100, 50});
    CPxlMainWindow::SetPtRender(CPunto(10, 20));
    main->updateRect = CRectangulo();
    main->paintRect = CRectangulo();
    main->UpdateRender();
    EXPECT_EQ(main->updateRect, CRectangulo(10, 20, 110, 70));
    CPxlMainWindow::SetNormalRendering();
    EXPECT_EQ(CPxlMainWindow::GetRenderingSurface(), nullptr);
}

// A second plug-in whose device offers its modes for 3D too.
class Display3DDevice : public DisplayDevice {
public:
    const CLista<TModeInfo>& GetModes3D() override { return modes; }
};

namespace plugin3d {
inline Display3DDevice* next = nullptr;
inline CDevice* Create(int) { return next; }
inline int Count() { return 1; }
inline void Destroy(CDevice** d) { *d = nullptr; }  // the fixture owns it
inline const char* Describe(int) { return "display 3D"; }
} // namespace plugin3d

class MainWindow3DTest : public MainWindowTest {
protected:
    static constexpr const char* kPlugin3D = "glintvane.dll";
    void SetUp() override {
        MainWindowTest::SetUp();
        plugin3d::next = &device3D;
        plat::RegisterInProcessLibrary(kPlugin3D,
                                       {{"CrearDevice", reinterpret_cast<void*>(&plugin3d::Create)},
                                        {"NumeroDispositivos", reinterpret_cast<void*>(&plugin3d::Count)},
                                        {"DestruirDevice", reinterpret_cast<void*>(&plugin3d::Destroy)},
                                        {"DescripcionDispositivo", reinterpret_cast<void*>(&plugin3d::Describe)}});
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        plat::UnregisterInProcessLibrary(kPlugin3D);
    }
    Display3DDevice device3D;
};

// Each switch leaves the device of the API left without its mode surfaces.
TEST_F(MainWindow3DTest, SwitchingTo3DAndBackReleasesTheModeOfTheDeviceLeft) {
    StartAndInitialise(33);
    auto* api3D = new CPxl_API;
    ASSERT_TRUE(api3D->Load(kPlugin3D, true));
    CPxlMainWindow::m_lstAPIs.Add(api3D);  // the library frees it at the end
    ASSERT_TRUE(main->EscogeAPI3D(1));
    ASSERT_NE(device.GetBackBuffer(), 0u);

    EXPECT_TRUE(main->SetModo3D(true, false));
    EXPECT_TRUE(CPxlMainWindow::Modo3D());
    EXPECT_EQ(gDeviceActual, &device3D);
    EXPECT_EQ(device.GetBackBuffer(), 0u);

    ASSERT_TRUE(device3D.SetModeByIndex(0));
    ASSERT_NE(device3D.GetBackBuffer(), 0u);
    EXPECT_TRUE(main->SetModo3D(false, false));
    EXPECT_FALSE(CPxlMainWindow::Modo3D());
    EXPECT_EQ(gDeviceActual, &device);
    EXPECT_EQ(device3D.GetBackBuffer(), 0u);
}

TEST_F(MainWindowTest, WithoutA3DApiSwitchingTo3DChangesNothing) {
    StartAndInitialise(33);
    EXPECT_FALSE(main->SetModo3D(true, false));
    EXPECT_FALSE(CPxlMainWindow::Modo3D());
    EXPECT_FALSE(main->SetModo3D(false, true));
    EXPECT_EQ(CPxlMainWindow::NumAPIs3D(), 0);
}

} // namespace
