// The Segunda B play-off view over the started program on the headless
// backend: from the play-off button's click (the object made and shown,
// four standings tables and eight match lines) to its first presented frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/PlayOffScreens.h"

namespace {

// Four league groups of the first 80 clubs, their first four in the play-off
// groups, matchdays 1 to 4 played.
void FillPlayOffs(CSegundaDivisionB& league)
{
    uint16_t lists[4][20];
    const int clubs = static_cast<int>(gTeamTable.count);
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 20; ++i)
            lists[g][i] = static_cast<uint16_t>(gTeamTable.records[(20 * g + i) % clubs].id);
    const uint16_t* const groups[4] = {lists[0], lists[1], lists[2], lists[3]};
    league.SetUpGroups(20, groups);
    const int pairs[6][2][2] = {{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}, {{0, 2}, {3, 1}},
                                {{1, 0}, {3, 2}}, {{0, 3}, {2, 1}}, {{2, 0}, {1, 3}}};
    for (int p = 0; p < 4; ++p) {
        for (int k = 0; k < 4; ++k)
            league.playoffGroups[p][k] = lists[k][p];
        for (int d = 0; d < 6; ++d)
            for (int m = 0; m < 2; ++m) {
                CMatchRecord* r = league.PlayOffMatch(p, d, m);
                r->homeTeam = league.playoffGroups[p][pairs[d][m][0]];
                r->awayTeam = league.playoffGroups[p][pairs[d][m][1]];
                r->homeGoals = static_cast<uint8_t>((p + d + m) % 4);
                r->awayGoals = static_cast<uint8_t>((p + 2 * d) % 3);
                r->played = d < 4;
            }
    }
    league.playoffsDrawn = 1;
}

void OpenSegundaBPlayOffs(benchmark::State& state)
{
    RunInStartedProgram(state, "bench_play_off_screens", [](CManagerMainWindow& main, benchmark::State& st) {
        CManagerScreen host;
        host.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        {
            CSegundaDivisionB league;
            FillPlayOffs(league);
            main.UpdateAll();
            for (auto _ : st) {
                CCompetitionScreen* screen = CreatePlayOffScreen(&league);
                screen->Show(&host, &league, 2, 0);
                main.UpdateAll();
                CCompetitionScreen::Release(screen);
            }
        }
        host.Close();
        for (uint32_t i = 0; i < 80 && i < gTeamTable.count; ++i)
            gTeamTable.records[i].FreeBadges();
    });
}

BENCHMARK(OpenSegundaBPlayOffs)->Unit(benchmark::kMillisecond);

} // namespace
