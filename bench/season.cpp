// One whole simulated season of the sample world, screens off: a new career
// with one scripted manager, day by day from the first competition date to the
// day after the last one of the 1999/2000 season (the career's season itself
// runs on while a league has no season end).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "manager/database/Country.h"
#include "tools/world/Generator.h"
#include "tools/world/HeadlessCareer.h"

namespace {

// The generated world in a folder of its own, with what lives for the program.
class WorldFolder {
public:
    WorldFolder() : m_previous(std::filesystem::current_path())
    {
        m_dir = std::filesystem::temp_directory_path() / "bench_season";
        std::filesystem::remove_all(m_dir);
        m_ok = world::GenerateWorld(m_dir.c_str(), 1);
        std::filesystem::current_path(m_dir);
        gCountryTable.Load();
        gMessageTemplates.Load();
    }
    ~WorldFolder()
    {
        gMessageTemplates.Free();
        gCountryTable.Free();
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }
    // False, with the benchmark marked as skipped, when there is no world.
    bool Ready(benchmark::State& state) const
    {
        if (!m_ok)
            state.SkipWithError("could not generate the world");
        return m_ok;
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
    bool m_ok = false;
};

// The career's start (database, competitions, clubs) and end included.
void WholeSeasonWithCareerStart(benchmark::State& state)
{
    WorldFolder folder;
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
    WorldFolder folder;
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

} // namespace
