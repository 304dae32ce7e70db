// The draw screen (936) over the started program on the headless backend: a
// round of 16 ties with a human club, built, shown and its first frame
// presented; and one step of its name reel with the frame presented after it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/HeadlessProgram.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/draw/DrawScreen.h"
#include "pxlkit/gui/Window.h"

namespace {

constexpr int kTies = 16;

// Tie i pairs the clubs 2i and 2i + 1 of the table, the human club at home
// in the first.
std::vector<CMatchRecord> Round(uint16_t human)
{
    std::vector<CMatchRecord> round(kTies);
    for (int i = 0; i < kTies; ++i) {
        round[i].homeTeam = static_cast<uint16_t>(gTeamTable.records[2 * i + 1].id);
        round[i].awayTeam = static_cast<uint16_t>(gTeamTable.records[2 * i + 2].id);
    }
    round[0].homeTeam = human;
    return round;
}

int Build(CDrawScreen& screen, CManagerMainWindow& main, std::vector<CMatchRecord>& round)
{
    CMatchRecord* first = round.data();
    return screen.Create(&main, 3001, 2 * kTies, &first, nullptr, nullptr, 0, true);
}

void OpenDrawScreen(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_draw_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        std::vector<CMatchRecord> round = Round(static_cast<uint16_t>(club.id));
        for (auto _ : s) {
            auto* screen = new CDrawScreen;
            if (Build(*screen, main, round)) {
                screen->SetCaptions("ENGLISH CUP", "3RD ROUND");
                screen->OnShow();
                main.DoUpdate();
            } else {
                s.SkipWithError("the draw was not shown");
            }
            delete screen;
        }
    });
}
BENCHMARK(OpenDrawScreen)->Unit(benchmark::kMillisecond);

void StepDrawReel(benchmark::State& state)
{
    RunInHumanClubTurn(state, "bench_draw_screen", kClub, [](CManagerMainWindow& main, CTeam& club, benchmark::State& s) {
        std::vector<CMatchRecord> round = Round(static_cast<uint16_t>(club.id));
        auto* screen = new CDrawScreen;
        if (!Build(*screen, main, round)) {
            s.SkipWithError("the draw was not shown");
            delete screen;
            return;
        }
        screen->OnShow();
        main.DoUpdate();
        uint32_t id = CCupDrawDialog::kHomeTimer;
        for (auto _ : s) {
            screen->pairsReel.PxlEvTimer(id, 1);
            main.DoUpdate();
            id = id == CCupDrawDialog::kHomeTimer ? CCupDrawDialog::kAwayTimer : CCupDrawDialog::kHomeTimer;
            if (screen->pairsReel.AllConfirmed()) {
                s.PauseTiming();
                screen->pairsReel.SetPairs(round.data(), kTies, 0);
                screen->revealed = 0;
                s.ResumeTiming();
            }
        }
        delete screen;
    });
}
BENCHMARK(StepDrawReel)->Unit(benchmark::kMicrosecond);

} // namespace
