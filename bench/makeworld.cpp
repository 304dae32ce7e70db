// The sample world written into a fresh folder, as `makeworld DIR 1` does:
// its time, and the folders the case-insensitive paths had to read from the
// disk ("listings", each run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "platform/FileSystem.h"
#include "tools/world/WorldFiles.h"

namespace {

void MakeWorld(benchmark::State& state)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_makeworld";
    uint64_t listings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        const uint64_t before = plat::FolderListings();
        if (!sample::GenerateWorld(dir.string(), 1)) {
            state.SkipWithError("could not generate the world");
            break;
        }
        listings = plat::FolderListings() - before;
    }
    state.counters["listings"] = static_cast<double>(listings);
    std::filesystem::remove_all(dir);
}
BENCHMARK(MakeWorld)->Unit(benchmark::kMillisecond);

} // namespace
