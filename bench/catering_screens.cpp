// The merchandising (957), catering (965) and catering info (990) screens
// over the started program on the headless backend, in the human club's
// career run to spring with every country's full leagues (some thirty weeks
// of sales behind the charts): each built by the factory up to its first
// presented frame, and a click on each of the two main ones up to the next
// presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerScreen.h"
#include "manager/club/FinanceWeek.h"
#include "manager/screens/club/CateringScreen.h"
#include "manager/screens/club/MerchandisingScreen.h"

namespace {

constexpr uint32_t kClub = 301;
const CGameDate kSpring(6, 4, 2000);

void InTurn(benchmark::State& state, const CareerBody& body)
{
    RunInCareerUntil(state, "bench_catering_screens", kClub, kSpring,
                     [&body](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
                         gInManagerTurn = true;
                         CPxlWindow::EnableOpenModes(false);
                         body(main, club, s);
                         CPxlWindow::EnableOpenModes(true);
                         gInManagerTurn = false;
                         s.counters["week"] = gWeekCounter;
                     });
}

void OpenScreen(benchmark::State& state, uint32_t id)
{
    InTurn(state, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        for (auto _ : s) {
            CManagerScreen* screen = main.CreateScreen(id, &club, 0);
            if (!screen) {
                s.SkipWithError("the screen was not built");
                break;
            }
            main.UpdateAll();
            delete screen;
        }
    });
}

void Press(CPxlWindow& control)
{
    const CPunto middle(control.Width() / 2, control.Height() / 2);
    control.Pxl_OnLButtonDown(middle, kMkLButton);
    control.Pxl_OnLButtonUp(middle, kMkLButton);
}

void OpenMerchandising(benchmark::State& state) { OpenScreen(state, CMerchandisingScreen::kScreenId); }
void OpenCatering(benchmark::State& state) { OpenScreen(state, CCateringScreen::kScreenId); }
void OpenCateringInfo(benchmark::State& state) { OpenScreen(state, 990); }

void ChooseMerchandise(benchmark::State& state)
{
    InTurn(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        auto* screen = static_cast<CMerchandisingScreen*>(main.CreateScreen(CMerchandisingScreen::kScreenId, &club, 0));
        if (!screen) {
            s.SkipWithError("the screen was not built");
            return;
        }
        main.UpdateAll();
        uint32_t k = 1;
        for (auto _ : s) {
            Press(screen->products[k]);
            main.UpdateAll();
            k = (k + 1) % kMerchandiseProducts;
        }
        delete screen;
    });
}

void SwitchOutletKind(benchmark::State& state)
{
    InTurn(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        auto* screen = static_cast<CCateringScreen*>(main.CreateScreen(CCateringScreen::kScreenId, &club, 0));
        if (!screen) {
            s.SkipWithError("the screen was not built");
            return;
        }
        main.UpdateAll();
        int tab = 2;
        for (auto _ : s) {
            Press(screen->tabs[tab]);
            main.UpdateAll();
            tab = (tab + 1) % 3;
        }
        delete screen;
    });
}

// Each runs the career once: a fixed count of iterations.
BENCHMARK(OpenMerchandising)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(ChooseMerchandise)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(OpenCatering)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(SwitchOutletKind)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(OpenCateringInfo)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
