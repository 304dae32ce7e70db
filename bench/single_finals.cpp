// The single-final screens over the started program on the headless backend,
// in a career with every country's full leagues run to 10 November 1999:
// from the choice of a final to the first presented frame of its view (the
// screen object made and shown, the host painted and presented), for the
// English Supercup's final and the Spanish supercup's two legs, both played.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"

namespace {

void ChooseFinal(benchmark::State& state, uint32_t id)
{
    RunInNovemberCareer(state, "bench_single_finals", 301, [id](CManagerMainWindow& main, CTeam& club,
                                                               benchmark::State& st) {
        CManagerScreen host;
        host.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        CCompetition* final = gRegistry->Find(id);
        main.UpdateAll();
        for (auto _ : st) {
            CCompetitionScreen* screen = final->CreateScreen(0);
            screen->Show(&host, final, 1, static_cast<uint16_t>(club.id));
            main.UpdateAll();
            CCompetitionScreen::Release(screen);
        }
        host.Close();
    });
}

void ChooseEnglishSupercup(benchmark::State& state) { ChooseFinal(state, 4001); }
void ChooseSpanishSupercup(benchmark::State& state) { ChooseFinal(state, 4000); }
BENCHMARK(ChooseEnglishSupercup)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseSpanishSupercup)->Unit(benchmark::kMillisecond);

} // namespace
