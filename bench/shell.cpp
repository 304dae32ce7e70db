// The game program's shell on the headless backend: start-up to the main
// menu (and its shutdown), and a season's day loop with the progress window
// showing every result against the same loop with progress texts off.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/WorldFolder.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/HeadlessCareer.h"

namespace {

// The main menu: it leaves for Windows as soon as it runs.
class LeavingMenu : public CManagerScreen {
public:
    bool Setup(CManagerMainWindow* main, CTeam*, uint32_t) override
    {
        Create(main, CRectangulo(0, 0, 800, 600), "", 0, 20030, CColor(0u), CColor(0u));
        return true;
    }
    void OnShow() override { SetTimer(1, 1); }
    void PxlEvTimer(uint32_t, long) override { EndModal(20027); }
};
CManagerScreen* MakeMenu() { return new LeavingMenu; }

// The whole program from its entry to the main menu and out again.
void StartUpToMainMenu(benchmark::State& state)
{
    WorldFolder folder("bench_shell");
    if (!folder.Ready(state))
        return;
    SetScreenCreator(20030, &MakeMenu);
    plat::UseVirtualClock(1000);
    for (auto _ : state) {
        plat::headless::Reset();
        CManagerApp app;
        const char* argv[] = {"manager"};
        benchmark::DoNotOptimize(PxlRunApplication(app, 1, argv));
    }
    plat::UseRealClock();
    SetScreenCreator(20030, nullptr);
}
BENCHMARK(StartUpToMainMenu)->Unit(benchmark::kMillisecond);

// A program whose main window, once started, runs a headless season with the
// progress window on screen.
class SeasonApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        explicit Window(SeasonApp& app) : app_(app) {}
        int Go() override
        {
            StartUp();
            {
                world::CHeadlessCareer run;
                run.Configure(1999, 301);
                optProgressTexts = app_.progress ? 1 : 0;
                run.career.PrepareCareer();
                run.career.RunSetupScreen(kScreenNewGame);
                run.career.EnterFirstDay();
                // The headless career plugs its own screens; the results still
                // reach this window.
                gMatchPlayHooks.showProgress = [](uint16_t h, uint16_t a, int hg, int ag) {
                    static_cast<Window*>(CPxlMainWindow::MainWnd())->ShowProgress(h, a, uint32_t(hg), uint32_t(ag));
                };
                const auto start = std::chrono::steady_clock::now();
                run.RunDays(app_.days);
                app_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                app_.daysRun = run.daysRun;
            }
            ShutDown();
            return 1;
        }

    private:
        SeasonApp& app_;
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window(*this); }
    bool progress = true;
    int days = 0;
    int daysRun = 0;
    double seconds = 0;   // the days alone, without the start-up and shutdown around them
};

void SeasonDays(benchmark::State& state)
{
    WorldFolder folder("bench_shell");
    if (!folder.Ready(state))
        return;
    for (auto _ : state) {
        plat::headless::Reset();
        SeasonApp app;
        app.progress = state.range(0) != 0;
        app.days = 120;
        const char* argv[] = {"manager"};
        PxlRunApplication(app, 1, argv);
        benchmark::DoNotOptimize(app.daysRun);
        state.SetIterationTime(app.seconds);
    }
}
BENCHMARK(SeasonDays)->Arg(0)->Arg(1)->ArgNames({"progress"})->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

} // namespace
