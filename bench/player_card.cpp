// The squad table (927) and a player's card (955) as the turn opens them,
// over the started program on the headless backend: the screen built by the
// factory, its first frame presented, then deleted.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/database/Player.h"

namespace {


void OpenWithFirstPlayer(benchmark::State& state, uint32_t id)
{
    RunInHumanClubTurn(state, "bench_player_card", kClub, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        for (int i = 0; i < club.squad.count; ++i)
            club.squad.items[i]->contract.teamId = static_cast<uint16_t>(kClub);
        for (auto _ : st) {
            // A row hands the player over as the list screens do.
            gPlayerInfoHandOver.player = club.squad.items[0];
            gPlayerInfoHandOver.flags[0] = gPlayerInfoHandOver.flags[1] = 1;
            CManagerScreen* screen = main.CreateScreen(id, &club, 0);
            main.UpdateAll();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
    });
}

void OpenSquadTable(benchmark::State& state) { OpenWithFirstPlayer(state, 927); }
void OpenPlayerCard(benchmark::State& state) { OpenWithFirstPlayer(state, 955); }
BENCHMARK(OpenSquadTable)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPlayerCard)->Unit(benchmark::kMillisecond);

} // namespace
