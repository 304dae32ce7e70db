// The 3D menu list over the sample scene (the BSP map with its glows and the
// sample model) through the device plug-in on a headless 640 x 480 5-6-5
// window: three menus of ten options, each option a textured row with its
// text in a font of the sample world. Whole frames with and without the
// menus, and the list's own submissions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/Font3D.h"
#include "pxlkit/engine3d/MenuList.h"
#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/BspWorld.h"
#include "tools/world/Fonts.h"
#include "tools/world/Models3D.h"

namespace {

constexpr int kMenus = 3, kOptions = 10;

// Owns everything a frame needs and the process-wide state it changes: current directory, host
// window, current device, menu list and default font. A null device after construction means that
// setup failed.
struct Menus3dRig {
    // Member initialisers run before the constructor body, so this records the directory before
    // the body changes it.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_menus3d";
    plat::headless::MemoryPresentTarget target;
    HWND__ window;
    CPxl_API api;
    CDevice* device = nullptr;
    CPxl_BspModelo map;
    CPxl3DModel model;
    CPxlDrawContext ctx;
    CPxl3DCamera camera;
    CPxl3DTexture rows;
    // Sized once and never grown, so the options keep their addresses while the menus are in use.
    std::vector<CPxl3DMenuOption> options = std::vector<CPxl3DMenuOption>(kMenus * kOptions);

    // The sample files are written and opened by relative name, so the temporary directory becomes
    // current first. An early return still leaves a constructed object: device stays null and the
    // destructor undoes whatever was set.
    Menus3dRig() {
        std::filesystem::create_directories(dir / "WinFonts");
        std::filesystem::current_path(dir);
        CPxlFile::InitFiles();
        PxlSetDepth(16);
        window.present = &target;
        // Set before Load, so the window is already in place when the plug-in starts.
        CPxl_API::hostWindow = &window;
        if (!world::WriteSample3D() || !world::bsp::WriteSampleBsp() || !world::WriteFont(".", "helner10")) return;
        if (!api.Load("blitvane.dll", true)) return;
        device = api.GetDevice(0);
        device->SetModeByIndex(0);
        gDeviceActual = device;
        // The camera takes its path from the map, so a map without camera data counts as a failure
        // too. Clearing device is how callers learn of it.
        if (!map.Create(world::bsp::kSampleMap, true) || map.NumeroDatosCamara() == 0) {
            device = nullptr;
            return;
        }
        model.Create(world::kSampleModel);
        ctx.CreateBackBuffer();
        camera.SetPath(&map);
        // The camera is ticked only here, so every frame draws the same view and timings are
        // comparable.
        camera.Tick(0);
        FNT3D_DEFECTO.Create("helner10");
        rows.Create(16, 16, 16, 0, 0xFFFFFFFF, nullptr, TUsoTextura{});
        rows.FillRect(CRectangulo(0, 0, 16, 16), CColor(0x4A5E8C));
        for (int m = 0; m < kMenus; ++m) {
            CPxl3DMenu* menu = ListaMenus.CrearMenu(("menu" + std::to_string(m)).c_str());
            // The menus start at x = 20, 225 and 430, each 190 wide, so the last ends at 620 and
            // all three fit the 640-pixel window. Ten rows of 22 make them 220 high.
            menu->Create(menu->Nombre(), "", CPunto(20 + 205 * m, 60), CSize(190, 22 * kOptions), CColor(0), CColor(0));
            for (int i = 0; i < kOptions; ++i) {
                // One flat array serves all menus: option 3 of menu 2 is element 23.
                CPxl3DMenuOption& o = options[size_t(m * kOptions + i)];
                const std::string name = "Option " + std::to_string(i + 1);
                // Rows are 22 apart and 20 high, which leaves a gap of 2; the last one runs from
                // 199 to 219, inside the menu's 220.
                o.Create(name, name, CPunto(5, 22 * i + 1), CSize(180, 20));
                o.PonEstado(EstadoReposo);
                o.PonBitmap(&rows, CRegionFloat(0, 0, 1, 1));
                menu->AniadeOpcion(o);
            }
            menu->PonVisible(true);
            menu->PonActivado(true);
        }
    }
    // Tears down users before what they use: menus before their options, font and row texture,
    // drawing objects before the texture list, and the device pointer before the plug-in. The
    // directory is left before it is deleted.
    ~Menus3dRig() {
        ListaMenus.Destroy();
        options.clear();
        FNT3D_DEFECTO.Destroy();
        rows.Destroy();
        map.Destroy();
        model.Destroy();
        pxlTextureList.RemoveAll();
        gDeviceActual = nullptr;
        api.Destroy();
        CPxl_API::hostWindow = nullptr;
        CPxlFile::EndFiles();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    // Sets the hidden state on every call, so a frame does not depend on what the previous one
    // asked for.
    void Frame(bool menus) {
        ListaMenus.OcultarMenus(!menus);
        ctx.BeginScene(camera);
        map.Draw(camera.Position());
        model.Draw(ctx);
        ctx.EndScene();
    }
};

void Run(benchmark::State& state, bool menus) {
    Menus3dRig rig;
    if (!rig.device) {
        state.SkipWithError("no device, sample scene or font");
        return;
    }
    // One frame is drawn untimed, so work done only on first use stays out of the figures.
    rig.Frame(menus);
    for (auto _ : state) rig.Frame(menus);
    // kIsRate divides the count by the measured time: 600 frames in 3 seconds are reported as 200.
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SceneFrameWithThreeMenusOfTenOptions(benchmark::State& state) { Run(state, true); }
void BM_SceneFrameWithoutMenus(benchmark::State& state) { Run(state, false); }

// The list's drawing alone: every background and text submitted, nothing
// rasterised.
void BM_MenuListSubmitsThreeMenusOfTenOptions(benchmark::State& state) {
    Menus3dRig rig;
    if (!rig.device) {
        state.SkipWithError("no device, sample scene or font");
        return;
    }
    // The context's scene is opened once around the loop, while each iteration begins the device's
    // scene anew.
    rig.ctx.BeginScene(rig.camera);
    for (auto _ : state) {
        rig.device->BeginScene();
        ListaMenus.Dibuja(rig.ctx);
    }
    // Runs after the loop has ended, so closing the scene is not timed.
    rig.ctx.EndScene();
}

BENCHMARK(BM_SceneFrameWithThreeMenusOfTenOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrameWithoutMenus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuListSubmitsThreeMenusOfTenOptions)->Unit(benchmark::kMillisecond);

} // namespace
