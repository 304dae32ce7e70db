// The board of directors (944) and insurance (934) screens over the started
// program on the headless backend: each built by the factory with its first
// frame presented, and a step of a player's insurance group up to the next
// presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerScreen.h"
#include "manager/screens/club/InsuranceScreen.h"

namespace {

constexpr uint32_t kClub = 301;

void OpenScreen(benchmark::State& state, uint32_t id)
{
    RunInHumanClubTurn(state, "bench_board_insurance", kClub,
                       [id](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           for (auto _ : st) {
                               CManagerScreen* screen = main.CreateScreen(id, &club, 0);
                               main.UpdateAll();
                               benchmark::DoNotOptimize(screen);
                               delete screen;
                           }
                       });
}

void OpenBoardScreen(benchmark::State& state) { OpenScreen(state, 944); }
void OpenInsuranceScreen(benchmark::State& state) { OpenScreen(state, CInsuranceScreen::kScreenId); }

void StepInsuranceGroup(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_board_insurance", kClub,
                       [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           auto* screen = static_cast<CInsuranceScreen*>(
                               main.CreateScreen(CInsuranceScreen::kScreenId, &club, 0));
                           main.UpdateAll();
                           CInsuranceIconButton& arrow = screen->rows[0].icon;
                           for (auto _ : st) {
                               arrow.Pxl_OnRButtonDown(CPunto(5, 5), 0x2);
                               main.UpdateAll();
                           }
                           delete screen;
                       });
}

BENCHMARK(OpenBoardScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenInsuranceScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(StepInsuranceGroup)->Unit(benchmark::kMillisecond);

} // namespace
