// The game's start-up check of the sample world against its writers' marks:
// every file listed there at its size (the tables, pictures and sounds, then
// the fonts and cursors). It must stay well under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/WorldFolder.h"
#include "platform/FolderMark.h"
#include "tools/world/WorldFiles.h"

namespace {

void WholeWorldCheck(benchmark::State& state)
{
    WorldFolder folder("bench_world_check");
    if (!folder.Ready(state))
        return;
    if (!sample::WriteFontsAndCursors(".")) {
        state.SkipWithError("could not write the fonts");
        return;
    }
    for (auto _ : state) {
        plat::FolderFault fault;
        bool whole = true;
        for (const char* mark : {plat::kWorldMark, plat::kFontsMark})
            whole = plat::FolderMatchesMark(".", mark, fault) && whole;
        if (!whole) {
            state.SkipWithError(("the world is not whole: " + fault.file + " " + fault.what).c_str());
            return;
        }
    }
}
BENCHMARK(WholeWorldCheck)->Unit(benchmark::kMillisecond);

} // namespace
