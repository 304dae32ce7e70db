// SEARCH TEAM on the offers screen: from the click to the world map's first
// presented frame, and a change of region with its frame, over the started
// program on the headless backend (without the slide-in, so that the whole
// map is drawn in that first frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/HeadlessProgram.h"
#include "manager/database/Team.h"
#include "manager/screens/transfers/offers/OffersScreen.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"
#include "manager/screens/transfers/team_search/WorldRegions.h"
#include "pxlkit/core/Lista.h"

namespace {


void WithOffersScreen(benchmark::State& state, void (*run)(CManagerMainWindow&, COffersScreen&, benchmark::State&))
{
    RunInHumanClubTurn(state, "bench_team_search", kClub,
                       [run](CManagerMainWindow& main, CTeam& club, benchmark::State& st) {
                           const bool slide = CPxlWindow::OpenModesEnabled();
                           CPxlWindow::EnableOpenModes(false);
                           auto* screen =
                               static_cast<COffersScreen*>(main.CreateScreen(COffersScreen::kScreenId, &club, 0));
                           main.UpdateAll();
                           run(main, *screen, st);
                           delete screen;
                           CPxlWindow::EnableOpenModes(slide);
                       });
}

void OpenTeamSearch(benchmark::State& state)
{
    WithOffersScreen(state, [](CManagerMainWindow& main, COffersScreen& screen, benchmark::State& st) {
        CLista<uint32_t> disabled;
        disabled.Add(kClub);
        for (auto _ : st) {
            auto dialog = std::make_unique<CTeamSearchDialog>();
            dialog->Create(&screen, &disabled);
            main.UpdateAll();
            st.PauseTiming();
            dialog.reset();
            main.UpdateAll();
            st.ResumeTiming();
        }
    });
}

void ChangeRegion(benchmark::State& state)
{
    WithOffersScreen(state, [](CManagerMainWindow& main, COffersScreen& screen, benchmark::State& st) {
        CTeamSearchDialog dialog;
        dialog.Create(&screen, nullptr);
        main.UpdateAll();
        uint32_t region = 0;
        for (auto _ : st) {
            region = (region + 1) % kWorldRegionCount;
            dialog.SelectRegion(region);
            main.UpdateAll();
        }
    });
}

BENCHMARK(OpenTeamSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeRegion)->Unit(benchmark::kMillisecond);

} // namespace
