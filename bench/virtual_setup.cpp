// The virtual competition set-up (984) over the started program on the
// headless backend: the screen built by its id in a manager's turn with all
// twenty places of a league filled, to its first presented frame; and ANY
// TEAM filling twenty empty places from the world's clubs.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/virtual/VirtualSetupScreen.h"

namespace {


void LeagueOfTwenty()
{
    gVirtualSetupConfig.Reset();
    gVirtualSetupConfig.form = CVirtualSetupConfig::kTwoLeggedLeague;
    gVirtualSetupConfig.teamCount = 20;
}

void FirstFrameOfTwentyPlaces(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_virtual_setup", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        const bool transitions = CPxlWindow::OpenModesEnabled();
        CPxlWindow::EnableOpenModes(false);
        LeagueOfTwenty();
        FillEmptyPlaces(gVirtualSetupConfig, false);
        for (auto _ : st) {
            CManagerScreen* screen = main.CreateScreen(CVirtualSetupScreen::kScreenId, &club, 0);
            if (!screen) {
                st.SkipWithError("the screen was not built");
                break;
            }
            main.UpdateAll();
            delete screen;
        }
        CPxlWindow::EnableOpenModes(transitions);
    });
}

void FillTwentyPlaces(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_virtual_setup", kClub, [](CManagerMainWindow&, CTeam&, benchmark::State& st) {
        for (auto _ : st) {
            st.PauseTiming();
            LeagueOfTwenty();
            st.ResumeTiming();
            FillEmptyPlaces(gVirtualSetupConfig, false);
        }
    });
}

BENCHMARK(FirstFrameOfTwentyPlaces)->Name("SetupFirstFrame20Places")->Unit(benchmark::kMillisecond);
BENCHMARK(FillTwentyPlaces)->Name("AnyTeamFill20Places")->Unit(benchmark::kMillisecond);

} // namespace
