// The match type screen (998) opened over the started program on the
// headless backend, on the day of a match of two clubs of the sample world:
// built on the main window's settings and shown (paint:0), or shown with its
// first frame painted and presented (paint:1), then deleted, as the options
// flow does after a click on GAME OPTIONS.
#include <benchmark/benchmark.h>

#include "bench/OptionScreenBench.h"
#include "manager/screens/matchday/MatchTypeDialog.h"

namespace {


void OpenMatchTypeScreen(benchmark::State& state)
{
    RunOnCareerMatchDay(state, "bench_match_options", kClub,
                        [](CManagerMainWindow& main, CMatchRecord& match, benchmark::State& s) {
                            match.viewing = true;
                            OpenOptionScreens<CMatchTypeDialog>(main, s);
                        });
}
BENCHMARK(OpenMatchTypeScreen)->Arg(0)->Arg(1)->ArgNames({"paint"})->Unit(benchmark::kMillisecond);

} // namespace
