// The match configuration screen (999) opened over the started program on
// the headless backend, on the day of a match of two clubs of the sample
// world: built on the main window's settings and shown (paint:0), or shown
// with its first frame painted and presented (paint:1), then deleted, as the
// options flow does after CONFIGURATION; and a value click on the open
// screen with the frame it repaints.
#include <benchmark/benchmark.h>

#include "bench/OptionScreenBench.h"
#include "manager/screens/matchday/MatchConfigDialog.h"

namespace {


void OpenMatchConfigScreen(benchmark::State& state)
{
    RunOnCareerMatchDay(state, "bench_match_config", kClub, [](CManagerMainWindow& main, CMatchRecord&,
                                                               benchmark::State& s) {
        OpenOptionScreens<CMatchConfigDialog>(main, s);
    });
}
BENCHMARK(OpenMatchConfigScreen)->Arg(0)->Arg(1)->ArgNames({"paint"})->Unit(benchmark::kMillisecond);

void MatchConfigValueClick(benchmark::State& state)
{
    RunOnCareerMatchDay(state, "bench_match_config", kClub, [](CManagerMainWindow& main, CMatchRecord&,
                                                               benchmark::State& s) {
        CMatchConfigDialog screen;
        screen.SetSettings(main.matchSettings);
        screen.Create(&main);
        screen.OnShow();
        main.DoUpdate();
        for (auto _ : s) {
            screen.OnCycle(screen.shadows);
            main.DoUpdate();
        }
    });
}
BENCHMARK(MatchConfigValueClick)->Unit(benchmark::kMillisecond);

} // namespace
