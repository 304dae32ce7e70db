// The match day's screens opened over the started program on the headless
// backend, in a career with every country's full leagues run to November:
// the match report of the club's last match at full time, and VIEW MATCHES
// with the four weeks of every competition; each built, shown and its first
// frame presented, then deleted; without and with the opening transition.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/MatchRecord.h"

namespace {


void OpenMatchDayScreen(benchmark::State& state)
{
    RunInNovemberCareer(state, "bench_match_day", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        // The club's last match, kept for the report.
        CMatchRecord last;
        last.homeTeam = kClub;
        last.awayTeam = kClub + 1;
        last.capacity = 40000;
        last.occupancy = 75;
        gCurrentMatch = &last;
        const uint32_t id = static_cast<uint32_t>(s.range(0));
        const bool transitions = CPxlWindow::OpenModesEnabled();
        CPxlWindow::EnableOpenModes(s.range(1) != 0);
        for (auto _ : s) {
            CManagerScreen* screen = main.CreateScreen(id, &club, 6);
            main.DoUpdate();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
        CPxlWindow::EnableOpenModes(transitions);
        gCurrentMatch = nullptr;
    });
}
BENCHMARK(OpenMatchDayScreen)
    ->ArgsProduct({{942, 961}, {0, 1}})
    ->ArgNames({"screen", "transition"})
    ->Unit(benchmark::kMillisecond);

} // namespace
