// The Valdoria Trophy's round screen over the started program on the
// headless backend: from the choice of the cup to the first presented frame
// of its view (the screen object made and shown, the host painted and
// presented), for the first round's scrolling list of 48 ties.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/HeadlessProgram.h"
#include "manager/app/CompetitionScreen.h"
#include "manager/app/ManagerScreen.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/ValdoriaTrophyScreen.h"

namespace {

// The first round drawn with its 48 ties, both legs played.
void FillFirstRound(CValdoriaTrophy& cup)
{
    constexpr int ties = 48;
    cup.stageMatches[0].SetSize(2 * ties);
    for (int i = 0; i < 2 * ties; ++i) {
        CMatchRecord& m = cup.stageMatches[0].items[i];
        const int tie = i % ties;
        m.homeTeam = static_cast<uint16_t>(gTeamTable.records[(2 * tie + (i >= ties)) % 60].id);
        m.awayTeam = static_cast<uint16_t>(gTeamTable.records[(2 * tie + (i < ties)) % 60].id);
        m.homeGoals = static_cast<uint8_t>(i % 4);
        m.awayGoals = 1;
        m.played = true;
    }
    cup.stage = 0;
}

void ChooseTrophyFirstRound(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_european_cup_rounds", [](CManagerMainWindow& main, benchmark::State& st) {
        CManagerScreen host;
        host.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        CValdoriaTrophy cup;
        FillFirstRound(cup);
        main.UpdateAll();
        for (auto _ : st) {
            CCompetitionScreen* screen = CreateValdoriaTrophyScreen(cup, 0);
            screen->Show(&host, &cup, 1, static_cast<uint16_t>(gTeamTable.records[0].id));
            main.UpdateAll();
            CCompetitionScreen::Release(screen);
        }
        host.Close();
        for (int i = 0; i < 60; ++i)
            gTeamTable.records[i].FreeBadges();
    });
}
BENCHMARK(ChooseTrophyFirstRound)->Unit(benchmark::kMillisecond);

} // namespace
