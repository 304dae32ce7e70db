// The fixtures screen (922) over the started program on the headless
// backend, in a career with every country's full leagues run to November:
// the screen built by the factory (its upcoming search asks every
// competition of the registry day by day), shown and its first frame
// presented; and a month arrow, with the frame presented after it.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/season/FixturesScreen.h"

namespace {


// 0: the screen opened; 1: a month arrow.
void FixturesScreen(benchmark::State& state)
{
    RunInNovemberCareer(state, "bench_fixtures_screen", kClub,
                        [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        const bool transitions = CPxlWindow::OpenModesEnabled();
        CPxlWindow::EnableOpenModes(false);
        if (s.range(0) == 0) {
            for (auto _ : s) {
                CManagerScreen* screen = main.CreateScreen(CFixturesScreen::kScreenId, &club, 0);
                main.DoUpdate();
                benchmark::DoNotOptimize(screen);
                delete screen;
            }
        } else if (auto* screen = static_cast<CFixturesScreen*>(main.CreateScreen(CFixturesScreen::kScreenId, &club, 0))) {
            main.DoUpdate();
            bool forward = true;
            for (auto _ : s) {
                forward ? screen->OnNextMonth(screen->nextButton) : screen->OnPreviousMonth(screen->previousButton);
                forward = !forward;
                main.DoUpdate();
            }
            delete screen;
        } else {
            s.SkipWithError("no screen");
        }
        CPxlWindow::EnableOpenModes(transitions);
    });
}
BENCHMARK(FixturesScreen)->Arg(0)->Arg(1)->ArgNames({"arrow"})->Unit(benchmark::kMillisecond);

} // namespace
