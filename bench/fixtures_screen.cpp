// The fixtures screen (922) over the started program on the headless
// backend, in a career with every country's full leagues run to November:
// the screen built by the factory (its upcoming search asks every
// competition of the registry day by day), shown and its first frame
// presented; and a month arrow, with the frame presented after it.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/app/ManagerScreen.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "tools/world/HeadlessCareer.h"

namespace {

constexpr uint32_t kClub = 301;
benchmark::State* gState = nullptr;

class FixturesApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        int Go() override
        {
            StartUp();
            {
                const CMatchPlayHooks hooks = gMatchPlayHooks;
                gMatchPlayHooks.runMatchDay = nullptr;
                gMatchPlayHooks.runMatchScreens = nullptr;
                world::CHeadlessCareer run;
                if (!run.Start(1999, kClub, [] { optFullLeagues = 1; })) {
                    gState->SkipWithError("the career did not start");
                    ShutDown();
                    return 1;
                }
                while (gCurrentDate < CGameDate(10, 11, 1999))
                    run.RunDay();
                gMatchPlayHooks = hooks;
                CTeam* team = gTeamTable.FindById(kClub);
                CPxlWindow::EnableOpenModes(false);
                if (gState->range(0) == 0) {
                    for (auto _ : *gState) {
                        CManagerScreen* screen = CreateScreen(CFixturesScreen::kScreenId, team, 0);
                        DoUpdate();
                        benchmark::DoNotOptimize(screen);
                        delete screen;
                    }
                } else {
                    auto* screen = static_cast<CFixturesScreen*>(CreateScreen(CFixturesScreen::kScreenId, team, 0));
                    if (screen) {
                        DoUpdate();
                        bool forward = true;
                        for (auto _ : *gState) {
                            (forward ? screen->OnNextMonth(screen->nextButton)
                                     : screen->OnPreviousMonth(screen->previousButton));
                            forward = !forward;
                            DoUpdate();
                        }
                    } else {
                        gState->SkipWithError("no screen");
                    }
                    delete screen;
                }
                CPxlWindow::EnableOpenModes(true);
            }
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

// 0: the screen opened; 1: a month arrow.
void FixturesScreen(benchmark::State& state)
{
    gState = &state;
    FixturesApp app;
    RunHeadlessProgram(state, "bench_fixtures_screen", app);
    gState = nullptr;
}
BENCHMARK(FixturesScreen)->Arg(0)->Arg(1)->ArgNames({"arrow"})->Unit(benchmark::kMillisecond);

} // namespace
