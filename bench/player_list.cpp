// The player list over the started program on the headless backend: 500
// players of the sample world, with season figures and injuries spread over
// them, filled into a list and sorted by each column key (in the view that
// compares it), the same sort of rows already in order, and 20 row buttons
// refreshed as the list scrolls, with and without painting them.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <vector>

#include "bench/HeadlessProgram.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "tools/world/Load.h"

namespace {

constexpr int kPlayers = 500;
constexpr int kButtons = 20;

// The first 500 players of the world's clubs, with season figures and some
// injuries of their own so that every key has something to order.
std::vector<CPlayer*> Squads()
{
    std::vector<CPlayer*> players;
    std::mt19937 draw(1999);
    for (uint32_t t = 0; t < gTeamTable.count && players.size() < kPlayers; ++t) {
        CTeam& team = gTeamTable.records[t];
        for (int i = 0; i < team.squad.count && players.size() < kPlayers; ++i) {
            CPlayer* p = team.GetPlayer(i);
            if (!p)
                continue;
            for (uint32_t& counter : p->seasonStats.counters)
                counter = draw() % 40;
            if (draw() % 3 == 0) {
                p->injury.Start(static_cast<uint8_t>(draw() % 18));
                p->SetInsuranceGroup(static_cast<uint8_t>(draw() % 4));
            }
            players.push_back(p);
        }
    }
    return players;
}

// The view whose rows compare the key.
int32_t ViewOfKey(uint32_t key) { return IsStatsKey(key) ? 3 : IsInjuryKey(key) ? 5 : 0; }

// Filling 500 players into a list and sorting them by the key (range 0),
// as a screen does after each header click; arg 1 sorts rows already in order.
void SortPlayers(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_player_list", [](CManagerMainWindow& main, benchmark::State& st) {
        std::vector<CPlayer*> players = Squads();
        const auto key = static_cast<uint32_t>(st.range(0));
        const bool presorted = st.range(1) != 0;
        CPlayerList list;
        list.Create(&main, 0, 0, ViewOfKey(key), 0, 1);
        list.SetSortKey(key);
        list.SetSortReverse(true);
        if (presorted) {
            list.AddPlayers(players.data(), static_cast<uint32_t>(players.size()));
            list.Refresh(true);
        }
        for (auto _ : st) {
            if (!presorted) {
                list.ClearRows();
                list.AddPlayers(players.data(), static_cast<uint32_t>(players.size()));
            }
            list.Refresh(true);
            benchmark::DoNotOptimize(list.RowPlayer(0));
        }
        st.SetItemsProcessed(st.iterations() * list.RowCount());
        list.Close();
    });
}
void EveryKey(benchmark::internal::Benchmark* b)
{
    for (int64_t key = 0; key <= 50; ++key)
        b->Args({key, 0});
    b->Args({1, 1});
    b->Args({22, 1});
    b->ArgNames({"key", "sorted"});
}
BENCHMARK(SortPlayers)->Apply(EveryKey)->Unit(benchmark::kMicrosecond);

// Twenty row buttons of a screen handed the rows of a scrolled list; with
// range 0 set they are painted too.
void RefreshRowButtons(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_player_list", [](CManagerMainWindow& main, benchmark::State& st) {
        std::vector<CPlayer*> players = Squads();
        const bool paint = st.range(0) != 0;
        CManagerScreen screen;
        screen.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        CPxlSurface off, on, mask;
        LoadPicture(off, "Graficos\\alineacion\\linea_center_a_off.bmp");
        LoadPicture(on, "Graficos\\alineacion\\linea_center_a_on.bmp");
        LoadMask(mask, "Graficos\\alineacion\\linea_center_a_alpha.bmp");
        CPlayerList list;
        list.Create(&screen, 24, 80, 0, 3, 1);
        std::vector<CPlayerRowButton> rows(kButtons);
        for (int k = 0; k < kButtons; ++k) {
            rows[k].Create(&screen, CRectangulo(24, 98 + 18 * k, 402, 115 + 18 * k), "", 0x260800, 4500 + k,
                           CColor(0xFFFFFFFFu), CColor(0xFFFFFFFFu));
            rows[k].SetImage(off, mask, 0, 0, 50, 0);
            rows[k].SetImage(on, mask, 2, 0, 50, 0);
            rows[k].colourNames = 1;
            list.AddRowButton(&rows[k]);
        }
        list.AddPlayers(players.data(), static_cast<uint32_t>(players.size()));
        list.SetView(0, false);
        list.Refresh(true);
        if (paint)
            main.UpdateAll();
        int32_t first = 0;
        for (auto _ : st) {
            first = (first + 1) % (kPlayers - kButtons);
            list.SetFirstRow(first);
            list.Refresh(false);
            if (paint)
                main.UpdateAll();
        }
        st.SetItemsProcessed(st.iterations() * kButtons);
        for (CPlayerRowButton& row : rows)
            row.Close();
        list.Close();
        screen.Close();
    });
}
BENCHMARK(RefreshRowButtons)->Arg(0)->Arg(1)->ArgNames({"paint"})->Unit(benchmark::kMicrosecond);

} // namespace
