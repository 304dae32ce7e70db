// The season screens the awards competition shows, over the started program
// on the headless backend, in a career with every country's full leagues run
// to November: each screen built as the competition builds it (Setup with the
// main window, no club and 0), shown and its first frame presented.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/screens/competitions/season/EuroClassificationsScreen.h"
#include "manager/screens/competitions/season/SeasonEndScreens.h"
#include "manager/screens/competitions/season/StartOfSeasonScreen.h"
#include "manager/screens/competitions/season/TeamsInChampionshipsScreen.h"

namespace {


template <class Screen> void FirstFrame(benchmark::State& state)
{
    RunInNovemberCareer(state, "bench_season_screens", kClub, [](CManagerMainWindow& main, CTeam&, benchmark::State& s) {
        TimeFirstFrames<Screen>(main, s, [](Screen& screen, CManagerMainWindow& m) { return screen.Setup(&m, nullptr, 0); });
    });
}
BENCHMARK(FirstFrame<CTeamsInChampionshipsScreen>)->Name("TeamsInChampionships")->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame<CStartOfSeasonScreen>)->Name("StartOfSeason")->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame<CChampionshipsScreen>)->Name("TheChampionships")->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame<CEndOfSeasonScreen>)->Name("EndOfSeason")->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame<CAwardDialog>)->Name("EuroClassifications")->Unit(benchmark::kMillisecond);

} // namespace
