// A framed screen opened over the started program on the headless backend:
// the frame of its id (background, bars, round buttons, tabs with their menu,
// flag, title, tooltip line) built and its first frame presented, then the
// screen deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"

namespace {

class TitledScreen : public CManagerScreen {
public:
    bool Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t) override
    {
        if (!CreateFrame(main, 911, screenTeam))
            return false;
        SetTitle("MANAGER MENU");
        return true;
    }
};

benchmark::State* gState = nullptr;

class FrameApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        int Go() override
        {
            StartUp();
            gInManagerTurn = true;
            // The opening transition takes its own time by design.
            CPxlWindow::EnableOpenModes(gState->range(0) != 0);
            for (auto _ : *gState) {
                TitledScreen screen;
                screen.Setup(this, nullptr, 0);
                screen.OnShow();
                DoUpdate();
                benchmark::DoNotOptimize(screen.tabMenuCount);
            }
            gInManagerTurn = false;
            CPxlWindow::EnableOpenModes(true);
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void OpenFramedScreen(benchmark::State& state)
{
    gState = &state;
    FrameApp app;
    RunHeadlessProgram(state, "bench_screen_frame", app);
    gState = nullptr;
}
BENCHMARK(OpenFramedScreen)->Arg(0)->Arg(1)->ArgNames({"transitions"})->Unit(benchmark::kMillisecond);

} // namespace
