// The match type screen (998) opened over the started program on the
// headless backend, on the day of a match of two clubs of the sample world:
// built on the main window's settings and shown (paint:0), or shown with its
// first frame painted and presented (paint:1), then deleted, as the options
// flow does after a click on GAME OPTIONS.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerMainWindow.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "tools/world/HeadlessCareer.h"

namespace {

constexpr uint32_t kClub = 301;
benchmark::State* gState = nullptr;

class MatchOptionsApp : public CManagerApp {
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
                match.viewing = true;
                gCurrentMatch = &match;
                for (auto _ : *gState) {
                    CMatchTypeDialog screen;
                    screen.SetSettings(matchSettings);
                    screen.Create(this);
                    screen.OnShow();
                    if (gState->range(0))
                        DoUpdate();
                    benchmark::DoNotOptimize(screen.working);
                }
                gCurrentMatch = nullptr;
            }
            ShutDown();
            return 1;
        }
    };
    CPxlMainWindow* CreateMainWindow() override { return new Window; }
};

void OpenMatchTypeScreen(benchmark::State& state)
{
    gState = &state;
    MatchOptionsApp app;
    RunHeadlessProgram(state, "bench_match_options", app);
    gState = nullptr;
}
BENCHMARK(OpenMatchTypeScreen)->Arg(0)->Arg(1)->ArgNames({"paint"})->Unit(benchmark::kMillisecond);

} // namespace
