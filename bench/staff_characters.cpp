// A screen with the nine staff members arriving over and over at 50 ms a
// frame on the memory device: one pass lets 50 ms go by, fires the timers
// (each character decodes its next picture and mask frame) and composes and
// presents what changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "manager/app/menus/StaffCharacters.h"
#include "manager/database/GameConfig.h"
#include "platform/Time.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/StaffPictures.h"

namespace {

// Builds a small GUI by hand: a memory device, a main window, a dialog and one character per staff
// type on it. Each timed pass restarts characters in state 0, moves the virtual clock, steps the
// timers and updates the main window. The device, clock, working directory and window statics are
// shared by the whole process, so the end of the function undoes the setup, from the characters
// outwards.
void NineStaffCharactersPass(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_staff_characters";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    world::staff::WriteStaffPictures();
    CPxlFile::InitFiles();
    // From here time moves only when the loop advances it, so the animation does not depend on the
    // machine's speed.
    plat::UseVirtualClock(1000);
    {
        CMemoryDevice device;
        gDeviceActual = &device;
        device.Init(false, 2, 0, nullptr);
        device.SetModeByIndex(1);  // 800 x 600, 5-6-5
        PxlSetDepth(kDepth565);
        CPxlWindow::screenBack.CreateBackBuffer();
        CPxlWindow::screen.CreateBackBuffer();
        CPxlWindow::paused = false;
        CPxlWindow::EnableOpenModes(false);
        auto main = std::make_unique<CPxlMainWindow>();
        main->Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0x4004, 0, CColor(0u), CColor(0u));
        main->buffer = &CPxlWindow::screenBack;
        optAnimatedStaff = 1;
        LoadStaffMenuPictures();
        {
            CPxlDialog screen;
            screen.Create(main.get(), CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0x406080u));
            std::vector<std::unique_ptr<CStaffCharacter>> staff;
            for (uint32_t type = 0; type < kStaffTypes; ++type) {
                auto c = std::make_unique<CStaffCharacter>();
                // Characters stand 80 pixels apart: type 0 at x = 40, type 3 at x = 280.
                c->Create(&screen, CPunto(40 + 80 * static_cast<int>(type), 200), type, false, false);
                staff.push_back(std::move(c));
            }
            // The manager menu runs modally while its staff move.
            CPxlWindow::modalWindow = &screen;
            // The first full paint happens here, outside the timing.
            main->DoUpdate();
            for (auto _ : state) {
                for (auto& c : staff) {
                    // Only a character in state 0 is switched off and on again, which starts its
                    // arrival anew; the others carry on.
                    if (c->CurrentState() != 0) continue;
                    c->SetActive(false);
                    c->SetActive(true);
                }
                // The clock moves before the timers are stepped, so they see the 50 ms, and the
                // update follows to draw what they changed.
                plat::AdvanceVirtualClock(50);
                CPxlWindow::StepTimers();
                main->DoUpdate();
                // Empties the device's record of presented output, which would otherwise carry
                // over from pass to pass.
                device.presented.clear();
            }
            // The static points at a local dialog, so it is cleared before the dialog closes.
            CPxlWindow::modalWindow = nullptr;
            staff.clear();
            screen.Close();
        }
        FreeStaffMenuPictures(true);
        main.reset();
        CPxlWindow::ClearTimers();
        CPxlWindow::screenBack.Destroy();
        CPxlWindow::screen.Destroy();
        device.Release();
        // The device is a local too, and the global must not outlive it.
        gDeviceActual = nullptr;
    }
    plat::UseRealClock();
    CPxlFile::EndFiles();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}
BENCHMARK(NineStaffCharactersPass)->Unit(benchmark::kMicrosecond);

} // namespace
