// The player history screen (992) as the TRAINER menu opens it, and its
// GRAPH, for squad players with a 60-match spell each, over the started
// program on the headless backend: the screen built by the factory (or the
// chart made) and its first frame presented.
#include <benchmark/benchmark.h>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerStatsStore.h"
#include "manager/screens/transfers/statistics/PlayerHistoryScreen.h"

namespace {

constexpr int kSpell = 60;

// Gives every squad player the same 60 summaries, derived from the match number alone, so runs are
// comparable. Each is allocated here and passed to the global store, which the benchmarks empty
// with Reset.
void RecordSpells(const CTeam& club)
{
    for (int i = 0; i < club.squad.count; ++i)
        for (int m = 0; m < kSpell; ++m) {
            auto* s = new CPlayerMatchSummary;
            // The flags repeat every six matches: match 0 is only played, 1 is league and home, 2
            // is home only, 3 is league only.
            s->flags = kSummaryPlayed | (m % 2 ? kSummaryLeague : 0) | (m % 3 ? kSummaryHome : 0);
            s->team = static_cast<uint16_t>(kClub);
            // Cycles through the 19 ids after the club's own, so the club never meets itself;
            // match 19 is again against kClub + 1.
            s->opponent = static_cast<uint16_t>(kClub + 1 + m % 19);
            s->minutes = 90;
            s->morale = static_cast<uint8_t>(60 + m % 30);
            s->goalsFor = static_cast<uint8_t>(m % 4);
            s->goalsAgainst = static_cast<uint8_t>(m % 3);
            gPlayerStatsStore.AddMatchSummary(club.squad.items[i]->id, s);
        }
}

void OpenHistoryScreen(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_player_history", kClub, [](CManagerMainWindow& main, CTeam& club,
                                                               benchmark::State& st) {
        optPlayerHistory = 1;
        // Filled before the loop, so recording the matches is not part of the timing.
        RecordSpells(club);
        for (auto _ : st) {
            CManagerScreen* screen = main.CreateScreen(CPlayerHistoryScreen::kScreenId, &club, 0);
            main.UpdateAll();
            benchmark::DoNotOptimize(screen);
            delete screen;
        }
        // Both benchmarks fill the same global store, so it is emptied here to keep one run's
        // matches out of the next.
        gPlayerStatsStore.Reset();
    });
}

// Keeps one screen open and times only the switch to the chart with its frame, not the building of
// the screen.
void ShowHistoryChart(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_player_history", kClub, [](CManagerMainWindow& main, CTeam& club,
                                                               benchmark::State& st) {
        optPlayerHistory = 1;
        RecordSpells(club);
        auto* screen = static_cast<CPlayerHistoryScreen*>(
            main.CreateScreen(CPlayerHistoryScreen::kScreenId, &club, 0));
        // Presents the screen's first frame before the loop, so that its cost does not fall on the
        // first iteration.
        main.UpdateAll();
        for (auto _ : st) {
            screen->OnToggleView(screen->viewButton);
            main.UpdateAll();
            // Switching back is untimed but needed: the button toggles, so without it every second
            // iteration would measure the opposite change.
            st.PauseTiming();
            screen->OnToggleView(screen->viewButton);
            main.UpdateAll();
            st.ResumeTiming();
        }
        // The screen goes first, while the summaries it was opened on are still in the store.
        delete screen;
        gPlayerStatsStore.Reset();
    });
}

BENCHMARK(OpenHistoryScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowHistoryChart)->Unit(benchmark::kMillisecond);

} // namespace
