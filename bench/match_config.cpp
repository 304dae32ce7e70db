// The match configuration screen (999) opened over the started program on
// the headless backend, on the day of a match of two clubs of the sample
// world: built on the main window's settings and shown (paint:0), or shown
// with its first frame painted and presented (paint:1), then deleted, as the
// options flow does after CONFIGURATION; and a value click on the open
// screen with the frame it repaints.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/matchday/MatchConfigDialog.h"
#include "tools/world/HeadlessCareer.h"

namespace {

constexpr uint32_t kClub = 301;
benchmark::State* gState = nullptr;
bool gClick = false;

class MatchConfigApp : public CManagerApp {
public:
    class Window : public CManagerMainWindow {
    public:
        int Go() override
        {
            StartUp();
            {
                world::CHeadlessCareer run;
                if (!run.Start(1999, kClub, [] {})) {
                    gState->SkipWithError("the career did not start");
                    ShutDown();
                    return 1;
                }
                CMatchRecord match;
                match.homeTeam = kClub + 1;
                match.awayTeam = kClub + 2;
                gCurrentMatch = &match;
                if (gClick) {
                    CMatchConfigDialog screen;
                    screen.SetSettings(matchSettings);
                    screen.Create(this);
                    screen.OnShow();
                    DoUpdate();
                    for (auto _ : *gState) {
                        screen.OnCycle(screen.shadows);
                        DoUpdate();
                    }
                } else {
                    for (auto _ : *gState) {
                        CMatchConfigDialog screen;
                        screen.SetSettings(matchSettings);
                        screen.Create(this);
                        screen.OnShow();
                        if (gState->range(0))
                            DoUpdate();
                        benchmark::DoNotOptimize(screen.working);
                    }
                }
                gCurrentMatch = nullptr;
            }
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void Run(benchmark::State& state, bool click)
{
    gState = &state;
    gClick = click;
    MatchConfigApp app;
    RunHeadlessProgram(state, "bench_match_config", app);
    gState = nullptr;
}

void OpenMatchConfigScreen(benchmark::State& state) { Run(state, false); }
BENCHMARK(OpenMatchConfigScreen)->Arg(0)->Arg(1)->ArgNames({"paint"})->Unit(benchmark::kMillisecond);

void MatchConfigValueClick(benchmark::State& state) { Run(state, true); }
BENCHMARK(MatchConfigValueClick)->Unit(benchmark::kMillisecond);

} // namespace
