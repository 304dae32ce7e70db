// A full-league career in its second season saved to bytes, written to its
// slot and loaded back: the pause a player waits at SAVE GAME and LOAD. The
// counters give the file's size. And what keeping the managed club's own
// state costs each screen of a turn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/WorldFolder.h"
#include "manager/app/savegame/OwnClubState.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/FileSystem.h"
#include "tools/world/HeadlessCareer.h"

namespace {

// The generated world and a career in its second season, made once.
class SecondSeason : public WorldFolder {
public:
    SecondSeason() : WorldFolder("bench_save_load")
    {
        gCountryTable.Load();
        gMessageTemplates.Load();
    }
    ~SecondSeason()
    {
        run.reset();
        gMessageTemplates.Free();
        gCountryTable.Free();
    }
    bool Start(benchmark::State& state)
    {
        if (!Ready(state))
            return false;
        run = std::make_unique<world::CHeadlessCareer>();
        run->Start(1999, 301, [] { optFullLeagues = 1; });
        run->RunFirstSeason();
        run->RunDays(60);
        plat::CreateDirectory("save");
        return true;
    }
    std::unique_ptr<world::CHeadlessCareer> run;
};

void SaveToBytes(benchmark::State& state)
{
    SecondSeason world;
    if (!world.Start(state))
        return;
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = SaveCareerToBytes(world.run->career);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(SaveToBytes)->Unit(benchmark::kMillisecond);

// Bytes, temporary file, sync and rename, as SAVE GAME does.
void SaveToSlot(benchmark::State& state)
{
    SecondSeason world;
    if (!world.Start(state))
        return;
    for (auto _ : state) {
        std::string error;
        if (!SaveCareer(world.run->career, "save\\slot01.sav", error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(SaveToSlot)->Unit(benchmark::kMillisecond);

// The file read, checked and swapped in for the running career.
void LoadFromSlot(benchmark::State& state)
{
    SecondSeason world;
    if (!world.Start(state))
        return;
    std::string error;
    if (!SaveCareer(world.run->career, "save\\slot01.sav", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!LoadCareer(world.run->career, "save\\slot01.sav", error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(LoadFromSlot)->Unit(benchmark::kMillisecond);

// What the turn list pays at each screen's close in a turn: the managed
// club's own state taken whole and set against what was last kept (here
// unchanged). The counters give each part's bytes: a change of a part adds
// them to a game saved in that turn.
void KeepClubState(benchmark::State& state)
{
    SecondSeason world;
    if (!world.Start(state))
        return;
    const CTeam& team = *gTeamTable.FindById(301);
    ownclub::CClubState kept = ownclub::Take(team);
    for (auto _ : state) {
        const std::vector<uint8_t> changes = ownclub::Changes(team, kept, ownclub::Take(team));
        benchmark::DoNotOptimize(changes.data());
    }
    size_t players = 0;
    for (const auto& entry : kept.players)
        players += entry.second.size();
    state.counters["options_bytes"] = static_cast<double>(kept.options.size());
    state.counters["record_bytes"] = static_cast<double>(kept.team.size());
    state.counters["club_bytes"] = static_cast<double>(kept.parts.size());
    state.counters["players"] = static_cast<double>(kept.players.size());
    state.counters["player_bytes"] = kept.players.empty() ? 0.0 : static_cast<double>(players) / kept.players.size();
}
BENCHMARK(KeepClubState)->Unit(benchmark::kMicrosecond);

} // namespace
