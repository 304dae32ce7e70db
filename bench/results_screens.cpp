// RESULTS (920), SCORERS (938), KEEPERS (996) and EURO RESULTS (988) over the
// started program on the headless backend, in a career with every country's
// full leagues run to the end of May, when the leagues have played their
// matchdays (38 pages of scorers in the twenty-club leagues): each screen
// built by the factory up to its first presented frame, and on RESULTS the
// click on another country's flag up to the next presented frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/ManagerScreen.h"
#include "manager/club/FinanceWeek.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"

namespace {

constexpr uint32_t kClub = 301;
const CGameDate kLate(25, 5, 2000);

void InLateSeason(benchmark::State& state, const CareerBody& body)
{
    RunInCareerUntil(state, "bench_results_screens", kClub, kLate,
                     [&body](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
                         CPxlWindow::EnableOpenModes(false);
                         body(main, club, s);
                         CPxlWindow::EnableOpenModes(true);
                         s.counters["week"] = gWeekCounter;
                     });
}

void OpenScreen(benchmark::State& state, uint32_t id)
{
    InLateSeason(state, [id](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        int32_t pages = -1;
        for (auto _ : s) {
            CManagerScreen* screen = main.CreateScreen(id, &club, 0);
            if (!screen) {
                s.SkipWithError("the screen was not built");
                break;
            }
            main.UpdateAll();
            if (auto* scorers = dynamic_cast<CScorersScreen*>(screen))
                pages = scorers->tables.PageCount();
            delete screen;
        }
        if (pages >= 0)
            s.counters["pages"] = pages;
    });
}

void OpenResults(benchmark::State& state) { OpenScreen(state, CResultsScreen::kScreenId); }
void OpenScorers(benchmark::State& state) { OpenScreen(state, CScorersScreen::kScreenId); }
void OpenKeepers(benchmark::State& state) { OpenScreen(state, 996); }
void OpenEuroResults(benchmark::State& state) { OpenScreen(state, 988); }

void PickCountry(benchmark::State& state)
{
    InLateSeason(state, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        auto* screen = static_cast<CResultsScreen*>(main.CreateScreen(CResultsScreen::kScreenId, &club, 0));
        if (!screen || screen->selector.flags.size() < 2) {
            delete screen;
            s.SkipWithError("no flags to pick");
            return;
        }
        main.UpdateAll();
        size_t k = 0;
        for (auto _ : s) {
            CPxlWindow& flag = *screen->selector.flags[k];
            const CPunto middle(flag.Width() / 2, flag.Height() / 2);
            flag.Pxl_OnLButtonDown(middle, kMkLButton);
            flag.Pxl_OnLButtonUp(middle, kMkLButton);
            main.UpdateAll();
            k = (k + 1) % screen->selector.flags.size();
        }
        delete screen;
    });
}

// Each runs the career once: a fixed count of iterations.
BENCHMARK(OpenResults)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(PickCountry)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(OpenScorers)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(OpenKeepers)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(OpenEuroResults)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
