// The statistics table (943) as the TRAINER tab opens it for a squad of 30,
// over the started program on the headless backend: the screen built by the
// factory, its first frame presented, then deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/database/Player.h"

namespace {

constexpr int kSquad = 30;

void OpenStatistics(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_statistics_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        CTeam* other = gTeamTable.FindById(kOpponent);
        while (club.squad.count < kSquad && other && other->squad.count > 0)
            club.AddPlayer(other->RemovePlayer(other->squad.items[0]->id));
        // Figures in every column.
        for (int i = 0; i < club.squad.count; ++i)
            for (int k = 0; k < 17; ++k)
                club.squad.items[i]->seasonStats.counters[k] = static_cast<uint32_t>(i + k);
        club.matchMinutes = 900;
        for (auto _ : st) {
            CManagerScreen* screen = main.CreateScreen(943, &club, 0);
            main.UpdateAll();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
    });
}

BENCHMARK(OpenStatistics)->Unit(benchmark::kMillisecond);

} // namespace
