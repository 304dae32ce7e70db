// Loading the whole generated world: all four archives and the text tables,
// as the start of a career does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "manager/database/Team.h"
#include "tools/world/Load.h"
#include "tools/world/WorldFiles.h"

namespace {

// Times reading the sample world into the global tables, and separately the writing of that world
// to disk. For the load, the world is generated once, untimed, and its folder becomes the current
// one before the tables are read. Each load is paired with a free inside the timed loop, so both
// count and no pass starts on filled tables.
void LoadWorld(benchmark::State& state)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_load_world";
    std::filesystem::remove_all(dir);
    if (!sample::GenerateWorld(dir.string(), 1)) {
        state.SkipWithError("could not generate the world");
        return;
    }
    std::filesystem::current_path(dir);
    for (auto _ : state) {
        world::LoadTables();
        benchmark::DoNotOptimize(gTeamTable.count);
        world::FreeTables();
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadWorld)->Unit(benchmark::kMillisecond);

void GenerateWorld(benchmark::State& state)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_generate_world";
    // The folder is not emptied between passes, so later ones write over the files of the first.
    for (auto _ : state)
        benchmark::DoNotOptimize(sample::GenerateWorld(dir.string(), 1));
    std::filesystem::remove_all(dir);
}
BENCHMARK(GenerateWorld)->Unit(benchmark::kMillisecond);

} // namespace
