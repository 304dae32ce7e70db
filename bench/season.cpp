// Whole simulated seasons of the sample world, screens off: a new career with
// one scripted manager, day by day from the first competition date to the day
// after the last one of the 1999/2000 season; then whole careers' seasons with
// every country's full leagues, one, three and ten of them, and a career's
// tenth season alone.
#include <benchmark/benchmark.h>

#include "bench/WorldFolder.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "tools/world/HeadlessCareer.h"

namespace {

// The generated world, with what lives for the program.
class SeasonWorld : public WorldFolder {
public:
    SeasonWorld() : WorldFolder("bench_season")
    {
        gCountryTable.Load();
        gMessageTemplates.Load();
    }
    ~SeasonWorld()
    {
        gMessageTemplates.Free();
        gCountryTable.Free();
    }
};

// The career's start (database, competitions, clubs) and end included.
void WholeSeasonWithCareerStart(benchmark::State& state)
{
    SeasonWorld folder;
    if (!folder.Ready(state))
        return;
    uint32_t seed = 1999;
    for (auto _ : state) {
        world::CHeadlessCareer run;
        run.Start(seed++, 301);
        run.RunLeagueSeason();
        benchmark::DoNotOptimize(run.daysRun);
    }
}
BENCHMARK(WholeSeasonWithCareerStart)->Unit(benchmark::kMillisecond);

// The days of the season alone.
void SeasonDays(benchmark::State& state)
{
    SeasonWorld folder;
    if (!folder.Ready(state))
        return;
    uint32_t seed = 1999;
    for (auto _ : state) {
        state.PauseTiming();
        auto* run = new world::CHeadlessCareer;
        run->Start(seed++, 301);
        state.ResumeTiming();
        run->RunLeagueSeason();
        state.PauseTiming();
        benchmark::DoNotOptimize(run->daysRun);
        delete run;
        state.ResumeTiming();
    }
}
BENCHMARK(SeasonDays)->Unit(benchmark::kMillisecond);

// Whole seasons with every country's full leagues, the career start and the
// season changes included: one season, then three.
void FullLeagueSeasons(benchmark::State& state)
{
    SeasonWorld folder;
    if (!folder.Ready(state))
        return;
    const int seasons = static_cast<int>(state.range(0));
    uint32_t seed = 1999;
    for (auto _ : state) {
        world::CHeadlessCareer run;
        run.Start(seed++, 301, [] { optFullLeagues = 1; });
        for (int k = 0; k < seasons; ++k)
            run.RunFirstSeason();
        benchmark::DoNotOptimize(run.daysRun);
    }
}
BENCHMARK(FullLeagueSeasons)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

// The tenth full-league season of a career alone, the nine before it
// untimed: what the ten-season check pays for its last season, with a
// decade's players, contracts and histories in the tables.
void TenthFullLeagueSeason(benchmark::State& state)
{
    SeasonWorld folder;
    if (!folder.Ready(state))
        return;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto* run = new world::CHeadlessCareer;
        run->Start(seed++, 301, [] { optFullLeagues = 1; });
        for (int k = 0; k < 9; ++k)
            run->RunFirstSeason();
        state.ResumeTiming();
        run->RunFirstSeason();
        state.PauseTiming();
        benchmark::DoNotOptimize(run->daysRun);
        delete run;
        state.ResumeTiming();
    }
}
BENCHMARK(TenthFullLeagueSeason)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
