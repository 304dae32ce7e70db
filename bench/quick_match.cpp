/*
 * Times batches of 10000 simulated matches in two ways. The quick benchmarks build forty clubs
 * from random attributes and give copies of two of them to a viewer, reading the score from the
 * record that gCurrentMatch points to. The world benchmark loads its tables once and plays records
 * between their clubs. Both set a fixed seed before the timed loop, and the draws then run on from
 * batch to batch.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/Format.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "tests/support/TempDir.h"
#include "tools/world/Load.h"
#include "tools/world/WorldFiles.h"

namespace {

// A club of generated players around a strength level.
CViewerTeam MakeClub(uint16_t id, int level)
{
    CViewerTeam team;
    std::memset(&team, 0, sizeof(team));
    team.id = id;
    const uint8_t zones[kViewerSlots] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    for (int slot = 0; slot < kViewerSlots; ++slot) {
        CViewerPlayer& p = team.players[slot];
        // Twenty ids per club: club 1 starts at 21 and club 2 at 41, so clubs do not overlap while
        // there are at most 20 slots.
        p.id = static_cast<uint16_t>(id * 20 + slot + 1);
        // Draws from level - 10 to level + 10: level 45 gives 35 to 55.
        const auto attr = [level]() { return static_cast<uint8_t>(level - 10 + static_cast<int>(RandomBelow(21))); };
        p.speed = attr();
        p.stamina = attr();
        p.aggression = attr();
        p.quality = attr();
        p.m = static_cast<uint8_t>((p.speed + p.stamina + p.aggression + p.quality) / 4);
        for (uint8_t& a : p.attributes)
            a = attr();
        p.fitness = static_cast<uint8_t>(70 + RandomBelow(30));
        p.form = static_cast<uint8_t>(40 + RandomBelow(40));
        p.group = zones[slot];
        p.zone = zones[slot];
        p.positionCodePlus1 = 1 + slot;
    }
    return team;
}

constexpr int kClubs = 40;
constexpr int kMatchesPerRun = 10000;

void PlayMatches(benchmark::State& state, bool cupTies)
{
    plat::SRand(1999);
    CViewerTeam clubs[kClubs];
    // Integer division spreads the levels from 45 to 93: the last club adds 39 * 50 / 40 = 48.
    for (int i = 0; i < kClubs; ++i)
        clubs[i] = MakeClub(static_cast<uint16_t>(i + 1), 45 + (i * 50) / kClubs);
    int goals = 0;
    for (auto _ : state) {
        for (int m = 0; m < kMatchesPerRun; ++m) {
            CMatchRecord record;
            // The viewer is not handed the record, so this global must be set before
            // SimulateMatch, and anew for each match, as the record lives for one pass.
            gCurrentMatch = &record;
            CMatchViewer viewer;
            viewer.teams[0] = clubs[m % kClubs];
            // Match 1 pairs indexes 1 and 10. The two differ by 6m + 3 before the remainder, which
            // is odd, so with 40 clubs no club meets itself.
            viewer.teams[1] = clubs[(m * 7 + 3) % kClubs];
            // Changes the copy only: away ids become 101 to 140, clear of the home ids 1 to 40.
            viewer.teams[1].id = static_cast<uint16_t>(viewer.teams[1].id + 100);
            viewer.decidingMatch = cupTies;
            viewer.extraTimeAllowed = cupTies;
            viewer.SimulateMatch();
            goals += record.homeGoals + record.awayGoals;
        }
        gCurrentMatch = nullptr;
    }
    benchmark::DoNotOptimize(goals);
    state.SetItemsProcessed(state.iterations() * kMatchesPerRun);
}

void BM_QuickMatchLeague(benchmark::State& state) { PlayMatches(state, false); }
void BM_QuickMatchCupTie(benchmark::State& state) { PlayMatches(state, true); }

// Whole fixtures between clubs of the generated world: set-up from the
// players, gate, weather, the simulation and the updates after it.
void BM_PlayWorldMatches(benchmark::State& state)
{
    TempWorkDir dir;
    if (!sample::GenerateWorld(".", 1)) {
        state.SkipWithError("no world");
        return;
    }
    world::LoadTables();
    gCurrentDate = CGameDate(21, 11, 1999);
    plat::SRand(1999);
    const uint32_t clubs = gTeamTable.count;
    int goals = 0;
    for (auto _ : state) {
        for (int m = 0; m < kMatchesPerRun; ++m) {
            CMatchRecord r;
            r.homeTeam = static_cast<uint16_t>(gTeamTable.records[m % clubs].id);
            r.awayTeam = static_cast<uint16_t>(gTeamTable.records[(m * 7 + 3) % clubs].id);
            // An odd club count can pair a club with itself: with 9 clubs, match 1 gives (7 + 3) %
            // 9 = 1 on both sides.
            if (r.homeTeam == r.awayTeam)
                continue;
            r.venue = r.homeTeam;
            r.Play(true, false);
            goals += r.homeGoals + r.awayGoals;
        }
    }
    benchmark::DoNotOptimize(goals);
    state.SetItemsProcessed(state.iterations() * kMatchesPerRun);
    world::FreeTables();
}

} // namespace

BENCHMARK(BM_PlayWorldMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickMatchLeague)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickMatchCupTie)->Unit(benchmark::kMillisecond);
