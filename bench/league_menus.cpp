// The leagues' menus on the results screen (920) over the started program on
// the headless backend, in a career played to 10 November 1999: a click on
// the selector's arrow (the next or the previous week or round) with the
// frame presented after it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/leagues/LeagueMenus.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "pxlkit/gui/Window.h"

namespace {

constexpr uint32_t kPremierClub = 316;

// Steps the menu's selector one way, then back, a click per iteration.
template <class Menu> void StepMenu(CManagerMainWindow& main, CTeam& club, benchmark::State& s, uint32_t league)
{
    CPxlWindow::EnableOpenModes(false);
    auto* screen = static_cast<CResultsScreen*>(FindScreenCreator(CResultsScreen::kScreenId)());
    uint32_t id = league;
    auto* menu = screen->Setup(&main, &club, 0) && screen->ShowCompetition(id, 0) ? dynamic_cast<Menu*>(screen->view)
                                                                                 : nullptr;
    if (menu) {
        screen->OnShow();
        main.DoUpdate();
        bool forward = menu->selector.right.Enabled();
        for (auto _ : s) {
            CSelectorBar& bar = menu->selector;
            bar.CallMap(kNcClick, forward ? bar.right : bar.left);
            main.DoUpdate();
            forward = !forward;
        }
    } else {
        s.SkipWithError("no menu");
    }
    delete screen;
    CPxlWindow::EnableOpenModes(true);
}

void ChangePremierLeagueWeek(benchmark::State& state)
{
    RunInNovemberCareer(state, "bench_league_menus", kPremierClub, [](CManagerMainWindow& main, CTeam& club, auto& s) {
        StepMenu<CWeekMenuScreen>(main, club, s, 1003);
    });
}
BENCHMARK(ChangePremierLeagueWeek)->Unit(benchmark::kMillisecond);

void ChangePrimeraRound(benchmark::State& state)
{
    RunInNovemberCareer(state, "bench_league_menus", kPremierClub, [](CManagerMainWindow& main, CTeam& club, auto& s) {
        StepMenu<CRoundMenuScreen>(main, club, s, 1000);
    });
}
BENCHMARK(ChangePrimeraRound)->Unit(benchmark::kMillisecond);

} // namespace
