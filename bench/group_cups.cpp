// The group-stage cup screens over the started program on the headless
// backend: from the choice of the Valdoria Cup in its first group stage to
// the first presented frame of its group view (four standings tables and
// eight match lines), and from a click on the next matchday or on the group
// switch to the frame presented after it (the arrow's opening effect left
// out: it animates the frames that follow the first).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/HeadlessProgram.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/ValdoriaCupScreen.h"

namespace {

// The first group stage drawn from the first 32 clubs, matchdays 1 to 3 played.
void FillGroups(CValdoriaCup& cup)
{
    cup.stage = 2;
    CLista<CLista<CGroupEntry>>& groups = cup.firstGroups.Groups();
    groups.SetSize(8);
    for (int g = 0; g < 8; ++g) {
        groups.items[g].SetSize(4);
        for (int k = 0; k < 4; ++k)
            groups.items[g].items[k].team = gTeamTable.records[4 * g + k].id;
    }
    CLista<CMatchRecord>& records = cup.stageMatches[2];
    records.SetSize(96);
    const int pairs[6][2][2] = {{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}, {{0, 2}, {3, 1}},
                                {{1, 0}, {3, 2}}, {{0, 3}, {2, 1}}, {{2, 0}, {1, 3}}};
    for (int g = 0; g < 8; ++g)
        for (int m = 0; m < 6; ++m)
            for (int i = 0; i < 2; ++i) {
                CMatchRecord& r = records.items[12 * g + 2 * m + i];
                r.homeTeam = static_cast<uint16_t>(gTeamTable.records[4 * g + pairs[m][i][0]].id);
                r.awayTeam = static_cast<uint16_t>(gTeamTable.records[4 * g + pairs[m][i][1]].id);
                r.homeGoals = static_cast<uint8_t>((g + m + i) % 4);
                r.awayGoals = static_cast<uint8_t>((g + 2 * m) % 3);
                r.played = m < 3;
            }
}

template <class Step> void OnGroupView(benchmark::State& state, Step step)
{
    RunInStartedProgram(state, "bench_group_cups", [step](CManagerMainWindow& main, benchmark::State& st) {
        CManagerScreen host;
        host.Create(&main, CRectangulo(0, 0, 800, 600), "", 0, 0, CColor(0u), CColor(0u));
        {
            CValdoriaCup cup;
            FillGroups(cup);
            main.UpdateAll();
            step(main, host, cup, st);
        }
        host.Close();
        for (int i = 0; i < 32; ++i)
            gTeamTable.records[i].FreeBadges();
    });
}

void ChooseGroupStage(benchmark::State& state)
{
    OnGroupView(state, [](CManagerMainWindow& main, CManagerScreen& host, CValdoriaCup& cup, benchmark::State& st) {
        for (auto _ : st) {
            CCompetitionScreen* screen = CreateValdoriaCupScreen(cup, 0);
            screen->Show(&host, &cup, 1, static_cast<uint16_t>(gTeamTable.records[0].id));
            main.UpdateAll();
            CCompetitionScreen::Release(screen);
        }
    });
}

void ClickNextMatchday(benchmark::State& state)
{
    OnGroupView(state, [](CManagerMainWindow& main, CManagerScreen& host, CValdoriaCup& cup, benchmark::State& st) {
        CValdoriaCupScreen screen;
        screen.Show(&host, &cup, 1, 0);
        main.UpdateAll();
        CGroupCupDialog& strip = *screen.Strip();
        // The arrow's opening effect then plays over the frames that follow.
        const bool effects = CPxlWindow::OpenModesEnabled();
        CPxlWindow::EnableOpenModes(false);
        for (auto _ : st) {
            if (strip.matchday == 6)
                strip.SetMatchday(1);
            strip.nextMatchday.Clicked();
            main.UpdateAll();
        }
        CPxlWindow::EnableOpenModes(effects);
    });
}

void ClickGroupSwitch(benchmark::State& state)
{
    OnGroupView(state, [](CManagerMainWindow& main, CManagerScreen& host, CValdoriaCup& cup, benchmark::State& st) {
        CValdoriaCupScreen screen;
        screen.Show(&host, &cup, 1, 0);
        main.UpdateAll();
        for (auto _ : st) {
            screen.switchButton.Clicked();
            main.UpdateAll();
        }
    });
}

BENCHMARK(ChooseGroupStage)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickNextMatchday)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickGroupSwitch)->Unit(benchmark::kMillisecond);

} // namespace
