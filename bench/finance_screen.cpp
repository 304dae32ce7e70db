// The finance screen (929) over the started program on the headless backend:
// built by the factory with its first frame presented, and a click on a view
// button up to the next presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/FinanceWeek.h"
#include "manager/screens/club/FinanceScreen.h"

namespace {


// Twenty-one weeks of ledgers with figures that move.
void FillLedgers(CTeam& club)
{
    gWeekCounter = 20;
    for (uint32_t w = 0; w <= gWeekCounter; ++w) {
        CFinanceWeek& ledger = *club.GetFinanceWeek(w);
        ledger.date = CGameDate(29, 8, 1999).AddDays(static_cast<int>(7 * w));
        ledger.balance = 1e8 + 3e6 * (w % 5) - 2e6 * (w % 3);
        ledger.playerSalaries = 9e6f;
        ledger.merchandisingIncome = 1e5f * static_cast<float>(w);
    }
}

void OpenFinanceScreen(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_finance_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        FillLedgers(club);
        for (auto _ : st) {
            CManagerScreen* screen = main.CreateScreen(929, &club, 0);
            main.UpdateAll();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
        gWeekCounter = 0;
    });
}

void SwitchFinanceView(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_finance_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
        FillLedgers(club);
        auto* screen = static_cast<CFinanceScreen*>(main.CreateScreen(929, &club, 0));
        main.UpdateAll();
        uint32_t view = 1;
        for (auto _ : st) {
            CHotspotWindow& button = screen->buttons[view];
            button.Pxl_OnLButtonDown(CPunto(40, 15), kMkLButton);
            button.Pxl_OnLButtonUp(CPunto(40, 15), kMkLButton);
            main.UpdateAll();
            view = (view + 1) % 3;
        }
        delete screen;
        gWeekCounter = 0;
    });
}

BENCHMARK(OpenFinanceScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchFinanceView)->Unit(benchmark::kMillisecond);

} // namespace
