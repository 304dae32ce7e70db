// Name lookups through the file manager and the lending of a large pack entry.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pxlkit/core/FileManager.h"
#include "tests/support/TempDir.h"

namespace {

// Times how a Tmx_FileManager finds names and lends entries, from packs and from loose files. One
// fixture, built on first use and shared, writes the packs and files and keeps the two name lists.
// The lookups then run either on a manager that has already met every name or on one built anew
// for each pass, which separates the cost of a first search from that of a repeated one. The 10 MB
// reads keep one manager and lend and free the same entry over and over.
constexpr int kNames = 10000;

std::string EntryName(int i)
{
    // Five padded digits keep the names equal in length: 7 gives dbdat\minifoto\j9800007.bmp. They
    // must match the names written under src, with the pack's name in place of that folder.
    char name[64];
    std::snprintf(name, sizeof name, "dbdat\\minifoto\\j98%05d.bmp", i);
    return name;
}

// A working folder holding "dbdat.PAK" with kNames small entries, one loose
// folder of kNames files, and "big.PAK" with one 10 MB entry, raw and deflated.
class Fixture {
public:
    // The order matters: files are written, packed, and their sources removed, so that afterwards
    // the entries exist in the packs alone.
    Fixture()
    {
        for (int i = 0; i < kNames; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "src/minifoto/j98%05d.bmp", i);
            TempWorkDir::Write(name, std::to_string(i));
            std::snprintf(name, sizeof name, "Loose/F%05d.DAT", i);
            TempWorkDir::Write(name, std::to_string(i));
        }
        Tmx_FileManager builder;
        builder.PakFile("dbdat.PAK", "src", true, true, false, false, false);
        std::filesystem::remove_all("src");
        std::string big(10 << 20, '\0');
        // Text-like bytes, so that deflate has real work to undo.
        uint32_t seed = 12345;
        for (char& c : big) {
            seed = seed * 1103515245u + 12345u;
            c = static_cast<char>('a' + (seed >> 16) % 16);
        }
        TempWorkDir::Write("bigsrc/entry.bin", big);
        builder.PakFile("bigraw.PAK", "bigsrc", true, false, false, false, false);
        // Same source as bigraw.PAK; the fourth argument alone differs and selects deflate, so the
        // two reads compare like with like.
        builder.PakFile("bigzip.PAK", "bigsrc", true, true, false, false, false);
        std::filesystem::remove_all("bigsrc");
        // Installed data is not being written to: age the folders as an installation's would be.
        auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        // Must follow the last write and removal, since adding or removing an entry renews its
        // folder's modification time.
        for (const char* folder : {".", "Loose"})
            std::filesystem::last_write_time(folder, old);
        for (int i = 0; i < kNames; ++i) {
            packNames.push_back(EntryName(i));
            char name[64];
            // Written as Loose/F00007.DAT but asked for as loose\f00007.dat, so the lookup also
            // has to bridge letter case and separator.
            std::snprintf(name, sizeof name, "loose\\f%05d.dat", i);
            diskNames.push_back(name);
        }
    }
    // A member, so it is constructed before the constructor's body writes through relative paths.
    TempWorkDir dir;
    std::vector<std::string> packNames;
    std::vector<std::string> diskNames;
};

Fixture& Shared()
{
    // Built at the first call and kept until the program ends; callers reach it before their timed
    // loop, so the setup isn't measured.
    static Fixture fixture;
    return fixture;
}

void Lookup(benchmark::State& state, const std::vector<std::string>& names, bool warm)
{
    Tmx_FileManager m;
    // One untimed pass lends and frees every name, so that the timed loop asks only for names
    // already met.
    if (warm)
        for (const auto& n : names)
            m.FreeFilePtr(m.GetFilePtrEx(n.c_str(), nullptr));
    // Read after the warming pass, to leave its disk tests out of the counter.
    uint64_t before = m.GetStats().diskTests;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            m.~Tmx_FileManager();
            // Rebuilt in the same storage, so the destructor that runs at the end of the function
            // still finds a live object.
            new (&m) Tmx_FileManager;   // a new manager knows no name
            state.ResumeTiming();
        }
        for (const auto& n : names) {
            uint32_t size = 0;
            Tmx_MemHandle* h = m.GetFilePtrEx(n.c_str(), &size);
            if (!h)
                state.SkipWithError("name not found");
            m.FreeFilePtr(h);
        }
    }
    // A first-time pass is measured on the last fresh manager alone.
    double passes = warm ? double(state.iterations()) : 1.0;
    // Warm example: 20000 tests over 2 passes of 10000 names give 1 per name. A cold manager
    // starts its own count, so nothing is subtracted and one pass is assumed.
    state.counters["disk tests/name"] = double(m.GetStats().diskTests - (warm ? before : 0)) / double(names.size()) / passes;
    state.SetItemsProcessed(state.iterations() * int64_t(names.size()));
}

void BM_LendPackNamesKnown(benchmark::State& state) { Lookup(state, Shared().packNames, true); }
void BM_LendPackNamesFirstTime(benchmark::State& state) { Lookup(state, Shared().packNames, false); }
void BM_LendDiskNamesKnown(benchmark::State& state) { Lookup(state, Shared().diskNames, true); }
void BM_LendDiskNamesFirstTime(benchmark::State& state) { Lookup(state, Shared().diskNames, false); }

void BM_ExistPackNamesKnown(benchmark::State& state)
{
    Tmx_FileManager m;
    for (const auto& n : Shared().packNames)
        m.ExistFile(n.c_str());
    for (auto _ : state)
        for (const auto& n : Shared().packNames)
            benchmark::DoNotOptimize(m.ExistFile(n.c_str()));
    state.SetItemsProcessed(state.iterations() * kNames);
}

void ReadBig(benchmark::State& state, const char* name)
{
    // Called only for its effect: the packs must exist before the manager looks for them.
    Shared();
    Tmx_FileManager m;
    for (auto _ : state) {
        uint32_t size = 0;
        Tmx_MemHandle* h = m.GetFilePtrEx(name, &size);
        // The full 10485760 bytes must be reported, for the deflated entry as for the raw one.
        if (!h || size != (10u << 20))
            state.SkipWithError("entry not lent");
        m.FreeFilePtr(h);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(10 << 20));
}

void BM_ReadPackEntry10MBRaw(benchmark::State& state) { ReadBig(state, "bigraw\\entry.bin"); }
void BM_ReadPackEntry10MBDeflated(benchmark::State& state) { ReadBig(state, "bigzip\\entry.bin"); }

} // namespace

BENCHMARK(BM_LendPackNamesKnown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendPackNamesFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExistPackNamesKnown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendDiskNamesKnown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendDiskNamesFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPackEntry10MBRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPackEntry10MBDeflated)->Unit(benchmark::kMillisecond);
